#pragma once
// The machine's IPv4 addresses, as the lobby shows them: row Index (from 0) of the address table as
// its dotted address, its dotted mask and its interface number. A row past the end reads as
// "0.0.0.0". Tests give their own table.
#include <functional>
#include <string>
#include <vector>

namespace ModGetIP {

struct AdresseIP {
    std::string Adresse = "0.0.0.0";
    std::string Masque = "0.0.0.0";
    std::string Interface = "0";
};

AdresseIP Lire_Adresse_IP(int Index);
// The whole table, ordered by address.
std::vector<AdresseIP> Table();
// Replaces the system's table; an empty function restores it.
void Injecter(std::function<std::vector<AdresseIP>()> table);

}  // namespace ModGetIP
