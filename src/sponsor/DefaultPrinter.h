#pragma once
// The computer's default printer, as the print service (CUPS) names it to the user.

#include <QString>
#include <chrono>
#include <functional>

namespace zorvani {

// What the sponsor window shows when there is no default printer.
inline constexpr char16_t kNoPrinter[] = u"None";

// Where the sponsor window gets the default printer's name from.
using DefaultPrinterSource = std::function<QString()>;

// Asks libcups for the default destination (the LPDEST and PRINTER variables, the user's and the
// system's lpoptions, then the server) and returns its description, or its queue name when it
// has none. "None" when there is no default, no print service answers, or the answer takes
// longer than `limit`: the question runs on a thread of its own and is abandoned then, so the
// caller never waits longer.
QString DefaultPrinterName(std::chrono::milliseconds limit = std::chrono::milliseconds(800));

}  // namespace zorvani
