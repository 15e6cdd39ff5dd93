#pragma once
// The engine window without a display, for tests and tools: it keeps the last frame presented and
// counts presents, and delivers the events a test queues, in order, at the next TraiterEvenements.
#include <string>
#include <vector>

#include "platform/enginewindow/FenetreMoteur.h"

namespace ostra {

class FenetreMoteurSansEcran : public FenetreMoteur {
public:
    bool Ouvrir(const ModeEcran& mode, std::string& erreur) override;
    void DefinirRecepteur(RecepteurFenetre* recepteur) override { recepteur_ = recepteur; }
    void Presenter(const Surface& surface) override;
    void TraiterEvenements() override;
    void RestaurerAffichage() override;
    void Fermer() override { visible_ = false; }

    // Queued events, delivered at the next TraiterEvenements.
    void EnfoncerTouche(uint8_t code);
    // A press with the text the player's layout gives it.
    void EnfoncerTouche(uint8_t code, const std::string& texte);
    void RelacherTouche(uint8_t code);
    void PerdreClavier();
    void EnfoncerBouton(int bouton);
    void RelacherBouton(int bouton);
    void Pointer(int32_t x, int32_t y);
    void Deplacer(int32_t dx, int32_t dy);
    void Tourner(int32_t dz);
    void DemanderFermeture();

    // When set, Ouvrir fails with this reason.
    std::string EchecOuverture;

    bool Visible() const { return visible_; }
    bool PleinEcran() const { return visible_ && !mode_.ModeFenetre; }
    const ModeEcran& Mode() const { return mode_; }
    int Ouvertures() const { return ouvertures_; }
    int Restaurations() const { return restaurations_; }
    int NombreImages() const { return images_; }
    // The last frame presented (empty before the first).
    const Surface& Image() const { return image_; }

private:
    struct Evenement {
        enum class Genre { Touche, Texte, TouteTouches, Bouton, Position, Mouvement, Roulette, Fermeture } genre;
        int32_t a = 0, b = 0;
        std::string texte{};
    };
    RecepteurFenetre* recepteur_ = nullptr;
    ModeEcran mode_;
    bool visible_ = false;
    int ouvertures_ = 0, restaurations_ = 0, images_ = 0;
    Surface image_;
    std::vector<Evenement> file_;
};

}  // namespace ostra
