#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <memory>

#include "app/stopwatch_window.h"
#include "core/clock/counter_clock.h"
#include "platform/dbus/screen_saver_inhibitor.h"
#include "stopwatch_window_rig.h"
#include "support/fake_settings_store.h"

namespace kronvik {

// The desktop's screen saver service as a stand-in that records the calls. It answers on a
// thread of its own, so a caller that blocks on the main thread still gets its answer.
class FakeScreenSaver : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

 public:
  QList<uint> Inhibited() const {
    QMutexLocker lock(&m_mutex);
    return m_inhibited;
  }
  QList<uint> Released() const {
    QMutexLocker lock(&m_mutex);
    return m_released;
  }
  QString Application() const {
    QMutexLocker lock(&m_mutex);
    return m_application;
  }

 public slots:
  uint Inhibit(const QString& application, const QString& reason) {
    QMutexLocker lock(&m_mutex);
    m_application = application;
    Q_UNUSED(reason);
    m_inhibited << 100 + m_inhibited.size();
    return m_inhibited.back();
  }
  void UnInhibit(uint cookie) {
    QMutexLocker lock(&m_mutex);
    m_released << cookie;
  }

 private:
  mutable QMutex m_mutex;
  QList<uint> m_inhibited;
  QList<uint> m_released;
  QString m_application;
};

// The desktop portal's Inhibit as a stand-in: each hold is a request object below
// kRequests, closed to give the hold back. Answers on a thread of its own like the screen saver.
class FakeInhibitPortal : public QDBusVirtualObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")

 public:
  static constexpr char kPath[] = "/org/freedesktop/portal/desktop";
  static constexpr char kRequests[] = "/org/freedesktop/portal/desktop/request";

  // The flags of each Inhibit and the handle it gave.
  QList<std::pair<uint, QString>> Inhibited() const {
    QMutexLocker lock(&m_mutex);
    return m_inhibited;
  }
  QStringList Closed() const {
    QMutexLocker lock(&m_mutex);
    return m_closed;
  }

  // The request objects' Close.
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.interface() != "org.freedesktop.portal.Request" || message.member() != "Close")
      return false;
    QMutexLocker lock(&m_mutex);
    m_closed << message.path();
    return connection.send(message.createReply());
  }
  QString introspect(const QString&) const override { return {}; }

 public slots:
  QDBusObjectPath Inhibit(const QString& window, uint flags, const QVariantMap& options) {
    Q_UNUSED(window);
    QMutexLocker lock(&m_mutex);
    const QString handle =
        QString(kRequests) + "/caller/" + options.value("handle_token").toString();
    m_inhibited.append({flags, handle});
    return QDBusObjectPath(handle);
  }

 private:
  mutable QMutex m_mutex;
  QList<std::pair<uint, QString>> m_inhibited;
  QStringList m_closed;
};

namespace {

// A bus of our own with no services to start, so nothing from the machine answers.
constexpr char kBusConfig[] =
    "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
    "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
    "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>";

}  // namespace

class ScreenSaverInhibitorTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(m_dir.isValid());
    const QString config = m_dir.filePath("bus.conf");
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kBusConfig);
    file.close();
    m_daemon = std::make_unique<QProcess>();
    m_daemon->start("dbus-daemon",
                    {"--config-file=" + config, "--nofork", "--print-address=1", "--nopidfile"});
    QVERIFY(m_daemon->waitForReadyRead(10000));
    const QString address = QString::fromUtf8(m_daemon->readLine()).trimmed();
    m_service = QDBusConnection::connectToBus(address, "service");
    m_client = QDBusConnection::connectToBus(address, "client");
    m_address = address;
    QVERIFY(m_service.isConnected() && m_client.isConnected());
    // Nothing from here on may be reported, whatever the bus does; the main window's own
    // platform warnings aside.
    if (QTest::currentTestFunction() !=
        QStringLiteral("aRunOfTheMainWindowHoldsTheScreenWhileItCounts"))
      QTest::failOnWarning(QRegularExpression(".*"));
  }

  void cleanup() {
    StopFake();
    QDBusConnection::disconnectFromBus("service");
    QDBusConnection::disconnectFromBus("client");
    m_daemon->terminate();
    m_daemon->waitForFinished();
  }

  void holdsTheScreenWhileWantedAndGivesTheSameCookieBack() {
    StartFake();
    ScreenSaverInhibitor inhibitor(m_client);
    inhibitor.SetWanted(true);
    inhibitor.SetWanted(true);
    QTRY_VERIFY(inhibitor.Holding());
    QTest::qWait(100);
    QCOMPARE(m_fake->Inhibited().size(), 1);
    QCOMPARE(m_fake->Application(), QString("Kronvik"));
    inhibitor.SetWanted(false);
    inhibitor.SetWanted(false);
    QVERIFY(!inhibitor.Holding());
    QTRY_COMPARE(m_fake->Released(), m_fake->Inhibited());
    QTest::qWait(100);
    QCOMPARE(m_fake->Released().size(), 1);
    // The next run asks again.
    inhibitor.SetWanted(true);
    QTRY_VERIFY(inhibitor.Holding());
    QCOMPARE(m_fake->Inhibited().size(), 2);
  }

  void givesTheHoldBackWhenDestroyed() {
    StartFake();
    {
      ScreenSaverInhibitor inhibitor(m_client);
      inhibitor.SetWanted(true);
      QTRY_VERIFY(inhibitor.Holding());
    }
    QCOMPARE(m_fake->Released(), m_fake->Inhibited());
  }

  // Wishes that change while the service has not answered yet: the last one counts.
  void aChangeBeforeTheAnswerEndsAsTheLastWish() {
    StartFake();
    ScreenSaverInhibitor stopped(m_client);
    stopped.SetWanted(true);
    stopped.SetWanted(false);
    ScreenSaverInhibitor restarted(m_client);
    restarted.SetWanted(true);
    restarted.SetWanted(false);
    restarted.SetWanted(true);
    QTRY_VERIFY(restarted.Holding());
    QTRY_COMPARE(m_fake->Released().size(), 1);
    // The calls arrive in order: the first cookie was the stopped run's.
    QCOMPARE(m_fake->Inhibited().size(), 2);
    QCOMPARE(m_fake->Released(), QList<uint>{m_fake->Inhibited().front()});
    QVERIFY(!stopped.Holding());
  }

  void withoutTheServiceOrABusNothingHappens() {
    ScreenSaverInhibitor no_service(m_client);
    no_service.SetWanted(true);
    QTest::qWait(300);
    QVERIFY(!no_service.Holding());
    no_service.SetWanted(false);

    ScreenSaverInhibitor no_bus{QDBusConnection("not connected")};
    no_bus.SetWanted(true);
    QVERIFY(!no_bus.Holding());
    no_bus.SetWanted(false);
  }

  // A session with no screen saver service but the portal: the portal holds the screen for
  // idleness (flag 8), and closing the request it gave gives the hold back, also at the end.
  void withoutTheServiceThePortalHoldsTheScreen() {
    StartPortal();
    {
      ScreenSaverInhibitor inhibitor(m_client);
      inhibitor.SetWanted(true);
      QTRY_VERIFY(inhibitor.Holding());
      QCOMPARE(m_portal->Inhibited().size(), 1);
      QCOMPARE(m_portal->Inhibited().front().first, 8u);
      inhibitor.SetWanted(false);
      QVERIFY(!inhibitor.Holding());
      QTRY_COMPARE(m_portal->Closed(), QStringList{m_portal->Inhibited().front().second});
      inhibitor.SetWanted(true);
      QTRY_VERIFY(inhibitor.Holding());
    }
    QCOMPARE(m_portal->Inhibited().size(), 2);
    // Each hold has its own request, and each was given back.
    QVERIFY(m_portal->Inhibited().front().second != m_portal->Inhibited().back().second);
    QCOMPARE(m_portal->Closed().size(), 2);
    QCOMPARE(m_portal->Closed().back(), m_portal->Inhibited().back().second);
  }

  // The program's session bus is this test's own: the run holds the screen from START to STOP.
  void aRunOfTheMainWindowHoldsTheScreenWhileItCounts() {
    StartFake();
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    StopwatchWindowRig rig;
    StopwatchWindow& window = rig.Make();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(&window, Qt::Key_Return);
    QTRY_COMPARE(m_fake->Inhibited().size(), 1);
    QVERIFY(m_fake->Released().isEmpty());
    QTest::keyClick(&window, Qt::Key_Return);
    QTRY_COMPARE(m_fake->Released(), m_fake->Inhibited());
  }

 private:
  void StartFake() {
    m_fake = std::make_unique<FakeScreenSaver>();
    m_fake->moveToThread(&m_fake_thread);
    m_fake_thread.start();
    QVERIFY(m_service.registerObject("/org/freedesktop/ScreenSaver", m_fake.get(),
                                     QDBusConnection::ExportAllSlots));
    QVERIFY(m_service.registerService("org.freedesktop.ScreenSaver"));
  }

  void StartPortal() {
    m_portal = std::make_unique<FakeInhibitPortal>();
    QVERIFY(m_service.registerObject(FakeInhibitPortal::kPath, m_portal.get(),
                                     QDBusConnection::ExportAllSlots));
    QVERIFY(m_service.registerVirtualObject(FakeInhibitPortal::kRequests, m_portal.get(),
                                            QDBusConnection::SubPath));
    QVERIFY(m_service.registerService("org.freedesktop.portal.Desktop"));
    // Moved after registering: the registration gives it a child in this thread.
    m_portal->moveToThread(&m_fake_thread);
    m_fake_thread.start();
  }

  void StopFake() {
    if (m_portal) {
      m_service.unregisterObject(FakeInhibitPortal::kRequests);
      m_service.unregisterObject(FakeInhibitPortal::kPath);
      m_fake_thread.quit();
      m_fake_thread.wait();
      m_portal.reset();
    }
    if (!m_fake) return;
    m_service.unregisterObject("/org/freedesktop/ScreenSaver");
    m_fake_thread.quit();
    m_fake_thread.wait();
    m_fake.reset();
  }

  QTemporaryDir m_dir;
  QString m_address;
  std::unique_ptr<QProcess> m_daemon;
  QDBusConnection m_service{QString()};
  QDBusConnection m_client{QString()};
  QThread m_fake_thread;
  std::unique_ptr<FakeScreenSaver> m_fake;
  std::unique_ptr<FakeInhibitPortal> m_portal;
};

}  // namespace kronvik

QTEST_MAIN(kronvik::ScreenSaverInhibitorTest)
#include "screen_saver_inhibitor_test.moc"
