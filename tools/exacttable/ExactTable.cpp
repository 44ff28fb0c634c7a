// Writes the game's exact-return figures for every allowed bet as a C++ source file defining
// zorvani::BuiltExactFigures(). Numbers are written as hexadecimal floating point, so the program
// gets exactly the doubles the computation gave.
//
//   zorvani-exact-table <output.cpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "ExactReturn.h"

namespace {

std::string Hex(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%a", value);
  return buffer;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zorvani-exact-table <output.cpp>\n";
    return 2;
  }
  std::string source =
      "// Written by zorvani-exact-table when the game was built; do not edit.\n"
      "#include \"BuiltExactFigures.h\"\n\n"
      "namespace zorvani {\n\n"
      "std::vector<ExactFigures> BuiltExactFigures() {\n"
      "  std::vector<ExactFigures> figures;\n";
  for (const zorvani::ExactFigures& f : zorvani::GameExactFigures()) {
    source += "  figures.push_back({" + std::to_string(f.bet) + ", " + Hex(f.returnRate) + ", " +
              Hex(f.hitFrequency) + ", " + Hex(f.cherryRollsStarted) + ", " +
              Hex(f.barRollsAwarded) + ", " + Hex(f.bellPoolsPaid) + ", " +
              Hex(f.cherryRollsPlayed) + ", " + Hex(f.barRollsPlayed) + ", " + Hex(f.lineWin) +
              ", " + Hex(f.screenWin) + ", " + Hex(f.cherryRollsWin) + ", " + Hex(f.barRollsWin) +
              ", " + Hex(f.bellPoolWin) + "});\n";
  }
  source += "  return figures;\n}\n\n}  // namespace zorvani\n";
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << source;
  out.close();
  if (!out) {
    std::cerr << "zorvani-exact-table: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
