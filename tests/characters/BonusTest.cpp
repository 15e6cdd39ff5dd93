// Bonuses and characteristic bounds: the scaling formulas, the refresh over the equipment, and the
// setters of the six current values.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <variant>

#include "MondeTest.h"
#include "base/Erreurs.h"
#include "characters/ClsJeuPersoTableChamps.h"
#include "config/ClsJeuParam.h"
#include "characters/ClsJeuPerso.h"

namespace {

// Objects added after the 42 of the default set (numbers from 0 in the code: 42, 43...), each governed
// by object skill 1 of the file (index 0, "Général").
constexpr int16_t kAnneauVie = 42;    // BonusVie 10
constexpr int16_t kBottes2 = 43;      // BonusDeplacement 2
constexpr int16_t kBottes1 = 44;      // BonusDeplacement 1
constexpr int16_t kTalisman = 45;     // BonusResistance(1) 0.5
constexpr int16_t kBouclier = 46;     // BonusDefense 4, BonusArmure 8

void AjouterObjets(DossierTest& d) {
    std::string objets = d.Lire("Donnees/Parametres_Objets.ini");
    objets +=
        "\n[Objet_43]\nNom=Anneau de vie\nCompetence=1\nBonusVie=10\n"
        "\n[Objet_44]\nNom=Bottes de course\nCompetence=1\nBonusDeplacement=2\n"
        "\n[Objet_45]\nNom=Bottes de marche\nCompetence=1\nBonusDeplacement=1\n"
        "\n[Objet_46]\nNom=Talisman\nCompetence=1\nBonusResistance(1)=0.5\n"
        "\n[Objet_47]\nNom=Pavois\nCompetence=1\nBonusDefense=4\nBonusArmure=8\n";
    d.Ecrire("Donnees/Parametres_Objets.ini", objets);
    std::string resistances = d.Lire("Donnees/Parametres_Resistances.ini");
    resistances.replace(resistances.find("Minimum=0"), 9, "Minimum=0.6");
    d.Ecrire("Donnees/Parametres_Resistances.ini", resistances);
    MondeTest::SansEffetDeMort(d);
}

struct BonusTest : testing::Test {
    MondeTest m{4, 4, AjouterObjets};
    ClsJeuPerso& p = m.Etat().Persos(m.Perso(0, 32, 32, m.Fief()));
};

TEST_F(BonusTest, ScalingFormulas) {
    ASSERT_EQ(p.CaracObjetsDepart, 10);
    struct Cas {
        int16_t s;
        float b;
        int16_t bonus;
        float gain;
        int16_t portee;
        int16_t armure;
    } cas[] = {
        {15, 4, 6, 6, 4, 4},     // portée floor(4.5)
        {5, 4, 2, 2, 3, 4},      // portée floor(3.5)
        {20, 4, 8, 8, 5, 4},     // twice the start: whole bonus doubled, a quarter of the gain on range
        {10, 2.5f, 2, 2.5f, 2, 2},
        {15, -4, -6, -6, -5, -4},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.s << " " << c.b);
        EXPECT_EQ(p.Objet_Equipe_BonusSup(c.s, c.b), c.bonus);
        EXPECT_FLOAT_EQ(p.Objet_Equipe_GainSup(c.s, c.b), c.gain);
        EXPECT_EQ(p.Objet_Equipe_PorteeSup(c.s, c.b), c.portee);
        EXPECT_EQ(p.Objet_Equipe_SurfaceSup(c.s, c.b), c.portee);
        EXPECT_EQ(p.Objet_Equipe_ArmureSup(c.s, c.b), c.armure);
    }
}

TEST_F(BonusTest, EquipmentRaisesTheMaximumAndLifeKeepsItsShare) {
    p.MaxVie = 100;
    p.CoefRaceVie = 1.2f;
    p.Actualiser_Bonus();
    EXPECT_EQ(p.BonusMaxVie, 120);
    p.Vie = 120;
    p.Objet_Equipe_Charger(0, kAnneauVie, m.Parametres());
    p.Actualiser_Bonus();
    EXPECT_EQ(p.BonusMaxVie, 132);  // 1.2 × (100 + 10)
    EXPECT_DOUBLE_EQ(p.Definir_BonusVie(), 12);
    EXPECT_DOUBLE_EQ(p.Vie, 132);
    p.Objet_Equipes_Detruire(0);
    EXPECT_EQ(p.BonusMaxVie, 120);
    EXPECT_DOUBLE_EQ(p.Vie, 120);
    p.Objet_Equipe_Charger(0, kAnneauVie, m.Parametres());
    p.Actualiser_Bonus();
    p.Vie = 66;
    p.Objet_Equipes_Detruire(0);
    EXPECT_DOUBLE_EQ(p.Vie, 60);
}

// A maximum at the largest 32-bit value (levels stop there: an edited file's experience of 1e40)
// keeps it under equipment that raises it, rather than wrapping to a negative value, then 1.
TEST_F(BonusTest, EquipmentOnAMaximumAtTheLargestValueStaysThere) {
    struct Cas {
        int32_t base;
        float coef;
        int32_t attendu;
    } cas[] = {
        {INT32_MAX, 1.0f, INT32_MAX},
        {INT32_MAX - 3, 1.0f, INT32_MAX},   // + 10 for life, + 4 for defence: at the bound or past it
        {INT32_MAX - 20, 1.0f, INT32_MAX - 10},
        {INT32_MAX, 0.5f, 1073741824},      // the coefficient applies to the bounded sum
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.base);
        ClsJeuPerso& q = m.Etat().Persos(m.Perso(0, 32, 32, m.Fief()));
        q.Objet_Equipe_Charger(0, kAnneauVie, m.Parametres());
        q.Objet_Equipe_Charger(1, kBouclier, m.Parametres());
        q.MaxVie = c.base;
        q.MaxDefense = c.base;
        q.CoefRaceVie = c.coef;
        q.CoefRaceDefense = c.coef;
        q.Actualiser_Bonus();
        EXPECT_EQ(q.BonusMaxVie, c.attendu);
        if (c.base >= INT32_MAX - 4) {
            EXPECT_EQ(q.BonusMaxDefense, c.coef == 1.0f ? INT32_MAX : 1073741824);
        }
    }
    // Levels settled many in one call reach the same bound with the equipment.
    ClsJeuPerso& q = m.Etat().Persos(m.Perso(0, 32, 32, m.Fief()));
    q.Objet_Equipe_Charger(0, kAnneauVie, m.Parametres());
    q.CoefRaceVie = 1.0f;
    q.ExpVie = 4e43;
    q.Gestion_Tous_Niveaux();
    EXPECT_EQ(q.MaxVie, INT32_MAX);
    EXPECT_EQ(q.BonusMaxVie, INT32_MAX);
}

TEST_F(BonusTest, TheLastStepBonusCountsNotTheirSum) {
    const int32_t pas = p.LongueurPas;
    p.Objet_Equipe_Charger(0, kBottes2, m.Parametres());
    p.Objet_Equipe_Charger(1, kBottes1, m.Parametres());
    p.Actualiser_Bonus();
    EXPECT_EQ(p.BonusDeplacement, pas + 1);
    EXPECT_DOUBLE_EQ(p.Definir_BonusDeplacement(), 1);
}

TEST_F(BonusTest, ResistanceBonusStopsAtTheMinimum) {
    p.Definir_ResistanceDepart(0, 1.0f);
    p.Objet_Equipe_Charger(0, kTalisman, m.Parametres());
    p.Actualiser_Bonus();
    EXPECT_FLOAT_EQ(p.Definir_Resistance(0), 0.6f);
    EXPECT_TRUE(p.Bonus_Resistance(0));
    EXPECT_FLOAT_EQ(p.Definir_Resistance(-1), 1.0f);
}

TEST_F(BonusTest, ArmourAboveTheDefenceMaximumRaisesIt) {
    p.Armure = 20;
    p.Actualiser_Bonus();
    EXPECT_EQ(p.BonusMaxDefense, 20);
    EXPECT_EQ(p.Definir_Armure(), 20);
}

// Many levels of a characteristic settled in one call leave the character exactly as the same levels
// settled one call each (each of those refreshes every bonus in full): maxima with the equipment and the
// race's coefficients, the armour's floor, current values, recoveries and carried resources, to the bit.
TEST_F(BonusTest, ManyLevelsInOneCallEndAsOneCallPerLevel) {
    int32_t ClsJeuPerso::*const niveaux[6] = {&ClsJeuPerso::NivVie,    &ClsJeuPerso::NivEnergie, &ClsJeuPerso::NivMagie,
                                               &ClsJeuPerso::NivMoral,  &ClsJeuPerso::NivAttaque, &ClsJeuPerso::NivDefense};
    double ClsJeuPerso::*const experiences[6] = {&ClsJeuPerso::ExpVie,    &ClsJeuPerso::ExpEnergie, &ClsJeuPerso::ExpMagie,
                                                  &ClsJeuPerso::ExpMoral,  &ClsJeuPerso::ExpAttaque, &ClsJeuPerso::ExpDefense};
    double ClsJeuPerso::*const seuils[6] = {&ClsJeuPerso::ExpNivPlusVie,    &ClsJeuPerso::ExpNivPlusEnergie,
                                             &ClsJeuPerso::ExpNivPlusMagie,  &ClsJeuPerso::ExpNivPlusMoral,
                                             &ClsJeuPerso::ExpNivPlusAttaque, &ClsJeuPerso::ExpNivPlusDefense};
    const auto preparer = [&](ClsJeuPerso& q) {
        q.Objet_Equipe_Charger(0, kAnneauVie, m.Parametres());
        q.Objet_Equipe_Charger(1, kBouclier, m.Parametres());
        q.CoefRaceVie = 1.3f;
        q.CoefRaceEnergie = 0.7f;
        q.CoefRaceMagie = 1.1f;
        q.CoefRaceMoral = 2.45f;
        q.CoefRaceAttaque = 0.9f;
        q.CoefRaceDefense = 1.2f;
        q.Actualiser_Bonus();
        q.Armure = static_cast<int16_t>(q.BonusMaxDefense + 7);  // the floor holds for the first levels
        q.Actualiser_Bonus();
        q.Vie = q.BonusMaxVie * 0.37;
        q.Energie = q.BonusMaxEnergie / 3.0;
        q.Magie = 0.1;
        q.Moral = q.BonusMaxMoral * 0.9;
        q.Attaque = q.BonusMaxAttaque;
        q.Defense = q.BonusMaxDefense;
        q.RecuperationVie = 3.7;
        q.RecuperationEnergie = 0.3;
        q.RecuperationMagie = 1e-3;
        q.RecuperationMoral = 11.1;
        for (int32_t r = 0; r < m.Parametres().NombreRessources; ++r) q.Definir_ressources(r, 1e9);
    };
    const auto egaux = [](const ClsJeuPerso& a, const ClsJeuPerso& b) {
        for (const auto& champ : ostra::champs_perso::kChamps) {
            const bool meme = std::visit(
                [&](auto pointeur) {
                    const auto& x = a.*pointeur;
                    const auto& y = b.*pointeur;
                    if constexpr (std::is_floating_point_v<std::decay_t<decltype(x)>>)
                        return std::memcmp(&x, &y, sizeof x) == 0;
                    else
                        return x == y;
                },
                champ.pointeur);
            EXPECT_TRUE(meme) << champ.nom;
        }
        for (int32_t r = 0; r < 8; ++r) EXPECT_EQ(a.Definir_ressources(r), b.Definir_ressources(r)) << "resource " << r;
    };
    for (int c = 0; c < 6; ++c) {
        for (int32_t n : {1, 2, 3, 40, 1000}) {
            SCOPED_TRACE(testing::Message() << "characteristic " << c << ", " << n << " levels");
            ClsJeuPerso& a = m.Etat().Persos(m.Perso(0, 32, 32, m.Fief()));
            preparer(a);
            ClsJeuPerso b = a;
            while (b.*niveaux[c] < n) {
                b.*experiences[c] = b.*seuils[c];
                b.Gestion_Tous_Niveaux();
            }
            a.*experiences[c] = b.*experiences[c];
            a.Gestion_Tous_Niveaux();
            ASSERT_EQ(a.*niveaux[c], n);
            egaux(a, b);
        }
    }
}

TEST_F(BonusTest, SettersClampAndTurnLossesIntoExperience) {
    // Energy: −5 from 10 is a loss of 15, energy 0.
    p.Energie = 10;
    p.Definir_Energie(-5);
    EXPECT_DOUBLE_EQ(p.Energie, 0);
    EXPECT_DOUBLE_EQ(p.ExpEnergie, 15);
    // Attack: 50 with a maximum of 40 from 45: the value becomes 40 and the loss 5 counts.
    p.MaxAttaque = 40;
    p.Actualiser_Bonus();
    p.Attaque = 45;
    p.Definir_Attaque(50);
    EXPECT_DOUBLE_EQ(p.Attaque, 40);
    EXPECT_DOUBLE_EQ(p.ExpAttaque, 5);
    // Defence: 3 while the armour is 8 gives 8, and nothing from 8.
    p.Definir_Armure(8);
    p.Defense = 8;
    p.Definir_Defense(3);
    EXPECT_DOUBLE_EQ(p.Defense, 8);
    EXPECT_DOUBLE_EQ(p.ExpDefense, 0);
    // Morale above its maximum is capped, and a rise gives nothing.
    p.Definir_Moral(p.BonusMaxMoral + 50.0);
    EXPECT_DOUBLE_EQ(p.Moral, p.BonusMaxMoral);
    EXPECT_DOUBLE_EQ(p.ExpMoral, 0);
    // Magic: the loss is scaled by base ÷ effective maximum.
    p.MaxMagie = 100;
    p.CoefRaceMagie = 2;
    p.Actualiser_Bonus();
    p.Magie = 200;
    p.Definir_Magie(100);
    EXPECT_DOUBLE_EQ(p.ExpMagie, 50);
}

TEST_F(BonusTest, LifeOfADeadCharacterIsNotRaisedToZero) {
    p.Vie = 0;
    p.Definir_Vie(-5);
    EXPECT_DOUBLE_EQ(p.Vie, -5);
}

TEST_F(BonusTest, LifeAtZeroKillsTheCharacter) {
    p.Vie = 40;
    p.Definir_Vie(-5);
    EXPECT_FALSE(p.Vivant());
    EXPECT_DOUBLE_EQ(p.Vie, 0);
    EXPECT_DOUBLE_EQ(p.ExpVie, 40);
}

TEST_F(BonusTest, ObjectsThatRaiseACharacteristicShareItsExperience) {
    p.Objet_Equipe_Charger(0, kBouclier, m.Parametres());
    p.Actualiser_Bonus();
    ASSERT_GT(p.Definir_BonusDefense(), 0);
    p.Definir_Armure(0);
    p.Defense = p.BonusMaxDefense;
    const double avant = p.Definir_ExpObjets(0);
    p.Definir_Defense(p.Defense - 10);
    const double e = 10.0 * p.MaxDefense / p.BonusMaxDefense;
    EXPECT_DOUBLE_EQ(p.ExpDefense, e);
    EXPECT_DOUBLE_EQ(p.Definir_ExpObjets(0) - avant, 0.16 * e);
}

}  // namespace

namespace {

// Objects for the steps of the refresh, each of object skill 1 of the file ("Général", index 0).
constexpr int16_t kGantsAuto = 42;   // automatic attack, 2 money per pass, vitality +0.5
constexpr int16_t kBottesVite = 43;  // BonusVitesse 3
constexpr int16_t kMaudit = 44;      // BonusVie -1000, BonusMagie -1000
constexpr int16_t kSac = 45;         // BonusMaxRessources 5
constexpr int16_t kLivre = 46;       // raises object skill 3 by 4, scaled by the general skill
constexpr int16_t kGrimoire = 47;    // of skill 2 of the file (index 1): raises the general skill by 5

void AjouterObjetsEtapes(DossierTest& d) {
    std::string objets = d.Lire("Donnees/Parametres_Objets.ini");
    objets +=
        "\n[Objet_43]\nNom=Gants vifs\nCompetence=1\nAttaqueAutomatique=1\nGainArgent=2\nBonusVitalite=0.5\n"
        "\n[Objet_44]\nNom=Bottes vives\nCompetence=1\nBonusVitesse=3\n"
        "\n[Objet_45]\nNom=Collier maudit\nCompetence=1\nBonusVie=-1000\nBonusMagie=-1000\n"
        "\n[Objet_46]\nNom=Grand sac\nCompetence=1\nBonusMaxRessources=5\n"
        "\n[Objet_47]\nNom=Livre savant\nCompetence=1\nBonusCompetencesObjets(3)=4\n"
        "\n[Objet_48]\nNom=Grimoire du maître\nCompetence=2\nBonusCompetencesObjets(1)=5\n";
    d.Ecrire("Donnees/Parametres_Objets.ini", objets);
    MondeTest::SansEffetDeMort(d);
}

struct EtapesBonus : testing::Test {
    MondeTest m{4, 4, AjouterObjetsEtapes};
    ClsJeuParam& r = m.Parametres();
    ClsJeuPerso& p = m.Etat().Persos(m.Perso(0, 32, 32, m.Fief()));
};

TEST_F(EtapesBonus, WhatAnObjectSwitchedOnIsSwitchedOffWhenItGoes) {
    p.Objet_Equipe_Charger(0, kGantsAuto, r);
    p.Actualiser_Bonus();
    ASSERT_TRUE(p.AttaqueAutomatique());
    ASSERT_TRUE(p.GenerationActive());
    ASSERT_FLOAT_EQ(static_cast<float>(p.BonusVitalite), 1.5f);
    p.Objet_Equipes_Detruire(0);
    p.Actualiser_Bonus();
    EXPECT_FALSE(p.AttaqueAutomatique());
    EXPECT_FALSE(p.GenerationActive());
    EXPECT_FLOAT_EQ(static_cast<float>(p.BonusVitalite), 1);
}

TEST_F(EtapesBonus, TheSpeedOfTheEquipmentIsAddedToTheStepAtTheEnd) {
    ASSERT_EQ(p.CaracObjetsDepart, 10);
    ASSERT_EQ(p.Definir_Niveau_CompetenceObjets(0), 10);
    const int32_t pas = p.LongueurPas;
    ASSERT_GT(pas, 1);
    p.Objet_Equipe_Charger(4, kBottesVite, r);
    p.Actualiser_Bonus();
    EXPECT_EQ(p.BonusDeplacement, pas + 3);
    // A step of 0 for a race that can move is made 1 first, then the equipment's speed is added.
    p.LongueurPas = 0;
    p.Actualiser_Bonus();
    EXPECT_EQ(p.BonusDeplacement, 4);
}

TEST_F(EtapesBonus, AMaximumBroughtToZeroOrBelowBecomesOne) {
    p.Objet_Equipe_Charger(2, kMaudit, r);
    p.Actualiser_Bonus();
    EXPECT_EQ(p.BonusMaxVie, 1);
    EXPECT_EQ(p.BonusMaxMagie, 1);
    EXPECT_GT(p.BonusMaxEnergie, 1);
    // Exactly 0 as well.
    p.MaxVie = 1000;
    p.CoefRaceVie = 1;
    p.Actualiser_Bonus();
    EXPECT_EQ(p.BonusMaxVie, 1);
}

TEST_F(EtapesBonus, WhatIsCarriedBeyondTheCapacityIsLeft) {
    p.Objet_Equipe_Charger(3, kSac, r);
    p.Actualiser_Bonus();
    const double avecSac = p.Definir_MaxRessources(0);
    p.Definir_ressources(0, avecSac);
    ASSERT_DOUBLE_EQ(p.Definir_ressources(0), avecSac);
    p.Objet_Equipes_Detruire(3);
    p.Actualiser_Bonus();
    const double sansSac = p.Definir_MaxRessources(0);
    ASSERT_DOUBLE_EQ(sansSac, avecSac - 5);
    EXPECT_DOUBLE_EQ(p.Definir_ressources(0), sansSac);
}

TEST_F(EtapesBonus, EquipmentRaisesOtherObjectSkillsScaledByItsOwn) {
    const int32_t base = p.Definir_Niveau_CompetenceObjets(2);
    p.Objet_Equipe_Charger(0, kLivre, r);
    p.Actualiser_Bonus();
    // Skill 0 at the starting value 10: the whole 4.
    EXPECT_EQ(p.Definir_Niveau_CompetenceObjets(2), base + 4);
    // With skill 0 at 15: floor(15 × 4 ÷ 10) = 6.
    p.Definir_Carac_CompetenceObjets(0, 15);
    p.Actualiser_Bonus();
    EXPECT_EQ(p.Definir_Niveau_CompetenceObjets(2), base + 6);
}

// A temporary effect raises object skills as the equipment does: after the equipment, scaled by this
// character's own skill (never its caster's), before the race coefficients.
TEST_F(EtapesBonus, TemporaryEffectsRaiseObjectSkillsAfterTheEquipmentScaledByTheBearer) {
    const int32_t lanceurs[2] = {m.Perso(0, 64, 32, m.Fief()), m.Perso(0, 96, 32, m.Fief())};
    for (int32_t n : lanceurs) {
        m.Etat().Persos(n).Definir_Carac_CompetenceObjets(0, 30);
        m.Etat().Persos(n).Actualiser_Bonus();
    }
    struct Cas {
        const char* nom;
        int16_t general;      // this character's base general skill (index 0)
        bool grimoire;        // the grimoire worn: general skill + floor(10 × 5 ÷ 10) = + 5
        int effets;           // effects of the book, each cast by another character
        bool lanceurAutre;    // the book cast by skilled casters rather than by the character
        float coefficient;    // race coefficient of object skill 3 of the file (index 2)
        int32_t attendu;      // index 2 from a base of 11
    } cas[] = {
        // floor(10 × 4 ÷ 10) = 4.
        {"one effect", 10, false, 1, false, 1, 15},
        // floor(15 × 4 ÷ 10) = 6.
        {"scaled by the bearer's skill", 15, false, 1, false, 1, 17},
        // The caster's 30 would give 12: the bearer's 15 gives 6.
        {"not by the caster's", 15, false, 1, true, 1, 17},
        // The grimoire first brings the general skill to 15: 6, not 4.
        {"after the equipment", 10, true, 1, false, 1, 17},
        // Two records, two bonuses: 4 + 4.
        {"two casters, two effects", 10, false, 2, true, 1, 19},
        // The coefficient takes the sum: (11 + 4) × 0.5 = 7.5, halves to even: 8 (11 × 0.5 + 4 would be 10).
        {"before the race coefficient", 10, false, 1, false, 0.5f, 8},
        {"no effect", 10, false, 0, false, 1, 11},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        p.EffetTemp_Effacer_Tout();
        p.Objet_Equipes_Detruire(1);
        p.Definir_Carac_CompetenceObjets(0, c.general);
        p.Definir_Carac_CompetenceObjets(2, 11);
        p.Definir_CoefRaceCompObjets(0, 1);
        p.Definir_CoefRaceCompObjets(2, c.coefficient);
        if (c.grimoire) p.Objet_Equipe_Charger(1, kGrimoire, r);
        for (int i = 0; i < c.effets; ++i) {
            int32_t proprietaire = c.lanceurAutre ? lanceurs[i] : p.Numero;
            p.EffetTemp_Ajouter(kLivre, 50, -1, proprietaire);
        }
        p.Actualiser_Bonus();
        ASSERT_EQ(p.Nombre_EffetsTemp(), c.effets);
        EXPECT_EQ(p.Definir_Niveau_CompetenceObjets(2), c.attendu);
    }
}

}  // namespace

namespace {

// One amulet of object skill 1 of the file ("Général", index 0) raising the five characteristics
// other than defence by 10 each.
void AjouterAmulette(DossierTest& d) {
    std::string objets = d.Lire("Donnees/Parametres_Objets.ini");
    objets += "\n[Objet_43]\nNom=Amulette des cinq\nCompetence=1\nBonusVie=10\nBonusEnergie=10\nBonusMagie=10\n"
              "BonusMoral=10\nBonusAttaque=10\n";
    d.Ecrire("Donnees/Parametres_Objets.ini", objets);
    MondeTest::SansEffetDeMort(d);
}

TEST(SettersExperience, EachLossTeachesItsCharacteristicAndTheObjectsThatRaiseItByTheirShare) {
    constexpr int16_t kAmulette = 42;
    struct Cas {
        const char* quoi;
        double ClsJeuPerso::*courant;
        void (ClsJeuPerso::*setter)(double);
        double ClsJeuPerso::*experience;
        int32_t ClsJeuPerso::*base;
        int32_t ClsJeuPerso::*effectif;  // null: the loss is counted whole
        double partObjets;
    } cas[] = {
        {"life", &ClsJeuPerso::Vie, &ClsJeuPerso::Definir_Vie, &ClsJeuPerso::ExpVie, &ClsJeuPerso::MaxVie,
         &ClsJeuPerso::BonusMaxVie, 0.2},
        {"energy", &ClsJeuPerso::Energie, &ClsJeuPerso::Definir_Energie, &ClsJeuPerso::ExpEnergie, nullptr, nullptr, 2},
        {"magic", &ClsJeuPerso::Magie, &ClsJeuPerso::Definir_Magie, &ClsJeuPerso::ExpMagie, &ClsJeuPerso::MaxMagie,
         &ClsJeuPerso::BonusMaxMagie, 0.2},
        {"morale", &ClsJeuPerso::Moral, &ClsJeuPerso::Definir_Moral, &ClsJeuPerso::ExpMoral, nullptr, nullptr, 10},
        {"attack", &ClsJeuPerso::Attaque, &ClsJeuPerso::Definir_Attaque, &ClsJeuPerso::ExpAttaque,
         &ClsJeuPerso::MaxAttaque, &ClsJeuPerso::BonusMaxAttaque, 0.1},
    };
    for (bool equipe : {false, true}) {
        for (const auto& c : cas) {
            SCOPED_TRACE(std::string(c.quoi) + (equipe ? " with the amulet" : " without"));
            MondeTest m{4, 4, AjouterAmulette};
            ClsJeuPerso& p = m.Etat().Persos(m.Perso(0, 32, 32, m.Fief()));
            if (equipe) p.Objet_Equipe_Charger(0, kAmulette, m.Parametres());
            p.Actualiser_Bonus();
            // A loss of 5 below every maximum (the attack's is the smallest, 12).
            p.*c.courant = 10;
            const double avant = p.*c.experience, objetAvant = p.Definir_ExpObjets(0);
            (p.*c.setter)(5);
            const double attendu = c.base ? 5.0 * (p.*c.base) / (p.*c.effectif) : 5.0;
            EXPECT_NEAR(p.*c.experience - avant, attendu, 1e-9);
            EXPECT_NEAR(p.Definir_ExpObjets(0) - objetAvant, equipe ? c.partObjets * attendu : 0, 1e-9);
            EXPECT_DOUBLE_EQ(p.*c.courant, 5);
        }
    }
}

}  // namespace
