#pragma once

#include <QObject>

#include "core/layout/main_layout.h"

class QCalendarWidget;
class QWidget;

namespace kronvik {

// The month calendar that opens over the time display. Qt's calendar widget asks the style for
// its arrow icons as it is built, which loads every image format plugin with the libraries they
// need; so it is built when it first opens, not with the window.
class DayCalendar : public QObject {
  Q_OBJECT

 public:
  explicit DayCalendar(QWidget* window);

  // Where it lies and the largest font it takes; applied now if it is built, else when it is.
  void Place(const LayoutRect& place, int font_points);

  // Opens it on today, building it first, or closes it.
  void SetOpen(bool open);
  bool IsOpen() const;

  // The calendar widget; nullptr until it first opened.
  QCalendarWidget* Widget() const { return m_calendar; }

 signals:
  // A day was chosen (a double-click or Enter).
  void Activated();

 private:
  void Build();
  void Fit();

  QWidget* m_window;
  QCalendarWidget* m_calendar = nullptr;
  LayoutRect m_place;
  int m_font_points = 0;
};

}  // namespace kronvik
