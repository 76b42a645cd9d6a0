/*
 * Drives the real stopwatch window through keys, mouse and commands, with a fake clock, settings
 * store and prompts in place of the outside world. Each test starts on a fresh program that init()
 * builds from reset fakes; time passes only when a test moves the clock, so the recorded times are
 * exact. Tests that need a restart destroy the program, which stores its settings, change the
 * store if they want and call Start() again. Loading, saving and exporting run in the background,
 * so their results are polled for.
 */
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "app/day_calendar.h"
#include "app/stopwatch_commands.h"
#include "app/stopwatch_window.h"
#include "core/clock/counter_clock.h"
#include "core/layout/main_layout.h"
#include "core/stopwatch/stopwatch.h"
#include "stopwatch_window_rig.h"
#include "support/fake_settings_store.h"
#include "ui/protocol_window.h"
#include "ui/split_list_box.h"
#include "ui/start_stamp.h"
#include "ui/time_display.h"
#include "ui/user_prompts.h"
#include "ui/window_face.h"
#include "widgets/color_button.h"
#include "widgets/led_indicator.h"
#include "widgets/stretched_image.h"
#include "widgets/text_area.h"

namespace kronvik {
namespace {

// Gives the texts of the list from top to bottom, so a test can compare a whole run at once.
QStringList Entries(const QComboBox* box) {
  QStringList entries;
  for (int i = 0; i < box->count(); ++i) entries << box->itemText(i);
  return entries;
}

}  // namespace

// The fakes and the temporary folder belong to the fixture and not to the program, so they outlive
// m_app and carry its settings and protocol from one start to the next.
class MainWindowTest : public QObject, private StopwatchWindowRig {
  Q_OBJECT

 private slots:
  // Keeps the user's own configuration (port map) and data folders out of the tests.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  // The order matters: the program of the test before is already gone, so it can no longer write
  // to the fakes, and the new one is built only after they are reset. A protocol file left behind
  // would enable menu items and add runs that a test does not expect.
  void init() {
    QFile::remove(m_folder.filePath("Protocol.txt"));
    m_clock = FakeClock();
    m_store = FakeSettingsStore();
    m_dialogs = RecordingPrompts();
    Start();
  }

  // Ends the program while the fakes it uses still exist; its closing writes go to the old store,
  // which init() then replaces.
  void cleanup() { m_app.reset(); }

  // Pins the layout at zoom level 0, which the zoom test below takes as its base, and the state
  // before any run: no lap, pause or list of times on offer.
  void startsReadyAtItsBaseRectangles() {
    const StopwatchControls& w = m_window->Widgets();
    QCOMPARE(m_window->size(), QSize(224, 224));
    QCOMPARE(w.time_display->geometry(), QRect(15, 91, 195, 33));
    QCOMPARE(w.start_stop_button->geometry(), QRect(122, 126, 58, 25));
    QCOMPARE(w.lap_button->geometry(), QRect(85, 179, 57, 25));
    QCOMPARE(w.start_stop_button->text(), QString("START"));
    QCOMPARE(w.start_stop_button->Color(), StopwatchViewState::kLime);
    QVERIFY(!w.lap_button->isEnabled());
    QVERIFY(w.pause_button->isHidden());
    QVERIFY(w.split_list->isHidden());
    QCOMPARE(m_window->TickTimer()->interval(), 5);
    // The nine cells are the nine digits of 00:00.00,000.
    for (int cell = 1; cell <= 9; ++cell) QCOMPARE(w.time_display->ShownDigit(cell), 0);
  }

  // The clock counts microseconds and the times show milliseconds: 5'123'000 after START reads
  // 5,123.
  void enterSpaceEnterRecordsARunAtTheClocksTimes() {
    const StopwatchControls& w = m_window->Widgets();
    QTest::keyClick(m_window, Qt::Key_Space);  // nothing before START
    QVERIFY(w.split_list->isHidden());

    QTest::keyClick(m_window, Qt::Key_Return);
    QCOMPARE(w.start_stop_button->text(), QString("STOP"));
    QVERIFY(m_window->TickTimer()->isActive());
    m_clock.now += 5'123'000;
    QTest::keyClick(m_window, Qt::Key_Space);
    // Moves the clock to 61'005'000 after START in all, which reads 1.01,005: one minute, one
    // second and 5 ms. STOP gives the time of the whole run, not the time since the lap.
    m_clock.now += 61'005'000 - 5'123'000;
    QTest::keyClick(m_window, Qt::Key_Return);

    const QStringList entries = Entries(w.split_list);
    QCOMPARE(entries.size(), 3);
    // The rest of the START entry is the time of day, which differs from run to run, so only its
    // beginning is compared.
    QVERIFY2(entries[0].startsWith("START 1 = "), qPrintable(entries[0]));
    QCOMPARE(entries[1], QString("LAP 1 = 5,123"));
    QCOMPARE(entries[2], QString("STOP: = 1.01,005"));
    // The newest entry is the selected one.
    QCOMPARE(w.split_list->currentIndex(), 2);
    QVERIFY(w.split_list->isVisible());
    QCOMPARE(w.start_stop_button->text(), QString("RESET"));
    QCOMPARE(w.start_stop_button->Color(), StopwatchViewState::kYellow);
    // With no best time stored yet, the first finished run becomes it.
    QCOMPARE(w.best_time->text(), QString("1.01,005"));
    QVERIFY(!m_window->TickTimer()->isActive());
  }

  void pauseKeyPausesAndContinuesAndSpaceWaitsMeanwhile() {
    const StopwatchControls& w = m_window->Widgets();
    QTest::keyClick(m_window, Qt::Key_Return);
    m_clock.now += 1'000'000;
    // The key goes to the start button here and to the list below, since it has to work whichever
    // control receives it.
    QTest::keyClick(w.start_stop_button, Qt::Key_Pause);
    QCOMPARE(m_window->Model().Paused(), true);
    QCOMPARE(w.pause_button->toolTip(), QString("Continue"));
    QVERIFY(!m_window->TickTimer()->isActive());
    QVERIFY(!w.lap_button->isEnabled());
    QTest::keyClick(m_window, Qt::Key_Space);  // no lap while paused
    m_clock.now += 2'000'000;
    QTest::keyClick(w.split_list, Qt::Key_Pause);
    QCOMPARE(m_window->Model().Paused(), false);
    QVERIFY(m_window->TickTimer()->isActive());
    QVERIFY(w.lap_button->isEnabled());
    // The entry gives the length of the pause, 2,000, and not the second that ran before it.
    // Leaving out only the START entry also proves that Space added no lap.
    QCOMPARE(Entries(w.split_list).mid(1), QStringList{"PAUSE = 2,000"});
  }

  void anyMouseButtonActsOnThePress() {
    const StopwatchControls& w = m_window->Widgets();
    QTest::mousePress(w.start_stop_button, Qt::RightButton);
    QCOMPARE(w.start_stop_button->text(), QString("STOP"));
    // The release must not count as a second command, or the button would already read RESET.
    QTest::mouseRelease(w.start_stop_button, Qt::RightButton);
    QCOMPARE(w.start_stop_button->text(), QString("STOP"));
    m_clock.now += 3'000'000;
    QTest::mousePress(w.lap_button, Qt::LeftButton);
    QCOMPARE(Entries(w.split_list).last(), QString("LAP 1 = 3,000"));
    QTest::mousePress(w.pause_button, Qt::MiddleButton);
    QCOMPARE(m_window->Model().Paused(), true);
  }

  // A forced reset drops the run without a STOP: the list is emptied and hidden, and the display
  // returns to zero.
  void zeroKeyForcesAResetDuringARun() {
    const StopwatchControls& w = m_window->Widgets();
    QTest::keyClick(m_window, Qt::Key_Return);
    m_clock.now += 4'000'000;
    QTest::keyClick(m_window, Qt::Key_0);
    QCOMPARE(w.start_stop_button->text(), QString("START"));
    QVERIFY(w.split_list->isHidden());
    QCOMPARE(w.split_list->count(), 0);
    QCOMPARE(m_window->Model().DisplayText(), std::string("00:00.00,000"));
  }

  void settingsSurviveARestart() {
    QTest::keyClick(m_window, Qt::Key_Return);
    m_clock.now += 1'234'000;
    QTest::keyClick(m_window, Qt::Key_Return);  // best time 1,234, one run counted
    QTest::keyClick(m_window, Qt::Key_Return);
    m_window->Model().SetCountDownPreset(5000);
    // Ending the program is what writes the settings; the store is read only after this.
    m_app.reset();
    // The seventeen values of the main window, after the protocol window's four.
    QCOMPARE(m_store.writes().size(), size_t(4 + 17));
    // The best time is stored in whole milliseconds: 1'234'000 microseconds become 1234.
    QCOMPARE(m_store.values().at("Leader"), FakeSettingsStore::Value(1234));
    QFile protocol(m_folder.filePath("Protocol.txt"));
    QVERIFY(protocol.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = protocol.readAll().split('\n');
    // Two lines and a blank one, each ending in CR LF, split at LF into four parts; the last is
    // empty because the file ends with a line end.
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[0].startsWith("START 1 = ") && lines[0].endsWith('\r'));
    QCOMPARE(lines.mid(1), (QList<QByteArray>{"STOP: = 1,234\r", "\r", ""}));

    // Countdown mode stored beside a best time: the mode is applied first, so the best
    // time survives.
    m_store.Set("CountDown", 1);
    // The second program starts on the store the first one filled, with only the countdown mode
    // changed.
    Start();
    const StopwatchControls& w = m_window->Widgets();
    QVERIFY(m_dialogs.errors.isEmpty());
    QVERIFY(w.countdown_led->Value());
    QCOMPARE(w.mode_caption->text(), QString("CountDown"));
    QCOMPARE(m_window->Model().CountDownPreset(), 5000);
    QCOMPARE(w.best_time->text(), QString("1,234"));
    // In countdown mode the display shows the preset, 5000 ms, before the start.
    QCOMPARE(m_window->Model().DisplayText(), std::string("00:00.05,000"));
    QTest::keyClick(m_window, Qt::Key_Return);
    // The number of runs is stored too: one run was counted before the restart, so this one is
    // number 2.
    QVERIFY2(Entries(w.split_list)[0].startsWith("START 2 = "),
             qPrintable(Entries(w.split_list)[0]));
  }

  void aMissingRequiredValueIsReportedAndStartUpCompletes() {
    m_app.reset();  // a full key
    m_store.Remove("Zoom");
    // A value other than the missing one is changed, to show that the error does not stop the rest
    // from being read.
    m_store.Set("CountDownT", 7000);
    Start();
    QCOMPARE(m_dialogs.errors, QStringList{"Failed to get data for 'Zoom'"});
    QCOMPARE(m_window->Model().CountDownPreset(), 7000);
    // Without a stored zoom the window takes the layout of level 0.
    QCOMPARE(m_window->Widgets().start_stop_button->geometry(), QRect(122, 126, 58, 25));
    QTest::keyClick(m_window, Qt::Key_Return);  // the window works
    QCOMPARE(m_window->Widgets().start_stop_button->text(), QString("STOP"));
  }

  void theProtocolWindowFollowsRunsAndLeavesEnterToTheTimer() {
    ProtocolWindow& protocol = m_app->Protocol();
    QTest::keyClick(m_window, Qt::Key_Return);
    QTest::keyClick(m_window, Qt::Key_Return);  // the first run makes the file
    QTest::keyClick(m_window, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(protocol.isVisible());
    QTRY_VERIFY(!protocol.IsLoading());  // the file is read off the interface thread
    // Enter must reach the text in the active window to show that the timer still gets it.
    QApplication::setActiveWindow(&protocol);
    QVERIFY(QTest::qWaitForWindowActive(&protocol));
    auto* memo = protocol.findChild<TextArea*>("ProtocolText");
    // Kept to show that later runs are added after the loaded text and do not replace it.
    const QString loaded = memo->PlainText();

    // Enter resets, starts and stops the timer and breaks no line.
    for (int i = 0; i < 3; ++i) QTest::keyClick(memo, Qt::Key_Return);
    // The timer stood stopped, so three presses reset, start and stop it, and the button offers
    // RESET again.
    QCOMPARE(m_window->Widgets().start_stop_button->text(), QString("RESET"));
    QVERIFY(memo->PlainText().startsWith(loaded));
    QVERIFY(memo->PlainText().contains("\nSTART 2 = "));
    // The clock was not moved between start and stop, so the run lasted 0,000.
    QVERIFY(memo->PlainText().trimmed().endsWith("STOP: = 0,000"));
    // Lines the program adds itself are no edits; otherwise hiding the window would ask about
    // saving after every run.
    QVERIFY(!protocol.IsEdited());

    // Edits are offered for saving when the command hides the window.
    QTest::keyClick(memo, Qt::Key_X);
    QTest::keyClick(memo, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(m_dialogs.questions, 1);
    QVERIFY(!protocol.isVisible());
  }

  void zoomDoublesTheLayoutInPlaceAndTogglesBack() {
    const StopwatchControls& w = m_window->Widgets();
    const QPoint corner = m_window->pos();
    // At level 1 positions, sizes and fonts are twice those of level 0: the start button goes from
    // 122, 126, 58 by 25 to 244, 252, 116 by 50, and its font from 9 to 18 points.
    m_app->Commands().Run(Command::kZoom);
    QCOMPARE(m_window->size(), QSize(448, 448));
    QCOMPARE(m_window->pos(), corner);
    QCOMPARE(w.start_stop_button->geometry(), QRect(244, 252, 116, 50));
    QCOMPARE(w.start_stop_button->font().pointSize(), 18);
    QCOMPARE(w.split_list->font().pointSize(), 20);
    QCOMPARE(w.date_label->geometry(), QRect(90, 92, 262, 50));
    QCOMPARE(w.time_display->CellRect(9), QRect(8, 8, 32, 50));
    // The mask starts one pixel in at both sizes, so its width is the window's less one: 447 of
    // 448 here, 223 of 224 below.
    QCOMPARE(m_window->mask().boundingRect(), QRect(1, 1, 447, 447));
    QCOMPARE(m_window->Face().DefaultDial()->size(), QSize(448, 448));
    m_app->Commands().Run(Command::kZoom);
    QCOMPARE(m_window->size(), QSize(224, 224));
    QCOMPARE(w.start_stop_button->geometry(), QRect(122, 126, 58, 25));
    QCOMPARE(w.start_stop_button->font().pointSize(), 9);
    QCOMPARE(m_window->mask().boundingRect(), QRect(1, 1, 223, 223));

    // A stored level 2 toggles between factors 3 and 4.
    m_app.reset();
    // The factor is the level plus one: level 2 gives 3 times 224, or 672, and level 3 gives 896.
    m_store.Set("Zoom", 2);
    Start();
    QCOMPARE(m_window->size(), QSize(672, 672));
    m_app->Commands().Run(Command::kZoom);
    QCOMPARE(m_window->size(), QSize(896, 896));
    QCOMPARE(m_window->ZoomLevel(), 3);
  }

  void firstStartShowsTheDialAndKeepsTheButtonFaceColor() {
    const QPalette& palette = m_window->palette();
    QVERIFY(!m_window->Face().DefaultDial()->isHidden());
    QCOMPARE(palette.color(QPalette::Window), palette.color(QPalette::Button));
    QVERIFY(m_window->Popup().show_best_action->isChecked());  // the best time shows from the start
    QVERIFY(m_window->Popup().clear_best_action->isEnabled());
    QCOMPARE(m_window->Widgets().date_label->text(), DayAndDate(QDate::currentDate(), QLocale()));

    // Once settings exist the background is loaded: the dial gives its centre colour.
    m_app.reset();
    // The program that just ended stored its settings, so this start finds them.
    Start();
    const QImage& dial = m_window->Face().DefaultDial()->Picture();
    QCOMPARE(m_window->palette().color(QPalette::Window), dial.pixelColor(112, 112));
  }

  // The end asks about the protocol window's edits; when they cannot be saved the program
  // stays open with them.
  void failedSaveAtTheEndKeepsTheWindowOpen() {
    QVERIFY(QDir(m_folder.path()).mkdir("Protocol.txt"));  // no file can be written there
    ProtocolWindow& protocol = m_app->Protocol();
    QTest::keyClick(m_window, Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(!protocol.IsLoading());
    // Gives the window an edit, without which there would be nothing to save.
    QTest::keyClicks(protocol.findChild<TextArea*>("ProtocolText"), "x");
    m_dialogs.answer = SaveAnswer::kSave;
    // The close is refused at once, while the write is still under way, so the failure can be
    // checked only after the wait below.
    QVERIFY(!m_window->close());
    QTRY_VERIFY(!protocol.IsSaving());  // the file is written off the interface thread
    QVERIFY(m_window->isVisible());
    QVERIFY(protocol.IsEdited());
    QCOMPARE(m_dialogs.errors.size(), 2);  // the file cannot be shown, nor written

    m_dialogs.answer = SaveAnswer::kDiscard;
    QVERIFY(m_window->close());
    // The refused close did not settle the question: the second close asked again, and this time
    // the edits were given up.
    QCOMPARE(m_dialogs.questions, 2);
    // init() removes only a file of this name; a folder left here would keep the later tests from
    // writing their protocol.
    QVERIFY(QDir(m_folder.path()).rmdir("Protocol.txt"));
  }

  void popupMenuListsTheCommandsInOrderAndProtocolNeedsTheFile() {
    const MainMenu& m = m_window->Popup();
    QStringList captions;
    for (const QAction* action : m.menu->actions()) captions << action->text();
    // The list has hidden items in it as well, and an empty text is a separator. Visibility is
    // therefore checked on its own below.
    QCOMPARE(captions, (QStringList{"Configuration ..\tCtrl+C", "Protocol ..\tCtrl+P",
                                    "Export CSV ..", "Notepad ..\tCtrl+N", "Reset\t0",
                                    "Zoom\tCtrl+Z", "Best", "Hardware", "Help", "", "Exit"}));
    QVERIFY(!m.edit_protocol_action->isVisible());
    QStringList help;
    for (const QAction* action : m.help_menu->actions()) help << action->text();
    QCOMPARE(help, (QStringList{"Kronvik Help\tF1", "Calendar", "", "About\tCtrl+A"}));

    // Brings the items up to date as opening the menu would, without a popup that would hold the
    // mouse and keys.
    emit m.menu->aboutToShow();
    QVERIFY(!m.protocol_action->isEnabled());
    QTest::keyClick(m_window, Qt::Key_Return);
    QTest::keyClick(m_window, Qt::Key_Return);  // the first run makes the file
    emit m.menu->aboutToShow();
    QVERIFY(m.protocol_action->isEnabled());
    QVERIFY(m.export_csv_action->isEnabled());
  }

  // The menu serves on while an export is written; a second export must not write into it.
  void aSecondExportWaitsForTheFirst() {
    QFile protocol(m_folder.filePath("Protocol.txt"));
    QVERIFY(protocol.open(QIODevice::WriteOnly));
    // A large protocol makes the first export last long enough for the menu to be tried while it
    // is being written.
    for (int run = 1; run <= 100000; ++run)
      protocol.write("START " + QByteArray::number(run) + " = 10:15:00 = Mo. 03.06.2024\r\n" +
                     "STOP: = 9,000\r\n\r\n");
    protocol.close();
    const MainMenu& m = m_window->Popup();
    int dialogs = 0;
    bool offered_meanwhile = true;
    bool second_checked = false;
    // The item's state is brought up to date only as the menu opens, so the signal has to come
    // before the question.
    const auto offered = [&m] {
      emit m.menu->aboutToShow();
      return m.export_csv_action->isEnabled();
    };
    // Waits for the save dialog by queueing itself again every 10 ms until one is open. It is a
    // std::function because a lambda held in auto could not name itself.
    std::function<void()> answer = [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return QTimer::singleShot(10, answer);
      ++dialogs;
      dialog->selectFile(m_folder.filePath("runs.csv"));
      // QFileDialog makes accept() protected while QDialog has it public; the call is virtual, so
      // the file dialog's own version still runs.
      static_cast<QDialog*>(dialog)->accept();
      // Served while the first export is written.
      QTimer::singleShot(0, [&] {
        emit m.menu->aboutToShow();
        offered_meanwhile = m.export_csv_action->isEnabled();
        // A second save dialog is counted and cancelled.
        QTimer::singleShot(100, [&] {
          if (auto* second = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            ++dialogs;
            second->reject();
          }
          second_checked = true;
        });
        // Comes after the 100 ms timer is set: should a second dialog open and hold this call, the
        // timer still fires inside it and cancels it.
        m.export_csv_action->trigger();
      });
    };
    // Queued before the trigger, so the answer is ready even if trigger() returns only when the
    // dialog is closed.
    QTimer::singleShot(0, answer);
    m.export_csv_action->trigger();
    // The export is written in the background; the menu offers it again once it is done.
    QTRY_VERIFY_WITH_TIMEOUT(second_checked && offered(), 20000);
    // The one dialog is the first export's; the second trigger opened none.
    QCOMPARE(dialogs, 1);
    QVERIFY(!offered_meanwhile);
    QVERIFY(m_dialogs.errors.isEmpty());
    QVERIFY(QFileInfo(m_folder.filePath("runs.csv")).size() > 0);
    // init() clears away only the protocol, so the export is removed here.
    QVERIFY(QFile::remove(m_folder.filePath("runs.csv")));
  }

  void soundAndCalendarToggleAndComeBack() {
    const StopwatchControls& w = m_window->Widgets();
    // The icon is the visible sign of the sound state; it is kept as an image to show that it
    // changes and then comes back the same.
    const QImage on = w.sound_button->icon().pixmap(16).toImage();
    QTest::keyClick(m_window, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!m_window->Model().SoundOn());
    QVERIFY(w.sound_button->icon().pixmap(16).toImage() != on);
    QTest::mouseClick(w.sound_button, Qt::LeftButton);
    QVERIFY(m_window->Model().SoundOn());
    QCOMPARE(w.sound_button->icon().pixmap(16).toImage(), on);

    QTest::keyClick(m_window, Qt::Key_Escape);  // nothing to close yet
    QTest::mouseClick(w.date_label, Qt::LeftButton);
    QVERIFY(w.calendar->Widget()->isVisible());
    QVERIFY(m_window->Popup().calendar_action->isChecked());
    QCOMPARE(w.calendar->Widget()->selectedDate(), QDate::currentDate());
    QTest::mouseClick(w.date_label, Qt::MiddleButton);  // the left button only
    QVERIFY(w.calendar->Widget()->isVisible());
    // Esc goes to the calendar itself, and the menu's check mark has to follow although the menu
    // was not used.
    QTest::keyClick(w.calendar->Widget(), Qt::Key_Escape);
    QVERIFY(w.calendar->Widget()->isHidden());
    QVERIFY(!m_window->Popup().calendar_action->isChecked());
  }

  // The locales differ in their day names and so in the width the columns need.
  void theCalendarShowsEveryDayColumnAndWholeDayNamesInAReadableFont_data() {
    QTest::addColumn<QString>("locale");
    for (const char* name : {"C", "de_DE", "fr_FR", "es_ES", "ja_JP"})
      QTest::newRow(name) << QString(name);
  }

  void theCalendarShowsEveryDayColumnAndWholeDayNamesInAReadableFont() {
    QFETCH(QString, locale);
    // The default locale must be set before the program is built. It goes back to C straight
    // after, so that the rest of this test and the later ones do not run under it.
    QLocale::setDefault(QLocale(locale));
    Start();
    QLocale::setDefault(QLocale::c());
    const StopwatchControls& w = m_window->Widgets();
    QTest::mouseClick(w.date_label, Qt::LeftButton);
    for (int zoom : {0, 1}) {
      if (zoom == 1) m_app->Commands().Run(Command::kZoom);
      auto* days = w.calendar->Widget()->findChild<QTableView*>();
      QVERIFY(days);
      // Lets the pending layout happen first; before it the column widths may still be the old
      // ones.
      QApplication::processEvents();
      // The week numbers' column, then Monday to Sunday.
      const int sunday = 7;
      // Sunday is the last column, so if its right edge lies inside the view no day is cut off.
      const int right = days->columnViewportPosition(sunday) + days->columnWidth(sunday);
      QVERIFY2(right <= days->viewport()->width(), qPrintable(QString::number(zoom)));
      // Readable: not below the desktop's smallest readable size, or the layout's, if smaller.
      const int smallest =
          QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont).pointSize();
      // With 8 points in the layout and 9 as the desktop's smallest, 8 is enough; with 10 in the
      // layout, 9 is.
      QVERIFY(w.calendar->Widget()->font().pointSize() >=
              std::min(ComputeMainLayout(zoom, 3).calendar_font, smallest));
      const QLocale shown = w.calendar->Widget()->locale();
      const QFontMetrics metrics(days->font());
      // Qt numbers the days 1 for Monday to 7 for Sunday, the same as the columns here, so the
      // column serves as the day.
      for (int column = 1; column <= sunday; ++column) {
        const QString name =
            w.calendar->Widget()->horizontalHeaderFormat() == QCalendarWidget::ShortDayNames
                ? shown.dayName(column, QLocale::ShortFormat)
                : shown.standaloneDayName(column, QLocale::NarrowFormat);
        QVERIFY2(metrics.horizontalAdvance(name) < days->columnWidth(column), qPrintable(name));
      }
    }
  }

  void bestTimeClearsOnALeftDoubleClickOnly() {
    QTest::keyClick(m_window, Qt::Key_Return);
    m_clock.now += 2'000'000;
    QTest::keyClick(m_window, Qt::Key_Return);
    QLabel* leader = m_window->Widgets().best_time;
    // The wrong button comes first, while there is still a best time that it could clear.
    QTest::mouseDClick(leader, Qt::RightButton);
    QCOMPARE(leader->text(), QString("2,000"));
    QTest::mouseDClick(leader, Qt::LeftButton);
    QCOMPARE(leader->text(), QString("0,000"));
  }

  void protocolWindowKeysReachItsTextUnlessTheTimerTakesThem() {
    QTest::qWait(300);  // the program's activation settles first
    ProtocolWindow& protocol = m_app->Protocol();
    QTest::keyClick(m_window, Qt::Key_Return);
    QTest::keyClick(m_window, Qt::Key_Return);
    QTest::keyClick(m_window, Qt::Key_Return);  // a file to show, the timer ready
    QTest::keyClick(m_window, Qt::Key_P, Qt::ControlModifier);
    QApplication::setActiveWindow(&protocol);
    QVERIFY(QTest::qWaitForWindowActive(&protocol));
    // The main window takes its inactive look: Space and 0 belong to the text now.
    QTRY_VERIFY(!m_window->Bindings().Enabled(Command::kForcedReset));
    auto* memo = protocol.findChild<TextArea*>("ProtocolText");
    // Emptied so that the typed characters stand at the very beginning, where they are looked for
    // below.
    memo->SetText({});
    QTest::keyClick(memo, Qt::Key_Return);  // starts the timer
    // In the main window 0 would reset the run and Space would take a lap; here both are plain
    // text.
    QTest::keyClicks(memo, "0 ");
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);  // selects the text, no About box
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);  // copies it, no panel
    m_clock.now += 1'000'000;
    QTest::keyClick(memo, Qt::Key_Space, Qt::AltModifier);  // a lap
    QVERIFY(memo->PlainText().startsWith("0 "));
    // Number 1 shows that the typed Space took no lap, and a run still going shows that the typed
    // 0 did not reset it.
    QCOMPARE(Entries(m_window->Widgets().split_list).last(), QString("LAP 1 = 1,000"));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  // Ctrl+F, F3 and Shift+F3 act in the protocol window; in its find field Enter still runs the
  // timer, and Esc closes the find bar before the window. Ctrl+Z stays the zoom, and the text
  // undoes with Alt+Backspace and redoes with Ctrl+Y.
  void protocolWindowFindsAndUndoesBesideTheTimersKeys() {
    QTest::qWait(300);  // the program's activation settles first
    ProtocolWindow& protocol = m_app->Protocol();
    QTest::keyClick(m_window, Qt::Key_Return);
    QTest::keyClick(m_window, Qt::Key_Return);
    QTest::keyClick(m_window, Qt::Key_Return);  // a file to show, the timer ready
    QTest::keyClick(m_window, Qt::Key_P, Qt::ControlModifier);
    QApplication::setActiveWindow(&protocol);
    QVERIFY(QTest::qWaitForWindowActive(&protocol));
    auto* memo = protocol.findChild<TextArea*>("ProtocolText");
    QTRY_VERIFY(!protocol.IsLoading());
    memo->SetText(TextLines("START 1\nSTOP\nSTART 2\n"));
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_F, Qt::ControlModifier);
    auto* field = protocol.findChild<QLineEdit*>("FindField");
    QVERIFY(field->isVisible());
    QVERIFY(field->hasFocus());
    // Typed in small letters, to show that the search finds START whatever the case.
    QTest::keyClicks(field, "start");
    QTest::keyClick(field, Qt::Key_F3);
    QTRY_COMPARE(memo->SelectedText(), QString("START"));
    QTest::keyClick(field, Qt::Key_F3);
    QTRY_COMPARE(memo->SelectionEndPlace(), QPoint(5, 2));
    QTest::keyClick(field, Qt::Key_F3, Qt::ShiftModifier);
    QTRY_COMPARE(memo->SelectionEndPlace(), QPoint(5, 0));
    QTest::keyClick(field, Qt::Key_Return);  // starts the timer
    QCOMPARE(m_window->Widgets().start_stop_button->text(), QString("STOP"));
    // Enter ran the timer and left the field as it was.
    QCOMPARE(field->text(), QString("start"));
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(!field->isVisible());
    QVERIFY(protocol.isVisible());

    // The window's width tells whether the zoom ran.
    const int zoom = m_window->width();
    QTest::keyClicks(memo, "ab");
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QTRY_VERIFY(m_window->width() != zoom);
    // Ctrl+Z reached the zoom only; had the text taken it as well, the typed letters would be
    // gone.
    QVERIFY(memo->PlainText().startsWith("ab"));
    // One step takes back both letters, and one redo below brings both again.
    QTest::keyClick(memo, Qt::Key_Backspace, Qt::AltModifier);
    QVERIFY(memo->PlainText().startsWith("START 1"));
    QTest::keyClick(memo, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(memo->PlainText().startsWith("ab"));
    // The find bar is already closed, so this Esc is for the window, which asks about the edits
    // before it goes.
    QTest::keyClick(memo, Qt::Key_Escape);
    QCOMPARE(m_dialogs.questions, 1);
  }

  void precisionOneHidesCellOneAndTicksSlower() {
    // Replaces the program that init() started with one given this argument.
    Start({"/a1"});
    const StopwatchControls& w = m_window->Widgets();
    QCOMPARE(m_window->TickTimer()->interval(), 36);
    QVERIFY(!w.time_display->CellVisible(1));
    // Without the cell the display is 18 pixels narrower, 177 for 195, and starts 8 further right,
    // at 23 for 15.
    QCOMPARE(w.time_display->geometry(), QRect(23, 91, 177, 33));
    QCOMPARE(w.best_time->text(), QString("0,0"));
  }

 private:
  // Builds the program anew on the fakes as they stand, so a test sets the store first. Waiting
  // for the window to be active matters because Qt delivers shortcuts only in the active window. A
  // failed wait leaves only this helper, though the test still counts as failed.
  void Start(const QStringList& arguments = {}) {
    Make(arguments).show();
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
  }
};

}  // namespace kronvik

// Supplies main() with the application object. The moc file has to be included below because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(kronvik::MainWindowTest)
#include "stopwatch_window_test.moc"
