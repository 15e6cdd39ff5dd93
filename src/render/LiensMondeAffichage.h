#pragma once
// What the world data file stores of the display: the day clock of the world's display. The folder of
// the map a world was imported from is the map library's (the base links).
#include "saves/ModSAVMonde.h"

class AffichageMonde;

class LiensMondeAffichage : public ModSAVMonde::LiensMonde {
public:
    explicit LiensMondeAffichage(AffichageMonde& affichage) : affichage_(affichage) {}
    int16_t Heures() const override;
    float Minutes() const override;
    void Definir_Temps(int16_t Heures, float Minutes) override;

private:
    AffichageMonde& affichage_;
};
