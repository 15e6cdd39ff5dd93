#pragma once
// What one HUD reaches outside itself, plugged in by the game's services when they build it
// (ServicesInterface); each HUD holds its own, so two players' HUDs, or two tests one after the
// other, never share them. Left empty, the HUD does without: the object shortcuts are not refreshed
// and no object is equipped by a shortcut, the view's scrolling is left as it is, the save button
// saves nothing (each logged once), the effects run unseen and silent, and the yes/no box has
// no night behind it.
#include <cstdint>
#include <functional>

class ClsAffEffet;
class ClsAffTemps;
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
};
