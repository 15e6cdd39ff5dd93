/*
 * Forwards the game model's requests for looks to two catalogues: calls given a folder or file
 * name go to the sheets, calls given a character go to the layers. Both are held by reference and
 * must outlive this object.
 */
#include "render/ApparencesAffichage.h"

#include <stdexcept>

#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "render/ClsAffApparence.h"
#include "render/ClsAffPerso.h"

std::string ApparencesAffichage::Tirer_Apparence_Au_Hasard(const std::string& Dossier, const ClsJeuParam&, bool Absolu) {
    return perso_.Tirer_Apparence_Au_Hasard(Dossier, Absolu);
}

int16_t ApparencesAffichage::Charger_Hero(const std::string& Fichier, bool Feminin) {
    return perso_.Charger_Hero(Fichier, Feminin);
}

void ApparencesAffichage::Tirer_Apparence_Au_Hasard(ClsJeuPerso& Perso, const ClsJeuParam& Parametres) {
    apparence_.Tirer_Apparence_Au_Hasard(Perso, Parametres);
}

void ApparencesAffichage::Definir_Indices(ClsJeuPerso& Perso) {
    const auto& p = ostra::Etat().Parametres;
    // The caller passes no rules data, so they come from the global state; too early a call throws
    // here rather than dereferencing null.
    if (!p) throw std::logic_error("ClsAffApparence::Definir_Indices called before the rules database exists");
    apparence_.Definir_Indices(Perso, *p);
}
