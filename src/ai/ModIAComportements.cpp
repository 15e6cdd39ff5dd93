// Behaviours of computer-driven characters that follow neither a script nor a plan: independent
// characters, soldiers and summoned creatures with their attitudes and standing orders; and the small
// errands every AI rule uses (home, a house, the market or the castle, a treasure).
#include <algorithm>
#include <string>

#include "ai/ModIA.h"
#include "ai/ModIAInterne.h"
#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "characters/ModCombat.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuTresors.h"

namespace ModIA {

using namespace interne;

namespace {

constexpr int32_t kLargeurTresorIAComportements = 26, kHauteurTresor = 26;
// How far a guard engages from its post, and a hunter from itself.
constexpr double kPorteeGarde = 384, kPorteeChasse = 640;
constexpr int32_t kRayonEscorte = 128;

// Back to the chief's destination and its own place in the formation, or to the castle.
void Revenir(int32_t i, ClsJeuPerso& p) {
    if (const ClsJeuPerso* chef = Chef(p)) {
        Tracer(i, "agressif.revenir.chef");
        // The sums are made in 64 bits and then clamped, so a destination near the 32-bit limit
        // plus an offset cannot wrap round to the far side of the world.
        p.Aller_A(ostra::Borner32(int64_t{chef->DirectionX} + p.ChefDecalageX),
                  ostra::Borner32(int64_t{chef->DirectionY} + p.ChefDecalageY), false);
    } else {
        Tracer(i, "agressif.revenir.chateau");
        Aller_Marche_Ou_Chateau(i, false);
    }
}

}  // namespace

// Needs come before aggression: an idle character first goes through Besoins_Independant, and only
// if that leaves it idle does it draw an aggressive action. Inactif() is therefore asked twice,
// the second time to see whether a need has started something.
void Comportement_Independant(int32_t i) {
    ClsJeuPerso& p = ostra::Etat().Persos(Assurer(i));
    // Runs before the idle test, so an action started here already counts as being busy below.
    Riposter(i);
    if (p.Inactif()) {
        Besoins_Independant(i);
        if (p.Inactif())
            Comportement_Agressif(i);
        else
            Tracer(i, "independant.besoin", [&] { return "action=" + std::to_string(p.Action); });
        return;
    }
    // Now and then a busy character drops what it does and decides afresh (Arreter runs the decision).
    const double r = Tirage();
    if (r > 0.99) {
        Tracer(i, "independant.arret", [&] { return "r=" + Nombre(r) + " action=" + std::to_string(p.Action); });
        p.Arreter();
    } else if (TraceVoulue(i)) {
        Tracer(i, "independant.occupe", [&] { return "r=" + Nombre(r) + " action=" + std::to_string(p.Action); });
    }
}

// One draw picks one branch, and a search that finds nothing does not fall through to the next:
// the character simply gets no order from this call. The thresholds are cumulative: 0.03 looks for
// a castle, 0.07 goes back, 0.15 wanders, 0.3 looks for a house and 0.4 or more looks for a
// character.
void Comportement_Agressif(int32_t i) {
    auto& e = ostra::Etat();
    ClsJeuPerso& p = e.Persos(Assurer(i));
    const double r = Tirage();
    // Built only when this character is traced. The trace lambdas below capture it by reference,
    // so it has to outlive the branches.
    const std::string tirage = TraceVoulue(i) ? "r=" + Nombre(r) : std::string();
    // A peaceful character uses the same draw with its own bands and returns here, so it does not
    // reach the searches for targets.
    if (p.IA_Pacifique) {
        if (r < 0.1) {
            Revenir(i, p);
        } else if (r < 0.2) {
            Tracer(i, "agressif.marche", [&] { return tirage; });
            Deplacement_Aleatoire(i);
        } else {
            Tracer(i, "agressif.pacifique.rien", [&] { return tirage; });
        }
        return;
    }
    // Filled by the search functions through a reference, and read only after one of them has
    // returned true.
    int32_t cible = -1;
    if (r < 0.05) {
        if (Chercher_Chateau_Ennemi(i, cible)) {
            Tracer(i, "agressif.chateau", [&] { return tirage + " cible=" + std::to_string(cible); });
            p.Attaquer_Chateau(cible);
        } else {
            Tracer(i, "agressif.chateau.aucun", [&] { return tirage + " rayon=" + std::to_string(IA().RayonChateaux[i]); });
        }
    } else if (r < 0.1) {
        Revenir(i, p);
    } else if (r < 0.2) {
        Tracer(i, "agressif.marche", [&] { return tirage; });
        Deplacement_Aleatoire(i);
    } else if (r < 0.4) {
        if (Chercher_Maison_Ennemie(i, cible)) {
            Tracer(i, "agressif.maison", [&] { return tirage + " cible=" + std::to_string(cible); });
            p.Attaquer_Maison(cible);
        } else {
            Tracer(i, "agressif.maison.aucune", [&] { return tirage + " rayon=" + std::to_string(IA().RayonMaisons[i]); });
        }
    } else {
        if (Chercher_Ennemi(i, cible)) {
            Tracer(i, "agressif.ennemi", [&] { return tirage + " cible=" + std::to_string(cible); });
            p.Attaquer_Perso(cible);
        } else {
            Tracer(i, "agressif.ennemi.aucun", [&] { return tirage + " rayon=" + std::to_string(IA().RayonPersos[i]); });
        }
    }
}

// Draws a point up to 64 cells away across and 48 cells down or up, then walks there. A first draw
// of 0.75 gives dx = 0.75 * 128 - 64 = 32 cells, which is 1024 units when a cell is 32 wide.
void Deplacement_Aleatoire(int32_t i) {
    auto& e = ostra::Etat();
    ClsJeuPerso& p = e.Persos(i);
    const ClsJeuMonde& m = *e.Monde;
    const double W = m.LargeurCase, H = m.HauteurCase;
    const double x0 = p.PositionX, y0 = p.PositionY;
    // The furthest top-left corner that still keeps the whole character inside the world. It is
    // negative when the character is larger than the world, hence the std::max in the clamps,
    // since std::clamp needs its upper bound not to be below the lower one.
    const double xMax = m.Largeur * W - p.Largeur, yMax = m.Hauteur * H - p.Hauteur;
    int32_t x = 0, y = 0;
    // Redraws both coordinates together. A point outside the world is brought back to its edge
    // rather than drawn again.
    const auto tirer = [&] {
        const double dx = Tirage() * 128 - 64;
        const double dy = Tirage() * 96 - 48;
        x = ostra::VersEntier32(std::clamp(ostra::Arrondir(dx * W + x0), 0.0, std::max(xMax, 0.0)));
        y = ostra::VersEntier32(std::clamp(ostra::Arrondir(dy * H + y0), 0.0, std::max(yMax, 0.0)));
    };
    tirer();
    // Ground does not matter to a flyer. For a walker it is read one cell height above its bottom
    // edge, where the feet are, not at the top of the sprite. If all the draws fail, the last
    // point is used anyway.
    if (!p.Volant) {
        // A walker looks for a point whose ground does not slow it, 41 draws at most.
        for (int n = 1; n < 41 && m.CoefVitesseSimple(x, ostra::VersEntier32(y + p.Hauteur - H)) < 1; ++n) tirer();
    }
    p.Aller_A(x, y, false);
}

// Carries out the standing order held in Attitude; a value outside 0 to 4 gives no order.
// Attitudes 0, 1 and 3 leave a running fight alone, while 2 and 4 go on without that check.
void Comportement_Soldat(int32_t i) {
    auto& e = ostra::Etat();
    ClsJeuPerso& p = e.Persos(Assurer(i));
    switch (p.Attitude) {
        // Follows the chief's destination rather than its present position, so that the group
        // heads for the same place and keeps its offsets. Without a chief the soldier gets no
        // order.
        case 0:
            if (p.EnCombat()) return;
            if (const ClsJeuPerso* chef = Chef(p))
                p.Aller_A(ostra::Borner32(int64_t{chef->DirectionX} + p.ChefDecalageX),
                          ostra::Borner32(int64_t{chef->DirectionY} + p.ChefDecalageY), false);
            return;
        case 1:
            if (!p.EnCombat()) p.Aller_A(p.ChefPositionX, p.ChefPositionY, false);
            return;
        case 2: {
            // A guard engages even while fighting, so that it turns on whoever comes nearest its post.
            const int32_t c = Chercher_Perso_Proche(i, p.ChefPositionX, p.ChefPositionY);
            // The distance is taken from the post and not from the guard, so a chase cannot draw
            // it further and further away: an enemy at 384 is engaged, one at 385 is not. Testing
            // c first keeps a -1 from being used as an index.
            if (c >= 0 && ModCombat::Distance_Points(p.ChefPositionX, p.ChefPositionY, e.Persos(c).PositionX,
                                                     e.Persos(c).PositionY) <= kPorteeGarde) {
                Tracer(i, "soldat.garde.attaque", [&] { return "cible=" + std::to_string(c); });
                p.Attaquer_Perso(c);
            } else {
                // Reached during a fight too: once no enemy is near enough to the post, the guard
                // is sent back to it.
                p.Aller_A(p.ChefPositionX, p.ChefPositionY, false);
            }
            return;
        }
        case 3: {
            if (p.EnCombat()) return;
            const int32_t c = Chercher_Perso_Proche(i, -1, -1);
            // Since the range moves with the hunter, one pursuit can lead on to the next. With
            // nobody within 640 it receives no order, unlike the guard, which walks back.
            if (c >= 0 && ModCombat::Distance_Persos(p, e.Persos(c)) <= kPorteeChasse) {
                Tracer(i, "soldat.chasse.attaque", [&] { return "cible=" + std::to_string(c); });
                p.Attaquer_Perso(c);
            }
            return;
        }
        case 4:
            Comportement_Berserk(i);
            return;
        default:
            return;
    }
}

// Guards the character in IA_Cible. A running fight comes first, so the loss of the protected
// character is noticed only on a call made outside combat.
void Escorter(int32_t i) {
    auto& e = ostra::Etat();
    ClsJeuPerso& p = e.Persos(Assurer(i));
    if (p.EnCombat()) return;
    const int32_t protege = p.IA_Cible;
    // Contient must come first: the short circuit keeps Persos from being asked for an index that
    // does not exist.
    if (!e.Persos.Contient(protege) || !e.Persos(protege).Vivant()) {
        Tracer(i, "escorte.fin", [&] { return "protege=" + std::to_string(protege); });
        p.IA_Ordre = 0;
        return;
    }
    int32_t agresseur = -1;
    // An aggressor takes priority; circling the protected character is only what fills the quiet
    // time.
    if (Chercher_Agresseur(i, protege, agresseur)) {
        Tracer(i, "escorte.attaque", [&] { return "agresseur=" + std::to_string(agresseur); });
        p.Attaquer_Perso(agresseur);
    } else {
        Tourner_Autour(i, e.Persos(protege), kRayonEscorte);
    }
}

void Rentrer_Maison(int32_t i) {
    auto& e = ostra::Etat();
    e.Persos(Assurer(i)).Rentrer_Maison(e.Maisons(i), false);
    // Zero means that the task at the end of the trip is still to be done; Visite_Chateau reads
    // this flag.
    IA().TacheFaite[static_cast<size_t>(i)] = 0;
}

void Aller_Maison(int32_t i, int32_t Maison) {
    // Character and house share the same index, so a house number equal to i is the character's
    // own home.
    if (Maison == i) {
        Rentrer_Maison(i);
        return;
    }
    auto& e = ostra::Etat();
    ClsJeuPerso& p = e.Persos(Assurer(i));
    // An unknown house leaves both the current action and TacheFaite as they were.
    if (!e.Maisons.Contient(Maison)) return;
    p.Aller_Maison(e.Maisons(Maison), Tirage() < 0.1);
    IA().TacheFaite[static_cast<size_t>(i)] = 0;
}

// With Marche false only the castle of its fief is considered, and a character without one gets no
// order. With Marche true the nearest open market competes with the castle.
void Aller_Marche_Ou_Chateau(int32_t i, bool Marche) {
    auto& e = ostra::Etat();
    ClsJeuPerso& p = e.Persos(Assurer(i));
    IA().TacheFaite[static_cast<size_t>(i)] = 0;
    const bool aUnChateau = e.Chateaux.Contient(p.NumeroFief);
    if (!Marche) {
        if (aUnChateau) p.Rentrer_Chateau(e.Chateaux(p.NumeroFief));
        return;
    }
    // The world's diagonal serves as the starting bound, so a first open market closer than that
    // is taken. Without one, d keeps this value and the castle is compared against it.
    double d = e.Monde->Diagonale;
    int32_t marche = 0;
    if (e.Fiefs.Contient(p.NumeroFief)) {
        const ClsJeuFief& fief = e.Fiefs(p.NumeroFief);
        const auto& marches = fief.Marches;
        // The list of markets counts from 1 and holds house numbers, not positions in the list.
        for (int32_t k = 1; k <= marches.Count(); ++k) {
            const int32_t h = marches(k);
            if (!fief.Marche_Ouvert(h)) continue;
            const double dh = ModCombat::Distance_Points(p.PositionX, p.PositionY, e.Maisons(h).PositionX,
                                                         e.Maisons(h).PositionY);
            if (dh < d) {
                d = ostra::Arrondir(dh);
                marche = h;
            }
        }
    }
    if (aUnChateau && e.Chateaux(p.NumeroFief).Visible()) {
        const ClsJeuBatiment& c = e.Chateaux(p.NumeroFief);
        // The comparison includes equality, so at equal distance the castle is preferred to the
        // market.
        if (ModCombat::Distance_Points(p.PositionX, p.PositionY, c.PositionX, c.PositionY) <= d) {
            p.Rentrer_Chateau(c);
            return;
        }
    }
    if (e.Maisons.Contient(marche)) p.Aller_Maison(e.Maisons(marche), Tirage() < 0.1);
}

void Aller_Tresor(int32_t i, int32_t n) {
    auto& e = ostra::Etat();
    ClsJeuPerso& p = e.Persos(Assurer(i));
    if (!e.Tresors.Contient(n)) return;
    p.Aller_Tresor(e.Tresors(n), n, kLargeurTresorIAComportements, kHauteurTresor);
    // Set to 1, unlike the other errands: a trip to a treasure leaves no castle task waiting at
    // its end.
    IA().TacheFaite[static_cast<size_t>(i)] = 1;
}

// Cancels the pending castle task, so Visite_Chateau does nothing until another errand sets the
// flag back to 0.
void Marquer_Chateau(int32_t i) { IA().TacheFaite[static_cast<size_t>(Assurer(i))] = 1; }

// Repairs once per trip: an errand sets the flag to 0, the first call made inside the castle
// repairs and sets it to 1, and later calls do nothing. While the character is still on its way
// the flag stays 0 and waits.
void Visite_Chateau(int32_t i) {
    auto& ia = IA();
    const size_t k = static_cast<size_t>(Assurer(i));
    if (ia.TacheFaite[k] == 0 && ostra::Etat().Persos(i).DansSonChateau) {
        Tracer(i, "visite_chateau");
        Reparer_Chateau(i);
        ia.TacheFaite[k] = 1;
    }
}

// The threshold rises with the epoch of the fief: 300 at epoch 0, 900 at epoch 2. Holding exactly
// the threshold is not poor, and a character without a fief is judged as at epoch 0.
bool Est_Pauvre(int32_t i) {
    auto& e = ostra::Etat();
    const ClsJeuPerso& p = e.Persos(i);
    const double epoque = e.Fiefs.Contient(p.NumeroFief) ? e.Fiefs(p.NumeroFief).Epoque : 0;
    return p.Definir_Argent() < 300 * (epoque + 1);
}

bool Doit_Vendre(int32_t i) {
    auto& e = ostra::Etat();
    const ClsJeuPerso& p = e.Persos(i);
    const ClsJeuBatiment& maison = e.Maisons(i);
    const ClsJeuParam& P = *e.Parametres;
    // Its product when it carries a whole unit of it to sell, or a shop that is nearly full.
    const int32_t produit = maison.TypeBatiment >= 0 && maison.TypeBatiment < P.NombreTypeBatiments
                                ? P.Batiment_RessourceFabrique(maison.TypeBatiment)
                                : -1;
    // A house whose type is out of range gives -1 above and skips this test, leaving only the
    // shop's stock to decide. Carrying 0.9 of a unit is not enough.
    if (produit >= 0 && p.Definir_ressources(produit) >= 1) return true;
    // Strictly more than MaxStock - 1: with a MaxStock of 50, a stock of 49 does not trigger a
    // sale and 50 does.
    return maison.Magasin && maison.Definir_Stock() > maison.MaxStock - 1;
}

}  // namespace ModIA
