#pragma once
// What one HUD reaches outside itself, plugged in by the game's services when they build it
// (ServicesInterface); each HUD holds its own, so two players' HUDs, or two tests one after the
// other, never share them. Left empty, the HUD does without: the object shortcuts are not refreshed
// and no object is equipped by a shortcut, the view's scrolling is left as it is, the save button
// saves nothing (each logged once), the effects run unseen and silent, the yes/no box has
// no night behind it, a line said on the chat line reaches no message log, the information
// windows' clicks leave no mark and do not move the view, no character of the game is found (no
// emperor is named) and the game is not taken for a campaign (each logged once).
#include <cstdint>
#include <functional>
#include <string>

#include "hud/widgets/IconesObjets.h"

class ClsAffEffet;
class ClsAffTemps;
class ClsJeuPerso;
class ClsPerSon;

struct LiensInterface {
    // The number of object shortcut keys of the key bindings.
    std::function<int16_t()> NombreTouchesObjets;
    // Gives local player p's view back to automatic scrolling.
    std::function<void(int16_t p)> RetablirScrollingAuto;
    // What the menu bar's save button and the save key do: save the running world under the date's name.
    std::function<void()> SauvegarderMonde;
    // The effect sheets and the sound effects the HUD's visual effects draw and play with (the world
    // drawing's).
    ClsAffEffet* Effets = nullptr;
    ClsPerSon* Son = nullptr;
    // The day clock whose last period darkens the view behind the yes/no box (one local player only).
    ClsAffTemps* Horloge = nullptr;
    // Where a line said on the chat line is shown to the players of this machine: their message logs.
    std::function<void(const std::string&)> AjouterMessageJoueurs;
    // --- What the information windows' clicks ask of the engine around the HUD ---
    // The click mark at the cursor.
    std::function<void(int32_t X, int32_t Y)> EffetClique;
    // Moves player NoJoueur's view so that its top-left corner is (X, Y) in map pixels, and switches
    // its automatic follow off.
    std::function<void(int16_t NoJoueur, int32_t X, int32_t Y)> DeplacerVue;
    // Two local players share one screen (not split): the minimap then does not move the view. Empty:
    // the screen is one player's.
    std::function<bool()> EcranPartage;
    // --- What the HUD reads of the running game ---
    // The game's character of that number, nullptr for none: the emperor the castle's page and the
    // epoch banner name, the owner of the house the build bar's demolish slot acts in, and the played
    // character whose selection the resources window's whole-list choice clears on itself.
    std::function<ClsJeuPerso*(int32_t Numero)> Personnage;
    // The game is a scenario of the campaign: the menu bar has no save button and the save key saves
    // nothing.
    std::function<bool()> Campagne;
    // Makes this HUD's object and resource icon sets, when Init2 builds it. Empty: the game's own icon
    // sheets.
    ostra::FabriqueIcones Icones;
};
