/*
 * Takes a GlobalHotKeys through adding, switching on, off and on again while a message handler
 * collects Qt's messages, then expects no Pressed signal and an empty list.
 */
#include "platform/global_hot_keys.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kronvik;

// Without X11 (here the offscreen platform) the hot keys are a silent no-op.
class SysHotKeyTest : public QObject {
  Q_OBJECT

 private slots:
  void withoutX11ItDoesNothingAndReportsNothing() {
    // Static, because the handler must be a plain function pointer and its lambda can capture
    // nothing.
    static QStringList messages;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; });
    {
      GlobalHotKeys hot_keys;
      QSignalSpy spy(&hot_keys, &GlobalHotKeys::Pressed);
      hot_keys.Add(Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
      hot_keys.SetActive(true);
      hot_keys.Add(Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier);
      QVERIFY(hot_keys.Active());
      QTest::qWait(50);
      hot_keys.SetActive(false);
      hot_keys.SetActive(true);
      QCOMPARE(spy.count(), 0);
    }
    // Put back after the inner scope, so messages from the destructor are collected too.
    qInstallMessageHandler(previous);
    QCOMPARE(messages, QStringList{});
  }
};

QTEST_MAIN(SysHotKeyTest)
#include "global_hot_keys_test.moc"
