#pragma once
// Files beside the program: found without regard to case, read whole, with the file layer's own
// words when that fails.

#include <cstdint>
#include <string>
#include <vector>

namespace zorvani {

// The path of `name` in `dir` (which ends with '/'): the exact name when it exists, else an entry
// whose name matches without regard to case, else the exact name (so errors name what was wanted).
std::string FindBesideProgram(const std::string& dir, const std::string& name);

// True when `path` names a regular file (or a link to one). An empty path never exists.
bool FileExists(const std::string& path);

struct FileBytes {
  std::vector<std::uint8_t> bytes;
  std::string error;  // empty when the whole file was read, e.g. "File not found: /a/b.wav"
};

FileBytes ReadWholeFile(const std::string& path);

}  // namespace zorvani
