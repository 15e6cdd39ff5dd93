// A scenario's script (".scr") over any text, through the scenario's script host on a small world: the
// file read from the scenario folder, then "Commencer" and two rounds of "Jouer" and a logic tick, as
// the game runs them. Whatever the script sets through the objects it sees, the world must stay one the
// game can run: no index out of its table, no crash in the ticks that follow. Each input starts from
// the same world, rebuilt from copies; the log is muted (a failed script is logged, which is most
// inputs). Parts of the game not built yet end with their loud error, which is expected here.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "MondeTest.h"
#include "SimulationTest.h"
#include "TemporaireFuzz.h"
#include "ai/ModIA.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "base/JournalMuet.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/NombresFlottants.h"
#include "world/ClsJeuEffet.h"
#include "world/ModScenario.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuTresors.h"

namespace {

struct Monde {
    Monde() {
        // The test folders are made in the temporary folder the environment names.
        ::setenv("TMPDIR", DossierTemporaireFuzz().c_str(), 1);
        ostra::RendreJournalMuet(true);
        monde = std::make_unique<MondeTest>(20, 15);
        auto& e = monde->Etat();
        e.AffDegats = std::make_unique<ostra::NombresFlottantsEnregistreur>();
        fichier = monde->Dossier().Racine() / "Sauvegardes" / "Scenarios" / "Francais" / "Fuzz.scr";
        Batir();
    }

    // The small world: two fiefs, three characters, a house and a deposit, as the first input found it.
    void Batir() {
        auto& e = monde->Etat();
        e.Persos.Effacer();
        e.Maisons.Effacer();
        e.EffetsPersos.Effacer();
        e.EffetsMaisons.Effacer();
        e.Fiefs.Effacer();
        e.Chateaux.Effacer();
        e.Ressources.Effacer();
        e.Tresors.Vider();
        e.Effets.Vider();
        const int32_t f = monde->Fief();
        const int32_t f2 = monde->Fief(1);
        if (persos.empty()) {
            monde->Perso(0, 64, 64, f);
            monde->Perso(0, 300, 300, f2);
            monde->Perso(1, 200, 100, f2);
            monde->Maison(1, 1, 200, 380);
            for (int32_t i = 0; i < e.Persos.Nombre(); ++i) persos.push_back(e.Persos(i));
            maison = std::make_unique<ClsJeuBatiment>(e.Maisons(0));
            jeu = {e.Jeu->EnPause, e.Jeu->Chrono, e.Jeu->IntituleChrono, e.Jeu->VictoireStandard, e.Jeu->DefaiteStandard};
            vitesse = e.Parametres->VitesseEpoqueSelectionnee;
        } else {
            for (const auto& p : persos) e.Persos(e.AjouterEmplacementPerso()) = p;
            e.Maisons(0) = *maison;
            e.Jeu->EnPause = jeu.EnPause;
            e.Jeu->Chrono = jeu.Chrono;
            e.Jeu->IntituleChrono = jeu.IntituleChrono;
            e.Jeu->VictoireStandard = jeu.VictoireStandard;
            e.Jeu->DefaiteStandard = jeu.DefaiteStandard;
            e.VictoiresJoueurs.assign(e.VictoiresJoueurs.size(), false);
            e.DefaitesJoueurs.assign(e.DefaitesJoueurs.size(), false);
            e.Parametres->VitesseEpoqueSelectionnee = vitesse;
        }
        monde->Gisement(0, 500, 300);
        ModIA::Redimensionner_IA(e.Persos.Nombre());
        ostra::Hasard::Reinitialiser();
    }

    std::unique_ptr<MondeTest> monde;
    std::filesystem::path fichier;
    std::vector<ClsJeuPerso> persos;
    std::unique_ptr<ClsJeuBatiment> maison;
    // What a script may change of the game.
    struct Jeu {
        bool EnPause;
        decltype(ClsJeu::Chrono) Chrono;
        std::string IntituleChrono;
        bool VictoireStandard, DefaiteStandard;
    } jeu{};
    int16_t vitesse = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    static Monde monde;
    Monde* m = &monde;
    auto& e = m->monde->Etat();
    EcrireFichierFuzz(m->fichier, std::string_view(reinterpret_cast<const char*>(donnees), taille));
    ModScenario::Charger_Script("Fuzz", false);
    try {
        SimulationTest sim(e);
        ModScenario::Executer_Script("Commencer");
        for (int tour = 0; tour < 2; ++tour) {
            ModScenario::Executer_Script("Jouer");
            for (auto& p : e.Persos)
                if (p.NumeroFief < 0 || p.NumeroFief >= e.Fiefs.Nombre()) std::abort();
            if (e.Parametres->VitesseEpoqueSelectionnee < 0 ||
                e.Parametres->VitesseEpoqueSelectionnee >= e.Parametres->NombreVitesseEpoques)
                std::abort();
            sim.Tick();
        }
    } catch (const std::logic_error&) {
        // A part of the game not built yet.
    }
    ModScenario::Effacer_Script();
    m->Batir();
    return 0;
}
