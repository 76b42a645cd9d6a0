/*
 * Chooses what the window shows behind its controls and tints the window to match. LoadBackground
 * gets the picture from FacePicture, puts it in the custom face or uncovers the dial above it, and
 * then sets the palette. SetColor only stores the colour, so it must come before the
 * LoadBackground that is to show it.
 */
#include "ui/window_face.h"

#include <QPalette>
#include <QWidget>

#include "core/layout/main_layout.h"
#include "ui/picture_file.h"
#include "widgets/color_face_painter.h"
#include "widgets/color_value.h"
#include "widgets/picture_for_ratio.h"
#include "widgets/stretched_image.h"

namespace kronvik {
namespace {

// Ctrl+Z switches between levels 0 and 1.
constexpr int kLargestZoomLevel = 1;

constexpr char kDial[] = ":/art/dial.png";

QColor CentrePixel(const QImage& picture) {
  return picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

}  // namespace

WindowFace::WindowFace(QWidget* window, int rounding)
    : QObject(window),
      m_window(window),
      m_rounding(rounding),
      m_custom_face(new StretchedImage(window)),
      m_default_dial(new StretchedImage(window)) {
  m_custom_face->setObjectName("CustomFace");
  m_default_dial->setObjectName("DefaultDial");
  // LoadBackground passes this picture on as the canvas of a colour face, so it needs the window's
  // size before the first load.
  QImage surface(window->size(), QImage::Format_RGB32);
  surface.fill(window->palette().color(QPalette::Window));
  m_custom_face->SetPicture(surface);
  // The larger drawings serve the doubled window and dense screens.
  m_default_dial->SetPicture(ReadPng(kDial), kDial);
  FillWindow();
  // The dial lies over the custom face, both under every control.
  m_default_dial->lower();
  // Each lower() goes beneath all siblings, so the last call ends at the very bottom.
  m_custom_face->lower();
}

void WindowFace::LoadBackground(const QString& file_name) {
  m_file_name = file_name;
  const std::optional<QImage> face = FacePicture(m_color, file_name, m_custom_face->Picture());
  if (!face) return;
  const bool dial = m_color == 0 && file_name.isEmpty();
  // The dial is never copied here: the custom face keeps its last picture underneath.
  if (!dial) m_custom_face->SetPicture(*face);
  m_default_dial->setVisible(dial);
  if (m_color != 0)
    SetWindowColor(ToQColor(m_color));
  else if (face->width() != 0)
    SetWindowColor(CentrePixel(*face));
}

std::optional<QImage> WindowFace::FacePicture(uint32_t color, const QString& file_name,
                                              QImage under) const {
  if (color != 0) {
    // `under` is the function's own copy, so the caller's picture stays as it was.
    DrawColorFace(under, color, m_rounding);
    return under;
  }
  if (!file_name.isEmpty()) {
    // The window may yet grow by its zoom, and a dense screen has more pixels than its size.
    const qreal most = ZoomFactor(kLargestZoomLevel) * m_window->devicePixelRatioF();
    // With a largest zoom factor of 2 and a ratio of 1.5, a 200 by 100 window asks for 600 by 300
    // pixels.
    return ReadPicture(file_name, m_window->size() * most);
  }
  return m_default_dial->Picture();
}

QString WindowFace::Drawings(const QImage& picture) const {
  // Images compare by content, so an equal copy of the dial counts as the dial.
  return picture == m_default_dial->Picture() ? m_default_dial->Drawings() : QString();
}

QImage WindowFace::VisiblePicture() const {
  // isHidden asks about the dial itself, so the answer holds even while the whole window is off
  // the screen.
  return !m_default_dial->isHidden() ? m_default_dial->Picture() : m_custom_face->Picture();
}

void WindowFace::FillWindow() {
  m_custom_face->setGeometry(m_window->rect());
  m_default_dial->setGeometry(m_window->rect());
}

void WindowFace::SetWindowColor(const QColor& color) {
  QPalette palette = m_window->palette();
  palette.setColor(QPalette::Window, color);
  m_window->setPalette(palette);
}

}  // namespace kronvik
