#pragma once

namespace kronvik {

// Where a run stands; the START/STOP/RESET button shows the command that leaves the state:
// READY shows "START", RUNNING "STOP" and STOPPED "RESET".
enum class RunState { kReady, kRunning, kStopped };

}  // namespace kronvik
