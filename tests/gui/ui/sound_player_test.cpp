#include <QtTest>

#include "ui/sound_player.h"

namespace kronvik {

class SoundPlayerTest : public QObject {
  Q_OBJECT

 private slots:
  // The test has no sound output module beside it: nothing is heard, nothing fails, and the
  // names still count.
  void namesCompareWithoutCaseAndUnknownNamesAreSilent() {
    SoundPlayer player;
    player.Play("START");
    QCOMPARE(player.LastPlayed(), QString("start"));
    player.Play("nosuchsound");
    QCOMPARE(player.LastPlayed(), QString("start"));
    player.Play("Lap");
    QCOMPARE(player.LastPlayed(), QString("lap"));
  }
};

}  // namespace kronvik

QTEST_MAIN(kronvik::SoundPlayerTest)
#include "sound_player_test.moc"
