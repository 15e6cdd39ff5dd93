#pragma once
// The AI driver's searches that commands 37, 38, 40, 42 and 44 start: the nearest deposit, enemy
// character, house or castle, and treasure pile. They belong to the AI (ModIA): the engine declares them
// here, the AI defines them (ai/ModCommandesIA.cpp), so the commands reach them without including the AI.
#include <cstdint>

namespace ModCommandes::IA {

void Aller_Ressource_Proche(int32_t Indice, int16_t TypeRessource);
void Attaquer_Perso_Proche(int32_t Indice, bool EnvoyerSoldats, bool Ctrl, bool Shift, bool Alt);
void Attaquer_Maison_Proche(int32_t Indice, bool EnvoyerSoldats, bool Ctrl, bool Shift, bool Alt);
void Attaquer_Chateau_Proche(int32_t Indice, bool EnvoyerSoldats, bool Ctrl, bool Shift, bool Alt);
void Ramasser_Tresor_Proche(int32_t Indice);

}  // namespace ModCommandes::IA
