#include "IniText.h"

#include <algorithm>
#include <optional>

#include "Utf8Text.h"

namespace zorvani {
namespace {

enum class LineKind { Blank, Comment, Section, BrokenSection, Key, Note };

struct Line {
  LineKind Kind = LineKind::Blank;
  std::size_t Begin = 0;       // where the line starts in the text
  std::size_t End = 0;         // where its content ends (its line break follows)
  std::size_t Next = 0;        // where the next line starts
  std::string_view Name;       // of a section or a key
  std::string_view Value;      // of a key
  std::size_t ValueBegin = 0;  // of a key: where its value starts, after the '=' and blanks
};

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

// The lines of a text one after the other, each with the section it belongs to.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}

  bool Next(Line& line) {
    if (pos_ >= text_.size()) return false;
    line = Line{};
    line.Begin = pos_;
    const std::size_t stop = text_.find_first_of("\r\n", pos_);
    line.End = stop == std::string_view::npos ? text_.size() : stop;
    line.Next = line.End;
    if (line.Next < text_.size()) {
      line.Next +=
          (text_[line.Next] == '\r' && line.Next + 1 < text_.size() && text_[line.Next + 1] == '\n')
              ? 2
              : 1;
    }
    pos_ = line.Next;
    Classify(line);
    if (line.Kind == LineKind::Section || line.Kind == LineKind::BrokenSection) {
      section_ = line.Name;
      reachable_ = line.Kind == LineKind::Section;
    }
    return true;
  }

  // Whether the last line read is in `section` (a header in its own); never after a broken one.
  bool In(std::string_view section) const { return reachable_ && SameName(section_, section); }

 private:
  void Classify(Line& line) const {
    const std::string_view content = text_.substr(line.Begin, line.End - line.Begin);
    const std::string_view trimmed = Trim(content);
    if (trimmed.empty()) {
      line.Kind = LineKind::Blank;
    } else if (trimmed.front() == ';' || trimmed.front() == '#') {
      line.Kind = LineKind::Comment;
    } else if (trimmed.front() == '[') {
      const std::size_t close = trimmed.find(']');
      line.Kind = close == std::string_view::npos ? LineKind::BrokenSection : LineKind::Section;
      if (close != std::string_view::npos) line.Name = Trim(trimmed.substr(1, close - 1));
    } else if (const std::size_t equals = content.find('='); equals != std::string_view::npos) {
      line.Kind = LineKind::Key;
      line.Name = Trim(content.substr(0, equals));
      std::size_t value = equals + 1;
      while (value < content.size() && IsBlank(content[value])) ++value;
      line.ValueBegin = line.Begin + value;
      line.Value = Trim(content.substr(value));
    } else {
      line.Kind = LineKind::Note;
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::string_view section_;  // above any header: ""
  bool reachable_ = true;
};

bool InSection(const LineReader& reader, std::string_view section) {
  return reader.In(section);
}

// A change to the text: the bytes [Begin, End) replaced by Text.
struct Edit {
  std::size_t Begin;
  std::size_t End;
  std::string Text;
};

std::string Apply(std::string_view text, std::vector<Edit> edits) {
  std::stable_sort(edits.begin(), edits.end(),
                   [](const Edit& a, const Edit& b) { return a.Begin < b.Begin; });
  std::string out;
  std::size_t done = 0;
  for (const Edit& edit : edits) {
    out.append(text.substr(done, edit.Begin - done));
    out.append(edit.Text);
    done = edit.End;
  }
  out.append(text.substr(done));
  return out;
}

}  // namespace

std::string IniValueAsWritten(std::string_view value) {
  std::string line(value.substr(0, value.find('\0')));
  // A line break inside a value would end the line and start a new key.
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return ValidUtf8(Trim(line));
}

bool IniTextHasSection(std::string_view text, std::string_view section) {
  LineReader reader(text);
  Line line;
  while (reader.Next(line)) {
    if (line.Kind == LineKind::Section && SameName(line.Name, section)) return true;
    if (line.Kind == LineKind::Key && section.empty() && InSection(reader, section)) return true;
  }
  return false;
}

std::vector<IniEntry> IniTextSection(std::string_view text, std::string_view section) {
  std::vector<IniEntry> entries;
  LineReader reader(text);
  Line line;
  while (reader.Next(line)) {
    if (line.Kind == LineKind::Key && InSection(reader, section)) {
      entries.push_back({std::string(line.Name), std::string(line.Value)});
    }
  }
  return entries;
}

std::string SetIniTextSection(std::string_view text, std::string_view section,
                              std::span<const IniEntry> entries) {
  std::vector<std::string> values;
  for (const IniEntry& entry : entries) values.push_back(IniValueAsWritten(entry.Value));

  // One pass finds where each key stands, where the section's first copy ends and what line
  // break the text uses.
  std::vector<std::optional<Line>> found(entries.size());
  bool hasSection = section.empty();
  bool inFirstCopy = section.empty();
  bool firstCopyDone = false;
  std::optional<std::size_t> insertAfter;  // the end of the last line of the first copy's keys
  std::optional<Line> lastLine;
  std::string_view lineBreak;
  LineReader reader(text);
  Line line;
  while (reader.Next(line)) {
    if (lineBreak.empty() && line.Next > line.End) {
      lineBreak = text.substr(line.End, line.Next - line.End);
    }
    lastLine = line;
    const bool isHeader = line.Kind == LineKind::Section || line.Kind == LineKind::BrokenSection;
    if (isHeader && inFirstCopy) firstCopyDone = true;
    inFirstCopy = !firstCopyDone && InSection(reader, section);
    if (line.Kind == LineKind::Section && SameName(line.Name, section) && !hasSection) {
      hasSection = true;
      inFirstCopy = true;
      firstCopyDone = false;
      insertAfter = line.Next;
    }
    if (line.Kind != LineKind::Key || !InSection(reader, section)) continue;
    if (inFirstCopy) insertAfter = line.Next;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (!found[i] && SameName(line.Name, entries[i].Key)) found[i] = line;
    }
  }
  if (lineBreak.empty()) lineBreak = "\n";
  if (!insertAfter) insertAfter = 0;  // the section "" without keys: the top of the text

  std::vector<Edit> edits;
  std::string added;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // A key given twice is set once, to its first value.
    const auto same = [&](const IniEntry& e) { return SameName(e.Key, entries[i].Key); };
    if (std::find_if(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(i), same) !=
        entries.begin() + static_cast<std::ptrdiff_t>(i)) {
      continue;
    }
    if (found[i]) {
      if (found[i]->Value != values[i]) {
        edits.push_back({found[i]->ValueBegin, found[i]->End, values[i]});
      }
    } else {
      added += entries[i].Key + "=" + values[i] + std::string(lineBreak);
    }
  }
  if (!hasSection) {
    added = "[" + std::string(section) + "]" + std::string(lineBreak) + added;
    if (lastLine && lastLine->Kind != LineKind::Blank) added = std::string(lineBreak) + added;
    insertAfter = text.size();
  }
  if (!added.empty()) {
    // The last line of the text may have no line break of its own yet.
    const bool needsBreak =
        *insertAfter == text.size() && lastLine && lastLine->Next == lastLine->End;
    if (needsBreak) added = std::string(lineBreak) + added;
    edits.push_back({*insertAfter, *insertAfter, added});
  }
  return Apply(text, std::move(edits));
}

}  // namespace zorvani
