#include "ui/csv_export_dialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include <string>

#include "core/protocol/csv_export.h"
#include "ui/run_serving_events.h"
#include "ui/user_prompts.h"

namespace kronvik {

QString ProposedCsvPath(const QString& protocol_path) {
  const QFileInfo protocol(protocol_path);
  const QString base =
      protocol.completeBaseName().isEmpty() ? protocol.fileName() : protocol.completeBaseName();
  return protocol.dir().filePath(base + ".csv");
}

bool ExportCsvWithDialog(QWidget* owner, const QString& protocol_path, UserPrompts& dialogs) {
  const QString proposed = ProposedCsvPath(protocol_path);
  QFileDialog dialog(owner, "Export CSV", QFileInfo(proposed).absolutePath(),
                     "CSV files (*.csv);;All files (*)");
  dialog.setObjectName("ExportCsvDialog");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("csv");
  dialog.selectFile(proposed);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;

  const std::string protocol = QFile::encodeName(protocol_path).toStdString();
  const std::string output = QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
  CsvExportResult result;
  RunServingEvents([&] { result = ExportProtocolCsv(protocol, output); });
  if (!result.error.empty()) {
    dialogs.ShowError(QString::fromStdString(result.error));
    return false;
  }
  return true;
}

}  // namespace kronvik
