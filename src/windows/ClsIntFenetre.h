#pragma once
// One information window of a head-up display (0 building, 1 resources, 2 characteristics,
// 3 skills, 4 inventory, 5 bestiary, 6 map, 7 objectives): where it lies on the screen, whether it
// is shown, whether the player has moved it. The pages drawn inside it are not built yet: a shown
// window draws its skin and a line naming the page that is missing.
#include <cstdint>
#include <string>

class ClsJeuParam;

class ClsIntFenetre {
public:
    // The player has moved the window away from its layout place (kept in the character file).
    bool Deplace = false;
    int32_t PositionX = 0;
    int32_t PositionY = 0;
    bool Visible = false;
    // Side of the inventory window: 1 the house inventory, otherwise the character's.
    int16_t Bascule = 0;

    // Called once, right after creation, with the window's number in its HUD.
    void Init(int16_t Numero, const ClsJeuParam& Parametres);
    int16_t Numero() const { return numero_; }

    // The name of the page this window shows, for the marker of a page not built yet.
    std::string NomPage() const;

private:
    int16_t numero_ = 0;
};
