// Every picture of the fuzzer's corpus (fuzz/corpus/pictures: the seeds, what the fuzzer kept
// and any input that once broke a rule) goes through the picture path's rules again.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "PictureChecks.h"

namespace zorvani {
namespace {

TEST(PictureCorpusTest, EveryInputKeepsThePicturePathsRules) {
  const QDir corpus(QStringLiteral(ZORVANI_PICTURE_CORPUS));
  const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
  ASSERT_FALSE(names.isEmpty()) << corpus.path().toStdString();
  for (const QString& name : names) {
    QFile file(corpus.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(fuzz::CheckPicture(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                 static_cast<size_t>(bytes.size())),
              "")
        << name.toStdString();
  }
}

}  // namespace
}  // namespace zorvani
