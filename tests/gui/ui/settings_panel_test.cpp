/*
 * Drives the settings panel with key and mouse events and checks what reaches the model, the
 * window and the panel's own values. Opening the panel blocks until it closes, so a test passes
 * its actions as a function, which WhenModal runs from a timer while the panel is open; the checks
 * on the outcome follow after it. Most tests start the application through the rig on a prepared
 * fake store and open the panel with the settings command. Two build a panel alone and let
 * ScriptedDialogs answer its pickers.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardPaths>
#include <QtTest>

#include <functional>

#include "app/stopwatch_commands.h"
#include "app/stopwatch_window.h"
#include "core/clock/counter_clock.h"
#include "core/stopwatch/stopwatch.h"
#include "stopwatch_window_rig.h"
#include "support/fake_settings_store.h"
#include "ui/picker_dialogs.h"
#include "ui/settings_panel.h"
#include "ui/user_prompts.h"
#include "ui/window_face.h"
#include "widgets/color_button.h"
#include "widgets/stretched_image.h"

namespace kronvik {
namespace {

// Answers the panel's dialogs with what the test prepared.
class ScriptedDialogs : public PickerDialogs {
 public:
  // The three answers start unset, so a dialog the test did not prepare returns no choice.
  std::optional<QString> ChooseProtocolFile(QWidget*, const QString&) override { return file; }
  std::optional<QColor> ChooseColor(QWidget*, const QColor&) override {
    ++colors_asked;
    return color;
  }
  std::optional<QString> ChoosePicture(QWidget*, const QString&) override { return picture; }
  std::optional<QString> file, picture;
  std::optional<QColor> color;
  // Counts the calls because the answer is the same colour each time: the second request would not
  // show in the panel's values.
  int colors_asked = 0;
};

// Matches the type as well as the object name and gives null if either differs, so the names used
// in the tests must stay those the panel sets.
template <typename T>
T* Control(const SettingsPanel& panel, const char* name) {
  return panel.findChild<T*>(name);
}

// The panel's control that holds the focus, also when a part of it (a spin box's edit) has it.
QString FocusedControl(const SettingsPanel& panel) {
  // Climbs from the focused widget to the direct child of the panel that contains it, so the edit
  // inside the spin box counts as LapsBox. Without focus, or with the focus outside the panel, the
  // climb ends at null and the name is empty.
  QWidget* focused = QApplication::focusWidget();
  while (focused && focused->parentWidget() != &panel) focused = focused->parentWidget();
  return focused ? focused->objectName() : QString();
}

}  // namespace

class SettingsPanelTest : public QObject, private StopwatchWindowRig {
  Q_OBJECT

 private slots:
  // Keeps the standard paths away from the user's own files.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void init() {
    // A first run writes every value; the test then changes some of them.
    m_store = FakeSettingsStore();
    Start({});
    // The application saves its settings when it goes, so it must be gone before the values are
    // set, or it would overwrite them. The second Start then reads them like a later run.
    m_app.reset();
    m_store.Set("CountDownT", 90500);
    m_store.Set("Laps", 7);
    m_store.Set("TranspW", 0);
    Start({});
  }

  // Runs after a failed test as well, so the next init begins without an application.
  void cleanup() { m_app.reset(); }

  void showingFillsEveryControlAndEnterAtOnceCancels() {
    WhilePanelIsModal([this](SettingsPanel& panel) {
      QVERIFY(!Control<QCheckBox>(panel, "TranslucentBox")->isChecked());
      QCOMPARE(Control<QLineEdit>(panel, "ProtocolEdit")->text(), m_app->ProtocolPath());
      QCOMPARE(Control<QLineEdit>(panel, "ProtocolEdit")->toolTip(), m_app->ProtocolPath());
      QCOMPARE(Control<QSpinBox>(panel, "LapsBox")->value(), 7);
      // 90500 ms are 1 minute, 30 seconds and 500 ms, shown as hours:minutes.seconds,milliseconds.
      QCOMPARE(Control<QLineEdit>(panel, "CountdownEdit")->displayText(), QString("00:01.30,500"));
      QCOMPARE(Control<QLineEdit>(panel, "PictureEdit")->text(), QString());
      // Cancel has the focus from the start, so an Enter pressed at once discards instead of
      // applying.
      QCOMPARE(panel.focusWidget(), Control<ColorButton>(panel, "CancelButton"));
      // The dial behind the controls brings its larger drawings along.
      const QString& drawings = panel.findChild<StretchedImage*>("Preview")->Drawings();
      QVERIFY(!drawings.isEmpty());
      QCOMPARE(drawings, m_window->Face().DefaultDial()->Drawings());
      QTest::keyClick(&panel, Qt::Key_Return);
    });
    QCOMPARE(m_window->Model().CountDownPreset(), 90500);
  }

  void okAppliesTheValuesAndAZeroPresetIsOneMinute() {
    WhilePanelIsModal([](SettingsPanel& panel) {
      Control<QCheckBox>(panel, "TranslucentBox")->setChecked(true);
      Control<QLineEdit>(panel, "ProtocolEdit")->clear();
      // Cleared, and letters are refused: an empty box reads 0.
      QSpinBox* laps = Control<QSpinBox>(panel, "LapsBox");
      laps->setFocus();
      QTest::keyClick(laps, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(laps, Qt::Key_Delete);
      QTest::keyClicks(laps, "abc");
      QLineEdit* countdown = Control<QLineEdit>(panel, "CountdownEdit");
      countdown->setText("00:00.00,000");
      countdown->setFocus();
      QTest::keyClick(countdown, Qt::Key_Return);  // in an edit box Enter means OK
    });
    QVERIFY(m_window->Look().Transparency());
    // A cleared path does not stay empty but falls back to Protocol.txt in the test's folder.
    QCOMPARE(m_app->ProtocolPath(), QDir(m_folder.path()).filePath("Protocol.txt"));
    QCOMPARE(m_window->Model().LapLimit(), 0);
    // The box held zero; the model gets 60000 ms, one minute.
    QCOMPARE(m_window->Model().CountDownPreset(), 60000);
  }

  void typedLapsAboveTheRangeBecomeTheHighest_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::newRow("in range") << "42" << 42;
    QTest::newRow("above") << "12345678" << 999999;
    // Twenty digits exceed even a 64-bit integer, so the text cannot be converted first and
    // limited afterwards.
    QTest::newRow("beyond any integer") << "99999999999999999999" << 999999;
  }

  void typedLapsAboveTheRangeBecomeTheHighest() {
    QFETCH(QString, typed);
    QFETCH(int, stored);
    WhilePanelIsModal([&](SettingsPanel& panel) {
      QSpinBox* laps = Control<QSpinBox>(panel, "LapsBox");
      laps->setFocus();
      // Selects the old 7, so that the typed digits replace it instead of joining it.
      QTest::keyClick(laps, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(laps, typed);
      QTest::keyClick(laps, Qt::Key_Return);
    });
    QCOMPARE(m_window->Model().LapLimit(), stored);
  }

  void typedPresetAndColorApplyAndRefreshTheDisplay() {
    // In countdown mode the display shows the preset, so the check on DisplayText also proves that
    // OK refreshed it.
    m_window->Model().SetCountDownMode(true);
    WhilePanelIsModal([](SettingsPanel& panel) {
      QLineEdit* countdown = Control<QLineEdit>(panel, "CountdownEdit");
      countdown->setFocus();
      countdown->setCursorPosition(0);
      // The cursor skips the mask's separators, and each digit overwrites the one in its place.
      // Seven digits turn 00:01.30,500 into 00:00.05,0 and leave the last two zeros of the old
      // preset, which makes 5000 ms.
      QTest::keyClicks(countdown, "0000050");
      QTest::keyClick(countdown, Qt::Key_Enter);
    });
    QCOMPARE(m_window->Model().CountDownPreset(), 5000);
    QCOMPARE(m_window->Model().DisplayText(), std::string("00:00.05,000"));
  }

  void cancelAfterChangingEveryFieldChangesNothing() {
    WhilePanelIsModal([](SettingsPanel& panel) {
      Control<QCheckBox>(panel, "TranslucentBox")->setChecked(true);
      Control<QLineEdit>(panel, "ProtocolEdit")->setText("/elsewhere/P.txt");
      Control<QLineEdit>(panel, "PictureEdit")->setText("/elsewhere/face.png");
      Control<QSpinBox>(panel, "LapsBox")->setValue(99);
      Control<QLineEdit>(panel, "CountdownEdit")->setText("00:00.07,000");
      QTest::keyClick(&panel, Qt::Key_Escape);
    });
    QVERIFY(!m_window->Look().Transparency());
    QCOMPARE(m_window->Model().LapLimit(), 7);
    QCOMPARE(m_window->Model().CountDownPreset(), 90500);
    QVERIFY(m_window->Face().FileName().isEmpty());
    // Opening again must fill the controls from the settings in force, not show the edits that
    // were cancelled.
    WhilePanelIsModal([](SettingsPanel& panel) {
      QCOMPARE(Control<QSpinBox>(panel, "LapsBox")->value(), 7);
      QCOMPARE(Control<QLineEdit>(panel, "PictureEdit")->text(), QString());
      panel.reject();
    });
  }

  // The display's precision and digit count shape the clock, not the preset: the box shows
  // and reads back every digit, so OK without an edit keeps the preset.
  void theCountdownBoxKeepsEveryDigitOfThePreset_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("defaults") << QStringList();
    QTest::newRow("five digits") << QStringList{"/D5"};
    QTest::newRow("tenths") << QStringList{"/A1"};
    QTest::newRow("hundredths") << QStringList{"/A2"};
    QTest::newRow("whole seconds") << QStringList{"/A0"};
    QTest::newRow("four digits, hundredths") << QStringList{"/D4", "/A2"};
  }

  void theCountdownBoxKeepsEveryDigitOfThePreset() {
    QFETCH(QStringList, arguments);
    m_app.reset();
    // 1 hour (3600000) + 2 minutes (120000) + 3 seconds (3000) + 456 ms. Each field has a digit
    // other than zero, so a lost or shifted one shows.
    m_store.Set("CountDownT", 3723456);
    Start(arguments);
    WhilePanelIsModal([](SettingsPanel& panel) {
      QLineEdit* countdown = Control<QLineEdit>(panel, "CountdownEdit");
      // In a Qt input mask a 9 demands a digit, and the character after the semicolon stands for
      // an empty place.
      QCOMPARE(countdown->inputMask(), QString("99:99.99,999;_"));
      QCOMPARE(countdown->displayText(), QString("01:02.03,456"));
      panel.accept();
    });
    QCOMPARE(m_window->Model().CountDownPreset(), 3723456);
  }

  void slidesEndWhereTheyShouldAtBothSizes() {
    for (int zoom : {0, 1}) {
      m_app.reset();  // it saves its own settings when it goes
      m_store.Set("Zoom", zoom);
      // Starts the window near the left edge, which leaves room for the slide to the right.
      m_store.Set("Left", 20);
      Start({});
      const int width = 224 * (zoom + 1);
      QCOMPARE(m_app->Panel().size(), QSize(width, width));
      // At zoom 0 the panel goes 148 pixels out and 146 back, so it ends hidden 2 pixels right of
      // the window's left edge. At zoom 1 both ways are 296 and it ends exactly on that edge.
      const int out = zoom == 0 ? 37 * 4 : 74 * 4;
      const int back = zoom == 0 ? 73 * 2 : 148 * 2;
      WhilePanelIsModal([&](SettingsPanel& panel) {
        QCOMPARE(panel.x(), m_window->x() + out);
        panel.reject();
      });
      QCOMPARE(m_app->Panel().x(), m_window->x() + out - back);
      QVERIFY(m_app->Panel().isHidden());
    }
  }

  void roomMovesAWindowNearTheRightEdgeLeft() {
    const int screen = QGuiApplication::primaryScreen()->geometry().width();
    m_app.reset();
    m_store.Set("Left", screen - 100);
    Start({});
    WhilePanelIsModal([](SettingsPanel& panel) { panel.reject(); });
    // Leaves room for the slide of 148 plus the panel's width of 224. On a screen 800 wide the
    // window moves from 700 to 428, and the panel then reaches from 576 to 800. The window stays
    // there after the panel has closed.
    QCOMPARE(m_window->x(), screen - 224 - 148);
  }

  void pictureAndColorDialogsFillTheBoxesAndThePreview() {
    QWidget main_window;
    main_window.resize(224, 224);
    WindowFace background(&main_window, 100);
    ScriptedDialogs dialogs;
    // The panel works with the caller's dialogs object, so answers set after this line still
    // count. The window, the background and the dialogs are declared before the panel and
    // therefore outlive it.
    SettingsPanel panel(&main_window, background, 100, 1, dialogs);
    panel.SetPace(0);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString file = m_folder.filePath("face.png");
    QVERIFY(picture.save(file));
    dialogs.picture = file;
    dialogs.color = QColor(Qt::red);
    dialogs.file = "/runs/P.txt";

    // Neither Accepted (1) nor Rejected (0), so a result that was never assigned cannot pass for
    // one.
    int result = -1;
    WhenModal(
        panel,
        [](SettingsPanel& shown) {
          Choose(shown);
          shown.accept();
        },
        [&] { result = panel.Open({}); });
    QCOMPARE(result, int(QDialog::Accepted));
    // Red sits in the lowest byte, the reverse of QRgb, where pure red is 0xFFFF0000.
    QCOMPARE(panel.Values().color, 0x000000FFu);
    QCOMPARE(panel.Values().picture, file);
    QCOMPARE(panel.Values().protocol_path, QString("/runs/P.txt"));
  }

  void tabGoesThroughEveryControlInOrderAndTheSwatchTakesSpaceAndEnter() {
    QWidget main_window;
    main_window.resize(224, 224);
    WindowFace background(&main_window, 100);
    ScriptedDialogs dialogs;
    dialogs.color = QColor(Qt::red);
    SettingsPanel panel(&main_window, background, 100, 1, dialogs);
    panel.SetPace(0);
    WhenModal(
        panel,
        [&](SettingsPanel& shown) {
          // The window system activates the panel a moment after it shows.
          QTRY_VERIFY(shown.isAncestorOf(QApplication::focusWidget()));
          QStringList order;
          // Eight steps are one full round: the focus starts on Cancel, the first Tab leads to
          // ProtocolEdit and the eighth returns to Cancel.
          for (int step = 0; step < 8; ++step) {
            // The key goes to whichever widget has the focus now, since each Tab moves it on.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << FocusedControl(shown);
          }
          QCOMPARE(order,
                   (QStringList{"ProtocolEdit", "PictureEdit", "ColorSwatch", "LapsBox",
                                "CountdownEdit", "OkButton", "TranslucentBox", "CancelButton"}));
          auto* swatch = shown.findChild<QWidget*>("ColorSwatch");
          // The round of Tabs ended on Cancel, so this picture shows the swatch without the focus.
          const QImage unfocused = swatch->grab().toImage();
          swatch->setFocus();
          QVERIFY(swatch->grab().toImage() != unfocused);  // the focus shows on it
          QTest::keyClick(swatch, Qt::Key_Space);
          QCOMPARE(dialogs.colors_asked, 1);
          QCOMPARE(shown.Values().color, 0x000000FFu);
          QTest::keyClick(swatch, Qt::Key_Return);
          QCOMPARE(dialogs.colors_asked, 2);
          QVERIFY(shown.isVisible());  // Enter on the swatch chooses a colour, it is no OK
          shown.accept();
        },
        [&] { panel.Open({}); });
  }

 private:
  // Needs the file, picture and colour answers set beforehand. The order matters: colour, picture,
  // colour again shows that the later choice replaces the earlier one. A failed check returns from
  // here alone, and the caller still accepts the panel.
  static void Choose(SettingsPanel& panel) {
    const auto preview = [&] { return panel.findChild<StretchedImage*>("Preview")->Picture(); };
    QTest::mouseDClick(Control<QLineEdit>(panel, "ProtocolEdit"), Qt::LeftButton);
    QCOMPARE(Control<QLineEdit>(panel, "ProtocolEdit")->text(), QString("/runs/P.txt"));
    QTest::mouseClick(panel.findChild<QWidget*>("ColorSwatch"), Qt::LeftButton);
    // The middle of the 224 pixel dial.
    QCOMPARE(preview().pixelColor(112, 112), QColor(Qt::red));  // a face over the dial
    QVERIFY(panel.findChild<StretchedImage*>("Preview")->Drawings().isEmpty());
    // A picture turns the swatch black and shows; the colour chosen then wins again.
    QTest::mouseDClick(Control<QLineEdit>(panel, "PictureEdit"), Qt::LeftButton);
    QCOMPARE(preview().size(), QSize(40, 30));
    QCOMPARE(panel.Values().color, 0u);
    QTest::mouseClick(panel.findChild<QWidget*>("ColorSwatch"), Qt::LeftButton);
    QCOMPARE(preview().size(), QSize(225, 224));  // the main window's dial with the face
    QCOMPARE(preview().pixelColor(112, 112), QColor(Qt::red));
  }

  void Start(const QStringList& arguments) {
    Make(arguments);
    m_app->Panel().SetPace(0);
    m_window->show();
    // Positions and key input can be relied on only once the window system has shown the window.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
  }

  // Opens the panel with Ctrl+C's command and runs act once it shows modally.
  void WhilePanelIsModal(const std::function<void(SettingsPanel&)>& act) {
    // Run returns after the panel has closed, so the checks behind a call of this function see the
    // final state.
    WhenModal(m_app->Panel(), act, [this] { m_app->Commands().Run(Command::kSettings); });
  }

  // Runs open, and act once the panel shows modally; a panel a failed check left open is
  // cancelled.
  static void WhenModal(SettingsPanel& panel, const std::function<void(SettingsPanel&)>& act,
                        const std::function<void()>& open) {
    // Declared before the timer whose function refers to it, so it outlives the timer.
    bool acted = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &panel, [&] {
      // Modal once its buttons show: the slide out has ended.
      const bool shown = QApplication::activeModalWidget() == &panel &&
                         !panel.findChild<ColorButton*>("OkButton")->isHidden();
      if (acted || !shown) return;
      // Set before act runs: act may process events itself, as QTRY_VERIFY does, and the timer
      // would then fire again and start act a second time.
      acted = true;
      act(panel);
      // A failed check returns early from act with the panel still open, and open would then never
      // return.
      if (panel.isVisible()) panel.reject();
    });
    poll.start(5);
    open();
    // Fails the test if the panel closed, or never opened, without act having run; otherwise the
    // checks inside act would be skipped in silence.
    QVERIFY(acted);
  }
};

}  // namespace kronvik

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(kronvik::SettingsPanelTest)
#include "settings_panel_test.moc"
