// The sound output module's entry point, the only symbol it shows.

#include "platform/audio/qt_sound_output.h"

extern "C" __attribute__((visibility("default"))) kronvik::SoundOutput* KronvikCreateSoundOutput() {
  return new kronvik::QtSoundOutput();
}
