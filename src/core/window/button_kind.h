#pragma once

#include <string_view>

namespace kronvik {

// Presets of the coloured button; bkCustom leaves everything as set.
enum class TBitBtnWithColorKind {
  bkCustom,
  bkOK,
  bkCancel,
  bkHelp,
  bkYes,
  bkNo,
  bkClose,
  bkAbort,
  bkRetry,
  bkIgnore,
  bkAll
};

constexpr int kButtonKindCount = 11;

// Dialog results a button hands to its dialog when clicked.
enum class ModalResult { mrNone, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore, mrYes, mrNo, mrAll };

struct KindPreset {
  bool isDefault = false;
  bool cancel = false;
  ModalResult modalResult = ModalResult::mrNone;
  std::string_view caption;
};

// The preset of a kind other than bkCustom.
const KindPreset& KindPresetOf(TBitBtnWithColorKind kind);

}  // namespace kronvik
