#pragma once
// Records each information box; the "player" closes it at once.

#include <string>

#include "CallLog.h"
#include "Messages.h"

namespace zorvani::fakes {

class FakeMessages : public Messages {
 public:
  explicit FakeMessages(CallLog& log) : log_(log) {}

  void ShowInformation(std::string_view text) override { log_.Add("Message " + std::string(text)); }

 private:
  CallLog& log_;
};

}  // namespace zorvani::fakes
