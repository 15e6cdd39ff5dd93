#pragma once
// Sound synthesis helpers and the WAV writer (PCM, 16 bits, mono).
#include <cstdint>
#include <string>
#include <vector>

namespace datagen {

inline constexpr int FrequenceEchantillonnage = 22050;

// Samples in [-1, 1] as a RIFF/WAVE file; values outside are clipped.
std::string EcrireWav(const std::vector<double>& echantillons, int frequence = FrequenceEchantillonnage);

// Scales the samples so that the loudest reaches `crete`.
void Normaliser(std::vector<double>& echantillons, double crete);

// Deterministic white noise in [-1, 1] (xorshift), independent of the C library.
class Bruit {
public:
    explicit Bruit(uint32_t graine) : etat_(graine ? graine : 0x9E3779B9u) {}
    double Suivant();
    // Uniform in [0, 1).
    double Uniforme();

private:
    uint32_t etat_;
};

}  // namespace datagen
