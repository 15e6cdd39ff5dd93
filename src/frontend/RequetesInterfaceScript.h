#pragma once
// What scenario scripts read of player 0's interface besides its objectives: where the build slots,
// the info buttons and the buttons of the information windows stand on the screen, the info buttons'
// state, the action messages, and the two switches that keep the sliding bars out.
#include "platform/script/ClasseScript.h"

class ClsInterface;

void Lier_Requetes_Interface(ostra::script::ClasseScript<ClsInterface>& Classe);
