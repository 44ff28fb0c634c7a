/*
 * Builds the text a screen reader speaks for one settled reel run. RunAnnouncement evaluates the
 * reel window again at the run's bet to get each line's pay and the count of Sevens. Each paying
 * line's three cells are looked up through kPaylineCells and named by SpokenLineWin. The screen
 * pays, the Bell Pool, the owed re-spins and the credits follow. Every part becomes one sentence
 * ending in a period, and GroupedNumber formats every amount.
 */
#include "RunAnnouncement.h"

#include <cctype>

#include "Paylines.h"
#include "Paytable.h"

namespace zorvani {

namespace {

// Indexed by a label digit minus '0'. SpokenLineWin maps only the digits 0 to 3, so any other
// digit in a label is spoken as it stands.
constexpr std::string_view kNumberWords[] = {"zero", "one", "two", "three"};

// Only exactly 1 takes the singular: "1 credit", but "0 credits" and "1,085 credits".
std::string Credits(int64_t amount) {
  return GroupedNumber(amount) + (amount == 1 ? " credit" : " credits");
}

// The count stays in digits with no grouping: "1 Cherry Roll", "3 Cherry Rolls".
std::string Counted(int32_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace

std::string SpokenSymbolName(SymbolId symbol) {
  std::string spoken;
  for (const char c : SymbolName(symbol)) {
    // Puts a space before each capital except a leading one, so "TripleBar" becomes "Triple Bar".
    // The cast to unsigned char keeps isupper defined for chars above 127.
    if (std::isupper(static_cast<unsigned char>(c)) != 0 && !spoken.empty()) spoken += ' ';
    spoken += c;
  }
  return spoken;
}

std::string GroupedNumber(int64_t value) {
  const bool negative = value < 0;
  // Through unsigned so that the most negative value has a magnitude too.
  std::string digits =
      std::to_string(negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value));
  // Commas go in from the right. For "1234567" (size 7) they are inserted at 4 and then at 1,
  // giving "1,234,567". The later insertion lies to the left of the earlier one, so its position
  // is still valid. Three digits or fewer start at 0 or below and get no comma.
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<size_t>(at), ",");
  // The sign is added only after grouping, so it never counts as a digit.
  return negative ? "-" + digits : digits;
}

std::string SpokenLineWin(SymbolId first, SymbolId second, SymbolId third) {
  // The first row that matches wins, so the order of kPaytable decides the label. A line that
  // matches no row is spoken as an empty string.
  for (const PaytableRow& row : kPaytable) {
    if (!RowMatches(row, first, second, third)) continue;
    // The chart's labels count in digits ("3 Bells", "Any 3 Bars"); spoken, the count is a word.
    std::string spoken;
    for (const char c : row.label) {
      if (c >= '0' && c <= '3') {
        spoken += kNumberWords[c - '0'];
      } else {
        spoken += c;
      }
    }
    // Only a leading "Any " is lowered, because the label follows "Line n: " in mid-sentence.
    if (spoken.rfind("Any ", 0) == 0) spoken[0] = 'a';
    return spoken;
  }
  return {};
}

std::string RunAnnouncement(const ReelWindowSymbols& reelWindow, const RunReport& run) {
  std::string text;
  auto sentence = [&text](const std::string& part) {
    if (!text.empty()) text += ' ';
    text += part + '.';
  };
  if (run.set == StripSet::CherryRolls) sentence("Cherry Roll");
  if (run.set == StripSet::BarRolls) sentence("Bar Roll");

  // RunReport holds only totals, so the window is evaluated again to get the per-line wins and the
  // Seven count.
  const ReelWindowEvaluation evaluation = EvaluateReelWindow(reelWindow, run.bet);
  for (int line = 0; line < kLineCount; ++line) {
    const LineResult& result = evaluation.Lines[static_cast<size_t>(line)];
    if (result.win <= 0) continue;
    const LineCells& cells = kPaylineCells[static_cast<size_t>(line)];
    // Lines are spoken from 1, while the arrays count from 0.
    sentence("Line " + std::to_string(line + 1) + ": " +
             SpokenLineWin(reelWindow[static_cast<size_t>(cells[0])],
                           reelWindow[static_cast<size_t>(cells[1])],
                           reelWindow[static_cast<size_t>(cells[2])]) +
             ", " + Credits(result.win));
  }
  if (evaluation.SevensBonus > 0) {
    sentence("Sevens bonus, " + std::to_string(evaluation.SevenCount) +
             " Sevens: " + Credits(evaluation.SevensBonus));
  }
  if (evaluation.AllFruitBonus > 0) sentence("All fruit: " + Credits(evaluation.AllFruitBonus));
  if (run.bellPoolPaid > 0) sentence("Bell Pool: " + Credits(run.bellPoolPaid));
  // Won sums the line, screen and Bell Pool pays. Re-spins won are still announced after "No win".
  if (run.Won() <= 0) sentence("No win");
  if (run.cherryRollsAwarded > 0) {
    sentence(Counted(run.cherryRollsAwarded, "Cherry Roll", "Cherry Rolls") + " won");
  }
  if (run.barRollsAwarded > 0) {
    sentence(Counted(run.barRollsAwarded, "Bar Roll", "Bar Rolls") + " won");
  }
  // The closing credits sentence is always there, even when nothing else is.
  sentence("Credits " + GroupedNumber(run.creditsAfter));
  return text;
}

}  // namespace zorvani
