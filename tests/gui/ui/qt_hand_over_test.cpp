#include "ui/qt_hand_over.h"

#include <QCoreApplication>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <thread>

#include "core/serial/serial_port.h"
#include "support/fake_serial_device.h"

using namespace kronvik;

class QtHandOverTest : public QObject {
  Q_OBJECT

 private slots:
  // A post from another thread runs in the GUI thread through the event loop; the poster waits.
  void postRunsInTheGuiThread() {
    QtHandOver hand_over;
    const std::atomic<bool> keep = false;
    std::atomic<bool> posted = false;
    QThread* ran_in = nullptr;
    std::thread poster([&] {
      hand_over.Core().Post([&] { ran_in = QThread::currentThread(); }, keep);
      posted = true;
    });
    QTRY_VERIFY(posted);
    poster.join();
    QCOMPARE(ran_in, QCoreApplication::instance()->thread());
  }

  void dsrChangesReachTheHandlerThroughTheEventLoop() {
    QtHandOver hand_over;
    auto device = std::make_unique<FakeSerialDevice>();
    FakeSerialDevice& lines = *device;
    SerialPort port(std::move(device), hand_over.Core());
    port.SetEvents({SerialEvent::kDsr});
    QList<uint32_t> seen;
    port.on_dsr = [&](SerialPort& sender) {
      QCOMPARE(QThread::currentThread(), QCoreApplication::instance()->thread());
      seen.append(sender.ModemStatus());
    };
    port.Open();
    lines.SetModemStatus(kMsDsrOn);
    QTRY_COMPARE(seen.size(), 1);
    lines.SetModemStatus(0);
    QTRY_COMPARE(seen.size(), 2);
    QCOMPARE(seen, (QList<uint32_t>{kMsDsrOn, 0}));
  }

  // The event loop has not run since the event thread posted: Close serves that post itself, and
  // the queued wake-up finds nothing left to do.
  void closeServesAPendingPostInsteadOfWaitingForTheLoop() {
    QtHandOver hand_over;
    auto device = std::make_unique<FakeSerialDevice>();
    FakeSerialDevice& lines = *device;
    SerialPort port(std::move(device), hand_over.Core());
    int dsr = 0;
    int closed = 0;
    port.on_dsr = [&](SerialPort&) { ++dsr; };
    port.on_close = [&](SerialPort&) { ++closed; };
    port.Open();
    lines.SetModemStatus(kMsDsrOn);
    // No events are processed here until the event thread has posted.
    while (!hand_over.Core().Pending()) std::this_thread::yield();
    port.Close();
    QCOMPARE(dsr, 1);
    QCOMPARE(closed, 1);
    QCoreApplication::processEvents();
    QCOMPARE(dsr, 1);
  }
};

QTEST_MAIN(QtHandOverTest)
#include "qt_hand_over_test.moc"
