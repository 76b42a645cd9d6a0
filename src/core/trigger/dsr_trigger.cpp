#include "core/trigger/dsr_trigger.h"

namespace kronvik {

void DsrTrigger::SetAlgorithm(int algorithm) {
  const bool known = algorithm >= 0 && algorithm <= static_cast<int>(TriggerAlgorithm::kWithLap);
  m_algorithm = known ? static_cast<TriggerAlgorithm>(algorithm) : TriggerAlgorithm::kOnOff;
}

void DsrTrigger::OnDsrEvent(uint32_t modem_status) {
  // The whole word is compared: changes that merged back to the old level are no event.
  if (modem_status == m_last_status) return;
  m_last_status = modem_status;
  const bool dsr_on = (modem_status & kMsDsrOn) != 0;
  switch (m_algorithm) {
    case TriggerAlgorithm::kOnOff:
      if (dsr_on) m_target.InvokeStartStopReset();
      break;
    case TriggerAlgorithm::kOffOn:
      if (!dsr_on) m_target.InvokeStartStopReset();
      break;
    case TriggerAlgorithm::kOn:
      dsr_on ? StartingEdge() : StoppingEdge();
      break;
    case TriggerAlgorithm::kOff:
      dsr_on ? StoppingEdge() : StartingEdge();
      break;
    case TriggerAlgorithm::kWithLap:
      WithLap(dsr_on);
      break;
  }
}

// Starts a run; one in progress restarts from zero without a stop being recorded.
void DsrTrigger::StartingEdge() {
  if (m_target.State() == RunState::kStopped) m_target.HideAndClearSplitList();
  m_target.SetState(RunState::kReady);
  m_target.InvokeStartStopReset();
}

// Stops the run in progress. With no run in progress there is nothing to stop: forcing
// RUNNING would measure from a stale start and list and log a run that never happened.
void DsrTrigger::StoppingEdge() {
  if (m_target.State() != RunState::kRunning) return;
  m_target.InvokeStartStopReset();
  // A countdown stop only holds the run (back to READY); resume it at once.
  if (m_target.State() != RunState::kStopped) m_target.InvokeStartStopReset();
}

void DsrTrigger::WithLap(bool dsr_on) {
  if (!m_target.LapEnabled()) {
    m_target.InvokeStartStopReset();
    return;
  }
  if (!dsr_on) return;
  const int limit = m_target.LapLimit();
  if (limit != 0 && m_target.SplitEntryCount() >= limit) {
    // Further on edges record nothing; the next change of either direction stops.
    m_target.DisableLap();
    return;
  }
  m_target.InvokeLap();
}

}  // namespace kronvik
