#pragma once
// A treasure pile lying on the ground: money, resources and objects. Its fortune is the value of what
// was put into it (money at face value, resources and objects at their sale price) and chooses the
// chest drawn for it: the richest treasure type whose minimum value the fortune reaches.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Tableaux.h"

class ClsJeuParam;
class ClsJeuPerso;

class ClsJeuTresors {
public:
    // The chest's size on the map, as drawn.
    static constexpr int32_t Largeur = 26;
    static constexpr int32_t Hauteur = 26;

    int32_t X = 0;
    int32_t Y = 0;
    int16_t IndiceImage = 0;

    // No money, one quantity 0 per resource type, no object: fortune 0 and picture 0.
    void Init(const ClsJeuParam& Parametres);

    // Appends one object; the fortune grows by its sale price.
    void Ajouter_Objet(int16_t IndiceObjet, const ClsJeuParam& Parametres);
    // Gives the content to Perso: money up to its purse's bound, resources up to what it can carry,
    // objects while its inventory has room. What it cannot take stays in the pile.
    void Rammasser_Tresor(const ClsJeuParam& Parametres, ClsJeuPerso& Perso);

    int16_t Nombre_Objets() const { return static_cast<int16_t>(objets_.Count()); }
    // Object number at position Index (from 1).
    int16_t Definir_Objet(int32_t Index) const { return objets_(Index); }
    std::string Nom(const ClsJeuParam& Parametres) const;
    // Nothing worth keeping: money of at most 1, no object, every resource below 1.
    bool Vide() const;

    double Definir_Fortune() const { return fortune_; }
    // Stores the fortune and chooses the picture again.
    void Definir_Fortune(double Valeur);
    double Definir_Argent() const { return argent_; }
    void Definir_Argent(double Valeur);
    // Quantity of resource Index: 0 outside the table, where writing does nothing.
    double Definir_ressources(int32_t Index) const;
    void Definir_ressources(int32_t Index, double Valeur);

private:
    double fortune_ = 0;
    double argent_ = 0;
    std::vector<double> ressources_;
    ostra::CollectionValeurs<int16_t> objets_{"Objets du tresor"};
};
