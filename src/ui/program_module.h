#pragma once

#include <QString>

#include <string>
#include <vector>

namespace kronvik {

// A module of the program (a shared library it loads by path when a feature is first needed, so
// that the feature's libraries stay out of the start), loaded: its entry point, or why there is
// none.
struct ProgramModule {
  // The entry point; nullptr when the module was not found or could not be loaded.
  void* entry = nullptr;
  // The file's name, "<name>.so".
  QString file_name;
  // Where it was found; empty when it was not.
  QString path;
  // The loader's message when it was found but could not be loaded.
  QString error;

  template <typename Function>
  Function Entry() const {
    return reinterpret_cast<Function>(entry);
  }
};

// Loads the module "<name>.so" from the first of the folders that holds it and keeps it loaded
// for the rest of the program. Any thread: it reads files, so not the interface thread.
ProgramModule LoadProgramModule(const std::vector<std::string>& folders, const char* name,
                                const char* entry_symbol);

// The folders the program's modules are looked for in: beside the program that runs, which may
// be a copy or link elsewhere, then where it installs.
std::vector<std::string> ProgramModuleFolders();

}  // namespace kronvik
