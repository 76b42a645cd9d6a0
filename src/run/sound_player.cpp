/*
 * Creates one effect per sound up front, keyed by lower-case name, so Play only has to look one
 * up, stop the previous effect and start the new one.
 */
#include "run/sound_player.h"

#include <QSoundEffect>
#include <QUrl>

namespace kronvik {

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {
  for (const char* name : {"start", "stop", "lap", "reset", "cdown"}) {
    auto* effect = new QSoundEffect(this);
    effect->setSource(QUrl(QString("qrc:/art/%1.wav").arg(name)));
    m_effects.emplace(name, effect);
  }
}

void SoundPlayer::Play(const std::string& name) {
  const QString key = QString::fromStdString(name).toLower();
  const auto found = m_effects.find(key);
  // An unknown name leaves the current sound playing and the last name unchanged.
  if (found == m_effects.end()) return;
  if (m_playing) m_playing->stop();
  m_playing = found->second;
  m_playing->play();
  m_last = key;
}

}  // namespace kronvik
