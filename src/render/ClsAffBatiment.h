#pragma once
// The sheets of the buildings standing on the map: loaded for the houses (one sheet per building
// type) or for the castles (one sheet per people). A cell is picked by a row and a column the caller
// chooses; the houses pass their drawing stage and animation step, the castles a row chosen from
// their fief.
#include <cstdint>
#include <vector>

#include "render/ClsAffSprite.h"

class ClsJeuParam;

class ClsAffBatiment {
public:
    // Categorie 0: the castles, one sheet per people; any other value: the houses, one sheet per
    // building type. The sheets are made anew; a sheet that cannot be loaded ends the program.
    void Charger(int16_t Categorie, const ClsJeuParam& Parametres);
    // The cell of row Etat and column EtapeAnimation (cells of Largeur × Hauteur) of sheet TypeBatiment
    // at (X, Y) of the current view, colour-keyed. A type without a sheet draws nothing.
    void Afficher(int32_t X, int32_t Y, int32_t TypeBatiment, int32_t Etat, ostra::Surface& SurfBack, int32_t Largeur,
                  int32_t Hauteur, int16_t EtapeAnimation);

    int32_t NombreFeuilles() const { return static_cast<int32_t>(feuilles_.size()); }

private:
    std::vector<ClsAffSprite> feuilles_;
};
