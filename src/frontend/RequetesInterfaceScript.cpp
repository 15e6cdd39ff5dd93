/*
 * Publishes parts of ClsInterface to scripts by registering names on a ClasseScript. Nearly all
 * the names are tied to small functions that receive the interface and the script's arguments and
 * hand them on to the member of the same name; two data members are bound directly instead.
 * Nothing is computed or kept here: the values come from the interface when a function runs.
 */
#include "frontend/RequetesInterfaceScript.h"

#include "hud/ClsInterface.h"

// Adds its entries to the object the caller passes in, so other functions can register more names
// on the same class.
void Lier_Requetes_Interface(ostra::script::ClasseScript<ClsInterface>& k) {
    using I = ClsInterface;
    // The quoted names are what scripts write, so renaming a C++ member must leave them as they
    // are. Numbers go through as int16_t with no range check here. Definir_BoutonInfoEnabled is
    // called with one argument to read and with two to write, hence its pair of functions. The
    // scroll button positions take two numbers, f then n; swapping them would still compile.
    k.Lecture("Definir_BoutonConstruirePositionX", [](I& i, int16_t n) { return i.Definir_BoutonConstruirePositionX(n); })
        .Lecture("Definir_BoutonConstruirePositionY", [](I& i, int16_t n) { return i.Definir_BoutonConstruirePositionY(n); })
        .Propriete("Definir_BoutonInfoEnabled", [](I& i, int16_t n) { return i.Definir_BoutonInfoEnabled(n); },
                   [](I& i, int16_t n, bool v) { i.Definir_BoutonInfoEnabled(n, v); })
        .Lecture("Definir_BoutonInfoPositionX", [](I& i, int16_t n) { return i.Definir_BoutonInfoPositionX(n); })
        .Lecture("Definir_BoutonInfoPositionY", [](I& i, int16_t n) { return i.Definir_BoutonInfoPositionY(n); })
        .Lecture("Definir_BoutonMangerVisible", [](I& i, int16_t n) { return i.Definir_BoutonMangerVisible(n); })
        .Lecture("Definir_BoutonMangerPositionX", [](I& i, int16_t n) { return i.Definir_BoutonMangerPositionX(n); })
        .Lecture("Definir_BoutonMangerPositionY", [](I& i, int16_t n) { return i.Definir_BoutonMangerPositionY(n); })
        .Lecture("Definir_BoutonTransfertStockMaisonPositionX",
                 [](I& i, int16_t n) { return i.Definir_BoutonTransfertStockMaisonPositionX(n); })
        .Lecture("Definir_BoutonTransfertStockMaisonPositionY",
                 [](I& i, int16_t n) { return i.Definir_BoutonTransfertStockMaisonPositionY(n); })
        .Lecture("Definir_DefilementObjetDecalageX", [](I& i) { return i.Definir_DefilementObjetDecalageX(); })
        .Lecture("Definir_BoutonFabriquerPositionX", [](I& i, int16_t n) { return i.Definir_BoutonFabriquerPositionX(n); })
        .Lecture("Definir_BoutonFabriquerPositionY", [](I& i, int16_t n) { return i.Definir_BoutonFabriquerPositionY(n); })
        .Lecture("Definir_BoutonsObjetsPositionX", [](I& i, int16_t n) { return i.Definir_BoutonsObjetsPositionX(n); })
        .Lecture("Definir_BoutonsObjetsPositionY", [](I& i, int16_t n) { return i.Definir_BoutonsObjetsPositionY(n); })
        .Lecture("Definir_BoutonsDefilementPositionX",
                 [](I& i, int16_t f, int16_t n) { return i.Definir_BoutonsDefilementPositionX(f, n); })
        .Lecture("Definir_BoutonsDefilementPositionY",
                 [](I& i, int16_t f, int16_t n) { return i.Definir_BoutonsDefilementPositionY(f, n); })
        .Lecture("Definir_InventaireBoutonsObjetsPositionX",
                 [](I& i, int16_t n) { return i.Definir_InventaireBoutonsObjetsPositionX(n); })
        .Lecture("Definir_InventaireBoutonsObjetsPositionY",
                 [](I& i, int16_t n) { return i.Definir_InventaireBoutonsObjetsPositionY(n); })
        .Lecture("Definir_MessagesActions", [](I& i, int16_t n) { return i.Definir_MessagesActions(n); })
        .Champ("ForcerCurseurSurBoutonConstruire", &I::ForcerCurseurSurBoutonConstruire)
        .Champ("ForcerCurseurSurBoutonDeplacement", &I::ForcerCurseurSurBoutonDeplacement);
}
