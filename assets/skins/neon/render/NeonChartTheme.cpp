#include "ChartTheme.h"

// The neon cabinet's payoff chart: night violet with chrome and neon pink.
constinit const ChartTheme kChartTheme = {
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
