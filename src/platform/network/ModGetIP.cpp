/*
 * Lists the machine's IPv4 addresses, from an injected function if one is set, otherwise from the
 * system. Table picks the source at each call, so an injection takes effect at once.
 * Lire_Adresse_IP builds a fresh table for each row it reads, so an index keeps its meaning only
 * while the interfaces stay the same.
 */
#include "platform/network/ModGetIP.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace ModGetIP {

namespace {

std::function<std::vector<AdresseIP>()>& Source() {
    static std::function<std::vector<AdresseIP>()> source;
    return source;
}

std::string Pointee(const sockaddr* s) {
    if (s == nullptr || s->sa_family != AF_INET) return "0.0.0.0";
    char texte[INET_ADDRSTRLEN] = {};
    const auto* a = reinterpret_cast<const sockaddr_in*>(s);
    if (inet_ntop(AF_INET, &a->sin_addr, texte, sizeof texte) == nullptr) return "0.0.0.0";
    return texte;
}

uint32_t Valeur(const std::string& pointee) {
    in_addr a{};
    return inet_pton(AF_INET, pointee.c_str(), &a) == 1 ? ntohl(a.s_addr) : 0;
}

std::vector<AdresseIP> TableSysteme() {
    std::vector<AdresseIP> table;
    ifaddrs* liste = nullptr;
    if (getifaddrs(&liste) != 0) return table;
    for (const ifaddrs* i = liste; i != nullptr; i = i->ifa_next) {
        // getifaddrs can give entries with no address, so null is tested before the family is
        // read.
        if (i->ifa_addr == nullptr || i->ifa_addr->sa_family != AF_INET) continue;
        AdresseIP r;
        r.Adresse = Pointee(i->ifa_addr);
        r.Masque = Pointee(i->ifa_netmask);
        r.Interface = std::to_string(i->ifa_name != nullptr ? if_nametoindex(i->ifa_name) : 0);
        table.push_back(std::move(r));
    }
    freeifaddrs(liste);
    std::sort(table.begin(), table.end(),
              [](const AdresseIP& a, const AdresseIP& b) { return Valeur(a.Adresse) < Valeur(b.Adresse); });
    return table;
}

}  // namespace

std::vector<AdresseIP> Table() { return Source() ? Source()() : TableSysteme(); }

AdresseIP Lire_Adresse_IP(int Index) {
    const auto table = Table();
    if (Index < 0 || Index >= static_cast<int>(table.size())) return {};
    return table[static_cast<size_t>(Index)];
}

void Injecter(std::function<std::vector<AdresseIP>()> table) { Source() = std::move(table); }

}  // namespace ModGetIP
