#pragma once
// The map tooltip at a local player's cursor: what the cursor points at, by the cursor kind the engine
// found (the hit-test codes of ai/CodesCollision.h and the engine's own kinds of engine/EntreesJoueur.h)
// and the index of the thing under it. A building, castle, character, treasure or decor by its name,
// a deposit with what the character carries of it, the state of the player's own house (its product,
// the object being made and how far), the epoch change and the lives left at the player's castle, the
// fate of an object dragged (sold or dropped). The text is for the HUD's text writer ("#" starts a
// line, "&" makes it red); the trailing spaces widen the box.
#include <cstdint>
#include <string>

class ClsInterface;
class ClsJeuParam;
class ClsJeuPerso;

namespace ostra::InfoBulleCurseur {

// The tooltip text, "" when nothing is to be shown. Perso is the player's character, Genre the
// cursor kind, Cible the index of the thing under the cursor, CurseurSurInterface whether the cursor
// is over the player's HUD (whose map-tooltip switch is read).
std::string Texte(int16_t Genre, const ClsJeuPerso& Perso, int32_t Cible, bool CurseurSurInterface,
                  const ClsInterface& Interface, const ClsJeuParam& Parametres);

}  // namespace ostra::InfoBulleCurseur
