/*
 * Fills the About box's texts from the build settings, decoding each constant from UTF-8.
 */
#include "ui/about_details.h"

#include "core/settings/build_settings.h"

namespace kronvik {

AboutDetails AboutDetails::FromBuild() {
  return {QString::fromUtf8(build_settings::kVersion), QString::fromUtf8(build_settings::kMakers),
          QString::fromUtf8(build_settings::kMail), QString::fromUtf8(build_settings::kWeb)};
}

}  // namespace kronvik
