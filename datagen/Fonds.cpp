// Backgrounds of the screen, one per offered width (Images/Fond<width>.bmp): a dark warm slate with
// a soft grain, lighter towards the middle, inside a thin double gold frame. The game draws over it;
// it shows while nothing else covers the screen.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "base/Octets.h"
#include "datagen/Generateurs.h"

namespace datagen {

namespace {

uint32_t Melanger(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

// Value noise in [0, 1] on a grid of `pas` pixels, smoothly interpolated.
double Bruit(int x, int y, int pas, uint32_t graine) {
    auto coin = [graine](int i, int j) {
        return Melanger(static_cast<uint32_t>(i) * 73856093u ^ static_cast<uint32_t>(j) * 19349663u ^ graine) /
               4294967295.0;
    };
    const int i = x / pas, j = y / pas;
    const double fx = double(x % pas) / pas, fy = double(y % pas) / pas;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double haut = coin(i, j) + (coin(i + 1, j) - coin(i, j)) * sx;
    const double bas = coin(i, j + 1) + (coin(i + 1, j + 1) - coin(i, j + 1)) * sx;
    return haut + (bas - haut) * sy;
}

struct Couleur {
    double r, g, b;
};

Couleur Pixel(int x, int y, int l, int h) {
    // Grain: three octaves of noise and a touch of per-pixel speckle.
    const double grain = 0.5 * Bruit(x, y, 64, 11) + 0.3 * Bruit(x, y, 16, 23) + 0.2 * Bruit(x, y, 4, 37);
    const double point = Melanger(static_cast<uint32_t>(y * l + x) ^ 0x5EEDu) / 4294967295.0;
    // Lighter in the middle, darker at the corners.
    const double dx = (x - l / 2.0) / (l / 2.0), dy = (y - h / 2.0) / (h / 2.0);
    const double lumiere = 1.0 - 0.45 * std::min(1.0, 0.6 * (dx * dx + dy * dy));
    const double k = lumiere * (0.78 + 0.35 * grain + 0.06 * point);
    Couleur c{62 * k, 52 * k, 44 * k};

    // The frame: an outer line 12 pixels in, an inner one 18 pixels in, in dull gold.
    const int bord = std::min({x, y, l - 1 - x, h - 1 - y});
    if (bord == 12 || bord == 13 || bord == 18) {
        const double e = bord == 18 ? 0.75 : 1.0;
        c = Couleur{168 * e * (0.9 + 0.2 * grain), 134 * e * (0.9 + 0.2 * grain), 72 * e * (0.9 + 0.2 * grain)};
    } else if (bord < 12) {
        c = Couleur{c.r * 0.55, c.g * 0.55, c.b * 0.55};
    }
    return c;
}

uint8_t Octet(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 8L, 255L)); }

// A 24-bit bottom-up BMP file.
std::string Fond(int l, int h) {
    const uint32_t ligne = static_cast<uint32_t>((l * 3 + 3) & ~3);
    const uint32_t taille = 54 + ligne * static_cast<uint32_t>(h);
    std::string s;
    s.reserve(taille);
    s += "BM";
    ostra::EcrireLE32(s, taille);
    ostra::EcrireLE32(s, 0);
    ostra::EcrireLE32(s, 54);
    ostra::EcrireLE32(s, 40);
    ostra::EcrireLE32(s, static_cast<uint32_t>(l));
    ostra::EcrireLE32(s, static_cast<uint32_t>(h));
    ostra::EcrireLE16(s, 1);
    ostra::EcrireLE16(s, 24);
    ostra::EcrireLE32(s, 0);
    ostra::EcrireLE32(s, ligne * static_cast<uint32_t>(h));
    ostra::EcrireLE32(s, 2835);
    ostra::EcrireLE32(s, 2835);
    ostra::EcrireLE32(s, 0);
    ostra::EcrireLE32(s, 0);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < l; ++x) {
            const Couleur c = Pixel(x, y, l, h);
            s.push_back(static_cast<char>(Octet(c.b)));
            s.push_back(static_cast<char>(Octet(c.g)));
            s.push_back(static_cast<char>(Octet(c.r)));
        }
        s.append(ligne - static_cast<uint32_t>(l) * 3, '\0');
    }
    return s;
}

}  // namespace

const std::vector<TailleEcran>& TaillesEcran() {
    static const std::vector<TailleEcran> tailles = {{800, 600}, {1024, 768}, {1280, 1024}};
    return tailles;
}

std::vector<FichierGenere> GenererFonds() {
    std::vector<FichierGenere> fichiers;
    for (const auto& t : TaillesEcran()) {
        fichiers.push_back({"Images/Fond" + std::to_string(t.largeur) + ".bmp", Fond(t.largeur, t.hauteur)});
    }
    return fichiers;
}

}  // namespace datagen
