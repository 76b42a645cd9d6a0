#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardPaths>
#include <QtTest>

#include <functional>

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
class ScriptedDialogs : public ConfigDialogs {
 public:
  std::optional<QString> ChooseProtocolFile(QWidget*, const QString&) override { return file; }
  std::optional<QColor> ChooseColour(QWidget*, const QColor&) override { return colour; }
  std::optional<QString> ChoosePicture(QWidget*, const QString&) override { return picture; }
  std::optional<QString> file, picture;
  std::optional<QColor> colour;
};

template <typename T>
T* Control(const TFormConfig& panel, const char* name) {
  return panel.findChild<T*>(name);
}

}  // namespace

class FormConfigTest : public QObject, private MainWindowRig {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void init() {
    // A first run writes every value; the test then changes some of them.
    m_store = MemorySettingsStore();
    Start({});
    m_window.reset();
    m_store.Set("CountDownT", 90500);
    m_store.Set("Laps", 7);
    m_store.Set("TranspW", 0);
    Start({});
  }

  void cleanup() { m_window.reset(); }

  void showing_fills_every_control_and_enter_at_once_cancels() {
    WhilePanelIsModal([this](TFormConfig& panel) {
      QVERIFY(!Control<QCheckBox>(panel, "cbTransparent")->isChecked());
      QCOMPARE(Control<QLineEdit>(panel, "Edit_ProtocolName")->text(), m_window->ProtocolPath());
      QCOMPARE(Control<QLineEdit>(panel, "Edit_ProtocolName")->toolTip(), m_window->ProtocolPath());
      QCOMPARE(Control<QSpinBox>(panel, "seLAPs")->value(), 7);
      QCOMPARE(Control<QLineEdit>(panel, "meCountDown")->displayText(), QString("00:01.30,500"));
      QCOMPARE(Control<QLineEdit>(panel, "Edit_PictureName")->text(), QString());
      QCOMPARE(panel.focusWidget(), Control<TBitBtnWithColor>(panel, "bClose"));
      QTest::keyClick(&panel, Qt::Key_Return);
    });
    QCOMPARE(m_window->Run().CountDownPreset(), 90500);
  }

  void ok_applies_the_values_and_a_zero_preset_is_one_minute() {
    WhilePanelIsModal([](TFormConfig& panel) {
      Control<QCheckBox>(panel, "cbTransparent")->setChecked(true);
      Control<QLineEdit>(panel, "Edit_ProtocolName")->clear();
      // Cleared, and letters are refused: an empty box reads 0.
      QSpinBox* laps = Control<QSpinBox>(panel, "seLAPs");
      laps->setFocus();
      QTest::keyClick(laps, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(laps, Qt::Key_Delete);
      QTest::keyClicks(laps, "abc");
      QLineEdit* count_down = Control<QLineEdit>(panel, "meCountDown");
      count_down->setText("00:00.00,000");
      count_down->setFocus();
      QTest::keyClick(count_down, Qt::Key_Return);  // in an edit box Enter means OK
    });
    QVERIFY(m_window->Look().Transparency());
    QCOMPARE(m_window->ProtocolPath(), QDir(m_folder.path()).filePath("Protocol.txt"));
    QCOMPARE(m_window->Run().LapLimit(), 0);
    QCOMPARE(m_window->Run().CountDownPreset(), 60000);
  }

  void typed_preset_and_colour_apply_and_refresh_the_display() {
    m_window->Run().SetCountDownMode(true);
    WhilePanelIsModal([](TFormConfig& panel) {
      QLineEdit* count_down = Control<QLineEdit>(panel, "meCountDown");
      count_down->setFocus();
      count_down->setCursorPosition(0);
      QTest::keyClicks(count_down, "0000050");
      QTest::keyClick(count_down, Qt::Key_Enter);
    });
    QCOMPARE(m_window->Run().CountDownPreset(), 5000);
    QCOMPARE(m_window->Run().DisplayText(), std::string("00:00.05,000"));
  }

  void cancel_after_changing_every_field_changes_nothing() {
    WhilePanelIsModal([](TFormConfig& panel) {
      Control<QCheckBox>(panel, "cbTransparent")->setChecked(true);
      Control<QLineEdit>(panel, "Edit_ProtocolName")->setText("/elsewhere/P.txt");
      Control<QLineEdit>(panel, "Edit_PictureName")->setText("/elsewhere/face.png");
      Control<QSpinBox>(panel, "seLAPs")->setValue(99);
      Control<QLineEdit>(panel, "meCountDown")->setText("00:00.07,000");
      QTest::keyClick(&panel, Qt::Key_Escape);
    });
    QVERIFY(!m_window->Look().Transparency());
    QCOMPARE(m_window->Run().LapLimit(), 7);
    QCOMPARE(m_window->Run().CountDownPreset(), 90500);
    QVERIFY(m_window->Background().FileName().isEmpty());
    WhilePanelIsModal([](TFormConfig& panel) {
      QCOMPARE(Control<QSpinBox>(panel, "seLAPs")->value(), 7);
      QCOMPARE(Control<QLineEdit>(panel, "Edit_PictureName")->text(), QString());
      panel.reject();
    });
  }

  void the_countdown_mask_follows_the_precision() {
    QCOMPARE(Control<QLineEdit>(m_window->FormConfig(), "meCountDown")->inputMask(),
             QString("99:99.99,999;_"));
    Start({"/A2"});
    WhilePanelIsModal([](TFormConfig& panel) {
      QLineEdit* count_down = Control<QLineEdit>(panel, "meCountDown");
      QCOMPARE(count_down->inputMask(), QString("99:99.99,99;_"));
      QCOMPARE(count_down->displayText(), QString("00:01.30,50"));
      panel.accept();
    });
    QCOMPARE(m_window->Run().CountDownPreset(), 90500);
  }

  void slides_end_where_they_should_at_both_sizes() {
    for (int zoom : {0, 1}) {
      m_window.reset();  // it saves its own settings when it goes
      m_store.Set("Zoom", zoom);
      m_store.Set("Left", 20);
      Start({});
      const int width = 224 * (zoom + 1);
      QCOMPARE(m_window->FormConfig().size(), QSize(width, width));
      const int out = zoom == 0 ? 37 * 4 : 74 * 4;
      const int back = zoom == 0 ? 73 * 2 : 148 * 2;
      WhilePanelIsModal([&](TFormConfig& panel) {
        QCOMPARE(panel.x(), m_window->x() + out);
        panel.reject();
      });
      QCOMPARE(m_window->FormConfig().x(), m_window->x() + out - back);
      QVERIFY(m_window->FormConfig().isHidden());
    }
  }

  void room_moves_a_window_near_the_right_edge_left() {
    const int screen = QGuiApplication::primaryScreen()->geometry().width();
    m_window.reset();
    m_store.Set("Left", screen - 100);
    Start({});
    WhilePanelIsModal([](TFormConfig& panel) { panel.reject(); });
    QCOMPARE(m_window->x(), screen - 224 - 148);
  }

  void picture_and_colour_dialogs_fill_the_boxes_and_the_preview() {
    QWidget main_window;
    main_window.resize(224, 224);
    MainBackground background(&main_window, 100);
    ScriptedDialogs dialogs;
    TFormConfig panel(&main_window, background, ClockFormat{}, 100, 1, dialogs);
    panel.SetPace(0);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString file = m_folder.filePath("face.png");
    QVERIFY(picture.save(file));
    dialogs.picture = file;
    dialogs.colour = QColor(Qt::red);
    dialogs.file = "/runs/P.txt";

    int result = -1;
    WhenModal(
        panel,
        [](TFormConfig& shown) {
          Choose(shown);
          shown.accept();
        },
        [&] { result = panel.Open({}); });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(panel.Values().colour, 0x000000FFu);
    QCOMPARE(panel.Values().picture, file);
    QCOMPARE(panel.Values().protocol_path, QString("/runs/P.txt"));
  }

 private:
  static void Choose(TFormConfig& panel) {
    const auto preview = [&] { return panel.findChild<StretchImage*>("Image1")->picture(); };
    QTest::mouseDClick(Control<QLineEdit>(panel, "Edit_ProtocolName"), Qt::LeftButton);
    QCOMPARE(Control<QLineEdit>(panel, "Edit_ProtocolName")->text(), QString("/runs/P.txt"));
    QTest::mouseClick(panel.findChild<QWidget*>("PanelColor"), Qt::LeftButton);
    QCOMPARE(preview().pixelColor(112, 112), QColor(Qt::red));  // a face over the dial
    // A picture turns the swatch black and shows; the colour chosen then wins again.
    QTest::mouseDClick(Control<QLineEdit>(panel, "Edit_PictureName"), Qt::LeftButton);
    QCOMPARE(preview().size(), QSize(40, 30));
    QCOMPARE(panel.Values().colour, 0u);
    QTest::mouseClick(panel.findChild<QWidget*>("PanelColor"), Qt::LeftButton);
    QCOMPARE(preview().size(), QSize(225, 224));  // the main window's dial with the face
    QCOMPARE(preview().pixelColor(112, 112), QColor(Qt::red));
  }

  void Start(const QStringList& arguments) {
    Make(arguments).FormConfig().SetPace(0);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
  }

  // Opens the panel with Ctrl+C's command and runs act once it shows modally.
  void WhilePanelIsModal(const std::function<void(TFormConfig&)>& act) {
    WhenModal(m_window->FormConfig(), act,
              [this] { m_window->RunHiddenCommand(HiddenCommand::kCFG); });
  }

  // Runs open, and act once the panel shows modally; a panel a failed check left open is
  // cancelled.
  static void WhenModal(TFormConfig& panel, const std::function<void(TFormConfig&)>& act,
                        const std::function<void()>& open) {
    bool acted = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &panel, [&] {
      // Modal once its buttons show: the slide out has ended.
      const bool shown = QApplication::activeModalWidget() == &panel &&
                         !panel.findChild<TBitBtnWithColor*>("bOK")->isHidden();
      if (acted || !shown) return;
      acted = true;
      act(panel);
      if (panel.isVisible()) panel.reject();
    });
    poll.start(5);
    open();
    QVERIFY(acted);
  }
};

}  // namespace kronvik

QTEST_MAIN(kronvik::FormConfigTest)
#include "settings_panel_test.moc"
