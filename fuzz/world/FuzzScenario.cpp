// A scenario file of arbitrary bytes read into a fresh world on the game's rules: it must build its
// world or stop on the game's file-and-line message, never crash, hang, nor reach outside a table.
// The rules are loaded once per process; every input starts from the same empty world (the terrain
// copied from the one made at start, the AI's state made anew), so that a crash replays from its input
// alone, and each run frees what it made (the world's cell arrays excepted, kept at the largest size
// asked for). The loading screen keeps nothing and the log is muted: a
// world build shows thousands of loading steps, and refusals are most of what bad files produce.
// Worlds, tables and gifts are bounded below the game's own limits (the shipped scenarios ask for
// at most 56 cells, 30 entries and a few objects): every line and refusal of the reader is tried the
// same, where a world of a million cells or thousands of characters made one input cost a second of
// world building. Worlds that large are the terrain tests' and the world building benchmark's.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "DossierFuzz.h"
#include "ReglesFuzz.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "base/JournalMuet.h"
#include "characters/ClsJeuCommentaires.h"
#include "characters/ClsJeuNoms.h"
#include "characters/ModCombat.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/EcranChargement.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuDecors.h"
#include "world/ClsJeuEffet.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuRessources.h"
#include "world/state/ClsJeuTresors.h"
#include "world/ModScenario.h"

namespace {

struct ChargementMuet : ostra::EcranChargement {
    void Afficher_Image_Chargement(int16_t, const std::string&) override {}
};

// The terrain as the rules made it, before any scenario drew on it.
std::unique_ptr<ClsJeuMonde> terrainVierge;

void Vider_Monde();

void Preparer() {
    static const bool fait = [] {
        CreerDossierFuzz("scenario", "");
        auto& e = ostra::Etat();
        ChargerReglesFuzz(e);
        const std::string dossierLangue = e.FichierIni->Chemin + e.Langue->Dossier();
        e.Partie = std::make_unique<ClsJeuPartie>(*e.FichierIni, dossierLangue + "Partie");
        e.Monde = std::make_unique<ClsJeuMonde>(*e.FichierIni, dossierLangue + "Terrain");
        e.Jeu = std::make_unique<ClsJeu>(*e.FichierIni);
        e.Noms = std::make_unique<ClsJeuNoms>(e.FichierIni->Chemin);
        e.Commentaires = std::make_unique<ClsJeuCommentaires>(e.FichierIni->Chemin, e.Langue->Dossier());
        ModCombat::Charger_Parametres_Combat();
        ostra::InstallerDialogue(std::make_unique<ostra::DialogueEnregistreur>());
        e.Chargement = std::make_unique<ChargementMuet>();
        terrainVierge = std::make_unique<ClsJeuMonde>(*e.Monde);
        ostra::RendreJournalMuet(true);
        ModScenario::Definir_Limites({.Monde = 64, .Elements = 64, .Objets = 16});
        Vider_Monde();
        return true;
    }();
    (void)fait;
}

// Back to the empty world every input starts from. Done at the end of each run, so that a run frees
// what it made: libFuzzer takes a run that leaves more blocks than it found for a leak, and runs it
// again with a scan of the whole heap.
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
    // Assigned rather than made anew: the world keeps the storage of its cell arrays, so that the next
    // map of that size or smaller fills memory already there (a map of a thousand cells square is four
    // megabytes, fresh pages to fault in for every input under the address sanitizer otherwise).
    if (e.Monde)
        *e.Monde = *terrainVierge;
    else
        e.Monde = std::make_unique<ClsJeuMonde>(*terrainVierge);
    e.IA = ostra::EtatIA{};
    e.IndiceDernierPerso = 0;
    e.NumeroPersoJoueur = 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    Preparer();
    // Randomize keeps part of the state it finds: the generator goes back to its first state before.
    ostra::Hasard::Reinitialiser();
    ostra::Hasard::Randomize(1.0);
    try {
        ModScenario::Lire_Scenario(std::string_view(reinterpret_cast<const char*>(donnees), taille), "fuzz.snr");
    } catch (const ModScenario::ErreurScenario&) {
    }
    Vider_Monde();
    return 0;
}
