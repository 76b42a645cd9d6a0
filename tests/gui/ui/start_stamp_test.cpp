/*
 * Checks that a start stamp puts the time before the date and takes clock style, field order and
 * day name from the locale passed in, not from the system's.
 */
#include <QtTest>

#include "ui/start_stamp.h"

namespace kronvik {

class StartStampTest : public QObject {
  Q_OBJECT

 private slots:
  void followsTheLocaleWithoutTimeZone() {
    const QDateTime moment(QDate(2026, 12, 15), QTime(14, 3, 7));
    QCOMPARE(StartStamp(moment, QLocale(QLocale::German, QLocale::Germany)),
             QString("14:03:07 = Di. 15.12.26"));
    QCOMPARE(StartStamp(moment, QLocale(QLocale::English, QLocale::UnitedStates)),
             QString("2:03:07 PM = Tue. 12/15/26"));
  }
};

}  // namespace kronvik

QTEST_MAIN(kronvik::StartStampTest)
#include "start_stamp_test.moc"
