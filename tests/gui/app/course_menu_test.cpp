/*
 * Runs the whole stopwatch program on a prepared settings store and reads its Hardware submenu as
 * a user would see it. One test leaves the store without a course, the other fills in a complete
 * one before the program is made, and both compare the menu from its first separator down. The
 * second also follows the course window from hidden to shown.
 */
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStandardPaths>
#include <QtTest>

#include "app/stopwatch_window.h"
#include "stopwatch_window_rig.h"
#include "ui/course_window.h"

namespace kronvik {

// The course's items on the Hardware submenu and its window: there only with a course in the
// settings, below the items that are always there.
class CourseMenuTest : public QObject, private StopwatchWindowRig {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void cleanup() { m_app.reset(); }

  void withoutACourseTheHardwareMenuIsAsAlways() {
    Make().show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // An absence cannot be polled for, so a window that would open just after the first frame gets
    // time to appear.
    QTest::qWait(50);
    QVERIFY(m_window->findChildren<CourseWindow*>().isEmpty());
    const QStringList items = HardwareItems();
    // A separator's text is empty, so this compares everything from the first separator to the
    // end; one extra item fails it.
    QCOMPARE(items.mid(items.indexOf("")),
             (QStringList{"", "0   On/Off", "1   Off/On", "2   On", "3   Off", "4   With LAP"}));
  }

  void aCourseAddsItsItemsBelowTheOthersAndShowsItsWindowAfterTheFirstFrame() {
    // The store must be filled before Make(), which builds the menu.
    m_store.Set("Course/Name", std::string("race"));
    m_store.Set("Course/Role", std::string("finish"));
    m_store.Set("Course/Station", std::string("finish-1"));
    m_store.Set("Course/Stations", std::string("start-1, finish-1"));
    m_store.Set("Course/Broker", std::string("10.77.0.1"));
    m_store.Set("Course/CertFile", std::string("finish-1.crt"));
    m_store.Set("Course/KeyFile", std::string("finish-1.key"));
    Make();
    const QStringList items = HardwareItems();
    QCOMPARE(items.mid(items.indexOf("")),
             (QStringList{"", "0   On/Off", "1   Off/On", "2   On", "3   Off", "4   With LAP", "",
                          "Course race ..", "Did not finish"}));
    const QAction* did_not_finish = HardwareMenu()->actions().constLast();
    QCOMPARE(did_not_finish->objectName(), QString("DidNotFinishAction"));
    QVERIFY(!did_not_finish->isEnabled());  // no one on the course
    auto* course = m_window->findChild<CourseWindow*>("CourseWindow");
    QVERIFY(course && !course->isVisible());

    m_window->show();
    QTRY_VERIFY(course->isVisible());
    // Beside the program's test binary there is no transport module: the window says so.
    QTRY_VERIFY(course->findChild<QLabel*>("CourseState")->text().contains("is not installed"));
    // The program has written none of the course's settings back.
    for (const std::string& name : m_store.writes()) QVERIFY(!name.starts_with("Course/"));
  }

 private:
  // Finds the submenu by its English caption, so no translation may be installed.
  QMenu* HardwareMenu() const {
    for (const QAction* action : m_window->Popup().menu->actions())
      if (action->menu() && action->text() == "Hardware") return action->menu();
    return nullptr;
  }
  QStringList HardwareItems() const {
    QStringList items;
    for (const QAction* item : HardwareMenu()->actions()) items << item->text();
    return items;
  }
};

}  // namespace kronvik

QTEST_MAIN(kronvik::CourseMenuTest)
#include "course_menu_test.moc"
