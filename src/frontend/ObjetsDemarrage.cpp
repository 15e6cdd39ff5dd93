/*
 * Keeps the current set of start-up objects in a function-local static that InstallerObjets
 * replaces. The pointer is refilled at each swap, so Objets() dereferences it without a check.
 */
#include "frontend/ObjetsDemarrage.h"

#include "ai/ModIA2.h"
#include "engine/loop/ServicesPartie.h"
#include "engine/window/FrmMoteur2D.h"
#include "render/devices/ClsPerClavier.h"
#include "render/devices/ClsPerEcran.h"
#include "render/devices/ClsPerSouris.h"
#include "hud/ClsAffSouris.h"
#include "hud/ClsIntTouches.h"
#include "hud/ClsInterface.h"
#include "hud/widgets/ClsIntMessage.h"
#include "render/AffichageMonde.h"
#include "render/ClsAffApparence.h"
#include "render/ClsAffPerso.h"
#include "render/audio/ClsPerMusique.h"
#include "render/audio/ClsPerSon.h"

ObjetsDemarrage::ObjetsDemarrage() = default;
// Members die in reverse order of declaration: without the reset, AffMonde, InterfaceJoueur0 and
// Touches would go before Moteur.
ObjetsDemarrage::~ObjetsDemarrage() {
    // The game goes before the devices and the window it uses.
    Moteur.reset();
}

namespace {
std::unique_ptr<ObjetsDemarrage>& Courants() {
    static std::unique_ptr<ObjetsDemarrage> o = std::make_unique<ObjetsDemarrage>();
    return o;
}
}  // namespace

ObjetsDemarrage& Objets() { return *Courants(); }

std::unique_ptr<ObjetsDemarrage> InstallerObjets(std::unique_ptr<ObjetsDemarrage> objets) {
    auto ancien = std::move(Courants());
    // Null installs a fresh, empty set.
    Courants() = objets ? std::move(objets) : std::make_unique<ObjetsDemarrage>();
    return ancien;
}
