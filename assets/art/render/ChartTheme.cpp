#include "ChartTheme.h"

// The built-in cabinet's payoff chart: red lacquer and gold.
constinit const ChartTheme kChartTheme = {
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
