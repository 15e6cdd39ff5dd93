#pragma once
// The catalogue of whole-character sprite sheets: every picture of the character picture folders is
// one sheet, known by its file name and its position. Created at start-up, which scans the folders below
// the character picture root; the rules data add the folders they name while they load; the sheets are
// loaded at each game start. A sheet holds four rows (facing up, right, down, left) of three walking
// steps in cells of the character's size.
#include <cstdint>
#include <string>
#include <vector>

#include "config/DossiersImages.h"
#include "platform/display/Surface.h"
#include "render/ClsAffSprite.h"

class ClsAffApparence;
class ClsJeuPerso;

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

    // Loads one sheet per picture of every folder, folders in order, files in listing order. A file
    // that gives no picture is left out of the catalogue (and said once in the log).
    void Charger();
    // Position of the first sheet whose file name is FichierHero (exact); 0 when empty or not found.
    int16_t Charger_Hero(const std::string& FichierHero, bool Feminin) const;
    // The name of a picture drawn at random in a folder (below CheminPerso, or below the program folder
    // when CheminAbsolu); empty when the folder holds none.
    std::string Tirer_Apparence_Au_Hasard(const std::string& DossierPerso, bool CheminAbsolu) const;
    // Draws one frame of sheet ApparenceChoisie at (X, Y) of the current view, and the character's mount
    // when it rides one (through the appearance layers), the rider then in its seat on the middle column.
    void Afficher(int32_t X, int32_t Y, int16_t NumeroPas, int16_t Direction, int16_t LargeurImage,
                  int16_t HauteurImage, const ClsJeuPerso& Perso, int16_t ApparenceChoisie, ostra::Surface& SurfBack,
                  bool Translucide, int16_t DecalageX, int16_t DecalageY);

    // The layer catalogue that draws mounts.
    void Definir_AffApparence(ClsAffApparence* apparence) { apparence_ = apparence; }

    int32_t NombreSprites() const { return static_cast<int32_t>(fichiers_.size()); }
    const std::vector<std::string>& Fichiers() const { return fichiers_; }

    // The cell of a sheet of LargeurImage × HauteurImage cells for a step and a facing: row facing − 1
    // (row 2 and the middle column for a facing below 1), column the step (the middle one for step 3).
    static ostra::Rect Cellule(int16_t NumeroPas, int16_t Direction, int16_t LargeurImage, int16_t HauteurImage);

private:
    void Image(int32_t s, int32_t X, int32_t Y, int16_t NumeroPas, int16_t Direction, int16_t LargeurImage,
               int16_t HauteurImage, ostra::Surface& SurfBack, bool Translucide, int16_t DecalageX, int16_t DecalageY);

    std::vector<std::string> dossiers_;
    std::vector<ClsAffSprite> sprites_;
    std::vector<std::string> fichiers_;
    ClsAffApparence* apparence_ = nullptr;
};
