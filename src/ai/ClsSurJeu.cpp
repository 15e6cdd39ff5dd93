/*
 * Binds one read, the running time, through a table built on first use; it asks the current game
 * at each call and gives 0 without one.
 */
#include "ai/ClsSurJeu.h"

#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"

double ClsSurJeu::Duree() const {
    const auto& e = ostra::Etat();
    return e.Jeu ? e.Jeu->Duree() : 0.0;
}

const ostra::script::ClasseScript<ClsSurJeu>& ClsSurJeu::Classe() {
    static const ostra::script::ClasseScript<ClsSurJeu> classe = [] {
        ostra::script::ClasseScript<ClsSurJeu> c("ClsSurJeu");
        c.Lecture("Duree", &ClsSurJeu::Duree);
        return c;
    }();
    return classe;
}
