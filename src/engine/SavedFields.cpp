/*
 * Copies every field named in kSavedTexts and kSavedNumbers through its member pointer, so new
 * table entries are copied too.
 */
#include "SavedFields.h"

namespace zorvani {

void CopySavedFields(const GameState& from, GameState& to) {
  for (const SavedText& text : kSavedTexts) to.*text.Field = from.*text.Field;
  for (const SavedNumber& number : kSavedNumbers) to.*number.Field = from.*number.Field;
}

}  // namespace zorvani
