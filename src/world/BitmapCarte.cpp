/*
 * Decodes an uncompressed Windows bitmap held in memory into red, green, blue triples. Header
 * fields are read little-endian and tested in turn, and the output is emptied first and filled
 * after the last test, so an early return leaves it empty. A single pass then copies the pixels,
 * directly or through the palette.
 */
#include "world/BitmapCarte.h"

namespace ostra {

namespace {

// The caller must ensure that i + 3 is inside o. The step through uint8_t stops a signed char such
// as 0x80 from spreading ones over the higher bytes.
uint32_t LE32(std::string_view o, size_t i) {
    return static_cast<uint32_t>(static_cast<uint8_t>(o[i])) | static_cast<uint32_t>(static_cast<uint8_t>(o[i + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(o[i + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(o[i + 3])) << 24;
}
uint16_t LE16(std::string_view o, size_t i) {
    return static_cast<uint16_t>(static_cast<uint8_t>(o[i]) | static_cast<uint8_t>(o[i + 1]) << 8);
}

}  // namespace

DefautBitmap LireBitmapCarte(std::string_view o, BitmapCarte& image) {
    image = BitmapCarte{};
    constexpr size_t kEntete = 14;
    // The 54 bytes required here cover the fixed-offset reads below, the last of which ends at
    // byte 33.
    if (o.size() < kEntete + 40 || o[0] != 'B' || o[1] != 'M') return DefautBitmap::Invalide;
    const uint32_t decalage = LE32(o, 10);
    const uint32_t tailleInfo = LE32(o, 14);
    const auto largeur = static_cast<int32_t>(LE32(o, 18));
    const auto hauteur = static_cast<int32_t>(LE32(o, 22));
    const uint16_t bits = LE16(o, 28);
    const uint32_t compression = LE32(o, 30);
    if (tailleInfo < 40 || tailleInfo > o.size() - kEntete) return DefautBitmap::Invalide;
    // The game's own two refusals come first, as the player knows them.
    if (largeur > 0 && largeur % 4 != 0) return DefautBitmap::Dimensions;
    if (compression != 0) return DefautBitmap::Compression;
    if (largeur <= 0 || hauteur <= 0 || (bits != 8 && bits != 24)) return DefautBitmap::Invalide;
    // Widened to 64 bits before the product, which could overflow 32. A 2048 × 2048 picture needs
    // 2049 × 2049 = 4198401 cells, above the limit of 4194304, and is refused.
    if ((static_cast<int64_t>(largeur) + 1) * (static_cast<int64_t>(hauteur) + 1) > kMaxCasesCarte)
        return DefautBitmap::Invalide;
    const size_t debutPalette = kEntete + tailleInfo;
    // An 8-bit picture must carry the full 256 entries of 4 bytes, so whatever index a pixel byte
    // holds, its entry lies before the pixel table.
    const size_t finPalette = bits == 8 ? debutPalette + 256 * 4 : debutPalette;
    const size_t octetsPixel = bits / 8;
    const size_t nombre = static_cast<size_t>(largeur) * static_cast<size_t>(hauteur);
    // Dividing the bytes left avoids a product that might overflow. A 4 × 2 picture of 24 bits
    // needs 8 pixels: 23 bytes give 23 / 3 = 7 and are refused.
    if (decalage < finPalette || decalage > o.size() || (o.size() - decalage) / octetsPixel < nombre)
        return DefautBitmap::Invalide;

    image.Largeur = largeur;
    image.Hauteur = hauteur;
    image.Bits = static_cast<int16_t>(bits);
    image.Pixels.resize(nombre * 3);
    // Rows are stored from the bottom up; the width is a multiple of 4, so rows need no filler.
    size_t lu = decalage;
    for (int32_t ligne = hauteur - 1; ligne >= 0; --ligne) {
        uint8_t* dest = image.Pixels.data() + static_cast<size_t>(ligne) * static_cast<size_t>(largeur) * 3;
        for (int32_t x = 0; x < largeur; ++x, dest += 3) {
            if (bits == 24) {
                // The file stores blue, green, red, so the first and third bytes change places;
                // palette entries have the same order, followed by a fourth byte that is skipped.
                dest[0] = static_cast<uint8_t>(o[lu + 2]);
                dest[1] = static_cast<uint8_t>(o[lu + 1]);
                dest[2] = static_cast<uint8_t>(o[lu]);
                lu += 3;
            } else {
                const size_t entree = debutPalette + static_cast<size_t>(static_cast<uint8_t>(o[lu])) * 4;
                dest[0] = static_cast<uint8_t>(o[entree + 2]);
                dest[1] = static_cast<uint8_t>(o[entree + 1]);
                dest[2] = static_cast<uint8_t>(o[entree]);
                lu += 1;
            }
        }
    }
    return DefautBitmap::Aucun;
}

}  // namespace ostra
