#include "ui/sound_player.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>

#include "core/audio/wave_samples.h"
#include "ui/sound_stream.h"

namespace kronvik {
namespace {

constexpr int kFallbackRate = 44100;
// The output's buffer: a new sound is heard this much after it was asked for at most.
constexpr int kBufferMilliseconds = 60;

}  // namespace

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent), m_stream(new SoundStream(this)) {
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  QAudioFormat format;
  // The device's own rate, so that nothing is converted again on the way.
  const int rate = device.isNull() ? 0 : device.preferredFormat().sampleRate();
  format.setSampleRate(rate > 0 ? rate : kFallbackRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);

  for (const char* name : {"start", "stop", "lap", "reset", "cdown"}) {
    QFile file(QString(":/art/%1.wav").arg(name));
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QByteArray bytes = file.readAll();
    if (auto samples =
            DecodeWave(std::string_view(bytes.constData(), bytes.size()), format.sampleRate())) {
      m_sounds.emplace(name, std::move(*samples));
    }
  }

  if (device.isNull()) return;
  m_sink = new QAudioSink(device, format, this);
  m_sink->setBufferSize(format.bytesForDuration(kBufferMilliseconds * 1000));
  // Paused while nothing plays, so that the sound device may sleep. By then the output has
  // taken the whole tail of silence, and nothing else is left in its buffer.
  connect(m_sink, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
    if (state == QAudio::IdleState && m_stream->bytesAvailable() == 0) m_sink->suspend();
  });
  m_sink->start(m_stream);
  m_stream->SetTail(m_sink->bufferSize());
}

void SoundPlayer::Play(const std::string& name) {
  const QString key = QString::fromStdString(name).toLower();
  const auto found = m_sounds.find(key);
  if (found == m_sounds.end()) return;
  m_last = key;
  // The sound first: resuming reports an idle output, which must find it waiting.
  m_stream->Play(found->second);
  if (m_sink && m_sink->state() == QAudio::SuspendedState) m_sink->resume();
}

}  // namespace kronvik
