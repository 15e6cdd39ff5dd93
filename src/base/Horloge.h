#pragma once
// The seconds-since-midnight clock (Basic's Timer), single precision. One source for the whole
// program; tests inject their own.
#include <functional>

namespace ostra::Horloge {

float Timer();
// Replaces the clock; an empty function restores the real one.
void Injecter(std::function<float()> source);

}  // namespace ostra::Horloge
