#pragma once

#include "protocol/protocol_dialogs.h"

namespace kronvik {

// The dialogs as message boxes without owner, captioned with the application title.
class MessageBoxDialogs : public ProtocolDialogs {
 public:
  bool AskSave() override;
  void ShowError(const QString& message) override;
};

}  // namespace kronvik
