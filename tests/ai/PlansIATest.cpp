// AI plans at work: what a character builds next and where (the building choice and the house siting),
// and the plan executor walking a plan's steps on a tiny world, up to a new world of two fiefs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MondeIA.h"
#include "MondePlans.h"
#include "NouveauMondeTest.h"
#include "SimulationTest.h"
#include "ai/ModIA2.h"
#include "base/Hasard.h"
#include "characters/ActionsPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/NombresFlottants.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "characters/ClsJeuPerso.h"

namespace {

using Regles = std::vector<std::string>;

constexpr int16_t kBucheronPlansIA = 0;   // shop of wood: 10 wood and 20 money, 64 × 64, epoch 1
constexpr int16_t kCueilleurPlansIA = 2;  // shop of food, epoch 1
constexpr int16_t kMine = 6;       // epoch 2: 20 wood, 10 stone, 50 money
constexpr int16_t kBoisPlansIA = 0;
constexpr int16_t kPierre = 1;
constexpr int16_t kNourriturePlansIA = 2;
constexpr int16_t kEau = 3;        // terrain type
constexpr int16_t kForet = 0;      // terrain resource of wood

// ---- The building choice.

// A copy of the program folder where the building types named get level 1, the others level 0 (the
// levels of the shipped data are taken out first).
std::function<void(DossierTest&)> Niveaux(std::vector<std::string> niveau1) {
    return [niveau1](DossierTest& d) {
        std::string t = d.Lire("Donnees/Parametres_Batiments.ini");
        for (size_t k = t.find("\nNiveau="); k != std::string::npos; k = t.find("\nNiveau=", k))
            t.erase(k + 1, t.find('\n', k + 1) - k);
        for (const auto& id : niveau1) {
            const std::string section = "[Batiment_" + id + "]\n";
            const auto k = t.find(section);
            ASSERT_NE(k, std::string::npos) << id;
            t.insert(k + section.size(), "Niveau=1\n");
        }
        d.Ecrire("Donnees/Parametres_Batiments.ini", t);
    };
}

TEST(ChoixBatiment, HousesOfATypeAreCountedPerFiefFallenOnesToo) {
    MondeIA w;
    auto& a = w.Perso(100, 100, w.f0);
    auto& b = w.Perso(200, 100, w.f0);
    auto& c = w.Perso(300, 100, w.f1);
    w.m.Maison(a.Numero, kCueilleurPlansIA, 100, 300);
    w.m.Maison(b.Numero, kCueilleurPlansIA, 200, 300).Definir_Vie(0);
    w.m.Maison(c.Numero, kCueilleurPlansIA, 300, 300);
    EXPECT_EQ(ModIA::Compter_Maisons_Type(kCueilleurPlansIA, w.f0), 2);
    EXPECT_EQ(ModIA::Compter_Maisons_Type(kCueilleurPlansIA, w.f1), 1);
    EXPECT_EQ(ModIA::Compter_Maisons_Type(kBucheronPlansIA, w.f0), 0);
    EXPECT_EQ(ModIA::Compter_Maisons_Type(-1, w.f0), 0);
}

// Every type but the mine (epoch 2) and the food hut is of level 1; the villager's house is a woodcutter's
// hut (level 1) as is a neighbour's, so the fief lacks the lower level: the mine, which it can pay for.
struct MondeNiveaux {
    MondeTest m{40, 30, Niveaux({"Bucheron", "Carriere", "Herboriste", "Menuiserie", "Temple", "Scierie", "Auberge",
                                 "Forge", "Marche", "Chasseurs", "Fonderie", "Alchimiste", "Palais"})};
    EtatJeu& e = m.Etat();
    int32_t f = m.Fief();
    int32_t a = m.Perso(0, 100, 100, f);
    int32_t b = m.Perso(0, 200, 100, f);
    int32_t c = m.Perso(0, 300, 100, f);
    MondeNiveaux() {
        ostra::Hasard::Reinitialiser();
        m.Maison(a, kBucheronPlansIA, 100, 300);
        m.Maison(b, kBucheronPlansIA, 200, 300);
        m.Maison(c, kCueilleurPlansIA, 300, 300);
        auto& p = e.Persos(a);
        p.Definir_Argent(1000);
        for (int16_t r = 0; r < 3; ++r) {
            p.Definir_MaxRessources(r, 50);
            p.Definir_ressources(r, 30);
        }
        ModIA::Initialiser_IA();
    }
    ~MondeNiveaux() { ostra::Hasard::Reinitialiser(); }
};

TEST(ChoixBatiment, AGapInTheLowerLevelsOfTheFiefIsFilledFirst) {
    MondeNiveaux w;
    ASSERT_EQ(w.e.IA.NiveauMaxBatiment, 1);
    ASSERT_TRUE(w.e.Persos(w.a).PeutConstruire_Maison(kMine, w.m.Parametres()));
    // Whatever the level search finds, the lower level nobody has wins; the house stands, so a type of
    // a later epoch may be chosen.
    for (const float tirage : {0.0f, 0.99f}) {
        ostra::Hasard::Scripter({tirage, 0.5f, 0.5f});
        EXPECT_EQ(ModIA::Choisir_TypeBatiment(w.a, w.f, -1), kMine);
    }
}

TEST(ChoixBatiment, WithoutAStandingHouseALaterEpochIsRefusedAndTheSearchEnds) {
    MondeNiveaux w;
    w.e.Maisons(w.a).Definir_Vie(0);  // fallen: it still counts for its type
    // The gap found again and again is a type of a later epoch: the character takes an open type of level
    // 0 instead, the food hut being the only one.
    ostra::Hasard::Scripter({0.5f, 0.5f});
    EXPECT_EQ(ModIA::Choisir_TypeBatiment(w.a, w.f, 0), kCueilleurPlansIA);
    // Without any open type of level 0, nothing.
    MondeTest m2{40, 30, Niveaux({"Bucheron", "Carriere", "Cueilleur", "Herboriste", "Menuiserie", "Temple", "Scierie",
                                  "Auberge", "Forge", "Marche", "Chasseurs", "Fonderie", "Alchimiste", "Palais"})};
    const int32_t f = m2.Fief();
    const int32_t a = m2.Perso(0, 100, 100, f);
    const int32_t b = m2.Perso(0, 200, 100, f);
    m2.Maison(a, kBucheronPlansIA, 100, 300).Definir_Vie(0);
    m2.Maison(b, kBucheronPlansIA, 200, 300);
    m2.Etat().Persos(a).Definir_Argent(1000);
    for (int16_t r = 0; r < 3; ++r) {
        m2.Etat().Persos(a).Definir_MaxRessources(r, 50);
        m2.Etat().Persos(a).Definir_ressources(r, 30);
    }
    ModIA::Initialiser_IA();
    EXPECT_EQ(ModIA::Choisir_TypeBatiment(a, f, 0), -1);
}

TEST(ChoixBatiment, WithOneLevelARandomTypeIsDrawn) {
    MondeIA w(Niveaux({}));
    auto& a = w.Perso(100, 100, w.f0);
    w.Demarrer();
    // The level search draws a level (there is none above 0) and one type of level 1 (there is none);
    // then among the 14 types of level 0 it may own (the palace, type 14, is the emperor's only) the draw
    // picks the k-th, k = Int(draw × 14).
    ostra::Hasard::Scripter({0.0f, 0.5f, 0.0f});
    EXPECT_EQ(ModIA::Choisir_TypeBatiment(a.Numero, w.f0, -1), 0);
    ostra::Hasard::Scripter({0.0f, 0.5f, 0.99f});
    EXPECT_EQ(ModIA::Choisir_TypeBatiment(a.Numero, w.f0, -1), 13);
    ostra::Hasard::Scripter({0.0f, 0.5f, 6.5f / 14});
    EXPECT_EQ(ModIA::Choisir_TypeBatiment(a.Numero, w.f0, -1), kMine);
    // The emperor draws among the 15.
    a.Definir_Empereur(true);
    ostra::Hasard::Scripter({0.0f, 0.5f, 0.99f});
    EXPECT_EQ(ModIA::Choisir_TypeBatiment(a.Numero, w.f0, -1), 14);
}

// ---- The siting.

TEST(SiteMaison, TheFallenHouseGivesItsPlaceBackUnlessItIsTaken) {
    enum class Obstacle { Aucun, Eau, Maison, MaisonDebout };
    for (const auto obstacle : {Obstacle::Aucun, Obstacle::Eau, Obstacle::Maison, Obstacle::MaisonDebout}) {
        SCOPED_TRACE(static_cast<int>(obstacle));
        MondePlans w;
        auto& a = w.Perso(600, 100, w.f0);
        auto& b = w.Perso(700, 100, w.f0);
        w.Chateau(w.f0, 600, 600).Largeur = 96;
        auto& h = w.m.Maison(a.Numero, kBucheronPlansIA, 320, 320);
        h.Definir_Vie(obstacle == Obstacle::MaisonDebout ? h.MaxVie : 0);
        if (obstacle == Obstacle::Eau) w.m.Terrain(kEau, 10, 10, 10, 10);
        if (obstacle == Obstacle::Maison) w.m.Maison(b.Numero, kCueilleurPlansIA, 350, 350);
        w.Demarrer();
        w.e.IA.RayonConstructionFief[0] = 96;  // a margin of 128 for the first candidate
        ostra::Hasard::Scripter({0.5f, 0.0f, 0.0f});  // the castle; its left and top edges less the margin
        int32_t x = -1, y = -1;
        ASSERT_TRUE(ModIA::Placer_Maison(a.Numero, x, y, kBucheronPlansIA));
        if (obstacle == Obstacle::Aucun) {
            EXPECT_EQ(x, 320);
            EXPECT_EQ(y, 320);
            EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), 3u);
        } else {
            EXPECT_EQ(x, 600 - 128);
            EXPECT_EQ(y, 600 - 128);
        }
        EXPECT_EQ(w.e.IA.RayonConstructionFief[0], 96);  // the castle's width after a success
    }
}

TEST(SiteMaison, ANeverLaidHouseIsNotSitedInTheCornerOfTheWorld) {
    MondePlans w;
    auto& a = w.Perso(600, 100, w.f0);
    w.Chateau(w.f0, 600, 600);
    w.Demarrer();
    w.e.IA.RayonConstructionFief[0] = 96;
    ostra::Hasard::Scripter({0.5f, 0.0f, 0.75f});
    int32_t x = -1, y = -1;
    ASSERT_TRUE(ModIA::Placer_Maison(a.Numero, x, y, kBucheronPlansIA));
    EXPECT_EQ(x, 472);  // 0 × (64 + 256) + 600 − 128
    EXPECT_EQ(y, 712);  // 0.75 × 320 + 472
}

TEST(SiteMaison, CandidatesAreKeptInsideTheWorld) {
    struct Cas {
        const char* nom;
        int32_t chateauX;
        float tirageX, bord;
        int32_t attenduX;
    };
    // 40 cells of 32 pixels: x beyond 1280 − 64 = 1216 comes back by part of a cell.
    for (const Cas& c : {Cas{"gauche", 0, 0.0f, 0.25f, 8}, Cas{"droite", 1216, 0.99f, 0.5f, 1216 - 16}}) {
        SCOPED_TRACE(c.nom);
        MondePlans w;
        auto& a = w.Perso(600, 100, w.f0);
        w.Chateau(w.f0, c.chateauX, 400);
        w.Demarrer();
        // The castle, x, y = 0.99 × 128 + 400 − 32 = 494.72 → 495, then the draw that brings x back.
        ostra::Hasard::Scripter({0.5f, c.tirageX, 0.99f, c.bord});
        int32_t x = -1, y = -1;
        ASSERT_TRUE(ModIA::Placer_Maison(a.Numero, x, y, kBucheronPlansIA));
        EXPECT_EQ(x, c.attenduX);
        EXPECT_EQ(y, 495);
    }
}

// The right edge: a building of 64 pixels may start at 1280 − 64 = 1216 exactly and is then kept
// without a draw; one pixel further it is brought back by part of a cell. The castle at 1216 and a
// margin of 32: x = draw × 128 + 1184.
TEST(SiteMaison, TheRightEdgeKeepsABuildingThatJustFits) {
    struct Cas {
        float tirageX;
        int32_t attenduX;
        size_t tiragesRestants;
    } cas[] = {
        {0.25f, 1216, 1u},       // 1216: inside, the last draw is not taken
        {0.2578125f, 1200, 0u},  // 1217: 1216 − 32 × 0.5
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tirageX);
        MondePlans w;
        auto& a = w.Perso(600, 100, w.f0);
        w.Chateau(w.f0, 1216, 400);
        w.Demarrer();
        // The castle, x, then y = 0.99 × 128 + 400 − 32 = 494.72 → 495 (below the castle).
        ostra::Hasard::Scripter({0.5f, c.tirageX, 0.99f, 0.5f});
        int32_t x = -1, y = -1;
        ASSERT_TRUE(ModIA::Placer_Maison(a.Numero, x, y, kBucheronPlansIA));
        EXPECT_EQ(x, c.attenduX);
        EXPECT_EQ(y, 495);
        EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), c.tiragesRestants);
        ostra::Hasard::Reinitialiser();
    }
}

TEST(SiteMaison, WithOneMarketTheCastleIsTheReferenceHalfTheTime) {
    constexpr int16_t kMarche = 10;
    for (const float tirage : {0.5f, 0.51f}) {
        SCOPED_TRACE(tirage);
        MondePlans w;
        auto& a = w.Perso(600, 100, w.f0);
        auto& b = w.Perso(700, 100, w.f0);
        w.Chateau(w.f0, 600, 600);
        w.m.Maison(b.Numero, kMarche, 200, 200);
        ASSERT_EQ(w.e.Fiefs(w.f0).Marches.Count(), 1);
        w.Demarrer();
        w.e.IA.RayonConstructionFief[0] = 96;
        // At most 1/2: the castle; above: the market (one more draw picks it), then x and y at the
        // reference's top-left corner less the margin.
        if (tirage <= 0.5f)
            ostra::Hasard::Scripter({tirage, 0.0f, 0.0f});
        else
            ostra::Hasard::Scripter({tirage, 0.0f, 0.0f, 0.0f});
        int32_t x = -1, y = -1;
        ASSERT_TRUE(ModIA::Placer_Maison(a.Numero, x, y, kBucheronPlansIA));
        EXPECT_EQ(x, tirage <= 0.5f ? 600 - 128 : 200 - 128);
        EXPECT_EQ(y, tirage <= 0.5f ? 600 - 128 : 200 - 128);
    }
}

TEST(SiteMaison, TwelveRefusalsFailAndTheMarginStaysWide) {
    MondePlans w;
    auto& a = w.Perso(600, 100, w.f0);
    w.Chateau(w.f0, 600, 600);
    w.m.Terrain(kEau, 0, 0, 39, 29);  // water everywhere
    w.Demarrer();
    int32_t x = -1, y = -1;
    EXPECT_FALSE(ModIA::Placer_Maison(a.Numero, x, y, kBucheronPlansIA));
    EXPECT_EQ(w.e.IA.RayonConstructionFief[0], 11 * 32);
    EXPECT_FALSE(ModIA::Placer_Maison(a.Numero, x, y, kBucheronPlansIA));
    EXPECT_EQ(w.e.IA.RayonConstructionFief[0], 22 * 32);  // the next search looks farther
}

// ---- The plan executor.

TEST(ExecuteurPlan, AResourceGoalIsGatheredThenTheNextStepBuildsTheHouse) {
    MondePlans w;
    w.Plan("Essai.ia", "Ressource_1=5\nBatiment_Bucheron");
    w.Charger();
    w.Chateau(w.f0, 600, 600);
    auto& a = w.Suiveur(200, 200, "Essai.ia");
    a.Definir_ressources(kBoisPlansIA, 0);
    a.Definir_Argent(100);
    w.m.Gisement(kForet, 300, 200);
    w.Demarrer();
    w.Decider(a);
    EXPECT_EQ(w.Regles(a.Numero), (Regles{"plan", "plan.etape.ressource"}));
    EXPECT_EQ(w.e.IA.RessourceVisee[0], kBoisPlansIA);
    EXPECT_EQ(w.e.IA.QuantiteVisee[0], 5);
    EXPECT_EQ(a.Action, ActionsPerso::AllerRessource);
    EXPECT_EQ(a.NumeroIA, w.e.PlansIA->Chercher_IA("Essai.ia"));  // found by its name

    SimulationTest sim(w.e);
    sim.IA = true;
    int64_t atteint = -1, fonde = -1;
    for (int t = 0; t < 3000 && !w.e.Maisons(a.Numero).Construit; ++t) {
        sim.Tick();
        if (atteint < 0 && w.e.IA.RessourceVisee[0] == -1) atteint = sim.Ticks();
        if (fonde < 0 && w.e.Maisons(a.Numero).Visible()) fonde = sim.Ticks();
    }
    EXPECT_GT(atteint, 0);  // the goal was met and cleared
    EXPECT_GT(fonde, atteint);
    const auto& h = w.e.Maisons(a.Numero);
    EXPECT_TRUE(h.Construit);
    EXPECT_EQ(h.TypeBatiment, kBucheronPlansIA);
    EXPECT_EQ(a.Definir_Argent(), 80);  // 20 paid; nothing sold yet
    // Sited around the castle, within the margin of the first candidate or the widened ones.
    EXPECT_LT(std::abs(h.PositionX - 600), 600);
    EXPECT_NE(h.PositionX + h.PositionY, 0);
}

// A poor worker whose house till holds money goes home for it, even a single coin; with an empty till
// it goes on with its work. Decided by the AI tick, through the plan's work step.
TEST(ExecuteurPlan, APoorWorkerGoesHomeForASingleCoinInItsTill) {
    struct Cas {
        double caisse;
        bool rentre;
    };
    for (const Cas c : {Cas{0, false}, Cas{0.5, false}, Cas{1, true}, Cas{5, true}}) {
        SCOPED_TRACE(c.caisse);
        MondePlans w;
        // The house the plan names stands: the work step works it.
        w.Plan("Essai.ia", "Batiment_Cueilleur\nTravailler");
        w.Charger();
        w.Chateau(w.f0, 600, 600);
        auto& a = w.Suiveur(200, 200, "Essai.ia");
        auto& maison = w.m.Maison(a.Numero, kCueilleurPlansIA, 400, 400);
        maison.Argent = c.caisse;
        a.Definir_Argent(10);  // poor below 300 at epoch 0
        w.Demarrer();
        SimulationTest sim(w.e);
        sim.IA = true;
        sim.Tick();
        const auto regles = w.Regles(a.Numero);
        const bool rentre = std::find(regles.begin(), regles.end(), "ouvrier.pauvre.rentrer") != regles.end();
        EXPECT_EQ(rentre, c.rentre);
        EXPECT_EQ(a.Action == ActionsPerso::RentrerMaison, c.rentre);
        EXPECT_NE(std::find(regles.begin(), regles.end(), "plan.travailler"), regles.end()) << ::testing::PrintToString(regles);
    }
}

TEST(ExecuteurPlan, StepsAlreadyMetArePassed) {
    struct Cas {
        const char* nom;
        std::string plan;
        int16_t maison;  // the house's type, −1 none
    };
    const Cas cas[] = {
        {"ressource 0", "Ressource_2=0\nRessource_3=5", -1},
        {"batiment deja", "Batiment_Bucheron\nRessource_3=5", kBucheronPlansIA},
        {"mode", "ChangerMode_1\nRessource_3=5", -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        MondePlans w;
        w.Plan("Essai.ia", c.plan);
        w.Charger();
        auto& a = w.Suiveur(200, 200, "Essai.ia");
        a.Definir_ressources(kNourriturePlansIA, 0);
        a.Definir_ressources(kPierre, 0);
        if (c.maison >= 0) w.m.Maison(a.Numero, c.maison, 400, 400).Definir_Vie(0);  // fallen, its type kept
        w.m.Gisement(2, 300, 200);  // berries
        w.Demarrer();
        ModIA2::Executer_Plan(a.Numero, false);
        EXPECT_EQ(w.Regles(a.Numero).back(), "plan.etape.ressource");
        EXPECT_EQ(w.e.IA.RessourceVisee[0], kNourriturePlansIA);
        EXPECT_EQ(w.e.IA.BatimentVise[0], -1);
        if (std::string(c.nom) == "mode") {
            EXPECT_TRUE(a.IA_Pacifique);  // the file's mode 1 is mode 0, peaceful
        }
    }
}

TEST(ExecuteurPlan, APendingBuildingGoalMeetsTheBuildingStep) {
    MondePlans w;
    w.Plan("Essai.ia", "Batiment_Bucheron\nRessource_3=5");
    w.Charger();
    auto& a = w.Suiveur(200, 200, "Essai.ia");
    a.Definir_ressources(kNourriturePlansIA, 0);
    w.m.Gisement(2, 300, 200);
    w.Demarrer();
    // The goal is set but the house cannot be paid for yet: its price in wood is fetched first (point 6).
    w.e.IA.BatimentVise[0] = kBucheronPlansIA;
    a.Definir_ressources(kBoisPlansIA, 0);
    w.m.Gisement(kForet, 250, 200);
    ModIA2::Executer_Plan(a.Numero, false);
    EXPECT_EQ(w.Regles(a.Numero).back(), "plan.batiment.ressource");
    EXPECT_EQ(w.e.IA.RessourceVisee[0], kBoisPlansIA);
    EXPECT_EQ(w.e.IA.QuantiteVisee[0], 10);
}

TEST(ExecuteurPlan, AnObjectGoalAlreadyMetIsClearedAndThePlanGoesOn) {
    MondePlans w;
    w.Plan("Essai.ia", "Ressource_3=5");
    w.Charger();
    auto& a = w.Suiveur(200, 200, "Essai.ia");
    a.Definir_ressources(kNourriturePlansIA, 0);
    a.Objet_Ajouter_Inventaire(0, w.m.Parametres(), true);
    ASSERT_EQ(a.Objet_NombreType(0), 1);
    w.m.Gisement(2, 300, 200);
    w.Demarrer();
    w.e.IA.ObjetVise[0] = 0;
    w.e.IA.QuantiteVisee[0] = 1;
    ModIA2::Executer_Plan(a.Numero, false);
    EXPECT_EQ(w.e.IA.ObjetVise[0], -1);
    EXPECT_EQ(w.Regles(a.Numero).back(), "plan.objet.atteint");
    ModIA2::Executer_Plan(a.Numero, false);
    EXPECT_EQ(w.Regles(a.Numero).back(), "plan.etape.ressource");
}

TEST(ExecuteurPlan, TheEmperorFollowsTheEmperorsPlanOrItsOwnWithoutIt) {
    for (const bool planEmpereur : {true, false}) {
        SCOPED_TRACE(planEmpereur);
        MondePlans w;
        w.Plan("Essai.ia", "Ressource_2=5");
        std::filesystem::remove(w.Dossier() / "Speciales" / "Empereur.ia");
        if (planEmpereur) w.Plan("Empereur.ia", "Ressource_3=5");
        w.Charger();
        auto& a = w.Suiveur(200, 200, "Essai.ia");
        a.Definir_ressources(kPierre, 0);
        a.Definir_ressources(kNourriturePlansIA, 0);
        a.Empereur = true;
        w.Demarrer();
        ModIA2::Executer_Plan(a.Numero, false);
        EXPECT_EQ(w.e.IA.RessourceVisee[0], planEmpereur ? kNourriturePlansIA : kPierre);
        // Losing the title brings it back to its own plan.
        a.Empereur = false;
        a.Action = ActionsPerso::Inactif;
        w.e.IA.RessourceVisee[0] = -1;
        ModIA2::Executer_Plan(a.Numero, false);
        EXPECT_EQ(w.e.IA.RessourceVisee[0], kPierre);
    }
}

TEST(ExecuteurPlan, TheNoConstructionFlagLaysNoFoundation) {
    for (const bool sans : {true, false}) {
        SCOPED_TRACE(sans);
        MondePlans w;
        w.Plan("Essai.ia", "Travailler");
        w.Charger();
        w.Chateau(w.f0, 600, 600);
        auto& a = w.Suiveur(200, 200, "Essai.ia");
        a.Definir_Argent(100);
        a.Definir_ressources(kBoisPlansIA, 10);
        w.Demarrer();
        w.e.IA.BatimentVise[0] = kBucheronPlansIA;
        ModIA2::Executer_Plan(a.Numero, sans);
        EXPECT_EQ(w.e.Maisons(a.Numero).Visible(), !sans);
        EXPECT_EQ(w.e.IA.BatimentVise[0], kBucheronPlansIA);
        EXPECT_EQ(a.Definir_Argent(), sans ? 100 : 80);
    }
}

TEST(ExecuteurPlan, WorkWithoutAHouseChoosesWhatToBuild) {
    MondePlans w;
    w.Plan("Essai.ia", "Travailler");
    w.Charger();
    auto& a = w.Suiveur(200, 200, "Essai.ia");
    w.Demarrer();
    ostra::Hasard::Scripter({0.0f, 0.5f, 0.0f});
    ModIA2::Executer_Plan(a.Numero, false);
    EXPECT_EQ(w.e.IA.BatimentVise[0], kBucheronPlansIA);
    EXPECT_EQ(w.Regles(a.Numero).back(), "plan.travailler.batir");
}

TEST(ExecuteurPlan, AttackingTheKeepWithoutAnEnemyCastleAttacksTheNearestEnemy) {
    for (const bool ennemi : {true, false}) {
        SCOPED_TRACE(ennemi);
        MondePlans w;
        w.Plan("Essai.ia", "Attaquer Donjon");
        w.Charger();
        auto& a = w.Suiveur(200, 200, "Essai.ia");
        a.Definir_Attaque(a.Definir_MaxAttaque());
        auto& b = w.Perso(400, 200, w.f1);
        if (!ennemi) b.Vie = 0;
        w.Demarrer();
        ModIA2::Executer_Plan(a.Numero, false);
        if (ennemi) {
            EXPECT_EQ(a.Action, ActionsPerso::AttaquerPerso);
            EXPECT_EQ(a.IndicePerso, b.Numero);
        } else {
            EXPECT_NE(a.Action, ActionsPerso::AttaquerPerso);
            const auto regles = w.Regles(a.Numero);
            ASSERT_GE(regles.size(), 2u);
            EXPECT_EQ(regles[regles.size() - 2], "plan.attaquer.perso");
            EXPECT_NE(regles.back().find("agressif"), std::string::npos) << regles.back();
        }
    }
}

TEST(PiloteIA, APlanCharacterWhosePlanIsNotLoadedBehavesAsOneWithout) {
    MondePlans w;
    w.Charger();
    auto& p = w.Suiveur(100, 100, "Inconnu.ia");
    p.NumeroIA = 99;
    w.Demarrer();
    ostra::Hasard::Scripter({0.15f});
    ModIA::Executer_IA_Perso(p.Numero, false);
    EXPECT_EQ(w.Regles(p.Numero), (Regles{"plan.introuvable", "agressif.marche"}));
    EXPECT_EQ(p.Action, ActionsPerso::AllerA);
}

// ---- A new world at work.

TEST(PlansMonde, TwoFiefsOfEightVillagersBuildHousesAndFillTheirStores) {
    MondeTest m(48, 48);
    NouveauMondeTest::Options o;
    o.Fiefs = 2;
    o.Villageois = 8;
    o.Gisements = 150;
    o.Graine = 1234;
    ASSERT_TRUE(NouveauMondeTest::Construire(m, o));
    auto& e = m.Etat();
    const ClsJeuParam& P = m.Parametres();
    ASSERT_EQ(e.Persos.Nombre(), 16);
    // Every villager of a playable race follows one of the offered plans, found by its name.
    for (const auto& p : e.Persos) {
        ASSERT_TRUE(p.ChoisirIA) << p.Numero;
        ASSERT_GE(p.NumeroIA, 0) << p.Numero;
        EXPECT_EQ(e.PlansIA->IAs[static_cast<size_t>(p.NumeroIA)].Nom, p.FichierIA);
    }
    const auto stock = [&](int32_t f) {
        double s = 0;
        for (int32_t r = 0; r < P.NombreRessources; ++r) s += e.Fiefs(f).Definir_ressources(r);
        return s;
    };
    const double depart[2] = {stock(0), stock(1)};
    ModIA::Initialiser_IA();
    SimulationTest sim(e);
    sim.IA = true;
    sim.EntretienFiefs = true;
    sim.Executer(20000);
    for (int32_t f = 0; f < 2; ++f) {
        SCOPED_TRACE(f);
        int finies = 0;
        for (int32_t h = 0; h < e.Maisons.Nombre(); ++h)
            if (e.Persos(h).NumeroFief == f && e.Maisons(h).Construit) ++finies;
        EXPECT_GE(finies, 2);
        EXPECT_GT(stock(f), depart[f]);
    }
}

// A new world of two fiefs of a people of monsters (no bows: an arrow would need the display's picture
// catalogues): a monster that falls walks back to its castle as a ghost and, with the set-up screen's
// default of resurrections without limit, comes back to life there; with no resurrection chosen it
// stays dead in its castle.
TEST(PlansMonde, AFallenMonsterComesBackToLifeAtItsCastleWhenResurrectionsAreLeft) {
    for (const int16_t resurrections : {int16_t{-1}, int16_t{0}}) {
        SCOPED_TRACE(resurrections);
        MondeTest m(48, 48);
        NouveauMondeTest::Options o;
        o.Fiefs = 2;
        o.Villageois = 4;
        o.Peuple = 1;
        o.Resurrections = resurrections;
        ASSERT_TRUE(NouveauMondeTest::Construire(m, o));
        auto& e = m.Etat();
        int32_t monstre = -1;
        for (int32_t i = 0; i < e.Persos.Nombre() && monstre < 0; ++i)
            if (e.Persos(i).NumeroFief == 1 && !m.Parametres().Race_Jouable(e.Persos(i).Race)) monstre = i;
        ASSERT_GE(monstre, 0);
        ClsJeuPerso& p = e.Persos(monstre);
        ModIA::Initialiser_IA();
        SimulationTest sim(e);
        sim.IA = true;
        sim.EntretienFiefs = true;
        sim.AuTick(1, [&](EtatJeu&) { p.Vivant(false); });
        bool auChateau = false, revenu = false;
        for (int t = 0; t < 8000 && !revenu; ++t) {
            sim.Tick();
            if (!p.Vivant() && p.DansSonChateau) auChateau = true;
            revenu = sim.Ticks() > 1 && p.Vivant();
        }
        EXPECT_TRUE(auChateau);
        EXPECT_EQ(revenu, resurrections != 0);
    }
}

}  // namespace

namespace {

// ---- The shipped data at work.

// A plan that only works, in each of the three epochs.
const char* const kPlanTravail = "#Travail\r\n\r\nAge_1\r\n#\r\nTravailler\r\n\r\nAge_2\r\n#\r\nTravailler\r\n\r\n"
                                 "Age_3\r\n#\r\nTravailler\r\n\r\n#Fin\r\n";

// A villager whose plan names no building, with a finished house of type `depuis` in a fief at epoch
// `epoque` (from 0), rich enough for any house but the palace and carrying all it can of every resource
// (10, so that its own shop's product does not send it to work first); the model runs `ticks` ticks and
// gives back the type of its house, whether it stands finished, and whether its decisions reached the
// work of its plan and aimed at a better house there.
struct Travail {
    int16_t type = -1;
    bool fini = false, travaille = false, agrandit = false;
};
Travail Travailler(int16_t depuis, int16_t epoque, int ticks) {
    MondePlans w;
    w.m.Dossier().Ecrire("IAs/Travail.ia", kPlanTravail);
    w.Charger();
    w.Chateau(w.f0, 600, 500);
    w.e.Fiefs(w.f0).Epoque = epoque;
    auto& a = w.Suiveur(300, 300, "Travail.ia");
    w.m.Maison(a.Numero, depuis, 200, 200);
    a.Definir_Argent(2000);
    for (int16_t r = 0; r < w.m.Parametres().NombreRessources; ++r) {
        a.Definir_MaxRessources(r, 10);
        a.Definir_ressources(r, 10);
    }
    w.Demarrer();
    SimulationTest sim(w.e);
    sim.IA = true;
    sim.EntretienFiefs = true;
    const auto& h = w.e.Maisons(a.Numero);
    Travail r;
    for (int t = 0; t < ticks && !(h.Construit && h.TypeBatiment != depuis); ++t) {
        sim.Tick();
        for (const auto& regle : w.Regles(a.Numero)) {
            r.travaille = r.travaille || regle == "plan.travailler";
            r.agrandit = r.agrandit || regle == "plan.travailler.agrandir";
        }
    }
    r.type = h.TypeBatiment;
    r.fini = h.Construit;
    return r;
}

// Building types of the shipped data, by their place in Parametres_Batiments.ini.
constexpr int16_t kMenuiseriePlansIA = 4, kTemplePlansIA = 5, kScieriePlansIA = 7, kAuberge = 8, kForge = 9, kMarche = 10, kChasseursPlansIA = 11,
                  kFonderie = 12, kAlchimiste = 13;
// Levels of the shipped data: 0 the four first shops, 1 joinery and temple, 2 mine, sawmill, hunters' lodge
// and market, 3 inn and forge, 4 foundry and alchemist, 5 the palace. (A workshop that sells nothing is
// pulled down by its owner at the castle, so the cases that stay put are shops and services.)

}  // namespace

// The building levels of the shipped data: a villager whose plan names no building rebuilds, by working,
// in a house of the level above its own once that level's epoch is open, and otherwise keeps its house.
TEST(DonneesParDefaut, AVillagerWhosePlanNamesNoBuildingRisesALevelWhenItsEpochIsOpen) {
    struct Cas {
        int16_t depuis, epoque;
        std::vector<int16_t> vers;  // the types of the level above whose epoch is open; none: it stays
    };
    const std::vector<Cas> cas = {
        {kBucheronPlansIA, 0, {kMenuiseriePlansIA, kTemplePlansIA}},  // level 0 → 1, both of the first epoch
        {kTemplePlansIA, 0, {}},                         // level 2 belongs to the second epoch
        {kTemplePlansIA, 1, {kMine, kScieriePlansIA, kMarche, kChasseursPlansIA}},
        {kScieriePlansIA, 1, {kAuberge, kForge}},
        {kForge, 2, {kFonderie, kAlchimiste}},
        {kFonderie, 2, {}},                       // the palace above is the emperor's
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::Message() << "type " << c.depuis << " epoch " << c.epoque);
        const Travail r = Travailler(c.depuis, c.epoque, 6000);
        EXPECT_TRUE(r.fini);
        EXPECT_EQ(r.agrandit, !c.vers.empty());
        if (c.vers.empty()) {
            EXPECT_TRUE(r.travaille);  // it went on working in the house it has
            EXPECT_EQ(r.type, c.depuis);
        } else {
            EXPECT_NE(std::find(c.vers.begin(), c.vers.end(), r.type), c.vers.end()) << r.type;
        }
    }
}

// The monsters of the shipped peoples keep to their land: a wolf of the wild beasts attacks a villager
// of the kingdom who comes within its search, and leaves alone one at the other end of the map, which a
// creature that charges the nearest enemy wherever it stands would run for at once.
TEST(DonneesParDefaut, AMonsterKeepsToItsLandAndAttacksWhatComesNear) {
    constexpr int16_t kLoup = 4;  // Race_5 of Parametres_Races.ini, of the people Bêtes sauvages
    struct Cas {
        int32_t x, y;
        bool attaque;
    };
    for (const Cas& c : {Cas{500, 200, true}, Cas{2900, 2300, false}}) {
        SCOPED_TRACE(c.x);
        MondeTest m(100, 80);  // 3200 × 2560 pixels
        auto& e = m.Etat();
        e.AffDegats = std::make_unique<ostra::NombresFlottantsEnregistreur>();
        const int32_t royaume = m.Fief(0);
        const int32_t betes = m.Fief(1);
        const int32_t loup = m.PersoCree(kLoup, 200, 200, betes);
        const int32_t villageois = m.PersoCree(0, c.x, c.y, royaume);
        e.Persos(loup).IA = true;
        e.Persos(villageois).IA = false;
        ModIA::Initialiser_IA();
        SimulationTest sim(e);
        sim.IA = true;
        bool attaque = false;
        // A wolf walks about 5 pixels a tick: in 300 ticks a wanderer cannot come within reach of the far one.
        for (int t = 0; t < 300 && !attaque; ++t) {
            sim.Tick();
            const auto& l = e.Persos(loup);
            attaque = l.Action == ActionsPerso::AttaquerPerso && l.IndicePerso == villageois;
        }
        EXPECT_EQ(attaque, c.attaque);
    }
}
