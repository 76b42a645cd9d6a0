/*
 * Checks how stored settings become a station's part in a course. LoadCourseSettings is given a
 * fake store and answers with filled settings, with an error and no settings, or with neither when
 * no course is named. The cases begin from the same complete store and change a few keys, so a
 * different outcome can be traced to those keys. TlsBrokerUri is also tested directly, as the step
 * that turns the broker's address into the URI found in the loaded settings.
 */
#include "core/course/course_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fake_settings_store.h"

namespace kronvik {
namespace {

// A complete finish station that loads without error. The refusal rows rely on that: if a value
// here became invalid, a row could fail for this store's reason instead of its own.
FakeSettingsStore CourseStore() {
  FakeSettingsStore store;
  store.Set("Left", 100);  // the main window's values are no business of the course
  store.Set("Course/Name", std::string("race"));
  store.Set("Course/Role", std::string("finish"));
  store.Set("Course/Station", std::string("finish-1"));
  // Separated once by a comma with a space and once by a space alone. Both must split the list,
  // giving three names and no empty one.
  store.Set("Course/Stations", std::string("start-1, split-1 finish-1"));
  store.Set("Course/Broker", std::string("10.77.0.1"));
  store.Set("Course/CaFile", std::string("/etc/kronvik/ca.crt"));
  store.Set("Course/CertFile", std::string("/etc/kronvik/finish-1.crt"));
  store.Set("Course/KeyFile", std::string("/etc/kronvik/finish-1.key"));
  return store;
}

TEST(CourseSettings, AStationsPartInTheCourse) {
  FakeSettingsStore store = CourseStore();
  store.Set("Course/ErrorLimitUs", 2500);
  store.Set("Course/MaxCourseSeconds", 600);
  const LoadedCourseSettings loaded = LoadCourseSettings(store);
  ASSERT_TRUE(loaded.settings);
  const CourseSettings& course = *loaded.settings;
  EXPECT_EQ(course.course, "race");
  EXPECT_EQ(course.role, StationRole::kFinish);
  EXPECT_EQ(course.station, "finish-1");
  EXPECT_EQ(course.stations, (std::vector<std::string>{"start-1", "split-1", "finish-1"}));
  EXPECT_EQ(course.broker_uri, "ssl://10.77.0.1:8883");
  // The limit is stored in microseconds and kept in nanoseconds: 2500 becomes 2,500,000.
  EXPECT_EQ(course.error_limit_ns, 2500000);
  EXPECT_EQ(course.max_course_ns, int64_t{600} * 1000000000);
  EXPECT_EQ(store.writes(), std::vector<std::string>{});  // read, never written
}

TEST(CourseSettings, WithoutACourseNameThereIsNoCourse) {
  FakeSettingsStore store = CourseStore();
  store.Remove("Course/Name");
  const LoadedCourseSettings loaded = LoadCourseSettings(store);
  EXPECT_FALSE(loaded.settings);
  // An empty course together with kNone means that no course is wanted, as opposed to one that is
  // set up wrongly.
  EXPECT_TRUE(loaded.course.empty());
  EXPECT_EQ(loaded.error, CourseSetupError::kNone);
  FakeSettingsStore first_run;  // no settings at all
  EXPECT_TRUE(LoadCourseSettings(first_run).course.empty());
}

TEST(CourseSettings, WhatKeepsAStationOutOfTheCourse) {
  struct Row {
    const char* name;
    FakeSettingsStore::Value value;  // empty text: the value is removed
    CourseSetupError error;
  };
  const Row rows[] = {
      {"Course/Name", std::string("the race"), CourseSetupError::kBadCourseName},
      {"Course/Role", std::string("referee"), CourseSetupError::kBadRole},
      {"Course/Station", std::string(""), CourseSetupError::kBadStationName},
      {"Course/Stations", std::string("start-1, finish/1"), CourseSetupError::kBadStationList},
      {"Course/Broker", std::string(""), CourseSetupError::kNoBroker},
      {"Course/Broker", std::string("tcp://10.77.0.1:1883"), CourseSetupError::kBrokerWithoutTls},
      {"Course/KeyFile", std::string(""), CourseSetupError::kNoCredentials},
      {"Course/MaxCourseSeconds", -5, CourseSetupError::kBadNumber},
      {"Course/ErrorLimitUs", std::string("one"), CourseSetupError::kBadNumber},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FakeSettingsStore store = CourseStore();
    // The comparison is between whole values, so the number -5 and the text "one" differ from
    // empty text and are stored. A row with empty text tests a missing key, not a key that holds
    // nothing.
    if (row.value == FakeSettingsStore::Value(std::string(""))) {
      store.Remove(row.name);
    } else {
      store.Set(row.name, row.value);
    }
    const LoadedCourseSettings loaded = LoadCourseSettings(store);
    EXPECT_FALSE(loaded.settings);
    EXPECT_EQ(loaded.error, row.error);
    // The name is reported even when it is the bad value itself, as with "the race". A caller can
    // thus tell a faulty course from none.
    EXPECT_FALSE(loaded.course.empty());
  }
}

// With the certificate and key both gone, the password file alone has to satisfy the check that
// answers kNoCredentials when just the key is missing.
TEST(CourseSettings, APasswordFileInsteadOfACertificate) {
  FakeSettingsStore store = CourseStore();
  store.Remove("Course/CertFile");
  store.Remove("Course/KeyFile");
  store.Set("Course/PasswordFile", std::string("/home/timer/.config/kronvik.login"));
  EXPECT_TRUE(LoadCourseSettings(store).settings);
}

TEST(CourseSettings, TheBrokerIsReachedOverTls) {
  struct Row {
    const char* address;
    const char* uri;  // nullptr: none
  };
  // A missing port becomes 8883 and a given one is kept. For an IPv6 address the port is what
  // follows the closing bracket, so the colons inside "[fd00::5]" must not be taken for a port
  // separator. Schemes without TLS and an address with no host give no URI.
  const Row rows[] = {
      {"broker.lan", "ssl://broker.lan:8883"},
      {"broker.lan:9883", "ssl://broker.lan:9883"},
      {"ssl://10.0.0.5:8883", "ssl://10.0.0.5:8883"},
      {"mqtts://broker.lan", "ssl://broker.lan:8883"},
      {"[fd00::5]", "ssl://[fd00::5]:8883"},
      {"[fd00::5]:9883", "ssl://[fd00::5]:9883"},
      {"tcp://broker.lan:1883", nullptr},
      {"ws://broker.lan", nullptr},
      {"ssl://", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.address);
    const std::optional<std::string> uri = TlsBrokerUri(row.address);
    EXPECT_EQ(uri.has_value(), row.uri != nullptr);
    // EXPECT_EQ lets the test go on after a mismatch, so both sides are checked before they are
    // dereferenced.
    if (uri && row.uri) {
      EXPECT_EQ(*uri, row.uri);
    }
  }
}

}  // namespace
}  // namespace kronvik
