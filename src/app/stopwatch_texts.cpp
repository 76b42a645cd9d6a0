#include "app/stopwatch_texts.h"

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
  if (lap_time.empty()) return {};
  return tr("Lap time %1").arg(QString::fromStdString(lap_time));
}

}  // namespace kronvik
