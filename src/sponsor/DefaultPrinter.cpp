#include "DefaultPrinter.h"

#include <condition_variable>
#include <optional>
#include <system_error>
#include <thread>

#include "CupsLibrary.h"

namespace zorvani {

namespace {

// What the user knows a destination by: its description ("printer-info"), else its queue name.
std::string DestinationName(const CupsLibrary& cups, const cups_dest_t& dest) {
  const char* info = cups.getOption("printer-info", dest.num_options, dest.options);
  return info != nullptr && *info != '\0' ? std::string(info) : std::string(dest.name);
}

}  // namespace

std::string AskCupsForDefaultPrinter() {
  const CupsLibrary* cups = OpenCupsLibrary();
  if (cups == nullptr) return {};
  // The default destination as the user's own programs see it: LPDEST and PRINTER, the
  // player's lpoptions (~/.cups/lpoptions), the system's, then the server's default.
  // cupsGetDefault2 would skip the lpoptions.
  if (cups_dest_t* dest = cups->getNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr)) {
    std::string name = DestinationName(*cups, *dest);
    cups->freeDests(1, dest);
    return name;
  }
  // No such destination on a server: a name from the environment is still the user's choice.
  const char* queue = cups->getDefault2(CUPS_HTTP_DEFAULT);
  if (queue == nullptr || *queue == '\0') return {};
  std::string name = queue;
  if (cups_dest_t* dest = cups->getNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), nullptr)) {
    name = DestinationName(*cups, *dest);
    cups->freeDests(1, dest);
  }
  return name;
}

// Shared by the caller and the question's thread, so that either may be gone first.
struct DefaultPrinterLookup::Answer {
  std::mutex mutex;
  std::condition_variable given;
  bool done = false;
  std::optional<std::string> name;  // empty when the question failed
};

DefaultPrinterLookup::DefaultPrinterLookup(Question ask, std::chrono::milliseconds limit)
    : ask_(std::move(ask)), limit_(limit) {}

QString DefaultPrinterLookup::DefaultPrinterName() {
  std::shared_ptr<Answer> answer;
  {
    const std::lock_guard lock(mutex_);
    bool unanswered = false;
    if (outstanding_) {
      const std::lock_guard answerLock(outstanding_->mutex);
      unanswered = !outstanding_->done;
    }
    if (!unanswered) {
      outstanding_ = std::make_shared<Answer>();
      ++questionsAsked_;
      // Detached: a hung print service must never hold up closing the program. The thread owns
      // what it touches.
      try {
        std::thread([ask = ask_, out = outstanding_] {
          std::optional<std::string> name;
          try {
            name = ask();
          } catch (...) {
            name.reset();
          }
          const std::lock_guard answerLock(out->mutex);
          out->name = std::move(name);
          out->done = true;
          out->given.notify_all();
        }).detach();
      } catch (const std::system_error&) {
        outstanding_->done = true;  // no thread to be had: no answer, and the next call tries again
      }
    }
    answer = outstanding_;
  }

  std::unique_lock answerLock(answer->mutex);
  if (!answer->given.wait_for(answerLock, limit_, [&] { return answer->done; }) || !answer->name ||
      answer->name->empty()) {
    return QString::fromUtf16(kNoPrinter);
  }
  return QString::fromUtf8(answer->name->data(), static_cast<qsizetype>(answer->name->size()));
}

int DefaultPrinterLookup::QuestionsAsked() const {
  const std::lock_guard lock(mutex_);
  return questionsAsked_;
}

}  // namespace zorvani
