// Reads a map picture made of the input. A picture is refused or read whole; a picture read holds
// exactly width × height pixels, every one of which is reached.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "world/BitmapCarte.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    ostra::BitmapCarte image;
    const auto defaut = ostra::LireBitmapCarte(std::string_view(reinterpret_cast<const char*>(donnees), taille), image);
    if (defaut != ostra::DefautBitmap::Aucun) {
        if (!image.Pixels.empty() || image.Largeur != 0) std::abort();
        return 0;
    }
    if (image.Largeur <= 0 || image.Hauteur <= 0 || image.Largeur % 4 != 0) std::abort();
    if (image.Pixels.size() != static_cast<size_t>(image.Largeur) * static_cast<size_t>(image.Hauteur) * 3) std::abort();
    uint32_t blancs = 0;
    for (int32_t y = 0; y < image.Hauteur; ++y)
        for (int32_t x = 0; x < image.Largeur; ++x) {
            const auto c = image.Pixel(x, y);
            blancs += c.R == 255 && c.V == 255 && c.B == 255;
        }
    (void)blancs;
    return 0;
}
