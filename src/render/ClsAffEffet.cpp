/*
 * Loads the sheets of the visual effects and draws one frame of them. Charger records a frame
 * count for a type once its sheet is loaded, and that count is what lets Afficher draw it. The
 * frame sizes are kept for each type, and the two size getters answer from them.
 */
#include "render/ClsAffEffet.h"

#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"

void ClsAffEffet::Charger(const ClsJeuParam& Parametres) {
    const int32_t n = Parametres.NombreEffets > 0 ? Parametres.NombreEffets : 0;
    types_.assign(static_cast<size_t>(n), Type{});
    for (int16_t i = 0; i < n; ++i) {
        Type& t = types_[static_cast<size_t>(i)];
        const std::string fichier = Parametres.Effet_Fichier(i);
        const int16_t etapes = Parametres.Effet_NombreEtapes(i);
        if (!fichier.empty() && etapes > 0) {
            if (fichier[0] == '.') {
                t.Feuille.Charger(fichier.substr(1), true, true);
            } else {
                t.Feuille.Charger("Effets\\" + fichier, false, true);
            }
            // Etapes stays 0 when the file or the frames are missing, which marks the type as
            // having no picture.
            t.Etapes = etapes;
        }
        t.Largeur = Parametres.Effet_Largeur(i);
        t.Hauteur = Parametres.Effet_Hauteur(i);
    }
}

void ClsAffEffet::Afficher(int32_t TypeEffet, int16_t Etape, int32_t X, int32_t Y, ostra::Surface& SurfBack) {
    if (TypeEffet < 0 || static_cast<size_t>(TypeEffet) >= types_.size()) return;
    Type& t = types_[static_cast<size_t>(TypeEffet)];
    if (t.Etapes < 1) return;
    const int64_t l = t.Largeur;
    // Frame 3 of an effect 64 wide takes columns 192 to 256.
    t.Feuille.Selection(0, t.Hauteur, ostra::Borner32(Etape * l), ostra::Borner32((Etape + 1) * l));
    t.Feuille.Afficher(X, Y, SurfBack, true, false, 0, 0, 0.5f);
}

int16_t ClsAffEffet::Definir_Largeur(int16_t Indice) const {
    // An unknown type has size 0, so callers need no bound test of their own.
    if (Indice < 0 || static_cast<size_t>(Indice) >= types_.size()) return 0;
    return types_[static_cast<size_t>(Indice)].Largeur;
}

int16_t ClsAffEffet::Definir_Hauteur(int16_t Indice) const {
    if (Indice < 0 || static_cast<size_t>(Indice) >= types_.size()) return 0;
    return types_[static_cast<size_t>(Indice)].Hauteur;
}
