// The SDL sound device over SDL's dummy driver (set by CTest): no sound card needed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "DossierTest.h"
#include "base/Horloge.h"
#include "datagen/Generateurs.h"
#include "platform/audio/DureeMidi.h"
#include "platform/audio/SortieAudioEnregistreur.h"
#include "platform/audio/SortieAudioSdl.h"

using namespace ostra;

namespace {

class SortieSdlTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* pilote = std::getenv("SDL_AUDIODRIVER");
        ASSERT_TRUE(pilote && std::string(pilote) == "dummy") << "run through CTest, which selects SDL's dummy driver";
        for (const auto& f : datagen::Generer("sons")) dossier.Ecrire(f.chemin, f.octets);
        for (const auto& f : datagen::Generer("musiques")) dossier.Ecrire(f.chemin, f.octets);
        dossier.Ecrire("Faux.wav", "RIFF n'importe quoi");
        dossier.Ecrire("Faux.ogg", "OggS n'importe quoi");
    }
    std::filesystem::path Chemin(const std::string& relatif) const { return dossier.Racine() / relatif; }

    DossierTest dossier;
};

template <class Condition>
bool Attendre(Condition c, int millisecondes) {
    for (int t = 0; t < millisecondes; t += 10) {
        if (c()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return c();
}

}  // namespace

TEST_F(SortieSdlTest, EffectsPlayOnTheirOwnChannel) {
    SortieAudioSdl sortie;
    std::string erreur;
    ASSERT_TRUE(sortie.PreparerEffets(3, erreur)) << erreur;
    EXPECT_TRUE(sortie.ChargerEffet(0, Chemin("Sons/DureeRestante.wav")));
    EXPECT_TRUE(sortie.ChargerEffet(1, Chemin("Sons/Feu.wav")));
    EXPECT_FALSE(sortie.ChargerEffet(2, Chemin("Sons/Absent.wav")));
    EXPECT_FALSE(sortie.ChargerEffet(2, Chemin("Faux.wav")));
    EXPECT_FALSE(sortie.ChargerEffet(3, Chemin("Sons/Clic.wav")));
    EXPECT_FALSE(sortie.ChargerEffet(-1, Chemin("Sons/Clic.wav")));

    sortie.JouerEffet(0);
    sortie.JouerEffet(1);
    EXPECT_TRUE(sortie.EffetEnCours(1));
    sortie.JouerEffet(2);  // empty slot
    EXPECT_FALSE(sortie.EffetEnCours(2));
    sortie.JouerEffet(7);
    EXPECT_FALSE(sortie.EffetEnCours(7));
    // The 60 ms tick ends while the fire goes on.
    EXPECT_TRUE(Attendre([&] { return !sortie.EffetEnCours(0); }, 2000));
    EXPECT_TRUE(sortie.EffetEnCours(1));
    // A new game start empties the slots.
    ASSERT_TRUE(sortie.PreparerEffets(1, erreur));
    EXPECT_FALSE(sortie.EffetEnCours(1));
    sortie.JouerEffet(0);
    EXPECT_FALSE(sortie.EffetEnCours(0));
}

TEST_F(SortieSdlTest, MusicPlaysOnceAndKeepsThePieceBeforeOnFailure) {
    SortieAudioSdl sortie;
    std::string erreur;
    ASSERT_TRUE(sortie.OuvrirMusique(erreur)) << erreur;
    EXPECT_TRUE(sortie.MusiqueTerminee()) << "nothing started yet";
    // The end of a piece is read on the game's clock, set here: 40 ms of click, then past its end.
    float maintenant = 100.0f;
    Horloge::Injecter([&] { return maintenant; });
    ASSERT_EQ(sortie.ChargerMusique(Chemin("Sons/Clic.wav")), ChargementMusique::Charge);
    sortie.JouerMusique();
    EXPECT_FALSE(sortie.MusiqueTerminee());
    maintenant = 100.03125f;
    EXPECT_FALSE(sortie.MusiqueTerminee());
    maintenant = 100.0625f;
    EXPECT_TRUE(sortie.MusiqueTerminee());

    EXPECT_EQ(sortie.ChargerMusique(Chemin("Faux.ogg")), ChargementMusique::Echec);
    EXPECT_EQ(sortie.ChargerMusique(Chemin("Absent.ogg")), ChargementMusique::Echec);
    EXPECT_TRUE(sortie.MusiqueChargee());

    auto midi = sortie.ChargerMusique(Chemin("Musiques/Menu/Menu1.mid"));
    if (sortie.BanqueMidi().empty()) {
        EXPECT_EQ(midi, ChargementMusique::Ignore);
    } else {
        EXPECT_EQ(midi, ChargementMusique::Charge);
        sortie.JouerMusique();
        EXPECT_FALSE(sortie.MusiqueTerminee());
        sortie.ArreterMusique();
    }
    sortie.FermerMusique();
    EXPECT_FALSE(sortie.MusiqueChargee());
    Horloge::Injecter({});
}

TEST_F(SortieSdlTest, APieceEndsAcrossMidnight) {
    SortieAudioSdl sortie;
    std::string erreur;
    ASSERT_TRUE(sortie.OuvrirMusique(erreur)) << erreur;
    float maintenant = 86399.5f;
    Horloge::Injecter([&] { return maintenant; });
    ASSERT_EQ(sortie.ChargerMusique(Chemin("Sons/Feu.wav")), ChargementMusique::Charge);  // 1.6 s
    sortie.JouerMusique();
    maintenant = 0.5f;  // one second later
    EXPECT_FALSE(sortie.MusiqueTerminee());
    maintenant = 1.25f;
    EXPECT_TRUE(sortie.MusiqueTerminee());
    sortie.FermerMusique();
    Horloge::Injecter({});
}

TEST(SortieAudio, TheRecordingDeviceIsInstalledUntilTheProgramInstallsItsOwn) {
    EXPECT_NE(dynamic_cast<SortieAudioEnregistreur*>(&Audio()), nullptr);
    auto propre = std::make_unique<SortieAudioEnregistreur>();
    auto* brut = propre.get();
    InstallerSortieAudio(std::move(propre));
    EXPECT_EQ(&Audio(), brut);
    InstallerSortieAudio(nullptr);
    EXPECT_EQ(&Audio(), brut);
}

namespace {
std::string Piste(const std::string& evenements) {
    uint32_t n = static_cast<uint32_t>(evenements.size());
    return std::string("MTrk") + static_cast<char>(n >> 24) + static_cast<char>(n >> 16) + static_cast<char>(n >> 8) +
           static_cast<char>(n) + evenements;
}
std::string Entete(int format, int pistes, int division) {
    return std::string("MThd\0\0\0\6", 8) + static_cast<char>(0) + static_cast<char>(format) + static_cast<char>(0) +
           static_cast<char>(pistes) + static_cast<char>((division >> 8) & 0xFF) + static_cast<char>(division & 0xFF);
}
}  // namespace

TEST(DureeMidi, LengthFollowsTheTempoChanges) {
    using namespace std::string_literals;
    // 480 ticks a quarter note; one quarter at 120 a minute, then tempo 60 a minute for one quarter;
    // running status for the second note-off; the end of track comes a quarter later again.
    const std::string evenements =
        "\x00\x90\x3C\x40"s "\x83\x60\x80\x3C\x40"s "\x00\xFF\x51\x03\x0F\x42\x40"s "\x00\x90\x3E\x40"s
        "\x83\x60\x3E\x00"s "\x83\x60\xFF\x2F\x00"s;
    auto d = DureeMidi(Entete(0, 1, 480) + Piste(evenements));
    ASSERT_TRUE(d);
    EXPECT_DOUBLE_EQ(*d, 0.5 + 1.0 + 1.0);
    // Format 1: the tempo in the first track applies to the second.
    auto d1 = DureeMidi(Entete(1, 2, 480) + Piste("\x00\xFF\x51\x03\x0F\x42\x40\x00\xFF\x2F\x00"s) +
                        Piste("\x00\x90\x3C\x40\x83\x60\x80\x3C\x40\x00\xFF\x2F\x00"s));
    ASSERT_TRUE(d1);
    EXPECT_DOUBLE_EQ(*d1, 1.0);
    // SMPTE division: 25 frames a second, 40 ticks a frame.
    auto d2 = DureeMidi(Entete(0, 1, 0xE728) + Piste("\x00\x90\x3C\x40\x87\x68\x80\x3C\x40\x00\xFF\x2F\x00"s));
    ASSERT_TRUE(d2);
    EXPECT_DOUBLE_EQ(*d2, 1.0);
}

// A program change (0xC_) and a channel pressure (0xD_) carry one data byte, with their status or in
// running status; a reader that takes a second byte eats the next event's time and misreads the length.
// Each track lasts three quarter notes at 120 a minute: 1.5 s.
TEST(DureeMidi, ProgramChangeAndChannelPressureCarryOneDataByte) {
    using namespace std::string_literals;
    const std::string suite = "\x83\x60\x90\x3C\x40"s "\x83\x60\x80\x3C\x40"s "\x83\x60\xFF\x2F\x00"s;
    const struct {
        const char* nom;
        std::string evenements;
    } cas[] = {
        {"program change", "\x00\xC0\x05"s + suite},
        {"channel pressure", "\x00\xD0\x40"s + suite},
        {"channel pressure, then running status", "\x00\xD3\x40"s "\x83\x60\x30"s "\x83\x60\x20"s "\x83\x60\xFF\x2F\x00"s},
        {"channel pressure between two notes", "\x00\x90\x3C\x40"s "\x83\x60\xD0\x7F"s "\x00\x80\x3C\x40"s "\x87\x40\xFF\x2F\x00"s},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        auto d = DureeMidi(Entete(0, 1, 480) + Piste(c.evenements));
        ASSERT_TRUE(d);
        EXPECT_DOUBLE_EQ(*d, 1.5);
    }
}

TEST(DureeMidi, RefusesWhatIsNotAReadableMidiFile) {
    using namespace std::string_literals;
    const std::string bon = Entete(0, 1, 480) + Piste("\x00\x90\x3C\x40\x83\x60\x80\x3C\x40\x00\xFF\x2F\x00"s);
    ASSERT_TRUE(DureeMidi(bon));
    for (size_t n : {0u, 4u, 13u, 20u, 27u}) EXPECT_FALSE(DureeMidi(bon.substr(0, n))) << n;
    EXPECT_FALSE(DureeMidi("RIFF....WAVE"));
    EXPECT_FALSE(DureeMidi(Entete(0, 1, 0)));
    EXPECT_FALSE(DureeMidi(Entete(0, 1, 480) + Piste("\x00\x3C\x40"s)));  // data with no status before
}

TEST(DureeMidi, GeneratedPiecesLastTheirBars) {
    for (const auto& f : datagen::Generer("musiques")) {
        auto d = DureeMidi(f.octets);
        ASSERT_TRUE(d) << f.chemin;
        EXPECT_GT(*d, 8.0) << f.chemin;
        EXPECT_LT(*d, 60.0) << f.chemin;
    }
    // The menu: eight bars of four beats at 72 a minute, the last note let go 20 ticks early.
    auto menu = DureeMidi(datagen::Generer("musiques").at(0).octets);
    ASSERT_TRUE(menu);
    EXPECT_NEAR(*menu, (8 * 1920 - 20) / 480.0 * 60.0 / 72.0, 1e-3);  // tempo stored in whole microseconds
}
