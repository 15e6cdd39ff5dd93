#pragma once
// What the rules database needs of the picture catalogues while the data files are read: the race
// and object keys that name picture folders register them with the character-sheet catalogue and
// the appearance catalogue (render/ClsAffPerso, render/ClsAffApparence). Start-up creates both
// catalogues and hands them to ClsJeuParam before the object table is read.
#include <string>

namespace ostra {

class DossiersImages {
public:
    virtual ~DossiersImages() = default;
    // Adds a picture folder, as the catalogue's own rule says (duplicates or not).
    virtual void Ajouter_Dossier(const std::string& Dossier) = 0;
};

}  // namespace ostra
