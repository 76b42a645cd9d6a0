#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <string>

#include "platform/audio/sound_output.h"
#include "ui/background_task.h"
#include "ui/program_module.h"

namespace kronvik {

// Plays the program's five short sounds by name, compared without regard to case. The sound
// output and its audio libraries are a module loaded in the background by Start, after the
// window is up, or by the first sound: a sound asked for before the output is ready plays,
// whole, as soon as it is (a newer one takes its place). Without the module or an audio device
// nothing is heard and nothing is reported.
class SoundPlayer : public QObject {
  Q_OBJECT

 public:
  explicit SoundPlayer(QObject* parent = nullptr);
  ~SoundPlayer() override;

  // Loads the output; once is enough, later calls do nothing.
  void Start();
  void Play(const std::string& name);
  // The name of the sound asked for last, empty before the first.
  const QString& LastPlayed() const { return m_last; }

 private:
  void Loaded(const ProgramModule& module);

  BackgroundTask<ProgramModule> m_loading{this};
  bool m_started = false;
  std::unique_ptr<SoundOutput> m_output;
  // The sound asked for while the output was loading.
  std::string m_waiting;
  QString m_last;
};

}  // namespace kronvik
