// Blows on houses and castles with the life states that follow, the area strike, the pillage of a
// destroyed house, the contents of a demolished house, trampling and secession. Rules values used
// (default data): starting special level 10; woodcutter (type 0) 64 × 64, a shop of resource 0, price
// 20 money and 10 of resource 0; inn (type 8) a workshop making objects 6 and 7.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AreneCombat.h"
#include "ai/ModIA.h"
#include "characters/ModCapacitesSpe.h"
#include "world/ModTresors.h"
#include "characters/ClsJeuPerso.h"
#include "characters/ModCombat.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuTresors.h"

namespace {

using namespace arene;

constexpr int16_t kBucheronCombatBatiments = 0;
constexpr int16_t kAuberge = 8;

struct Batiments : Arene {
    // A standing house of character `proprietaire`, with the type's roles, at (x, y).
    ClsJeuBatiment& Maison(const ClsJeuPerso& proprietaire, int16_t type, int32_t x, int32_t y, double vie) {
        auto& maison = m.Maison(proprietaire.Numero, type, x, y);
        maison.Definir_TypeBatiment(type);
        maison.MaxVie = static_cast<int32_t>(vie);
        maison.Vie = vie;
        maison.MaxStock = 100;
        return maison;
    }
    // The castle of fief `fief`, 128 × 128 at (x, y), standing with the life given.
    ClsJeuBatiment& Chateau(int32_t fief, int32_t x, int32_t y, int32_t maxVie, double vie) {
        auto& c = m.Etat().Chateaux(fief);
        c.PositionX = x;
        c.PositionY = y;
        c.Largeur = c.Hauteur = 128;
        c.MaxVie = maxVie;
        c.Vie = vie;
        c.Construit = true;
        return c;
    }
};

struct BatimentsTest : testing::Test, Batiments {};

TEST(BlowOnAHouse, DamageIsCappedScaledByTheSkillAndPaidFromTheField) {
    struct Cas {
        bool kamikaze;
        int32_t niveau;  // special skill 1, in starting levels
        double degats;
        double reste;
    };
    for (const Cas c : {Cas{false, 1, 100, 200}, Cas{true, 1, 300, 0}, Cas{false, 2, 200, 200}}) {
        SCOPED_TRACE(testing::Message() << c.kamikaze << " " << c.niveau);
        Batiments t;
        auto& s = t.Nouveau(t.f, 100, 100);
        auto& o = t.Nouveau(t.g, 500, 500);
        auto& maison = t.Maison(o, kBucheronCombatBatiments, 300, 300, 500);
        s.Kamikaze = c.kamikaze;
        s.Definir_Niveau_CompetenceSpeciales(1, static_cast<int16_t>(c.niveau * t.P().PersosNiveauSpecialesDepart));
        s.Attaque = 300;
        ostra::Hasard::Scripter({0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
        ModCombat::Frapper_Batiment(s, maison, &o, -1);
        EXPECT_DOUBLE_EQ(maison.Vie, 500 - c.degats);
        EXPECT_TRUE(maison.Visible());
        EXPECT_TRUE(maison.Construit);
        EXPECT_TRUE(maison.EnConstruction);  // damaged
        EXPECT_DOUBLE_EQ(s.Attaque, c.reste);
        EXPECT_GT(s.Definir_ExpSpeciales(1), 0);
        ASSERT_EQ(t.nombres->nombres.size(), 1u);
        EXPECT_EQ(t.nombres->nombres[0].Score, ostra::EcrireReel(c.degats));
        EXPECT_EQ(t.nombres->nombres[0].X, 332);  // 64 × 0.5 / 2 + 64 / 4 + 300
        EXPECT_EQ(t.nombres->nombres[0].Y, 300);
        // The owner's comment took the last draw.
        EXPECT_FALSE(o.Definir_Commentaires().empty());
        EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), 0u);
    }
}

TEST_F(BatimentsTest, ADestroyedHouseIsPillagedAndCounted) {
    auto& s = Nouveau(f, 100, 100);
    auto& o = Nouveau(g, 500, 500);
    auto& maison = Maison(o, kBucheronCombatBatiments, 300, 300, 500);
    maison.Vie = 50;
    maison.Argent = 100;
    maison.Definir_Stock(40);
    o.Definir_Commentaires("...");
    s.Attaque = 300;
    ModCombat::Frapper_Batiment(s, maison, &o, -1);
    EXPECT_FALSE(maison.Visible());
    EXPECT_FALSE(maison.Construit);
    EXPECT_FALSE(maison.EnConstruction);
    EXPECT_DOUBLE_EQ(s.Attaque, 250);  // the blow counted the 50 points of life left
    EXPECT_EQ(s.Action, ActionsPerso::Inactif);
    EXPECT_EQ(s.FragsBatiments, 1);
    EXPECT_EQ(s.FragsChateaux, 0);
    EXPECT_NE(o.Definir_Commentaires(), "...");
    ASSERT_EQ(m.Etat().Tresors.Count(), 1);
    const auto& tas = m.Etat().Tresors(1);
    EXPECT_DOUBLE_EQ(tas.Definir_Argent(), 50);
    EXPECT_DOUBLE_EQ(tas.Definir_ressources(0), 20);
    EXPECT_EQ(tas.X, 300 + 32 - 13);
    EXPECT_EQ(tas.Y, 300 + 32 - 13);
}

TEST(FallenHouse, AnAIStrikerTurnsOnTheOwnerWhoShelteredInsideNineTimesInTen) {
    for (const float r : {0.89f, 0.9f}) {
        SCOPED_TRACE(r);
        Batiments t;
        auto& s = t.Nouveau(t.f, 100, 100);
        auto& o = t.Nouveau(t.g, 300, 300);
        auto& maison = t.Maison(o, kBucheronCombatBatiments, 300, 300, 500);
        maison.Vie = 10;
        o.DansSaMaison = true;
        s.IA = true;
        s.Attaque = 300;
        s.Visible(true);  // a striker in the open, as on the map
        ModIA::Initialiser_IA();
        // The striker stops and, idle, decides at once (0.5: a search for an enemy character, which
        // finds nothing on its first pass); then the number's position, the owner's comment, and the
        // draw that decides.
        ostra::Hasard::Scripter({0.5f, 0.5f, 0.5f, r});
        ModCombat::Frapper_Batiment(s, maison, &o, -1);
        EXPECT_EQ(s.Action == ActionsPerso::AttaquerPerso && s.IndicePerso == o.Numero, r < 0.9f);
    }
}

TEST_F(BatimentsTest, ACastleBlowAndItsFall) {
    auto& s = Nouveau(f, 100, 100);
    auto& c1 = Nouveau(g, 500, 500);
    auto& c2 = Nouveau(g, 600, 500);
    auto& chateau = Chateau(g, 300, 300, 1000, 1000);
    s.Attaque = 300;
    // Still standing: the effect's two draws, two per citizen of the fief, the striker's call.
    ostra::Hasard::Scripter({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    ModCombat::Frapper_Batiment(s, chateau, nullptr, g);
    EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), 0u);
    EXPECT_DOUBLE_EQ(chateau.Vie, 900);
    EXPECT_TRUE(chateau.EnConstruction);
    EXPECT_DOUBLE_EQ(s.Attaque, 200);

    // Half a point of life left: the blow counts 1 point, the castle falls. Each character of the
    // fief says comment 12 on a draw above 0.6.
    chateau.Vie = 0.5;
    c1.Definir_Commentaires("...");
    c2.Definir_Commentaires("...");
    ostra::Hasard::Scripter({0.5f, 0.7f, 0.7f, 0.5f, 0.6f});
    ModCombat::Frapper_Batiment(s, chateau, nullptr, g);
    EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), 0u);
    EXPECT_FALSE(chateau.Visible());
    EXPECT_FALSE(chateau.Construit);
    EXPECT_FALSE(chateau.EnConstruction);
    EXPECT_DOUBLE_EQ(s.Attaque, 199);
    EXPECT_EQ(s.FragsChateaux, 1);
    EXPECT_EQ(s.FragsBatiments, 0);
    EXPECT_NE(c1.Definir_Commentaires(), "...");
    EXPECT_EQ(c2.Definir_Commentaires(), "...");
    EXPECT_EQ(m.Etat().Tresors.Count(), 0);
}

TEST_F(BatimentsTest, AnAreaStrikeReachesCharactersHousesAndCastles) {
    auto& s = Nouveau(f, 400, 400);
    auto& a = Nouveau(g, 463, 400);   // 63 pixels away
    auto& b = Nouveau(g, 464, 400);   // 64 pixels away
    auto& c = Nouveau(f, 420, 400);   // a team-mate
    auto& d = Nouveau(g, 1000, 800);  // the chosen target, far away
    for (ClsJeuPerso* p : {&a, &b, &c, &d}) p->Vie = 500;
    auto& maison = Maison(b, kBucheronCombatBatiments, 380, 380, 500);
    auto& chateau = Chateau(g, 420, 420, 1000, 1000);
    s.Action = ActionsPerso::AttaquerPerso;
    s.IndicePerso = d.Numero;
    s.Attaque = 50;
    const double exp = s.ExpAttaque;
    ostra::Hasard::Scripter(std::vector<float>(19, 0.5f));
    ModCombat::Frapper_Zone(s, 0, 0, 64, false, -1);
    EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), 0u);
    // Both characters struck with the same 50 attack points: (50 − 6) × 2.
    EXPECT_DOUBLE_EQ(a.Vie, 500 - 88);
    EXPECT_DOUBLE_EQ(d.Vie, 500 - 88);
    EXPECT_DOUBLE_EQ(b.Vie, 500);
    EXPECT_DOUBLE_EQ(c.Vie, 500);
    EXPECT_DOUBLE_EQ(maison.Vie, 450);
    EXPECT_DOUBLE_EQ(chateau.Vie, 950);
    // The dearest blow emptied the attack points, which the setter turns into experience.
    EXPECT_DOUBLE_EQ(s.Attaque, 0);
    EXPECT_GT(s.ExpAttaque, exp);
}

// Out of reach, only the target of this very blow is struck: a house or castle whose index an earlier
// order left behind stays untouched, wherever it stands.
TEST(AreaStrike, FarBuildingsAreStruckOnlyAsTheCurrentTarget) {
    struct Cas {
        int16_t action;
        bool maisonTouchee;
        bool chateauTouche;
    };
    for (const Cas c : {Cas{ActionsPerso::AttaquerPerso, false, false}, Cas{ActionsPerso::AttaquerMaison, true, false},
                        Cas{ActionsPerso::AttaquerChateau, false, true}}) {
        SCOPED_TRACE(c.action);
        Batiments t;
        auto& s = t.Nouveau(t.f, 400, 400);
        auto& voisin = t.Nouveau(t.g, 420, 400);
        auto& o = t.Nouveau(t.g, 1500, 1500);
        voisin.Vie = 500;
        auto& maison = t.Maison(o, kBucheronCombatBatiments, 1400, 1400, 500);
        auto& chateau = t.Chateau(t.g, 1500, 400, 1000, 1000);
        s.Action = c.action;
        s.IndicePerso = voisin.Numero;
        s.IndiceMaison = o.Numero;
        s.IndiceChateau = t.g;
        s.Attaque = 50;
        ostra::Hasard::Scripter(std::vector<float>(19, 0.5f));
        ModCombat::Frapper_Zone(s, 0, 0, 64, false, -1);
        EXPECT_LT(voisin.Vie, 500);  // within reach in every case
        EXPECT_EQ(maison.Vie < 500, c.maisonTouchee);
        EXPECT_EQ(chateau.Vie < 1000, c.chateauTouche);
    }
}

TEST_F(BatimentsTest, AnAreaStrikeThatReachesNothingCostsNothing) {
    auto& s = Nouveau(f, 400, 400);
    Nouveau(g, 900, 900);
    s.Attaque = 10;
    const double exp = s.ExpAttaque;
    ModCombat::Frapper_Zone(s, 0, 0, 64, true, -1);
    EXPECT_DOUBLE_EQ(s.Attaque, 10);
    EXPECT_DOUBLE_EQ(s.ExpAttaque, exp);
}

TEST_F(BatimentsTest, AnAreaStrikeFellsACastleAsItsOwnFiefsCastle) {
    // Aimed at a character (fief argument −1), the strike still treats the castle as a castle: no
    // house pillage, a castle frag, the castle's citizens comment.
    auto& s = Nouveau(f, 400, 400);
    auto& citoyen = Nouveau(g, 900, 900);
    citoyen.Definir_Commentaires("...");
    auto& chateau = Chateau(g, 420, 420, 1000, 0.5);
    s.Attaque = 50;
    s.IndicePerso = s.Numero;
    ostra::Hasard::Scripter({0.5f, 0.5f, 0.9f, 0.5f});
    ModCombat::Frapper_Zone(s, 0, 0, 64, false, -1);
    EXPECT_FALSE(chateau.Visible());
    EXPECT_EQ(s.FragsChateaux, 1);
    EXPECT_EQ(s.FragsBatiments, 0);
    EXPECT_EQ(m.Etat().Tresors.Count(), 0);
    EXPECT_NE(citoyen.Definir_Commentaires(), "...");
    EXPECT_DOUBLE_EQ(s.Attaque, 49);
}

// ---- Pillage and demolition.

TEST_F(BatimentsTest, AFallenWorkshopDropsAboutHalfItsMadeObjects) {
    auto& o = Nouveau(g, 500, 500);
    auto& maison = Maison(o, kAuberge, 300, 300, 400);
    ASSERT_EQ(maison.Definir_Nombre_Stock_Objet(), 1);
    maison.Stock_Objets(0, 3);
    maison.Stock_Objets(1, 2);  // the last kind the inn makes counts too
    maison.Argent = 30;
    maison.Vie = 0;
    // One draw per unit: an object falls when 0.5 is above the draw.
    ostra::Hasard::Scripter({0.4f, 0.6f, 0.4f, 0.4f, 0.5f});
    ModCombat::Piller_Maison(maison);
    EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), 0u);
    ASSERT_EQ(m.Etat().Tresors.Count(), 1);
    const auto& tas = m.Etat().Tresors(1);
    ASSERT_EQ(tas.Nombre_Objets(), 3);
    EXPECT_EQ(tas.Definir_Objet(1), kRation);
    EXPECT_EQ(tas.Definir_Objet(2), kRation);
    EXPECT_EQ(tas.Definir_Objet(3), kRagout);
    EXPECT_DOUBLE_EQ(tas.Definir_Argent(), 15);
    // What the pile took left the house; the rest stays in the ruin for its owner, none of it twice.
    EXPECT_DOUBLE_EQ(maison.Stock_Objets(0), 1);
    EXPECT_DOUBLE_EQ(maison.Stock_Objets(1), 1);
    EXPECT_DOUBLE_EQ(maison.Argent, 15);
}

TEST_F(BatimentsTest, AnEmptyFallenHouseLeavesNoPile) {
    auto& o = Nouveau(g, 500, 500);
    auto& maison = Maison(o, kBucheronCombatBatiments, 300, 300, 400);
    ModCombat::Piller_Maison(maison);
    EXPECT_EQ(m.Etat().Tresors.Count(), 0);
}

TEST_F(BatimentsTest, ADemolishedHouseGoesBackToItsOwnerWhenTouching) {
    auto& o = Nouveau(f, 300, 300);
    auto& maison = Maison(o, kBucheronCombatBatiments, 300, 300, 200);
    maison.Argent = 100;
    maison.Definir_Stock(40);
    maison.Definir_ObjetsInventaire(0, kRagout);
    maison.Demolir(o, P(), false);
    // Half the price back (10 money, 5 of resource 0) and everything the house held.
    EXPECT_DOUBLE_EQ(o.Definir_Argent(), 110);
    EXPECT_DOUBLE_EQ(o.Definir_ressources(0), 45);
    EXPECT_EQ(o.Objet_NombreType(kRagout), 1);
    EXPECT_EQ(m.Etat().Tresors.Count(), 0);
    EXPECT_FALSE(maison.Visible());
}

TEST_F(BatimentsTest, WhatATouchingOwnerCannotCarryStaysOnTheGround) {
    auto& o = Nouveau(f, 300, 300);
    o.Definir_MaxRessources(0, 20);
    ASSERT_DOUBLE_EQ(o.Definir_MaxRessources(0), 20);
    for (int16_t i = 0; i < o.Nombre_Objets_Inventaire(); ++i) o.Objet_Inventaire_Charger(i, kCouronne, P());
    auto& maison = Maison(o, kBucheronCombatBatiments, 300, 300, 200);
    maison.Definir_Stock(40);
    maison.Definir_ObjetsInventaire(0, kRagout);
    maison.Demolir(o, P(), false);
    EXPECT_DOUBLE_EQ(o.Definir_ressources(0), 20);
    ASSERT_EQ(m.Etat().Tresors.Count(), 1);
    const auto& tas = m.Etat().Tresors(1);
    EXPECT_DOUBLE_EQ(tas.Definir_ressources(0), 25);  // 5 back from the price and 40 stored, 20 carried
    ASSERT_EQ(tas.Nombre_Objets(), 1);
    EXPECT_EQ(tas.Definir_Objet(1), kRagout);
}

TEST_F(BatimentsTest, AWorkshopDemolishedByItsOwnerHandsBackWhatFits) {
    // One free inventory slot: the first ration goes into it; then the inventory is full and the
    // second ration and the stew stay on the ground.
    auto& o = Nouveau(f, 300, 300);
    for (int16_t i = 1; i < o.Nombre_Objets_Inventaire(); ++i) o.Objet_Inventaire_Charger(i, kCouronne, P());
    auto& maison = Maison(o, kAuberge, 300, 300, 400);
    maison.Stock_Objets(0, 2);
    maison.Stock_Objets(1, 1);
    maison.Demolir(o, P(), false);
    EXPECT_EQ(o.Objet_NombreType(kRation), 1);
    ASSERT_EQ(m.Etat().Tresors.Count(), 1);
    const auto& tas = m.Etat().Tresors(1);
    ASSERT_EQ(tas.Nombre_Objets(), 2);
    EXPECT_EQ(tas.Definir_Objet(1), kRation);
    EXPECT_EQ(tas.Definir_Objet(2), kRagout);
}

TEST_F(BatimentsTest, ADemolishedHouseFarFromItsOwnerLeavesAPileOfItsOwn) {
    auto& o = Nouveau(f, 900, 900);
    auto& maison = Maison(o, kAuberge, 300, 300, 400);
    maison.Argent = 100;
    maison.Stock_Objets(0, 3);
    maison.Definir_ObjetsInventaire(1, kRagout);
    // A pile already lies on the house's centre: the new one is not merged with it.
    ModTresors::Ajouter_Tresor(300 + 48 - 13, 300 + 48 - 13);
    m.Etat().Tresors(1).Definir_Argent(7);
    maison.Demolir(o, P(), false);
    ASSERT_EQ(m.Etat().Tresors.Count(), 2);
    const auto& tas = m.Etat().Tresors(2);
    EXPECT_DOUBLE_EQ(tas.Definir_Argent(), 100);
    ASSERT_EQ(tas.Nombre_Objets(), 4);
    EXPECT_EQ(tas.Definir_Objet(1), kRation);
    EXPECT_EQ(tas.Definir_Objet(4), kRagout);
    EXPECT_DOUBLE_EQ(m.Etat().Tresors(1).Definir_Argent(), 7);
}

// ---- Trampling.

TEST_F(BatimentsTest, TramplingStrikesWeakerEnemiesUnderfoot) {
    m.Etat().ReglagesCombat->ChanceEchecCritique = 0;
    auto& s = Nouveau(f, 400, 400);  // 32 × 48
    s.Pietinement = 5;
    s.Attaque = 2;
    s.EnDeplacement = true;
    auto& faible = Nouveau(g, 410, 410);
    faible.Pietinement = 4;
    auto& egal = Nouveau(g, 410, 420);
    egal.Pietinement = 5;
    auto& bord = Nouveau(g, 432, 400);    // shares S's right edge
    auto& ecart = Nouveau(g, 433, 400);   // one pixel off
    auto& allie = Nouveau(f, 405, 405);
    auto& abrite = Nouveau(g, 405, 405);
    abrite.DansUneMaison = true;
    s.RecuperationLente(m.Etat().Maisons(s.Numero), m.Etat().Fiefs(f), P());
    EXPECT_EQ(faible.DureeImmobilisation, 3);
    EXPECT_EQ(bord.DureeImmobilisation, 3);
    for (ClsJeuPerso* p : {&egal, &ecart, &allie, &abrite}) EXPECT_EQ(p->DureeImmobilisation, 0) << p->Numero;
    // Each blow was struck with at least the trampling strength and paid down to 0 at most.
    EXPECT_DOUBLE_EQ(faible.Vie, 999);
    EXPECT_GE(s.Attaque, 0);
}

// ---- Secession.

TEST(Secession, TheNewFiefTakesTheHighestTeamPlusOne) {
    struct Cas {
        std::vector<int32_t> equipes;
        int32_t attendue;
    };
    for (const Cas& c : {Cas{{0, 1, 3}, 4}, Cas{{0, 0}, 1}}) {
        Batiments t;
        auto& e = t.m.Etat();
        while (e.Fiefs.Nombre() < static_cast<int32_t>(c.equipes.size())) t.m.Fief();
        for (size_t i = 0; i < c.equipes.size(); ++i) e.Fiefs(static_cast<int32_t>(i)).NumeroEquipe = c.equipes[i];
        auto& s = t.Nouveau(0, 100, 100);
        ModCombat::Fonder_Fief(s);
        EXPECT_EQ(s.NumeroEquipe, c.attendue);
        EXPECT_EQ(e.Fiefs(s.NumeroFief).NumeroEquipe, c.attendue);
    }
}

namespace {
bool DansLaListe(const ClsJeuFief& fief, int32_t maison) {
    for (int32_t k = 1; k <= fief.Marches.Count(); ++k)
        if (fief.Marches(k) == maison) return true;
    return false;
}
}  // namespace

// A founder's market leaves its former allies' lists with it and joins its new fief's; its ruin then
// takes it out of the list that holds it.
TEST_F(BatimentsTest, SecessionTakesTheFoundersMarketOutOfItsFormerAlliesLists) {
    auto& e = m.Etat();
    e.Fiefs(f).NumeroEquipe = e.Fiefs(g).NumeroEquipe;  // allies
    auto& s = Nouveau(g, 100, 100);
    auto& marche = m.Maison(s.Numero, 10, 300, 300);
    ASSERT_TRUE(DansLaListe(e.Fiefs(f), s.Numero));
    ASSERT_TRUE(DansLaListe(e.Fiefs(g), s.Numero));
    ModCombat::Fonder_Fief(s);
    EXPECT_FALSE(DansLaListe(e.Fiefs(f), s.Numero));
    EXPECT_FALSE(DansLaListe(e.Fiefs(g), s.Numero));
    EXPECT_TRUE(DansLaListe(e.Fiefs(s.NumeroFief), s.Numero));
    marche.Definir_Vie(0);
    EXPECT_FALSE(DansLaListe(e.Fiefs(s.NumeroFief), s.Numero));
}

// A player who leaves: each of its characters dies as what it was, counted among its fief's dead,
// and takes no soldier from character 0; a second call counts nothing twice.
TEST_F(BatimentsTest, RetiringAPlayersCharactersKeepsTheCountsTrue) {
    auto& e = m.Etat();
    auto& zero = Nouveau(f, 400, 400);
    ASSERT_EQ(zero.Numero, 0);
    const int32_t soldats = zero.NombreSoldats;
    auto& a = Nouveau(g, 100, 100);
    auto& b = Nouveau(g, 140, 100);
    a.Joueur = b.Joueur = 2;
    const int32_t morts = e.Fiefs(g).NombreMorts;
    ModCapacitesSpe::Retirer_Persos_Joueur(2);
    EXPECT_FALSE(a.Vivant());
    EXPECT_FALSE(b.Vivant());
    EXPECT_TRUE(a.Invocation());
    EXPECT_EQ(a.Joueur, 0);
    EXPECT_EQ(zero.NombreSoldats, soldats);
    EXPECT_EQ(e.Fiefs(g).NombreMorts, morts + 2);
    a.Joueur = 2;
    ModCapacitesSpe::Retirer_Persos_Joueur(2);
    EXPECT_EQ(e.Fiefs(g).NombreMorts, morts + 2);
    EXPECT_EQ(a.Morts, 1);
}

TEST_F(BatimentsTest, SecessionTakesThePeopleEpochNameAndSoldiers) {
    auto& e = m.Etat();
    auto& ancien = e.Fiefs(g);
    ancien.Definir_TypePeuple(1, P());
    ancien.Epoque = 1;
    ancien.ChangerEpoque = true;
    ancien.TempsChangementEpoque = 77;
    ancien.NombreCitoyens = 5;
    ancien.NombreMorts = 2;
    auto& s = Nouveau(g, 100, 100);
    s.Nom = "Aldren";
    s.DansSonChateau = true;
    s.Action = ActionsPerso::AttaquerPerso;
    auto& escorte = Nouveau(g, 120, 100);
    escorte.NumeroChef = s.Numero;
    escorte.IA_Ordre = 4;
    auto& attaquant = Nouveau(g, 140, 100);
    attaquant.NumeroChef = s.Numero;
    attaquant.IA_Ordre = 1;
    attaquant.IA_Cible = 3;
    auto& voisin = Nouveau(g, 160, 100);
    const int32_t avant = e.Fiefs.Nombre();

    ModCombat::Fonder_Fief(s);
    ASSERT_EQ(e.Fiefs.Nombre(), avant + 1);
    ASSERT_EQ(e.Chateaux.Nombre(), avant + 1);
    const int32_t n = avant;
    const auto& nouveau = e.Fiefs(n);
    EXPECT_EQ(s.NumeroFief, n);
    EXPECT_EQ(nouveau.NumeroEquipe, 3);  // teams 1 and 2 before
    EXPECT_EQ(nouveau.Nom, "Aldren");
    EXPECT_EQ(nouveau.Definir_TypePeuple(), 1);
    EXPECT_EQ(nouveau.Epoque, 1);
    EXPECT_TRUE(nouveau.ChangerEpoque);
    EXPECT_EQ(nouveau.TempsChangementEpoque, 77);
    EXPECT_EQ(nouveau.NombreCitoyens, 1);
    EXPECT_EQ(nouveau.NombreMorts, 0);
    EXPECT_EQ(ancien.NombreCitoyens, 4);
    EXPECT_EQ(ancien.NombreMorts, 2);
    EXPECT_FALSE(e.Chateaux(n).Visible());
    EXPECT_TRUE(s.Visible());
    EXPECT_EQ(s.Action, ActionsPerso::Inactif);
    EXPECT_EQ(escorte.NumeroFief, n);
    EXPECT_EQ(escorte.NumeroEquipe, 3);
    EXPECT_EQ(escorte.IA_Ordre, 0);
    EXPECT_EQ(attaquant.IA_Ordre, 1);
    EXPECT_EQ(attaquant.IA_Cible, 3);
    EXPECT_EQ(voisin.NumeroEquipe, 2);

    // The new fief works as a side of its own: its former fellows' strikes now reach the founder.
    EXPECT_FALSE(ModCombat::Meme_Equipe(s, voisin));
    voisin.Attaque = 50;
    s.Vie = 500;
    voisin.IndicePerso = voisin.Numero;
    s.Action = ActionsPerso::AllerA;
    ostra::Hasard::Scripter(std::vector<float>(6, 0.5f));
    ModCombat::Frapper_Zone(voisin, 0, 0, 64, false, -1);
    EXPECT_DOUBLE_EQ(s.Vie, 500 - 88);
    EXPECT_DOUBLE_EQ(escorte.Vie, 1000 - 88);
    EXPECT_DOUBLE_EQ(attaquant.Vie, 1000 - 88);
    EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), 0u);
}

TEST_F(BatimentsTest, ADeadFounderMovesItsDeathCount) {
    auto& e = m.Etat();
    auto& ancien = e.Fiefs(g);
    ancien.NombreCitoyens = 3;
    auto& s = Nouveau(g, 100, 100);
    s.Definir_Vie(0);
    ASSERT_FALSE(s.Vivant());
    const int32_t morts = ancien.NombreMorts;
    ModCombat::Fonder_Fief(s);
    EXPECT_EQ(ancien.NombreMorts, morts - 1);
    EXPECT_EQ(e.Fiefs(s.NumeroFief).NombreMorts, 1);
}

}  // namespace
