/*
 * Builds the script description of a character once, on the first call, by expanding the field
 * lists into Champ calls, then returns that same object to every caller.
 */
#include "characters/ClsJeuPersoScript.h"

const ostra::script::ClasseScript<ClsJeuPerso>& ClasseScriptPerso() {
    static const ostra::script::ClasseScript<ClsJeuPerso> classe = [] {
        ostra::script::ClasseScript<ClsJeuPerso> c("ClsJeuPerso");
#define OSTRA_LIER_CHAMP(nom, type) c.Champ(#nom, &ClsJeuPerso::nom);
        OSTRA_CHAMPS_PERSO_1(OSTRA_LIER_CHAMP)
        OSTRA_CHAMPS_PERSO_2(OSTRA_LIER_CHAMP)
        OSTRA_CHAMPS_PERSO_3(OSTRA_LIER_CHAMP)
        OSTRA_CHAMPS_PERSO_4(OSTRA_LIER_CHAMP)
#undef OSTRA_LIER_CHAMP
        return c;
    }();
    return classe;
}
