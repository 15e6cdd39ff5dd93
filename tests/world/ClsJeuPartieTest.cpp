// The game in progress: its mode and state texts.
#include <gtest/gtest.h>

#include "DossierTest.h"
#include "config/ClsFicINI.h"
#include "engine/state/ClsJeuPartie.h"

namespace {

// Each test gets its own settings folder, and the INI cache is emptied before and after, so text
// read from one folder cannot serve a later test.
struct PartieTest : testing::Test {
    PartieTest() {
        ClsFicINI::ViderCache();
        dossier.Ecrire("Donnees.ini", "[Donnees]\nChemin=\\Donnees\\\n");
        // Mode4 is empty but Mode5 is filled, so counting past the gap would give more than the
        // expected 3.
        dossier.Ecrire("Donnees/Partie.ini",
                       "[Partie]\nMode1=Campagne\nMode2=Nouveau monde\nMode3=Bataille\nMode4=\nMode5=Perdu\n"
                       "EnCours1=Arrêtée\nEnCours2=Démarre\nEnCours3=En cours\n");
    }
    ~PartieTest() override { ClsFicINI::ViderCache(); }
    DossierTest dossier;
};

TEST_F(PartieTest, ModesStopAtTheFirstEmptyKey) {
    ClsFicINI ini;
    ClsJeuPartie partie(ini, "\\Donnees\\Partie");
    EXPECT_EQ(partie.NombreModes(), 3);
}

TEST_F(PartieTest, InformationText) {
    ClsFicINI ini;
    ClsJeuPartie partie(ini, "\\Donnees\\Partie");
    // Both indices start at 0 while the keys start at 1: IndiceMode 1 shows Mode2, and EnCours 2
    // shows EnCours3.
    partie.IndiceMode = 1;
    partie.EnCours = 2;
    EXPECT_EQ(partie.Definir_Info_Partie(false), "Nouveau monde\r\n\r\nEn cours");
    partie.FichierSauvegarde = "Ma partie";
    EXPECT_EQ(partie.Definir_Info_Partie(false), "Nouveau monde\r\n - Ma partie\r\n\r\nEn cours");
    // A confrontation names the sixth mode (absent here, so nothing), never the save.
    EXPECT_EQ(partie.Definir_Info_Partie(true), "\r\n\r\nEn cours");
    // A mode or state outside the lists shows nothing.
    partie.IndiceMode = 7;
    partie.EnCours = -1;
    // With the save name gone too, what remains is the bare separator of two line breaks.
    partie.FichierSauvegarde.clear();
    EXPECT_EQ(partie.Definir_Info_Partie(false), "\r\n\r\n");
}

TEST(Partie, DefaultTextsNameTheSixthModeForAConfrontation) {
    // This test does not use the fixture, so it must empty the cache itself at both ends.
    ClsFicINI::ViderCache();
    DossierTest dossier(DossierTest::Contenu::CopieDuJeu);
    ClsFicINI ini;
    ClsJeuPartie partie(ini, "\\Donnees\\Francais\\Partie");
    // Index 3 would be the fourth mode; the confrontation flag overrides it.
    partie.IndiceMode = 3;
    partie.EnCours = 0;
    EXPECT_EQ(partie.Definir_Info_Partie(true), "Confrontation\r\n\r\nAucune partie en cours");
    ClsFicINI::ViderCache();
}

}  // namespace
