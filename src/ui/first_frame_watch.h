#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace kronvik {

// Runs a step once, right after a window's first frame: queued behind its first expose, which
// paints and shows the frame before the step begins. For the work the first frame does not
// need, which would otherwise delay it.
class FirstFrameWatch : public QObject {
  Q_OBJECT

 public:
  FirstFrameWatch(QWidget* window, std::function<void()> step);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> m_step;
};

}  // namespace kronvik
