/*
 * Searches the folders in order for the transport's shared library and resolves its entry point,
 * reporting the outcome through the returned fields.
 */
#include "ui/course_transport_module.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace kronvik {

QString CourseTransportFileName() { return QString(kCourseTransportModule) + ".so"; }

CourseTransportModule LoadCourseTransportModule(const std::vector<std::string>& folders) {
  CourseTransportModule module;
  const QString file = CourseTransportFileName();
  for (const std::string& folder : folders) {
    const QString path = QDir(QString::fromStdString(folder)).filePath(file);
    if (!QFileInfo(path).isFile()) continue;
    // Never unloaded: the transport's code runs until the program ends.
    QLibrary library(path);
    module.path = path;
    module.create =
        reinterpret_cast<CreateCourseTransport>(library.resolve(kCreateCourseTransportSymbol));
    // The path stays set here, which tells a failed load from a file not found. Later folders are
    // not tried after a failure.
    if (module.create == nullptr) module.error = library.errorString();
    return module;
  }
  return module;
}

}  // namespace kronvik
