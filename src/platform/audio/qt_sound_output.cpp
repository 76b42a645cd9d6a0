#include "platform/audio/qt_sound_output.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>

#include "core/audio/wave_samples.h"
#include "platform/audio/sound_stream.h"

namespace kronvik {
namespace {

constexpr int kFallbackRate = 44100;
// The output's buffer: a new sound is heard this much after it was asked for at most.
constexpr int kBufferMilliseconds = 60;

}  // namespace

QtSoundOutput::QtSoundOutput() : m_stream(new SoundStream(this)) {
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  QAudioFormat format;
  // The device's own rate, so that nothing is converted again on the way.
  const int rate = device.isNull() ? 0 : device.preferredFormat().sampleRate();
  format.setSampleRate(rate > 0 ? rate : kFallbackRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);

  // The program's resources hold the sounds; they are the process's, so the module reads them.
  for (const char* name : kSoundNames) {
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

void QtSoundOutput::Play(const std::string& name) {
  const auto found = m_sounds.find(name);
  if (found == m_sounds.end()) return;
  // The sound first: resuming reports an idle output, which must find it waiting.
  m_stream->Play(found->second);
  if (m_sink && m_sink->state() == QAudio::SuspendedState) m_sink->resume();
}

}  // namespace kronvik
