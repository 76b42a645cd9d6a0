#pragma once

namespace kronvik {

// The run control as the hardware trigger sees it. The run state tag is that of the
// START/STOP/RESET button; the trigger writes it directly before invoking the command.
class TriggerTarget {
 public:
  static constexpr int kReady = 0;
  static constexpr int kRunning = 1;
  static constexpr int kStopped = 2;

  virtual ~TriggerTarget() = default;
  virtual int RunStateTag() const = 0;
  // Changes neither caption nor colour; the command that follows updates them.
  virtual void SetRunStateTag(int tag) = 0;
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
