/*
 * Generates sounds, music and pictures in memory and checks them byte by byte against their
 * formats, then checks that each kind is repeatable and that its paths are unique. Le and Be read
 * numbers in the two byte orders; Be and LireVlq serve VerifierMidi, which walks a whole track and
 * gives the music test its length. The picture tests follow colours through the 16-bit conversion
 * and back through the game's own bitmap reader.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "datagen/Generateurs.h"
#include "datagen/Noms.h"
#include "datagen/Peinture.h"
#include "platform/display/Surface.h"

using namespace datagen;

namespace {

// Little-endian, as in WAV headers: bytes 22 56 (hex) give 0x5622, which is 22050. n is at most 4,
// and at() throws on a file cut short.
uint32_t Le(const std::string& s, size_t i, int n) {
    uint32_t v = 0;
    for (int k = n - 1; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(s.at(i + static_cast<size_t>(k)));
    return v;
}
// Big-endian, as in MIDI: bytes 01 E0 (hex) give 480.
uint32_t Be(const std::string& s, size_t i, int n) {
    uint32_t v = 0;
    for (int k = 0; k < n; ++k) v = (v << 8) | static_cast<unsigned char>(s.at(i + static_cast<size_t>(k)));
    return v;
}

// Each byte carries seven bits, high part first, and a set top bit announces another byte: 83 60
// (hex) gives 3 * 128 + 96 = 480. Leaves i on the byte after the number.
uint32_t LireVlq(const std::string& s, size_t& i) {
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) {
        auto o = static_cast<unsigned char>(s.at(i++));
        v = (v << 7) | (o & 0x7F);
        if (!(o & 0x80)) return v;
    }
    ADD_FAILURE() << "variable-length number longer than 4 bytes";
    return v;
}

// Walks a format-0 MIDI file; returns its length in seconds.
double VerifierMidi(const std::string& s) {
    EXPECT_EQ(s.substr(0, 4), "MThd");
    EXPECT_EQ(Be(s, 4, 4), 6u);
    EXPECT_EQ(Be(s, 8, 2), 0u);   // format 0
    EXPECT_EQ(Be(s, 10, 2), 1u);  // one track
    const uint32_t division = Be(s, 12, 2);
    EXPECT_EQ(division, 480u);
    EXPECT_EQ(s.substr(14, 4), "MTrk");
    // The 14-byte file header and the 8-byte track header come first; the single track must fill
    // all the rest.
    EXPECT_EQ(Be(s, 18, 4), s.size() - 22);

    size_t i = 22;
    // MIDI's tempo until a tempo event sets another: 500000 microseconds per quarter note.
    double secondes = 0, microParNoire = 500000;
    std::map<int, int> notesOuvertes;  // channel * 128 + note -> count
    bool fin = false;
    while (i < s.size()) {
        EXPECT_FALSE(fin) << "bytes after the end of track";
        uint32_t delta = LireVlq(s, i);
        // The wait before an event runs at the tempo in force before it, so this precedes the
        // tempo change below. 480 ticks at 500000 make 0.5 s.
        secondes += delta * microParNoire / division / 1e6;
        auto statut = static_cast<unsigned char>(s.at(i++));
        EXPECT_TRUE(statut & 0x80) << "running status is not used";
        if (statut == 0xFF) {
            auto type = static_cast<unsigned char>(s.at(i++));
            uint32_t longueur = LireVlq(s, i);
            if (type == 0x51) {
                EXPECT_EQ(longueur, 3u);
                // The tempo is three bytes, in microseconds per quarter note: 07 A1 20 (hex) is
                // 500000.
                microParNoire = Be(s, i, 3);
            }
            if (type == 0x2F) fin = true;
            // i already stands after the length, so this lands on the next delta time, also for
            // event types not examined here.
            i += longueur;
            continue;
        }
        const int genre = statut >> 4, canal = statut & 0x0F;
        // Program change (0xC) and channel pressure (0xD) carry one data byte, the other channel
        // messages two.
        const int donnees = genre == 0xC || genre == 0xD ? 1 : 2;
        EXPECT_TRUE(genre >= 0x8 && genre <= 0xE);
        for (int k = 0; k < donnees; ++k) EXPECT_LT(static_cast<unsigned char>(s.at(i + static_cast<size_t>(k))), 0x80);
        // Counts as an opening whatever the velocity, so notes have to be closed by real 0x8
        // events and not by a note-on of velocity 0.
        if (genre == 0x9) notesOuvertes[canal * 128 + s.at(i)]++;
        if (genre == 0x8) notesOuvertes[canal * 128 + s.at(i)]--;
        i += static_cast<size_t>(donnees);
    }
    EXPECT_TRUE(fin);
    // Fails if the last event claims more bytes than the file has.
    EXPECT_EQ(i, s.size());
    // A count below zero, from a release without a start, fails here too.
    for (const auto& [note, n] : notesOuvertes) EXPECT_EQ(n, 0) << "note " << note << " left sounding";
    return secondes;
}

}  // namespace

TEST(Datagen, SoundsAreWellFormedWaves) {
    auto fichiers = Generer("sons");
    // Fatal, because the loop pairs file k with NomsSons[k]; the order of the files matters as
    // well.
    ASSERT_EQ(fichiers.size(), NomsSons.size());
    for (size_t k = 0; k < fichiers.size(); ++k) {
        const auto& f = fichiers[k];
        SCOPED_TRACE(f.chemin);
        EXPECT_EQ(f.chemin, std::string(DossierSons) + "/" + NomsSons[k]);
        const auto& s = f.octets;
        ASSERT_GT(s.size(), 44u);
        EXPECT_EQ(s.substr(0, 4), "RIFF");
        // The RIFF size leaves out its own tag and size field, 8 bytes.
        EXPECT_EQ(Le(s, 4, 4), s.size() - 8);
        EXPECT_EQ(s.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(Le(s, 16, 4), 16u);
        EXPECT_EQ(Le(s, 20, 2), 1u);      // PCM
        EXPECT_EQ(Le(s, 22, 2), 1u);      // mono
        EXPECT_EQ(Le(s, 24, 4), 22050u);  // samples per second
        EXPECT_EQ(Le(s, 28, 4), 44100u);  // bytes per second
        EXPECT_EQ(Le(s, 32, 2), 2u);      // block
        EXPECT_EQ(Le(s, 34, 2), 16u);     // bits
        EXPECT_EQ(s.substr(36, 4), "data");
        EXPECT_EQ(Le(s, 40, 4), s.size() - 44);
        const size_t echantillons = (s.size() - 44) / 2;
        EXPECT_LT(echantillons, 2u * 22050u) << "an effect lasts under two seconds";
        int crete = 0;
        for (size_t i = 0; i < echantillons; ++i) {
            // The cast restores the sign: 0xFFFF becomes -1. Held as int, -32768 can be negated to
            // 32768, which then fails the clipping check.
            int v = static_cast<int16_t>(Le(s, 44 + 2 * i, 2));
            crete = std::max(crete, v < 0 ? -v : v);
        }
        EXPECT_GT(crete, 20000) << "normalised, not silent";
        EXPECT_LT(crete, 32767) << "not clipped";
    }
}

TEST(Datagen, MusicIsWellFormedMidi) {
    auto fichiers = Generer("musiques");
    ASSERT_EQ(fichiers.size(), DossiersCategories.size() * MorceauxParCategorie);
    for (const auto& f : fichiers) {
        SCOPED_TRACE(f.chemin);
        double secondes = VerifierMidi(f.octets);
        EXPECT_GT(secondes, 8.0);
        EXPECT_LT(secondes, 60.0);
    }
    // A piece in each category folder.
    for (const char* dossier : DossiersCategories) {
        std::string debut = std::string(DossierMusiques) + "/" + dossier + "/";
        int n = 0;
        // rfind with position 0 tests for a prefix only; each match adds 1 to n.
        for (const auto& f : fichiers) n += f.chemin.rfind(debut, 0) == 0 && f.chemin.ends_with(".mid");
        EXPECT_EQ(n, MorceauxParCategorie) << dossier;
    }
}

TEST(Datagen, EveryKindGivesTheSameBytesTwiceAndDistinctPaths) {
    ASSERT_GE(Genres().size(), 2u);
    // Shared by all kinds, so a path used by two different kinds is caught as well as a repeat
    // within one.
    std::set<std::string> chemins;
    for (const auto& g : Genres()) {
        SCOPED_TRACE(g.nom);
        auto a = Generer(g.nom);
        auto b = Generer(g.nom);
        ASSERT_EQ(a.size(), b.size());
        ASSERT_FALSE(a.empty());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].chemin, b[i].chemin);
            EXPECT_TRUE(a[i].octets == b[i].octets) << a[i].chemin;
            EXPECT_TRUE(chemins.insert(a[i].chemin).second) << "written twice: " << a[i].chemin;
            // Paths stay relative and never climb out of the folder they are written under.
            EXPECT_EQ(a[i].chemin.find(".."), std::string::npos);
            EXPECT_NE(a[i].chemin.front(), '/');
        }
    }
    // Pieces of one category differ from each other.
    auto m = Generer("musiques");
    EXPECT_NE(m[0].octets, m[1].octets);
    // An unknown kind yields no files.
    EXPECT_TRUE(Generer("inconnu").empty());
}

TEST(Datagen, PicturesKeepBlackForTransparencyAlone) {
    // Less than half covered: transparent. Opaque near-black, which 16 bits would turn into the
    // transparent value, is lifted; other colours keep their top bits.
    struct Cas {
        QRgb premultiplie;
        uint16_t attendu;
    };
    // Alpha 127 and 128 sit on either side of the transparency limit. Red 7, green 3 and blue 7
    // lose all their bits in 5-6-5 and are lifted to 0x0841 (red 1, green 2, blue 1), while red 8
    // or green 4 alone keeps one bit and passes unchanged. The last case stores red as about 128,
    // so reaching 0xF800 requires undoing the premultiplication.
    const Cas cas[] = {
        {qRgba(0, 0, 0, 0), 0},
        {qPremultiply(qRgba(250, 250, 250, 127)), 0},
        {qRgba(0, 0, 0, 255), 0x0841},
        {qRgba(7, 3, 7, 255), 0x0841},
        {qRgba(8, 0, 0, 255), 0x0800},
        {qRgba(0, 4, 0, 255), 0x0020},
        {qRgba(255, 255, 255, 255), 0xFFFF},
        {qPremultiply(qRgba(255, 0, 0, 128)), 0xF800},
    };
    for (const auto& c : cas) EXPECT_EQ(Pixel565(c.premultiplie), c.attendu) << std::hex << c.premultiplie;
}

TEST(Datagen, PicturesAreWrittenAsTheGameReadsThem) {
    // Bitmap rows are padded to multiples of four bytes, which three pixels of 16 or 24 bits do
    // not fill. Marking opposite corners shows up swapped rows or columns.
    QImage image = Toile(3, 2);
    image.setPixel(0, 0, qRgba(0, 0, 0, 255));
    image.setPixel(2, 1, qRgba(200, 100, 50, 255));
    const std::string octets = EnBitmap(image);
    const auto s = ostra::Surface::DepuisBMP({reinterpret_cast<const uint8_t*>(octets.data()), octets.size()});
    ASSERT_TRUE(s);
    ASSERT_EQ(s->Largeur(), 3);
    ASSERT_EQ(s->Hauteur(), 2);
    EXPECT_EQ(s->GetLockedPixel(0, 0), 0x0841);
    // A pixel never painted comes back as 0, the transparent value, unlike the opaque black beside
    // it.
    EXPECT_EQ(s->GetLockedPixel(1, 0), 0);
    // VersPixel is given red in the lowest byte, then green and blue.
    EXPECT_EQ(s->GetLockedPixel(2, 1), ostra::Surface::VersPixel(200 | 100 << 8 | 50 << 16));
}
