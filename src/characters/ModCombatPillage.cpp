// Pillage: the loot of a dead character, of a destroyed house, and the contents of a demolished house.
// Whatever does not fit the one who takes it (money past its purse, resources past its capacity,
// objects past its inventory) stays on the ground in a treasure pile rather than vanishing.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/Hasard.h"
#include "base/Rectangles.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "characters/LiensCarte.h"
#include "characters/ModCombat.h"
#include "characters/ModCombatInterne.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/AnnoncesPairs.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuTresors.h"

namespace ModCombat {

using namespace interne;

namespace {

// A treasure pile centred on a rectangle, laid on the ground when first needed.
class Tas {
public:
    Tas(int32_t X, int32_t Y, int32_t Largeur, int32_t Hauteur)
        : x_(ostra::VersEntier32(Largeur / 2.0 + X - ClsJeuTresors::Largeur / 2.0)),
          y_(ostra::VersEntier32(Hauteur / 2.0 + Y - ClsJeuTresors::Hauteur / 2.0)) {}

    ClsJeuTresors& Pile() {
        if (indice_ == 0) indice_ = ostra::Etat().LiensCarte->Ajouter_Tresor(x_, y_);
        return ostra::Etat().Tresors(indice_);
    }
    void Argent(double Montant) {
        if (Montant > 0) Pile().Definir_Argent(Pile().Definir_Argent() + Montant);
    }
    void Ressource(int32_t Indice, double Quantite) {
        if (Quantite > 0) Pile().Definir_ressources(Indice, Pile().Definir_ressources(Indice) + Quantite);
    }
    void Objet(int16_t Type) { Pile().Ajouter_Objet(Type, *ostra::Etat().Parametres); }

    // An empty pile goes; with Fusionner a pile that overlaps another joins it.
    void Ranger(bool Fusionner) {
        if (indice_ == 0) return;
        if (ostra::Etat().Tresors(indice_).Vide()) ostra::Etat().LiensCarte->Supprimer_Tresor(indice_);
        else if (Fusionner) ostra::Etat().LiensCarte->Fusionner_Tresor(indice_);
        else ostra::Etat().Annonces->Tresor_Apparence(indice_);  // the clients got it empty
        indice_ = 0;
    }

private:
    int32_t x_;
    int32_t y_;
    int32_t indice_ = 0;
};

// Money to Perso, what its purse cannot hold to the pile.
void Donner_Argent(ClsJeuPerso& Perso, double Montant, Tas& tas) {
    const double avant = Perso.Definir_Argent();
    Perso.Definir_Argent(Montant + avant);
    tas.Argent(Montant - (Perso.Definir_Argent() - avant));
}

// Resource to Perso, what it cannot carry to the pile.
void Donner_Ressource(ClsJeuPerso& Perso, int32_t Indice, double Quantite, Tas& tas) {
    const double avant = Perso.Definir_ressources(Indice);
    Perso.Definir_ressources(Indice, Quantite + avant);
    tas.Ressource(Indice, Quantite - (Perso.Definir_ressources(Indice) - avant));
}

// An object to Perso's inventory, to the pile when it is full.
void Donner_Objet(ClsJeuPerso& Perso, int16_t Type, Tas& tas) {
    if (!Perso.Objet_Ajouter_Inventaire(Type, *ostra::Etat().Parametres, true)) tas.Objet(Type);
}

// The made objects a workshop stocks, kind by kind: Faire(k, units of kind k).
template <class F>
void Pour_Chaque_Stock_Objet(const ClsJeuBatiment& B, F&& Faire) {
    const ClsJeuParam& p = *ostra::Etat().Parametres;
    if (!(B.Definir_Stock() > 0) || !B.Fabrique) return;
    // Every kind the house stocks, the last one included.
    const int32_t kinds = std::min<int32_t>(B.Definir_Nombre_Stock_Objet() + 1, p.Batiment_NombreObjetsFabriques(B.TypeBatiment));
    for (int32_t k = 0; k < kinds; ++k) {
        const double stock = B.Stock_Objets(k);
        if (stock > 0) Faire(static_cast<int16_t>(k), ostra::VersEntier32(stock));
    }
}

// The resource a shop stores, -1 when it stores none.
int32_t Ressource_Magasin(const ClsJeuBatiment& B) {
    const ClsJeuParam& p = *ostra::Etat().Parametres;
    if (!(B.Definir_Stock() > 0) || !B.Magasin) return -1;
    const int32_t r = p.Batiment_RessourceFabrique(B.TypeBatiment);
    return r >= 0 && r < p.NombreRessources ? r : -1;
}

}  // namespace

void Piller_Perso_Mort(ClsJeuPerso& K, ClsJeuPerso& V) {
    auto& e = ostra::Etat();
    const ClsJeuParam& p = *e.Parametres;
    const ReglagesCombat& r = Reglages();

    if (V.Action == ActionsPerso::AttaquerPerso && V.IndicePerso != K.Numero && e.Persos.Contient(V.IndicePerso)) {
        ClsJeuPerso& U = e.Persos(V.IndicePerso);
        if (U.NumeroEquipe == K.NumeroEquipe) {
            U.Definir_Commentaires("");
            Dire(U, 14);
        }
    }

    // A victim that is its own killer (a poison with no poisoner left) takes nothing from itself: its
    // loot goes into the pile, as any death far from its killer.
    const bool touche = &K != &V && ostra::Rectangles_Se_Touchent(K.PositionX, K.PositionY, K.Largeur, K.Hauteur, V.PositionX, V.PositionY,
                                             V.Largeur, V.Hauteur);
    Tas tas(V.PositionX, V.PositionY, V.Largeur, V.Hauteur);
    if (!touche) tas.Pile();

    const double argent = r.CoefPillageArgentPersoMort * V.Definir_Argent();
    if (touche) Donner_Argent(K, argent, tas);
    else tas.Argent(argent);
    V.Definir_Argent(static_cast<double>(1.0f - r.CoefPillageArgentPersoMort) * V.Definir_Argent());

    for (int32_t i = 0; i < p.NombreRessources; ++i) {
        const double part = r.CoefPillageRessourcesPersoMort * V.Definir_ressources(i);
        if (touche) Donner_Ressource(K, i, part, tas);
        else tas.Ressource(i, part);
        V.Definir_ressources(i, static_cast<double>(1.0f - r.CoefPillageRessourcesPersoMort) * V.Definir_ressources(i));
    }

    // One unit of each slot may be taken; a taken object is passed on or destroyed.
    const auto prendre = [&](bool actif, bool indestructible, int16_t type, auto&& detruire) {
        if (!actif) return;
        if (!(ostra::Hasard::Rnd() < r.CoefPillageObjetsPersoMort) || indestructible) return;
        if (ostra::Hasard::Rnd() > r.CoefDestructionObjets) {
            if (touche) Donner_Objet(K, type, tas);
            else tas.Objet(type);
        }
        detruire();
    };
    for (int16_t i = 0; i < p.PersosNombreObjetsEquipes; ++i)
        prendre(V.Objet_Equipes_Actif(i), V.Objet_Equipes_Indestructible(i), V.Objet_Equipes_Type(i),
                [&V, i] { V.Objet_Equipes_Detruire(i); });
    for (int16_t i = 0; i < p.PersosNombreObjetsInventaire; ++i)
        prendre(V.Objet_Inventaire_Actif(i), V.Objet_Inventaire_Indestructible(i), V.Objet_Inventaire_Type(i),
                [&V, i] { V.Objet_Inventaire_Detruire(i); });

    tas.Ranger(true);

    const int16_t tombe = p.Race_Tombe(V.Race);
    if (tombe >= 0) {
        std::string nom = "&" + V.Nom + " (" + p.EtiquetteNiveau + " " +
                          ostra::EcrireEntier(static_cast<int64_t>(std::floor(V.Niveau()))) + ")";
        nom += V.Feminin ? p.EtiquetteTombeFeminin : p.EtiquetteTombeMasculin;
        nom += K.Nom;
        ostra::Etat().LiensCarte->Ajouter_Decor(tombe, V.PositionX, V.PositionY, nom);
    }
}

void Piller_Maison(ClsJeuBatiment& B) {
    const ClsJeuParam& p = *ostra::Etat().Parametres;
    const ReglagesCombat& r = Reglages();
    Tas tas(B.PositionX, B.PositionY, B.Largeur, B.Hauteur);
    tas.Pile();
    // Each share the pile takes leaves the house: the rest stays in the ruin, where the owner's
    // demolition or a new house on the spot hands it back, as a dead character keeps what its killer
    // did not take. Taken and kept, nothing is counted twice and nothing vanishes in the fire.
    const double argent = r.CoefPillageArgentMaison * B.Argent;
    tas.Argent(argent);
    const int32_t ressource = Ressource_Magasin(B);
    const double stock = ressource >= 0 ? r.CoefPillageRessourcesMaison * B.Definir_Stock() : 0.0;
    if (ressource >= 0) tas.Ressource(ressource, stock);
    Pour_Chaque_Stock_Objet(B, [&](int16_t k, int32_t unites) {
        int32_t pris = 0;
        for (int32_t j = 0; j < unites; ++j) {
            if (r.CoefPillageObjetsMaison > ostra::Hasard::Rnd()) {
                tas.Objet(p.Batiment_ObjetFabrique(B.TypeBatiment, k));
                ++pris;
            }
        }
        B.Stock_Objets(k, std::max(0.0, B.Stock_Objets(k) - pris));
    });
    // What the owner put away in its house is its own, not the shop's goods: all of it lies in the
    // pile, where its owner can reach it (no draw, so the draws of the goods are those they always were).
    for (int16_t k = 0; k < B.Definir_Nombre_Objet_Inventaire(); ++k) {
        const int16_t type = B.Definir_ObjetsInventaire(k);
        if (type < 0) continue;
        tas.Objet(type);
        B.Definir_ObjetsInventaire(k, -1);
    }
    // The made objects are counted against the stock above: it leaves the house last.
    B.Argent -= argent;
    if (ressource >= 0) B.Definir_Stock(B.Definir_Stock() - stock);
    tas.Ranger(true);
}

void Vider_Maison_Demolie(ClsJeuPerso& O, ClsJeuBatiment& B) {
    const ClsJeuParam& p = *ostra::Etat().Parametres;
    // A dead summoned creature takes nothing back: it is not there to carry it, and what its house
    // held lies where the house stood, within everybody's reach.
    const bool touche = !(O.Invocation() && !O.Vivant()) &&
                        ostra::Rectangles_Se_Touchent(O.PositionX, O.PositionY, O.Largeur, O.Hauteur, B.PositionX,
                                                      B.PositionY, B.Largeur, B.Hauteur);
    Tas tas(B.PositionX, B.PositionY, B.Largeur, B.Hauteur);
    if (!touche) tas.Pile();

    if (touche) Donner_Argent(O, B.Argent, tas);
    else tas.Argent(B.Argent);
    B.Argent = 0;

    const int32_t ressource = Ressource_Magasin(B);
    if (ressource >= 0) {
        if (touche) Donner_Ressource(O, ressource, B.Definir_Stock(), tas);
        else tas.Ressource(ressource, B.Definir_Stock());
        B.Definir_Stock(0);
    }

    Pour_Chaque_Stock_Objet(B, [&](int16_t k, int32_t unites) {
        const int16_t type = p.Batiment_ObjetFabrique(B.TypeBatiment, k);
        for (int32_t j = 0; j < unites; ++j) {
            if (touche) {
                const double avant = B.Stock_Objets(k);
                O.Objet_Ramasser_Maison(k, B, p, 1);
                if (B.Stock_Objets(k) < avant) continue;
            }
            tas.Objet(type);
        }
        B.Stock_Objets(k, 0);
    });

    for (int16_t k = 0; k < B.Definir_Nombre_Objet_Inventaire(); ++k) {
        const int16_t type = B.Definir_ObjetsInventaire(k);
        if (type < 0) continue;
        if (touche) Donner_Objet(O, type, tas);
        else tas.Objet(type);
        B.Definir_ObjetsInventaire(k, -1);
    }

    // A pile left by a demolition stays where it is, apart from the other piles.
    tas.Ranger(false);
}

namespace {

// Everything Perso holds (money, resources, the object at its cursor, equipment, every unit of its
// inventory) to Receveur, or into the pile where Perso stands without one or for what it cannot hold.
void Remettre_Biens(ClsJeuPerso& Perso, ClsJeuPerso* Receveur) {
    const ClsJeuParam& p = *ostra::Etat().Parametres;
    Tas tas(Perso.PositionX, Perso.PositionY, Perso.Largeur, Perso.Hauteur);
    const auto objet = [&](int16_t type) {
        if (Receveur != nullptr) Donner_Objet(*Receveur, type, tas);
        else tas.Objet(type);
    };
    if (Receveur != nullptr) Donner_Argent(*Receveur, Perso.Definir_Argent(), tas);
    else tas.Argent(Perso.Definir_Argent());
    Perso.Definir_Argent(0);
    for (int32_t i = 0; i < p.NombreRessources; ++i) {
        if (Receveur != nullptr) Donner_Ressource(*Receveur, i, Perso.Definir_ressources(i), tas);
        else tas.Ressource(i, Perso.Definir_ressources(i));
        Perso.Definir_ressources(i, 0);
    }
    if (Perso.ObjetSelectionne >= 0) {
        objet(Perso.ObjetSelectionne);
        Perso.ObjetSelectionne = -1;
    }
    Perso.Definir_ObjetSelectionne(false);
    for (int16_t i = 0; i < Perso.Nombre_Objets_Equipes(); ++i)
        if (Perso.Objet_Equipes_Actif(i)) objet(Perso.Objet_Equipes_Type(i));
    for (int16_t i = 0; i < Perso.Nombre_Objets_Inventaire(); ++i) {
        if (!Perso.Objet_Inventaire_Actif(i)) continue;
        // Every unit of a stack.
        for (int32_t n = std::max<int32_t>(Perso.Objet_Inventaire_Nombre(i), 1); n > 0; --n) objet(Perso.Objet_Inventaire_Type(i));
    }
    Perso.Objet_Equipes_Vider_Tout();
    Perso.Objet_Inventaire_Vider_Tout();
    tas.Ranger(true);
}

}  // namespace

void Laisser_Biens(ClsJeuPerso& Perso) { Remettre_Biens(Perso, nullptr); }

void Rendre_Biens_Invocation(ClsJeuPerso& Creature) {
    auto& e = ostra::Etat();
    if (!Creature.Invocation() || Creature.Vivant()) return;
    if (e.Maisons.Contient(Creature.Numero) && e.Maisons(Creature.Numero).Visible()) return;
    // The kit is the summon's gift, not something anyone earned: handing it on would make every
    // summon a source of free objects.
    Creature.Retirer_Equipement_Depart();
    // Most are empty: a projectile's slot after its flight, or one already handed on at an earlier pass.
    const ClsJeuParam& p = *e.Parametres;
    bool porte = Creature.Definir_Argent() > 0 || Creature.ObjetSelectionne >= 0;
    for (int32_t i = 0; i < p.NombreRessources && !porte; ++i) porte = Creature.Definir_ressources(i) > 0;
    for (int16_t i = 0; i < Creature.Nombre_Objets_Equipes() && !porte; ++i) porte = Creature.Objet_Equipes_Actif(i);
    for (int16_t i = 0; i < Creature.Nombre_Objets_Inventaire() && !porte; ++i) porte = Creature.Objet_Inventaire_Actif(i);
    if (!porte) return;
    ClsJeuPerso* chef = nullptr;
    if (Creature.NumeroChef != Creature.Numero && e.Persos.Contient(Creature.NumeroChef)) {
        ClsJeuPerso& c = e.Persos(Creature.NumeroChef);
        if (c.Vivant() && !c.Invocation()) chef = &c;
    }
    Remettre_Biens(Creature, chef);
}

}  // namespace ModCombat
