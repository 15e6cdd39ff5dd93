#pragma once
// A snapshot of where the things of the world lie, in square buckets of the map, for hit tests asked
// many times while nothing moves (the AI looking for a house site, deposits placed one after another,
// a burst of impacts). A hit test with a snapshot in force looks only at the things whose buckets its
// probe reaches, and keeps its answer the same as a full scan: in each list it still takes the lowest
// index that passes, and whether a thing passes (alive, standing, of which team, its rectangle now) is
// read from the thing itself at the time of the test.
//
// What the snapshot fixes is the rectangle of every character, treasure, castle, house, deposit and
// decor, which buildings stand, and the lists' lengths. While one is in force nothing may move, grow,
// rise from the ground, be added or be removed; a change of life, team, shelter or service is free.
// Builds without NDEBUG check every answer against a full scan and throw when they differ.
#include <cstddef>
#include <cstdint>
#include <vector>

class EtatJeu;

namespace ostra {

class GrilleCollision {
public:
    // Builds a snapshot of the state and puts it in force until the scope ends (the one in force
    // before comes back then).
    class Portee;

    enum Liste : uint8_t { Persos, Tresors, Chateaux, Maisons, Ressources, Decors, NombreListes };

    // Buckets of CotePixels × CotePixels over the map of the state's terrain grid.
    explicit GrilleCollision(const EtatJeu& etat, int32_t CotePixels = 128);

    // The lowest index (position, for treasures and decors) of list `liste` that `accepte` takes among
    // the things whose buckets the probe (x, y, Largeur, Hauteur) reaches; −1 when none. `accepte`
    // must judge the thing's own rectangle against the probe.
    template <class Accepte>
    int32_t Premier(Liste liste, int32_t x, int32_t y, int32_t Largeur, int32_t Hauteur, Accepte&& accepte) const {
        const Zone z = ZoneDe(x, y, Largeur, Hauteur);
        const Casier& c = casiers_[liste];
        int32_t meilleur = -1;
        for (int32_t by = z.y0; by <= z.y1; ++by) {
            for (int32_t bx = z.x0; bx <= z.x1; ++bx) {
                const size_t b = static_cast<size_t>(by) * static_cast<size_t>(colonnes_) + static_cast<size_t>(bx);
                // Each bucket lists its things by rising index: its first accepted one is its best.
                for (uint32_t k = c.debut[b]; k < c.debut[b + 1]; ++k) {
                    const int32_t i = c.indices[k];
                    if (meilleur >= 0 && i >= meilleur) break;
                    if (accepte(i)) {
                        meilleur = i;
                        break;
                    }
                }
            }
        }
        return meilleur;
    }

    int32_t Colonnes() const { return colonnes_; }
    int32_t Lignes() const { return lignes_; }

private:
    struct Zone {
        int32_t x0, y0, x1, y1;
    };
    struct Casier {
        std::vector<uint32_t> debut;   // bucket b holds indices[debut[b] .. debut[b + 1] - 1]
        std::vector<int32_t> indices;
    };
    struct Rectangle {
        int32_t indice, x, y, largeur, hauteur;
    };

    Zone ZoneDe(int32_t x, int32_t y, int32_t Largeur, int32_t Hauteur) const;
    void Remplir(Liste liste, const std::vector<Rectangle>& choses);

    int32_t cote_;
    int32_t colonnes_ = 1;
    int32_t lignes_ = 1;
    Casier casiers_[NombreListes];
};

class GrilleCollision::Portee {
public:
    explicit Portee(EtatJeu& etat, int32_t CotePixels = 128);
    ~Portee();
    Portee(const Portee&) = delete;
    Portee& operator=(const Portee&) = delete;
    const GrilleCollision& Grille() const { return grille_; }

private:
    EtatJeu& etat_;
    GrilleCollision grille_;
    const GrilleCollision* precedente_;
};

}  // namespace ostra
