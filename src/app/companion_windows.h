#pragma once

namespace kronvik {

class AboutDialog;
class HelpWindow;
class ProtocolWindow;
class SettingsPanel;

// The windows built after the stopwatch window. The window and its commands reach them here, as
// each is null until it exists.
struct CompanionWindows {
  AboutDialog* about = nullptr;
  SettingsPanel* panel = nullptr;
  HelpWindow* help = nullptr;
  ProtocolWindow* protocol = nullptr;
};

}  // namespace kronvik
