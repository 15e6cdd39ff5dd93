/*
 * Turns the frames between peers, and the two listing datagrams, into bytes and back. A frame is
 * one type byte followed by the fields of that type, so Encoder and Decoder must keep the same
 * fields in the same order; Question with LireQuestion, and Reponse with LireReponse, are tied in
 * the same way. The readers return nothing when the type or opening marker is unknown, a field
 * cannot be read, or unexpected bytes are left over.
 */
#include "platform/network/TramesENet.h"

#include "base/Octets.h"

namespace ostra::trames {

namespace {

constexpr std::string_view kQuestion = "OSTRAVANE-SESSIONS?";
constexpr std::string_view kReponse = "OSTRAVANE-SESSION!";
constexpr size_t kApplicationMax = 128;

bool Fin(const LecteurOctets& l) { return l.Reste() == 0; }

}  // namespace

std::string Encoder(const Trame& t) {
    std::string s;
    s.push_back(static_cast<char>(t.type));
    switch (t.type) {
        case Type::Bonjour:
            EcrireLE32(s, t.version);
            EcrireLE64(s, t.empreinte);
            EcrireTexteLE(s, t.texte);
            break;
        case Type::Accepte:
            break;
        case Type::Refus:
        case Type::Identifiant:
            // The sign survives the trip: -1 is written as 0xFFFFFFFF, and the cast in Decoder
            // gives -1 back.
            EcrireLE32(s, static_cast<uint32_t>(t.nombre));
            break;
        case Type::Joueur:
            EcrireTexteLE(s, t.texte);
            break;
        case Type::Liste:
            EcrireLE16(s, static_cast<uint16_t>(t.joueurs.size()));
            for (const auto& j : t.joueurs) {
                EcrireLE32(s, static_cast<uint32_t>(j.id));
                EcrireLE32(s, j.drapeaux);
                EcrireTexteLE(s, j.nom);
            }
            break;
        case Type::Donnees:
        case Type::DonneesDe:
            EcrireLE32(s, static_cast<uint32_t>(t.nombre));
            // No length is written for the payload: it runs to the end of the frame and must stay
            // the last field.
            s.append(t.octets);
            break;
    }
    return s;
}

std::optional<Trame> Decoder(std::string_view octets) {
    if (octets.empty()) return std::nullopt;
    Trame t;
    t.type = static_cast<Type>(static_cast<uint8_t>(octets[0]));
    LecteurOctets l(octets.substr(1));
    uint32_t n32 = 0;
    switch (t.type) {
        case Type::Bonjour:
            if (!l.LE32(t.version) || !l.LE64(t.empreinte) || !l.Texte(t.texte, kApplicationMax)) return std::nullopt;
            break;
        case Type::Accepte:
            break;
        case Type::Refus:
        case Type::Identifiant:
            if (!l.LE32(n32)) return std::nullopt;
            t.nombre = static_cast<int32_t>(n32);
            break;
        case Type::Joueur:
            if (!l.Texte(t.texte, kNomMax)) return std::nullopt;
            break;
        case Type::Liste: {
            uint16_t n = 0;
            // The count comes from the peer, so it is checked before the reserve: 16 bits could
            // ask for 65535 entries, and at most 64 pass.
            if (!l.LE16(n) || n > kJoueursMax) return std::nullopt;
            t.joueurs.reserve(n);
            for (uint16_t i = 0; i < n; ++i) {
                JoueurSession j;
                if (!l.LE32(n32) || !l.LE32(j.drapeaux) || !l.Texte(j.nom, kNomMax)) return std::nullopt;
                j.id = static_cast<int32_t>(n32);
                t.joueurs.push_back(std::move(j));
            }
            break;
        }
        case Type::Donnees:
        case Type::DonneesDe:
            // The number is read first, so Reste then measures the payload alone; exactly 65536
            // bytes still pass.
            if (!l.LE32(n32) || l.Reste() > kTailleMessageMax) return std::nullopt;
            t.nombre = static_cast<int32_t>(n32);
            t.octets.assign(l.Suite());
            // Returns here because the payload is all the rest, which the check for leftover bytes
            // below would reject.
            return t;
        default:
            return std::nullopt;
    }
    if (!Fin(l)) return std::nullopt;
    return t;
}

std::string Question(std::string_view application) {
    std::string s(kQuestion);
    EcrireTexteLE(s, application);
    if (s.size() < kTailleQuestion) s.resize(kTailleQuestion, '\0');
    return s;
}

std::optional<std::string> LireQuestion(std::string_view d) {
    // A datagram shorter than the marker gives a shorter view, which compares unequal, so the next
    // substr cannot start past the end.
    if (d.substr(0, kQuestion.size()) != kQuestion) return std::nullopt;
    LecteurOctets l(d.substr(kQuestion.size()));
    std::string application;
    if (!l.Texte(application, kApplicationMax)) return std::nullopt;
    for (char c : l.Suite()) {
        if (c != '\0') return std::nullopt;
    }
    return application;
}

std::string Reponse(std::string_view application, const SessionListee& session, uint64_t jeton) {
    std::string s(kReponse);
    EcrireLE64(s, jeton);
    EcrireTexteLE(s, application);
    EcrireTexteLE(s, session.nom);
    EcrireLE32(s, static_cast<uint32_t>(session.joueurs));
    EcrireLE32(s, static_cast<uint32_t>(session.joueursMax));
    return s;
}

std::optional<SessionListee> LireReponse(std::string_view d, std::string_view application, uint64_t* jeton) {
    if (d.substr(0, kReponse.size()) != kReponse) return std::nullopt;
    LecteurOctets l(d.substr(kReponse.size()));
    uint64_t j = 0;
    if (!l.LE64(j)) return std::nullopt;
    // Handed over before the other fields are checked, so the caller's value can change even when
    // nothing is returned.
    if (jeton) *jeton = j;
    std::string app;
    SessionListee s;
    uint32_t joueurs = 0, max = 0;
    if (!l.Texte(app, kApplicationMax) || !l.Texte(s.nom, kNomMax) || !l.LE32(joueurs) || !l.LE32(max) || !Fin(l)) {
        return std::nullopt;
    }
    // Compared while still unsigned: a count sent as -1 reads as 4294967295 and is refused, so
    // both results lie between 0 and 64.
    if (app != application || joueurs > static_cast<uint32_t>(kJoueursMax) || max > static_cast<uint32_t>(kJoueursMax)) {
        return std::nullopt;
    }
    s.joueurs = static_cast<int32_t>(joueurs);
    s.joueursMax = static_cast<int32_t>(max);
    // The address stays empty, as the datagram does not carry it.
    return s;
}

}  // namespace ostra::trames
