// Speed of the script interpreter on what the game asks of it: loops, texts, calls, members of bound
// objects, and the full cycle run on every AI decision (Reset, three AddObject, AddCode, Run).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/script/ClasseScript.h"
#include "platform/script/ClsScriptControl.h"

using namespace ostra::script;

namespace {

// Measures the interpreter against two small C++ structs whose members are bound to script names
// by ClassePerso and ClasseJeu. Boucle loads a script once and times only its Run, which suits the
// loop, text, call, array and member benchmarks. The two benchmarks on kScriptIA instead put the
// loading inside the timed loop: one reuses a control through Reset and runs Jouer, the other
// builds a new control each time and stops after AddCode. Objects are bound before the code is
// added, and Verifier ends the process on a script error.
struct Perso {
    double vie = 50;
    double maxVie = 100;
    int32_t positionX = 10, positionY = 20;
    int32_t numeroEquipe = 1;
    int32_t cible = -1;
    bool vivant = true;
    std::string nom = "Ana";
    // Counts the calls that reach C++ from a script; BM_CycleCompletIA reads it to prove that the
    // script acted.
    int actions = 0;
    bool Aller_A(int32_t, int32_t) {
        ++actions;
        return true;
    }
    bool Attaquer(bool, bool, bool, bool) {
        ++actions;
        return true;
    }
    // Gives predictable amounts: the script's loop over 1 to 4 adds 2 + 4 + 6 + 8 = 20.
    double QuantiteRessources(int16_t i) const { return i * 2.0; }
};
struct Jeu {
    // Int(12.5) Mod 3 is 0, which selects the first case of the script's wandering branch.
    double duree = 12.5;
};

const ClasseScript<Perso>& ClassePerso() {
    // Built on the first call and shared afterwards, so later iterations do not pay for
    // registering the members again.
    static const ClasseScript<Perso> c = [] {
        ClasseScript<Perso> k("ClsSurPerso");
        // Scripts see the quoted names, which can differ from the C++ ones: PersoCible is cible,
        // and Attaquer_Perso_Proche calls Attaquer. Renaming a string breaks the scripts that use
        // it.
        k.Champ("Vie", &Perso::vie)
            .Champ("MaxVie", &Perso::maxVie)
            .Champ("PositionX", &Perso::positionX)
            .Champ("PositionY", &Perso::positionY)
            .Champ("NumeroEquipe", &Perso::numeroEquipe)
            .Champ("PersoCible", &Perso::cible)
            .Champ("Vivant", &Perso::vivant)
            .Champ("Nom", &Perso::nom)
            .Lecture("QuantiteRessources", &Perso::QuantiteRessources)
            .Methode("Aller_A", &Perso::Aller_A)
            .Methode("Attaquer_Perso_Proche", &Perso::Attaquer,
                     {Valeur::Boolean(false), Valeur::Boolean(false), Valeur::Boolean(false), Valeur::Boolean(false)});
        return k;
    }();
    return c;
}
const ClasseScript<Jeu>& ClasseJeu() {
    static const ClasseScript<Jeu> c = [] {
        ClasseScript<Jeu> k("ClsSurJeu");
        k.Champ("Duree", &Jeu::duree);
        return k;
    }();
    return c;
}

void Verifier(const ResultatScript& r, benchmark::State& state) {
    if (!r) {
        state.SkipWithError(r.erreur.Texte().c_str());
        std::abort();
    }
}

// The text must define a Sub named Bench without parameters. The control and moi live through all
// iterations, so changes to moi carry over from one Run to the next.
void Boucle(benchmark::State& state, const char* texte) {
    ClsScriptControl h;
    Perso moi;
    Verifier(h.AddObject("Me", ClassePerso().Objet(&moi), true), state);
    Verifier(h.AddCode(texte), state);
    for (auto _ : state) Verifier(h.Run("Bench"), state);
}

// After n turns s is n × (n + 1), so it passes the 32-bit integer range at i = 46341 and ends at
// 1,000,001,000,000.
void BM_BoucleNumerique(benchmark::State& state) {
    Boucle(state, "Sub Bench\nDim i, s\ns = 0\nFor i = 1 To 1000000\ns = s + i * 2\nNext\nEnd Sub\n");
}
BENCHMARK(BM_BoucleNumerique)->Unit(benchmark::kMillisecond);

// Mod binds tighter than +, so the codes stay within 65 to 90 and s begins BCDEFGHIJK. The first t
// is therefore BCDEFGHIJK-1-BCD.
void BM_ConstructionTexte(benchmark::State& state) {
    Boucle(state,
           "Sub Bench\nDim i, s, t\nFor i = 1 To 10000\ns = s & Chr(65 + i Mod 26)\nNext\n"
           "For i = 1 To 10000\nt = Left(s, 10) & \"-\" & i & \"-\" & UCase(Mid(s, i, 3))\nNext\nEnd Sub\n");
}
BENCHMARK(BM_ConstructionTexte)->Unit(benchmark::kMillisecond);

void BM_AppelsDeProcedures(benchmark::State& state) {
    Boucle(state,
           "Function Ajoute(a, b)\nAjoute = a + b\nEnd Function\n"
           "Sub Bench\nDim i, s\nFor i = 1 To 100000\ns = Ajoute(s, i)\nNext\nEnd Sub\n");
}
BENCHMARK(BM_AppelsDeProcedures)->Unit(benchmark::kMillisecond);

// a(999) holds 1000 elements, indices 0 to 999. The nested loops make 100,000 writes and leave
// a(i) = i × 100, so s ends at 49,950,000.
void BM_Tableaux(benchmark::State& state) {
    Boucle(state,
           "Sub Bench\nDim a(999), i, k, s\nFor k = 1 To 100\nFor i = 0 To 999\na(i) = i * k\nNext\nNext\n"
           "s = 0\nFor i = 0 To 999\ns = s + a(i)\nNext\nEnd Sub\n");
}
BENCHMARK(BM_Tableaux)->Unit(benchmark::kMillisecond);

// Compares nothing but exercises both ways to a member, bare (Vie) and through the object
// (Me.PositionX), with one read and one write of each per turn.
void BM_MembresLies(benchmark::State& state) {
    Boucle(state,
           "Sub Bench\nDim i\nFor i = 1 To 50000\nVie = Vie + 1\nMe.PositionX = Me.PositionX + 1\nNext\nEnd Sub\n");
}
BENCHMARK(BM_MembresLies)->Unit(benchmark::kMillisecond);

const char* kScriptIA = R"(' A fighter: heals at home when hurt, hunts enemies, wanders otherwise.
Option Explicit
Const SEUIL_FUITE = 0.3
Const RAYON = 200
Dim etat, compteur
etat = "repos"
compteur = 0

Function Proportion(valeur, maximum)
    If maximum <= 0 Then
        Proportion = 0
    Else
        Proportion = valeur / maximum
    End If
End Function

Function Distance(x1, y1, x2, y2)
    Distance = Sqr((x1 - x2) ^ 2 + (y1 - y2) ^ 2)
End Function

Sub Fuir()
    etat = "fuite"
    Call Aller_A(PositionX - 50, PositionY)
End Sub

Sub Combattre()
    etat = "combat"
    If Not Attaquer_Perso_Proche(False, False, False, False) Then
        etat = "repos"
    End If
End Sub

Sub Jouer()
    Dim i, total
    If Not Vivant Then Exit Sub
    compteur = compteur + 1
    total = 0
    For i = 1 To 4
        total = total + QuantiteRessources(i)
    Next
    If Proportion(Vie, MaxVie) < SEUIL_FUITE Then
        Fuir
    ElseIf Cible.Vivant And Cible.NumeroEquipe <> NumeroEquipe Then
        If Distance(PositionX, PositionY, Cible.PositionX, Cible.PositionY) < RAYON Then
            Combattre
        Else
            Aller_A Cible.PositionX, Cible.PositionY
        End If
    Else
        Select Case Int(Jeu.Duree) Mod 3
            Case 0: Aller_A PositionX + 10, PositionY
            Case 1: Aller_A PositionX, PositionY + 10
            Case Else: etat = "repos"
        End Select
    End If
End Sub
)";

void BM_CycleCompletIA(benchmark::State& state) {
    ClsScriptControl h;
    Perso moi, cible;
    // A different team and a distance of 90, from (10, 20) to (100, 20), put the target within
    // RAYON = 200. With moi at 50 / 100 = 0.5 life, above SEUIL_FUITE, Jouer reaches Combattre.
    cible.numeroEquipe = 2;
    cible.positionX = 100;
    Jeu jeu;
    for (auto _ : state) {
        // Clears the previous iteration's objects and code, so the same names can be added again.
        h.Reset();
        Verifier(h.AddObject("Me", ClassePerso().Objet(&moi), true), state);
        Verifier(h.AddObject("Cible", ClassePerso().Objet(&cible), true), state);
        Verifier(h.AddObject("Jeu", ClasseJeu().Objet(&jeu), true), state);
        Verifier(h.AddCode(kScriptIA), state);
        Verifier(h.Run("Jouer"), state);
    }
    // A script can run without error and still do nothing, which Verifier would not notice.
    if (moi.actions == 0) state.SkipWithError("the script did nothing");
}
BENCHMARK(BM_CycleCompletIA)->Unit(benchmark::kMicrosecond);

void BM_CompilationIA(benchmark::State& state) {
    for (auto _ : state) {
        ClsScriptControl h;
        Perso moi;
        Jeu jeu;
        h.AddObject("Me", ClassePerso().Objet(&moi), true);
        // Cible is bound to moi as well: Jouer is not run here, so no second character is needed.
        h.AddObject("Cible", ClassePerso().Objet(&moi), true);
        h.AddObject("Jeu", ClasseJeu().Objet(&jeu), true);
        Verifier(h.AddCode(kScriptIA), state);
    }
}
BENCHMARK(BM_CompilationIA)->Unit(benchmark::kMicrosecond);

}  // namespace
