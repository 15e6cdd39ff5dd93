#pragma once
// The catalogue of whole-character sprite sheets: every file of the character picture folders is one
// sheet, known by its file name and its position. Created at start-up, which scans the folders below
// the character picture root; the rules data add the folders they name while they load. Loading the
// sheets and drawing come with the game view.
#include <string>
#include <vector>

#include "config/DossiersImages.h"

class ClsAffPerso : public ostra::DossiersImages {
public:
    // Scans the folders: every entry without a "." of the root CheminPerso, then every entry without
    // a "." of each of those (one level down, no deeper), in listing order.
    ClsAffPerso();

    // "\Images\" followed by "Persos\".
    std::string CheminPerso() const { return "\\Images\\Persos\\"; }

    // Appends a folder (a path below the program folder, without a closing separator); duplicates are
    // kept.
    void Ajouter_Dossier(const std::string& Dossier) override;

    // The catalogue folders, in order.
    const std::vector<std::string>& Dossiers() const { return dossiers_; }

private:
    std::vector<std::string> dossiers_;
};
