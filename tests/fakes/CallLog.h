#pragma once
// One ordered record of the calls the fakes receive, as text lines ("DrawReelCell 4"), so that a
// test can compare what the engine asked of display and sound, and in which order.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvani::fakes {

class CallLog {
 public:
  void Add(std::string line) {
    if (clock_) line = "@" + std::to_string(clock_()) + " " + line;
    lines_.push_back(std::move(line));
  }
  // With a clock, every line starts with "@<tick> ".
  void StampWith(std::function<uint32_t()> clock) { clock_ = std::move(clock); }

  const std::vector<std::string>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }

  // The lines whose call (after any time stamp) starts with `prefix`.
  std::vector<std::string> Matching(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const std::string& line : lines_) {
      if (Call(line).starts_with(prefix)) out.push_back(line);
    }
    return out;
  }
  int Count(std::string_view prefix) const { return static_cast<int>(Matching(prefix).size()); }

  // The call of a line without its time stamp.
  static std::string_view Call(std::string_view line) {
    if (!line.starts_with("@")) return line;
    const auto space = line.find(' ');
    return space == std::string_view::npos ? line : line.substr(space + 1);
  }

 private:
  std::vector<std::string> lines_;
  std::function<uint32_t()> clock_;
};

}  // namespace zorvani::fakes
