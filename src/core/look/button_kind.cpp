/*
 * Finds a button's caption, dialog result and default or cancel role in a constant table.
 */
#include "core/look/button_kind.h"

#include <array>

namespace kronvik {
namespace {

using enum ModalResult;

// Rows in ButtonKind order; the kCustom row is never applied.
constexpr std::array<KindPreset, kButtonKindCount> kPresets = {{
    {false, false, kNone, ""},
    {true, false, kOk, "OK"},
    {false, true, kCancel, "Cancel"},
    {false, false, kNone, "Help"},
    {true, false, kYes, "Yes"},
    {false, true, kNo, "No"},
    {false, false, kNone, "Close"},
    {false, false, kAbort, "Abort"},
    {false, false, kRetry, "Retry"},
    {false, false, kIgnore, "Ignore"},
    {false, false, kAll, "All"},
}};

}  // namespace

// The kind's value is the row index and is not checked; the reference points to static storage and
// stays valid.
const KindPreset& KindPresetOf(ButtonKind kind) { return kPresets[static_cast<size_t>(kind)]; }

}  // namespace kronvik
