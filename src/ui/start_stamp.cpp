#include "ui/start_stamp.h"

namespace kronvik {
namespace {

// The long time format without its time zone part: a split list shows wall-clock time.
QString LongTimeFormat(const QLocale& locale) {
  QString format = locale.timeFormat(QLocale::LongFormat);
  format.remove(QChar('t'));
  return format.trimmed();
}

}  // namespace

QString StartStamp(const QDateTime& moment, const QLocale& locale) {
  return locale.toString(moment.time(), LongTimeFormat(locale)) + " = " +
         DayAndDate(moment.date(), locale);
}

QString DayAndDate(const QDate& date, const QLocale& locale) {
  // Some locales end their short day names with a full stop already ("Di.").
  QString day = locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
  if (day.endsWith('.')) day.chop(1);
  return day + ". " + ShortDate(date, locale);
}

QString ShortDate(const QDate& date, const QLocale& locale) {
  return locale.toString(date, QLocale::ShortFormat);
}

}  // namespace kronvik
