// A scenario file of arbitrary bytes read into a fresh world on the game's rules: it must build its
// world or stop on the game's file-and-line message, never crash, hang, nor reach outside a table.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "DossierFuzz.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "characters/ClsJeuCommentaires.h"
#include "characters/ClsJeuNoms.h"
#include "characters/ModCombat.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "config/DossiersImages.h"
#include "engine/ClsJeu.h"
#include "engine/ClsJeuPartie.h"
#include "engine/EtatJeu.h"
#include "world/ModScenario.h"

namespace {

struct DossiersIgnores : ostra::DossiersImages {
    void Ajouter_Dossier(const std::string&) override {}
};

void Preparer() {
    static const bool fait = [] {
        CreerDossierFuzz("scenario", "");
        auto& e = ostra::Etat();
        e.FichierIni = std::make_unique<ClsFicINI>();
        e.Langue = std::make_unique<ClsLangues>(*e.FichierIni);
        e.Parametres = std::make_unique<ClsJeuParam>(*e.FichierIni, *e.Langue);
        static DossiersIgnores persos, apparences;
        e.Parametres->Definir_DossiersImages(&persos, &apparences);
        e.Parametres->Definir_ReglagesObjets({[] { return true; }, [] { return true; }});
        const std::string dossierLangue = e.FichierIni->Chemin + e.Langue->Dossier();
        e.Partie = std::make_unique<ClsJeuPartie>(*e.FichierIni, dossierLangue + "Partie");
        e.Monde = std::make_unique<ClsJeuMonde>(*e.FichierIni, dossierLangue + "Terrain");
        e.Jeu = std::make_unique<ClsJeu>(*e.FichierIni);
        for (int16_t etape = 0; etape <= 8; ++etape) e.Parametres->Init(etape);
        e.Noms = std::make_unique<ClsJeuNoms>(e.FichierIni->Chemin);
        e.Commentaires = std::make_unique<ClsJeuCommentaires>(e.FichierIni->Chemin, e.Langue->Dossier());
        ModCombat::Charger_Parametres_Combat();
        ostra::InstallerDialogue(std::make_unique<ostra::DialogueEnregistreur>());
        return true;
    }();
    (void)fait;
}

// Only the scenario's own world: the one read before is forgotten. Done again at the end of each run,
// so that a run frees what it made: libFuzzer takes a run that leaves more blocks than it found for a
// leak, and runs it again with a scan of the whole heap.
void Vider_Monde() {
    auto& e = ostra::Etat();
    e.Persos.Effacer();
    e.Maisons.Effacer();
    e.EffetsPersos.Effacer();
    e.EffetsMaisons.Effacer();
    e.Fiefs.Effacer();
    e.Chateaux.Effacer();
    e.Ressources.Effacer();
    e.Tresors.Vider();
    e.Decors.Vider();
    e.Effets.Vider();
    e.Monde->Largeur = 0;
    e.Monde->Hauteur = 0;
    e.NumeroPersoJoueur = 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    Preparer();
    Vider_Monde();
    ostra::Hasard::Randomize(1.0);
    try {
        ModScenario::Lire_Scenario(std::string_view(reinterpret_cast<const char*>(donnees), taille), "fuzz.snr");
    } catch (const ModScenario::ErreurScenario&) {
    }
    Vider_Monde();
    return 0;
}
