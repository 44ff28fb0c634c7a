#pragma once
// Rendered built-in pictures kept on disk, one file per cabinet width, density and art version,
// under $XDG_CACHE_HOME/zorvani/ (~/.cache/zorvani/ without it). A file is written whole to a
// temporary name and renamed into place (FileReplacement), so a reader never sees half of one,
// and what a run killed while writing left behind goes with the next write; a file that is
// damaged, cut short or made by another version is never used (Load returns nothing and the
// caller renders again).

#include <QString>
#include <optional>

#include "ArtSpec.h"
#include "RenderedArt.h"

namespace zorvani {

class ArtCache {
 public:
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
  QString folder_;
};

}  // namespace zorvani
