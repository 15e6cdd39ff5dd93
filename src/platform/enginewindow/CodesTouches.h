#pragma once
// Keys of the window system to DirectInput scan codes. The X11 key code names a physical key (the
// Linux input code + 8), so a key found that way keeps its place whatever the keyboard layout: the
// key left of S is 30 (A on QWERTY) on an AZERTY keyboard too. Where the native code is unknown
// (another window system, a synthesised event) the toolkit's key table is used instead.
#include <cstdint>

namespace ostra {

// 0 when the X11 key code has no scan code.
uint8_t CodeDepuisX11(uint32_t codeNatif);

}  // namespace ostra
