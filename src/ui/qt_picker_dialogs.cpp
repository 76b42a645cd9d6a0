/*
 * Builds Qt's dialogs afresh for each question and runs them modally, so a call returns only when
 * the user has answered. A cancelled dialog gives nullopt, which callers can tell from choosing
 * the current value again.
 */
#include "ui/qt_picker_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QImageReader>
#include <QStringList>

namespace kronvik {
namespace {

// The dialogs belong to the panel, and open above it and the always-on-top main window,
// which would otherwise cover their middle.
void KeepAbove(QDialog& dialog) { dialog.setWindowFlag(Qt::WindowStaysOnTopHint); }

std::optional<QString> Run(QFileDialog& dialog) {
  // Set before exec(), because changing a window flag hides a widget that is already shown.
  KeepAbove(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

QString PictureFilter() {
  QStringList patterns;
  // With the formats "png" and "gif", the second filter lists "*.png *.gif".
  for (const QByteArray& format : QImageReader::supportedImageFormats())
    patterns << "*." + QString::fromLatin1(format);
  return QtPickerDialogs::tr("Bitmaps (*.bmp)") + ";;" +
         QtPickerDialogs::tr("Pictures (%1)").arg(patterns.join(' '));
}

}  // namespace

std::optional<QString> QtPickerDialogs::ChooseProtocolFile(QWidget* owner, const QString& current) {
  QFileDialog dialog(owner, tr("Change FileName"), current, tr("Text file (*.txt)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Added only to a name without a suffix: "log" becomes "log.txt".
  dialog.setDefaultSuffix("txt");
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.selectFile(current);
  return Run(dialog);
}

std::optional<QColor> QtPickerDialogs::ChooseColor(QWidget* owner, const QColor& current) {
  QColorDialog dialog(current, owner);
  KeepAbove(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedColor();
}

std::optional<QString> QtPickerDialogs::ChoosePicture(QWidget* owner, const QString& current) {
  QFileDialog dialog(owner, tr("Select picture file"), current, PictureFilter());
  // Accepts just one file, which must exist, so Run's first entry is the whole choice.
  dialog.setFileMode(QFileDialog::ExistingFile);
  return Run(dialog);
}

}  // namespace kronvik
