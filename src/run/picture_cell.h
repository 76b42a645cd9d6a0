#pragma once

#include <QPixmap>
#include <QWidget>

namespace kronvik {

// One picture cell of the time display: paints its picture stretched to its size and
// nothing else, so a tick costs one small blit.
class PictureCell : public QWidget {
  Q_OBJECT

 public:
  explicit PictureCell(QWidget* parent);

  void SetPicture(const QPixmap& picture);
  const QPixmap& Picture() const { return m_picture; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap m_picture;
};

}  // namespace kronvik
