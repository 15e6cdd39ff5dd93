// Reads a terrain settings file made of the input, then asks the grid the cell queries over a small
// map and writes an option back. Reading may end with the game's fatal error, never otherwise.
#include <cstdint>
#include <string>

#include "DossierFuzz.h"
#include "base/Erreurs.h"
#include "config/ClsFicINI.h"
#include "world/state/ClsJeuMonde.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    static const auto dossier = CreerDossierFuzz("terrain", "");
    EcrireFichierFuzz(dossier / "Donnees/Francais/Terrain.ini",
                      std::string(reinterpret_cast<const char*>(donnees), taille));
    ClsFicINI::ViderCache();
    ClsFicINI ini;
    try {
        ClsJeuMonde monde(ini, "\\Donnees\\Francais\\Terrain");
        monde.Largeur = 6;
        monde.Hauteur = 5;
        monde.NombreCases(42);
        for (int32_t i = -2; i < 50; ++i) monde.Param_TerrainCategorie(i, static_cast<int16_t>(i % 9 - 1));
        for (int32_t y = -40; y < 220; y += 7)
            for (int32_t x = -40; x < 260; x += 9) {
                (void)monde.Constructible(x, y, static_cast<int16_t>(x & 63), static_cast<int16_t>(y & 63));
                (void)monde.CoefVitesseSimple(x, y);
                (void)monde.ImgDecalageX(x, y);
                (void)monde.Param_TerrainAnimation(monde.TerrainIndice(x, y));
            }
        (void)monde.Param_MondeNom(0);
        monde.Definir_TerrainAnime(true);
    } catch (const ostra::ErreurFatale&) {
    }
    // The parsed files go at the end of the run that read them: a run that ends holding more blocks
    // than it found is run again with a scan of the whole heap for leaks.
    ClsFicINI::ViderCache();
    return 0;
}
