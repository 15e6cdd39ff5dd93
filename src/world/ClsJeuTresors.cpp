/*
 * Keeps what a pile contains and its total worth, fortune_, in step. Changes of money, resources
 * and objects pass their difference in sale value to Definir_Fortune, which also picks the image
 * from the new total. Init comes first, since it sizes the resource array against which the
 * resource accessors check their index.
 */
#include "world/state/ClsJeuTresors.h"

#include <stdexcept>
#include <string>

#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"

namespace {

const ClsJeuParam& ReglesJeuTresors() {
    const auto& p = ostra::Etat().Parametres;
    if (p == nullptr) throw std::logic_error("ClsJeuTresors: the rules are not loaded");
    return *p;
}

}  // namespace

void ClsJeuTresors::Init(const ClsJeuParam& Parametres) {
    argent_ = 0;
    ressources_.assign(static_cast<size_t>(std::max<int16_t>(Parametres.NombreRessources, 0)), 0.0);
    objets_.Vider();
    fortune_ = 0;
    IndiceImage = 0;
}

void ClsJeuTresors::Ajouter_Objet(int16_t IndiceObjet, const ClsJeuParam& Parametres) {
    objets_.Add(IndiceObjet);
    Definir_Fortune(fortune_ + Parametres.Objet_PrixVente(IndiceObjet));
}

// Each amount is offered through the character's setter and read back, so the pile loses just what
// was taken: from 100 offered, a character that gains 30 leaves 70.
void ClsJeuTresors::Rammasser_Tresor(const ClsJeuParam& Parametres, ClsJeuPerso& Perso) {
    const double argent = Perso.Definir_Argent();
    Perso.Definir_Argent(argent + argent_);
    Definir_Argent(argent_ - (Perso.Definir_Argent() - argent));
    for (size_t r = 0; r < ressources_.size(); ++r) {
        const auto i = static_cast<int32_t>(r);
        const double avant = Perso.Definir_ressources(i);
        Perso.Definir_ressources(i, avant + ressources_[r]);
        Definir_ressources(i, ressources_[r] - (Perso.Definir_ressources(i) - avant));
    }
    // Found objects are new to their finder: one that wears what it gets puts them on.
    ostra::CollectionValeurs<int16_t> restes{"Objets du tresor"};
    // A refused object keeps its share of the fortune; the leftovers replace objets_ only after
    // the walk over it.
    for (int16_t objet : objets_) {
        if (Perso.Objet_Ajouter_Inventaire(objet, Parametres, true)) {
            Definir_Fortune(fortune_ - Parametres.Objet_PrixVente(objet));
        } else {
            restes.Add(objet);
        }
    }
    objets_ = std::move(restes);
}

std::string ClsJeuTresors::Nom(const ClsJeuParam& Parametres) const { return Parametres.Tresor_Nom(IndiceImage); }

// Money up to 1 and resources below 1 each still count as empty.
bool ClsJeuTresors::Vide() const {
    if (argent_ > 1 || objets_.Count() > 0) return false;
    for (double q : ressources_)
        if (q >= 1) return false;
    return true;
}

void ClsJeuTresors::Definir_Fortune(double Valeur) {
    fortune_ = Valeur;
    const auto& p = ReglesJeuTresors();
    // Searched from the top: with minima 0, 100 and 500, a fortune of 120 gives image 1. If no
    // minimum is reached, the image stays as it was.
    for (int16_t t = static_cast<int16_t>(p.NombreTresors - 1); t >= 0; --t) {
        if (p.Tresor_ValeurMin(t) <= fortune_) {
            IndiceImage = t;
            return;
        }
    }
}

void ClsJeuTresors::Definir_Argent(double Valeur) {
    // The difference needs the old amount, so argent_ is written last.
    Definir_Fortune(fortune_ + (Valeur - argent_));
    argent_ = Valeur;
}

double ClsJeuTresors::Definir_ressources(int32_t Index) const {
    if (Index < 0 || static_cast<size_t>(Index) >= ressources_.size()) return 0;
    return ressources_[static_cast<size_t>(Index)];
}

void ClsJeuTresors::Definir_ressources(int32_t Index, double Valeur) {
    if (Index < 0 || static_cast<size_t>(Index) >= ressources_.size()) return;
    auto& q = ressources_[static_cast<size_t>(Index)];
    // Going from 10 to 4 at a price of 3 lowers the fortune by 18; q must still hold the old
    // quantity here.
    Definir_Fortune(fortune_ + (Valeur - q) * ReglesJeuTresors().Ressources_PrixVente(Index));
    q = Valeur;
}
