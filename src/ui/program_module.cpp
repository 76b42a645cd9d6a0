/*
 * Looks through the folders in order for the module's file and resolves one symbol from the first
 * hit.
 */
#include "ui/program_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include "core/settings/install_layout.h"

namespace kronvik {

ProgramModule LoadProgramModule(const std::vector<std::string>& folders, const char* name,
                                const char* entry_symbol) {
  ProgramModule module;
  module.file_name = QString(name) + ".so";
  for (const std::string& folder : folders) {
    const QString path = QDir(QString::fromStdString(folder)).filePath(module.file_name);
    // A folder without the file is passed over, but the first file found ends the search even if
    // loading it fails.
    if (!QFileInfo(path).isFile()) continue;
    // Never unloaded: the module's code runs until the program ends.
    QLibrary library(path);
    module.path = path;
    // resolve loads the library when needed, so a null entry means a failed load or a missing
    // symbol; errorString tells which.
    module.entry = reinterpret_cast<void*>(library.resolve(entry_symbol));
    if (module.entry == nullptr) module.error = library.errorString();
    return module;
  }
  // No folder held the file: only file_name is set, and error stays empty.
  return module;
}

std::vector<std::string> ProgramModuleFolders() {
  return InstallLayout::FromBuild().ModuleFolders(
      QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
}

}  // namespace kronvik
