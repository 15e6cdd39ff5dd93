#pragma once
// Campaigns: each a folder of scenarios played in the order of their names, and the player's progress
// through them, kept in "\Sauvegardes\Campagnes\Progression.ini" (one section per campaign, one key per
// scenario won), so that the set-up screen opens on the next scenario to play.
#include <string>
#include <vector>

namespace ModCampagnes {

// Campaign folder names (entries without a dot) of the language's campaign folder, in listing order.
std::vector<std::string> Lister_Campagnes();
// Scenario names of a campaign (files ending with ".snr", that exact case), without the extension.
std::vector<std::string> Lister_Scenarios(const std::string& Campagne);

// Whether the scenario of the campaign was won; recording a win (written at once).
bool Termine(const std::string& Campagne, const std::string& Scenario);
void Noter_Victoire(const std::string& Campagne, const std::string& Scenario);
// How many of the campaign's scenarios were won, and the position of the first one not won yet (the
// last one when all were).
int32_t Nombre_Termines(const std::string& Campagne);
int32_t Prochain_Scenario(const std::string& Campagne);

}  // namespace ModCampagnes
