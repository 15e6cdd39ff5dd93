// Target searches and the small moves that use a target at once.
//
// The time-sliced searches look at a few candidates per call, from where the character's previous call
// stopped, and accept the first one within a radius that grows each time the candidates run out: they
// find an enemy near the character, not the nearest, at a bounded cost. The full searches scan the whole
// array for the nearest one and serve orders, creature modes and soldiers.
#include <cmath>
#include <vector>

#include "ai/ModIA.h"
#include "ai/ModIAInterne.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "characters/ModCombat.h"
#include "config/ClsJeuParam.h"
#include "engine/ModCommandes.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuRessources.h"
#include "world/state/ClsJeuTresors.h"
#include "engine/ModDialogue.h"
#include "characters/ClsJeuCommentaires.h"

namespace ModIA {

using namespace interne;

namespace {

// The drawn sizes of a deposit's icon and of a treasure chest: a walker aims at their centre.
constexpr int32_t kLargeurRessource = 32, kHauteurRessource = 32;
constexpr int32_t kLargeurTresorIARecherches = 26, kHauteurTresorIARecherches = 26;
// A growing radius that passes this starts again from kRayonReprise.
constexpr int32_t kRayonMax = 640, kRayonReprise = 64;

// Measured from the character's position, which is its corner and not its centre, to the point
// given.
double DistanceIARecherches(const ClsJeuPerso& p, int32_t x, int32_t y) {
    return ModCombat::Distance_Points(p.PositionX, p.PositionY, x, y);
}

// The world's width plus its height in pixels: the bound of the building, deposit and treasure searches.
double BorneMonde() {
    // Width plus height exceeds the diagonal, so no place inside the world is refused for its
    // distance alone. A world of 100 by 80 cells of 32 pixels gives 3200 + 2560 = 5760, against a
    // diagonal of about 4098. The products are computed as doubles, which keeps a large map from
    // overflowing 32 bits.
    const auto& m = *ostra::Etat().Monde;
    return static_cast<double>(m.Largeur) * m.LargeurCase + static_cast<double>(m.Hauteur) * m.HauteurCase;
}

// The frame of every time-sliced search. `dernier` is the last index of the searched array; `rayons`
// null for the aggressor search, which has no radius. `Qualifie(k, rayon)` tests candidate k.
template <class Qualifie>
bool Recherche(int32_t i, std::vector<int32_t>& curseurs, std::vector<int32_t>* rayons, int32_t pas, int32_t dernier,
               bool avancerApresTrouve, int32_t& sortie, Qualifie&& qualifie) {
    // Set first, so that each way out without a candidate leaves −1 in the caller's variable.
    sortie = -1;
    if (dernier < 0) return false;
    // Assurer may resize the AI arrays, so it has to run before a reference into them is taken.
    const size_t k = static_cast<size_t>(Assurer(i));
    // A reference, not a copy: the place reached is kept for this character's next call.
    int32_t& curseur = curseurs[k];
    const int32_t fenetre = IA().FenetreRecherche;
    // The bound is included, so a call tests up to fenetre + 1 candidates. When the array is
    // shorter than that, the cursor wraps within the call and the same candidates come up again
    // under a larger radius.
    for (int32_t n = 0; n <= fenetre; ++n) {
        // Also catches a cursor left beyond the end when the array has become shorter since the
        // last call. The radius changes only here, once per pass over the array.
        if (curseur > dernier || curseur < 0) {
            curseur = 0;
            if (rayons != nullptr) {
                int32_t& r = (*rayons)[k];
                // The sum is made in 64 bits and then brought back to 32. With a step of 48, a
                // radius of 624 becomes 672, passes 640 and starts again at 64; with a step of 96,
                // 544 becomes 640, which is still kept for one pass.
                r = ostra::Borner32(int64_t{r} + pas);
                if (r > kRayonMax) r = kRayonReprise;
            }
        }
        if (qualifie(curseur, rayons != nullptr ? (*rayons)[k] : 0)) {
            sortie = curseur;
            // Without this step the cursor stays on the candidate found, so the next call tests it
            // first and returns it again while it still qualifies.
            if (avancerApresTrouve) ++curseur;
            return true;
        }
        ++curseur;
    }
    // False means only that this window held nothing suitable; the cursor and the radius are kept,
    // and later calls carry on from there.
    return false;
}

}  // namespace

// Puts in e an enemy closer than the character's current radius, or −1. The radius grows by 48 at
// each pass and the comparison is strict.
bool Chercher_Ennemi(int32_t i, int32_t& e) {
    auto& etat = ostra::Etat();
    auto& ia = IA();
    const ClsJeuPerso& moi = etat.Persos(Assurer(i));
    return Recherche(i, ia.CurseurPersos, &ia.RayonPersos, 48, etat.Persos.Dernier(), false, e,
                     [&](int32_t c, int32_t rayon) {
                         const ClsJeuPerso& p = etat.Persos(c);
                         return ModCommandes::Perso_Ennemi(moi.NumeroEquipe, p) &&
                                rayon > DistanceIARecherches(moi, p.PositionX, p.PositionY);
                     });
}

// Looks for a character whose present action is an attack on p, on p's house, or on the castle p
// is in. It shares CurseurPersos with Chercher_Ennemi, so each of the two resumes where the other
// stopped, but a wrap made here leaves the radius as it was.
bool Chercher_Agresseur(int32_t i, int32_t p, int32_t& e) {
    auto& etat = ostra::Etat();
    auto& ia = IA();
    if (!etat.Persos.Contient(p)) {
        e = -1;
        return false;
    }
    const ClsJeuPerso& protege = etat.Persos(p);
    return Recherche(i, ia.CurseurPersos, nullptr, 0, etat.Persos.Dernier(), false, e, [&](int32_t c, int32_t) {
        const ClsJeuPerso& a = etat.Persos(c);
        // An attack on the castle counts only while the protected character is inside its own.
        // Castles are compared with its fief number, and houses with p itself, since a house bears
        // its owner's index.
        return (a.Action == ActionsPerso::AttaquerChateau && protege.DansSonChateau &&
                a.IndiceChateau == protege.NumeroFief) ||
               (a.Action == ActionsPerso::AttaquerMaison && a.IndiceMaison == p) ||
               (a.Action == ActionsPerso::AttaquerPerso && a.IndicePerso == p);
    });
}

bool Chercher_Maison_Ennemie(int32_t i, int32_t& h) {
    auto& etat = ostra::Etat();
    auto& ia = IA();
    const ClsJeuPerso& moi = etat.Persos(Assurer(i));
    // A house is judged through the character of the same index, so the search ends at the shorter
    // of the two arrays.
    const int32_t dernier = std::min(etat.Maisons.Dernier(), etat.Persos.Dernier());
    return Recherche(i, ia.CurseurMaisons, &ia.RayonMaisons, 96, dernier, false, h, [&](int32_t c, int32_t rayon) {
        const ClsJeuBatiment& m = etat.Maisons(c);
        return ModCommandes::Maison_Ennemie(moi.NumeroEquipe, c) && m.Visible() &&
               rayon > DistanceIARecherches(moi, m.PositionX, m.PositionY);
    });
}

bool Chercher_Chateau_Ennemi(int32_t i, int32_t& c) {
    auto& etat = ostra::Etat();
    auto& ia = IA();
    const ClsJeuPerso& moi = etat.Persos(Assurer(i));
    const ClsJeuParam& P = *etat.Parametres;
    // The radius grows by twice the castle width of people 0, computed in 64 bits and bounded to
    // 16. With no people loaded the step is 0 and the radius does not grow.
    const int32_t pas = P.NombrePeuples > 0 ? ostra::Borner16(int64_t{2} * P.Peuples_ChateauLargeur(0)) : 0;
    // Unlike the other searches, this one moves past the castle it returns, so the next call
    // begins with the following castle.
    return Recherche(i, ia.CurseurChateaux, &ia.RayonChateaux, pas, etat.Chateaux.Dernier(), true, c,
                     [&](int32_t k, int32_t rayon) {
                         // A castle without a fief (a map's castle beyond the fiefs) belongs to nobody.
                         if (!etat.Fiefs.Contient(k)) return false;
                         const ClsJeuBatiment& ch = etat.Chateaux(k);
                         return ModCommandes::Chateau_Ennemi(moi.NumeroEquipe, k) && ch.Visible() &&
                                rayon > DistanceIARecherches(moi, ch.PositionX, ch.PositionY);
                     });
}

// Scans all the characters for the enemy nearest to the point (x, y) and returns its index, or −1.
// The pair (−1, −1) stands for the character's own position; a single −1 is taken as a real
// coordinate.
int32_t Chercher_Perso_Proche(int32_t i, int32_t x, int32_t y) {
    auto& etat = ostra::Etat();
    const ClsJeuPerso& moi = etat.Persos(i);
    if (x == -1 && y == -1) {
        x = moi.PositionX;
        y = moi.PositionY;
    }
    double meilleur = etat.Monde->Diagonale;
    int32_t resultat = -1;
    for (int32_t c = 0; c < etat.Persos.Nombre(); ++c) {
        const ClsJeuPerso& p = etat.Persos(c);
        if (!ModCommandes::Perso_Ennemi(moi.NumeroEquipe, p)) continue;
        const double d = ostra::Arrondir(ModCombat::Distance_Points(x, y, p.PositionX, p.PositionY));
        // The comparison is strict: among equal rounded distances the lowest index wins, and an
        // enemy as far away as the world's diagonal is not taken.
        if (d < meilleur) {
            meilleur = d;
            resultat = c;
        }
    }
    return resultat;
}

// Returns the nearest member of the character's team, summoned ones left out, or −1. Each flag
// excludes the opposite state: with neither set, living and dead both count; with both set, nobody
// passes.
int32_t Chercher_Allie_Proche(int32_t i, bool Vivants, bool Morts) {
    auto& etat = ostra::Etat();
    const ClsJeuPerso& moi = etat.Persos(i);
    double meilleur = etat.Monde->Diagonale;
    int32_t resultat = -1;
    for (int32_t c = 0; c < etat.Persos.Nombre(); ++c) {
        const ClsJeuPerso& p = etat.Persos(c);
        if (p.NumeroEquipe != moi.NumeroEquipe || p.Invocation()) continue;
        if (Vivants && !p.Vivant()) continue;
        if (Morts && p.Vivant()) continue;
        const double d = ostra::Arrondir(ModCombat::Distance_Persos(moi, p));
        if (d < meilleur) {
            meilleur = d;
            resultat = c;
        }
    }
    return resultat;
}

int32_t Chercher_Maison_Proche(int32_t i) {
    auto& etat = ostra::Etat();
    const ClsJeuPerso& moi = etat.Persos(i);
    double borne = BorneMonde();
    int32_t resultat = -1;
    // House h goes with character h, so houses beyond the last character are not looked at.
    const int32_t n = std::min(etat.Maisons.Nombre(), etat.Persos.Nombre());
    for (int32_t h = 0; h < n; ++h) {
        const ClsJeuBatiment& m = etat.Maisons(h);
        const double d = DistanceIARecherches(moi, m.PositionX, m.PositionY);
        // The distance is tested first, so the enemy and visibility tests run only for a house
        // that would improve the result.
        if (borne > d && ModCommandes::Maison_Ennemie(moi.NumeroEquipe, h) && m.Visible()) {
            borne = ostra::Arrondir(d);
            resultat = h;
        }
    }
    return resultat;
}

int32_t Chercher_Chateau_Proche(int32_t i) {
    auto& etat = ostra::Etat();
    const ClsJeuPerso& moi = etat.Persos(i);
    double borne = BorneMonde();
    int32_t resultat = -1;
    // A castle is judged through the fief of the same number; castles beyond the fiefs are left
    // out, as in the time-sliced search.
    const int32_t n = std::min(etat.Chateaux.Nombre(), etat.Fiefs.Nombre());
    for (int32_t c = 0; c < n; ++c) {
        const ClsJeuBatiment& ch = etat.Chateaux(c);
        const double d = DistanceIARecherches(moi, ch.PositionX, ch.PositionY);
        if (borne > d && ModCommandes::Chateau_Ennemi(moi.NumeroEquipe, c) && ch.Visible()) {
            borne = ostra::Arrondir(d);
            resultat = c;
        }
    }
    return resultat;
}

namespace {

// Common end of the three attack orders: genre 0 names a character, 1 a house, and the rest a
// castle. A negative cible, meaning that the search found nothing, gives no order at all.
void Attaquer_Proche(int32_t i, int16_t genre, int32_t cible, bool EnvoyerSoldats, bool Ctrl, bool Shift, bool Alt) {
    if (cible < 0) return;
    // When the soldiers are sent, the character itself gets no attack order. The key states matter
    // only on this path.
    if (EnvoyerSoldats) {
        ModDialogue::Ordonner_Soldats(i, genre, cible, Ctrl, Shift, Alt, false);
        return;
    }
    ClsJeuPerso& p = ostra::Etat().Persos(i);
    switch (genre) {
        case 0: p.Attaquer_Perso(cible); break;
        case 1: p.Attaquer_Maison(cible); break;
        default: p.Attaquer_Chateau(cible); break;
    }
}

}  // namespace

void Attaquer_Perso_Proche(int32_t i, bool EnvoyerSoldats, bool Ctrl, bool Shift, bool Alt) {
    // (−1, −1) makes the search start from the character's own position.
    Attaquer_Proche(i, 0, Chercher_Perso_Proche(i, -1, -1), EnvoyerSoldats, Ctrl, Shift, Alt);
}

void Attaquer_Maison_Proche(int32_t i, bool EnvoyerSoldats, bool Ctrl, bool Shift, bool Alt) {
    Attaquer_Proche(i, 1, Chercher_Maison_Proche(i), EnvoyerSoldats, Ctrl, Shift, Alt);
}

void Attaquer_Chateau_Proche(int32_t i, bool EnvoyerSoldats, bool Ctrl, bool Shift, bool Alt) {
    Attaquer_Proche(i, 2, Chercher_Chateau_Proche(i), EnvoyerSoldats, Ctrl, Shift, Alt);
}

// Sends the character to the nearest deposit whose appearance is Type. When there is none, its
// present action is left alone.
void Aller_Ressource_Proche(int32_t i, int16_t Type) {
    auto& etat = ostra::Etat();
    ClsJeuPerso& moi = etat.Persos(i);
    double borne = BorneMonde();
    int32_t meilleur = -1;
    for (int32_t r = 0; r < etat.Ressources.Nombre(); ++r) {
        const ClsJeuRessources& g = etat.Ressources(r);
        const double d = DistanceIARecherches(moi, g.PositionX, g.PositionY);
        if (borne > d && g.Apparence == Type) {
            borne = ostra::Arrondir(d);
            meilleur = r;
        }
    }
    if (meilleur >= 0)
        moi.Aller_Ressource(etat.Ressources(meilleur), meilleur, kLargeurRessource, kHauteurRessource);
}

void Ramasser_Tresor_Proche(int32_t i) {
    auto& etat = ostra::Etat();
    if (etat.Tresors.Count() == 0) return;
    ClsJeuPerso& moi = etat.Persos(i);
    double borne = BorneMonde();
    int32_t meilleur = -1;
    // The treasures are numbered from 1, unlike the other arrays searched here, so a valid result
    // is at least 1.
    for (int32_t n = 1; n <= etat.Tresors.Count(); ++n) {
        const ClsJeuTresors& t = etat.Tresors(n);
        const double d = DistanceIARecherches(moi, t.X, t.Y);
        if (borne > d) {
            borne = ostra::Arrondir(d);
            meilleur = n;
        }
    }
    if (meilleur >= 1) moi.Aller_Tresor(etat.Tresors(meilleur), meilleur, kLargeurTresorIARecherches, kHauteurTresorIARecherches);
}

// Brings the character to the nearest ally the flags allow and makes it the target. Returns false,
// with nothing changed, only when no ally is found; having already arrived also gives true.
bool Rejoindre_Allie_Proche(int32_t i, bool Vivants, bool Morts) {
    auto& etat = ostra::Etat();
    const int32_t a = Chercher_Allie_Proche(i, Vivants, Morts);
    if (a < 0) return false;
    ClsJeuPerso& moi = etat.Persos(i);
    const ClsJeuPerso& allie = etat.Persos(a);
    // Arrived means closer than the character's own size on both axes. For one 32 wide and 32
    // high, gaps of 20 and 31 stop it, while a gap of 32 on either axis keeps it walking. The
    // differences are taken in 64 bits so that they cannot overflow.
    if (std::abs(int64_t{moi.PositionY} - allie.PositionY) < moi.Hauteur &&
        std::abs(int64_t{moi.PositionX} - allie.PositionX) < moi.Largeur) {
        moi.EnDeplacement = false;
    } else {
        moi.Aller_A(allie.PositionX, allie.PositionY, false);
        moi.EnDeplacement = true;
    }
    // The ally is targeted in both cases, whether the character stops or walks on.
    moi.Viser_Perso(a);
    return true;
}

void Tirer_Perso_Proche(int32_t i) {
    auto& etat = ostra::Etat();
    const int32_t e = Chercher_Perso_Proche(i, -1, -1);
    if (e < 0) return;
    ClsJeuPerso& moi = etat.Persos(i);
    const ClsJeuPerso& cible = etat.Persos(e);
    // The shot is allowed up to twice the attack range: with a range of 50, an enemy at 100 is
    // still shot at and one at 101 is not. The order aims at the ground under the centre of the
    // enemy's present place, not at the enemy itself.
    if (ModCombat::Distance_Persos(cible, moi) <= 2 * moi.Definir_PorteeAttaque())
        moi.Attaquer_Terrain(ostra::VersEntier32(cible.PositionX + cible.Largeur / 2.0),
                             ostra::VersEntier32(cible.PositionY + cible.Hauteur / 2.0), 0);
}

// Each call sends the character to one point of the circle and prepares the next, so it must be
// called repeatedly to make a full round. The angle is kept per character and not per target: a
// new target is circled from the angle already reached.
void Tourner_Autour(int32_t i, const ClsJeuPerso& Cible, int32_t Rayon) {
    auto& ia = IA();
    const size_t k = static_cast<size_t>(Assurer(i));
    ClsJeuPerso& moi = ostra::Etat().Persos(i);
    const double a = ia.AngleCercle[k];
    // The character's centre on the circle around the target's centre.
    const int32_t x = ostra::VersEntier32(Rayon * std::cos(a) - moi.Largeur / 2.0 + Cible.PositionX + Cible.Largeur / 2.0);
    const int32_t y = ostra::VersEntier32(Rayon * std::sin(a) - moi.Hauteur / 2.0 + Cible.PositionY + Cible.Hauteur / 2.0);
    // Aller_A receives the corner of the character, which is why half its size was subtracted from
    // the point on the circle.
    moi.Aller_A(x, y, false);
    // The next point lies two steps further along the circle; a character that cannot step, or a
    // circle of no radius, keeps its point. The angle stays within one turn.
    constexpr double kTour = 6.28;
    if (Rayon > 0 && moi.BonusDeplacement > 0) {
        // An arc divided by the radius gives the angle in radians. With a step of 3 and a radius
        // of 100 the angle grows by 0.06, so a turn takes about 105 calls. The guard above also
        // keeps the radius from being zero here.
        double suivant = a + 2.0 * moi.BonusDeplacement / Rayon;
        suivant = std::fmod(suivant, kTour);
        // fmod keeps the sign of its first operand, so a negative stored angle could stay negative
        // without this.
        if (suivant < 0) suivant += kTour;
        ia.AngleCercle[k] = static_cast<float>(suivant);
    }
}

// Turns a character that is attacking a house or a castle against the enemy it last fought. During
// other actions it does nothing, so a fight or a journey under way is not interrupted.
void Riposter(int32_t i) {
    auto& etat = ostra::Etat();
    ClsJeuPerso& moi = etat.Persos(i);
    if (moi.Action != ActionsPerso::AttaquerMaison && moi.Action != ActionsPerso::AttaquerChateau) return;
    const int32_t t = moi.IndicePerso;
    // The character last fought, if its slot still holds it.
    if (!etat.Persos.Contient(t) || !moi.Cible_Perso_Tenue()) return;
    const ClsJeuPerso& cible = etat.Persos(t);
    // Hostility is checked again now, since having fought that character earlier does not make it
    // an enemy at present.
    if (!ModCommandes::Perso_Ennemi(moi.NumeroEquipe, cible)) return;
    Tracer(i, "riposte", [&] { return "cible=" + std::to_string(t); });
    moi.Attaquer_Perso(t);
    // The remark is optional: without loaded comments the counter-attack still takes place.
    if (etat.Commentaires != nullptr) moi.Definir_Commentaires(etat.Commentaires->Message(16, moi));
}

}  // namespace ModIA
