#pragma once
// Messages to the peers noted instead of sent, as text lines ("Ajouter 10 20", "Apparence 3",
// "Supprimer 2"), so that a test compares the whole sequence at once.
#include <string>
#include <vector>

#include "engine/Annonces.h"

class AnnoncesEnregistreur : public ostra::Annonces {
public:
    std::vector<std::string> Lignes;

    void Tresor_Ajouter(int32_t X, int32_t Y) override {
        Lignes.push_back("Ajouter " + std::to_string(X) + " " + std::to_string(Y));
    }
    void Tresor_Apparence(int32_t Indice) override { Lignes.push_back("Apparence " + std::to_string(Indice)); }
    void Tresor_Supprimer(int32_t Indice) override { Lignes.push_back("Supprimer " + std::to_string(Indice)); }
};
