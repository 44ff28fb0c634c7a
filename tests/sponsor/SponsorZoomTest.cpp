// The sponsor's window grows with the cabinet: at every cabinet width up to the 2880 of a
// 3840 x 2160 screen its size and places are the design's zoomed, each text fits its label (a
// long printer name cut short beside the whole price), and the banner's click areas follow it.

#include <gtest/gtest.h>

#include <QLabel>
#include <QStringList>
#include <QTest>
#include <memory>
#include <string>

#include "../dialogs/ZoomedLayoutCheck.h"
#include "DialogZoom.h"
#include "SponsorWindow.h"

namespace zorvani {
namespace {

struct Sponsor {
  Sponsor(const QString& printer, double zoom)
      : window(SponsorServices{[printer] { return printer; },
                               [this](const QUrl& url) {
                                 opened.append(url.toString());
                                 return true;
                               },
                               {}},
               nullptr, zoom) {
    window.show();
  }
  QLabel* Label(const char* name) const {
    return window.findChild<QLabel*>(QString::fromLatin1(name));
  }
  QStringList opened;
  SponsorWindow window;
};

constexpr int kCabinetWidths[] = {800, 1024, 1440, 1920, 2880};

TEST(SponsorZoomTest, WindowGrowsWithTheCabinetAndItsTextsFit) {
  const QString printers[] = {
      QStringLiteral("EPSON Stylus COLOR 740"),
      QStringLiteral("HP Deskjet 600 on the second floor, beside the coffee machine, room 2.114")};
  for (const QString& printer : printers) {
    Sponsor design(printer, 1.0);
    for (int cabinetWidth : kCabinetWidths) {
      const double zoom =
          DialogZoomFor(cabinetWidth, SponsorWindow::DesignSize(), QSize(3840, 2120));
      Sponsor zoomed(printer, zoom);
      const std::string where =
          "sponsor at " + std::to_string(cabinetWidth) + " for " + printer.toStdString();
      EXPECT_DOUBLE_EQ(zoomed.window.Zoom(), zoom);
      // Labels sized to their text may be off their zoomed place by the type's own rounding.
      testing::ExpectZoomedLayout(design.window, zoomed.window, zoom, where, Zoomed(6, zoom));
      // The name and the price stay side by side inside the yellow panel, the price whole.
      const QLabel* name = zoomed.Label("printerName");
      const QLabel* price = zoomed.Label("specialPrice");
      EXPECT_LE(name->geometry().right(), price->geometry().left()) << where;
      EXPECT_GE(name->x(), 0) << where;
      EXPECT_LE(price->geometry().right(), zoomed.Label("specialTitle")->parentWidget()->width())
          << where;
      EXPECT_EQ(price->text(), design.Label("specialPrice")->text()) << where;
    }
  }
}

TEST(SponsorZoomTest, BannerAreasAreTheDesignsZoomed) {
  const double zoom = DialogZoomFor(1920, SponsorWindow::DesignSize(), QSize(3840, 2120));
  Sponsor zoomed(QStringLiteral("EPSON Stylus COLOR 740"), zoom);
  const struct {
    int x, y;
    const char* page;
  } cases[] = {{300, 40, "canon.html"}, {400, 60, "lexmark.html"},
               {500, 30, "epson.html"}, {538, 74, "other.html"},
               {539, 60, ""},           {100, 40, ""}};
  for (const auto& c : cases) {
    zoomed.opened.clear();
    // The middle of the design pixel, zoomed.
    const QPoint at(static_cast<int>((c.x + 0.5) * zoom), static_cast<int>((c.y + 0.5) * zoom));
    QTest::mousePress(zoomed.Label("banner"), Qt::LeftButton, {}, at);
    QTest::mouseRelease(zoomed.Label("banner"), Qt::LeftButton, {}, at);
    ASSERT_EQ(zoomed.opened.size(), 1) << c.x << "," << c.y;
    EXPECT_EQ(zoomed.opened[0].toStdString(), SponsorWindow::BannerPageAt(c.x, c.y).toStdString())
        << c.x << "," << c.y;
    EXPECT_TRUE(zoomed.opened[0].endsWith(QLatin1String("/") + QString::fromLatin1(c.page)))
        << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace zorvani
