#pragma once
// Refusals reach the player as an information box with a fixed text and a single OK button.

#include <string_view>

namespace zorvani {

class Messages {
 public:
  virtual ~Messages() = default;

  // Returns when the player has closed the box.
  virtual void ShowInformation(std::string_view text) = 0;
};

}  // namespace zorvani
