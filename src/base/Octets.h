#pragma once
// Little-endian numbers appended to a byte string, as the file formats we write (BMP, WAV) store them.
#include <cstdint>
#include <string>

namespace ostra {

inline void EcrireLE16(std::string& s, uint16_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}

inline void EcrireLE32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace ostra
