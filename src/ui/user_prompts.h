#pragma once

#include <QString>

namespace kronvik {

// The answer to "Save file ?": none when the box was closed without one, because the program
// is being ended.
enum class SaveAnswer { kSave, kDiscard, kNone };

// The program's message boxes, replaceable where no one can answer them.
class UserPrompts {
 public:
  virtual ~UserPrompts() = default;
  // "File not saved !" / "Save file ?" with OK (save) and Cancel (discard).
  virtual SaveAnswer AskSave() = 0;
  // Whether to save over a file that another program changed since it was read, which loses
  // that change. No when the question gets no answer.
  virtual bool AskOverwriteChangedFile() = 0;
  // The application's standard error box.
  virtual void ShowError(const QString& message) = 0;
  // A warning that waits for no answer and stops nothing: the stopwatch runs on meanwhile. A
  // second one replaces the first while that is still open.
  virtual void Warn(const QString& message) = 0;
};

}  // namespace kronvik
