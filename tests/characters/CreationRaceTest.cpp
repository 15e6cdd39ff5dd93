// Creation of a character and the race change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "MondeTest.h"
#include "base/Hasard.h"
#include "characters/ClsJeuNoms.h"
#include "config/ClsJeuParam.h"
#include "characters/ClsJeuPerso.h"

namespace {

// Race 0 of the default data (the first of its file) is the human: random names, 5 wood and 10 food to start with, a club
// (object 0) as starting equipment.
constexpr int16_t kHumain = 0;

TEST(Creation, AFreshCharacterIsIdleAliveAndItsOwn) {
    MondeTest m(10, 10);
    m.Fief();
    const int32_t n = m.PersoCree(kHumain, 64, 96);
    const ClsJeuPerso& p = m.Etat().Persos(n);
    EXPECT_EQ(p.Numero, n);
    EXPECT_EQ(p.IndicePerso, n);
    EXPECT_EQ(p.NumeroChef, -1);
    EXPECT_FALSE(p.Invocation());
    EXPECT_EQ(p.Action, ActionsPerso::Inactif);
    EXPECT_FALSE(p.IA);
    EXPECT_TRUE(p.Vivant());
    EXPECT_DOUBLE_EQ(p.Vie, p.Definir_MaxVie());
    EXPECT_EQ(p.Race, kHumain);
    EXPECT_GE(p.NumeroPas, 0);
    EXPECT_LE(p.NumeroPas, 2);
    EXPECT_EQ(p.Nombre_de_lignes_du_bestiaire(), m.Parametres().NombreRaces);
    const auto& noms = p.Feminin ? m.Etat().Noms->ListeNomsF() : m.Etat().Noms->ListeNomsM();
    EXPECT_NE(std::find(noms.begin(), noms.end(), p.Nom), noms.end()) << p.Nom;
    EXPECT_DOUBLE_EQ(p.Definir_ressources(0), 5);
    EXPECT_DOUBLE_EQ(p.Definir_ressources(2), 10);
    // Init takes race 0 with its starting goods; the builder's race change takes its club back and
    // gives the human's: one club, not two.
    EXPECT_EQ(p.Objet_NombreType(0), 1);
    EXPECT_EQ(p.Objet_Equipes_Type(0), 0);  // a human equips what it gets
}

// A fresh character starts at its maxima, whatever race 0 makes of the default ones: here race 0 has
// 60 life and 40 energy (the defaults are 100) and no starting equipment, so no bonus refresh follows
// the race change; the character must not start above its maximum.
TEST(Creation, AFreshCharacterStartsAtItsMaximaWhenRaceZeroDiffersFromTheDefaults) {
    MondeTest m(10, 10, [](DossierTest& d) {
        std::string races = d.Lire("Donnees/Parametres_Races.ini");
        const std::string equipement = "NombreEquipement=1\nEquipement(1)=1\n";
        const auto debut = races.find("[Race_1]");
        const auto pos = races.find(equipement, debut);
        ASSERT_NE(pos, std::string::npos);
        races.replace(pos, equipement.size(), "Vie=60\nEnergie=40\n");
        d.Ecrire("Donnees/Parametres_Races.ini", races);
    });
    m.Fief();
    const ClsJeuPerso& p = m.Etat().Persos(m.PersoCree(kHumain, 64, 96));
    EXPECT_DOUBLE_EQ(p.Definir_MaxVie(), 60);
    EXPECT_DOUBLE_EQ(p.Vie, 60);
    EXPECT_DOUBLE_EQ(p.Definir_MaxEnergie(), 40);
    EXPECT_DOUBLE_EQ(p.Energie, 40);
    EXPECT_DOUBLE_EQ(p.Magie, p.Definir_MaxMagie());
    EXPECT_DOUBLE_EQ(p.Moral, p.Definir_MaxMoral());
}

// The refresh's zero-maximum line is logged once per run, so a creation that logged it would hide
// every real fault after it. Run in a fresh process: creating characters logs nothing, and a real
// zero maximum is then still reported.
TEST(Creation, CreatingLogsNoZeroMaximumSoARealOneIsStillReported) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto enfant = [] {
        const std::string ligne = "Erreur dans la fonction ActualiserBonus";
        MondeTest m(10, 10);
        m.Fief();
        testing::internal::CaptureStderr();
        for (int i = 0; i < 3; ++i) m.PersoCree(kHumain, 64 + 32 * i, 96);
        if (testing::internal::GetCapturedStderr().find(ligne) != std::string::npos) std::exit(1);
        ClsJeuPerso& p = m.Etat().Persos(m.PersoCree(kHumain, 64, 160));
        testing::internal::CaptureStderr();
        p.BonusMaxMagie = 0;
        p.Actualiser_Bonus();
        if (testing::internal::GetCapturedStderr().find(ligne) == std::string::npos) std::exit(2);
        std::exit(0);
    };
    EXPECT_EXIT(enfant(), testing::ExitedWithCode(0), "");
}

TEST(Creation, InitCaracKeepsTheShareOfEachMaximum) {
    MondeTest m(10, 10);
    ClsJeuPerso& p = m.Etat().Persos(m.PersoCree(kHumain, 64, 96));
    p.Vie = p.Definir_MaxVie() / 2;
    p.Init_Carac(m.Parametres());
    p.Actualiser_Bonus();
    EXPECT_NEAR(p.Vie / p.Definir_MaxVie(), 0.5, 1e-6);
    EXPECT_EQ(p.MaxVie, m.Parametres().PersosMaxVie);
    EXPECT_DOUBLE_EQ(p.ExpNivPlusAttaque, 400);
    // A maximum of 0 anywhere: every characteristic starts full.
    p.BonusMaxMagie = 0;
    p.Vie = 1;
    p.Init_Carac(m.Parametres());
    EXPECT_DOUBLE_EQ(p.Vie, p.Definir_MaxVie());
}

TEST(ChangementRace, APlayersCharacterKeepsItsName) {
    MondeTest m(10, 10);
    ClsJeuPerso& p = m.Etat().Persos(m.PersoCree(kHumain, 64, 96));
    p.Joueur = 1;
    p.Nom = "Bertille";
    p.Changer_Race_Personnage(kHumain, m.Parametres());
    EXPECT_EQ(p.Nom, "Bertille");
    p.Joueur = 0;
    ostra::Hasard::Scripter({0.7f, 0.0f});  // the sex, then the name
    p.Changer_Race_Personnage(kHumain, m.Parametres());
    EXPECT_TRUE(p.Feminin);
    EXPECT_EQ(p.Nom, m.Etat().Noms->ListeNomsF().front());
    ostra::Hasard::Reinitialiser();
}

TEST(ChangementRace, LifeKeepsItsShareAndTheDeadStayDead) {
    MondeTest m(10, 10);
    ClsJeuPerso& p = m.Etat().Persos(m.PersoCree(kHumain, 64, 96));
    p.Vie = p.Definir_MaxVie() / 2;
    p.Changer_Race_Personnage(5, m.Parametres(), true);
    EXPECT_NEAR(p.Vie, p.Definir_MaxVie() / 2, 1e-3);
    EXPECT_EQ(p.MaxVie, m.Parametres().Race_Vie(5));
    p.Vie = 0;
    p.Changer_Race_Personnage(kHumain, m.Parametres(), true);
    EXPECT_DOUBLE_EQ(p.Vie, 0);
}

TEST(ChangementRace, WithoutEquipmentGoodsAreUntouchedAndGoodsAboveTheStartStay) {
    MondeTest m(10, 10);
    ClsJeuPerso& p = m.Etat().Persos(m.PersoCree(kHumain, 64, 96));
    p.Objet_Inventaire_Vider_Tout();
    p.Objet_Equipes_Vider_Tout();
    p.Definir_ressources(0, 0);
    p.Definir_ressources(2, 10);
    p.Changer_Race_Personnage(kHumain, m.Parametres(), true);
    EXPECT_DOUBLE_EQ(p.Definir_ressources(0), 0);
    EXPECT_EQ(p.Objet_NombreType(0), 0);
    p.Changer_Race_Personnage(kHumain, m.Parametres(), false);
    EXPECT_DOUBLE_EQ(p.Definir_ressources(0), 5);
    EXPECT_DOUBLE_EQ(p.Definir_ressources(2), 10);
    EXPECT_EQ(p.Objet_NombreType(0), 1);
}

// A character holds one race's starting equipment. The shipped races, by hand from their file: the
// human a club (object 0), the elf a bow (1), the dwarf a pickaxe (4), the halfling two rations (6).
// A fresh character (race 0's club given at its creation) of each race holds its own race's list; a
// second race change swaps that list for the new race's and leaves what the character got otherwise
// (a bought club, a sword); a change without goods takes nothing back.
TEST(ChangementRace, OneRacesStartingEquipmentAtATime) {
    const std::map<int16_t, std::map<int16_t, int16_t>> depart = {
        {0, {{0, 1}}}, {1, {{1, 1}}}, {2, {{4, 1}}}, {3, {{6, 2}}}};
    const auto objets = [](const ClsJeuPerso& p, const ClsJeuParam& P) {
        std::map<int16_t, int16_t> n;
        for (int16_t o = 0; o < P.NombreObjets; ++o)
            if (p.Objet_NombreType(o) > 0) n[o] = p.Objet_NombreType(o);
        return n;
    };
    for (const auto& [race, liste] : depart) {
        for (const auto& [seconde, autre] : depart) {
            SCOPED_TRACE(std::to_string(race) + " then " + std::to_string(seconde));
            MondeTest m(10, 10);
            auto& P = m.Parametres();
            ClsJeuPerso& p = m.Etat().Persos(m.PersoCree(race, 64, 96));
            EXPECT_EQ(objets(p, P), liste);
            p.Objet_Ajouter_Inventaire(0, P, false);  // a club of its own
            p.Objet_Ajouter_Inventaire(8, P, false);  // a short sword
            p.Changer_Race_Personnage(seconde, P, false);
            auto attendu = autre;
            ++attendu[0];
            ++attendu[8];
            EXPECT_EQ(objets(p, P), attendu);
            // Without goods the new race's list stays where it is.
            p.Changer_Race_Personnage(race, P, true);
            EXPECT_EQ(objets(p, P), attendu);
        }
    }
}

// The carried resources likewise: a race change raises them to the race's starting amounts, and
// the next one first takes back what it raised them by, where it was not spent. The shipped races'
// amounts, by hand from their file (which counts resources from 1): the human 5 of resource 0 and 10
// of resource 2, the elf 5 of resource 4, the dwarf 5 of resource 1 and 10 of resource 2, the halfling
// 20 of resource 2, of which it can carry 10.
TEST(ChangementRace, OneRacesStartingResourcesAtATime) {
    const std::map<int16_t, std::map<int32_t, double>> depart = {
        {0, {{0, 5}, {2, 10}}}, {1, {{4, 5}}}, {2, {{1, 5}, {2, 10}}}, {3, {{2, 10}}}};
    const auto ressources = [](const ClsJeuPerso& p, const ClsJeuParam& P) {
        std::map<int32_t, double> n;
        for (int32_t r = 0; r < P.NombreRessources; ++r)
            if (p.Definir_ressources(r) > 0) n[r] = p.Definir_ressources(r);
        return n;
    };
    for (const auto& [race, liste] : depart) {
        SCOPED_TRACE("a fresh character of race " + std::to_string(race));
        MondeTest m(10, 10);
        auto& P = m.Parametres();
        ClsJeuPerso& p = m.Etat().Persos(m.PersoCree(race, 64, 96));
        EXPECT_EQ(ressources(p, P), liste);
    }
    // A dwarf that spent 3 of its 10 of resource 2 and gathered 4 of resource 3, made a halfling: the
    // dwarf's 5 of resource 1 go, its 7 left of resource 2 go, and the halfling's come (10, all it
    // carries); the 4 it gathered stay. Made a human then, the halfling's 10 go and the human's come.
    MondeTest m(10, 10);
    auto& P = m.Parametres();
    ClsJeuPerso& p = m.Etat().Persos(m.PersoCree(2, 64, 96));
    p.Definir_ressources(2, 7);
    p.Definir_ressources(3, 4);
    p.Changer_Race_Personnage(3, P, false);
    EXPECT_EQ(ressources(p, P), (std::map<int32_t, double>{{2, 10}, {3, 4}}));
    p.Changer_Race_Personnage(0, P, false);
    EXPECT_EQ(ressources(p, P), (std::map<int32_t, double>{{0, 5}, {2, 10}, {3, 4}}));
    // Read from stored state, the amounts are the character's own: a later change takes none back.
    p.Definir_ressources(2, 8);
    p.Oublier_Equipement_Depart();
    p.Changer_Race_Personnage(1, P, false);
    EXPECT_EQ(ressources(p, P), (std::map<int32_t, double>{{0, 5}, {2, 8}, {3, 4}, {4, 5}}));
}

TEST(ChangementRace, SexRestrictions) {
    struct Cas {
        const char* cles;
        float tirage;
        bool feminin;
    } cas[] = {
        {"RestrictionFeminin=1\n", 0.9f, false},
        {"RestrictionMaculin=1\n", 0.1f, true},
        {"RestrictionFeminin=1\nRestrictionMaculin=1\n", 0.9f, false},
        {"", 0.5f, false},  // u > 0.5 is feminine; 0.5 is not
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cles);
        MondeTest m(10, 10, [&](DossierTest& d) {
            std::string races = d.Lire("Donnees/Parametres_Races.ini");
            races.insert(races.find("NomAleatoire=1", races.find("[Race_1]")), c.cles);
            d.Ecrire("Donnees/Parametres_Races.ini", races);
        });
        ClsJeuPerso& p = m.Etat().Persos(m.PersoCree(kHumain, 64, 96));
        ostra::Hasard::Scripter({c.tirage, 0.0f});
        p.Changer_Race_Personnage(kHumain, m.Parametres(), true);
        EXPECT_EQ(p.Feminin, c.feminin);
        ostra::Hasard::Reinitialiser();
    }
}

TEST(Apparence, LayersAttitudeAndFormation) {
    MondeTest m(10, 10);
    ClsJeuPerso& p = m.Etat().Persos(m.Perso(0, 64, 96));
    p.Nombre_ApparenceBase(0);
    EXPECT_EQ(p.Nombre_ApparenceBase(), 1);
    p.Nombre_ApparenceBase(3);
    p.Definir_ApparenceBase(0, 7);
    p.Definir_ApparenceBase(1, 8);
    p.Definir_ApparenceBase(2, 9);
    p.Nombre_ApparenceBase(2);
    EXPECT_EQ(p.Nombre_ApparenceBase(), 2);
    EXPECT_EQ(p.Definir_ApparenceBase(1), 8);
    EXPECT_EQ(p.Definir_ApparenceBase(2), 0);
    // Object layers, from 1: a layer is rewritten in place, a position with no layer appends one.
    p.Definir_ApparenceObjet(1, 4);  // one past the last: appended
    p.Definir_ApparenceObjet(1, 5);  // rewritten
    p.Definir_ApparenceObjet(2, 7);  // appended
    p.Definir_ApparenceObjet(5, 6);  // appended, not written at 5
    p.Definir_ApparenceObjet(2, 8);  // rewritten; the layers after it keep their places
    EXPECT_EQ(p.ApparencesObjets(), (std::vector<int16_t>{5, 8, 6}));
    p.Definir_ApparenceObjet(3, 9);  // the last one
    EXPECT_EQ(p.ApparencesObjets(), (std::vector<int16_t>{5, 8, 9}));
    p.Nombre_ApparenceObjet(4);
    EXPECT_EQ(p.Nombre_ApparenceObjet(), 3);
    p.Nombre_ApparenceObjet(1);
    EXPECT_EQ(p.Definir_ApparenceObjet(1), 5);
    p.Attitude = 2;
    for (int i = 0; i < 5; ++i) p.Changer_Attitude();
    EXPECT_EQ(p.Attitude, 2);
    p.Formation = 4;
    p.Changer_Formation();
    EXPECT_EQ(p.Formation, 0);
    EXPECT_EQ(p.Effet_Attaque(), p.EffetAttaque);  // empty hand: the race's effect
}

}  // namespace

namespace {

// Race 2 of the file (index 1) restores fully on resurrection here; a pony (object 43 of the file) is
// a mount; race 3 (index 2) cannot ride; races 14 and 15 (indices 13, 14) blow themselves up.
void PreparerRaces(DossierTest& d) {
    std::string races = d.Lire("Donnees/Parametres_Races.ini");
    races.replace(races.find("[Race_2]\n"), 9, "[Race_2]\nRestaurationComplete=1\n");
    d.Ecrire("Donnees/Parametres_Races.ini", races);
    std::string objets = d.Lire("Donnees/Parametres_Objets.ini");
    objets += "\n[Objet_43]\nNom=Poney d'essai\nCategorie=5\nMonture=1\nPrixVente=9\n";
    d.Ecrire("Donnees/Parametres_Objets.ini", objets);
}

TEST(ChangementRace, RestorationKamikazeAndMountsFollowTheNewRace) {
    constexpr int16_t kPoney = 42;
    MondeTest m(10, 10, PreparerRaces);
    ClsJeuParam& r = m.Parametres();
    ASSERT_TRUE(r.Race_Kamikaze(13));
    ASSERT_FALSE(r.Race_UtilisationMonture(2));
    ClsJeuPerso& p = m.Etat().Persos(m.PersoCree(kHumain, 64, 96));
    EXPECT_FALSE(p.RestaurationComplete());
    EXPECT_FALSE(p.Kamikaze);
    p.Changer_Race_Personnage(1, r, true);
    EXPECT_TRUE(p.RestaurationComplete());
    EXPECT_FALSE(p.Kamikaze);
    p.Changer_Race_Personnage(13, r, true);
    EXPECT_FALSE(p.RestaurationComplete());
    EXPECT_TRUE(p.Kamikaze);
    p.Changer_Race_Personnage(kHumain, r, true);
    EXPECT_FALSE(p.Kamikaze);

    // A rider's mount stays on; a race that cannot ride puts it away, even without its starting goods.
    p.Objet_Inventaire_Vider_Tout();
    p.Objet_Inventaire_Charger(0, kPoney, r);
    ASSERT_TRUE(p.Objet_Equiper(0, r, true, false));
    ASSERT_EQ(p.Objet_Equipes_Type(5), kPoney);
    p.Changer_Race_Personnage(1, r, true);
    EXPECT_EQ(p.Objet_Equipes_Type(5), kPoney);
    p.Changer_Race_Personnage(2, r, true);
    EXPECT_EQ(p.Objet_Equipes_Type(5), -1);
    EXPECT_EQ(p.Objet_NombreType(kPoney), 1);
    EXPECT_EQ(p.Objet_EquipeNombreType(kPoney), 0);
}

}  // namespace
