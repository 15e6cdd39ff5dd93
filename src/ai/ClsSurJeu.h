#pragma once
// What an AI script sees of the game ("Jeu"): the running time, nothing else.
#include "platform/script/ClasseScript.h"

class ClsSurJeu {
public:
    static const ostra::script::ClasseScript<ClsSurJeu>& Classe();
    // Seconds of game time: the logic ticks run since the game started over the ticks per second.
    double Duree() const;
};
