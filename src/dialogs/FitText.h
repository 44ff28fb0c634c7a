#pragma once
// A text in a box laid out at a fixed size: the longest values the game holds (a 30-character
// title, 2,147,483,647 credits) must show whole, so the text's font is made smaller until it
// fits, down to a legible limit; only beyond that is it cut, with "..." and the whole text as the
// box's tool tip.

#include <QString>

class QLabel;

namespace zorvani {

// The smallest share of the box's own font size a text is shrunk to before it is cut.
inline constexpr double kSmallestTextShare = 0.7;

// Sets `text` on `label`, in its font or a smaller one (see above).
void SetFittedText(QLabel& label, const QString& text);

}  // namespace zorvani
