// The sponsor's window: its layout, the special for the default printer, every link's page, the
// blinking price, and the default printer asked of CUPS.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>

#include "DefaultPrinter.h"
#include "SponsorWindow.h"
#include "WebLinks.h"

namespace zorvani {
namespace {

QString Site(const char* page) {
  return QStringLiteral("https://www.inkfern.example/") + QString::fromLatin1(page);
}

// A sponsor window for a given default printer, with the desktop's opener replaced by a recorder.
class SponsorWindowTest : public testing::Test {
 protected:
  void Open(const QString& printer) {
    form_ = std::make_unique<zorvani::SponsorWindow>(nullptr, [printer] { return printer; });
  }
  QLabel* Label(const char* name) const {
    return form_->findChild<QLabel*>(QString::fromLatin1(name));
  }
  QFrame* Panel() const { return form_->findChild<QFrame*>(QStringLiteral("specialPanel")); }
  QTimer* Timer() const { return form_->findChild<QTimer*>(QStringLiteral("blinkTimer")); }
  void Click(const char* label) { QTest::mouseClick(Label(label), Qt::LeftButton); }

  bool desktopWorks_ = true;
  QStringList opened_;
  ScopedUrlOpener opener_{[this](const QUrl& url) {
    opened_.append(url.toString());
    return desktopWorks_;
  }};
  std::unique_ptr<zorvani::SponsorWindow> form_;
};

TEST_F(SponsorWindowTest, LaysOutTheAdvertisement) {
  Open(QStringLiteral("EPSON Stylus COLOR 740"));
  EXPECT_EQ(form_->windowTitle(), QStringLiteral("Advertisement - Please Support our Sponsors"));
  EXPECT_EQ(form_->size(), QSize(605, 623));
  EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
  EXPECT_EQ(form_->palette().color(QPalette::Window), QColor(Qt::white));

  EXPECT_EQ(Label("banner")->geometry(), QRect(4, 8, 600, 75));
  EXPECT_EQ(Panel()->geometry(), QRect(56, 112, 481, 89));
  EXPECT_EQ(Panel()->palette().color(QPalette::Window), QColor(255, 255, 0));
  EXPECT_EQ(Label("blackCartridge")->geometry(), QRect(424, 240, 100, 100));
  EXPECT_EQ(Label("colourCartridge")->geometry(), QRect(424, 368, 100, 100));

  QLabel* title = Label("specialTitle");
  EXPECT_EQ(title->text(), QStringLiteral("Today's Inkjet Cartridge Special"));
  EXPECT_EQ(title->y(), 8);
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
  int row = 0;
  for (const Link& link : links) {
    SCOPED_TRACE(link.name);
    QLabel* label = Label(link.name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromLatin1(link.caption));
    EXPECT_EQ(label->toolTip(), label->text());
    EXPECT_EQ(label->y(), 240 + 24 * row);
    EXPECT_EQ(label->x() + label->width(), 288);
    EXPECT_GE(label->x(), 48);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(label->font().bold() && label->font().underline());
    EXPECT_EQ(label->font().pixelSize(), 13);
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    QLabel* saving = form_->findChild<QLabel*>(QStringLiteral("Saving%1").arg(row + 1));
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
  EXPECT_TRUE(Panel()->isVisibleTo(form_.get()));
  EXPECT_EQ(name->text(), QStringLiteral("EPSON Stylus COLOR 740"));
  EXPECT_EQ(price->text(), QStringLiteral("$7.95"));
  EXPECT_EQ(form_->SpecialPage(), Site("epson_stylus_color_740.html"));
  EXPECT_EQ(name->toolTip(), form_->SpecialPage());
  EXPECT_EQ(name->font().pixelSize(), 16);
  EXPECT_EQ(price->font().pixelSize(), 19);
  EXPECT_EQ(name->y(), 48);
  EXPECT_EQ(price->y(), 46);
  const int left = 481 / 2 - (name->width() + price->width() + 8) / 2;
  EXPECT_EQ(name->x(), left);
  EXPECT_EQ(price->x(), left + name->width() + 8);
  EXPECT_TRUE(Timer()->isActive());
}

TEST_F(SponsorWindowTest, NoDefaultPrinterHidesTheSpecialAndTheRestWorks) {
  Open(QStringLiteral("None"));
  EXPECT_FALSE(Panel()->isVisibleTo(form_.get()));
  EXPECT_FALSE(Timer()->isActive());
  Click("epsonLink");
  EXPECT_EQ(opened_, QStringList{Site("epson.html")});
}

TEST_F(SponsorWindowTest, EmptyPrinterNameShowsTheFirstRowsPrice) {
  Open(QString());
  EXPECT_TRUE(Panel()->isVisibleTo(form_.get()));
  EXPECT_EQ(Label("printerName")->text(), QString());
  EXPECT_EQ(Label("specialPrice")->text(), QStringLiteral("$7.95"));
  EXPECT_EQ(form_->SpecialPage(), Site("epson_stylus_color_440.html"));
}

TEST_F(SponsorWindowTest, UnmatchedPrinterLinksToTheSponsorsIndex) {
  Open(QStringLiteral("Canon BJC-4000"));
  EXPECT_EQ(Label("specialPrice")->text(), QStringLiteral("Save 40-80%"));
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
    QTest::mousePress(Label("banner"), Qt::LeftButton, {}, QPoint(c.x, c.y));
    QTest::mouseRelease(Label("banner"), Qt::LeftButton, {}, QPoint(c.x, c.y));
    EXPECT_EQ(opened_, QStringList{Site(c.page)}) << c.x << "," << c.y;
  }
}

TEST_F(SponsorWindowTest, FailedOpeningIsNotReported) {
  desktopWorks_ = false;
  Open(QStringLiteral("Epson"));
  form_->show();
  Click("printerName");
  Click("otherBrandsLink");
  QTest::mousePress(Label("banner"), Qt::LeftButton, {}, QPoint(300, 40));
  QApplication::processEvents();
  EXPECT_EQ(opened_.size(), 3);
  for (QWidget* window : QApplication::topLevelWidgets())
    EXPECT_EQ(qobject_cast<QMessageBox*>(window), nullptr);
  EXPECT_TRUE(form_->isVisible());
}

TEST_F(SponsorWindowTest, PriceBlinksEveryQuarterSecond) {
  Open(QStringLiteral("Epson"));
  QLabel* price = Label("specialPrice");
  EXPECT_EQ(Timer()->interval(), 250);
  const QColor red(255, 0, 0), yellow(255, 255, 0);
  EXPECT_EQ(price->palette().color(QPalette::WindowText), red);
  QSignalSpy ticks(Timer(), &QTimer::timeout);
  ASSERT_TRUE(ticks.wait(1000));
  EXPECT_EQ(price->palette().color(QPalette::WindowText), yellow);
  ASSERT_TRUE(ticks.wait(1000));
  EXPECT_EQ(price->palette().color(QPalette::WindowText), red);
}

TEST(SponsorMenuTest, InkfernEntryShowsTheWindowModallyAndDestroysIt) {
  QWidget parent;
  QPointer<QWidget> shown;
  bool wasModal = false;
  QTimer::singleShot(0, [&] {
    shown = QApplication::activeModalWidget();
    wasModal = shown != nullptr && shown->isModal();
    if (shown) shown->close();
  });
  ShowSponsorWindow(&parent, [] { return QStringLiteral("None"); });
  EXPECT_TRUE(wasModal);
  EXPECT_TRUE(shown.isNull());  // destroyed when closed
  EXPECT_TRUE(parent.findChildren<SponsorWindow*>().isEmpty());
  EXPECT_EQ(QString::fromUtf16(kInkfernCaption), QStringLiteral("Inkf&ern"));
}

// The real CUPS layer. The variables point libcups at a print service that is not there, so
// the answers come from LPDEST and PRINTER alone and never from this machine's printers.
class CupsDefaultPrinter : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"LPDEST", "PRINTER", "CUPS_SERVER", "HOME"}) {
      saved_.push_back({name, qEnvironmentVariableIsSet(name)
                                  ? std::optional<QByteArray>(qgetenv(name))
                                  : std::nullopt});
      qunsetenv(name);
    }
    ASSERT_TRUE(home_.isValid());
    qputenv("HOME", home_.path().toLocal8Bit());  // no lpoptions of the user's
    qputenv("CUPS_SERVER", (home_.path() + QStringLiteral("/no-cupsd.sock")).toLocal8Bit());
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        qputenv(name, *value);
      } else {
        qunsetenv(name);
      }
    }
  }

  // Asks and times the answer.
  QString Ask(std::chrono::milliseconds limit = std::chrono::milliseconds(800)) {
    QElapsedTimer clock;
    clock.start();
    const QString name = DefaultPrinterName(limit);
    elapsedMs_ = clock.elapsed();
    return name;
  }

  QTemporaryDir home_;
  std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
  qint64 elapsedMs_ = 0;
};

TEST_F(CupsDefaultPrinter, NamesTheDestinationFromTheEnvironment) {
  struct Case {
    const char* lpdest;
    const char* printer;
    const char* expected;
  };
  const Case cases[] = {
      {nullptr, "Epson_Stylus_COLOR_740", "Epson_Stylus_COLOR_740"},
      {"Office_Deskjet", "Epson_Stylus_COLOR_740", "Office_Deskjet"},  // LPDEST first
      {nullptr, "lp", "None"},  // "lp" is the old catch-all and names no printer
      {nullptr, nullptr, "None"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << (c.lpdest ? c.lpdest : "-") << " / " << (c.printer ? c.printer : "-"));
    if (c.lpdest) {
      qputenv("LPDEST", c.lpdest);
    } else {
      qunsetenv("LPDEST");
    }
    if (c.printer) {
      qputenv("PRINTER", c.printer);
    } else {
      qunsetenv("PRINTER");
    }
    EXPECT_EQ(Ask(), QString::fromLatin1(c.expected));
    EXPECT_LT(elapsedMs_, 1000);
  }
}

TEST_F(CupsDefaultPrinter, UnansweredQuestionIsAbandonedInTime) {
  // A server address that takes no connections: libcups may wait on it, we do not.
  qputenv("CUPS_SERVER", "192.0.2.1:631");
  EXPECT_EQ(Ask(std::chrono::milliseconds(200)), QStringLiteral("None"));
  EXPECT_LT(elapsedMs_, 1000);
}

}  // namespace
}  // namespace zorvani
