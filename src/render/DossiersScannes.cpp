#include "render/DossiersScannes.h"

#include <filesystem>
#include <system_error>

#include "base/Fichiers.h"

namespace fs = std::filesystem;

namespace ostra {

std::vector<std::string> SousDossiers(std::string_view dossier) {
    std::vector<std::string> r;
    const auto chemin = ResoudreChemin(dossier);
    if (!chemin) return r;
    for (auto& nom : ListerDossier(*chemin)) {
        if (nom.find('.') == std::string::npos && NomFichierSur(nom)) r.push_back(std::move(nom));
    }
    return r;
}

std::vector<std::string> FichiersDossier(std::string_view dossier) {
    std::vector<std::string> r;
    const auto chemin = ResoudreChemin(dossier);
    if (!chemin) return r;
    std::error_code ec;
    for (auto& nom : ListerDossier(*chemin)) {
        if (NomFichierSur(nom) && fs::is_regular_file(*chemin / nom, ec)) r.push_back(std::move(nom));
    }
    return r;
}

}  // namespace ostra
