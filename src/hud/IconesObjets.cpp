#include "hud/IconesObjets.h"

#include "hud/IconesAffObjets.h"

namespace ostra {

FabriqueIcones& FabriqueIconesObjets() {
    // By default the game's own icon sheets.
    static FabriqueIcones fabrique = [] { return NouvellesIcones(); };
    return fabrique;
}

}  // namespace ostra
