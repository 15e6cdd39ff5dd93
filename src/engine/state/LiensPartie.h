#pragma once
// What the building of a new game reaches of other parts of the game: the character files, the scenario
// and world readers, the map library, the network starts and the display's per-game resets. The game
// state holds one; the display plugs in its own resets, and tests plug fakes.
#include <cstdint>
#include <string>

class ClsJeuPerso;

namespace ostra {

class LiensPartie {
public:
    virtual ~LiensPartie() = default;
    // Character files (ModSavPerso): the team stored in the file named Nom (counted from 0), loading it
    // into a character (with its race's starting goods, or keeping the slot's belongings when
    // BiensDeDepart is false), and applying its talents.
    virtual int16_t Lire_Equipe(const std::string& Nom);
    virtual void Charger_Perso(const std::string& Nom, ClsJeuPerso& Perso, bool BiensDeDepart);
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
    // The display's per-game resets: the day clock and the floating numbers. A game state without a
    // display has neither.
    virtual void Reinitialiser_Affichage();
};

}  // namespace ostra
