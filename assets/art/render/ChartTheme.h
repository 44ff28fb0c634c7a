#pragma once
// The colours and title of a payoff chart. Each art style defines its chart's theme: the built-in
// cabinet's red lacquer and gold, the neon cabinet's night violet with chrome and neon pink.

#include <QColor>
#include <QString>
#include <array>

struct ChartTheme {
  const char* title;
  std::array<QRgb, 5> trim;  // the gold (or chrome) of rims and headings, top to bottom
  QRgb trimText;             // section captions
  QRgb trimRule;             // section rules
  QRgb tileBorder;           // the rims of the symbol tiles
  QRgb outline;              // round trim-coloured lettering
  QRgb glow;                 // the title's light
  std::array<QRgb, 3> body;  // the background, centre to edge
  std::array<QRgb, 3> plaque;
  QRgb trimShadow;
};

// The theme of the art style the chart tool is linked with.
extern const ChartTheme kChartTheme;
