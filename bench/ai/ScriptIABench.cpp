// One AI script decision as the driver takes it (ModIA::Jouer_Script): the views aimed, the host reset,
// "Me", "Cible" and "Jeu" added, the character's text added (compiled once, then from the host's
// cache), "Jouer" run, the host reset again. The goal: at most 5 µs a decision.
//   - DecisionScript/0: a script whose Jouer is empty (the host's cycle alone);
//   - DecisionScript/1: a script that reads a few of its character's values and decides to go on;
//   - DecisionScript/2, /3, /4: the example scripts of the program folder (cautious gatherer, guard,
//     raider) for a busy character, which they leave to what it does;
//   - ScriptEmballe: a runaway script stopped at the statement budget (once per character and game).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "MondeTest.h"
#include "ai/ClsJeuIA3.h"
#include "ai/ModIA.h"
#include "base/Fichiers.h"
#include "characters/ActionsPerso.h"
#include "characters/ClsJeuPerso.h"

namespace {

void BM_DecisionScript(benchmark::State& state) {
    MondeTest m(40, 30);
    auto& e = m.Etat();
    const int32_t a = m.Perso(0, 200, 200, m.Fief());
    const int32_t b = m.Perso(0, 400, 200, m.Fief());
    auto& p = e.Persos(a);
    p.IA = true;
    p.IndicePerso = b;
    p.Action = ActionsPerso::AllerA;  // busy: the scripts leave it to its walk
    p.ChoisirIAScript = true;
    switch (state.range(0)) {
        case 0:
            m.Dossier().Ecrire("IAScripts/Vide.vbs", "Sub Jouer\nEnd Sub\n");
            p.FichierIAScript = "Vide.vbs";
            break;
        case 1:
            m.Dossier().Ecrire("IAScripts/Lire.vbs",
                               "Const SEUIL = 0.5\n"
                               "Sub Jouer\n"
                               "  If Not Vivant Then Exit Sub\n"
                               "  If Vie < MaxVie * SEUIL Or EnCombat Then Exit Sub\n"
                               "  If Cible.Vivant And Abs(Cible.PositionX - PositionX) < 100 Then Exit Sub\n"
                               "  If Not Inactif Then Exit Sub\n"
                               "  Aller_A PositionX + 32, PositionY\n"
                               "End Sub\n");
            p.FichierIAScript = "Lire.vbs";
            break;
        case 2: p.FichierIAScript = "RecolteurPrudent.vbs"; break;
        case 3: p.FichierIAScript = "Garde.vbs"; break;
        default: p.FichierIAScript = "Pillard.vbs"; break;
    }
    ModIA::Initialiser_IA();
    if (p.JeuIA3->EnErreur()) {
        state.SkipWithError(p.JeuIA3->Erreur().c_str());
        return;
    }
    for (auto _ : state) {
        const bool joue = ModIA::Jouer_Script(a);
        benchmark::DoNotOptimize(joue);
    }
    if (p.JeuIA3->EnErreur()) state.SkipWithError(p.JeuIA3->Erreur().c_str());
}
BENCHMARK(BM_DecisionScript)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// What a runaway script costs the tick it is stopped in (then it is set aside): an endless loop run to
// the host's statement budget.
void BM_ScriptEmballe(benchmark::State& state) {
    MondeTest m(40, 30);
    auto& e = m.Etat();
    const int32_t a = m.Perso(0, 200, 200, m.Fief());
    auto& p = e.Persos(a);
    p.IA = true;
    p.ChoisirIAScript = true;
    ModIA::Initialiser_IA();
    p.JeuIA3->SetScriptText("Sub Jouer\nDo\nLoop\nEnd Sub\n");
    for (auto _ : state) {
        const bool joue = ModIA::Jouer_Script(a);
        benchmark::DoNotOptimize(joue);
        state.PauseTiming();
        p.JeuIA3->Erreur({});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ScriptEmballe)->Unit(benchmark::kMillisecond);

}  // namespace
