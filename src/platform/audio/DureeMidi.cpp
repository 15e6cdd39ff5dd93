/*
 * Works out how long a Standard MIDI File lasts, in seconds, without playing it. The header gives
 * the time unit, then the track chunks are walked event by event to collect tempo changes and the
 * highest tick reached. A last pass turns ticks into seconds, one stretch of constant tempo at a
 * time. The tempo map and the last tick are shared by all the tracks, so a tempo set in one track
 * applies to the others.
 */
#include "platform/audio/DureeMidi.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace ostra {

namespace {

class Lecteur {
public:
    explicit Lecteur(std::string_view octets) : o_(octets) {}
    bool Fin() const { return i_ >= o_.size(); }
    size_t Position() const { return i_; }
    bool Octet(uint8_t& v) {
        if (Fin()) return false;
        v = static_cast<uint8_t>(o_[i_++]);
        return true;
    }
    bool Entier(int n, uint32_t& v) {
        v = 0;
        for (int k = 0; k < n; ++k) {
            uint8_t b;
            if (!Octet(b)) return false;
            v = (v << 8) | b;
        }
        return true;
    }
    // Seven bits a byte, high bit set on every byte but the last: 0x81 0x48 gives (1 << 7) | 0x48
    // = 200. A fourth byte that still has its high bit set is refused.
    bool Vlq(uint32_t& v) {
        v = 0;
        for (int k = 0; k < 4; ++k) {
            uint8_t b;
            if (!Octet(b)) return false;
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80)) return true;
        }
        return false;
    }
    bool Sauter(uint64_t n) {
        // i_ never passes the size, so the subtraction cannot wrap, whereas i_ + n could with a
        // huge n.
        if (n > o_.size() - i_) return false;
        i_ += static_cast<size_t>(n);
        return true;
    }
    // Does not advance, and is cut short at the end of the data: the Sauter that follows is what
    // detects a truncated chunk.
    std::string_view Morceau(size_t n) const { return o_.substr(i_, std::min(n, o_.size() - i_)); }

private:
    std::string_view o_;
    size_t i_ = 0;
};

// Reads one track; its tempo changes go into `tempos` (tick -> microseconds per quarter note).
bool LirePiste(std::string_view piste, std::map<uint64_t, uint32_t>& tempos, uint64_t& dernierTick) {
    Lecteur l(piste);
    uint64_t tick = 0;
    uint8_t statut = 0;
    while (!l.Fin()) {
        uint32_t delta;
        uint8_t b;
        if (!l.Vlq(delta) || !l.Octet(b)) return false;
        tick += delta;
        dernierTick = std::max(dernierTick, tick);
        if (b == 0xFF) {
            uint8_t type;
            uint32_t longueur;
            if (!l.Octet(type) || !l.Vlq(longueur)) return false;
            if (type == 0x51 && longueur == 3) {
                uint32_t us;
                if (!l.Entier(3, us)) return false;
                // A later change at the same tick replaces the earlier one, and a zero tempo is
                // ignored.
                if (us > 0) tempos[tick] = us;
            } else if (!l.Sauter(longueur)) {
                return false;
            }
            if (type == 0x2F) break;
        } else if (b == 0xF0 || b == 0xF7) {
            uint32_t longueur;
            if (!l.Vlq(longueur) || !l.Sauter(longueur)) return false;
        } else {
            size_t donnees;
            if (b & 0x80) {
                statut = b;
                donnees = 0;
            } else {
                if (!statut) return false;  // running status with no status before
                donnees = 1;                 // this byte was the first data byte
            }
            // After 90 3C 40, the bytes 3E 40 reuse status 90: 3E is already read as data, so 2 -
            // 1 = 1 byte is left to skip.
            const int genre = statut >> 4;
            const size_t attendus = (genre == 0xC || genre == 0xD) ? 1 : 2;
            if (statut >= 0xF0 || !l.Sauter(attendus - donnees)) return false;
        }
    }
    return true;
}

}  // namespace

std::optional<double> DureeMidi(std::string_view octets) {
    Lecteur l(octets);
    uint32_t longueur, format, pistes, division;
    if (l.Morceau(4) != "MThd" || !l.Sauter(4) || !l.Entier(4, longueur) || longueur < 6 || !l.Entier(2, format) ||
        !l.Entier(2, pistes) || !l.Entier(2, division) || !l.Sauter(longueur - 6) || division == 0 || format > 2) {
        return std::nullopt;
    }
    std::map<uint64_t, uint32_t> tempos;
    uint64_t dernierTick = 0;
    for (uint32_t p = 0; p < pistes && !l.Fin(); ++p) {
        std::string_view type = l.Morceau(4);
        if (!l.Sauter(4) || !l.Entier(4, longueur)) return std::nullopt;
        std::string_view piste = l.Morceau(longueur);
        if (!l.Sauter(longueur)) return std::nullopt;
        if (type == "MTrk" && !LirePiste(piste, tempos, dernierTick)) return std::nullopt;
    }
    if (division & 0x8000) {  // SMPTE: frames per second and ticks per frame
        // The high byte is a negative frame rate in two's complement: 0xE7 gives 256 - 231 = 25.
        // Tempo changes play no part here.
        int images = 256 - static_cast<int>((division >> 8) & 0xFF);
        int ticksParImage = static_cast<int>(division & 0xFF);
        if (images <= 0 || ticksParImage == 0) return std::nullopt;
        return static_cast<double>(dernierTick) / (images * ticksParImage);
    }
    double secondes = 0;
    uint64_t tick = 0;
    uint32_t us = 500000;  // 120 quarter notes a minute until told otherwise
    // The map runs in tick order. With division 480, 960 ticks at 500000 last 960 * 500000 / 480 /
    // 1e6 = 1 second.
    for (const auto& [t, tempo] : tempos) {
        if (t >= dernierTick) break;
        secondes += static_cast<double>(t - tick) * us / division / 1e6;
        tick = t;
        us = tempo;
    }
    secondes += static_cast<double>(dernierTick - tick) * us / division / 1e6;
    return secondes;
}

}  // namespace ostra
