#include "QtMessages.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <QMessageBox>

namespace zorvani {

void QtMessages::ShowInformation(std::string_view text) {
  // Also on standard error, one line, where a session's log keeps it after the box is gone.
  std::string line(text);
  std::replace(line.begin(), line.end(), '\n', ' ');
  std::erase(line, '\r');
  std::fprintf(stderr, "zorvani: %s\n", line.c_str());
  std::fflush(stderr);
  QMessageBox::information(parent_, QStringLiteral("Information"),
                           QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace zorvani
