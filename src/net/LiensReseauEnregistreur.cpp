/*
 * Records every pause first, so pauses fills even without sleeping.
 */
#include "net/LiensReseauEnregistreur.h"

void LiensReseauEnregistreur::Pause(int32_t millisecondes) {
    pauses.push_back(millisecondes);
    if (dormir) ClsComReseau::Liens::Pause(millisecondes);
}
