// The terrain grid: the cell under a point, the queries at the grid's edges, the settings file.
#include <gtest/gtest.h>

#include <string>

#include "MondeTest.h"
#include "base/Erreurs.h"
#include "config/ClsFicINI.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuMonde.h"

namespace {

// Default terrain types: 0 earth, 1 grass, 2 forest (0.7), 3 water (0.4, not buildable, sprite
// shifted 6 down), 4 rock, 5 road. A 20 × 15 grid of 32-pixel cells has cells 0..336.
constexpr int16_t kEau = 3;

TEST(TerrainIndice, RoundsToTheNearestCellHalvesToEven) {
    MondeTest m(20, 15);
    const auto& monde = m.Monde();
    struct Cas {
        int32_t x, y, indice;
    } cas[] = {
        {16, 0, 0},      // 0.5 → 0
        {48, 0, 2},      // 1.5 → 2
        {47, 0, 1},      // 1.47 → 1
        {80, 48, 42},    // column 2.5 → 2, row 1.5 → 2: 2 × 20 + 2
        {0, -17, -20},   // more than half a cell above the map: row −1
        {640, 0, 20},    // column Largeur is the first cell of the next row
    };
    for (const auto& c : cas) EXPECT_EQ(monde.TerrainIndice(c.x, c.y), c.indice) << c.x << "," << c.y;
}

TEST(RequetesDeCase, FirstAndLastCellsCountAsOutside) {
    MondeTest m(20, 15);
    m.Terrain(kEau, 0, 0, 0, 0);         // cell 0
    m.Monde().Param_TerrainCategorie(336, kEau);  // the last cell
    m.Monde().Param_TerrainCategorie(335, kEau);  // the one before it
    const auto& monde = m.Monde();
    EXPECT_FALSE(monde.Constructible(0, 0, 0, 0));
    EXPECT_FLOAT_EQ(monde.CoefVitesseSimple(0, 0), 1.0f);
    EXPECT_EQ(monde.ImgDecalageY(0, 0), 0);
    EXPECT_FALSE(monde.Constructible(512, 512, 0, 0));  // row 16, column 16: 336
    EXPECT_FLOAT_EQ(monde.CoefVitesseSimple(512, 512), 1.0f);
    EXPECT_FLOAT_EQ(monde.CoefVitesseSimple(480, 512), 0.4f);  // 335 is inside
    EXPECT_EQ(monde.ImgDecalageY(480, 512), 6);
    EXPECT_FLOAT_EQ(monde.CoefVitesseSimple(0, -17), 1.0f);  // negative index
    EXPECT_FALSE(monde.Constructible(0, -17, 0, 0));
}

TEST(RequetesDeCase, TerrainUnderAPointInsideTheGrid) {
    MondeTest m(20, 15);
    m.Terrain(kEau, 3, 2, 3, 2).Terrain(2, 4, 2, 4, 2);
    const auto& monde = m.Monde();
    EXPECT_FALSE(monde.Constructible(96, 64, 0, 0));
    EXPECT_FLOAT_EQ(monde.CoefVitesseSimple(96, 64), 0.4f);
    EXPECT_FLOAT_EQ(monde.CoefVitesseSimple(128, 64), 0.7f);
    EXPECT_FLOAT_EQ(monde.CoefVitesseSimple(111, 64), 0.4f);  // 3.47 rounds to column 3
    EXPECT_FLOAT_EQ(monde.CoefVitesseSimple(112, 64), 0.7f);  // 3.5 rounds to even 4
    EXPECT_TRUE(monde.Constructible(128, 64, 0, 0));
    EXPECT_FALSE(monde.Param_TerrainAnimation(2 * 20 + 3));
}

TEST(RequetesDeCase, AnimationFollowsTheCellsType) {
    MondeTest m(20, 15, [](DossierTest& d) {
        std::string terrain = d.Lire("Donnees/Francais/Terrain.ini");
        const auto pos = terrain.find("[Terrain_3]");
        terrain.replace(terrain.find("Animation=0", pos), 11, "Animation=1");
        d.Ecrire("Donnees/Francais/Terrain.ini", terrain);
    });
    m.Terrain(kEau, 3, 2, 3, 2).Terrain(2, 4, 2, 4, 2);
    EXPECT_TRUE(m.Monde().Param_TerrainAnimation(2 * 20 + 3));
    EXPECT_FALSE(m.Monde().Param_TerrainAnimation(2 * 20 + 4));
    EXPECT_FALSE(m.Monde().Param_TerrainAnimation(-1));
}

TEST(RequetesDeCase, ColumnLargeurLandsOnTheNextRow) {
    MondeTest m(20, 15);
    m.Terrain(kEau, 0, 1, 0, 1);  // row 1, column 0: index 20
    EXPECT_FALSE(m.Monde().Constructible(640, 0, 0, 0));
    EXPECT_TRUE(m.Monde().Constructible(608, 0, 0, 0));
}

TEST(Constructible, RectangleSamplesOneCellApartFromTheCorner) {
    MondeTest m(20, 15);
    m.Terrain(kEau, 3, 3, 3, 3);  // only the cell of (96, 96)
    const auto& monde = m.Monde();
    // 60 × 60 from (32, 32): samples at columns and rows 1 and 2; the far corner (92, 92) is not tested.
    EXPECT_TRUE(monde.Constructible(32, 32, 60, 60));
    // 64 × 64: a multiple of the cell size, so the far edge (96, 96) is sampled.
    EXPECT_FALSE(monde.Constructible(32, 32, 64, 64));
    // A rectangle that reaches the first cell fails.
    EXPECT_FALSE(monde.Constructible(0, 0, 40, 0));
    EXPECT_TRUE(monde.Constructible(0, 32, 40, 0));  // (0, 32) is cell 20, inside
}

TEST(CoefVitesse, GroundWithoutEffectLeavesTheCharacterAlone) {
    MondeTest m(20, 15);
    m.Terrain(2, 3, 2, 3, 2);
    const int32_t f = m.Fief();
    const int32_t p = m.Perso(0, 96, 64, f);
    auto& perso = m.Etat().Persos(p);
    // No resistance nor effect is asked of the character: neither is reached on plain ground.
    EXPECT_FLOAT_EQ(m.Monde().CoefVitesse(perso, 96, 64), 0.7f);
    EXPECT_FLOAT_EQ(m.Monde().CoefVitesse(perso, 0, 0), 1.0f);
}

TEST(CoefVitesse, GroundWithAnEffectGivesItToCharactersThatDoNotResistIt) {
    // Forest poisons: object 31 of the file (poison, resistance 3, 10 passes).
    MondeTest m(20, 15, [](DossierTest& d) {
        std::string terrain = d.Lire("Donnees/Francais/Terrain.ini");
        const auto pos = terrain.find("[Terrain_2]\nNom=Forêt\nEffet=0");
        ASSERT_NE(pos, std::string::npos);
        terrain.replace(terrain.find("Effet=0", pos), 7, "Effet=31");
        d.Ecrire("Donnees/Francais/Terrain.ini", terrain);
    });
    EXPECT_EQ(m.Monde().TypeTerrainParam(2).Effet, 30);
    EXPECT_EQ(m.Monde().TypeTerrainParam(1).Effet, -1);
    m.Terrain(2, 3, 2, 3, 2);
    const int32_t f = m.Fief();
    auto& p = m.Etat().Persos(m.Perso(0, 96, 64, f));
    EXPECT_FLOAT_EQ(m.Monde().CoefVitesse(p, 96, 64), 0.7f);
    ASSERT_EQ(p.Nombre_EffetsTemp(), 1);
    EXPECT_EQ(p.Definir_EffetTemp_Numero(1), 30);
    EXPECT_EQ(p.Definir_EffetTemp_Duree(1), 10);
    EXPECT_EQ(p.Definir_EffetTemp_Proprietaire(1), p.Numero);
    // Staying on the ground keeps one effect at its full duration.
    p.Gestion_Effets_Temporaires();
    EXPECT_EQ(p.Definir_EffetTemp_Duree(1), 9);
    m.Monde().CoefVitesse(p, 96, 64);
    ASSERT_EQ(p.Nombre_EffetsTemp(), 1);
    EXPECT_EQ(p.Definir_EffetTemp_Duree(1), 10);
    EXPECT_EQ(p.Definir_EffetTemp_DureeMax(1), 10);

    // A character whose poison resistance is at the minimum (0) is spared.
    auto& immunise = m.Etat().Persos(m.Perso(0, 96, 64, f));
    immunise.Definir_ResistanceDepart(2, 0);
    immunise.Actualiser_Bonus();
    m.Monde().CoefVitesse(immunise, 96, 64);
    EXPECT_EQ(immunise.Nombre_EffetsTemp(), 0);
}

TEST(Cases, SettersGrowBothArraysAndOutsideReadsZero) {
    MondeTest m(4, 4);
    auto& monde = m.Monde();
    EXPECT_EQ(monde.NombreCases(), 26);  // 0..25
    monde.Param_TerrainCategorie(40, 2);
    EXPECT_EQ(monde.NombreCases(), 41);
    EXPECT_EQ(monde.Param_TerrainCategorie(40), 2);
    EXPECT_EQ(monde.Param_TerrainApparence(40), 0);
    EXPECT_EQ(monde.Param_TerrainCategorie(41), 0);
    EXPECT_EQ(monde.Param_TerrainCategorie(-1), 0);
    monde.Param_TerrainCategorie(-5, 3);  // ignored
    monde.Param_TerrainApparence(ClsJeuMonde::kMaxCases, 3);  // refused: no gigantic array
    EXPECT_EQ(monde.NombreCases(), 41);
    monde.NombreCases(10);
    EXPECT_EQ(monde.NombreCases(), 11);
}

TEST(Diagonale, IsTheMapDiagonalInPixels) {
    MondeTest m(30, 40);
    EXPECT_EQ(m.Monde().Longueur_Diagonale(), 1600);  // √(960² + 1280²)
    EXPECT_EQ(m.Monde().Diagonale, 1600);
}

TEST(Options, SettersWriteBackAndTheGetterGivesTheSavedOption) {
    MondeTest m(4, 4);
    auto& monde = m.Monde();
    EXPECT_TRUE(monde.Definir_TerrainOptimise());
    monde.TerrainOptimise = false;  // the pre-rendering was abandoned in this game
    EXPECT_TRUE(monde.Definir_TerrainOptimise());
    monde.Definir_TerrainOptimise(false);
    monde.Definir_TerrainAnime(false);
    const std::string fichier = m.Dossier().Lire("Donnees/Francais/Terrain.ini");
    EXPECT_NE(fichier.find("TerrainOptimise=0"), std::string::npos);
    EXPECT_NE(fichier.find("TerrainAnime=0"), std::string::npos);
    EXPECT_NE(fichier.find("[Terrain_5]"), std::string::npos);  // the rest of the file is kept
}

TEST(FichierTerrain, ReadsTypesAndWorlds) {
    MondeTest m(4, 4);
    const auto& monde = m.Monde();
    EXPECT_EQ(monde.LargeurCase, 32);
    EXPECT_EQ(monde.HauteurCase, 32);
    EXPECT_EQ(monde.NombreTypesTerrains(), 5);
    EXPECT_EQ(monde.NombreTypesMondes, 3);
    EXPECT_EQ(monde.Param_MondeNom(0), "Plaines");
    EXPECT_EQ(monde.Param_MondeNom(3), "");  // no fourth world type
    EXPECT_EQ(monde.TypeMondeParam(0).Route, 5);
    EXPECT_EQ(monde.TypeMondeParam(2).SurfaceTerrain[3], 12);
    EXPECT_TRUE(monde.TypeTerrainParam(3).Inconstructible);
}

TEST(FichierTerrain, AnEffectNamingTheLastObjectIsAccepted) {
    MondeTest m(4, 4, [](DossierTest& d) {
        std::string terrain = d.Lire("Donnees/Francais/Terrain.ini");
        const std::string foret = "Nom=Forêt\nEffet=0";
        terrain.replace(terrain.find(foret), foret.size(), "Nom=Forêt\nEffet=42");
        d.Ecrire("Donnees/Francais/Terrain.ini", terrain);
    });
    EXPECT_EQ(m.Monde().TypeTerrainParam(2).Effet, 41);
}

TEST(FichierTerrain, RefusesWhatWouldBreakTheGrid) {
    struct Cas {
        const char* remplace;
        const char* par;
        const char* cle;
    } cas[] = {
        {"LargeurCase=32", "LargeurCase=0", "LargeurCase"},
        {"HauteurCase=32", "HauteurCase=", "HauteurCase"},
        {"NombreTypesTerrains=5", "NombreTypesTerrains=-1", "NombreTypesTerrains"},
        {"NombreTypesTerrains=5", "NombreTypesTerrains=6", "Terrain_6"},
        {"NombreTypesMondes=3", "NombreTypesMondes=-2", "NombreTypesMondes"},
        // The default rules have 42 objects: a terrain's effect is 0 (none) or 1 to 42.
        {"Nom=Forêt\nEffet=0", "Nom=Forêt\nEffet=999", "[Terrain_2], la clé Effet"},
        {"Nom=Forêt\nEffet=0", "Nom=Forêt\nEffet=43", "[Terrain_2], la clé Effet"},
        {"Nom=Forêt\nEffet=0", "Nom=Forêt\nEffet=-1", "[Terrain_2], la clé Effet"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.par);
        try {
            MondeTest m(4, 4, [&](DossierTest& d) {
                std::string terrain = d.Lire("Donnees/Francais/Terrain.ini");
                terrain.replace(terrain.find(c.remplace), std::string(c.remplace).size(), c.par);
                d.Ecrire("Donnees/Francais/Terrain.ini", terrain);
            });
            ADD_FAILURE() << "accepted";
        } catch (const ostra::ErreurFatale& e) {
            EXPECT_NE(e.Texte().find("Terrain.ini"), std::string::npos) << e.Texte();
            EXPECT_NE(e.Texte().find(c.cle), std::string::npos) << e.Texte();
        }
    }
}

}  // namespace
