#pragma once

#include <QObject>

namespace kronvik {

// Tells a screen reader that the application's children changed whenever a popup menu opens
// or closes, since AccessibleApplication lists the open ones among them.
class PopupAnnouncer : public QObject {
  Q_OBJECT

 public:
  // Watches the whole application; going, it leaves it.
  explicit PopupAnnouncer(QObject* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kronvik
