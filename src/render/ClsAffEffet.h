#pragma once
// The sheets of the visual effects: one per effect type, its frames side by side. A type without a
// file or without frames has no picture and draws nothing, yet keeps its frame size, by which the
// interface places effects by their centre.
#include <cstdint>
#include <vector>

#include "render/ClsAffSprite.h"

class ClsJeuParam;

class ClsAffEffet {
public:
    // A name beginning with "." is taken from the program folder without its dot, any other from
    // "Images\Effets\". A missing sheet ends the program.
    void Charger(const ClsJeuParam& Parametres);
    // Frame Etape of effect type TypeEffet at (X, Y) of the current view.
    void Afficher(int32_t TypeEffet, int16_t Etape, int32_t X, int32_t Y, ostra::Surface& SurfBack);
    int16_t Definir_Largeur(int16_t Indice) const;
    int16_t Definir_Hauteur(int16_t Indice) const;

private:
    struct Type {
        ClsAffSprite Feuille;
        int16_t Largeur = 0;
        int16_t Hauteur = 0;
        int16_t Etapes = 0;
    };
    std::vector<Type> types_;
};
