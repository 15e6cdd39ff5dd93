// Sound effects, synthesised from oscillators, noise and decaying envelopes.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "datagen/Generateurs.h"
#include "datagen/Noms.h"
#include "datagen/Wav.h"

namespace datagen {

namespace {

constexpr double Pi2 = 2.0 * std::numbers::pi;
constexpr double Fe = FrequenceEchantillonnage;

// The product is truncated to whole samples. This buffer fixes the length of the sound: the
// helpers below mix into it and stop at its end.
std::vector<double> Silence(double secondes) {
    return std::vector<double>(static_cast<size_t>(secondes * Fe), 0.0);
}

double Temps(size_t i) { return static_cast<double>(i) / Fe; }

// Short fade at both ends so that no sound starts or stops with a click of its own.
void Adoucir(std::vector<double>& s, double secondes = 0.003) {
    // Capping the fade at half the buffer keeps the two ramps from crossing. An empty buffer gives
    // n = 0, so the loop, and its division by n, never runs. At i = 0 the gain is 0, which brings
    // the first and last samples to exactly zero.
    size_t n = std::min(s.size() / 2, static_cast<size_t>(secondes * Fe));
    for (size_t i = 0; i < n; ++i) {
        double k = static_cast<double>(i) / static_cast<double>(n);
        s[i] *= k;
        s[s.size() - 1 - i] *= k;
    }
}

// A struck bell: inharmonic partials, each dying away at its own pace.
void Cloche(std::vector<double>& s, double debut, double frequence, double amplitude) {
    // The three tables are read with the same index p, so they must keep the same length as the
    // loop's bound of 4.
    static constexpr double rapports[] = {1.0, 2.76, 5.40, 8.93};
    static constexpr double niveaux[] = {1.0, 0.5, 0.25, 0.12};
    static constexpr double durees[] = {0.45, 0.25, 0.12, 0.06};
    // Rings to the end of the buffer and adds to what is there, so a later bell sounds over the
    // tail of an earlier one.
    for (size_t i = static_cast<size_t>(debut * Fe); i < s.size(); ++i) {
        double t = Temps(i) - debut;
        for (int p = 0; p < 4; ++p) {
            s[i] += amplitude * niveaux[p] * std::exp(-t / durees[p]) * std::sin(Pi2 * frequence * rapports[p] * t);
        }
    }
}

// A soft sine note with a slow attack and release.
void NoteDouce(std::vector<double>& s, double debut, double duree, double frequence, double amplitude) {
    size_t a = static_cast<size_t>(debut * Fe);
    size_t b = std::min(s.size(), static_cast<size_t>((debut + duree) * Fe));
    for (size_t i = a; i < b; ++i) {
        double t = Temps(i) - debut;
        // Rises over 40 ms and falls over the last 150 ms. With duree = 0.5 the level is full from
        // 0.04 to 0.35 s and down to a third at 0.45 s. A note shorter than 0.19 s would never
        // reach full level, as the ramps would overlap.
        double env = std::min(1.0, t / 0.04) * std::min(1.0, (duree - t) / 0.15);
        s[i] += amplitude * env * (std::sin(Pi2 * frequence * t) + 0.2 * std::sin(Pi2 * 2 * frequence * t));
    }
}

// A knock on wood: a short damped tone and a breath of noise.
void Coup(std::vector<double>& s, double debut, double frequence, Bruit& bruit) {
    // The noise source is the caller's, and one value is drawn per sample, so adding or moving a
    // knock changes the noise that later ones get.
    for (size_t i = static_cast<size_t>(debut * Fe); i < s.size(); ++i) {
        double t = Temps(i) - debut;
        // By then the tone is down to exp(-5), under 1 %, so the cut is not heard.
        if (t > 0.15) break;
        s[i] += std::exp(-t / 0.03) * std::sin(Pi2 * frequence * t) + 0.5 * std::exp(-t / 0.006) * bruit.Suivant();
    }
}

std::vector<double> Clic() {
    auto s = Silence(0.04);
    Bruit bruit(11);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = Temps(i);
        s[i] = 0.6 * std::exp(-t / 0.003) * bruit.Suivant() + 0.5 * std::exp(-t / 0.008) * std::sin(Pi2 * 1800 * t);
    }
    return s;
}

std::vector<double> Feu() {
    auto s = Silence(1.6);
    Bruit bruit(23);
    double filtre = 0, precedent = 0;
    double eclat = 0;  // the crackle being heard, dying away
    for (size_t i = 0; i < s.size(); ++i) {
        double t = Temps(i);
        // Low rumble of the flames: low-passed noise, slowly swelling.
        filtre += 0.04 * (bruit.Suivant() - filtre);
        // The swell moves the gain between 0.2 and 1.0, 1.3 times a second.
        double souffle = filtre * (0.6 + 0.4 * std::sin(Pi2 * 1.3 * t));
        // Crackles: a few dozen a second, each a sharp high-passed snap.
        if (bruit.Uniforme() < 30.0 / Fe) eclat = 0.4 + 0.6 * bruit.Uniforme();
        // The decay is per sample: a crackle halves in about 46 samples. A new one replaces what
        // is left of the last instead of adding to it.
        eclat *= 0.985;
        double n = bruit.Suivant();
        // The difference between neighbouring noise values weakens the low frequencies, which
        // leaves the dry snap.
        double aigu = n - precedent;
        precedent = n;
        s[i] = 1.5 * souffle + eclat * aigu;
    }
    Adoucir(s, 0.08);
    return s;
}

// The debris is mixed in after the main loop because that loop assigns s[i] and would erase
// anything put there earlier.
std::vector<double> Destruction() {
    auto s = Silence(1.4);
    Bruit bruit(37);
    double filtre = 0, phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = Temps(i);
        double coupure = 0.5 * std::exp(-t / 0.4) + 0.03;  // the crash darkens as it dies away
        filtre += coupure * (bruit.Suivant() - filtre);
        // The pitch slides from 105 Hz towards 35 Hz, so the phase is summed step by step;
        // multiplying the current frequency by t would bend the pitch wrongly.
        phase += Pi2 * (70.0 * std::exp(-t / 0.6) + 35.0) / Fe;
        double env = std::min(1.0, t / 0.005) * std::exp(-t / 0.35);
        s[i] = env * (filtre + 0.6 * std::sin(phase));
    }
    // Debris falling after the crash.
    for (double d : {0.35, 0.52, 0.61, 0.83, 1.02}) Coup(s, d, 600 + 900 * bruit.Uniforme(), bruit);
    return s;
}

std::vector<double> NouvelObjectif() {
    auto s = Silence(1.3);
    Cloche(s, 0.0, 1318.5, 0.6);   // E6
    Cloche(s, 0.16, 1975.5, 0.5);  // B6
    return s;
}

std::vector<double> DureeRestante() {
    auto s = Silence(0.06);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = Temps(i);
        s[i] = std::exp(-t / 0.008) * (std::sin(Pi2 * 1000 * t) + 0.3 * std::sin(Pi2 * 3000 * t));
    }
    return s;
}

std::vector<double> CoupPorte() {
    auto s = Silence(0.3);
    Bruit bruit(41);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = Temps(i);
        // Same running phase as in Destruction, here for a drop from 150 Hz towards 50 Hz.
        phase += Pi2 * (50.0 + 100.0 * std::exp(-t / 0.04)) / Fe;
        s[i] = std::exp(-t / 0.08) * std::sin(phase) + 0.7 * std::exp(-t / 0.015) * bruit.Suivant();
    }
    return s;
}

std::vector<double> Magie() {
    auto s = Silence(1.0);
    Bruit bruit(53);
    static constexpr double notes[] = {523.25, 659.25, 783.99, 1046.5, 1318.5};
    // Each note starts 0.1 s later and lasts 0.1 s less, so they build up into a chord and all end
    // at 0.9 s: the last starts at 0.4 and lasts 0.5.
    for (int k = 0; k < 5; ++k) NoteDouce(s, 0.1 * k, 0.9 - 0.1 * k, notes[k], 0.3);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = Temps(i);
        // Scales the notes already mixed, by 0.7 to 1.3, so it has to come after them; the
        // sparkles are added afterwards and escape it.
        s[i] *= 1.0 + 0.3 * std::sin(Pi2 * 7.0 * t);                       // shimmer
        if (bruit.Uniforme() < 0.002) s[i] += 0.5 * bruit.Suivant();       // sparkles
    }
    Adoucir(s);
    return s;
}

// Start and length add up to 0.9 s for all three notes, so the chord is released together at the
// end of the buffer.
std::vector<double> Soin() {
    auto s = Silence(0.9);
    NoteDouce(s, 0.0, 0.9, 523.25, 0.35);  // C5
    NoteDouce(s, 0.2, 0.7, 659.25, 0.3);   // E5
    NoteDouce(s, 0.4, 0.5, 783.99, 0.3);   // G5
    Adoucir(s);
    return s;
}

std::vector<double> Construction() {
    auto s = Silence(0.5);
    Bruit bruit(67);
    Coup(s, 0.0, 420, bruit);
    Coup(s, 0.25, 440, bruit);
    return s;
}

std::vector<double> Mort() {
    auto s = Silence(1.0);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = Temps(i);
        // The frequency is 440 Hz at the start, 220 Hz at 0.5 s and 110 Hz at 1 s. The overtones
        // below use multiples of this same phase and so stay in tune during the slide.
        phase += Pi2 * 440.0 * std::pow(0.25, t) / Fe;  // two octaves down over the second
        double env = std::min(1.0, t / 0.02) * std::exp(-t / 0.5);
        s[i] = env * (std::sin(phase) + 0.4 * std::sin(2 * phase) + 0.2 * std::sin(3 * phase));
    }
    Adoucir(s);
    return s;
}

}  // namespace

std::vector<FichierGenere> GenererSons() {
    using Fabrique = std::vector<double> (*)();
    // Paired with NomsSons by position: the order must match the names. A name added without its
    // function would leave a null pointer here, which the loop would call.
    static constexpr Fabrique fabriques[NomsSons.size()] = {
        &Clic, &Feu, &Destruction, &NouvelObjectif, &DureeRestante, &CoupPorte, &Magie, &Soin, &Construction, &Mort,
    };
    std::vector<FichierGenere> fichiers;
    for (size_t i = 0; i < NomsSons.size(); ++i) {
        auto s = fabriques[i]();
        // Levels in the recipes count only relative to each other, since nothing there bounds the
        // sum of the layers; the scaling must therefore come before the WAV is written.
        Normaliser(s, 0.8);
        fichiers.push_back({std::string(DossierSons) + "/" + NomsSons[i], EcrireWav(s)});
    }
    return fichiers;
}

}  // namespace datagen
