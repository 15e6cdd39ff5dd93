// The mouse settings file over any text: the input is Souris.ini. The cursor sheet is read, loaded
// (a picture that cannot be found ends in the game's fatal error, which is expected here) and every
// cursor type the game draws, and some around them, drawn on a small surface, partly outside it.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "CacheFuzz.h"
#include "DossierFuzz.h"
#include "base/Erreurs.h"
#include "base/JournalMuet.h"
#include "config/ClsFicINI.h"
#include "engine/state/EtatJeu.h"
#include "hud/ClsAffSouris.h"
#include "platform/display/Surface.h"

namespace fs = std::filesystem;

namespace {

// The fixed part, once per process: the program folder with a small cursor sheet of 4 cells of 16 × 16.
struct Jeu {
    Jeu() {
        racine = CreerDossierFuzz("souris", "");
        ostra::Surface feuille(64, 16);
        for (int32_t x = 0; x < 64; ++x)
            for (int32_t y = 0; y < 16; ++y) feuille.SetLockedPixel(x, y, static_cast<uint16_t>(x * 1024 + y + 1));
        EcrireFichierFuzz(racine / "Images" / "Curseurs" / "ArrowCursor.bmp", feuille.EnBMP(24));
        fichier = racine / "Donnees" / "Souris.ini";
        auto& e = ostra::Etat();
        e.FichierIni = std::make_unique<ClsFicINI>();
        e.LargeurVue = 96, e.HauteurVue = 64;
        ostra::InstallerDialogue(std::make_unique<ostra::DialogueEnregistreur>());
        ostra::RendreJournalMuet(true);
    }
    fs::path racine, fichier;
    ostra::Surface surface{96, 64};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    static Jeu jeu;
    EcrireFichierFuzz(jeu.fichier, std::string_view(reinterpret_cast<const char*>(donnees), taille));
    try {
        ClsAffSouris souris;
        souris.Charger();
        for (int32_t type = -2; type <= 20; ++type)
            for (const auto& [x, y] : {std::pair{40, 30}, std::pair{-20, -20}, std::pair{90, 60}})
                souris.Afficher(x, y, type, jeu.surface);
        souris.Afficher(0, 0, INT32_MAX, jeu.surface);
        souris.Afficher(0, 0, INT32_MIN, jeu.surface);
    } catch (const ostra::ErreurFatale&) {
    }
    RelireVide(jeu.fichier, "\\Donnees\\Souris");
    return 0;
}
