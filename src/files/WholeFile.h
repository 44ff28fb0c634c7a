#pragma once
// Reading a file whole into memory, with the system's own words when that fails.

#include <cstdint>
#include <string>
#include <vector>

namespace zorvani {

struct FileBytes {
  std::vector<std::uint8_t> bytes;  // empty unless the whole file was read
  int errorNumber = 0;              // the errno of the failure; 0 when the whole file was read
  std::string error;                // empty when read, else e.g. "File not found: /a/b.wav"

  bool ok() const { return errorNumber == 0; }
  // There is no file by that name (as opposed to one that cannot be read).
  bool missing() const;
};

// Reads the file at `path` whole. A folder, a file without read permission or a read error is a
// failure described as "<reason>: <path>"; a missing file is "File not found: <path>".
FileBytes ReadWholeFile(const std::string& path);

}  // namespace zorvani
