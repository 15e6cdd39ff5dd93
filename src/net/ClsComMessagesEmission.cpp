// The replication's one way out: a message named by its kind, code, object and list position goes
// through the sender of that code.
#include "base/Erreurs.h"
#include "characters/ClsJeuPerso.h"
#include "engine/EtatJeu.h"
#include "net/ClsComMessages.h"

void ClsComMessages::Emettre(int16_t genre, int16_t code, int32_t indice, int32_t position, int32_t IDJoueur,
                             bool ToutJoueurs) {
    if (genre == Perso && code != 0 && code != 26) {
        EmettrePerso(ostra::Etat().Persos(indice), code, indice, position, IDJoueur, ToutJoueurs);
        return;
    }
    ostra::PasEncoreConstruit("ClsComMessages::Emettre " + std::to_string(genre) + "/" + std::to_string(code),
                              "the senders of kinds 5 to 12");
}

void ClsComMessages::EmettrePerso(const ClsJeuPerso&, int16_t code, int32_t, int32_t, int32_t, bool) {
    ostra::PasEncoreConstruit("ClsComMessages::EmettrePerso 5/" + std::to_string(code), "the senders of kind 5");
}
