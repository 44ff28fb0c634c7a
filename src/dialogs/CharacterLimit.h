#pragma once
// Name boxes that hold at most so many characters. QLineEdit's own maxLength counts UTF-16
// units: it lets only 15 characters from outside the Basic Multilingual Plane (an emoji, say)
// into a box of 30, and can cut one in half. These count characters (code points).

#include <QString>
#include <QValidator>

class QLineEdit;

namespace zorvani {

// The number of characters (code points) in `text`; half a surrogate pair counts as one.
int CountCharacters(const QString& text);

// The first `maxCharacters` characters of `text`.
QString CutToCharacters(const QString& text, int maxCharacters);

// Refuses nothing but drops the characters over the limit just before the cursor: what was
// typed or pasted last is what does not fit.
class CharacterLimitValidator : public QValidator {
 public:
  CharacterLimitValidator(int maxCharacters, QObject* parent);
  State validate(QString& input, int& pos) const override;

 private:
  int maxCharacters_;
};

// Limits `edit` to `maxCharacters`, cutting the text it holds now to fit.
void LimitToCharacters(QLineEdit& edit, int maxCharacters);

}  // namespace zorvani
