#pragma once
// What the characters and the world ask of the AI, which sits above them: running a character's
// behaviour, the collision test of a step, sizing and resetting the AI's per-character records, a new
// character's script holder, a random walk, and the siting of a house. The game state holds one; the
// AI's own (ai/LiensIAJeu.h) is plugged in when the state is made.
#include <cstdint>
#include <memory>
#include <string_view>

class ClsJeuIA3;

namespace ostra {

class LiensIA {
public:
    virtual ~LiensIA() = default;
    // The AI's records of every character, reset; sized for Nombre characters; character Indice's reset.
    virtual void Initialiser_IA() = 0;
    virtual void Redimensionner_IA(int32_t Nombre) = 0;
    virtual void Initialiser_IA_Perso(int32_t Indice) = 0;
    // One turn of character Numero's behaviour.
    virtual void Executer_IA_Perso(int32_t Numero, bool DepuisArret) = 0;
    // A random step of character Indice.
    virtual void Deplacement_Aleatoire(int32_t Indice) = 0;
    // A site for the house of character Indice, of size class T, near (X, Y); false when none.
    virtual bool Placer_Maison(int32_t Indice, int32_t& X, int32_t& Y, int16_t T) = 0;
    // What character IndicePerso meets in that rectangle: enemy character, treasure, castle, house,
    // deposit, decor, else 0 or 999 by the ground's buildability.
    virtual int16_t Detecter_Collision(int32_t IndicePerso, int32_t X, int32_t Y, int32_t Largeur, int32_t Hauteur,
                                       bool Enregistrer) = 0;
    // The number of the AI plan file Nom in the game state's plan store (which must be loaded).
    virtual int16_t Chercher_IA(std::string_view Nom) = 0;
    // A new character's script holder.
    virtual std::shared_ptr<ClsJeuIA3> Nouveau_Script_Perso() = 0;
};

}  // namespace ostra
