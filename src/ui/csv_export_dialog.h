#pragma once

#include <QObject>
#include <QString>

#include "core/protocol/csv_export.h"
#include "ui/background_task.h"

class QWidget;

namespace kronvik {

class UserPrompts;

// Where the export of a protocol file is proposed: beside it, with ".csv" for its suffix.
QString ProposedCsvPath(const QString& protocol_path);

// "Export CSV ..": asks in a save dialog where to put the CSV export of the protocol file and
// writes it in the background, one export at a time. A failure is shown in the error box.
class CsvExportDialog : public QObject {
  Q_OBJECT

 public:
  // dialogs outlive the export.
  explicit CsvExportDialog(UserPrompts& dialogs, QObject* parent = nullptr);

  // Asks over owner, proposing ProposedCsvPath, and starts writing the export; nothing while an
  // export is written.
  void Start(QWidget* owner, const QString& protocol_path);
  // From the dialog's showing to the end of the writing.
  bool Running() const { return m_choosing || m_export.Running(); }
  // Waits for the export under way: for the program's end.
  void Finish() { m_export.Finish(); }

 signals:
  // An export that was started is done; written: the file is there.
  void Ended(bool written);

 private:
  UserPrompts& m_dialogs;
  bool m_choosing = false;
  BackgroundTask<CsvExportResult> m_export;
};

}  // namespace kronvik
