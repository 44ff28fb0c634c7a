// main() of every art tool (artgen, and each shipped skin's): writes the pictures its command line
// names, drawn by the art style it is linked with (ArtStyle.h).
//   TOOL OUTPUT_DIR PICTURE=FILE...
// PICTURE is a name of the style's picture, with a size after a colon where it takes one. Needs a
// Qt platform for fonts; QT_QPA_PLATFORM=offscreen does.

#include <QDir>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ArtStyle.h"
#include "ImageFiles.h"

namespace {

const char* ToolName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}

const art::StylePicture& FindPicture(const QString& name) {
  const std::span<const art::StylePicture> pictures = art::StylePictures();
  const auto found = std::find_if(pictures.begin(), pictures.end(),
                                  [&name](const art::StylePicture& p) { return name == p.name; });
  if (found == pictures.end())
    art::Fail(QStringLiteral("this art style has no picture %1").arg(name));
  return *found;
}

// One PICTURE=FILE request.
void Write(const QDir& out, const QString& request) {
  const qsizetype equals = request.indexOf(QLatin1Char('='));
  if (equals <= 0 || equals + 1 == request.size())
    art::Fail(QStringLiteral("%1 is not PICTURE=FILE").arg(request));
  QString name = request.left(equals);
  int size = 0;
  if (const qsizetype colon = name.indexOf(QLatin1Char(':')); colon >= 0) {
    bool number = false;
    size = name.mid(colon + 1).toInt(&number);
    if (!number || size <= 0) art::Fail(QStringLiteral("%1 has no size in pixels").arg(name));
    name.truncate(colon);
  }
  const art::StylePicture& picture = FindPicture(name);
  if (size != 0 && !picture.sized) art::Fail(QStringLiteral("%1 takes no size").arg(name));
  picture.write(out.filePath(request.mid(equals + 1)), size);
}

int WriteRequested(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR PICTURE=FILE...\n", ToolName(argv[0]));
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.exists()) art::Fail(QStringLiteral("no directory %1").arg(out.path()));
  for (int i = 2; i < argc; ++i) Write(out, QString::fromLocal8Bit(argv[i]));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return art::RunArtTool(ToolName(argv[0]), argc, argv, WriteRequested);
}
