/*
 * Checks that the home folder comes from HOME, and from the password database when HOME is unset
 * or empty. HomeVariable changes the environment of the whole process for one scope and then puts
 * the old state back.
 */
#include "core/settings/user_home.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace kronvik {
namespace {

// Sets or unsets HOME for one test.
class HomeVariable {
 public:
  explicit HomeVariable(const char* value) {
    // Copied into a string, because a later setenv or unsetenv may invalidate the pointer from
    // getenv.
    if (const char* old = std::getenv("HOME")) m_old = old;
    if (value) {
      ::setenv("HOME", value, 1);
    } else {
      ::unsetenv("HOME");
    }
  }
  // An unset HOME is restored as unset, not as empty.
  ~HomeVariable() {
    if (m_old) {
      ::setenv("HOME", m_old->c_str(), 1);
    } else {
      ::unsetenv("HOME");
    }
  }

 private:
  std::optional<std::string> m_old;
};

TEST(UserHomeFolder, HomeWhenSetElseThePasswordDatabase) {
  const std::string database = ::getpwuid(::getuid())->pw_dir;
  {
    HomeVariable home("/home/elsewhere");
    EXPECT_EQ(UserHomeFolder(), "/home/elsewhere");
  }
  // The cast gives both list elements the same type, which the braced list needs.
  for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
    HomeVariable home(unset);
    EXPECT_EQ(UserHomeFolder(), database);
  }
}

}  // namespace
}  // namespace kronvik
