// The information windows' parts of the interface's mouse dispatcher: each section hands the mouse to
// the windows' click handlers (hud/ClicsFenetres.h). Where shown windows overlap, the one
// drawn on top takes the mouse, the player's click reaching no window hidden under it. After the
// close, move and take-money buttons, a shown window holds the cursor over its whole skin, so that
// the map takes no click through it.
#include "base/Erreurs.h"
#include "characters/ClsJeuPerso.h"
#include "hud/ClicsFenetres.h"
#include "hud/ClsInterface.h"
#include "hud/ClsInterfaceSouris.h"

namespace {

// The mouse of one dispatcher call (its argument record is private to the interface).
template <class Appel>
ostra::fenetres::Souris SourisDe(const Appel& a) {
    ostra::fenetres::Souris s;
    s.X = a.x();
    s.Y = a.y();
    s.CliqueGauche = a.CliqueGauche;
    s.CliqueDroit = a.CliqueDroit;
    s.CliqueEnfonceGauche = a.CliqueEnfonceGauche;
    s.CliqueEnfonceDroit = a.CliqueEnfonceDroit;
    return s;
}

// The first key of the digit row, as the object keys count them.
constexpr int16_t PremiereToucheObjets = 2;

}  // namespace

int16_t ClsInterface::Fenetre_Dessus(int32_t X, int32_t Y) const {
    int16_t dessus = -1;
    for (int16_t k : OrdreFenetres) {
        const size_t i = static_cast<size_t>(k);
        if (i >= Fenetres.size() || i >= AffFenetres.size() || !Fenetres[i].Visible) continue;
        if (Interieur_Rectangle(X, Y, Fenetres[i].PositionX, Fenetres[i].PositionY, AffFenetres[i].Largeur, AffFenetres[i].Hauteur))
            dessus = k;
    }
    return dessus;
}

bool ClsInterface::Fenetre_Prend(const AppelSouris& a, int16_t k) { return a.FenetreDessus < 0 || a.FenetreDessus == k; }

// Step 6: the map window (its minimap), the characteristics window, the resources window.
void ClsInterface::Section_Fenetres_Infos(AppelSouris& a) {
    const ostra::fenetres::Souris s = SourisDe(a);
    if (Definir_BoutonInfoEnabled(6) && Fenetres_Visible(6) && Fenetre_Prend(a, 6)) {
        if (ostra::fenetres::Clic_Carte(*this, a.NoJoueur, s, a.NoBouton, a.Perso, a.ArmeeSelectionnee, a.SoldatsSelectionnes,
                                        a.SurfBack)) {
            a.Resultat = true;
            return;
        }
    }
    if (Definir_BoutonInfoEnabled(2) && Fenetres_Visible(2) && Fenetre_Prend(a, 2)) {
        if (ostra::fenetres::Clic_Caracteristiques(*this, s, a.NoBouton, a.Perso, a.Parametres, a.SurfBack)) {
            a.Resultat = true;
            return;
        }
    }
    if (Definir_BoutonInfoEnabled(1) && Fenetres_Visible(1) && Fenetre_Prend(a, 1)) {
        if (ostra::fenetres::Clic_Ressources(*this, s, a.NoBouton, a.Perso, a.Maison, a.SaMaison, a.FiefFenetres, a.Parametres, a.SurfBack))
            a.Resultat = true;
    }
}

// Step 7: trade, transfers, services, purchases and manufacture.
void ClsInterface::Section_Fenetre_Batiment(AppelSouris& a) {
    if (Fenetre_Prend(a, 0) && ostra::fenetres::Clic_Batiment(*this, SourisDe(a), a.NoBouton, a.Perso, a.Maison, a.SaMaison, a.FiefFenetres,
                                                              a.Parametres, a.Ctrl, a.Shift, a.SurfBack))
        a.Resultat = true;
}

// Step 8: the sort buttons and the list of the skills.
void ClsInterface::Section_Fenetre_Competences(AppelSouris& a) {
    if (Fenetre_Prend(a, 3) && ostra::fenetres::Clic_Competences(*this, SourisDe(a), a.NoBouton, a.Perso, a.SaMaison, a.Parametres, a.SurfBack))
        a.Resultat = true;
}

// Step 9: the objects carried, equipped or kept in the house.
void ClsInterface::Section_Fenetre_Inventaire(AppelSouris& a) {
    if (Fenetre_Prend(a, 4) &&
        ostra::fenetres::Clic_Inventaire(*this, SourisDe(a), a.NoBouton, a.Perso, a.Maison, a.Parametres, a.Ctrl, a.Touche,
                                         a.TouchesRaccourciEquipement, PremiereToucheObjets, Nombre_Touches_Objets(), a.SurfBack))
        a.Resultat = true;
}

// Before the sections: the inventory's clicks that wait, and the end of a drag.
void ClsInterface::Section_Inventaire_Attente(AppelSouris& a) {
    ostra::fenetres::Inventaire_Attente(*this, SourisDe(a), a.Perso, a.Maison, a.Parametres, a.SurfBack);
}

// Step 11: the bestiary's list.
void ClsInterface::Section_Fenetre_Bestiaire(AppelSouris& a) {
    if (Fenetre_Prend(a, 5) && ostra::fenetres::Clic_Bestiaire(*this, SourisDe(a), a.NoBouton, a.SurfBack)) a.Resultat = true;
}

// Step 12: the close and move buttons of every shown window (the objectives window among them) and
// the take-money buttons; then any shown window holds the cursor.
void ClsInterface::Section_Boutons_Fenetres(AppelSouris& a) {
    const ostra::fenetres::Souris s = SourisDe(a);
    if (ostra::fenetres::Clic_Fermer_Deplacer(*this, a.NoJoueur, s, a.NoBouton, a.SurfBack, a.FenetreDessus) ||
        ostra::fenetres::Clic_Argent_Prendre(*this, s, a.NoBouton, a.Perso, a.SurfBack, a.FenetreDessus)) {
        a.Resultat = true;
        return;
    }
    if (a.FenetreDessus >= 0) a.Capturer();
}
