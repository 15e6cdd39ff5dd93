#pragma once
// The fiefs a loopback game's server world starts with, laid in its MondeTest.
#include <cstdint>
#include <memory>
#include <utility>

#include "MondeTest.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "net/ClsComReseau.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSavPerso.h"
#include "world/state/ClsJeuFief.h"

// Two fiefs of team 0 far apart, their castles at (64, 64) and (640, 512); their numbers.
inline std::pair<int, int> DeuxFiefsEloignes(MondeTest& m) {
    auto& e = m.Etat();
    const int f0 = m.Fief(0);
    const int f1 = m.Fief(0);
    e.Chateaux(f0).PositionX = 64;
    e.Chateaux(f0).PositionY = 64;
    e.Chateaux(f1).PositionX = 640;
    e.Chateaux(f1).PositionY = 512;
    return {f0, f1};
}

// The two fiefs far apart, the server's own character (number 0, its player's) at (96, 200) in the first
// and a computer character at (144, 200) in the second.
inline void DeuxFiefsEloignesPeuples(MondeTest& m) {
    auto& e = m.Etat();
    const auto [f0, f1] = DeuxFiefsEloignes(m);
    m.Perso(0, 96, 200, f0);
    m.Perso(0, 144, 200, f1);
    e.NumeroPersoJoueur = 0;
    e.Persos(0).Joueur = e.Reseau->PlayerID;
}

// Two fiefs of team 0, their castles whole at 800 life, at (64, 64) and (564, 364).
inline void DeuxFiefsFortifies(MondeTest& m) {
    auto& e = m.Etat();
    for (int f = 0; f < 2; ++f) {
        const int32_t k = m.Fief(0);
        e.Chateaux(k).PositionX = 64 + 500 * f;
        e.Chateaux(k).PositionY = 64 + 300 * f;
        e.Chateaux(k).MaxVie = 800;
        e.Chateaux(k).Definir_Vie(800);
    }
}

// A new world of the first preset ("Modestes": 300 coins to start), the character files' and the
// world file's parameters loaded, the world file keeping its own clock.
inline void PartieModeste(EtatJeu& e) {
    e.Partie->IndiceMode = 1;
    e.Partie->RessourcesDeDepart = 0;
    ModSavPerso::Charger_Parametres();
    ModSAVMonde::Definir_Liens(std::make_unique<ModSAVMonde::LiensMonde>());
    ModSAVMonde::Charger_Parametres();
}
