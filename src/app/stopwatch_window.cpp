#include "app/stopwatch_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

#include "app/window_dragger.h"
#include "core/clock/counter_clock.h"
#include "core/layout/main_layout.h"
#include "core/look/shape_spans.h"
#include "platform/dbus/screen_saver_inhibitor.h"
#include "platform/dbus/session_bus.h"
#include "ui/protocol_window.h"
#include "ui/settings_panel.h"
#include "ui/sound_player.h"
#include "ui/split_list_box.h"
#include "ui/start_stamp.h"
#include "ui/time_display.h"
#include "ui/window_face.h"
#include "widgets/color_button.h"
#include "widgets/face_palette.h"
#include "widgets/picture_for_ratio.h"
#include "widgets/shape_region.h"

namespace kronvik {
namespace {

constexpr int kBaseSize = 224;

// Interface timer interval by display precision.
int TimerInterval(int precision) {
  switch (precision) {
    case 0:
      return 245;
    case 1:
      return 36;
    default:
      return 5;
  }
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    icon.addPixmap(QPixmap::fromImage(ReadPng(QString(":/art/icon_%1.png").arg(size))));
  return icon;
}

}  // namespace

StopwatchWindow::StopwatchWindow(const Switches& switches, CounterClock& clock,
                                 FinishedRunSink& protocol, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_switches(switches),
      m_format{switches.precision, switches.digits},
      m_random(static_cast<std::minstd_rand::result_type>(clock.ReadCounter())),
      m_model(m_format, clock, *this, protocol),
      m_look(*this, m_bindings, m_model, m_widgets) {
  setObjectName("StopwatchWindow");
  // A compositor may ignore the X shape, as Wayland's do: outside the shape the pixels are
  // transparent too.
  setAttribute(Qt::WA_TranslucentBackground);
  resize(kBaseSize, kBaseSize);
  // The title is not the application's display name, which the platform would append to every
  // window's title.
  setWindowTitle(kTitle);
  // The window keeps the button-face colour until a background gives it its own. Its controls
  // stand on its own face, so their colours do not follow the desktop's.
  QPalette palette = FacePalette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  setPalette(palette);
  BuildControls();
}

StopwatchWindow::~StopwatchWindow() = default;

void StopwatchWindow::BuildControls() {
  m_face = new WindowFace(this, m_switches.rounding);
  m_dragger = new WindowDragger(this);
  m_dragger->Attach(m_face->CustomFace());
  m_dragger->Attach(m_face->DefaultDial());
  m_widgets = CreateControls(this, m_format.precision);
  m_sounds = new SoundPlayer(this);
  m_tick_timer = new QTimer(this);
  m_tick_timer->setTimerType(Qt::PreciseTimer);
  connect(m_tick_timer, &QTimer::timeout, this, [this] { m_model.OnTick(); });
  // A closed-up list leaves its trace on the display.
  connect(m_widgets.split_list, &SplitListBox::ClosedUp, m_widgets.time_display,
          qOverload<>(&QWidget::update));
}

void StopwatchWindow::BuildMenu(QMenu* hardware) { m_popup = CreateMainMenu(this, hardware); }

void StopwatchWindow::ShowFirstState() {
  if (m_format.precision < 3) m_widgets.time_display->HideThousandths();
  m_tick_timer->setInterval(TimerInterval(m_format.precision));
  // The layout fits the date's font to its caption.
  m_widgets.date_label->setText(DayAndDate(QDate::currentDate(), QLocale()));
  ApplyLayout();
  ShowSoundGlyph(m_widgets, m_model.SoundOn());
  m_bindings.AssignStartUpKeys();
  m_model.RefreshDisplay(0);
  // Also aligns the best time's menu items with its visibility when no settings were read.
  RenderModel();
  // The start button holds the focus, so the Pause key works from the first run on.
  m_widgets.start_stop_button->setFocus();
}

void StopwatchWindow::ToggleZoom() {
  m_zoom_level ^= 1;
  ApplyLayout();
}

void StopwatchWindow::ApplyLayout() {
  const MainLayout layout = ComputeMainLayout(m_zoom_level, m_format.precision);
  // The top-left corner stays; the window grows to the right and downwards.
  setFixedSize(layout.window_size, layout.window_size);
  ApplyWindowShape();
  m_face->FillWindow();
  PlaceControls(m_widgets, layout);
  emit LaidOut(layout.factor, width());
}

void StopwatchWindow::ApplyWindowShape() {
  setMask(ShapeRegion(WindowShapeSpans(width(), height(), m_switches.rounding)));
  update();
}

void StopwatchWindow::RenderModel() {
  RenderRunState(m_model.View(), m_widgets, ComputeMainLayout(m_zoom_level, m_format.precision));
  m_bindings.SetEnabled(Command::kLap, m_model.View().lap_enabled);
  m_popup.show_best_action->setChecked(m_model.View().best.Visible());
  m_popup.clear_best_action->setEnabled(m_model.View().best.Visible());
  KeepScreenAwake();
}

void StopwatchWindow::StartDesktopServices() {
  // Eight pictures the first frame does not show: the desktop shows them in its task list.
  QApplication::setWindowIcon(ProgramIcon());
  m_sounds->Start();
  if (const auto bus = RunningSessionBus()) m_screen_saver = new ScreenSaverInhibitor(*bus, this);
  KeepScreenAwake();
}

void StopwatchWindow::KeepScreenAwake() {
  if (m_screen_saver)
    m_screen_saver->SetWanted(m_model.TimerEnabled() && isVisible() && !isMinimized());
}

void StopwatchWindow::SetPanel(SettingsPanel* panel) {
  m_look.SetPanel(panel);
  connect(this, &StopwatchWindow::LaidOut, panel, &SettingsPanel::ApplyLayout);
}

void StopwatchWindow::SetProtocolWindow(ProtocolWindow* window) {
  m_protocol_window = window;
  m_look.SetProtocolWindow(window);
  m_bindings.SetProtocolWindowActive(false);
  if (!window) return;
  // While the protocol window is active its text takes Ctrl+C and Ctrl+A.
  connect(window, &ProtocolWindow::Activated, this,
          [this] { m_bindings.SetProtocolWindowActive(true); });
  connect(window, &ProtocolWindow::Deactivated, this,
          [this] { m_bindings.SetProtocolWindowActive(false); });
}

void StopwatchWindow::closeEvent(QCloseEvent* event) {
  // Unsaved edits in the protocol window are offered for saving, not dropped: the window closes
  // once they are saved, and a failed save keeps the program open with them.
  if (m_protocol_window &&
      m_protocol_window->ConfirmDiscardOrSave(this, [this] { close(); }) != EditsDecision::kGoOn) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void StopwatchWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) KeepScreenAwake();
}

void StopwatchWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  KeepScreenAwake();
}

void StopwatchWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  KeepScreenAwake();
}

void StopwatchWindow::SetTimerEnabled(bool enabled) {
  if (enabled)
    m_tick_timer->start();
  else
    m_tick_timer->stop();
}

void StopwatchWindow::PlaySound(std::string_view name) { m_sounds->Play(std::string(name)); }

void StopwatchWindow::WarningBeep() { QApplication::beep(); }

void StopwatchWindow::ShowWarning() { m_widgets.time_display->Blink(); }

void StopwatchWindow::RestoreApplication() {
  if (isMinimized()) showNormal();
}

void StopwatchWindow::FocusStartButton() { m_widgets.start_stop_button->setFocus(); }

std::string StopwatchWindow::StartStamp() {
  return kronvik::StartStamp(QDateTime::currentDateTime(), QLocale()).toStdString();
}

int StopwatchWindow::DrawJitter() { return static_cast<int>(m_random() % 10); }

void StopwatchWindow::ShowDisplayText(const std::string& text) {
  m_widgets.time_display->Show(text);
}

void StopwatchWindow::StateChanged() {
  RenderModel();
  // A command's end is told to a screen reader through the time at once.
  m_widgets.time_display->SpeakTime();
}

}  // namespace kronvik
