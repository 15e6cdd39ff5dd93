// The ground of a new map: generation, autotiling and roads.
#include <algorithm>
#include <array>
#include <cmath>

#include "base/Chiffres.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/EcranChargement.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "world/CroissanceTerrain.h"

namespace {

// Appearance by the filled state of the four neighbours, indexed by north × 8 + south × 4 + west × 2 +
// east; 0 where no neighbour is filled (the cell then becomes empty).
constexpr std::array<int16_t, 16> kApparences = {
    0,   // none
    4,   // east
    5,   // west
    7,   // west, east
    2,   // south
    12,  // south, east
    13,  // south, west
    8,   // south, west, east
    3,   // north
    14,  // north, east
    15,  // north, west
    9,   // north, west, east
    6,   // north, south
    10,  // north, south, east
    11,  // north, south, west
    1,   // all four
};

}  // namespace

void ClsJeuMonde::Generer_Monde(int16_t TypeMonde) {
    const int64_t cases = (static_cast<int64_t>(Hauteur) + 1) * (static_cast<int64_t>(Largeur) + 1);
    const size_t n = static_cast<size_t>(std::clamp<int64_t>(cases, 1, kMaxCases));
    categories_.assign(n + 1, 0);
    apparences_.assign(n + 1, 0);
    TypeTerrain = TypeMonde;
    const ParametresMonde& monde = TypeMondeParam(TypeMonde);
    const int16_t nombreTypes = NombreTypesTerrains();
    const auto surface = [&](int32_t t) -> int32_t {
        return t >= 0 && static_cast<size_t>(t) < monde.SurfaceTerrain.size() ? monde.SurfaceTerrain[static_cast<size_t>(t)]
                                                                             : 0;
    };

    // Seeds: the cells 0 .. (Largeur + 1) × (Hauteur + 1) − 1, each drawn once.
    const float seuil = 1.0f - monde.Relief;
    for (size_t i = 0; i < n; ++i) {
        if (!(ostra::Hasard::Rnd() > seuil)) continue;
        const double r2 = ostra::Hasard::Rnd();
        const int32_t t = ostra::VersEntier32(r2 * (nombreTypes - 1) + 1);
        categories_[i] = (t > nombreTypes || surface(t) == 0) ? int16_t{0} : static_cast<int16_t>(t);
    }

    // Growth.
    auto& chargement = *ostra::Etat().Chargement;
    const ClsJeuParam* parametres = ostra::Etat().Parametres.get();
    const std::string etiquette = parametres ? parametres->Etiquette_Chargement(1) : std::string();
    // The passes visit the candidates (the empty cells next to the type) rather than the whole grid,
    // which a map of 48 × 48 cells and two dozen passes made the bulk of a new world's building.
    CroissanceTerrain croissance(categories_.data(), categories_.size(), Largeur);
    for (int16_t t = 0; t <= nombreTypes; ++t) {
        const int32_t passes = std::max(surface(t), 0);
        croissance.Commencer(t);
        for (int32_t k = 0; k <= passes; ++k) {
            croissance.Etendre();
            if (passes > 0) {
                // The share of the passes done, every type counted alike, from 0 to 100.
                const double pourcent =
                    (t + static_cast<double>(k) / passes) / (static_cast<double>(nombreTypes) + 1) * 100.0;
                chargement.Afficher_Image_Chargement(30, etiquette + ostra::DeuxChiffres(ostra::VersEntier32(pourcent)) + " %");
            }
        }
    }

    Reformer_Terrain();
}

void ClsJeuMonde::Reformer_Terrain() {
    const int64_t l = Largeur;
    const int64_t dernier = static_cast<int64_t>(categories_.size()) - 1;
    // The cells whose four neighbours all lie in the array read them directly; the others through
    // Lire_Categorie, which reads 0 outside. Same values either way (a cell emptied here is read empty
    // by the cells after it): the bounds tests were half the comparisons of a pass.
    const int64_t portee = std::max<int64_t>(l < 0 ? -l : l, 1);
    const int64_t premierInterieur = portee;
    const int64_t dernierInterieur = dernier - portee;
    const int16_t* const c = categories_.data();
    for (int64_t i = 0; i <= dernier; ++i) {
        if (categories_[static_cast<size_t>(i)] <= 0) continue;
        const bool interieur = i >= premierInterieur && i <= dernierInterieur;
        const int masque = interieur ? (c[i - l] > 0 ? 8 : 0) | (c[i + l] > 0 ? 4 : 0) | (c[i - 1] > 0 ? 2 : 0) |
                                           (c[i + 1] > 0 ? 1 : 0)
                                     : (Lire_Categorie(i - l) > 0 ? 8 : 0) | (Lire_Categorie(i + l) > 0 ? 4 : 0) |
                                           (Lire_Categorie(i - 1) > 0 ? 2 : 0) | (Lire_Categorie(i + 1) > 0 ? 1 : 0);
        if (masque == 0)
            categories_[static_cast<size_t>(i)] = 0;
        else
            apparences_[static_cast<size_t>(i)] = kApparences[static_cast<size_t>(masque)];
    }
    Calculer_Diagonale();
}

void ClsJeuMonde::Peindre_Route(int32_t X, int32_t Y, int16_t route) {
    const int32_t i = TerrainIndice(X, Y);
    if (i < 0 || static_cast<size_t>(i) >= categories_.size()) return;
    categories_[static_cast<size_t>(i)] = route;
}

void ClsJeuMonde::Contruire_Routes2() {
    auto& etat = ostra::Etat();
    const int16_t route = TypeMondeParam(TypeTerrain).Route;
    const int32_t nombreFiefs = std::min(etat.Fiefs.Nombre(), etat.Chateaux.Nombre());
    if (route > 0 && nombreFiefs > 0 && etat.Parametres) {
        ClsJeuPerso marcheur;
        marcheur.Init(0, *etat.Parametres);
        marcheur.Calculer_Longueur_Pas();
        const int32_t pas = marcheur.Longueur_Pas;
        const int32_t demiX = ostra::VersEntier32(LargeurCase / 2.0);
        const int32_t demiY = ostra::VersEntier32(HauteurCase / 2.0);
        const int64_t maxX = static_cast<int64_t>(LargeurCase) * Largeur;
        const int64_t maxY = static_cast<int64_t>(HauteurCase) * Hauteur;
        const auto centre = [](const ClsJeuBatiment& c, bool x) {
            return x ? ostra::VersEntier32(c.PositionX + c.Largeur / 2.0) : ostra::VersEntier32(c.PositionY + c.Hauteur / 2.0);
        };
        if (pas <= 0) ostra::Journaliser("Routes : le marcheur n'avance pas (pas de " + std::to_string(pas) + "), aucune route tracée");
        for (int32_t i = 0; i < nombreFiefs && pas > 0; ++i) {
            const int32_t j = i + 1 < nombreFiefs ? i + 1 : 0;
            const ClsJeuBatiment& de = etat.Chateaux(i);
            const ClsJeuBatiment& vers = etat.Chateaux(j);
            marcheur.PositionX = centre(de, true);
            marcheur.PositionY = centre(de, false);
            const int32_t ciblex = centre(vers, true);
            const int32_t cibley = centre(vers, false);
            marcheur.Aller_A(ciblex, cibley, true);
            // The jitter never moves the walker more than half a cell per step, so a walk longer than
            // this many steps has lost its way (a walker that cannot step): it stops there.
            const double distance = std::hypot(static_cast<double>(ciblex) - marcheur.PositionX,
                                               static_cast<double>(cibley) - marcheur.PositionY);
            const int64_t limite = static_cast<int64_t>(distance / pas) * 4 + 100000;
            for (int64_t etape = 0; etape < limite; ++etape) {
                const int32_t x = marcheur.PositionX;
                const int32_t y = marcheur.PositionY;
                Peindre_Route(x, y, route);
                Peindre_Route(ostra::VersEntier32(x + LargeurCase / 2.0), ostra::VersEntier32(y + HauteurCase / 2.0), route);
                Peindre_Route(x + LargeurCase, y + HauteurCase, route);
                if (ostra::Hasard::Rnd() > 0.8f) {
                    if (ostra::Hasard::Rnd() > 0.5f) {
                        if (ostra::Hasard::Rnd() > 0.5f)
                            marcheur.PositionX = static_cast<int32_t>(std::min<int64_t>(int64_t{x} + demiX, maxX));
                        else
                            marcheur.PositionX = std::max(x - demiX, 0);
                    } else {
                        if (ostra::Hasard::Rnd() > 0.5f)
                            marcheur.PositionY = static_cast<int32_t>(std::min<int64_t>(int64_t{y} + demiY, maxY));
                        else
                            marcheur.PositionY = std::max(y - demiY, 0);
                    }
                }
                if (!marcheur.Marcher2()) break;
            }
            // The castle's own ground, one cell wider on either side.
            for (int64_t x = int64_t{de.PositionX} - LargeurCase; x <= int64_t{de.PositionX} + de.Largeur + LargeurCase;
                 x += LargeurCase)
                for (int64_t y = de.PositionY; y <= int64_t{de.PositionY} + de.Hauteur; y += HauteurCase)
                    Peindre_Route(static_cast<int32_t>(x), static_cast<int32_t>(y), route);
        }
    }
    Reformer_Terrain();
}
