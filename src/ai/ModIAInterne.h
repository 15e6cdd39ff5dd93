#pragma once
// Helpers shared by the files of the AI module.
#include <cstdint>
#include <string>

#include "ai/EtatIA.h"

class ClsJeuBatiment;

namespace ModIA::interne {

ostra::EtatIA& IA();
// Checks that i is a character and that the AI arrays cover it (resizing them when a character was
// added without telling the AI); returns i.
int32_t Assurer(int32_t i);
// The type of a character's house for the plans: −1 for a house never laid (it has never been given
// any life), whose stored type is only the blank one.
int16_t TypeMaison(const ClsJeuBatiment& h);
// A number as short text for the trace.
std::string Nombre(double v);

}  // namespace ModIA::interne
