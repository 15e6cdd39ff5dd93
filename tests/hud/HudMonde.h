#pragma once
// A HUD of player 0 over a test world, on a screen of 1024 × 768, plugged into the world's characters
// as the game's services plug it (and not in a campaign): what a test that clicks or hovers through
// the interface's dispatcher needs.
#include <cstdint>
#include <memory>

#include "ApplicationGraphique.h"
#include "IconesVides.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "hud/ClsInterface.h"
#include "render/devices/ClsPerEcran.h"

namespace ostra::essai {

inline std::unique_ptr<ClsInterface> HudMonde(EtatJeu& e, const ClsJeuParam& p) {
    ApplicationGraphique();
    e.LargeurVue = 1024, e.HauteurVue = 768;
    ClsPerEcran ecran;
    ecran.Width(1024);
    ecran.Height(768);
    auto hud = std::make_unique<ClsInterface>();
    hud->Liens.Icones = [] { return std::make_unique<IconesVides>(); };
    hud->Liens.Personnage = [&e](int32_t n) { return e.Persos.Contient(n) ? &e.Persos(n) : nullptr; };
    hud->Liens.Campagne = [] { return false; };
    hud->Init1(0, 1, ecran);
    hud->Init2(ecran, p);
    return hud;
}

}  // namespace ostra::essai
