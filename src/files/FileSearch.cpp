/*
 * Finds a file by name while ignoring ASCII case, first in one folder and then across an ordered
 * list of folders. The exact name is tried first. Otherwise the directory is scanned, and the
 * byte-smallest name that matches is kept. All file system errors go through error_code overloads
 * and come back as "not found" instead of as exceptions.
 */
#include "FileSearch.h"

#include <filesystem>
#include <system_error>

namespace zorvani {
namespace {

// Only A to Z are folded; every other byte, UTF-8 included, must match exactly.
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

// The error_code overload returns false for a missing or unreadable path instead of throwing.
bool IsRegularFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::string FindFileNoCase(const std::string& dir, std::string_view name) {
  if (name.empty()) return {};
  const std::filesystem::path folder(dir.empty() ? "." : dir);
  // An exact hit needs no directory scan and wins over any match that differs only in case.
  if (IsRegularFile(folder / name)) return (folder / name).string();

  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) return {};
  std::string best;
  for (const auto& entry : entries) {
    const std::string candidate = entry.path().filename().string();
    if (!EqualNoCase(candidate, name) || !IsRegularFile(entry.path())) continue;
    // The byte-smallest match wins: "BET5BUT.JPG" comes before "bet5but.jpg" because uppercase
    // letters sort first.
    if (best.empty() || candidate < best) best = candidate;
  }
  return best.empty() ? std::string() : (folder / best).string();
}

std::string FindFileInFolders(const std::vector<std::string>& folders, std::string_view name) {
  for (const std::string& folder : folders) {
    if (std::string path = FindFileNoCase(folder, name); !path.empty()) return path;
  }
  return {};
}

bool FileExists(const std::string& path) {
  return !path.empty() && IsRegularFile(path);
}

}  // namespace zorvani
