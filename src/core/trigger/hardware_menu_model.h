#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/trigger/dsr_trigger.h"
#include "core/trigger/port_selector.h"

namespace kronvik {

struct HardwareMenuItem {
  std::string caption;  // empty for the separator
  // The caption is English, shown translated in HardwareMenuModel::kCaptionContext; the ports'
  // captions "COMn" are not, since the stored port is matched by them.
  bool translated = true;
  int value = 0;
  int radio_group = 0;
  bool enabled = true;
  bool checked = false;
};

// The values stored at exit as "Port", "Alg" and "Laps".
struct HardwareSettings {
  int port = 0;
  int trigger_algorithm = 0;
  int laps = 0;
};

// The Hardware submenu and its handlers: None and the probed COM ports (radio group 0),
// a separator (group 1) and the five trigger algorithms (group 2). A view renders
// Items() and routes clicks to ChoosePort and ChooseAlgorithm.
class HardwareMenuModel {
 public:
  static constexpr int kPortGroup = 0;
  static constexpr int kSeparatorGroup = 1;
  static constexpr int kAlgorithmGroup = 2;
  static constexpr int kHighestPort = 16;
  static constexpr char kCaptionContext[] = "HardwareMenu";

  HardwareMenuModel(PortSelector& port, DsrTrigger& trigger);

  // Probes COM1..COM16 once and lists COM1 up to the highest present port below None;
  // absent ports below it are disabled.
  void BuildHardwareMenu(const std::function<bool(int port)>& port_present);

  // Handler of None (value 0) and of every port item. Lets the exception of a failed
  // Open through for the caller to show; the chosen item stays checked.
  void ChoosePort(int port);
  void ChooseAlgorithm(int algorithm);

  // While the settings are read: the stored "Port" and "Alg".
  void RestoreSettings(int port, int trigger_algorithm);
  // Near the end of start-up: opens the restored port; any failure quietly selects None.
  void OpenStoredPort();
  HardwareSettings ExitValues() const;

  const std::vector<HardwareMenuItem>& Items() const { return m_items; }
  // The port chosen in the menu, stored at exit as "Port"; 0 = None.
  int SelectedPort() const { return m_selected_port; }
  bool AlgorithmItemsEnabled() const;

 private:
  void Check(int group, int value);
  void SetAlgorithmItemsEnabled(bool enabled);

  PortSelector& m_port;
  DsrTrigger& m_trigger;
  std::vector<HardwareMenuItem> m_items;
  int m_selected_port = 0;
};

}  // namespace kronvik
