#pragma once
// One order waiting in the command queue: its number (0 to 84, see ModCommandes.h), the acting
// character and two arguments written as text. A network client sends the same four values to the
// server as a command message.
#include <cstdint>
#include <string>

class ClsCommande {
public:
    int16_t Categorie = 0;
    // The acting character's index in Persos; in the second record of a leader's order to its
    // soldiers (28) the Ctrl flag, −1 true and 0 false.
    int32_t Indice = 0;
    std::string Var1;
    std::string Var2;
    // Sent by a network player (set by the server's receiver): held to the network player's checks
    // again when it runs.
    bool Distante = false;
};
