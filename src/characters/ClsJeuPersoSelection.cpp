// The selection of a character (money, resources and one object set aside), giving it to another
// character and dropping it on the ground. Nothing handed over is lost: what the receiver cannot hold
// stays with the giver, and a selected object that finds no room back in the inventory goes to the
// ground at the character's feet.
#include <algorithm>
#include <cmath>

#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "characters/LiensCarte.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"

namespace {


bool ObjetExisteJeuPersoSelection(int16_t n, const ClsJeuParam& p) { return n >= 0 && n < p.NombreObjets; }

bool PileExiste(int32_t tresor) { return ostra::Etat().LiensCarte->Tresor_Existe(tresor); }

// Puts the selected object back: into the inventory when it fits, else into pile `tresor` when it
// names one, else into a new pile at the character's position. An inseparable object never leaves
// its bearer: with no room it stays selected.
void Rendre_ObjetSelectionne(ClsJeuPerso& perso, int32_t tresor) {
    const int16_t n = perso.ObjetSelectionne;
    if (n < 0) return;
    const auto& etat = ostra::Etat();
    if (etat.Parametres == nullptr || !ObjetExisteJeuPersoSelection(n, *etat.Parametres)) {
        perso.ObjetSelectionne = -1;
        return;
    }
    const ClsJeuParam& p = *etat.Parametres;
    if (!perso.Objet_Ajouter_Inventaire(n, p, false)) {
        if (p.Objet_Inseparable(n)) return;
        if (PileExiste(tresor)) {
            ostra::Etat().LiensCarte->Tresor_Ajouter_Objet(tresor, n, p);
        } else {
            ostra::Etat().LiensCarte->Poser_Objet(perso.PositionX, perso.PositionY, n);
        }
    }
    perso.ObjetSelectionne = -1;
}

}  // namespace

bool ClsJeuPerso::Definir_ObjetSelectionne() const {
    if (ObjetSelectionne >= 0 || ArgentSelectionne > 0) return true;
    return RessourceSelectionne;
}

void ClsJeuPerso::Definir_ObjetSelectionne(bool Valeur) {
    if (Valeur) return;
    ArgentSelectionne = 0;
    std::fill(ressourcesSelectionnees_.begin(), ressourcesSelectionnees_.end(), 0.0);
    RessourceSelectionne = false;
    Rendre_ObjetSelectionne(*this, -1);
}

void ClsJeuPerso::Argent_Prendre(double Quantite, bool Maximum) {
    const double argent = Definir_Argent();
    const double valeur = Maximum ? ostra::Arrondir(argent) : std::min(ArgentSelectionne + Quantite, argent);
    if (valeur >= 1) ArgentSelectionne = valeur;
}

void ClsJeuPerso::Ressources_Prendre(int32_t Index, double Quantite, bool Maximum, bool Negatif) {
    if (Index < 0 || static_cast<size_t>(Index) >= ressourcesSelectionnees_.size()) return;
    double& selection = ressourcesSelectionnees_[static_cast<size_t>(Index)];
    if (Negatif) {
        selection = Maximum ? 0.0 : std::max(0.0, selection - Quantite);
        Ressources_Verifications();
        return;
    }
    const double porte = Definir_ressources(Index);
    const double montant = Maximum ? porte : std::min(Quantite, porte);
    if (montant >= 1) {
        selection += ostra::Arrondir(montant);
        RessourceSelectionne = true;
    }
}

void ClsJeuPerso::Ressources_Prendre_Tout() {
    for (size_t i = 0; i < ressourcesSelectionnees_.size(); ++i)
        Ressources_Prendre(static_cast<int32_t>(i), 0, true, false);
}

void ClsJeuPerso::Ressources_Verifications() {
    if (ArgentSelectionne > Definir_Argent()) ArgentSelectionne = Definir_Argent();
    RessourceSelectionne = false;
    for (size_t i = 0; i < ressourcesSelectionnees_.size(); ++i) {
        double& selection = ressourcesSelectionnees_[i];
        const double porte = Definir_ressources(static_cast<int32_t>(i));
        if (selection > porte) selection = porte < 1 ? 0.0 : porte;
        if (selection > 0) RessourceSelectionne = true;
    }
}

void ClsJeuPerso::Donner_Selection(ClsJeuPerso& Cible) {
    Ressources_Verifications();
    // Money the receiver cannot hold stays with the giver.
    const double place = std::max(0.0, ClsJeuPerso::ArgentMax - Cible.Definir_Argent());
    const double argent = std::clamp(ArgentSelectionne, 0.0, place);
    if (argent > 0) {
        Cible.Definir_Argent(Cible.Definir_Argent() + argent);
        Definir_Argent(Definir_Argent() - argent);
    }
    for (size_t r = 0; r < ressourcesSelectionnees_.size(); ++r) {
        const auto i = static_cast<int32_t>(r);
        const double room = std::max(0.0, Cible.Definir_MaxRessources(i) - Cible.Definir_ressources(i));
        const double q = std::min(ressourcesSelectionnees_[r], room);
        if (!(q > 0)) continue;
        Cible.Definir_ressources(i, Cible.Definir_ressources(i) + q);
        Definir_ressources(i, Definir_ressources(i) - q);
    }
    Definir_ObjetSelectionne(false);
}

void ClsJeuPerso::Ressources_Deposer_Sol(int32_t Tresor) {
    Ressources_Verifications();
    // A number that names no pile (callers pass −1 or a pile they have just made) gets a new pile at
    // the character's feet, so that nothing dropped vanishes.
    if (!PileExiste(Tresor)) Tresor = ostra::Etat().LiensCarte->Ajouter_Tresor(PositionX, PositionY);
    auto& carte = *ostra::Etat().LiensCarte;
    if (ArgentSelectionne > 0) {
        carte.Tresor_Ajouter_Argent(Tresor, ArgentSelectionne);
        Definir_Argent(Definir_Argent() - ArgentSelectionne);
    }
    for (size_t r = 0; r < ressourcesSelectionnees_.size(); ++r) {
        const double q = ressourcesSelectionnees_[r];
        if (!(q > 0)) continue;
        const auto i = static_cast<int32_t>(r);
        carte.Tresor_Ajouter_Ressource(Tresor, i, q);
        Definir_ressources(i, Definir_ressources(i) - q);
    }
    // The selected object goes back to the inventory, not to the pile, unless the inventory is full.
    ArgentSelectionne = 0;
    std::fill(ressourcesSelectionnees_.begin(), ressourcesSelectionnees_.end(), 0.0);
    RessourceSelectionne = false;
    Rendre_ObjetSelectionne(*this, Tresor);
    carte.Fusionner_Tresor(Tresor);
}
