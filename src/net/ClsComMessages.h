#pragma once
// The catalogue of network messages: one sender per message code, and the dispatcher Analyser that
// every received record goes through. One object for the whole program, made at start-up right after
// the session.
//
// The server is the authority. Before anything of a record is acted on, the dispatcher checks who
// sent it: a server takes from a client only chat lines, the requests of kind 1 a client sends (each
// naming its sender as the requester), the commands of kind 13 a remote player may send for characters
// it controls, and the character messages of its own join, for its own new character only and only
// until that character is complete. A client takes world messages only from the server. Every record
// refused is logged and dropped; the reading of the others goes on.
//
// What the catalogue reaches outside the model (the lobby's chat list, the world transfer, the window
// answers, the receivers of the world kinds, the clock of the join's waits) goes through Liens.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "net/MessageReseau.h"

class ClsComReseau;
class ClsCommande;

class ClsComMessages {
public:
    // Kinds of records (Categorie1).
    enum : int16_t {
        Chat = 0,
        Infos = 1,
        Partie = 2,
        Monde = 3,
        Ressource = 4,
        Perso = 5,
        Maison = 6,
        Chateau = 7,
        Fief = 8,
        Tresor = 9,
        Decor = 10,
        Degat = 11,
        Effet = 12,
        Commande = 13,
    };

    class Liens {
    public:
        virtual ~Liens() = default;
        // A chat line for the lobby's list (FrmParam.LstMessages). This base logs it.
        virtual void AjouterChat(const std::string& ligne);
        // The whole world for a joining player, on the server (1/2).
        virtual void Monde_Debut(int32_t IDJoueur);
        // The local character held at Indice, sent to the server as character NumeroPerso (1/15).
        virtual void Perso_Envoyer(int32_t Indice, int32_t NumeroPerso, int32_t IDJoueur);
        // The answer to a window-data request of code Code for Indice, to IDJoueur.
        virtual void Repondre_Fenetre(int16_t Code, int32_t Indice, int32_t IDJoueur);
        // A record of kinds 3 to 12 the checks let through: the world's receivers.
        virtual void Analyser_Monde(const ostra::net::MessageReseau& message);
        // The fiefs' citizens counted again after a joining player's character was made.
        virtual void Compter_Citoyens();
        // Seconds on a clock that only goes forward (the join's waits).
        virtual double Secondes();
        // Lets the window system handle its pending events once (the join's waits).
        virtual void TraiterEvenements();
    };

    ClsComMessages(ClsComReseau& reseau, Liens& liens);

    void Brancher(Liens& liens) { liens_ = &liens; }
    Liens& Lien() { return *liens_; }

    // The end of the terrain has arrived (join, second wait).
    bool ChargementTermine = false;
    // The server has completed the joining character (join, first wait).
    bool ChargementPersoTermine = false;
    // The client waits for the server's 1/15 (its first wait): any other time, 1/15 is refused.
    bool AttenteIndicePerso = false;

    // ---- Senders. IDJoueur: a player, 0 everybody, −1 the server (from a client; everybody from the server).
    void MessageChat(std::string_view Message, std::string_view NomJoueur = {});
    void Commandes(const ClsCommande& Commande);
    void Infos_Partie(int32_t IDJoueur);                                             // 1/0
    void Infos_PartieEnCours(int32_t IDJoueur);                                      // 1/1
    void Infos_Monde(int32_t IDJoueur);                                              // 1/2
    void Infos_Monde_Encours(int32_t IDJoueur);                                      // 1/3
    void Infos_Perso_Caracs(int32_t Indice, int32_t IDJoueur);                       // 1/4
    void Infos_Perso_Caracs2(int32_t Indice, int32_t IDJoueur);                      // 1/5
    void Infos_Perso_Ressources(int32_t Indice, int32_t IDJoueur);                   // 1/6
    void Infos_Perso_Inventaire(int32_t Indice, int32_t IDJoueur);                   // 1/7
    void Infos_Perso_InventaireMaison(int32_t Indice, int32_t IDJoueur);             // 1/8
    void Infos_Perso_Competences(int32_t Indice, int32_t IDJoueur);                  // 1/9
    void Infos_Perso_Bestiaire(int32_t Indice, int32_t IDJoueur);                    // 1/10
    void Infos_Maison(int32_t Indice, int32_t IDJoueur);                             // 1/11
    void Infos_Chateau(int32_t Indice, int32_t IDJoueur);                            // 1/12
    void Infos_Perso_IndiceNouveau(std::string_view NomPerso, int32_t IDJoueur);     // 1/13
    void Infos_Perso_IndiceSupprimer(int32_t IDJoueur);                              // 1/14
    void Infos_Perso_EstTonJoueur(int32_t Indice, std::string_view NomPerso, int32_t IDJoueur);  // 1/15
    void Infos_Perso_Competences2(int32_t Indice, int32_t IDJoueur);                 // 1/16
    void Infos_Perso_ChargementTermine(int32_t Indice, int32_t IDJoueur);            // 1/17
    void Partie_(int32_t IDJoueur);
    void Partie_Mode(int32_t IDJoueur);     // 2/0
    void Partie_EnCours(int32_t IDJoueur);  // 2/1

    // Dispatches one received record from player `expediteur` (only Message_Lire calls it). With
    // ChatSeulement (the set-up screen) only kinds 0, 1 and 2 are handled.
    void Analyser(const ostra::net::MessageReseau& message, bool ChatSeulement, int32_t expediteur);

    static constexpr int16_t Definir_CategorieCommandes() { return Commande; }

    // The server's joins in progress: the character made for each joining player, until its last
    // character message (5/89). One per player.
    const std::map<int32_t, int32_t>& JoinsEnCours() const { return joins_; }
    // Records refused since start (the tests count them).
    int32_t Refuses() const { return refuses_; }

private:
    void Analyser_Infos(const ostra::net::MessageReseau& m, int32_t expediteur);
    void Analyser_Partie(const ostra::net::MessageReseau& m);
    void Analyser_Commande(const ostra::net::MessageReseau& m, int32_t expediteur);
    void Analyser_Perso_Join(const ostra::net::MessageReseau& m, int32_t expediteur);
    // Whether this peer takes this record from this sender; logs the refusal.
    bool Admis(const ostra::net::MessageReseau& m, int32_t expediteur);
    bool Refuser(const ostra::net::MessageReseau& m, int32_t expediteur, const std::string& raison);
    void Envoyer(int16_t c1, int16_t c2, int32_t i1, int32_t i2, std::string_view v1, std::string_view v2,
                 int32_t IDJoueur, bool ToutJoueurs = false);
    void Requete(int16_t code, int32_t Indice, int32_t IDJoueur);

    ClsComReseau& reseau_;
    Liens* liens_;
    std::map<int32_t, int32_t> joins_;
    int32_t refuses_ = 0;
};
