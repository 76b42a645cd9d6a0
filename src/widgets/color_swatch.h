#pragma once

#include <QAbstractButton>
#include <QColor>

namespace kronvik {

// A sunken field of one colour that is pressed like a button, with the mouse or with Space
// while it has the focus, which shows as a frame inside it.
class ColorSwatch : public QAbstractButton {
  Q_OBJECT

 public:
  explicit ColorSwatch(QWidget* parent = nullptr);

  QColor Color() const { return m_color; }
  void SetColor(const QColor& color);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor m_color = Qt::black;
};

}  // namespace kronvik
