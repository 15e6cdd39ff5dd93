#pragma once
// The squad orders a character gives of itself, carried out by the engine's squad module
// (engine/ModDialogue.h) above the characters: a leader relays its order or orders an attack, a
// summoner places its creatures in formation, a character under attack calls for help. The game state
// holds one; the engine's own (engine/LiensEscouadeDialogue.h) is plugged in when the state is made.
#include <cstdint>

namespace ostra {

class LiensEscouade {
public:
    virtual ~LiensEscouade() = default;
    // ModDialogue::Ordonner_Soldats, ModDialogue::Placer_Formation and ModDialogue::Appeler_Aide.
    virtual void Ordonner_Soldats(int32_t Chef, int16_t Ordre, int32_t Cible, bool Ctrl, bool Shift, bool Alt,
                                  bool SansCommentaire) = 0;
    virtual void Placer_Formation(int32_t Chef, bool Changer, bool SansCommentaire) = 0;
    virtual void Appeler_Aide(int32_t Numero) = 0;
};

}  // namespace ostra
