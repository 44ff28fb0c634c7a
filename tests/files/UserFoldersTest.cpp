// The player's folders by the XDG Base Directory rule: one rule for all three.
#include "UserFolders.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace zorvani {
namespace {

// Sets (or, with nullopt, removes) an environment variable for the life of the object.
class ScopedVariable {
 public:
  // The old value is copied into a string before setenv runs, because a later setenv may
  // invalidate the pointer getenv returned. The destructor needs that copy to restore the
  // variable.
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would restore the variable twice, the second time possibly over a newer value.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// This is the home of the real user from the password database, or "" when there is no entry. The
// folders fall back to it when HOME is unset, empty or relative.
std::string UserDatabaseHome() {
  const passwd* user = ::getpwuid(::getuid());
  return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

// The folder's variable is used only when it is absolute. Otherwise the folder is the home plus
// its fixed suffix, so XDG_DATA_HOME="relative/folder" with HOME="/home/player" gives
// "/home/player/.local/share".
TEST(UserFoldersTest, AnAbsoluteVariableWinsAnythingElseFallsBackUnderHome) {
  struct Folder {
    const char* variable;
    std::string (*find)();
    const char* underHome;
  };
  const Folder folders[] = {
      {"XDG_CONFIG_HOME", ConfigHome, "/.config"},
      {"XDG_DATA_HOME", DataHome, "/.local/share"},
      {"XDG_CACHE_HOME", CacheHome, "/.cache"},
  };
  const std::string database = UserDatabaseHome();
  // Without a database home, the fallback cases would expect the bare suffix and pass or fail by
  // chance.
  ASSERT_FALSE(database.empty());
  struct Case {
    const char* name;
    std::optional<std::string> value;  // of the folder's variable
    std::optional<std::string> home;   // of HOME
    std::string expected;              // "~" stands for the home that counts
  };
  const Case cases[] = {
      {"absolute", "/elsewhere/folder", "/home/player", "/elsewhere/folder"},
      {"absolute, no HOME", "/elsewhere/folder", std::nullopt, "/elsewhere/folder"},
      {"unset", std::nullopt, "/home/player", "/home/player~"},
      {"empty", "", "/home/player", "/home/player~"},
      {"relative", "relative/folder", "/home/player", "/home/player~"},
      {"dot", ".", "/home/player", "/home/player~"},
      {"HOME unset", std::nullopt, std::nullopt, database + "~"},
      {"HOME empty", "", "", database + "~"},
      {"HOME relative", "relative", "player", database + "~"},
      {"HOME is the root", std::nullopt, "/", "~"},
  };
  for (const Folder& folder : folders) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(folder.variable) + ": " + c.name);
      // Both guards end with each iteration, in reverse order, so every case starts from the
      // environment as it was before the test.
      const ScopedVariable value(folder.variable, c.value);
      const ScopedVariable home("HOME", c.home);
      std::string expected = c.expected;
      // For "HOME is the root" the expected value is the suffix alone, e.g. "/.config", which
      // shows that no slash is doubled after "/".
      if (const auto tilde = expected.find('~'); tilde != std::string::npos)
        expected.replace(tilde, 1, folder.underHome);
      EXPECT_EQ(folder.find(), expected);
    }
  }
}

// HOME counts only when absolute; a relative HOME gives way to the database home.
TEST(UserFoldersTest, HomeIsAnAbsoluteHomeOrTheUserDatabasesOne) {
  {
    const ScopedVariable home("HOME", "/home/player");
    EXPECT_EQ(HomeFolder(), "/home/player");
  }
  // The first guard has already restored HOME at the closing brace; this one lasts until the end
  // of the test.
  const ScopedVariable home("HOME", "not/absolute");
  EXPECT_EQ(HomeFolder(), UserDatabaseHome());
}

}  // namespace
}  // namespace zorvani
