/*
 * Keeps a window skin as two parallel vectors, sprites and picture names, matched by index.
 * Setting the count rebuilds both at the same length and freezes the selection from Largeur and
 * Hauteur, so a size changed later has no effect until the count is set again. Names go in after
 * the count, which clears them, and before loading, which reads them.
 */
#include "hud/ClsAffFenetre.h"

ClsAffFenetre::ClsAffFenetre() : images_(1), noms_(1) {}

void ClsAffFenetre::Definir_Nombre_Sprites(int16_t Valeur) {
    // Raising the count to at least 1 keeps image 0 present: a Valeur of -3 or 0 gives one image.
    const size_t n = Valeur < 1 ? 1 : static_cast<size_t>(Valeur);
    images_.assign(n, ClsAffSprite());
    noms_.assign(n, std::string());
    // Rect holds left, top, right, bottom; all zero selects the whole image.
    selection_ = ostra::Rect{0, 0, Largeur, Hauteur};
    if (Largeur == 0 && Hauteur == 0) selection_ = ostra::Rect{};
    for (auto& image : images_) image.Selection(selection_.Top, selection_.Bottom, selection_.Left, selection_.Right);
}

std::string ClsAffFenetre::Definir_Image(int16_t Indice) const {
    if (Indice < 0 || static_cast<size_t>(Indice) >= noms_.size()) return {};
    return noms_[static_cast<size_t>(Indice)];
}

void ClsAffFenetre::Definir_Image(int16_t Indice, const std::string& Valeur) {
    if (Indice < 0 || static_cast<size_t>(Indice) >= noms_.size()) return;
    noms_[static_cast<size_t>(Indice)] = Valeur;
}

void ClsAffFenetre::Charger() {
    // Indexing noms_ with a position in images_ holds because both vectors are always assigned the
    // same n.
    for (size_t i = 0; i < images_.size(); ++i) images_[i].Charger("Fenetres\\" + noms_[i], false, true);
}

void ClsAffFenetre::Afficher(int32_t X, int32_t Y, ostra::Surface& SurfBack, int16_t TypeFenetre) {
    if (TypeFenetre < 0 || static_cast<size_t>(TypeFenetre) >= images_.size()) return;
    ClsAffSprite& image = images_[static_cast<size_t>(TypeFenetre)];
    // The sprite's draw narrows its selection to the view: give it the skin's selection each time.
    image.Selection(selection_.Top, selection_.Bottom, selection_.Left, selection_.Right);
    if (selection_.Nul() && image.Image()) {
        // The arguments run top, bottom, left, right, so a picture 100 wide and 50 high gives 0,
        // 50, 0, 100.
        image.Selection(0, image.Image()->Hauteur(), 0, image.Image()->Largeur());
    }
    image.Afficher(X, Y, SurfBack, true, false, 0, 0, 0.0f);
}

const ClsAffSprite* ClsAffFenetre::Sprite(int16_t Indice) const {
    if (Indice < 0 || static_cast<size_t>(Indice) >= images_.size()) return nullptr;
    return &images_[static_cast<size_t>(Indice)];
}
