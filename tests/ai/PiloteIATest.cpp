// The AI driver: array sizes and quotas, the rotation of the AI tick, the dispatch of one decision, and
// a script that fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "MondeIA.h"
#include "SimulationTest.h"
#include "base/Hasard.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/ClsJeu.h"
#include "world/state/ClsJeuBatiment.h"

namespace {

using Regles = std::vector<std::string>;

TEST(PiloteIA, QuotaAndSearchWindowFollowTheNumberOfCharacters) {
    // Quota = round(last index × 0.01), window = round(last index × 0.6), single-precision factors,
    // 0 becoming 1. 151 characters: 150 × 0.01f is just below 1.5, so 1 (2 decisions a tick).
    struct Cas {
        int32_t n, quota, fenetre;
    } cas[] = {{1, 1, 1}, {2, 1, 1}, {10, 1, 5}, {100, 1, 59}, {151, 1, 90}, {152, 2, 91}, {251, 2, 150},
               {252, 3, 151}, {1000, 10, 599}};
    MondeIA w;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.n);
        ModIA::Redimensionner_IA(c.n);
        EXPECT_EQ(w.e.IA.Quota, c.quota);
        EXPECT_EQ(w.e.IA.FenetreRecherche, c.fenetre);
        EXPECT_EQ(w.e.IndiceDernierPerso, c.n - 1);
        EXPECT_EQ(w.e.IA.Taille(), c.n);
    }
}

TEST(PiloteIA, ResizingKeepsEntriesAndGivesTheNewcomerItsOwnAngle) {
    MondeIA w;
    w.Perso(100, 100, 0);
    w.Perso(200, 100, 0);
    w.Demarrer();
    auto& ia = w.e.IA;
    ia.RayonPersos[1] = 144;
    const float angle0 = ia.AngleCercle[0], angle1 = ia.AngleCercle[1];
    w.Perso(300, 100, 0);
    ostra::Hasard::Scripter({0.5f});
    ModIA::Redimensionner_IA(3);
    EXPECT_EQ(ia.RayonPersos[1], 144);
    EXPECT_EQ(ia.AngleCercle[0], angle0);
    EXPECT_EQ(ia.AngleCercle[1], angle1);
    EXPECT_FLOAT_EQ(ia.AngleCercle[2], 3.14f);
    EXPECT_EQ(ia.RayonPersos[2], 0);
    ModIA::Initialiser_IA_Perso(2);
    EXPECT_EQ(ia.RayonBatiments[2], 96);
    EXPECT_EQ(ia.BatimentVise[2], -1);
    EXPECT_EQ(ia.RessourceVisee[2], -1);
    EXPECT_EQ(ia.ObjetVise[2], -1);
    EXPECT_EQ(ia.QuantiteVisee[2], 0);
}

// Characters that follow a plan report each decision to a fake plan executor.
struct Rotation : MondeIA {
    std::vector<int32_t> decides;
    explicit Rotation(int n) {
        for (int k = 0; k < n; ++k) Perso(100 + 40 * k, 100, 0).ChoisirIA = true;
        Demarrer();
        e.IA.ExecuteurPlan = [this](int32_t i, bool) { decides.push_back(i); };
    }
};

TEST(PiloteIA, EachTickDecidesQuotaPlusOneCharactersInTurn) {
    Rotation w(3);
    w.e.IA.PersoSuivant = 7;  // left by a larger game: wraps to 0 at its first step
    ModIA::Actualiser_IA();
    ModIA::Actualiser_IA();
    ModIA::Actualiser_IA();
    EXPECT_EQ(w.decides, (std::vector<int32_t>{0, 1, 2, 0, 1, 2}));
}

TEST(PiloteIA, AWorldOfOneCharacterDecidesItTwiceATick) {
    Rotation w(1);
    ModIA::Actualiser_IA();
    EXPECT_EQ(w.decides, (std::vector<int32_t>{0, 0}));
}

TEST(PiloteIA, With151CharactersATickDecidesTwoAndWith152Three) {
    for (int n : {151, 152}) {
        Rotation w(n);
        ModIA::Actualiser_IA();
        EXPECT_EQ(w.decides.size(), n == 151 ? 2u : 3u);
        EXPECT_EQ(w.decides.front(), 1);  // the cursor starts on 0, "the last decided"
    }
}

TEST(PiloteIA, DecisionDispatch) {
    // Which branch a decision takes, by what the character is.
    MondeIA w;
    auto& scripte = w.Perso(100, 100, 0);
    scripte.ChoisirIAScript = true;
    auto& scripteMort = w.Perso(140, 100, 0);
    scripteMort.ChoisirIAScript = true;
    scripteMort.Vie = 0;
    auto& plan = w.Perso(180, 100, 0);
    plan.ChoisirIA = true;
    auto& soldat = w.Perso(220, 100, 0);
    soldat.NumeroChef = plan.Numero;
    soldat.Attitude = 1;
    soldat.ChefPositionX = 500;
    soldat.ChefPositionY = 120;
    auto& independant = w.Perso(260, 100, 0);
    auto& joueur = w.Perso(300, 100, 0, false);
    auto& mort = w.Perso(340, 100, 0);
    mort.Vie = 0;
    auto& creature = w.Creature(380, 100, 0, 1);
    creature.ChoisirIA = true;
    w.Demarrer();
    std::vector<int32_t> scripts;
    std::vector<std::pair<int32_t, bool>> plans;
    w.e.IA.ExecuteurScript = [&](int32_t i) { scripts.push_back(i); };
    w.e.IA.ExecuteurPlan = [&](int32_t i, bool arret) { plans.emplace_back(i, arret); };
    ostra::Hasard::Scripter({0.5f});

    for (int32_t i = 0; i < w.e.Persos.Nombre(); ++i) ModIA::Executer_IA_Perso(i, i == plan.Numero);

    EXPECT_EQ(scripts, (std::vector<int32_t>{scripte.Numero, scripteMort.Numero}));
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(plans[0], std::make_pair(plan.Numero, true));
    EXPECT_EQ(w.Regles(soldat.Numero), (Regles{"chef.attitude"}));
    EXPECT_EQ(soldat.Action, ActionsPerso::AllerA);
    EXPECT_EQ(soldat.DirectionX, 500);
    EXPECT_EQ(w.Regles(independant.Numero), (Regles{"agressif.ennemi.aucun"}));
    EXPECT_TRUE(w.Regles(joueur.Numero).empty());
    EXPECT_EQ(joueur.Action, ActionsPerso::Inactif);
    EXPECT_EQ(w.Regles(mort.Numero), (Regles{"mort.rien"}));  // no castle stands, no temple
    // A creature mode is driven by the movement pass: its plan is not run.
    EXPECT_EQ(w.Regles(creature.Numero), (Regles{"berserk"}));
}

TEST(PiloteIA, AFailingScriptSkipsItsCharacterAndTheTickGoesOn) {
    MondeIA w;
    w.Perso(100, 100, 0).ChoisirIAScript = true;
    w.Perso(140, 100, 0).ChoisirIA = true;
    w.Demarrer();
    int plans = 0;
    w.e.IA.ExecuteurScript = [](int32_t) { throw std::runtime_error("Erreur 13 : type incompatible"); };
    w.e.IA.ExecuteurPlan = [&](int32_t, bool) { ++plans; };
    EXPECT_NO_THROW(ModIA::Actualiser_IA());  // decides 1, then 0
    EXPECT_EQ(plans, 1);
    EXPECT_EQ(w.Regles(0), (Regles{"script", "script.erreur"}));
    // A fault of this build is not a script's error: it is not swallowed.
    w.e.IA.ExecuteurScript = [](int32_t) { throw std::logic_error("fault"); };
    EXPECT_THROW(ModIA::Executer_IA_Perso(0, false), std::logic_error);
}

TEST(PiloteIA, ADeadCharacterOnItsWayIsLeftAlone) {
    for (int16_t action : {ActionsPerso::AllerA, ActionsPerso::VisiterMaison}) {
        MondeIA w;
        auto& p = w.Perso(100, 100, 0);
        w.e.Chateaux(0).Vie = 100;  // a castle stands: it would go there
        w.e.Chateaux(0).PositionX = 600;
        p.Vie = 0;
        p.Action = action;
        w.Demarrer();
        ModIA::Executer_IA_Perso(p.Numero, false);
        EXPECT_EQ(w.Regles(p.Numero), (Regles{"mort.en_route"}));
        EXPECT_EQ(p.Action, action);
    }
}

TEST(PiloteIA, ADeadCharacterGoesToItsCastle) {
    MondeIA w;
    auto& p = w.Perso(100, 100, 0);
    auto& chateau = w.e.Chateaux(0);
    chateau.Vie = chateau.MaxVie = 100;
    chateau.PositionX = 600;
    chateau.PositionY = 300;
    p.Vie = 0;
    w.Demarrer();
    ModIA::Executer_IA_Perso(p.Numero, false);
    EXPECT_EQ(w.Regles(p.Numero), (Regles{"mort.chateau"}));
    EXPECT_EQ(p.Action, ActionsPerso::RentrerChateau);
}

// A dead character is raised at a temple only when it can pay for it: a poor one goes to its castle
// though a temple stands near, as one that finds no temple does.
TEST(PiloteIA, ADeadCharacterGoesToATempleOnlyWhenItIsNotPoor) {
    constexpr int16_t kTemple = 5;  // offers service 1
    struct Cas {
        const char* nom;
        double argent;  // poor below 300 at the first epoch
        bool temple;
        const char* regle;
    } cas[] = {
        {"rich, a temple", 300, true, "mort.temple"},
        {"poor, a temple", 299, true, "mort.chateau"},
        {"rich, no temple", 300, false, "mort.chateau"},
        {"poor, no temple", 0, false, "mort.chateau"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        MondeIA w;
        auto& p = w.Perso(100, 100, 0);
        auto& b = w.Perso(900, 900, 0);
        auto& chateau = w.e.Chateaux(0);
        chateau.Vie = chateau.MaxVie = 100;
        chateau.PositionX = 600;
        chateau.PositionY = 300;
        if (c.temple) {
            auto& temple = w.m.Maison(b.Numero, kTemple, 150, 100);
            temple.Service = 1;
            temple.Definir_Stock(1);
        }
        p.Definir_Argent(c.argent);
        p.Vie = 0;
        w.Demarrer();
        ModIA::Executer_IA_Perso(p.Numero, false);
        EXPECT_EQ(w.Regles(p.Numero), (Regles{c.regle}));
        EXPECT_EQ(p.Action, std::string(c.regle) == "mort.temple" ? ActionsPerso::VisiterMaison : ActionsPerso::RentrerChateau);
    }
}

// A ghost p with 1000 coins, and the temple of another character of its team, with one revival in stock.
struct FantomeEtTemple {
    static constexpr int16_t kTemple = 5;  // offers service 1
    MondeIA w;
    ClsJeuPerso& p = w.Perso(100, 100, 0);
    ClsJeuPerso& b = w.Perso(900, 900, 0, false);
    ClsJeuBatiment& temple = w.m.Maison(b.Numero, kTemple, 600, 100);
    FantomeEtTemple() {
        temple.Service = 1;
        temple.Definir_Stock(1);
        p.Definir_Argent(1000);
        p.Vie = 0;
    }
};

// A ghost is revived by a temple only once it stands in it: on its way (its last house order already
// names the temple) it is not; arrived, it is, once, and pays the temple what it loses. The revival
// does not send the revived character back to the AI as a ghost: the game goes on, tick after tick.
TEST(PiloteIA, AGhostIsRevivedOnlyInsideTheTempleItWalkedTo) {
    FantomeEtTemple f;
    auto& w = f.w;
    auto& p = f.p;
    auto& temple = f.temple;
    w.Demarrer();
    SimulationTest sim(w.e);
    sim.IA = true;
    const double argentTemple = temple.Argent;
    bool enRoute = false;  // seen outside, on its way to the temple
    int64_t tick = 0;
    while (!p.Vivant() && tick < 2000) {
        sim.Tick();
        ++tick;
        if (!p.Vivant() && p.Visible() && p.IndiceMaison == temple.Numero && p.Action == ActionsPerso::VisiterMaison) enRoute = true;
    }
    ASSERT_TRUE(enRoute) << "the ghost walked to the temple";
    ASSERT_TRUE(p.Vivant()) << "revived within " << tick << " ticks";
    EXPECT_TRUE(p.DansUneMaison) << "revived where it stands: in the temple";
    EXPECT_EQ(p.IndiceMaison, temple.Numero);
    EXPECT_LT(p.Definir_Argent(), 1000.0);
    EXPECT_DOUBLE_EQ(temple.Argent - argentTemple, 1000.0 - p.Definir_Argent()) << "what it pays, the temple takes";
    EXPECT_EQ(temple.Definir_Stock(), 0);
    const auto regles = w.Regles(p.Numero);
    EXPECT_EQ(std::count(regles.begin(), regles.end(), std::string("mort.service")), 1);
    // Alive, it lives on: no second revival, nothing more paid to the temple.
    const double recette = temple.Argent;
    sim.Executer(50);
    EXPECT_TRUE(p.Vivant());
    for (const std::string& r : w.Regles(p.Numero)) EXPECT_NE(r.rfind("mort.", 0), 0u) << r;
    EXPECT_EQ(temple.Argent, recette);
}

// A revival does not hand the character to the AI while it is still a ghost: in a confrontation a dead
// character rises at once somewhere on the map, and no decision of the dead (a temple to walk to, the
// castle, nothing to do) is taken for it on the way.
TEST(PiloteIA, ARevivedCharacterIsNotSentOffAsAGhost) {
    FantomeEtTemple f;
    auto& w = f.w;
    auto& p = f.p;
    auto& temple = f.temple;
    w.e.Jeu->Confrontation = true;
    w.Demarrer();
    SimulationTest sim(w.e);
    sim.Executer(10);  // the slow pass of the tenth tick revives it
    ASSERT_TRUE(p.Vivant());
    for (const std::string& r : w.Regles(p.Numero)) EXPECT_NE(r.rfind("mort.", 0), 0u) << r;
    EXPECT_NE(p.Action, ActionsPerso::VisiterMaison);
    EXPECT_EQ(temple.Definir_Stock(), 1);
}

TEST(PiloteIA, StandingOrdersOfASoldier) {
    MondeIA w;
    auto& chef = w.Perso(100, 100, 0);
    auto& soldat = w.Perso(140, 100, 0);
    auto& ennemi = w.Perso(400, 100, 1);
    soldat.NumeroChef = chef.Numero;
    w.m.Maison(ennemi.Numero, 0, 600, 600);
    w.Demarrer();
    struct Cas {
        int16_t ordre, cible, action, ordreApres;
    } cas[] = {
        {1, static_cast<int16_t>(ennemi.Numero), ActionsPerso::AttaquerPerso, 1},
        {1, 99, ActionsPerso::Inactif, 0},  // names no character: the order is dropped
        {2, static_cast<int16_t>(ennemi.Numero), ActionsPerso::AttaquerMaison, 2},
        {2, static_cast<int16_t>(chef.Numero), ActionsPerso::Inactif, 0},  // its house does not stand
        {3, 1, ActionsPerso::Inactif, 0},                                  // castle 1 does not stand
        {5, 0, ActionsPerso::Inactif, 5},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.ordre << " " << c.cible);
        soldat.Action = ActionsPerso::Inactif;  // Arreter would run the decision already
        soldat.IA_Ordre = c.ordre;
        soldat.IA_Cible = c.cible;
        ModIA::Executer_IA_Perso(soldat.Numero, false);
        EXPECT_EQ(soldat.Action, c.action);
        EXPECT_EQ(soldat.IA_Ordre, c.ordreApres);
    }
}

TEST(PiloteIA, ScriptTargetOfAnIndexThatNamesNobodyIsNone) {
    MondeIA w;
    auto& a = w.Perso(100, 100, 0);
    auto& b = w.Perso(200, 100, 1);
    w.Demarrer();
    struct Cas {
        int32_t indice, cible;
    } cas[] = {{b.Numero, b.Numero}, {a.Numero, a.Numero}, {-1, -1}, {2, -1}, {99, -1}};
    for (const auto& c : cas) {
        a.IndicePerso = c.indice;
        EXPECT_EQ(ModIA::Cible_Script(a.Numero), c.cible) << c.indice;
    }
}

TEST(PiloteIA, TheSimulationTickRunsTheAI) {
    // Two enemies 100 pixels apart, left to the AI: one of them soon sets out to attack the other.
    MondeIA w;
    auto& a = w.Perso(300, 300, 0);
    auto& b = w.Perso(400, 300, 1);
    ModIA::Initialiser_IA();
    SimulationTest sim(w.e);
    sim.IA = true;
    int64_t tick = 0;
    while (tick < 300 && a.Action != ActionsPerso::AttaquerPerso && b.Action != ActionsPerso::AttaquerPerso) {
        sim.Tick();
        ++tick;
    }
    EXPECT_LT(tick, 300);
    EXPECT_EQ(w.e.IA.Ticks, tick);
}

}  // namespace
