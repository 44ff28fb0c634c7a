// artgen: draws the cabinet's built-in pictures and writes them into the directory given as its
// last argument; with --icons, the application icon instead. Needs a Qt platform for fonts;
// QT_QPA_PLATFORM=offscreen does.

#include <QDir>
#include <cstdio>
#include <cstring>

#include "ImageFiles.h"
#include "Pictures.h"

namespace {

// The application icon: a scalable SVG and the bitmap sizes desktops look for first.
void WriteAppIcons(const QDir& out) {
  art::WriteAppIconSvg(out.filePath(QStringLiteral("icon.svg")));
  for (const int size : {48, 64, 128, 256}) {
    const QString path = out.filePath(QStringLiteral("icon-%1.png").arg(size));
    if (!art::AppIcon(size).save(path, "PNG"))
      art::Fail(QStringLiteral("cannot write %1").arg(path));
  }
}

int WriteAll(int argc, char** argv) {
  const bool icons = argc == 3 && std::strcmp(argv[1], "--icons") == 0;
  if (argc != 2 && !icons) {
    std::fprintf(stderr, "usage: artgen [--icons] OUTPUT_DIR\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[argc - 1]));
  if (!out.exists()) art::Fail(QStringLiteral("no directory %1").arg(out.path()));
  if (icons) {
    WriteAppIcons(out);
    return 0;
  }
  auto path = [&out](const char* name) { return out.filePath(QString::fromLatin1(name)); };

  const QImage background = art::Background();
  art::WriteJpeg(background, path("background.jpg"));
  art::WriteJpeg(art::SymbolSheet(), path("symbols.jpg"));
  art::WriteJpeg(art::BlurStrip(false), path("blur.jpg"));
  art::WriteJpeg(art::BlurStrip(true), path("bonusblur.jpg"));
  art::WriteJpeg(art::ButtonStates(art::ButtonKind::BetMax), path("bet5but.jpg"));
  art::WriteJpeg(art::ButtonStates(art::ButtonKind::Spin), path("spinbut.jpg"));
  art::WriteJpeg(art::ButtonStates(art::ButtonKind::Stop), path("stopbut.jpg"));
  art::WriteJpeg(art::ButtonStates(art::ButtonKind::BetOne), path("bet1but.jpg"));
  art::WriteBmpIndexed(art::LedDigits(false), 4, path("digits_red.bmp"));
  art::WriteBmpIndexed(art::LedDigits(true), 4, path("digits_green.bmp"));
  art::WriteBmp24(art::BonusIcons(), path("bonusimg.bmp"));
  const art::Emblem emblem = art::MakeEmblem(background);
  art::WriteBmp24(emblem.logo, path("logo.bmp"));
  art::WriteBmpIndexed(emblem.mask, 1, path("logomask.bmp"));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return art::RunArtTool("artgen", argc, argv, WriteAll);
}
