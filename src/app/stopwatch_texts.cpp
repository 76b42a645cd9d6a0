#include "app/stopwatch_texts.h"

namespace kronvik {

QString StartStopText(StartStopCaption caption) {
  switch (caption) {
    case StartStopCaption::kStart:
      return "START";
    case StartStopCaption::kStop:
      return "STOP";
    case StartStopCaption::kReset:
      return "RESET";
  }
  return {};
}

QString PauseHintText(PauseHint hint) {
  return hint == PauseHint::kContinue ? QString("Continue") : QString("Pause");
}

QString LedHintText(LedHint hint) {
  switch (hint) {
    case LedHint::kNone:
      return {};
    case LedHint::kCountDownOn:
      return "CountDown is ON";
    case LedHint::kCountDownOff:
      return "CountDown is OFF";
  }
  return {};
}

QString LapTimeTip(const std::string& lap_time) {
  if (lap_time.empty()) return {};
  return "Lap time " + QString::fromStdString(lap_time);
}

}  // namespace kronvik
