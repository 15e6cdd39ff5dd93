#pragma once
// Start-up's windows as the program shows them: the main window and the start menu; and the sound
// device the program chose (none given: the recording device in use stays, as in the tools).
#include <memory>

#include "frontend/FenetresDemarrage.h"

class FenetresForms : public FenetresDemarrage {
public:
    explicit FenetresForms(std::unique_ptr<ostra::SortieAudio> sortieAudio = nullptr)
        : sortieAudio_(std::move(sortieAudio)) {}
    void OuvrirSortieAudio() override;
    void AfficherFenetres() override;
    void DefinirTitre(const std::string& titre) override;
    void DefinirSablier(bool sablier) override;
    void TraiterEvenements() override;
    PolicesNombres Polices() const override;
    void ChargerEcranPreparation() override;
    void ActiverMenus() override;
    void RafraichirMenuDepart() override;
    std::unique_ptr<ostra::FenetreMoteur> CreerFenetreMoteur() override;

private:
    std::unique_ptr<ostra::SortieAudio> sortieAudio_;
};
