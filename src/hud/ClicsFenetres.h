#pragma once
// The mouse over the information windows of a player's HUD: the sections of the HUD's dispatcher that
// belong to the windows (minimap, characteristics hot spot, skill tabs, the lists' scroll buttons and
// bar, close and move buttons, take-money buttons), and the scrolling of the windows' lists.
//
// Each section answers true when the cursor is on something of its own ("captured": the dispatcher
// then stops and leaves the map alone) and sets NoBouton to what it is over (900 the minimap, 999
// another part of a window). Clicks become orders through the command queue; hovering shows tooltips.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/Surface.h"

class ClsInterface;
class ClsJeuBatiment;
class ClsJeuFief;
class ClsJeuParam;
class ClsJeuPerso;

namespace ostra::fenetres {

// What the window sections ask of the engine around the HUD (the click mark, moving the view, a
// shared screen) are the HUD's own links (hud/LiensInterface.h): each HUD's windows reach their own.

// The mouse as the dispatcher hands it to every section.
struct Souris {
    int32_t X = 0;
    int32_t Y = 0;
    bool CliqueGauche = false;
    bool CliqueDroit = false;
    bool CliqueEnfonceGauche = false;
    bool CliqueEnfonceDroit = false;
};

// --- The lists' scroll buttons (0 up, 1 down, 2 the bar) ---
// Window NoFenetre's scroll buttons under the cursor: a left click scrolls by one row, holding the
// left button on the bar drags the list to the cursor's place; hovering shows the tooltip of a shown
// button. Fabrique selects the building window's object list.
bool Interieur_Boutons_Defilement(ClsInterface& Interface, int32_t X, int32_t Y, int16_t NoFenetre, int32_t& NoBouton,
                                  bool CliqueGauche, bool CliqueEnfonceGauche, ostra::Surface& SurfBack, bool Fabrique);
// Scroll a list up or down by Valeur rows (at most one), never past its ends. The building and
// resources windows share one offset.
void Defilement_Haut(ClsInterface& Interface, float Valeur, int16_t NoFenetre, bool Fabrique);
void Defilement_Bas(ClsInterface& Interface, float Valeur, int16_t NoFenetre, bool Fabrique);

// --- The sections, in the dispatcher's order ---
// The minimap of the map window: right button held, the view jumps there; a left click walks the
// character (or the selected soldiers) there, or attacks the enemy there; hovering an enemy names it.
bool Clic_Carte(ClsInterface& Interface, int16_t NoJoueur, const Souris& S, int32_t& NoBouton, const ClsJeuPerso& Perso,
                bool ArmeeSelectionnee, const std::vector<int32_t>& SoldatsSelectionnes, ostra::Surface& SurfBack);
// The characteristics window's hot spot: the resistances tooltip.
bool Clic_Caracteristiques(ClsInterface& Interface, const Souris& S, int32_t& NoBouton, const ClsJeuPerso& Perso,
                           const ClsJeuParam& Parametres, ostra::Surface& SurfBack);
// The skills window: the sort tabs and the show-all switch, then the list's scroll buttons.
bool Clic_Competences(ClsInterface& Interface, const Souris& S, int32_t& NoBouton, const ClsJeuPerso& Perso,
                      const ClsJeuBatiment& SaMaison, const ClsJeuParam& Parametres, ostra::Surface& SurfBack);
// The bestiary window's scroll buttons.
bool Clic_Bestiaire(ClsInterface& Interface, const Souris& S, int32_t& NoBouton, ostra::Surface& SurfBack);
// Every shown window's close and move buttons, in window order; with Seule 0 or more, only that
// window's (the one drawn on top under the cursor).
bool Clic_Fermer_Deplacer(ClsInterface& Interface, int16_t NoJoueur, const Souris& S, int32_t& NoBouton,
                          ostra::Surface& SurfBack, int16_t Seule = -1);
// The take-money buttons of the resources and inventory windows: 100 pieces, or everything with the
// right button. Seule as above.
bool Clic_Argent_Prendre(ClsInterface& Interface, const Souris& S, int32_t& NoBouton, const ClsJeuPerso& Perso,
                         ostra::Surface& SurfBack, int16_t Seule = -1);

// --- Building, resources and inventory windows ---
// The manufacture queue: a left click appends object i of the own workshop's list 1, 5, 10 or 20
// times (none, Ctrl, Shift, both); a right click takes as many entries equal to i out of the queue,
// oldest first, and stops the making once for each one it cannot find.
void Cliquer_Bouton_Fabriquer(ClsInterface& Interface, int16_t i, const ClsJeuPerso& Perso, bool Gauche, bool Ctrl, bool Shift);
// The building window: castle (emperor, restorations, purchases from the fief), own house (money and
// stock withdrawals, manufacture buttons), another's shop (purchases), the service button and the
// objects a workshop makes (take, queue or buy them).
bool Clic_Batiment(ClsInterface& Interface, const Souris& S, int32_t& NoBouton, const ClsJeuPerso& Perso,
                   const ClsJeuBatiment& Maison, const ClsJeuBatiment& SaMaison, const ClsJeuFief& Fief,
                   const ClsJeuParam& Parametres, bool Ctrl, bool Shift, ostra::Surface& SurfBack);
// The resources window: eat, scroll, stock deposit, sell or choose each resource, money deposit and
// the whole-list buttons. Every one of them gives orders; none changes the character itself.
bool Clic_Ressources(ClsInterface& Interface, const Souris& S, int32_t& NoBouton, const ClsJeuPerso& Perso,
                     const ClsJeuBatiment& Maison, const ClsJeuBatiment& SaMaison, const ClsJeuFief& Fief,
                     const ClsJeuParam& Parametres, ostra::Surface& SurfBack);
// The inventory window: money deposit, object buttons (pick up, put down, move at once with Ctrl,
// equip and put away with the right button, bind to an object key), the house-inventory switch and
// the tabs. Touche is the object key pressed this frame (0 none); it comes back 0 when used.
bool Clic_Inventaire(ClsInterface& Interface, const Souris& S, int32_t& NoBouton, const ClsJeuPerso& Perso,
                     const ClsJeuBatiment& Maison, const ClsJeuParam& Parametres, bool Ctrl, int16_t& Touche,
                     bool TouchesRaccourciEquipement, int16_t ToucheObjets, int16_t NombreTouchesObjets,
                     ostra::Surface& SurfBack);

// The inventory's object buttons are numbered from 0 (its cells, then the equipment places); the
// house-inventory switch and no button at all have numbers of their own.
inline constexpr int32_t BoutonBasculeInventaire = -1;
inline constexpr int32_t AucunBoutonInventaire = -2;
// Once every dispatch, wherever the cursor is, before the sections: the inventory clicks that wait
// for the character's object orders still in the queue are carried out, in order, once those orders
// have run (each click reads the objects where the orders before it leave them); and the left button
// let go away from the inventory button it was pressed on ends a drag: the object the press picked up
// goes down where it is let go (a put-down click there), or back where it was taken.
void Inventaire_Attente(ClsInterface& Interface, const Souris& S, const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                        const ClsJeuParam& Parametres, ostra::Surface& SurfBack);

// A forced tooltip with any text at the cursor, in the look of every HUD tooltip.
void Afficher_Bulle(const ClsInterface& Interface, int32_t X, int32_t Y, const std::string& Texte, ostra::Surface& SurfBack);

}  // namespace ostra::fenetres
