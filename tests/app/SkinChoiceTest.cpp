// Choosing a skin in the running game: Options > Skin applies pictures, title, sounds and music
// at once and remembers the choice; it waits while a spin runs; a broken picture in a skin falls
// back to the built-in one; the exported built-in skin looks exactly like the built-in skin.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <sys/resource.h>

#include "AppTestSupport.h"
#include "GameAudio.h"
#include "JpegDecoder.h"
#include "MainWindow.h"
#include "SkinExport.h"

namespace zorvani {
namespace {

using testing::ModalWatcher;
using testing::PrivateSettings;

// Built from the test binary's own folder and ending in a slash, so a file name can be appended
// directly.
QString NeonDir() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/../share/zorvani/skins/neon/");
}

// Keeps only the picture and drops the decoder's error text. Callers compare pictures, so a file
// that fails to decode shows up as an unequal image.
QImage Decoded(const QString& path) {
  return DecodeJpegFile(path).image;
}

// A file that cannot be opened yields an empty array rather than an error. The size and content
// checks then fail on it instead of stopping the test.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns the data of the first checked entry in the Skin menu. The built-in skin's entry carries
// empty data, so "(none)" stays distinguishable from it: a test expecting QString() fails when
// nothing at all is checked.
QString CheckedSkin(const MainWindow& window) {
  for (QAction* action : window.SkinMenu()->actions()) {
    if (action->isChecked()) return action->data().toString();
  }
  return QStringLiteral("(none)");
}

// Polls every 10 ms for up to 2 s while start-up keeps the controls locked.
void WaitUntilIdle(MainWindow& window) {
  QElapsedTimer clock;
  clock.start();
  while (window.State().Spinning && clock.elapsed() < 2000) QTest::qWait(10);
  // A failing ASSERT here returns from this helper only. The calling test goes on with its next
  // line.
  ASSERT_FALSE(window.State().Spinning);
}

// The neon cabinet ships every replaceable picture at the size the game expects, its sounds, its
// music and a title.
TEST(SkinChoiceTest, TheNeonSkinShipsComplete) {
  // The pixel size each shipped picture must decode to.
  struct Picture {
    const char* name;
    int width, height;
  };
  // Each NeonN.jpg sheet is 4·N pixels square, for example Neon152.jpg at 608 and Neon61.jpg at
  // 244. The plain Neon.jpg at 304 matches 4·76.
  for (const Picture& picture : {Picture{"tester.jpg", 800, 600}, Picture{"motionx.jpg", 76, 912},
                                 Picture{"Neon.jpg", 304, 304}, Picture{"Neon152.jpg", 608, 608},
                                 Picture{"Neon122.jpg", 488, 488}, Picture{"Neon110.jpg", 440, 440},
                                 Picture{"Neon98.jpg", 392, 392}, Picture{"Neon61.jpg", 244, 244},
                                 Picture{"Bet5But.jpg", 74, 112}, Picture{"SpinBut.jpg", 74, 112},
                                 Picture{"StopBut.jpg", 74, 112}, Picture{"Bet1But.jpg", 74, 112},
                                 Picture{"Paychart.jpg", 496, 500}}) {
    const DecodedJpeg decoded = DecodeJpegFile(NeonDir() + picture.name);
    // The decoder's own error text is streamed so a failing picture says why it failed.
    EXPECT_TRUE(decoded.ok()) << picture.name << ": " << decoded.error.toStdString();
    EXPECT_EQ(decoded.image.size(), QSize(picture.width, picture.height)) << picture.name;
  }
  // Sounds and music are only checked to be present and larger than 1000 bytes; their contents are
  // not examined.
  for (const char* file : {"Neon0.wav", "Neon1.wav", "Neon3.wav", "Neon7.wav", "NeonWin.wav",
                           "Neon0.mid", "Neon1.mid", "Neon2.mid", "Neon3.mid"})
    EXPECT_GT(FileBytes(NeonDir() + file).size(), 1000) << file;
  // Looks the skin up the way the game does, through the default places under the program folder,
  // and checks that its title was read.
  const std::vector<SkinEntry> skins =
      DiscoverSkins(DefaultSkinPlaces(QCoreApplication::applicationDirPath().toStdString()));
  EXPECT_EQ(FindSkin(skins, "neon").Title, "Zorvani Neon Nights");
}

TEST(SkinChoiceTest, ApplyingWhileIdleChangesPicturesTitleAndSoundsAndIsRemembered) {
  PrivateSettings folders;
  ModalWatcher watcher;
  {
    MainWindow window;
    window.show();
    WaitUntilIdle(window);
    // The built-in skin is the checked entry, and its data is an empty string.
    EXPECT_EQ(CheckedSkin(window), QString());
    // A deep copy of the frame drawn before any skin is applied, used to tell later that the
    // surface was redrawn.
    const QImage builtInFrame = window.Painter().Surface().copy();

    ASSERT_TRUE(window.ApplySkin("neon"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zorvani Neon Nights"));
    EXPECT_EQ(window.Skins().Settings().SkinPrefix, "Neon");
    EXPECT_EQ(CheckedSkin(window), QStringLiteral("neon"));
    EXPECT_EQ(window.Assets().BackgroundPicture, Decoded(NeonDir() + "tester.jpg"));
    EXPECT_EQ(window.Assets().SpinButton, Decoded(NeonDir() + "SpinBut.jpg"));
    // The sheet is scaled from the skin's own (truncation may lose a pixel per cell).
    const QSize sheet = window.Assets().SymbolSheet.size() * 76 / window.Assets().Geometry.CellSize;
    EXPECT_NEAR(window.Assets().SymbolSheetPicture.width(), sheet.width(), 4);
    EXPECT_NEAR(window.Assets().SymbolSheetPicture.height(), sheet.height(), 4);
    EXPECT_NE(window.Painter().Surface(), builtInFrame);
    const QByteArray reelStop = FileBytes(NeonDir() + "Neon0.wav");
    ASSERT_FALSE(reelStop.isEmpty());
    // The loaded reel-stop sound is compared byte for byte with the skin's Neon0.wav, by viewing
    // its data as chars.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(window.Audio().ReelStopSound().data()),
                         static_cast<qsizetype>(window.Audio().ReelStopSound().size())),
              reelStop);
    EXPECT_TRUE(QString::fromStdString(window.Audio().MusicFiles()[0]).endsWith("/Neon0.mid"));
  }
  // The next start comes up in the chosen skin; going back to the built-in skin restores it.
  MainWindow again;
  again.show();
  WaitUntilIdle(again);
  EXPECT_EQ(again.CurrentSkin().Name, "neon");
  EXPECT_EQ(again.windowTitle(), QStringLiteral("Zorvani Neon Nights"));
  const QImage neonFrame = again.Painter().Surface().copy();
  // An empty name selects the built-in skin.
  ASSERT_TRUE(again.ApplySkin(""));
  EXPECT_EQ(again.windowTitle(), QStringLiteral("Zorvani"));
  // A default-constructed SkinAssets supplies the built-in pictures to compare with.
  EXPECT_EQ(again.Assets().BackgroundPicture, SkinAssets().BackgroundPicture);
  EXPECT_NE(again.Painter().Surface(), neonFrame);
  // gtest evaluates the streamed message only on failure, so front() is never called on an empty
  // list.
  EXPECT_TRUE(watcher.Texts().empty()) << watcher.Texts().front();
}

TEST(SkinChoiceTest, AResizeKeepsTheSkinsPictures) {
  PrivateSettings folders;
  ModalWatcher watcher;
  MainWindow window;
  window.show();
  WaitUntilIdle(window);
  ASSERT_TRUE(window.ApplySkin("neon"));
  const int before = window.Painter().Surface().width();
  // Shrinks the window by 100 × 80. The surface is rebuilt later, hence the wait for its width to
  // change.
  window.resize(window.width() - 100, window.height() - 80);
  testing::WaitFor([&] { return window.Painter().Surface().width() != before; }, 3000);
  ASSERT_NE(window.Painter().Surface().width(), before);
  const SkinAssets& assets = window.Assets();
  EXPECT_EQ(assets.BackgroundPicture, Decoded(NeonDir() + "tester.jpg"));
  EXPECT_FALSE(assets.IsBuiltIn(assets.BackgroundPicture));
  // The cabinet's background is the skin's, scaled to the new size.
  const QImage expected = assets.ScaledPicture(
      assets.BackgroundPicture, assets.BackgroundPicture.rect(), window.Painter().Surface().size());
  const QPoint inside(window.Painter().Surface().width() / 2, 5);
  EXPECT_EQ(window.Painter().Surface().pixel(inside), expected.pixel(inside));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Zorvani Neon Nights"));
  EXPECT_TRUE(watcher.Texts().empty());
}

TEST(SkinChoiceTest, IsGreyedAndRefusedDuringASpin) {
  PrivateSettings folders;
  ModalWatcher watcher;
  MainWindow window;
  window.show();
  WaitUntilIdle(window);
  // Both flags start true, so if the timer never fires during the spin, the expectations below
  // fail.
  bool enabledDuringSpin = true, applied = true;
  QString titleDuringSpin;
  // The 200 ms timer fires inside the key click, because that click keeps processing events until
  // the spin has ended.
  QTimer::singleShot(200, [&] {
    enabledDuringSpin = window.SkinMenu()->menuAction()->isEnabled();
    applied = window.ApplySkin("neon");
    titleDuringSpin = window.windowTitle();
  });
  QTest::keyClick(window.centralWidget(), Qt::Key_Return);  // returns when the spin has ended
  EXPECT_GT(window.State().Spins, 0);
  EXPECT_FALSE(enabledDuringSpin);
  EXPECT_FALSE(applied);
  EXPECT_EQ(titleDuringSpin, QStringLiteral("Zorvani"));
  EXPECT_EQ(window.CurrentSkin().Name, "");
  EXPECT_EQ(CheckedSkin(window), QString());
  EXPECT_TRUE(window.SkinMenu()->menuAction()->isEnabled());
  // The same request that was refused mid-spin succeeds once the spin has ended.
  EXPECT_TRUE(window.ApplySkin("neon"));  // and once the reels stand still, it is done
}

TEST(SkinChoiceTest, ABrokenPictureIsReportedAndTheBuiltInOneTakesItsPlace) {
  PrivateSettings folders;
  // A player skin with a good background and Bet5 button, a SpinBut.jpg holding plain text, and no
  // StopBut.jpg or Testing.ini.
  const QString cracked = folders.PlayerSkin(QStringLiteral("cracked"));
  for (const char* name : {"tester.jpg", "Bet5But.jpg"})
    ASSERT_TRUE(QFile::copy(NeonDir() + name, cracked + name));
  {
    QFile broken(cracked + "SpinBut.jpg");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("this is not a JPEG picture");
  }
  ModalWatcher watcher;
  MainWindow window;
  window.show();
  WaitUntilIdle(window);
  ASSERT_TRUE(window.ApplySkin("cracked"));
  ASSERT_EQ(watcher.Texts().size(), 1u);
  // rfind with a start position of 0 acts as a starts-with check; the decoder's reason follows the
  // prefix.
  EXPECT_EQ(watcher.Texts()[0].rfind("The picture SpinBut.jpg could not be loaded: ", 0), 0u)
      << watcher.Texts()[0];
  const SkinAssets builtIn;
  EXPECT_EQ(window.Assets().SpinButton, builtIn.SpinButton);
  EXPECT_EQ(window.Assets().BetMaxButton, Decoded(cracked + "Bet5But.jpg"));
  EXPECT_EQ(window.Assets().BackgroundPicture, Decoded(cracked + "tester.jpg"));
  // A picture the skin does not ship falls back to the built-in one, without any message. Only the
  // broken picture is reported.
  EXPECT_EQ(window.Assets().StopButton, builtIn.StopButton);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Zorvani"));  // no Testing.ini
}

// A player's own skin is never overwritten by an export, and a failure names the path and the
// system's reason and replaces nothing.
// More skins than the screen holds: one scrolling column inside the screen, opened at the skin in
// use.
TEST(SkinChoiceTest, AListLongerThanTheScreenScrollsAndOpensAtTheSkinInUse) {
  PrivateSettings folders;
  // Zero-padded names from skin000 to skin149, each with a title of its own.
  for (int i = 0; i < 150; ++i) {
    const QString name = QStringLiteral("skin%1").arg(i, 3, 10, QLatin1Char('0'));
    QFile ini(folders.PlayerSkin(name) + QStringLiteral("Testing.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Settings]\nAboutName=" + name.toUtf8() + "\n");
  }
  MainWindow window;
  window.show();
  WaitUntilIdle(window);
  // Picks an entry far down the list, so opening the menu at the skin in use needs scrolling.
  ASSERT_TRUE(window.ApplySkin("skin140"));

  QMenu* menu = window.SkinMenu();
  // Popping up at the screen's corner leaves placement and height to the menu's own fitting.
  menu->popup(QPoint(0, 0));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  const QRect screen = menu->screen()->availableGeometry();
  EXPECT_LE(menu->height(), screen.height())
      << menu->geometry().x() << "," << menu->geometry().y() << " " << menu->geometry().width() << "x"
      << menu->geometry().height() << " on " << screen.width() << "x" << screen.height();
  const QList<QAction*> actions = menu->actions();
  // More than 150 entries: the planted skins plus at least one other, such as the built-in entry.
  ASSERT_GT(actions.size(), 150);
  for (QAction* action : actions) {
    // Every entry sharing the first entry's x proves the list did not wrap into extra columns.
    EXPECT_EQ(menu->actionGeometry(action).x(), menu->actionGeometry(actions.front()).x())
        << action->text().toStdString() << " stands in another column";
  }
  const QString checked = CheckedSkin(window);
  EXPECT_EQ(checked, QStringLiteral("skin140"));
  QTest::qWait(0);  // the menu's own events after showing
  QAction* inUse = menu->activeAction();
  ASSERT_NE(inUse, nullptr);
  EXPECT_EQ(inUse->data().toString(), checked);
  // The active entry lies within the menu's visible rect, so it has been scrolled into view.
  EXPECT_TRUE(menu->rect().contains(menu->actionGeometry(inUse)))
      << "the skin in use is scrolled out of sight";
  menu->close();
}

TEST(SkinChoiceTest, ExportNeverReplacesAPlayersFilesUnlessForcedAndFailsWhole) {
  PrivateSettings folders;
  const std::string programDir = QCoreApplication::applicationDirPath().toStdString() + "/";
  const QString mine = folders.PlayerSkin(QStringLiteral("mine"));
  // Plants exactly two files, which mineIsIntact later expects unchanged and alone.
  const auto plantMine = [&] {
    QFile ini(mine + "Testing.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("[Settings]\nAboutName=My Precious Skin\n");
    ini.close();
    QFile picture(mine + "tester.jpg");
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly | QIODevice::Truncate));
    picture.write("my own picture");
  };
  const auto mineIsIntact = [&] {
    EXPECT_EQ(FileBytes(mine + "Testing.ini"), QByteArray("[Settings]\nAboutName=My Precious Skin\n"));
    EXPECT_EQ(FileBytes(mine + "tester.jpg"), QByteArray("my own picture"));
    // Counting hidden and system entries too catches any partial or temporary file an export might
    // leave behind.
    EXPECT_EQ(QDir(mine).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
  };
  // PlayerSkin paths end in a slash, which chopped(1) removes so that the messages name the bare
  // folder.
  const std::string mineDir = mine.chopped(1).toStdString();
  plantMine();

  // Without the force flag, a folder that already holds files is refused before anything is
  // written.
  ExportResult refused = ExportBuiltInSkin(mineDir, programDir);
  EXPECT_EQ(refused.error, "The folder " + mineDir +
                               " holds files already; nothing was written (give --force to "
                               "replace the files of the same names)");
  EXPECT_EQ(refused.filesWritten, 0);
  mineIsIntact();

  // A disk that fills up part way (a file size limit fails the writes as a full disk does).
  {
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit limited = old;
    // A 64 KiB file size limit makes large writes fail with EFBIG.
    limited.rlim_cur = 64 * 1024;
    ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const ExportResult full = ExportBuiltInSkin(mineDir, programDir, true);
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, SIG_DFL);
    // tester.jpg is the file that exceeds the limit, and the player's files are still intact
    // afterwards: a failed forced export replaces nothing.
    EXPECT_EQ(full.error, "Could not write " + mineDir + "/tester.jpg: File too large");
    mineIsIntact();
  }

  const ExportResult forced = ExportBuiltInSkin(mineDir, programDir, true);
  EXPECT_EQ(forced.error, "");
  // Once forced, the export writes over the player's files with the built-in skin's.
  EXPECT_GT(forced.filesWritten, 10);
  EXPECT_EQ(Decoded(mine + "tester.jpg").size(), QSize(800, 600));

  // A file where the folder should be.
  const std::string afile = folders.PlayerSkin(QStringLiteral("x")).toStdString() + "afile";
  // An empty regular file stands where the export folder should be.
  QFile(QString::fromStdString(afile)).open(QIODevice::WriteOnly);
  EXPECT_EQ(ExportBuiltInSkin(afile, programDir, true).error,
            "Could not create the folder " + afile + ": Not a directory");
  // A folder beneath that file fails the same way, with or without the force flag.
  EXPECT_EQ(ExportBuiltInSkin(afile + "/inside", programDir).error,
            "Could not create the folder " + afile + "/inside: Not a directory");
}

TEST(SkinChoiceTest, TheExportedBuiltInSkinLooksExactlyLikeTheBuiltInSkin) {
  PrivateSettings folders;
  const QString exported = folders.PlayerSkin(QStringLiteral("exported"));
  const ExportResult result = ExportBuiltInSkin(
      exported.toStdString(), QCoreApplication::applicationDirPath().toStdString() + "/");
  ASSERT_TRUE(result.error.empty()) << result.error;

  struct Expected {
    const char* name;
    int width, height;
  };
  // The exported pictures carry the built-in skin's own design sizes.
  for (const Expected& file :
       {Expected{"tester.jpg", 800, 600}, Expected{"motionx.jpg", 76, 912},
        Expected{"Zorvani.jpg", 304, 304}, Expected{"Bet5But.jpg", 74, 112},
        Expected{"SpinBut.jpg", 74, 112}, Expected{"StopBut.jpg", 74, 112},
        Expected{"Bet1But.jpg", 74, 112}, Expected{"Paychart.jpg", 496, 500}}) {
    EXPECT_EQ(Decoded(exported + file.name).size(), QSize(file.width, file.height)) << file.name;
  }
  for (const char* sound : {"Zorvani0.wav", "Zorvani1.wav", "Zorvani3.wav", "Zorvani7.wav",
                            "ZorvaniWin.wav", "Zorvani0.mid", "Testing.ini"})
    EXPECT_TRUE(QFile::exists(exported + sound)) << sound;

  ModalWatcher watcher;
  MainWindow window;
  window.show();
  // At the design size (full screen on the 800 x 600 test screen) the built-in skin is drawn from
  // its files as they stand, the exported copies of which must give the same frame.
  window.SetFullScreen(true);
  WaitUntilIdle(window);
  ASSERT_EQ(window.Painter().Surface().width(), kDesignWidth);
  const QImage builtInFrame = window.Painter().Surface().copy();
  // The neon skin is applied first, so that applying "exported" must redraw the frame. An
  // unchanged surface could otherwise only mean nothing happened.
  ASSERT_TRUE(window.ApplySkin("neon"));
  ASSERT_NE(window.Painter().Surface(), builtInFrame);
  ASSERT_TRUE(window.ApplySkin("exported"));
  EXPECT_EQ(window.CurrentSkin().Name, "exported");
  EXPECT_EQ(window.Painter().Surface(), builtInFrame);
  EXPECT_TRUE(watcher.Texts().empty()) << watcher.Texts().front();
}

}  // namespace
}  // namespace zorvani
