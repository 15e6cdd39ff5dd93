/*
 * Sorts the things of the world into square buckets, so that a hit test can look near its place
 * instead of going through everything. The constructor sizes the grid from the map, gathers each
 * kind as rectangles and hands it to Remplir, which asks ZoneDe for the buckets each one touches.
 * Positions are those of the moment of building. Portee publishes a grid in the game state for its
 * own lifetime, then puts the previous one back.
 */
#include "ai/GrilleCollision.h"

#include <algorithm>
#include <stdexcept>

#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuDecors.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuRessources.h"
#include "world/state/ClsJeuTresors.h"

namespace ostra {

namespace {

// Beyond this many buckets a side, the edge buckets of a giant map simply hold more.
constexpr int64_t MaxCases = 512;

// With a side of 64 and 10 buckets, pixel 130 gives 2, 5000 gives 9 and −130 gives 0.
int32_t Case(int64_t pixel, int32_t cote, int32_t nombre) {
    if (pixel < 0) return 0;
    return static_cast<int32_t>(std::min<int64_t>(pixel / cote, nombre - 1));
}

}  // namespace

GrilleCollision::GrilleCollision(const EtatJeu& e, int32_t CotePixels) : cote_(CotePixels) {
    if (cote_ <= 0) throw std::invalid_argument("GrilleCollision: the bucket side must be positive");
    // Things outside the map fall into the edge buckets, where probes outside the map look too.
    if (e.Monde != nullptr) {
        const int64_t largeur = static_cast<int64_t>(e.Monde->Largeur) * e.Monde->LargeurCase;
        const int64_t hauteur = static_cast<int64_t>(e.Monde->Hauteur) * e.Monde->HauteurCase;
        // The extra bucket holds the far edge: 640 pixels with a side of 64 give 11, so pixel 640
        // has its own.
        colonnes_ = static_cast<int32_t>(std::clamp<int64_t>(largeur / cote_ + 1, 1, MaxCases));
        lignes_ = static_cast<int32_t>(std::clamp<int64_t>(hauteur / cote_ + 1, 1, MaxCases));
    }

    std::vector<Rectangle> choses;
    // One buffer serves all kinds; it must be emptied after each, or the next list would hold the
    // previous kind's things.
    const auto remplir = [&](Liste liste) {
        Remplir(liste, choses);
        choses.clear();
    };
    // No state is tested here, so dead characters are listed too.
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
        const ClsJeuPerso& p = e.Persos(i);
        choses.push_back({i, p.PositionX, p.PositionY, p.Largeur, p.Hauteur});
    }
    remplir(Persos);
    for (int32_t t = 1; t <= e.Tresors.Count(); ++t)
        choses.push_back({t, e.Tresors(t).X, e.Tresors(t).Y, ClsJeuTresors::Largeur, ClsJeuTresors::Hauteur});
    remplir(Tresors);
    for (int32_t f = 0; f < e.Chateaux.Nombre(); ++f) {
        const ClsJeuBatiment& c = e.Chateaux(f);
        if (c.Visible()) choses.push_back({f, c.PositionX, c.PositionY, c.Largeur, c.Hauteur});
    }
    remplir(Chateaux);
    for (int32_t i = 0; i < e.Maisons.Nombre(); ++i) {
        const ClsJeuBatiment& m = e.Maisons(i);
        if (m.Visible()) choses.push_back({i, m.PositionX, m.PositionY, m.Largeur, m.Hauteur});
    }
    remplir(Maisons);
    for (int32_t r = 0; r < e.Ressources.Nombre(); ++r) {
        const ClsJeuRessources& g = e.Ressources(r);
        choses.push_back({r, g.PositionX, g.PositionY, ClsJeuRessources::Largeur, ClsJeuRessources::Hauteur});
    }
    remplir(Ressources);
    for (int32_t d = 1; d <= e.Decors.Count(); ++d) {
        const ClsJeuDecors& o = e.Decors(d);
        choses.push_back({d, o.X, o.Y, o.Largeur, o.Hauteur});
    }
    remplir(Decors);
}

// Bounds are inclusive: with a side of 64, x = 100 and Largeur = 50 cover columns 1 to 2. The sums
// are made in 64 bits so that a corner near the 32-bit limit cannot overflow.
GrilleCollision::Zone GrilleCollision::ZoneDe(int32_t x, int32_t y, int32_t Largeur, int32_t Hauteur) const {
    // Both rectangles are closed and a negative size spans back from the corner: the buckets from the
    // smaller edge to the larger one, ends included, hold every point the rectangle may share.
    const int64_t xa = x, xb = xa + Largeur, ya = y, yb = ya + Hauteur;
    return {Case(std::min(xa, xb), cote_, colonnes_), Case(std::min(ya, yb), cote_, lignes_),
            Case(std::max(xa, xb), cote_, colonnes_), Case(std::max(ya, yb), cote_, lignes_)};
}

// Stores all buckets in one array: bucket b owns indices from debut[b] up to, not including,
// debut[b + 1]. A thing that spans several buckets is listed in each of them.
void GrilleCollision::Remplir(Liste liste, const std::vector<Rectangle>& choses) {
    Casier& c = casiers_[liste];
    const size_t nombre = static_cast<size_t>(colonnes_) * static_cast<size_t>(lignes_);
    c.debut.assign(nombre + 1, 0);
    const auto parcourir = [&](auto&& action) {
        for (const Rectangle& r : choses) {
            const Zone z = ZoneDe(r.x, r.y, r.largeur, r.hauteur);
            for (int32_t by = z.y0; by <= z.y1; ++by)
                for (int32_t bx = z.x0; bx <= z.x1; ++bx)
                    action(static_cast<size_t>(by) * static_cast<size_t>(colonnes_) + static_cast<size_t>(bx), r.indice);
        }
    };
    // Counting one place further makes the running sum give starts: counts 2, 0, 1 become 0, 2, 2,
    // 3.
    parcourir([&](size_t b, int32_t) { ++c.debut[b + 1]; });
    for (size_t b = 0; b < nombre; ++b) c.debut[b + 1] += c.debut[b];
    c.indices.assign(c.debut[nombre], 0);
    // Write positions advance in a copy, as debut must keep the starts.
    std::vector<uint32_t> suivant(c.debut.begin(), c.debut.end() - 1);
    // Things come in rising index, so each bucket's list is sorted.
    parcourir([&](size_t b, int32_t i) { c.indices[suivant[b]++] = i; });
}

// The state holds the address of a member, so this object must stay in place. Nested ones must end
// in reverse order for the right grid to come back.
GrilleCollision::Portee::Portee(EtatJeu& etat, int32_t CotePixels)
    : etat_(etat), grille_(etat, CotePixels), precedente_(etat.GrilleCollision) {
    etat_.GrilleCollision = &grille_;
}

GrilleCollision::Portee::~Portee() { etat_.GrilleCollision = precedente_; }

}  // namespace ostra
