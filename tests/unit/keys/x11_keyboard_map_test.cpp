#include "core/keys/x11_keyboard_map.h"

#include <gtest/gtest.h>

namespace kronvik {
namespace {

constexpr uint32_t kF11 = 0xffc8;
constexpr uint32_t kF12 = 0xffc9;
constexpr uint32_t kNumLock = 0xff7f;
constexpr uint32_t kShiftL = 0xffe1;
constexpr uint32_t kControlL = 0xffe3;

constexpr uint16_t kShift = 0x01;
constexpr uint16_t kLock = 0x02;
constexpr uint16_t kControl = 0x04;
constexpr uint16_t kMod2 = 0x10;
constexpr uint16_t kMod4 = 0x40;

// Key codes from 8 on with two symbols each: 8 Shift_L, 9 Control_L, 10 Num_Lock, 11 F11,
// 12 F12, 13 a key that gives F12 only in its second column, 14 unused.
X11KeyboardMap Keyboard(int num_lock_modifier) {
  std::vector<uint32_t> keysyms = {kShiftL, 0,    kControlL, 0,   kNumLock, 0, kF11,
                                   0,       kF12, 0,         'x', kF12,     0, 0};
  std::vector<uint8_t> modifiers(8 * 2, 0);
  modifiers[0 * 2] = 8;  // Shift
  modifiers[2 * 2] = 9;  // Control
  if (num_lock_modifier >= 0) modifiers[num_lock_modifier * 2 + 1] = 10;
  return X11KeyboardMap(8, 2, keysyms, 2, modifiers);
}

TEST(X11KeyboardMap, FindsEveryKeycodeOfASymbolAndNoneForNoSymbol) {
  const X11KeyboardMap map = Keyboard(4);
  EXPECT_EQ(map.KeycodesOf(kF12), (std::vector<uint8_t>{12, 13}));
  EXPECT_EQ(map.KeycodesOf(kF11), (std::vector<uint8_t>{11}));
  EXPECT_TRUE(map.KeycodesOf(0xffbe).empty());  // F1 is on no key
  EXPECT_TRUE(map.KeycodesOf(0).empty());       // NoSymbol fills unused slots
}

TEST(X11KeyboardMap, NumLockBitComesFromTheModifierMapping) {
  struct Case {
    int num_lock_modifier;  // -1: Num Lock is on no modifier
    uint16_t lock_mask;
  };
  for (const Case& c : {Case{4, kLock | kMod2}, Case{6, kLock | kMod4}, Case{-1, kLock}}) {
    SCOPED_TRACE(c.num_lock_modifier);
    const X11KeyboardMap map = Keyboard(c.num_lock_modifier);
    EXPECT_EQ(map.LockMask(), c.lock_mask);
    EXPECT_EQ(map.ModifierMaskOf(kControlL), kControl);
  }
}

TEST(X11KeyboardMap, LockVariantsCoverEveryLockStateOnce) {
  constexpr uint16_t kCtrlShift = kControl | kShift;
  EXPECT_EQ(Keyboard(4).LockVariants(kCtrlShift),
            (std::vector<uint16_t>{kCtrlShift, kCtrlShift | kLock, kCtrlShift | kMod2,
                                   kCtrlShift | kLock | kMod2}));
  EXPECT_EQ(Keyboard(-1).LockVariants(kCtrlShift),
            (std::vector<uint16_t>{kCtrlShift, kCtrlShift | kLock}));
  // Lock bits asked for are not doubled.
  EXPECT_EQ(Keyboard(-1).LockVariants(kCtrlShift | kLock),
            (std::vector<uint16_t>{kCtrlShift, kCtrlShift | kLock}));
}

}  // namespace
}  // namespace kronvik
