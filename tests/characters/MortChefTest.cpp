// A leader's death and its squad: its living soldiers stop with it; a turned leader's squad takes the
// fief's team back; a fighter without soldiers leaves the others as they were.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MondeTest.h"
#include "SimulationTest.h"
#include "characters/ClsJeuPerso.h"
#include "characters/ModCapacitesSpe.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ApparencesPersos.h"
#include "world/state/ClsJeuFief.h"

// A named namespace: the folder's tests are built as one unit.
namespace mort_chef {

constexpr int16_t kLoup = 4;

struct ApparencesMort : ostra::ApparencesPersos {
    std::string Tirer_Apparence_Au_Hasard(const std::string&, const ClsJeuParam&, bool) override { return "a.bmp"; }
    int16_t Charger_Hero(const std::string&, bool) override { return 0; }
    void Tirer_Apparence_Au_Hasard(ClsJeuPerso&, const ClsJeuParam&) override {}
    void Definir_Indices(ClsJeuPerso&) override {}
};

// A leader with a wolf it summoned and a fighter of the same fief, each sent across the map when
// the leader (or, the second time, the fighter) falls in the tick.
TEST(MortChef, LesSoldatsVivantsSArretentALaMortDeLeurChef) {
    for (const bool retourne : {false, true}) {
        SCOPED_TRACE(retourne ? "leader turned on its allies" : "loyal leader");
        MondeTest m(30, 20);
        auto& e = m.Etat();
        e.AffApparences = std::make_unique<ApparencesMort>();
        const int32_t f = m.Fief();
        const int32_t chef = m.PersoCree(0, 64, 64, f);
        const int32_t autre = m.PersoCree(0, 64, 320, f);
        const int32_t loup = ModCapacitesSpe::Creer_Invocations(kLoup, 1, chef, -1, false, 0, "");
        ASSERT_TRUE(e.Persos.Contient(loup));
        ASSERT_EQ(e.Persos(chef).NombreSoldats, 1);
        // Its AI switched off, as a player's soldiers may have it: a stop is not followed by a new decision.
        e.Persos(loup).IA = false;
        if (retourne) e.Persos(chef).Attaquer_Allies(true);
        const int32_t equipe = e.Persos(loup).NumeroEquipe;
        SimulationTest sim(e);
        sim.PassesLentes = false;
        sim.AuTick(1, [&](EtatJeu& x) {
            x.Persos(loup).Aller_A(800, 500);
            x.Persos(autre).Aller_A(800, 100);
        });
        sim.AuTick(3, [&](EtatJeu& x) { x.Persos(chef).Definir_Vie(-1); });
        sim.Executer(2);
        ASSERT_TRUE(e.Persos(loup).EnDeplacement);
        ASSERT_TRUE(e.Persos(autre).EnDeplacement);
        sim.Executer(2);
        EXPECT_FALSE(e.Persos(chef).Vivant());
        EXPECT_EQ(e.Persos(loup).Action, ActionsPerso::Inactif) << "the soldier walked on after its leader's death";
        EXPECT_EQ(e.Persos(loup).DirectionX, e.Persos(loup).PositionX);
        EXPECT_EQ(e.Persos(loup).NumeroEquipe, e.Fiefs(f).NumeroEquipe);
        if (!retourne) {
            EXPECT_EQ(equipe, e.Fiefs(f).NumeroEquipe);
        }
        // Someone else's death leaves the others as they were.
        EXPECT_EQ(e.Persos(autre).DirectionX, 800);
        e.Persos(loup).Aller_A(100, 500);
        const int32_t combattant = m.PersoCree(0, 300, 300, f);
        e.Persos(combattant).Definir_Vie(-1);
        EXPECT_EQ(e.Persos(loup).DirectionX, 100);
    }
}

}  // namespace mort_chef
