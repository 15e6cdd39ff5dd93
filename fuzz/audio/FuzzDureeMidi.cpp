// The MIDI length reader over any bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/audio/DureeMidi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    auto d = ostra::DureeMidi(std::string_view(reinterpret_cast<const char*>(donnees), taille));
    if (d && !(*d >= 0)) __builtin_trap();
    return 0;
}
