#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>

namespace kronvik {

class StretchedImage;

// The main window's face: the custom face under the default dial, both filling the window,
// and the background settings: a colour (0x00BBGGRR, 0 for none, winning over the picture)
// and a picture file name.
class WindowFace : public QObject {
  Q_OBJECT

 public:
  // Both images go to the bottom of `window`; the custom face's picture starts at the
  // window's size.
  WindowFace(QWidget* window, int rounding);

  StretchedImage* CustomFace() const { return m_custom_face; }
  StretchedImage* DefaultDial() const { return m_default_dial; }

  uint32_t Color() const { return m_color; }
  void SetColor(uint32_t color) { m_color = color; }
  const QString& FileName() const { return m_file_name; }

  // Keeps `file_name` as the picture file, then shows the colour face, else the picture
  // file, else the default dial, and gives the window the colour of what shows. A picture
  // that cannot be read changes nothing on the window.
  void LoadBackground(const QString& file_name);
  // The picture a colour and a picture file show, by the rule LoadBackground follows: the
  // colour face drawn over `under`, else the file's picture, else the dial. Nothing when the
  // file cannot be read, as such a file changes nothing.
  std::optional<QImage> FacePicture(uint32_t color, const QString& file_name, QImage under) const;
  // The picture the window shows: the dial while it is visible, else the custom face's.
  QImage VisiblePicture() const;
  // The file of the dial with its larger drawings beside it when `picture` is the dial; else
  // nothing.
  QString Drawings(const QImage& picture) const;
  // Both images fill the window again after it changed its size.
  void FillWindow();

 private:
  void SetWindowColor(const QColor& color);

  QWidget* m_window;
  int m_rounding;
  StretchedImage* m_custom_face;
  StretchedImage* m_default_dial;
  uint32_t m_color = 0;
  QString m_file_name;
};

}  // namespace kronvik
