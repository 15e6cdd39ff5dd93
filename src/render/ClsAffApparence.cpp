#include "render/ClsAffApparence.h"

#include <algorithm>
#include <limits>

#include "base/Valeurs.h"
#include "config/ClsFicINI.h"
#include "render/DossiersScannes.h"

namespace {
constexpr size_t kMaxDossiers = ostra::NombreMaxElements;
}

void ClsAffApparence::Init1(ClsFicINI& fichierIni) {
    fichierIni.Fichier = fichierIni.Chemin + "Apparences";
    fichierIni.Section = "Apparences";
    chemin_ = fichierIni.Parametre("Chemin");
    dossiers_.clear();
    fichiers_.clear();
    dossiersFichiers_.clear();
    const std::string racine = "\\Images\\" + chemin_;
    for (const auto& nom : ostra::SousDossiers(racine)) dossiers_.push_back(nom);
    const size_t n = dossiers_.size();
    for (size_t i = 0; i < n; ++i) {
        const std::string dossier = dossiers_[i];
        for (const auto& nom : ostra::SousDossiers(racine + dossier + "\\")) dossiers_.push_back(dossier + "\\" + nom);
    }
    if (dossiers_.size() > kMaxDossiers) dossiers_.resize(kMaxDossiers);
    nombreDossiers_ = static_cast<int16_t>(dossiers_.size());
    nombreFichiers_.assign(dossiers_.size(), 0);
}

void ClsAffApparence::Ajouter_Dossier(const std::string& Dossier) {
    if (std::find(dossiers_.begin(), dossiers_.end(), Dossier) != dossiers_.end()) return;
    if (dossiers_.size() >= kMaxDossiers) return;
    dossiers_.push_back(Dossier);
    ++nombreDossiers_;
    nombreFichiers_.push_back(0);
}

std::string ClsAffApparence::Dossier_Jeu(const std::string& entree) const {
    if (!entree.empty() && entree.front() == '.') return entree.substr(1);
    return "\\Images\\" + chemin_ + entree;
}

void ClsAffApparence::Init2() {
    nombreFichiers_.assign(dossiers_.size(), 0);
    nombreSprites_ = 0;
    fichiers_.clear();
    dossiersFichiers_.clear();
    for (size_t d = 0; d < dossiers_.size(); ++d) {
        for (auto& nom : ostra::FichiersDossier(Dossier_Jeu(dossiers_[d]) + "\\")) {
            nombreFichiers_[d] = ostra::Borner16(int64_t{nombreFichiers_[d]} + 1);
            fichiers_.push_back(std::move(nom));
            dossiersFichiers_.push_back(dossiers_[d]);
        }
    }
    nombreSprites_ = static_cast<int32_t>(fichiers_.size());
}
