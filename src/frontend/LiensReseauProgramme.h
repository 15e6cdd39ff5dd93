#pragma once
// What the network session and the message catalogue reach of the program: the set-up screen's notice
// and chat lists, the window system's events, and the making of both objects at start-up.
#include <functional>
#include <string>

#include "net/ClsComMessages.h"
#include "net/ClsComReseau.h"

class LiensReseauProgramme : public ClsComReseau::Liens {
public:
    void AjouterInformation(const std::string& texte) override;
    void AjouterMessageJoueur0(const std::string& texte) override;
    void TraiterEvenements() override;
};

class LiensMessagesProgramme : public ClsComMessages::Liens {
public:
    void AjouterChat(const std::string& ligne) override;
    void TraiterEvenements() override;
    // Shows a chat line heard during a game in the message logs of this machine's players; false when
    // no player's HUD is there to show it. By default the running game's interface services'
    // (the start-up objects' ServicesJeu).
    std::function<bool(const std::string&)> MontrerAuxJoueurs;
};

namespace ModReseauProgramme {
// Makes the session (over ENet, with the rules' fingerprint) and the catalogue in the game state.
void Creer_Reseau();
}  // namespace ModReseauProgramme
