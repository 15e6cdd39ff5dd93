/*
 * Flattens the game state into two parallel lists, a label and a number for each reading, in a
 * fixed walk: characters with their houses, fiefs with their castles, then treasure piles. A test
 * calls Relever_Biens before and after an order and compares the two results. Equality looks at
 * the numbers alone, while the labels serve to explain a mismatch. Since comparison goes by
 * position, the order of the walk must be the same for both readings.
 */
#pragma once
// Everything an order may take or give, read off the current game state as one list of numbers: each
// character's money, carried resources, cursor, inventory and equipment, title, life and place; each
// house's and castle's money, stocks and object slots; each fief's money, resources and emperor; every
// treasure pile's money, resources and objects. Two readings are equal when no goods, title, life or
// place changed between them.
#include <cstdint>
#include <string>
#include <vector>

#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuTresors.h"

namespace essai {

struct ReleveBiens {
    std::vector<std::string> noms;
    std::vector<double> valeurs;
    // The single place that grows the lists here, which keeps them the same length so that index i
    // names value i.
    void Ajouter(const std::string& nom, double v) {
        noms.push_back(nom);
        valeurs.push_back(v);
    }
    // Exact comparison, with no tolerance for rounding; lists of different lengths are unequal.
    bool operator==(const ReleveBiens& o) const { return valeurs == o.valeurs; }
    // Every value that differs, for a failure's message.
    std::string Difference(const ReleveBiens& o) const {
        // Without this check the loop could read past the end of the other list. Sizes differ
        // when, for instance, a character or a treasure pile has appeared between the readings.
        if (noms.size() != o.noms.size()) return "readings of different sizes";
        std::string d;
        // Entries are joined with "; ", this reading's value first: money going from 50 to 40
        // gives "Persos(0).Argent: 50.000000 then 40.000000".
        for (size_t i = 0; i < valeurs.size(); ++i)
            if (valeurs[i] != o.valeurs[i])
                d += (d.empty() ? "" : "; ") + noms[i] + ": " + std::to_string(valeurs[i]) + " then " + std::to_string(o.valeurs[i]);
        return d;
    }
};

// Adds one building's entries under the prefix `q`, the same way for a house and a castle, so that
// a label tells whose building changed.
inline void RelevePile(ReleveBiens& r, const std::string& q, const ClsJeuBatiment& m, const ClsJeuParam& p) {
    r.Ajouter(q + ".Vie>0", m.Visible() ? 1 : 0);
    r.Ajouter(q + ".TypeBatiment", m.TypeBatiment);
    r.Ajouter(q + ".PositionX", m.PositionX);
    r.Ajouter(q + ".PositionY", m.PositionY);
    r.Ajouter(q + ".Argent", m.Argent);
    r.Ajouter(q + ".Stock", m.Definir_Stock());
    for (int16_t k = 0; k < m.Definir_Nombre_Objet_Inventaire(); ++k) r.Ajouter(q + ".Objet" + std::to_string(k), m.Definir_ObjetsInventaire(k));
    // The stock bound is inclusive, the rules' bound is not, and the lower one wins: with a stock
    // bound of 4 and a type that makes 3 objects, slots 0 to 2 are read.
    for (int16_t k = 0; k <= m.Definir_Nombre_Stock_Objet() && k < p.Batiment_NombreObjetsFabriques(m.TypeBatiment); ++k)
        r.Ajouter(q + ".StockObjet" + std::to_string(k), m.Stock_Objets(k));
}

inline ReleveBiens Relever_Biens(const EtatJeu& e) {
    ReleveBiens r;
    const ClsJeuParam& p = *e.Parametres;
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
        const ClsJeuPerso& c = e.Persos(i);
        const std::string q = "Persos(" + std::to_string(i) + ")";
        r.Ajouter(q + ".Argent", c.Definir_Argent());
        for (int32_t k = 0; k < p.NombreRessources; ++k) r.Ajouter(q + ".ressources" + std::to_string(k), c.Definir_ressources(k));
        r.Ajouter(q + ".ObjetSelectionne", c.ObjetSelectionne);
        for (int16_t k = 0; k < c.Nombre_Objets_Inventaire(); ++k) {
            // An inactive slot reads as type −1 and count 0, so values left behind in an emptied
            // slot do not show up as a difference.
            r.Ajouter(q + ".Inventaire" + std::to_string(k), c.Objet_Inventaire_Actif(k) ? c.Objet_Inventaire_Type(k) : -1);
            r.Ajouter(q + ".Nombre" + std::to_string(k), c.Objet_Inventaire_Actif(k) ? c.Objet_Inventaire_Nombre(k) : 0);
        }
        for (int16_t k = 0; k < c.Nombre_Objets_Equipes(); ++k) r.Ajouter(q + ".Equipe" + std::to_string(k), c.Objet_Equipes_Type(k));
        r.Ajouter(q + ".Empereur", c.Empereur ? 1 : 0);
        r.Ajouter(q + ".NumeroFief", c.NumeroFief);
        r.Ajouter(q + ".Vie", c.Vie);
        r.Ajouter(q + ".PositionX", c.PositionX);
        r.Ajouter(q + ".PositionY", c.PositionY);
        // House i belongs to character i, and is read only when the list holds that index. A house
        // added between two readings therefore lengthens the list, which makes them unequal.
        if (e.Maisons.Contient(i)) RelevePile(r, "Maisons(" + std::to_string(i) + ")", e.Maisons(i), p);
    }
    for (int32_t f = 0; f < e.Fiefs.Nombre(); ++f) {
        const ClsJeuFief& x = e.Fiefs(f);
        const std::string q = "Fiefs(" + std::to_string(f) + ")";
        r.Ajouter(q + ".Argent", x.Argent);
        r.Ajouter(q + ".Empereur", x.Empereur);
        for (int32_t k = 0; k < p.NombreRessources; ++k) r.Ajouter(q + ".ressources" + std::to_string(k), x.Definir_ressources(k));
        if (e.Chateaux.Contient(f)) RelevePile(r, "Chateaux(" + std::to_string(f) + ")", e.Chateaux(f), p);
    }
    r.Ajouter("Tresors", e.Tresors.Count());
    // Piles, and the objects inside them, are numbered from 1 to their count inclusive, unlike
    // characters and fiefs, which start at 0.
    for (int32_t t = 1; t <= e.Tresors.Count(); ++t) {
        const ClsJeuTresors& x = e.Tresors(t);
        const std::string q = "Tresors(" + std::to_string(t) + ")";
        r.Ajouter(q + ".Argent", x.Definir_Argent());
        for (int32_t k = 0; k < p.NombreRessources; ++k) r.Ajouter(q + ".ressources" + std::to_string(k), x.Definir_ressources(k));
        for (int32_t k = 1; k <= x.Nombre_Objets(); ++k) r.Ajouter(q + ".Objet" + std::to_string(k), x.Definir_Objet(k));
    }
    return r;
}

}  // namespace essai
