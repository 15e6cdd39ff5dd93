/*
 * Collects timed MIDI events and turns them into the bytes of a one-track file. Tempo, Programme
 * and Note encode their bytes and pass them to Ajouter, which stamps the event with its rank.
 * Fichier sorts a copy, so it leaves the object unchanged and events may be added in any tick
 * order.
 */
#include "datagen/Midi.h"

#include <algorithm>

namespace datagen {

namespace {
// Seven bits per byte, with the high bit set on all but the last: 200 becomes 0x81 0x48, and 0
// still yields one byte.
std::string Vlq(uint32_t v) {
    std::string s(1, static_cast<char>(v & 0x7F));
    while (v >>= 7) s.insert(s.begin(), static_cast<char>(0x80 | (v & 0x7F)));
    return s;
}
void Ecrire32(std::string& s, uint32_t v) {
    for (int i = 3; i >= 0; --i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
char Octet(int v) { return static_cast<char>(v & 0xFF); }
int Borne7(int v) { return std::clamp(v, 0, 127); }
}  // namespace

void PisteMidi::Ajouter(uint32_t tick, int ordre, std::string octets) {
    evenements_.push_back({tick, ordre, evenements_.size(), std::move(octets)});
}

void PisteMidi::Tempo(uint32_t tick, int noiresParMinute) {
    uint32_t us = 60000000u / static_cast<uint32_t>(std::max(1, noiresParMinute));
    Ajouter(tick, 1, {Octet(0xFF), Octet(0x51), Octet(3), Octet(static_cast<int>(us >> 16)), Octet(static_cast<int>(us >> 8)), Octet(static_cast<int>(us))});
}

void PisteMidi::Programme(uint32_t tick, int canal, int programme) {
    Ajouter(tick, 1, {Octet(0xC0 | (canal & 0x0F)), Octet(Borne7(programme))});
}

void PisteMidi::Note(uint32_t debut, uint32_t duree, int canal, int note, int velocite) {
    // A note-on with velocity 0 means note-off in MIDI, hence the lower bound of 1.
    Ajouter(debut, 1, {Octet(0x90 | (canal & 0x0F)), Octet(Borne7(note)), Octet(std::clamp(velocite, 1, 127))});
    Ajouter(debut + duree, 0, {Octet(0x80 | (canal & 0x0F)), Octet(Borne7(note)), Octet(64)});
}

std::string PisteMidi::Fichier() const {
    auto ordonnes = evenements_;
    std::sort(ordonnes.begin(), ordonnes.end(), [](const Evenement& a, const Evenement& b) {
        if (a.tick != b.tick) return a.tick < b.tick;
        if (a.ordre != b.ordre) return a.ordre < b.ordre;
        // Ranks are unique, so std::sort, which is not stable, still gives one fixed order.
        return a.rang < b.rang;
    });
    std::string piste;
    uint32_t precedent = 0;
    for (const auto& e : ordonnes) {
        piste += Vlq(e.tick - precedent);
        piste += e.octets;
        precedent = e.tick;
    }
    piste += Vlq(0);
    piste += {Octet(0xFF), Octet(0x2F), Octet(0)};

    std::string s = "MThd";
    Ecrire32(s, 6);
    s += {Octet(0), Octet(0), Octet(0), Octet(1), Octet(TicksParNoire >> 8), Octet(TicksParNoire)};
    s += "MTrk";
    Ecrire32(s, static_cast<uint32_t>(piste.size()));
    s += piste;
    return s;
}

}  // namespace datagen
