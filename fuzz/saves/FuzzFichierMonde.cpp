// A world data file of arbitrary bytes: it must be read or refused with the game's invalid-file message,
// never crash, allocate without bound nor reach outside a table; a world read is written back and read
// again to the same text, then plays: the AI, the fief upkeep and every character's steps run for a few
// ticks (past the slow pass of the tenth), and no tick may reach outside a table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "DossierFuzz.h"
#include "LiensMondeMemoire.h"
#include "ReglesFuzz.h"
#include "ai/ModIA.h"
#include "base/Erreurs.h"
#include "characters/ClsJeuCommentaires.h"
#include "characters/ClsJeuNoms.h"
#include "characters/ClsJeuPerso.h"
#include "characters/ModCombat.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "engine/loop/TickJeu.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuMonde.h"
#include "saves/ModSAVMonde.h"

namespace {

void Preparer() {
    static const bool fait = [] {
        CreerDossierFuzz("fichier-monde", "");
        auto& e = ostra::Etat();
        ChargerReglesFuzz(e);
        const std::string dossierLangue = e.FichierIni->Chemin + e.Langue->Dossier();
        e.Partie = std::make_unique<ClsJeuPartie>(*e.FichierIni, dossierLangue + "Partie");
        e.Monde = std::make_unique<ClsJeuMonde>(*e.FichierIni, dossierLangue + "Terrain");
        e.Jeu = std::make_unique<ClsJeu>(*e.FichierIni);
        e.Noms = std::make_unique<ClsJeuNoms>(e.FichierIni->Chemin);
        e.Commentaires = std::make_unique<ClsJeuCommentaires>(e.FichierIni->Chemin, e.Langue->Dossier());
        ModCombat::Charger_Parametres_Combat();
        // The clock and map folder kept here: the display and the map library are not part of the target.
        ModSAVMonde::Definir_Liens(std::make_unique<LiensMondeMemoire>());
        ostra::InstallerDialogue(std::make_unique<ostra::DialogueEnregistreur>());
        return true;
    }();
    (void)fait;
}

// Ticks a world read plays: the slow pass runs on the tenth.
constexpr int kTicks = 12;

// The world read starts as a game on it starts: the AI made for its characters (every one but the
// projectiles steered by it), the squads counted, then the ticks of a local game without display.
void Jouer() {
    auto& e = ostra::Etat();
    e.NumeroPersoJoueur = -1;
    for (ClsJeuPerso& p : e.Persos) p.IA = !p.Projectile;
    ClsJeuPerso::Compter_Soldats();
    ModIA::Initialiser_IA();
    TickJeu::Services services;
    TickJeu tick(e, services);
    for (int k = 0; k < kTicks; ++k) tick.Executer();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    Preparer();
    const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    if (ModSAVMonde::Lire_Donnees_Monde(octets, "Fuzz")) {
        const std::string ecrit = ModSAVMonde::Ecrire_Donnees_Monde();
        if (!ModSAVMonde::Lire_Donnees_Monde(ecrit, "Fuzz")) std::abort();
        if (ModSAVMonde::Ecrire_Donnees_Monde() != ecrit) std::abort();
        Jouer();
    }
    ostra::InstallerDialogue(std::make_unique<ostra::DialogueEnregistreur>());
    return 0;
}
