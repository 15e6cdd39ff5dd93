#pragma once
// The seconds-since-midnight clock (Basic's Timer), single precision. One source for the whole
// program; tests inject their own.
#include <cstdint>
#include <functional>

namespace ostra::Horloge {

float Timer();
// Replaces the clock; an empty function restores the real one.
void Injecter(std::function<float()> source);
// Today's date as a day count from 30 December 1899 (the scripts' Date); injectable like Timer.
int32_t Jour();
void InjecterJour(std::function<int32_t()> source);

}  // namespace ostra::Horloge
