#pragma once

#include <QString>

#include <string>

#include "core/stopwatch/stopwatch_view_state.h"

namespace kronvik {

// The texts of the stopwatch's captions and hints, which the model hands out as values.
QString StartStopText(StartStopCaption caption);
QString PauseHintText(PauseHint hint);
QString LedHintText(LedHint hint);
// The tooltip of a split list entry with its own lap time; empty for an entry without one.
QString LapTimeTip(const std::string& lap_time);
// The warning when the protocol file at path did not take a run, errno error telling why; kept
// runs are waiting.
QString RunKeptText(const QString& path, int error, int kept);

}  // namespace kronvik
