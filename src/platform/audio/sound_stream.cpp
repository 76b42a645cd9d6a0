/*
 * Feeds an audio output from sample buffers it only points to: Play aims the stream at a sound,
 * and each read copies what is left of it, then zeros for the tail, then gives 0 bytes until the
 * next Play.
 */
#include "platform/audio/sound_stream.h"

#include <algorithm>
#include <cstring>

namespace kronvik {

SoundStream::SoundStream(QObject* parent) : QIODevice(parent) {
  open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void SoundStream::Play(const std::vector<int16_t>& samples) {
  m_samples = &samples;
  m_position = 0;
  emit readyRead();  // wakes an output that found nothing before
}

qint64 SoundStream::bytesAvailable() const {
  if (!m_samples) return 0;
  const auto sound = static_cast<qint64>(m_samples->size() * sizeof(int16_t));
  return sound + m_tail - m_position + QIODevice::bytesAvailable();
}

qint64 SoundStream::readData(char* data, qint64 max_size) {
  if (!m_samples) return 0;
  const auto sound = static_cast<qint64>(m_samples->size() * sizeof(int16_t));
  // With 1000 bytes of sound, a tail of 400 and the position at 900, a read of 300 takes 100 bytes
  // of sound and 200 zeros.
  const qint64 count = std::min(max_size, sound + m_tail - m_position);
  const qint64 from_sound = std::clamp(sound - m_position, qint64{0}, count);
  if (from_sound > 0) {
    std::memcpy(data, reinterpret_cast<const char*>(m_samples->data()) + m_position,
                static_cast<size_t>(from_sound));
  }
  std::memset(data + from_sound, 0, static_cast<size_t>(count - from_sound));
  m_position += count;
  return count;
}

qint64 SoundStream::writeData(const char*, qint64) { return -1; }

}  // namespace kronvik
