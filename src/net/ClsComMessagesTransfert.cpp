// Joining a running game: the whole world the server sends a joining player, and the joining character
// a client hands to the server.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/EtatJeu.h"
#include "net/ClsComMessages.h"
#include "net/ClsComReseau.h"
#include "world/ClsJeuCartes.h"
#include "world/ClsJeuMonde.h"
#include "world/ClsJeuRessources.h"

using ostra::net::MessageReseau;


// ---- The whole world, to a joining player.

void ClsComMessages::Monde_Debut(int32_t IDJoueur) {
    auto& e = ostra::Etat();
    if (!e.Monde || !e.Parametres) return;
    // From now on this player has the world: the broadcast waits for its end of tick, and its window
    // answers start afresh.
    clientsEnJeu_.insert(IDJoueur);
    memoiresClients_.erase(IDJoueur);
    finsDeTick_[IDJoueur] = liens_->Secondes();
    silencieux_.erase(IDJoueur);
    const auto perso = [&](int16_t code, int32_t i, int32_t position = 0) { Emettre(Perso, code, i, position, IDJoueur, false); };

    Emettre(Monde, 0, 0, 0, IDJoueur, false);
    Emettre(Ressource, 0, 0, 0, IDJoueur, false);
    for (int32_t r = 0; r < e.Ressources.Nombre(); ++r) Emettre(Ressource, 1, r, 0, IDJoueur, false);

    Emettre(Perso, 0, e.Persos.Dernier(), 0, IDJoueur, false);
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
        const ClsJeuPerso& c = e.Persos(i);
        for (const int16_t code : {2, 3, 95, 11, 4, 1, 12, 5, 44, 9, 96, 10, 14, 15, 17, 18, 80, 19}) perso(code, i);
        for (int16_t k = 0; k < c.Nombre_ApparenceBase(); ++k) perso(20, i, k);
        for (int16_t d = 0; d <= 4; ++d) {
            perso(93, i, d);
            perso(94, i, d);
        }
        perso(21, i);
        perso(22, i, c.Nombre_ApparenceObjet());
        for (int16_t j = 1; j <= c.Nombre_ApparenceObjet(); ++j) perso(23, i, j);
        perso(24, i);
        perso(25, i);
        // The house's place goes too: the broadcast sends it only when it changes, so a house laid
        // before this player joined would otherwise stand at the corner of its world.
        if (e.Maisons.Contient(i)) {
            for (const int16_t code : {3, 0, 1, 4, 2}) Emettre(Maison, code, i, 0, IDJoueur, false);
        }
        for (int16_t k = 1; k <= c.Nombre_EffetsTemp(); ++k) perso(86, i, k);
        for (int16_t k = 1; k <= c.Nombre_EffetsRecharge(); ++k) perso(91, i, k);
    }

    const int32_t fiefs = std::min(e.Fiefs.Nombre(), e.Chateaux.Nombre());
    Emettre(Fief, 0, fiefs - 1, 0, IDJoueur, false);
    for (int32_t f = 0; f < fiefs; ++f) {
        Emettre(Chateau, 0, f, 0, IDJoueur, false);
        Emettre(Fief, 1, f, 0, IDJoueur, false);
        Emettre(Chateau, 1, f, 0, IDJoueur, false);
        Emettre(Chateau, 2, f, 0, IDJoueur, false);
        for (const int16_t code : {5, 6, 2, 3, 4}) Emettre(Fief, code, f, 0, IDJoueur, false);
    }

    // The piles and decors the joining player may already hold (announced to everybody while it was
    // arriving) go first, so that nothing is doubled.
    Emettre(Tresor, 0, 0, 0, IDJoueur, false);  // the list emptied
    for (int32_t t = 1; t <= e.Tresors.Count(); ++t) {
        Emettre(Tresor, 3, t, 0, IDJoueur, false);
        Emettre(Tresor, 1, t, 0, IDJoueur, false);
    }
    Emettre(Decor, 0, 0, 0, IDJoueur, false);  // the list emptied
    for (int32_t d = 1; d <= e.Decors.Count(); ++d) Emettre(Decor, 4, d, 0, IDJoueur, false);

    for (int32_t i = 0; i < e.Monde->NombreCases(); ++i) Emettre(Monde, 2, i, 0, IDJoueur, false);
    Emettre(Monde, 4, 0, 0, IDJoueur, false);
    Emettre(Monde, 3, 0, 0, IDJoueur, false);
}

// ---- The joining character, from a client to the server.

void ClsComMessages::Perso_Envoyer(int32_t Indice, int32_t NumeroPerso, int32_t) {
    auto& e = ostra::Etat();
    if (!e.Persos.Contient(Indice)) return;
    const ClsJeuPerso& c = e.Persos(Indice);
    const auto envoi = [&](int16_t code, int32_t position = 0) { EmettrePerso(c, code, NumeroPerso, position, -1, false); };
    for (const int16_t code : {3, 1, 15, 2, 17, 27}) envoi(code);
    for (int16_t k = 0; k < c.Nombre_ApparenceBase(); ++k) envoi(43, k);
    for (const int16_t code : {28, 29, 30, 31, 32, 33, 34, 35, 36}) envoi(code);
    for (int16_t k = 0; k < c.Nombre_CompetencesSpeciales(); ++k) envoi(37, k);
    for (int16_t k = 0; k < c.Nombre_CompetencesRessources(); ++k) envoi(38, k);
    for (int16_t k = 0; k < c.Nombre_CompetencesServices(); ++k) envoi(39, k);
    for (int16_t k = 0; k < c.Nombre_CompetencesObjets(); ++k) envoi(40, k);
    for (int16_t k = 0; k < c.Nombre_de_lignes_du_bestiaire(); ++k) envoi(41, k);
    for (int16_t k = 0; k < c.Nombre_Objets_Equipes(); ++k) envoi(77, k);
    for (int16_t k = 0; k < c.Nombre_Objets_Inventaire(); ++k) envoi(78, k);
    envoi(89, -1);
}
