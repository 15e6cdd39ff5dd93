// The world's passes on a tiny world drawn with the game's own pictures: the cells chosen for
// buildings, castles, deposits, decors and treasures, the life bars and the epoch column, the sprite
// sets' cells, and the order of a view's passes.
#include <gtest/gtest.h>

#include <algorithm>

#include "MondeTest.h"
#include "OutilsDessin.h"
#include "config/ClsJeuParam.h"
#include "platform/display/JournalDessin.h"
#include "render/AffichageMonde.h"
#include "render/ClsAffDegats.h"
#include "render/ClsAffObjets.h"
#include "render/LiensPartieAffichage.h"
#include "world/state/ClsJeuMonde.h"
#include "engine/state/NombresFlottants.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuDecors.h"
#include "world/ClsJeuEffet.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuRessources.h"
#include "world/state/ClsJeuTresors.h"

using namespace ostra;

namespace {

// Draws a small test world onto a surface that records each call in a journal, then compares the
// recorded source cells, positions, colours and order with values worked out by hand. The fixture
// loads terrain and pictures from the world's parameters, then sets a 640 by 480 view matching the
// screen. A test places objects in the world's state, runs a pass of the display object with a
// scroll offset, and reads the journal back by sheet or kind of trace. View size is shared state,
// so each test puts it back to 0 by 0.
class Passes : public ::testing::Test {
protected:
    void SetUp() override {
        aff.Charger_Terrain(m.Monde(), m.Parametres());
        aff.Charger_Graphismes(m.Parametres());
        Vue(640, 480);
    }
    void TearDown() override { Vue(0, 0); }

    // Fills in the castle already held by fief f instead of adding a building. The fief must exist
    // first, since its people gives the size used here. Life starts equal to its maximum so that
    // no life bar appears unless a test lowers it.
    ClsJeuBatiment& Chateau(int32_t f, int32_t x, int32_t y) {
        auto& c = m.Etat().Chateaux(f);
        const int16_t peuple = m.Etat().Fiefs(f).Definir_TypePeuple();
        c.PositionX = x;
        c.PositionY = y;
        c.Largeur = m.Parametres().Peuples_ChateauLargeur(peuple);
        c.Hauteur = m.Parametres().Peuples_ChateauHauteur(peuple);
        c.MaxVie = 1000;
        c.Vie = 1000;
        return c;
    }
    // The journal names a sheet by its folder followed by its file, so both parts are joined to
    // filter the blits of one type of house.
    static std::string FeuilleMaison(const ClsJeuParam& p, int16_t type) {
        return p.Batiment_CheminImage(type) + p.Batiment_Image(type);
    }
    static std::string FeuilleChateau(const ClsJeuParam& p, int16_t peuple) {
        return p.Peuples_CheminImage(peuple) + p.Peuples_Image(peuple);
    }

    // The world is declared before the display and the screen because SetUp loads the display from
    // it.
    MondeTest m{40, 30};
    AffichageMonde aff;
    SurfaceEnregistreuse ecran{640, 480};
};

}  // namespace

// Screen position is world position less scroll: the deposit at (100, 60) seen from (40, 20) lands
// at (60, 40). The look picks the column, so look 3 in cells 32 wide starts at 96, and treasure
// picture 2 in cells 26 wide starts at 52.
TEST_F(Passes, GisementsEtTresorsPrennentLaColonneDeLeurApparence) {
    const int32_t g = m.Gisement(0, 100, 60);
    m.Etat().Ressources(g).Apparence = 3;
    auto t = std::make_unique<ClsJeuTresors>();
    t->X = 300;
    t->Y = 200;
    t->IndiceImage = 2;
    m.Etat().Tresors.Add(std::move(t));
    aff.Afficher_Ressources(40, 20, ecran);
    aff.Afficher_Tresors(40, 20, ecran);
    const auto r = ecran.Journal.Blits("Decors\\Ressources");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Source, (Rect{96, 0, 128, 32}));
    EXPECT_EQ(r[0].X, 60);
    EXPECT_EQ(r[0].Y, 40);
    const auto tr = ecran.Journal.Blits("Decors\\Tresors");
    ASSERT_EQ(tr.size(), 1u);
    EXPECT_EQ(tr[0].Source, (Rect{52, 0, 78, 26}));
    EXPECT_EQ(tr[0].X, 260);
}

// Three houses of the same type differ only by their life: full, one fifth and none. They share
// one sheet, so the number of blits on it tells how many were drawn, and the boxes recorded can
// only come from the life bars.
TEST_F(Passes, MaisonsLigneDeLEtatColonneDeLAnimationEtBarreDeVie) {
    const auto& p = m.Parametres();
    const int32_t f = m.Fief();
    const int32_t a = m.Perso(0, 64, 64, f), b = m.Perso(0, 64, 64, f), c = m.Perso(0, 64, 64, f);
    ClsJeuBatiment& pleine = m.Maison(a, 0, 100, 100);
    ClsJeuBatiment& abimee = m.Maison(b, 0, 300, 100);
    ClsJeuBatiment& ruine = m.Maison(c, 0, 500, 100);
    // A fifth of the maximum lies between the gauge's limits of 0.1 and 0.25, which gives plain
    // red. Life of 0 makes the house a ruin, which gets neither picture nor bar.
    abimee.Vie = abimee.MaxVie * 0.2;
    ruine.Vie = 0;
    aff.Afficher_Batiments(0, 0, ecran);
    const auto blits = ecran.Journal.Blits(FeuilleMaison(p, 0));
    ASSERT_EQ(blits.size(), 2u);  // the ruin draws nothing
    const int32_t l = pleine.Largeur, h = pleine.Hauteur;
    // The expected cell is asked of the house itself, so the test checks how row and column become
    // a rectangle and not which state or frame the data gives.
    const int32_t rangee = pleine.Etat(p), colonne = pleine.Definir_NumeroAnimation(p);
    EXPECT_EQ(blits[0].Source, (Rect{colonne * l, rangee * h, (colonne + 1) * l, (rangee + 1) * h}));
    EXPECT_EQ(blits[0].X, 100);
    // One bar, under the damaged house, as wide as it, 5 high, red at 20 %.
    const auto boites = ecran.Journal.DeGenre(GenreTrace::Boite);
    // Three boxes make a single bar: background, second value, then the value itself, which is why
    // the red is looked for in the last one. The full house adds none.
    ASSERT_EQ(boites.size(), 3u);
    EXPECT_EQ(boites[0].Destination, (Rect{300, 100 + h, 300 + l, 100 + h + 5}));
    EXPECT_EQ(boites[0].Etat.CouleurTrait, 0u);
    EXPECT_EQ(boites[2].Etat.CouleurRemplissage, 0x0000FFu);
}

// Both castles are at epoch 2, yet only people 0 moves down its sheet, to row 2 at twice the
// castle's height. People 1 stays on row 0 whatever its epoch.
TEST_F(Passes, ChateauxLigneDeLEpoquePourLePremierPeupleSeulementEtColonneDEpoque) {
    const auto& p = m.Parametres();
    const int32_t f0 = m.Fief(0), f1 = m.Fief(1);
    m.Etat().Fiefs(f0).Epoque = 2;
    m.Etat().Fiefs(f1).Epoque = 2;
    ClsJeuBatiment& c0 = Chateau(f0, 50, 50);
    Chateau(f1, 300, 50);
    aff.Afficher_Batiments(0, 0, ecran);
    const auto r0 = ecran.Journal.Blits(FeuilleChateau(p, 0));
    const auto r1 = ecran.Journal.Blits(FeuilleChateau(p, 1));
    ASSERT_EQ(r0.size(), 1u);
    ASSERT_EQ(r1.size(), 1u);
    EXPECT_EQ(r0[0].Source.Top, 2 * c0.Hauteur);
    EXPECT_EQ(r1[0].Source.Top, 0);
    EXPECT_TRUE(ecran.Journal.DeGenre(GenreTrace::Boite).empty());  // full life, no change of epoch

    // Stored life below its maximum, the paid repair already reaching it: the bar still shows.
    auto& fief = m.Etat().Fiefs(f0);
    fief.Epoque = 0;
    fief.ChangerEpoque = true;
    // Full length of the change from epoch 0 to epoch 1: the duration of the epoch being reached,
    // times the speed coefficient. It must be above 0, or the two cases below would be the same.
    const double T = static_cast<double>(p.VitesseEpoque_Coef()) * p.Epoque_Duree(1);
    ASSERT_GT(T, 0);
    // The time stored is what remains, so the column grows as it falls. With all of T left the
    // value box is empty and ends at the castle's foot, 50 plus its height; with 0 left it reaches
    // the top, at 50.
    for (auto [reste, hautAttendu] : {std::pair{T, 50 + c0.Hauteur}, std::pair{0.0, 50}}) {
        fief.TempsChangementEpoque = VersEntier32(reste);
        ecran.Journal.Effacer();
        aff.Afficher_Batiments(0, 0, ecran);
        const auto boites = ecran.Journal.DeGenre(GenreTrace::Boite);
        ASSERT_EQ(boites.size(), 2u);  // the white epoch column: background and value
        EXPECT_EQ(boites[0].Destination, (Rect{50 + c0.Largeur, 50, 55 + c0.Largeur, 50 + c0.Hauteur}));
        EXPECT_EQ(boites[1].Etat.CouleurRemplissage, 0xFFFFFFu);
        // A vertical gauge is filled from its foot, so the box's Bottom holds the moving upper end
        // and its Top holds the foot.
        EXPECT_EQ(boites[1].Destination.Bottom, hautAttendu);
    }
}

// One deposit lies left of the view at -500 and the other right of it at 2000. The pass still
// issues a blit for both, and clipping then leaves nothing: Blits counts the calls, BlitsFaits
// those that reached the screen.
TEST_F(Passes, LesChosesHorsDeLaVueNeLaissentRien) {
    const int32_t g = m.Gisement(0, 100, 60);
    m.Etat().Ressources(g).PositionX = -500;
    m.Gisement(0, 2000, 60);
    aff.Afficher_Ressources(0, 0, ecran);
    EXPECT_EQ(ecran.Journal.Blits("Decors\\Ressources").size(), 2u);  // one clipped call each
    EXPECT_TRUE(ecran.Journal.BlitsFaits().empty());
}

// Puts one object of each kind in view, so that each pass leaves at least one trace, then reduces
// the journal to a list of pass names. The house has full life, so no gauge comes between the
// houses and the decors.
TEST_F(Passes, LOrdreDesPassesDUneVue) {
    m.Gisement(0, 10, 10);
    const int32_t f = m.Fief();
    m.Maison(m.Perso(0, 64, 64, f), 0, 100, 100);
    auto decor = std::make_unique<ClsJeuDecors>();
    decor->X = 200;
    m.Etat().Decors.Add(std::move(decor));
    auto tresor = std::make_unique<ClsJeuTresors>();
    tresor->X = 250;
    m.Etat().Tresors.Add(std::move(tresor));
    auto degats = std::make_unique<ClsAffDegats>();
    degats->Ajouter_Degat(300, 300, "42", false, 0);
    m.Etat().AffDegats = std::move(degats);
    // The late hour brings in the time overlay, which the daytime would not draw. Actualiser_Temps
    // must follow the change of hour, so that the current period is worked out again before the
    // view is drawn.
    aff.AffTemps->Heures = 23;
    aff.AffTemps->Actualiser_Temps();

    std::vector<std::string> ordre;
    ecran.Journal.Dessiner = false;
    // Each callback stands for a pass supplied by the caller. It draws a line, then writes its
    // name into the trace just recorded, so the line must come first. The name is captured by
    // value because the parameter is gone by the time the callback runs.
    auto marque = [&](const char* nom) { return [&, nom] { ecran.DrawLine(0, 0, 1, 1), ecran.Journal.Traces.back().Texte = nom; }; };
    AffichageMonde::Passes passes{marque("separation"), marque("marqueurs"), marque("persos"),
                                  marque("effets"),     marque("commentaires"), marque("interface")};
    aff.Afficher_Vue(0, 0, ecran, passes);
    EXPECT_FALSE(ecran.Journal.Blits("terrains\\Carte1").empty());  // the pre-rendered terrain of the data
    const auto& p = m.Parametres();
    // Each trace is reduced to the name of its pass: lines carry the name given by their callback,
    // texts are the floating numbers, and the other pictures are told apart by sheet. Neighbours
    // with the same name are merged, so the many terrain tiles count once.
    for (const Trace& t : ecran.Journal.Traces) {
        std::string nom = t.Genre == GenreTrace::Ligne ? t.Texte
                          : t.Genre == GenreTrace::Texte ? "nombres"
                          : t.Genre == GenreTrace::Boite ? "jauge"
                          : t.Feuille == FeuilleMaison(p, 0) ? "maisons"
                          : t.Feuille.rfind("Temps\\", 0) == 0 ? "temps"
                          : t.Feuille.rfind("terrains\\", 0) == 0 ? "terrain"
                          : t.Feuille;
        // Tested apart from the chain above because a colour fill must take this name whatever the
        // chain made of it.
        if (t.Genre == GenreTrace::RemplissageCouleur) nom = "hors carte";
        if (ordre.empty() || ordre.back() != nom) ordre.push_back(nom);
    }
    // The time overlay comes after the effects but before the numbers, the comments and the
    // interface, so these last three are drawn over it.
    const std::vector<std::string> attendu = {"terrain", "hors carte", "Decors\\Ressources", "maisons",
                                              "Decors\\Tombe",    "Decors\\Tresors", "separation", "marqueurs",
                                              "persos",           "effets",          "temps",      "nombres",
                                              "commentaires",     "interface"};
    // The clearing beyond the map comes with the terrain, before or after its tiles.
    auto sans = [](std::vector<std::string> v) {
        v.erase(std::remove(v.begin(), v.end(), "hors carte"), v.end());
        return v;
    };
    EXPECT_EQ(sans(ordre), sans(attendu));
}

// Row 2 of cells 32 high runs from 64 to 96. Afficher2 takes a scale as its last argument: 32 ×
// 0.75 gives an icon 24 wide, from 50 to 74. These tests do without the fixture, so they set the
// view and put it back themselves.
TEST(ClsAffObjets, LaLigneEstLIndiceDApparence) {
    MondeTest m(4, 4);
    ClsAffObjets icones;
    icones.Charger(m.Parametres(), false);
    Vue(200, 200);
    SurfaceEnregistreuse ecran(200, 200);
    icones.Afficher(10, 20, 0, ecran, false, 0, 2);
    icones.Afficher2(50, 60, 0, ecran, false, 0, 0.75f);
    const auto b = ecran.Journal.Blits();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].Source, (Rect{0, 64, 32, 96}));
    EXPECT_EQ(b[0].Feuille, "Objets\\" + m.Parametres().Objet_Image(0));
    EXPECT_EQ(b[1].Destination, (Rect{50, 60, 74, 84}));
    Vue(0, 0);
}

// Translucent icons blend with the value given, or one half when it is not above 0; a type outside the
// table draws nothing.
TEST(ClsAffObjets, TranslucentIconsBlendWithTheirValueOrOneHalf) {
    MondeTest m(4, 4);
    ClsAffObjets icones;
    icones.Charger(m.Parametres(), true);
    Vue(200, 200);
    SurfaceEnregistreuse ecran(200, 200);
    icones.Afficher(10, 20, 0, ecran, true, 0, 0);
    icones.Afficher(10, 60, 0, ecran, true, 0.25f, 0);
    // Types run from 0 to NombreRessources - 1, so this one is just past the end and the next just
    // before the start.
    icones.Afficher(10, 100, m.Parametres().NombreRessources, ecran, true, 0.25f, 0);
    icones.Afficher(10, 100, -1, ecran, false, 0, 0);
    std::vector<float> opacites;
    for (const Trace& t : ecran.Journal.Traces) {
        if (t.Genre != GenreTrace::Melange) continue;
        opacites.push_back(t.Opacite);
        EXPECT_EQ(t.Feuille, "Ressources\\" + m.Parametres().Ressources_Image(0));
    }
    EXPECT_EQ(opacites, (std::vector<float>{0.5f, 0.25f}));
    Vue(0, 0);
}

// The right half of a shared screen: a view 512 wide whose origin is at 512. Without the optimised
// terrain the tiles are drawn one by one, so their rectangles can be measured.
TEST_F(Passes, LaSecondeVueDUnEcranPartage) {
    m.Monde().TerrainOptimise = false;  // cell by cell
    m.Gisement(0, 10, 10);
    SurfaceEnregistreuse grand(1024, 480);
    Vue(512, 480, 512);
    // The passes are left empty, so the view must be drawn without calling any of them. The last
    // argument is the right limit given to the terrain alone.
    aff.Afficher_Vue(0, 0, grand, {}, 1024);  // the terrain may reach the screen's right edge
    const auto tuiles = grand.Journal.BlitsFaits("terrains\\Plaine");
    ASSERT_FALSE(tuiles.empty());
    // Starting from the opposite extremes lets the first tile replace both bounds.
    int32_t gauche = 1024, droite = 0;
    for (const Trace& t : tuiles) {
        gauche = std::min(gauche, t.Destination.Left);
        droite = std::max(droite, t.Destination.Right);
    }
    EXPECT_EQ(gauche, 512);
    EXPECT_EQ(droite, 1024);
    EXPECT_EQ(m.Etat().LargeurVue, 512);  // given back for the passes after the terrain
    const auto gisement = grand.Journal.Blits("Decors\\Ressources");
    ASSERT_EQ(gisement.size(), 1u);
    // Objects are shifted by the view's origin too: 10 in the world, no scroll, plus 512.
    EXPECT_EQ(gisement[0].X, 522);
}

TEST_F(Passes, UneNouvellePartieVideLesNombresEtRemetLHorloge) {
    auto degats = std::make_unique<ClsAffDegats>();
    degats->Ajouter_Degat(10, 10, "5", false, 0);
    // Ownership passes to the state on the next line, and this pointer is kept to look at the same
    // object afterwards. It stays valid only because the reset empties the list without replacing
    // the object.
    ClsAffDegats* d = degats.get();
    m.Etat().AffDegats = std::move(degats);
    aff.AffTemps->Heures = 3;
    aff.AffTemps->Minutes = 42;
    // Through the link the building of a new game calls.
    m.Etat().LiensPartie = std::make_unique<LiensPartieAffichage>(aff);
    m.Etat().LiensPartie->Reinitialiser_Affichage();
    EXPECT_TRUE(d->Degats.empty());
    EXPECT_EQ(aff.AffTemps->Heures, 9);  // JourneeDebut of the game's Temps file
    EXPECT_EQ(aff.AffTemps->Minutes, 0);
    EXPECT_EQ(aff.AffTemps->TempEnCours, 1);  // the day, without overlay (8 h would still be the dawn's)
}

// A decor takes the column of its animation step, one decor wide, and its whole height.
TEST_F(Passes, UnDecorPrendLaColonneDeSonEtapeDAnimation) {
    const auto& p = m.Parametres();
    const int32_t l = p.Decor_Largeur(0), h = p.Decor_Hauteur(0);
    ASSERT_GT(l, 0);
    for (int16_t etape : {0, 2}) {
        auto decor = std::make_unique<ClsJeuDecors>();
        decor->X = 200;
        decor->Y = 120;
        decor->Categorie = 0;
        decor->EtapeAnimation = etape;
        // The state keeps its decors between turns of the loop, so both they and the journal are
        // emptied for the count of one blit to hold.
        m.Etat().Decors.Vider();
        m.Etat().Decors.Add(std::move(decor));
        ecran.Journal.Effacer();
        aff.Afficher_Decors(50, 20, ecran);
        const auto b = ecran.Journal.Blits();
        ASSERT_EQ(b.size(), 1u) << etape;
        EXPECT_EQ(b[0].Source, (Rect{etape * l, 0, (etape + 1) * l, h})) << etape;
        EXPECT_EQ(b[0].X, 150);
        EXPECT_EQ(b[0].Y, 100);
    }
}

// A damaged castle shows its life bar under it, as wide as it, red at a fifth of its life.
TEST_F(Passes, UnChateauAbimeMontreSaBarreDeVie) {
    const int32_t f = m.Fief(0);
    ClsJeuBatiment& c = Chateau(f, 50, 60);
    c.Vie = 200;  // of 1000
    aff.Afficher_Batiments(0, 0, ecran);
    const auto boites = ecran.Journal.DeGenre(GenreTrace::Boite);
    // The value is drawn last, so back() finds it whether or not a second value was drawn before
    // it.
    ASSERT_GE(boites.size(), 2u);
    EXPECT_EQ(boites[0].Destination, (Rect{50, 60 + c.Hauteur, 50 + c.Largeur, 65 + c.Hauteur}));
    EXPECT_EQ(boites.back().Etat.CouleurRemplissage, 0x0000FFu);
    // The life is 200 of 1000, so the value stops a fifth of the way along the bar.
    EXPECT_EQ(boites.back().Destination.Right, 50 + c.Largeur / 5);
}

// An effect is drawn while it plays and no more once its last frame has passed.
TEST_F(Passes, UnEffetFiniNEstPlusDessine) {
    const auto& p = m.Parametres();
    auto effet = std::make_unique<ClsJeuEffet>();
    // The reference remains usable after the effect is handed to the state, since moving the
    // unique_ptr does not move the object.
    ClsJeuEffet& E = *effet;
    m.Etat().Effets.Add(std::move(effet));
    E.Activer_Effet(1, 100, 100, 32, 32, p, true);
    ASSERT_TRUE(E.Actif);
    aff.Afficher_Effets(0, 0, ecran);
    EXPECT_EQ(ecran.Journal.Blits().size(), 1u);
    // The bound makes an effect that never ends fail the assertion below instead of hanging the
    // test.
    for (int i = 0; i < 10000 && E.Actif; ++i) E.Etape_Suivante();
    ASSERT_FALSE(E.Actif);
    ecran.Journal.Effacer();
    aff.Afficher_Effets(0, 0, ecran);
    EXPECT_TRUE(ecran.Journal.Traces.empty());
}
