// The key binding files over any text: the input is Touches.ini, then a NUL, then TouchesDialogue.ini.
// A refused binding ends in the game's fatal error, which is the expected outcome; otherwise every
// typed text is asked for. Nothing else may escape.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "DossierFuzz.h"
#include "base/Erreurs.h"
#include "config/ClsFicINI.h"
#include "engine/state/EtatJeu.h"
#include "hud/ClsIntTouches.h"

namespace fs = std::filesystem;

namespace {

// The fixed part, once per process: the game's data folder and its settings reader.
struct Jeu {
    Jeu() {
        racine = CreerDossierFuzz("touches", "");
        auto etat = std::make_unique<EtatJeu>();
        etat->FichierIni = std::make_unique<ClsFicINI>();
        ostra::InstallerEtat(std::move(etat));
    }
    fs::path racine;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    static Jeu jeu;
    std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    const size_t nul = texte.find('\0');
    EcrireFichierFuzz(jeu.racine / "Donnees" / "Touches.ini", texte.substr(0, nul));
    EcrireFichierFuzz(jeu.racine / "Donnees" / "TouchesDialogue.ini",
                      nul == std::string_view::npos ? "" : texte.substr(nul + 1));
    ClsFicINI::ViderCache();
    try {
        ClsIntTouches touches;
        size_t longueur = 0;
        for (int n = -1; n <= 256; ++n) longueur += touches.Lettre(static_cast<int16_t>(n), n % 2 == 0).size();
        (void)longueur;
    } catch (const ostra::ErreurFatale&) {
    }
    return 0;
}
