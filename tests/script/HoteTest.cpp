// The host contract: Language, AllowUI, Reset, AddObject, AddCode, Run; containment of errors and of
// runaway scripts; the compiled-text cache.
#include <gtest/gtest.h>

#include <vector>

#include "platform/script/ClasseScript.h"
#include "platform/script/ClsScriptControl.h"
#include "platform/script/ObjetClasse.h"

using namespace ostra::script;

namespace {

struct Compteur {
    int32_t valeur = 0;
};

const ClasseScript<Compteur>& ClasseCompteur() {
    static const ClasseScript<Compteur> c = [] {
        ClasseScript<Compteur> k("Compteur");
        k.Champ("Valeur", &Compteur::valeur);
        return k;
    }();
    return c;
}

const char* kScript =
    "Dim ticks\n"
    "ticks = ticks + 1\n"
    "Valeur = Valeur + 1\n"
    "Sub Jouer\n"
    "  ticks = ticks + 10\n"
    "  Valeur = Valeur + 100\n"
    "End Sub\n"
    "Function Somme(a, b)\n"
    "  Somme = a + b\n"
    "End Function\n";

TEST(Hote, LanguageAndAllowUI) {
    ClsScriptControl h;
    EXPECT_EQ(h.Language(), "VBScript");
    EXPECT_TRUE(h.DefinirLanguage("vbscript"));
    EXPECT_FALSE(h.DefinirLanguage("JScript"));
    EXPECT_EQ(h.Language(), "VBScript");
    h.DefinirAllowUI(true);
    EXPECT_EQ(h.AddCode("MsgBox \"x\"").erreur.numero, 70);  // never a window, whatever AllowUI says
}

TEST(Hote, TopLevelRunsAtAddCodeAndRunCallsTheProcedure) {
    ClsScriptControl h;
    Compteur c;
    ASSERT_TRUE(h.AddObject("Jeu", ClasseCompteur().Objet(&c), true));
    ASSERT_TRUE(h.AddCode(kScript));
    EXPECT_EQ(c.valeur, 1);
    ASSERT_TRUE(h.Run("Jouer"));
    EXPECT_EQ(c.valeur, 101);
    ResultatScript r = h.Run("somme", {Valeur::Integer(2), Valeur::Integer(3)});
    ASSERT_TRUE(r);
    EXPECT_EQ(r.valeur.i(), 5);
    EXPECT_EQ(h.Run("Absente").erreur.numero, 35);
    EXPECT_EQ(h.Run("Somme").erreur.numero, 450);
}

TEST(Hote, NothingSurvivesAReset) {
    ClsScriptControl h;
    Compteur c;
    for (int run = 0; run < 3; ++run) {
        h.Reset();
        ASSERT_TRUE(h.AddObject("Jeu", ClasseCompteur().Objet(&c), true));
        ASSERT_TRUE(h.AddCode(kScript + std::string("Sub Verifier\nIf ticks <> 11 Then Err.Raise 1000\nEnd Sub\n")));
        ASSERT_TRUE(h.Run("Jouer"));
        ResultatScript r = h.Run("Verifier");
        ASSERT_TRUE(r) << "module variable kept across a reset: " << r.erreur.Texte();
    }
    EXPECT_EQ(c.valeur, 303);  // the game object keeps counting
    h.Reset();
    EXPECT_EQ(h.Run("Jouer").erreur.numero, 35);
    ResultatScript r = h.AddCode("x = Valeur");
    ASSERT_TRUE(r);  // "Valeur" is no longer a name of an object: a new variable
    EXPECT_EQ(h.AddCode("Jeu.Valeur = 1").erreur.numero, 424);
}

TEST(Hote, TwoInstancesAreIndependent) {
    ClsScriptControl ia, scenario;
    ASSERT_TRUE(ia.AddCode("Dim x\nx = 1\nSub Jouer\nx = x + 1\nEnd Sub\nFunction Lire\nLire = x\nEnd Function"));
    ASSERT_TRUE(scenario.AddCode("Dim x\nx = 50\nFunction Lire\nLire = x\nEnd Function"));
    ASSERT_TRUE(ia.Run("Jouer"));
    EXPECT_EQ(ia.Run("Lire").valeur.i(), 2);
    EXPECT_EQ(scenario.Run("Lire").valeur.i(), 50);
    EXPECT_EQ(scenario.Run("Jouer").erreur.numero, 35);
}

TEST(Hote, CodeAddedLaterSeesCodeAddedBefore) {
    ClsScriptControl h;
    ASSERT_TRUE(h.AddCode("Dim total\ntotal = 5\nFunction Double(x)\nDouble = 2 * x\nEnd Function"));
    ASSERT_TRUE(h.AddCode("total = Double(total)\nSub Jouer\ntotal = total + 1\nEnd Sub"));
    ASSERT_TRUE(h.Run("Jouer"));
    ASSERT_TRUE(h.AddCode("If total <> 11 Then Err.Raise 1000"));
}

TEST(Hote, ErrorsComeBackAsValues) {
    ClsScriptControl h;
    ResultatScript r = h.AddCode("x = 1\nIf x Then\n");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.erreur.numero, 1014);
    EXPECT_EQ(r.erreur.ligne, 3);
    r = h.AddCode("Sub Jouer\n  Dim t(2)\n  t(5) = 1\nEnd Sub\n");
    ASSERT_TRUE(r);
    r = h.Run("Jouer");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.erreur.numero, 9);
    EXPECT_EQ(r.erreur.ligne, 3);
    EXPECT_EQ(r.erreur.procedure, "Jouer");
    // The host goes on after an error.
    h.Reset();
    EXPECT_TRUE(h.AddCode("x = 1"));
}

TEST(Hote, RunawayScriptsAreStopped) {
    ClsScriptControl h;
    h.DefinirBudget(100000);
    ResultatScript r = h.AddCode("Sub Jouer\n  Do\n  Loop\nEnd Sub\nSub Boucle\n  While True\n  x = x + 1\n  Wend\nEnd Sub\n");
    ASSERT_TRUE(r);
    r = h.Run("Jouer");
    EXPECT_EQ(r.erreur.numero, err::Budget);
    EXPECT_EQ(r.erreur.procedure, "Jouer");
    r = h.Run("Boucle");
    EXPECT_EQ(r.erreur.numero, err::Budget);
    EXPECT_EQ(r.erreur.ligne, 7);
    // Huge texts count against the budget too.
    r = h.AddCode("For i = 1 To 1000\nx = Space(10000000)\nNext");
    EXPECT_EQ(r.erreur.numero, err::Budget);
    r = h.AddCode("x = Space(1000000)\nFor i = 1 To 1000\ny = x & x\nNext");
    EXPECT_EQ(r.erreur.numero, err::Budget);
    // The budget is per call: a normal run afterwards goes through.
    h.Reset();
    ASSERT_TRUE(h.AddCode("For i = 1 To 1000\nx = x + i\nNext"));
    // The default budget lets a big but finite loop finish.
    ClsScriptControl g;
    EXPECT_TRUE(g.AddCode("For i = 1 To 1000000\nNext"));
}

TEST(Hote, ACachedTextIsNotParsedAgainButRunsAgain) {
    ClsScriptControl h;
    Compteur c;
    for (int i = 0; i < 5; ++i) {
        h.Reset();
        ASSERT_TRUE(h.AddObject("Jeu", ClasseCompteur().Objet(&c), true));
        ASSERT_TRUE(h.AddCode(kScript));
    }
    EXPECT_EQ(h.Compilations(), 1u);
    EXPECT_EQ(c.valeur, 5);  // top-level statements ran every time
    // Other objects make another compilation: the names resolve differently.
    h.Reset();
    ASSERT_TRUE(h.AddCode(kScript));
    EXPECT_EQ(h.Compilations(), 2u);
}

}  // namespace

namespace {

// A game object whose member runs the whole cycle again on the same host, as stopping a character
// re-runs its AI decision.
struct Pilote {
    ClsScriptControl* hote = nullptr;
    int profondeur = 0;
    int limite = 0;
    int32_t compte = 0;
    std::vector<int> erreurs;
    void Relancer();
};

const ClasseScript<Pilote>& ClassePilote() {
    static const ClasseScript<Pilote> c = [] {
        ClasseScript<Pilote> k("Pilote");
        k.Methode("Relancer", &Pilote::Relancer).Champ("Compte", &Pilote::compte);
        return k;
    }();
    return c;
}

const char* kRelance =
    "Dim n\n"
    "n = 5\n"
    "Sub Jouer\n"
    "  Dim local\n"
    "  local = n\n"
    "  Relancer\n"
    "  n = n + 1\n"
    "  Compte = Compte + n + local\n"
    "End Sub\n";

void Pilote::Relancer() {
    if (limite > 0 && profondeur >= limite) return;
    ++profondeur;
    hote->Reset();
    hote->AddObject("P", ClassePilote().Objet(this), true);
    ResultatScript r = hote->AddCode(kRelance);
    if (r) r = hote->Run("Jouer");
    if (!r) erreurs.push_back(r.erreur.numero);
    --profondeur;
}

TEST(Hote, TheGameMayRunTheHostAgainFromInsideARun) {
    ClsScriptControl h;
    Pilote p;
    p.hote = &h;
    p.limite = 3;
    p.Relancer();
    EXPECT_TRUE(p.erreurs.empty());
    EXPECT_EQ(p.compte, 3 * (6 + 5));  // each level sees its own module variables
}

TEST(Hote, EndlessRerunsStopOnTheStackGuard) {
    ClsScriptControl h;
    Pilote p;
    p.hote = &h;
    p.Relancer();
    ASSERT_FALSE(p.erreurs.empty());
    EXPECT_EQ(p.erreurs.front(), 28);
}

}  // namespace

// Objects of the scripts' classes: Class_Terminate runs for what the modules hold when the host is
// reset; objects holding each other are freed too, without it.
TEST(Hote, ResetReleasesTheScriptsObjectsAndTheirCycles) {
    ClsScriptControl h;
    Compteur c;
    ASSERT_TRUE(h.AddObject("Jeu", ClasseCompteur().Objet(&c), true));
    int64_t avant = ObjetClasse::Vivants();
    ASSERT_TRUE(h.AddCode("Class A\n Public autre\n Sub Class_Terminate\n  Valeur = Valeur + 1\n End Sub\nEnd Class\n"
                          "Class B\n Public autre\nEnd Class\n"
                          "Dim seul, x, y\nSet seul = New A\n"
                          "Set x = New B: Set y = New B: Set x.autre = y: Set y.autre = x\n"
                          "Set x = Nothing: Set y = Nothing\n"
                          "Set x = New A: Set y = New A: Set x.autre = y: Set y.autre = x\n"
                          "Set x = Nothing: Set y = Nothing\n"));
    EXPECT_EQ(ObjetClasse::Vivants() - avant, 5);
    EXPECT_EQ(c.valeur, 0);
    h.Reset();
    EXPECT_EQ(ObjetClasse::Vivants(), avant);
    EXPECT_EQ(c.valeur, 1);  // the object a variable held; never those of a cycle
}

TEST(Hote, AnEndlessClassTerminateIsStopped) {
    ClsScriptControl h;
    h.DefinirBudget(10000);
    ResultatScript r = h.AddCode(
        "Class A\n Sub Class_Terminate\n  Do\n  Loop\n End Sub\nEnd Class\n"
        "Dim x\nSet x = New A\nSet x = Nothing\nDo\nLoop\n");
    EXPECT_EQ(r.erreur.numero, 9001);
    h.Reset();
}

// Texts, arrays and objects count against the host's cap; freeing gives the bytes back.
TEST(Hote, WhatScriptsHoldIsCapped) {
    const char* cas[] = {
        "Dim a(100), i\nFor i = 0 To 100\n a(i) = Space(100000)\nNext\n",
        "Dim a(100), i\nFor i = 0 To 100\n ReDim c(10000)\n a(i) = c\n c = 0\nNext\n",
        "Class K\n Public x, y, z\nEnd Class\nDim a(100000), i\nFor i = 0 To 100000\n Set a(i) = New K\nNext\n",
    };
    for (const char* texte : cas) {
        ClsScriptControl h;
        ClsScriptControl& m = h;
        m.DefinirPlafondMemoire(4 << 20);
        EXPECT_EQ(h.AddCode(texte).erreur.numero, 7) << texte;
        h.Reset();
        EXPECT_EQ(m.MemoireTenue(), 0) << texte;
        m.DefinirPlafondMemoire(int64_t{256} << 20);
        EXPECT_TRUE(h.AddCode(texte)) << texte;
        EXPECT_GT(m.MemoireTenue(), 4 << 20) << texte;
    }
}

// An object of a script's class kept past the reset (here in the game's result) has no code left.
TEST(Hote, AnObjectKeptPastTheResetCannotBeCalled) {
    ClsScriptControl h;
    ASSERT_TRUE(h.AddCode("Class A\n Function F()\n  F = 1\n End Function\nEnd Class\n"
                          "Function Donner()\n Set Donner = New A\nEnd Function\n"));
    ResultatScript r = h.Run("Donner");
    ASSERT_TRUE(r);
    Valeur garde = r.valeur;
    h.Reset();
    ASSERT_TRUE(h.AddObject("Vieux", garde, false));
    EXPECT_EQ(h.AddCode("x = Vieux.F()").erreur.numero, 91);
}
