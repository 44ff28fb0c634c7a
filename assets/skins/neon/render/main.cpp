// neonart: draws the neon cabinet's pictures and writes them into a skin folder under the names
// the game looks for, the symbol sheet also pre-scaled for the common screen widths.
//   neonart OUTPUT_DIR PREFIX
// Needs a Qt platform for fonts; QT_QPA_PLATFORM=offscreen does.

#include <QDir>
#include <cstdio>

#include "ImageFiles.h"
#include "NeonPictures.h"

namespace {

int Run(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: neonart OUTPUT_DIR PREFIX\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  const QString prefix = QString::fromLocal8Bit(argv[2]);
  if (!out.exists()) art::Fail(QStringLiteral("no directory %1").arg(out.path()));
  auto path = [&out](const QString& name) { return out.filePath(name); };

  art::WriteJpeg(neon::Background(), path(QStringLiteral("tester.jpg")));
  art::WriteJpeg(neon::BlurStrip(), path(QStringLiteral("motionx.jpg")));
  art::WriteJpeg(neon::ButtonStates(art::ButtonKind::BetMax), path(QStringLiteral("Bet5But.jpg")));
  art::WriteJpeg(neon::ButtonStates(art::ButtonKind::Spin), path(QStringLiteral("SpinBut.jpg")));
  art::WriteJpeg(neon::ButtonStates(art::ButtonKind::Stop), path(QStringLiteral("StopBut.jpg")));
  art::WriteJpeg(neon::ButtonStates(art::ButtonKind::BetOne), path(QStringLiteral("Bet1But.jpg")));
  art::WriteJpeg(neon::SymbolSheet(76), path(prefix + QStringLiteral(".jpg")));
  // Drawn from the vector sources at each size, so the large screens get crisp symbols.
  for (int cell : {152, 122, 110, 98, 61}) {
    art::WriteJpeg(neon::SymbolSheet(cell), path(prefix + QString::number(cell) + ".jpg"));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return art::RunArtTool("neonart", argc, argv, Run);
}
