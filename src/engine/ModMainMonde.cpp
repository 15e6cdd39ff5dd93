// The start-up module's erasing of the world, kept with the game state it erases.
#include "config/ModMain.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuRessources.h"

void ModMain::Effacer_Monde() {
    auto& etat = ostra::Etat();
    etat.Maisons.Effacer();
    etat.Chateaux.Effacer();
    etat.Fiefs.Effacer();
    etat.Ressources.Effacer();
}
