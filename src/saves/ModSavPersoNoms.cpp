// Character names: they are file names, checked here for every caller.
#include <algorithm>
#include <string>

#include "base/Encodage.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "config/ClsFicINI.h"
#include "saves/ModSavPerso.h"
#include "saves/ModSavPersoInterne.h"

namespace ModSavPerso {

RefusNom Verifier_Nom(std::string_view Nom) {
    if (Nom.empty()) return RefusNom::Vide;
    if (Nom.size() > LongueurMaxNom) return RefusNom::TropLong;
    // A name is text: the folder's names in another encoding are listed as what they read.
    if (!ostra::EstUtf8Valide(Nom)) return RefusNom::CaractereInterdit;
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
    return Fichier_Intact(Nom);
}

std::vector<std::string> Lister_Persos() {
    const auto& r = Parametres_SavPerso();
    std::vector<std::string> noms;
    // The settings cache keeps the folder's listing while it watches the folder: a save asks for it
    // every time (the case-only guard above).
    for (const auto& fichier : ClsFicINI::ListerFichiers(r.CheminSavPerso, r.ExtensionFichiersPerso)) {
        std::string nom = ostra::LireLigne(std::string_view(fichier).substr(0, fichier.find('.')));
        // A file named in UTF-8 and one named in another encoding that reads the same are one character:
        // the file named in UTF-8 (Nom_Fichier).
        if (!nom.empty() && std::find(noms.begin(), noms.end(), nom) == noms.end()) noms.push_back(std::move(nom));
    }
    return noms;
}

std::string Nom_Fichier(std::string_view Nom) {
    if (std::all_of(Nom.begin(), Nom.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(Nom);
    const auto& r = Parametres_SavPerso();
    const auto fichiers = ClsFicINI::ListerFichiers(r.CheminSavPerso, r.ExtensionFichiersPerso);
    const auto tige = [](const std::string& fichier) { return std::string_view(fichier).substr(0, fichier.find('.')); };
    for (const auto& fichier : fichiers)
        if (ostra::EgalSansCasse(tige(fichier), Nom)) return std::string(Nom);
    for (const auto& fichier : fichiers) {
        const std::string_view t = tige(fichier);
        if (!ostra::EstUtf8Valide(t) && ostra::EgalSansCasse(ostra::LireLigne(t), Nom)) return std::string(t);
    }
    return std::string(Nom);
}

}  // namespace ModSavPerso
