// Where the buttons of the information windows stand on the screen, for scenario scripts (a tutorial
// points at them). A window or button outside the tables answers 0 (or false).
#include "base/Valeurs.h"
#include "hud/ClsInterface.h"

namespace {

// Answers position queries by finding the right window and passing the question on to it. The
// lookup below returns null for an index outside the table, which each query turns into its 0 or
// false, so a script may ask before the windows exist. The window index is fixed by the query: 1
// for the eating buttons, 4 for the inventory, 0 for the building window; the scrolling buttons
// take it from the caller. Whether a window is visible is not checked.
const ClsIntFenetre* Fenetre(const std::vector<ClsIntFenetre>& fenetres, int64_t i) {
    return i >= 0 && static_cast<size_t>(i) < fenetres.size() ? &fenetres[static_cast<size_t>(i)] : nullptr;
}

// Clamps instead of wrapping, so a position too large for 16 bits stays at the limit with its
// sign.
int16_t Court(int64_t v) { return ostra::Borner16(v); }

}  // namespace

bool ClsInterface::Definir_BoutonMangerVisible(int16_t Indice) const {
    const ClsIntFenetre* f = Fenetre(Fenetres, 1);
    return f && f->BoutonMangerVisible(Indice);
}
int16_t ClsInterface::Definir_BoutonMangerPositionX(int16_t Indice) const {
    const ClsIntFenetre* f = Fenetre(Fenetres, 1);
    return f ? Court(f->BoutonMangerPositionX(Indice)) : int16_t{0};
}
int16_t ClsInterface::Definir_BoutonMangerPositionY(int16_t Indice) const {
    const ClsIntFenetre* f = Fenetre(Fenetres, 1);
    return f ? Court(f->BoutonMangerPositionY(Indice)) : int16_t{0};
}
int16_t ClsInterface::Definir_BoutonTransfertStockMaisonPositionX(int16_t Indice) const {
    const ClsIntFenetre* f = Fenetre(Fenetres, 0);
    return f ? Court(f->BoutonTransfertStockMaisonPositionX(Indice)) : int16_t{0};
}
int16_t ClsInterface::Definir_BoutonTransfertStockMaisonPositionY(int16_t Indice) const {
    const ClsIntFenetre* f = Fenetre(Fenetres, 0);
    return f ? Court(f->BoutonTransfertStockMaisonPositionY(Indice)) : int16_t{0};
}
int16_t ClsInterface::Definir_DefilementObjetDecalageX() const {
    const ClsIntFenetre* f = Fenetre(Fenetres, 0);
    return f ? ostra::VersEntier16(f->DefilementObjetDecalageX) : int16_t{0};
}
int16_t ClsInterface::Definir_BoutonFabriquerPositionX(int16_t Indice) const {
    const ClsIntFenetre* f = Fenetre(Fenetres, 0);
    return f ? Court(f->BoutonsFabriquerPositionX(Indice)) : int16_t{0};
}
int16_t ClsInterface::Definir_BoutonFabriquerPositionY(int16_t Indice) const {
    const ClsIntFenetre* f = Fenetre(Fenetres, 0);
    return f ? Court(f->BoutonsFabriquerPositionY(Indice)) : int16_t{0};
}
int16_t ClsInterface::Definir_BoutonsObjetsPositionX(int16_t Indice) const {
    const ClsIntFenetre* f = Fenetre(Fenetres, 0);
    return f ? Court(f->BoutonsObjetsPositionX(Indice)) : int16_t{0};
}
int16_t ClsInterface::Definir_BoutonsObjetsPositionY(int16_t Indice) const {
    const ClsIntFenetre* f = Fenetre(Fenetres, 0);
    return f ? Court(f->BoutonsObjetsPositionY(Indice)) : int16_t{0};
}
// The window number comes straight from the script, so the lookup's range test, negative numbers
// included, matters most here.
int16_t ClsInterface::Definir_BoutonsDefilementPositionX(int16_t NumeroFenetre, int16_t Indice) const {
    const ClsIntFenetre* f = Fenetre(Fenetres, NumeroFenetre);
    return f ? Court(f->BoutonsDefilementPositionX(Indice)) : int16_t{0};
}
int16_t ClsInterface::Definir_BoutonsDefilementPositionY(int16_t NumeroFenetre, int16_t Indice) const {
    const ClsIntFenetre* f = Fenetre(Fenetres, NumeroFenetre);
    return f ? Court(f->BoutonsDefilementPositionY(Indice)) : int16_t{0};
}
// Same window method as Definir_BoutonsObjetsPositionX, but asked of window 4 and returned on 32
// bits without clamping.
int32_t ClsInterface::Definir_InventaireBoutonsObjetsPositionX(int16_t Indice) const {
    const ClsIntFenetre* f = Fenetre(Fenetres, 4);
    return f ? f->BoutonsObjetsPositionX(Indice) : 0;
}
int32_t ClsInterface::Definir_InventaireBoutonsObjetsPositionY(int16_t Indice) const {
    const ClsIntFenetre* f = Fenetre(Fenetres, 4);
    return f ? f->BoutonsObjetsPositionY(Indice) : 0;
}
