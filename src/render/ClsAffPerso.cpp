#include "render/ClsAffPerso.h"

#include "render/DossiersScannes.h"

ClsAffPerso::ClsAffPerso() {
    for (const auto& nom : ostra::SousDossiers(CheminPerso())) dossiers_.push_back(CheminPerso() + nom);
    const size_t n = dossiers_.size();
    for (size_t i = 0; i < n; ++i) {
        const std::string dossier = dossiers_[i];
        for (const auto& nom : ostra::SousDossiers(dossier + "\\")) dossiers_.push_back(dossier + "\\" + nom);
    }
}

void ClsAffPerso::Ajouter_Dossier(const std::string& Dossier) { dossiers_.push_back(Dossier); }
