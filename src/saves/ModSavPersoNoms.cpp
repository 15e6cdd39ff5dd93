// Character names: they are file names, checked here for every caller.
#include <filesystem>

#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "saves/ModSavPerso.h"
#include "saves/ModSavPersoInterne.h"

namespace fs = std::filesystem;

namespace ModSavPerso {

RefusNom Verifier_Nom(std::string_view Nom) {
    if (Nom.empty()) return RefusNom::Vide;
    if (Nom.size() > LongueurMaxNom) return RefusNom::TropLong;
    for (const char c : Nom) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) return RefusNom::CaractereInterdit;
        if (std::string_view("\\/:*?\"<>|.").find(c) != std::string_view::npos) return RefusNom::CaractereInterdit;
    }
    // The folder check of every name taken from outside, kept as a second guard.
    if (!ostra::NomFichierSur(Nom)) return RefusNom::CaractereInterdit;
    return RefusNom::Aucun;
}

RefusNom Verifier_Nouveau_Nom(std::string_view Nom) {
    const RefusNom refus = Verifier_Nom(Nom);
    if (refus != RefusNom::Aucun) return refus;
    for (const auto& autre : Lister_Persos())
        if (ostra::EgalSansCasse(autre, Nom)) return RefusNom::DejaPris;
    return RefusNom::Aucun;
}

bool Nom_Ecrivable(std::string_view Nom) {
    if (Verifier_Nom(Nom) != RefusNom::Aucun) return false;
    // Paths resolve case aside: "aldric" would write over the file of "Aldric".
    for (const auto& autre : Lister_Persos())
        if (autre != Nom && ostra::EgalSansCasse(autre, Nom)) return false;
    return true;
}

std::vector<std::string> Lister_Persos() {
    const auto& r = Parametres_SavPerso();
    std::vector<std::string> noms;
    const auto dossier = ostra::ResoudreChemin(r.CheminSavPerso);
    if (!dossier) return noms;
    const std::string extension = ostra::Replier(r.ExtensionFichiersPerso);
    for (const auto& entree : ostra::ListerDossier(*dossier)) {
        const std::string plie = ostra::Replier(entree);
        if (plie.size() <= extension.size() || plie.compare(plie.size() - extension.size(), extension.size(), extension) != 0)
            continue;
        std::error_code ec;
        if (!fs::is_regular_file(*dossier / entree, ec)) continue;
        const std::string nom = entree.substr(0, entree.find('.'));
        if (!nom.empty()) noms.push_back(nom);
    }
    return noms;
}

}  // namespace ModSavPerso
