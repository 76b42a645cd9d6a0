/*
 * Adapts the run control to the interface the hardware trigger works with, by passing each call
 * straight on.
 */
#pragma once

#include "hardware/trigger_target.h"
#include "run/run_control.h"

namespace kronvik {

// The run control seen through the hardware trigger's eyes.
class RunTriggerTarget : public TriggerTarget {
 public:
  explicit RunTriggerTarget(RunControl& run) : m_run(run) {}

  int RunStateTag() const override { return m_run.RunStateTag(); }
  // Writes to the same object the Invoke commands run on, so a tag set just before a command is
  // already in place when it starts.
  void SetRunStateTag(int tag) override { m_run.SetRunStateTag(tag); }
  bool LapEnabled() const override { return m_run.LapEnabled(); }
  void DisableLap() override { m_run.DisableLap(); }
  int LapLimit() const override { return m_run.LapLimit(); }
  int SplitEntryCount() const override { return m_run.SplitCount(); }
  void HideAndClearSplitList() override { m_run.HideAndClearSplits(); }
  void InvokeSSR() override { m_run.InvokeSSR(); }
  void InvokeLAP() override { m_run.InvokeLAP(); }

 private:
  // Held by reference and not owned, so the run control must outlive this adapter.
  RunControl& m_run;
};

}  // namespace kronvik
