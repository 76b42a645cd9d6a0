#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class QAudioSink;

namespace kronvik {

class SoundStream;

// Plays the program's five short sounds by name ("start", "stop", "lap", "reset",
// "cdown", compared without regard to case), each whole from its first play: the samples are
// decoded once and one audio output stays open. A new sound cuts off the one still playing;
// without an audio device nothing is heard and nothing is reported.
class SoundPlayer : public QObject {
  Q_OBJECT

 public:
  explicit SoundPlayer(QObject* parent = nullptr);

  void Play(const std::string& name);
  // The name of the sound started last, empty before the first.
  const QString& LastPlayed() const { return m_last; }

 private:
  std::map<QString, std::vector<int16_t>> m_sounds;
  SoundStream* m_stream = nullptr;
  QAudioSink* m_sink = nullptr;  // none without an audio device
  QString m_last;
};

}  // namespace kronvik
