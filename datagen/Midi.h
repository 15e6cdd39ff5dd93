#pragma once
// A Standard MIDI File writer (format 0: one track, every channel in it).
#include <cstdint>
#include <string>
#include <vector>

namespace datagen {

class PisteMidi {
public:
    static constexpr int TicksParNoire = 480;

    void Tempo(uint32_t tick, int noiresParMinute);
    void Programme(uint32_t tick, int canal, int programme);
    // A note from `debut` lasting `duree` ticks.
    void Note(uint32_t debut, uint32_t duree, int canal, int note, int velocite);

    // The whole file. Events at one tick are written note-offs first, then in the order given.
    std::string Fichier() const;

private:
    struct Evenement {
        uint32_t tick;
        int ordre;   // 0 note-off, 1 everything else
        size_t rang; // order given, for a stable sort
        std::string octets;
    };
    void Ajouter(uint32_t tick, int ordre, std::string octets);
    std::vector<Evenement> evenements_;
};

}  // namespace datagen
