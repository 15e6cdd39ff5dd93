#include "world/ClsJeuEffet.h"

#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"

void ClsJeuEffet::Activer_Effet(int16_t TypeEffet, int32_t X, int32_t Y, int32_t LargeurCible, int32_t HauteurCible,
                                const ClsJeuParam& Parametres, bool ForcerEffet) {
    if (Actif && !ForcerEffet) return;
    // A type the rules do not have starts nothing.
    if (TypeEffet < 0 || TypeEffet >= Parametres.NombreEffets) return;
    Indice = TypeEffet;
    PositionX = ostra::VersEntier32((LargeurCible - Parametres.Effet_Largeur(TypeEffet)) / 2.0 + X);
    PositionY = ostra::VersEntier32((HauteurCible - Parametres.Effet_Hauteur(TypeEffet)) / 2.0 + Y);
    Duree = Parametres.Effet_DureeEtape(TypeEffet);
    // The rules never give a step of 0 ticks; a blank slot is kept from dividing by it all the same.
    if (Duree <= 0) Duree = 1;
    NombreEtapes = Parametres.Effet_NombreEtapes(TypeEffet);
    Temps = 0;
    Actif = true;
    Annonce = false;
}

int16_t ClsJeuEffet::Etape_Effet() const { return ostra::VersEntier16(Temps); }

void ClsJeuEffet::Etape_Suivante() {
    if (!Actif) return;
    Temps += 1 / Duree;
    Actif = Temps < NombreEtapes;
}
