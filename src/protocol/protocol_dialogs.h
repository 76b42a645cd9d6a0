#pragma once

#include <QString>

namespace kronvik {

// The message boxes of the protocol window, replaceable where no one can answer them.
class ProtocolDialogs {
 public:
  virtual ~ProtocolDialogs() = default;
  // "File not saved !" / "Save file ?" with OK and Cancel; true for OK.
  virtual bool AskSave() = 0;
  // The application's standard error box.
  virtual void ShowError(const QString& message) = 0;
};

}  // namespace kronvik
