/*
 * Turns a whole game state into a flat list of text lines, for tests to compare two states. Releve
 * walks the state's collections in one fixed order, and each value goes through the local writer
 * L, which formats it by its type and appends it to the result. Names are built from a prefix such
 * as "Fiefs(0)." plus the field, so the position in a collection is part of each line. Two lists
 * match line by line only when both were taken with the same choice of terrain and both worlds
 * hold their elements in the same order.
 */
#pragma once
// What a network client keeps of a server's world, one line per value ("Persos(2).Vie = 12.5"), so that
// two worlds compare field by field and a difference names its field: the terrain, the deposits, every
// character's replicated fields with its layers, temporary effects and recharge delays, the houses,
// castles and fiefs, the treasure piles, the decors and the running visual effects.
#include <string>
#include <vector>

#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuDecors.h"
#include "world/ClsJeuEffet.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuRessources.h"
#include "world/state/ClsJeuTresors.h"

namespace essai {

// Pass false for avecTerrain to leave the map out, for instance when only what moves matters. A
// state whose Monde is null gets no terrain lines either, so it reads the same as one taken with
// false.
inline std::vector<std::string> Releve(EtatJeu& e, bool avecTerrain = true) {
    std::vector<std::string> r;
    // The type of the value picks the format at compile time. bool has to be tested before the
    // last branch, since std::to_string would accept it and write 1 or 0. Small integers are
    // promoted there, so an int8_t of 65 is written "65" and not as a letter.
    const auto L = [&](const std::string& nom, const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // The quotes keep an empty text visible, as «», and show spaces at either end.
        if constexpr (std::is_same_v<T, std::string>) r.push_back(nom + " = «" + v + "»");
        else if constexpr (std::is_same_v<T, bool>) r.push_back(nom + " = " + (v ? "vrai" : "faux"));
        else if constexpr (std::is_floating_point_v<T>) r.push_back(nom + " = " + ostra::EcrireReel(static_cast<double>(v)));
        else r.push_back(nom + " = " + std::to_string(v));
    };
    if (avecTerrain && e.Monde) {
        L("Monde.Largeur", e.Monde->Largeur);
        L("Monde.Hauteur", e.Monde->Hauteur);
        // The categories of all cells make one line, so a map of 32 by 24 adds one line and not
        // 768. A 2 by 2 map with categories 1, 1, 3, 0 gives «1,1,3,0,», and any differing cell
        // changes that single line.
        std::string cases;
        for (int32_t i = 0; i < e.Monde->Largeur * e.Monde->Hauteur; ++i)
            cases += std::to_string(e.Monde->Param_TerrainCategorie(i)) + ",";
        L("Monde.Categories", cases);
    }
    // The count comes before the elements, so an empty collection still leaves a line, "Ressources
    // = 0".
    L("Ressources", e.Ressources.Nombre());
    for (int32_t i = 0; i < e.Ressources.Nombre(); ++i) {
        const auto& g = e.Ressources(i);
        const std::string n = "Ressources(" + std::to_string(i) + ").";
        L(n + "PositionX", g.PositionX);
        L(n + "PositionY", g.PositionY);
        L(n + "Apparence", g.Apparence);
    }
    L("Persos", e.Persos.Nombre());
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
        const ClsJeuPerso& p = e.Persos(i);
        const std::string n = "Persos(" + std::to_string(i) + ").";
// The field's name is both the label and the member read, so the two cannot drift apart:
// OSTRA_R(Race) becomes L(n + "Race", p.Race);. The semicolon is in the macro, hence none between
// the uses, and it needs n and p in scope.
#define OSTRA_R(champ) L(n + #champ, p.champ);
        OSTRA_R(Nom) OSTRA_R(NumeroFief) OSTRA_R(Race) OSTRA_R(IA) OSTRA_R(Joueur) OSTRA_R(PositionX) OSTRA_R(PositionY)
        OSTRA_R(NumeroEquipe) OSTRA_R(Vie) OSTRA_R(BonusMaxVie) OSTRA_R(RecuperationVie) OSTRA_R(Attaque)
        OSTRA_R(BonusMaxAttaque) OSTRA_R(Defense) OSTRA_R(BonusMaxDefense) OSTRA_R(DureeRechargeAttaque)
        OSTRA_R(DureeRechargeAttaqueMax) OSTRA_R(Direction) OSTRA_R(Feminin) OSTRA_R(ChoisirApparence)
        OSTRA_R(ApparenceChoisie) OSTRA_R(NumeroChef) OSTRA_R(ApparenceObjetAfficher) OSTRA_R(DansSaMaison)
        OSTRA_R(DansUneMaison) OSTRA_R(DansSonChateau) OSTRA_R(DansUnChateau) OSTRA_R(Attitude) OSTRA_R(Formation)
#undef OSTRA_R
        L(n + "Commentaires", p.Definir_Commentaires());
        L(n + "Nombre_ApparenceBase", p.Nombre_ApparenceBase());
        // Base layers are numbered from 0 and stop before the count, unlike the object layers
        // below, numbered from 1 up to and including it.
        for (int16_t k = 0; k < p.Nombre_ApparenceBase(); ++k) L(n + "ApparenceBase(" + std::to_string(k) + ")", p.Definir_ApparenceBase(k));
        L(n + "Nombre_ApparenceObjet", p.Nombre_ApparenceObjet());
        for (int16_t k = 1; k <= p.Nombre_ApparenceObjet(); ++k) L(n + "ApparenceObjet(" + std::to_string(k) + ")", p.Definir_ApparenceObjet(k));
        // These five slots, 0 to 4, are written for every character, whatever its number of
        // layers.
        for (int16_t d = 0; d <= 4; ++d) {
            L(n + "DecalageX(" + std::to_string(d) + ")", p.Definir_ApparenceDecalageX(d));
            L(n + "DecalageYFixe(" + std::to_string(d) + ")", p.Definir_ApparenceDecalageYFixe(d));
            L(n + "AvantPlan(" + std::to_string(d) + ")", p.Definir_ApparenceAvantPlan(d));
        }
        L(n + "Nombre_EffetsTemp", p.Nombre_EffetsTemp());
        // Temporary effects start at 1: with two of them k takes 1 and 2, and with none only the
        // count line remains.
        for (int16_t k = 1; k <= p.Nombre_EffetsTemp(); ++k) {
            const std::string x = n + "EffetTemp(" + std::to_string(k) + ").";
            L(x + "Numero", p.Definir_EffetTemp_Numero(k));
            L(x + "Duree", p.Definir_EffetTemp_Duree(k));
            L(x + "DureeMax", p.Definir_EffetTemp_DureeMax(k));
            L(x + "Proprietaire", p.Definir_EffetTemp_Proprietaire(k));
        }
        L(n + "Nombre_EffetsRecharge", p.Nombre_EffetsRecharge());
        for (int16_t k = 1; k <= p.Nombre_EffetsRecharge(); ++k) {
            L(n + "Recharge(" + std::to_string(k) + ").Numero", p.Definir_EffetsRecharge_Numero(k));
            L(n + "Recharge(" + std::to_string(k) + ").Duree", p.Definir_EffetsRecharge_Duree(k));
        }
    }
    // Houses have no count line here: one house more in a world shows as ten more lines, which
    // shift those that follow.
    for (int32_t i = 0; i < e.Maisons.Nombre(); ++i) {
        const auto& b = e.Maisons(i);
        const std::string n = "Maisons(" + std::to_string(i) + ").";
        L(n + "TypeBatiment", b.TypeBatiment);
        L(n + "EnConstruction", b.EnConstruction);
        L(n + "Construit", b.Construit);
        L(n + "PositionX", b.PositionX);
        L(n + "PositionY", b.PositionY);
        L(n + "Vie", b.Vie);
        L(n + "MaxVie", b.MaxVie);
        L(n + "Stock", b.Definir_Stock());
        L(n + "MaxStock", b.MaxStock);
        L(n + "Argent", b.Argent);
    }
    L("Fiefs", e.Fiefs.Nombre());
    for (int32_t i = 0; i < e.Fiefs.Nombre(); ++i) {
        const auto& f = e.Fiefs(i);
        const std::string n = "Fiefs(" + std::to_string(i) + ").";
        L(n + "TypePeuple", f.Definir_TypePeuple());
        L(n + "Epoque", f.Epoque);
        L(n + "NumeroEquipe", f.NumeroEquipe);
        L(n + "TempsChangementEpoque", f.TempsChangementEpoque);
        L(n + "NombreCitoyens", f.NombreCitoyens);
        L(n + "NombreMorts", f.NombreMorts);
        L(n + "Empereur", f.Empereur);
    }
    // Castles too are listed without a count, five lines each.
    for (int32_t i = 0; i < e.Chateaux.Nombre(); ++i) {
        const auto& c = e.Chateaux(i);
        const std::string n = "Chateaux(" + std::to_string(i) + ").";
        L(n + "PositionX", c.PositionX);
        L(n + "PositionY", c.PositionY);
        L(n + "Vie", c.Vie);
        L(n + "MaxVie", c.MaxVie);
        L(n + "RecuperationVie", c.RecuperationVie);
    }
    L("Tresors", e.Tresors.Count());
    // From here on the collections are read with Count() and numbered from 1, so the bound is
    // included: three piles are read as 1, 2 and 3, where the loops on Nombre() above run from 0
    // to 2.
    for (int32_t i = 1; i <= e.Tresors.Count(); ++i) {
        const auto& t = e.Tresors(i);
        const std::string n = "Tresors(" + std::to_string(i) + ").";
        L(n + "X", t.X);
        L(n + "Y", t.Y);
        L(n + "IndiceImage", t.IndiceImage);
    }
    L("Decors", e.Decors.Count());
    for (int32_t i = 1; i <= e.Decors.Count(); ++i) {
        const auto& d = e.Decors(i);
        const std::string n = "Decors(" + std::to_string(i) + ").";
        L(n + "Nom", d.Nom);
        L(n + "Categorie", d.Categorie);
        L(n + "X", d.X);
        L(n + "Y", d.Y);
    }
    // An effect is compared by its rank, its Indice and its position: the same two effects held in
    // the other order give different lines.
    L("Effets", e.Effets.Count());
    for (int32_t i = 1; i <= e.Effets.Count(); ++i) {
        const auto& x = e.Effets(i);
        const std::string n = "Effets(" + std::to_string(i) + ").";
        L(n + "Indice", x.Indice);
        L(n + "PositionX", x.PositionX);
        L(n + "PositionY", x.PositionY);
    }
    return r;
}

}  // namespace essai
