/*
 * Draws the ground from one tile sheet, cell by cell in AfficheFast or from larger chunks in
 * AfficheVeryFast. The sheet must be loaded and Largeur and Hauteur set before Modeliser_Carte,
 * which copies the world's cells and lays out empty chunk places; Morceau fills a place when a
 * view first asks for it. Animation_Suivante moves etape_, which AfficheFast adds to the sheet row
 * of animated cells and AfficheVeryFast uses to pick a set of chunks. Both view methods take their
 * right and bottom limits from the global state and clear what lies beyond the map through
 * EffacerHorsCarte.
 */
#include "render/ClsAffTerrain.h"

#include <algorithm>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuMonde.h"

using ostra::Rect;
using ostra::Surface;

namespace {

// A chunk size: the first of 512, 512 − cell, 512 − 2 × cell... that divides the map size; 0 when none.
int32_t TailleMorceau(int64_t carte, int32_t cellule) {
    if (cellule <= 0 || carte <= 0) return 0;
    // A map of 100 cells of 32 pixels is 3200 wide: 512, 480, 448, 416, 384 and 352 leave a
    // remainder, 320 does not and is returned. When the cell divides 512 the search cannot fail,
    // since it ends at the cell size itself, which divides the map.
    for (int64_t t = 512; t > 0; t -= cellule) {
        if (carte % t == 0) return static_cast<int32_t>(t);
    }
    return 0;
}

}  // namespace

void ClsAffTerrain::Charger(const std::string& TerrainZone) {
    std::string erreur;
    std::optional<Surface> image;
    if (auto chemin = ostra::ResoudreChemin("\\Images\\terrains\\" + TerrainZone + ".bmp")) {
        image = Surface::ChargerBMP(*chemin, &erreur);
    }
    // An unresolved path and a bitmap that does not load both leave image empty and end here; the
    // lines below dereference it and rely on Fatale not returning.
    if (!image) ostra::Fatale("Texture du terrain " + TerrainZone + " introuvable. Abandon.", ostra::TitreJeu);
    image->DefinirNom("terrains\\" + TerrainZone);
    // Chunks already drawn keep the pixels of the former sheet, so a new sheet calls for
    // Modeliser_Carte again.
    feuille_ = std::make_unique<Surface>(std::move(*image));
}

void ClsAffTerrain::Afficher(int32_t X, int32_t Y, int32_t ApparenceTerrain, int32_t TypeTerrain, Surface& SurfBack) {
    if (!feuille_) return;
    // The products are made in 64 bits, because a large index times the cell size could overflow
    // 32.
    const int64_t g = int64_t{ApparenceTerrain} * Largeur, h = int64_t{TypeTerrain} * Hauteur;
    SurfBack.BltFast(X, Y, *feuille_,
                     Rect{ostra::Borner32(g), ostra::Borner32(h), ostra::Borner32(g + Largeur), ostra::Borner32(h + Hauteur)},
                     true);
}

void ClsAffTerrain::Animation_Suivante() {
    const EtatJeu& e = ostra::Etat();
    if (!e.Monde || !e.Monde->TerrainAnime) return;
    // With fewer than two steps the back-and-forth never turns: the step would climb past the sheet.
    if (e.Monde->NombreEtapesAnimation < 2) {
        etape_ = 0;
        return;
    }
    ++compteur_;
    const int16_t vitesse = e.Jeu ? e.Jeu->Definir_Vitesse() : 0;
    // With a speed of 2, two ticks return here and the third moves the step. Without a game the
    // speed is 0 and the step moves at each tick.
    if (compteur_ <= vitesse) return;
    compteur_ = 0;
    etape_ = static_cast<int16_t>(descend_ ? etape_ - 1 : etape_ + 1);
    // The direction turns on reaching either end, so four steps run 0, 1, 2, 3, 2, 1, 0, 1 and
    // neither end is shown twice in a row.
    if (etape_ == e.Monde->NombreEtapesAnimation - 1) {
        descend_ = true;
    } else if (etape_ == 0) {
        descend_ = false;
    }
}

void ClsAffTerrain::EffacerHorsCarte(int32_t PositionX, int32_t PositionY, int32_t DecalageX, int32_t DecalageY,
                                     int64_t mapL, int64_t mapH, Surface& SurfBack) const {
    const EtatJeu& e = ostra::Etat();
    const int64_t gauche = PositionX, haut = PositionY;
    // LargeurVue and HauteurVue are edges on the surface, not sizes, so they are compared with the
    // surface's own size and not added to the position.
    const int64_t droite = std::min<int64_t>(e.LargeurVue, SurfBack.Largeur());
    const int64_t bas = std::min<int64_t>(e.HauteurVue, SurfBack.Hauteur());
    if (droite <= gauche || bas <= haut) return;
    // The map on the back surface.
    const int64_t cg = gauche - DecalageX, ch = haut - DecalageY, cd = cg + mapL, cb = ch + mapH;
    auto remplir = [&](int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
        // Each strip is cut to the view, and one left without area is dropped. That is why the
        // four calls below need no test of whether the map really leaves a gap on their side.
        x1 = std::max(x1, gauche), y1 = std::max(y1, haut), x2 = std::min(x2, droite), y2 = std::min(y2, bas);
        if (x1 < x2 && y1 < y2) {
            SurfBack.BltColorFill(Rect{ostra::Borner32(x1), ostra::Borner32(y1), ostra::Borner32(x2), ostra::Borner32(y2)}, 0);
        }
    };
    remplir(gauche, haut, droite, ch);        // above the map
    remplir(gauche, cb, droite, bas);         // below
    remplir(gauche, ch, cg, cb);              // left
    remplir(cd, ch, droite, cb);              // right
}

void ClsAffTerrain::AfficheFast(int32_t PositionX, int32_t PositionY, int32_t DecalageX, int32_t DecalageY,
                                int32_t EcranWidth, int32_t EcranHeight, Surface& SurfBack) {
    const EtatJeu& e = ostra::Etat();
    if (!feuille_ || !e.Monde || Largeur <= 0 || Hauteur <= 0) return;
    const ClsJeuMonde& monde = *e.Monde;
    const int64_t LargeurVue = e.LargeurVue, HauteurVue = e.HauteurVue;
    EffacerHorsCarte(PositionX, PositionY, DecalageX, DecalageY, int64_t{monde.Largeur} * Largeur,
                     int64_t{monde.Hauteur} * Hauteur, SurfBack);

    // The loops run up to and including these counts. A view of 640 pixels with cells of 32 takes
    // 21 columns, because a scroll inside a cell shows part of a cell at both ends.
    const int64_t lignes = ostra::VersEntier64(static_cast<double>(EcranHeight) / Hauteur);
    const int64_t colonnes = ostra::VersEntier64(static_cast<double>(EcranWidth) / Largeur);
    // A scroll of 70 with cells of 32 starts at column 2, and bx is 6: the first cell is placed 6
    // pixels left of the view, then cut below.
    const int64_t premiereColonne = DecalageX / Largeur, premiereLigne = DecalageY / Hauteur;
    const int64_t bx = DecalageX % Largeur, by = DecalageY % Hauteur;
    const int16_t etape = etape_;
    for (int64_t i = 0; i <= colonnes; ++i) {
        const int64_t colonne = premiereColonne + i;
        // Cells beyond the map are not drawn: the clearing above covers them.
        if (colonne < 0 || colonne >= monde.Largeur) continue;
        for (int64_t j = 0; j <= lignes; ++j) {
            const int64_t ligne = premiereLigne + j;
            if (ligne < 0 || ligne >= monde.Hauteur) continue;
            const int32_t index = static_cast<int32_t>(ligne * monde.Largeur + colonne);
            // The frames of an animated type must sit in consecutive rows of the sheet: category 3
            // at step 2 reads row 5.
            int64_t rangee = monde.Param_TerrainCategorie(index);
            if (monde.Param_TerrainAnimation(index)) rangee += etape;
            const int64_t apparence = monde.Param_TerrainApparence(index);
            int64_t gauche = apparence * Largeur, droite = gauche + Largeur;
            int64_t haut = rangee * Hauteur, bas = haut + Hauteur;
            int64_t x = i * Largeur + PositionX - bx, y = j * Hauteur + PositionY - by;
            // Cutting at the bottom or right only shortens the source, while cutting at the top or
            // left must also move the destination, or the tile would slide. A cell 32 wide at x
            // 630 in a view ending at 640 keeps its first 10 columns.
            if (y + Hauteur > HauteurVue) {
                bas -= y + Hauteur - HauteurVue;
            } else if (y < PositionY) {
                haut += PositionY - y;
                y = PositionY;
            }
            if (x + Largeur > LargeurVue) {
                droite -= x + Largeur - LargeurVue;
            } else if (x < PositionX) {
                gauche += PositionX - x;
                x = PositionX;
            }
            SurfBack.BltFast(ostra::Borner32(x), ostra::Borner32(y), *feuille_,
                             Rect{ostra::Borner32(gauche), ostra::Borner32(haut), ostra::Borner32(droite),
                                  ostra::Borner32(bas)},
                             true);
        }
    }
}

// Largeur and Hauteur must match the world's cell size here and keep their values while the chunks
// are in use: chunk sizes come from the world's cells, but Morceau places tiles with these two.
void ClsAffTerrain::Modeliser_Carte(ClsJeuMonde& Monde, const Progression& progression) {
    // Everything is reset first, so that an early return leaves no chunk behind; an empty
    // morceaux_ is what tells AfficheVeryFast that there is nothing to draw from.
    morceaux_.clear();
    cases_.clear();
    largeurMorceau_ = hauteurMorceau_ = colonnesMorceaux_ = lignesMorceaux_ = 0;
    colonnesCarte_ = lignesCarte_ = 0;
    carteAnimee_ = false;
    const int64_t mapL = int64_t{Monde.LargeurCase} * Monde.Largeur, mapH = int64_t{Monde.HauteurCase} * Monde.Hauteur;
    const int32_t cw = TailleMorceau(mapL, Monde.LargeurCase), ch = TailleMorceau(mapH, Monde.HauteurCase);
    if (!feuille_ || cw == 0 || ch == 0 || Largeur <= 0 || Hauteur <= 0) {
        // Cell sizes that do not divide 512: no chunk fits, the terrain is drawn cell by cell.
        Monde.TerrainOptimise = false;
        return;
    }
    const int32_t etapes = Monde.TerrainAnime && Monde.NombreEtapesAnimation > 0 ? Monde.NombreEtapesAnimation : 1;
    // The grid has one column and one row of places more than the map fills. A map of 3200 × 3200
    // with chunks of 320 gives 11 × 11 = 121 places per step, so 484 for four steps, and a last
    // index of 483.
    const int32_t nc = static_cast<int32_t>(mapL / cw), nr = static_cast<int32_t>(mapH / ch);
    const int64_t parEtape = int64_t{nc + 1} * (nr + 1);

    // The progression is told of every chunk place, and may give up at any.
    const int32_t dernier = static_cast<int32_t>(parEtape * etapes) - 1;
    // No chunk is drawn in this loop. It runs before the cells are copied and the places made, so
    // giving up has nothing to undo.
    if (progression) {
        for (int32_t i = 0; i <= dernier; ++i) {
            if (!progression(i, dernier)) {
                Monde.TerrainOptimise = false;
                return;
            }
        }
    }

    largeurMorceau_ = cw;
    hauteurMorceau_ = ch;
    colonnesMorceaux_ = nc + 1;
    lignesMorceaux_ = nr + 1;
    colonnesCarte_ = Monde.Largeur;
    lignesCarte_ = Monde.Hauteur;
    const int64_t cases = int64_t{Monde.Largeur} * Monde.Hauteur;
    // Cells are kept row by row, at line × columns + column, the order Morceau reads them in. A
    // later change to the world's cells does not reach the chunks until this method runs again.
    cases_.resize(static_cast<size_t>(cases));
    for (int64_t k = 0; k < cases; ++k) {
        const auto index = static_cast<int32_t>(k);
        CaseModelee& c = cases_[static_cast<size_t>(k)];
        c.categorie = Monde.Param_TerrainCategorie(index);
        c.apparence = Monde.Param_TerrainApparence(index);
        c.anime = Monde.Param_TerrainAnimation(index);
        carteAnimee_ = carteAnimee_ || c.anime;
    }
    morceaux_.assign(static_cast<size_t>(parEtape * etapes), nullptr);
    Monde.TerrainOptimise = true;
}

// Draws a chunk once and keeps it in its place, so later calls return the same surface. The
// pointer stays owned by morceaux_ and is good until Modeliser_Carte clears the places.
const Surface* ClsAffTerrain::Morceau(int64_t index) {
    if (index < 0 || index >= static_cast<int64_t>(morceaux_.size()) || !feuille_) return nullptr;
    auto& place = morceaux_[static_cast<size_t>(index)];
    if (place) return place.get();
    const int64_t parEtape = int64_t{colonnesMorceaux_} * lignesMorceaux_;
    // The index is step × places per step + row × columns + column. With 11 × 11 places, 137 is
    // step 1, rest 16, so row 1 and column 5.
    const int64_t s = index / parEtape, reste = index % parEtape;
    const int64_t r = reste / colonnesMorceaux_, c = reste % colonnesMorceaux_;
    if (r == lignesMorceaux_ - 1 || c == colonnesMorceaux_ - 1) return nullptr;  // wholly outside the map
    if (s > 0 && !carteAnimee_) {
        // No cell moves: every step shows the first step's chunk.
        const Surface* premier = Morceau(reste);
        place = morceaux_[static_cast<size_t>(reste)];
        return premier;
    }
    const int64_t cw = largeurMorceau_, ch = hauteurMorceau_;
    const int64_t tuilesY = ostra::VersEntier64(static_cast<double>(ch) / Hauteur);
    const int64_t tuilesX = ostra::VersEntier64(static_cast<double>(cw) / Largeur);
    auto morceau = std::make_shared<Surface>(static_cast<int32_t>(cw), static_cast<int32_t>(ch));
    morceau->DefinirNom("terrains\\Carte" + std::to_string(index + 1));
    for (int64_t m = 0; m <= tuilesY; ++m) {
        const int64_t ligne = r * ch / Hauteur + m;
        // The loop goes one tile past the chunk, which for the last chunks is past the map.
        // Without this test the index would run off the end of cases_; without the column test
        // below it would take a cell of the next row.
        if (ligne >= lignesCarte_) continue;
        for (int64_t e = 0; e <= tuilesX; ++e) {
            const int64_t colonne = c * cw / Largeur + e;
            if (colonne >= colonnesCarte_) continue;
            const CaseModelee& cellule = cases_[static_cast<size_t>(ligne * colonnesCarte_ + colonne)];
            int64_t rangee = cellule.categorie;
            if (cellule.anime) rangee += s;
            const int64_t g = int64_t{cellule.apparence} * Largeur, h = rangee * Hauteur;
            // Tiles past the chunk's edge are cut to it.
            const int64_t x = Largeur * e, y = Hauteur * m;
            // With chunks of 320 and cells of 32, e reaches 10 and x 320: the width left is 0 and
            // the tile is skipped.
            const int64_t l = std::min<int64_t>(Largeur, cw - x), hh = std::min<int64_t>(Hauteur, ch - y);
            if (l <= 0 || hh <= 0) continue;
            // Copied without the colour key, so black sheet pixels are stored as they are; the key
            // is applied, if needed, when the chunk goes to the back surface.
            morceau->BltFast(static_cast<int32_t>(x), static_cast<int32_t>(y), *feuille_,
                             Rect{ostra::Borner32(g), ostra::Borner32(h), ostra::Borner32(g + l), ostra::Borner32(h + hh)},
                             false);
        }
    }
    place = std::move(morceau);
    return place.get();
}

int32_t ClsAffTerrain::MorceauxDessines() const {
    int32_t n = 0;
    for (const auto& m : morceaux_) n += m != nullptr;
    return n;
}

std::string ClsAffTerrain::TexteModelisation(int32_t i, int32_t dernier, const ClsJeuParam& Parametres) {
    // A single chunk has last index 0, which would divide by zero, so it counts as 100. The first
    // of several gives "00", and 100 keeps its three digits.
    const double part = dernier > 0 ? static_cast<double>(i) / dernier * 100 : 100;
    std::string pourcent = std::to_string(ostra::VersEntier64(part));
    if (pourcent.size() < 2) pourcent.insert(0, 2 - pourcent.size(), '0');
    return Parametres.Etiquette_Chargement(7) + pourcent + " " + Parametres.EtiquettePourcent +
           Parametres.Etiquette_Chargement(8);
}

void ClsAffTerrain::AfficheVeryFast(int32_t PositionX, int32_t PositionY, int32_t DecalageX, int32_t DecalageY,
                                    int32_t EcranWidth, int32_t EcranHeight, Surface& SurfBack, bool fondAEffacer) {
    const EtatJeu& e = ostra::Etat();
    if (morceaux_.empty() || largeurMorceau_ <= 0 || hauteurMorceau_ <= 0 || !e.Monde) {
        // The caller has left the clearing to this method, so it is done even when there are no
        // chunks to draw.
        if (fondAEffacer) SurfBack.BltColorFill(Rect{}, 0);
        return;
    }
    const int64_t cw = largeurMorceau_, ch = hauteurMorceau_;
    const int64_t LargeurVue = e.LargeurVue, HauteurVue = e.HauteurVue;
    const int64_t lignes = ostra::VersEntier64(static_cast<double>(EcranHeight) / ch) + 1;
    const int64_t colonnes = ostra::VersEntier64(static_cast<double>(EcranWidth) / cw) + 1;
    const int64_t parEtape = int64_t{colonnesMorceaux_} * lignesMorceaux_;
    struct Copie {
        const Surface* morceau;
        int32_t x, y;
        Rect source;
    };
    // Copies are gathered before anything is drawn, because how to clear and whether to use the
    // colour key depend on all their rectangles together.
    std::vector<Copie> copies;
    for (int64_t i = 0; i <= colonnes; ++i) {
        const int64_t c = DecalageX / cw + i;
        // A chunk column beyond the last would be the next row's first: not drawn.
        if (c < 0 || c >= colonnesMorceaux_) continue;
        for (int64_t j = 0; j <= lignes; ++j) {
            const int64_t r = DecalageY / ch + j;
            if (r < 0 || r >= lignesMorceaux_) continue;
            const int64_t index = etape_ * parEtape + r * colonnesMorceaux_ + c;
            // The places were laid out for the step count of that moment; a step beyond them finds
            // no place and draws nothing.
            if (index < 0 || index >= static_cast<int64_t>(morceaux_.size())) continue;
            const Surface* morceau = Morceau(index);
            if (morceau == nullptr) continue;
            int64_t gauche = 0, haut = 0, droite = cw, bas = ch;
            int64_t x = i * cw + PositionX - DecalageX % cw, y = j * ch + PositionY - DecalageY % ch;
            // One chunk may be cut at both top and bottom. A chunk 512 high at y -10 in a view
            // from 0 to 480 gets bas 490 and haut 10, which leaves exactly 480 rows.
            if (y + ch > HauteurVue) bas -= y + ch - HauteurVue;
            if (y < PositionY) {
                haut += PositionY - y;
                y = PositionY;
            }
            if (x + cw > LargeurVue) {
                droite -= x + cw - LargeurVue;
            } else if (x < PositionX) {
                gauche += PositionX - x;
                x = PositionX;
            }
            copies.push_back({morceau, ostra::Borner32(x), ostra::Borner32(y),
                              Rect{ostra::Borner32(gauche), ostra::Borner32(haut), ostra::Borner32(droite),
                                   ostra::Borner32(bas)}});
        }
    }
    if (fondAEffacer) {
        // Only where no chunk lands is cleared. Overlapping chunks would need the key: clear all then.
        std::vector<Rect> zones;
        for (const Copie& k : copies) {
            if (auto z = SurfBack.ZoneBltFast(k.x, k.y, *k.morceau, k.source)) zones.push_back(*z);
        }
        bool disjointes = true;
        for (size_t a = 0; a < zones.size() && disjointes; ++a) {
            for (size_t b = a + 1; b < zones.size() && disjointes; ++b) {
                // Right and bottom edges are exclusive, so chunks that merely touch, such as 0 to
                // 320 and 320 to 640, count as disjoint.
                disjointes = zones[a].Right <= zones[b].Left || zones[b].Right <= zones[a].Left ||
                             zones[a].Bottom <= zones[b].Top || zones[b].Bottom <= zones[a].Top;
            }
        }
        if (disjointes) {
            EffacerHorsZones(zones, SurfBack);
        } else {
            SurfBack.BltColorFill(Rect{}, 0);
            // From here on false means that the surface is now clear, which makes the final copies
            // use the colour key.
            fondAEffacer = false;
        }
    }
    EffacerHorsCarte(PositionX, PositionY, DecalageX, DecalageY, int64_t{e.Monde->LargeurCase} * e.Monde->Largeur,
                     int64_t{e.Monde->HauteurCase} * e.Monde->Hauteur, SurfBack);
    // A copy without the key overwrites the old pixels, black included, so it needs no clearing
    // beneath; with the key, black pixels let the cleared surface show.
    for (const Copie& k : copies) SurfBack.BltFast(k.x, k.y, *k.morceau, k.source, !fondAEffacer);
}

void ClsAffTerrain::EffacerHorsZones(const std::vector<Rect>& zones, Surface& SurfBack) {
    if (SurfBack.Vide()) return;
    // Bands of rows between the zones' top and bottom edges: each zone covers a band wholly or not at all.
    std::vector<int32_t> bords{0, SurfBack.Hauteur()};
    for (const Rect& z : zones) bords.insert(bords.end(), {z.Top, z.Bottom});
    std::sort(bords.begin(), bords.end());
    // Zones side by side share their edges; duplicates would make bands of no height.
    bords.erase(std::unique(bords.begin(), bords.end()), bords.end());
    std::vector<std::pair<int32_t, int32_t>> pleins;
    for (size_t b = 0; b + 1 < bords.size(); ++b) {
        const int32_t haut = bords[b], bas = bords[b + 1];
        pleins.clear();
        for (const Rect& z : zones) {
            // Since each zone's top and bottom are among the edges, none can end inside a band.
            // One zone from 50 to 400 in a surface 600 high gives the bands 0 to 50, 50 to 400 and
            // 400 to 600, and only the middle one is covered.
            if (z.Top <= haut && z.Bottom >= bas) pleins.emplace_back(z.Left, z.Right);
        }
        std::sort(pleins.begin(), pleins.end());
        // x is the first column not yet dealt with. For a zone from 100 to 500 on a surface 800
        // wide, 0 to 100 is filled, x jumps to 500, and the last fill takes 500 to 800. A band
        // without zones is filled whole.
        int32_t x = 0;
        for (const auto& [g, d] : pleins) {
            if (g > x) SurfBack.BltColorFill(Rect{x, haut, g, bas}, 0);
            x = std::max(x, d);
        }
        if (x < SurfBack.Largeur()) SurfBack.BltColorFill(Rect{x, haut, SurfBack.Largeur(), bas}, 0);
    }
}
