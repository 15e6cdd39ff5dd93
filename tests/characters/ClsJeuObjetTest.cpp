// Object slots: loading an object type, unloading a unit, the marker, and the cost flag.
#include <gtest/gtest.h>

#include "MondeTest.h"
#include "characters/ClsJeuObjet.h"
#include "config/ClsJeuParam.h"

namespace {

// Three objects added after the 42 of the default set: a free one, one costing 5 of no resource, one
// costing 5 units of resource 2 (stone) per blow.
void AjouterObjetsDeTest(DossierTest& d) {
    std::string objets = d.Lire("Donnees/Parametres_Objets.ini");
    objets += "\n[Objet_43]\nNom=Caillou\n"
              "\n[Objet_44]\nNom=Fronde vide\nPerteRessourceIndice=0\nPerteRessourceQuantite=5\n"
              "\n[Objet_45]\nNom=Fronde\nPerteRessourceIndice=2\nPerteRessourceQuantite=5\nBonusDeplacement=2.5\n";
    d.Ecrire("Donnees/Parametres_Objets.ini", objets);
}

TEST(ClsJeuObjet, InitMakesAnEmptySlotWithListsSizedByTheRules) {
    MondeTest m(4, 4);
    ClsJeuObjet o;
    o.Init(m.Parametres());
    EXPECT_EQ(o.Numero, -1);
    EXPECT_EQ(o.Nombre, 0);
    EXPECT_EQ(o.PerteRessourceIndice, -1);
    EXPECT_FALSE(o.Actif());
    EXPECT_FALSE(o.PerteSiAttaque);
}

TEST(ClsJeuObjet, ChargerCopiesTheTypeAndDechargerTakesOneUnit) {
    MondeTest m(4, 4);
    ClsJeuObjet o;
    o.Init(m.Parametres());
    o.Charger(7, m.Parametres());  // Ragoût: 4 food and 1 herbs to make, used up once eaten
    EXPECT_EQ(o.Numero, 7);
    EXPECT_EQ(o.Nombre, 1);
    EXPECT_EQ(o.Nom, "Ragoût");
    EXPECT_EQ(o.Param_PrixRessources(2), 4);
    EXPECT_EQ(o.Param_PrixRessources(4), 1);
    EXPECT_EQ(o.Param_PrixRessources(0), 0);
    EXPECT_EQ(o.Param_PrixRessources(7), 0);  // outside the list (7 resources)
    EXPECT_TRUE(o.UtilisationUnique);
    EXPECT_TRUE(o.PerteSiAttaque);  // used up is a cost
    o.Nombre = 3;
    o.Decharger();
    EXPECT_EQ(o.Nombre, 2);
    EXPECT_EQ(o.Nom, "Ragoût");
    EXPECT_EQ(o.Param_PrixRessources(2), 4);
    o.Nombre = 1;
    o.Decharger();
    EXPECT_EQ(o.Numero, -1);
    EXPECT_EQ(o.Nombre, 0);
    EXPECT_EQ(o.Nom, "");
    EXPECT_EQ(o.PerteRessourceIndice, -1);
    EXPECT_FALSE(o.UtilisationUnique);
    EXPECT_EQ(o.Param_PrixRessources(2), 0);
    o.Decharger();  // an empty slot stays empty
    EXPECT_EQ(o.Numero, -1);
}

TEST(ClsJeuObjet, ActifWritesOnlyTheMarker) {
    MondeTest m(4, 4);
    ClsJeuObjet o;
    o.Init(m.Parametres());
    o.Actif(true);
    EXPECT_FALSE(o.Actif());
    EXPECT_EQ(o.Nom, "Temp");
    o.Actif(false);
    EXPECT_EQ(o.Nom, "");
}

TEST(ClsJeuObjet, ACostNeedsAResourceToBeACost) {
    MondeTest m(4, 4, AjouterObjetsDeTest);
    struct Cas {
        int16_t objet;
        bool perte;
    } cas[] = {{42, false}, {43, false}, {44, true}, {6, true}, {0, false}};
    for (const auto& c : cas) {
        ClsJeuObjet o;
        o.Init(m.Parametres());
        o.Charger(c.objet, m.Parametres());
        EXPECT_EQ(o.PerteSiAttaque, c.perte) << o.Nom;
    }
    ClsJeuObjet fronde;
    fronde.Init(m.Parametres());
    fronde.Charger(44, m.Parametres());
    EXPECT_EQ(fronde.PerteRessourceIndice, 1);
    EXPECT_EQ(fronde.BonusDeplacement, 2);  // 2.5 rounds to even
}

TEST(ClsJeuObjet, ServiceListHasOneEntryFewerThanTheServices) {
    MondeTest m(4, 4, [](DossierTest& d) {
        std::string objets = d.Lire("Donnees/Parametres_Objets.ini");
        objets += "\n[Objet_43]\nNom=Grimoire\nBonusCompetencesServices(2)=4\nBonusCompetencesServices(3)=6\n";
        d.Ecrire("Donnees/Parametres_Objets.ini", objets);
    });
    ASSERT_EQ(m.Parametres().NombreServices, 3);
    ClsJeuObjet o;
    o.Init(m.Parametres());
    o.Charger(42, m.Parametres());
    EXPECT_EQ(o.Param_BonusCompetencesServices(0), 4);
    EXPECT_EQ(o.Param_BonusCompetencesServices(1), 6);
    EXPECT_EQ(o.Param_BonusCompetencesServices(2), 0);  // no third service skill
}

TEST(ClsJeuObjet, EachListEndsAtItsOwnSize) {
    // The first and last entry of every list set: one past the end of a list reads 0, not the first
    // entry of the list after it, and an emptied slot keeps lists of the same sizes.
    MondeTest m(4, 4, [](DossierTest& d) {
        std::string objets = d.Lire("Donnees/Parametres_Objets.ini");
        objets += "\n[Objet_43]\nNom=Tout\nPrixRessources(1)=11\nPrixRessources(7)=17\n"
                  "BonusCompetencesSpeciales(1)=21\nBonusCompetencesSpeciales(4)=24\n"
                  "BonusCompetencesRessources(1)=31\nBonusCompetencesRessources(7)=37\n"
                  "BonusCompetencesServices(2)=41\nBonusCompetencesServices(3)=42\n"
                  "BonusCompetencesObjets(1)=51\nBonusCompetencesObjets(6)=56\n"
                  "GainRessource(1)=1.5\nGainRessource(7)=-2.25\n";
        d.Ecrire("Donnees/Parametres_Objets.ini", objets);
    });
    ASSERT_EQ(m.Parametres().NombreRessources, 7);
    ASSERT_EQ(m.Parametres().NombreCompetencesSpeciales, 4);
    ASSERT_EQ(m.Parametres().NombreServices, 3);
    ASSERT_EQ(m.Parametres().NombreCompetencesObjets, 6);
    ClsJeuObjet o;
    o.Init(m.Parametres());
    for (int tour = 0; tour < 2; ++tour) {
        o.Charger(42, m.Parametres());
        struct Cas {
            int16_t (ClsJeuObjet::*liste)(int16_t) const;
            int16_t dernier, premiere, derniere;
        } cas[] = {
            {&ClsJeuObjet::Param_PrixRessources, 6, 11, 17},
            {&ClsJeuObjet::Param_BonusCompetencesSpeciales, 3, 21, 24},
            {&ClsJeuObjet::Param_BonusCompetencesRessources, 6, 31, 37},
            {&ClsJeuObjet::Param_BonusCompetencesServices, 1, 41, 42},
            {&ClsJeuObjet::Param_BonusCompetencesObjets, 5, 51, 56},
        };
        for (const auto& c : cas) {
            SCOPED_TRACE(::testing::Message() << "tour " << tour << ", premiere " << c.premiere);
            EXPECT_EQ((o.*c.liste)(-1), 0);
            EXPECT_EQ((o.*c.liste)(0), c.premiere);
            EXPECT_EQ((o.*c.liste)(c.dernier), c.derniere);
            EXPECT_EQ((o.*c.liste)(static_cast<int16_t>(c.dernier + 1)), 0);
        }
        // The resource gains, kept in the same block after the lists.
        EXPECT_EQ(o.Param_GainRessource(-1), 0.0f);
        EXPECT_EQ(o.Param_GainRessource(0), 1.5f);
        EXPECT_EQ(o.Param_GainRessource(1), 0.0f);
        EXPECT_EQ(o.Param_GainRessource(6), -2.25f);
        EXPECT_EQ(o.Param_GainRessource(7), 0.0f);
        EXPECT_EQ(ClsJeuObjet(o).Param_GainRessource(6), -2.25f);
        o.Decharger();
        for (const auto& c : cas) {
            EXPECT_EQ((o.*c.liste)(0), 0);
            EXPECT_EQ((o.*c.liste)(c.dernier), 0);
        }
        EXPECT_EQ(o.Param_GainRessource(0), 0.0f);
        EXPECT_EQ(o.Param_GainRessource(6), 0.0f);
    }
}

TEST(ClsJeuObjet, ASlotNeverLoadedReadsZeroAndItsCopiesLoadOnTheirOwn) {
    // Object 7 (Ragoût) costs 4 of resource 3 and 1 of resource 5; the empty slot and its copies read 0
    // in every list until loaded, and loading a copy leaves the slot it was copied from as it was.
    MondeTest m(4, 4);
    ClsJeuObjet vide;
    vide.Init(m.Parametres());
    const int16_t n = m.Parametres().NombreRessources;
    for (int16_t i = -1; i <= n; ++i) {
        EXPECT_EQ(vide.Param_PrixRessources(i), 0) << i;
        EXPECT_EQ(vide.Param_BonusCompetencesRessources(i), 0) << i;
        EXPECT_EQ(vide.Param_GainRessource(i), 0.0f) << i;
    }
    ClsJeuObjet copie = vide;
    copie.Charger(7, m.Parametres());
    EXPECT_EQ(copie.Param_PrixRessources(2), 4);
    EXPECT_EQ(copie.Param_PrixRessources(4), 1);
    EXPECT_EQ(vide.Param_PrixRessources(2), 0);
    // Loaded, emptied, copied and loaded again: the lists stay of the rules' sizes.
    copie.Decharger();
    ClsJeuObjet encore = copie;
    encore.Charger(7, m.Parametres());
    EXPECT_EQ(encore.Param_PrixRessources(2), 4);
    EXPECT_EQ(encore.Param_PrixRessources(n), 0);
    EXPECT_EQ(copie.Param_PrixRessources(2), 0);
}

}  // namespace
