#pragma once
// An art style: the pictures one cabinet's drawing code makes, each under a name the build asks
// for it by. Every art tool has the same main() (art/tool/ArtToolMain.cpp) and writes the pictures
// named on its command line; which files a skin gets, and under what names, is the build's
// business (assets/Skin.cmake).

#include <QString>
#include <span>

namespace art {

struct StylePicture {
  const char* name;
  // Whether the name may carry a size after a colon: "symbols:152" is the symbol sheet with
  // 152-pixel cells, "app-icon:48" the 48-pixel icon.
  bool sized;
  // Draws the picture and writes it to `path`; `size` is 0 where the build gave none.
  void (*write)(const QString& path, int size);
};

// The pictures of the style the tool is linked with; each art style's library defines it.
std::span<const StylePicture> StylePictures();

}  // namespace art
