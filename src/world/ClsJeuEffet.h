#pragma once
// One run of an animated visual effect centred on a target, or the effect slot of a character or a house.
// It plays its frames once: Temps counts frames, one frame lasting Duree logic ticks.
#include <cstdint>

#include "base/Reserve.h"

class ClsJeuParam;

class ClsJeuEffet {
public:
    // Made side by side with the others of its kind (base/Reserve.h).
    OSTRA_RESERVE(ClsJeuEffet, 256)

    // Widest first, so that a slot takes 32 bytes: the tick steps every character's and every house's
    // slot, two to a cache line.
    double Duree = 0;
    double Temps = 0;
    int32_t PositionX = 0;
    int32_t PositionY = 0;
    int16_t Indice = 0;
    int16_t NombreEtapes = 0;
    bool Actif = false;
    // Network play: the server's broadcast has told the clients of this run of the effect.
    bool Annonce = false;

    // Starts effect TypeEffet centred on the target rectangle; a running effect is kept unless
    // ForcerEffet.
    void Activer_Effet(int16_t TypeEffet, int32_t X, int32_t Y, int32_t LargeurCible, int32_t HauteurCible,
                       const ClsJeuParam& Parametres, bool ForcerEffet);
    // The frame to draw: Temps rounded half to even.
    int16_t Etape_Effet() const;
    // One logic tick of a running effect; it stops after its last frame.
    void Etape_Suivante();
};

static_assert(sizeof(ClsJeuEffet) <= 32, "an effect slot should stay within half a cache line");
