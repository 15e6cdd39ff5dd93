#include "SimulationTest.h"

#include <utility>

#include "ai/ModIA.h"
#include "world/ModScenario.h"

SimulationTest::SimulationTest(EtatJeu& etat) : etat_(etat), tickJeu_(etat, services_) {}

void SimulationTest::AuTick(int64_t tick, Ordre ordre) { ordres_.emplace(tick, std::move(ordre)); }

void SimulationTest::Executer(int64_t n) {
    for (int64_t k = 0; k < n; ++k) Tick();
}

void SimulationTest::PasserPerso(int32_t i) { tickJeu_.Deplacer_Perso(i); }

void SimulationTest::Services::Executer_Commandes() {
    const auto [debut, fin] = s_.ordres_.equal_range(s_.tick_);
    for (auto it = debut; it != fin; ++it) it->second(s_.etat_);
    // Then the commands the orders (or the test) queued, as the engine executes them.
    TickJeu::Services::Executer_Commandes();
}

void SimulationTest::Services::Actualiser_IA() {
    if (s_.IA) ModIA::Actualiser_IA();
}

void SimulationTest::Services::Script_Jouer() { ModScenario::Executer_Script("Jouer", s_.InterfaceScript); }

void SimulationTest::Tick() {
    ++tick_;
    tickJeu_.PassesLentes = PassesLentes;
    tickJeu_.EntretienFiefs = EntretienFiefs;
    // One local player, whose character is the state's NumeroPersoJoueur.
    etat_.NumerosPersosJoueurs.assign(1, etat_.NumeroPersoJoueur);
    tickJeu_.Executer();
}
