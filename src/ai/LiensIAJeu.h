#pragma once
// The AI's answers to what the characters and the world ask of it (characters/LiensIA.h).
#include "characters/LiensIA.h"

namespace ostra {

class LiensIAJeu : public LiensIA {
public:
    void Initialiser_IA() override;
    void Redimensionner_IA(int32_t Nombre) override;
    void Initialiser_IA_Perso(int32_t Indice) override;
    void Executer_IA_Perso(int32_t Numero, bool DepuisArret) override;
    void Deplacement_Aleatoire(int32_t Indice) override;
    bool Placer_Maison(int32_t Indice, int32_t& X, int32_t& Y, int16_t T) override;
    int16_t Detecter_Collision(int32_t IndicePerso, int32_t X, int32_t Y, int32_t Largeur, int32_t Hauteur,
                               bool Enregistrer) override;
    int16_t Chercher_IA(std::string_view Nom) override;
    std::shared_ptr<ClsJeuIA3> Nouveau_Script_Perso() override;
};

}  // namespace ostra
