// The main window's menu bar: its order, captions, separators, check marks (the Skin sub-menu's
// too) and which commands rest during a spin; the keyboard shortcuts and the manual's table of
// them; and the sponsor window's help key, which the main window answers with the company
// information.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QFile>
#include <QImage>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextBrowser>

#include "AppTestSupport.h"
#include "HelpViewer.h"
#include "MainWindow.h"
#include "SponsorWindow.h"

namespace zorvani {
namespace {

using testing::FindAction;
using testing::ModalWatcher;
using testing::PrivateSettings;
using testing::WaitFor;

QString Describe(const QAction* action) {
  if (action->isSeparator()) return QStringLiteral("-");
  QString line = action->text();
  if (action->isCheckable()) line += action->isChecked() ? " [x]" : " [ ]";
  if (!action->isEnabled()) line += " (off)";
  return line;
}

// `entry` and, indented under it, the entries of its menu and their sub-menus.
void DescribeEntry(const QAction* entry, const QString& indent, QStringList& lines) {
  lines.append(indent + Describe(entry));
  if (const QMenu* menu = entry->menu()) {
    for (const QAction* action : menu->actions()) DescribeEntry(action, indent + "  ", lines);
  }
}

// The menu bar as text, one line per entry: a menu's entries indented under it, "-" for a
// separator, "[x]" / "[ ]" for a check mark, " (off)" for a command that is greyed.
QStringList DescribeMenuBar(const QMenuBar* bar) {
  QStringList lines;
  for (const QAction* entry : bar->actions()) DescribeEntry(entry, QString(), lines);
  return lines;
}

std::vector<std::string> ToStd(const QStringList& lines) {
  std::vector<std::string> out;
  for (const QString& line : lines) out.push_back(line.toStdString());
  return out;
}

TEST(MainMenuTest, MenuBarInOrderIdleAndDuringASpin) {
  PrivateSettings settings;
  ModalWatcher watcher;
  MainWindow window;
  window.show();
  WaitFor([&] { return !window.State().Spinning; }, 2000);
  // The commands that replace the game in play, and the choice of skin, rest while the reels
  // turn; the others do not. The skins are the built-in one and the one shipped with the game.
  auto expected = [](bool spinning) {
    const QString rests = spinning ? QStringLiteral(" (off)") : QString();
    return QStringList{"&File",
                       "  &New Game" + rests,
                       "  -",
                       "  &Open Game" + rests,
                       "  &Save Game" + rests,
                       "  -",
                       "  E&xit",
                       "&Options",
                       "  &Sound [x]",
                       "  &Music [x]",
                       "  -",
                       "  &Full Screen [ ]",
                       "  &Reduce Motion [ ]",
                       "  -",
                       "  S&kin" + rests,
                       "    Zorvani [x]",
                       "    Zorvani Neon Nights [ ]",
                       "    -",
                       "    &My Skins Folder...",
                       "&Borrow" + rests,
                       "&Payoffs",
                       "&Statistics",
                       "Inkf&ern",
                       "&Help",
                       "  &Version",
                       "  -",
                       "  &Zorvani Manual",
                       "  -",
                       "  &Kestrelworks Games Page",
                       "  &Company Information"};
  };
  EXPECT_EQ(ToStd(DescribeMenuBar(window.menuBar())), ToStd(expected(false)));

  QStringList duringSpin;
  QTimer::singleShot(200, [&] { duringSpin = DescribeMenuBar(window.menuBar()); });
  QTest::keyClick(window.centralWidget(), Qt::Key_Return);
  EXPECT_EQ(ToStd(duringSpin), ToStd(expected(true)));
  EXPECT_EQ(ToStd(DescribeMenuBar(window.menuBar())), ToStd(expected(false)));
}

// The contrast between the lightest and the darkest pixel of `area`: a caption against its
// background, whatever the two colours are.
double ContrastWithin(const QImage& image, const QRect& area) {
  auto luminance = [](QRgb pixel) {
    auto linear = [](int channel) {
      const double c = channel / 255.0;
      return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) +
           0.0722 * linear(qBlue(pixel));
  };
  double darkest = 1, lightest = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const double l = luminance(image.pixel(x, y));
      darkest = std::min(darkest, l);
      lightest = std::max(lightest, l);
    }
  }
  return (lightest + 0.05) / (darkest + 0.05);
}

// Reduce Motion is kept beside the window's place and ticked again at the next start.
TEST(MainMenuTest, ReduceMotionIsRememberedForTheNextStart) {
  PrivateSettings settings;
  {
    MainWindow window;
    QAction* reduce = FindAction(window, QStringLiteral("&Reduce Motion"));
    ASSERT_NE(reduce, nullptr);
    EXPECT_FALSE(reduce->isChecked());
    reduce->trigger();
    EXPECT_TRUE(reduce->isChecked());
  }
  QFile file(settings.Path() + QStringLiteral("/zorvani/window.ini"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QStringLiteral("ReduceMotion=true")));
  MainWindow again;
  EXPECT_TRUE(FindAction(again, QStringLiteral("&Reduce Motion"))->isChecked());
}

TEST(MainMenuTest, GreyedEntriesStayLegible) {
  PrivateSettings settings;
  MainWindow window;
  window.show();
  WaitFor([&] { return !window.State().Spinning; }, 2000);
  QAction* borrow = FindAction(window, QStringLiteral("&Borrow"));
  QAction* newGame = FindAction(window, QStringLiteral("&New Game"));
  QImage bar, file;
  QRect borrowArea, newGameArea;
  QTimer::singleShot(200, [&] {
    ASSERT_FALSE(borrow->isEnabled());
    bar = window.menuBar()->grab().toImage();
    borrowArea = window.menuBar()->actionGeometry(borrow);
    QMenu* menu = window.menuBar()->actions().front()->menu();
    menu->ensurePolished();
    menu->adjustSize();
    file = menu->grab().toImage();
    newGameArea = menu->actionGeometry(newGame);
  });
  QTest::keyClick(window.centralWidget(), Qt::Key_Return);
  ASSERT_FALSE(bar.isNull());
  const qreal density = bar.devicePixelRatio();
  auto device = [density](const QRect& r) {
    return QRect((QRectF(r).topLeft() * density).toPoint(), (QSizeF(r.size()) * density).toSize());
  };
  EXPECT_GE(ContrastWithin(bar, device(borrowArea)), 3.0) << "Borrow, greyed on the menu bar";
  EXPECT_GE(ContrastWithin(file, device(newGameArea)), 3.0) << "New Game, greyed in its menu";
}

// The rows of the manual's table of keys, each "key: what it does".
QStringList ManualKeyRows() {
  QFile file(QStringLiteral(ZORVANI_MANUAL_SOURCE));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString manual = QString::fromUtf8(file.readAll());
  const qsizetype from = manual.indexOf(QStringLiteral("<a name=\"keys\">"));
  const qsizetype to = manual.indexOf(QStringLiteral("</table>"), from);
  QStringList rows;
  static const QRegularExpression row(QStringLiteral("<tr><td>(.*?)</td><td>(.*?)</td></tr>"),
                                      QRegularExpression::DotMatchesEverythingOption);
  for (auto it = row.globalMatch(manual.mid(from, to - from)); it.hasNext();) {
    const auto match = it.next();
    rows.append(match.captured(1) + ": " + match.captured(2));
  }
  return rows;
}

TEST(MainMenuTest, ShortcutsSpareNewGameAndAreAllInTheManual) {
  PrivateSettings settings;
  MainWindow window;
  QStringList shortcuts;
  for (const QAction* action : window.findChildren<QAction*>()) {
    if (action->shortcut().isEmpty()) continue;
    shortcuts.append(action->shortcut().toString(QKeySequence::PortableText) + ": " +
                     action->text());
  }
  shortcuts.sort();
  // New Game throws the game in play away without asking: only the menu starts one.
  EXPECT_EQ(ToStd(shortcuts), ToStd({"Ctrl+O: &Open Game", "Ctrl+Q: E&xit", "Ctrl+S: &Save Game",
                                     "Esc: Leave Full Screen", "F10: Menu (in full screen)",
                                     "F11: &Full Screen"}));
  EXPECT_TRUE(FindAction(window, QStringLiteral("&New Game"))->shortcut().isEmpty());

  const QStringList rows = ManualKeyRows();
  ASSERT_FALSE(rows.isEmpty());
  for (const QString& shortcut : shortcuts) {
    const QString key = shortcut.section(u':', 0, 0);
    const QString command = shortcut.section(u':', 1).trimmed().remove(u'&');
    EXPECT_TRUE(rows.contains(key + ": " + command))
        << shortcut.toStdString() << " not in " << rows.join(" | ").toStdString();
  }
  for (const QString& row : rows) EXPECT_FALSE(row.contains("Ctrl+N")) << row.toStdString();
}

TEST(MainMenuTest, F1InTheSponsorWindowOpensTheCompanyInformation) {
  PrivateSettings settings;
  ModalWatcher watcher;
  // The manual beside the program, under the program's name, as the game ships it.
  const QString manual = QCoreApplication::applicationDirPath() + "/" +
                         QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
                         ".html";
  QFile::remove(manual);
  ASSERT_TRUE(QFile::copy(QStringLiteral(ZORVANI_MANUAL_SOURCE), manual));
  {
    MainWindow window;
    window.show();
    bool sponsorShown = false;
    QTimer::singleShot(0, [&] {
      auto* sponsor = dynamic_cast<SponsorWindow*>(QApplication::activeModalWidget());
      sponsorShown = sponsor != nullptr;
      if (sponsor == nullptr) return;
      QTest::keyClick(sponsor, Qt::Key_F1);
      sponsor->close();
    });
    FindAction(window, QStringLiteral("Inkf&ern"))->trigger();
    ASSERT_TRUE(sponsorShown);
    // HelpViewer has no meta-object of its own: findChild<HelpViewer*> would take any widget.
    const HelpViewer* help = nullptr;
    for (QWidget* child : window.findChildren<QWidget*>()) {
      if (auto* viewer = dynamic_cast<HelpViewer*>(child)) help = viewer;
    }
    ASSERT_NE(help, nullptr) << "F1 opened no help window";
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->ShowsManual());
    EXPECT_EQ(help->Browser()->source().fragment(), QStringLiteral("41009"));
  }
  QFile::remove(manual);
}

}  // namespace
}  // namespace zorvani
