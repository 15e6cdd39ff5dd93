// Life and death, the derived states, and the slow and fast recovery passes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "MondeTest.h"
#include "base/Hasard.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"

namespace {

constexpr int16_t kBourse = 42;  // an object that pays 2 coins and 1 unit of a resource per pass

void PreparerVie(DossierTest& d) {
    MondeTest::SansEffetDeMort(d);
    d.Ecrire("Donnees/Parametres_Objets.ini", d.Lire("Donnees/Parametres_Objets.ini") +
                                                  "\n[Objet_43]\nNom=Bourse\nCompetence=1\nGainArgent=2\nGainRessource(1)=1\n");
}

struct VieTest : testing::Test {
    MondeTest m{10, 10, PreparerVie};
    int32_t f = m.Fief();
    ClsJeuPerso& p = m.Etat().Persos(m.Perso(0, 32, 32, f));
    ClsJeuFief& fief = m.Etat().Fiefs(f);

    VieTest() { p.VitesseResurrection = 2.5f; }
    ClsJeuPerso& Nouveau() {
        auto& q = m.Etat().Persos(m.Perso(0, 64, 32, f));
        q.VitesseResurrection = 2.5f;
        return q;
    }
    void Lente(ClsJeuPerso& q) { q.RecuperationLente(m.Etat().Maisons(q.Numero), m.Etat().Fiefs(q.NumeroFief), m.Parametres()); }
};

TEST_F(VieTest, DeathSettlesTheCharacterAndItsFief) {
    p.Attaquer_Allies(true);
    p.Action = ActionsPerso::AttaquerPerso;
    p.Definir_Commentaires("A moi !");
    p.RecuperationVie = 5;
    p.RecuperationMoral = 3;
    p.DureeImmobilisation = 7;
    p.DureeRessurection = 12;
    p.Morts = 2;
    p.Definir_Vie(-3);
    EXPECT_FALSE(p.Vivant());
    EXPECT_EQ(p.Morts, 3);
    EXPECT_EQ(p.Definir_Commentaires(), "");
    EXPECT_EQ(p.Action, ActionsPerso::Inactif);
    EXPECT_DOUBLE_EQ(p.Vie, 0);
    EXPECT_DOUBLE_EQ(p.RecuperationVie + p.RecuperationMoral + p.DureeImmobilisation, 0);
    EXPECT_DOUBLE_EQ(p.DureeRessurection, 100);
    EXPECT_EQ(p.NumeroEquipe, fief.NumeroEquipe);  // back in its fief's team
    EXPECT_EQ(fief.NombreMorts, 1);
}

TEST_F(VieTest, SummonedDeathsCountAgainstTheLeaderNotTheFief) {
    for (bool projectile : {false, true}) {
        SCOPED_TRACE(projectile);
        auto& q = Nouveau();
        q.NumeroChef = p.Numero;
        q.Projectile = projectile;
        m.Maison(q.Numero, 0, 96, 96);  // finished: it stays
        p.NombreSoldats = 3;
        p.ProjectileEnCours = 2;
        q.Vivant(false);
        EXPECT_EQ(p.NombreSoldats, projectile ? 3 : 2);
        EXPECT_EQ(p.ProjectileEnCours, projectile ? 1 : 2);
        EXPECT_EQ(fief.NombreMorts, 0);
        EXPECT_TRUE(m.Etat().Maisons(q.Numero).Visible());

        q.Vivant(true);
        EXPECT_EQ(p.NombreSoldats, 3);  // a soldier comes back, a projectile does not count
        EXPECT_EQ(p.ProjectileEnCours, projectile ? 1 : 2);
        EXPECT_EQ(fief.NombreMorts, 0);
    }
}

// A leader waits for a volley until its count of projectiles in flight is back to 0: a projectile
// landing when its leader counts none leaves the count at 0, where the next volley can leave.
TEST_F(VieTest, AProjectileLandingWhenItsLeaderCountsNoneLeavesTheCountAt0) {
    auto& fleche = Nouveau();
    fleche.NumeroChef = p.Numero;
    fleche.Projectile = true;
    p.ProjectileEnCours = 0;
    fleche.Vivant(false);
    EXPECT_EQ(p.ProjectileEnCours, 0);
}

TEST_F(VieTest, ASummonedCreatureDyingLosesItsUnfinishedHouseOnly) {
    struct Cas {
        const char* quoi;
        bool invoque, finie;
        bool resteDebout;
    } cas[] = {{"summoned, unfinished", true, false, false},
               {"summoned, finished", true, true, true},
               {"not summoned, unfinished", false, false, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        auto& q = Nouveau();
        if (c.invoque) q.NumeroChef = p.Numero;
        auto& maison = m.Maison(q.Numero, 0, 96, 96);
        if (!c.finie) {
            maison.Construit = false;
            maison.Vie = 10;
        }
        ASSERT_TRUE(maison.Visible());
        q.Vivant(false);
        EXPECT_EQ(m.Etat().Maisons(q.Numero).Visible(), c.resteDebout);
    }
}

TEST_F(VieTest, ResurrectionRefillsWhatTheGameAsks) {
    constexpr double kMax = -1;
    struct Cas {
        bool confrontation;
        double energie, moral;
        double energieApres, magieApres, moralApres;
    } cas[] = {
        {false, 30, 0, 30, 20, kMax},  // energy kept, magic never refilled, empty morale refilled
        {false, 0, 40, kMax, 20, 40},
        {true, 30, 40, kMax, kMax, kMax},  // a confrontation refills everything
    };
    const auto attendu = [](double v, int32_t maximum) { return v == kMax ? maximum : v; };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.confrontation << " " << c.energie << " " << c.moral);
        m.Etat().Jeu->Confrontation = c.confrontation;
        p.Vivant(false);
        p.Energie = c.energie;
        p.Moral = c.moral;
        p.Magie = 20;
        p.Attaque = 1;
        p.Defense = 2;
        p.Vivant(true);
        EXPECT_DOUBLE_EQ(p.Vie, p.BonusMaxVie);
        EXPECT_DOUBLE_EQ(p.Attaque, p.BonusMaxAttaque);
        EXPECT_DOUBLE_EQ(p.Defense, p.BonusMaxDefense);
        EXPECT_DOUBLE_EQ(p.Energie, attendu(c.energieApres, p.BonusMaxEnergie));
        EXPECT_DOUBLE_EQ(p.Magie, attendu(c.magieApres, p.BonusMaxMagie));
        EXPECT_DOUBLE_EQ(p.Moral, attendu(c.moralApres, p.BonusMaxMoral));
        EXPECT_EQ(fief.NombreMorts, 0);
    }
}

TEST_F(VieTest, DerivedStates) {
    EXPECT_TRUE(p.Attaquable());
    for (bool ClsJeuPerso::*abri : {&ClsJeuPerso::DansSonChateau, &ClsJeuPerso::DansUnChateau,
                                    &ClsJeuPerso::DansSaMaison, &ClsJeuPerso::DansUneMaison}) {
        p.*abri = true;
        EXPECT_FALSE(p.Visible());
        EXPECT_FALSE(p.Attaquable());
        p.Visible(true);
        EXPECT_TRUE(p.Attaquable());
    }
    p.Inattaquable = true;
    EXPECT_FALSE(p.Attaquable());
    p.Inattaquable = false;
    p.Vie = 0;
    EXPECT_FALSE(p.Attaquable());

    // Character 0 turning on its allies gets a team of its own, hostile, and not team 0, which a fief
    // may have; its soldiers follow.
    auto& soldat = Nouveau();
    soldat.NumeroChef = 0;
    p.NombreSoldats = 1;
    m.Etat().IndiceDernierPerso = 1;
    EXPECT_FALSE(p.Hostile());
    p.Attaquer_Allies(true);
    EXPECT_NE(p.NumeroEquipe, 0);
    EXPECT_NE(p.NumeroEquipe, fief.NumeroEquipe);
    EXPECT_TRUE(p.Hostile());
    EXPECT_EQ(soldat.NumeroEquipe, p.NumeroEquipe);
    p.Attaquer_Allies(false);
    EXPECT_EQ(soldat.NumeroEquipe, fief.NumeroEquipe);

    for (int16_t a : {299, 300, 399, 400}) {
        p.Action = a;
        EXPECT_EQ(p.EnCombat(), a >= 300 && a <= 399) << a;
    }
    for (int16_t a : {0, 1, 100, 102}) {
        p.Action = a;
        EXPECT_EQ(p.Inactif(), a == 0 || a == 100) << a;
    }
    p.IA_Berserk(3);
    p.Actualiser_Bonus();
    EXPECT_EQ(p.IA_Berserk(), 3);
}

// ---- The slow pass.

TEST_F(VieTest, RestAndWalkingInTheSlowPass) {
    struct Cas {
        int16_t action;
        bool marche;
        double vie, energie, magie, moral;
    } cas[] = {
        {ActionsPerso::Inactif, false, 50.05, 50.05, 50, 50},
        {ActionsPerso::ChezSoi, false, 50.1, 50.1, 50, 50.025},
        {ActionsPerso::PreparerService, false, 50, 50, 50, 50},
        {ActionsPerso::ChezSoi, true, 50, 49.99, 50, 50},  // walking: its cost only, no rest
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.action << " " << c.marche);
        p.Vie = p.Energie = p.Magie = p.Moral = 50;
        p.Action = c.action;
        p.EnDeplacement = c.marche;
        Lente(p);
        EXPECT_NEAR(p.Vie, c.vie, 1e-9);
        EXPECT_NEAR(p.Energie, c.energie, 1e-9);
        EXPECT_NEAR(p.Magie, c.magie, 1e-9);
        EXPECT_NEAR(p.Moral, c.moral, 1e-9);
    }
}

// Work tires by its weight W: 0.0025 × W of energy and 0.0005 × W of morale per pass. W is the levels
// gained in the resource worked plus the starting capacity, the base value of the service's skill, of
// the building skill, or of the skill of the object being made. Every neighbouring skill holds another
// value, and each effective value differs from its base, so that reading the wrong one shows.
TEST_F(VieTest, WorkTiresByTheWeightOfTheWorkUnderWay) {
    m.Parametres().PersosMaxRessources = 6;
    for (int32_t r = 0; r < 3; ++r) {
        p.Niveau_CompetenceRessources(r, static_cast<int16_t>(std::array{8, 3, 5}[r]));
        p.Definir_Niveau_CompetenceRessources(r, 70);
        p.Definir_Carac_Ressources(r, 80);
    }
    p.Definir_Carac_CompetenceServices(0, 7);
    p.Definir_Carac_CompetenceServices(1, 40);
    p.Definir_Niveau_CompetenceServices(1, 90);
    p.Definir_Carac_CompetenceSpeciales(0, 20);
    p.Definir_Carac_CompetenceSpeciales(1, 5);
    p.Definir_Niveau_CompetenceSpeciales(0, 60);
    // The joinery makes, in this order, the club (melee weapons, index 1) and the bow (ranged weapons,
    // index 2) first.
    for (int32_t k = 0; k < 4; ++k) p.Definir_Carac_CompetenceObjets(k, static_cast<int16_t>(10 + 7 * k));
    p.Definir_Niveau_CompetenceObjets(2, 99);
    m.Maison(p.Numero, m.Parametres().Batiment_Numero("Menuiserie"), 128, 128);

    struct Cas {
        const char* nom;
        int16_t action;
        int32_t ressource, service, objet;
        double poids;
    } cas[] = {
        {"gathering resource 1: 3 levels + 6", ActionsPerso::Recolter, 1, 0, 0, 9},
        {"working a resource at home: 5 levels + 6", ActionsPerso::Produire, 2, 0, 0, 11},
        {"serving at home: service 2's skill (index 1)", ActionsPerso::Produire, -1, 2, 0, 40},
        {"building: the building skill", ActionsPerso::Batir, 1, 2, 1, 20},
        {"making the bow: the ranged weapons skill", ActionsPerso::FabriquerObjet, 1, 2, 1, 24},
        {"making the club: the melee weapons skill", ActionsPerso::FabriquerObjet, 1, 2, 0, 17},
        {"preparing a service: no weight", ActionsPerso::PreparerService, 1, 2, 1, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        p.Energie = p.Moral = 50;
        p.Action = c.action;
        p.EnDeplacement = false;
        p.RessourceCourante = c.ressource;
        p.ServiceCourant = c.service;
        p.IndiceObjet = static_cast<int16_t>(c.objet);
        Lente(p);
        EXPECT_NEAR(p.Energie, 50 - 0.0025 * c.poids, 1e-9);
        EXPECT_NEAR(p.Moral, 50 - 0.0005 * c.poids, 1e-9);
    }
}

TEST_F(VieTest, APoolIsReleasedAtMostAShareOfTheMaximumPerPass) {
    p.MaxVie = 400;
    p.Actualiser_Bonus();
    p.Vie = 100;
    p.Action = ActionsPerso::PreparerService;  // no rest
    p.RecuperationVie = 40;
    for (double attendu : {115.0, 130.0, 140.0, 140.0}) {
        Lente(p);
        EXPECT_DOUBLE_EQ(p.Vie, attendu);
    }
    EXPECT_DOUBLE_EQ(p.RecuperationVie, 0);
    p.RecuperationVie = 10;  // below the cap of 15: all at once
    Lente(p);
    EXPECT_DOUBLE_EQ(p.Vie, 150);
}

TEST_F(VieTest, RegainingAttackAndDefenceTiresTwice) {
    p.Action = ActionsPerso::PreparerService;
    p.Energie = p.Moral = 50;
    p.Vitalite = 1;
    p.Attaque = 1;
    p.Defense = 2;
    Lente(p);
    EXPECT_DOUBLE_EQ(p.Energie, 49.75);
    EXPECT_DOUBLE_EQ(p.Moral, 49.95);
}

TEST_F(VieTest, EquippedObjectsPayTheirIncomeEachPass) {
    p.Objet_Equipe_Charger(0, kBourse, m.Parametres());
    p.Actualiser_Bonus();
    ASSERT_TRUE(p.GenerationActive());
    p.Action = ActionsPerso::PreparerService;
    p.Definir_Argent(5);
    Lente(p);
    Lente(p);
    EXPECT_DOUBLE_EQ(p.Definir_Argent(), 9);
    EXPECT_DOUBLE_EQ(p.Definir_RessourcesTotales(), 2);
}

TEST_F(VieTest, TheDeadWaitInTheirCastle) {
    m.Etat().Chateaux(f).Vie = 1;
    fief.NombreCitoyens = 4;
    p.DansSonChateau = true;
    p.Vivant(false);  // 1 dead of 4: the countdown runs at 3/4 of 2.5
    Lente(p);
    EXPECT_EQ(p.Action, ActionsPerso::AttendreResurrection);
    EXPECT_DOUBLE_EQ(p.DureeRessurection, 100 - 1.875);

    struct Cas {
        int16_t nombre, apres;
        bool revient;
    } cas[] = {{-1, -1, true}, {1, 0, true}, {0, 0, false}, {-2, -2, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nombre);
        p.ResurrectionNombre = c.nombre;
        p.DureeRessurection = 1;
        Lente(p);
        EXPECT_EQ(p.Vivant(), c.revient);
        EXPECT_EQ(p.ResurrectionNombre, c.apres);
        if (!c.revient) {
            EXPECT_EQ(p.Action, ActionsPerso::Inactif);
        }
        p.DansSonChateau = true;
        if (p.Vivant()) p.Vivant(false);
    }

    // Every citizen dead: 2.5 ÷ 4. A fief that counts no citizen does not divide by 0.
    p.ResurrectionNombre = -1;
    p.DureeRessurection = 100;
    fief.NombreMorts = 4;
    Lente(p);
    EXPECT_DOUBLE_EQ(p.DureeRessurection, 100 - 0.625);
    fief.NombreCitoyens = 0;
    Lente(p);
    EXPECT_DOUBLE_EQ(p.DureeRessurection, 100 - 0.625 - 2.5);

    // The castle fell: the character leaves it and stays dead.
    m.Etat().Chateaux(f).Vie = 0;
    Lente(p);
    EXPECT_FALSE(p.DansSonChateau);
    EXPECT_EQ(p.Action, ActionsPerso::Inactif);
    EXPECT_FALSE(p.Vivant());
}

TEST_F(VieTest, ASummonedCreatureWaitsInItsHouse) {
    auto& q = Nouveau();
    q.NumeroChef = p.Numero;
    m.Maison(q.Numero, 0, 96, 96);
    q.Vivant(false);
    Lente(q);  // not inside: no countdown
    EXPECT_DOUBLE_EQ(q.DureeRessurection, 100);
    q.DansSaMaison = true;
    q.DureeRessurection = 5;
    Lente(q);
    EXPECT_DOUBLE_EQ(q.DureeRessurection, 2.5);
    Lente(q);
    EXPECT_TRUE(q.Vivant());
}

TEST_F(VieTest, InAConfrontationTheDeadComeBackAnywhereAtOnce) {
    p.Vivant(false);
    Lente(p);
    EXPECT_FALSE(p.Vivant());  // not a confrontation: it waits
    m.Etat().Jeu->Confrontation = true;
    ostra::Hasard::Scripter({0.5f, 0.25f});
    Lente(p);
    ostra::Hasard::Reinitialiser();
    EXPECT_TRUE(p.Vivant());
    const auto& monde = m.Monde();
    EXPECT_EQ(p.PositionX, std::nearbyint(0.5 * (10.0 * monde.LargeurCase - p.Largeur)));
    EXPECT_EQ(p.PositionY, std::nearbyint(0.25 * (10.0 * monde.HauteurCase - p.Hauteur)));
    EXPECT_EQ(p.DirectionX, p.PositionX);
}

// ---- The fast pass.

TEST_F(VieTest, TheFastPassRegainsAttackAndDefence) {
    p.MaxAttaque = 10;
    p.MaxDefense = 10;
    p.CoefRaceAttaque = 2;
    p.Actualiser_Bonus();
    p.Vitalite = 0.5;
    p.Attaque = 1;
    p.Defense = 20;
    p.DureeRechargeAttaque = 1;
    p.RecuperationRapide();
    EXPECT_DOUBLE_EQ(p.Attaque, 1 + 0.5 * 1.25 * 2);
    EXPECT_DOUBLE_EQ(p.Defense, 20);  // at its maximum
    EXPECT_EQ(p.DureeRechargeAttaque, 0);
    p.RecuperationRapide();
    EXPECT_EQ(p.DureeRechargeAttaque, 0);

    // A base maximum of 0 is reported, not divided by.
    p.MaxAttaque = 0;
    p.Attaque = 1;
    p.RecuperationRapide();
    EXPECT_DOUBLE_EQ(p.Attaque, 1);
}

}  // namespace

namespace {

// Vitality: the character's own vitality lowered by each of life, energy and morale running low (by
// 0.45 below a tenth, 0.25 below a quarter, 0.125 below a half; magic does not count), never below
// 0.1; a dead character has none. Values by hand with maxima of 100 and a vitality of 1.
TEST_F(VieTest, VitalityFallsWithLifeEnergyAndMoraleRunningLow) {
    struct Cas {
        double vie, energie, moral, magie;
        double vitalite;
    };
    for (const Cas c : {Cas{100, 100, 100, 0, 1}, Cas{50, 50, 50, 100, 1}, Cas{49.9, 100, 100, 100, 0.875},
                        Cas{24.9, 100, 100, 100, 0.75}, Cas{9.9, 100, 100, 100, 0.55}, Cas{100, 10, 100, 100, 0.75},
                        Cas{100, 100, 9, 100, 0.55}, Cas{9, 9, 9, 100, 0.1}, Cas{40, 20, 100, 0, 0.625}}) {
        SCOPED_TRACE(testing::Message() << c.vie << " " << c.energie << " " << c.moral);
        p.MaxVie = p.MaxEnergie = p.MaxMoral = p.MaxMagie = 100;
        p.Actualiser_Bonus();
        p.BonusVitalite = 1;
        p.Vie = c.vie;
        p.Energie = c.energie;
        p.Moral = c.moral;
        p.Magie = c.magie;
        p.Calculer_Vitalite();
        EXPECT_DOUBLE_EQ(p.Vitalite, c.vitalite);
    }
    p.Vie = 0;
    p.Calculer_Vitalite();
    EXPECT_DOUBLE_EQ(p.Vitalite, 0);
}

}  // namespace
