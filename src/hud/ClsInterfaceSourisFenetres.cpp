// The information windows' parts of the interface's mouse dispatcher: each section hands the mouse to
// the windows' own click handlers (windows/ClicsFenetres.h). A shown window still holds the cursor
// over its whole skin, so that the map takes no click through it.
#include "base/Erreurs.h"
#include "characters/ClsJeuPerso.h"
#include "engine/EtatJeu.h"
#include "hud/ClsInterface.h"
#include "hud/ClsInterfaceSouris.h"
#include "windows/ClicsFenetres.h"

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

bool ClsInterface::Capturer_Fenetre(AppelSouris& a, int16_t Numero, const char*) {
    const size_t i = static_cast<size_t>(Numero);
    if (Numero < 0 || i >= Fenetres.size() || i >= AffFenetres.size() || !Fenetres[i].Visible) return false;
    const ClsIntFenetre& f = Fenetres[i];
    if (!a.Sur(f.PositionX, f.PositionY, AffFenetres[i].Largeur, AffFenetres[i].Hauteur)) return false;
    a.Capturer();
    return true;
}

// Step 6: the map window (its minimap), the characteristics window, the resources window.
void ClsInterface::Section_Fenetres_Infos(AppelSouris& a) {
    const ostra::fenetres::Souris s = SourisDe(a);
    if (Definir_BoutonInfoEnabled(6) && Fenetres_Visible(6)) {
        if (ostra::fenetres::Clic_Carte(*this, a.NoJoueur, s, a.NoBouton, a.Perso, a.ArmeeSelectionnee, a.SoldatsSelectionnes,
                                        a.SurfBack) ||
            Capturer_Fenetre(a, 6, "carte")) {
            a.Resultat = true;
            return;
        }
    }
    if (Definir_BoutonInfoEnabled(2) && Fenetres_Visible(2)) {
        if (ostra::fenetres::Clic_Caracteristiques(*this, s, a.NoBouton, a.Perso, a.Parametres, a.SurfBack) ||
            Capturer_Fenetre(a, 2, "caractéristiques")) {
            a.Resultat = true;
            return;
        }
    }
    if (Definir_BoutonInfoEnabled(1) && Fenetres_Visible(1)) {
        // The whole-list choice may clear a selection on the character itself: the game's own record.
        EtatJeu& etat = ostra::Etat();
        ClsJeuPerso* perso = etat.Persos.Contient(a.Perso.Numero) && &etat.Persos(a.Perso.Numero) == &a.Perso
                                 ? &etat.Persos(a.Perso.Numero)
                                 : nullptr;
        ClsJeuPerso copie;
        if (!perso) {
            copie = a.Perso;
            perso = &copie;
        }
        if (ostra::fenetres::Clic_Ressources(*this, s, a.NoBouton, *perso, a.Maison, a.SaMaison, a.Fief, a.Parametres, a.SurfBack))
            a.Resultat = true;
        else
            Capturer_Fenetre(a, 1, "ressources");
    }
}

// Step 7: trade, transfers, services, purchases and manufacture.
void ClsInterface::Section_Fenetre_Batiment(AppelSouris& a) {
    if (ostra::fenetres::Clic_Batiment(*this, SourisDe(a), a.NoBouton, a.Perso, a.Maison, a.SaMaison, a.Fief, a.Parametres, a.Ctrl,
                                       a.Shift, a.SurfBack))
        a.Resultat = true;
    else
        Capturer_Fenetre(a, 0, "bâtiment");
}

// Step 8: the sort buttons and the list of the skills.
void ClsInterface::Section_Fenetre_Competences(AppelSouris& a) {
    if (ostra::fenetres::Clic_Competences(*this, SourisDe(a), a.NoBouton, a.Perso, a.SaMaison, a.Parametres, a.SurfBack))
        a.Resultat = true;
    else
        Capturer_Fenetre(a, 3, "compétences");
}

// Step 9: the objects carried, equipped or kept in the house.
void ClsInterface::Section_Fenetre_Inventaire(AppelSouris& a) {
    if (ostra::fenetres::Clic_Inventaire(*this, SourisDe(a), a.NoBouton, a.Perso, a.Maison, a.Parametres, a.Ctrl, a.Touche,
                                         a.TouchesRaccourciEquipement, PremiereToucheObjets, Nombre_Touches_Objets(), a.SurfBack))
        a.Resultat = true;
    else
        Capturer_Fenetre(a, 4, "inventaire");
}

// Step 11: the bestiary's list.
void ClsInterface::Section_Fenetre_Bestiaire(AppelSouris& a) {
    if (ostra::fenetres::Clic_Bestiaire(*this, SourisDe(a), a.NoBouton, a.SurfBack))
        a.Resultat = true;
    else
        Capturer_Fenetre(a, 5, "bestiaire");
}

// Step 12: the close and move buttons of every shown window (the objectives window among them) and
// the take-money buttons; then any shown window holds the cursor.
void ClsInterface::Section_Boutons_Fenetres(AppelSouris& a) {
    const ostra::fenetres::Souris s = SourisDe(a);
    if (ostra::fenetres::Clic_Fermer_Deplacer(*this, a.NoJoueur, s, a.NoBouton, a.SurfBack) ||
        ostra::fenetres::Clic_Argent_Prendre(*this, s, a.NoBouton, a.Perso, a.SurfBack)) {
        a.Resultat = true;
        return;
    }
    for (int16_t k = 0; k < static_cast<int16_t>(Fenetres.size()); ++k)
        if (Capturer_Fenetre(a, k, "fenêtre")) return;
}
