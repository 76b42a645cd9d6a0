#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QString>
#include <functional>

#include "core/layout/panel_layout.h"
#include "ui/panel_values.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPropertyAnimation;

namespace kronvik {

class PickerDialogs;
class WindowFace;
class StretchedImage;
class ClampingSpinBox;
class ColorButton;
class ColorSwatch;
class WindowTranslucency;

// The configuration panel: a borderless crescent of the main window's size that slides out
// to the right from behind the main window, is used modally with its OK and Cancel buttons,
// and slides back when it closes. It edits a copy of the settings; the caller applies them.
class SettingsPanel : public QDialog {
  Q_OBJECT

 public:
  // The main window owns the panel; the panel lies below it while it slides. background gives the
  // pictures the preview starts from; zoom_factor is the main window's at the panel's creation.
  SettingsPanel(QWidget* main_window, const WindowFace& background, int rounding, int zoom_factor,
                PickerDialogs& dialogs);

  // Sizes the panel and its controls like the main window.
  void ApplyLayout(int zoom_factor, int width);

  // Slides out, shows the values modally, slides back; Accepted after OK. The panel is modal
  // from the start of the slide out to the end of the slide back, and no close is taken while
  // it slides. The values are copied into the controls at each showing and read out only
  // after OK.
  int Open(const PanelValues& values);
  PanelValues Values() const;

  // The slides' durations are multiplied by this; 0 lets tests run them at once.
  void SetPace(double pace) { m_pace = pace; }
  // The panel's own translucency while another program is active.
  WindowTranslucency& Translucency() const { return *m_translucency; }
  // OK and Cancel show only while the program is active.
  void SetButtonsVisible(bool visible);

  // Draws the preview: the main window's picture, the colour face of the swatch's colour,
  // else the picture file, else the default dial.
  void PreviewBackground(const QString& file_name);

 signals:
  // The modal showing ends: the main window is to be opaque again.
  void Closing();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

 private:
  void ShowValues();
  // Moves the panel from `from` as `slide` says, then runs `then`.
  void Slide(QPoint from, const PanelSlide& slide, const std::function<void()>& then);
  void ChooseProtocolFile();
  void ChoosePicture();
  void ChooseColor();
  void SetSwatchColor(uint32_t color);
  // The panel's controls tell a screen reader what they are: the edit boxes their captions.
  void NameControls();
  // Shows `picture` behind the controls, from the larger drawing of the dial where it helps.
  void ShowPreview(const QImage& picture);
  // The crescent, less what the main window covers where the panel lies above it.
  void ApplyMask();

  QWidget* m_main_window;
  const WindowFace& m_background;
  int m_rounding;
  PickerDialogs& m_dialogs;
  PanelValues m_values;
  double m_pace = 1.0;
  // Where the slide out ended and the slide back begins, whatever the window manager did yet.
  QPoint m_out_position;
  uint32_t m_color = 0;
  QRegion m_crescent;

  StretchedImage* m_preview;
  QLabel* m_protocol_label;
  QLineEdit* m_protocol_edit;
  QLabel* m_picture_label;
  QLineEdit* m_picture_edit;
  QLabel* m_color_label;
  ColorSwatch* m_color_swatch;
  QLabel* m_laps_label;
  ClampingSpinBox* m_laps_box;
  QLabel* m_timer_label;
  QLineEdit* m_countdown_edit;
  QCheckBox* m_translucent_box;
  ColorButton* m_cancel_button;
  ColorButton* m_ok_button;
  WindowTranslucency* m_translucency;
  QPropertyAnimation* m_slide;
};

}  // namespace kronvik
