#pragma once

#include <QObject>

#include <string>

#include "core/course/course_transport.h"

namespace kronvik {

// Carries what the transport hears on its own threads over to the interface thread, in order,
// as signals of this object.
class QtCourseListener : public QObject, public CourseTransportListener {
  Q_OBJECT

 public:
  explicit QtCourseListener(QObject* parent = nullptr) : QObject(parent) {}

  void MessageArrived(const std::string& topic, const std::string& message) override;
  void ConnectionChanged(bool connected) override;
  void EventDelivered() override;

 signals:
  void Message(const std::string& topic, const std::string& message);
  void Connection(bool connected);
  void Delivered();
};

}  // namespace kronvik
