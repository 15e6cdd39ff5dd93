// Terrain tiles: one row per terrain type, sixteen autotile columns. Column a shows the type's ground
// reaching the sides whose neighbour is filled and giving way to bare earth, with a rounded edge, on
// the sides whose neighbour is empty. Textures repeat every tile, so tiles join without seams.
#include <algorithm>
#include <cmath>

#include "datagen/ImagesDessins.h"
#include "datagen/NomsImages.h"

namespace datagen {

namespace {

// Filled sides of each appearance: north, south, west, east (the world's autotile table). Column 0
// (an empty cell's look) and any type drawn there show the whole tile filled.
struct Cotes {
    bool n, s, o, e;
};
constexpr Cotes Voisins[16] = {
    {true, true, true, true},   {true, true, true, true},   {false, true, false, false}, {true, false, false, false},
    {false, false, false, true}, {false, false, true, false}, {true, true, false, false},  {false, false, true, true},
    {false, true, true, true},  {true, false, true, true},  {true, true, false, true},   {true, true, true, false},
    {false, true, false, true}, {false, true, true, false}, {true, false, false, true},  {true, false, true, false},
};

struct Rgb {
    double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

double Fbm(double x, double y, uint32_t graine) {
    const int n = CaseTerrain;
    return 0.55 * BruitPeriodique(x / 8.0, y / 8.0, n / 8, graine) + 0.3 * BruitPeriodique(x / 4.0, y / 4.0, n / 4, graine + 1) +
           0.15 * BruitPeriodique(x / 2.0, y / 2.0, n / 2, graine + 2);
}

// The ground texture of a terrain type at pixel (x, y) of a tile.
Rgb Texture(int type, int x, int y) {
    const double f = Fbm(x, y, 11u + static_cast<uint32_t>(type) * 17u);
    const double g = Hache(x, y, 5u + static_cast<uint32_t>(type));
    switch (type) {
        case 0: {  // earth
            Rgb c = Mix({120, 92, 60}, {150, 118, 80}, f);
            if (g > 0.93) c = Mix(c, {90, 70, 46}, 0.6);
            return c;
        }
        case 1: {  // grass
            Rgb c = Mix({60, 124, 46}, {96, 160, 64}, f);
            if (g > 0.8) c = Mix(c, {130, 190, 80}, 0.5);
            if (g < 0.06) c = Mix(c, {40, 90, 34}, 0.6);
            return c;
        }
        case 2: {  // forest floor with crowns of trees
            Rgb c = Mix({36, 84, 36}, {56, 110, 46}, f);
            // Four crowns per tile, placed so that they repeat from tile to tile.
            const double cx[4] = {8, 24, 16, 0}, cy[4] = {8, 12, 24, 22};
            for (int k = 0; k < 4; ++k) {
                double dx = std::abs(x + 0.5 - cx[k]), dy = std::abs(y + 0.5 - cy[k]);
                dx = std::min(dx, CaseTerrain - dx);
                dy = std::min(dy, CaseTerrain - dy);
                const double d = std::hypot(dx, dy * 1.1);
                if (d < 7.5) {
                    const double lum = 1.0 - (dx * 0.5 + (cy[k] > y ? -dy : dy) * 0.4) / 8.0;
                    c = Mix({24, 70, 28}, {70, 140, 60}, std::clamp(lum * 0.7 + f * 0.3 - 0.2, 0.0, 1.0));
                    if (d > 6.5) c = Mix(c, {16, 44, 18}, 0.7);
                }
            }
            return c;
        }
        case 3: {  // water
            Rgb c = Mix({34, 86, 160}, {56, 120, 190}, f);
            const double vague = std::sin((x + 2 * y) * 2 * 3.14159265 / 16.0 + f * 4);
            if (vague > 0.93) c = Mix(c, {190, 220, 250}, 0.6);
            return c;
        }
        case 4: {  // rock
            Rgb c = Mix({112, 108, 104}, {160, 156, 150}, f);
            const double fissure = std::abs(Fbm(x * 1.0, y * 1.0, 91) - 0.5);
            if (fissure < 0.03) c = Mix(c, {70, 66, 62}, 0.8);
            return c;
        }
        default: {  // road: packed gravel
            Rgb c = Mix({170, 146, 106}, {196, 174, 134}, f);
            if (g > 0.88) c = Mix(c, {130, 120, 110}, 0.7);
            if (g < 0.05) c = Mix(c, {220, 206, 176}, 0.7);
            return c;
        }
    }
}

// Edge colour between a type and the bare earth: a darker fringe, a sandy bank for water.
Rgb Bord(int type) {
    switch (type) {
        case 1: return {46, 96, 34};
        case 2: return {22, 58, 24};
        case 3: return {200, 180, 120};
        case 4: return {90, 86, 82};
        default: return {140, 118, 84};
    }
}

// Signed distance (pixels, positive inside) to the edge of the filled region of a tile.
double Distance(const Cotes& c, double x, double y) {
    const double m = 5.0, r = 5.0;  // margin on empty sides, corner radius
    const double gauche = c.o ? -100 : m, droite = c.e ? CaseTerrain + 100 : CaseTerrain - m;
    const double haut = c.n ? -100 : m, bas = c.s ? CaseTerrain + 100 : CaseTerrain - m;
    // Rounded rectangle distance.
    const double cx = (gauche + droite) / 2, cy = (haut + bas) / 2;
    const double hx = (droite - gauche) / 2 - r, hy = (bas - haut) / 2 - r;
    const double qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
    const double dehors = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
    // A little wobble along the edge, the same on every tile at the same place.
    return -dehors + (Fbm(x * 2, y * 2, 7) - 0.5) * 3.0;
}

}  // namespace

void GenererTerrain(std::vector<FichierGenere>& f) {
    const int n = CaseTerrain;
    QImage image(16 * n, TypesTerrain * n, QImage::Format_ARGB32_Premultiplied);
    for (int type = 0; type < TypesTerrain; ++type)
        for (int a = 0; a < 16; ++a)
            for (int y = 0; y < n; ++y) {
                auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(type * n + y));
                for (int x = 0; x < n; ++x) {
                    Rgb c = Texture(0, x, y);
                    if (type > 0) {
                        const double d = Distance(Voisins[a], x + 0.5, y + 0.5);
                        if (d > 0) {
                            c = Texture(type, x, y);
                            if (d < 1.6) c = Mix(Bord(type), c, d / 1.6);
                        } else if (d > -1.5) {
                            // A soft shadow or bank on the earth just outside the edge.
                            c = Mix(type == 3 ? Bord(3) : Rgb{96, 74, 48}, c, -d / 1.5);
                        }
                    }
                    const auto v = [](double x) { return std::clamp(static_cast<int>(std::lround(x)), 12, 255); };
                    ligne[a * n + x] = qRgb(v(c.r), v(c.g), v(c.b));
                }
            }
    Ajouter(f, std::string("Images/terrains/") + ZoneTerrain + ".bmp", image);
}

}  // namespace datagen
