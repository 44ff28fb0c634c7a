// The disk cache of rendered pictures: what it stores comes back exactly; a damaged, shortened,
// foreign or stale file is never used; writing is all or nothing.

#include "ArtCache.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <unistd.h>
#include <cstring>
#include <functional>
#include <vector>

#include "ArtTestSupport.h"
#include "FileReplacement.h"
#include "UserFolders.h"

namespace zorvani {
namespace {

using testing::SpecFor;

class ArtCacheTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { small_ = new RenderedArt(*RenderArt(SpecFor(320))); }
  static void TearDownTestSuite() { delete small_; }

  QByteArray StoredBytes() {
    EXPECT_TRUE(cache_.Store(*small_));
    QFile file(cache_.PathFor(small_->spec));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }
  void Overwrite(const QByteArray& bytes) {
    QFile file(cache_.PathFor(small_->spec));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }

  static RenderedArt* small_;
  QTemporaryDir folder_;
  ArtCache cache_{folder_.path() + QStringLiteral("/zorvani")};
};

RenderedArt* ArtCacheTest::small_ = nullptr;

TEST_F(ArtCacheTest, GivesBackWhatItStoredPixelForPixel) {
  EXPECT_FALSE(cache_.Load(small_->spec).has_value());
  ASSERT_TRUE(cache_.Store(*small_));
  const std::optional<RenderedArt> loaded = cache_.Load(small_->spec);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->spec, small_->spec);
  const auto stored = small_->Pictures();
  const auto back = loaded->Pictures();
  ASSERT_EQ(stored.size(), back.size());
  for (size_t i = 0; i < stored.size(); ++i) EXPECT_EQ(*stored[i], *back[i]) << "picture " << i;
  // Nothing but the one file is left behind (no temporary file).
  EXPECT_EQ(QDir(folder_.path() + QStringLiteral("/zorvani")).entryList(QDir::Files).size(), 1);
}

// Pictures are stored as one block of rows and read back into the block they were unpacked into:
// a picture whose rows lie further apart (a view into a wider buffer) stores the same, and a
// picture read back can be changed and stored again.
TEST_F(ArtCacheTest, PicturesOverOtherBuffersAndPicturesReadBackStoreTheSame) {
  RenderedArt art = *small_;
  const QImage& background = small_->background;
  const qsizetype wideRow = qsizetype{background.width()} * 4 + 64;
  std::vector<uchar> wide(static_cast<size_t>(wideRow * background.height()), 0xA5);
  for (int y = 0; y < background.height(); ++y)
    std::memcpy(wide.data() + wideRow * y, background.constScanLine(y),
                static_cast<size_t>(background.width()) * 4);
  art.background = QImage(wide.data(), background.width(), background.height(), wideRow,
                          QImage::Format_RGB32);
  ASSERT_TRUE(cache_.Store(art));
  std::optional<RenderedArt> loaded = cache_.Load(art.spec);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->background, background);

  const QImage kept = loaded->background;  // shares the block
  loaded->background.setPixel(3, 4, qRgb(1, 2, 3));
  ASSERT_TRUE(cache_.Store(*loaded));
  const RenderedArt again = *cache_.Load(art.spec);
  EXPECT_EQ(again.background.pixel(3, 4), qRgb(1, 2, 3));
  EXPECT_EQ(kept, background) << "a change to one copy reached another";
}

TEST_F(ArtCacheTest, KeysFilesBySizeDensityAndVersion) {
  const QString path = cache_.PathFor(SpecFor(1920, 150));
  EXPECT_TRUE(path.contains(QStringLiteral("w1920"))) << path.toStdString();
  EXPECT_TRUE(path.contains(QStringLiteral("d150"))) << path.toStdString();
  EXPECT_TRUE(path.contains(ArtVersion())) << path.toStdString();
  EXPECT_NE(path, cache_.PathFor(SpecFor(1920, 200)));
  EXPECT_NE(path, cache_.PathFor(SpecFor(1921, 150)));
}

TEST_F(ArtCacheTest, NeverUsesADamagedOrForeignFile) {
  const QByteArray good = StoredBytes();
  ASSERT_GT(good.size(), 1000);
  struct Case {
    const char* what;
    std::function<QByteArray(QByteArray)> damage;
  };
  const Case cases[] = {
      {"empty", [](QByteArray) { return QByteArray(); }},
      {"cut in half", [](QByteArray b) { return b.left(b.size() / 2); }},
      {"last byte missing", [](QByteArray b) { return b.left(b.size() - 1); }},
      {"a byte changed in the pixels",
       [](QByteArray b) {
         b[b.size() / 2] = static_cast<char>(b[b.size() / 2] ^ 0x5a);
         return b;
       }},
      {"a byte changed in the header",
       [](QByteArray b) {
         b[2] = static_cast<char>(b[2] ^ 0x01);
         return b;
       }},
      {"garbage added", [](QByteArray b) { return b + QByteArray("junk"); }},
      {"not a cache file", [](QByteArray) { return QByteArray(4096, 'x'); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Overwrite(c.damage(good));
    EXPECT_FALSE(cache_.Load(small_->spec).has_value());
  }
  // Storing again replaces the damaged file with a good one.
  ASSERT_TRUE(cache_.Store(*small_));
  EXPECT_TRUE(cache_.Load(small_->spec).has_value());
}

TEST_F(ArtCacheTest, AFileForAnotherSpecUnderThisNameIsNotUsed) {
  const QByteArray forSmall = StoredBytes();
  ArtSpec other = small_->spec;
  other.buttonSizes[1] = QSize(30, 23);  // same width and density, so the same file name
  ASSERT_EQ(cache_.PathFor(other), cache_.PathFor(small_->spec));
  EXPECT_FALSE(cache_.Load(other).has_value());
}

// A link planted at a cache file's name is replaced, never written through; the temporary file a
// run killed while storing left behind goes with the next store.
TEST_F(ArtCacheTest, ALinkAtTheFileIsReplacedAndAKilledStoresLeftoverGoes) {
  const QString folder = folder_.path() + QStringLiteral("/zorvani");
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString victim = folder_.path() + QStringLiteral("/victim");
  {
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("precious");
  }
  const QString path = cache_.PathFor(small_->spec);
  ASSERT_TRUE(QFile::link(victim, path));
  const std::string leftover = TemporaryFileName(path.toStdString(), ::getpid(), 7);
  {
    QFile file(QString::fromStdString(leftover));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("half a cache fi");
  }
  ASSERT_TRUE(cache_.Store(*small_));
  EXPECT_FALSE(QFileInfo(path).isSymLink());
  EXPECT_TRUE(cache_.Load(small_->spec).has_value());
  QFile file(victim);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("precious"));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
            QStringList{QFileInfo(path).fileName()});
}

TEST_F(ArtCacheTest, AnUnwritableFolderOnlyMeansNoCache) {
  // The cache folder's place is taken by a file.
  const QString blocked = folder_.path() + QStringLiteral("/blocked");
  QFile file(blocked);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const ArtCache cache(blocked + QStringLiteral("/zorvani"));
  EXPECT_FALSE(cache.Store(*small_));
  EXPECT_FALSE(cache.Load(small_->spec).has_value());
}

TEST(ArtCacheFolder, IsUnderXdgCacheHomeWhenThatIsAnAbsolutePath) {
  const QByteArray saved = qgetenv("XDG_CACHE_HOME");
  qputenv("XDG_CACHE_HOME", "/tmp/somewhere");
  EXPECT_EQ(ArtCache::DefaultFolder(), QStringLiteral("/tmp/somewhere/zorvani"));
  qputenv("XDG_CACHE_HOME", "relative/path");  // the rule itself is tested with UserFolders
  EXPECT_EQ(ArtCache::DefaultFolder(), QString::fromStdString(CacheHome()) + "/zorvani");
  EXPECT_TRUE(ArtCache::DefaultFolder().startsWith(QLatin1Char('/')));
  if (saved.isNull())
    qunsetenv("XDG_CACHE_HOME");
  else
    qputenv("XDG_CACHE_HOME", saved);
}

}  // namespace
}  // namespace zorvani
