#include "core/trigger/hardware_menu_model.h"

#include <exception>
#include <iterator>

#include "core/message/user_message.h"

namespace kronvik {

namespace {

constexpr const char* kAlgorithmCaptions[] = {
    KRONVIK_TRANSLATE_NOOP("HardwareMenu", "0   On/Off"),
    KRONVIK_TRANSLATE_NOOP("HardwareMenu", "1   Off/On"),
    KRONVIK_TRANSLATE_NOOP("HardwareMenu", "2   On"),
    KRONVIK_TRANSLATE_NOOP("HardwareMenu", "3   Off"),
    KRONVIK_TRANSLATE_NOOP("HardwareMenu", "4   With LAP")};

}  // namespace

HardwareMenuModel::HardwareMenuModel(PortSelector& port, DsrTrigger& trigger)
    : m_port(port), m_trigger(trigger) {
  m_items.push_back(
      {KRONVIK_TRANSLATE_NOOP("HardwareMenu", "None"), true, 0, kPortGroup, true, true});
  m_items.push_back({"", false, 0, kSeparatorGroup, true, false});
  int algorithm = 0;
  for (const char* caption : kAlgorithmCaptions) {
    m_items.push_back({caption, true, algorithm, kAlgorithmGroup, false, algorithm == 0});
    ++algorithm;
  }
}

void HardwareMenuModel::BuildHardwareMenu(const std::function<bool(int port)>& port_present) {
  std::vector<HardwareMenuItem> ports;
  int highest = 0;
  for (int n = 1; n <= kHighestPort; ++n) {
    const bool present = port_present(n);
    ports.push_back({"COM" + std::to_string(n), false, n, kPortGroup, present, false});
    if (present) highest = n;
  }
  m_items.insert(std::next(m_items.begin()), ports.begin(), ports.begin() + highest);
}

void HardwareMenuModel::ChoosePort(int port) {
  Check(kPortGroup, port);
  m_selected_port = port;
  // None only changes the stored choice; an open port keeps triggering until the end.
  if (port <= 0) return;
  m_port.SetPort(port);
  m_port.Open();
  SetAlgorithmItemsEnabled(m_port.Connected());
}

void HardwareMenuModel::ChooseAlgorithm(int algorithm) {
  m_trigger.SetAlgorithm(algorithm);
  Check(kAlgorithmGroup, m_trigger.Algorithm());
}

void HardwareMenuModel::RestoreSettings(int port, int trigger_algorithm) {
  m_selected_port = port;
  ChooseAlgorithm(trigger_algorithm);
  if (port > 0) Check(kPortGroup, port);
}

void HardwareMenuModel::OpenStoredPort() {
  if (m_selected_port > 0) {
    try {
      ChoosePort(m_selected_port);
      return;
    } catch (const std::exception&) {
      // A stored port that is gone or busy is not worth a message at start-up.
    }
  }
  ChoosePort(0);
}

HardwareSettings HardwareMenuModel::ExitValues() const {
  return {m_selected_port, m_trigger.Algorithm(), m_trigger.LapLimit()};
}

// The five algorithm items are always enabled together; the last item is one of them.
bool HardwareMenuModel::AlgorithmItemsEnabled() const { return m_items.back().enabled; }

// Checking a radio item unchecks the rest of its group. A value without an item (a
// stored port that was not found) leaves the group as it is.
void HardwareMenuModel::Check(int group, int value) {
  HardwareMenuItem* chosen = nullptr;
  for (auto& item : m_items) {
    if (item.radio_group == group && item.value == value) chosen = &item;
  }
  if (chosen == nullptr) return;
  for (auto& item : m_items) {
    if (item.radio_group == group) item.checked = false;
  }
  chosen->checked = true;
}

void HardwareMenuModel::SetAlgorithmItemsEnabled(bool enabled) {
  for (auto& item : m_items) {
    if (item.radio_group == kAlgorithmGroup) item.enabled = enabled;
  }
}

}  // namespace kronvik
