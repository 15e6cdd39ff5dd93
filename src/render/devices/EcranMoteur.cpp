/*
 * Delegates opening and presenting the screen, and draws the split-screen divider itself.
 */
#include "render/devices/EcranMoteur.h"

#include "base/Valeurs.h"
#include "render/devices/ClsPerEcran.h"

using namespace ostra;

void EcranMoteur::Init(ClsPerEcran& Ecran) { Ecran.Init(Fenetre, di, SurfBack, MonFond); }

void EcranMoteur::Rafraichir_Ecran() { Fenetre.Presenter(SurfBack); }

void EcranMoteur::Afficher_Separation_Ecrans() {
    // A surface 1024 wide has its middle at 512, giving edges 511 and 513.
    const double milieu = SurfBack.Largeur() / 2.0;
    SurfBack.DrawRoundedBox(VersEntier32(milieu - 1), 0, VersEntier32(milieu + 1), SurfBack.Hauteur(), 0, 0);
}
