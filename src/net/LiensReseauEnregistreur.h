#pragma once
// What the session reaches of the game, kept in memory: the game state and end-of-game flag to set,
// and every notice, received record and pause recorded. For tests, benchmarks and tools.
#include <cstdint>
#include <string>
#include <vector>

#include "net/ClsComReseau.h"

class LiensReseauEnregistreur : public ClsComReseau::Liens {
public:
    struct Recu {
        ostra::net::MessageReseau message;
        bool ChatSeulement = false;
        int32_t expediteur = 0;
    };

    int16_t EtatPartie() const override { return etatPartie; }
    bool FinPartie() const override { return finPartie; }
    void DefinirFinPartie() override { finPartie = true; }
    void AjouterInformation(const std::string& texte) override { informations.push_back(texte); }
    void AjouterMessageJoueur0(const std::string& texte) override { messagesJoueur0.push_back(texte); }
    void Analyser(const ostra::net::MessageReseau& message, bool ChatSeulement, int32_t expediteur) override {
        recus.push_back({message, ChatSeulement, expediteur});
    }
    void TraiterEvenements() override { ++evenementsTraites; }
    // Records the pause; sleeps only when dormir is set (a transport that needs the time to answer).
    void Pause(int32_t millisecondes) override;
    // The test's clock when set (0 or more), else the steady clock.
    double Secondes() override { return horloge >= 0 ? horloge : ClsComReseau::Liens::Secondes(); }

    int16_t etatPartie = 0;
    bool finPartie = false;
    bool dormir = false;
    double horloge = -1;
    std::vector<std::string> informations;
    std::vector<std::string> messagesJoueur0;
    std::vector<Recu> recus;
    int32_t evenementsTraites = 0;
    std::vector<int32_t> pauses;
};
