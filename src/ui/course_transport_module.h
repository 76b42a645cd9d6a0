#pragma once

#include <QString>

#include <string>
#include <vector>

#include "core/course/course_transport.h"

namespace kronvik {

// The course transport's module, loaded: its entry point, or why there is none.
struct CourseTransportModule {
  CreateCourseTransport create = nullptr;
  // Where it was found; empty when it was not.
  QString path;
  // The loader's message when it was found but could not be loaded.
  QString error;
};

// The module's file name.
QString CourseTransportFileName();

// Loads the module from the first of the folders that holds it and keeps it loaded for the rest
// of the program. Any thread: it reads files, so not the interface thread.
CourseTransportModule LoadCourseTransportModule(const std::vector<std::string>& folders);

}  // namespace kronvik
