#pragma once

#include "protocol/program_dialogs.h"

namespace kronvik {

// The dialogs as message boxes without owner, captioned with the application title.
class MessageBoxDialogs : public ProgramDialogs {
 public:
  bool AskSave() override;
  void ShowError(const QString& message) override;
};

}  // namespace kronvik
