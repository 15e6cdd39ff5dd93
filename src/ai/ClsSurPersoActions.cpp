// The character view of AI scripts: the actions. Each checks its own preconditions and answers whether
// it acted; none says whether the walk or the fight will succeed.
#include <limits>

#include "ai/ClsSurPerso.h"
#include "ai/ModIA.h"
#include "ai/ModIA2.h"
#include "characters/ActionsPerso.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuRessources.h"
#include "world/state/ClsJeuTresors.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"

namespace {
bool DansSurPersoActions(int64_t i, int64_t n) { return i >= 0 && i < n; }
}  // namespace

// TypeMaison counts from 0 and is used unshifted. Its range is tested before PeutConstruire_Maison
// and the size reads, which take it as an index.
bool ClsSurPerso::MaisonBatir(int32_t X, int32_t Y, int16_t TypeMaison) {
    auto& e = ostra::Etat();
    const ClsJeuParam& P = *e.Parametres;
    ClsJeuPerso* p = Agir();
    if (!p || !p->Vivant() || !DansSurPersoActions(TypeMaison, P.NombreTypeBatiments) || !e.Maisons.Contient(numero_)) return false;
    if (!p->PeutConstruire_Maison(TypeMaison, P)) return false;
    // Only code 0, free buildable ground, lets the work start. Bare ground where building is
    // forbidden gives 999 and is refused like an obstacle.
    if (ModIA::Detecter_Collision(numero_, X, Y, P.Batiment_Largeur(TypeMaison), P.Batiment_Hauteur(TypeMaison), false) != 0)
        return false;
    // The new house goes into the entry of the character's own index, the one Maison() and
    // Rentrer_Maison read.
    e.Maisons(numero_).Creer(X, Y, TypeMaison, numero_, P);
    return true;
}

bool ClsSurPerso::Aller_A(int32_t X, int32_t Y) {
    auto& e = ostra::Etat();
    ClsJeuPerso* p = Agir();
    if (!p || !e.Monde) return false;
    const ClsJeuMonde& m = *e.Monde;
    // The limits apply to the top left corner, so the character's size is taken off. A map of 100
    // squares of 32 pixels and a character 40 wide give 3160: X may go up to 3159. The product is
    // made in 64 bits so that a large map cannot overflow it.
    const int64_t largeur = static_cast<int64_t>(m.Largeur) * m.LargeurCase - p->Largeur;
    const int64_t hauteur = static_cast<int64_t>(m.Hauteur) * m.HauteurCase - p->Hauteur;
    if (X < 0 || Y < 0 || X >= largeur || Y >= hauteur) return false;
    p->Aller_A(X, Y);
    return true;
}

bool ClsSurPerso::Arreter() {
    ClsJeuPerso* p = Agir();
    if (!p) return false;
    p->Arreter();
    return true;
}

bool ClsSurPerso::Rentrer_Maison() {
    auto& e = ostra::Etat();
    ClsJeuPerso* p = Agir();
    if (!p || !e.Maisons.Contient(numero_) || !e.Maisons(numero_).Visible()) return false;
    p->Rentrer_Maison(e.Maisons(numero_), false);
    return true;
}

bool ClsSurPerso::Rentrer_Chateau() {
    auto& e = ostra::Etat();
    ClsJeuPerso* p = Agir();
    if (!p || !e.Chateaux.Contient(p->NumeroFief)) return false;
    p->Rentrer_Chateau(e.Chateaux(p->NumeroFief));
    // The call's outcome is read from the action it leaves, so a character that did not set off
    // for the castle answers false.
    return p->Action == ActionsPerso::RentrerChateau;
}

bool ClsSurPerso::Deplacement_Aleatoire() {
    if (!Agir()) return false;
    ModIA::Deplacement_Aleatoire(numero_);
    return true;
}

// True says that the behaviour was run for a living character, not that it found something to do.
bool ClsSurPerso::Comportement_Agressif() {
    ClsJeuPerso* p = Agir();
    if (!p || !p->Vivant()) return false;
    ModIA::Comportement_Agressif(numero_);
    return true;
}

bool ClsSurPerso::Comportement_Berserk() {
    ClsJeuPerso* p = Agir();
    if (!p || !p->Vivant()) return false;
    ModIA::Comportement_Berserk(numero_);
    return true;
}

// The search only tells whether there is a target; its result is not handed on. The attack
// receives the character's index and the four flags.
bool ClsSurPerso::Attaquer_Perso_Proche(bool EnvoyerSoldats, bool Ctrl, bool Shift, bool Alt) {
    ClsJeuPerso* p = Agir();
    if (!p || !p->Vivant() || ModIA::Chercher_Perso_Proche(numero_, -1, -1) < 0) return false;
    ModIA::Attaquer_Perso_Proche(numero_, EnvoyerSoldats, Ctrl, Shift, Alt);
    return true;
}

// The test is on a negative result because 0 is the index of a real house.
bool ClsSurPerso::Attaquer_Maison_Proche(bool EnvoyerSoldats, bool Ctrl, bool Shift, bool Alt) {
    ClsJeuPerso* p = Agir();
    if (!p || !p->Vivant() || ModIA::Chercher_Maison_Proche(numero_) < 0) return false;
    ModIA::Attaquer_Maison_Proche(numero_, EnvoyerSoldats, Ctrl, Shift, Alt);
    return true;
}

bool ClsSurPerso::Attaquer_Chateau_Proche(bool EnvoyerSoldats, bool Ctrl, bool Shift, bool Alt) {
    ClsJeuPerso* p = Agir();
    if (!p || !p->Vivant() || ModIA::Chercher_Chateau_Proche(numero_) < 0) return false;
    ModIA::Attaquer_Chateau_Proche(numero_, EnvoyerSoldats, Ctrl, Shift, Alt);
    return true;
}

bool ClsSurPerso::Aller_Ressource(int32_t TypeRessource) {
    auto& e = ostra::Etat();
    ClsJeuPerso* p = Agir();
    if (!p || !p->Vivant()) return false;
    // No deposit has an appearance beyond 16 bits: such a type finds none.
    if (TypeRessource < std::numeric_limits<int16_t>::min() || TypeRessource > std::numeric_limits<int16_t>::max())
        return false;
    // The range test above makes this narrowing exact. Without it 65537 would become 1 and send
    // the character to another kind of deposit.
    ModIA::Aller_Ressource_Proche(numero_, static_cast<int16_t>(TypeRessource));
    // Three things must hold: the character is walking to a deposit, that deposit exists, and it
    // is of the kind asked for. The last one rules out a walk towards another kind, and Contient
    // must come before the read.
    return p->Action == ActionsPerso::AllerRessource && e.Ressources.Contient(p->IndiceRessource) &&
           e.Ressources(p->IndiceRessource).Apparence == TypeRessource;
}

// True needs at least one treasure in the world, wherever it lies.
bool ClsSurPerso::Ramasser_Tresor_Proche() {
    ClsJeuPerso* p = Agir();
    if (!p || !p->Vivant() || ostra::Etat().Tresors.Count() == 0) return false;
    ModIA::Ramasser_Tresor_Proche(numero_);
    return true;
}

bool ClsSurPerso::Fabriquer_Ressource(int16_t TypeRessource, double Quantite) {
    auto& e = ostra::Etat();
    const ClsJeuParam& P = *e.Parametres;
    ClsJeuPerso* p = Agir();
    if (!p || !p->Vivant() || !DansSurPersoActions(TypeRessource - 1, P.NombreRessources)) return false;
    const auto r = static_cast<int16_t>(TypeRessource - 1);
    // A character without a fief is treated as being in the first epoch, 0, so it can still make
    // what that epoch allows.
    const int16_t epoque = e.Fiefs.Contient(p->NumeroFief) ? e.Fiefs(p->NumeroFief).Epoque : int16_t{0};
    // Resource epochs are compared with the fief's as they stand: a resource of epoch 2 needs a
    // fief at 2 or more.
    if (epoque < P.Ressources_Epoque(r)) return false;
    ModIA2::Fabriquer_Ressource(numero_, r, Quantite);
    return true;
}

// Secret objects are refused at every epoch. An object of epoch 3 needs a fief whose stored epoch
// is at least 2.
bool ClsSurPerso::Fabriquer_Objet(int16_t TypeObjet, int16_t Quantite) {
    auto& e = ostra::Etat();
    const ClsJeuParam& P = *e.Parametres;
    ClsJeuPerso* p = Agir();
    if (!p || !p->Vivant() || !DansSurPersoActions(TypeObjet - 1, P.NombreObjets)) return false;
    const auto o = static_cast<int16_t>(TypeObjet - 1);
    const int16_t epoque = e.Fiefs.Contient(p->NumeroFief) ? e.Fiefs(p->NumeroFief).Epoque : int16_t{0};
    // Objects count their epochs from 1, fiefs from 0.
    if (P.Objet_Secret(o) || epoque < P.Objet_Epoque(o) - 1) return false;
    ModIA2::Fabriquer_Objet(numero_, o, Quantite);
    return true;
}

// Equips the first matching object of the bag, one per call. Returning at once means the loop does
// not depend on what equipping does to the slots.
bool ClsSurPerso::Objet_SEquiper(int16_t TypeObjet) {
    ClsJeuPerso* p = Agir();
    if (!p) return false;
    for (int16_t k = 0; k < p->Nombre_Objets_Inventaire(); ++k) {
        if (p->Objet_Inventaire_Actif(k) && p->Objet_Inventaire_Type(k) == TypeObjet - 1) {
            p->Objet_Equiper(k, *ostra::Etat().Parametres, true, false);
            return true;
        }
    }
    return false;
}

// PersoCible is here the receiver and hides the member of that name; the character's target is not
// read. Every test comes before Ressources_Prendre, so a refusal leaves the giver's stock
// untouched.
void ClsSurPerso::Donner_Ressource(int16_t Indice, double Quantite, int32_t PersoCible, bool Max) {
    auto& e = ostra::Etat();
    ClsJeuPerso* p = Agir();
    if (!p || !e.Persos.Contient(PersoCible) || Indice < 1 || Indice > p->Nombre_CompetencesRessources()) return;
    const ClsJeuPerso& c = e.Persos(PersoCible);
    if (!c.Visible() || !c.Vivant()) return;
    p->Ressources_Prendre(Indice - 1, Quantite, Max, false);
    p->Aller_Donner(PersoCible);
}
