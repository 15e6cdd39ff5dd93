#pragma once
// The pictures of a predefined map: Windows bitmaps of 8 bits (through their 256-colour palette) or 24
// bits, one pixel per terrain cell. The reader checks the whole header against the file before it
// reads a pixel: a file that lies about its size, offset or depth is refused, never read past.
#include <cstdint>
#include <string_view>
#include <vector>

namespace ostra {

struct BitmapCarte {
    int32_t Largeur = 0;
    int32_t Hauteur = 0;
    int16_t Bits = 0;
    // Red, green, blue of every pixel, row by row from the top row of the picture.
    std::vector<uint8_t> Pixels;

    struct Couleur {
        uint8_t R = 0, V = 0, B = 0;
    };
    // The pixel of column x, row y counted from the top (both in range).
    Couleur Pixel(int32_t x, int32_t y) const {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(Largeur) + static_cast<size_t>(x)) * 3;
        return {Pixels[i], Pixels[i + 1], Pixels[i + 2]};
    }
};

// Why a map picture was refused. Dimensions and Compression have the game's own messages; every other
// fault is reported as an error with the file.
enum class DefautBitmap { Aucun, Dimensions, Compression, Invalide };

// The most cells a map may have (its grid holds (width + 1) × (height + 1) cells).
inline constexpr int64_t kMaxCasesCarte = 1 << 22;

// Reads the bytes of a map picture. On any fault, `image` is left empty and the fault is returned.
// Bytes after the pixel table are ignored; a pixel table shorter than width × height is a fault.
DefautBitmap LireBitmapCarte(std::string_view octets, BitmapCarte& image);

}  // namespace ostra
