#pragma once
// A local player's message log as the rest of the game reaches it: the lines of the game's notices
// (a world saved, the network's news, a scenario script stopped, the chat), shown in that player's
// view until they expire. The interface's log (hud/ClsJeuMessages) is the one the program makes; the
// game state keeps one per local player (MessagesJoueurs, index = local player).
#include <cstdint>
#include <string>

namespace ostra {

class JournalMessages {
public:
    virtual ~JournalMessages() = default;
    // Appends a line ("#" breaks it into several, each taking a slot of the log).
    virtual void Ajouter_Message(const std::string& Message) = 0;
    // The notice of a world saved under Nom (the name the saved-games list shows).
    virtual void Ajouter_Message_SauvegardeMonde(const std::string& Nom) = 0;
    // The line of the end of the game, when the player's banner comes up: won or lost, and how to
    // leave the game.
    virtual void Ajouter_Message_FinPartie(bool Victoire) = 0;
    // Removes every line.
    virtual void Effacer() = 0;
};

// Adds a line to local player Joueur's message log. Without a log for that player (no game yet, a
// player number out of range), the line goes to the program's log instead.
void Ajouter_Message_Joueur(int16_t Joueur, const std::string& Message);

}  // namespace ostra
