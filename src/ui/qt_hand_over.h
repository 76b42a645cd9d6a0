#pragma once

#include <QObject>

#include "core/serial/hand_over.h"

namespace kronvik {

// The hand-over to the Qt event loop: a post from an event thread queues a call on the thread
// this object was created in, which then serves it. Create it on the GUI thread, before the ports
// that use it, and destroy it after them.
class QtHandOver {
 public:
  QtHandOver();
  QtHandOver(const QtHandOver&) = delete;
  QtHandOver& operator=(const QtHandOver&) = delete;

  HandOver& Core() { return m_hand_over; }

 private:
  QObject m_receiver;
  HandOver m_hand_over;
};

}  // namespace kronvik
