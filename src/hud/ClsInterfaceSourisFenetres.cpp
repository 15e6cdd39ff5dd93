// The information windows' parts of the interface's mouse dispatcher. The pages inside the windows
// are not built yet: a shown window holds the cursor (the map takes no click through it), and a click
// on it does nothing but a logged line naming the page, until the pages' click handlers exist.
#include "base/Erreurs.h"
#include "hud/ClsInterface.h"
#include "hud/ClsInterfaceSouris.h"

bool ClsInterface::Capturer_Fenetre(AppelSouris& a, int16_t Numero, const char* Section) {
    const size_t i = static_cast<size_t>(Numero);
    if (Numero < 0 || i >= Fenetres.size() || i >= AffFenetres.size() || !Fenetres[i].Visible) return false;
    const ClsIntFenetre& f = Fenetres[i];
    if (!a.Sur(f.PositionX, f.PositionY, AffFenetres[i].Largeur, AffFenetres[i].Hauteur)) return false;
    if (a.Clic())
        ostra::JournaliserUneFois(std::string("Interface : clic dans la fenêtre « ") + f.NomPage() + " » (" + Section +
                                  ") : pas encore construit");
    a.Capturer();
    return true;
}

// Step 6: the map window (its minimap), the characteristics window, the resources window.
void ClsInterface::Section_Fenetres_Infos(AppelSouris& a) {
    if (Definir_BoutonInfoEnabled(6) && Capturer_Fenetre(a, 6, "carte")) return;
    if (Definir_BoutonInfoEnabled(2) && Capturer_Fenetre(a, 2, "caractéristiques")) return;
    if (Definir_BoutonInfoEnabled(1)) Capturer_Fenetre(a, 1, "ressources");
}

// Step 7: trade, transfers, services, purchases and manufacture.
void ClsInterface::Section_Fenetre_Batiment(AppelSouris& a) { Capturer_Fenetre(a, 0, "bâtiment"); }

// Step 8: the sort buttons and the list of the skills.
void ClsInterface::Section_Fenetre_Competences(AppelSouris& a) { Capturer_Fenetre(a, 3, "compétences"); }

// Step 9: the objects carried, equipped or kept in the house.
void ClsInterface::Section_Fenetre_Inventaire(AppelSouris& a) { Capturer_Fenetre(a, 4, "inventaire"); }

// Step 11: the bestiary's list.
void ClsInterface::Section_Fenetre_Bestiaire(AppelSouris& a) { Capturer_Fenetre(a, 5, "bestiaire"); }

// Step 12: the close and move buttons of every shown window (the objectives window among them) and
// the take-money buttons.
void ClsInterface::Section_Boutons_Fenetres(AppelSouris& a) {
    for (int16_t k = 0; k < static_cast<int16_t>(Fenetres.size()); ++k)
        if (Capturer_Fenetre(a, k, "boutons de fenêtre")) return;
}
