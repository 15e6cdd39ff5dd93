#pragma once
// A building: the house of a character (its index in Maisons is its owner's number) or the castle of a
// fief (its index in Chateaux is the fief's number). A building that is not standing has life 0.
#include <cstdint>
#include <vector>

class ClsJeuBatiment {
public:
    // A new building: every inventory place holds 0, one object stock entry, everything else 0.
    explicit ClsJeuBatiment(int16_t nombreObjetsInventaire = 0);

    int32_t Numero = 0;
    int32_t PositionX = 0;
    int32_t PositionY = 0;
    int16_t Largeur = 0;
    int16_t Hauteur = 0;
    int16_t EntreePositionX = 0;
    int16_t EntreePositionY = 0;
    bool Construit = false;
    bool EnConstruction = false;
    double Vie = 0;
    double RecuperationVie = 0;
    int32_t MaxVie = 0;
    double Argent = 0;
    double MaxStock = 0;
    bool Magasin = false;
    bool Fabrique = false;
    int16_t Service = 0;
    int16_t Marche = 0;
    int16_t TypeBatiment = 0;
    bool Tir = false;

    // The building stands: its life is above 0.
    bool Visible() const { return Vie > 0; }

    int16_t Definir_Nombre_Objet_Inventaire() const { return static_cast<int16_t>(objetsInventaire_.size()); }

private:
    double stock_ = 0;
    std::vector<double> stockObjets_;
    std::vector<int16_t> objetsInventaire_;
    int16_t numeroAnimation_ = 0;
};
