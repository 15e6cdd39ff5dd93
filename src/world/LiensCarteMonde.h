#pragma once
// What the characters leave on the map or take from it (characters/LiensCarte.h), done by the world's
// effect, treasure and decor modules.
#include <cstdint>
#include <string>

#include "characters/LiensCarte.h"

namespace ostra {

class LiensCarteMonde : public LiensCarte {
public:
    void Ajouter_Effet(int16_t TypeEffet, int32_t X, int32_t Y, int32_t LargeurCible, int32_t HauteurCible,
                       const ClsJeuParam& Parametres, bool ForcerEffet) override;
    int32_t Ajouter_Tresor(int32_t X, int32_t Y) override;
    void Fusionner_Tresor(int32_t Indice) override;
    void Poser_Objet(int32_t X, int32_t Y, int16_t Objet) override;
    void Prendre_Tresor(int32_t Indice, ClsJeuPerso& Perso) override;
    void Supprimer_Tresor(int32_t Indice) override;
    void Tresor_Ajouter_Objet(int32_t Indice, int16_t Objet, const ClsJeuParam& Parametres) override;
    void Tresor_Ajouter_Argent(int32_t Indice, double Montant) override;
    void Tresor_Ajouter_Ressource(int32_t Indice, int32_t Ressource, double Quantite) override;
    bool Tresor_Existe(int32_t Indice) const override;
    int32_t Ajouter_Decor(int16_t Categorie, int32_t X, int32_t Y, const std::string& Nom) override;
};

}  // namespace ostra
