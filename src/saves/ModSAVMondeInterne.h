#pragma once
// The character records of the world data file, shared by the world writer and reader.
#include <cstdint>

#include "saves/ModSAVMondeFlux.h"

class ClsJeuParam;
class ClsJeuPerso;

namespace ModSAVMonde {

void Ecrire_Perso(EcrivainMonde& f, const ClsJeuPerso& Perso, const ClsJeuParam& Parametres);
// Builds Perso as character p (initialised here) from its record; indices into the rules' tables are
// bounded by them.
void Lire_Perso(LecteurMonde& f, ClsJeuPerso& Perso, int32_t p, ClsJeuParam& Parametres);

}  // namespace ModSAVMonde
