#include "DefaultPrinter.h"

#include <cups/cups.h>

#include <future>
#include <memory>
#include <string>
#include <thread>

namespace zorvani {

namespace {

// The default destination's name for the user (empty when there is none). With a queue of that
// name on the server, its description ("printer-info") is what the user knows it by.
std::string AskCups() {
  const char* queue = cupsGetDefault2(CUPS_HTTP_DEFAULT);
  if (queue == nullptr || *queue == '\0') return {};
  std::string name = queue;
  if (cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), nullptr)) {
    const char* info = cupsGetOption("printer-info", dest->num_options, dest->options);
    if (info != nullptr && *info != '\0') name = info;
    cupsFreeDests(1, dest);
  }
  return name;
}

}  // namespace

QString DefaultPrinterName(std::chrono::milliseconds limit) {
  // The thread owns its promise; when we stop waiting it finishes on its own and is forgotten.
  auto promise = std::make_shared<std::promise<std::string>>();
  std::future<std::string> answer = promise->get_future();
  std::thread([promise] {
    try {
      promise->set_value(AskCups());
    } catch (...) {
      promise->set_exception(std::current_exception());
    }
  }).detach();
  if (answer.wait_for(limit) != std::future_status::ready) return QString::fromUtf16(kNoPrinter);
  std::string name;
  try {
    name = answer.get();
  } catch (...) {
    return QString::fromUtf16(kNoPrinter);
  }
  if (name.empty()) return QString::fromUtf16(kNoPrinter);
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace zorvani
