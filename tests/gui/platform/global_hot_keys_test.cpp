#include "platform/global_hot_keys.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kronvik;

// Without X11 (here the offscreen platform) the hot keys are a silent no-op.
class SysHotKeyTest : public QObject {
  Q_OBJECT

 private slots:
  void withoutX11ItDoesNothingAndReportsNothing() {
    static QStringList messages;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; });
    {
      GlobalHotKeys hotKeys;
      QSignalSpy spy(&hotKeys, &GlobalHotKeys::pressed);
      hotKeys.Add(Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
      hotKeys.SetActive(true);
      hotKeys.Add(Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier);
      QVERIFY(hotKeys.Active());
      QTest::qWait(50);
      hotKeys.SetActive(false);
      hotKeys.SetActive(true);
      QCOMPARE(spy.count(), 0);
    }
    qInstallMessageHandler(previous);
    QCOMPARE(messages, QStringList{});
  }
};

QTEST_MAIN(SysHotKeyTest)
#include "global_hot_keys_test.moc"
