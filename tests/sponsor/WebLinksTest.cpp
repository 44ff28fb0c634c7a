// Opening web pages: the two boxes when no browser starts, and the main window's games-page entry
// and emblem.
#include <gtest/gtest.h>

#include <QStringList>

#include "EngineHarness.h"
#include "ScreenScale.h"
#include "WebLinks.h"

namespace zorvani {
namespace {

using fakes::CallLog;
using fakes::EngineHarness;
using fakes::FakeMessages;

// Records every address the desktop is asked to open; answers `works`.
struct FakeDesktop {
  // FakeDesktop answers every open with the same value, so one desktop can be asked several times
  // and refuse or accept each time alike.
  explicit FakeDesktop(bool answer) : works(answer) {}
  // The returned lambda captures this, so the FakeDesktop must outlive every opener it hands out.
  // Each call appends the address before answering, so a refused open is still recorded in opened.
  UrlOpener Opener() {
    return [this](const QUrl& url) {
      opened.append(url.toString());
      return works;
    };
  }
  bool works;
  QStringList opened;
};

// The lambda holds the log by reference, so the CallLog must outlive the returned box. Each error
// becomes one line starting "Error ", the prefix the expectations below match against.
ErrorBox LoggedError(CallLog& log) {
  return [&log](const QString& text) { log.Add("Error " + text.toStdString()); };
}

const QString kGames = QStringLiteral("https://www.kestrelworks.example/games/");

TEST(WebLinksTest, OpeningAPageReportsNothing) {
  FakeDesktop desktop(true);
  CallLog log;
  FakeMessages messages(log);
  OpenWebPage(QStringLiteral("https://www.inkfern.example/hp.html"), messages, LoggedError(log),
              desktop.Opener());
  EXPECT_EQ(desktop.opened, QStringList{QStringLiteral("https://www.inkfern.example/hp.html")});
  // An empty log shows that a successful open raises neither the error box nor the message box.
  EXPECT_TRUE(log.Lines().empty());
}

TEST(WebLinksTest, NoBrowserShowsTheErrorThenWhereToGo) {
  FakeDesktop desktop(false);
  CallLog log;
  FakeMessages messages(log);
  OpenGamesPage(messages, LoggedError(log), desktop.Opener());
  EXPECT_EQ(desktop.opened, QStringList{kGames});
  EXPECT_EQ(log.Lines(),
            (std::vector<std::string>{"Error Could not find a web browser on your system!",
                                      "Message Please visit Kestrelworks at: "
                                      "https://www.kestrelworks.example/"}));
  // The game goes on: the next try asks the desktop again.
  log.Clear();
  // The same refusing desktop is asked again: the second call must try to open the page once more,
  // giving two recorded opens and two fresh log lines.
  OpenGamesPage(messages, LoggedError(log), desktop.Opener());
  EXPECT_EQ(desktop.opened.size(), 2);
  EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(WebLinksTest, GamesPageEntryIsCaptionedWithTheSiteName) {
  EXPECT_EQ(GamesPageCaption(), QStringLiteral("&Kestrelworks Games Page"));
  EXPECT_EQ(QString::fromUtf8(kGamesPage.data(), static_cast<qsizetype>(kGamesPage.size())),
            kGames);
}

// The main window opens the games page when the engine reports a click on the emblem.
void ClickCabinet(EngineHarness& h, FakeDesktop& desktop, int x, int y) {
  // OpenGamesPage runs only when PressAt returns true, which the cases below expect for a press on
  // the emblem of an idle machine and for no other press.
  if (h.machine.PressAt(x, y)) OpenGamesPage(h.messages, LoggedError(h.log), desktop.Opener());
}

TEST(WebLinksTest, EmblemOpensTheGamesPageOnlyWhileIdle) {
  struct Case {
    int width, x, y;
    bool spinning;
    bool opens;
  };
  // The cases come in pairs one pixel inside and one outside an edge of the emblem. At width 800
  // the x edge lies between 132 and 133 and the y edge between 80 and 81; at 1024 the x edge moves
  // to between 152 and 153. A spinning machine never opens the page.
  const Case cases[] = {
      {800, 132, 80, false, true},   {800, 133, 80, false, false}, {800, 7, 10, false, true},
      {800, 6, 10, false, false},    {800, 132, 81, false, false}, {1024, 152, 82, false, true},
      {1024, 153, 82, false, false}, {800, 60, 40, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << ": " << c.x << "," << c.y);
    FakeDesktop desktop(true);
    EngineHarness h;
    h.machine.SetReelGeometry(ScreenScale(c.width), 1167);
    h.state.Spinning = c.spinning;
    ClickCabinet(h, desktop, c.x, c.y);
    EXPECT_EQ(desktop.opened, c.opens ? QStringList{kGames} : QStringList{});
  }
}

TEST(WebLinksTest, EmblemWithoutABrowserShowsBothBoxesAndTheGameGoesOn) {
  FakeDesktop desktop(false);
  EngineHarness h;
  ClickCabinet(h, desktop, 60, 40);
  EXPECT_EQ(h.log.Count("Error Could not find a web browser"), 1);
  EXPECT_EQ(h.log.Count("Message Please visit Kestrelworks at: "), 1);
  // Neither box starts a spin, and the later press at 600,300 still counts one spin, so the failed
  // open leaves the machine playable.
  EXPECT_FALSE(h.state.Spinning);
  h.machine.PressAt(600, 300);  // SPIN still plays
  EXPECT_EQ(h.state.Spins, 1);
}

}  // namespace
}  // namespace zorvani
