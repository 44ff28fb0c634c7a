#include "QtMessages.h"

#include <QMessageBox>

namespace zorvani {

void QtMessages::ShowInformation(std::string_view text) {
  QMessageBox::information(parent_, QStringLiteral("Information"),
                           QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace zorvani
