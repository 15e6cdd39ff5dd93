// Music: a few bars per piece, composed from a chord progression, a bass line, a melody walking
// over the chords and, for the fast moods, drums. Each category has its own mood: calm for the menu
// and normal play, fast for combat and the castle assault, solemn for death and defeat, bright for
// victory and the emperor.
#include <array>
#include <cstdint>

#include "datagen/Generateurs.h"
#include "datagen/Midi.h"
#include "datagen/Noms.h"
#include "datagen/Wav.h"

namespace datagen {

namespace {

struct Humeur {
    int tempo;
    bool mineur;
    int tonique;  // MIDI note of the tonic in the melody's octave
    int melodie, accords, basse;  // General MIDI programmes
    bool batterie;
    bool accordsRepetes;  // chords struck on every eighth instead of held
    int subdivisions;     // melody notes per beat
    int velocite;
    std::array<int, 4> progression;  // chord roots as scale degrees, one per bar
};

// In music-number order, as the category folders.
constexpr std::array<Humeur, 9> Humeurs = {{
    {72, false, 65, 73, 48, 32, false, false, 1, 70, {0, 5, 3, 4}},    // menu: flute over strings, F major
    {100, false, 67, 56, 61, 58, false, true, 2, 95, {0, 3, 4, 0}},    // game start: brass fanfare, G major
    {88, false, 62, 71, 24, 32, false, true, 1, 75, {0, 3, 5, 4}},     // normal: clarinet and guitar, D major
    {150, true, 62, 40, 48, 33, true, true, 2, 105, {0, 5, 6, 0}},     // combat: violin and drums, D minor
    {52, true, 57, 52, 19, 42, false, false, 1, 60, {0, 3, 0, 4}},     // death: choir and organ, A minor
    {126, false, 72, 56, 61, 58, true, true, 2, 100, {0, 4, 5, 3}},    // victory: trumpet, C major
    {58, true, 60, 42, 49, 43, false, false, 1, 60, {0, 5, 3, 4}},     // defeat: cello, C minor
    {164, true, 64, 57, 48, 33, true, true, 2, 115, {0, 6, 5, 4}},     // boss: trombone and drums, E minor
    {92, false, 65, 56, 19, 58, false, false, 2, 95, {0, 3, 0, 4}},    // emperor: trumpet and organ, F major
}};

constexpr std::array<int, 7> Majeure = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> Mineure = {0, 2, 3, 5, 7, 8, 10};
constexpr int Mesures = 8;
constexpr uint32_t Noire = PisteMidi::TicksParNoire;
constexpr uint32_t Mesure = 4 * Noire;
constexpr int CanalMelodie = 0, CanalAccords = 1, CanalBasse = 2, CanalBatterie = 9;

int Hauteur(const Humeur& h, int degre) {
    int octave = degre >= 0 ? degre / 7 : -((6 - degre) / 7);
    int d = degre - 7 * octave;
    return h.tonique + 12 * octave + (h.mineur ? Mineure : Majeure)[static_cast<size_t>(d)];
}

// The three notes of the chord on `racine`; in a minor key the chord on the fifth degree takes
// the raised seventh, so that it leads home.
std::array<int, 3> Accord(const Humeur& h, int racine) {
    std::array<int, 3> notes = {Hauteur(h, racine), Hauteur(h, racine + 2), Hauteur(h, racine + 4)};
    if (h.mineur && racine % 7 == 4) notes[1] += 1;
    return notes;
}

std::string Composer(const Humeur& h, uint32_t graine) {
    Bruit hasard(graine);
    PisteMidi p;
    p.Tempo(0, h.tempo);
    p.Programme(0, CanalMelodie, h.melodie);
    p.Programme(0, CanalAccords, h.accords);
    p.Programme(0, CanalBasse, h.basse);

    int degre = 0;  // the melody starts on the tonic
    for (int m = 0; m < Mesures; ++m) {
        const bool derniere = m == Mesures - 1;
        const int racine = derniere ? 0 : h.progression[static_cast<size_t>(m) % h.progression.size()];
        const uint32_t debut = static_cast<uint32_t>(m) * Mesure;
        const auto accord = Accord(h, racine);

        // Chords, an octave below the melody.
        if (h.accordsRepetes && !derniere) {
            for (uint32_t t = 0; t < Mesure; t += Noire / 2) {
                for (int n : accord) p.Note(debut + t, Noire / 2 - 40, CanalAccords, n - 12, h.velocite - 30);
            }
        } else {
            for (int n : accord) p.Note(debut, Mesure - 20, CanalAccords, n - 12, h.velocite - 25);
        }

        // Bass: the root two octaves down, on the half notes, or on the eighths for the fast moods.
        const int basse = Hauteur(h, racine) - 24;
        if (derniere) {
            p.Note(debut, Mesure - 20, CanalBasse, basse, h.velocite - 10);
        } else if (h.batterie) {
            for (uint32_t t = 0; t < Mesure; t += Noire / 2) {
                p.Note(debut + t, Noire / 2 - 30, CanalBasse, basse + ((t / (Noire / 2)) % 2 ? 12 : 0), h.velocite - 10);
            }
        } else {
            p.Note(debut, 2 * Noire - 20, CanalBasse, basse, h.velocite - 10);
            p.Note(debut + 2 * Noire, 2 * Noire - 20, CanalBasse, basse, h.velocite - 15);
        }

        // Melody: chord tones on the strong beats, steps of the scale between them.
        if (derniere) {
            p.Note(debut, Mesure - 20, CanalMelodie, Hauteur(h, 0), h.velocite);
        } else {
            const uint32_t pas = Noire / static_cast<uint32_t>(h.subdivisions);
            uint32_t t = 0;
            while (t < Mesure) {
                const bool fort = t % (2 * Noire) == 0;
                if (fort) {
                    // The chord tone nearest the melody, one of the three at random when tied.
                    int choix = racine + 2 * static_cast<int>(hasard.Uniforme() * 3.0);
                    while (choix - degre > 3) choix -= 7;
                    while (degre - choix > 3) choix += 7;
                    degre = choix;
                } else {
                    static constexpr int pasMelodie[] = {-2, -1, -1, 1, 1, 2};
                    degre += pasMelodie[static_cast<size_t>(hasard.Uniforme() * 6.0)];
                }
                if (degre < -3) degre += 2;
                if (degre > 9) degre -= 2;
                uint32_t duree = pas;
                if (t + 2 * pas <= Mesure && hasard.Uniforme() < 0.3) duree = 2 * pas;  // held note
                p.Note(debut + t, duree - 20, CanalMelodie, Hauteur(h, degre), h.velocite - static_cast<int>(fort ? 0 : 12));
                t += duree;
            }
        }

        // Drums: kick on one and three, snare on two and four, closed hi-hat on the eighths.
        if (h.batterie) {
            for (uint32_t b = 0; b < 4; ++b) {
                p.Note(debut + b * Noire, Noire / 4, CanalBatterie, b % 2 ? 38 : 36, h.velocite);
                p.Note(debut + b * Noire, Noire / 4, CanalBatterie, 42, h.velocite - 35);
                p.Note(debut + b * Noire + Noire / 2, Noire / 4, CanalBatterie, 42, h.velocite - 45);
            }
            if (derniere) p.Note(debut, Noire, CanalBatterie, 49, h.velocite);  // crash cymbal
        }
    }
    return p.Fichier();
}

}  // namespace

std::vector<FichierGenere> GenererMusiques() {
    std::vector<FichierGenere> fichiers;
    for (size_t c = 0; c < Humeurs.size(); ++c) {
        for (int k = 1; k <= MorceauxParCategorie; ++k) {
            std::string dossier = DossiersCategories[c];
            fichiers.push_back({std::string(DossierMusiques) + "/" + dossier + "/" + dossier + std::to_string(k) + ".mid",
                                Composer(Humeurs[c], static_cast<uint32_t>(1000 * (c + 1) + k))});
        }
    }
    return fichiers;
}

}  // namespace datagen
