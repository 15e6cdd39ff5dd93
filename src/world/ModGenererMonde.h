#pragma once
// Populating a world whose arrays exist: the races of computer characters, the castles, the resource
// deposits, the characters at their castle's entrance and the starting goods of a new world.
#include <cstdint>

class ClsJeuPerso;
struct ParametresPartie;

namespace ModGenererMonde {

// Sets the race of character i from people t: a monster of the people (k0 = −1 draws one, k0 ≥ 0 takes
// that one) or, for a people of playable races, now and then a playable race drawn at random.
void Choisir_Race(int32_t i, int16_t t, int16_t k0, bool SansEquipement);

// With Placer, spreads the castles over the map (at least two fiefs); in every case gives every castle
// its people's size, entrance and full life with the epoch bonuses up to its fief's epoch.
void Placer_Chateaux(bool Placer);

// Whether every castle lies on the map and no two overlap (the world had room for them).
bool Chateaux_En_Place();

// Gives every deposit a free place on buildable ground and a random type with its full quantity. In a
// network game the first draw stands. Otherwise a deposit that finds no place after TentativesMax draws
// is taken out of the world (the map is full); the number left out is logged and returned.
inline constexpr int32_t TentativesMax = 200;
int32_t Placer_Ressources();
// The placement's check of a site against every obstacle in turn instead of by squares of the world:
// the same answers, slowly; for the checks that compare the two.
void Sonder_Par_Liste(bool ParListe);

// Puts every character inside its fief's castle, centred on the entrance.
void Placer_Persos();

// The battlefield's lines. Soldier k of the battle (both armies counted in one run, the second army going
// on where the first ends) stands in its army's block at row k mod 20 and column k / 20, the first army's
// block from (640, 640), the second's from (1640, 640); a cell is the size of a character of race 0.
inline constexpr int32_t RangsBataille = 20;
struct PlaceBataille {
    int32_t x = 0;
    int32_t y = 0;
};
PlaceBataille Place_Bataille(int32_t Armee, int32_t k, int32_t Largeur, int32_t Hauteur);

// Puts a network player's character whose join has just ended where the world's start puts a character
// of its fief: at its castle's entrance, inside it. On a battlefield (the battle the set-up screen
// chose, or a world whose two armies' castles stand nowhere: no place, no size) it stands with its army
// instead, as a local player's character does: in its army's lines, at the first place from its army's
// first soldier on that no standing character covers and that lies on the map. In a confrontation,
// whose castles stand nowhere, it keeps the place the server drew for it on the map. Any other castle
// that stands nowhere leaves it where the server made it.
void Placer_Arrivee(int32_t Indice);

// The starting goods and money of a character of the new-world mode.
void Donner_Ressources_Depart(ClsJeuPerso& Perso);

// What the set-up screen equips a battlefield's army with, given to one of its soldiers (a character of
// fief 0 or 1 whose army is equipped): each chosen object, and a full load of the resource it spends.
// Every soldier has it at the battle's start, and a network player joining an army when it arrives.
void Equiper_Soldat(ClsJeuPerso& Soldat, const ParametresPartie& Choix);

}  // namespace ModGenererMonde
