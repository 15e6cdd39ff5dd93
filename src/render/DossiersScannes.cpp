/*
 * Lists what a picture catalogue can offer from a game folder. SousDossiers and FichiersDossier
 * each resolve the folder and filter its listing, and ImagesDossier narrows the second list to
 * names whose bitmap can be opened and recognised. A folder that does not resolve gives an empty
 * list, not an error.
 */
#include "render/DossiersScannes.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/Erreurs.h"
#include "base/Fichiers.h"

namespace fs = std::filesystem;

namespace ostra {

std::vector<std::string> SousDossiers(std::string_view dossier) {
    std::vector<std::string> r;
    const auto chemin = ResoudreChemin(dossier);
    if (!chemin) return r;
    for (auto& nom : ListerDossier(*chemin)) {
        // Only the name is tested, not the disk, so a plain file without an extension passes as
        // well.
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
        // With ec, an entry that cannot be examined counts as not regular instead of throwing.
        if (NomFichierSur(nom) && fs::is_regular_file(*chemin / nom, ec)) r.push_back(std::move(nom));
    }
    return r;
}

namespace {

// A bitmap file begins with "BM". Only the start is read: a damaged picture is the loader's to report.
bool EnTeteBMP(const fs::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    char entete[2] = {0, 0};
    // A missing file or one shorter than two bytes fails the read and so is not a bitmap.
    return f.read(entete, 2) && entete[0] == 'B' && entete[1] == 'M';
}

}  // namespace

// Without a dot, find gives npos and substr keeps the whole name; "a.b.bmp" gives "a".
std::string NomImage(const std::string& fichier) { return fichier.substr(0, fichier.find('.')); }

std::vector<std::string> ImagesDossier(std::string_view dossier) {
    std::vector<std::string> r;
    const std::string base(dossier);
    for (auto& nom : FichiersDossier(dossier)) {
        // Nothing is put between folder and name, so dossier must end with its separator.
        const auto chemin = ResoudreChemin(base + NomImage(nom) + ".bmp");
        if (chemin && EnTeteBMP(*chemin)) {
            r.push_back(std::move(nom));
        } else {
            JournaliserUneFois("catalogue d'images : " + base + nom + " n'est pas une image, laissé de côté");
        }
    }
    return r;
}

}  // namespace ostra
