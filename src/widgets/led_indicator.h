#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QString>

#include "core/look/led_picture.h"

namespace kronvik {

// A 16 by 16 LED painted from its palette and pictures. It can keep the caption of a
// label in step with its value. It is clicked like a button (clicked(): a left press and
// release inside it), but a click never changes the value by itself.
class LedIndicator : public QAbstractButton {
  Q_OBJECT

 public:
  explicit LedIndicator(QWidget* parent = nullptr);

  LedColor Kind() const { return m_kind; }
  void SetKind(LedColor kind);
  LedShape Shape() const { return m_shape; }
  void SetShape(LedShape shape);
  bool Value() const { return m_value; }
  void SetValue(bool value);
  // Not owned; a destroyed label unlinks itself.
  QLabel* LinkedLabel() const { return m_linked_label; }
  void SetLinkedLabel(QLabel* label);
  const QString& LabelOnText() const { return m_label_on_text; }
  void SetLabelOnText(const QString& text);
  const QString& LabelOffText() const { return m_label_off_text; }
  void SetLabelOffText(const QString& text);

 signals:
  // Raised after Value changed.
  void Changed();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void UpdateLabel();

  LedColor m_kind = LedColor::kRed;
  LedShape m_shape = LedShape::kCircle;
  bool m_value = false;
  QPointer<QLabel> m_linked_label;
  QString m_label_on_text;
  QString m_label_off_text;
};

}  // namespace kronvik
