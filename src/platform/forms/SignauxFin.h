#pragma once
// The end signals of the desktop and the terminal (SIGINT, SIGTERM, SIGHUP) turned into an ordinary
// request of the event loop, so that the program ends the way its Quit menu does: a game in
// progress goes through its end steps and its characters are saved. A second signal after the
// first was handed over ends the program at once, as without this.
#include <functional>

namespace ostra::forms {

// Installs the handlers; `demande` runs from the event loop (at most every 100 ms) once per signal
// received. A later call replaces the request.
void IntercepterSignauxFin(std::function<void()> demande);
// Runs the request now when a signal is waiting (what the event loop's check does); true if it ran.
bool TraiterSignauxFin();

}  // namespace ostra::forms
