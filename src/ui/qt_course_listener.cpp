/*
 * Each callback copies its arguments into a call queued to this object's thread and returns
 * without waiting, so the transport's strings need not outlive the callback and receivers run off
 * its threads.
 */
#include "ui/qt_course_listener.h"

namespace kronvik {

void QtCourseListener::MessageArrived(const std::string& topic, const std::string& message) {
  QMetaObject::invokeMethod(
      this, [this, topic, message] { emit Message(topic, message); }, Qt::QueuedConnection);
}

void QtCourseListener::ConnectionChanged(bool connected) {
  QMetaObject::invokeMethod(
      this, [this, connected] { emit Connection(connected); }, Qt::QueuedConnection);
}

void QtCourseListener::EventDelivered() {
  QMetaObject::invokeMethod(
      this, [this] { emit Delivered(); }, Qt::QueuedConnection);
}

}  // namespace kronvik
