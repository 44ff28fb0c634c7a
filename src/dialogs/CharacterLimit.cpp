#include "CharacterLimit.h"

#include <QLineEdit>
#include <algorithm>

namespace zorvani {
namespace {

// How many UTF-16 units the character ending just before `pos` takes.
int UnitsBefore(const QString& text, int pos) {
  if (pos >= 2 && text.at(pos - 1).isLowSurrogate() && text.at(pos - 2).isHighSurrogate()) return 2;
  return 1;
}

// How many UTF-16 units the character starting at `pos` takes.
int UnitsAt(const QString& text, int pos) {
  if (pos + 1 < text.size() && text.at(pos).isHighSurrogate() &&
      text.at(pos + 1).isLowSurrogate()) {
    return 2;
  }
  return 1;
}

}  // namespace

int CountCharacters(const QString& text) {
  int count = 0;
  for (int pos = 0; pos < text.size(); pos += UnitsAt(text, pos)) ++count;
  return count;
}

QString CutToCharacters(const QString& text, int maxCharacters) {
  int pos = 0;
  for (int count = 0; pos < text.size() && count < maxCharacters; ++count) {
    pos += UnitsAt(text, pos);
  }
  return text.left(pos);
}

CharacterLimitValidator::CharacterLimitValidator(int maxCharacters, QObject* parent)
    : QValidator(parent), maxCharacters_(maxCharacters) {}

QValidator::State CharacterLimitValidator::validate(QString& input, int& pos) const {
  int excess = CountCharacters(input) - maxCharacters_;
  if (excess <= 0) return Acceptable;
  pos = std::clamp(pos, 0, static_cast<int>(input.size()));
  while (excess > 0 && pos > 0) {
    const int units = UnitsBefore(input, pos);
    input.remove(pos - units, units);
    pos -= units;
    --excess;
  }
  // The cursor at the start: what is over the limit is at the end.
  if (excess > 0) input = CutToCharacters(input, maxCharacters_);
  return Acceptable;
}

void LimitToCharacters(QLineEdit& edit, int maxCharacters) {
  edit.setText(CutToCharacters(edit.text(), maxCharacters));
  edit.setValidator(new CharacterLimitValidator(maxCharacters, &edit));
}

}  // namespace zorvani
