#pragma once
// The computer's default printer, as the print service (CUPS) names it to the user, asked without
// ever holding up the window: the question runs on a thread of its own and the caller waits for
// it only so long.

#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace zorvani {

// What the sponsor window shows when there is no default printer.
inline constexpr char16_t kNoPrinter[] = u"None";

// Where the sponsor window gets the default printer's name from ("None" for none).
using DefaultPrinterSource = std::function<QString()>;

// Asks libcups for the default destination (the LPDEST and PRINTER variables, the user's and the
// system's lpoptions, then the server's default) and returns its description, or its queue name
// when it has none; empty when there is no default. Asked afresh each time, so a change of
// either default is seen at once. Blocks for as long as the print service takes.
std::string AskCupsForDefaultPrinter();

// Puts the question to the print service on a thread of its own. A question still unanswered
// from an earlier call is waited on again instead of being asked a second time, so a print
// service that hangs holds at most one thread, however often the sponsor window is opened.
class DefaultPrinterLookup {
 public:
  // `ask` blocks until the print service answers; it runs on the look-up's thread.
  using Question = std::function<std::string()>;

  explicit DefaultPrinterLookup(Question ask = AskCupsForDefaultPrinter,
                                std::chrono::milliseconds limit = std::chrono::milliseconds(800));
  DefaultPrinterLookup(const DefaultPrinterLookup&) = delete;
  DefaultPrinterLookup& operator=(const DefaultPrinterLookup&) = delete;

  // The default printer's name; "None" when there is none, when the question failed, or when no
  // answer came within the limit (the question is then left to finish on its own).
  QString DefaultPrinterName();

  // How many times the print service has been asked (each a thread of its own).
  int QuestionsAsked() const;

 private:
  struct Answer;

  Question ask_;
  std::chrono::milliseconds limit_;
  mutable std::mutex mutex_;
  std::shared_ptr<Answer> outstanding_;  // the last question put, answered or not
  int questionsAsked_ = 0;
};

}  // namespace zorvani
