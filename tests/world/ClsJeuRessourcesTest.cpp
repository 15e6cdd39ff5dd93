// Resource deposits: their type, random type and what is left.
#include <gtest/gtest.h>

#include "MondeTest.h"
#include "base/Hasard.h"
#include "config/ClsJeuParam.h"
#include "world/state/ClsJeuRessources.h"

namespace {

// Default terrain resources: 0 forest (wood, 400), 1 rocks (stone, 300), 2 berry bushes (food, 200),
// 3 ore vein (ore, 250), 4 wild herbs (herbs, 120).
TEST(Gisement, DefinirTypeFillsTheDeposit) {
    MondeTest m(4, 4);
    ClsJeuRessources g;
    g.Definir_Type(1, m.Parametres());
    EXPECT_EQ(g.Nom, "Rochers");
    EXPECT_EQ(g.Apparence, 1);
    EXPECT_EQ(g.TypeRessource, 1);
    EXPECT_DOUBLE_EQ(g.Quantite, 300);
    EXPECT_DOUBLE_EQ(g.MaxQuantite, 300);
    EXPECT_TRUE(g.Visible());
    g.Quantite = 0;
    EXPECT_FALSE(g.Visible());
    // A partly used deposit shows that the call sets the quantity rather than adding to it: 300,
    // not 420.
    g.Quantite = 120;
    g.Definir_Type(1, m.Parametres());  // refilled
    EXPECT_DOUBLE_EQ(g.Quantite, 300);
}

TEST(Gisement, RandomTypeRoundsToTheNearestAndFoldsTheTopOntoZero) {
    // The draw is multiplied by the 5 types, then rounded. Type 0 receives the draws up to 0.1 and
    // those above 0.9, which together give it the same fifth as the other types.
    MondeTest m(4, 4);
    struct Cas {
        float r;
        int32_t type;
    } cas[] = {
        {0.05f, 0},  // 0.25
        {0.3f, 2},   // 1.5 → 2
        {0.5f, 2},   // 2.5 → 2 (halves to even)
        {0.7f, 4},   // 3.5 → 4
        {0.85f, 4},  // 4.25
        {0.95f, 0},  // 4.75 → 5, past the last type
    };
    for (const auto& c : cas) {
        ostra::Hasard::Scripter({c.r});
        ClsJeuRessources g;
        g.Definir_Type_Aleatoire(m.Parametres());
        EXPECT_EQ(g.Apparence, c.type) << c.r;
        // A positive quantity shows the deposit was filled, not merely given its index.
        EXPECT_GT(g.Quantite, 0);
    }
    // The scripted draws are shared state, so they are dropped before another test runs.
    ostra::Hasard::Reinitialiser();
}

TEST(Gisement, WithOneTypeEveryDepositIsOfTypeZero) {
    MondeTest m(4, 4, [](DossierTest& d) {
        std::string texte = d.Lire("Donnees/Parametres_Ressources.ini");
        // Erases from the second section to the end of the file, leaving one terrain resource.
        texte.erase(texte.find("[TerrainRessource_2]"));
        d.Ecrire("Donnees/Parametres_Ressources.ini", texte);
    });
    ASSERT_EQ(m.Parametres().NombreTerrainRessource, 1);
    // With one type the draw itself is rounded: 0.5 goes to the even 0, and 0.99 goes to 1, past
    // the last type, and folds back to 0.
    for (float r : {0.0f, 0.49f, 0.5f, 0.99f}) {
        ostra::Hasard::Scripter({r});
        ClsJeuRessources g;
        g.Definir_Type_Aleatoire(m.Parametres());
        EXPECT_EQ(g.Apparence, 0) << r;
    }
    ostra::Hasard::Reinitialiser();
}

}  // namespace
