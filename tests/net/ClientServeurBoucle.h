#pragma once
// A server and one client, "Anne", in one session on a loopback network, playing the test's world: the
// client's orders go as its interface sends them and reach the server's receiver.
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "PairsCatalogue.h"
#include "engine/ModCommandes.h"
#include "engine/state/ClsCommande.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "platform/network/TransportBoucle.h"
#include "world/state/ClsJeuBatiment.h"

namespace essai {

// Each fief's castle built and standing (100 life of 100), 96 by 96, in a row along the top of the map.
inline void Chateaux_Debout(EtatJeu& e, std::initializer_list<int32_t> fiefs) {
    int32_t n = 0;
    for (int32_t fief : fiefs) {
        ClsJeuBatiment& ch = e.Chateaux(fief);
        ch.PositionX = 100 + 400 * n++;
        ch.PositionY = 100;
        ch.Largeur = ch.Hauteur = 96;
        ch.MaxVie = 100;
        ch.Vie = 100;
        ch.Construit = true;
    }
}

struct ClientServeurBoucle {
    ostra::ReseauBoucle reseau;
    std::unique_ptr<PairCatalogue> serveur, client;

    // The server opens the session and the client joins it; Joueur becomes the client's character, the
    // game is under way and the command queue ready.
    void Ouvrir(EtatJeu& e, ClsJeuPerso& Joueur) {
        etat_ = &e;
        serveur = Pair("Serveur");
        (*serveur)->Session_Creer();
        client = Pair("Anne");
        (*client)->Rafraichir_Parties();
        (*client)->Session_Rejoindre(0);
        e.AffApparences = std::make_unique<ApparencesUniques>();
        Joueur.Joueur = client->Id();
        e.Partie->EnCours = ClsJeuPartie::EnJeu;
        (*serveur)->Rafraichir_Joueurs();
        ModCommandes::Initialiser_Commandes();
    }
    std::unique_ptr<PairCatalogue> Pair(const std::string& nom) {
        return std::make_unique<PairCatalogue>([this] { return std::make_unique<ostra::TransportBoucle>(reseau); }, nom);
    }
    // The records a writer gives, taken off the queue.
    std::vector<ClsCommande> Ecrire(const std::function<void()>& ecrivain) {
        etat_->Commandes.clear();
        ecrivain();
        std::vector<ClsCommande> r(etat_->Commandes.begin(), etat_->Commandes.end());
        etat_->Commandes.clear();
        return r;
    }
    // The records sent by the client, read by the server's receiver.
    void Transmettre(const std::vector<ClsCommande>& records) {
        for (const ClsCommande& r : records)
            client->Envoyer({ModCommandes::kCategorieMessageCommande, r.Categorie, r.Indice, 0,
                             r.Var1.empty() ? " " : r.Var1, r.Var2.empty() ? " " : r.Var2},
                            serveur->Id());
        (*serveur)->Message_Lire(false);
    }

private:
    EtatJeu* etat_ = nullptr;
};

}  // namespace essai
