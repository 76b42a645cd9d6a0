#include "ui/qt_picker_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QImageReader>
#include <QStringList>

namespace kronvik {
namespace {

std::optional<QString> Run(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

QString PictureFilter() {
  QStringList patterns;
  for (const QByteArray& format : QImageReader::supportedImageFormats())
    patterns << "*." + QString::fromLatin1(format);
  return "Bitmaps (*.bmp);;Pictures (" + patterns.join(' ') + ")";
}

}  // namespace

std::optional<QString> QtPickerDialogs::ChooseProtocolFile(QWidget* owner, const QString& current) {
  QFileDialog dialog(owner, "Change FileName", current, "Text file (*.txt)");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("txt");
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.selectFile(current);
  return Run(dialog);
}

std::optional<QColor> QtPickerDialogs::ChooseColour(QWidget* owner, const QColor& current) {
  const QColor chosen = QColorDialog::getColor(current, owner);
  if (!chosen.isValid()) return std::nullopt;
  return chosen;
}

std::optional<QString> QtPickerDialogs::ChoosePicture(QWidget* owner, const QString& current) {
  QFileDialog dialog(owner, "Select picture file", current, PictureFilter());
  dialog.setFileMode(QFileDialog::ExistingFile);
  return Run(dialog);
}

}  // namespace kronvik
