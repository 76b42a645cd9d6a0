#pragma once

#include <cstdint>
#include <optional>

#include "core/stopwatch/stopwatch.h"
#include "core/trigger/trigger_target.h"

namespace kronvik {

// The run control seen through the hardware trigger's eyes. The commands go by the clock count
// of the edge being handled, when there is one, not by the moment they run.
class StopwatchTriggerTarget : public TriggerTarget {
 public:
  explicit StopwatchTriggerTarget(Stopwatch& run) : m_run(run) {}

  // The count the port stamped the event in hand with; nothing: read the clock.
  void SetEdgeCount(std::optional<int64_t> count) { m_edge = count; }

  RunState State() const override { return m_run.State(); }
  void SetState(RunState state) override { m_run.SetState(state); }
  bool LapEnabled() const override { return m_run.View().lap_enabled; }
  void DisableLap() override { m_run.DisableLap(); }
  int LapLimit() const override { return m_run.LapLimit(); }
  int SplitEntryCount() const override { return m_run.SplitCount(); }
  void HideAndClearSplitList() override { m_run.HideAndClearSplits(); }
  void InvokeStartStopReset() override {
    m_edge ? m_run.InvokeStartStopResetAt(*m_edge) : m_run.InvokeStartStopReset();
  }
  void InvokeLap() override { m_edge ? m_run.InvokeLapAt(*m_edge) : m_run.InvokeLap(); }

 private:
  Stopwatch& m_run;
  std::optional<int64_t> m_edge;
};

}  // namespace kronvik
