#pragma once
// A resource deposit on the map: a terrain-resource type of the rules, the resource it yields and the
// quantity left. An exhausted deposit stays in Ressources with quantity 0.
#include <cstdint>
#include <string>

#include "base/Reserve.h"

class ClsJeuParam;

// One cache line each, made side by side with the others (base/Reserve.h): a gatherer's step reads its
// deposit every tick.
class alignas(64) ClsJeuRessources {
public:
    OSTRA_RESERVE(ClsJeuRessources, 64)

    // The deposit's icon on the map, as drawn: what a hit test sees of it.
    static constexpr int32_t Largeur = 32;
    static constexpr int32_t Hauteur = 32;

    int32_t PositionX = 0;
    int32_t PositionY = 0;
    std::string Nom;
    int32_t Apparence = 0;
    int32_t TypeRessource = 0;
    double Quantite = 0;
    double MaxQuantite = 0;

    // Something is left to gather.
    bool Visible() const { return Quantite > 0; }
    // Becomes a full deposit of terrain-resource type Valeur.
    void Definir_Type(int16_t Valeur, const ClsJeuParam& Parametres);
    // Becomes a full deposit of a type drawn at random, every type equally likely.
    void Definir_Type_Aleatoire(const ClsJeuParam& Parametres);
};
