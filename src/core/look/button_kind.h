#pragma once

#include <string_view>

namespace kronvik {

// Presets of the coloured button; kCustom leaves everything as set.
enum class ButtonKind {
  kCustom,
  kOk,
  kCancel,
  kHelp,
  kYes,
  kNo,
  kClose,
  kAbort,
  kRetry,
  kIgnore,
  kAll
};

constexpr int kButtonKindCount = 11;

// Dialog results a button hands to its dialog when clicked.
enum class ModalResult { kNone, kOk, kCancel, kAbort, kRetry, kIgnore, kYes, kNo, kAll };

struct KindPreset {
  bool is_default = false;
  bool cancel = false;
  ModalResult modal_result = ModalResult::kNone;
  std::string_view caption;
};

// The preset of a kind other than kCustom.
const KindPreset& KindPresetOf(ButtonKind kind);

}  // namespace kronvik
