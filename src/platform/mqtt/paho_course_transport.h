#pragma once

#include <mqtt/async_client.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "core/course/course_transport.h"

namespace kronvik {

// The course transport on Eclipse Paho's MQTT client over TLS: MQTT 3.1.1, persistent sessions,
// QoS 1, events kept on disk by the client until the broker has them, automatic reconnection.
// Two connections: Paho never switches Nagle's algorithm off, so a connection that both
// acknowledges incoming messages and publishes holds each event for the broker's delayed
// acknowledgement (some 40 ms); one connection publishes, the other receives.
class PahoCourseTransport : public CourseTransport {
 public:
  PahoCourseTransport(const CourseTransportOptions& options, CourseTransportListener& listener);
  ~PahoCourseTransport() override;
  PahoCourseTransport(const PahoCourseTransport&) = delete;
  PahoCourseTransport& operator=(const PahoCourseTransport&) = delete;

  void Start() override;
  void PublishEvent(const std::string& topic, const std::string& message) override;
  void PublishStatus(const std::string& topic, const std::string& message) override;

 private:
  class Link;

  // The first connection is not retried by Paho's automatic reconnection: retried here until
  // both links are up, then the subscriptions are made before anything else.
  void ConnectFirst(std::stop_token stop);
  void LinkChanged();

  CourseTransportOptions m_options;
  CourseTransportListener& m_listener;
  mqtt::connect_options m_connect;
  std::unique_ptr<Link> m_publisher;
  std::unique_ptr<Link> m_receiver;
  std::mutex m_link_mutex;
  bool m_connected = false;
  std::jthread m_connecting;  // joined before the links go
};

}  // namespace kronvik
