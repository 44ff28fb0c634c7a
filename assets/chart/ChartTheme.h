#pragma once
// The colours and title of a payoff chart: the built-in cabinet's red lacquer and gold, or, when
// built for the neon cabinet (ZORVANI_CHART_NEON), night violet with chrome and neon pink.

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

#ifdef ZORVANI_CHART_NEON
inline constexpr ChartTheme kChartTheme = {
    "Neon Nights Payoffs",
    {0xfff4f2ff, 0xffc8c2e8, 0xff6a6488, 0xffa8a2c8, 0xffe8e4ff},
    0xff16d8f0,
    0xff6a58a8,
    0xff7a68c0,
    0xff120828,
    0x8cff3fbf,
    {0xff3a1a6a, 0xff1e0c40, 0xff0a0418},
    {0xffff5ccc, 0xffc01890, 0xff5a0848},
    0xff0a0418,
};
#else
inline constexpr ChartTheme kChartTheme = {
    "Zorvani Slots Payoffs",
    {0xfffffbd8, 0xffffd848, 0xffc88c06, 0xffe8b024, 0xffffe67a},
    0xfff0c030,
    0xff9a7010,
    0xff8a6a20,
    0xff1a0700,
    0x8cff9018,
    {0xffc41a24, 0xff860810, 0xff3c0206},
    {0xffe03034, 0xffa8101a, 0xff5a040a},
    0xff300406,
};
#endif
