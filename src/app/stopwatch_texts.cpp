#include "app/stopwatch_texts.h"

#include <cstring>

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

QString RunKeptText(const QString& path, int error, int kept) {
  return QString(
             "The run could not be written to the protocol file \"%1\":\n%2.\n\n"
             "%3 run(s) are kept and written as soon as the file takes them again. Runs still "
             "kept when the program ends go to \"%1.unwritten\".")
      .arg(path, QString::fromLocal8Bit(std::strerror(error)))
      .arg(kept);
}

}  // namespace kronvik
