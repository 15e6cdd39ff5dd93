#include "ai/ModIA.h"

#include <stdexcept>

#include "base/Erreurs.h"
#include "config/ClsJeuParam.h"
#include "engine/EtatJeu.h"

void ModIA::Redimensionner_IA(int32_t) {
    ostra::PasEncoreConstruit("ModIA::Redimensionner_IA", "the AI driver and its per-character state");
}

void ModIA::Executer_IA_Perso(int32_t, bool) {
    ostra::PasEncoreConstruit("ModIA::Executer_IA_Perso", "the AI driver");
}

namespace {

// The castle's own repair step (its repair pool into its life, 0.1 a tick) belongs to the buildings.
void Restauration_Chateau(ClsJeuBatiment&) {
    ostra::PasEncoreConstruit("ClsJeuBatiment::Restauration", "the buildings' repair step");
}

}  // namespace

void ModIA::Actualiser_Fiefs() {
    auto& e = ostra::Etat();
    if (e.Parametres == nullptr) throw std::logic_error("ModIA::Actualiser_Fiefs: the rules are not loaded");
    const auto& parametres = *e.Parametres;
    for (int32_t f = 0; f < e.Fiefs.Nombre(); ++f) {
        auto& fief = e.Fiefs(f);
        auto& chateau = e.Chateaux(f);
        fief.Transaction_Ressources(parametres);
        fief.Restauration(chateau);
        Restauration_Chateau(chateau);
    }
}
