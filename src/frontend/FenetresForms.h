#pragma once
// Start-up's windows as the program shows them: the main window and the start menu.
#include "frontend/FenetresDemarrage.h"

class FenetresForms : public FenetresDemarrage {
public:
    void AfficherFenetres() override;
    void DefinirTitre(const std::string& titre) override;
    void DefinirSablier(bool sablier) override;
    void TraiterEvenements() override;
    PolicesNombres Polices() const override;
    void ChargerEcranPreparation() override;
    void ActiverMenus() override;
    void RafraichirMenuDepart() override;
    std::unique_ptr<ostra::FenetreMoteur> CreerFenetreMoteur() override;
};
