#include "run/main_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <string>
#include <vector>

#include "run/time_display.h"
#include "shell/main_layout.h"
#include "timing/clock_text.h"

namespace kronvik {
namespace {

constexpr char kTitle[] = "Kronvik";

// Interface timer interval by display precision.
int TimerInterval(int precision) {
  switch (precision) {
    case 0: return 245;
    case 1: return 36;
    default: return 5;
  }
}

std::vector<std::string> ToStdStrings(const QStringList& list) {
  std::vector<std::string> result;
  result.reserve(list.size());
  for (const QString& item : list) result.push_back(item.toStdString());
  return result;
}

}  // namespace

Tfrm_StopUhr::Tfrm_StopUhr(const QStringList& arguments, const QString& executable_path,
                           QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_executable_path(executable_path) {
  setObjectName("frm_StopUhr");
  FormCreate(arguments);
}

Tfrm_StopUhr::~Tfrm_StopUhr() { FormDestroy(); }

void Tfrm_StopUhr::FormCreate(const QStringList& arguments) {
  // Title and the names derived from the executable.
  QApplication::setApplicationDisplayName(kTitle);
  setWindowTitle(kTitle);
  m_base_name = QFileInfo(m_executable_path).completeBaseName();

  // Command line switches fix the clock format for the whole process; the display
  // cells are made for that precision.
  m_switches = ParseCommandLine(ToStdStrings(arguments));
  m_format = {m_switches.precision, m_switches.digits};
  m_display = new TimeDisplay(m_format.precision, this);

  if (m_format.precision < 3) m_display->HideCell1();

  m_timer1 = new QTimer(this);
  m_timer1->setTimerType(Qt::PreciseTimer);
  m_timer1->setInterval(TimerInterval(m_format.precision));

  ApplyLayout();
  m_display->Show(FormatTime(0, m_format));
}

void Tfrm_StopUhr::FormDestroy() {}

void Tfrm_StopUhr::ApplyLayout() {
  const MainLayout layout = ComputeMainLayout(m_zoom_level, m_format.precision);
  setFixedSize(layout.window_size, layout.window_size);
  m_display->ApplyLayout(layout);
}

}  // namespace kronvik
