#pragma once

#include <QDialog>
#include <QString>

#include "core/time/clock_format.h"
#include "core/window/panel_layout.h"
#include "ui/panel_values.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace kronvik {

class ConfigDialogs;
class MainBackground;
class StretchImage;
class TBitBtnWithColor;
class TTransparentWnd;

// The configuration panel: a borderless crescent of the main window's size that slides out
// to the right from behind the main window, is used modally with its OK and Cancel buttons,
// and slides back when it closes. It edits a copy of the settings; the caller applies them.
class TFormConfig : public QDialog {
  Q_OBJECT

 public:
  // The main window stays the panel's neighbour, not its parent: the panel must lie below
  // the always-on-top main window. background gives the pictures the preview starts from;
  // zoom_factor is the main window's at the panel's creation.
  TFormConfig(QWidget* main_window, const MainBackground& background, ClockFormat format,
              int rounding, int zoom_factor, ConfigDialogs& dialogs);

  // Sizes the panel and its controls like the main window (LayoutPanel).
  void LayoutPanel(int zoom_factor, int width);

  // Slides out, shows the values modally, slides back; Accepted after OK. The values are
  // copied into the controls at each showing and read out only after OK.
  int Open(const ConfigValues& values);
  ConfigValues Values() const;

  // The slides' waits are multiplied by this; 0 lets tests run them at once.
  void SetPace(double pace) { m_pace = pace; }
  // The panel's own translucency (TransparentWndCFG).
  TTransparentWnd& Translucency() const { return *m_translucency; }
  // OK and Cancel show only while the program is active.
  void SetButtonsVisible(bool visible);

  // Draws the preview: the main window's picture, the colour face of the swatch's colour,
  // else the picture file, else the default dial.
  void PreviewBackground(const QString& file_name);

 signals:
  // The modal showing ends: the main window is to be opaque again.
  void closing();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

 private:
  void FormCreate(int zoom_factor);
  void FormShow();
  void FormClose();
  void Slide(const PanelSlide& slide);
  void Edit_ProtocolNameDblClick();
  void Edit_PictureNameDblClick();
  void PanelColorClick();
  void SetSwatchColour(uint32_t colour);

  QWidget* m_main_window;
  const MainBackground& m_background;
  ClockFormat m_format;
  int m_rounding;
  ConfigDialogs& m_dialogs;
  ConfigValues m_values;
  double m_pace = 1.0;
  int m_left = 0;  // where the panel is meant to be, whatever the window manager did yet
  uint32_t m_colour = 0;
  bool m_closing = false;

  StretchImage* m_image1;
  QLabel* m_label3;
  QLineEdit* m_edit_protocol_name;
  QLabel* m_label4;
  QLineEdit* m_edit_picture_name;
  QLabel* m_label2;
  QFrame* m_panel_color;
  QLabel* m_label5;
  QSpinBox* m_se_laps;
  QLabel* m_label1;
  QLineEdit* m_me_count_down;
  QCheckBox* m_cb_transparent;
  TBitBtnWithColor* m_b_close;
  TBitBtnWithColor* m_b_ok;
  TTransparentWnd* m_translucency;
};

}  // namespace kronvik
