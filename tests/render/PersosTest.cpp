// Characters on screen: the frame cell of a facing and a step, the catalogues' name → index rules,
// random looks on scripted draws, the order of the layers with worn objects, and the character pass
// (ghosts, gauges, drawing order).
#include <gtest/gtest.h>

#include "MondeTest.h"
#include "OutilsDessin.h"
#include "base/Hasard.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "platform/display/JournalDessin.h"
#include "render/AffichageMonde.h"
#include "render/ApparencesAffichage.h"
#include "render/ClsAffApparence.h"
#include "render/ClsAffPerso.h"
#include "render/DossiersScannes.h"
#include "characters/ModCapacitesSpe.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/ApparencesPersos.h"
#include "world/state/ClsJeuMonde.h"

using namespace ostra;

// Pins the cell arithmetic that the drawing tests below rely on when they check source rectangles:
// the step picks the column and the facing picks the row.
TEST(CelluleDePerso, LigneParOrientationColonneParPas) {
    struct Cas {
        int16_t pas, direction;
        int32_t colonne, rangee;
    };
    // Facings 1 to 4 give rows 0 to 3. Steps 0 to 2 give their own column and step 3 returns to
    // the middle one. A facing outside 1 to 4 ignores the step: step 2 with facing 0 expects
    // column 1, not 2, on row 2.
    const Cas cas[] = {{0, 1, 0, 0}, {1, 2, 1, 1}, {2, 3, 2, 2}, {0, 4, 0, 3}, {3, 1, 1, 0}, {3, 2, 1, 1},
                       {3, 3, 1, 2}, {3, 4, 1, 3}, {2, 0, 1, 2}, {0, -1, 1, 2}};
    for (const Cas& c : cas) {
        // The rectangle is left, top, right, bottom in pixels, with the far edges one cell further
        // on: step 3, facing 4 gives 32, 144, 64, 192.
        EXPECT_EQ(ClsAffPerso::Cellule(c.pas, c.direction, 32, 48),
                  (Rect{c.colonne * 32, c.rangee * 48, (c.colonne + 1) * 32, (c.rangee + 1) * 48}))
            << "pas " << c.pas << " direction " << c.direction;
    }
}

TEST(ClsAffPerso, CatalogueDesImagesPremierNomGagneEtFichiersQuiNeSontPasDesImages) {
    DossierTest d;
    // 96 × 192 pixels is a full sheet of 32 × 48 cells: three steps across, four facings down.
    EcrireFeuille(d, "Images/Persos/A/x.bmp", 96, 192);
    EcrireFeuille(d, "Images/Persos/A/deux.bmp", 96, 192);
    d.Ecrire("Images/Persos/A/deux.points.bak", "pas une image");  // names the picture "deux": kept
    d.Ecrire("Images/Persos/A/lisezmoi.txt", "pas une image");    // gives no picture: left out
    EcrireFeuille(d, "Images/Persos/B/x.bmp", 96, 192);
    ClsAffPerso aff;
    // The folders are already known before Charger, which then fills the list of pictures.
    ASSERT_EQ(aff.Dossiers().size(), 2u);
    aff.Charger();
    // Three entries from A (x, deux and the .bak that names deux) and one from B. The same file
    // name in two folders makes two entries.
    EXPECT_EQ(aff.NombreSprites(), 4);
    const auto& f = aff.Fichiers();
    EXPECT_EQ(std::count(f.begin(), f.end(), "lisezmoi.txt"), 0);
    const auto premier = std::find(f.begin(), f.end(), "x.bmp") - f.begin();
    EXPECT_LT(premier, 3);  // folder A's, listed before B's
    EXPECT_EQ(aff.Charger_Hero("x.bmp", false), premier);
    // A name that is not found gives 0, which is also a real index, so a caller can't tell a miss
    // from the first picture.
    EXPECT_EQ(aff.Charger_Hero("X.bmp", false), 0);  // exact names only
    EXPECT_EQ(aff.Charger_Hero("", false), 0);
    // Loading again must rebuild the list: appending would give 8.
    aff.Charger();
    EXPECT_EQ(aff.NombreSprites(), 4);

    // A random look of a folder on a scripted draw: the picture at the integer part of u × count.
    const auto images = ImagesDossier("\\Images\\Persos\\A\\");
    ASSERT_EQ(images.size(), 3u);
    // 0.7 × 3 pictures = 2.1, so index 2, the last one.
    Hasard::Scripter({0.7f});
    EXPECT_EQ(aff.Tirer_Apparence_Au_Hasard("A", false), images[2]);
    Hasard::Scripter({0.0f});
    // The folder can be given as a bare name, as above, or as a path from the root without its
    // closing backslash.
    EXPECT_EQ(aff.Tirer_Apparence_Au_Hasard("\\Images\\Persos\\B", true), "x.bmp");
    EXPECT_EQ(aff.Tirer_Apparence_Au_Hasard("Rien", false), "");
    Hasard::Reinitialiser();

    MondeTest m(4, 4);  // a character to draw, on its own game state
    ClsJeuPerso& p = m.Etat().Persos(m.Perso(0, 0, 0));
    // The view size is set through a free function and outlasts the test, so it is put back to 0 ×
    // 0 at the end.
    Vue(200, 200);
    SurfaceEnregistreuse ecran(200, 200);
    aff.Afficher(10, 20, 2, 4, 32, 48, p, static_cast<int16_t>(premier), ecran, false, 0, 0);
    const auto b = ecran.Journal.Blits();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].Feuille, "Images\\Persos\\A\\x");
    // Step 2 is column 2 and facing 4 is row 3, so the cell starts at 2 × 32 = 64 and 3 × 48 =
    // 144.
    EXPECT_EQ(b[0].Source, (Rect{64, 144, 96, 192}));
    Vue(0, 0);
}

namespace {

// The game's own appearance pictures, with a copy of two of them in a folder added after the scan.
class Couches : public ::testing::Test {
protected:
    // Builds the layer catalogue in the order it needs: Init1, the extra folders, Init2, then
    // Charger. Mods\Doublons is added last, which is what makes its copies the last pictures of
    // their names in the tests on duplicates.
    void SetUp() override {
        const std::string corps = m.Dossier().Lire("Images/Apparences/Humain/CorpsM/HumainCorpsM1.bmp");
        m.Dossier().Ecrire("Mods/Doublons/HumainCorpsM1.bmp", corps);
        // The club's copy holds the body's picture: only its name and folder matter here.
        m.Dossier().Ecrire("Mods/Doublons/Gourdin.bmp", corps);
        aff.Init1(*m.Etat().FichierIni);
        for (int16_t r = 0; r < P().NombreRaces; ++r) {
            for (int16_t c = 0; c < P().Race_DefinirNombreCategoriesApparences(r); ++c) {
                aff.Ajouter_Dossier(P().Race_DefinirDossiersCategories(r, c, false));
                aff.Ajouter_Dossier(P().Race_DefinirDossiersCategories(r, c, true));
            }
        }
        aff.Ajouter_Dossier(".\\Mods\\Doublons");
        aff.Init2();
        aff.Charger();
        Vue(300, 300);
    }
    void TearDown() override {
        Vue(0, 0);
        Hasard::Reinitialiser();
    }
    ClsJeuParam& P() { return m.Parametres(); }
    // Finds a picture by name and folder together, because the duplicates make the name alone
    // ambiguous. The two lists are parallel, with one entry per picture at the same index. A miss
    // records a failure and returns -1, so the calling test goes on.
    int16_t Indice(const std::string& fichier, const std::string& dossier) {
        for (size_t i = 0; i < aff.Fichiers().size(); ++i) {
            if (aff.Fichiers()[i] == fichier && aff.DossiersFichiers()[i] == dossier) return static_cast<int16_t>(i);
        }
        ADD_FAILURE() << fichier << " in " << dossier;
        return -1;
    }
    MondeTest m{20, 20};
    ClsAffApparence aff;
};

}  // namespace

// HumainCorpsM1.bmp and Gourdin.bmp each exist in their own folder and in Mods\Doublons. The two
// lookups settle this in opposite ways: a character's layer keeps the first match, an object the
// last.
TEST_F(Couches, UnPersoPrendLaPremiereImageDeSonNomUnObjetLaDerniere) {
    ClsJeuPerso& p = m.Etat().Persos(m.Perso(0, 64, 64));
    p.Nombre_ApparenceBase(2);
    p.Definir_FichierApparenceBase(0, "HumainCorpsM1.bmp");
    p.Definir_FichierApparenceBase(1, "HumainTeteM2.bmp");
    aff.Definir_Indices(p, P());
    EXPECT_EQ(p.Definir_ApparenceBase(0), Indice("HumainCorpsM1.bmp", "Humain\\CorpsM"));
    EXPECT_EQ(p.Definir_ApparenceBase(1), Indice("HumainTeteM2.bmp", "Humain\\TeteM"));

    int16_t gourdin = -1;
    for (int16_t t = 0; t < P().NombreObjets; ++t) {
        if (P().Objet_FichierApparence(t, false) == "Gourdin.bmp") gourdin = t;
    }
    // Without this stop, a missing club would send -1 as an object number to the check below.
    ASSERT_GE(gourdin, 0);
    aff.Definir_Indices_Generaux(P());
    EXPECT_EQ(P().Objet_NumeroApparence(gourdin, false), Indice("Gourdin.bmp", ".\\Mods\\Doublons"));
}

// One missing name makes every layer be drawn again, not just the missing one: layer 1 starts with
// a valid HumainTeteM1.bmp and still ends on another head.
TEST_F(Couches, UnNomAbsentDonneUnNouveauTirageEtUnDossierVideNeBouclePas) {
    ClsJeuPerso& p = m.Etat().Persos(m.Perso(0, 64, 64));
    p.Nombre_ApparenceBase(2);
    p.Definir_FichierApparenceBase(0, "absent.bmp");
    p.Definir_FichierApparenceBase(1, "HumainTeteM1.bmp");
    // One draw per category, in order. With three heads, 0.99 × 3 = 2.97 gives index 2,
    // HumainTeteM3.bmp.
    Hasard::Scripter({0.0f, 0.99f});  // category 0: its first picture; category 1: its last
    aff.Definir_Indices(p, P());
    EXPECT_EQ(p.Definir_FichierApparenceBase(0), "HumainCorpsM1.bmp");
    EXPECT_EQ(p.Definir_FichierApparenceBase(1), "HumainTeteM3.bmp");
    EXPECT_EQ(p.Definir_ApparenceBase(1), Indice("HumainTeteM3.bmp", "Humain\\TeteM"));

    // A layer whose category gives no picture at all: the mapping ends, the layer keeps its index.
    ClsAffApparence vide;
    m.Dossier().Ecrire("Donnees/Apparences.ini", "[Apparences]\nChemin=Rien\\\n");
    // Settings files are cached, so the cache is emptied for Init1 to see the text just written.
    ClsFicINI::ViderCache();
    vide.Init1(*m.Etat().FichierIni);
    vide.Init2();
    // With two arguments this call writes the index, with one it reads it. 7 is a marker: finding
    // it again shows that the mapping left the layer alone.
    p.Definir_ApparenceBase(0, 7);
    vide.Definir_Indices(p, P());
    EXPECT_EQ(p.Definir_ApparenceBase(0), 7);
}

// The draw sets the number of layers and their file names, then Definir_Indices turns the names
// into catalogue indices. Feminin must be set before the draw, since it decides which folders are
// drawn from.
TEST_F(Couches, UneCreatureInvoqueeTireSesCouchesSurLesTiragesScriptes) {
    ClsAffPerso persos;
    ApparencesAffichage apparences(persos, aff);
    ClsJeuPerso& p = m.Etat().Persos(m.Perso(0, 64, 64));
    p.Feminin = true;
    Hasard::Scripter({0.5f, 0.0f});
    apparences.Tirer_Apparence_Au_Hasard(p, P());
    ASSERT_EQ(p.Nombre_ApparenceBase(), 2);
    EXPECT_EQ(p.Definir_FichierApparenceBase(0), "HumainCorpsF2.bmp");  // 3 pictures: integer part of 1.5
    EXPECT_EQ(p.Definir_FichierApparenceBase(1), "HumainTeteF1.bmp");
    apparences.Definir_Indices(p);
    EXPECT_EQ(p.Definir_ApparenceBase(0), Indice("HumainCorpsF2.bmp", "Humain\\CorpsF"));
}

TEST_F(Couches, LesCouchesDeBasePuisLesObjetsPortes) {
    ClsJeuPerso& p = m.Etat().Persos(m.Perso(0, 64, 64));
    p.Nombre_ApparenceBase(2);
    p.Definir_ApparenceBase(0, Indice("HumainCorpsM2.bmp", "Humain\\CorpsM"));
    p.Definir_ApparenceBase(1, Indice("HumainTeteM1.bmp", "Humain\\TeteM"));
    p.Nombre_ApparenceObjet(0);
    p.Definir_ApparenceObjet(1, Indice("Casque.bmp", "Objets"));
    p.Definir_ApparenceObjet(2, Indice("EpeeCourte.bmp", "Objets"));
    // 0 means no mount. A mount would add a layer of its own and move the riders' layers to the
    // middle column.
    p.Monture = 0;
    p.ApparenceObjetAfficher = true;
    SurfaceEnregistreuse ecran(300, 300);
    aff.Afficher(40, 50, 1, 2, 32, 48, p, ecran, false, 0, 0);
    std::vector<std::string> ordre;
    for (const Trace& t : ecran.Journal.Blits()) {
        ordre.push_back(t.Feuille);
        // Every layer uses the same cell and position, so that body, head and objects line up:
        // step 1, facing 2 is column 1, row 1.
        EXPECT_EQ(t.Source, (Rect{32, 48, 64, 96}));
        EXPECT_EQ(t.X, 40);
    }
    EXPECT_EQ(ordre, (std::vector<std::string>{"Apparences\\Humain\\CorpsM\\HumainCorpsM2", "Apparences\\Humain\\TeteM\\HumainTeteM1",
                                               "Apparences\\Objets\\Casque", "Apparences\\Objets\\EpeeCourte"}));
    ecran.Journal.Effacer();
    p.ApparenceObjetAfficher = false;
    aff.Afficher(40, 50, 1, 2, 32, 48, p, ecran, false, 0, 0);
    // The flag hides the worn objects only: the body and the head remain.
    EXPECT_EQ(ecran.Journal.Blits().size(), 2u);
}

TEST_F(Couches, LaPasseDesPersosFantomesJaugesEtOrdre) {
    AffichageMonde monde;
    monde.AffApparence = &aff;
    auto& e = m.Etat();
    const int32_t f = m.Fief();
    // Characters are numbered in order of creation, which the numbers below depend on. The
    // references returned are used after more characters are created, so the character list must
    // not move its elements as it grows.
    auto perso = [&](int32_t x) -> ClsJeuPerso& {
        ClsJeuPerso& p = e.Persos(m.Perso(0, x, 100, f));
        p.Nombre_ApparenceBase(1);
        p.Definir_ApparenceBase(0, Indice("HumainCorpsM1.bmp", "Humain\\CorpsM"));
        p.Direction = 3;
        return p;
    };
    ClsJeuPerso& joueur = perso(10);   // 0: the player's
    ClsJeuPerso& blesse = perso(60);   // 1: life short only
    ClsJeuPerso& garde = perso(110);   // 2: defence short
    ClsJeuPerso& recharge = perso(160);  // 3: recharging
    ClsJeuPerso& soldat = perso(210);  // 4: a dead soldier
    ClsJeuPerso& dedans = perso(250);  // 5: inside a house
    e.NumerosPersosJoueurs = {0};
    e.NumeroPersoJoueur = 0;
    blesse.Vie = blesse.Definir_MaxVie() / 2;
    garde.Defense = garde.Definir_MaxDefense() / 2;
    recharge.DureeRechargeAttaque = 5;
    recharge.DureeRechargeAttaqueMax = 20;
    // The soldier is dead, has the player's character as chief, and belongs to the same fief. It
    // would pass for a ghost by its life and fief alone, so it tests the exclusion of soldiers.
    soldat.NumeroChef = 0;
    soldat.Vie = 0;
    dedans.Visible(false);
    joueur.Vie = 0;
    e.Jeu->Definir_AfficherFantomes(false);
    e.Jeu->Definir_AfficherFantomesPNJ(true);  // the fief's ghosts: the dead soldier is still never drawn

    SurfaceEnregistreuse ecran(300, 300);
    // The fourth argument is the second player's character, -1 when there is none.
    monde.Afficher_Persos(0, 0, 0, -1, ecran);
    std::vector<int32_t> xs;
    // Only pictures count for the order: living characters are plain blits, ghosts are blended
    // ones. Gauge boxes are in the same journal and are skipped. The soldier (210) and the
    // character indoors (250) must leave no trace.
    for (const Trace& t : ecran.Journal.Traces) {
        if (t.Genre == GenreTrace::BltFast || t.Genre == GenreTrace::Melange) xs.push_back(t.X);
    }
    // Highest index first; the dead player's character is a ghost of its fief, drawn blended.
    EXPECT_EQ(xs, (std::vector<int32_t>{160, 110, 60, 10}));
    ASSERT_EQ(ecran.Journal.DeGenre(GenreTrace::Melange).size(), 1u);
    EXPECT_EQ(ecran.Journal.DeGenre(GenreTrace::Melange)[0].X, 10);
    // Gauges: recharge 3 (life, recharge, defence), defence 3, life alone 1; two boxes each here.
    const auto boites = ecran.Journal.DeGenre(GenreTrace::Boite);
    // Counts gauges rather than boxes by matching the left edge exactly: the fills checked below
    // start one pixel further right, at 161 for the character at 160.
    auto jaugesA = [&](int32_t x) {
        return std::count_if(boites.begin(), boites.end(), [x](const Trace& t) { return t.Destination.Left == x; });
    };
    EXPECT_EQ(jaugesA(160), 3);
    EXPECT_EQ(jaugesA(110), 3);
    EXPECT_EQ(jaugesA(60), 1);
    EXPECT_EQ(jaugesA(10), 0);
    // The recharge gauge shows the elapsed part in white, the defence gauge is blue.
    bool recharge_blanche = false, defense_bleue = false;
    for (const Trace& t : boites) {
        // 5 of 20 remain to recharge, so there is an elapsed part to show. Colour values carry
        // blue in their high byte, so 0xFF0000 is blue here, not red.
        if (t.Destination.Left == 161 && t.Etat.CouleurRemplissage == 0xFFFFFF) recharge_blanche = true;
        if (t.Destination.Left == 161 && t.Etat.CouleurRemplissage == 0xFF0000) defense_bleue = true;
    }
    EXPECT_TRUE(recharge_blanche);
    EXPECT_TRUE(defense_bleue);

    // Neither ghost setting: the dead are not drawn at all.
    e.Jeu->Definir_AfficherFantomesPNJ(false);
    ecran.Journal.Effacer();
    monde.Afficher_Persos(0, 0, 0, -1, ecran);
    EXPECT_TRUE(ecran.Journal.DeGenre(GenreTrace::Melange).empty());
    // Own ghosts on: drawn blended.
    e.Jeu->Definir_AfficherFantomes(true);
    ecran.Journal.Effacer();
    monde.Afficher_Persos(0, 0, 0, -1, ecran);
    // The single ghost is the player's own. The soldier stays out under this setting too.
    EXPECT_EQ(ecran.Journal.DeGenre(GenreTrace::Melange).size(), 1u);
}

namespace {

// The club is a mount in these tests: the rider sits 2 pixels right of it facing up and down, the
// foreground flag read from the file for those two facings.
void GourdinMonture(DossierTest& d) {
    std::string objets = d.Lire("Donnees/Parametres_Objets.ini");
    const auto section = objets.find("[Objet_1]\n");
    // 10 is the length of the header with its line feed, so the new keys become the first of the
    // section. The header must be there, ended by a plain line feed.
    objets.insert(section + 10,
                  "Monture=1\nApparenceDecalageXH=2\nApparenceDecalageXB=2\nApparenceAvantPlanH=0\n"
                  "ApparenceAvantPlanB=1\n");
    d.Ecrire("Donnees/Parametres_Objets.ini", objets);
}

}  // namespace

TEST(Monture, LaMontureDevantOuDerriereEtLeCavalierSurLaColonneDuMilieu) {
    MondeTest m(20, 20, GourdinMonture);
    ClsJeuParam& P = m.Parametres();
    ClsAffApparence aff;
    aff.Init1(*m.Etat().FichierIni);
    aff.Init2();
    aff.Charger();
    // Must follow Charger: it looks the objects' pictures up in the loaded catalogue.
    aff.Definir_Indices_Generaux(P);
    ClsAffPerso persos;
    persos.Charger();
    persos.Definir_AffApparence(&aff);
    ClsJeuPerso& p = m.Etat().Persos(m.Perso(0, 64, 64));
    p.Nombre_ApparenceBase(1);
    p.Definir_ApparenceBase(0, 0);
    p.Objet_Inventaire_Charger(0, 0, P);
    ASSERT_TRUE(p.Objet_Equiper(0, P, true, false));
    p.Actualiser_Bonus();
    // Equipping and then refreshing the bonuses must leave a mount in place, otherwise the checks
    // below would run on a character on foot.
    ASSERT_GE(p.Monture, 1);
    p.ApparenceObjetAfficher = true;
    const std::string feuilleMonture = "Apparences\\Objets\\Gourdin";
    // The two facings must have opposite flags, or the loop would test the same drawing order
    // twice.
    ASSERT_NE(p.Definir_ApparenceAvantPlan(1), p.Definir_ApparenceAvantPlan(3));
    Vue(300, 300);
    for (int16_t direction : {1, 3}) {
        SurfaceEnregistreuse ecran(300, 300);
        aff.Afficher(100, 100, 2, direction, 32, 48, p, ecran, false, 0, 0);
        const auto b = ecran.Journal.Blits();
        ASSERT_EQ(b.size(), 2u);
        // Mind the direction of the flag: when it is set the mount is drawn first and the rider
        // painted over it; when it is clear the rider comes first and the mount covers him.
        const bool avant = p.Definir_ApparenceAvantPlan(direction);
        const Trace& m0 = avant ? b[0] : b[1];
        const Trace& cavalier = avant ? b[1] : b[0];
        EXPECT_EQ(m0.Feuille, feuilleMonture);
        EXPECT_EQ(m0.Source.Left, 64);  // the mount walks: step 2
        EXPECT_EQ(m0.X, 100);
        EXPECT_EQ(cavalier.Source.Left, 32);  // the rider sits: middle column
        EXPECT_EQ(cavalier.X, 102);

        // A rider from a whole-character sheet, with crop offsets: 3 + 2 counted twice.
        ecran.Journal.Effacer();
        // Works out as 100 + 2 × (3 + 2) = 110 for the position, while the width loses the 5
        // pixels once: 27 remain. The mount is still drawn, through the catalogue given to
        // Definir_AffApparence.
        persos.Afficher(100, 100, 2, direction, 32, 48, p, 0, ecran, false, 3, 0);
        const auto c = ecran.Journal.Blits();
        ASSERT_EQ(c.size(), 2u);
        const Trace& r = avant ? c[1] : c[0];
        EXPECT_EQ(r.X, 110);
        EXPECT_EQ(r.Source.Right - r.Source.Left, 32 - 5);
    }
    // Object layers hidden, mount not in the foreground: no mount at all.
    p.ApparenceObjetAfficher = false;
    SurfaceEnregistreuse ecran(300, 300);
    // Picks the facing whose flag is clear, since the mount disappears with the object layers only
    // in that case.
    const int16_t derriere = p.Definir_ApparenceAvantPlan(1) ? 3 : 1;
    aff.Afficher(100, 100, 2, derriere, 32, 48, p, ecran, false, 0, 0);
    EXPECT_EQ(ecran.Journal.Blits(feuilleMonture).size(), 0u);
    EXPECT_EQ(ecran.Journal.Blits().size(), 1u);
    Vue(0, 0);
}

TEST_F(Couches, LeTerrainDecaleLesVivantsPasLesFantomes) {
    AffichageMonde monde;
    monde.AffApparence = &aff;
    auto& e = m.Etat();
    m.Terrain(3, 0, 0, 19, 19);  // water: characters sink 6 pixels
    // Checks the terrain itself first, so that a failure further down points to the drawing and
    // not to the map.
    ASSERT_EQ(m.Monde().ImgDecalageY(100, 100), 6);
    const int32_t f = m.Fief();
    ClsJeuPerso& p = e.Persos(m.Perso(0, 100, 100, f));
    p.Nombre_ApparenceBase(1);
    p.Definir_ApparenceBase(0, Indice("HumainCorpsM1.bmp", "Humain\\CorpsM"));
    p.Direction = 3;
    e.NumerosPersosJoueurs = {0};
    e.NumeroPersoJoueur = 0;
    SurfaceEnregistreuse ecran(300, 300);
    monde.Afficher_Persos(0, 0, 0, -1, ecran);
    auto b = ecran.Journal.Blits();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].Y, 106);
    // The sprite moves down 6 pixels and its source loses 6 rows at the bottom, so its lower edge
    // stays at 106 + 42 = 148, where it would be on dry land.
    EXPECT_EQ(b[0].Source.Bottom - b[0].Source.Top, 48 - 6);  // the feet are cut by the water
    p.Vie = 0;
    e.Jeu->Definir_AfficherFantomes(true);
    ecran.Journal.Effacer();
    monde.Afficher_Persos(0, 0, 0, -1, ecran);
    const auto g = ecran.Journal.DeGenre(GenreTrace::Melange);
    ASSERT_EQ(g.size(), 1u);
    // Same character, same water: once dead it is drawn at its own height.
    EXPECT_EQ(g[0].Y, 100);
}

TEST_F(Couches, UnVolantNEstPasDecaleParLeTerrain) {
    AffichageMonde monde;
    monde.AffApparence = &aff;
    auto& e = m.Etat();
    m.Terrain(3, 0, 0, 19, 19);  // water: walkers sink 6 pixels
    const int32_t f = m.Fief();
    ClsJeuPerso& p = e.Persos(m.Perso(0, 100, 100, f));
    p.Nombre_ApparenceBase(1);
    p.Definir_ApparenceBase(0, Indice("HumainCorpsM1.bmp", "Humain\\CorpsM"));
    p.Direction = 3;
    p.Definir_Volant(true);
    p.Actualiser_Bonus();
    // Flying must survive the refresh of the bonuses, or the character would sink like a walker.
    ASSERT_TRUE(p.Definir_Volant());
    SurfaceEnregistreuse ecran(300, 300);
    monde.Afficher_Persos(0, 0, 0, -1, ecran);
    const auto b = ecran.Journal.Blits();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].Y, 100);
    EXPECT_EQ(b[0].Source.Bottom - b[0].Source.Top, 48);  // whole, above the water
}

// With their own ghosts shown, each of two players sees its dead character as a ghost; in a game of
// one player the other character of the fief is nobody's own.
TEST_F(Couches, LeFantomeDuSecondJoueurEstLeSien) {
    AffichageMonde monde;
    monde.AffApparence = &aff;
    auto& e = m.Etat();
    const int32_t f = m.Fief();
    for (int32_t x : {10, 60}) {
        ClsJeuPerso& p = e.Persos(m.Perso(0, x, 100, f));
        p.Nombre_ApparenceBase(1);
        p.Definir_ApparenceBase(0, Indice("HumainCorpsM1.bmp", "Humain\\CorpsM"));
        p.Direction = 3;
    }
    e.NumerosPersosJoueurs = {0, 1};
    e.NumeroPersoJoueur = 0;
    e.Persos(1).Vie = 0;
    e.Jeu->Definir_AfficherFantomes(true);
    e.Jeu->Definir_AfficherFantomesPNJ(false);
    // The list of players keeps both characters in the two rounds and only the argument changes.
    // That argument decides whose ghost it is: 1 shows character 1, -1 shows none.
    for (auto [second, fantomes] : {std::pair<int16_t, size_t>{1, 1}, std::pair<int16_t, size_t>{-1, 0}}) {
        SurfaceEnregistreuse ecran(300, 300);
        monde.Afficher_Persos(0, 0, 0, second, ecran);
        const auto g = ecran.Journal.DeGenre(GenreTrace::Melange);
        ASSERT_EQ(g.size(), fantomes) << second;
        if (fantomes == 1) {
            EXPECT_EQ(g[0].X, 60);
        }
    }
}

// Follows a summoning from the creation of the character to its picture, through the appearance
// service placed in the game state. The race used has no layer categories, so it takes a
// whole-character sheet from its folder.
TEST_F(Couches, UneInvocationRecoitSonApparenceDesCataloguesSurDesTiragesScriptes) {
    ClsAffPerso persos;
    persos.Charger();
    m.Etat().AffApparences = std::make_unique<ApparencesAffichage>(persos, aff);
    constexpr int16_t kGolem = 15;
    ASSERT_TRUE(P().Race_DefinirNombreCategoriesApparences(kGolem) <= 0);
    const std::string dossier = P().Race_CheminApparence(kGolem, false);
    const auto images = ImagesDossier("\\Images\\Persos\\" + dossier + "\\");
    ASSERT_EQ(images.size(), 2u);
    ClsJeuPerso& chef = m.Etat().Persos(m.Perso(0, 400, 400, m.Fief()));
    // Forty values leave room for the other draws of the creation. With two pictures, 0.99 × 2 =
    // 1.98 gives index 1, hence images[1].
    Hasard::Scripter(std::vector<float>(40, 0.99f));  // every draw: the last of its range
    const int32_t j = ModCapacitesSpe::Creer_Invocations(kGolem, 1, chef.Numero, -1, false, 1, "");
    ASSERT_GT(j, chef.Numero);
    const ClsJeuPerso& golem = m.Etat().Persos(j);
    EXPECT_TRUE(golem.ChoisirApparence);
    EXPECT_EQ(golem.FichierApparence, images[1]);
    EXPECT_EQ(golem.ApparenceChoisie, persos.Charger_Hero(images[1], false));
    // A failed lookup also gives 0, so the equality above could hold with nothing found; this
    // check rules that out.
    EXPECT_NE(golem.ApparenceChoisie, 0);
}
