#pragma once
// The engine window as scenario scripts see it ("Moteur"): the game's clock in ticks, the local players
// and the split screen, the frame counter and the zoom, the world passes of the tick, the soldiers'
// selection and each local player's camera. A local player a script names must be one of the game's.
// What would start a game, end the program or write files (MoteurJeu, FatalEnd, GigaCapture) and the
// loading screen are not offered: a script runs inside a tick, creates nothing and reaches no file.
#include "platform/script/Valeur.h"

class FrmMoteur2D;

ostra::script::Valeur Objet_Script_Moteur(FrmMoteur2D& Moteur);
