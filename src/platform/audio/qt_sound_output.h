#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/sound_output.h"

class QAudioSink;

namespace kronvik {

class SoundStream;

// The sounds through Qt Multimedia: the samples are decoded once and one audio output stays
// open, paused while nothing plays.
class QtSoundOutput final : public QObject, public SoundOutput {
  Q_OBJECT

 public:
  QtSoundOutput();

  void Play(const std::string& name) override;

 private:
  std::map<std::string, std::vector<int16_t>> m_sounds;
  SoundStream* m_stream = nullptr;
  QAudioSink* m_sink = nullptr;  // none without an audio device
};

}  // namespace kronvik
