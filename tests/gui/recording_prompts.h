#pragma once

#include <QStringList>

#include "ui/user_prompts.h"

namespace kronvik {

// Records the program's boxes instead of showing them; the save question gets `answer`.
class RecordingPrompts : public UserPrompts {
 public:
  SaveAnswer AskSave() override {
    ++questions;
    return answer;
  }
  bool AskOverwriteChangedFile() override {
    ++overwrite_questions;
    return overwrite;
  }
  void ShowError(const QString& message) override { errors << message; }
  void Warn(const QString& message) override { warnings << message; }
  QStringList errors;
  QStringList warnings;
  int questions = 0;
  SaveAnswer answer = SaveAnswer::kDiscard;
  int overwrite_questions = 0;
  bool overwrite = false;
};

}  // namespace kronvik
