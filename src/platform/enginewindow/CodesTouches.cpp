#include "platform/enginewindow/CodesTouches.h"

#include <utility>

namespace ostra {

namespace {

// Linux input codes 1 to 88 are the PC keyboard's own scan codes (KEY_ESC 1 … KEY_F12 88, with no
// key at 84). The keys that follow come with the extended prefix on a PC keyboard: DirectInput
// gives them 128 + their code.
constexpr std::pair<uint16_t, uint8_t> kEtendues[] = {
    {96, 156},   // keypad Enter
    {97, 157},   // right Ctrl
    {98, 181},   // keypad /
    {99, 183},   // Print Screen
    {100, 184},  // right Alt (AltGr)
    {102, 199},  // Home
    {103, 200},  // Up
    {104, 201},  // Page Up
    {105, 203},  // Left
    {106, 205},  // Right
    {107, 207},  // End
    {108, 208},  // Down
    {109, 209},  // Page Down
    {110, 210},  // Insert
    {111, 211},  // Delete
    {117, 141},  // keypad =
    {119, 197},  // Pause
    {121, 179},  // keypad ,
    {125, 219},  // left Windows
    {126, 220},  // right Windows
    {127, 221},  // Menu
};

}  // namespace

uint8_t CodeDepuisX11(uint32_t codeNatif) {
    if (codeNatif < 8) return 0;
    const uint32_t entree = codeNatif - 8;
    if (entree >= 1 && entree <= 88 && entree != 84 && entree != 85) return static_cast<uint8_t>(entree);
    for (const auto& [code, di] : kEtendues) {
        if (code == entree) return di;
    }
    return 0;
}

}  // namespace ostra
