/*
 * Turns a record into bytes and back, refusing whatever breaks the format instead of repairing it.
 * RelaisEntrePairs goes through the same decoder, so malformed bytes are not relayed.
 */
#include "net/MessageReseau.h"

#include "base/Encodage.h"
#include "base/Octets.h"

namespace ostra::net {

std::optional<std::string> EncoderMessage(const MessageReseau& m) {
    if (m.Var1.size() > kTexteMessageMax || m.Var2.size() > kTexteMessageMax) return std::nullopt;
    std::string s;
    // 20 is 2 + 2 + 4 + 4 for the numbers, plus 4 for each text's length.
    s.reserve(20 + m.Var1.size() + m.Var2.size());
    EcrireLE16(s, static_cast<uint16_t>(m.Categorie1));
    EcrireLE16(s, static_cast<uint16_t>(m.Categorie2));
    EcrireLE32(s, static_cast<uint32_t>(m.Indice1));
    EcrireLE32(s, static_cast<uint32_t>(m.Indice2));
    EcrireTexteLE(s, m.Var1.empty() ? std::string_view(" ") : std::string_view(m.Var1));
    EcrireTexteLE(s, m.Var2.empty() ? std::string_view(" ") : std::string_view(m.Var2));
    return s;
}

std::optional<MessageReseau> DecoderMessage(std::string_view octets) {
    LecteurOctets l(octets);
    uint16_t c1 = 0, c2 = 0;
    uint32_t i1 = 0, i2 = 0;
    MessageReseau m;
    // The reads stop at the first failure and must follow the order EncoderMessage writes in.
    if (!l.LE16(c1) || !l.LE16(c2) || !l.LE32(i1) || !l.LE32(i2) || !l.Texte(m.Var1, kTexteMessageMax) ||
        !l.Texte(m.Var2, kTexteMessageMax) || l.Reste() != 0) {
        return std::nullopt;
    }
    if (!EstUtf8Valide(m.Var1) || !EstUtf8Valide(m.Var2)) return std::nullopt;
    // Casting back restores the sign: -1 travels as 0xFFFF and returns as -1.
    m.Categorie1 = static_cast<int16_t>(c1);
    m.Categorie2 = static_cast<int16_t>(c2);
    m.Indice1 = static_cast<int32_t>(i1);
    m.Indice2 = static_cast<int32_t>(i2);
    return m;
}

}  // namespace ostra::net

bool ostra::net::RelaisEntrePairs(std::string_view octets) {
    const auto m = DecoderMessage(octets);
    return m && m->Categorie1 == 0;
}
