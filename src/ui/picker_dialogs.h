#pragma once

#include <QColor>
#include <QString>
#include <optional>

class QWidget;

namespace kronvik {

// The file and colour dialogs of the configuration panel; each gives nothing when cancelled.
class PickerDialogs {
 public:
  virtual ~PickerDialogs() = default;
  virtual std::optional<QString> ChooseProtocolFile(QWidget* owner, const QString& current) = 0;
  virtual std::optional<QColor> ChooseColor(QWidget* owner, const QColor& current) = 0;
  virtual std::optional<QString> ChoosePicture(QWidget* owner, const QString& current) = 0;
};

}  // namespace kronvik
