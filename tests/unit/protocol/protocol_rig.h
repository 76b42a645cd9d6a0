#pragma once

// Protocol files written the way the program writes them: the run control driven with a fake
// clock, its finished runs appended to a real file by the protocol writer.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "protocol/protocol_writer.h"
#include "run/run_rig.h"

namespace kronvik::testing_protocol {

using testing_run::FakeClock;
using testing_run::FakeOutputs;

enum class Act { kEnter, kSpace, kPause, kTick };

struct Step {
  int64_t at_ms;  // clock time of the step
  Act act;
};

struct Setup {
  ClockFormat format = {};
  bool countdown = false;
  int32_t preset = RunControl::kDefaultCountDownPreset;
  int run_counter = 0;
};

class FileProtocol : public RunProtocolSink {
 public:
  explicit FileProtocol(std::string path) : m_path(std::move(path)) {}
  bool AppendRunToProtocol(const std::vector<std::string>& entries) override {
    return kronvik::AppendRunToProtocol(m_path, entries);
  }

 private:
  std::string m_path;
};

inline void Apply(RunControl& run, const Setup& setup) {
  run.SetSoundOn(false);
  run.SetCountDownMode(setup.countdown);
  run.SetCountDownPreset(setup.preset);
  run.SetRunCounter(setup.run_counter);
}

// Each step as the keys and the interface timer would give it.
inline void Play(RunControl& run, FakeClock& clock, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    clock.SetMs(step.at_ms);
    switch (step.act) {
      case Act::kEnter:
        run.InvokeSSR();
        break;
      case Act::kSpace:
        run.InvokeLAP();
        break;
      case Act::kPause:
        run.bPauseClick();
        break;
      case Act::kTick:
        run.Timer1Timer();
        break;
    }
  }
}

// Plays the steps on a run control whose finished runs go to the protocol file at path.
inline void PlayIntoFile(const std::string& path, const Setup& setup,
                         const std::vector<Step>& steps) {
  FakeClock clock;
  FakeOutputs outputs;
  FileProtocol protocol(path);
  RunControl run(setup.format, clock, outputs, protocol);
  Apply(run, setup);
  Play(run, clock, steps);
}

// A fresh folder for one test, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kronvik-csv-XXXXXX").string();
    if (::mkdtemp(pattern.data())) m_path = pattern;
  }
  ~TempDir() {
    if (!m_path.empty()) std::filesystem::remove_all(m_path);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string File(const std::string& name) const { return (m_path / name).string(); }

 private:
  std::filesystem::path m_path;
};

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace kronvik::testing_protocol
