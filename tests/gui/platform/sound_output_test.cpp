/*
 * Checks the embedded sounds and the stream the output reads from. The format test runs once per
 * table row and reads the WAVE header at fixed offsets; the stream test alternates Play and read
 * on one SoundStream and compares raw sample bytes.
 */
#include <QFile>
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

#include "platform/audio/sound_stream.h"

namespace kronvik {

// Reads the header of each embedded WAVE sound: the formats are part of what the
// program promises to play.
QByteArray Bytes(std::initializer_list<int16_t> samples) {
  // Copies the samples in the machine's own byte order, two bytes each.
  return QByteArray(reinterpret_cast<const char*>(std::data(samples)),
                    static_cast<qsizetype>(samples.size() * sizeof(int16_t)));
}

class SoundOutputTest : public QObject {
  Q_OBJECT

 private slots:
  void formats_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("milliseconds");
    QTest::newRow("start") << "start" << 11025 << 8 << 190;
    QTest::newRow("stop") << "stop" << 22050 << 8 << 30;
    QTest::newRow("lap") << "lap" << 22254 << 8 << 80;
    QTest::newRow("reset") << "reset" << 22050 << 8 << 240;
    QTest::newRow("cdown") << "cdown" << 22050 << 16 << 140;
  }

  void formats() {
    QFETCH(QString, name);
    QFETCH(int, rate);
    QFETCH(int, bits);
    QFETCH(int, milliseconds);
    QFile file(":/art/" + name + ".wav");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A 16-byte format chunk directly followed by the data chunk makes a 44-byte header; the
    // offsets below hold for that layout only.
    QVERIFY(bytes.size() > 44);
    QCOMPARE(bytes.mid(0, 4), QByteArray("RIFF"));
    QCOMPARE(bytes.mid(8, 4), QByteArray("WAVE"));
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    QCOMPARE(qFromLittleEndian<quint16>(data + 20), quint16(1));  // PCM
    QCOMPARE(qFromLittleEndian<quint16>(data + 22), quint16(1));  // mono
    QCOMPARE(int(qFromLittleEndian<quint32>(data + 24)), rate);
    QCOMPARE(int(qFromLittleEndian<quint16>(data + 34)), bits);
    QCOMPARE(bytes.mid(36, 4), QByteArray("data"));
    // With one channel a frame is bits / 8 bytes: at 16 bits, 6174 data bytes are 3087 frames, or
    // 140 ms at 22050 a second.
    const int frames = int(qFromLittleEndian<quint32>(data + 40)) / (bits / 8);
    // The samples must end the file; a further chunk or a pad byte fails here.
    QCOMPARE(bytes.size(), 44 + frames * bits / 8);
    QVERIFY(qAbs(frames * 1000.0 / rate - milliseconds) < 1.0);
  }

  // What the output reads: the sound, its tail of silence, then nothing until the next one;
  // a new sound starts from its beginning.
  void streamGivesTheSoundThenSilenceThenWaits() {
    const std::vector<int16_t> first = {1, 2, 3};
    const std::vector<int16_t> second = {7, 8};
    SoundStream stream;
    stream.SetTail(4);
    QSignalSpy ready(&stream, &QIODevice::readyRead);
    QCOMPARE(stream.read(16), QByteArray());
    stream.Play(first);
    QCOMPARE(ready.size(), 1);
    // Three samples of two bytes plus the tail, which is counted in bytes: 6 + 4 = 10.
    QCOMPARE(stream.bytesAvailable(), 10);
    QCOMPARE(stream.read(4), Bytes({1, 2}));
    stream.Play(second);
    // The unread 3 and its silence are dropped; the four tail bytes come out as two zero samples.
    QCOMPARE(stream.read(16), Bytes({7, 8, 0, 0}));
    QCOMPARE(stream.read(16), QByteArray());
    QVERIFY(stream.atEnd());
  }
};

}  // namespace kronvik

QTEST_MAIN(kronvik::SoundOutputTest)
#include "sound_output_test.moc"
