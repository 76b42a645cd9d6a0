#pragma once

namespace kronvik {

// Where no session bus runs, the D-Bus library would start one through dbus-launch at the first
// connection, which Qt makes itself when the first window is shown (for screen readers). While
// this object holds, the library is told there is no bus; Release gives the environment back,
// so that programs started later (an editor, a browser) find it as it was.
class BusAutolaunchBlock {
 public:
  BusAutolaunchBlock();
  ~BusAutolaunchBlock() { Release(); }
  BusAutolaunchBlock(const BusAutolaunchBlock&) = delete;
  BusAutolaunchBlock& operator=(const BusAutolaunchBlock&) = delete;

  void Release();

 private:
  bool m_blocking = false;
};

}  // namespace kronvik
