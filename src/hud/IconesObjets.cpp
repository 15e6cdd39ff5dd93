#include "hud/IconesObjets.h"

#include "base/Erreurs.h"

namespace ostra {

namespace {

class IconesNonConstruites : public IconesObjets {
public:
    void Charger(const ClsJeuParam&, bool) override {
        PasEncoreConstruit("ClsAffObjets.Charger", "les icônes des objets et des ressources (ClsAffObjets)");
    }
};

}  // namespace

FabriqueIcones& FabriqueIconesObjets() {
    static FabriqueIcones fabrique = [] { return std::make_unique<IconesNonConstruites>(); };
    return fabrique;
}

}  // namespace ostra
