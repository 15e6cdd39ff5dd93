// The predefined maps: for each, its terrain, deposits and castles pictures (one pixel per cell, in the
// colours of the settings file Cartes), the small picture of the whole map for the map window and the
// preview of the set-up screen. Drawn from a few shapes, the same bytes on every run.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Octets.h"
#include "datagen/Generateurs.h"

namespace datagen {

namespace {

// Terrain types and their colours, as Donnees\Cartes.ini gives them.
enum TerrainCartes : uint8_t { Terre, Herbe, Foret, Eau, Roche, Route };
struct Rvb {
    uint8_t r, v, b;
};
constexpr Rvb kTerrains[] = {{150, 110, 60}, {60, 170, 60}, {20, 100, 30}, {40, 90, 200}, {128, 128, 128}, {200, 180, 120}};
// Deposit kinds (Ressource_1 to Ressource_5): wood, rocks, berries, ore, herbs; white for any kind.
constexpr Rvb kDepots[] = {{0, 255, 0}, {255, 0, 0}, {255, 0, 255}, {255, 255, 0}, {0, 255, 255}};
constexpr Rvb kBlanc{255, 255, 255};

struct Image {
    int l = 0, h = 0;
    std::vector<Rvb> px;
    Image(int largeur, int hauteur, Rvb fond) : l(largeur), h(hauteur), px(static_cast<size_t>(largeur * hauteur), fond) {}
    void Mettre(int x, int y, Rvb c) {
        if (x >= 0 && y >= 0 && x < l && y < h) px[static_cast<size_t>(y * l + x)] = c;
    }
    Rvb Lire(int x, int y) const { return px[static_cast<size_t>(y * l + x)]; }
};

// A 24-bit bitmap, rows from the bottom up, each row filled to 4 bytes.
std::string EnBMP(const Image& im) {
    const int ligne = (im.l * 3 + 3) / 4 * 4;
    const auto taillePixels = static_cast<uint32_t>(ligne * im.h);
    std::string s = "BM";
    ostra::EcrireLE32(s, 54 + taillePixels);
    ostra::EcrireLE32(s, 0);
    ostra::EcrireLE32(s, 54);
    ostra::EcrireLE32(s, 40);
    ostra::EcrireLE32(s, static_cast<uint32_t>(im.l));
    ostra::EcrireLE32(s, static_cast<uint32_t>(im.h));
    ostra::EcrireLE16(s, 1);
    ostra::EcrireLE16(s, 24);
    ostra::EcrireLE32(s, 0);
    ostra::EcrireLE32(s, taillePixels);
    ostra::EcrireLE32(s, 2835);
    ostra::EcrireLE32(s, 2835);
    ostra::EcrireLE32(s, 0);
    ostra::EcrireLE32(s, 0);
    for (int y = im.h - 1; y >= 0; --y) {
        for (int x = 0; x < im.l; ++x) {
            const Rvb c = im.Lire(x, y);
            s += static_cast<char>(c.b);
            s += static_cast<char>(c.v);
            s += static_cast<char>(c.r);
        }
        s.append(static_cast<size_t>(ligne - im.l * 3), '\0');
    }
    return s;
}

struct Carte {
    std::string nom;
    Image terrain, depots, chateaux;
    Carte(std::string n, int l, int h)
        : nom(std::move(n)), terrain(l, h, kTerrains[Herbe]), depots(l, h, {0, 0, 0}), chateaux(l, h, {0, 0, 0}) {}
    void Sol(int x, int y, TerrainCartes t) { terrain.Mettre(x, y, kTerrains[t]); }
    void Tache(double cx, double cy, double rx, double ry, TerrainCartes t) {
        for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry) + 1; ++y)
            for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx) + 1; ++x) {
                const double dx = (x - cx) / rx, dy = (y - cy) / ry;
                if (dx * dx + dy * dy <= 1.0) Sol(x, y, t);
            }
    }
    void Chateau(int x, int y) {
        chateaux.Mettre(x, y, kBlanc);
        // Clear ground around the castle and a road out of its gate.
        // (The castle stands centred on the lower-left corner of its pixel's cell.)
        Tache(x, y + 1, 4.5, 4.5, Herbe);
        for (int j = 4; j <= 7; ++j) Sol(x, y + j, Route);
    }
    void Depot(int x, int y, int genre) { depots.Mettre(x, y, genre < 0 ? kBlanc : kDepots[genre]); }
};

// The small picture of the whole map (2 pixels a cell) or the preview (4 pixels a cell, castles marked).
Image Agrandie(const Carte& c, int echelle, bool marquer) {
    Image im(c.terrain.l * echelle, c.terrain.h * echelle, {0, 0, 0});
    for (int y = 0; y < c.terrain.h; ++y)
        for (int x = 0; x < c.terrain.l; ++x)
            for (int j = 0; j < echelle; ++j)
                for (int i = 0; i < echelle; ++i) im.Mettre(x * echelle + i, y * echelle + j, c.terrain.Lire(x, y));
    if (marquer)
        for (int y = 0; y < c.terrain.h; ++y)
            for (int x = 0; x < c.terrain.l; ++x) {
                const Rvb p = c.chateaux.Lire(x, y);
                if (p.r != 255 || p.v != 255 || p.b != 255) continue;
                for (int j = -2 * echelle; j <= 0; ++j)
                    for (int i = -echelle; i <= echelle; ++i) im.Mettre(x * echelle + i, y * echelle + j, {200, 30, 30});
            }
    return im;
}

// A river winding down from the top edge to the bottom edge around column x0.
void Riviere(Carte& c, double x0, double amplitude, double periode, int largeur, std::initializer_list<int> gues) {
    for (int y = 0; y < c.terrain.h; ++y) {
        const int x = static_cast<int>(std::lround(x0 + amplitude * std::sin(y / periode)));
        bool gue = false;
        for (int g : gues) gue = gue || (y >= g && y < g + 2);
        for (int i = 0; i < largeur; ++i) c.Sol(x + i, y, gue ? Route : Eau);
    }
}

// The same across, from the left edge to the right edge around row y0.
void RiviereEst(Carte& c, double y0, double amplitude, double periode, int largeur, std::initializer_list<int> gues) {
    for (int x = 0; x < c.terrain.l; ++x) {
        const int y = static_cast<int>(std::lround(y0 + amplitude * std::sin(x / periode)));
        bool gue = false;
        for (int g : gues) gue = gue || (x >= g && x < g + 2);
        for (int i = 0; i < largeur; ++i) c.Sol(x, y + i, gue ? Route : Eau);
    }
}

Carte Vallee() {
    Carte c("Vallee", 64, 40);
    c.Tache(12, 7, 6, 4, Foret);
    c.Tache(52, 32, 7, 4, Foret);
    c.Tache(8, 33, 4, 3, Foret);
    c.Tache(55, 7, 4, 3, Foret);
    c.Tache(22, 37, 4, 2, Roche);
    c.Tache(42, 2, 4, 2, Roche);
    Riviere(c, 31, 3, 6, 3, {12, 27});
    c.Chateau(14, 21);
    c.Chateau(50, 21);
    const int depots[][3] = {{9, 11, 0},  {16, 11, 0}, {47, 28, 0}, {58, 29, 0}, {19, 35, 1}, {25, 35, 1},
                             {40, 5, 1},  {45, 5, 1},  {6, 18, 2},  {58, 16, 2}, {24, 26, 3}, {40, 14, 3},
                             {10, 28, 4}, {55, 11, 4}, {26, 9, -1}, {37, 31, -1}};
    for (const auto& d : depots) c.Depot(d[0], d[1], d[2]);
    return c;
}

Carte Carrefour() {
    Carte c("Carrefour", 128, 96);
    // Four woods, two ridges of rock, and two rivers crossing in a lake at the middle.
    c.Tache(20, 48, 9, 6, Foret);
    c.Tache(108, 48, 9, 6, Foret);
    c.Tache(64, 12, 10, 5, Foret);
    c.Tache(64, 84, 10, 5, Foret);
    c.Tache(44, 30, 4, 3, Roche);
    c.Tache(86, 68, 4, 3, Roche);
    c.Tache(86, 28, 3, 2, Roche);
    c.Tache(42, 70, 3, 2, Roche);
    Riviere(c, 63, 4, 9, 3, {24, 70});
    RiviereEst(c, 47, 3, 11, 3, {28, 98});
    c.Tache(64, 48, 6, 4, Eau);
    c.Chateau(24, 22);
    c.Chateau(104, 22);
    c.Chateau(24, 78);
    c.Chateau(104, 78);
    uint32_t graine = 12345;
    const auto tirer = [&](uint32_t n) {
        graine = graine * 1103515245u + 12345u;
        return (graine >> 16) % n;
    };
    int poses = 0;
    while (poses < 48) {
        const int x = static_cast<int>(tirer(124)) + 2, y = static_cast<int>(tirer(92)) + 2;
        const Rvb sol = c.terrain.Lire(x, y);
        const Rvb eau = kTerrains[Eau];
        if (sol.r == eau.r && sol.v == eau.v && sol.b == eau.b) continue;
        const Rvb deja = c.depots.Lire(x, y);
        if (deja.r || deja.v || deja.b) continue;
        const Rvb foret = kTerrains[Foret];
        const Rvb roche = kTerrains[Roche];
        int genre = static_cast<int>(tirer(6)) - 1;
        if (sol.r == foret.r && sol.v == foret.v && sol.b == foret.b) genre = 0;
        if (sol.r == roche.r && sol.v == roche.v && sol.b == roche.b) genre = 1;
        c.Depot(x, y, genre);
        ++poses;
    }
    return c;
}

}  // namespace

std::vector<FichierGenere> GenererCartes() {
    std::vector<FichierGenere> fichiers;
    for (const Carte& c : {Vallee(), Carrefour()}) {
        const std::string dossier = "Cartes/" + c.nom + "/";
        fichiers.push_back({dossier + "Terrain.bmp", EnBMP(c.terrain)});
        fichiers.push_back({dossier + "Ressources.bmp", EnBMP(c.depots)});
        fichiers.push_back({dossier + "Chateaux.bmp", EnBMP(c.chateaux)});
        fichiers.push_back({dossier + "Carte.bmp", EnBMP(Agrandie(c, 2, false))});
        fichiers.push_back({dossier + "Apercu.bmp", EnBMP(Agrandie(c, 4, true))});
    }
    return fichiers;
}

}  // namespace datagen
