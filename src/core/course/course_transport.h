#pragma once

#include <string>
#include <vector>

namespace kronvik {

// How a station reaches the broker. The program never links the transport: it lives in a module
// of its own that is loaded only when a course is configured, so the program without a course
// loads neither the MQTT client nor TLS.
struct CourseTransportOptions {
  std::string broker_uri;  // ssl://host:port
  // The client's name at the broker; the transport adds one suffix per connection.
  std::string client_id;
  // Topic filters the station receives, at least once, also while it was away.
  std::vector<std::string> subscriptions;
  // Where events wait on disk until the broker has them.
  std::string persistence_folder;
  std::string ca_file;
  std::string certificate_file;
  std::string key_file;
  std::string user;
  std::string password;
  // Kept by the broker and published for the station when its connection breaks off.
  std::string will_topic;
  std::string will_message;
};

// Hears from the transport, on the transport's own threads.
class CourseTransportListener {
 public:
  virtual ~CourseTransportListener() = default;
  virtual void MessageArrived(const std::string& topic, const std::string& message) = 0;
  // Both ways to the broker are up, or one of them went down.
  virtual void ConnectionChanged(bool connected) = 0;
  // The broker has taken one more event.
  virtual void EventDelivered() = 0;
};

class CourseTransport {
 public:
  // Ends the connections; events the broker does not have yet stay on disk for the next start.
  virtual ~CourseTransport() = default;
  // Connects in the background and keeps connecting until the broker takes the station.
  virtual void Start() = 0;
  // At least once and in order; kept on disk until the broker has it, also across a restart.
  virtual void PublishEvent(const std::string& topic, const std::string& message) = 0;
  // A retained message of the station's state; dropped while there is no connection.
  virtual void PublishStatus(const std::string& topic, const std::string& message) = 0;
};

// The module's one entry point: a new transport that tells `listener`, which outlives it; nullptr
// when the transport cannot be made of these options.
using CreateCourseTransport = CourseTransport* (*)(const CourseTransportOptions& options,
                                                   CourseTransportListener& listener);
inline constexpr char kCreateCourseTransportSymbol[] = "KronvikCreateCourseTransport";
// The module's file name without "lib" and ".so", beside the program or in its library folder.
inline constexpr char kCourseTransportModule[] = "kronvik_course_mqtt";

}  // namespace kronvik
