#pragma once
// A small world for the AI tests: 40 × 30 cells of 32 pixels (1280 × 960, diagonal 1600), two fiefs
// (fief 0 team 1, fief 1 team 2), race 0 characters added by hand. The random generator starts from
// its power-on state and is put back afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "MondeTest.h"
#include "ai/ModIA.h"
#include "base/Hasard.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/EtatJeu.h"

struct MondeIA {
    MondeTest m;
    EtatJeu& e = m.Etat();
    int32_t f0 = m.Fief();
    int32_t f1 = m.Fief();

    MondeIA() : MondeIA(std::function<void(DossierTest&)>{}) {}
    // `preparer` may change the program folder's copy before the settings are read.
    explicit MondeIA(const std::function<void(DossierTest&)>& preparer) : m(40, 30, preparer) {
        ostra::Hasard::Reinitialiser();
    }
    ~MondeIA() { ostra::Hasard::Reinitialiser(); }

    // A living, idle, computer-driven character of race 0 (IA on) at (x, y).
    ClsJeuPerso& Perso(int32_t x, int32_t y, int32_t fief, bool ia = true) {
        const int32_t n = m.Perso(0, x, y, fief);
        auto& p = e.Persos(n);
        p.IA = ia;
        return p;
    }
    // A creature of mode `mode` (its effective IA_Berserk).
    ClsJeuPerso& Creature(int32_t x, int32_t y, int32_t fief, int16_t mode) {
        auto& p = Perso(x, y, fief);
        p.IA_Berserk(mode);
        p.Actualiser_Bonus();
        return p;
    }
    // Sets the AI up, then keeps the trace of every decision.
    void Demarrer() {
        ModIA::Initialiser_IA();
        e.IA.TraceActive = true;
    }
    // The rules taken by character i since the last call, in order.
    std::vector<std::string> Regles(int32_t i) {
        std::vector<std::string> r;
        for (const auto& t : e.IA.Traces)
            if (t.Perso == i) r.push_back(t.Regle);
        e.IA.Traces.erase(std::remove_if(e.IA.Traces.begin(), e.IA.Traces.end(),
                                         [i](const ostra::TraceIA& t) { return t.Perso == i; }),
                          e.IA.Traces.end());
        return r;
    }
};
