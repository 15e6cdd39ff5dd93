#include "hud/IconesObjets.h"

#include "windows/IconesAffObjets.h"

namespace ostra {

FabriqueIcones& FabriqueIconesObjets() {
    // By default the game's own icon sheets.
    static FabriqueIcones fabrique = [] { return fenetres::NouvellesIcones(); };
    return fabrique;
}

}  // namespace ostra
