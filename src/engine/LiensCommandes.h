#pragma once
// What the command queue reaches above the engine: the network session, where a client's order goes to
// the server instead of the queue, and the day clock of the world data file (the hidden word "Heure").
// The game state holds one; its default (engine/loop/LiensCommandes.cpp) uses the network and the world
// saves, and tests may plug their own.
#include <cstdint>
#include <string>

namespace ostra {

class LiensCommandes {
public:
    virtual ~LiensCommandes() = default;
    // True when this program is a network client: the order was sent to the server as a command
    // message, carrying Numero (its number among the records this client sent, from 1) as its second
    // index, and is not queued here.
    virtual bool Envoyer_Au_Serveur(int16_t Categorie, int32_t Indice, const std::string& Var1, const std::string& Var2,
                                    int32_t Numero);
    // Sets the hour of the day clock, keeping its minutes.
    virtual void Definir_Heure(int16_t Heures);
};

}  // namespace ostra
