/*
 * Loads one sheet per decor type along with its cell size, and draws one animation step from it.
 * The three vectors share the decor type as index and are resized together in Charger, so the
 * bound that Afficher tests on feuilles_ holds for the sizes too.
 */
#include "render/ClsAffDecors.h"

#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"

// Starts with one sheet without a picture, so type 0 passes the bound test before Charger and
// still draws nothing.
ClsAffDecors::ClsAffDecors() : feuilles_(1), largeurs_(1, 0), hauteurs_(1, 0) {}

void ClsAffDecors::Charger(const ClsJeuParam& Parametres) {
    const int32_t n = Parametres.NombreDecors > 0 ? Parametres.NombreDecors : 0;
    feuilles_.assign(static_cast<size_t>(n), ClsAffSprite{});
    largeurs_.assign(static_cast<size_t>(n), 0);
    hauteurs_.assign(static_cast<size_t>(n), 0);
    for (int16_t i = 0; i < n; ++i) {
        const std::string image = Parametres.Decor_Image(i);
        if (!image.empty() && image[0] == '.') {
            feuilles_[static_cast<size_t>(i)].Charger(image.substr(1), true, true);
        } else {
            feuilles_[static_cast<size_t>(i)].Charger("Decors\\" + image, false, true);
        }
        largeurs_[static_cast<size_t>(i)] = Parametres.Decor_Largeur(i);
        hauteurs_[static_cast<size_t>(i)] = Parametres.Decor_Hauteur(i);
    }
}

void ClsAffDecors::Afficher(int32_t X, int32_t Y, int32_t TypeDecor, ostra::Surface& SurfBack, int16_t EtapeAnimation) {
    if (TypeDecor < 0 || static_cast<size_t>(TypeDecor) >= feuilles_.size()) return;
    const size_t t = static_cast<size_t>(TypeDecor);
    const int64_t l = largeurs_[t], h = hauteurs_[t];
    // Step 2 of a decor 48 wide takes columns 96 to 144 of the single row.
    feuilles_[t].Selection(0, ostra::Borner32(h), ostra::Borner32(EtapeAnimation * l),
                           ostra::Borner32((EtapeAnimation + 1) * l));
    feuilles_[t].Afficher(X, Y, SurfBack, true, false, 0, 0, 0.5f);
}
