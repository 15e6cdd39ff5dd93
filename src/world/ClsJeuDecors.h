#pragma once
// A decor placed during play or by a scenario (a tomb, for example), permanent or temporary.
#include <cstdint>
#include <string>

class ClsJeuDecors {
public:
    std::string Nom;
    int16_t Categorie = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int16_t Largeur = 0;
    int16_t Hauteur = 0;
    bool Temporaire = false;
    // Logic ticks left before a temporary decor goes.
    int16_t Duree = 0;
    int16_t EtapeAnimation = 0;
    int16_t NombreEtapeAnimation = 0;

    // Next frame, back to 0 after the last (a decor of one frame, or none, stays on 0).
    void ChangerEtapeAnimation() {
        ++EtapeAnimation;
        if (EtapeAnimation >= NombreEtapeAnimation) EtapeAnimation = 0;
    }
};
