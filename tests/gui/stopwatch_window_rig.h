#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "app/stopwatch_assembly.h"
#include "app/stopwatch_window.h"
#include "core/clock/counter_clock.h"
#include "recording_prompts.h"
#include "support/fake_settings_store.h"
#include "ui/started_program.h"

namespace kronvik {

// One count per microsecond, moved by the test only.
class FakeClock : public CounterClock {
 public:
  int64_t ReadCounter() override { return now; }
  double CountSpeed() const override { return 1.0; }
  int64_t now = 1'000'000;
};

// The main window over faked clock, settings and boxes, in a folder of its own.
class StopwatchWindowRig {
 public:
  // A new stopwatch in place of the last one, which saves its settings as it goes.
  StopwatchWindow& Make(const QStringList& arguments = {}) {
    m_app.reset();
    m_app = std::make_unique<StopwatchAssembly>(
        arguments, StartedProgramFiles(m_folder.filePath("kronvik")), m_clock, m_store, m_dialogs);
    m_window = &m_app->Window();
    return *m_window;
  }

  QTemporaryDir m_folder;  // the executable's folder: the protocol file goes here
  FakeClock m_clock;
  FakeSettingsStore m_store;
  RecordingPrompts m_dialogs;
  std::unique_ptr<StopwatchAssembly> m_app;
  StopwatchWindow* m_window = nullptr;  // m_app's
};

}  // namespace kronvik
