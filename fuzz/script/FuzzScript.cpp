// Arbitrary text through the lexer, the parser and the name resolver, then a short run: no crash, no hang.
// The seeds are the conformance scripts (classes and dates among them); half of the inputs also run
// after a prelude that declares a class and holds dates, so that mutated calls reach them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/script/ClsScriptControl.h"

namespace {
constexpr std::string_view kPrelude =
    "Class C\n"
    " Public a, t(3)\n"
    " Private b\n"
    " Public Default Property Get P(i)\n  P = b & i\n End Property\n"
    " Public Property Let P(i, v)\n  b = v\n End Property\n"
    " Public Property Set Q(v)\n  Set a = v\n End Property\n"
    " Function F(ByRef x)\n  x = x + 1: F = Me.P(x)\n End Function\n"
    " Sub Class_Initialize\n  b = DateAdd(\"m\", 1, #1/31/2000 3:45 PM#)\n End Sub\n"
    " Sub Class_Terminate\n  a = Empty\n End Sub\n"
    "End Class\n"
    "Dim o, p, d\nSet o = New C\nSet p = New C\nSet o.Q = p\nSet p.Q = o\nd = Now\n";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view texte(reinterpret_cast<const char*>(data), size);
    ostra::script::ClsScriptControl hote;
    hote.DefinirBudget(2000);
    if (size > 0 && (data[0] & 1)) {
        std::string complet(kPrelude);
        complet += texte.substr(1);
        if (hote.AddCode(complet)) hote.Run("Jouer");
    } else if (hote.AddCode(texte)) {
        hote.Run("Jouer");
    }
    return 0;
}
