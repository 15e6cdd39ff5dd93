// Work over whole runs of logic ticks on the simulation driver: an order, the walk, then the work step
// every tick until the work ends. Rules values used (default data): forest deposits (terrain resource 0)
// yield wood (0); woodcutter (0: makes wood), joinery (4: workshop of the first epoch, 40 money, 25 wood
// and 10 stone; its first object costs 3 wood and takes 40), temple (5: revival from herbs, resource 4),
// palace (14: emperor only); title price 2000 at the first epoch; emperor objects 28 and 29.
#include <gtest/gtest.h>

#include "MondeTest.h"
#include "SimulationTest.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuRessources.h"

namespace {

constexpr int32_t kBoisTravailSimulation = 0;
constexpr int32_t kPierreTravailSimulation = 1;
constexpr int32_t kHerbesTravailSimulation = 4;
constexpr int16_t kForet = 0;
constexpr int16_t kBucheronTravailSimulation = 0;
constexpr int16_t kMenuiserieTravailSimulation = 4;
constexpr int16_t kTempleTravailSimulation = 5;
constexpr int16_t kPalaisTravailSimulation = 14;
constexpr int16_t kCouronneTravailSimulation = 29;

struct TravailSimulationTest : testing::Test {
    MondeTest m{20, 15};
    int32_t f = m.Fief();
    int32_t ia = m.Perso(0, 64, 64, f);
    ClsJeuPerso& a = m.Etat().Persos(ia);
    SimulationTest sim{m.Etat()};

    TravailSimulationTest() { ostra::Hasard::Reinitialiser(); }
    ~TravailSimulationTest() override { ostra::Hasard::Reinitialiser(); }

    void SetUp() override {
        auto& chateau = m.Etat().Chateaux(f);
        chateau.MaxVie = 1000;
        chateau.Vie = 1000;
        m.Etat().IndiceDernierPerso = ia;
    }
    const ClsJeuParam& P() { return m.Parametres(); }
    ClsJeuBatiment& Maison() { return m.Etat().Maisons(ia); }
    // a's own finished house of the type, with the type's roles and room for `maxStock`.
    ClsJeuBatiment& Batir(int16_t type, int32_t x, int32_t y, double maxStock) {
        auto& maison = m.Maison(ia, type, x, y);
        maison.Numero = ia;
        maison.Definir_TypeBatiment(type);
        maison.MaxStock = maxStock;
        return maison;
    }
    // Runs ticks until `fini` holds (at most `maximum`); returns the ticks run.
    template <class F>
    int64_t JusquA(F fini, int64_t maximum) {
        const int64_t depart = sim.Ticks();
        while (!fini() && sim.Ticks() - depart < maximum) sim.Tick();
        return sim.Ticks() - depart;
    }
};

TEST_F(TravailSimulationTest, AGathererFillsItsLoadAtADepositAndThenItsHouseStockGrows) {
    auto& maison = Batir(kBucheronTravailSimulation, 64, 300, 100);
    const int32_t g = m.Gisement(kForet, 400, 64);
    ASSERT_EQ(m.Etat().Ressources(g).TypeRessource, kBoisTravailSimulation);
    a.Definir_MaxRessources(kBoisTravailSimulation, 2);
    sim.AuTick(1, [&](EtatJeu& e) { a.Aller_Ressource(e.Ressources(g), g, 64, 64); });

    JusquA([&] { return a.Action == ActionsPerso::Recolter; }, 200);
    ASSERT_EQ(a.Action, ActionsPerso::Recolter);
    EXPECT_FALSE(a.EnDeplacement);
    JusquA([&] { return a.Action != ActionsPerso::Recolter; }, 400);
    // The load is full; a player's character stops there.
    EXPECT_DOUBLE_EQ(a.Definir_ressources(kBoisTravailSimulation), 2);
    EXPECT_EQ(a.Action, ActionsPerso::Inactif);
    EXPECT_GT(a.Definir_ExpRessources(kBoisTravailSimulation), 0);
    EXPECT_DOUBLE_EQ(maison.Definir_Stock(), 0);

    // Home with a full load: the woodcutter's work goes into the house's stock.
    sim.AuTick(sim.Ticks() + 1, [&](EtatJeu&) { a.Rentrer_Maison(maison, true); });
    JusquA([&] { return a.Action == ActionsPerso::Produire; }, 300);
    ASSERT_EQ(a.Action, ActionsPerso::Produire);
    EXPECT_TRUE(a.DansSaMaison);
    sim.Executer(40);
    EXPECT_GT(maison.Definir_Stock(), 0.5);
    EXPECT_DOUBLE_EQ(a.Definir_ressources(kBoisTravailSimulation), 2);
    EXPECT_EQ(a.Action, ActionsPerso::Produire);
}

TEST_F(TravailSimulationTest, ABuilderLaysAHouseAndFinishesItAndTheNextEpochBegins) {
    // A joinery costs 40 money, 10 wood and 10 stone.
    a.Definir_Argent(100);
    a.Definir_MaxRessources(kBoisTravailSimulation, 100);
    a.Definir_ressources(kBoisTravailSimulation, 30);
    a.Definir_ressources(kPierreTravailSimulation, 10);
    ASSERT_TRUE(a.PeutConstruire_Maison(kMenuiserieTravailSimulation, P()));
    sim.AuTick(1, [&](EtatJeu& e) { e.Maisons(ia).Creer(200, 200, kMenuiserieTravailSimulation, ia, P()); });
    sim.Tick();
    EXPECT_EQ(a.Action, ActionsPerso::AllerBatir);
    EXPECT_FALSE(Maison().Construit);
    EXPECT_DOUBLE_EQ(a.Definir_Argent(), 60);
    EXPECT_DOUBLE_EQ(a.Definir_ressources(kBoisTravailSimulation), 20);

    JusquA([&] { return Maison().Construit; }, 500);
    ASSERT_TRUE(Maison().Construit);
    EXPECT_DOUBLE_EQ(Maison().Vie, Maison().MaxVie);
    EXPECT_GT(a.Definir_ExpSpeciales(0), 0);
    // The owner moved in; a joinery makes no resource and offers no service, so it waits there.
    sim.Tick();
    EXPECT_TRUE(a.DansSaMaison);
    EXPECT_EQ(a.Action, ActionsPerso::ChezSoi);
    // A house of the fief's own epoch began the change to the next.
    EXPECT_TRUE(m.Etat().Fiefs(f).ChangerEpoque);
}

TEST_F(TravailSimulationTest, AWorkshopMakesAnObjectFromItsRawMaterials) {
    auto& maison = Batir(kMenuiserieTravailSimulation, 64, 64, 10);
    a.DansSaMaison = true;
    a.IndiceMaison = ia;
    a.Action = ActionsPerso::ChezSoi;
    a.Definir_ressources(kBoisTravailSimulation, 4);
    ASSERT_TRUE(a.PeutConstruire_Objet(0, maison, P()));
    sim.AuTick(1, [&](EtatJeu&) { a.Creer_Objet(0); });
    sim.Executer(10);
    EXPECT_EQ(a.Action, ActionsPerso::FabriquerObjet);
    EXPECT_GT(a.EtatFabricationObjet, 0);
    EXPECT_DOUBLE_EQ(a.Definir_ressources(kBoisTravailSimulation), 4);  // paid on completion only

    JusquA([&] { return a.Action != ActionsPerso::FabriquerObjet; }, 400);
    EXPECT_EQ(a.Action, ActionsPerso::ChezSoi);
    EXPECT_DOUBLE_EQ(maison.Stock_Objets(0), 1);
    EXPECT_DOUBLE_EQ(a.Definir_ressources(kBoisTravailSimulation), 1);
    EXPECT_DOUBLE_EQ(a.EtatFabricationObjet, 0);
    EXPECT_GT(a.Definir_ExpObjets(P().Objet_Competence(P().Batiment_ObjetFabrique(kMenuiserieTravailSimulation, 0))), 0);
}

TEST_F(TravailSimulationTest, ACharacterBuysTheTitleAndBecomesEmperor) {
    a.Definir_Argent(2500);
    for (int32_t r = 0; r < P().NombreRessources; ++r) {
        a.Definir_MaxRessources(r, 1000);
        a.Definir_ressources(r, 1000);
    }
    EXPECT_FALSE(a.PeutConstruire_Maison(kPalaisTravailSimulation, P()));
    sim.AuTick(3, [&](EtatJeu& e) {
        auto& fief = e.Fiefs(a.NumeroFief);
        if (a.PeutDevenir_Empereur(fief, P())) fief.Empereur_Changer(ia, true);
    });
    sim.Executer(20);
    EXPECT_TRUE(a.Definir_Empereur());
    EXPECT_EQ(m.Etat().Fiefs(f).Empereur, ia);
    EXPECT_DOUBLE_EQ(a.Definir_Argent(), 500);
    EXPECT_EQ(a.Objet_NombreType(kCouronneTravailSimulation), 1);
    EXPECT_TRUE(a.PeutConstruire_Maison(kPalaisTravailSimulation, P()));
    // Nobody else may buy it now, the emperor included.
    EXPECT_FALSE(a.PeutDevenir_Empereur(m.Etat().Fiefs(f), P()));
}

TEST_F(TravailSimulationTest, AServiceIsPreparedInATemple) {
    auto& temple = Batir(kTempleTravailSimulation, 64, 300, 5);
    a.Definir_ressources(kHerbesTravailSimulation, 5);
    sim.AuTick(1, [&](EtatJeu&) { a.Rentrer_Maison(temple, true); });
    JusquA([&] { return a.Action == ActionsPerso::PreparerService; }, 300);
    ASSERT_EQ(a.Action, ActionsPerso::PreparerService);
    EXPECT_TRUE(a.DansSaMaison);
    EXPECT_EQ(a.ServiceCourant, temple.Service);
    const double stock = temple.Definir_Stock();
    sim.Executer(100);
    EXPECT_GT(temple.Definir_Stock(), stock);
    EXPECT_LT(a.Definir_ressources(kHerbesTravailSimulation), 5);
    EXPECT_GT(a.Definir_ExpServices(temple.Service - 1), 0);
    EXPECT_EQ(a.Action, ActionsPerso::PreparerService);
}

}  // namespace
