/*
 * Checks how Surface reads and writes BMP files. Fichier builds the bytes of a small picture in a
 * chosen depth and row order, Lire parses them from memory, and Attendu gives the 16-bit pixel
 * each colour must become. Other tests save pictures and read them back, rewrite a file under a
 * fixed date to tell a kept picture from a fresh read, and damage good files to see them refused.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <utility>

#include "DossierTest.h"
#include "Outils.h"
#include "platform/display/Surface.h"

using namespace ostra;

namespace {

struct Rgb {
    uint8_t r, g, b;
};

// Pixels of the test picture, 3 × 3 (odd width: rows are padded), top row first.
const std::vector<Rgb> Image = {
    {255, 0, 0}, {0, 255, 0}, {0, 0, 255},   {255, 255, 255}, {0, 0, 0},
    {123, 45, 210}, {7, 3, 7}, {200, 100, 50}, {8, 4, 8},
};

// Appends the low 16 bits, low byte first as BMP stores them. Long builds on it, low word first,
// so 40 becomes 28 00 00 00 and a negative height goes out in two's complement.
void Mot(std::string& s, uint32_t v) { s.append({char(v & 0xFF), char(v >> 8 & 0xFF)}); }
void Long(std::string& s, uint32_t v) { Mot(s, v & 0xFFFF), Mot(s, v >> 16); }

// Empty masks mean the depth's default layout; compression 3 makes Fichier write the three masks
// after the header.
struct Format {
    const char* nom;
    uint16_t bpp;
    uint32_t compression;
    std::vector<uint32_t> masques;  // red, green, blue (bit fields)
};

// Places the top bits of an 8-bit component in the mask's run of ones. For 200 in 0x07E0 the shift
// is 5 and the width 6, so 200 >> 2 = 50 lands as 0x0640. The ones must be contiguous; a zero mask
// returns early because the first loop would find no set bit to stop at.
uint32_t Champ(uint8_t v, uint32_t masque) {
    if (masque == 0) return 0;
    int decalage = 0, bits = 0;
    while (!(masque >> decalage & 1)) ++decalage;
    while (masque >> (decalage + bits) & 1) ++bits;
    return (bits >= 8 ? uint32_t{v} << (bits - 8) : uint32_t{v} >> (8 - bits)) << decalage;
}

// A BMP file of the test picture in the given format; top-down when asked.
std::string Fichier(const Format& f, bool descendant = false, int32_t largeur = 3, int32_t hauteur = 3) {
    std::vector<Rgb> palette;
    std::map<std::tuple<int, int, int>, uint8_t> indices;
    if (f.bpp <= 8) {
        for (auto p : Image) {
            // The index is the palette size before the push, hence the colour's own position; a
            // repeated colour is not added again.
            if (indices.emplace(std::tuple{p.r, p.g, p.b}, palette.size()).second) palette.push_back(p);
        }
    }
    std::vector<uint32_t> masques = f.masques;
    if (masques.empty() && f.bpp == 16) masques = {0x7C00, 0x03E0, 0x001F};
    if (masques.empty() && f.bpp == 32) masques = {0xFF0000, 0x00FF00, 0x0000FF};
    // Rows are rounded up to 4 bytes: three 24-bit pixels take 72 bits, and (72 + 31) / 32 * 4 =
    // 12 bytes. The pixels then start at 54 in that format, or at 90 behind the nine-colour
    // palette.
    const uint32_t pas = (largeur * f.bpp + 31) / 32 * 4;
    const uint32_t entete = 14 + 40 + (f.compression == 3 ? 12 : 0) + 4 * uint32_t(palette.size());
    std::string s = "BM";
    Long(s, entete + pas * hauteur), Long(s, 0), Long(s, entete);
    Long(s, 40), Long(s, largeur), Long(s, descendant ? -hauteur : hauteur);
    Mot(s, 1), Mot(s, f.bpp), Long(s, f.compression), Long(s, pas * hauteur);
    Long(s, 2835), Long(s, 2835), Long(s, uint32_t(palette.size())), Long(s, 0);
    if (f.compression == 3) for (auto m : masques) Long(s, m);
    for (auto p : palette) s.append({char(p.b), char(p.g), char(p.r), 0});
    for (int32_t i = 0; i < hauteur; ++i) {
        // Must agree with the sign of the height written above: negative means top row first.
        const int32_t y = descendant ? i : hauteur - 1 - i;
        std::string ligne;
        uint32_t bits = 0, nbits = 0;
        for (int32_t x = 0; x < largeur; ++x) {
            // The modulo repeats the nine colours in larger pictures: in a 5 × 4 one, x = 4 on row
            // 3 gives 13 % 9 = 4.
            const Rgb p = Image[size_t(y * 3 + x) % Image.size()];
            const uint32_t v = Champ(p.r, masques.size() ? masques[0] : 0) | Champ(p.g, masques.size() ? masques[1] : 0) |
                               Champ(p.b, masques.size() ? masques[2] : 0);
            switch (f.bpp) {
                case 1: case 4: case 8:
                    // Pixels fill a byte from its high bits: at 4 bits, indices 6, 7, 8 give 0x67,
                    // then 0x80 once the leftover is shifted up after the loop.
                    bits = bits << f.bpp | indices.at({p.r, p.g, p.b});
                    nbits += f.bpp;
                    if (nbits == 8) ligne.push_back(char(bits)), bits = nbits = 0;
                    break;
                case 16: Mot(ligne, v); break;
                case 24: ligne.append({char(p.b), char(p.g), char(p.r)}); break;
                default: Long(ligne, v); break;
            }
        }
        if (nbits) ligne.push_back(char(bits << (8 - nbits)));
        ligne.resize(pas, '\0');
        s += ligne;
    }
    return s;
}

std::optional<Surface> Lire(const std::string& octets, std::string* erreur = nullptr) {
    return Surface::DepuisBMP(std::span(reinterpret_cast<const uint8_t*>(octets.data()), octets.size()), erreur);
}

// A 555 source holds only five bits of green, so the sixth is expected to repeat the top one: 255
// gives 31, then 62 | 1 = 63, which keeps white at full value.
uint16_t Attendu(Rgb p, bool cinqCinqCinq) {
    if (!cinqCinqCinq) return Surface::VersPixel(p.r | p.g << 8 | p.b << 16);
    const uint16_t g5 = p.g >> 3;
    return uint16_t((p.r >> 3) << 11 | ((g5 << 1) | (g5 >> 4)) << 5 | (p.b >> 3));
}

// Tests pick entries by position: 0 must stay paletted, 3 must carry masks and 4 must be 24-bit,
// because the offsets patched for malformed files depend on it.
const Format Formats[] = {
    {"8-bit paletted", 8, 0, {}},
    {"4-bit paletted", 4, 0, {}},
    {"16-bit 555", 16, 0, {}},
    {"16-bit 565 fields", 16, 3, {0xF800, 0x07E0, 0x001F}},
    {"24-bit", 24, 0, {}},
    {"32-bit", 32, 0, {}},
    {"32-bit RGBX fields", 32, 3, {0x0000FF, 0x00FF00, 0xFF0000}},
};

}  // namespace

TEST(Bmp, EveryDepthIsConvertedToTheDisplayFormat) {
    for (const Format& f : Formats) {
        for (bool descendant : {false, true}) {
            std::string erreur;
            auto s = Lire(Fichier(f, descendant), &erreur);
            ASSERT_TRUE(s) << f.nom << ": " << erreur;
            ASSERT_EQ(s->Largeur(), 3);
            ASSERT_EQ(s->Hauteur(), 3);
            const bool cinq = f.bpp == 16 && f.compression == 0;
            for (int32_t i = 0; i < 9; ++i) {
                EXPECT_EQ(s->GetLockedPixel(i % 3, i / 3), Attendu(Image[size_t(i)], cinq)) << f.nom << " pixel " << i;
            }
        }
    }
    // Near-black colours become 0, that is transparent, as the display format keeps the top bits.
    auto s = Lire(Fichier(Formats[4]));
    // 7, 3, 7 loses every bit when cut to 5, 6 and 5 bits, while 8, 4, 8 keeps the lowest of each.
    EXPECT_EQ(s->GetLockedPixel(0, 2), 0);
    EXPECT_EQ(s->GetLockedPixel(2, 2), 0x0821);
}

TEST(Bmp, SavedFilesReadBackToTheSamePixels) {
    DossierTest dossier;
    for (const Format& f : Formats) {
        // Five pixels make rows that need padding in both saved depths: 15 bytes to 16, and 10 to
        // 12.
        const auto lu = Lire(Fichier(f, false, 5, 4));
        ASSERT_TRUE(lu) << f.nom;
        for (int bpp : {24, 16}) {
            const auto relu = Lire(lu->EnBMP(bpp));
            ASSERT_TRUE(relu) << f.nom << " saved in " << bpp;
            EXPECT_EQ(Lignes(*relu), Lignes(*lu)) << f.nom << " saved in " << bpp;
        }
    }
    Surface s(2, 2);
    for (uint16_t v : {0x0000, 0x1234, 0xFFFF, 0x8001}) s.SetLockedPixel(v & 1, v >> 15, v);
    const auto chemin = dossier.Racine() / "Capture001.bmp";
    ASSERT_TRUE(s.EnregistrerBMP(chemin));
    std::string erreur;
    const auto relu = Surface::ChargerBMP(chemin, &erreur);
    ASSERT_TRUE(relu) << erreur;
    EXPECT_EQ(Lignes(*relu), Lignes(s));
    EXPECT_FALSE(Surface::ChargerBMP(dossier.Racine() / "absent.bmp", &erreur));
    EXPECT_EQ(erreur, "fichier introuvable");
}

// Kept pictures serve only while their file keeps its size and date; turning the keeping off forgets
// them. A file rewritten in place with the same size and date is the way to see a kept picture served.
TEST(Bmp, KeptPicturesServeWhileTheirFileIsUnchanged) {
    namespace fs = std::filesystem;
    DossierTest dossier;
    const auto chemin = dossier.Racine() / "Bouton.bmp";
    const auto image = [](int32_t largeur, uint16_t couleur) {
        Surface s(largeur, 2);
        for (int32_t x = 0; x < largeur; ++x) s.SetLockedPixel(x, 1, couleur);
        return s;
    };
    const auto pixel = [&chemin] {
        const auto s = Surface::ChargerBMP(chemin);
        return s ? std::pair{s->Largeur(), s->GetLockedPixel(0, 1)} : std::pair{0, uint16_t{0}};
    };
    const auto reecrire = [&chemin](const Surface& s, std::optional<fs::file_time_type> date) {
        ASSERT_TRUE(s.EnregistrerBMP(chemin));
        // Set after the save, since writing the file changes its date.
        if (date) fs::last_write_time(chemin, *date);
    };
    const auto date = fs::file_time_type::clock::now() - std::chrono::hours(1);

    Surface::GarderImagesLues(true);
    reecrire(image(2, 0xF800), date);
    EXPECT_EQ(pixel(), std::pair(2, uint16_t{0xF800}));
    reecrire(image(2, 0x001F), date);  // same size, same date: the kept picture
    EXPECT_EQ(pixel(), std::pair(2, uint16_t{0xF800}));
    reecrire(image(2, 0x001F), date + std::chrono::seconds(1));  // another date
    EXPECT_EQ(pixel(), std::pair(2, uint16_t{0x001F}));
    // The date is that of the previous write, so only the size can reveal the change.
    reecrire(image(3, 0x07E0), date + std::chrono::seconds(1));  // another size
    EXPECT_EQ(pixel(), std::pair(3, uint16_t{0x07E0}));

    Surface::GarderImagesLues(false);
    // Size and date match the picture kept last, so reading white shows that it was forgotten.
    reecrire(image(3, 0xFFFF), date + std::chrono::seconds(1));
    EXPECT_EQ(pixel(), std::pair(3, uint16_t{0xFFFF}));
    // Off, nothing is kept: the next rewrite is read too.
    reecrire(image(3, 0x0821), date + std::chrono::seconds(1));
    EXPECT_EQ(pixel(), std::pair(3, uint16_t{0x0821}));
}

TEST(Bmp, MalformedFilesAreRefused) {
    const std::string bon = Fichier(Formats[4]);
    const std::string palette = Fichier(Formats[0]);
    // Overwrites bytes without changing the length, so the other fields stay at their offsets; it
    // works on a copy, leaving the good file for the next case.
    auto modifie = [](std::string s, size_t position, std::string octets) {
        s.replace(position, octets.size(), octets);
        return s;
    };
    // Explicit lengths keep the zero bytes of the literals. "pixels cut" loses just a padding
    // byte, as the last row holds 9 bytes of pixels out of 12. The lowest height has no positive
    // counterpart in 32 bits. At 46 the colour count falls to 2 while the indices go up to 8; at
    // 54 the red mask becomes 5, whose two set bits have a gap between them.
    struct Cas { const char* nom; std::string octets; } cas[] = {
        {"empty", ""},
        {"not a bitmap", modifie(bon, 0, "XM")},
        {"header cut", bon.substr(0, 30)},
        {"pixels cut", bon.substr(0, bon.size() - 1)},
        {"unknown header size", modifie(bon, 14, std::string("\x20\0\0\0", 4))},
        {"header larger than the file", modifie(bon, 14, std::string("\xFF\xFF\xFF\x7F", 4))},
        {"zero width", modifie(bon, 18, std::string("\0\0\0\0", 4))},
        {"huge height", modifie(bon, 22, std::string("\0\0\0\x10", 4))},
        {"lowest height", modifie(bon, 22, std::string("\0\0\0\x80", 4))},
        {"two planes", modifie(bon, 26, std::string("\2\0", 2))},
        {"2 bits per pixel", modifie(bon, 28, std::string("\2\0", 2))},
        {"run-length compressed", modifie(bon, 30, std::string("\1\0\0\0", 4))},
        {"pixel offset beyond the file", modifie(bon, 10, std::string("\xFF\xFF\xFF\xFF", 4))},
        {"index outside the palette", modifie(palette, 46, std::string("\2\0\0\0", 4))},
        {"scattered colour mask", modifie(Fichier(Formats[3]), 54, std::string("\x05\0\0\0", 4))},
    };
    for (const auto& c : cas) {
        std::string erreur;
        EXPECT_FALSE(Lire(c.octets, &erreur)) << c.nom;
        EXPECT_FALSE(erreur.empty()) << c.nom;
    }
}
