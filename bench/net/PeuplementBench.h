#pragma once
// The game the network benchmarks play: two fiefs and their castles, characters walking from point
// to point and twenty deposits on a world of cote × cote cells.
#include <cstdint>

#include "PartieBoucle.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"

namespace ostra::bench {

// Two fiefs, `persos` characters and the deposits, on the server's world.
inline void Peupler(PartieBoucle& partie, int32_t cote, int32_t persos) {
    MondeTest& m = partie.monde;
    auto& e = m.Etat();
    m.Fief(0);
    m.Fief(0);
    e.Chateaux(0).PositionX = 64;
    e.Chateaux(0).PositionY = 64;
    e.Chateaux(1).PositionX = cote * 16;
    e.Chateaux(1).PositionY = cote * 16;
    for (int32_t i = 0; i < persos; ++i) m.Perso(0, 96 + 24 * (i % 20), 200 + 24 * (i / 20), i % 2);
    for (int32_t g = 0; g < 20; ++g) m.Gisement(0, 100 + 37 * g, 300 + 11 * g);
}

// Every thirtieth tick each living character walks to a point the seed draws.
inline void Marcher(PartieBoucle& partie, int64_t t, uint32_t& graine) {
    auto& e = partie.monde.Etat();
    if (t % 30 != 0) return;
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
        graine = graine * 1103515245u + 12345u;
        const int32_t x = 32 + static_cast<int32_t>((graine >> 16) % 900);
        graine = graine * 1103515245u + 12345u;
        const int32_t y = 32 + static_cast<int32_t>((graine >> 16) % 650);
        if (e.Persos(i).Vivant()) e.Persos(i).Aller_A(x, y, true);
    }
}

}  // namespace ostra::bench
