// Experience and levels: the triangular thresholds, the replay, the entry points and the bargained price.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "MondeTest.h"
#include "config/ClsJeuParam.h"
#include "characters/ClsJeuPerso.h"

namespace {

struct ExperienceTest : testing::Test {
    MondeTest m{4, 4};
    ClsJeuPerso& p = m.Etat().Persos(m.Perso(0, 32, 32));
};

// A new character given `experience` in life: `niveaux` levels, the level's threshold `debut` and the
// next one `seuil`, one point of maximum per level, and every level's bonuses refreshed.
void VerifierNiveauxVie(double experience, int32_t niveaux, double debut, double seuil) {
    MondeTest w(4, 4);
    ClsJeuPerso& q = w.Etat().Persos(w.Perso(0, 32, 32));
    const int32_t maxVie = q.MaxVie;
    q.ExpVie = experience;
    q.Gestion_Tous_Niveaux();
    EXPECT_EQ(q.NivVie, niveaux);
    EXPECT_EQ(q.MaxVie, maxVie + niveaux);
    EXPECT_DOUBLE_EQ(q.ExpNivVie, debut);
    EXPECT_DOUBLE_EQ(q.ExpNivPlusVie, seuil);
    EXPECT_EQ(q.BonusMaxVie, q.MaxVie);  // each level refreshed the bonuses
}

TEST_F(ExperienceTest, ThresholdsGrowTriangularly) {
    struct Cas {
        double experience;
        int32_t niveaux;
        double debut, seuil;
    } cas[] = {{19.9, 0, 0, 20}, {20, 1, 20, 60}, {45, 1, 20, 60}, {65, 2, 60, 120}, {200, 4, 200, 300}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.experience);
        VerifierNiveauxVie(c.experience, c.niveaux, c.debut, c.seuil);
    }
}

TEST_F(ExperienceTest, EachKindHasItsUnit) {
    p.ExpAttaque = 2400;  // 400, 1,200, 2,400
    p.ExpDefense = 749;   // 250, 750
    p.Definir_ExpRessources(2, 90);  // 15, 45, 90
    p.Definir_ExpObjets(1, 60);      // 20, 60
    const int32_t capacite = p.Definir_Carac_Ressources(2);
    p.Gestion_Tous_Niveaux();
    EXPECT_EQ(p.NivAttaque, 3);
    EXPECT_DOUBLE_EQ(p.ExpNivPlusAttaque, 4000);
    EXPECT_EQ(p.NivDefense, 1);
    EXPECT_EQ(p.Niveau_CompetenceRessources(2), 3);
    EXPECT_EQ(p.Definir_Carac_Ressources(2), capacite + 3);
    EXPECT_DOUBLE_EQ(p.Definir_ExpNivPlusRessources(2), 150);
    EXPECT_EQ(p.Niveau_CompetenceObjets(1), 2);
    EXPECT_DOUBLE_EQ(p.Progression_CompetenceObjet(1), 0);
    EXPECT_DOUBLE_EQ(p.Progression_Attaque(), 0);
}

TEST_F(ExperienceTest, NoExperienceWhenTheRaceGainsNone) {
    p.GainExperience = false;
    p.Energie = 50;
    p.Definir_Energie(10);
    EXPECT_DOUBLE_EQ(p.ExpEnergie, 0);
    p.ExpVie = 100;
    p.Gestion_Tous_Niveaux();
    EXPECT_EQ(p.NivVie, 0);
}

TEST_F(ExperienceTest, ANegativeAmountNeverRemovesALevel) {
    p.Energie = 50;
    p.Definir_Energie(20);  // 30: one level
    EXPECT_EQ(p.NivEnergie, 1);
    p.ExpEnergie = 5;
    p.Gestion_Tous_Niveaux();
    EXPECT_EQ(p.NivEnergie, 1);
    EXPECT_DOUBLE_EQ(p.Progression_Energie(), (5.0 - 20) / (60 - 20));
}

TEST_F(ExperienceTest, SpecialSkillExperience) {
    p.Attaque = 30;
    p.Gestion_Niveau_Comp_Speciale(2, 50);  // the smaller of 50 and the attack
    EXPECT_DOUBLE_EQ(p.Definir_ExpSpeciales(2), 12);
    p.Gestion_Niveau_Comp_Speciale(0, 100);
    EXPECT_DOUBLE_EQ(p.Definir_ExpSpeciales(0), 1.5);
    p.Gestion_Niveau_Comp_Speciale(3, 100);
    EXPECT_DOUBLE_EQ(p.Definir_ExpSpeciales(3), 2);
    p.Gestion_Niveau_Comp_Speciale(7, 100);  // outside the family: nothing, no crash
}

TEST_F(ExperienceTest, BargainedPrice) {
    struct Cas {
        int16_t marchandage;
        double prix;
        int32_t attendu;
    } cas[] = {
        {10, 100, 100}, {20, 100, 75}, {20, 5, 4}, {20, 6, 4}, {20, 2, 2},
        {20, 100000, 75000},  // the emperor's title costs more than 32,767
        {0, 100, 100},        // no bargaining skill at all: the price stands
    };
    for (const auto& c : cas) {
        p.Definir_Niveau_CompetenceSpeciales(3, c.marchandage);
        EXPECT_EQ(p.Prix_Marchandee(c.prix), c.attendu) << c.marchandage << " " << c.prix;
    }
}

}  // namespace

namespace {

// A one-handed shield of the melee skill that improves resistance 2 by 0.5 and adds 25 life, and a
// sword of the same skill that worsens that resistance.
void AjouterBouclier(DossierTest& d) {
    std::string objets = d.Lire("Donnees/Parametres_Objets.ini");
    objets +=
        "\n[Objet_43]\nNom=Rondache d'essai\nCategorie=0\nCompetence=2\nBonusResistance(2)=0.5\nBonusVie=25\nPrixVente=3\n"
        "\n[Objet_44]\nNom=Lame d'essai\nCategorie=0\nCompetence=2\nBonusResistance(2)=-0.3\nPrixVente=3\n";
    d.Ecrire("Donnees/Parametres_Objets.ini", objets);
}

TEST(ExperienceResistances, EquipmentThatImprovesTheResistanceLearnsFromTheBlowsTaken) {
    constexpr int16_t kBouclier = 42, kLame = 43;
    MondeTest m{4, 4, AjouterBouclier};
    ClsJeuParam& r = m.Parametres();
    ClsJeuPerso& p = m.Etat().Persos(m.Perso(0, 32, 32));
    int16_t indice = -1;
    for (int16_t k = 0; k < r.NombreResistances; ++k)
        if (r.Objet_BonusResistance(kBouclier, k) > 0) indice = k;
    ASSERT_GE(indice, 0);
    const int16_t competence = r.Objet_Competence(kBouclier);
    ASSERT_EQ(r.Objet_Competence(kLame), competence);

    // Not equipped: nothing is learnt.
    p.Objet_Inventaire_Charger(0, kBouclier, r);
    p.Gestion_Niveau_Resistances(indice, 40);
    EXPECT_DOUBLE_EQ(p.Definir_ExpObjets(competence), 0);

    ASSERT_TRUE(p.Objet_Equiper(0, r, true, false));
    ASSERT_TRUE(p.Bonus_Resistance(indice));
    ASSERT_EQ(p.BonusMaxVie, p.MaxVie + 25);
    // base maximum × damage ÷ effective maximum × 0.2 × the object's improvement, once for the shield.
    const double attendu = static_cast<double>(p.MaxVie) * 40 / p.BonusMaxVie * 0.2 * 0.5;
    p.Gestion_Niveau_Resistances(indice, 40);
    EXPECT_NEAR(p.Definir_ExpObjets(competence), attendu, 1e-9);
    // Another resistance teaches nothing.
    p.Gestion_Niveau_Resistances(static_cast<int16_t>(indice == 0 ? 1 : 0), 40);
    EXPECT_NEAR(p.Definir_ExpObjets(competence), attendu, 1e-9);
    // A second object of the skill that worsens the resistance takes nothing away.
    p.Objet_Inventaire_Charger(1, kLame, r);
    ASSERT_TRUE(p.Objet_Equiper(1, r, true, true));
    p.Gestion_Niveau_Resistances(indice, 40);
    EXPECT_NEAR(p.Definir_ExpObjets(competence), attendu + static_cast<double>(p.MaxVie) * 40 / p.BonusMaxVie * 0.1, 1e-9);
}

}  // namespace

namespace {

// A ring that raises the bounty skill (service 3 of the services file) and one that raises the
// resurrection skill (service 2), of the archery and armour skills.
void AjouterAnneauxPrime(DossierTest& d) {
    std::string objets = d.Lire("Donnees/Parametres_Objets.ini");
    objets +=
        "\n[Objet_43]\nNom=Anneau du chasseur\nCategorie=6\nCompetence=3\nBonusCompetencesServices(3)=2\nPrixVente=3\n"
        "\n[Objet_44]\nNom=Anneau du guérisseur\nCategorie=7\nCompetence=4\nBonusCompetencesServices(2)=2\nPrixVente=3\n";
    d.Ecrire("Donnees/Parametres_Objets.ini", objets);
}

TEST(ExperiencePrime, ABountyTeachesTheBountySkillByItsCoefficientAndTheObjectsThatRaiseIt) {
    constexpr int16_t kChasseur = 42, kGuerisseur = 43;
    MondeTest m{4, 4, AjouterAnneauxPrime};
    ClsJeuParam& r = m.Parametres();
    ClsJeuPerso& p = m.Etat().Persos(m.Perso(0, 32, 32));
    const int16_t competence = r.Objet_Competence(kChasseur);
    const int16_t autre = r.Objet_Competence(kGuerisseur);
    ASSERT_NE(competence, autre);
    // The bounty service's experience coefficient is 0.5 (Services.ini, [Service_3]).
    p.Gestion_Niveau_Prime(30);
    EXPECT_DOUBLE_EQ(p.Definir_ExpServices(1), 15);
    EXPECT_DOUBLE_EQ(p.Definir_ExpServices(0), 0);
    EXPECT_DOUBLE_EQ(p.Definir_ExpObjets(competence), 0);

    // The healer's ring alone raises another service: the objects learn nothing.
    p.Objet_Inventaire_Charger(0, kGuerisseur, r);
    ASSERT_TRUE(p.Objet_Equiper(0, r, true, false));
    p.Gestion_Niveau_Prime(30);
    EXPECT_DOUBLE_EQ(p.Definir_ExpServices(1), 30);
    EXPECT_DOUBLE_EQ(p.Definir_ExpObjets(competence), 0);

    // With the hunter's ring, its skill learns as much as the service skill.
    p.Objet_Inventaire_Charger(1, kChasseur, r);
    ASSERT_TRUE(p.Objet_Equiper(1, r, true, false));
    p.Gestion_Niveau_Prime(30);
    EXPECT_DOUBLE_EQ(p.Definir_ExpServices(1), 45);
    EXPECT_DOUBLE_EQ(p.Definir_ExpObjets(competence), 15);
    EXPECT_DOUBLE_EQ(p.Definir_ExpObjets(autre), 0);
}

}  // namespace

namespace {

// A builder's hammer that raises special skill 0 (construction) and a ram that raises special skill
// 1 (attacking buildings), of different object skills.
void AjouterOutilsSpeciaux(DossierTest& d) {
    std::string objets = d.Lire("Donnees/Parametres_Objets.ini");
    objets +=
        "\n[Objet_43]\nNom=Marteau du bâtisseur\nCategorie=0\nCompetence=1\nBonusCompetencesSpeciales(1)=5\nPrixVente=3\n"
        "\n[Objet_44]\nNom=Bélier d'essai\nCategorie=0\nCompetence=2\nBonusCompetencesSpeciales(2)=5\nPrixVente=3\n";
    d.Ecrire("Donnees/Parametres_Objets.ini", objets);
}

TEST(ExperienceSpeciale, TheEquipmentShareOfASpecialSkillIsItsOwnPerSkill) {
    constexpr int16_t kMarteau = 42, kBelier = 43;
    MondeTest m{4, 4, AjouterOutilsSpeciaux};
    ClsJeuParam& r = m.Parametres();
    ClsJeuPerso& p = m.Etat().Persos(m.Perso(0, 32, 32));
    const int16_t cMarteau = r.Objet_Competence(kMarteau), cBelier = r.Objet_Competence(kBelier);
    ASSERT_NE(cMarteau, cBelier);
    p.Objet_Inventaire_Charger(0, kMarteau, r);
    p.Objet_Inventaire_Charger(1, kBelier, r);
    ASSERT_TRUE(p.Objet_Equiper(0, r, true, false));
    ASSERT_TRUE(p.Objet_Equiper(1, r, true, true));
    // Construction: 0.00075 × 100 × 20 = 1.5 to the skill, a 0.05 share (0.075) to the hammer's skill.
    p.Gestion_Niveau_Comp_Speciale(0, 100);
    EXPECT_DOUBLE_EQ(p.Definir_ExpSpeciales(0), 1.5);
    EXPECT_NEAR(p.Definir_ExpObjets(cMarteau), 0.075, 1e-12);
    EXPECT_DOUBLE_EQ(p.Definir_ExpObjets(cBelier), 0);
    // Attacking buildings: 0.0025 × 100 × 20 = 5 to the skill and the whole of it to the ram's skill.
    p.Gestion_Niveau_Comp_Speciale(1, 100);
    EXPECT_DOUBLE_EQ(p.Definir_ExpSpeciales(1), 5);
    EXPECT_DOUBLE_EQ(p.Definir_ExpObjets(cBelier), 5);
    EXPECT_NEAR(p.Definir_ExpObjets(cMarteau), 0.075, 1e-12);
}

}  // namespace

TEST(ExperienceNiveaux, BeyondAThousandLevelsTheRestIsCountedAtOnce) {
    // Life from level 0: threshold i is 20 + 20 × (i + i × (i + 1) / 2), each one passed is a level.
    const auto seuil = [](double i) { return 20 + 20 * (i + i * (i + 1) / 2); };
    struct Cas {
        double experience;
        int32_t niveaux;
    } cas[] = {{seuil(999), 1000}, {seuil(1000) - 1, 1000}, {seuil(1000), 1001}, {seuil(49999) - 0.5, 49999},
               {seuil(49999), 50000}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.niveaux);
        VerifierNiveauxVie(c.experience, c.niveaux, seuil(c.niveaux - 1), seuil(c.niveaux));
    }
    // An edited file's experience of 4e43 (it took the reader minutes a level at a time): the level and
    // the maximum stop at the largest 32-bit value.
    MondeTest w(4, 4);
    ClsJeuPerso& q = w.Etat().Persos(w.Perso(0, 32, 32));
    q.ExpMoral = 4e43;
    q.Gestion_Tous_Niveaux();
    EXPECT_EQ(q.NivMoral, INT32_MAX);
    EXPECT_EQ(q.MaxMoral, INT32_MAX);
    EXPECT_GT(q.ExpNivPlusMoral, 4e43 - 1e30);
}

// Where a level is smaller than the reals' precision, the levels passed are settled for good: settling
// them again (a world file read back) changes neither the start of the level nor the next threshold.
TEST(ExperienceNiveaux, LevelsBeyondTheRealsPrecisionAreSettledForGood) {
    MondeTest w(4, 4);
    ClsJeuPerso& q = w.Etat().Persos(w.Perso(0, 32, 32));
    for (const double experience : {4e43, 6e46, 6.0000000000000008e46, 1e300, std::numeric_limits<double>::max()}) {
        SCOPED_TRACE(experience);
        q.ExpMoral = experience;
        q.Gestion_Tous_Niveaux();
        if (experience < std::numeric_limits<double>::max()) {
            EXPECT_GT(q.ExpNivPlusMoral, experience);
        }
        EXPECT_LE(q.ExpNivMoral, experience);
        const double debut = q.ExpNivMoral, seuil = q.ExpNivPlusMoral;
        q.Gestion_Tous_Niveaux();
        EXPECT_EQ(q.ExpNivMoral, debut);
        EXPECT_EQ(q.ExpNivPlusMoral, seuil);
        EXPECT_EQ(q.NivMoral, INT32_MAX);
    }
    // A level below 0 (an edited file) makes a threshold that falls: one level is passed, once.
    for (const int32_t niveau : {-1, -195}) {
        SCOPED_TRACE(niveau);
        q.ExpMoral = 0;
        q.NivMoral = niveau;
        q.ExpNivMoral = 1;
        q.ExpNivPlusMoral = 0;
        q.Gestion_Tous_Niveaux();
        EXPECT_EQ(q.NivMoral, niveau + 1);
        const int32_t max = q.MaxMoral;
        const double seuil = q.ExpNivPlusMoral;
        EXPECT_GT(seuil, 0);
        q.Gestion_Tous_Niveaux();
        EXPECT_EQ(q.NivMoral, niveau + 1);
        EXPECT_EQ(q.MaxMoral, max);
        EXPECT_EQ(q.ExpNivPlusMoral, seuil);
    }
}
