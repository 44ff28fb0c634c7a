// A skin's payoff chart tool (chartgen for the built-in skin): draws the payoff chart, 496 x 500,
// and writes it as a JPEG to the path given as its only argument. Every row and number on it is
// read from the engine's tables (the line paytable, the screen pays, the reel strips and the
// feature counters of a new game), so the chart shows what the game pays. The symbols and colours
// are those of the art style the tool is linked with. Needs a Qt platform for fonts;
// QT_QPA_PLATFORM=offscreen does.

#include <QLinearGradient>
#include <QRadialGradient>
#include <array>
#include <cstdio>
#include <optional>
#include <set>
#include <vector>

#include "ChartTheme.h"
#include "GameState.h"
#include "ImageFiles.h"
#include "Layout.h"
#include "Painting.h"
#include "Paytable.h"
#include "Pictures.h"
#include "ReelStrips.h"
#include "Symbols.h"

namespace {

using zorvani::LinePattern;
using zorvani::PaytableRow;
using zorvani::SymbolId;

// The chart's size in pixels; DrawChart places its two panels to fill this width with 12-pixel
// margins (12 + 226 + 6 + 240 + 12 = 496).
constexpr int kWidth = 496, kHeight = 500;

// ---- What the chart shows, from the engine ---------------------------------------------------

// A line as the chart pictures it: three symbols, or none where any other symbol will do.
using LinePicture = std::array<std::optional<SymbolId>, 3>;

// One row of the Winning Lines panel: the three tiles to draw, the paytable's label, and the pays
// per coin shown at the right.
struct ChartRow {
  LinePicture picture;
  QString label;
  int32_t multiplier;
};

// Collects every symbol found on any of the three base reel strips; each strip character is mapped
// through SymbolFromStripChar, and the set drops repeats, so a symbol that is on all three strips
// is held once.
std::set<SymbolId> BaseGameSymbols() {
  std::set<SymbolId> symbols;
  for (std::string_view strip :
       {zorvani::kBaseStripA, zorvani::kBaseStripB, zorvani::kBaseStripC}) {
    for (char c : strip) symbols.insert(*zorvani::SymbolFromStripChar(c));
  }
  return symbols;
}

// Whether some line of the base game can match the row.
bool PaysInBaseGame(const PaytableRow& row, const std::set<SymbolId>& base) {
  // Tries every ordered triple of base symbols, one per reel, so the cost is the cube of the set's
  // size: ten symbols would mean up to 1000 RowMatches calls for one row. It returns at the first
  // match.
  for (SymbolId a : base) {
    for (SymbolId b : base) {
      for (SymbolId c : base) {
        if (zorvani::RowMatches(row, a, b, c)) return true;
      }
    }
  }
  return false;
}

// Turns a row's pattern into tiles. The bar patterns show one triple, single and double bar in
// that order as an example of a mixed line. FirstTwoOf and FirstOnlyOf leave empty slots, which
// DrawTile draws as "any".
LinePicture PictureOf(const PaytableRow& row) {
  switch (row.pattern) {
    case LinePattern::ThreeOf:
      return {row.symbol, row.symbol, row.symbol};
    case LinePattern::AnyBaseBars:
      return {SymbolId::TripleBar, SymbolId::SingleBar, SymbolId::DoubleBar};
    case LinePattern::AnyBonusBars:
      return {SymbolId::BonusTripleBar, SymbolId::BonusSingleBar, SymbolId::BonusDoubleBar};
    case LinePattern::FirstTwoOf:
      return {row.symbol, row.symbol, std::nullopt};
    case LinePattern::FirstOnlyOf:
      return {row.symbol, std::nullopt, std::nullopt};
  }
  // Reached only for a pattern value outside the cases above; it gives three empty slots, which
  // draw as three "any" tiles.
  return {};
}

// The base-game rows of the paytable, in its order.
std::vector<ChartRow> WinningLines() {
  // Rows are checked against the base strips, so a row that only bonus symbols can complete is
  // left off the chart.
  const std::set<SymbolId> base = BaseGameSymbols();
  std::vector<ChartRow> rows;
  for (const PaytableRow& row : zorvani::kPaytable) {
    if (!PaysInBaseGame(row, base)) continue;
    // The label is copied by pointer and length, so it needs no terminating null.
    rows.push_back({PictureOf(row),
                    QString::fromUtf8(row.label.data(), static_cast<qsizetype>(row.label.size())),
                    row.multiplier});
  }
  return rows;
}

// "1st", "2nd", "3rd", "4th" ...
QString Ordinal(int n) {
  // Teens take "th" whatever the last digit: 11 gives tens 11 and "11th", and 111 also has tens 11
  // and gives "111th". 22 gives tens 22, units 2 and "22nd".
  const int tens = n % 100, units = n % 10;
  const char* suffix = (tens >= 11 && tens <= 13) ? "th"
                       : units == 1               ? "st"
                       : units == 2               ? "nd"
                       : units == 3               ? "rd"
                                                  : "th";
  return QString::number(n) + QLatin1String(suffix);
}

// ---- Drawing helpers -------------------------------------------------------------------------

const QColor kGold = QColor::fromRgb(kChartTheme.trimText);

// Spreads the five trim colours from the box's top to its bottom; three stops are packed between
// 0.35 and 0.6, so the colour changes fastest across the middle. Callers size the box to the text
// or frame being drawn, so each one gets the full sweep.
QLinearGradient GoldGradient(const QRectF& box) {
  QLinearGradient gold(box.topLeft(), box.bottomLeft());
  const double stops[5] = {0, 0.35, 0.55, 0.6, 1};
  for (size_t i = 0; i < 5; ++i) gold.setColorAt(stops[i], QColor::fromRgb(kChartTheme.trim[i]));
  return gold;
}

// Text in gold with a dark outline, fitted into `box`.
void GoldText(QPainter& painter, const QString& text, const QRectF& box, double pixelSize) {
  // The outline is stroked first and the gradient fill is drawn over it. The fill hides the inner
  // half of the 3.2-pixel stroke, so about 1.6 pixels show outside the letters. The gradient is
  // sized to the path's own bounds, not to box.
  const QPainterPath path = art::FittedText(text, box, pixelSize);
  painter.setPen(
      QPen(QColor::fromRgb(kChartTheme.outline), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
  painter.setPen(Qt::NoPen);
  painter.setBrush(GoldGradient(path.boundingRect()));
  painter.drawPath(path);
}

enum class Align { Left, Centre, Right };

// Plain text drawn as a path, its ink aligned on `x` and centred on `centreY`.
void Text(QPainter& painter, const QString& text, double x, double centreY, double pixelSize,
          QColor colour, bool bold, Align align = Align::Left) {
  QPainterPath path;
  // Laid out at the origin first, so the ink bounds can be measured and the path shifted
  // afterwards.
  path.addText(0, 0, art::Lettering(pixelSize, bold), text);
  const QRectF ink = path.boundingRect();
  // Aligns the drawn ink, not the advance box. For Align::Right with x = 100 and an ink right edge
  // of 40, the path moves by 60, so its last stroke ends at 100.
  const double left = align == Align::Left    ? x - ink.left()
                      : align == Align::Right ? x - ink.right()
                                              : x - ink.center().x();
  // Centre on the height of capitals so that lines of different text sit on one baseline.
  QPainterPath capitals;
  capitals.addText(0, 0, art::Lettering(pixelSize, bold), QStringLiteral("H"));
  // The middle of an H lies above the origin, so its centre y is negative; subtracting it puts the
  // middle of the capitals on centreY, whatever descenders the text has.
  const double baseline = centreY - capitals.boundingRect().center().y();
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawPath(path.translated(left, baseline));
}

// A reel cell in miniature: the symbol on its white (or black) tile, or an empty dark tile with
// "any" where the line may show any other symbol.
void DrawTile(QPainter& painter, const QRectF& tile, std::optional<SymbolId> symbol) {
  // Pen and brush are saved here and restored on both exits, so the caller's painter state is
  // kept.
  painter.save();
  // Only a real symbol can be on black; an empty slot always gets the dark "any" tile below.
  const bool black = symbol && art::SymbolOnBlack(static_cast<int>(*symbol));
  painter.setPen(QPen(QColor::fromRgb(kChartTheme.tileBorder), 1.0));
  if (!symbol) {
    painter.setBrush(QColor(0x24, 0x20, 0x22));
    painter.drawRoundedRect(tile, 3, 3);
    Text(painter, QStringLiteral("any"), tile.center().x(), tile.center().y(), 8.5,
         QColor(0xb0, 0xa8, 0x98), false, Align::Centre);
    painter.restore();
    return;
  }
  QLinearGradient face(tile.topLeft(), tile.bottomLeft());
  face.setColorAt(0, black ? QColor(0x20, 0x20, 0x20) : QColor(0xff, 0xff, 0xff));
  face.setColorAt(1, black ? QColor(0x00, 0x00, 0x00) : QColor(0xe0, 0xe0, 0xe4));
  painter.setBrush(face);
  painter.drawRoundedRect(tile, 3, 3);
  const QRectF inner = tile.adjusted(1.5, 1, -1.5, -1);
  // The width follows the cell's shown-to-full ratio, so the symbol keeps the proportions it has
  // in a reel cell. It is centred across the tile.
  const double height = inner.height(), width = height * art::kCellShown / art::kCellSize;
  art::DrawSymbol(painter, static_cast<int>(*symbol),
                  QRectF(inner.center().x() - width / 2, inner.top(), width, height));
  painter.restore();
}

// A black glass panel with a gold rim and a lacquered plaque carrying its heading.
void DrawPanel(QPainter& painter, const QRectF& panel, const QString& heading) {
  painter.save();
  QLinearGradient glass(panel.topLeft(), panel.bottomLeft());
  glass.setColorAt(0, QColor(0x16, 0x12, 0x14));
  glass.setColorAt(0.5, QColor(0x05, 0x04, 0x05));
  glass.setColorAt(1, QColor(0x0e, 0x0b, 0x0c));
  // The rim gradient is sized to the whole panel, so the trim colours run once from its top edge
  // to its bottom edge.
  painter.setPen(QPen(QBrush(GoldGradient(panel)), 3));
  painter.setBrush(glass);
  painter.drawRoundedRect(panel, 8, 8);
  painter.setPen(QPen(QColor(0, 0, 0), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(panel.adjusted(2.5, 2.5, -2.5, -2.5), 6, 6);

  // The heading plaque is 26 pixels tall, 10 pixels in from each side and 7 below the top. The two
  // panel drawers start their content about 44 pixels below the panel top, which clears it.
  const QRectF plaque(panel.left() + 10, panel.top() + 7, panel.width() - 20, 26);
  QLinearGradient lacquer(plaque.topLeft(), plaque.bottomLeft());
  lacquer.setColorAt(0, QColor::fromRgb(kChartTheme.plaque[0]));
  lacquer.setColorAt(0.5, QColor::fromRgb(kChartTheme.plaque[1]));
  lacquer.setColorAt(1, QColor::fromRgb(kChartTheme.plaque[2]));
  painter.setPen(QPen(QBrush(GoldGradient(plaque)), 1.6));
  painter.setBrush(lacquer);
  painter.drawRoundedRect(plaque, 5, 5);
  GoldText(painter, heading, plaque.adjusted(8, 4, -8, -4), 19);
  painter.restore();
}

// A small gold rule with the caption of a section of the screens panel.
void SectionCaption(QPainter& painter, const QString& caption, double left, double right,
                    double centreY) {
  // The caption is fitted into a 14-pixel band centred on centreY. Its measured ink then decides
  // where the two rules stop.
  const QPainterPath text =
      art::FittedText(caption, QRectF(left, centreY - 7, right - left, 14), 12);
  const QRectF ink = text.boundingRect();
  painter.setPen(QPen(QColor::fromRgb(kChartTheme.trimRule), 1));
  // Each rule stops 6 pixels short of the caption's ink, so a longer caption gets shorter rules.
  painter.drawLine(QPointF(left, centreY), QPointF(ink.left() - 6, centreY));
  painter.drawLine(QPointF(ink.right() + 6, centreY), QPointF(right, centreY));
  painter.setPen(Qt::NoPen);
  painter.setBrush(kGold);
  painter.drawPath(text);
}

// ---- The chart -------------------------------------------------------------------------------

void DrawBackground(QImage& chart) {
  QPainter painter(&chart);
  art::Smooth(painter);
  // Centred at (223.2, 150), left of the middle and high up, with a radius of 446.4 pixels.
  QRadialGradient lacquer(QPointF(kWidth * 0.45, kHeight * 0.3), kWidth * 0.9);
  lacquer.setColorAt(0, QColor::fromRgb(kChartTheme.body[0]));
  lacquer.setColorAt(0.55, QColor::fromRgb(kChartTheme.body[1]));
  lacquer.setColorAt(1, QColor::fromRgb(kChartTheme.body[2]));
  painter.fillRect(chart.rect(), lacquer);
  // Gold trim round the edge.
  const QRectF trim(3, 3, kWidth - 6, kHeight - 6);
  painter.setPen(QPen(QBrush(GoldGradient(trim)), 5));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(trim, 10, 10);
  painter.setPen(QPen(QColor::fromRgb(kChartTheme.trimShadow), 1.2));
  painter.drawRoundedRect(trim.adjusted(3.5, 3.5, -3.5, -3.5), 7, 7);
}

void DrawTitle(QImage& chart) {
  // The glow is stroked on its own transparent layer and merged by AddGlow before the lettering is
  // drawn, so the letters sit on top of their light.
  QImage glowLayer = art::NewLayer(kWidth, kHeight);
  QPainterPath title =
      art::FittedText(QString::fromLatin1(kChartTheme.title), QRectF(40, 13, kWidth - 80, 32), 40);
  {
    // This painter is scoped to the block, so it has finished drawing on glowLayer before AddGlow
    // reads it.
    QPainter glow(&glowLayer);
    art::Smooth(glow);
    glow.setPen(
        QPen(QColor::fromRgba(kChartTheme.glow), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    glow.drawPath(title);
  }
  art::AddGlow(chart, glowLayer, 5);
  QPainter painter(&chart);
  art::Smooth(painter);
  painter.setPen(
      QPen(QColor::fromRgb(kChartTheme.outline), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(title);
  painter.setPen(Qt::NoPen);
  painter.setBrush(GoldGradient(title.boundingRect()));
  painter.drawPath(title);
}

void DrawWinningLines(QPainter& painter, const QRectF& panel) {
  DrawPanel(painter, panel, QStringLiteral("Winning Lines"));
  // The rows are read from the paytable on every run, so the panel follows any change to kPaytable
  // or to the base strips.
  const std::vector<ChartRow> rows = WinningLines();
  const double left = panel.left() + 10, right = panel.right() - 10;
  const double captionY = panel.top() + 44;
  Text(painter, QStringLiteral("Line shows"), left + 2, captionY, 10, QColor(0xc8, 0xb8, 0x98),
       false);
  Text(painter, QStringLiteral("Pays per coin"), right - 2, captionY, 10, QColor(0xc8, 0xb8, 0x98),
       false, Align::Right);

  const double top = panel.top() + 54, bottom = panel.bottom() - 8;
  // The rows share the space evenly. With the panel DrawChart passes, top is 108 and bottom is
  // 480, so 12 rows would get 31 pixels each. With no rows, the loop draws nothing.
  const double pitch = (bottom - top) / static_cast<double>(rows.size());
  constexpr double kTileWidth = 22, kTileHeight = 25, kTileGap = 2;
  for (size_t i = 0; i < rows.size(); ++i) {
    const ChartRow& row = rows[i];
    const QRectF band(left, top + pitch * static_cast<double>(i), right - left, pitch);
    // Every other row, starting with the first, gets a faint white band.
    if (i % 2 == 0) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(255, 255, 255, 14));
      painter.drawRoundedRect(band, 3, 3);
    }
    const double tileTop = band.center().y() - kTileHeight / 2;
    for (int k = 0; k < 3; ++k) {
      DrawTile(painter,
               QRectF(left + 3 + k * (kTileWidth + kTileGap), tileTop, kTileWidth, kTileHeight),
               row.picture[static_cast<size_t>(k)]);
    }
    // The label starts 5 pixels past the three tiles, which end 3 + 3 × (22 + 2) = 75 pixels from
    // the left edge.
    Text(painter, row.label, left + 3 + 3 * (kTileWidth + kTileGap) + 5, band.center().y(), 10,
         QColor(0xf4, 0xec, 0xdc), true);
    Text(painter, QString::number(row.multiplier), right - 3, band.center().y(), 15, kGold, true,
         Align::Right);
  }
}

// Text wrapped into `box`, its lines centred vertically in it.
void Paragraph(QPainter& painter, const QString& text, const QRectF& box, double pixelSize,
               QColor colour, bool bold) {
  painter.setPen(colour);
  painter.setFont(art::Lettering(pixelSize, bold));
  painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
}

void DrawWinningScreens(QPainter& painter, const QRectF& panel) {
  DrawPanel(painter, panel, QStringLiteral("Winning Screens"));
  const double left = panel.left() + 12, right = panel.right() - 12;
  const QColor white(0xf4, 0xec, 0xdc), muted(0xc8, 0xb8, 0x98);
  constexpr double kTile = 20, kTileHeight = 22, kStep = kTile + 2;
  const double textLeft = left + 3 * kStep + 6;

  // The Bell Pool: fed by every seven, paid out by the bell countdown.
  const zorvani::GameState fresh;
  // The bell count comes from a default-constructed GameState; the starting pool comes from one
  // passed through ResetToNewGame.
  zorvani::GameState newGame;
  zorvani::ResetToNewGame(newGame);
  double y = panel.top() + 50;
  SectionCaption(painter, QStringLiteral("BELL POOL"), left, right, y);
  y += 25;
  // One bell tile is drawn per step of the countdown, so the row matches the ordinal in the
  // sentence beside it: a count of 5 would draw five bells and read "The 5th line".
  for (int k = 0; k < fresh.Bells; ++k) {
    DrawTile(painter, QRectF(left + k * kStep, y - kTileHeight / 2, kTile, kTileHeight),
             SymbolId::Bell);
  }
  Paragraph(
      painter,
      QStringLiteral("The %1 line of 3 Bells wins the whole Bell Pool").arg(Ordinal(fresh.Bells)),
      QRectF(textLeft, y - 18, right - textLeft, 36), 10.5, white, false);
  y += 40;
  // A single seven, drawn in the second tile slot.
  DrawTile(painter, QRectF(left + kStep, y - kTileHeight / 2, kTile, kTileHeight), SymbolId::Seven);
  Paragraph(painter, QStringLiteral("Every 7 on the screen adds 1 coin per line to the Pool"),
            QRectF(textLeft, y - 20, right - textLeft, 40), 10.5, white, false);
  y += 30;
  Paragraph(painter, QStringLiteral("A new Pool starts at %1").arg(newGame.BonusPool),
            QRectF(textLeft, y - 7, right - textLeft, 14), 10, muted, false);

  // The sevens screen bonus, for three sevens and more anywhere on the screen.
  y += 24;
  SectionCaption(painter, QStringLiteral("SEVENS ANYWHERE"), left, right, y);
  y += 17;
  Text(painter, QStringLiteral("Sevens on the screen"), left + 2, y, 10, muted, false);
  Text(painter, QStringLiteral("\u00d7 coins bet"), right - 2, y, 10, muted, false, Align::Right);
  y += 5;
  const auto& sevens = zorvani::kSevensScreenMultiplier;
  int first = 0;
  // Leading zero entries are skipped. Index n of kSevensScreenMultiplier is the pay for n sevens,
  // so if entries 0 to 2 are zero, the first row drawn shows three sevens. If every entry is zero,
  // first reaches the size and no rows are drawn.
  while (first < static_cast<int>(sevens.size()) && sevens[static_cast<size_t>(first)] == 0) {
    ++first;
  }
  constexpr double kPitch = 19, kSevenWidth = 13, kSevenHeight = 14, kSevenStep = 14.5;
  for (int n = first; n < static_cast<int>(sevens.size()); ++n) {
    // Positions and shading count from first, so they start fresh at the first paying count.
    const double rowY = y + kPitch * (n - first) + kPitch / 2;
    if ((n - first) % 2 == 0) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(255, 255, 255, 14));
      painter.drawRoundedRect(QRectF(left, rowY - kPitch / 2, right - left, kPitch), 3, 3);
    }
    for (int k = 0; k < n; ++k) {
      DrawTile(
          painter,
          QRectF(left + 3 + k * kSevenStep, rowY - kSevenHeight / 2, kSevenWidth, kSevenHeight),
          SymbolId::Seven);
    }
    // The count is drawn 3 + 9 × 14.5 + 10 = 143.5 pixels in, past the room for nine sevens.
    Text(painter, QString::number(n), left + 3 + 9 * kSevenStep + 10, rowY, 11, white, true);
    Text(painter, QString::number(sevens[static_cast<size_t>(n)]), right - 3, rowY, 14, kGold, true,
         Align::Right);
  }
  // Moves past the drawn rows, size minus first of them at 19 pixels each, plus 18 pixels of
  // spacing.
  y += kPitch * (static_cast<double>(sevens.size()) - first) + 18;

  // A screen of nothing but fruit.
  SectionCaption(painter, QStringLiteral("ALL FRUIT"), left, right, y);
  y += 24;
  int k = 0;
  // Walks every symbol id in enum order and draws only the fruit. k counts only the tiles drawn,
  // so the fruit sit side by side with no gaps for the skipped symbols.
  for (int s = 0; s < zorvani::kSymbolCount; ++s) {
    const auto symbol = static_cast<SymbolId>(s);
    if (!zorvani::IsFruit(symbol)) continue;
    DrawTile(painter, QRectF(left + k * kStep, y - kTileHeight / 2, kTile, kTileHeight), symbol);
    ++k;
  }
  Text(painter, QString::number(zorvani::kAllFruitMultiplier), right - 3, y, 16, kGold, true,
       Align::Right);
  y += 22;
  Paragraph(painter, QStringLiteral("All nine cells fruit, in any mix"),
            QRectF(left + 2, y - 7, right - left, 14), 10.5, white, false);
  y += 12;
  Paragraph(painter,
            QStringLiteral("Screen pays come on top of the line pays and are multiplied by all "
                           "the coins bet."),
            QRectF(left, y - 4, right - left, 40), 10, muted, false);
}

QImage DrawChart() {
  // Drawn with alpha so the title's glow layer can be merged; it is converted to RGB32 at the end
  // because JPEG keeps no alpha.
  QImage chart(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  DrawBackground(chart);
  DrawTitle(chart);
  QPainter painter(&chart);
  art::Smooth(painter);
  // The left panel spans x 12 to 238 and the right panel x 244 to 484; both are 434 pixels tall
  // from y 54, which leaves 12 pixels at the bottom.
  DrawWinningLines(painter, QRectF(12, 54, 226, 434));
  DrawWinningScreens(painter, QRectF(244, 54, 240, 434));
  // The painter is ended before the conversion, so all drawing is in the image that gets
  // converted.
  painter.end();
  return chart.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

namespace {

int Run(int argc, char** argv) {
  // Takes exactly one argument, the output path; anything else prints the usage and returns 2.
  if (argc != 2) {
    std::fprintf(stderr, "usage: chartgen OUTPUT.jpg\n");
    return 2;
  }
  // The last argument is the JPEG quality.
  art::WriteJpeg(DrawChart(), QString::fromLocal8Bit(argv[1]), 92);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return art::RunArtTool("chartgen", argc, argv, Run);
}
