#pragma once

#include <array>
#include <string>

namespace kronvik {

// Plays the program's five short sounds by name ("start", "stop", "lap", "reset", "cdown", in
// lower case), each whole from its first play; a new sound cuts off the one still playing.
// Without an audio device nothing is heard and nothing is reported. It lives in a module of its
// own, so that the audio libraries load after the window is up, not before.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // One of kSoundNames.
  virtual void Play(const std::string& name) = 0;
};

inline constexpr std::array<const char*, 5> kSoundNames = {"start", "stop", "lap", "reset",
                                                           "cdown"};

// The module's one entry point: a new output on the calling thread, the interface thread.
using CreateSoundOutput = SoundOutput* (*)();
inline constexpr char kCreateSoundOutputSymbol[] = "KronvikCreateSoundOutput";
// The module's file name without ".so", beside the program or in its library folder.
inline constexpr char kSoundOutputModule[] = "kronvik_sound_output";

}  // namespace kronvik
