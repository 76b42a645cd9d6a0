#pragma once

#include <QObject>
#include <QString>

#include <map>
#include <string>

class QSoundEffect;

namespace kronvik {

// Plays the program's five short sounds by name ("start", "stop", "lap", "reset",
// "cdown", compared without regard to case). A new sound cuts off the one still
// playing; without an audio device nothing is heard and nothing is reported.
class SoundPlayer : public QObject {
  Q_OBJECT

 public:
  explicit SoundPlayer(QObject* parent = nullptr);

  void Play(const std::string& name);
  // The name of the sound started last, empty before the first.
  const QString& LastPlayed() const { return m_last; }

 private:
  std::map<QString, QSoundEffect*> m_effects;
  QSoundEffect* m_playing = nullptr;
  QString m_last;
};

}  // namespace kronvik
