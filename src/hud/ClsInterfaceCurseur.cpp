// What the HUD draws at the cursor: the money, resources and object the character holds picked up.
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "hud/ClsInterface.h"

// Lists the held money and resources as one string, which the drawing method shows as a tooltip at
// the cursor before drawing the held object's icon; an empty string means no tooltip.
std::string ClsInterface::Texte_Objet_Curseur(const ClsJeuPerso& Perso, const ClsJeuParam& Parametres) {
    std::string texte;
    if (Perso.ArgentSelectionne > 0) texte = "Argent : " + std::to_string(static_cast<int64_t>(ostra::Int(Perso.ArgentSelectionne)));
    for (int16_t r = 0; r < Parametres.NombreRessources; ++r) {
        const double q = Perso.Definir_RessourcesSelectionnes(r);
        if (q < 1) continue;
        // The separator goes only between entries: 12 money and 3 of a resource named Bois give
        // "Argent : 12#Bois : 3".
        if (!texte.empty()) texte += "#";
        texte += Parametres.Ressources_Nom(r) + " : " + std::to_string(static_cast<int64_t>(ostra::Int(q)));
    }
    return texte;
}

void ClsInterface::Afficher_Objet_Curseur(ClsJeuPerso& Perso, int32_t X, int32_t Y, ostra::Surface& SurfBack) {
    // Must precede the text, which reads the held amounts as this call leaves them.
    Perso.Ressources_Verifications();
    const ClsJeuParam& p = *ostra::Etat().Parametres;
    const std::string texte = Texte_Objet_Curseur(Perso, p);
    if (!texte.empty()) Afficher_Info_Bulles_Terrain(X, Y, texte, SurfBack);
    // Independent of the text, so an object held alone still shows; a negative index means none,
    // and AffObjets stays null until Init2.
    if (Perso.ObjetSelectionne >= 0 && AffObjets) AffObjets->Afficher_Ligne(X, Y, Perso.ObjetSelectionne, SurfBack, false, 0, 0);
}
