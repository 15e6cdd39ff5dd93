/*
 * Checks the sound effect table against a recording device: how its switch is read and written
 * back, which files are loaded, and when an effect may start. A test writes the settings first,
 * because the constructor reads them, then calls Init to size and fill the table and Lire to play
 * an entry by its index. Results are read from the table itself, the device journal, the dialog
 * calls and the settings file. The last test adds the music player and a plain settings reader to
 * check the read journal they share.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EnvironnementSon.h"
#include "render/audio/ClsPerMusique.h"
#include "render/audio/ClsPerSon.h"

using namespace ostra;

namespace {

// The leading comment line is there on purpose: tests compare the whole file after a switch, so it
// has to survive the rewrite.
std::string Reglages(const std::string& jouer) {
    return "; effects\n[Sons]\nJouer=" + jouer + "\nChemin=\\Sons\\\n";
}

class SonTest : public ::testing::Test {
protected:
    void Ecrire(const std::string& jouer) { env.dossier.Ecrire("Donnees/Sons.ini", Reglages(jouer)); }
    // The list is captured by value, so the callable stays valid after the argument is gone. An
    // index past the end throws, which makes a test fail if Init asks for more names than it
    // should.
    std::function<std::string(int32_t)> Noms(std::vector<std::string> noms) {
        return [noms](int32_t i) { return noms.at(static_cast<size_t>(i)); };
    }
    EnvironnementSon env;
};

// Stands for the rules database: only what the sound table needs of it.
struct ReglesFactices {
    // Init accepts this type although it is declared only here, so these two member names must
    // match those Init uses.
    int16_t NombreEffets = 2;
    std::string Effet_Son(int32_t i) const { return i == 0 ? "Clic.wav" : ""; }
};

}  // namespace

TEST_F(SonTest, ReadsTheSettings) {
    struct Cas {
        std::string jouer;
        bool attendu;
    };
    // Any number but 0 counts as on, as does the word True, and spaces around the value do no
    // harm.
    for (const auto& c : std::vector<Cas>{{"1", true}, {"0", false}, {"-1", true}, {" 1 ", true}, {"True", true}}) {
        Ecrire(c.jouer);
        ClsPerSon son(env.sortie);
        EXPECT_EQ(son.Definir_Jouer(), c.attendu) << c.jouer;
        EXPECT_EQ(son.Chemin, "\\Sons\\");
    }
}

TEST_F(SonTest, AnUnreadableSwitchEndsTheProgram) {
    // "1x" must be refused as a whole, not read as 1 up to the first wrong character.
    for (const char* jouer : {"oui", "", "1x"}) {
        Ecrire(jouer);
        try {
            ClsPerSon son(env.sortie);
            ADD_FAILURE() << jouer;
        } catch (const ErreurFatale& e) {
            EXPECT_NE(e.Texte().find("Jouer"), std::string::npos);
        }
    }
    // A missing key is as fatal as an unreadable value.
    env.dossier.Ecrire("Donnees/Sons.ini", "");
    EXPECT_THROW(ClsPerSon son(env.sortie), ErreurFatale);
}

TEST_F(SonTest, SwitchingWritesTheSettingBack) {
    Ecrire("1");
    ClsPerSon son(env.sortie);
    son.Definir_Jouer(false);
    EXPECT_FALSE(son.Definir_Jouer());
    EXPECT_EQ(env.dossier.Lire("Donnees/Sons.ini"), Reglages("0"));
    son.Definir_Jouer(true);
    EXPECT_EQ(env.dossier.Lire("Donnees/Sons.ini"), Reglages("1"));
}

TEST_F(SonTest, SoundsOffOnlySizesTheTable) {
    Ecrire("0");
    ClsPerSon son(env.sortie);
    // The file exists, so the silence below comes from the switch and not from a failed load.
    env.dossier.Ecrire("Sons/Clic.wav", "RIFF");
    son.Init(3, Noms({"Clic.wav", "Clic.wav", "Clic.wav"}));
    EXPECT_EQ(son.NombreSons(), 3);
    son.Lire(0);
    EXPECT_TRUE(env.sortie.journal.empty());
}

TEST_F(SonTest, LoadsEachTypeFromTheSoundFolderOrTheProgramFolder) {
    Ecrire("1");
    env.dossier.Ecrire("Sons/Clic.wav", "RIFF");
    env.dossier.Ecrire("Autres/Feu.wav", "RIFF");
    env.dossier.Ecrire("Sons/Vide.wav", "");
    ClsPerSon son(env.sortie);
    // A bare name is looked up in the sound folder, and one starting with ".\" from the program
    // folder.
    son.Init(6, Noms({"Clic.wav", ".\\Autres\\Feu.wav", "", "Absent.wav", "Vide.wav", "..\\..\\etc\\passwd"}));
    // Types 0, 1, 3 and 4 are passed to the device, and the absent and the empty file fail there.
    // Types 2 and 5 are dropped before any load.
    const std::vector<bool> attendus = {true, true, false, false, false, false};
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(son.SonCharge(i), attendus[static_cast<size_t>(i)]) << i;
    const auto racine = env.dossier.Racine();
    EXPECT_EQ(env.sortie.journal.at(0), "PreparerEffets 6");
    EXPECT_EQ(env.sortie.journal.at(1), "ChargerEffet 0 " + (racine / "Sons" / "Clic.wav").string());
    EXPECT_EQ(env.sortie.journal.at(2), "ChargerEffet 1 " + (racine / "Autres" / "Feu.wav").string());
    // No load is tried for an empty name nor for a path that leaves the program folder, and no
    // message is shown for any of them.
    EXPECT_EQ(env.Compter("ChargerEffet"), 4);
    EXPECT_TRUE(env.dialogue->appels.empty());
    EXPECT_TRUE(son.Definir_Jouer());
}

TEST_F(SonTest, ASoundStillPlayingIsNotStartedAgain) {
    Ecrire("1");
    env.dossier.Ecrire("Sons/Clic.wav", "RIFF");
    env.dossier.Ecrire("Sons/Feu.wav", "RIFF");
    ClsPerSon son(env.sortie);
    son.Init(3, Noms({"Clic.wav", "Feu.wav", ""}));
    son.Lire(0);
    son.Lire(0);
    son.Lire(1);
    EXPECT_EQ(env.Compter("JouerEffet 0"), 1);
    EXPECT_EQ(env.Compter("JouerEffet 1"), 1);
    // Ends the effect as the device would when it has played out, which frees it to start again.
    env.sortie.TerminerEffet(0);
    son.Lire(0);
    EXPECT_EQ(env.Compter("JouerEffet 0"), 2);
    // Not loaded, or no such type: nothing.
    for (int32_t i : {2, -1, 3, 1000}) son.Lire(i);
    // Two starts of type 0 and one of type 1; the four calls above added none.
    EXPECT_EQ(env.Compter("JouerEffet"), 3);
}

// A machine without a sound device (or one busy elsewhere) plays silently: no box to answer, and the
// setting stays on for when the device comes back.
TEST_F(SonTest, ADeviceThatCannotOpenLeavesTheGameSilentWithoutTouchingTheSetting) {
    Ecrire("1");
    env.sortie.refuserPeripherique = true;
    ClsPerSon son(env.sortie);
    son.Init(2, Noms({"Clic.wav", "Feu.wav"}));
    EXPECT_TRUE(env.dialogue->appels.empty());
    // The sounds are off for this run only: the getter says no while the file keeps its 1.
    EXPECT_FALSE(son.Definir_Jouer());
    EXPECT_EQ(env.dossier.Lire("Donnees/Sons.ini"), Reglages("1"));
    EXPECT_EQ(son.NombreSons(), 2);
    EXPECT_FALSE(son.SonCharge(0));
}

TEST_F(SonTest, EachGameStartReplacesTheTable) {
    Ecrire("1");
    env.dossier.Ecrire("Sons/Clic.wav", "RIFF");
    ClsPerSon son(env.sortie);
    ReglesFactices regles;
    son.Init(regles);
    EXPECT_EQ(son.NombreSons(), 2);
    EXPECT_TRUE(son.SonCharge(0));
    EXPECT_FALSE(son.SonCharge(1));
    // The second Init must drop the loaded entry, so playing index 0 afterwards does nothing.
    regles.NombreEffets = 0;
    son.Init(regles);
    EXPECT_EQ(son.NombreSons(), 0);
    son.Lire(0);
    EXPECT_EQ(env.Compter("JouerEffet"), 0);
    // A negative count is taken as zero, and no name is asked for, which would throw on the empty
    // list.
    son.Init(-5, Noms({}));
    EXPECT_EQ(son.NombreSons(), 0);
}

// The read journal holds every read since the game's own reader was created: the sound and music
// objects read through readers of their own, which add to it and never empty it.
TEST_F(SonTest, TheSoundObjectsAddToTheReadJournal) {
    env.dossier.Ecrire("Donnees.ini",
                       "[Donnees]\nChemin=\\Donnees\\\nJournalErreurActif=1\nJournalErreurFichier=Journal.txt\n");
    Ecrire("1");
    env.dossier.Ecrire("Donnees/Musiques.ini", "[Musiques]\nJouer=0\nUtiliserDirectMusic=1\nIntervalMusiques=5\n");
    env.dossier.Ecrire("Journal.txt", "previous run\r\n");
    // Drops anything kept from the fixture's own Donnees.ini, where the journal is off, so that
    // the reader below takes the rewritten one.
    ClsFicINI::ViderCache();
    // Creating the first reader removes the journal of the previous run.
    ClsFicINI jeu;
    EXPECT_FALSE(env.dossier.Existe("Journal.txt"));
    jeu.Fichier = jeu.Chemin + "Jeu";
    jeu.Section = "Jeu";
    // No file holds this key, so the journal line ends with an empty value.
    jeu.Parametre("FPS");
    ClsPerSon son(env.sortie);
    ClsPerMusique musique(env.sortie);
    const std::string journal = env.dossier.Lire("Journal.txt");
    // Finding the text at position 0 shows that the first read is still at the top, so neither
    // object created afterwards emptied the journal.
    EXPECT_EQ(journal.rfind("[\\Donnees\\Jeu] [Jeu] : FPS=\r\n", 0), 0u) << journal;
    EXPECT_NE(journal.find("[\\Donnees\\Sons] [Sons] : Jouer=1\r\n"), std::string::npos) << journal;
    EXPECT_NE(journal.find("[\\Donnees\\Musiques] [Musiques] : IntervalMusiques=5\r\n"), std::string::npos)
        << journal;
}
