#pragma once
// The results of the game just ended, read from the game statistics for the statistics document.
#include <vector>

#include "engine/DocumentsPartie.h"

class ClsJeuStastistiques;
class ClsJeuParam;

namespace ostra {

// One record per recorded character, in the statistics' order; the skill lists sized by the rules.
std::vector<ResultatsPerso> Resultats_Statistiques(const ClsJeuStastistiques& Statistiques, const ClsJeuParam& Parametres);

// The end of a game: the statistics document of the game state's statistics, when recording is on.
void Ecrire_Document_Statistiques();

}  // namespace ostra
