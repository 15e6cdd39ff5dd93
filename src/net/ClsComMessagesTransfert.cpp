// Joining a running game: the whole world the server sends a joining player, and the joining character
// a client hands to the server.
#include <algorithm>
#include <iterator>
#include <vector>
#include <memory>
#include <optional>
#include <string>

#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuDecors.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuTresors.h"
#include "net/ClsComMessages.h"
#include "net/ClsComReseau.h"
#include "world/ClsJeuCartes.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuRessources.h"

using ostra::net::MessageReseau;


// ---- The whole world, to a joining player, spread over the server's ticks.
//
// Each part goes with the values of the tick it leaves in, after that tick's broadcast: what the client
// holds of an element is then what the broadcast's memory holds, and the broadcasts that follow bring
// it up to date. The character and fief arrays (5/0, 8/0) are made with the first part, so that every
// broadcast record the client gets meanwhile finds its character, house, castle or fief; the
// announcements of the lists still to come skip the client (Annoncer). The terrain, which no broadcast
// changes, comes last as the bulk of the transfer.

void ClsComMessages::Monde_Debut(int32_t IDJoueur) {
    auto& e = ostra::Etat();
    if (!e.Monde || !e.Parametres) return;
    // Its window answers start afresh; it joins the broadcast's gate once the whole world has gone.
    memoiresClients_.erase(IDJoueur);
    clientsEnJeu_.erase(IDJoueur);
    persosTenus_.erase(IDJoueur);
    Transfert& t = transferts_[IDJoueur];
    t = {};
    if (Avancer_Transfert(IDJoueur, t)) transferts_.erase(IDJoueur);
}

void ClsComMessages::Poursuivre_Transferts() {
    for (auto it = transferts_.begin(); it != transferts_.end();) {
        it = Avancer_Transfert(it->first, it->second) ? transferts_.erase(it) : std::next(it);
    }
    transfertsCeTick_ = 0;
}

std::set<int32_t> ClsComMessages::TransfertsEnCours() const {
    std::set<int32_t> ids;
    for (const auto& [id, t] : transferts_) ids.insert(id);
    return ids;
}

bool ClsComMessages::Avancer_Transfert(int32_t IDJoueur, Transfert& t) {
    auto& e = ostra::Etat();
    if (!e.Monde || !e.Parametres) return true;
    std::vector<Emission> unite;
    const auto ajouter = [&](int16_t genre, int16_t code, int32_t i = 0, int32_t position = 0) {
        unite.push_back({genre, code, i, position, IDJoueur, false});
    };
    while (t.etape != TransfertTermine) {
        unite.clear();
        int32_t persoRefait = -1;
        const int32_t place = TransfertParTick - transfertsCeTick_;
        Transfert suite = t;
        switch (t.etape) {
            case TransfertOuverture: {
                ajouter(Monde, 0);
                ajouter(Ressource, 0);
                ajouter(Perso, 0, e.Persos.Dernier());
                ajouter(Fief, 0, std::min(e.Fiefs.Nombre(), e.Chateaux.Nombre()) - 1);
                suite = {TransfertRessources, 0};
                break;
            }
            case TransfertRessources:
                if (t.indice >= e.Ressources.Nombre()) {
                    suite = {TransfertPersos, 0};
                    break;
                }
                ajouter(Ressource, 1, t.indice);
                ++suite.indice;
                break;
            case TransfertPersos: {
                const int32_t i = t.indice;
                if (i >= e.Persos.Nombre()) {
                    suite = {TransfertFiefs, 0};
                    break;
                }
                const ClsJeuPerso& c = e.Persos(i);
                persoRefait = i;
                for (const int16_t code : {2, 3, 95, 30, 11, 4, 1, 12, 5, 44, 9, 96, 10, 14, 15, 17, 18, 80, 19}) ajouter(Perso, code, i);
                for (int16_t k = 0; k < c.Nombre_ApparenceBase(); ++k) ajouter(Perso, 20, i, k);
                for (int16_t d = 0; d <= 4; ++d) {
                    ajouter(Perso, 93, i, d);
                    ajouter(Perso, 94, i, d);
                }
                ajouter(Perso, 21, i);
                ajouter(Perso, 22, i, c.Nombre_ApparenceObjet());
                for (int16_t j = 1; j <= c.Nombre_ApparenceObjet(); ++j) ajouter(Perso, 23, i, j);
                ajouter(Perso, 24, i);
                ajouter(Perso, 25, i);
                // The house's place goes too: the broadcast sends it only when it changes, so a house
                // laid before this player joined would otherwise stand at the corner of its world.
                if (e.Maisons.Contient(i)) {
                    for (const int16_t code : {3, 0, 1, 4, 2}) ajouter(Maison, code, i);
                }
                for (int16_t k = 1; k <= c.Nombre_EffetsTemp(); ++k) ajouter(Perso, 86, i, k);
                for (int16_t k = 1; k <= c.Nombre_EffetsRecharge(); ++k) ajouter(Perso, 91, i, k);
                ++suite.indice;
                break;
            }
            case TransfertFiefs: {
                const int32_t f = t.indice;
                if (f >= std::min(e.Fiefs.Nombre(), e.Chateaux.Nombre())) {
                    suite = {TransfertTresorsVides, 0};
                    break;
                }
                ajouter(Chateau, 0, f);
                ajouter(Fief, 1, f);
                ajouter(Chateau, 1, f);
                ajouter(Chateau, 2, f);
                for (const int16_t code : {5, 6, 2, 3, 4}) ajouter(Fief, code, f);
                ++suite.indice;
                break;
            }
            // The piles and decors the joining player may already hold (announced to everybody while
            // it was arriving) go first, so that nothing is doubled.
            case TransfertTresorsVides:
                ajouter(Tresor, 0);
                suite = {TransfertTresors, 0};
                break;
            case TransfertTresors:
                if (t.indice >= e.Tresors.Count()) {
                    suite = {TransfertDecorsVides, 0};
                    break;
                }
                ajouter(Tresor, 3, t.indice + 1);
                ajouter(Tresor, 1, t.indice + 1);
                ++suite.indice;
                break;
            case TransfertDecorsVides:
                ajouter(Decor, 0);
                suite = {TransfertDecors, 0};
                break;
            case TransfertDecors:
                if (t.indice >= e.Decors.Count()) {
                    suite = {TransfertTerrain, 0};
                    break;
                }
                ajouter(Decor, 4, t.indice + 1);
                ++suite.indice;
                break;
            case TransfertTerrain: {
                const int32_t cases = e.Monde->NombreCases();
                if (t.indice >= cases) {
                    suite = {TransfertFin, 0};
                    break;
                }
                // Cells one by one, as many as the tick still takes.
                const int32_t n = std::min(cases - t.indice, place);
                if (n <= 0) return false;
                for (int32_t k = 0; k < n; ++k) Emettre(Monde, 2, t.indice + k, 0, IDJoueur, false);
                transfertsCeTick_ += n;
                t.indice += n;
                continue;
            }
            case TransfertFin:
                ajouter(Monde, 4);
                ajouter(Monde, 3);
                suite = {TransfertTermine, 0};
                break;
            default:
                return true;
        }
        const auto taille = static_cast<int32_t>(unite.size());
        // Nothing of an element is left for the next tick: it goes whole, alone when it is larger than
        // a tick's budget.
        if (taille > place && transfertsCeTick_ > 0) return false;
        for (const Emission& x : unite) Emettre(x.Genre, x.Code, x.Indice, x.Position, IDJoueur, false);
        // Its race record makes the character afresh on the client, back to what its race gives (the
        // maxima, the armour, the step): what the window answers had told it of that character since
        // the transfer began goes again.
        if (persoRefait >= 0) {
            if (const auto memoire = memoiresClients_.find(IDJoueur); memoire != memoiresClients_.end())
                memoire->second.persos.erase(persoRefait);
            memoiresClients_[IDJoueur].transferes.insert(persoRefait);
        }
        transfertsCeTick_ += taille;
        t = suite;
    }
    // From now on this player has the world: the broadcast waits for its end of tick.
    clientsEnJeu_.insert(IDJoueur);
    persosTenus_[IDJoueur] = e.Persos.Nombre();
    finsDeTick_[IDJoueur] = liens_->Secondes();
    chargent_.insert(IDJoueur);
    silencieux_.erase(IDJoueur);
    return true;
}

void ClsComMessages::Annoncer(ListeAnnoncee liste, int32_t position, bool retrait,
                              const std::function<void(int32_t, bool)>& envoi) {
    const int16_t etape = liste == ListeAnnoncee::Persos    ? TransfertPersos
                          : liste == ListeAnnoncee::Tresors ? TransfertTresors
                                                            : TransfertDecors;
    std::set<int32_t> sautes;
    // A character a client in the game does not hold yet (made since the broadcast last ran): what
    // is announced of it would find none there. The broadcast that makes it there tells its effects.
    if (liste == ListeAnnoncee::Persos) {
        for (const auto& [id, tenus] : persosTenus_)
            if (position >= tenus && transferts_.count(id) == 0) sautes.insert(id);
    }
    for (auto& [id, t] : transferts_) {
        // Characters: those before the transfer's next one have gone. Piles and decors: the first
        // `indice` of the list have gone; a removal among them moves the ones to come down by one.
        const bool parti = t.etape > etape || (t.etape == etape && (liste == ListeAnnoncee::Persos
                                                                        ? position < t.indice
                                                                        : position >= 1 && position <= t.indice));
        if (!parti) {
            sautes.insert(id);
        } else if (retrait && t.etape == etape) {
            --t.indice;
        }
    }
    if (sautes.empty()) {
        envoi(reseau_.PlayerID, true);
        return;
    }
    for (int16_t j = 1; j <= reseau_.lngNumJoueurs; ++j) {
        const int32_t id = reseau_.Joueur_ID(j);
        if (id != reseau_.PlayerID && sautes.count(id) == 0) envoi(id, false);
    }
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
