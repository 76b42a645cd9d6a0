/*
 * Reads a station's course settings from the store and hands them out only when the checks pass.
 * LoadCourseSettings reads the course name first and, if there is one, lets Check read and judge
 * the rest, where the first failure decides the error. Without a name there is no course, and the
 * result keeps its defaults apart from the empty name. Once opened, the store is closed again
 * whatever Check finds.
 */
#include "core/course/course_settings.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/course/course_message.h"

namespace kronvik {
namespace {

constexpr int64_t kNanosecondsPerMicrosecond = 1000;
constexpr int64_t kNanosecondsPerSecond = 1000000000;
constexpr std::string_view kDefaultPort = "8883";
constexpr std::array<std::string_view, 2> kTlsSchemes = {"ssl://", "mqtts://"};

// A missing value, a failed read and an empty text all come back as empty; the caller decides
// whether empty is an error.
std::string Text(SettingsStore& store, std::string_view name) {
  const StoreRead<std::string> read = store.ReadText(name);
  return read.status == ReadStatus::kOk ? read.value : std::string();
}

// A missing value keeps the default; a value of another kind or below zero is an error.
bool ReadCount(SettingsStore& store, std::string_view name, int64_t unit, int64_t& value) {
  const StoreRead<int32_t> read = store.ReadInteger(name);
  if (read.status == ReadStatus::kMissing) return true;
  if (read.status != ReadStatus::kOk || read.value < 0) return false;
  // Widened before multiplying: 5 s is already 5000000000 ns, more than 32 bits hold, while the
  // largest 32-bit count of seconds, about 2.1e18 ns, still fits.
  value = int64_t{read.value} * unit;
  return true;
}

std::vector<std::string> NameList(std::string_view text) {
  std::vector<std::string> names;
  std::string name;
  // The added ',' closes the last name like the others. "a, b" gives "a" and "b", and separators
  // in a row give no empty names.
  for (const char c : std::string(text) + ",") {
    if (c == ',' || c == ' ' || c == '\t') {
      if (!name.empty()) names.push_back(std::move(name));
      name.clear();
    } else {
      name += c;
    }
  }
  return names;
}

CourseSetupError Check(SettingsStore& store, CourseSettings& course) {
  if (!IsCourseName(course.course)) return CourseSetupError::kBadCourseName;
  const std::optional<StationRole> role = RoleNamed(Text(store, "Course/Role"));
  if (!role) return CourseSetupError::kBadRole;
  course.role = *role;
  course.station = Text(store, "Course/Station");
  if (!IsCourseName(course.station)) return CourseSetupError::kBadStationName;
  course.stations = NameList(Text(store, "Course/Stations"));
  if (!std::all_of(course.stations.begin(), course.stations.end(),
                   [](const std::string& name) { return IsCourseName(name); }))
    return CourseSetupError::kBadStationList;
  // The station itself belongs to the course even when the list leaves it out; the search keeps it
  // from being added twice.
  if (std::find(course.stations.begin(), course.stations.end(), course.station) ==
      course.stations.end())
    course.stations.push_back(course.station);
  const std::string broker = Text(store, "Course/Broker");
  if (broker.empty()) return CourseSetupError::kNoBroker;
  const std::optional<std::string> uri = TlsBrokerUri(broker);
  if (!uri) return CourseSetupError::kBrokerWithoutTls;
  course.broker_uri = *uri;
  course.ca_file = Text(store, "Course/CaFile");
  course.certificate_file = Text(store, "Course/CertFile");
  course.key_file = Text(store, "Course/KeyFile");
  course.password_file = Text(store, "Course/PasswordFile");
  // A certificate counts only together with its key. With just one of the two, a password file is
  // needed as if neither were set.
  const bool certificate = !course.certificate_file.empty() && !course.key_file.empty();
  if (!certificate && course.password_file.empty()) return CourseSetupError::kNoCredentials;
  if (!ReadCount(store, "Course/ErrorLimitUs", kNanosecondsPerMicrosecond, course.error_limit_ns) ||
      !ReadCount(store, "Course/MaxCourseSeconds", kNanosecondsPerSecond, course.max_course_ns))
    return CourseSetupError::kBadNumber;
  course.record_file = Text(store, "Course/Record");
  return CourseSetupError::kNone;
}

}  // namespace

LoadedCourseSettings LoadCourseSettings(SettingsStore& store) {
  LoadedCourseSettings loaded;
  if (!store.Open(false)) return loaded;
  CourseSettings course;
  course.course = Text(store, "Course/Name");
  loaded.course = course.course;
  if (!course.course.empty()) {
    loaded.error = Check(store, course);
    // Settings that failed a check are not passed on; the caller gets the error and the course
    // name.
    if (loaded.error == CourseSetupError::kNone) loaded.settings = std::move(course);
  }
  store.Close();
  return loaded;
}

std::optional<std::string> TlsBrokerUri(const std::string& address) {
  std::string_view rest = address;
  for (const std::string_view scheme : kTlsSchemes)
    if (rest.starts_with(scheme)) rest.remove_prefix(scheme.size());
  // Any other scheme (tcp://, mqtt://, ws://) is a connection without TLS.
  if (rest.empty() || rest.find("://") != std::string_view::npos) return std::nullopt;
  // A port follows the host's last ':'; an IPv6 address is in brackets.
  const size_t host_end = rest.starts_with('[') ? rest.find(']') : 0;
  // A '[' that is not closed leaves no way to tell the address from the port.
  if (host_end == std::string_view::npos) return std::nullopt;
  // For a bracketed address the search begins at ']', so the colons inside it are not taken for a
  // port.
  const bool port = rest.find(':', host_end) != std::string_view::npos;
  std::string url = "ssl://";
  url += rest;
  if (!port) {
    url += ':';
    url += kDefaultPort;
  }
  return url;
}

}  // namespace kronvik
