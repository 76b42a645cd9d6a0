#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/course/course_event.h"
#include "core/course/time_bound.h"
#include "core/settings/settings_store.h"

namespace kronvik {

// A station's part in a course, from the settings group "Course" of the program's settings,
// which the program reads and never writes:
//   Name            the course; without it there is no course
//   Role            start, intermediate or finish
//   Station         this station's name, its certificate's common name
//   Stations        the course's stations, separated by commas or blanks; events of others are
//                   refused
//   Broker          the broker's address: host, host:port or ssl://host:port (TLS, port 8883)
//   CaFile          the certificate authority the broker's certificate is checked against
//   CertFile, KeyFile   the station's client certificate and its key, or
//   PasswordFile    a file only the user may read: the user name on its first line, the
//                   password on its second
//   ErrorLimitUs    error bound above which a time is flagged, microseconds (1000)
//   MaxCourseSeconds  an open start is "did not finish" after this long; 0 for never (0)
//   Record          the course record; "Course-<name>.txt" beside the protocol file if empty
struct CourseSettings {
  std::string course;
  StationRole role = StationRole::kStart;
  std::string station;
  std::vector<std::string> stations;  // this station among them
  std::string broker_uri;             // ssl://host:port
  std::string ca_file;
  std::string certificate_file;
  std::string key_file;
  std::string password_file;
  int64_t error_limit_ns = kDefaultErrorLimitNs;
  int64_t max_course_ns = 0;
  std::string record_file;
};

// Why the course's settings cannot be used; the window names it.
enum class CourseSetupError {
  kNone,
  kBadCourseName,
  kBadRole,
  kBadStationName,
  kBadStationList,
  kNoBroker,
  kBrokerWithoutTls,
  kNoCredentials,
  kBadNumber,
};

struct LoadedCourseSettings {
  // Empty without a course.
  std::optional<CourseSettings> settings;
  CourseSetupError error = CourseSetupError::kNone;
  // The course's name, also when its settings are faulty.
  std::string course;
};

LoadedCourseSettings LoadCourseSettings(SettingsStore& store);

// The broker's address as the transport takes it: ssl://host:port; none for an address that
// is empty or names a connection without TLS.
std::optional<std::string> TlsBrokerUri(const std::string& address);

}  // namespace kronvik
