#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>

#include "core/stopwatch/stopwatch_view_state.h"

namespace kronvik {

// The words of the stopwatch window in the user's language: the captions and hints the model
// hands out as values, and what a screen reader says of the controls.
class StopwatchTexts {
  Q_DECLARE_TR_FUNCTIONS(StopwatchTexts)

 public:
  static QString StartStop(StartStopCaption caption);
  static QString PauseHint(kronvik::PauseHint hint);
  static QString LedHint(kronvik::LedHint hint);
  // The mode LED's accessible name: the mode it shows.
  static QString LedState(bool countdown);
  // The sound button's accessible name: whether the sound is on.
  static QString SoundState(bool sound_on);
  // The tooltip of a split list entry with its own lap time; empty for an entry without one.
  static QString LapTimeTip(const std::string& lap_time);
  // The warning when the protocol file at path did not take a run, errno error telling why;
  // kept runs are waiting.
  static QString RunKept(const QString& path, int error, int kept);
};

}  // namespace kronvik
