// The tips file of the message log over any bytes: the first byte is the tip prefix, the rest the file.
// Every tip must start with the prefix; nothing may escape.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "hud/ClsJeuMessages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    if (taille == 0) return 0;
    const std::string prefixe(1, static_cast<char>(donnees[0]));
    std::string titre;
    const auto conseils = ClsJeuMessages::Lire_Conseils(
        std::string_view(reinterpret_cast<const char*>(donnees) + 1, taille - 1), prefixe, titre);
    for (const std::string& c : conseils)
        if (c.empty() || c[0] != prefixe[0]) std::abort();
    return 0;
}
