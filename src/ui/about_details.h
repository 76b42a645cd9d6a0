#pragma once

#include <QString>

namespace kronvik {

// What the About box tells about the program and its makers.
struct AboutDetails {
  // The project version, "2.6".
  QString version;
  // The makers' names, one a line.
  QString makers;
  // Empty when the build names none.
  QString mail;
  QString web;

  // The values this program was built with.
  static AboutDetails FromBuild();
};

}  // namespace kronvik
