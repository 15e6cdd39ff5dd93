#pragma once
// Starts other programs as the toolkit's processes: the game goes on at once, and the program's end is
// reported from the event loop, however long it runs (a document opener may wait for the browser).
#include "platform/process/LanceurProgrammes.h"

namespace ostra::forms {

class LanceurQt : public LanceurProgrammes {
public:
    // `fin` is called from the event loop, never from inside Lancer: with the exit status when the
    // program ends (a crash counts as a failure), or with the error when it cannot be started.
    void Lancer(const std::vector<std::string>& arguments, Fin fin) override;
};

}  // namespace ostra::forms
