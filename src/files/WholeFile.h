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
  std::string reason;               // the same without the path: "File not found"

  bool ok() const { return errorNumber == 0; }
  // There is no file by that name (as opposed to one that cannot be read).
  bool missing() const;
};

// The largest files of each kind the game reads whole: far beyond any real one, so that a file
// planted by mistake costs neither the memory nor the time of reading it.
inline constexpr std::size_t kLargestSoundFile = std::size_t{64} << 20;  // minutes of WAV
inline constexpr std::size_t kLargestMusicFile = std::size_t{4} << 20;   // a MIDI file
inline constexpr std::size_t kLargestIniFile = std::size_t{4} << 20;     // games, settings, skins

// Reads the file at `path` whole, if it is a regular file of at most `maxBytes` bytes. It is
// opened without waiting, so a FIFO or a device planted at that name never blocks the reader,
// and only a regular file is read (a link to one is). A folder, a FIFO or device ("Not a regular
// file"), a file larger than `maxBytes` ("File too large"), a file without read permission or a
// read error is a failure described as "<reason>: <path>"; a missing file is
// "File not found: <path>".
FileBytes ReadWholeFile(const std::string& path, std::size_t maxBytes);

// Opens the regular file at `path` for reading as ReadWholeFile does, refusing what it refuses:
// its descriptor (the caller closes it) and size, or -1 with the failure in `failure`.
struct OpenedFile {
  int fd = -1;
  std::uint64_t size = 0;
};
OpenedFile OpenRegularFile(const std::string& path, std::size_t maxBytes, FileBytes& failure);

}  // namespace zorvani
