// Creature modes: fixed behaviours chosen by a creature's IA_Berserk, run on every tick by the movement
// pass for living creatures (and by soldiers of attitude 4 and scripts).
#include <cmath>
#include <string>

#include "ai/ModIA.h"
#include "ai/ModIAInterne.h"
#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "characters/ModCapacitesSpe.h"
#include "characters/ModCombat.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/NombresFlottants.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

namespace ModIA {

using namespace interne;

namespace {

constexpr int32_t kRayonGarde = 128;
constexpr double kPorteeGardeDuCorps = 384;

// Modes 0 and 1: the nearest enemy character, else castle, else house. A kamikaze that finds nothing
// vanishes. `finCombat` is the house guard's variant, whose last step tests combat rather than walking.
void Chaine_Agressive(int32_t i, ClsJeuPerso& p, bool finCombat) {
    Attaquer_Perso_Proche(i, false, false, false, false);
    if (!p.EnCombat()) Attaquer_Chateau_Proche(i, false, false, false, false);
    if (!p.EnCombat()) Attaquer_Maison_Proche(i, false, false, false, false);
    if (!p.EnCombat() && p.Kamikaze) {
        Tracer(i, "berserk.kamikaze.disparait");
        p.Vivant(false);
        return;
    }
    // Wandering is for a creature with nothing to fight: one that stands at its target keeps it.
    if (p.EnCombat()) return;
    if (finCombat || !p.EnDeplacement) Deplacement_Aleatoire(i);
}

void Garde_Du_Corps(int32_t i, ClsJeuPerso& p) {
    if (p.EnCombat()) return;
    ClsJeuPerso* chef = Chef(p);
    if (chef == nullptr) {
        // Nobody to guard: it fights for itself.
        Chaine_Agressive(i, p, false);
        return;
    }
    const int32_t c = Chercher_Perso_Proche(i, -1, -1);
    auto& e = ostra::Etat();
    if (c >= 0 && ModCombat::Distance_Persos(*chef, e.Persos(c)) < kPorteeGardeDuCorps) {
        Tracer(i, "berserk.garde.attaque", [&] { return "cible=" + std::to_string(c); });
        p.Attaquer_Perso(c);
    } else {
        Tourner_Autour(i, *chef, kRayonGarde);
    }
}

void Ressusciteur(int32_t i, ClsJeuPerso& p) {
    auto& e = ostra::Etat();
    const bool trouve = Rejoindre_Allie_Proche(i, false, true);
    if (trouve) {
        if (p.EnDeplacement) return;
        if (e.Parametres->Race_AutoResurrection(p.Race)) {
            Tracer(i, "berserk.resurrection", [&] { return "allie=" + std::to_string(p.IndicePerso); });
            ModCapacitesSpe::Ressusciter_Perso(p.IndicePerso, p.Effet_Attaque());
        }
        if (p.Kamikaze) p.Vivant(false);
        return;
    }
    if (ClsJeuPerso* chef = Chef(p))
        Tourner_Autour(i, *chef, kRayonGarde);
    else if (!p.EnDeplacement)
        Deplacement_Aleatoire(i);  // no chief to stay by: it roams until someone falls
}

void Collecteur(int32_t i, ClsJeuPerso& p) {
    ClsJeuPerso* chef = Chef(p);
    if (chef != nullptr && chef->Vivant() && p.Definir_Argent() > 0) {
        Tracer(i, "berserk.collecteur.donne", [&] { return "argent=" + Nombre(p.Definir_Argent()); });
        p.ArgentSelectionne = p.Definir_Argent();
        p.Ressources_Prendre_Tout();
        p.Objet_Prendre_Premier();
        p.Aller_Donner(p.NumeroChef);
    }
    // A hand-over starts its walk only at the movement pass: it is not replaced by a treasure or a
    // wander in the same tick.
    if (p.Action == ActionsPerso::AllerDonner) return;
    if (!p.EnDeplacement) Ramasser_Tresor_Proche(i);
    if (!p.EnDeplacement) Deplacement_Aleatoire(i);
}

// Its own resource (PerteRessourceIndice) when it holds less than it wants.
bool Manque_Ressource(const ClsJeuPerso& p) {
    return p.PerteRessourceIndice >= 0 && p.Definir_ressources(p.PerteRessourceIndice) < p.PerteRessourceQuantite;
}

void Garde_Maison(int32_t i, ClsJeuPerso& p) {
    auto& e = ostra::Etat();
    const ClsJeuParam& P = *e.Parametres;
    if (p.Inactif() && p.Definir_Vie() < p.Definir_MaxVie() && p.IA_Manger) {
        p.Recuperer_AutoVie();
        if (!p.EnCombat() && p.Inactif()) Recolter_Pour_Vie(i);
    }
    if (p.Inactif() && Manque_Ressource(p)) {
        if (Est_Pauvre(i)) {
            Aller_Recolter(i, p.PerteRessourceIndice);
        } else {
            auto& ia = IA();
            if (Chercher_Fournisseur(p, i, p.PerteRessourceIndice, 0, 0, ia.Indice)) {
                if (ia.Indice >= 0) Aller_Maison(i, ia.Indice);
            } else {
                Aller_Recolter(i, p.PerteRessourceIndice);
            }
        }
    }
    if (!p.Inactif()) return;
    ClsJeuBatiment& maison = e.Maisons(i);
    if (!maison.Visible()) {
        Chaine_Agressive(i, p, true);
        return;
    }
    if (!p.DansSaMaison) {
        p.Rentrer_Maison(maison, false);
        return;
    }
    const int16_t arme = p.Objet_Equipes_Type(0);
    if (!p.Objet_Equipes_Actif(0) || arme < 0 || P.Objet_BonusPorteeAttaque(arme) == 0) Equiper_Meilleurs_Objets(i);
    if (p.Attaque == p.Definir_MaxAttaque() && p.ProjectileEnCours == 0) {
        Tirer_Perso_Proche(i);
        if (maison.Definir_Vie() < maison.MaxVie && p.Inactif()) p.Rentrer_Maison(maison, false);
    }
}

void Marchand(int32_t i, ClsJeuPerso& p) {
    auto& e = ostra::Etat();
    if (p.Inactif() && Manque_Ressource(p)) Aller_Recolter(i, p.PerteRessourceIndice);
    if (!p.Inactif()) return;
    ClsJeuBatiment& maison = e.Maisons(i);
    if (p.Definir_Vie() < p.Definir_MaxVie()) {
        if (p.IA_Manger) p.Recuperer_AutoVie();
        if (!p.EnCombat() && p.Inactif()) Recolter_Pour_Vie(i);
        return;
    }
    if (!maison.Visible()) {
        Tracer(i, "berserk.marchand.disparait");
        p.Vivant(false);
        return;
    }
    if (maison.Definir_Vie() < maison.MaxVie) {
        if (Tirage() < 0.01) p.Rentrer_Maison(maison, false);
        return;
    }
    if (p.DansSonChateau || p.DansUneMaison) {
        // Paid by the length of the trip from its house.
        const double gain =
            ostra::Int(ModCombat::Distance_Points(maison.PositionX, maison.PositionY, p.PositionX, p.PositionY) / 12);
        const std::string texte = std::to_string(static_cast<int64_t>(gain));
        Tracer(i, "berserk.marchand.paye", [&] { return "gain=" + texte; });
        p.Definir_Argent(p.Definir_Argent() + gain);
        e.AffDegats->Ajouter_Degat(ostra::VersEntier32(p.PositionX + p.Largeur / 2.0), p.PositionY, texte, false, 2);
        if (ClsJeuPerso* chef = Chef(p); chef != nullptr && chef->Vivant()) {
            chef->Definir_Argent(chef->Definir_Argent() + gain);
            e.AffDegats->Ajouter_Degat(ostra::VersEntier32(chef->PositionX + chef->Largeur / 2.0), chef->PositionY,
                                       texte, false, 2);
        }
        p.Rentrer_Maison(maison, false);
        return;
    }
    if (p.DansSaMaison) {
        if (Tirage() >= 0.005) return;
        const bool aFief = e.Fiefs.Contient(p.NumeroFief);
        const int32_t m = aFief ? e.Fiefs(p.NumeroFief).Marches.Count() : 0;
        const bool chateau = e.Chateaux.Contient(p.NumeroFief) && e.Chateaux(p.NumeroFief).Visible();
        if (Tirage() <= 1.0 / (m + 1) && chateau) {
            Tracer(i, "berserk.marchand.chateau");
            p.Rentrer_Chateau(e.Chateaux(p.NumeroFief));
            return;
        }
        // With no market and no castle standing there is nowhere to go: it stays home.
        if (m == 0) return;
        const int32_t k = static_cast<int32_t>(ostra::Int(Tirage() * m)) + 1;
        const int32_t h = e.Fiefs(p.NumeroFief).Marches(std::min(k, m));
        if (h == i || !e.Fiefs(p.NumeroFief).Marche_Ouvert(h)) return;
        Tracer(i, "berserk.marchand.marche", [&] { return "maison=" + std::to_string(h); });
        p.Aller_Maison(e.Maisons(h), Tirage() < 0.1);
        return;
    }
    p.Rentrer_Maison(maison, false);
}

}  // namespace

void Comportement_Berserk(int32_t i) {
    ClsJeuPerso& p = ostra::Etat().Persos(Assurer(i));
    if (p.EnCombat() && p.Longueur_Pas != 0) return;
    switch (p.IA_Berserk()) {
        case 0:
        case 1: Chaine_Agressive(i, p, false); break;
        case 2: Garde_Du_Corps(i, p); break;
        case 3: Ressusciteur(i, p); break;
        case 4: Collecteur(i, p); break;
        case 5: Garde_Maison(i, p); break;
        case 6: Marchand(i, p); break;
        default: break;
    }
}

}  // namespace ModIA
