// The sponsor's window: its layout, the special for the default printer, every link's page, the
// blinking price and the help key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <memory>

#include "SponsorWindow.h"

namespace zorvani {
namespace {

// The site root is written out here rather than taken from the window's code, so every expected
// address is a fixed string that the window's own links must equal.
QString Site(const char* page) {
  return QStringLiteral("https://www.inkfern.example/") + QString::fromLatin1(page);
}

// A sponsor window for a given default printer, with the desktop's opener replaced by a recorder.
class SponsorWindowTest : public testing::Test {
 protected:
  // Each call builds a new window and destroys the one before it. The printer source always
  // answers with the given name, the opener records each address, and the help service only counts
  // how often it is called.
  void Open(const QString& printer, bool reduceMotion = false) {
    window_ = std::make_unique<zorvani::SponsorWindow>(
        SponsorServices{[printer] { return printer; },
                        [this](const QUrl& url) {
                          // The opener reports success or failure from desktopWorks_, read through
                          // this at each call, so a test can set it before or after Open.
                          opened_.append(url.toString());
                          return desktopWorks_;
                        },
                        [this] { ++helpShown_; }, reduceMotion});
  }
  // findChild gives nullptr when no QLabel has that object name, and most callers use the result
  // unchecked, so each name a test passes must exist in the window.
  QLabel* Label(const char* name) const {
    return window_->findChild<QLabel*>(QString::fromLatin1(name));
  }
  QFrame* Panel() const { return window_->findChild<QFrame*>(QStringLiteral("specialPanel")); }
  QTimer* Timer() const { return window_->findChild<QTimer*>(QStringLiteral("blinkTimer")); }
  // QTest::mouseClick with no position presses and releases at the label's centre.
  void Click(const char* label) { QTest::mouseClick(Label(label), Qt::LeftButton); }

  bool desktopWorks_ = true;
  QStringList opened_;
  int helpShown_ = 0;
  // Declared last, so it is destroyed first, before the recorder fields that its lambdas reach
  // through this.
  std::unique_ptr<zorvani::SponsorWindow> window_;
};

TEST_F(SponsorWindowTest, LaysOutTheAdvertisement) {
  Open(QStringLiteral("EPSON Stylus COLOR 740"));
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("Advertisement - Please Support our Sponsors"));
  EXPECT_EQ(window_->size(), QSize(605, 623));
  // Equal minimum and maximum sizes mean the window cannot be resized away from 605 by 623.
  EXPECT_EQ(window_->minimumSize(), window_->maximumSize());
  EXPECT_EQ(window_->palette().color(QPalette::Window), QColor(Qt::white));

  EXPECT_EQ(Label("banner")->geometry(), QRect(4, 8, 600, 75));
  EXPECT_EQ(Panel()->geometry(), QRect(56, 112, 481, 89));
  EXPECT_EQ(Panel()->palette().color(QPalette::Window), QColor(255, 255, 0));
  EXPECT_EQ(Label("blackCartridge")->geometry(), QRect(424, 240, 100, 100));
  EXPECT_EQ(Label("colourCartridge")->geometry(), QRect(424, 368, 100, 100));

  QLabel* title = Label("specialTitle");
  EXPECT_EQ(title->text(), QStringLiteral("Today's Inkjet Cartridge Special"));
  EXPECT_EQ(title->y(), 8);
  // Centred in the 481-pixel panel: the left margin x equals the right margin 481 - x - width. For
  // example, a width of 301 gives x 90 and 180 + 301 = 481. A tolerance of 1 allows for an odd
  // leftover pixel.
  EXPECT_LE(std::abs(title->x() * 2 + title->width() - 481), 1);
  EXPECT_EQ(title->font().pixelSize(), 24);

  QLabel* slogan = Label("slogan");
  EXPECT_EQ(slogan->geometry(), QRect(56, 488, 497, 129));
  EXPECT_EQ(
      slogan->text(),
      QStringLiteral("Click your printer type above to save BIG bucks on printer cartridges."));
  EXPECT_EQ(slogan->font().pixelSize(), 32);
  EXPECT_TRUE(slogan->font().bold());
  EXPECT_TRUE(slogan->wordWrap());
  // The slogan's wrapped lines fit its box.
  EXPECT_LE(slogan->heightForWidth(497), 129);
}

TEST_F(SponsorWindowTest, BuiltInPicturesDecodeAtTheirSizes) {
  const QImage banner = zorvani::SponsorWindow::BannerPicture();
  EXPECT_EQ(banner.size(), QSize(600, 75));
  EXPECT_LE(banner.colorCount(), 256);  // a palette picture, read by Qt's GIF reader
  EXPECT_EQ(SponsorWindow::BlackCartridgePicture().size(), QSize(100, 100));
  EXPECT_EQ(SponsorWindow::ColourCartridgePicture().size(), QSize(100, 100));
  // Not blank: the colour cartridge carries more colours than the black one.
  auto colours = [](const QImage& image) {
    // A set of QRgb values counts each distinct pixel value once, alpha included, so a flat or
    // empty picture gives a count of 1 or 0.
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) seen.insert(image.pixel(x, y));
    return seen.size();
  };
  EXPECT_GT(colours(banner), 16);
  EXPECT_GT(colours(SponsorWindow::ColourCartridgePicture()), 16);
}

TEST_F(SponsorWindowTest, MakerLinksAreRightAlignedWithTheirSavingsBeside) {
  Open(QStringLiteral("None"));
  struct Link {
    const char* name;
    const char* caption;
    const char* saving;
  };
  const Link links[] = {
      {"appleLink", "Apple Printers", "Save 40-80%"},
      {"brotherLink", "Brother Printers/Fax/Copiers", "Save 40-60%"},
      {"canonLink", "Canon Printers/Fax/Copiers", "Save 50-80%"},
      {"epsonLink", "Epson Printers", "Save 50-80%"},
      {"hpLink", "HP Printers/Fax/Copiers", "Save 40-60%"},
      {"lexmarkLink", "Lexmark Printers", "Save 40-60%"},
      {"ibmLink", "IBM Printers", "Save 40-60%"},
      {"panasonicLink", "Panasonic Printers/Fax/Copiers", "Save 40-60%"},
      {"xeroxLink", "Xerox Printers/FAX/Copiers", "Save 40-60%"},
      {"otherBrandsLink", "Other Brands", "Save 40-60%"},
  };
  // Position in the list gives the link's row: each row is 24 pixels below the one before. For
  // example, canonLink at index 2 sits at y 240 + 48 = 288. The saving labels are numbered from 1,
  // hence row + 1.
  int row = 0;
  for (const Link& link : links) {
    SCOPED_TRACE(link.name);
    QLabel* label = Label(link.name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromLatin1(link.caption));
    EXPECT_EQ(label->toolTip(), label->text());
    EXPECT_EQ(label->y(), 240 + 24 * row);
    // Right-aligned: every link ends at x 288 whatever its caption's length, and x >= 48 keeps the
    // longest caption from running off to the left. Its saving starts 8 pixels after that edge, at
    // x 296.
    EXPECT_EQ(label->x() + label->width(), 288);
    EXPECT_GE(label->x(), 48);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(label->font().bold() && label->font().underline());
    EXPECT_EQ(label->font().pixelSize(), 13);
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    QLabel* saving = window_->findChild<QLabel*>(QStringLiteral("saving%1").arg(row + 1));
    ASSERT_NE(saving, nullptr);
    EXPECT_EQ(saving->text(), QString::fromLatin1(link.saving));
    EXPECT_EQ(saving->pos(), QPoint(296, label->y()));
    EXPECT_EQ(saving->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    ++row;
  }
}

TEST_F(SponsorWindowTest, SpecialShowsThePrinterAndPriceCentredInThePanel) {
  Open(QStringLiteral("EPSON Stylus COLOR 740"));
  QLabel* name = Label("printerName");
  QLabel* price = Label("specialPrice");
  EXPECT_TRUE(Panel()->isVisibleTo(window_.get()));
  EXPECT_EQ(name->text(), QStringLiteral("EPSON Stylus COLOR 740"));
  EXPECT_EQ(price->text(), QStringLiteral("$7.95"));
  EXPECT_EQ(window_->SpecialPage(), Site("epson_stylus_color_740.html"));
  EXPECT_EQ(name->toolTip(), window_->SpecialPage());
  EXPECT_EQ(name->font().pixelSize(), 16);
  EXPECT_EQ(price->font().pixelSize(), 19);
  EXPECT_EQ(name->y(), 48);
  EXPECT_EQ(price->y(), 46);
  // The pair of labels plus an 8-pixel gap is centred on 481 / 2 = 240, with integer division. For
  // example, widths 170 and 45 give (170 + 45 + 8) / 2 = 111, so the name starts at 129 and the
  // price at 129 + 170 + 8 = 307.
  const int left = 481 / 2 - (name->width() + price->width() + 8) / 2;
  EXPECT_EQ(name->x(), left);
  EXPECT_EQ(price->x(), left + name->width() + 8);
  EXPECT_TRUE(Timer()->isActive());
}

TEST_F(SponsorWindowTest, QueueNameFindsItsSpecial) {
  Open(QStringLiteral("Epson_Stylus_COLOR_740"));
  EXPECT_EQ(Label("printerName")->text(), QStringLiteral("Epson_Stylus_COLOR_740"));
  EXPECT_EQ(Label("specialPrice")->text(), QStringLiteral("$7.95"));
  EXPECT_EQ(window_->SpecialPage(), Site("epson_stylus_color_740.html"));
}

TEST_F(SponsorWindowTest, LongPrinterNameIsCutShortAndThePriceAlwaysShows) {
  // Only the first ten words are matched: the rest is where the printer stands.
  const QString longName = QStringLiteral(
      "HP Deskjet 600 Printer Fax HP Deskjet 600 Printer Fax on the second floor beside the "
      "coffee machine in room 2.14");
  struct Case {
    QString printer;
    const char* page;
    const char* price;
    bool elided;
  };
  // The third printer is a single 200-letter word that matches no row, so it gets the index page
  // and the general saving. It is still cut short to fit.
  const Case cases[] = {
      {QStringLiteral("HP Deskjet 600"), "hp_deskjet_600.html", "$12.95", false},
      {longName, "hp_deskjet_600.html", "$12.95", true},
      {QString(200, u'W'), "index.html", "Save 40-80%", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printer.toStdString());
    Open(c.printer);
    QLabel* name = Label("printerName");
    QLabel* price = Label("specialPrice");
    // The whole name is matched, whatever is shown of it.
    EXPECT_EQ(window_->SpecialPage(), Site(c.page));
    EXPECT_EQ(price->text(), QString::fromLatin1(c.price));
    // A name counts as elided exactly when the shown text differs from the printer's name. An
    // elided text must end in the ellipsis character U+2026.
    EXPECT_EQ(name->text() != c.printer, c.elided);
    if (c.elided) {
      EXPECT_TRUE(name->text().endsWith(QChar(0x2026))) << name->text().toStdString();
    }
    // Both inside the panel, side by side, each wide enough for its text.
    EXPECT_GE(name->x(), 0);
    // The name must end at least 8 pixels before the price starts, and the price must end inside
    // the panel, even for the longest name.
    EXPECT_LE(name->x() + name->width() + 8, price->x());
    EXPECT_LE(price->x() + price->width(), Panel()->width());
    EXPECT_GE(price->width(), price->fontMetrics().horizontalAdvance(price->text()));
    EXPECT_GE(name->width(), name->fontMetrics().horizontalAdvance(name->text()));
  }
}

TEST_F(SponsorWindowTest, F1AsksForTheCompanyInformation) {
  Open(QStringLiteral("Epson"));
  window_->show();
  QTest::keyClick(window_.get(), Qt::Key_F1);
  EXPECT_EQ(helpShown_, 1);
  QTest::keyClick(window_.get(), Qt::Key_F2);
  EXPECT_EQ(helpShown_, 1);
  EXPECT_TRUE(window_->isVisible());
  // Without a help service F1 does nothing, and Escape still closes the window.
  window_ = std::make_unique<SponsorWindow>(SponsorServices{});
  window_->show();
  QTest::keyClick(window_.get(), Qt::Key_F1);
  EXPECT_TRUE(window_->isVisible());
  EXPECT_FALSE(Panel()->isVisibleTo(window_.get()));  // no printer source: no special
  QTest::keyClick(window_.get(), Qt::Key_Escape);
  EXPECT_FALSE(window_->isVisible());
}

TEST_F(SponsorWindowTest, NoDefaultPrinterHidesTheSpecialAndTheRestWorks) {
  // "None" is the name for no default printer: the panel is hidden and the blink timer is never
  // started, yet the maker links still open their pages.
  Open(QStringLiteral("None"));
  EXPECT_FALSE(Panel()->isVisibleTo(window_.get()));
  EXPECT_FALSE(Timer()->isActive());
  Click("epsonLink");
  EXPECT_EQ(opened_, QStringList{Site("epson.html")});
}

TEST_F(SponsorWindowTest, EmptyPrinterNameShowsTheFirstRowsPrice) {
  // An empty name is not "None": the panel shows, the name label stays empty, and the empty name's
  // special is the first row, at $7.95.
  Open(QString());
  EXPECT_TRUE(Panel()->isVisibleTo(window_.get()));
  EXPECT_EQ(Label("printerName")->text(), QString());
  EXPECT_EQ(Label("specialPrice")->text(), QStringLiteral("$7.95"));
  EXPECT_EQ(window_->SpecialPage(), Site("epson_stylus_color_440.html"));
}

TEST_F(SponsorWindowTest, UnmatchedPrinterLinksToTheSponsorsIndex) {
  Open(QStringLiteral("Canon BJC-4000"));
  EXPECT_EQ(Label("specialPrice")->text(), QStringLiteral("Save 40-80%"));
  // Both the printer's name and its price open the same special page, here the index because no
  // row matches.
  Click("printerName");
  Click("specialPrice");
  EXPECT_EQ(opened_, (QStringList{Site("index.html"), Site("index.html")}));
}

TEST_F(SponsorWindowTest, EveryLinkOpensItsPage) {
  Open(QStringLiteral("HP Deskjet 600"));
  const char* links[][2] = {
      {"printerName", "hp_deskjet_600.html"},
      {"specialPrice", "hp_deskjet_600.html"},
      {"appleLink", "apple.html"},
      {"brotherLink", "brother.html"},
      {"canonLink", "canon.html"},
      {"epsonLink", "epson.html"},
      {"hpLink", "hp.html"},
      {"lexmarkLink", "lexmark.html"},
      {"ibmLink", "ibm.html"},
      {"panasonicLink", "panasonic.html"},
      {"xeroxLink", "xerox.html"},
      {"otherBrandsLink", "otherbrands.html"},
  };
  for (const auto& link : links) {
    opened_.clear();
    Click(link[0]);
    EXPECT_EQ(opened_, QStringList{Site(link[1])}) << link[0];
  }
  // Labels that are not links open nothing.
  opened_.clear();
  Click("specialTitle");
  Click("slogan");
  Click("blackCartridge");
  EXPECT_TRUE(opened_.isEmpty());
}

TEST_F(SponsorWindowTest, BannerOpensThePageUnderTheClick) {
  Open(QStringLiteral("None"));
  struct Case {
    int x, y;
    const char* page;
  };
  // The points lie on corners of the banner's areas. (263,27) and (355,50) open canon, one pixel
  // right, (356,50), opens compaq, and one pixel down, (355,51), opens hp. An empty page expects
  // the bare site root, so a click outside every area still opens the sponsor's home page.
  const Case cases[] = {
      {355, 50, "canon.html"},  // on the edge of four areas: the first wins
      {263, 27, "canon.html"},
      {263, 74, "hp.html"},
      {355, 51, "hp.html"},
      {356, 50, "compaq.html"},
      {451, 27, "compaq.html"},
      {451, 51, "lexmark.html"},
      {452, 27, "epson.html"},
      {538, 50, "epson.html"},
      {538, 74, "other.html"},
      {539, 60, ""},
      {262, 40, ""},
      {300, 26, ""},
      {30, 40, ""},
  };
  for (const Case& c : cases) {
    opened_.clear();
    // Press and release are sent apart, each with the point inside the banner, because mouseClick
    // with no position would click only at the centre.
    QTest::mousePress(Label("banner"), Qt::LeftButton, {}, QPoint(c.x, c.y));
    QTest::mouseRelease(Label("banner"), Qt::LeftButton, {}, QPoint(c.x, c.y));
    EXPECT_EQ(opened_, QStringList{Site(c.page)}) << c.x << "," << c.y;
  }
}

TEST_F(SponsorWindowTest, FailedOpeningIsNotReported) {
  // The opener reports failure for every address. Only a press is sent to the banner, yet three
  // openings are expected, so the banner opens its page on the press. processEvents lets any
  // queued message box appear before the check that none did.
  desktopWorks_ = false;
  Open(QStringLiteral("Epson"));
  window_->show();
  Click("printerName");
  Click("otherBrandsLink");
  QTest::mousePress(Label("banner"), Qt::LeftButton, {}, QPoint(300, 40));
  QApplication::processEvents();
  EXPECT_EQ(opened_.size(), 3);
  for (QWidget* window : QApplication::topLevelWidgets())
    EXPECT_EQ(qobject_cast<QMessageBox*>(window), nullptr);
  EXPECT_TRUE(window_->isVisible());
}

TEST_F(SponsorWindowTest, PriceBlinksEveryQuarterSecond) {
  Open(QStringLiteral("Epson"));
  QLabel* price = Label("specialPrice");
  // Each 250 ms timeout swaps the price between red and yellow. ticks.wait returns at the next
  // timeout or fails after 1000 ms.
  EXPECT_EQ(Timer()->interval(), 250);
  const QColor red(255, 0, 0), yellow(255, 255, 0);
  EXPECT_EQ(price->palette().color(QPalette::WindowText), red);
  QSignalSpy ticks(Timer(), &QTimer::timeout);
  ASSERT_TRUE(ticks.wait(1000));
  EXPECT_EQ(price->palette().color(QPalette::WindowText), yellow);
  ASSERT_TRUE(ticks.wait(1000));
  EXPECT_EQ(price->palette().color(QPalette::WindowText), red);
}

TEST_F(SponsorWindowTest, PriceStandsStillWithReducedMotion) {
  // With reduced motion the timer never runs, so the price keeps its first colour, red.
  Open(QStringLiteral("Epson"), /*reduceMotion=*/true);
  EXPECT_FALSE(Timer()->isActive());
  EXPECT_EQ(Label("specialPrice")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

// The links are reached with Tab and followed with Return or Space, as with a click.
TEST_F(SponsorWindowTest, LinksAnswerTheKeyboard) {
  Open(QStringLiteral("Epson"));
  QLabel* hp = Label("hpLink");
  // StrongFocus lets Tab reach the link, while the saving labels take no focus. Return and Space
  // each open the page once and A opens nothing, which leaves two recorded openings.
  EXPECT_EQ(hp->focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(Label("saving1")->focusPolicy(), Qt::NoFocus);
  QTest::keyClick(hp, Qt::Key_Return);
  QTest::keyClick(hp, Qt::Key_Space);
  QTest::keyClick(hp, Qt::Key_A);
  EXPECT_EQ(opened_, QStringList(2, Site("hp.html")));
}

TEST(SponsorMenuTest, InkfernEntryShowsTheWindowModallyAndDestroysIt) {
  QWidget parent;
  QPointer<QWidget> shown;
  bool wasModal = false;
  // ShowSponsorWindow blocks in the window's modal loop, so this zero-delay timer runs inside that
  // loop. It finds the window as the active modal widget and closes it, which lets the call
  // return.
  QTimer::singleShot(0, [&] {
    shown = QApplication::activeModalWidget();
    wasModal = shown != nullptr && shown->isModal();
    if (shown) shown->close();
  });
  ShowSponsorWindow(&parent, {[] { return QStringLiteral("None"); }, {}, {}});
  EXPECT_TRUE(wasModal);
  // The QPointer turns null only once the widget is deleted, so closing must destroy the window
  // and leave no SponsorWindow child under the parent.
  EXPECT_TRUE(shown.isNull());  // destroyed when closed
  EXPECT_TRUE(parent.findChildren<SponsorWindow*>().isEmpty());
  // The ampersand in the caption marks the following letter, e, as the menu entry's keyboard
  // mnemonic.
  EXPECT_EQ(QString::fromUtf16(kInkfernCaption), QStringLiteral("Inkf&ern"));
}

}  // namespace
}  // namespace zorvani
