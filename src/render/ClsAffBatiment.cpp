/*
 * Keeps one sprite sheet per building type or per people and cuts the cell to draw out of it.
 * Charger replaces the whole set, so the index given to Afficher has the meaning of the category
 * loaded last. Afficher sets the sheet's selection before each draw, because drawing changes it.
 */
#include "render/ClsAffBatiment.h"

#include "config/ClsJeuParam.h"

void ClsAffBatiment::Charger(int16_t Categorie, const ClsJeuParam& Parametres) {
    const int32_t n = Categorie != 0 ? Parametres.NombreTypeBatiments : Parametres.NombrePeuples;
    feuilles_.assign(static_cast<size_t>(n > 0 ? n : 0), ClsAffSprite{});
    for (int32_t i = 0; i < n; ++i) {
        std::string nom;
        if (Categorie != 0) {
            const std::string dossier = Parametres.Batiment_CheminImage(i);
            // Folder and image name are joined before the cut below: ".\Mod\" and "Ferme" give
            // "Mod\Ferme".
            nom = dossier + Parametres.Batiment_Image(i);
            // A folder given from the program folder ".\..." loses its dot and the separator after it.
            if (!dossier.empty() && dossier[0] == '.') nom = nom.size() > 2 ? nom.substr(2) : std::string();
        } else {
            nom = Parametres.Peuples_CheminImage(static_cast<int16_t>(i)) + Parametres.Peuples_Image(static_cast<int16_t>(i));
        }
        feuilles_[static_cast<size_t>(i)].Charger(nom, true, true);
    }
}

void ClsAffBatiment::Afficher(int32_t X, int32_t Y, int32_t TypeBatiment, int32_t Etat, ostra::Surface& SurfBack,
                              int32_t Largeur, int32_t Hauteur, int16_t EtapeAnimation) {
    if (TypeBatiment < 0 || TypeBatiment >= NombreFeuilles()) return;
    ClsAffSprite& f = feuilles_[static_cast<size_t>(TypeBatiment)];
    // Etat 2 with cells 64 high takes rows 128 to 192; the products are made in 64 bits before
    // Borner32 narrows them.
    const int64_t haut = int64_t{Etat} * Hauteur, gauche = int64_t{EtapeAnimation} * Largeur;
    f.Selection(ostra::Borner32(haut), ostra::Borner32(haut + Hauteur), ostra::Borner32(gauche),
                ostra::Borner32(gauche + Largeur));
    f.Afficher(X, Y, SurfBack, true, false, 0, 0, 0.5f);
}
