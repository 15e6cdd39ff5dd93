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
#include <set>
#include <utility>
#include <vector>
#include <string>
#include <string_view>

#include "net/ClsComFief.h"
#include "net/ClsComPerso.h"
#include "net/MessageReseau.h"

class ClsComReseau;
class ClsCommande;
class ClsJeuPerso;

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

    protected:
        // The catalogue these links serve: the world transfer, the window answers and the receivers of
        // kinds 3 and 4 above are its own.
        ClsComMessages* catalogue_ = nullptr;
        friend class ClsComMessages;
    };

    ClsComMessages(ClsComReseau& reseau, Liens& liens);

    void Brancher(Liens& liens) {
        liens_ = &liens;
        liens.catalogue_ = this;
    }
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

    // ---- Joining a running game, replication memory, per-tick broadcast and window data.
    // The whole world to a joining player, in the fixed order its receivers rebuild it from (1/2).
    void Monde_Debut(int32_t IDJoueur);
    // The local character held at Indice, sent to the server as character NumeroPerso (a joining client).
    void Perso_Envoyer(int32_t Indice, int32_t NumeroPerso, int32_t IDJoueur);
    // Kinds 3 (world and terrain) and 4 (deposits).
    void Monde_Dimensions(int32_t IDJoueur);                                         // 3/0
    void Monde_Carte(int32_t IDJoueur);                                              // 3/1
    void Monde_Terrain(int32_t Indice, int32_t IDJoueur);                            // 3/2
    void Monde_TerrainFin(int32_t IDJoueur);                                         // 3/3
    void Monde_NomImageCarte(int32_t IDJoueur);                                      // 3/4
    void Ressource_Nombre(int32_t IDJoueur);                                         // 4/0
    void Ressource_Infos(int32_t Indice, int32_t IDJoueur);                          // 4/1
    // The receivers of kinds 3 and 4, on a client.
    void Analyser_Monde(const ostra::net::MessageReseau& m);
    void Analyser_Ressource(const ostra::net::MessageReseau& m);
    void Decoder_Carte(std::string_view carte);

    // A new game on this peer: the memory of what was sent goes, every value is unknown again, and no
    // client is in the game yet.
    void Reinitialiser_Memoire();
    // Grows the memory to the world's arrays (the server, once per tick, before the broadcast): only the
    // new indices get a fresh memory.
    void Actualiser_Memoire();
    // The server's per-tick broadcast of what changed (every client in the game must have ended its
    // tick). Answers whether it ran.
    bool Monde_EnCours(int32_t IDJoueur, bool ToutJoueurs);
    // The window answers, to the player who asked, from that player's own memory.
    void Perso_Caracs(int32_t Indice, int32_t IDJoueur);
    void Perso_Caracs2(int32_t Indice, int32_t IDJoueur);
    void Perso_ListeRessources(int32_t Indice, int32_t IDJoueur);
    void Perso_Inventaire(int32_t Indice, int32_t IDJoueur);
    void Perso_InventaireMaison(int32_t Indice, int32_t IDJoueur);
    void Perso_Competences(int32_t Indice, int32_t IDJoueur);
    void Perso_Competences2(int32_t Indice, int32_t IDJoueur);
    void Perso_ListeBestiaire(int32_t Indice, int32_t IDJoueur);
    void Maison_ListeStock(int32_t Indice, int32_t IDJoueur);
    void Chateau_ListeStock(int32_t Indice, int32_t IDJoueur);
    // Answers a window request of code Code (1/4 to 1/12, 1/16) for Indice to IDJoueur.
    void Repondre_Fenetre(int16_t Code, int32_t Indice, int32_t IDJoueur);

    // The clients that received the whole world and take part in the broadcast's gate.
    const std::set<int32_t>& ClientsEnJeu() const { return clientsEnJeu_; }
    // The memory (the server's; tests read it).
    int32_t NombreMemoirePersos() const { return nombreMemoirePersos_; }
    int32_t NombreMemoireFiefs() const { return static_cast<int32_t>(memoireFiefs_.size()); }
    int32_t TailleMemoirePersos() const { return static_cast<int32_t>(memoirePersos_.size()); }
    ClsComPerso& MemoirePerso(int32_t i) { return memoirePersos_.at(static_cast<size_t>(i)); }
    ClsComFief& MemoireFief(int32_t f) { return memoireFiefs_.at(static_cast<size_t>(f)); }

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
    // ---- Joining, replication memory, broadcast and window data.
    struct MemoireClient {
        std::map<int32_t, ClsComPerso> persos;
        std::map<int32_t, ClsComFief> fiefs;
    };
    // One message of the replication, by kind and code, for the object at `indice` (a character, a
    // house or a fief) and the list position; it goes to IDJoueur (everybody with ToutJoueurs).
    void Emettre(int16_t genre, int16_t code, int32_t indice, int32_t position, int32_t IDJoueur, bool ToutJoueurs);
    // The same for kind 5, reading character `perso` but naming it `indice` (a joining client names its
    // own character by the number the server gave it).
    void EmettrePerso(const ClsJeuPerso& perso, int16_t code, int32_t indice, int32_t position, int32_t IDJoueur,
                      bool ToutJoueurs);
    void Diffuser_Perso(int32_t i, int32_t IDJoueur, bool ToutJoueurs);
    void Diffuser_Fief(int32_t f, int32_t IDJoueur, bool ToutJoueurs);
    void Diffuser_Apparitions(int32_t IDJoueur, bool ToutJoueurs);
    // The memory of client IDJoueur's window answers for character (or house) i, or fief f; nothing
    // when the index lies outside the world.
    ClsComPerso* MemoireFenetrePerso(int32_t IDJoueur, int32_t i);
    ClsComFief* MemoireFenetreFief(int32_t IDJoueur, int32_t f);
    // Whether this peer may act as the server of the replication.
    bool GateOuverte() const;

    std::vector<ClsComPerso> memoirePersos_;
    int32_t nombreMemoirePersos_ = -1;  // −1: the count was never announced
    std::vector<ClsComFief> memoireFiefs_;
    int32_t nombreFiefsAnnonce_ = -1;
    std::map<int32_t, MemoireClient> memoiresClients_;
    std::set<int32_t> clientsEnJeu_;
    // The last join completed (player, character), so that its 1/17 goes to that player only.
    std::pair<int32_t, int32_t> joinTermine_{0, -1};
};
