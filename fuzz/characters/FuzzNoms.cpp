// Reads a masculine name list made of the input (the feminine list is the game's own) and draws from
// both. Reading may end with the game's fatal error, never otherwise.
#include <cstdint>
#include <string>

#include "DossierFuzz.h"
#include "base/Erreurs.h"
#include "characters/ClsJeuNoms.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    static const auto dossier = CreerDossierFuzz("noms", "");
    EcrireFichierFuzz(dossier / "Donnees/NomsM.ini", std::string(reinterpret_cast<const char*>(donnees), taille));
    try {
        ClsJeuNoms noms("\\Donnees\\");
        for (int i = 0; i < 4; ++i) (void)noms.Tirer_Nom_Aleatoire(i % 2 == 1);
    } catch (const ostra::ErreurFatale&) {
    }
    return 0;
}
