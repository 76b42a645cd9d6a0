/*
 * Turns a sound name into playback, holding one accepted name in m_waiting until Loaded has
 * created m_output.
 */
#include "ui/sound_player.h"

#include <algorithm>
#include <utility>

namespace kronvik {

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Start() {
  if (std::exchange(m_started, true)) return;
  m_loading.Start(
      [folders = ProgramModuleFolders()](std::stop_token) {
        return LoadProgramModule(folders, kSoundOutputModule, kCreateSoundOutputSymbol);
      },
      [this](const ProgramModule& module) { Loaded(module); });
}

void SoundPlayer::Loaded(const ProgramModule& module) {
  // m_started stays true after a failed load, so nothing retries it; later sounds merely replace
  // m_waiting.
  if (module.entry == nullptr) return;
  m_output.reset(module.Entry<CreateSoundOutput>()());
  if (!m_waiting.empty()) m_output->Play(std::exchange(m_waiting, {}));
}

void SoundPlayer::Play(const std::string& name) {
  const QString key = QString::fromStdString(name).toLower();
  const std::string known = key.toStdString();
  // An unknown name leaves both m_last and a waiting sound as they were.
  if (std::find(kSoundNames.begin(), kSoundNames.end(), known) == kSoundNames.end()) return;
  m_last = key;
  if (m_output) {
    m_output->Play(known);
    return;
  }
  // Stored before Start, so Loaded finds it whenever loading ends.
  m_waiting = known;
  Start();
}

}  // namespace kronvik
