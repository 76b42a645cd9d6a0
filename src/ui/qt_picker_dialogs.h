#pragma once

#include <QCoreApplication>

#include "ui/picker_dialogs.h"

namespace kronvik {

// The panel's dialogs as Qt's file and colour dialogs.
class QtPickerDialogs : public PickerDialogs {
  Q_DECLARE_TR_FUNCTIONS(QtPickerDialogs)

 public:
  // A save dialog: "Change FileName", text files, ".txt" added, no overwrite question.
  std::optional<QString> ChooseProtocolFile(QWidget* owner, const QString& current) override;
  // Qt's colour dialog, preset to the swatch's colour.
  std::optional<QColor> ChooseColor(QWidget* owner, const QColor& current) override;
  // An open dialog: "Select picture file", bitmaps first, then every picture Qt reads.
  std::optional<QString> ChoosePicture(QWidget* owner, const QString& current) override;
};

}  // namespace kronvik
