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

    // ---- The plan executor (ModIA2Executeur.cpp): one AI decision of a character that follows a plan.
    // It keeps the character's own affairs going (retaliation, needs, busy states, its house's repair,
    // the goals it is pursuing, its house's production), then walks the steps of its plan for its
    // fief's epoch: the first step not yet met acts. SansConstruction forbids laying a foundation in
    // this decision. It runs where the simulation runs, on the game state's plan store.
    static void Executer_Plan(int32_t i, bool SansConstruction);
    // The plan character i follows now: "Empereur.ia" for an emperor (its own plan when that file is
    // not loaded), else its own (looked up by name when its index names no plan); nullptr when none.
    static const ClsJeuIA2* Plan_Perso(int32_t i);
    // Sets character i on the way to carrying q of resource r.
    static void Obtenir_Ressource(int32_t i, int16_t r, double q);
    // Obtains r by making it, going down its chain of raw materials.
    static void Fabriquer_Ressource(int32_t i, int16_t r, double q);
    // Sets character i on the way to owning q objects of type o.
    static void Fabriquer_Objet(int32_t i, int16_t o, double q);
    // Makes t the building goal, first stocking up the raw material the new building will need.
    static void Preparer_Batiment(int32_t i, int16_t t);
    // Empties the standing house into its owner's hands: true when nothing (more) is to be taken,
    // false when the owner first had to go home.
    static bool Vider_Maison(int32_t i);
    // Selects what is to be given and sends the character to its chief or to a team-mate: true when
    // something was selected.
    static bool Donner_Chef(int32_t i, bool Argent, bool Ressources, bool Objets);
    // Uses the first summoning object of the inventory: true when one was used.
    static bool Utiliser_Invocation(int32_t i);

private:
    const ClsJeuParam& parametres_;
};
