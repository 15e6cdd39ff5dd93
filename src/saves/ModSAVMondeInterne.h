#pragma once
// The character records of the world data file, shared by the world writer and reader.
#include <array>
#include <cstdint>
#include <vector>

#include "saves/ModSAVMondeFlux.h"

class ClsJeuParam;
class ClsJeuPerso;

namespace ModSAVMonde {

// What a character record says of its six gauges, pending recoveries and goods, applied once the whole
// world read is the running one: the maxima they stand against count the bonuses of effects, which take
// the skill of the character that caused them, found in the running world (during the read, that is
// still the world the file replaces).
struct JaugesLues {
    std::array<double, 6> parts{};         // life, energy, magic, morale, attack, defence: 0 to 1
    std::array<double, 6> valeurs{};       // the values of the fixed part
    std::array<double, 4> recuperations{};
    std::vector<double> ressources;        // the goods carried, within the capacity the effects give
};

// The sizes of the world's arrays the header gives, which a character's indices into them must name.
struct TaillesMonde {
    int32_t Fiefs = 0;  // and as many castles
    int32_t Persos = 0; // and as many houses
    int32_t Tresors = 0;
    // Where a position read may lie: on the map or at most kMargePositions off its edges (set once the
    // map is read), and how far apart two such positions may be (an offset from a leader).
    int64_t MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    int64_t EcartX = 0, EcartY = 0;
    // Filled by the reads: the line of each character's leader, for the check of the leaders' chains.
    std::vector<size_t> LignesChefs;
};

// How far off the map's edges a position read may lie, in pixels: every world the game makes keeps
// its characters, buildings, deposits and piles on the map or close to it, and a position further
// out overflowed the tick's sums and kept the path search walking for minutes.
constexpr int64_t kMargePositions = int64_t{1} << 16;
// No position read is further from the origin than this, whatever the map: the tick's sums of a
// position and a size or an offset stay within 32 bits.
constexpr int64_t kPositionMax = int64_t{1} << 29;
// The ranges of the positions on a map of Largeur × Hauteur cells (as the file counts them) of
// LargeurCase × HauteurCase pixels.
void Definir_Positions(TaillesMonde& t, int64_t Largeur, int64_t Hauteur, int64_t LargeurCase, int64_t HauteurCase);
// A position read: refused, naming its field, outside Min..Max.
int32_t Lire_Position(LecteurMonde& f, const char* champ, int64_t Min, int64_t Max);

void Ecrire_Perso(EcrivainMonde& f, const ClsJeuPerso& Perso, const ClsJeuParam& Parametres);
// Builds Perso as character p (initialised here) from its record; indices into the rules' tables are
// bounded by them, and those into the world's arrays that the tick reads by Tailles: its own number is
// p, its fief one of the fiefs, its leader, the character and the house it deals with a character's
// (or -1), the castle it deals with a fief's (or -1), the pile it walks to one of the piles. The gauges
// wait in Jauges for Terminer_Perso.
void Lire_Perso(LecteurMonde& f, ClsJeuPerso& Perso, int32_t p, ClsJeuParam& Parametres, JaugesLues& Jauges,
                TaillesMonde& Tailles);
// Refreshes the bonuses of a character read, in the running world, then sets its gauges, recoveries
// and goods, and what it holds of its starting goods.
void Terminer_Perso(ClsJeuPerso& Perso, const JaugesLues& Jauges, const ClsJeuParam& Parametres);

}  // namespace ModSAVMonde
