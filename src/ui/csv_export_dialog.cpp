/*
 * Start first runs a modal save dialog and then hands the two encoded paths to a background task,
 * whose completion handler shows a failure and emits Ended. Running covers both phases, so a
 * second Start in either returns at once. Cancelling the dialog ends the call without Ended.
 */
#include "ui/csv_export_dialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include <string>

#include "ui/translated_message.h"
#include "ui/user_prompts.h"

namespace kronvik {

QString ProposedCsvPath(const QString& protocol_path) {
  const QFileInfo protocol(protocol_path);
  // "run.1.txt" proposes "run.1.csv". A name such as ".laps" has an empty complete base name, so
  // the whole name is kept and gives ".laps.csv".
  const QString base =
      protocol.completeBaseName().isEmpty() ? protocol.fileName() : protocol.completeBaseName();
  return protocol.dir().filePath(base + ".csv");
}

CsvExportDialog::CsvExportDialog(UserPrompts& dialogs, QObject* parent)
    : QObject(parent), m_dialogs(dialogs), m_export(this) {}

void CsvExportDialog::Start(QWidget* owner, const QString& protocol_path) {
  if (Running()) return;
  const QString proposed = ProposedCsvPath(protocol_path);
  QFileDialog dialog(owner, tr("Export CSV"), QFileInfo(proposed).absolutePath(),
                     tr("CSV files (*.csv)") + ";;" + tr("All files (*)"));
  dialog.setObjectName("ExportCsvDialog");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("csv");
  dialog.selectFile(proposed);
  // exec runs its own event loop, in which Start can be called again; the flag makes Running true
  // for that time.
  m_choosing = true;
  const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  m_choosing = false;
  if (!chosen) return;

  const std::string protocol = QFile::encodeName(protocol_path).toStdString();
  const std::string output = QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
  // The work captures both paths by value, since these locals are gone once Start returns.
  m_export.Start(
      [protocol, output](std::stop_token) { return ExportProtocolCsv(protocol, output); },
      [this](const CsvExportResult& result) {
        if (result.error) m_dialogs.ShowError(Translated(*result.error));
        emit Ended(!result.error);
      });
}

}  // namespace kronvik
