// The used-object pass: projectiles launched, objects used (summons, gains, area effects, taxes,
// resurrections and the objects they create).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <stdexcept>

#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "characters/LiensCarte.h"
#include "characters/ModCapacitesSpe.h"
#include "characters/ModCombat.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/NombresFlottants.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuMonde.h"

namespace {

ClsJeuParam& ReglesCapacitesSpeObjets() {
    auto& e = ostra::Etat();
    if (e.Parametres == nullptr) throw std::logic_error("ModCapacitesSpe: the rules are not loaded");
    return *e.Parametres;
}

// A floating number over a character: centred on it, at its top.
void NombreCapacitesSpeObjets(const ClsJeuPerso& p, double Montant, bool Critique, int16_t Type) {
    ostra::Etat().AffDegats->Ajouter_Degat(ostra::VersEntier32(p.Largeur / 2.0 + p.PositionX), p.PositionY,
                                           ostra::EcrireEntier(ostra::VersEntier64(Montant)), Critique, Type);
}
constexpr int16_t kSoin = 1;
constexpr int16_t kVente = 2;

// The visual effect of a use on a character's box (nothing for −1).
void Effet(int16_t TypeEffet, const ClsJeuPerso& p, const ClsJeuParam& P) {
    ostra::Etat().LiensCarte->Ajouter_Effet(TypeEffet, p.PositionX, p.PositionY, p.Largeur, p.Hauteur, P, false);
}

// A character passes the resistance test of a created object: its resistance r to the type tested must
// exceed the rules' minimum, and a draw must fall below r (no draw for an immune character).
bool PasseResistance(const ClsJeuPerso& p, int16_t Resistance, const ClsJeuParam& P) {
    const float r = p.Definir_Resistance(Resistance);
    return r > P.ResistanceMinimum && ostra::Hasard::Rnd() < r;
}

double DistanceCapacitesSpeObjets(double x1, double y1, double x2, double y2) {
    const double dx = x1 - x2, dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

// Applies the object type used by character i since the last pass.
void Appliquer_Objet_Utilise(ClsJeuPerso& perso, ClsJeuParam& P) {
    auto& e = ostra::Etat();
    const int16_t U = perso.NumeroObjetUtilise;
    const int32_t i = perso.Numero;
    const int16_t s = perso.Definir_Niveau_CompetenceObjets(P.Objet_Competence(U));
    const int16_t effet = P.Objet_EffetAttaque(U);
    const int16_t portee = perso.Objet_Equipe_PorteeSup(s, static_cast<float>(P.Objet_PorteeUtilisation(U)));

    if (P.Objet_Invocation(U) >= 0) {
        const float quantite = P.Objet_Quantite(U);
        const int32_t n = e.Jeu != nullptr && e.Jeu->Regle_Invocations_Multiples()
                              ? perso.Objet_Equipe_BonusSup(s, quantite)
                              : ostra::VersEntier32(quantite);
        ModCapacitesSpe::Creer_Invocations(P.Objet_Invocation(U), n, i, effet, false,
                                           perso.Objet_Equipe_BonusSup(s, P.Objet_QuantiteMax(U)),
                                           P.Objet_InvocationIA_Fichier(U));
    }

    // The four gains, scaled by the skill and by how far the user's maxima are raised.
    const double gainsObjet[4] = {P.Objet_GainVie(U), P.Objet_GainEnergie(U), P.Objet_GainMagie(U), P.Objet_GainMoral(U)};
    double gains[4];
    for (int16_t k = 0; k < 4; ++k)
        gains[k] = perso.Objet_Equipe_BonusSup(s, static_cast<float>(gainsObjet[k])) * perso.Manger_Ressources_Coef(k);

    if (P.Objet_PorteeUtilisation(U) < 1) {
        if (P.Objet_SelfResurrection(U) != 0) ModCapacitesSpe::Ressusciter_Perso(i, effet);
        perso.RecuperationVie += gains[0];
        perso.RecuperationEnergie += gains[1];
        perso.RecuperationMagie += gains[2];
        perso.RecuperationMoral += gains[3];
        if (gains[0] > 0) NombreCapacitesSpeObjets(perso, gains[0], false, kSoin);
        if (P.Objet_Invocation(U) < 0) Effet(effet, perso, P);
    } else {
        ModCapacitesSpe::Appliquer_Effet_Zone(perso, P.Objet_CreerObjetAllie(U), P.Objet_CreerObjetEnnemi(U), portee,
                                              gains[0], gains[1], gains[2], gains[3], P.Objet_Resurrection(U),
                                              perso.Objet_Equipe_BonusSup(s, P.Objet_Quantite(U)), effet, s,
                                              P.Objet_AttaqueResistance(U));
    }

    if (P.Objet_Impot(U)) ModCapacitesSpe::Prelever_Impot(perso, P.Objet_Quantite(U), effet, portee);

    if (PasseResistance(perso, P.Objet_AttaqueResistance(U), P)) ModCapacitesSpe::Appliquer_Effet_Objet(perso, U, s, 0, i);

    perso.NumeroObjetUtilise = -1;
}

}  // namespace

void ModCapacitesSpe::Gerer_Capacites_Speciales() {
    auto& e = ostra::Etat();
    ClsJeuParam& P = ReglesCapacitesSpeObjets();
    // Characters appended during the pass wait for the next one.
    const int32_t dernier = e.Persos.Dernier();
    // Characters ahead whose fields are fetched (no effect otherwise): the pass does little for most
    // characters, so the fetch must start far enough ahead to cover a trip to memory.
    constexpr int32_t kAvance = 64;
    for (int32_t i = 0; i <= dernier; ++i) {
        if (i + kAvance <= dernier) {
            // The three fields are declared one after the other: one line, or two when they straddle one.
            const ClsJeuPerso& suivant = e.Persos(i + kAvance);
            const auto debut = reinterpret_cast<uintptr_t>(&suivant.NumeroProjectileLance);
            const auto fin = reinterpret_cast<uintptr_t>(&suivant.NumeroObjetUtilise);
            ostra::Precharger(&suivant.NumeroProjectileLance);
            if (debut / 64 != fin / 64) ostra::Precharger(&suivant.NumeroObjetUtilise);
        }
        ClsJeuPerso& perso = e.Persos(i);
        // A volley waits until the launcher's last projectiles have landed.
        if (perso.NumeroProjectileLance >= 0 && perso.ProjectileEnCours == 0) {
            Creer_Invocations(perso.NumeroProjectileLance, perso.NombreProjectiles, perso.Numero, perso.Effet_Attaque(),
                              true, 0, "");
            perso.NumeroProjectileLance = -1;
        }
        if (perso.NumeroObjetUtilise >= 0) Appliquer_Objet_Utilise(perso, P);
    }
}

void ModCapacitesSpe::Appliquer_Effet_Zone(ClsJeuPerso& Perso, int16_t ObjetAllie, int16_t ObjetEnnemi, int16_t Portee,
                                           double GainVie, double GainEnergie, double GainMagie, double GainMoral,
                                           int32_t Resurrection, int32_t NombreCibles, int16_t Effet_,
                                           int16_t Competence, int16_t Resistance) {
    auto& e = ostra::Etat();
    ClsJeuParam& P = ReglesCapacitesSpeObjets();
    // The diagonal of the map bounds every distance on it.
    const auto& monde = *e.Monde;
    const double diagonale = DistanceCapacitesSpeObjets(static_cast<double>(monde.Largeur) * monde.LargeurCase,
                                      static_cast<double>(monde.Hauteur) * monde.HauteurCase, 0, 0);
    std::set<int32_t> choisis;
    const int32_t tirages = NombreCibles < 1 ? 1 : NombreCibles;
    for (int32_t t = 0; t < tirages; ++t) {
        int32_t meilleur = -1;
        double dMeilleur = diagonale;
        bool allie = false;
        for (int32_t k = 0; k <= e.Persos.Dernier(); ++k) {
            if (k == Perso.Numero) continue;
            const ClsJeuPerso& c = e.Persos(k);
            const bool equipe = c.NumeroEquipe == Perso.NumeroEquipe;
            const bool eligible =
                (ObjetAllie >= 0 && c.Vivant() && equipe) || (ObjetEnnemi >= 0 && c.Vivant() && !equipe) ||
                (equipe && ((Resurrection > 0 && !c.Vivant() && !c.Invocation()) ||
                            (Resurrection == 0 && c.Vivant() && c.Definir_Vie() < c.Definir_MaxVie())));
            if (!eligible) continue;
            const double d = DistanceCapacitesSpeObjets(c.PositionX, c.PositionY, Perso.PositionX, Perso.PositionY);
            if (!(d < dMeilleur)) continue;
            if (PasseResistance(c, Resistance, P) && choisis.count(k) == 0) {
                meilleur = k;
                dMeilleur = d;
                allie = equipe;
            }
        }
        if (meilleur < 0 || Portee <= dMeilleur) return;

        ClsJeuPerso& cible = e.Persos(meilleur);
        if (!cible.Vivant() && Resurrection > 0) Ressusciter_Perso(meilleur, Effet_);
        if (GainVie + GainEnergie + GainMagie + GainMoral > 0) {
            cible.RecuperationVie += GainVie;
            cible.RecuperationEnergie += GainEnergie;
            cible.RecuperationMagie += GainMagie;
            cible.RecuperationMoral += GainMoral;
            if (GainVie > 0) NombreCapacitesSpeObjets(cible, GainVie, false, kSoin);
        }
        if (allie) Appliquer_Effet_Objet(cible, ObjetAllie, Competence, 1, Perso.Numero);
        else Appliquer_Effet_Objet(cible, ObjetEnnemi, Competence, 2, Perso.Numero);
        choisis.insert(meilleur);
        if (Effet_ >= 0) Effet(Effet_, cible, P);
    }
}

void ModCapacitesSpe::Appliquer_Effet_Objet(ClsJeuPerso& Cible, int16_t Objet, int16_t Competence, int16_t Mode,
                                            int32_t Proprietaire) {
    if (Objet < 0) return;
    ClsJeuParam& P = ReglesCapacitesSpeObjets();
    int16_t c = 0;
    switch (Mode) {
        case 0: c = P.Objet_CreerObjet(Objet); break;
        case 1: c = P.Objet_CreerObjetAllie(Objet); break;
        case 2: c = P.Objet_CreerObjetEnnemi(Objet); break;
        default: break;
    }
    if (c < 0) return;
    const int32_t duree = P.Objet_Duree(Objet);
    if (duree != 0) {
        const int32_t d = duree == -1 ? -1 : ostra::VersEntier32(Cible.Objet_Equipe_GainSup(Competence, static_cast<float>(duree)));
        int32_t proprietaire = Proprietaire;
        Cible.EffetTemp_Ajouter(c, d, -1, proprietaire);
        return;
    }
    const float quantite = P.Objet_Quantite(Objet);
    const int32_t n = quantite > 1 ? ostra::VersEntier32(quantite) : 1;
    // An object that finds no room in the inventory is lost.
    for (int32_t k = 0; k < n; ++k) Cible.Objet_Ajouter_Inventaire(c, P, true);
}

void ModCapacitesSpe::Prelever_Impot(ClsJeuPerso& Perso, float Taux, int16_t Effet_, int16_t Portee) {
    auto& e = ostra::Etat();
    ClsJeuParam& P = ReglesCapacitesSpeObjets();
    // The rate as the data wrote it (0.1, not the single-precision number nearest to it), so that a
    // share falling on a half rounds as the players count it.
    const double taux = ostra::Val(ostra::EcrireReel(Taux));
    double total = 0;
    const int32_t dernier = std::min(e.IndiceDernierPerso, e.Persos.Dernier());
    for (int32_t i = 0; i <= dernier; ++i) {
        if (i == Perso.Numero) continue;
        ClsJeuPerso& c = e.Persos(i);
        if (c.NumeroFief != Perso.NumeroFief) continue;
        if (c.Vivant() && ModCombat::Distance_Persos(c, Perso) <= Portee) {
            const double t = ostra::Arrondir(taux * c.Definir_Argent());
            c.Definir_Argent(c.Definir_Argent() - t);
            total += t;
            NombreCapacitesSpeObjets(c, -t, false, kVente);
        }
        if (!e.Maisons.Contient(i)) continue;
        ClsJeuBatiment& maison = e.Maisons(i);
        // A rate of 0 takes nothing from a house (and no house is worth the test).
        if (maison.Visible() && taux != 0 && maison.Argent >= 1.0 / taux &&
            DistanceCapacitesSpeObjets(maison.PositionX, maison.PositionY, Perso.PositionX, Perso.PositionY) <= Portee) {
            const double t = ostra::Arrondir(taux * maison.Argent);
            maison.Argent -= t;
            total += t;
            ostra::Etat().AffDegats->Ajouter_Degat(ostra::VersEntier32(maison.Largeur / 2.0 + maison.PositionX),
                                                   maison.PositionY, ostra::EcrireEntier(ostra::VersEntier64(-t)), false,
                                                   kVente);
        }
    }
    Perso.Definir_Argent(Perso.Definir_Argent() + total);
    Effet(Effet_, Perso, P);
    NombreCapacitesSpeObjets(Perso, total, true, kVente);
}

void ModCapacitesSpe::Ressusciter_Perso(int32_t Indice, int16_t Effet_) {
    auto& e = ostra::Etat();
    ClsJeuParam& P = ReglesCapacitesSpeObjets();
    ClsJeuPerso& p = e.Persos(Indice);
    // A use is checked when it is ordered and acts later in the tick: the castle's countdown may have
    // revived the character since. A second revival would count it twice among its fief's living.
    if (p.Vivant()) return;
    p.Vivant(true);
    p.Vie = 0.05 * p.Definir_MaxVie();
    p.RecuperationVie = 0.95 * p.Definir_MaxVie();
    if (Effet_ >= 0) Effet(Effet_, p, P);
}
