#pragma once
// Runs the logic ticks of a test world (a MondeTest, or any installed game state) through the engine's
// own tick (engine/TickJeu), as a local game with one player and no display, and, unless asked,
// without the AI tick and the fief upkeep:
//
//   with IA on, the AI tick (ModIA::Actualiser_IA; the test calls ModIA::Initialiser_IA first);
//   for every character, in index order:
//     a living creature with a creature mode: the AI's creature mode (ModIA::Comportement_Berserk);
//     RecuperationRapide, then Deplacement1, Deplacement2 and Travailler, the character's indices
//     read again before each of the three, NoCommentaire −1 before the first; a comment left in it is
//     said when a draw exceeds 0.99, or always for the local player's character (the draw is taken
//     either way);
//   every tenth tick, RecuperationLente for every character;
//   then the used-object pass (ModCapacitesSpe::Gerer_Capacites_Speciales), the scenario script's
//   "Jouer" (seeing InterfaceScript as "Interface"), the house, decor and effect animations and the
//   standard victory and defeat of the local player.
//
// The local player's character is the state's NumeroPersoJoueur. Orders are functions run where the
// engine executes its command queue, at the start of a given tick, before the passes; the commands
// queued by then (ModCommandes) are executed after them:
//
//     MondeTest m(20, 15);
//     const int a = m.Perso(0, 64, 64);
//     SimulationTest sim(m.Etat());
//     sim.AuTick(1, [&](EtatJeu& e) { e.Persos(a).Aller_A(...); });
//     sim.Executer(50);
//
// An index of a character that is outside its array (no deposit, no house aimed at, −1) selects a
// blank object that does not stand, so that no step ever reads outside the world's arrays.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/state/EtatJeu.h"
#include "engine/loop/TickJeu.h"

class ClsInterface;

class SimulationTest {
public:
    using Ordre = std::function<void(EtatJeu&)>;

    explicit SimulationTest(EtatJeu& etat);

    // Runs `ordre` at the start of tick `tick` (counted from 1: the first tick run is 1).
    void AuTick(int64_t tick, Ordre ordre);
    // One logic tick.
    void Tick();
    // n logic ticks.
    void Executer(int64_t n);
    // Ticks run so far.
    int64_t Ticks() const { return tick_; }

    // The slow pass of every tenth tick (on by default).
    bool PassesLentes = true;
    // The fief upkeep of every tick (off by default).
    bool EntretienFiefs = false;
    // The AI tick at the start of every tick's simulation (off by default).
    bool IA = false;
    // The interface the scenario script sees as "Interface" on each tick (none: its stand-in).
    ClsInterface* InterfaceScript = nullptr;
    // The engine's tick this driver runs.
    TickJeu& Moteur() { return tickJeu_; }

    // The per-character steps of one character, as the tick runs them (public for tests that look at
    // one character's comment).
    void PasserPerso(int32_t i);

private:
    // The orders stand for the command queue; the AI tick and the fief upkeep when asked.
    class Services : public TickJeu::Services {
    public:
        explicit Services(SimulationTest& s) : s_(s) {}
        void Executer_Commandes() override;
        void Actualiser_IA() override;
        void Script_Jouer() override;

    private:
        SimulationTest& s_;
    };

    EtatJeu& etat_;
    int64_t tick_ = 0;
    std::multimap<int64_t, Ordre> ordres_;
    Services services_{*this};
    TickJeu tickJeu_;
};
