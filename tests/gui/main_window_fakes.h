#pragma once

#include <QStringList>

#include "protocol/program_dialogs.h"
#include "timing/counter_clock.h"

namespace kronvik {

// One count per microsecond, moved by the test only.
class FakeClock : public CounterClock {
 public:
  int64_t ReadCounter() override { return now; }
  double CountSpeed() const override { return 1.0; }
  int64_t now = 1'000'000;
};

// Records the program's boxes instead of showing them; the save question gets `answer`.
class RecordingDialogs : public ProgramDialogs {
 public:
  SaveAnswer AskSave() override {
    ++questions;
    return answer;
  }
  void ShowError(const QString& message) override { errors << message; }
  QStringList errors;
  int questions = 0;
  SaveAnswer answer = SaveAnswer::kDiscard;
};

}  // namespace kronvik
