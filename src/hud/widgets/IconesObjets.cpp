#include "hud/widgets/IconesObjets.h"

#include "hud/widgets/IconesAffObjets.h"

namespace ostra {

FabriqueIcones& FabriqueIconesObjets() {
    // By default the game's own icon sheets.
    static FabriqueIcones fabrique = [] { return NouvellesIcones(); };
    return fabrique;
}

}  // namespace ostra
