/*
 * Keeps the list of plans in step with the plan files on disk. A file command checks the names it
 * is given, turns them into paths below the plan folder, changes the disk and then rebuilds the
 * whole list through Charger_IAs, so indexes and pointers into IAs do not outlive a successful
 * command. Rename and duplicate copy what is on disk, so they save the list first; create and
 * delete do not. Refusals go through RefuserIA2, which tells the player and yields the false that
 * the command returns.
 */
#include "ai/ModIA2.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"

namespace fs = std::filesystem;

namespace {

const char* const kTitreErreur = "Erreur";
const char* const kNomInvalide = "Nom de fichier invalide.";

// A plan file name: one name ending in ".ia", not hidden.
bool EstNomIA(std::string_view nom) {
    // The name must be longer than the extension: "a.IA" passes (4 characters, the last three
    // match without regard to case), while ".ia" alone is refused.
    const auto ext = ModIA2::ExtensionIA;
    return ostra::NomFichierSur(nom) && nom.front() != '.' && nom.size() > ext.size() &&
           ostra::EgalSansCasse(nom.substr(nom.size() - ext.size()), ext);
}

std::optional<fs::path> FichierIA(std::string_view nom) {
    return ostra::ResoudreChemin(std::string(ModIA2::DossierIA) + std::string(nom));
}

bool Existe(std::string_view nom) {
    const auto f = FichierIA(nom);
    std::error_code ec;
    // A name that does not resolve to a path counts as taken, so callers refuse it and may
    // dereference FichierIA after a false answer. symlink_status looks at the link itself, so a
    // link whose target is gone also holds its name.
    return !f || fs::exists(fs::symlink_status(*f, ec));
}

bool EstFichier(const std::optional<fs::path>& f) {
    std::error_code ec;
    return f && fs::is_regular_file(*f, ec);
}

bool RefuserIA2(const std::string& texte, const std::string& titre) {
    ostra::Dialogues().Message(texte, titre, ostra::Icone::Critique);
    return false;
}

bool NomInvalide() { return RefuserIA2(kNomInvalide, kTitreErreur); }

// A name the player typed for a plan (New, Rename): a plain file name without the plan extension is
// refused with what is wanted, "Explorateur" shown as "Explorateur.ia".
bool NomTapeInvalide(std::string_view nom) {
    if (nom.empty() || !ostra::NomFichierSur(nom) || nom.front() == '.') return NomInvalide();
    const std::string extension(ModIA2::ExtensionIA);
    std::string texte = std::string(kNomInvalide) + "\nLe nom d'un fichier de plan se termine par « " + extension + " »";
    texte += nom.find('.') == std::string_view::npos ? " : " + std::string(nom) + extension + ", par exemple." : ".";
    return RefuserIA2(texte, kTitreErreur);
}

bool ExisteDeja(std::string_view nom) {
    return RefuserIA2("Le fichier " + std::string(nom) + " existe déjà", "Création impossible");
}

// Does not return, which is what lets the loaders dereference the folder path right after their
// test.
[[noreturn]] void Introuvables() { ostra::Fatale("Les fichiers d'IAs sont introuvables.", kTitreErreur); }

}  // namespace

ModIA2::ModIA2(const ClsJeuParam& Parametres) : parametres_(Parametres) {}

void ModIA2::Charger_IAs() {
    // The list starts with one blank plan in slot 0. The first plan loaded overwrites it and later
    // ones are appended, so three files give three entries and no file leaves the blank one.
    IAs.assign(1, ClsJeuIA2{});
    const auto dossier = ostra::ResoudreChemin(DossierIA);
    std::error_code ec;
    if (!dossier || !fs::is_directory(*dossier, ec)) Introuvables();
    // The sub-folders are noted before any plan is read.
    std::vector<std::string> sousDossiers;
    for (const auto& nom : ostra::ListerDossier(*dossier)) {
        if (nom.find('.') != std::string::npos || !ostra::NomFichierSur(nom)) continue;
        const auto sous = ostra::ResoudreChemin(std::string(DossierIA) + nom);
        if (sous && fs::is_directory(*sous, ec)) sousDossiers.push_back(nom);
    }
    int16_t position = 0;
    // The same position runs through all the folders, so built-in plans follow the editable ones
    // without a gap.
    Charger_Dossier_IA(DossierIA, position, true);
    for (const auto& nom : sousDossiers) Charger_Dossier_IA(std::string(DossierIA) + nom + "\\", position, false);
}

void ModIA2::Charger_Dossier_IA(std::string_view Dossier, int16_t& Position, bool Editable) {
    const auto dossier = ostra::ResoudreChemin(Dossier);
    std::error_code ec;
    if (!dossier || !fs::is_directory(*dossier, ec)) Introuvables();
    for (const auto& nom : ostra::ListerDossier(*dossier)) {
        if (!EstNomIA(nom)) continue;
        const std::string chemin = std::string(Dossier) + nom;
        const auto fichier = ostra::ResoudreChemin(chemin);
        if (!fichier) {
            ostra::Journaliser("AI plan \"" + chemin + "\" leads outside the program folder; not read");
            continue;
        }
        if (!fs::is_regular_file(*fichier, ec)) continue;
        // Positions and lookup results are 16-bit, so loading stops before the increment below
        // could overflow. The caller's later folders stop in the same way at their first plan
        // file.
        if (Position == ostra::NombreMaxElements) {
            ostra::Journaliser("AI plans: more than 32767 plans; \"" + chemin + "\" and the following are not read");
            return;
        }
        ClsJeuIA2 plan;
        // A plan that fails to load does not advance Position; the next one takes its place.
        if (!plan.Charger_IA(Dossier, nom, parametres_, Editable)) continue;
        const auto p = static_cast<size_t>(Position);
        if (p < IAs.size()) {
            IAs[p] = std::move(plan);
        } else {
            IAs.push_back(std::move(plan));
        }
        ++Position;
    }
}

int16_t ModIA2::Chercher_IA(std::string_view Nom) const {
    if (Nom.empty()) return -1;
    // The first match wins, so an editable plan hides a built-in one of the same name.
    for (size_t i = 0; i < IAs.size(); ++i) {
        if (ostra::EgalSansCasse(IAs[i].Nom, Nom)) return static_cast<int16_t>(i);
    }
    return -1;
}

bool ModIA2::Sauvegarder_IAs() {
    bool tout = true;
    for (const auto& plan : IAs) {
        if (plan.Joueur && !plan.Sauvegarder_IA(DossierIA, plan.Nom, parametres_)) tout = false;
    }
    return tout;
}

bool ModIA2::Creer_Fichier_IA(std::string_view Nom) {
    if (!EstNomIA(Nom)) return NomTapeInvalide(Nom);
    // The list lookup also finds built-in plans, whose files lie in sub-folders that Existe does
    // not look into.
    if (Chercher_IA(Nom) >= 0 || Existe(Nom)) return ExisteDeja(Nom);
    if (!ClsJeuIA2{}.Creer_IA_Vierge(DossierIA, Nom, parametres_)) return NomInvalide();
    Charger_IAs();
    return true;
}

bool ModIA2::Renommer_Fichier_IA(std::string_view AncienNom, std::string_view NouveauNom) {
    if (!EstNomIA(AncienNom)) return NomInvalide();
    if (!EstNomIA(NouveauNom)) return NomTapeInvalide(NouveauNom);
    if (AncienNom == NouveauNom) return true;
    if (!Sauvegarder_IAs()) return NomInvalide();
    const auto ancien = FichierIA(AncienNom);
    if (!EstFichier(ancien)) return NomInvalide();
    std::error_code ec;
    if (ostra::EgalSansCasse(AncienNom, NouveauNom)) {
        // Only the letter case changes: the file itself is renamed, unless another file has that name.
        const fs::path nouveau = ancien->parent_path() / std::string(NouveauNom);
        // On a file system that ignores case, the new name already "exists" as the old file
        // itself; equivalent tells that case from a different file, which must not be overwritten.
        if (fs::exists(fs::symlink_status(nouveau, ec)) && !fs::equivalent(*ancien, nouveau, ec)) return NomInvalide();
        fs::rename(*ancien, nouveau, ec);
        if (ec) return NomInvalide();
    } else {
        if (Existe(NouveauNom)) return NomInvalide();
        const auto nouveau = FichierIA(NouveauNom);
        if (!fs::copy_file(*ancien, *nouveau, fs::copy_options::none, ec) || ec) return NomInvalide();
        // The copy is complete before the old file goes, so a failure here loses no plan. Both
        // files then exist, and the reload makes the list show them before the refusal is
        // returned.
        if (!fs::remove(*ancien, ec) || ec) {
            Charger_IAs();
            return NomInvalide();
        }
    }
    Charger_IAs();
    return true;
}

bool ModIA2::Dupliquer_Fichier_IA(std::string_view NomSource, std::string_view NomCopie) {
    if (!EstNomIA(NomSource) || !EstNomIA(NomCopie)) return NomInvalide();
    if (!Sauvegarder_IAs()) return NomInvalide();
    const auto source = FichierIA(NomSource);
    if (!EstFichier(source)) return NomInvalide();
    if (Existe(NomCopie)) return ExisteDeja(NomCopie);
    std::error_code ec;
    if (!fs::copy_file(*source, *FichierIA(NomCopie), fs::copy_options::none, ec) || ec) return NomInvalide();
    Charger_IAs();
    return true;
}

bool ModIA2::Supprimer_Fichier_IA(std::string_view Nom) {
    if (!EstNomIA(Nom)) return NomInvalide();
    const auto fichier = FichierIA(Nom);
    std::error_code ec;
    if (!EstFichier(fichier) || !fs::remove(*fichier, ec) || ec) return NomInvalide();
    Charger_IAs();
    return true;
}
