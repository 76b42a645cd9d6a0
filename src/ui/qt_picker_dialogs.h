#pragma once

#include "ui/picker_dialogs.h"

namespace kronvik {

// The panel's dialogs as Qt's file and colour dialogs.
class QtPickerDialogs : public PickerDialogs {
 public:
  // SaveDialog1: "Change FileName", text files, ".txt" added, no overwrite question.
  std::optional<QString> ChooseProtocolFile(QWidget* owner, const QString& current) override;
  // ColorDialog1.
  std::optional<QColor> ChooseColour(QWidget* owner, const QColor& current) override;
  // OpenPictureDialog1: "Select picture file", bitmaps first, then every picture Qt reads.
  std::optional<QString> ChoosePicture(QWidget* owner, const QString& current) override;
};

}  // namespace kronvik
