#include "ProgramPaths.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace zorvani {

namespace {

char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

bool IsRegularFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

ProgramPaths ProgramPathsOf(std::string_view executablePath) {
  ProgramPaths paths;
  const auto slash = executablePath.rfind('/');
  const std::string_view fileName =
      slash == std::string_view::npos ? executablePath : executablePath.substr(slash + 1);
  paths.ProgramDir =
      slash == std::string_view::npos ? "./" : std::string(executablePath.substr(0, slash + 1));
  // The extension starts at the last dot; a name's leading dot does not start one.
  const auto dot = fileName.rfind('.');
  paths.ProgramName =
      std::string(dot == std::string_view::npos || dot == 0 ? fileName : fileName.substr(0, dot));
  return paths;
}

std::string CurrentExecutablePath() {
  std::vector<char> buffer(4096);
  for (;;) {
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) < buffer.size()) {
      return std::string(buffer.data(), static_cast<std::size_t>(length));
    }
    buffer.resize(buffer.size() * 2);
  }
}

std::string SavedGamesFileName(std::string_view programName) {
  return std::string(programName) + ".ini";
}

std::string FindFileNoCase(const std::string& dir, std::string_view name) {
  const std::filesystem::path folder(dir.empty() ? "." : dir);
  if (IsRegularFile(folder / name)) return (folder / name).string();

  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) return {};
  std::string best;
  for (const auto& entry : entries) {
    const std::string candidate = entry.path().filename().string();
    if (!EqualNoCase(candidate, name) || !IsRegularFile(entry.path())) continue;
    if (best.empty() || candidate < best) best = candidate;
  }
  return best.empty() ? std::string() : (folder / best).string();
}

}  // namespace zorvani
