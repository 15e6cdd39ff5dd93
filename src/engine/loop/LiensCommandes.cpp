/*
 * Sends commands to the server when this machine is a network client, and sets the world's hour
 * through the save module's links.
 */
#include "engine/LiensCommandes.h"

#include "engine/state/EtatJeu.h"
#include "engine/ModCommandes.h"
#include "net/ClsComReseau.h"
#include "saves/ModSAVMonde.h"

namespace ostra {

bool LiensCommandes::Envoyer_Au_Serveur(int16_t Categorie, int32_t Indice, const std::string& Var1,
                                        const std::string& Var2, int32_t Numero) {
    auto& e = Etat();
    // False tells the caller that nothing was sent.
    if (!e.Reseau || !e.Reseau->Client) return false;
    e.Reseau->Message_Envoyer(ModCommandes::kCategorieMessageCommande, Categorie, Indice, Numero, Var1, Var2, -1, false);
    return true;
}

void LiensCommandes::Definir_Heure(int16_t Heures) {
    auto& liens = ModSAVMonde::Liens();
    // The current minutes are passed back, so only the hour changes.
    liens.Definir_Temps(Heures, liens.Minutes());
}

}  // namespace ostra
