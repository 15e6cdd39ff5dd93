#pragma once
// A fief: a team with its castle (the castle of fief f is Chateaux(f)), its epoch, its treasury and the
// castle's stock of resources.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Tableaux.h"

class ClsJeuParam;

class ClsJeuFief {
public:
    std::string Nom;
    int32_t NumeroEquipe = 0;
    int16_t Epoque = 0;
    bool ChangerEpoque = false;
    int32_t TempsChangementEpoque = 0;
    int32_t NombreCitoyens = 0;
    int32_t NombreMorts = 0;
    int32_t Empereur = 0;
    double Argent = 0;
    // Market houses where the fief's characters may sell.
    ostra::CollectionValeurs<int32_t> Marches{"Marches"};

    // Gives the fief its index, an empty stock of each resource type and no emperor.
    void Init(int16_t i, const ClsJeuParam& Parametres);

    // The castle's stock of resource Index: 0 outside the table; a negative value is stored as 0.
    double Definir_ressources(int32_t Index) const;
    void Definir_ressources(int32_t Index, double Valeur);

    int16_t IndiceFief() const { return indiceFief_; }

private:
    int16_t indiceFief_ = 0;
    int16_t typePeuple_ = 0;
    std::vector<double> stockRessources_;
};
