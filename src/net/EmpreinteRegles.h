#pragma once
// A fingerprint of the rules data a game is played with: peers of one session must have the same,
// or their worlds would differ. It covers the rules files of the data folder and its language
// folders (Parametres_*, Competences_*, Services, Tresors) and every file of the two mod folders,
// by folded path and content. Settings of the player's own (names, ports, display) do not count.
#include <cstdint>
#include <string_view>

class ClsFicINI;

namespace ostra::net {

uint64_t EmpreinteRegles(const ClsFicINI& fichierIni);

// FNV-1a, 64 bits, continued from an earlier value.
uint64_t Fnv1a(std::string_view octets, uint64_t depart = 0xcbf29ce484222325ULL);

}  // namespace ostra::net
