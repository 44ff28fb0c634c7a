// The disk cache of rendered pictures: what it stores comes back exactly; a damaged, shortened,
// foreign or stale file is never used; writing is all or nothing.

#include "ArtCache.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <ctime>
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

// What may stand at a cache file's name instead: nothing is waited on, nothing oversized is read.
TEST_F(ArtCacheTest, AFifoADeviceOrAnOversizedFileIsPassedOverWithoutReading) {
  const QString folder = folder_.path() + QStringLiteral("/zorvani");
  ASSERT_TRUE(QDir().mkpath(folder));
  const std::string path = cache_.PathFor(small_->spec).toStdString();
  const struct {
    const char* what;
    std::function<void()> plant;
  } cases[] = {
      // Opening it for reading would wait for a writer for ever.
      {"FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
      {"link to a device", [&] { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); }},
      // A header claiming gigabytes is never believed: the file is refused by its size first.
      {"2 GB file",
       [&] {
         const QByteArray good = StoredBytes();
         QFile file(QString::fromStdString(path));
         ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
         file.write(good);
         ASSERT_TRUE(file.resize(qint64{2} << 30));  // sparse: costs no disk
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ::unlink(path.c_str());
    c.plant();
    EXPECT_FALSE(cache_.Load(small_->spec).has_value());
  }
  // Storing replaces whatever stands there.
  ::unlink(path.c_str());
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  ASSERT_TRUE(cache_.Store(*small_));
  EXPECT_TRUE(cache_.Load(small_->spec).has_value());
}

TEST_F(ArtCacheTest, KeepsAFewSizesTheLeastRecentlyUsedGoingFirst) {
  const QString folder = folder_.path() + QStringLiteral("/zorvani");
  ASSERT_TRUE(QDir().mkpath(folder));
  const auto plant = [&](const QString& name, qint64 bytes, std::int64_t secondsAgo) {
    const std::string path = (folder + QLatin1Char('/') + name).toStdString();
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(bytes));  // sparse
    file.close();
    const timespec when[2] = {{::time(nullptr) - secondsAgo, 0}, {::time(nullptr) - secondsAgo, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), when, 0), 0);
  };
  const auto sorted = [](QStringList files) {
    files.sort();
    return files.join(QLatin1Char(' ')).toStdString();
  };
  const auto names = [&] { return sorted(QDir(folder).entryList(QDir::Files | QDir::System)); };
  // Files of earlier sizes and versions, the oldest last; a link and a file of another program's
  // naming are not the cache's.
  for (int i = 1; i <= 5; ++i) plant(QStringLiteral("art-old-w%1-d100.cache").arg(i), 1000, i * 100);
  plant(QStringLiteral("notes.txt"), 10, 9999);
  ASSERT_TRUE(QFile::link(folder + QStringLiteral("/notes.txt"),
                          folder + QStringLiteral("/art-link-w9-d100.cache")));

  ASSERT_TRUE(cache_.Store(*small_));
  const QString stored = QFileInfo(cache_.PathFor(small_->spec)).fileName();
  EXPECT_EQ(names(), sorted(QStringList{"art-link-w9-d100.cache", "art-old-w1-d100.cache",
                                  "art-old-w2-d100.cache", "art-old-w3-d100.cache", "notes.txt",
                                  stored}));

  // A file read is marked used now.
  const std::string storedPath = cache_.PathFor(small_->spec).toStdString();
  const timespec longAgo[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, storedPath.c_str(), longAgo, 0), 0);
  ASSERT_TRUE(cache_.Load(small_->spec).has_value());
  struct stat info {};
  ASSERT_EQ(::stat(storedPath.c_str(), &info), 0);
  EXPECT_GT(info.st_mtim.tv_sec, ::time(nullptr) - 60);

  // A file used lately outlives older ones: w3 is used now, w6 is new, so w2 goes.
  const std::string w3 = (folder + QStringLiteral("/art-old-w3-d100.cache")).toStdString();
  ASSERT_EQ(::utimensat(AT_FDCWD, w3.c_str(), nullptr, 0), 0);
  plant(QStringLiteral("art-old-w6-d100.cache"), 1000, 1);
  ASSERT_TRUE(cache_.Store(*small_));
  EXPECT_EQ(names(), sorted(QStringList{"art-link-w9-d100.cache", "art-old-w1-d100.cache",
                                  "art-old-w3-d100.cache", "art-old-w6-d100.cache", "notes.txt",
                                  stored}));

  // Files count by their size too: a newer file too large for what is left goes, an older small
  // one stays.
  plant(QStringLiteral("art-old-w7-d100.cache"), qint64{ArtCache::kKeptBytes}, 50);
  ASSERT_TRUE(cache_.Store(*small_));
  EXPECT_EQ(names(), sorted(QStringList{"art-link-w9-d100.cache", "art-old-w1-d100.cache",
                                        "art-old-w3-d100.cache", "art-old-w6-d100.cache",
                                        "notes.txt", stored}));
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
