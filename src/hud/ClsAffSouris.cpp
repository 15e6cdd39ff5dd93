/*
 * Draws the mouse cursor by cutting one cell out of a single sheet. The constructor reads the
 * folder and cell size that Charger and Afficher rely on, so the settings must be reachable
 * through Etat() before the object is built.
 */
#include "hud/ClsAffSouris.h"

#include "base/Valeurs.h"
#include "config/ClsFicINI.h"
#include "engine/state/EtatJeu.h"
#include "hud/widgets/NombreReglage.h"

ClsAffSouris::ClsAffSouris() {
    ClsFicINI& ini = *ostra::Etat().FichierIni;
    // The reader is shared game state: Fichier and Section choose what the Parametre calls below
    // read, and they stay changed afterwards.
    ini.Fichier = ini.Chemin + "Souris";
    ini.Section = "Souris";
    chemin_ = ini.Parametre("Chemin");
    nombreCurseurs_ = ostra::VersEntier16(ostra::NombreReglage(ini.Parametre("NombreCurseurs")));
    largeurImage_ = ostra::VersEntier16(ostra::NombreReglage(ini.Parametre("LargeurImage")));
    hauteurImage_ = ostra::VersEntier16(ostra::NombreReglage(ini.Parametre("HauteurImage")));
}

void ClsAffSouris::Charger() { feuille_.Charger(chemin_ + "ArrowCursor", false, true); }

void ClsAffSouris::Afficher(int32_t X, int32_t Y, int32_t TypeSouris, ostra::Surface& SurfBack) {
    // A negative type has no cell of its own either.
    if (TypeSouris > nombreCurseurs_ || TypeSouris < 0) TypeSouris = 0;
    // With cells 32 wide, type 3 selects columns 96 to 128.
    const int64_t gauche = int64_t{TypeSouris} * largeurImage_;
    feuille_.Selection(0, hauteurImage_, ostra::Borner32(gauche), ostra::Borner32(gauche + largeurImage_));
    feuille_.Afficher(X, Y, SurfBack, true, false, 0, 0, 0.0f);
}
