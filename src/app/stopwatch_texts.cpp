/*
 * Turns the view state's enum values, flags and strings into translated captions, hints and
 * accessible names. The functions keep no state; each call looks its text up anew through tr.
 */
#include "app/stopwatch_texts.h"

#include <cstring>

namespace kronvik {

QString StopwatchTexts::StartStop(StartStopCaption caption) {
  switch (caption) {
    case StartStopCaption::kStart:
      return tr("START");
    case StartStopCaption::kStop:
      return tr("STOP");
    case StartStopCaption::kReset:
      return tr("RESET");
  }
  return {};
}

// The parameter's type needs its namespace because this method hides the enum of the same name;
// before :: lookup skips functions, so the body does not.
QString StopwatchTexts::PauseHint(kronvik::PauseHint hint) {
  return hint == PauseHint::kContinue ? tr("Continue") : tr("Pause");
}

QString StopwatchTexts::LedHint(kronvik::LedHint hint) {
  switch (hint) {
    case LedHint::kNone:
      return {};
    case LedHint::kCountDownOn:
      return LedState(true);
    case LedHint::kCountDownOff:
      return LedState(false);
  }
  return {};
}

QString StopwatchTexts::LedState(bool countdown) {
  return countdown ? tr("CountDown is ON") : tr("CountDown is OFF");
}

QString StopwatchTexts::SoundState(bool sound_on) {
  return sound_on ? tr("Sound on") : tr("Sound off");
}

QString StopwatchTexts::LapTimeTip(const std::string& lap_time) {
  // SyncSplitList sets no tooltip when this is empty.
  if (lap_time.empty()) return {};
  return tr("Lap time %1").arg(QString::fromStdString(lap_time));
}

QString StopwatchTexts::RunKept(const QString& path, int error, int kept) {
  // tr fills %n from kept first; the two-argument arg then replaces both %1 and %2 in one pass, so
  // a path containing "%2" stays intact.
  return tr("The run could not be written to the protocol file \"%1\":\n%2.\n\n"
            "%n run(s) are kept and written as soon as the file takes them again. Runs still "
            "kept when the program ends go to \"%1.unwritten\".",
            nullptr, kept)
      .arg(path, QString::fromLocal8Bit(std::strerror(error)));
}

}  // namespace kronvik
