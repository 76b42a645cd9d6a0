#pragma once

#include <QString>

namespace kronvik {

// The program's message boxes, replaceable where no one can answer them.
class ProgramDialogs {
 public:
  virtual ~ProgramDialogs() = default;
  // "File not saved !" / "Save file ?" with OK and Cancel; true for OK.
  virtual bool AskSave() = 0;
  // The application's standard error box.
  virtual void ShowError(const QString& message) = 0;
};

}  // namespace kronvik
