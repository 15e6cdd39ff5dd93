#pragma once
// The network's side of the game state's announcements (engine/state/AnnoncesPairs.h).
#include "engine/state/AnnoncesPairs.h"

namespace ostra {

// A server's announcements, sent at once to every player through the catalogue (the game state's
// ComMessages; nothing when there is none or no session is open), but to a joining player only once
// its world transfer has carried that list so far (ClsComMessages::Annoncer).
class AnnoncesReseau : public AnnoncesPairs {
public:
    void Decor_Ajouter(int16_t Categorie, int32_t X, int32_t Y, const std::string& Nom) override;
    void Decor_Supprimer(int32_t Indice, int16_t Categorie, int32_t X, int32_t Y) override;
    void Tresor_Ajouter(int32_t X, int32_t Y) override;
    void Tresor_Apparence(int32_t Indice) override;
    void Tresor_Supprimer(int32_t Indice) override;
    void Perso_EffetTempAjouter(int32_t NoPerso, int16_t No, int32_t Duree, int32_t DureeMax, int32_t Proprietaire) override;
    void Perso_EffetTempSupprimer(int32_t NoPerso, int16_t Position, int16_t Numero, int32_t Proprietaire) override;
    void Perso_EffetRechargeAjouter(int32_t NoPerso, int16_t No, int32_t Duree) override;
};

}  // namespace ostra
