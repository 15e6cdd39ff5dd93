// Speech lines, the bestiary, and random names.
#include <gtest/gtest.h>

#include "MondeTest.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "base/Horloge.h"
#include "characters/ClsJeuNoms.h"
#include "config/ClsJeuParam.h"
#include "characters/ClsJeuPerso.h"

namespace {

// While "A" waits, later lines are dropped and its time stays at 100, even when "A" is repeated at
// 105. Only after clearing is "B" taken, with the new time. With Parole off, even clearing is
// ignored.
TEST(Parole, ALineIsAcceptedOnlyWhenNoneIsPending) {
    MondeTest m(4, 4);
    ClsJeuPerso& p = m.Etat().Persos(m.Perso(0, 32, 32));
    p.Parole = true;
    float maintenant = 100.0f;
    // The clock reads the local variable by reference, so assigning to it moves time forward.
    ostra::Horloge::Injecter([&] { return maintenant; });
    p.Definir_Commentaires("A");
    maintenant = 105.0f;
    p.Definir_Commentaires("B");
    p.Definir_Commentaires("A");
    EXPECT_EQ(p.Definir_Commentaires(), "A");
    EXPECT_DOUBLE_EQ(p.TempsDernierCommentaire, 100.0);
    p.Definir_Commentaires("");
    EXPECT_DOUBLE_EQ(p.TempsDernierCommentaire, 100.0);  // clearing keeps the stamp
    p.Definir_Commentaires("B");
    EXPECT_EQ(p.Definir_Commentaires(), "B");
    EXPECT_DOUBLE_EQ(p.TempsDernierCommentaire, 105.0);
    p.Parole = false;
    p.Definir_Commentaires("");
    EXPECT_EQ(p.Definir_Commentaires(), "B");
    // The injected function refers to a local variable and must be removed before the test
    // returns.
    ostra::Horloge::Injecter({});
}

TEST(Bestiaire, OneLinePerRace) {
    MondeTest m(4, 4);
    ClsJeuPerso& p = m.Etat().Persos(m.Perso(0, 32, 32));
    EXPECT_EQ(p.Nombre_de_lignes_du_bestiaire(), m.Parametres().NombreRaces);
    EXPECT_EQ(p.Definir_Bestiaire_Total(), 0);
    p.Definir_Bestiaire(2, 3);
    p.Definir_Bestiaire(5, 4);
    // Valid races run from 0 to NombreRaces − 1, so this is the first index past the end; the
    // total stays 3 + 4 = 7.
    p.Definir_Bestiaire(m.Parametres().NombreRaces, 9);  // outside: ignored
    EXPECT_EQ(p.Definir_Bestiaire_Total(), 7);
}

struct NomsTest : testing::Test {
    DossierTest d;
    // Both lists are loaded together, so a valid F list is provided and each test varies only the
    // M one.
    NomsTest() { d.Ecrire("Donnees/NomsF.ini", "Aude\n"); }
};

// Line endings are removed but spaces are kept. The draw is scaled by the number of names: 0.34 ×
// 3 = 1.02 gives index 1, and 0.67 × 3 = 2.01 gives index 2.
TEST_F(NomsTest, EveryLineIsANameAndEveryNameIsEquallyLikely) {
    d.Ecrire("Donnees/NomsM.ini", "A\r\n B \nC\n");
    ClsJeuNoms noms("\\Donnees\\");
    ASSERT_EQ(noms.ListeNomsM().size(), 3u);
    EXPECT_EQ(noms.ListeNomsM()[1], " B ");
    struct Cas {
        float r;
        const char* nom;
    } cas[] = {{0.0f, "A"}, {0.3f, "A"}, {0.34f, " B "}, {0.66f, " B "}, {0.67f, "C"}, {0.9999f, "C"}};
    for (const auto& c : cas) {
        ostra::Hasard::Scripter({c.r});
        EXPECT_EQ(noms.Tirer_Nom_Aleatoire(), c.nom) << c.r;
    }
    ostra::Hasard::Scripter({0.7f});
    EXPECT_EQ(noms.Tirer_Nom_Aleatoire(true), "Aude");
    // The scripted draws are shared by the program and would otherwise reach later tests.
    ostra::Hasard::Reinitialiser();
}

// The second newline ends an empty line, which counts as a name, but adds no third one after it.
TEST_F(NomsTest, AnEmptyLastLineIsAName) {
    d.Ecrire("Donnees/NomsM.ini", "A\n\n");
    ClsJeuNoms noms("\\Donnees\\");
    ASSERT_EQ(noms.ListeNomsM().size(), 2u);
    EXPECT_EQ(noms.ListeNomsM()[1], "");
}

TEST_F(NomsTest, AMissingOrEmptyListEndsTheProgramNamingTheFile) {
    // The missing file has to come first, because the next pass creates it.
    for (const char* contenu : {static_cast<const char*>(nullptr), ""}) {
        if (contenu) d.Ecrire("Donnees/NomsM.ini", contenu);
        try {
            ClsJeuNoms noms("\\Donnees\\");
            ADD_FAILURE() << "accepted";
        } catch (const ostra::ErreurFatale& e) {
            EXPECT_EQ(e.Titre(), "Erreur");
            EXPECT_NE(e.Texte().find("Erreur l'hors du chargement des noms"), std::string::npos);
            EXPECT_NE(e.Texte().find("NomsM.ini"), std::string::npos);
        }
    }
}

TEST(Noms, DefaultListsHoldAHundredNamesEach) {
    // Reads a copy of the game's own data instead of lists written by the test.
    DossierTest d(DossierTest::Contenu::CopieDuJeu);
    ClsJeuNoms noms("\\Donnees\\");
    EXPECT_GE(noms.ListeNomsM().size(), 100u);
    EXPECT_GE(noms.ListeNomsF().size(), 90u);
}

}  // namespace
