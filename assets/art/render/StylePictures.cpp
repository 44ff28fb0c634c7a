// The built-in cabinet's pictures by the names the build asks for them (ArtStyle.h), and the
// application icon.

#include "ArtStyle.h"
#include "ImageFiles.h"
#include "Pictures.h"

namespace art {
namespace {

// The emblem is blended with the background it sits on, so both come from one drawing.
const QImage& DesignBackground() {
  static const QImage background = Background();
  return background;
}

const Emblem& DesignEmblem() {
  static const Emblem emblem = MakeEmblem(DesignBackground());
  return emblem;
}

void WriteButton(ButtonKind kind, const QString& path) {
  WriteJpeg(ButtonStates(kind), path);
}

void WriteAppIcon(const QString& path, int size) {
  if (size == 0) Fail(QStringLiteral("the icon for %1 needs a size").arg(path));
  if (!AppIcon(size).save(path, "PNG")) Fail(QStringLiteral("cannot write %1").arg(path));
}

constexpr StylePicture kPictures[] = {
    {"background", false, [](const QString& path, int) { WriteJpeg(DesignBackground(), path); }},
    {"symbols", false, [](const QString& path, int) { WriteJpeg(SymbolSheet(), path); }},
    {"blur", false, [](const QString& path, int) { WriteJpeg(BlurStrip(false), path); }},
    {"bonus-blur", false, [](const QString& path, int) { WriteJpeg(BlurStrip(true), path); }},
    {"button-bet-max", false,
     [](const QString& path, int) { WriteButton(ButtonKind::BetMax, path); }},
    {"button-spin", false, [](const QString& path, int) { WriteButton(ButtonKind::Spin, path); }},
    {"button-stop", false, [](const QString& path, int) { WriteButton(ButtonKind::Stop, path); }},
    {"button-bet-one", false,
     [](const QString& path, int) { WriteButton(ButtonKind::BetOne, path); }},
    {"digits-red", false,
     [](const QString& path, int) { WriteBmpIndexed(LedDigits(false), 4, path); }},
    {"digits-green", false,
     [](const QString& path, int) { WriteBmpIndexed(LedDigits(true), 4, path); }},
    {"bonus-icons", false, [](const QString& path, int) { WriteBmp24(BonusIcons(), path); }},
    {"logo", false, [](const QString& path, int) { WriteBmp24(DesignEmblem().logo, path); }},
    {"logo-mask", false,
     [](const QString& path, int) { WriteBmpIndexed(DesignEmblem().mask, 1, path); }},
    // A PNG of the given size, and the scalable SVG.
    {"app-icon", true, WriteAppIcon},
    {"app-icon-svg", false, [](const QString& path, int) { WriteAppIconSvg(path); }},
};

}  // namespace

std::span<const StylePicture> StylePictures() {
  return kPictures;
}

}  // namespace art
