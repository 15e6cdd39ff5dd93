#include "world/state/ClsJeuRessources.h"

#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"

void ClsJeuRessources::Definir_Type(int16_t Valeur, const ClsJeuParam& Parametres) {
    Nom = Parametres.TerrainRessources_Nom(Valeur);
    Apparence = Valeur;
    TypeRessource = Parametres.TerrainRessources_TypeRessource(Valeur);
    MaxQuantite = Parametres.TerrainRessources_Quantite(Valeur);
    Quantite = MaxQuantite;
}

void ClsJeuRessources::Definir_Type_Aleatoire(const ClsJeuParam& Parametres) {
    // Rounding to the nearest type and folding the top half-interval onto type 0 gives every type
    // the same chance.
    const int16_t nombre = Parametres.NombreTerrainRessource;
    auto v = static_cast<int32_t>(ostra::Arrondir(ostra::Hasard::Rnd() * nombre));
    if (v >= nombre) v = 0;
    Definir_Type(static_cast<int16_t>(v), Parametres);
}
