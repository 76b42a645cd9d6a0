#pragma once

#include "core/stopwatch/run_state.h"

namespace kronvik {

// The stopwatch as the hardware trigger sees it. The trigger may write the run state directly
// before invoking START/STOP/RESET, which then acts on that state.
class TriggerTarget {
 public:
  virtual ~TriggerTarget() = default;
  virtual RunState State() const = 0;
  // Changes neither caption nor colour; the command that follows updates them.
  virtual void SetState(RunState state) = 0;
  // The Lap button's enabled state (the Lap menu item follows it).
  virtual bool LapEnabled() const = 0;
  virtual void DisableLap() = 0;
  // Hardware lap limit: split-list entry count at which hardware laps stop; 0 = none.
  virtual int LapLimit() const = 0;
  virtual int SplitEntryCount() const = 0;
  virtual void HideAndClearSplitList() = 0;
  // The Start/Stop/Reset command through its menu item.
  virtual void InvokeStartStopReset() = 0;
  // The Lap command through its menu item: does nothing while that item is disabled.
  virtual void InvokeLap() = 0;
};

}  // namespace kronvik
