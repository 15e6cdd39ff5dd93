#include "world/ClsJeuBatiment.h"

#include <algorithm>

ClsJeuBatiment::ClsJeuBatiment(int16_t nombreObjetsInventaire)
    : stockObjets_(1, 0.0), objetsInventaire_(static_cast<size_t>(std::max<int16_t>(nombreObjetsInventaire, 0)), 0) {}
