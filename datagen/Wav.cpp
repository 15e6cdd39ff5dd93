#include "datagen/Wav.h"

#include <algorithm>
#include <cmath>

namespace datagen {

namespace {
void Ecrire16(std::string& s, uint16_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}
void Ecrire32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
}  // namespace

std::string EcrireWav(const std::vector<double>& echantillons, int frequence) {
    const uint32_t donnees = static_cast<uint32_t>(echantillons.size() * 2);
    std::string s;
    s.reserve(44 + donnees);
    s += "RIFF";
    Ecrire32(s, 36 + donnees);
    s += "WAVEfmt ";
    Ecrire32(s, 16);
    Ecrire16(s, 1);  // PCM
    Ecrire16(s, 1);  // mono
    Ecrire32(s, static_cast<uint32_t>(frequence));
    Ecrire32(s, static_cast<uint32_t>(frequence) * 2);
    Ecrire16(s, 2);
    Ecrire16(s, 16);
    s += "data";
    Ecrire32(s, donnees);
    for (double x : echantillons) {
        double v = std::round(std::clamp(x, -1.0, 1.0) * 32767.0);
        Ecrire16(s, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    return s;
}

void Normaliser(std::vector<double>& echantillons, double crete) {
    double max = 0;
    for (double x : echantillons) max = std::max(max, std::fabs(x));
    if (max <= 0) return;
    for (double& x : echantillons) x *= crete / max;
}

double Bruit::Suivant() { return Uniforme() * 2.0 - 1.0; }

double Bruit::Uniforme() {
    etat_ ^= etat_ << 13;
    etat_ ^= etat_ >> 17;
    etat_ ^= etat_ << 5;
    return static_cast<double>(etat_ >> 8) / 16777216.0;
}

}  // namespace datagen
