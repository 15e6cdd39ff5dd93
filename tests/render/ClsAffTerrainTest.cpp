// Terrain drawing: the cell chosen by terrain type, appearance and animation step, the clipping at
// the view's edges, the clearing beyond the map, the animation's steps, and the chunks of the
// pre-rendered terrain, which must give the same picture as the cell-by-cell drawing.
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "MondeTest.h"
#include "OutilsDessin.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "platform/display/JournalDessin.h"
#include "render/ClsAffTerrain.h"
#include "world/state/ClsJeuMonde.h"

using namespace ostra;

namespace {

// Water (type 3) is animated in these tests; the sheet has 16 columns and 10 rows of 32 × 32 cells.
void EauAnimee(DossierTest& d) {
    std::string terrain = d.Lire("Donnees/Francais/Terrain.ini");
    const auto eau = terrain.find("[Terrain_3]");
    const auto anim = terrain.find("Animation=0", eau);
    terrain.replace(anim, 11, "Animation=1");
    d.Ecrire("Donnees/Francais/Terrain.ini", terrain);
    EcrireFeuille(d, "Images/terrains/Plaine.bmp", 512, 320);
}

std::optional<Trace> BlitA(const JournalDessin& j, int32_t x, int32_t y) {
    for (const Trace& t : j.Blits()) {
        if (t.Genre == GenreTrace::BltFast && t.X == x && t.Y == y) return t;
    }
    return std::nullopt;
}

ClsAffTerrain Terrain(MondeTest& m) {
    ClsAffTerrain t;
    t.Charger("Plaine");
    t.Largeur = m.Monde().LargeurCase;
    t.Hauteur = m.Monde().HauteurCase;
    return t;
}

}  // namespace

TEST(ClsAffTerrain, LaCelluleSuitLeTypeLApparenceEtLEtapeDAnimation) {
    MondeTest m(10, 8, EauAnimee);
    m.Terrain(1, 0, 0, 9, 7).Terrain(3, 2, 1, 2, 1).Terrain(4, 5, 3, 5, 3);
    m.Monde().Param_TerrainApparence(1 * 10 + 2, 7);
    m.Monde().Param_TerrainApparence(3 * 10 + 5, 12);
    m.Monde().TerrainAnime = true;
    m.Monde().NombreEtapesAnimation = 3;
    m.Etat().Jeu->Definir_Vitesse(1);
    ClsAffTerrain t = Terrain(m);
    t.Animation_Suivante();
    t.Animation_Suivante();  // step 1
    ASSERT_EQ(t.EtapeAnimation(), 1);
    Vue(320, 256);
    SurfaceEnregistreuse ecran(320, 256);
    t.AfficheFast(0, 0, 0, 0, 320, 256, ecran);

    const auto eau = BlitA(ecran.Journal, 64, 32);  // column 2, row 1: water, appearance 7, step 1
    ASSERT_TRUE(eau);
    EXPECT_EQ(eau->Feuille, "terrains\\Plaine");
    EXPECT_EQ(eau->Source, (Rect{7 * 32, 4 * 32, 8 * 32, 5 * 32}));
    EXPECT_TRUE(eau->CleSource);
    const auto roche = BlitA(ecran.Journal, 160, 96);  // not animated: the step plays no part
    ASSERT_TRUE(roche);
    EXPECT_EQ(roche->Source, (Rect{12 * 32, 4 * 32, 13 * 32, 5 * 32}));
    const auto herbe = BlitA(ecran.Journal, 0, 0);
    ASSERT_TRUE(herbe);
    EXPECT_EQ(herbe->Source, (Rect{0, 32, 32, 64}));
    EXPECT_EQ(ecran.GetLockedPixel(64 + 3, 32 + 5), ValeurFeuille(7 * 32 + 3, 4 * 32 + 5));
}

TEST(ClsAffTerrain, LAnimationVaEtVientEnAvancantToutesLesVitessePlusUnTours) {
    MondeTest m(4, 4);
    m.Monde().TerrainAnime = true;
    m.Monde().NombreEtapesAnimation = 3;
    m.Etat().Jeu->Definir_Vitesse(10);
    ClsAffTerrain t;
    std::vector<int16_t> etapes;
    for (int i = 1; i <= 66; ++i) {
        t.Animation_Suivante();
        if (i % 11 == 0) etapes.push_back(t.EtapeAnimation());
        if (i == 10) {
            EXPECT_EQ(t.EtapeAnimation(), 0);
        }
    }
    EXPECT_EQ(etapes, (std::vector<int16_t>{1, 2, 1, 0, 1, 2}));
    m.Monde().TerrainAnime = false;
    for (int i = 0; i < 30; ++i) t.Animation_Suivante();
    EXPECT_EQ(t.EtapeAnimation(), 2);
    // A single step never moves (it would climb past the sheet's rows).
    m.Monde().TerrainAnime = true;
    m.Monde().NombreEtapesAnimation = 1;
    for (int i = 0; i < 60; ++i) t.Animation_Suivante();
    EXPECT_EQ(t.EtapeAnimation(), 0);
}

TEST(ClsAffTerrain, UneVueDefileeCoupeLaPremiereColonneEtLaPremiereLigne) {
    MondeTest m(20, 15, EauAnimee);
    m.Terrain(1, 0, 0, 19, 14);
    ClsAffTerrain t = Terrain(m);
    Vue(200, 100);
    SurfaceEnregistreuse ecran(200, 100);
    t.AfficheFast(0, 0, 45, 10, 200, 100, ecran);
    const auto premier = BlitA(ecran.Journal, 0, 0);
    ASSERT_TRUE(premier);
    // Cell column 1, row 0, cut by 13 pixels on the left and 10 on the top.
    EXPECT_EQ(premier->Source, (Rect{13, 32 + 10, 32, 64}));
    // The next column starts at 32 − 13.
    EXPECT_TRUE(BlitA(ecran.Journal, 19, 0));
    EXPECT_TRUE(BlitA(ecran.Journal, 19, 22));
}

TEST(ClsAffTerrain, LesTuilesSontCoupeesAuxBordsDroitEtBasDeLaVue) {
    MondeTest m(20, 15, EauAnimee);
    ClsAffTerrain t = Terrain(m);
    Vue(100, 70);
    SurfaceEnregistreuse ecran(128, 128);
    t.AfficheFast(0, 0, 0, 0, 100, 70, ecran);
    const auto coin = BlitA(ecran.Journal, 96, 64);
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->Source, (Rect{0, 0, 4, 6}));
    for (const Trace& b : ecran.Journal.BlitsFaits()) {
        EXPECT_LE(b.Destination.Right, 100);
        EXPECT_LE(b.Destination.Bottom, 70);
    }
    EXPECT_EQ(ecran.GetLockedPixel(100, 10), 0);
}

TEST(ClsAffTerrain, LaPartieDeLaVueAuDelaDeLaCarteEstEffacee) {
    MondeTest m(4, 3, EauAnimee);
    ClsAffTerrain t = Terrain(m);
    Vue(200, 150);
    SurfaceEnregistreuse ecran(200, 150);
    ecran.BltColorFill({}, 0xFFFF);  // the previous frame
    ecran.Journal.Effacer();
    t.AfficheFast(0, 0, 0, 0, 200, 150, ecran);
    EXPECT_EQ(ecran.GetLockedPixel(150, 20), 0);   // right of the map
    EXPECT_EQ(ecran.GetLockedPixel(20, 120), 0);   // below it
    EXPECT_EQ(ecran.GetLockedPixel(199, 149), 0);
    EXPECT_NE(ecran.GetLockedPixel(127, 95), 0xFFFF);  // the map's last pixel is terrain
    for (const Trace& b : ecran.Journal.Blits()) {
        EXPECT_LT(b.X, 128);
        EXPECT_LT(b.Y, 96);
    }
    // Scrolled so that the map's right edge is inside the view: the same with the chunks.
    m.Monde().TerrainOptimiseDepart = true;
    t.Modeliser_Carte(m.Monde());
    ecran.BltColorFill({}, 0xFFFF);
    t.AfficheVeryFast(0, 0, 40, 0, 200, 150, ecran);
    EXPECT_EQ(ecran.GetLockedPixel(128 - 40, 10), 0);
    EXPECT_NE(ecran.GetLockedPixel(128 - 41, 10), 0xFFFF);
}

TEST(ClsAffTerrain, LesMorceauxDonnentLaMemeImageQueLesCellules) {
    MondeTest m(64, 48, EauAnimee);
    std::mt19937 tirage(7);
    for (int32_t i = 0; i < 64 * 48; ++i) {
        m.Monde().Param_TerrainCategorie(i, static_cast<int16_t>(tirage() % 6));
        m.Monde().Param_TerrainApparence(i, static_cast<int16_t>(tirage() % 16));
    }
    m.Monde().TerrainAnime = true;
    m.Monde().NombreEtapesAnimation = 3;
    m.Etat().Jeu->Definir_Vitesse(1);
    ClsAffTerrain t = Terrain(m);
    t.Modeliser_Carte(m.Monde());
    EXPECT_TRUE(m.Monde().TerrainOptimise);
    EXPECT_EQ(t.LargeurMorceau(), 512);
    EXPECT_EQ(t.HauteurMorceau(), 512);
    EXPECT_EQ(t.NombreMorceaux(), 5 * 4 * 3);  // the outer column and row included, per step

    Vue(1024, 768);
    for (int etape = 0; etape < 2; ++etape) {
        for (auto [dx, dy] : {std::pair{0, 0}, std::pair{300, 200}, std::pair{1023, 767}, std::pair{1500, 900}}) {
            Surface cellules(1024, 768), morceaux(1024, 768);
            t.AfficheFast(0, 0, dx, dy, 1024, 768, cellules);
            t.AfficheVeryFast(0, 0, dx, dy, 1024, 768, morceaux);
            int differences = 0;
            for (int32_t y = 0; y < 768; ++y) {
                for (int32_t x = 0; x < 1024; ++x) differences += cellules.GetLockedPixel(x, y) != morceaux.GetLockedPixel(x, y);
            }
            EXPECT_EQ(differences, 0) << "step " << etape << " scroll " << dx << ", " << dy;
        }
        t.Animation_Suivante();
        t.Animation_Suivante();
    }
}

// A chunk is drawn the first time a view shows it, from the cells as the pre-rendering found them.
TEST(ClsAffTerrain, UnMorceauSeDessineALaPremiereVueQuiLeMontreAvecLesCasesDeLaModelisation) {
    MondeTest m(128, 96, EauAnimee);
    std::mt19937 tirage(11);
    for (int32_t i = 0; i < 128 * 96; ++i) {
        m.Monde().Param_TerrainCategorie(i, static_cast<int16_t>(tirage() % 6));
        m.Monde().Param_TerrainApparence(i, static_cast<int16_t>(tirage() % 16));
    }
    m.Monde().TerrainAnime = true;
    m.Monde().NombreEtapesAnimation = 3;
    m.Etat().Jeu->Definir_Vitesse(1);
    ClsAffTerrain t = Terrain(m);
    t.Modeliser_Carte(m.Monde());
    // 4,096 × 3,072 pixels: 8 × 6 chunks of 512, the outer column and row, three steps.
    EXPECT_EQ(t.NombreMorceaux(), 9 * 7 * 3);
    EXPECT_EQ(t.MorceauxDessines(), 0);

    Vue(1024, 768);
    Surface avant(1024, 768);
    t.AfficheFast(0, 0, 0, 0, 1024, 768, avant);
    // Cells changed after the pre-rendering (the top-left one and one of the second chunk) are not seen.
    m.Monde().Param_TerrainCategorie(0, static_cast<int16_t>((m.Monde().Param_TerrainCategorie(0) + 1) % 6));
    m.Monde().Param_TerrainApparence(20, static_cast<int16_t>((m.Monde().Param_TerrainApparence(20) + 1) % 16));
    Surface morceaux(1024, 768);
    t.AfficheVeryFast(0, 0, 0, 0, 1024, 768, morceaux);
    int differences = 0;
    for (int32_t y = 0; y < 768; ++y) {
        for (int32_t x = 0; x < 1024; ++x) differences += avant.GetLockedPixel(x, y) != morceaux.GetLockedPixel(x, y);
    }
    EXPECT_EQ(differences, 0);
    // The view needs the 2 × 2 chunks at the top left; a few beside it at most, never the map's 48.
    const int32_t premiers = t.MorceauxDessines();
    EXPECT_GE(premiers, 4);
    EXPECT_LE(premiers, 16);
    // The same view again draws no chunk; the next animation step draws its own.
    t.AfficheVeryFast(0, 0, 0, 0, 1024, 768, morceaux);
    EXPECT_EQ(t.MorceauxDessines(), premiers);
    t.Animation_Suivante();
    t.Animation_Suivante();
    ASSERT_EQ(t.EtapeAnimation(), 1);
    t.AfficheVeryFast(0, 0, 0, 0, 1024, 768, morceaux);
    EXPECT_EQ(t.MorceauxDessines(), 2 * premiers);
}

// With the frame's clear left to it, the chunks leave the pixels of a clear to 0 followed by their
// keyed blits, over whatever the previous frame left: the sheet's holes (pixels of value 0) show the
// clear, in views inside the map, across its edges, narrower and shorter than the surface.
TEST(ClsAffTerrain, LeFondLaisseAuxMorceauxDonneLaMemeImage) {
    MondeTest m(64, 48, [](DossierTest& d) {
        Surface feuille(512, 320);
        for (int32_t y = 0; y < 320; ++y) {
            for (int32_t x = 0; x < 512; ++x) feuille.SetLockedPixel(x, y, (x + 3 * y) % 7 == 0 ? 0 : ValeurFeuille(x, y));
        }
        d.Ecrire("Images/terrains/Plaine.bmp", feuille.EnBMP(16));
    });
    std::mt19937 tirage(11);
    for (int32_t i = 0; i < 64 * 48; ++i) {
        m.Monde().Param_TerrainCategorie(i, static_cast<int16_t>(tirage() % 6));
        m.Monde().Param_TerrainApparence(i, static_cast<int16_t>(tirage() % 16));
    }
    ClsAffTerrain t = Terrain(m);
    t.Modeliser_Carte(m.Monde());
    ASSERT_TRUE(m.Monde().TerrainOptimise);
    struct Cas {
        int32_t largeurVue, hauteurVue, positionX, dx, dy;
    };
    for (const Cas& c : {Cas{1024, 768, 0, 300, 200}, Cas{1024, 768, 0, -100, -50}, Cas{1024, 768, 0, 1500, 900},
                         Cas{700, 500, 0, 40, 10}, Cas{1024, 768, 512, 900, 0}, Cas{1024, 700, 300, -20, 1400}}) {
        Vue(c.largeurVue, c.hauteurVue, c.positionX);
        Surface attendu(1024, 768), obtenu(1024, 768);
        attendu.BltColorFill({}, 0xFFFF);
        obtenu.BltColorFill({}, 0xFFFF);  // the previous frame
        obtenu.SetLockedPixel(1023, 767, 0x1234);
        attendu.BltColorFill({}, 0);
        t.AfficheVeryFast(c.positionX, 0, c.dx, c.dy, c.largeurVue - c.positionX, c.hauteurVue, attendu);
        t.AfficheVeryFast(c.positionX, 0, c.dx, c.dy, c.largeurVue - c.positionX, c.hauteurVue, obtenu, true);
        int differences = 0, trous = 0, terrain = 0;
        for (int32_t y = 0; y < 768; ++y) {
            for (int32_t x = 0; x < 1024; ++x) {
                const uint16_t a = attendu.GetLockedPixel(x, y);
                differences += a != obtenu.GetLockedPixel(x, y);
                trous += a == 0;
                terrain += a != 0;
            }
        }
        EXPECT_EQ(differences, 0) << "view " << c.largeurVue << " x " << c.hauteurVue << " from " << c.positionX
                                  << ", scroll " << c.dx << ", " << c.dy;
        EXPECT_GT(trous, 0);
        EXPECT_GT(terrain, 0);
    }
}

TEST(ClsAffTerrain, TailleDesMorceauxEtAbandon) {
    MondeTest m(100, 10, EauAnimee);
    m.Monde().TerrainAnime = false;
    ClsAffTerrain t = Terrain(m);
    t.Modeliser_Carte(m.Monde());
    EXPECT_EQ(t.LargeurMorceau(), 320);  // 3,200 pixels: 512, 480, 448, ... 320 divides it
    EXPECT_EQ(t.HauteurMorceau(), 320);
    EXPECT_EQ(t.NombreMorceaux(), 11 * 2);

    int32_t vus = 0;
    t.Modeliser_Carte(m.Monde(), [&](int32_t i, int32_t dernier) {
        EXPECT_EQ(dernier, 21);
        vus = i;
        return i < 3;  // Escape at the fourth chunk
    });
    EXPECT_EQ(vus, 3);
    EXPECT_FALSE(m.Monde().TerrainOptimise);
    EXPECT_EQ(t.NombreMorceaux(), 0);
}

TEST(ClsAffTerrain, TexteDeLEcranDeChargementPendantLaModelisation) {
    MondeTest m(4, 4);
    const auto& p = m.Parametres();
    const std::string avant = p.Etiquette_Chargement(7), apres = " " + p.EtiquettePourcent + p.Etiquette_Chargement(8);
    EXPECT_EQ(ClsAffTerrain::TexteModelisation(0, 21, p), avant + "00" + apres);
    EXPECT_EQ(ClsAffTerrain::TexteModelisation(1, 21, p), avant + "05" + apres);
    EXPECT_EQ(ClsAffTerrain::TexteModelisation(3, 21, p), avant + "14" + apres);
    EXPECT_EQ(ClsAffTerrain::TexteModelisation(21, 21, p), avant + "100" + apres);
    EXPECT_EQ(ClsAffTerrain::TexteModelisation(1, 8, p), avant + "12" + apres);  // 12.5: half to even
}
