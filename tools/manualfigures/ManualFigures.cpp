// Fills the manual's table of what the machine pays back, at build time, from the same exact
// computation the game shows: the text between the two marker comments of the manual's source
// is replaced and the result written beside the program.
//
//   zorvani-manual-figures <manual source> <manual output>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "ExactReturn.h"

namespace {

constexpr std::string_view kBegin = "<!-- exact-return figures begin -->";
constexpr std::string_view kEnd = "<!-- exact-return figures end -->";

std::string Format(const char* format, auto... values) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

std::string OneIn(double rate) {
  return rate > 0 ? Format("1 in %.0f", 1.0 / rate) : std::string("never");
}

std::string FiguresTable() {
  const auto& figures = zorvani::GameExactFigures();
  std::string html =
      "\n<table border=\"1\" cellspacing=\"0\">\n"
      "<tr><th>Coins bet</th><th>Long-run return</th></tr>\n";
  for (const zorvani::ExactFigures& f : figures) {
    html += Format("<tr><td class=\"x\">%d</td><td class=\"x\">%.2f %%</td></tr>\n", f.bet,
                   100 * f.returnRate);
  }
  html += "</table>\n";
  const zorvani::ExactFigures& f = figures.front();
  html += Format("<p>At every bet %.2f %% of paid spins win something. ", 100 * f.hitFrequency);
  html += "Cherry Rolls start on " + OneIn(f.cherryRollsStarted) +
          " paid spins, a line of Triple 7s wins Bar Rolls on " + OneIn(f.barRollsAwarded) +
          ", and the Bell Pool is won on " + OneIn(f.bellPoolsPaid) + ".</p>\n";
  return html;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: zorvani-manual-figures <manual source> <manual output>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream source;
  source << in.rdbuf();
  std::string text = source.str();
  const size_t begin = text.find(kBegin);
  const size_t end = text.find(kEnd);
  if (!in || begin == std::string::npos || end == std::string::npos || end < begin) {
    std::cerr << argv[1] << ": the exact-return markers are missing\n";
    return 1;
  }
  text.replace(begin + kBegin.size(), end - begin - kBegin.size(), FiguresTable());
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << text;
  if (!out.flush()) {
    std::cerr << argv[2] << ": cannot write\n";
    return 1;
  }
  return 0;
}
