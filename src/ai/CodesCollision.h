#pragma once
// What a hit test found at a place of the world: the codes of ModIA::Detecter_Collision, shared by the
// engine's cursor and clicks, the AI, projectiles and world generation; then the codes of
// ModIA::Detecter_Lieu_Resurrection and of ModIA::Detecter_Allie.
#include <cstdint>

namespace CodesCollision {

inline constexpr int16_t Rien = 0;               // nothing, on buildable ground
inline constexpr int16_t Gisement = 1;           // a resource deposit (its index)
inline constexpr int16_t MaisonAFinir = 4;       // the asker's own house, unfinished or damaged (its index)
inline constexpr int16_t MaisonFinie = 5;        // the asker's own house, built and at full life (its index)
inline constexpr int16_t SonChateau = 6;         // the castle of the asker's own fief (no index)
inline constexpr int16_t MaisonAlliee = 7;       // the house of a team-mate (its index)
inline constexpr int16_t ChateauAllie = 8;       // the castle of another fief of the team (its index)
inline constexpr int16_t PersoEnnemi = 9;        // an attackable character of another team (its index)
inline constexpr int16_t MaisonEnnemie = 10;     // the house of a character of another team (its index)
inline constexpr int16_t ChateauEnnemi = 11;     // the castle of a fief of another team (its index)
inline constexpr int16_t Tresor = 13;            // a treasure pile (its position in Tresors, from 1)
inline constexpr int16_t Decor = 16;             // a decor (its position in Decors, from 1)
inline constexpr int16_t Inconstructible = 999;  // nothing, on ground where nothing may be built

// Detecter_Lieu_Resurrection: 0, MaisonFinie (own house reviving), SonChateau, MaisonAllieeResurrection
// (a team-mate's house reviving) or Decor (a named decor such as a tomb).
inline constexpr int16_t MaisonAllieeResurrection = 12;

// Detecter_Allie: 0 or one of these.
inline constexpr int16_t AlliePerso = 1;          // an attackable team-mate (its index)
inline constexpr int16_t AllieMaison = 2;         // a team-mate's standing house (its index)
inline constexpr int16_t AllieSonChateau = 3;     // the asker's own castle (its index)
inline constexpr int16_t AllieChateau = 4;        // another castle of the team (its index)

}  // namespace CodesCollision
