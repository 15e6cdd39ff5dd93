/*
 * Checks how ClsJeu reads and writes the game settings, resets its per-game state, formats the
 * countdown and reports victory or defeat. The fixture clears the shared INI cache and writes
 * Donnees.ini and Donnees/Jeu.ini; a test then builds the reader first and the ClsJeu on top of
 * it. Setters write to the file at once, so a second reader sees their values. Victory, defeat,
 * music and duration go through the Liens object given to Brancher, and throw while none is
 * connected. The last test applies range checks to the shipped settings file.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "DossierTest.h"
#include "base/Fichiers.h"
#include "config/ClsFicINI.h"
#include "engine/state/ClsJeu.h"

namespace {

const char* const kDonnees = "[Donnees]\nChemin=\\Donnees\\\nCheminModsOfficiels=\\Mods\\Officiels\\\nCheminMods=\\Mods\\Joueur\\\n";

// The values are uneven on purpose: a real speed, 0.5 and a word as booleans, a comment line and
// CRLF line ends. The setter test compares the whole file, so a change here must be repeated
// there.
const char* const kJeu =
    "; réglages\r\n[Jeu]\r\nAffichageRapide=1\r\nFPS=60\r\nFPSMin=10\r\nFPSMax=120\r\nVitesse=12.5\r\n"
    "VitesseMin=5\r\nVitesseMax=30\r\nAfficherFantomes=0.5\r\nAfficherFantomesPNJ=non\r\n"
    "AfficherProjectiles=1\r\nMode2Joueurs=0\r\nMode2JoueursEcranSepares=1\r\n"
    "Regle1=1\r\nRegle2=0\r\nRegle3=2\r\nRegle4=3\r\n";

class Jeu : public testing::Test {
protected:
    DossierTest dossier;
    void SetUp() override {
        // Without this, content cached by an earlier test could answer in place of the files
        // written below.
        ClsFicINI::ViderCache();
        dossier.Ecrire("Donnees.ini", kDonnees);
        dossier.Ecrire("Donnees/Jeu.ini", kJeu);
    }
};

// Stand-in for the engine: victory and defeat flags of player 0, music asked, ticks run.
struct FauxMoteur : ClsJeu::Liens {
    bool victoire = false, defaite = false;
    std::vector<int16_t> musiques;
    int32_t ticks = 0;
    int32_t DureePartie() const override { return ticks; }
    // The player number is ignored: one flag stands for player 0, the only one these tests follow.
    bool Victoire(int16_t) const override { return victoire; }
    void Victoire(int16_t, bool v) override { victoire = v; }
    bool Defaite(int16_t) const override { return defaite; }
    void Defaite(int16_t, bool v) override { defaite = v; }
    void JouerMusique(int16_t n) override { musiques.push_back(n); }
};

}  // namespace

TEST_F(Jeu, SettingsAreReadAsLeadingNumbers) {
    ClsFicINI ini;
    ClsJeu jeu(ini);
    EXPECT_TRUE(jeu.Definir_AffichageRapide());
    EXPECT_EQ(jeu.Definir_FPS(), 60);
    EXPECT_EQ(jeu.FPSMin, 10);
    EXPECT_EQ(jeu.FPSMax, 120);
    EXPECT_EQ(jeu.Definir_Vitesse(), 12);  // rounded half to even
    EXPECT_EQ(jeu.VitesseMin, 5);
    EXPECT_EQ(jeu.VitesseMax, 30);
    // 0.5 counts as true, so the number is compared with zero before any rounding to an integer.
    EXPECT_TRUE(jeu.Definir_AfficherFantomes());
    // "non" does not start with a number, so it reads as 0 and therefore false.
    EXPECT_FALSE(jeu.Definir_AfficherFantomesPNJ());
    EXPECT_TRUE(jeu.Definir_AfficherProjectiles());
    EXPECT_FALSE(jeu.Definir_Mode2Joueurs());
    EXPECT_TRUE(jeu.Definir_Mode2JoueursEcranSepares());
    EXPECT_TRUE(jeu.Regle_Invocations_Multiples());
    EXPECT_FALSE(jeu.Regle_TempsRechargement_Objets());
    EXPECT_EQ(jeu.Regle_Pathfinding(), 2);
    EXPECT_TRUE(jeu.Regle_ModeConfrontation());
    // Rules are numbered from 0 in the code and from 1 in the file: index 3 is Regle4. Index 4 has
    // no rule and reads as 0.
    EXPECT_EQ(jeu.Definir_Regle(3), 3);
    EXPECT_EQ(jeu.Definir_Regle(4), 0);
}

TEST_F(Jeu, SettersWriteTheirKeyBackAndKeepTheFile) {
    ClsFicINI ini;
    ClsJeu jeu(ini);
    ini.Fichier = "Ailleurs";  // another part of the program moved the shared reader
    jeu.Definir_FPS(75);
    jeu.Definir_Vitesse(20);
    jeu.Definir_AfficherFantomesPNJ(true);
    jeu.Definir_AfficherProjectiles(false);
    jeu.Definir_Mode2Joueurs(true);
    jeu.Definir_AffichageRapide(false);
    jeu.Definir_Regle(0, 0);
    jeu.Definir_Regle(3, 1);
    jeu.Definir_Regle(7, 1);  // no such rule: refused
    // The whole text is compared: the comment, the CRLF ends, the key order and the untouched 0.5
    // must survive the rewriting.
    EXPECT_EQ(dossier.Lire("Donnees/Jeu.ini"),
              "; réglages\r\n[Jeu]\r\nAffichageRapide=0\r\nFPS=75\r\nFPSMin=10\r\nFPSMax=120\r\nVitesse=20\r\n"
              "VitesseMin=5\r\nVitesseMax=30\r\nAfficherFantomes=0.5\r\nAfficherFantomesPNJ=1\r\n"
              "AfficherProjectiles=0\r\nMode2Joueurs=1\r\nMode2JoueursEcranSepares=1\r\n"
              "Regle1=0\r\nRegle2=0\r\nRegle3=2\r\nRegle4=1\r\n");
    // Each setter has to select Jeu.ini again before writing; otherwise its key would land in the
    // file the reader was left on.
    EXPECT_FALSE(dossier.Existe("Ailleurs.ini"));

    ClsFicINI relu;
    ClsJeu jeu2(relu);
    EXPECT_EQ(jeu2.Definir_FPS(), 75);
    EXPECT_TRUE(jeu2.Definir_Mode2Joueurs());
    EXPECT_FALSE(jeu2.Regle_Invocations_Multiples());
}

TEST_F(Jeu, MissingKeysReadAsZeroAndSpeedIsNeverZero) {
    dossier.Ecrire("Donnees/Jeu.ini", "[Jeu]\nVitesse=0\n");
    ClsFicINI ini;
    ClsJeu jeu(ini);
    EXPECT_FALSE(jeu.Definir_AfficherProjectiles());
    EXPECT_EQ(jeu.FPSMax, 0);
    EXPECT_EQ(jeu.Definir_Regle(1), 0);
    // The countdown and the duration are divided by the speed, so 0 must not come out of the
    // getter.
    EXPECT_GE(jeu.Definir_Vitesse(), 1);
    EXPECT_GE(jeu.Definir_FPS(), 1);
    jeu.Definir_Vitesse(0);
    EXPECT_GE(jeu.Definir_Vitesse(), 1);
    // The lower bound applies to the value in memory; the file still holds 0.
    EXPECT_EQ(dossier.Lire("Donnees/Jeu.ini"), "[Jeu]\nVitesse=0\n");
}

// Init clears what belongs to one game, the countdown and the pause, and turns the standard
// victory and defeat back on. The campaign and confrontation flags describe the kind of game and
// are kept.
TEST_F(Jeu, InitResetsTheSwitchesOfAGame) {
    ClsFicINI ini;
    ClsJeu jeu(ini);
    jeu.Chrono = 40;
    jeu.IntituleChrono = "Temps restant : ";
    jeu.EnPause = true;
    jeu.Campagne = true;
    jeu.Confrontation = true;
    jeu.Init();
    EXPECT_EQ(jeu.Chrono, 0);
    EXPECT_EQ(jeu.IntituleChrono, "");
    EXPECT_FALSE(jeu.EnPause);
    EXPECT_TRUE(jeu.VictoireStandard);
    EXPECT_TRUE(jeu.DefaiteStandard);
    EXPECT_TRUE(jeu.Campagne);
    EXPECT_TRUE(jeu.Confrontation);
}

TEST_F(Jeu, ChronoText) {
    ClsFicINI ini;
    ClsJeu jeu(ini);
    // At speed 10, ten ticks make a second. 595 ticks give 59.5, shown as 59s, and 32767, the
    // largest int16_t, gives 3276 seconds, or 54:36.
    jeu.Definir_Vitesse(10);
    struct Cas { int16_t chrono; const char* texte; } cas[] = {
        {0, "00s"}, {50, "05s"}, {595, "59s"}, {600, "1:00s"}, {1250, "2:05s"}, {32767, "54:36s"},
    };
    for (auto c : cas) {
        jeu.Chrono = c.chrono;
        EXPECT_EQ(jeu.Definir_Chrono(), c.texte) << c.chrono;
    }
}

// The music plays on the change from false to true. The repeated victory is silent, and the one
// after a return to false plays again: 5, 5, then 6 for the defeat.
TEST_F(Jeu, VictoryAndDefeatPlayTheirMusicOnce) {
    ClsFicINI ini;
    ClsJeu jeu(ini);
    FauxMoteur moteur;
    jeu.Brancher(moteur);
    jeu.Definir_Victoire(true);
    jeu.Definir_Victoire(true);
    EXPECT_TRUE(jeu.Definir_Victoire());
    jeu.Definir_Victoire(false);
    jeu.Definir_Victoire(true);
    jeu.Definir_Defaite(true);
    EXPECT_EQ(moteur.musiques, (std::vector<int16_t>{5, 5, 6}));
    jeu.Definir_Vitesse(10);
    // 125 ticks at speed 10 make 12.5 seconds; the division keeps its fraction.
    moteur.ticks = 125;
    EXPECT_DOUBLE_EQ(jeu.Duree(), 12.5);
}

// No Brancher call here, so a member that needs the engine throws instead of quietly returning a
// default.
TEST_F(Jeu, UnbuiltEngineMembersFailLoudly) {
    ClsFicINI ini;
    ClsJeu jeu(ini);
    EXPECT_THROW(jeu.Definir_Victoire(true), std::logic_error);
    EXPECT_THROW(jeu.Duree(), std::logic_error);
    EXPECT_THROW(jeu.Activer_Effet_Perso(2, 0), std::logic_error);
    EXPECT_NO_THROW(jeu.Activer_Effet_Perso(-1, 0));  // a negative type starts nothing
}

TEST(JeuLivre, ShippedSettingsAreSensible) {
    DossierTest dossier;
    std::string jeuIni;
    // Stops at once if the shipped file cannot be read; an empty text would only produce confusing
    // range failures.
    ASSERT_TRUE(ostra::LireFichier(OSTRA_JEU_INI, jeuIni));
    dossier.Ecrire("Donnees.ini", kDonnees);
    dossier.Ecrire("Donnees/Jeu.ini", jeuIni);
    ClsFicINI::ViderCache();
    ClsFicINI ini;
    ClsJeu jeu(ini);
    EXPECT_LE(jeu.FPSMin, jeu.Definir_FPS());
    EXPECT_LE(jeu.Definir_FPS(), jeu.FPSMax);
    EXPECT_GE(jeu.VitesseMin, 1);
    EXPECT_LE(jeu.VitesseMin, jeu.Definir_Vitesse());
    EXPECT_LE(jeu.Definir_Vitesse(), jeu.VitesseMax);
    EXPECT_GE(jeu.Regle_Pathfinding(), 0);
    EXPECT_LE(jeu.Regle_Pathfinding(), 2);
}
