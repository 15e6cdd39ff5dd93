#pragma once
// What the network session and the message catalogue reach of the program: the set-up screen's notice
// and chat lists, the window system's events, and the making of both objects at start-up.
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
};

namespace ModReseauProgramme {
// Makes the session (over ENet, with the rules' fingerprint) and the catalogue in the game state.
void Creer_Reseau();
}  // namespace ModReseauProgramme
