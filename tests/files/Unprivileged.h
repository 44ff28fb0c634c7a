#pragma once
// Tests of what permissions forbid must bite for root too, which may read and write anything:
// CI runs as root. AsUnprivilegedUser runs the test's body as an ordinary user: this process
// when it is not root, else a forked child that first gives the test's files to "nobody" and
// becomes that user. Failures inside the child fail the test.

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

namespace zorvani::testing {

inline constexpr uid_t kNobody = 65534;

// Gives `root` and everything under it to `user` (links themselves, not what they point at).
inline void GiveTree(const std::filesystem::path& root, uid_t user) {
  std::error_code error;
  ::lchown(root.c_str(), user, user);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error)) {
    ::lchown(entry.path().c_str(), user, user);
  }
}

inline void AsUnprivilegedUser(const std::filesystem::path& testFiles,
                               const std::function<void()>& body) {
  if (::geteuid() != 0) {
    body();
    return;
  }
  GiveTree(testFiles, kNobody);
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0) << "fork";
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0 ||
        ::geteuid() == 0) {
      std::fprintf(stderr, "cannot become the user %u\n", static_cast<unsigned>(kNobody));
      std::_Exit(3);
    }
    body();
    std::fflush(nullptr);
    std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  GiveTree(testFiles, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the body run as user " << kNobody << " failed (status " << status << ")";
}

}  // namespace zorvani::testing
