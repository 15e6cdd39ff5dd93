// Bitmaps read from the images folder are outside input: any byte string must be read or refused.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/display/Surface.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    std::string erreur;
    auto s = ostra::Surface::DepuisBMP(std::span(donnees, taille), &erreur);
    if (s) {
        // A picture that was read can be drawn and written back.
        ostra::Surface back(64, 64);
        back.BltFast(0, 0, *s, {0, 0, std::min(s->Largeur(), 64), std::min(s->Hauteur(), 64)}, true);
        back.Blt({}, *s, {}, true);
        const std::string octets = s->EnBMP(16);
        if (!ostra::Surface::DepuisBMP(std::span(reinterpret_cast<const uint8_t*>(octets.data()), octets.size()))) {
            __builtin_trap();
        }
    }
    return 0;
}
