#pragma once
// What each player's character achieved during one game, for the statistics document written at its
// end. At the start of a game it takes a snapshot of every character that belongs to a player, read
// back from the character's file; at the end it strips the live characters of their temporary effects
// and objects, so that the gains measure the character itself rather than what it wore.
//
// Queries take a position i below NombrePersos and j within its family or the race table; outside
// them they answer 0.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ClsJeuParam;
class ClsJeuPerso;

class ClsJeuStastistiques {
public:
    ClsJeuStastistiques();
    ~ClsJeuStastistiques();

    // Statistics are recorded (nothing in the game turns this off).
    bool Afficher = true;
    // Positions of the snapshot; 0 until the first game.
    int16_t NombrePersos = 0;

    void Init(ClsJeuParam& Parametres);
    void Fin_Partie();

    std::string Nom(int16_t i) const;
    // Kills of characters (0), houses (1), castles (2); 0 for another category.
    int32_t Frags(int16_t i, int16_t Categorie) const;
    int32_t Morts(int16_t i) const;
    double Gain_Niveau(int16_t i) const;
    int16_t Gain_Tresor(int16_t i) const;
    int16_t Gain_Vie(int16_t i) const;
    int16_t Gain_Energie(int16_t i) const;
    int16_t Gain_Magie(int16_t i) const;
    int16_t Gain_Moral(int16_t i) const;
    int16_t Gain_Attaque(int16_t i) const;
    int16_t Gain_Defense(int16_t i) const;
    int16_t Gain_CompetenceSpeciales(int16_t i, int16_t j) const;
    int16_t Gain_CompetenceRessources(int16_t i, int16_t j) const;
    int16_t Gain_CompetenceServices(int16_t i, int16_t j) const;
    int16_t Gain_CompetenceObjets(int16_t i, int16_t j) const;
    int32_t Gain_Bestiaire(int16_t i, int16_t j) const;

private:
    // The live character of position i and its snapshot; nullptr outside the positions.
    const ClsJeuPerso* Vivant(int16_t i) const;
    const ClsJeuPerso* Depart(int16_t i) const;
    template <typename F>
    int16_t GainMax(int16_t i, F maximum) const;

    std::vector<std::unique_ptr<ClsJeuPerso>> PersosDepart;
    std::vector<int32_t> IndicesPersos;
};
