#pragma once
// Helpers shared by the files of the AI module.
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/state/EtatIA.h"
#include "ai/ModIA.h"

class ClsJeuBatiment;
class ClsJeuFief;
class ClsJeuPerso;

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

// A draw of [0, 1) from the one generator.
double Tirage();
// Whether a building type, a resource or an object type is one of the rules'.
bool TypeValide(int32_t t);
bool RessourceValide(int32_t r);
bool ObjetValide(int32_t o);
bool Recoltable(int32_t r);
// What a building type makes and works from: −1 (0 for the count) for none or an unknown type. A
// workshop's raw material is drawn anew at each query.
int32_t Produit(int32_t t);
int32_t MatierePremiere(int32_t t);
int32_t NombreObjetsFabriques(int32_t t);
// The object type at place k of the objects type t makes, −1 outside the list.
int16_t ObjetFabrique(int32_t t, int32_t k);
// The level of a building type, 0 for an unknown type.
int32_t NiveauDuType(int32_t t);
// The character's chief, or null when it has none (or names no character).
ClsJeuPerso* Chef(const ClsJeuPerso& p);
// The character's fief, or null when its fief number names none.
ClsJeuFief* Fief(const ClsJeuPerso& p);
// Whether fief f's castle stands (an index outside the castles: no).
bool ChateauDebout(int32_t f);

}  // namespace ModIA::interne

namespace ModIA {

// The trace of a rule whose details are written only when the character is traced: `details` builds
// the text, and is not called at all otherwise.
template <class Details>
    requires std::is_invocable_r_v<std::string, Details>
void Tracer(int32_t i, const char* regle, Details&& details) {
    if (TraceVoulue(i)) Tracer(i, regle, std::string(details()));
}

}  // namespace ModIA
