// CPU time of one second of an idle game in the engine window, on the real clock: the game's own
// speed and frame rate (10 ticks and 50 drawings a second), a 64 × 64-cell world with 200 idle
// characters, the headless window, nothing drawn by the parts not built yet. Between its gates the
// loop sleeps, so the process should use a small part of one core; the real time is the second itself.
#include <benchmark/benchmark.h>

#include <memory>

#include "MondeTest.h"
#include "base/Horloge.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/loop/ServicesPartie.h"
#include "engine/window/FrmMoteur2D.h"
#include "platform/enginewindow/FenetreMoteurSansEcran.h"
#include "render/devices/ClsPerClavier.h"
#include "render/devices/ClsPerEcran.h"
#include "render/devices/ClsPerSouris.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

namespace {

// A game with no display parts: the loop, the tick and the present only.
class ServicesMuets : public ServicesPartie {
public:
    bool Jouer_A_Deux() override { return false; }
    void Preparer_Partie() override {}
    void Creer_Joueur(int16_t, int16_t, int32_t) override {}
    void Charger_Affichage(int16_t) override {}
    void Preparer_Perso(int32_t) override {}
    void Charger_Interface(int16_t) override {}
    void Initialiser_IA() override {}
    void Statistiques_Init() override {}
    void Sauvegarder_Periodiquement(int16_t, int32_t, float) override {}
    void ActualiserRapide(int16_t) override {}
    void Presser_Touche(int16_t, bool, bool, bool, bool) override {}
    void Dessiner_Curseur(int16_t, ostra::Surface&, int32_t, int32_t) override {}
    void Dessiner_Info_Bulle(ostra::Surface&, int32_t, int32_t, const std::string&) override {}
    void Executer_Commandes() override {}
    void Actualiser_IA() override {}
    void Animations_Affichage() override {}
    void Actualiser_Effets_Interface(int16_t) override {}
    void Actions_Automatiques(int16_t, ClsJeuPerso&, ClsJeuBatiment*) override {}
    void ActualiserLent(int16_t, ClsJeuPerso&) override {}
    void Sauvegarder_Perso(int32_t) override {}
    void Effacer_Messages(int16_t) override {}
    void Sauvegarder_Interface(int16_t) override {}
    void Sauvegarder_Monde_En_Quittant() override {}
    void Statistiques_Fin() override {}
    void Document_Statistiques() override {}
};

void BM_SecondeInactive(benchmark::State& state) {
    MondeTest monde(64, 64);
    auto& e = monde.Etat();
    const int f = monde.Fief();
    for (int k = 0; k < 200; ++k) monde.Perso(0, 64 + (k % 20) * 90, 64 + (k / 20) * 150, f);
    ostra::FenetreMoteurSansEcran fenetre;
    ClsPerEcran ecran;
    ClsPerSouris souris;
    ClsPerClavier clavier([&] { return e.Jeu->Definir_Vitesse(); });
    ServicesMuets services;
    PeripheriquesMoteur p{&fenetre, &ecran, &souris, &clavier, nullptr, nullptr};
    FrmMoteur2D moteur(e, p, services);
    e.Jeu->Definir_Vitesse(10);
    e.Jeu->Definir_FPS(50);
    e.Jeu->Definir_AffichageRapide(false);
    e.Jeu->VictoireStandard = e.Jeu->DefaiteStandard = false;

    int64_t ticks = 0, dessins = 0;
    for (auto _ : state) {
        state.PauseTiming();
        float debut = 0;
        // The game is timed from its first frame to the frame after one second.
        moteur.ApresChargement = [&](int16_t pct, const std::string&) {
            if (pct == 100) {
                debut = ostra::Horloge::Timer();
                state.ResumeTiming();
            }
        };
        moteur.ApresImage = [&](int64_t) {
            const float ecoule = ostra::Horloge::Timer() - debut;
            if (ecoule >= 1.0f || ecoule < 0) {
                state.PauseTiming();
                e.FinPartie = 1;
            }
        };
        e.Partie->EnCours = ClsJeuPartie::EnDemarrage;
        moteur.MoteurJeu();
        ticks += moteur.DureePartie();
        dessins += moteur.ImagesDessinees();
        // The game's end erased the fiefs: the next run needs its castle back.
        e.AjouterEmplacementFief();
        state.ResumeTiming();
    }
    state.counters["ticks"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
    state.counters["images"] = benchmark::Counter(static_cast<double>(dessins), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SecondeInactive)->Iterations(3)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
