#include "platform/global_hot_keys.h"

#include <QAbstractNativeEventFilter>
#include <QKeyEvent>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>
#include <memory>

#include "platform/x11/x11_key_grabber.h"
#include "x_client.h"

using namespace kronvik;

namespace {

const Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
constexpr uint16_t kCtrlShiftMask = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT;
constexpr uint32_t kF11Keysym = 0xffc8;
constexpr uint32_t kF12Keysym = 0xffc9;
// Pressed after the keys under test: once its index arrives, everything before it has been
// handled, so a missing index is known to be missing.
constexpr int kSentinel = 2;

bool Xdotool(const QStringList& arguments) { return QProcess::execute("xdotool", arguments) == 0; }

// The program's two hot keys and the sentinel.
std::unique_ptr<GlobalHotKeys> ActiveHotKeys() {
  auto hot_keys = std::make_unique<GlobalHotKeys>();
  hot_keys->Add(Qt::Key_F12, kCtrlShift);
  hot_keys->Add(Qt::Key_F11, kCtrlShift);
  hot_keys->Add(Qt::Key_F10, kCtrlShift);
  hot_keys->SetActive(true);
  return hot_keys;
}

// Presses `keys` with xdotool, then the sentinel; `raised` gets the indices `spy` saw before it.
void PressKeys(const QStringList& keys, QSignalSpy& spy, QList<int>& raised) {
  QVERIFY(Xdotool(QStringList{"key"} + keys + QStringList{"ctrl+shift+F10"}));
  QTRY_VERIFY(!spy.isEmpty() && spy.last().at(0).toInt() == kSentinel);
  raised.clear();
  quint64 previous_stamp = 1;
  for (qsizetype i = 0; i + 1 < spy.size(); ++i) {
    raised << spy.at(i).at(0).toInt();
    // Each press comes with the server's time stamp, in the order of the presses.
    const quint64 stamp = spy.at(i).at(1).toULongLong();
    QVERIFY(stamp >= previous_stamp);
    previous_stamp = stamp;
  }
}

// Toggles lock keys now and again when the returned guard goes.
auto LocksOn(const QStringList& locks) {
  for (const QString& lock : locks) Xdotool({"key", lock});
  return qScopeGuard([locks] {
    for (const QString& lock : locks) Xdotool({"key", lock});
  });
}

}  // namespace

class SysHotKeyTest : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key >= Qt::Key_F1 && key <= Qt::Key_F35) ++m_own_function_keys;
    }
    return false;
  }

  bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
    const auto* event = static_cast<const xcb_key_press_event_t*>(message);
    if ((event->response_type & ~0x80) == XCB_KEY_PRESS && event->detail == m_f12) ++m_f12_presses;
    return false;
  }

 private slots:
  void initTestCase() {
    m_target = std::make_unique<XClient>();
    const X11KeyboardMap key_map = X11KeyGrabber::ReadKeyMap(m_target->Connection());
    QCOMPARE(key_map.KeycodesOf(kF11Keysym).size(), size_t(1));
    QCOMPARE(key_map.KeycodesOf(kF12Keysym).size(), size_t(1));
    m_f11 = key_map.KeycodesOf(kF11Keysym).front();
    m_f12 = key_map.KeycodesOf(kF12Keysym).front();
    // Stands for the program's own window.
    m_own_window.resize(100, 100);
    m_own_window.installEventFilter(this);
    m_own_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_own_window));
  }

  void pressRaisesTheEntryAndLeavesTheFocus_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("locks");
    QTest::addColumn<bool>("ownWindowFocused");
    QTest::addColumn<QList<int>>("raised");
    QTest::newRow("Ctrl+Shift+F12")
        << QStringList{"ctrl+shift+F12"} << QStringList{} << false << QList<int>{0};
    QTest::newRow("Ctrl+Shift+F11")
        << QStringList{"ctrl+shift+F11"} << QStringList{} << false << QList<int>{1};
    QTest::newRow("Num Lock on") << QStringList{"ctrl+shift+F12"} << QStringList{"Num_Lock"}
                                 << false << QList<int>{0};
    QTest::newRow("Num Lock and Caps Lock on")
        << QStringList{"ctrl+shift+F11"} << QStringList{"Num_Lock", "Caps_Lock"} << false
        << QList<int>{1};
    QTest::newRow("each press of several")
        << QStringList{"ctrl+shift+F12", "ctrl+shift+F11", "ctrl+shift+F12"} << QStringList{}
        << false << QList<int>{0, 1, 0};
    // The grab takes the keys from our own focused window, which must see none of them.
    QTest::newRow("our window focused") << QStringList{"ctrl+shift+F12", "ctrl+shift+F12"}
                                        << QStringList{} << true << QList<int>{0, 0};
    QTest::newRow("other modifiers") << QStringList{"ctrl+F12", "shift+F11", "ctrl+shift+alt+F12"}
                                     << QStringList{} << false << QList<int>{};
  }

  void pressRaisesTheEntryAndLeavesTheFocus() {
    QFETCH(QStringList, keys);
    QFETCH(QStringList, locks);
    QFETCH(bool, ownWindowFocused);
    QFETCH(QList<int>, raised);
    const auto hot_keys = ActiveHotKeys();
    QSignalSpy spy(hot_keys.get(), &GlobalHotKeys::Pressed);
    if (ownWindowFocused) {
      m_own_window.activateWindow();
      QTRY_VERIFY(m_own_window.isActiveWindow());
    } else {
      m_target->Focus();
      QTRY_VERIFY(!m_own_window.isActiveWindow());
    }
    const auto locks_off = LocksOn(locks);
    m_own_function_keys = 0;
    m_target->TakeKeyPresses({});

    QList<int> seen;
    PressKeys(keys, spy, seen);
    QCOMPARE(seen, raised);

    if (ownWindowFocused) {
      QVERIFY(m_own_window.isActiveWindow());
      QCOMPARE(m_own_function_keys, 0);
    } else {
      QCOMPARE(m_target->FocusedWindow(), m_target->Window());
      QVERIFY(!m_own_window.isActiveWindow());
      // What is not a hot key goes on to the focused program; a hot key does not.
      QCOMPARE(m_target->TakeKeyPresses({m_f11, m_f12}), keys.size() - raised.size());
    }
  }

  // X repeats a held key; the hot key still counts one press.
  void heldCombinationRaisesItsEntryOnce() {
    const auto hot_keys = ActiveHotKeys();
    QSignalSpy spy(hot_keys.get(), &GlobalHotKeys::Pressed);
    m_target->Focus();
    m_f12_presses = 0;
    QCoreApplication::instance()->installNativeEventFilter(this);
    const auto remove =
        qScopeGuard([this] { QCoreApplication::instance()->removeNativeEventFilter(this); });

    QVERIFY(Xdotool({"keydown", "ctrl+shift+F12"}));
    QTest::qWait(1500);
    QVERIFY(Xdotool({"keyup", "ctrl+shift+F12"}));
    QList<int> seen;
    PressKeys({}, spy, seen);
    QVERIFY2(m_f12_presses > 3, "the server repeats a held key");
    QCOMPARE(seen, QList<int>{0});
  }

  // A second copy of the program, or any other program, holds Ctrl+Shift+F12 already.
  void combinationHeldElsewhereIsLeftOutSilently_data() {
    QTest::addColumn<bool>("inEveryLockState");
    QTest::addColumn<QStringList>("locks");
    QTest::addColumn<int>("targetPresses");  // of F12 by the focused program
    QTest::newRow("held like we hold it") << true << QStringList{} << 0;
    QTest::newRow("held like we hold it, Num Lock on") << true << QStringList{"Num_Lock"} << 0;
    QTest::newRow("held without lock states") << false << QStringList{} << 0;
    // Half a hot key is given up whole: this press is nobody's and goes to the focused program.
    QTest::newRow("held without lock states, Num Lock on") << false << QStringList{"Num_Lock"} << 1;
  }

  void combinationHeldElsewhereIsLeftOutSilently() {
    QFETCH(bool, inEveryLockState);
    QFETCH(QStringList, locks);
    QFETCH(int, targetPresses);
    XClient other;
    std::unique_ptr<X11KeyGrabber> other_hot_keys;
    if (inEveryLockState) {
      other_hot_keys = std::make_unique<X11KeyGrabber>(other.Connection(), other.Root());
      QVERIFY(other_hot_keys->Grab(0, Qt::Key_F12, kCtrlShift));
    } else {
      QVERIFY(other.GrabKey(m_f12, kCtrlShiftMask));
    }
    const auto hot_keys = ActiveHotKeys();
    QSignalSpy spy(hot_keys.get(), &GlobalHotKeys::Pressed);
    m_target->Focus();
    const auto locks_off = LocksOn(locks);
    m_target->TakeKeyPresses({});
    QList<int> seen;
    PressKeys({"ctrl+shift+F12", "ctrl+shift+F11"}, spy, seen);
    QCOMPARE(seen, QList<int>{1});
    QCOMPARE(m_target->TakeKeyPresses({m_f12}), targetPresses);
  }

  void switchingOffOrDestroyingReleasesTheGrabs_data() {
    QTest::addColumn<bool>("destroy");
    QTest::newRow("switched off") << false;
    QTest::newRow("destroyed") << true;
  }

  void switchingOffOrDestroyingReleasesTheGrabs() {
    QFETCH(bool, destroy);
    auto hot_keys = ActiveHotKeys();
    if (destroy)
      hot_keys.reset();
    else
      hot_keys->SetActive(false);
    {
      XClient other;
      X11KeyGrabber other_hot_keys(other.Connection(), other.Root());
      QVERIFY(other_hot_keys.Grab(0, Qt::Key_F12, kCtrlShift));
      QVERIFY(other_hot_keys.Grab(1, Qt::Key_F11, kCtrlShift));
    }
    if (destroy) return;
    // Switched on again, it holds its keys again.
    QSignalSpy spy(hot_keys.get(), &GlobalHotKeys::Pressed);
    hot_keys->SetActive(true);
    m_target->Focus();
    QList<int> seen;
    PressKeys({"ctrl+shift+F12"}, spy, seen);
    QCOMPARE(seen, QList<int>{0});
  }

 private:
  std::unique_ptr<XClient> m_target;
  QWidget m_own_window;
  uint8_t m_f11 = 0;
  uint8_t m_f12 = 0;
  int m_own_function_keys = 0;
  int m_f12_presses = 0;
};

QTEST_MAIN(SysHotKeyTest)
#include "hot_key_grabs_test.moc"
