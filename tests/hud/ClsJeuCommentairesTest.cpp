// The comment catalogue: which text a character gets for a comment type, and the two settings written back.
#include "characters/ClsJeuCommentaires.h"

#include <gtest/gtest.h>

#include "MondeTest.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsFicINI.h"

namespace {

// Types 0..5 of a small catalogue: type 1 has three texts, type 4 two, type 2 none (no section at all).
constexpr const char* kCatalogue =
    "[Commentaires]\nAfficher=1\nDuree=8\nDureeMin=0.02\nDureeMax=0.2\nDureeIntervale=0.01\nCouleur=255\n"
    "DecalageX=3\nDecalageY=-12\nNombreTypeMessages=6\nNombreMaxMessagesParType=3\n"
    "[Commentaires_1]\nNombreMessages=1\nMessage(1)=zéro\n"
    "[Commentaires_2]\nNombreMessages=3\nMessage(1)=un-a\nMessage(2)=un-b\nMessage(3)=un-c\n"
    "[Commentaires_5]\nNombreMessages=2\nMessage(1)=quatre-a\nMessage(2)=quatre-b\n";

// The order of the members matters: monde is built first and loads the catalogue written by its
// edit function, then c and perso bind to objects inside it.
struct Catalogue : ::testing::Test {
    MondeTest monde{8, 8, [](DossierTest& d) { d.Ecrire("Donnees/Francais/Commentaires.ini", kCatalogue); }};
    ClsJeuCommentaires& c = *monde.Etat().Commentaires;
    ClsJeuPerso& perso = monde.Etat().Persos(monde.Perso(0, 10, 10, monde.Fief()));
    // Clears scripted numbers a test has not used up, so they cannot reach the next test.
    void TearDown() override { ostra::Hasard::Reinitialiser(); }
};

// Duree is written in hundredths, so 8 becomes 0.08, while the other durations are taken as they
// stand.
TEST_F(Catalogue, ReadsTheSettingsAndTheTexts) {
    EXPECT_TRUE(c.Definir_Afficher());
    EXPECT_FLOAT_EQ(c.Duree, 0.08f);
    EXPECT_FLOAT_EQ(c.Definir_DureeMin(), 0.02f);
    EXPECT_FLOAT_EQ(c.Definir_DureeMax(), 0.2f);
    EXPECT_FLOAT_EQ(c.Definir_DureeIntervale(), 0.01f);
    EXPECT_EQ(c.Couleur, 255);
    EXPECT_EQ(c.DecalageX, 3);
    EXPECT_EQ(c.DecalageY, -12);
    EXPECT_EQ(c.NombreTypeMessages(), 6);
    EXPECT_EQ(c.NombreMessages(1), 3);
    // Type t is read from section t + 1. Type 2 has no section and type 6 lies past the last type,
    // 5; both count 0 texts instead of failing.
    EXPECT_EQ(c.NombreMessages(2), 0);
    EXPECT_EQ(c.NombreMessages(6), 0);
}

// The draws sit just on either side of the limits: 0.333 × 3 = 0.999 gives index 0, and 0.334 × 3
// = 1.002 gives index 1.
TEST_F(Catalogue, EachTextOfATypeHasAThirdOfTheDraws) {
    // floor(u × 3): [0, 1/3) → first, [1/3, 2/3) → second, [2/3, 1) → third.
    const struct { float u; const char* texte; } cas[] = {
        {0.0f, "un-a"}, {0.333f, "un-a"}, {0.334f, "un-b"}, {0.666f, "un-b"}, {0.667f, "un-c"}, {0.9999f, "un-c"}};
    for (const auto& k : cas) {
        ostra::Hasard::Scripter({k.u});
        EXPECT_EQ(c.Message(1, perso), k.texte) << k.u;
    }
}

TEST_F(Catalogue, NegativeTypeAndEmptyTypesGiveNoText) {
    ostra::Hasard::Scripter({0.5f});
    EXPECT_EQ(c.Message(-1, perso), "");
    EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), 1u) << "a negative type draws no number";
    EXPECT_EQ(c.Message(2, perso), "");   // no section
    EXPECT_EQ(c.Message(6, perso), "");   // beyond the catalogue
    EXPECT_EQ(c.Message(400, perso), "");
}

// Index 4 counts from 0 and means section 5. The draw gives floor(0.75 × 2) = 1, the second text.
// Type 2 has no text of its own and 33 is outside the catalogue, yet both speak, because the set
// is used in place of the type asked for.
TEST_F(Catalogue, ARaceSetReplacesEveryType) {
    // A race naming section 5 speaks the texts of type 4 for every event.
    perso.CommentairesSpecifique = true;
    perso.CommentairesSpecifiqueIndice = 4;
    for (int type : {0, 1, 2, 33}) {
        // Scripted anew for each type, as a draw uses the number up.
        ostra::Hasard::Scripter({0.75f});
        EXPECT_EQ(c.Message(type, perso), "quatre-b") << type;
    }
    EXPECT_EQ(c.Message(-1, perso), "") << "a negative type stays silent even with a set of its own";
}

// Both setters write to the file at once, in its own units: 0.15 is stored as 15 and false as 0.
TEST_F(Catalogue, SettingsAreWrittenBackAndReadAtTheNextStart) {
    c.Definir_Duree(0.15f);
    c.Definir_Afficher(false);
    ClsFicINI ini(ClsFicINI::Journal::Garder);
    ini.Fichier = ini.Chemin + "Francais\\Commentaires";
    ini.Section = "Commentaires";
    EXPECT_EQ(ini.Parametre("Duree"), "15");
    EXPECT_EQ(ini.Parametre("Afficher"), "0");
    // A second catalogue read from the same folder shows that the values come from the file and
    // not from c's memory.
    const ClsJeuCommentaires relu(ini.Chemin, "Francais\\");
    EXPECT_FLOAT_EQ(relu.Duree, 0.15f);
    EXPECT_FALSE(relu.Definir_Afficher());
}

// The second text exceeds the capacity of 1. Loading happens while MondeTest is constructed, so
// the constructor is what throws.
TEST(CatalogueRefus, MoreTextsThanTheCapacityIsRefusedAtLoad) {
    EXPECT_THROW(MondeTest(8, 8, [](DossierTest& d) {
                     d.Ecrire("Donnees/Francais/Commentaires.ini",
                              "[Commentaires]\nNombreTypeMessages=1\nNombreMaxMessagesParType=1\n"
                              "[Commentaires_1]\nNombreMessages=2\nMessage(1)=a\nMessage(2)=b\n");
                 }),
                 ostra::ErreurFatale);
}

TEST(CatalogueDuJeu, EveryTypeTheGameRaisesHasTexts) {
    MondeTest monde(4, 4);
    const auto& c = *monde.Etat().Commentaires;
    // Stops the test if the catalogue is too short, since the highest type asked for below is 47.
    ASSERT_GE(c.NombreTypeMessages(), 48);
    for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26, 27,
                     28, 29, 30, 31, 33, 34, 38, 39, 44, 45, 46, 47})
        EXPECT_GT(c.NombreMessages(type), 0) << type;
}

}  // namespace
