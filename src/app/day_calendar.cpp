#include "app/day_calendar.h"

#include <QCalendarWidget>
#include <QDate>
#include <QFontDatabase>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <utility>

#include "app/stopwatch_texts.h"
#include "widgets/fitted_font.h"
#include "widgets/place.h"

namespace kronvik {
namespace {

QCalendarWidget* CreateCalendar(QWidget* window) {
  auto* calendar = new QCalendarWidget(window);
  calendar->setObjectName("Calendar");
  calendar->setFirstDayOfWeek(Qt::Monday);
  calendar->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
  calendar->setToolTip(StopwatchTexts::tr("ESC - close Calendar"));
  calendar->setAccessibleName(StopwatchTexts::tr("Calendar"));
  // Qt's calendar leaves its picture buttons and its day table without a name.
  for (const auto& [part, name] :
       {std::pair{"qt_calendar_prevmonth", StopwatchTexts::tr("Previous month")},
        std::pair{"qt_calendar_nextmonth", StopwatchTexts::tr("Next month")},
        std::pair{"qt_calendar_yearedit", StopwatchTexts::tr("Year")},
        std::pair{"qt_calendar_calendarview", StopwatchTexts::tr("Days of the month")}}) {
    if (auto* widget = calendar->findChild<QWidget*>(part)) widget->setAccessibleName(name);
  }
  // The day table's columns may not shrink below the header's default minimum, the font's
  // widest glyph of all (wide where CJK glyphs fall back into the font), which cut Sunday off;
  // the day names and numbers alone decide the columns' width.
  if (auto* days = calendar->findChild<QTableView*>("qt_calendar_calendarview"))
    days->horizontalHeader()->setMinimumSectionSize(1);
  QFont font("Arial");
  font.setStyleHint(QFont::SansSerif);
  calendar->setFont(font);
  calendar->hide();
  return calendar;
}

bool CalendarFits(const QCalendarWidget* calendar) {
  const QSize needed = calendar->minimumSizeHint();
  return needed.width() <= calendar->width() && needed.height() <= calendar->height();
}

// A calendar too small for its font cuts its Sunday column off and elides the day names. Until
// the whole month and the week numbers show, the day names get shorter (one letter, as French
// needs) before the font gives way, and it gives way only down to the desktop's smallest
// readable size (or the layout's own, where that is smaller); below that only when even single
// letters do not fit.
void FitCalendar(QCalendarWidget* calendar, int points) {
  // A font set in pixels has no point size.
  const int smallest_readable =
      QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont).pointSize();
  const int readable = smallest_readable > 0 ? std::min(points, smallest_readable) : points;
  for (const auto header :
       {QCalendarWidget::ShortDayNames, QCalendarWidget::SingleLetterDayNames}) {
    calendar->setHorizontalHeaderFormat(header);
    for (int size = points; size >= readable; --size) {
      SetFontSize(calendar, size);
      if (CalendarFits(calendar)) return;
    }
  }
  for (int size = readable - 1; size >= kSmallestFontPoints; --size) {
    SetFontSize(calendar, size);
    if (CalendarFits(calendar)) return;
  }
}

}  // namespace

DayCalendar::DayCalendar(QWidget* window) : QObject(window), m_window(window) {}

void DayCalendar::Place(const LayoutRect& place, int font_points) {
  m_place = place;
  m_font_points = font_points;
  if (m_calendar) Fit();
}

void DayCalendar::SetOpen(bool open) {
  if (!open) {
    if (m_calendar) m_calendar->hide();
    return;
  }
  if (!m_calendar) Build();
  m_calendar->setSelectedDate(QDate::currentDate());
  m_calendar->show();
  m_calendar->raise();
}

bool DayCalendar::IsOpen() const { return m_calendar && m_calendar->isVisible(); }

void DayCalendar::Build() {
  m_calendar = CreateCalendar(m_window);
  connect(m_calendar, &QCalendarWidget::activated, this, &DayCalendar::Activated);
  Fit();
}

void DayCalendar::Fit() {
  kronvik::Place(m_calendar, m_place);
  FitCalendar(m_calendar, m_font_points);
}

}  // namespace kronvik
