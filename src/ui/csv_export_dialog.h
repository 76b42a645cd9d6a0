#pragma once

#include <QString>

class QWidget;

namespace kronvik {

class UserPrompts;

// Where the export of a protocol file is proposed: beside it, with ".csv" for its suffix.
QString ProposedCsvPath(const QString& protocol_path);

// "Export CSV ..": asks in a save dialog over owner where to put the CSV export of the
// protocol file, proposing ProposedCsvPath, and writes it there on a worker thread, serving the
// interface's events meanwhile. A failure is shown in the error box of dialogs. Returns, once the
// export is done, whether a file was written.
bool ExportCsvWithDialog(QWidget* owner, const QString& protocol_path, UserPrompts& dialogs);

}  // namespace kronvik
