/*
 * Gives each test its own folder, made by mkdtemp under the system's temporary folder and removed
 * afterwards with everything in it. WriteText puts a file anywhere under it and creates any
 * missing parent folders first.
 */
#pragma once
// A fresh folder for one test, removed with everything in it afterwards.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace zorvani::testing {

class ScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zorvani-files-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX inside pattern's own buffer, so root_ is taken from pattern
    // afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  static void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    ASSERT_TRUE(out.good()) << path;
  }

  std::filesystem::path root_;
};

}  // namespace zorvani::testing
