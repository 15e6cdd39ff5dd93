// Saved worlds and scenarios outside a game: renaming, deleting, the information text in the text
// editor and the folder in the file manager. A world is never lost: a rename copies every file under
// the new name before any original is deleted, and refuses a name that would land on another file.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "config/ClsLangues.h"
#include "config/ModMain.h"
#include "engine/state/EtatJeu.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSavPerso.h"

namespace fs = std::filesystem;

namespace ModSAVMonde {

namespace {

// Turns a world's name into its set of files and acts on them together. Each file path is the base
// folder, the name and one extension, resolved in one place that can yield no path, so callers
// test the result before touching the disk. Renaming runs in stages: check the names, plan the
// copies, copy, then hand the old name to the deletion. Refusals in a rename show a message and
// return their reason, while an empty new name ends it silently.
constexpr const char* kTitreRenommer = "Changer le nom du monde";

// File names are appended straight onto this text, so it must end with a separator. With no
// language loaded, scenarios resolve to the root scenario folder.
std::string Base_Dossier(bool Scenario) {
    if (!Scenario) return Parametres_SavMonde().CheminSavMonde;
    auto& e = ostra::Etat();
    return std::string("\\Sauvegardes\\Scenarios\\") + (e.Langue ? e.Langue->Dossier() : std::string());
}

// The extensions of the five files of a world or scenario, in the order of a copy, each once.
std::vector<std::string> Extensions() {
    const auto& r = Parametres_SavMonde();
    std::vector<std::string> liste;
    for (const std::string& x :
         {r.ExtensionFichiersMonde, std::string(".snr"), r.ExtensionFichiersTexte, r.ExtensionFichiersApercu,
          std::string(".scr")}) {
        if (x.empty()) continue;
        // A repeated extension would plan the same copy twice; the second would find its target
        // already there, fail, and undo the whole rename. With ".SNR" configured for the texts,
        // ".snr" is already listed and it is skipped.
        const bool deja = std::any_of(liste.begin(), liste.end(), [&](const std::string& y) { return ostra::EgalSansCasse(x, y); });
        if (!deja) liste.push_back(x);
    }
    return liste;
}

// Empty when the name is refused as a file name or the path does not resolve.
std::optional<fs::path> Fichier(const std::string& Nom, const std::string& Extension, bool Scenario) {
    if (!ostra::NomFichierSur(Nom)) return std::nullopt;
    return ostra::ResoudreChemin(Base_Dossier(Scenario) + Nom + Extension);
}

// The error_code overload keeps a file system error from throwing; it reads as absent.
bool ExisteSAVMondeGestion(const fs::path& chemin) {
    std::error_code ec;
    return fs::exists(chemin, ec);
}

RefusRenommage RefuserSAVMondeGestion(RefusRenommage refus, const std::string& texte) {
    ostra::Dialogues().Message(texte, kTitreRenommer, ostra::Icone::Exclamation);
    return refus;
}

}  // namespace

fs::path Dossier_Mondes(bool Scenario) {
    return ostra::ResoudreChemin(Base_Dossier(Scenario)).value_or(fs::path());
}

RefusRenommage Renommer_Monde(const std::string& Nom, bool Scenario) {
    const std::string nouveau =
        ostra::Dialogues().Saisie("Entrez le nouveau nom du monde : \r" + Nom, kTitreRenommer, Nom);
    return Renommer_Monde(Nom, nouveau, Scenario);
}

RefusRenommage Renommer_Monde(const std::string& Nom, const std::string& NouveauNom, bool Scenario) {
    if (NouveauNom.empty()) return RefusRenommage::Annule;
    if (ModSavPerso::Verifier_Nom(NouveauNom) != ModSavPerso::RefusNom::Aucun || !ostra::NomFichierSur(Nom)) {
        return RefuserSAVMondeGestion(RefusRenommage::NomInvalide,
                       "Le nom « " + NouveauNom +
                           " » ne peut pas être celui d'un monde : il ne peut être vide ni contenir de point ou "
                           "l'un des caractères \\ / : * ? \" < > |.");
    }
    // Paths resolve case aside: "Royaume" and "royaume" name the same files.
    if (ostra::EgalSansCasse(Nom, NouveauNom))
        return RefuserSAVMondeGestion(RefusRenommage::MemeNom, "Le nouveau nom est celui du monde « " + Nom + " ».");

    struct Copie {
        fs::path source, cible;
    };
    // The whole plan is built before the first copy, so a refusal at any extension leaves the disk
    // as it was.
    std::vector<Copie> copies;
    for (const std::string& x : Extensions()) {
        const auto source = Fichier(Nom, x, Scenario);
        const auto cible = Fichier(NouveauNom, x, Scenario);
        if (!source || !cible) return RefuserSAVMondeGestion(RefusRenommage::NomInvalide, "Le monde « " + Nom + " » est introuvable.");
        // Checked even when the old world has no file of this kind: a leftover ".scr" under the
        // new name would otherwise become part of the renamed world.
        if (ExisteSAVMondeGestion(*cible))
            return RefuserSAVMondeGestion(RefusRenommage::NomPris, "Un monde nommé « " + NouveauNom + " » existe déjà.");
        if (ExisteSAVMondeGestion(*source)) copies.push_back({*source, *cible});
    }

    for (size_t i = 0; i < copies.size(); ++i) {
        std::error_code ec;
        // With copy_options::none an existing target is an error, never overwritten.
        if (!fs::copy_file(copies[i].source, copies[i].cible, fs::copy_options::none, ec)) {
            ostra::Journaliser("renaming " + Nom + ": " + copies[i].source.string() + " could not be copied: " +
                               ec.message());
            // The copies made go; the originals were never touched.
            // (No target existed before: whatever stands there now is ours.)
            for (size_t j = 0; j <= i; ++j) {
                std::error_code ignore;
                fs::remove(copies[j].cible, ignore);
            }
            return RefuserSAVMondeGestion(RefusRenommage::CopieEchouee,
                           "Le monde « " + Nom + " » n'a pas pu être renommé : il garde son nom.");
        }
    }
    // Must stay after the loop: reached only when each planned copy succeeded.
    Supprimer_Monde(Nom, Scenario);
    return RefusRenommage::Aucun;
}

// Returns the files really removed; one that is absent or resists is left out. Repeated extensions
// need no filter here, as the second pass finds no file.
std::vector<fs::path> Supprimer_Monde(const std::string& Nom, bool Scenario) {
    const auto& r = Parametres_SavMonde();
    std::vector<fs::path> supprimes;
    for (const std::string& x : {std::string(".snr"), r.ExtensionFichiersMonde, r.ExtensionFichiersTexte,
                                 r.ExtensionFichiersApercu, std::string(".scr")}) {
        if (x.empty()) continue;
        const auto chemin = Fichier(Nom, x, Scenario);
        std::error_code ec;
        // The regular file test matters because fs::remove would also delete an empty folder of
        // that name.
        if (chemin && fs::is_regular_file(*chemin, ec) && fs::remove(*chemin, ec)) supprimes.push_back(*chemin);
    }
    return supprimes;
}

void Editer_Informations(const std::string& Nom, bool Scenario) {
    const auto chemin = Fichier(Nom, Parametres_SavMonde().ExtensionFichiersTexte, Scenario);
    if (!chemin) {
        ostra::Journaliser("no information text for the world name " + Nom);
        return;
    }
    ModMain::Ouvrir_Editeur_Texte(chemin->string());
}

void Ouvrir_Dossier(bool Scenario) {
    const fs::path dossier = Dossier_Mondes(Scenario);
    if (dossier.empty()) {
        ostra::Journaliser("the saved-world folder lies outside the program folder");
        return;
    }
    std::error_code ec;
    // A folder not yet made is created so there is something to open; one already there is no
    // error.
    fs::create_directories(dossier, ec);
    ModMain::Ouvrir_Explorateur(dossier.string());
}

}  // namespace ModSAVMonde
