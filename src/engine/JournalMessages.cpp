/*
 * Hands a notice to the log object held at the player's index in the game state, or writes it,
 * prefixed with the player's number, to the program's log.
 */
#include "engine/JournalMessages.h"

#include "base/Erreurs.h"
#include "engine/state/EtatJeu.h"

namespace ostra {

void Ajouter_Message_Joueur(int16_t Joueur, const std::string& Message) {
    auto& journaux = Etat().MessagesJoueurs;
    // The range tests come first, so a bad number or an empty list never reaches the indexing; a
    // slot within range may still be null.
    if (Joueur >= 0 && static_cast<size_t>(Joueur) < journaux.size() && journaux[static_cast<size_t>(Joueur)]) {
        journaux[static_cast<size_t>(Joueur)]->Ajouter_Message(Message);
        return;
    }
    Journaliser("message au joueur " + std::to_string(Joueur) + " : " + Message);
}

}  // namespace ostra
