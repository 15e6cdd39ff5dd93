/*
 * Encodes floating-point samples as an in-memory WAV file, scales them to a chosen peak, and draws
 * repeatable noise from a 32-bit xorshift state.
 */
#include "datagen/Wav.h"

#include <algorithm>
#include <cmath>

#include "base/Octets.h"

namespace datagen {

std::string EcrireWav(const std::vector<double>& echantillons, int frequence) {
    const uint32_t donnees = static_cast<uint32_t>(echantillons.size() * 2);
    std::string s;
    s.reserve(44 + donnees);
    s += "RIFF";
    // Counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // header; two samples give 40.
    ostra::EcrireLE32(s, 36 + donnees);
    s += "WAVEfmt ";
    ostra::EcrireLE32(s, 16);
    ostra::EcrireLE16(s, 1);  // PCM
    ostra::EcrireLE16(s, 1);  // mono
    ostra::EcrireLE32(s, static_cast<uint32_t>(frequence));
    ostra::EcrireLE32(s, static_cast<uint32_t>(frequence) * 2);
    ostra::EcrireLE16(s, 2);
    ostra::EcrireLE16(s, 16);
    s += "data";
    ostra::EcrireLE32(s, donnees);
    for (double x : echantillons) {
        // Clamping first keeps the result within ±32767, so the narrowing to 16 bits cannot
        // overflow.
        double v = std::round(std::clamp(x, -1.0, 1.0) * 32767.0);
        ostra::EcrireLE16(s, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    return s;
}

void Normaliser(std::vector<double>& echantillons, double crete) {
    double max = 0;
    for (double x : echantillons) max = std::max(max, std::fabs(x));
    // Empty or silent input stays as it is, avoiding a division by zero.
    if (max <= 0) return;
    for (double& x : echantillons) x *= crete / max;
}

double Bruit::Suivant() { return Uniforme() * 2.0 - 1.0; }

double Bruit::Uniforme() {
    etat_ ^= etat_ << 13;
    etat_ ^= etat_ >> 17;
    etat_ ^= etat_ << 5;
    // Keeps the top 24 bits, so the largest result is 16777215/16777216, below 1.
    return static_cast<double>(etat_ >> 8) / 16777216.0;
}

}  // namespace datagen
