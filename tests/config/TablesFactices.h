#pragma once
// A small table set for the data-file reader's tests and fuzzer. Each table has a few keys of every
// form the real tables use; values are kept as text (numbers written back with a point), lists as
// vectors, so tests compare whole results.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "config/TablesDonnees.h"

struct ElementFactice {
    std::map<std::string, std::string> champs;
    std::map<std::string, std::vector<std::string>> listes;
    bool defauts = false;  // created by a header naming it (lists and defaults given)
};

class TablesFactices : public ostra::TablesDonnees {
public:
    TablesFactices();

    int32_t Nombre(ostra::TableDonnees table) const override;
    bool Agrandir(ostra::TableDonnees table, int32_t nouveauNombre) override;
    int32_t Chercher_Batiment_ID(std::string_view identifiant) override;
    std::span<const ostra::DescripteurCle> Cles(ostra::TableDonnees table) const override;
    ostra::ResultatAffectation Affecter(const ostra::Affectation& a) override;

    std::vector<ElementFactice>& Table(ostra::TableDonnees t) { return tables[static_cast<size_t>(t)]; }
    // Field of an item, "" when absent or when the item does not exist.
    std::string Champ(ostra::TableDonnees t, int32_t element, const std::string& cle) const;
    std::vector<std::string> Liste(ostra::TableDonnees t, int32_t element, const std::string& cle) const;

    std::array<std::vector<ElementFactice>, ostra::NombreTablesDonnees> tables;
    std::array<std::map<std::string, std::string>, ostra::NombreTablesDonnees> niveauTable;
    std::vector<std::string> objetsCommuns;  // objects every race receives
    bool projectiles = true;                 // the key LanceProjectile is read
    int32_t nombreServices = 4;              // BonusCompetencesServices has nombreServices - 1 elements

private:
    std::array<std::vector<ostra::DescripteurCle>, ostra::NombreTablesDonnees> cles_;
};
