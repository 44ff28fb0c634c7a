#pragma once
// Refusals and platform errors as an information box with an OK button, and as a line on
// standard error.

#include <QWidget>

#include "Messages.h"

namespace zorvani {

class QtMessages : public Messages {
 public:
  explicit QtMessages(QWidget* parent = nullptr) : parent_(parent) {}

  void ShowInformation(std::string_view text) override;

 private:
  QWidget* parent_;
};

}  // namespace zorvani
