#include "platform/global_hot_keys.h"

#include <QtTest>

using namespace kronvik;

// Where the display is not an X server (here the offscreen platform) nothing can grab a key:
// switching the hot keys on and off and adding entries while they are on must neither touch
// a connection that is not there nor print anything. Presses are tested against a real X
// server in the x11 tests.
class GlobalHotKeysWithoutX11Test : public QObject {
  Q_OBJECT

 private slots:
  void switchingOnAndOffIsSilent() {
    static QStringList messages;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; });
    {
      GlobalHotKeys hot_keys;
      hot_keys.Add(Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
      hot_keys.SetActive(true);
      hot_keys.Add(Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier);
      QVERIFY(hot_keys.Active());
      hot_keys.SetActive(false);
      QVERIFY(!hot_keys.Active());
      hot_keys.SetActive(true);
    }
    qInstallMessageHandler(previous);
    QCOMPARE(messages, QStringList{});
  }
};

QTEST_MAIN(GlobalHotKeysWithoutX11Test)
#include "hot_keys_without_x11_test.moc"
