// Temporary effects and recharge delays: adding and lengthening, the countdown, objects given back,
// and the readiness of objects with several charges.
#include <gtest/gtest.h>

#include <string>

#include "MondeTest.h"
#include "config/ClsJeuParam.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuTresors.h"

namespace {

// Objects added after the 42 of the default set, each governed by object skill 1 of the file.
constexpr int16_t kSablier = 42;    // recharge 10 passes, 3 charges
constexpr int16_t kGourde = 43;     // recharge 10 passes, one charge only
constexpr int16_t kBouclierEffetsTemp = 44;   // BonusDefense 5, given back when its effect ends
constexpr int16_t kRage = 45;       // BonusAttaque 4

void AjouterObjetsEffetsTemp(DossierTest& d) {
    std::string objets = d.Lire("Donnees/Parametres_Objets.ini");
    objets +=
        "\n[Objet_43]\nNom=Sablier\nCompetence=1\nDureeRecharge=10\nRechargesMultiples=3\n"
        "\n[Objet_44]\nNom=Gourde\nCompetence=1\nDureeRecharge=10\n"
        "\n[Objet_45]\nNom=Bouclier fantôme\nCompetence=1\nBonusDefense=5\nEffetAnnuleRestaureObjet=1\n"
        "\n[Objet_46]\nNom=Rage\nCompetence=1\nBonusAttaque=4\n";
    d.Ecrire("Donnees/Parametres_Objets.ini", objets);
}

struct EffetsTempTest : testing::Test {
    MondeTest m{4, 4, AjouterObjetsEffetsTemp};
    ClsJeuPerso& p = m.Etat().Persos(m.Perso(0, 32, 32, m.Fief()));

    void Ajouter(int16_t no, int32_t duree, int32_t dureeMax, int32_t proprietaire) {
        p.EffetTemp_Ajouter(no, duree, dureeMax, proprietaire);
    }
};

TEST_F(EffetsTempTest, AddingLengthensTheEffectOfTheSameOwner) {
    struct Cas {
        const char* nom;
        int32_t premiere, seconde, dureeMax;
        int32_t duree, max;
    } cas[] = {
        {"twice 5", 5, 5, -1, 10, 10},
        {"twice 5, at most 8", 5, 5, 8, 8, 8},
        {"a maximum above the sum does nothing", 5, 5, 12, 10, 10},
        {"permanent stays permanent", -1, 100, -1, -1, -1},
        {"a permanent addition makes it permanent", 10, -1, -1, -1, 10},
        {"a negative addition does not shorten it", 10, -5, -1, 10, 10},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        p.EffetTemp_Effacer_Tout();
        Ajouter(kRage, c.premiere, 3, 7);
        Ajouter(kRage, c.seconde, c.dureeMax, 7);
        ASSERT_EQ(p.Nombre_EffetsTemp(), 1);
        EXPECT_EQ(p.Definir_EffetTemp_Duree(1), c.duree);
        EXPECT_EQ(p.Definir_EffetTemp_DureeMax(1), c.max);
    }
}

TEST_F(EffetsTempTest, ANewEffectTakesItsDurationAsMaximumAndItsOwner) {
    int32_t proprietaire = -1;
    p.EffetTemp_Ajouter(kRage, 6, 20, proprietaire);
    EXPECT_EQ(proprietaire, p.Numero);  // the caller's variable names the character
    Ajouter(kRage, 6, 20, 3);          // another owner: another record
    ASSERT_EQ(p.Nombre_EffetsTemp(), 2);
    EXPECT_EQ(p.Definir_EffetTemp_DureeMax(1), 6);
    EXPECT_EQ(p.Definir_EffetTemp_Proprietaire(1), p.Numero);
    EXPECT_EQ(p.Definir_EffetTemp_Proprietaire(2), 3);
    // The effects count in the bonuses as soon as they are added.
    EXPECT_EQ(p.BonusMaxAttaque, p.MaxAttaque + 8);

    p.Definir_EffetTemp_Duree(1, 5000000);
    EXPECT_EQ(p.Definir_EffetTemp_Duree(1), 1000000);
    EXPECT_EQ(p.Definir_EffetTemp_DureeMax(1), 1000000);
    // Outside the list: nothing read, nothing written.
    p.Definir_EffetTemp_Duree(3, 4);
    EXPECT_EQ(p.Definir_EffetTemp_Duree(3), 0);
    p.EffetTemp_Effacer(0);
    EXPECT_EQ(p.Nombre_EffetsTemp(), 2);
}

TEST_F(EffetsTempTest, EffectsEndingTogetherEndInTheSamePass) {
    Ajouter(kRage, 1, -1, 1);
    Ajouter(kRage, 1, -1, 2);
    Ajouter(kRage, -1, -1, 3);
    Ajouter(kRage, 3, -1, 4);
    EXPECT_EQ(p.BonusMaxAttaque, p.MaxAttaque + 16);
    p.Gestion_Effets_Temporaires();
    ASSERT_EQ(p.Nombre_EffetsTemp(), 2);
    EXPECT_EQ(p.Definir_EffetTemp_Proprietaire(1), 3);
    EXPECT_EQ(p.Definir_EffetTemp_Duree(1), -1);
    EXPECT_EQ(p.Definir_EffetTemp_Proprietaire(2), 4);
    EXPECT_EQ(p.Definir_EffetTemp_Duree(2), 2);
    EXPECT_EQ(p.BonusMaxAttaque, p.MaxAttaque + 8);
    p.Gestion_Effets_Temporaires();
    p.Gestion_Effets_Temporaires();
    EXPECT_EQ(p.Nombre_EffetsTemp(), 1);
}

TEST_F(EffetsTempTest, AnEffectMarkedSoGivesItsObjectBackWhenItEnds) {
    Ajouter(kBouclierEffetsTemp, 1, -1, 1);
    Ajouter(kBouclierEffetsTemp, 4, -1, 2);
    Ajouter(kRage, 4, -1, 2);
    p.Gestion_Effets_Temporaires();  // expiry
    EXPECT_EQ(p.Objet_NombreType(kBouclierEffetsTemp), 1);
    p.EffetTemp_Effacer(1);  // removal
    EXPECT_EQ(p.Objet_NombreType(kBouclierEffetsTemp), 2);
    Ajouter(kBouclierEffetsTemp, 4, -1, 1);
    p.EffetTemp_Effacer_Tout();  // clearing
    EXPECT_EQ(p.Nombre_EffetsTemp(), 0);
    EXPECT_EQ(p.Objet_NombreType(kBouclierEffetsTemp), 3);
    EXPECT_EQ(p.Objet_NombreType(kRage), 0);
    EXPECT_EQ(p.BonusMaxDefense, p.MaxDefense);
}

// A record counted down from 0 reaches -1, the value that means permanent: it must end all the same
// (a weak striker's poison rounded to 0 would otherwise last for ever). Only a record permanent
// before the countdown stays.
TEST_F(EffetsTempTest, AnEffectOfDurationZeroEndsAtTheNextPass) {
    struct Cas {
        int32_t duree;
        int passesAvantLaFin;  // 0: never ends
    };
    for (const Cas c : {Cas{0, 1}, Cas{1, 1}, Cas{2, 2}, Cas{-1, 0}}) {
        SCOPED_TRACE(c.duree);
        p.EffetTemp_Effacer_Tout();
        Ajouter(kRage, c.duree, -1, 1);
        int passes = 0;
        while (p.Nombre_EffetsTemp() > 0 && passes < 5) {
            p.Gestion_Effets_Temporaires();
            ++passes;
        }
        EXPECT_EQ(p.Nombre_EffetsTemp() == 0 ? passes : 0, c.passesAvantLaFin);
    }
}

TEST_F(EffetsTempTest, AnObjectGivenBackToAFullInventoryLiesAtTheCharactersFeet) {
    int garde = 0;
    while (p.Objet_Ajouter_Inventaire_Fast(kSablier) && ++garde < 1000) {
    }
    ASSERT_TRUE(p.Inventaire_Plein());
    p.PositionX = 40;
    p.PositionY = 24;
    Ajouter(kBouclierEffetsTemp, 1, -1, 1);
    p.Gestion_Effets_Temporaires();
    EXPECT_EQ(p.Objet_NombreType(kBouclierEffetsTemp), 0);
    auto& tresors = m.Etat().Tresors;
    ASSERT_EQ(tresors.Count(), 1);
    EXPECT_EQ(tresors(1).X, 40);
    EXPECT_EQ(tresors(1).Y, 24);
    ASSERT_EQ(tresors(1).Nombre_Objets(), 1);
    EXPECT_EQ(tresors(1).Definir_Objet(1), kBouclierEffetsTemp);
}

TEST_F(EffetsTempTest, WritingTheNumberLeavesBlankRecordsToFill) {
    Ajouter(kRage, 4, -1, 2);
    Ajouter(kRage, 4, -1, 3);
    p.Nombre_EffetsTemp(2);  // the same number: nothing changes
    EXPECT_EQ(p.Definir_EffetTemp_Duree(2), 4);
    p.Nombre_EffetsTemp(3);
    ASSERT_EQ(p.Nombre_EffetsTemp(), 3);
    for (int16_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(p.Definir_EffetTemp_Numero(i), 0);
        EXPECT_EQ(p.Definir_EffetTemp_Duree(i), 0);
        EXPECT_EQ(p.Definir_EffetTemp_Proprietaire(i), p.Numero);
    }
    p.Nombre_EffetsRecharge(2);
    EXPECT_EQ(p.Nombre_EffetsRecharge(), 2);
    EXPECT_EQ(p.Definir_EffetsRecharge_Numero(2), 0);
}

TEST_F(EffetsTempTest, AnObjectWithThreeChargesServesThreeTimesInARow) {
    const auto& regles = m.Parametres();
    ASSERT_EQ(p.Objet_Equipe_BonusSup(p.Definir_Niveau_CompetenceObjets(0), 3), 3);
    // Each use adds the recharge time to the delay: no delay, 10 (3 − 1), 20 (3 − 2) are ready, 30 is not.
    for (int32_t delai : {0, 10, 20}) {
        SCOPED_TRACE(delai);
        EXPECT_EQ(p.EffetRecharge_TempRestant(kSablier), delai);
        EXPECT_TRUE(p.EffetRecharge_Pret(kSablier, regles));
        p.EffetRecharge_Ajouter(kSablier, 10);
    }
    EXPECT_EQ(p.Nombre_EffetsRecharge(), 1);
    EXPECT_FALSE(p.EffetRecharge_Pret(kSablier, regles));
    p.Gestion_Effets_Recharge();  // 29: floor(3 − 2.9) = 0
    EXPECT_FALSE(p.EffetRecharge_Pret(kSablier, regles));
    p.Gestion_Effets_Recharge();  // 28: floor(0.2)
    EXPECT_FALSE(p.EffetRecharge_Pret(kSablier, regles));
    p.Definir_EffetsRecharge_Duree(1, 19);
    EXPECT_TRUE(p.EffetRecharge_Pret(kSablier, regles));

    // One charge only: refused while any delay remains. No recharge time: always ready.
    p.EffetRecharge_Ajouter(kGourde, 1);
    EXPECT_FALSE(p.EffetRecharge_Pret(kGourde, regles));
    p.EffetRecharge_Ajouter(kRage, 50);
    EXPECT_TRUE(p.EffetRecharge_Pret(kRage, regles));
}

TEST_F(EffetsTempTest, DelaysEndingTogetherEndInTheSamePass) {
    p.EffetRecharge_Ajouter(kSablier, 1);
    p.EffetRecharge_Ajouter(kGourde, 1);
    p.EffetRecharge_Ajouter(kRage, 2);
    p.Gestion_Effets_Recharge();
    ASSERT_EQ(p.Nombre_EffetsRecharge(), 1);
    EXPECT_EQ(p.Definir_EffetsRecharge_Numero(1), kRage);
    EXPECT_EQ(p.Definir_EffetsRecharge_Duree(1), 1);
    EXPECT_EQ(p.EffetRecharge_TempRestant(kSablier), 0);
}

}  // namespace
