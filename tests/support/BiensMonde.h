#pragma once
// Everything a player could still lay hands on in a world, counted: objects by type, money, and each
// resource. Counted are the characters that can still act or rise again (every one but a dead
// summoned creature), with their inventory (every unit of a stack), equipment, the object at their
// cursor, money and carried resources; the standing houses' money, stored resource, made objects and
// deposited objects, a ruin's too while its owner can still pull it down or lay it again (either
// hands its contents back); the fiefs' money and resources and their standing castles'; and the
// treasure piles. A dead summoned creature's belongings, and its house's, are not counted: once its
// house has fallen it hands what it carries to its leader or a pile at the next slow pass or when its
// slot is taken again (the kit it was summoned with ends with it), so count after that.
#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <vector>

#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuTresors.h"

struct BiensMonde {
    std::map<int16_t, int32_t> objets;
    double argent = 0;
    std::vector<double> ressources;

    static BiensMonde Compter(EtatJeu& e) {
        const ClsJeuParam& p = *e.Parametres;
        BiensMonde b;
        b.ressources.assign(static_cast<size_t>(std::max<int16_t>(p.NombreRessources, 0)), 0.0);
        const auto ressource = [&](int32_t r, double q) {
            if (r >= 0 && r < p.NombreRessources) b.ressources[static_cast<size_t>(r)] += q;
        };
        const auto objet = [&](int16_t t, int32_t n) {
            if (t >= 0 && n > 0) b.objets[t] += n;
        };
        for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
            const ClsJeuPerso& c = e.Persos(i);
            if (c.Invocation() && !c.Vivant()) continue;
            for (int16_t k = 0; k < c.Nombre_Objets_Inventaire(); ++k)
                if (c.Objet_Inventaire_Actif(k)) objet(c.Objet_Inventaire_Type(k), std::max<int32_t>(c.Objet_Inventaire_Nombre(k), 1));
            for (int16_t k = 0; k < c.Nombre_Objets_Equipes(); ++k)
                if (c.Objet_Equipes_Actif(k)) objet(c.Objet_Equipes_Type(k), 1);
            objet(c.ObjetSelectionne, 1);
            b.argent += c.Definir_Argent();
            for (int32_t r = 0; r < p.NombreRessources; ++r) ressource(r, c.Definir_ressources(r));
        }
        const auto batiment = [&](const ClsJeuBatiment& m, bool ruine) {
            if (!m.Visible() && !ruine) return;
            b.argent += m.Argent;
            if (m.Magasin) ressource(p.Batiment_RessourceFabrique(m.TypeBatiment), m.Definir_Stock());
            if (m.Fabrique) {
                const int32_t n = std::min<int32_t>(m.Definir_Nombre_Stock_Objet() + 1, p.Batiment_NombreObjetsFabriques(m.TypeBatiment));
                for (int32_t k = 0; k < n; ++k)
                    objet(p.Batiment_ObjetFabrique(m.TypeBatiment, k), static_cast<int32_t>(m.Stock_Objets(k)));
            }
            for (int16_t k = 0; k < m.Definir_Nombre_Objet_Inventaire(); ++k) objet(m.Definir_ObjetsInventaire(k), 1);
        };
        for (int32_t i = 0; i < e.Maisons.Nombre(); ++i) {
            const bool proprietaire = e.Persos.Contient(i) && !(e.Persos(i).Invocation() && !e.Persos(i).Vivant());
            batiment(e.Maisons(i), proprietaire);
        }
        for (int32_t i = 0; i < e.Chateaux.Nombre(); ++i) batiment(e.Chateaux(i), false);
        for (int32_t f = 0; f < e.Fiefs.Nombre(); ++f) {
            b.argent += e.Fiefs(f).Argent;
            for (int32_t r = 0; r < p.NombreRessources; ++r) ressource(r, e.Fiefs(f).Definir_ressources(r));
        }
        for (int32_t t = 1; t <= e.Tresors.Count(); ++t) {
            const ClsJeuTresors& tas = e.Tresors(t);
            b.argent += tas.Definir_Argent();
            for (int32_t r = 0; r < p.NombreRessources; ++r) ressource(r, tas.Definir_ressources(r));
            for (int32_t k = 1; k <= tas.Nombre_Objets(); ++k) objet(tas.Definir_Objet(k), 1);
        }
        return b;
    }

    // This count with `d` added (an object count of 0 drops out).
    BiensMonde Plus(const BiensMonde& d) const {
        BiensMonde r = *this;
        for (const auto& [t, n] : d.objets) {
            r.objets[t] += n;
            if (r.objets[t] == 0) r.objets.erase(t);
        }
        r.argent += d.argent;
        for (size_t i = 0; i < d.ressources.size() && i < r.ressources.size(); ++i) r.ressources[i] += d.ressources[i];
        return r;
    }

    friend std::ostream& operator<<(std::ostream& o, const BiensMonde& b) {
        o << "argent " << b.argent << ", ressources";
        for (const double q : b.ressources) o << " " << q;
        o << ", objets";
        for (const auto& [t, n] : b.objets) o << " " << t << "×" << n;
        return o;
    }
};
