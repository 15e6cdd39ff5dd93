/*
 * Stands in for a real window by recording what the engine does to it and replaying queued input.
 * Ouvrir fixes the mode and the size of the kept image, and Presenter then copies frames into that
 * image while the window is visible. The input methods only append to one queue, so nothing
 * reaches the receiver until TraiterEvenements empties it.
 */
#include "platform/enginewindow/FenetreMoteurSansEcran.h"

#include <algorithm>
#include <cstring>

namespace ostra {

bool FenetreMoteurSansEcran::Ouvrir(const ModeEcran& mode, std::string& erreur) {
    // A set failure reason wins over the size check, and either failure leaves the mode,
    // visibility and counters as they were.
    if (!EchecOuverture.empty()) {
        erreur = EchecOuverture;
        return false;
    }
    if (mode.Largeur < 1 || mode.Hauteur < 1 || mode.Largeur > Surface::CoteMaximal ||
        mode.Hauteur > Surface::CoteMaximal) {
        erreur = "taille d'écran impossible";
        return false;
    }
    mode_ = mode;
    visible_ = true;
    ++ouvertures_;
    // Reopening at the same size keeps the surface and so its last pixels; another size replaces
    // it.
    if (image_.Largeur() != mode.Largeur || image_.Hauteur() != mode.Hauteur) {
        image_ = Surface(mode.Largeur, mode.Hauteur);
    }
    return true;
}

void FenetreMoteurSansEcran::Presenter(const Surface& surface) {
    if (!visible_) return;
    ++images_;
    // Only the area common to both surfaces is copied, at two bytes a pixel: an 800x600 frame into
    // a 640x480 image gives 480 rows of 1280 bytes.
    const int32_t l = std::min(surface.Largeur(), image_.Largeur());
    const int32_t h = std::min(surface.Hauteur(), image_.Hauteur());
    for (int32_t y = 0; y < h; ++y) std::memcpy(image_.Ligne(y), surface.Ligne(y), static_cast<size_t>(l) * 2);
}

void FenetreMoteurSansEcran::RestaurerAffichage() {
    ++restaurations_;
    mode_.ModeFenetre = true;
}

void FenetreMoteurSansEcran::TraiterEvenements() {
    // The queue is taken out before delivery, so an event queued by a receiver's handler waits for
    // the next call instead of disturbing this loop. Without a receiver the taken events are
    // dropped.
    auto file = std::move(file_);
    file_.clear();
    if (recepteur_ == nullptr) return;
    using G = Evenement::Genre;
    for (const auto& e : file) {
        switch (e.genre) {
            case G::Touche: recepteur_->Touche(static_cast<uint8_t>(e.a), e.b != 0); break;
            case G::Texte: recepteur_->Texte(static_cast<uint8_t>(e.a), e.texte); break;
            case G::TouteTouches: recepteur_->ToutesTouchesRelachees(); break;
            case G::Bouton: recepteur_->BoutonSouris(e.a, e.b != 0); break;
            case G::Position: recepteur_->PositionSouris(e.a, e.b); break;
            case G::Mouvement: recepteur_->MouvementSouris(e.a, e.b); break;
            case G::Roulette: recepteur_->Roulette(e.a); break;
            case G::Fermeture: recepteur_->DemandeFermeture(); break;
        }
    }
}

void FenetreMoteurSansEcran::EnfoncerTouche(uint8_t code) { file_.push_back({Evenement::Genre::Touche, code, 1}); }
void FenetreMoteurSansEcran::EnfoncerTouche(uint8_t code, const std::string& texte) {
    // The press goes in before its text, so the receiver learns of the key first.
    file_.push_back({Evenement::Genre::Touche, code, 1});
    file_.push_back({Evenement::Genre::Texte, code, 0, texte});
}
void FenetreMoteurSansEcran::RelacherTouche(uint8_t code) { file_.push_back({Evenement::Genre::Touche, code, 0}); }
void FenetreMoteurSansEcran::PerdreClavier() { file_.push_back({Evenement::Genre::TouteTouches}); }
void FenetreMoteurSansEcran::EnfoncerBouton(int bouton) { file_.push_back({Evenement::Genre::Bouton, bouton, 1}); }
void FenetreMoteurSansEcran::RelacherBouton(int bouton) { file_.push_back({Evenement::Genre::Bouton, bouton, 0}); }
void FenetreMoteurSansEcran::Pointer(int32_t x, int32_t y) { file_.push_back({Evenement::Genre::Position, x, y}); }
void FenetreMoteurSansEcran::Deplacer(int32_t dx, int32_t dy) { file_.push_back({Evenement::Genre::Mouvement, dx, dy}); }
void FenetreMoteurSansEcran::Tourner(int32_t dz) { file_.push_back({Evenement::Genre::Roulette, dz}); }
void FenetreMoteurSansEcran::DemanderFermeture() { file_.push_back({Evenement::Genre::Fermeture}); }

}  // namespace ostra
