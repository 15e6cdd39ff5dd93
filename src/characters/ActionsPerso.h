#pragma once
// What a character is doing (its Action). Odd codes below 100 are the walking phase of the even code just
// below and drop by one on arrival; codes from 100 up are not changed by arrival; 201 to 207 end in the
// work step; 300 to 399 is fighting.
#include <cstdint>

namespace ActionsPerso {

inline constexpr int16_t Inactif = 0;
inline constexpr int16_t AllerA = 1;
inline constexpr int16_t Recolter = 2;
inline constexpr int16_t AllerRessource = 3;
inline constexpr int16_t Batir = 6;
inline constexpr int16_t AllerBatir = 7;
inline constexpr int16_t ChezSoi = 100;
inline constexpr int16_t RentrerMaison = 101;
inline constexpr int16_t Produire = 102;
inline constexpr int16_t VisiterMaison = 201;
inline constexpr int16_t RentrerChateau = 202;
inline constexpr int16_t AllerChateau = 203;
inline constexpr int16_t AllerTresor = 204;
inline constexpr int16_t AllerDonner = 205;
inline constexpr int16_t AllerVendreChateau = 206;
inline constexpr int16_t AllerVendreMarche = 207;
inline constexpr int16_t AttaquerPerso = 300;
inline constexpr int16_t AttaquerMaison = 301;
inline constexpr int16_t AttaquerChateau = 302;
inline constexpr int16_t AttaquerTerrain = 303;
inline constexpr int16_t AttendreResurrection = 400;
inline constexpr int16_t FabriquerObjet = 500;
inline constexpr int16_t PreparerService = 600;

// Fighting: 300 to 399, shooting at the ground included.
constexpr bool EnCombat(int16_t action) { return action >= 300 && action <= 399; }
// Arrival turns an odd code below 100 into the even code below it.
constexpr int16_t ApresArrivee(int16_t action) {
    return (action > 0 && action < 100 && action % 2 == 1) ? static_cast<int16_t>(action - 1) : action;
}

}  // namespace ActionsPerso
