// Arbitrary text through the lexer, the parser and the name resolver, then a short run: no crash, no hang.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/script/ClsScriptControl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view texte(reinterpret_cast<const char*>(data), size);
    ostra::script::ClsScriptControl hote;
    hote.DefinirBudget(2000);
    if (hote.AddCode(texte)) hote.Run("Jouer");
    return 0;
}
