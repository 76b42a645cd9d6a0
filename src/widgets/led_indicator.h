#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "core/window/led_picture.h"

namespace kronvik {

// A 16 by 16 LED painted from its palette and pictures. It can keep the caption of a
// label in step with its value; a click never changes the value by itself.
class LedIndicator : public QWidget {
  Q_OBJECT

 public:
  explicit LedIndicator(QWidget* parent = nullptr);

  LedColor kind() const { return m_kind; }
  void setKind(LedColor kind);
  LedShape shape() const { return m_shape; }
  void setShape(LedShape shape);
  bool value() const { return m_value; }
  void setValue(bool value);
  // Not owned; a destroyed label unlinks itself.
  QLabel* LinkedLabel() const { return m_linked_label; }
  void SetLinkedLabel(QLabel* label);
  const QString& labelOnText() const { return m_labelOnText; }
  void setLabelOnText(const QString& text);
  const QString& labelOffText() const { return m_labelOffText; }
  void setLabelOffText(const QString& text);

 signals:
  // Raised after Value changed (OnChange).
  void changed();
  // A left press and release inside the LED (OnClick).
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void updateLabel();

  LedColor m_kind = LedColor::kRed;
  LedShape m_shape = LedShape::kCircle;
  bool m_value = false;
  QPointer<QLabel> m_linked_label;
  QString m_labelOnText;
  QString m_labelOffText;
  bool m_leftPressed = false;
};

}  // namespace kronvik
