#include "world/ModScenario.h"

#include "base/Erreurs.h"
#include "engine/EtatJeu.h"
#include "net/ClsComReseau.h"

void ModScenario::Effacer_Script() { ostra::Etat().TexteScriptScenario.clear(); }

void ModScenario::Executer_Script(const std::string& Procedure) {
    auto& etat = ostra::Etat();
    if (etat.Reseau && etat.Reseau->Client) return;
    if (etat.TexteScriptScenario.empty()) return;
    // Only the scenario reader loads a script, and it is not part of this build yet.
    ostra::PasEncoreConstruit("ModScenario::Executer_Script(\"" + Procedure + "\")", "the scenario script host");
}
