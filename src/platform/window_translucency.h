#pragma once

#include <QObject>

class QWidget;

namespace kronvik {

// Makes its owner window translucent by the percentage set (0 opaque .. 100 invisible) or
// opaque again. With AutoOpaque a translucency of 0 percent drops the translucency instead of
// setting full opacity.
class WindowTranslucency : public QObject {
  Q_OBJECT

 public:
  explicit WindowTranslucency(QWidget* owner);

  // Below 0 counts as 0, above 100 as 100.
  void SetPercent(int percent) { m_percent = percent; }
  void SetAutoOpaque(bool auto_opaque) { m_auto_opaque = auto_opaque; }

  void Opaque();
  void Transparent();

 private:
  QWidget* m_owner;
  int m_percent = 0;
  bool m_auto_opaque = false;
};

}  // namespace kronvik
