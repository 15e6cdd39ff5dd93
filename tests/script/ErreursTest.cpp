// Errors of scripts: syntax errors with line and column, run-time errors with line and procedure, and
// texts that must not exhaust the stack.
#include <gtest/gtest.h>

#include <string>

#include "platform/script/ClsScriptControl.h"

using namespace ostra::script;

namespace {

// Lines and columns count from 1, and the column is where the offending token starts. When a token
// is missing, it is where the line ends: in "y = (2 + 3" the 3 is at column 10, so the missing
// bracket is reported at 11.
TEST(ErreursScript, SyntaxErrorsGiveLineAndColumn) {
    struct Cas {
        const char* texte;
        // Columns count characters, not UTF-8 bytes: in the text with "déjà" the + is at column 12
        // and the error at 13, where bytes would give 15.
        int numero, ligne, colonne;
    };
    const Cas cas[] = {
        {"x = \n", 1023, 1, 5},
        {"x = 1\ny = (2 + 3\n", 1006, 2, 11},
        {"If x Then\n  y = 1\n", 1014, 3, 1},
        {"x = \"abc\n", 1033, 1, 5},
        {"For i = 1 To 3\nLoop\n", 1020, 2, 1},
        {"Do\nNext\n", 1019, 2, 1},
        {"x = 1 2\n", 1025, 1, 7},
        {"Exit For\n", 1039, 1, 6},
        {"Sub A\nSub B\nEnd Sub\nEnd Sub\n", 1002, 2, 1},
        {"Dim a, a\n", 1041, 1, 8},
        {"x = 5 $ 3\n", 1032, 1, 7},
        {"x = 1.2.3\n", 1025, 1, 8},
        {"x = 99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
         "999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
         "999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999.0e999\n",
         1031, 1, 5},
        {"x = \"déjà\" +\n", 1023, 1, 13},
        {"  é = 1 : Foo(1, 2)\n", 1044, 1, 11},
        // A class may end on the line its last method ends on, and nothing more joins on that line.
        {"Class K\nSub F()\nx = 0 End Sub Sub G()\nEnd Sub\nEnd Class\n", 1025, 3, 15},
        {"Class K\nSub F()\nEnd Sub x = 1\nEnd Class\n", 1025, 3, 9},
        {"Class K\nSub F()\nx = 0 End Sub Public y\nEnd Class\n", 1025, 3, 15},
        {"Class K\nSub F()\nx = 0 End Sub End Class x = 1\n", 1025, 3, 25},
        {"Class K\nSub F()\nx = 0 y = 1 End Sub End Class", 1025, 3, 7},
        {"Sub F()\nx = 0 End Sub End Class\n", 1025, 2, 15},
    };
    for (const Cas& c : cas) {
        // A new control for each text, so that nothing an earlier text left behind can change the
        // next result.
        ClsScriptControl h;
        ResultatScript r = h.AddCode(c.texte);
        // A text that compiles ends the whole test here, as there is no error to compare; a wrong
        // number or position below lets the remaining texts run.
        ASSERT_FALSE(r) << c.texte;
        EXPECT_EQ(r.erreur.numero, c.numero) << c.texte << " -> " << r.erreur.Texte();
        EXPECT_EQ(r.erreur.ligne, c.ligne) << c.texte;
        EXPECT_EQ(r.erreur.colonne, c.colonne) << c.texte;
        EXPECT_EQ(r.erreur.source, "Microsoft VBScript compilation error");
    }
}

// Compiling is not enough: the class must also be usable, so a second script creates a K and calls
// F. In the text with Class_Initialize, F gives 1 only if that last method, ending on the class's
// own last line, ran on New.
TEST(ErreursScript, AClassMayEndOnTheLineOfItsLastMethodsEnd) {
    const char* textes[] = {
        "Class K\n Function F()\n  F = 1 End Function End Class",
        "Class K\n Function F()\n  F = 1 End Function End Class\n",
        "Class K\n Function F()\n  F = 1\n End Function End Class",
        "Class K\n Public Default Property Get F()\n  F = 1 End Property End Class",
        "Class K\n Public v\n Function F()\n  F = v End Function\n Sub Class_Initialize()\n  v = 1 End Sub End Class",
        "Class K\n Private v\n Property Let P(x)\n  v = x End Property\n Function F() : F = 1 End Function End Class",
    };
    for (const char* t : textes) {
        ClsScriptControl h;
        ResultatScript r = h.AddCode(t);
        ASSERT_TRUE(r) << t << " -> " << r.erreur.Texte();
        // AddCode reports only success or an error, so the script turns a wrong value into an
        // error of its own.
        r = h.AddCode("Dim k: Set k = New K\nIf k.F() <> 1 Then Err.Raise 1000\n");
        EXPECT_TRUE(r) << t << " -> " << r.erreur.Texte();
    }
}

TEST(ErreursScript, RuntimeErrorsGiveLineAndProcedure) {
    ClsScriptControl h;
    ResultatScript r = h.AddCode(
        "Dim x\n"
        "Sub Interne\n"
        "  x = 1\n"
        "  x = x / 0\n"
        "End Sub\n"
        "Sub Externe\n"
        "  Interne\n"
        "End Sub\n"
        "x = 2\n");
    ASSERT_TRUE(r) << r.erreur.Texte();
    // Loading ran only the statements outside the procedures, so the division is first reached
    // here.
    r = h.Run("Externe");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.erreur.numero, 11);
    EXPECT_EQ(r.erreur.description, "Division by zero");
    EXPECT_EQ(r.erreur.ligne, 4);
    EXPECT_EQ(r.erreur.procedure, "Interne");
    EXPECT_EQ(r.erreur.source, "Microsoft VBScript runtime error");

    r = h.AddCode("y = 1\nErr.Raise 1000, \"Moi\", \"Pas content\"\n");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.erreur.numero, 1000);
    EXPECT_EQ(r.erreur.description, "Pas content");
    EXPECT_EQ(r.erreur.source, "Moi");
    EXPECT_EQ(r.erreur.ligne, 2);
    EXPECT_EQ(r.erreur.procedure, "");
}

TEST(ErreursScript, DeepNestingIsRefusedNotCrashed) {
    for (const std::string& motif : {std::string("("), std::string("-"), std::string("Not "), std::string("If x Then\n")}) {
        std::string t = "x = ";
        // An If is a statement and cannot follow "x = ", so this text starts with the pattern
        // itself.
        if (motif == "If x Then\n") t.clear();
        for (int i = 0; i < 5000; ++i) t += motif;
        ClsScriptControl h;
        ResultatScript r = h.AddCode(t);
        ASSERT_FALSE(r);
        // None of these texts is ever completed, so a reader reaching the end would report a
        // syntax error; 28 shows the depth limit stopped it first.
        EXPECT_EQ(r.erreur.numero, 28) << motif;
    }
    // A flat chain of one operator is not nesting: it compiles and runs without recursion.
    std::string somme = "x = 1";
    for (int i = 0; i < 5000; ++i) somme += " + 1";
    ClsScriptControl h;
    // 1 plus 5000 times 1 gives 5001, so the whole chain was evaluated.
    ResultatScript r = h.AddCode(somme + "\nIf x <> 5001 Then Err.Raise 1000\n");
    EXPECT_TRUE(r) << r.erreur.Texte();
    std::string membres = "x = Err";
    // Written flat too, yet refused: each access takes the result of the one before as its object,
    // so 5000 of them count as depth.
    for (int i = 0; i < 5000; ++i) membres += ".Number";
    r = h.AddCode(membres);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.erreur.numero, 28);
}

// The loop has no exit, so if Resume Next could skip the budget error the script would never
// return.
TEST(ErreursScript, ResumeNextDoesNotCatchTheBudget) {
    ClsScriptControl h;
    // Set before AddCode, which runs the loop at once.
    h.DefinirBudget(10000);
    ResultatScript r = h.AddCode("On Error Resume Next\nDo\nx = x + 1\nLoop\n");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.erreur.numero, err::Budget);
    EXPECT_EQ(r.erreur.ligne, 3);
}

}  // namespace
