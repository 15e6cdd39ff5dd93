#pragma once
// The game's one random generator. It is Basic's Rnd: a 24-bit linear congruential generator giving
// single-precision numbers in [0, 1). Tests reseed it, or queue the exact draws they want.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ostra::Hasard {

// Next draw in [0, 1).
float Rnd();
// Seeds from a number, as Randomize n does.
void Randomize(double graine);
// Seeds from the seconds-since-midnight clock, as Randomize does at start-up.
void Randomize();
// Sets the raw 24-bit state.
void DefinirEtat(uint32_t etat);
uint32_t Etat();
// Queues draws returned, in order, before the generator is used again (tests).
void Scripter(const std::vector<float>& tirages);
// Number of scripted draws not yet taken.
size_t TiragesScriptesRestants();
// Forgets scripted draws and returns to the power-on state.
void Reinitialiser();

}  // namespace ostra::Hasard
