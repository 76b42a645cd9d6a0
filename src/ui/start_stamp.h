#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace kronvik {

// The moment a run starts, as its START entry shows it: the time in the user's long
// time format, " = ", the short day name, ". " and the date in the short date format.
QString StartStamp(const QDateTime& moment, const QLocale& locale);

// A date as "ddd. c": the short day name, ". " and the date in the short date format.
QString DayAndDate(const QDate& date, const QLocale& locale);

// Today's date in the user's short date format, as the day counter compares it.
QString ShortDate(const QDate& date, const QLocale& locale);

}  // namespace kronvik
