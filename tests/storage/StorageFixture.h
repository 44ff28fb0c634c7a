#pragma once
// Every storage test works in a temporary directory of its own, with the settings directory
// ($XDG_CONFIG_HOME) pointed inside it, so that no test sees another's files or the user's.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace zorvani::testing {

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  ASSERT_TRUE(out.good()) << path;
}

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names in a directory, so that a test can see that nothing was left behind.
inline std::set<std::string> DirectoryNames(const std::filesystem::path& dir) {
  std::set<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

class StorageFixture : public ::testing::Test {
 protected:
  // Done in the constructor, not in SetUp, so that members of a derived fixture (an IniFile for a
  // bare name, say) already see the test's own settings directory.
  StorageFixture() {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    std::string pattern = (base / "zorvani-storage-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary directory");
    root_ = pattern;
    config_ = root_ / "config";
    std::filesystem::create_directory(config_);
    configEnv_.emplace("XDG_CONFIG_HOME", config_.string());
  }

  ~StorageFixture() override {
    configEnv_.reset();
    // Give back write permission that a test took away, so that everything can be removed.
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root_, error)) {
      if (entry.is_directory(error)) ::chmod(entry.path().c_str(), 0700);
    }
    ::chmod(root_.c_str(), 0700);
    std::filesystem::remove_all(root_, error);
  }

  std::filesystem::path root_;    // the test's own directory
  std::filesystem::path config_;  // the settings directory for bare file names
  std::optional<ScopedEnv> configEnv_;
};

}  // namespace zorvani::testing
