/*
 * Drives the music player against a recording sound device and a clock the test sets, and checks
 * which piece starts and when. Each test writes a settings file, builds a player from it, sends
 * category requests at chosen times and compares the titles and journal lines the device noted.
 * Settings are read when a player is built, so each variant gets a new one. Device, clock, dialog
 * and random generator live as long as the test, so loops over the two modes clear the recorded
 * titles wherever an earlier pass would upset the count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EnvironnementSon.h"
#include "render/audio/ClsPerMusique.h"

using namespace ostra;

namespace {

// The values are kept as text so that a test can also write one that does not convert, such as
// "beaucoup" for the interval.
struct ReglagesMusique {
    std::string jouer = "1";
    std::string directMusic = "0";
    std::string interval = "120";
    std::string extension1 = ".mid";
    std::string extension2 = ".ogg";
    std::string extension3 = ".wav";

    // Key order and line ends matter here: tests compare this text with the whole file after the
    // player has written a setting back, so a changed or lost line shows up as well.
    std::string Texte() const {
        return "[Musiques]\nJouer=" + jouer + "\nUtiliserDirectMusic=" + directMusic +
               "\nExtensionMusiques1=" + extension1 + "\nExtensionMusiques2=" + extension2 +
               "\nExtensionMusiques3=" + extension3 +
               "\nChemin=\\Musiques\\\nCheminMenu=Menu\\\nCheminDebut=Debut\\\nCheminVille=Ville\\\n"
               "CheminCombat=Combat\\\nCheminMort=Mort\\\nCheminVictoire=Victoire\\\nCheminDefaite=Defaite\\\n"
               "CheminBoss=Boss\\\nCheminEmpereur=Empereur\\\nIntervalMusiques=" + interval + "\n";
    }
};

class MusiqueTest : public ::testing::Test {
protected:
    // The pieces need some content, because an empty file stands for one the device cannot play.
    void SetUp() override {
        // Two pieces for normal play, one for combat and one for the castle assault; death has an
        // empty folder and the other categories none at all.
        for (const char* f : {"Musiques/Ville/Ville1.mid", "Musiques/Ville/Ville2.mid", "Musiques/Combat/Combat1.mid",
                              "Musiques/Boss/Boss1.mid"}) {
            env.dossier.Ecrire(f, "MThd");
        }
        std::filesystem::create_directories(env.dossier.Racine() / "Musiques" / "Mort");
    }
    // The file must be written before the constructor runs, since that is where the settings are
    // read. DM_Init comes next, so a test that wants the device refused sets the flag before
    // calling this.
    std::unique_ptr<ClsPerMusique> Creer(const ReglagesMusique& r = {}) {
        env.dossier.Ecrire("Donnees/Musiques.ini", r.Texte());
        auto m = std::make_unique<ClsPerMusique>(env.sortie);
        m->DM_Init();
        return m;
    }
    // Asks for category c at the given clock time.
    void Demander(ClsPerMusique& m, float t, int32_t c, bool facultative) {
        // The request carries no time of its own; the player reads the injected clock, which
        // therefore has to be set first.
        env.maintenant = t;
        m.Jouer_Musique(c, facultative);
    }
    const std::vector<std::string>& Joues() const { return env.sortie.morceauxJoues; }

    EnvironnementSon env;
};

}  // namespace

TEST_F(MusiqueTest, ReadsTheSettingsAndListsTheFolders) {
    ReglagesMusique r;
    r.directMusic = "1";
    r.interval = "90";
    auto m = Creer(r);
    EXPECT_TRUE(m->Definir_JouerMusique());
    EXPECT_TRUE(m->Definir_UtiliserDirectMusic());
    EXPECT_EQ(m->IntervalMusiques(), 90);
    EXPECT_EQ(m->Chemin, "\\Musiques\\");
    // The menu category is the starting value even though no menu folder exists and nothing has
    // been played.
    EXPECT_EQ(m->CategorieCourante(), ClsPerMusique::MusiqueMenu);
    EXPECT_EQ(m->Fichiers(ClsPerMusique::MusiqueNormale), (std::vector<std::string>{"Ville1.mid", "Ville2.mid"}));
    EXPECT_TRUE(m->Fichiers(ClsPerMusique::MusiqueMort).empty());
    EXPECT_TRUE(m->Fichiers(ClsPerMusique::MusiqueMenu).empty());
    // Category numbers outside the range give an empty list instead of an error.
    EXPECT_TRUE(m->Fichiers(9).empty());
    EXPECT_TRUE(m->Fichiers(-1).empty());
}

TEST_F(MusiqueTest, EndingsAreComparedWithTheLowerCasedName) {
    for (const char* f : {"Musiques/Menu/B.MID", "Musiques/Menu/a.mid", "Musiques/Menu/c.txt", "Musiques/Menu/d.Ogg"}) {
        env.dossier.Ecrire(f, "x");
    }
    // A folder whose name has a matching ending must not be listed as a piece.
    std::filesystem::create_directories(env.dossier.Racine() / "Musiques" / "Menu" / "e.mid");
    struct Cas {
        std::string e1, e2, e3;
        std::vector<std::string> attendus;
    };
    // Only the file name is lower-cased, not the setting: "B.MID" becomes "b.mid", which matches
    // ".mid" but not ".MID", so the second case finds nothing. An empty ending matches any name
    // and lets c.txt in. The expected order puts a.mid before B.MID, which a plain byte comparison
    // would reverse.
    const std::vector<Cas> cas = {
        {".mid", ".ogg", ".wav", {"a.mid", "B.MID", "d.Ogg"}},
        {".MID", ".OGG", ".WAV", {}},
        {".mid", "", ".wav", {"a.mid", "B.MID", "c.txt", "d.Ogg"}},
    };
    for (const auto& c : cas) {
        ReglagesMusique r;
        r.extension1 = c.e1;
        r.extension2 = c.e2;
        r.extension3 = c.e3;
        auto m = Creer(r);
        EXPECT_EQ(m->Fichiers(ClsPerMusique::MusiqueMenu), c.attendus) << c.e1 << c.e2 << c.e3;
    }
}

TEST_F(MusiqueTest, UnreadableSettingsEndTheProgram) {
    // Each pass spoils one setting and leaves the other two readable: the switch for 0, the mode
    // for 1, the interval for 2. This shows that each of them is checked on its own.
    for (int k = 0; k < 3; ++k) {
        ReglagesMusique r;
        (k == 0 ? r.jouer : k == 1 ? r.directMusic : r.interval) = "beaucoup";
        EXPECT_THROW(Creer(r), ErreurFatale) << k;
    }
}

TEST_F(MusiqueTest, SwitchingWritesTheSettingsBack) {
    auto m = Creer();
    m->Definir_JouerMusique(false);
    EXPECT_FALSE(m->Definir_JouerMusique());
    // Switching off also forgets the current category, which decides how the first request after
    // switching on again is treated.
    EXPECT_EQ(m->CategorieCourante(), -1);
    m->Definir_UtiliserDirectMusic(true);
    EXPECT_FALSE(m->Definir_UtiliserDirectMusic()) << "the mode is taken at the next start";
    ReglagesMusique attendu;
    attendu.jouer = "0";
    attendu.directMusic = "1";
    // The new mode reaches the file at once although the running player keeps the old one.
    EXPECT_EQ(env.dossier.Lire("Donnees/Musiques.ini"), attendu.Texte());
    // Built directly and not through Creer, which would overwrite the saved settings with the
    // defaults.
    auto suivante = std::make_unique<ClsPerMusique>(env.sortie);
    EXPECT_FALSE(suivante->Definir_JouerMusique());
    EXPECT_TRUE(suivante->Definir_UtiliserDirectMusic());
}

TEST_F(MusiqueTest, MusicOffPlaysNothing) {
    for (const char* mode : {"0", "1"}) {
        ReglagesMusique r;
        r.jouer = "0";
        r.directMusic = mode;
        auto m = Creer(r);
        // Drops whatever building the player recorded, so that only the requests below are judged.
        env.sortie.journal.clear();
        for (int32_t c = 0; c < ClsPerMusique::NombreCategories; ++c) Demander(*m, 40000.0f + c, c, false);
        EXPECT_TRUE(env.sortie.journal.empty()) << mode;
    }
    EXPECT_TRUE(Joues().empty());
}

TEST_F(MusiqueTest, TheRandomDrawChoosesTheFile) {
    auto m = Creer();
    // With two files the draw is scaled by two: 0.75 gives 1.5 and so index 1, 0.0 gives index 0.
    // The last value is the largest float below 1; it gives just under 2 and must still land on
    // index 1, not past the end of the list.
    Hasard::Scripter({0.75f, 0.0f, 0.99999994f});
    // The requests lie 1000 s apart, well over the 120 s interval, so the same category may start
    // a new piece each time.
    Demander(*m, 1000, ClsPerMusique::MusiqueNormale, false);
    Demander(*m, 2000, ClsPerMusique::MusiqueNormale, false);
    Demander(*m, 3000, ClsPerMusique::MusiqueNormale, false);
    EXPECT_EQ(Joues(), (std::vector<std::string>{"Ville2.mid", "Ville1.mid", "Ville2.mid"}));
    // Three starts used up exactly the three scripted draws.
    EXPECT_EQ(Hasard::TiragesScriptesRestants(), 0u);
    EXPECT_EQ(m->FichierCourant(), "Ville2.mid");
    const auto chemin = env.dossier.Racine() / "Musiques" / "Ville" / "Ville2.mid";
    EXPECT_EQ(env.sortie.journal.back(), "JouerMusique " + chemin.string());
}

TEST_F(MusiqueTest, IntervalRule) {
    auto m = Creer();
    Hasard::Scripter({0.1f, 0.1f, 0.6f});
    Demander(*m, 1000, ClsPerMusique::MusiqueNormale, true);  // nothing played yet: starts
    Demander(*m, 1010, ClsPerMusique::MusiqueCombat, false);  // another category, not optional: at once
    Demander(*m, 1100, ClsPerMusique::MusiqueNormale, true);  // optional: waits
    Demander(*m, 1130, ClsPerMusique::MusiqueNormale, true);  // exactly 120 s: still waits
    EXPECT_EQ(Joues(), (std::vector<std::string>{"Ville1.mid", "Combat1.mid"}));
    // A request that has to wait leaves the current category as it was.
    EXPECT_EQ(m->CategorieCourante(), ClsPerMusique::MusiqueCombat);
    // 1130.5 - 1010 = 120.5 s, just past the interval. The count runs from the last start: had the
    // waiting request at 1100 restarted it, only 30.5 s would have passed and nothing would play.
    Demander(*m, 1130.5f, ClsPerMusique::MusiqueNormale, true);
    EXPECT_EQ(Joues().size(), 3u);
    EXPECT_EQ(m->CategorieCourante(), ClsPerMusique::MusiqueNormale);
    // The same category, not optional, before the interval: no change.
    Demander(*m, 1140, ClsPerMusique::MusiqueNormale, false);
    EXPECT_EQ(Joues().size(), 3u);
    // Each new piece closes the one before.
    EXPECT_EQ(env.Compter("FermerMusique"), 3);
}

TEST_F(MusiqueTest, IntervalRuleAcrossMidnight) {
    auto m = Creer();
    Demander(*m, 86390, ClsPerMusique::MusiqueNormale, true);
    // The clock falls back to 0 at midnight, after 86400 s. From 86390 to 50 is 10 + 50 = 60 s,
    // too short; from 86390 to 111 is 121 s, enough. A plain subtraction would give a negative
    // time in both cases.
    Demander(*m, 50, ClsPerMusique::MusiqueNormale, true);
    EXPECT_EQ(Joues().size(), 1u);
    Demander(*m, 111, ClsPerMusique::MusiqueNormale, true);
    EXPECT_EQ(Joues().size(), 2u);
}

TEST_F(MusiqueTest, CombatDuringTheCastleAssaultIsOptional) {
    for (const char* mode : {"0", "1"}) {
        ReglagesMusique r;
        r.directMusic = mode;
        env.sortie.morceauxJoues.clear();
        // Used by mode "1", where the end of the piece decides; mode "0" goes by the 120 s
        // interval. The request at 5010 is too early for both and the one at 5200 late enough for
        // both.
        env.sortie.dureeMusique = 60;
        auto m = Creer(r);
        Demander(*m, 5000, ClsPerMusique::MusiqueBoss, false);
        // Another category that is not optional would normally start at once, but while the
        // assault piece is current, combat waits its turn like an optional request.
        Demander(*m, 5010, ClsPerMusique::MusiqueCombat, false);
        EXPECT_EQ(Joues(), (std::vector<std::string>{"Boss1.mid"})) << mode;
        Demander(*m, 5200, ClsPerMusique::MusiqueCombat, false);
        EXPECT_EQ(Joues(), (std::vector<std::string>{"Boss1.mid", "Combat1.mid"})) << mode;
    }
}

TEST_F(MusiqueTest, PieceEndRule) {
    ReglagesMusique r;
    r.directMusic = "1";
    r.interval = "5";  // has no effect in this mode
    env.sortie.dureeMusique = 30;
    auto m = Creer(r);
    Demander(*m, 1000, ClsPerMusique::MusiqueNormale, true);
    // Ten seconds have passed, more than the interval of 5, so a start here would mean the
    // interval was being used.
    Demander(*m, 1010, ClsPerMusique::MusiqueNormale, true);
    Demander(*m, 1029.5f, ClsPerMusique::MusiqueNormale, true);
    EXPECT_EQ(Joues().size(), 1u);
    // Exactly 30 s is enough here, whereas the interval rule still waits at exactly its limit.
    Demander(*m, 1030, ClsPerMusique::MusiqueNormale, true);  // the piece has ended
    EXPECT_EQ(Joues().size(), 2u);
    Demander(*m, 1031, ClsPerMusique::MusiqueCombat, true);   // optional: waits for the end
    EXPECT_EQ(Joues().size(), 2u);
    Demander(*m, 1032, ClsPerMusique::MusiqueCombat, false);  // not optional: at once
    EXPECT_EQ(Joues().size(), 3u);
    EXPECT_EQ(Joues().back(), "Combat1.mid");
    EXPECT_EQ(m->CategorieCourante(), ClsPerMusique::MusiqueCombat);
}

TEST_F(MusiqueTest, AfterSwitchingBackOnARequestThatIsNotOptionalStartsAtOnce) {
    for (const char* mode : {"0", "1"}) {
        ReglagesMusique r;
        r.directMusic = mode;
        env.sortie.morceauxJoues.clear();
        env.sortie.dureeMusique = 200;  // longer than the interval
        auto m = Creer(r);
        Demander(*m, 1000, ClsPerMusique::MusiqueNormale, false);
        m->Definir_JouerMusique(false);
        m->Definir_JouerMusique(true);
        // With no current category, even a request for the category played before counts as a
        // change.
        EXPECT_EQ(m->CategorieCourante(), -1);
        // The time of the earlier start survives the switch: one second is less than both the
        // interval and the length of the piece.
        Demander(*m, 1001, ClsPerMusique::MusiqueNormale, true);  // optional: still waits
        EXPECT_EQ(Joues().size(), 1u) << mode;
        Demander(*m, 1002, ClsPerMusique::MusiqueNormale, false);
        EXPECT_EQ(Joues().size(), 2u) << mode;
    }
}

TEST_F(MusiqueTest, ACategoryWithoutFilesChangesNothing) {
    for (const char* mode : {"0", "1"}) {
        ReglagesMusique r;
        r.directMusic = mode;
        env.sortie.morceauxJoues.clear();
        env.sortie.dureeMusique = 10;
        auto m = Creer(r);
        Demander(*m, 1000, ClsPerMusique::MusiqueNormale, false);
        // An empty folder, two categories without a folder and two numbers out of range. At 2000
        // both modes would allow a new piece, so only the lack of files holds these requests back.
        for (int32_t c : std::vector<int32_t>{ClsPerMusique::MusiqueMort, ClsPerMusique::MusiqueMenu, ClsPerMusique::MusiqueVictoire, -1, 9}) {
            Demander(*m, 2000, c, false);
        }
        EXPECT_EQ(Joues().size(), 1u) << mode;
        EXPECT_EQ(m->CategorieCourante(), ClsPerMusique::MusiqueNormale) << mode;
    }
}

TEST_F(MusiqueTest, AFileThatCannotBePlayedAsksOnceWhetherToSwitchMusicOff) {
    ReglagesMusique r;
    r.directMusic = "1";
    env.sortie.dureeMusique = 10;
    env.dossier.Ecrire("Musiques/Victoire/Fausse.mid", "");  // unreadable by the device
    auto m = Creer(r);
    Hasard::Scripter({0.1f});
    Demander(*m, 1000, ClsPerMusique::MusiqueNormale, false);
    // Queued before the request, because the question is asked while Jouer_Musique runs.
    env.dialogue->reponsesOuiNon = {false};
    Demander(*m, 1001, ClsPerMusique::MusiqueVictoire, false);
    // Stops the test on failure, since the lines below index the first call.
    ASSERT_EQ(env.dialogue->appels.size(), 1u);
    EXPECT_EQ(env.dialogue->appels[0].genre, "OuiNon");
    EXPECT_EQ(env.dialogue->appels[0].texte, "Le fichier \"Fausse.mid\" ne peux être joué.\rVoulez-vous désactiver la musique ?");
    EXPECT_EQ(env.dialogue->appels[0].icone, ostra::Icone::Critique);
    EXPECT_EQ(env.dialogue->appels[0].titre, "Erreur");
    // "No": the piece loaded before plays again.
    EXPECT_EQ(Joues(), (std::vector<std::string>{"Ville1.mid", "Ville1.mid"}));
    // The requested category becomes current although the piece playing comes from the previous
    // one.
    EXPECT_EQ(m->CategorieCourante(), ClsPerMusique::MusiqueVictoire);
    // The same file again: not asked a second time.
    Demander(*m, 1020, ClsPerMusique::MusiqueVictoire, false);
    // The 10 s piece is over by 1020, so this request does come back to the bad file; the question
    // is not repeated for a file already asked about.
    EXPECT_EQ(env.dialogue->appels.size(), 1u);
    EXPECT_TRUE(m->Definir_JouerMusique());
}

TEST_F(MusiqueTest, AnsweringYesSwitchesMusicOff) {
    ReglagesMusique r;
    r.directMusic = "1";
    env.dossier.Ecrire("Musiques/Victoire/Fausse.mid", "");
    auto m = Creer(r);
    env.dialogue->reponsesOuiNon = {true};
    Demander(*m, 1000, ClsPerMusique::MusiqueVictoire, false);
    EXPECT_FALSE(m->Definir_JouerMusique());
    // No piece was loaded earlier, so there is none to fall back on.
    EXPECT_TRUE(Joues().empty());
    // Apart from the switch, the file must come back exactly as it was written.
    r.jouer = "0";
    EXPECT_EQ(env.dossier.Lire("Donnees/Musiques.ini"), r.Texte());
}

TEST_F(MusiqueTest, MidiWithoutASoundBankIsSkippedWithoutAQuestion) {
    for (const char* mode : {"0", "1"}) {
        ReglagesMusique r;
        r.directMusic = mode;
        // All the pieces for normal play are .mid files, so none can start. Unlike an unreadable
        // file, this must not raise the question.
        env.sortie.sansBanqueMidi = true;
        auto m = Creer(r);
        Demander(*m, 1000, ClsPerMusique::MusiqueNormale, false);
        EXPECT_TRUE(Joues().empty()) << mode;
        EXPECT_TRUE(env.dialogue->appels.empty()) << mode;
    }
}

// Without a sound device the game opens silently, with no box, and the music stays on in the settings
// in both modes (a missing device may be a busy one).
TEST_F(MusiqueTest, ADeviceThatCannotOpenLeavesTheMusicSilentWithoutABox) {
    for (const char* mode : {"0", "1"}) {
        SCOPED_TRACE(mode);
        ReglagesMusique r;
        r.directMusic = mode;
        env.sortie.refuserPeripherique = true;
        auto m = Creer(r);
        Demander(*m, 1000, ClsPerMusique::MusiqueNormale, false);
        EXPECT_TRUE(env.dialogue->appels.empty());
        EXPECT_TRUE(Joues().empty());
        EXPECT_EQ(env.dossier.Lire("Donnees/Musiques.ini"), r.Texte());
        env.sortie.refuserPeripherique = false;
    }
}

TEST_F(MusiqueTest, ADirectMusicDeviceThatCannotOpenPlaysNothingLater) {
    ReglagesMusique r;
    r.directMusic = "1";
    env.sortie.refuserPeripherique = true;
    auto m = Creer(r);
    // The device would open now, but the player does not try again after the failure in DM_Init.
    // The zero count below shows that no load is even attempted.
    env.sortie.refuserPeripherique = false;
    Demander(*m, 1000, ClsPerMusique::MusiqueNormale, false);
    EXPECT_TRUE(Joues().empty());
    EXPECT_EQ(env.Compter("ChargerMusique"), 0);
}

TEST_F(MusiqueTest, StopSonStopsAndCloses) {
    auto m = Creer();
    Demander(*m, 1000, ClsPerMusique::MusiqueNormale, false);
    // Removes the lines from loading and starting, so that the comparison covers StopSon alone,
    // including its order: stop first, then close.
    env.sortie.journal.clear();
    m->StopSon();
    EXPECT_EQ(env.sortie.journal, (std::vector<std::string>{"ArreterMusique", "FermerMusique"}));
    EXPECT_FALSE(env.sortie.MusiqueChargee());
}
