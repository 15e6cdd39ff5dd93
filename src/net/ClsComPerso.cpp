/*
 * Keeps the lists of the per-character memory at the right length, so that a comparison finds an
 * entry for each index it asks about. Init must run first to size them from the rules; after that
 * the header's accessors go through Entree, which lengthens a list on demand. The appearance and
 * stock lists are also resized when their count or the house's type is stored.
 */
#include "net/ClsComPerso.h"

#include <stdexcept>

#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"

// Growing may reallocate the list, so a reference got earlier from the same list must not be kept
// across a call with a higher index.
template <class T>
ClsComPerso::S<T>& ClsComPerso::Entree(std::vector<S<T>>& liste, int32_t k) {
    if (k < 0 || k >= ostra::NombreMaxElements) {
        throw std::out_of_range("ClsComPerso: entry " + std::to_string(k) + " outside its list");
    }
    if (static_cast<size_t>(k) >= liste.size()) liste.resize(static_cast<size_t>(k) + 1);
    return liste[static_cast<size_t>(k)];
}

void ClsComPerso::Init(const ClsJeuParam& p) {
    *this = ClsComPerso{};
    // A negative count would become a huge size_t; with 0 services, NombreServices - 1 gives -1
    // and so an empty list.
    const auto n = [](int32_t compte) { return static_cast<size_t>(compte > 0 ? compte : 0); };
    decalageX_.resize(5);
    decalageY_.resize(5);
    avantPlan_.resize(5);
    caracSpeciales_.resize(n(p.NombreCompetencesSpeciales));
    niveauSpeciales_.resize(n(p.NombreCompetencesSpeciales));
    expSpeciales_.resize(n(p.NombreCompetencesSpeciales));
    caracRessources_.resize(n(p.NombreRessources));
    niveauRessources_.resize(n(p.NombreRessources));
    expRessources_.resize(n(p.NombreRessources));
    caracServices_.resize(n(p.NombreServices - 1));
    niveauServices_.resize(n(p.NombreServices - 1));
    expServices_.resize(n(p.NombreServices - 1));
    caracObjets_.resize(n(p.NombreCompetencesObjets));
    niveauObjets_.resize(n(p.NombreCompetencesObjets));
    expObjets_.resize(n(p.NombreCompetencesObjets));
    ressources_.resize(n(p.NombreRessources));
    maxRessources_.resize(n(p.NombreRessources));
    ressourcesSelectionnes_.resize(n(p.NombreRessources));
    equipes_.resize(n(p.PersosNombreObjetsEquipes));
    inventaireType_.resize(n(p.PersosNombreObjetsInventaire));
    inventaireNombre_.resize(n(p.PersosNombreObjetsInventaire));
    inventaireMaison_.resize(n(p.PersosNombreObjetsInventaireMaison));
    bestiaire_.resize(n(p.NombreRaces));
    // One entry makes Maison_Nombre_Stock_Objet() read 0, as it returns the length less one.
    stockObjets_.resize(1);
}

void ClsComPerso::Definir_NombreApparenceBase_Retenir(int16_t n) {
    Definir_NombreApparenceBase.Retenir(n);
    apparenceBase_.resize(static_cast<size_t>(n > 0 ? n : 1));
}

void ClsComPerso::Definir_Nombre_ApparenceObjet(int16_t n) {
    const size_t taille = static_cast<size_t>(n > 0 ? n : 0);
    // The entries kept keep their memory; new ones are −1 and still unknown, so they go out.
    while (apparenceObjet_.size() > taille) apparenceObjet_.pop_back();
    while (apparenceObjet_.size() < taille) apparenceObjet_.push_back({-1, false});
    // An empty list alone can't tell a count of 0 already stored from one never set.
    nombreApparenceObjetConnu_ = true;
}

void ClsComPerso::Maison_Nombre_Stock_Objet(int16_t n) {
    // n is the last index, so 3 gives four entries; assign, unlike resize, also forgets the values
    // held.
    stockObjets_.assign(static_cast<size_t>(n >= 0 ? n + 1 : 1), S<int32_t>{});
}

void ClsComPerso::Maison_TypeBatiment_Retenir(int16_t t, const ClsJeuParam& p) {
    Maison_TypeBatiment.Retenir(t);
    // The type is already stored by now; the range test must precede the rules lookup.
    if (t < 0 || t >= p.NombreTypeBatiments || !p.Batiment_Fabrique(t)) return;
    const int32_t fabriques = p.Batiment_NombreObjetsFabriques(t);
    // With 4 made objects the count must read 3; if it does, the remembered stocks stay.
    if (fabriques != Maison_Nombre_Stock_Objet() + 1) Maison_Nombre_Stock_Objet(static_cast<int16_t>(fabriques - 1));
}

// Entree's body is visible only here, so each element type the header's lists use needs its
// instantiation for other units to link.
template ClsComPerso::S<int16_t>& ClsComPerso::Entree(std::vector<S<int16_t>>&, int32_t);
template ClsComPerso::S<int32_t>& ClsComPerso::Entree(std::vector<S<int32_t>>&, int32_t);
template ClsComPerso::S<double>& ClsComPerso::Entree(std::vector<S<double>>&, int32_t);
template ClsComPerso::S<bool>& ClsComPerso::Entree(std::vector<S<bool>>&, int32_t);
