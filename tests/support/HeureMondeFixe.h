#pragma once
// What a saved world keeps of the game around it, fixed by a test: a clock stopped at one hour of the
// day (a load's time setting changes nothing) and no map folder.
#include <cstdint>
#include <string>

#include "saves/ModSAVMonde.h"

class HeureMondeFixe : public ModSAVMonde::LiensMonde {
public:
    explicit HeureMondeFixe(int16_t heures = 9, float minutes = 30) : heures_(heures), minutes_(minutes) {}
    int16_t Heures() const override { return heures_; }
    float Minutes() const override { return minutes_; }
    void Definir_Temps(int16_t, float) override {}
    std::string DossierCarte() const override { return {}; }
    void Definir_DossierCarte(const std::string&) override {}

private:
    int16_t heures_;
    float minutes_;
};
