#pragma once

#include "ui/panel_values.h"

namespace kronvik {

class ProtocolFile;
class SerialTrigger;
class SettingsStore;
class StopwatchWindow;
class UserPrompts;

// The stopwatch's settings, between where they are kept and where they act: the settings store
// and the settings panel on one side; the model, the window, the hardware trigger and the
// protocol file on the other.
class SettingsBinding {
 public:
  // All of them outlive the binding.
  SettingsBinding(SettingsStore& store, UserPrompts& prompts, StopwatchWindow& window,
                  SerialTrigger& trigger, ProtocolFile& protocol);

  // A failed value is reported, and the rest keep their defaults, so the window always works.
  void Restore();
  // A failed value is reported; the values after it are not written.
  void Save();

  PanelValues CurrentPanelValues() const;
  void ApplyPanelValues(const PanelValues& values);

 private:
  SettingsStore& m_store;
  UserPrompts& m_prompts;
  StopwatchWindow& m_window;
  SerialTrigger& m_trigger;
  ProtocolFile& m_protocol;
};

}  // namespace kronvik
