#pragma once
// The plan store: every AI plan of the plan folder "IAs\" in one list for the whole run of the program,
// the lookup of a plan by its file name, and the file commands of the plan editor (create, rename,
// duplicate, delete, save). The plans of the plan folder itself come first and are editable; then
// those of each of its sub-folders (one level down, names without a dot), which are built in and never
// written. Only files ending in ".ia" are plans. Characters keep the index a lookup gave them: a
// reload rebuilds the list without updating those indexes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ai/ClsJeuIA2.h"

class ClsJeuParam;

class ModIA2 {
public:
    // The plan folder, below the program folder.
    static constexpr std::string_view DossierIA = "IAs\\";
    // The extension of plan files (compared without regard to case).
    static constexpr std::string_view ExtensionIA = ".ia";

    // The rules database must outlive the store.
    explicit ModIA2(const ClsJeuParam& Parametres);

    // The plans, counted from 0. With no plan at all it holds one plan never read (no name, no epoch).
    std::vector<ClsJeuIA2> IAs;

    // (Re)loads the whole list. A plan file that cannot be read is left out after its message (file
    // and line), and the others load. A plan folder that cannot be listed ends the program.
    void Charger_IAs();
    // Loads the plan files of a folder (a game path ending with '\') from list position Position on,
    // advancing it by one per plan loaded.
    void Charger_Dossier_IA(std::string_view Dossier, int16_t& Position, bool Editable);
    // Index of the first plan whose name is Nom, case ignored; -1 for an empty name or none.
    int16_t Chercher_IA(std::string_view Nom) const;
    // Writes every editable plan back under its name; false when one could not be written (the others
    // still are).
    bool Sauvegarder_IAs();

    // The editor's file commands. Names are bare file names ending in ".ia" that stay in the plan
    // folder (no separator, no ".."); another name is refused with "Nom de fichier invalide.". They
    // never replace an existing file, and answer false, after telling the player, when they did not
    // do their work.
    // A blank plan, unless a plan or file of that name (case ignored) exists; reloads the list
    // (unsaved edits are dropped).
    bool Creer_Fichier_IA(std::string_view Nom);
    // Saves the editable plans, then gives the plan its new name and reloads the list. A name that
    // differs only in letter case renames the file itself.
    bool Renommer_Fichier_IA(std::string_view AncienNom, std::string_view NouveauNom);
    // Saves the editable plans, copies the plan file to the new name and reloads the list.
    bool Dupliquer_Fichier_IA(std::string_view NomSource, std::string_view NomCopie);
    // Deletes the plan file and reloads the list (unsaved edits are dropped).
    bool Supprimer_Fichier_IA(std::string_view Nom);

private:
    const ClsJeuParam& parametres_;
};
