/*
 * Looks up the default and cancel flags, dialog result and caption that a button kind brings, from
 * a constant table indexed by the kind's enum value.
 */
#include "core/window/button_kind.h"

#include <array>

namespace kronvik {
namespace {

using enum ModalResult;

// Rows in TBitBtnWithColorKind order; the bkCustom row is never applied.
constexpr std::array<KindPreset, kButtonKindCount> kPresets = {{
    {false, false, mrNone, ""},
    {true, false, mrOk, "OK"},
    {false, true, mrCancel, "Cancel"},
    {false, false, mrNone, "Help"},
    {true, false, mrYes, "Yes"},
    {false, true, mrNo, "No"},
    {false, false, mrNone, "Close"},
    {false, false, mrAbort, "Abort"},
    {false, false, mrRetry, "Retry"},
    {false, false, mrIgnore, "Ignore"},
    {false, false, mrAll, "All"},
}};

}  // namespace

const KindPreset& KindPresetOf(TBitBtnWithColorKind kind) {
  // There is no range check, so the kind must be one of the enumerators: bkRetry has the value 8
  // and takes the ninth row.
  return kPresets[static_cast<size_t>(kind)];
}

}  // namespace kronvik
