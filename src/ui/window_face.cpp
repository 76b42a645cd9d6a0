#include "ui/window_face.h"

#include <QPalette>
#include <QWidget>

#include "widgets/color_value.h"
#include "widgets/colour_face_painter.h"
#include "widgets/stretched_image.h"

namespace kronvik {
namespace {

QColor CentrePixel(const QImage& picture) {
  return picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

}  // namespace

MainBackground::MainBackground(QWidget* window, int rounding)
    : QObject(window),
      m_window(window),
      m_rounding(rounding),
      m_image1(new StretchImage(window)),
      m_image_fon(new StretchImage(window)) {
  m_image1->setObjectName("Image1");
  m_image_fon->setObjectName("ImageFon");
  QImage surface(window->size(), QImage::Format_RGB32);
  surface.fill(window->palette().color(QPalette::Window));
  m_image1->setPicture(surface);
  m_image_fon->setPicture(QImage(":/art/dial.png"));
  FillWindow();
  // The dial lies over Image1, both under every control.
  m_image_fon->lower();
  m_image1->lower();
}

void MainBackground::LoadBackground(const QString& file_name) {
  m_file_name = file_name;
  const std::optional<QImage> face = FacePicture(m_color, file_name, m_image1->picture());
  if (!face) return;
  const bool dial = m_color == 0 && file_name.isEmpty();
  if (!dial) m_image1->setPicture(*face);
  m_image_fon->setVisible(dial);
  if (m_color != 0)
    SetWindowColour(ToQColor(m_color));
  else if (face->width() != 0)
    SetWindowColour(CentrePixel(*face));
}

std::optional<QImage> MainBackground::FacePicture(uint32_t colour, const QString& file_name,
                                                  QImage under) const {
  if (colour != 0) {
    DrawColourFace(under, colour, m_rounding);
    return under;
  }
  if (!file_name.isEmpty()) {
    QImage picture;
    if (!picture.load(file_name)) return std::nullopt;
    return picture;
  }
  return m_image_fon->picture();
}

QImage MainBackground::VisiblePicture() const {
  return !m_image_fon->isHidden() ? m_image_fon->picture() : m_image1->picture();
}

void MainBackground::FillWindow() {
  m_image1->setGeometry(m_window->rect());
  m_image_fon->setGeometry(m_window->rect());
}

void MainBackground::SetWindowColour(const QColor& colour) {
  QPalette palette = m_window->palette();
  palette.setColor(QPalette::Window, colour);
  m_window->setPalette(palette);
}

}  // namespace kronvik
