// Paths: the walk along the waypoints, the greedy search that plans them over eight directions one
// terrain cell wide, and the smoothing passes that drop the waypoints a straight line can do without.
#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/Valeurs.h"
#include "characters/ActionsPerso.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuMonde.h"

namespace {

// The longest step the smoothing walk takes: its square must stay within a 16-bit count.
constexpr int32_t PasLissageMax = 181;
// Waypoints planned at most: to the end of the path, or while chasing a walking character.
constexpr int32_t LimiteChemin = 1024;
constexpr int32_t LimiteChasse = 2;

double Distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

int32_t Proche(double x) { return ostra::VersEntier32(x); }

const ClsJeuMonde& MondeCourant() {
    const auto& monde = ostra::Etat().Monde;
    if (monde == nullptr) throw std::logic_error("ClsJeuPerso: a path needs the terrain grid");
    return *monde;
}

int16_t ReglePathfinding() {
    const auto& jeu = ostra::Etat().Jeu;
    if (jeu == nullptr) throw std::logic_error("ClsJeuPerso: a path needs the game settings");
    return jeu->Regle_Pathfinding();
}

}  // namespace

// A player's character chasing a walking character whose next step would bring it hardly nearer (along
// the shore of a lake the target walks beyond) plans its whole path and keeps it while the target stays
// within half the way from the planned end, its last waypoint following the target. Planned two steps
// ahead and planned again at every step, that chase went along the shore level with its target for
// as long as the target walked. Elsewhere, and for the computer's characters, the short chase stays.
bool ClsJeuPerso::Chasse_Joueur() const {
    if (!ControleJoueur || Action != ActionsPerso::AttaquerPerso) return false;
    const auto& persos = ostra::Etat().Persos;
    return persos.Contient(IndicePerso) && persos(IndicePerso).EnDeplacement;
}

bool ClsJeuPerso::Marcher() {
    if (!EnDeplacement) return false;
    bool planifier = DirectionX != destinationCheminX_ || DirectionY != destinationCheminY_ || !cheminComplet_ ||
                     CheminX.Count() == 0 || CheminX.Count() != CheminY.Count();
    if (planifier && chasseEntiere_ && cheminComplet_ && CheminX.Count() > 0 && CheminX.Count() == CheminY.Count() &&
        Chasse_Joueur()) {
        const double derive = Distance(DirectionX, DirectionY, destinationCheminX_, destinationCheminY_);
        const double reste = Distance(PositionX, PositionY, destinationCheminX_, destinationCheminY_);
        if (2 * derive < reste) {
            CheminX(CheminX.Count()) = DirectionX;
            CheminY(CheminY.Count()) = DirectionY;
            planifier = false;
        }
    }
    if (planifier) {
        Calculer_Chemin(MondeCourant());
        destinationCheminX_ = DirectionX;
        destinationCheminY_ = DirectionY;
    }

    const double px = PositionX, py = PositionY;
    const double s = Longueur_Pas;
    const auto avancerVers = [&](double qx, double qy, double d) {
        PositionX = Proche((qx - px) * s / d + px);
        PositionY = Proche((qy - py) * s / d + py);
        Visible(true);
    };
    const auto arriver = [this] {
        PositionX = DirectionX;
        PositionY = DirectionY;
        EnDeplacement = false;
    };

    const double qx = CheminX(1), qy = CheminY(1);
    const double d = Distance(px, py, qx, qy);
    if (s <= d && d > 0) {
        avancerVers(qx, qy, d);
    } else if (CheminX.Count() < 2) {
        arriver();
    } else {
        // The waypoint lies within this step: the whole step goes toward the next one.
        CheminX.Remove(1);
        CheminY.Remove(1);
        const double rx = CheminX(1), ry = CheminY(1);
        Orienter_Direction(CheminX(1), CheminY(1));
        const double dr = Distance(px, py, rx, ry);
        if (dr != 0) avancerVers(rx, ry, dr);
        else arriver();
    }
    return EnDeplacement;
}

void ClsJeuPerso::Calculer_Chemin(const ClsJeuMonde& Monde) {
    chasseEntiere_ = false;
    Calculer_Chemin(Monde, false);
    if (cheminComplet_ || !ControleJoueur || CheminX.Count() == 0) return;
    const double ici = Distance(PositionX, PositionY, DirectionX, DirectionY);
    // Half a cell nearer at least: a step toward the target gains nearly a whole one, a step along a
    // shore little or nothing.
    if (Distance(CheminX(1), CheminY(1), DirectionX, DirectionY) <= ici - Monde.LargeurCase / 2.0) return;
    Calculer_Chemin(Monde, true);
    chasseEntiere_ = true;
}

void ClsJeuPerso::Calculer_Chemin(const ClsJeuMonde& Monde, bool Entier) {
    CheminX.Vider();
    CheminY.Vider();
    const int32_t W = Monde.LargeurCase;
    pointCheminX_ = 0;
    pointCheminY_ = 0;
    const int16_t regle = ReglePathfinding();
    toursRecherche_ = 0;
    rechercheAboutie_ = true;

    if (Definir_Volant() || !Vivant() || regle < 1) {
        cheminComplet_ = true;
    } else {
        const auto& persos = ostra::Etat().Persos;
        int32_t limite = LimiteChemin;
        cheminComplet_ = true;
        if (Action == ActionsPerso::AttaquerPerso && persos.Contient(IndicePerso) && persos(IndicePerso).EnDeplacement &&
            !Entier) {
            limite = LimiteChasse;
            cheminComplet_ = false;
        }
        const int32_t diagonale = Proche(0.7 * W);
        const int32_t pas[8][2] = {{-diagonale, -diagonale}, {0, -W}, {diagonale, -diagonale}, {-W, 0},
                                   {W, 0},                   {-diagonale, diagonale}, {0, W}, {diagonale, diagonale}};
        const double dx = DirectionX, dy = DirectionY;
        const int32_t decalageTerrain = Hauteur - Monde.HauteurCase;
        int32_t derniereDirection = -1;
        for (;;) {
            const int32_t n = CheminX.Count();
            const int32_t ex = n == 0 ? PositionX : CheminX(n);
            const int32_t ey = n == 0 ? PositionY : CheminY(n);
            pointCheminX_ = ex;
            pointCheminY_ = ey;
            if (std::abs(int64_t{ex} - DirectionX) <= W && std::abs(int64_t{ey} - DirectionY) <= W) break;
            if (n >= limite) {
                rechercheAboutie_ = false;
                break;
            }
            ++toursRecherche_;
            const double d0 = Distance(ex, ey, dx, dy);
            int32_t meilleure = 0;
            int32_t bx = 0, by = 0;
            double meilleurCout = 0;
            for (int32_t k = 0; k < 8; ++k) {
                const int32_t cx = ostra::Borner32(int64_t{ex} + pas[k][0]);
                const int32_t cy = ostra::Borner32(int64_t{ey} + pas[k][1]);
                const double c = Monde.CoefVitesseSimple(cx, ostra::Borner32(int64_t{cy} + decalageTerrain));
                const double lenteur = c == 0 ? std::numeric_limits<double>::infinity() : W / c;
                const double cout = Distance(cx, cy, dx, dy) - d0 + lenteur;
                if (k == 0 || cout < meilleurCout) {
                    meilleure = k;
                    meilleurCout = cout;
                    bx = cx;
                    by = cy;
                }
            }
            if (n == 0) {
                CheminX.Add(bx);
                CheminY.Add(by);
            } else if (meilleure == derniereDirection) {
                // A straight run keeps one waypoint, at its end.
                CheminX(n) = bx;
                CheminY(n) = by;
            } else {
                if (n >= 2 && CheminX(n - 1) == bx && CheminY(n - 1) == by) {  // turned back on itself
                    rechercheAboutie_ = false;
                    break;
                }
                CheminX.Add(bx);
                CheminY.Add(by);
                derniereDirection = meilleure;
            }
        }
    }

    if (CheminX.Count() > 0) {
        CheminX(CheminX.Count()) = DirectionX;
        CheminY(CheminY.Count()) = DirectionY;
        if (regle > 1) {
            while (Lisser_Chemin() && CheminX.Count() > 2) {
            }
        }
    } else {
        CheminX.Add(DirectionX);
        CheminY.Add(DirectionY);
    }
}

bool ClsJeuPerso::Lisser_Chemin() {
    // A step of 0 would never get anywhere; a longer step than the bound would overflow the count of
    // the end test and skip terrain.
    if (LongueurPas <= 0) return false;
    const int32_t pas = std::min(LongueurPas, PasLissageMax);
    const int32_t a = pas * pas;
    const ClsJeuMonde& monde = MondeCourant();
    const int32_t decalageTerrain = Hauteur - monde.HauteurCase;
    const auto coef = [&](int32_t x, int32_t y) {
        return monde.CoefVitesseSimple(x, ostra::Borner32(int64_t{y} + decalageTerrain));
    };

    const int32_t n = CheminX.Count();
    bool retire = false;
    int32_t i = 2;
    while (i <= n - 1 && i + 1 <= CheminX.Count()) {
        pointCheminX_ = CheminX(i - 1);
        pointCheminY_ = CheminY(i - 1);
        const float c0 = coef(pointCheminX_, pointCheminY_);
        const double tx = CheminX(i + 1), ty = CheminY(i + 1);
        bool change = false;
        for (;;) {
            const double dx = tx - pointCheminX_, dy = ty - pointCheminY_;
            const double g = std::hypot(dx, dy);
            if (g != 0) {
                pointCheminX_ = Proche(dx * pas / g + pointCheminX_);
                pointCheminY_ = Proche(dy * pas / g + pointCheminY_);
            }
            if (coef(pointCheminX_, pointCheminY_) != c0) {
                change = true;
                break;
            }
            const double rx = tx - pointCheminX_, ry = ty - pointCheminY_;
            if (rx * rx + ry * ry < a) break;
        }
        if (!change) {
            CheminX.Remove(i);
            CheminY.Remove(i);
            retire = true;
        }
        const int32_t m = CheminX.Count();
        if (i >= m - 1 || (!cheminComplet_ && i >= m - 2)) break;
        if (change) ++i;
    }
    return retire;
}
