#pragma once
// What the building of a new game reaches of other parts of the game: the character files, and the parts
// not in this build yet: the scenario and world readers, the map library, the network start and the
// display's per-game resets. The game state holds one; each member not built says loudly what is
// missing, and the parts plug their own in as they come (tests plug fakes).
#include <cstdint>
#include <string>

class ClsJeuPerso;

namespace ostra {

class LiensPartie {
public:
    virtual ~LiensPartie() = default;
    // Character files (ModSavPerso): the team stored in the file named Nom (counted from 0), loading it
    // into a character, and applying its talents.
    virtual int16_t Lire_Equipe(const std::string& Nom);
    virtual void Charger_Perso(const std::string& Nom, ClsJeuPerso& Perso);
    virtual void Appliquer_Talents(ClsJeuPerso& Perso);
    // The scenario reader (Nom is "campaign\scenario" for a campaign step) and the world-save reader.
    virtual void Charger_Scenario(const std::string& Nom, bool Campagne);
    // Answers false when the file could not be read (the player was told).
    virtual bool Charger_Monde(const std::string& Fichier);
    // The chosen predefined map: its terrain, castles and deposits, from the map library of the game
    // state. False when it could not be loaded (the player was told).
    virtual bool Charger_Carte(const std::string& NomCarte);
    // The network starts: the confrontation server and the client joining.
    virtual void Demarrer_Serveur_Confrontation();
    virtual void Rejoindre_Partie();
    // The display's per-game resets: the day clock and the floating numbers. Until the display has
    // them, the build logs once that they are missing and goes on.
    virtual void Reinitialiser_Affichage();
};

}  // namespace ostra
