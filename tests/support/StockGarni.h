#pragma once
// A house stocked for a scene that trades with it: room for 40, 10 in stock, one of each object.
#include <cstdint>

#include "world/state/ClsJeuBatiment.h"

inline void GarnirStock(ClsJeuBatiment& maison) {
    maison.MaxStock = 40;
    maison.Definir_Stock(10);
    for (int16_t k = 0; k <= maison.Definir_Nombre_Stock_Objet(); ++k) maison.Stock_Objets(k, 1);
}
