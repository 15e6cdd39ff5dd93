#pragma once
// What the world data file stores of the display: the day clock of the world's display. The folder of
// the map a world was loaded from belongs to the map library, which this build lacks: every world is
// generated, so the folder written is empty, and one read back is noted in the log.
#include "saves/ModSAVMonde.h"

class AffichageMonde;

class LiensMondeAffichage : public ModSAVMonde::LiensMonde {
public:
    explicit LiensMondeAffichage(AffichageMonde& affichage) : affichage_(affichage) {}
    int16_t Heures() const override;
    float Minutes() const override;
    void Definir_Temps(int16_t Heures, float Minutes) override;
    std::string DossierCarte() const override { return {}; }
    void Definir_DossierCarte(const std::string& Dossier) override;

private:
    AffichageMonde& affichage_;
};
