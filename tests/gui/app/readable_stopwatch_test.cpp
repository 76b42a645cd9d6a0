// The stopwatch window as a screen reader meets it, and in every language it speaks: names,
// press actions and name changes, the warning for the eye, and captions that fit.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCalendarWidget>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QStandardPaths>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include "app/day_calendar.h"
#include "app/program_accessibility.h"
#include "app/stopwatch_commands.h"
#include "app/stopwatch_window.h"
#include "core/stopwatch/stopwatch.h"
#include "stopwatch_window_rig.h"
#include "ui/program_translations.h"
#include "ui/settings_panel.h"
#include "ui/split_list_box.h"
#include "ui/time_display.h"
#include "widgets/color_button.h"
#include "widgets/led_indicator.h"

namespace kronvik {
namespace {

QAccessibleInterface* Read(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

void Press(QObject* object) {
  QAccessibleActionInterface* actions = Read(object)->actionInterface();
  QVERIFY(actions);
  QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  actions->doAction(QAccessibleActionInterface::pressAction());
}

// The rightmost pixel column a label's caption reaches, in its parent.
int CaptionRight(const QLabel* label) {
  return label->x() + label->fontMetrics().horizontalAdvance(label->text());
}

}  // namespace

class ReadableStopwatchTest : public QObject, private StopwatchWindowRig {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    InstallWidgetAccessibility();
  }

  void init() {
    m_clock = FakeClock();
    m_store = FakeSettingsStore();
    Start();
  }

  void cleanup() {
    m_app.reset();
    if (m_translator) QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
  }

  void everyControlTellsWhatItIs() {
    const StopwatchControls& w = m_window->Widgets();
    const struct {
      QObject* control;
      QAccessible::Role role;
      QString name;
    } rows[] = {
        {m_window, QAccessible::Window, "Kronvik"},
        {w.time_display, QAccessible::StaticText, "00:00.00,000"},
        {w.start_stop_button, QAccessible::Button, "START"},
        {w.lap_button, QAccessible::Button, "Lap"},
        {w.pause_button, QAccessible::Button, "Pause"},
        {w.countdown_led, QAccessible::Button, "CountDown is OFF"},
        {w.sound_button, QAccessible::Button, "Sound on"},
        {w.menu_button, QAccessible::Button, "Main Menu"},
        {w.minimize_button, QAccessible::Button, "Minimize"},
        {w.best_time, QAccessible::StaticText, "Best time 0,000"},
        {w.date_label, QAccessible::StaticText, w.date_label->text()},
        {w.mode_caption, QAccessible::StaticText, "Kronvik"},
        {w.split_list, QAccessible::ComboBox, "Times of the run"},
    };
    for (const auto& row : rows) {
      QAccessibleInterface* control = Read(row.control);
      QVERIFY2(control, qPrintable(row.name));
      QCOMPARE(control->role(), row.role);
      QCOMPARE(control->text(QAccessible::Name), row.name);
    }
    QCOMPARE(Read(w.start_stop_button)->text(QAccessible::Description),
             QString("Press Enter for START/STOP/RESET"));
    QCOMPARE(Read(w.date_label)->text(QAccessible::Description), QString("Show Calendar"));
    QTest::keyClick(m_window, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(Read(w.sound_button)->text(QAccessible::Name), QString("Sound off"));
  }

  void theLabelsOfferTheirClickAsAPress() {
    const StopwatchControls& w = m_window->Widgets();
    Press(w.date_label);
    QVERIFY(w.calendar->Widget()->isVisible());
    Press(w.mode_caption);
    QVERIFY(m_window->Model().CountDownMode());
    QCOMPARE(Read(w.countdown_led)->text(QAccessible::Name), QString("CountDown is ON"));
    Press(w.mode_caption);
    // The best time takes only a double-click: its press clears it.
    QTest::keyClick(m_window, Qt::Key_Return);
    m_clock.now += 2'000'000;
    QTest::keyClick(m_window, Qt::Key_Return);
    QCOMPARE(w.best_time->text(), QString("2,000"));
    Press(w.best_time);
    QCOMPARE(w.best_time->text(), QString("0,000"));
    // A plain label offers nothing to press.
    QVERIFY(!Read(w.best_caption)->actionInterface() ||
            !Read(w.best_caption)
                 ->actionInterface()
                 ->actionNames()
                 .contains(QAccessibleActionInterface::pressAction()));
  }

  // The name-changed events themselves reach a screen reader only where one listens: the
  // end-to-end test over AT-SPI hears them.
  void theDisplayTellsItsTimeAtEveryCommandAndAtMostOnceASecondBetween() {
    TimeDisplay* display = m_window->Widgets().time_display;
    const auto shown = [this] { return QString::fromStdString(m_window->Model().DisplayText()); };
    QTest::keyClick(m_window, Qt::Key_Return);  // START
    const QString started = display->accessibleName();
    QCOMPARE(started, shown());
    for (int tick = 0; tick < 50; ++tick) {
      m_clock.now += 7'000;
      m_window->Model().OnTick();
    }
    QCOMPARE(display->accessibleName(), started);  // the ticks wait for the second to pass
    QTest::keyClick(m_window, Qt::Key_Space);      // a lap: at once, with its time
    QCOMPARE(display->accessibleName(), shown());
    const QString lap = shown();
    m_clock.now += 500'000;
    m_window->Model().OnTick();
    QCOMPARE(display->accessibleName(), lap);
    QTRY_COMPARE_WITH_TIMEOUT(display->accessibleName(), shown(),
                              2 * TimeDisplay::kSpeakIntervalMs);  // then the latest
    m_clock.now += 1'000'000;
    QTest::keyClick(m_window, Qt::Key_Return);  // STOP
    QCOMPARE(display->accessibleName(), QString("00:00.01,850"));
  }

  void withTheSoundOffTheCountdownWarningBlinksTheDisplay() {
    TimeDisplay* display = m_window->Widgets().time_display;
    for (const bool sound : {true, false}) {
      Start();
      m_window->Model().SetCountDownMode(true);
      m_window->Model().SetCountDownPreset(5000);
      m_window->Model().SetSoundOn(sound);
      display = m_window->Widgets().time_display;
      QTest::keyClick(m_window, Qt::Key_Return);
      m_clock.now += 100'000;
      m_window->Model().OnTick();  // 4,9 s left: the warning
      QCOMPARE(display->Blanked(), !sound);
      QTRY_VERIFY_WITH_TIMEOUT(!display->Blanked(), 2 * TimeDisplay::kBlinkMs);
    }
  }

  void theCaptionsFitInEveryLanguageAtBothSizes_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("zoom");
    for (const char* language : {"en", "de", "fr", "es"})
      for (int zoom : {0, 1})
        QTest::addRow("%s zoom %d", language, zoom) << QString(language) << zoom;
  }

  void theCaptionsFitInEveryLanguageAtBothSizes() {
    QFETCH(QString, language);
    QFETCH(int, zoom);
    m_app.reset();
    if (language != "en") {
      m_translator = std::make_unique<QTranslator>();
      QVERIFY(m_translator->load(":/i18n/kronvik_" + language + ".qm"));
      QCoreApplication::installTranslator(m_translator.get());
    }
    m_store.Set("Zoom", zoom);
    Start();
    const StopwatchControls& w = m_window->Widgets();
    if (language == "de") QCOMPARE(w.lap_button->text(), QString("Runde"));
    // START, STOP and RESET in turn keep clear of the button's raised edge.
    const auto fits = [](const ColorButton* button) {
      return button->fontMetrics().horizontalAdvance(button->text()) <
             button->width() - 2 * kButtonEdge;
    };
    for (int caption = 0; caption < 3; ++caption) {
      QVERIFY2(fits(w.start_stop_button), qPrintable(w.start_stop_button->text()));
      QTest::keyClick(m_window, Qt::Key_Return);
    }
    QVERIFY2(fits(w.lap_button), qPrintable(w.lap_button->text()));
    if (language == "en") {
      // English keeps the sizes of the layout.
      QCOMPARE(w.start_stop_button->font().pointSize(), 9 * (zoom + 1));
      QCOMPARE(w.lap_button->font().pointSize(), 10 * (zoom + 1));
      QCOMPARE(w.mode_caption->font().pointSize(), 9 * (zoom + 1));
    }
    // Both of the mode's captions end before the start button; the best time's caption begins
    // inside the face and ends where the English one does.
    const int mode_right = w.start_stop_button->x() - 2 * (zoom + 1);
    for (int mode = 0; mode < 2; ++mode) {
      QVERIFY2(CaptionRight(w.mode_caption) <= mode_right, qPrintable(w.mode_caption->text()));
      m_window->Model().ToggleMode();
    }
    QVERIFY(w.best_caption->x() >= 8 * (zoom + 1));
    QFont english_font = w.best_caption->font();
    english_font.setPointSize(10 * (zoom + 1));
    const int english_right =
        46 * (zoom + 1) + QFontMetrics(english_font).horizontalAdvance("Best:");
    QVERIFY2(CaptionRight(w.best_caption) <= english_right, qPrintable(w.best_caption->text()));
    if (language == "en") QCOMPARE(w.best_caption->pos(), QPoint(46, 72) * (zoom + 1));
    QVERIFY(w.date_label->fontMetrics().horizontalAdvance(w.date_label->text()) <=
            w.date_label->contentsRect().width());

    // The panel's captions fit, all in one size: the panel's own unless one needs less.
    SettingsPanel& panel = m_app->Panel();
    QSet<int> caption_sizes;
    for (const char* name :
         {"ProtocolCaption", "PictureCaption", "ColorCaption", "LapsCaption", "TimerCaption"}) {
      const auto* label = panel.findChild<QLabel*>(name);
      const QString caption = label->text().trimmed();
      QVERIFY2(label->fontMetrics().horizontalAdvance(caption) <= label->contentsRect().width(),
               qPrintable(caption));
      caption_sizes.insert(label->font().pointSize());
    }
    QCOMPARE(caption_sizes.size(), 1);
  }

 private:
  // The raised edge and face border of a colour button, which a caption keeps clear of.
  static constexpr int kButtonEdge = 4;

  void Start() {
    Make().show();
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
  }

  std::unique_ptr<QTranslator> m_translator;
};

}  // namespace kronvik

QTEST_MAIN(kronvik::ReadableStopwatchTest)
#include "readable_stopwatch_test.moc"
