/*
 * Checks how the screen settings are read, refused and written back, and how the engine turns them
 * into an open window with a background. The tests write Ecran.ini in the fixture's folder, build
 * a ClsPerEcran from it, then hand that object to an EcranMoteur driven by a window without a
 * display. That window records its mode, presented images and desktop restorations, and these are
 * what the tests compare. Settings have to be written before the ClsPerEcran is built, since its
 * constructor reads them. The last two tests cover the copied game folder and the read journal.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EnvironnementEcran.h"
#include "platform/enginewindow/FenetreMoteurSansEcran.h"
#include "render/devices/ClsPerEcran.h"
#include "render/devices/EcranMoteur.h"

using namespace ostra;

namespace {

// Sizes are compared first, so the loops read only coordinates that exist in both surfaces. One
// differing pixel value is enough to return false.
bool MemesPixels(const Surface& a, const Surface& b) {
    if (a.Largeur() != b.Largeur() || a.Hauteur() != b.Hauteur()) return false;
    for (int32_t y = 0; y < a.Hauteur(); ++y) {
        for (int32_t x = 0; x < a.Largeur(); ++x) {
            if (a.GetLockedPixel(x, y) != b.GetLockedPixel(x, y)) return false;
        }
    }
    return true;
}

class EcranTest : public ::testing::Test {
protected:
    // Replaces the whole settings file, so the text has to carry the resolution list as well as
    // the choices. Tests that skip this call run on the settings env provides, which give 1024 ×
    // 768.
    void Reglages(const std::string& texte) {
        env.dossier.Ecrire("Donnees/Ecran.ini", texte);
    }
    EnvironnementEcran env;
};

}  // namespace

TEST_F(EcranTest, ReadsTheSettings) {
    struct Cas {
        std::string mode, resolution;
        bool fenetre;
        int32_t l, h;
    };
    // A mode other than zero means windowed, so 5 and -1 both count, while an empty value means
    // full screen. The resolution is rounded to a whole number, 1.6 giving the second entry, and
    // spaces around it are ignored.
    for (const auto& c : std::vector<Cas>{{"1", "2", true, 1024, 768},
                                          {"0", "1", false, 800, 600},
                                          {"5", "2", true, 1024, 768},
                                          {"", "1.6", false, 1024, 768},
                                          {"-1", " 1 ", true, 800, 600}}) {
        Reglages(ReglagesEcran(c.mode, c.resolution));
        ClsPerEcran ecran;
        EXPECT_EQ(ecran.Definir_ModeFenetre(), c.fenetre) << c.mode;
        EXPECT_EQ(ecran.Width(), c.l) << c.resolution;
        EXPECT_EQ(ecran.Height(), c.h) << c.resolution;
        EXPECT_EQ(ecran.Nombre_Resolutions(), 2);
        // The file numbers resolutions from 1, the accessors from 0: Resolution_1 is index 0. An
        // index outside the list, here 2 or -1, gives 0 instead of failing.
        EXPECT_EQ(ecran.Definir_ResolutionX(0), 800);
        EXPECT_EQ(ecran.Definir_ResolutionY(1), 768);
        EXPECT_EQ(ecran.Definir_ResolutionX(2), 0);
        EXPECT_EQ(ecran.Definir_ResolutionY(-1), 0);
    }
}

TEST_F(EcranTest, UnreadableSettingsEndTheProgram) {
    // Two valid entries, so that the first four texts fail through the count or the choice alone:
    // no resolutions, choice 3 of 2, choice 0, choice absent. The fifth announces three entries
    // but finds two; the others spoil a width, a height, or leave the file empty.
    const std::string liste = "[Resolution_1]\nLargeur=800\nHauteur=600\n[Resolution_2]\nLargeur=1024\nHauteur=768\n";
    for (const std::string& texte : std::vector<std::string>{
             "[Ecran]\nModeFenetre=1\nNombreResolution=0\nResolution=1\n" + liste,
             "[Ecran]\nModeFenetre=1\nNombreResolution=2\nResolution=3\n" + liste,
             "[Ecran]\nModeFenetre=1\nNombreResolution=2\nResolution=0\n" + liste,
             "[Ecran]\nModeFenetre=1\nNombreResolution=2\n" + liste,
             "[Ecran]\nModeFenetre=1\nNombreResolution=3\nResolution=1\n" + liste,
             "[Ecran]\nNombreResolution=1\nResolution=1\n[Resolution_1]\nLargeur=huit cents\nHauteur=600\n",
             "[Ecran]\nNombreResolution=1\nResolution=1\n[Resolution_1]\nLargeur=800\nHauteur=40000\n",
             "",
         }) {
        Reglages(texte);
        try {
            // The error comes from the constructor itself, so reaching the next line means bad
            // settings were accepted.
            ClsPerEcran ecran;
            ADD_FAILURE() << texte;
        } catch (const ErreurFatale& e) {
            EXPECT_EQ(e.Texte(), "Erreur l'hors du chargement de Ecran.ini");
            EXPECT_EQ(e.Titre(), "Erreur");
        }
    }
}

TEST_F(EcranTest, ChoicesAreWrittenBackAndTakeEffectLater) {
    ClsPerEcran ecran;
    // Index 0 is stored as Resolution=1 in the file. The width stays at 1024 because the running
    // screen keeps the size it started with.
    ecran.Definir_Resolution(0);
    EXPECT_EQ(ecran.Resolution, 0);
    EXPECT_EQ(ecran.Width(), 1024);
    ecran.Definir_ModeFenetre(false);
    ecran.Definir_Resolution(2);  // not in the list: refused
    ecran.Definir_Resolution(-1);

    // Read after the two refused calls: had either been written, the file would hold 3 or 0 in
    // place of 1.
    const std::string texte = env.dossier.Lire("Donnees/Ecran.ini");
    EXPECT_NE(texte.find("Resolution=1\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("ModeFenetre=0\n"), std::string::npos) << texte;

    // A second object stands for the next start of the program, the moment when the saved choices
    // apply.
    ClsPerEcran suivant;
    EXPECT_EQ(suivant.Width(), 800);
    EXPECT_EQ(suivant.Height(), 600);
    EXPECT_FALSE(suivant.Definir_ModeFenetre());
}

TEST_F(EcranTest, InitOpensTheWindowAndLoadsTheBackground) {
    for (bool fenetre : {true, false}) {
        Reglages(ReglagesEcran(fenetre ? "1" : "0", "2"));
        ClsPerEcran ecran;
        FenetreMoteurSansEcran f;
        EcranMoteur moteur(f);
        moteur.Init(ecran);
        EXPECT_EQ(f.Mode(), (ModeEcran{1024, 768, fenetre, "Ostravane"}));
        EXPECT_TRUE(f.Visible());
        EXPECT_TRUE(MemesPixels(moteur.SurfBack, Motif(1024, 768)));
        EXPECT_EQ(moteur.MonFond, (Rect{0, 0, 1024, 768}));

        // Events of the window reach the input state.
        f.EnfoncerTouche(30);
        // The test never feeds moteur.di itself, so the key can only show there if Init connected
        // the window to it.
        f.TraiterEvenements();
        EXPECT_NE(moteur.di.EtatClavier()[30], 0);
    }
}

TEST_F(EcranTest, ABackgroundOfAnotherSizeFillsTheScreenFromTheCorner) {
    // The picture is narrower and taller than the 1024 × 768 screen, which tests both padding and
    // cropping: columns 600 to 1023 have no source pixel, and rows 768 to 899 fall below the
    // screen.
    env.dossier.Ecrire("Images/Fond1024.bmp", Motif(600, 900).EnBMP(16));
    ClsPerEcran ecran;
    FenetreMoteurSansEcran f;
    EcranMoteur moteur(f);
    moteur.Init(ecran);
    ASSERT_EQ(moteur.SurfBack.Largeur(), 1024);
    ASSERT_EQ(moteur.SurfBack.Hauteur(), 768);
    const Surface motif = Motif(600, 900);
    // The last pixel lying inside both picture and screen. An unscaled copy from the top left
    // corner keeps it in place, and column 600 beside the picture stays 0.
    EXPECT_EQ(moteur.SurfBack.GetLockedPixel(599, 767), motif.GetLockedPixel(599, 767));
    EXPECT_EQ(moteur.SurfBack.GetLockedPixel(600, 0), 0);
}

TEST_F(EcranTest, AFailedStartEndsTheProgramWithTheDesktopRestored) {
    {
        Reglages(ReglagesEcran("0", "2"));
        ClsPerEcran ecran;
        FenetreMoteurSansEcran f;
        // Makes the window refuse to open. The final message must carry this reason along with the
        // size and mode that were asked for.
        f.EchecOuverture = "pas d'affichage";
        EcranMoteur moteur(f);
        try {
            moteur.Init(ecran);
            ADD_FAILURE();
        } catch (const ErreurFatale& e) {
            EXPECT_NE(e.Texte().find("pas d'affichage"), std::string::npos) << e.Texte();
            EXPECT_NE(e.Texte().find("1024 × 768, plein écran"), std::string::npos) << e.Texte();
        }
        EXPECT_EQ(f.Restaurations(), 1);
    }
    {
        // The settings of the first block still hold, so this is the background Init looks for.
        // The window can open this time, and the failure comes from the picture; the desktop must
        // still be restored exactly once and the window hidden.
        env.dossier.Ecrire("Images/Fond1024.bmp", "BM pas une image");
        ClsPerEcran ecran;
        FenetreMoteurSansEcran f;
        EcranMoteur moteur(f);
        try {
            moteur.Init(ecran);
            ADD_FAILURE();
        } catch (const ErreurFatale& e) {
            EXPECT_NE(e.Texte().find("/Images/Fond1024.bmp"), std::string::npos) << e.Texte();
        }
        EXPECT_EQ(f.Restaurations(), 1);
        EXPECT_FALSE(f.Visible());
    }
}

TEST_F(EcranTest, PresentShowsTheWholeBackSurfaceOncePerCall) {
    ClsPerEcran ecran;
    FenetreMoteurSansEcran f;
    EcranMoteur moteur(f);
    moteur.Init(ecran);
    // Marks the far corner, so a copy that stopped one row or column short would differ from the
    // back surface.
    moteur.SurfBack.SetLockedPixel(1023, 767, 0xFFFF);
    moteur.Rafraichir_Ecran();
    // A count of 1 also shows that Init presented nothing by itself.
    EXPECT_EQ(f.NombreImages(), 1);
    EXPECT_TRUE(MemesPixels(f.Image(), moteur.SurfBack));
    moteur.Rafraichir_Ecran();
    EXPECT_EQ(f.NombreImages(), 2);

    ecran.Femer_Ecran(f);
    EXPECT_EQ(f.Restaurations(), 1);
}

TEST_F(EcranTest, TheDividerRunsDownTheMiddleWithTheSurfacesOwnPen) {
    struct Cas {
        std::string resolution;
        int32_t premier, dernier;  // columns covered
    };
    // The line is two pixels wide around the middle: for 800 columns the middle is 400, so 399 and
    // 400 are covered; for 1024 they are 511 and 512.
    for (const auto& c : std::vector<Cas>{{"1", 399, 400}, {"2", 511, 512}}) {
        Reglages(ReglagesEcran("1", c.resolution));
        ClsPerEcran ecran;
        FenetreMoteurSansEcran f;
        EcranMoteur moteur(f);
        moteur.Init(ecran);
        moteur.SurfBack.BltColorFill({}, 0x1234);
        // White as a 24-bit colour, read back below as 0xFFFF in 16 bits. The divider sets no
        // colour of its own, so it has to be chosen here.
        moteur.SurfBack.SetForeColor(0xFFFFFF);
        moteur.SurfBack.SetFillColor(0xFFFFFF);
        moteur.Afficher_Separation_Ecrans();
        const int32_t h = moteur.SurfBack.Hauteur();
        // Top, middle and last row show that the line spans the full height; the columns on either
        // side must keep the 0x1234 fill.
        for (int32_t y : {0, h / 2, h - 1}) {
            EXPECT_EQ(moteur.SurfBack.GetLockedPixel(c.premier - 1, y), 0x1234) << y;
            EXPECT_EQ(moteur.SurfBack.GetLockedPixel(c.premier, y), 0xFFFF) << y;
            EXPECT_EQ(moteur.SurfBack.GetLockedPixel(c.dernier, y), 0xFFFF) << y;
            EXPECT_EQ(moteur.SurfBack.GetLockedPixel(c.dernier + 1, y), 0x1234) << y;
        }
    }
}

// The shipped settings: a window of 1024 × 768, and a background of the right size for every
// resolution offered, so that any choice of the options can start a game.
TEST(EcranDuJeu, EveryOfferedResolutionHasItsBackground) {
    DossierTest dossier(DossierTest::Contenu::CopieDuJeu);
    // The settings cache outlives a single reader. It is emptied here so that values come from
    // this copy of the game, and again at the end so that later tests do not receive them.
    ClsFicINI::ViderCache();
    ClsPerEcran ecran;
    EXPECT_TRUE(ecran.Definir_ModeFenetre());
    EXPECT_EQ(ecran.Width(), 1024);
    EXPECT_EQ(ecran.Height(), 768);
    ASSERT_GE(ecran.Nombre_Resolutions(), 1);
    for (int16_t i = 0; i < ecran.Nombre_Resolutions(); ++i) {
        const std::string nom = "Images/Fond" + std::to_string(ecran.Definir_ResolutionX(i)) + ".bmp";
        std::string erreur;
        auto fond = Surface::ChargerBMP(dossier.Racine() / nom, &erreur);
        ASSERT_TRUE(fond) << nom << ": " << erreur;
        EXPECT_EQ(fond->Largeur(), ecran.Definir_ResolutionX(i)) << nom;
        EXPECT_EQ(fond->Hauteur(), ecran.Definir_ResolutionY(i)) << nom;
    }
    ClsFicINI::ViderCache();
}

// The screen's own reader appends to the read journal: created after start-up's first reader, it
// must not empty the reads made before it.
TEST_F(EcranTest, TheScreensReaderKeepsTheReadJournal) {
    env.dossier.Ecrire("Donnees.ini",
                       "[Donnees]\nChemin=\\Donnees\\\nJournalErreurActif=1\nJournalErreurFichier=Journal.txt\n");
    Reglages(ReglagesEcran("1", "2") + "[Essai]\nCle=7\n");
    // Makes the readers below take the new Donnees.ini, which switches the journal on, instead of
    // values already held.
    ClsFicINI::ViderCache();
    ClsFicINI principal;
    principal.Fichier = principal.Chemin + "Ecran";
    principal.Section = "Essai";
    // This read has to come before the screen is built: it is the entry that would vanish if the
    // screen's reader started the journal afresh.
    EXPECT_EQ(principal.Parametre("Cle"), "7");
    ClsPerEcran ecran;
    const std::string journal = env.dossier.Lire("Journal.txt");
    EXPECT_NE(journal.find("[Essai] : Cle=7"), std::string::npos) << journal;
    EXPECT_NE(journal.find("ModeFenetre="), std::string::npos) << journal;
}
