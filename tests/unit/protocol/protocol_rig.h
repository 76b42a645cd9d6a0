#pragma once

// Protocol files written the way the program writes them: the run control driven with a fake
// clock, its finished runs appended to a real file by the protocol writer.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/protocol/protocol_writer.h"
#include "stopwatch/stopwatch_rig.h"

namespace kronvik::testing_protocol {

using testing_run::Act;
using testing_run::Configure;
using testing_run::Play;
using testing_run::RunRig;
using testing_run::Setup;
using testing_run::Step;

class FileProtocol : public FinishedRunSink {
 public:
  explicit FileProtocol(std::string path) : m_path(std::move(path)) {}
  bool AppendRunToProtocol(const std::vector<std::string>& entries) override {
    return AppendBlocks(m_path, RunBlock(entries)).written;
  }

 private:
  std::string m_path;
};

// Plays the steps on a run control whose finished runs go to the protocol file at path.
inline void PlayIntoFile(const std::string& path, const Setup& setup,
                         const std::vector<Step>& steps) {
  FileProtocol protocol(path);
  RunRig rig(setup.format, protocol);
  Configure(rig.run, setup);
  Play(rig, steps);
}

}  // namespace kronvik::testing_protocol
