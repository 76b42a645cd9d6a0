#pragma once

#include <QIODevice>

#include <cstdint>
#include <vector>

namespace kronvik {

// What the audio output reads: the sound playing now, then a stretch of silence, then
// nothing until the next sound. The output starts playing only once it holds a full buffer,
// so the silence lets a sound shorter than the buffer play at once and whole.
class SoundStream : public QIODevice {
  Q_OBJECT

 public:
  explicit SoundStream(QObject* parent = nullptr);

  // Plays samples from their start, cutting off the sound before. samples must outlive the
  // playing.
  void Play(const std::vector<int16_t>& samples);
  // The silence after each sound, in bytes.
  void SetTail(qint64 bytes) { m_tail = bytes; }

  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override;

 protected:
  qint64 readData(char* data, qint64 max_size) override;
  qint64 writeData(const char* data, qint64 max_size) override;

 private:
  const std::vector<int16_t>* m_samples = nullptr;
  qint64 m_position = 0;  // bytes of sound and tail read so far
  qint64 m_tail = 0;
};

}  // namespace kronvik
