#pragma once
// Rendered built-in pictures kept on disk, one file per cabinet width, density and art version,
// under $XDG_CACHE_HOME/zorvani/ (~/.cache/zorvani/ without it). A file is written whole to a
// temporary name and renamed into place (FileReplacement), so a reader never sees half of one,
// and what a run killed while writing left behind goes with the next write; a file that is
// damaged, cut short or made by another version is never used (Load returns nothing and the
// caller renders again). A file is read only when it is a regular file no larger than its
// pictures can make it, opened without waiting. The cache keeps the few sizes used last
// (kKeptSizes files, kKeptBytes in all): each store removes the least recently used beyond that.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "ArtSpec.h"
#include "RenderedArt.h"

namespace zorvani {

class ArtCache {
 public:
  // A window moved between two screens, full screen and back: a few sizes cover what a player
  // goes back to. A 4K cabinet's file is about 7 MB.
  static constexpr std::size_t kKeptSizes = 4;
  static constexpr std::uint64_t kKeptBytes = std::uint64_t{32} << 20;

  explicit ArtCache(QString folder);

  // CacheHome()/zorvani (UserFolders.h): $XDG_CACHE_HOME/zorvani, or ~/.cache/zorvani when
  // XDG_CACHE_HOME is unset or not absolute.
  static QString DefaultFolder();

  // The file that holds the pictures for `spec`.
  QString PathFor(const ArtSpec& spec) const;

  std::optional<RenderedArt> Load(const ArtSpec& spec) const;
  // False when the folder or the file cannot be written; the cache is only an aid.
  bool Store(const RenderedArt& art) const;

 private:
  // Removes the least recently used files beyond the bound; `justStored` always stays.
  void KeepToBound(const std::string& justStored) const;

  QString folder_;
};

}  // namespace zorvani
