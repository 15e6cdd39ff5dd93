#pragma once
// Object icons that load no pictures, for interface tests that draw nothing of the objects' own.
#include "hud/widgets/IconesObjets.h"

namespace ostra::essai {

struct IconesVides : IconesObjets {
    void Charger(const ClsJeuParam&, bool) override {}
};

}  // namespace ostra::essai
