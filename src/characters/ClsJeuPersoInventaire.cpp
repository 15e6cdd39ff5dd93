// The equipment and inventory slots of a character.
#include <algorithm>

#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"

namespace {

bool Dans(const std::vector<ClsJeuObjet>& slots, int16_t i) { return i >= 0 && static_cast<size_t>(i) < slots.size(); }

}  // namespace

void ClsJeuPerso::Dimensionner_Objets(const ClsJeuParam& p) {
    equipes_.assign(static_cast<size_t>(std::max<int16_t>(p.PersosNombreObjetsEquipes, 0)), ClsJeuObjet{});
    inventaire_.assign(static_cast<size_t>(std::max<int16_t>(p.PersosNombreObjetsInventaire, 0)), ClsJeuObjet{});
    for (auto& o : equipes_) o.Init(p);
    for (auto& o : inventaire_) o.Init(p);
}

void ClsJeuPerso::Objet_Equipe_Charger(int16_t i, int16_t IndiceObjet, const ClsJeuParam& Parametres) {
    if (Dans(equipes_, i)) equipes_[static_cast<size_t>(i)].Charger(IndiceObjet, Parametres);
}

void ClsJeuPerso::Objet_Inventaire_Charger(int16_t i, int16_t IndiceObjet, const ClsJeuParam& Parametres) {
    if (Dans(inventaire_, i)) inventaire_[static_cast<size_t>(i)].Charger(IndiceObjet, Parametres);
}

int16_t ClsJeuPerso::Objet_Equipes_Type(int16_t i) const {
    return Dans(equipes_, i) ? equipes_[static_cast<size_t>(i)].Numero : int16_t{-1};
}

int16_t ClsJeuPerso::Objet_Inventaire_Type(int16_t i) const {
    return Dans(inventaire_, i) ? inventaire_[static_cast<size_t>(i)].Numero : int16_t{-1};
}

int16_t ClsJeuPerso::Objet_Equipes_Competence(int16_t i) const {
    return Dans(equipes_, i) ? equipes_[static_cast<size_t>(i)].Competence : int16_t{0};
}

void ClsJeuPerso::Objet_Equipes_Detruire(int16_t NumeroObjet) {
    if (!Dans(equipes_, NumeroObjet)) return;
    auto& slot = equipes_[static_cast<size_t>(NumeroObjet)];
    if (slot.ChangerApparencePerso) {
        ChoisirApparence = false;
        Apparence = 0;
    }
    slot.Decharger();
    Actualiser_Bonus();
}
