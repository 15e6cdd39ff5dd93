#pragma once
// The characters' squad orders (characters/LiensEscouade.h) carried out by the squad module.
#include <cstdint>

#include "characters/LiensEscouade.h"

namespace ostra {

class LiensEscouadeDialogue : public LiensEscouade {
public:
    void Ordonner_Soldats(int32_t Chef, int16_t Ordre, int32_t Cible, bool Ctrl, bool Shift, bool Alt,
                          bool SansCommentaire) override;
    void Placer_Formation(int32_t Chef, bool Changer, bool SansCommentaire) override;
    void Appeler_Aide(int32_t Numero) override;
};

}  // namespace ostra
