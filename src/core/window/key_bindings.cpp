#include "core/window/key_bindings.h"

namespace kronvik {

HiddenCommandMenu::HiddenCommandMenu()
    : m_items{{
          {HiddenCommand::kSSR, "mSSR", "SSR"},
          {HiddenCommand::kLAP, "mLAP", "LAP"},
          {HiddenCommand::kZoom, "mZoom", "Zoom", kCtrl + 'Z'},
          {HiddenCommand::kReset, "mReset", "Reset", '0'},
          {HiddenCommand::kMMenu, "mMMenu", "MMenu", kCtrl + 'M'},
          {HiddenCommand::kSound, "mSound", "Sound", kCtrl + 'S'},
          {HiddenCommand::kCFG, "mCFG", "CFG", kCtrl + 'C'},
          {HiddenCommand::kProtocol, "mProtocol", "Protocol", kCtrl + 'P'},
          {HiddenCommand::kNotepad, "mNotepad", "Notepad", kCtrl + 'N'},
          {HiddenCommand::kHide, "mHide", "Hide"},
          {HiddenCommand::kCloseCal, "mCloseCal", "CloseCal"},
          {HiddenCommand::kHelp, "Help2", "Help", kKeyF1},
          {HiddenCommand::kPause, "mPause", "Pause", kKeyNumLock},
          {HiddenCommand::kAbout, "About2", "About", kCtrl + 'A'},
      }} {}

void HiddenCommandMenu::AssignStartUpKeys() {
  SetKey(HiddenCommand::kLAP, kKeySpace);
  SetKey(HiddenCommand::kHide, kCtrl + kKeySpace);
  SetKey(HiddenCommand::kCloseCal, kKeyEscape);
  SetKey(HiddenCommand::kSSR, kKeyReturn);
}

void HiddenCommandMenu::SetProtocolWindowActive(bool active) {
  SetEnabled(HiddenCommand::kCFG, !active);
  SetEnabled(HiddenCommand::kAbout, !active);
}

std::optional<HiddenCommand> HiddenCommandMenu::Find(ShortcutCode key) const {
  if (key == 0) return std::nullopt;
  for (const Item& item : m_items)
    if (item.key == key) return item.enabled ? std::optional(item.command) : std::nullopt;
  return std::nullopt;
}

const HiddenCommandMenu::Item& HiddenCommandMenu::item(HiddenCommand command) const {
  return m_items[static_cast<size_t>(command)];
}

void HiddenCommandMenu::SetEnabled(HiddenCommand command, bool enabled) {
  Mutable(command).enabled = enabled;
}

void HiddenCommandMenu::SetKey(HiddenCommand command, ShortcutCode key) {
  Mutable(command).key = key;
}

}  // namespace kronvik
