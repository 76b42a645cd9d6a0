#pragma once

#include <QObject>

class QWidget;

namespace kronvik {

// Makes its owner window translucent by `Percent` (0 opaque .. 100 invisible) or opaque
// again. With AutoOpaque a translucency of 0 percent drops the translucency instead of
// setting full opacity.
class TTransparentWnd : public QObject {
  Q_OBJECT

 public:
  explicit TTransparentWnd(QWidget* owner);

  int Percent() const { return m_percent; }
  // Kept within 0 to 100.
  void SetPercent(int percent);
  bool AutoOpaque() const { return m_auto_opaque; }
  void SetAutoOpaque(bool auto_opaque) { m_auto_opaque = auto_opaque; }

  void Opaque();
  void Transparent();
  void TransparentWindow(QWidget* window, int percentage) const;
  static void OpaqueWindow(QWidget* window);

 private:
  QWidget* m_owner;
  int m_percent = 0;
  bool m_auto_opaque = false;
};

}  // namespace kronvik
