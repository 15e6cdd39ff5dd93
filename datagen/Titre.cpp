// The title picture of the start menu (Images/Chargement.bmp), a
// banner with the game's name in large block letters over a night-blue gradient, framed in gold.
#include <array>
#include <cstdint>
#include <string>

#include "base/Octets.h"
#include "datagen/Generateurs.h"

namespace datagen {

namespace {

constexpr int kLargeur = 482;
constexpr int kHauteur = 140;

// 5 x 7 block letters of the title, one string of 7 rows of 5 columns each.
struct Lettre {
    char c;
    // Column c of row r is at index r * 5 + c, so each string needs exactly 35 characters.
    const char* lignes;
};
constexpr std::array<Lettre, 8> kLettres = {{
    {'O', ".###.#...##...##...##...##...#.###."},
    {'S', ".#####....#.....###.....#....#####."},
    {'T', "#####..#....#....#....#....#....#.."},
    {'R', "####.#...##...#####.#.#..#..#.#...#"},
    {'A', ".###.#...##...#######...##...##...#"},
    {'V', "#...##...##...##...##...#.#.#...#.."},
    {'N', "#...###..##.#.##..###...##...##...#"},
    {'E', "######....#....####.#....#....#####"},
}};

bool Plein(char c, int colonne, int ligne) {
    for (const auto& l : kLettres) {
        if (l.c == c) return l.lignes[ligne * 5 + colonne] == '#';
    }
    // A character without an entry in kLettres is drawn as a blank, so a new title may need new
    // letters in the table.
    return false;
}

std::string Bmp24(const std::array<std::array<uint32_t, kLargeur>, kHauteur>& pixels) {
    // BMP rows are padded to a multiple of 4 bytes: 482 pixels take 1446 bytes, rounded up to
    // 1448.
    const uint32_t pas = (kLargeur * 3 + 3) / 4 * 4;
    std::string s = "BM";
    // 54 is the 14-byte file header plus the 40-byte information header; the whole file comes to
    // 54 + 1448 * 140 = 202774 bytes.
    ostra::EcrireLE32(s, 54 + pas * kHauteur);
    ostra::EcrireLE32(s, 0);
    ostra::EcrireLE32(s, 54);
    ostra::EcrireLE32(s, 40);
    ostra::EcrireLE32(s, kLargeur);
    // A positive height means that rows are stored from the bottom up, hence the descending loop
    // over y.
    ostra::EcrireLE32(s, kHauteur);
    ostra::EcrireLE16(s, 1);
    ostra::EcrireLE16(s, 24);
    // Compression, image size, two resolutions and two palette counts; zero is valid for all of
    // them in an uncompressed 24-bit picture.
    for (int i = 0; i < 6; ++i) ostra::EcrireLE32(s, 0);
    for (int y = kHauteur - 1; y >= 0; --y) {
        uint32_t n = 0;
        for (int x = 0; x < kLargeur; ++x, n += 3) {
            uint32_t c = pixels[y][x];  // 0xRRGGBB
            // Blue goes first, then green and red, as the format wants.
            s.push_back(static_cast<char>(c & 0xFF));
            s.push_back(static_cast<char>((c >> 8) & 0xFF));
            s.push_back(static_cast<char>((c >> 16) & 0xFF));
        }
        for (; n < pas; ++n) s.push_back('\0');
    }
    return s;
}

}  // namespace

std::vector<FichierGenere> GenererTitre() {
    // Static because the picture takes about 270 KB, a lot for the stack. Each call repaints every
    // pixel, so nothing remains from an earlier one.
    static std::array<std::array<uint32_t, kLargeur>, kHauteur> p;
    for (int y = 0; y < kHauteur; ++y) {
        for (int x = 0; x < kLargeur; ++x) {
            // Multiplying before dividing keeps the integer gradient smooth: blue goes from 48 at
            // the top to 127 at the bottom.
            uint32_t bleu = 0x30 + static_cast<uint32_t>(y) * 0x50 / kHauteur;
            p[y][x] = (0x08u << 16) | (0x10u << 8) | bleu;
            bool cadre = x < 4 || y < 4 || x >= kLargeur - 4 || y >= kHauteur - 4;
            bool filet = x == 7 || y == 7 || x == kLargeur - 8 || y == kHauteur - 8;
            if (cadre || filet) p[y][x] = 0xD4A017;
        }
    }
    const std::string titre = "OSTRAVANE";
    // A letter is 5 blocks wide and the sixth is the gap to the next.
    constexpr int kEchelle = 8, kPas = 6 * kEchelle;
    // The last letter's gap is not part of the visible width, so kEchelle is added back: (482 -
    // 432 + 8) / 2 = 29 pixels on either side.
    const int gauche = (kLargeur - static_cast<int>(titre.size()) * kPas + kEchelle) / 2;
    const int haut = (kHauteur - 7 * kEchelle) / 2;
    for (size_t i = 0; i < titre.size(); ++i) {
        for (int l = 0; l < 7; ++l) {
            for (int c = 0; c < 5; ++c) {
                if (!Plein(titre[i], c, l)) continue;
                for (int dy = 0; dy < kEchelle; ++dy) {
                    for (int dx = 0; dx < kEchelle; ++dx) {
                        int x = gauche + static_cast<int>(i) * kPas + c * kEchelle + dx;
                        int y = haut + l * kEchelle + dy;
                        // Gold letters, lighter at the top, with a dark edge at the bottom right.
                        bool bord = dx == kEchelle - 1 || dy == kEchelle - 1;
                        // The dark edge is tested first and so wins over both golds in the block's
                        // last row and column.
                        p[y][x] = bord ? 0x6B4E0A : (dy < kEchelle / 2 ? 0xFFD75A : 0xE0B030);
                    }
                }
            }
        }
    }
    return {{"Images/Chargement.bmp", Bmp24(p)}};
}

}  // namespace datagen
