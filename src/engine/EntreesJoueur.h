#pragma once
// One local player's share of the devices, as the engine window keeps it from frame to frame: the
// cursor, the buttons of this frame and held, the modifier keys, what lies under the cursor and the
// soldier selection. The engine fills it from the mouse, keypad and keyboard; the interface's mouse
// dispatcher reads and writes it; the player's orders are taken from it.
#include <cstdint>
#include <vector>

// The cursor kinds of the engine's own, beside the hit-test codes of ai/CodesCollision.h.
namespace GenresCurseur {
inline constexpr int16_t Placement = 2;         // placing a building, the place allowed
inline constexpr int16_t PlacementRefuse = 3;   // placing a building, the place refused
inline constexpr int16_t Donner = 14;           // something selected, a team-mate or its house under the cursor
inline constexpr int16_t CarteInterface = 15;   // the interface's minimap pointer
inline constexpr int16_t Proteger = 17;         // soldiers selected, a team-mate or its house under the cursor
}  // namespace GenresCurseur

struct EntreesJoueur {
    // Cursor in screen pixels and the wheel movement of this frame.
    float SourisX = 0, SourisY = 0, SourisZ = 0;
    // The selection drag's anchor.
    float SelectionDebutX = 0, SelectionDebutY = 0;
    // Pressed this frame, held, released.
    bool CliqueGauche = false, CliqueMilieu = false, CliqueDroit = false;
    bool CliqueEnfonceGauche = false, CliqueEnfonceMilieu = false, CliqueEnfonceDroit = false;
    bool RelacheGauche = false, RelacheDroit = false;
    bool Ctrl = false, Shift = false, Alt = false;
    // What lies under the cursor (its kind and the target's index) and whether it is over the interface.
    int16_t TypeSouris = 0;
    int32_t IndiceCible = 0;
    bool CurseurSurInterface = false;
    // Soldier selection.
    bool SelectionEnCours = false;
    bool ArmeeSelectionnee = false;
    std::vector<int32_t> SoldatsSelectionnes;
    bool CliqueArme = false;
    bool IgnorerRelache = true;
    // The button held was pressed where the interface took it (over its buttons or windows, or to
    // drop or give up a dragged window): while it is held it draws no selection on the map, and its
    // release gives no order there.
    bool PresseInterface = false;
    // The drag rectangle reached the interface's minimum size in one direction (set on each drawn
    // frame, cleared by each selection).
    bool RectangleValide = false;
    // What the interface leaves for the map: the button code under the cursor and the building type + 1
    // chosen for placing.
    int32_t NoBouton = 0;
    int16_t NoBatiment = 0;
};
