/*
 * Draws come from a queue of scripted values while it has any, then from a 24-bit state that those
 * draws leave untouched. Seeding changes the state but not the queue.
 */
#include "base/Hasard.h"

#include <cstring>
#include <deque>

#include "base/Horloge.h"

namespace ostra::Hasard {
namespace {
constexpr uint32_t kEtatInitial = 0x50000;  // Basic's state before any Randomize
uint32_t g_etat = kEtatInitial;
std::deque<float> g_scripts;
}  // namespace

float Rnd() {
    if (!g_scripts.empty()) {
        float v = g_scripts.front();
        g_scripts.pop_front();
        return v;
    }
    // Unsigned wrap-around does no harm, as the mask keeps the low 24 bits: 0x50000 becomes
    // 0xB49EC3, drawn as about 0.7055.
    g_etat = (g_etat * 1140671485u + 12820163u) & 0xFFFFFFu;
    return static_cast<float>(g_etat) / 16777216.0f;
}

void Randomize(double graine) {
    // Basic mixes the bytes of the seed's double into the middle of the state.
    uint64_t bits = 0;
    std::memcpy(&bits, &graine, sizeof bits);
    uint32_t haut = static_cast<uint32_t>(bits >> 32);
    uint32_t melange = ((haut & 0xFFFFu) ^ (haut >> 16)) << 8;
    // The low byte survives, so the result also depends on the earlier state: seed 1.0 after
    // 0x50000 gives 0x3FF000.
    g_etat = (g_etat & 0xFF0000FFu) | (melange & 0x00FFFF00u);
    g_etat &= 0xFFFFFFu;
}

void Randomize() { Randomize(static_cast<double>(Horloge::Timer())); }

void DefinirEtat(uint32_t etat) { g_etat = etat & 0xFFFFFFu; }
uint32_t Etat() { return g_etat; }

void Scripter(const std::vector<float>& tirages) { g_scripts.insert(g_scripts.end(), tirages.begin(), tirages.end()); }
size_t TiragesScriptesRestants() { return g_scripts.size(); }

void Reinitialiser() {
    g_scripts.clear();
    g_etat = kEtatInitial;
}

}  // namespace ostra::Hasard
