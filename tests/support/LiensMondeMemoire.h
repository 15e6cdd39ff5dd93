#pragma once
// What a saved world keeps of the game around it, held in memory for a test or a fuzz target: a day
// clock a load sets (the display's is not there) and a map folder kept as it was given.
#include <cstdint>
#include <string>

#include "saves/ModSAVMonde.h"

struct LiensMondeMemoire : ModSAVMonde::LiensMonde {
    explicit LiensMondeMemoire(int16_t h = 0, float m = 0) : heures(h), minutes(m) {}
    int16_t heures;
    float minutes;
    std::string carte;
    int16_t Heures() const override { return heures; }
    float Minutes() const override { return minutes; }
    void Definir_Temps(int16_t h, float m) override {
        heures = h;
        minutes = m;
    }
    std::string DossierCarte() const override { return carte; }
    void Definir_DossierCarte(const std::string& d) override { carte = d; }
};
