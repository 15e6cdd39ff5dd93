#include "SimulationTest.h"

#include <utility>

#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "characters/ModCapacitesSpe.h"
#include "characters/ClsJeuCommentaires.h"

SimulationTest::SimulationTest(EtatJeu& etat) : etat_(etat) { persoVide_.Numero = -1; }

void SimulationTest::AuTick(int64_t tick, Ordre ordre) { ordres_.emplace(tick, std::move(ordre)); }

void SimulationTest::Executer(int64_t n) {
    for (int64_t k = 0; k < n; ++k) Tick();
}

void SimulationTest::PasserPerso(int32_t i) {
    auto& e = etat_;
    ClsJeuPerso& p = e.Persos(i);
    if (p.Vivant() && p.IA_Berserk() > 0)
        ostra::PasEncoreConstruit("ModIA creature mode (berserk character " + std::to_string(i) + ")",
                                  "the AI driver");
    p.RecuperationRapide();

    // The objects at the character's indices, read again before each step.
    int16_t noCommentaire = -1;
    using Etape = void (ClsJeuPerso::*)(ClsJeuRessources&, ClsJeuPerso&, ClsJeuBatiment&, ClsJeuBatiment&,
                                        ClsJeuFief&, int16_t&, ClsJeuCommentaires&, ClsJeuParam&);
    for (Etape etape : {&ClsJeuPerso::Deplacement1, &ClsJeuPerso::Deplacement2, &ClsJeuPerso::Travailler}) {
        ClsJeuRessources& r = e.Ressources.Contient(p.IndiceRessource) ? e.Ressources(p.IndiceRessource) : ressourceVide_;
        ClsJeuPerso& t = e.Persos.Contient(p.IndicePerso) ? e.Persos(p.IndicePerso) : persoVide_;
        ClsJeuBatiment& m = e.Maisons.Contient(p.IndiceMaison) ? e.Maisons(p.IndiceMaison) : batimentVide_;
        ClsJeuBatiment& c = e.Chateaux.Contient(p.IndiceChateau) ? e.Chateaux(p.IndiceChateau) : batimentVide_;
        ClsJeuFief& f = e.Fiefs.Contient(p.NumeroFief) ? e.Fiefs(p.NumeroFief) : fiefVide_;
        (p.*etape)(r, t, m, c, f, noCommentaire, *e.Commentaires, *e.Parametres);
    }
    if (noCommentaire >= 0) {
        const bool tirage = static_cast<double>(ostra::Hasard::Rnd()) > 0.99;
        if (tirage || i == e.NumeroPersoJoueur) p.Definir_Commentaires(e.Commentaires->Message(noCommentaire, p));
    }
}

void SimulationTest::Tick() {
    ++tick_;
    auto& e = etat_;
    const auto [debut, fin] = ordres_.equal_range(tick_);
    for (auto it = debut; it != fin; ++it) it->second(e);

    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) PasserPerso(i);

    if (PassesLentes && tick_ % 10 == 0) {
        for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
            ClsJeuPerso& p = e.Persos(i);
            const ClsJeuFief& f = e.Fiefs.Contient(p.NumeroFief) ? e.Fiefs(p.NumeroFief) : fiefVide_;
            p.RecuperationLente(e.Maisons(i), f, *e.Parametres);
        }
    }

    ModCapacitesSpe::Gerer_Capacites_Speciales();
}
