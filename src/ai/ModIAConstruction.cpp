// What a computer-driven character that follows a plan builds next, and where it puts it.
//
// The character is c = Persos(i), its house H = Maisons(i), its fief f = c.NumeroFief.
#include <string>

#include "ai/ModIA.h"
#include "ai/ModIAInterne.h"
#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"

namespace ModIA {

using namespace interne;

namespace {

int32_t EpoqueFief(int32_t f) {
    auto& e = ostra::Etat();
    return e.Fiefs.Contient(f) ? e.Fiefs(f).Epoque : 0;
}

// Building types count their epochs from 1, fiefs from 0.
bool EpoqueOuverte(int32_t t, int32_t f) {
    return TypeValide(t) && ostra::Etat().Parametres->Batiment_NoEpoque(t) - 1 <= EpoqueFief(f);
}

// The e-th type (from 0, in type order) among those of level `niveau` that `garder` keeps; −1 when
// there are fewer. One draw, whatever the count.
template <class Garder>
int16_t TypeAuHasard(int32_t niveau, Garder garder) {
    const ClsJeuParam& P = *ostra::Etat().Parametres;
    int32_t n = 0;
    for (int16_t t = 0; t < P.NombreTypeBatiments; ++t)
        if (P.Batiment_Niveau(t) == niveau && garder(t)) ++n;
    const auto k = static_cast<int32_t>(ostra::Int(Tirage() * n));
    for (int16_t t = 0, vu = 0; t < P.NombreTypeBatiments; ++t) {
        if (P.Batiment_Niveau(t) != niveau || !garder(t)) continue;
        if (vu++ == k) return t;
    }
    return -1;
}

// The choice, `reprise` telling whether this call is already the one that replaces a type of a later
// epoch. That replacement can come back to the very same type (the gap in the lower levels is found
// again, whatever the level asked), so it is made once only: a second time, the character takes a
// random type of level 0 whose epoch is open, or none.
int16_t Choisir(int32_t i, int32_t f, int32_t niveau, bool reprise) {
    auto& e = ostra::Etat();
    const ClsJeuParam& P = *e.Parametres;
    ClsJeuPerso& c = e.Persos(Assurer(i));
    const ClsJeuBatiment* H = e.Maisons.Contient(i) ? &e.Maisons(i) : nullptr;
    const int32_t T = H != nullptr ? TypeMaison(*H) : -1;
    const int32_t L = NiveauDuType(T);
    const bool debout = H != nullptr && H->Visible();
    const auto payable = [&](int32_t t) { return TypeValide(t) && c.PeutConstruire_Maison(static_cast<int16_t>(t), P); };
    // A building only the emperor may own is never a goal for anyone else: pursued, it would hold the
    // character forever (it could never pay for it, however much it carried).
    const auto permis = [&](int16_t t) { return !P.Batiment_Empereur(t) || c.Definir_Empereur(); };

    int16_t resultat = -1;
    if (niveau == -1) {
        niveau = 0;
        for (int32_t k = ostra::VersEntier32(ostra::Int(Tirage() * IA().NiveauMaxBatiment)) + 1; k >= L + 1; --k) {
            resultat = Choisir(i, f, k, reprise);
            if (payable(resultat)) break;
            resultat = -1;
        }
    }
    if (Compter_Maisons_Type(T, f) > 1) {
        for (int16_t t = 0; t < P.NombreTypeBatiments; ++t) {
            if (P.Batiment_Niveau(t) < L && Compter_Maisons_Type(t, f) == 0 && permis(t)) {
                resultat = t;
                break;
            }
        }
    }
    if (resultat == -1) {
        resultat = TypeAuHasard(niveau, permis);
        if (TraceVoulue(i)) Tracer(i, "batiment.choix.hasard", "niveau=" + std::to_string(niveau) + " type=" + std::to_string(resultat));
        return resultat;
    }
    if (!EpoqueOuverte(resultat, f) && payable(resultat) && !debout) {
        if (!reprise) {
            if (TraceVoulue(i)) Tracer(i, "batiment.choix.epoque_future", "type=" + std::to_string(resultat));
            return Choisir(i, f, 0, true);
        }
        resultat = TypeAuHasard(0, [&](int16_t t) { return EpoqueOuverte(t, f) && permis(t); });
        if (TraceVoulue(i)) Tracer(i, "batiment.choix.borne", "type=" + std::to_string(resultat));
        return resultat;
    }
    if (TraceVoulue(i)) Tracer(i, "batiment.choix", "type=" + std::to_string(resultat));
    return resultat;
}

}  // namespace

int16_t Compter_Maisons_Type(int32_t t, int32_t f) {
    auto& e = ostra::Etat();
    if (t < 0) return 0;
    int32_t n = 0;
    for (int32_t h = 0; h < e.Maisons.Nombre(); ++h)
        if (TypeMaison(e.Maisons(h)) == t && e.Persos.Contient(h) && e.Persos(h).NumeroFief == f) ++n;
    return ostra::Borner16(n);
}

int16_t Choisir_TypeBatiment(int32_t i, int32_t f, int32_t Niveau) { return Choisir(i, f, Niveau, false); }

bool Placer_Maison(int32_t i, int32_t& x, int32_t& y, int16_t t) {
    auto& e = ostra::Etat();
    auto& ia = IA();
    const ClsJeuParam& P = *e.Parametres;
    ClsJeuPerso& c = e.Persos(Assurer(i));
    if (!TypeValide(t) || !e.Maisons.Contient(i)) return false;
    const ClsJeuBatiment& H = e.Maisons(i);
    const int32_t w = P.Batiment_Largeur(t);
    const int32_t h = P.Batiment_Hauteur(t);
    x = H.PositionX;
    y = H.PositionY;
    // A house never laid (no life ever given) has no place of its own: its corner would send the first
    // house of every villager to the corner of the world.
    const bool dejaPosee = H.MaxVie > 0;
    if (dejaPosee && Detecter_Collision(i, x, y, w, h, false) == 0) {
        if (TraceVoulue(i)) Tracer(i, "site.maison", "x=" + std::to_string(x) + " y=" + std::to_string(y));
    } else {
        const int32_t f = c.NumeroFief;
        // A fief added after the set-up gets its margin now.
        if (f >= 0 && static_cast<size_t>(f) >= ia.RayonConstructionFief.size())
            ia.RayonConstructionFief.resize(static_cast<size_t>(f) + 1, 0);
        const ClsJeuMonde& monde = *e.Monde;
        const int32_t lc = monde.LargeurCase;
        const int32_t hc = monde.HauteurCase;
        const double largeurMonde = static_cast<double>(monde.Largeur) * lc;
        const double hauteurMonde = static_cast<double>(monde.Hauteur) * hc;
        bool trouve = false;
        for (int essai = 0; essai < 11 && !trouve; ++essai) {
            int32_t m = 0;
            if (f >= 0) m = ia.RayonConstructionFief[static_cast<size_t>(f)] += lc;
            // The reference rectangle.
            int32_t gauche = c.PositionX, haut = c.PositionY, largeur = c.Largeur, hauteur = c.Hauteur;
            const auto prendre = [&](int32_t px, int32_t py, int32_t pl, int32_t ph) {
                gauche = px;
                haut = py;
                largeur = pl;
                hauteur = ph;
            };
            if (c.Invocation() && e.Persos.Contient(c.NumeroChef)) {
                const ClsJeuPerso& chef = e.Persos(c.NumeroChef);
                if (e.Maisons.Contient(c.NumeroChef) && e.Maisons(c.NumeroChef).Visible()) {
                    const ClsJeuBatiment& m2 = e.Maisons(c.NumeroChef);
                    prendre(m2.PositionX, m2.PositionY, m2.Largeur, m2.Hauteur);
                } else {
                    prendre(chef.PositionX, chef.PositionY, chef.Largeur, chef.Hauteur);
                }
            } else if (e.Fiefs.Contient(f) && e.Chateaux.Contient(f)) {
                const ClsJeuFief& fief = e.Fiefs(f);
                const ClsJeuBatiment& chateau = e.Chateaux(f);
                const int32_t n = fief.Marches.Count();
                const double r = Tirage();
                if ((r <= 1.0 / (n + 1) && chateau.Visible()) || (n == 0 && !chateau.Visible())) {
                    prendre(chateau.PositionX, chateau.PositionY, chateau.Largeur, chateau.Hauteur);
                } else {
                    const int32_t k = ostra::VersEntier32(ostra::Int(Tirage() * n)) + 1;
                    const int32_t marche = fief.Marches.Contient(k) ? fief.Marches(k) : -1;
                    if (fief.Marche_Ouvert(marche)) {
                        const ClsJeuBatiment& mm = e.Maisons(marche);
                        prendre(mm.PositionX, mm.PositionY, mm.Largeur, mm.Hauteur);
                    } else {
                        prendre(chateau.PositionX, chateau.PositionY, chateau.Largeur, chateau.Hauteur);
                    }
                }
            }
            x = ostra::VersEntier32(Tirage() * (largeur + 2.0 * m) + gauche - m);
            y = ostra::VersEntier32(Tirage() * (hauteur + 2.0 * m) + haut - m);
            // Inside the world.
            if (x < 0)
                x = ostra::VersEntier32(Tirage() * lc);
            else if (x > largeurMonde - w)
                x = ostra::VersEntier32(largeurMonde - w - lc * Tirage());
            if (y < 0)
                y = ostra::VersEntier32(Tirage() * hc);
            else if (y > hauteurMonde - h)
                y = ostra::VersEntier32(hauteurMonde - h - hc * Tirage());
            trouve = Detecter_Collision(i, x, y, w, h, false) == 0;
        }
        if (!trouve) {
            if (TraceVoulue(i))
                Tracer(i, "site.aucun", [&] { return "x=" + std::to_string(x) + " y=" + std::to_string(y) + " marge=" +
                                            std::to_string(f >= 0 ? ia.RayonConstructionFief[static_cast<size_t>(f)] : 0); });
            return false;
        }
        if (TraceVoulue(i)) Tracer(i, "site.trouve", "x=" + std::to_string(x) + " y=" + std::to_string(y));
    }
    const int32_t f = c.NumeroFief;
    if (e.Chateaux.Contient(f) && static_cast<size_t>(f) < ia.RayonConstructionFief.size())
        ia.RayonConstructionFief[static_cast<size_t>(f)] = e.Chateaux(f).Largeur;
    return true;
}

}  // namespace ModIA
