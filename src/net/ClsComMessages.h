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
// The world messages (kinds 3 to 12) go through one codec (CodecMessages.h): their senders read the
// sending peer's world, their receivers check every index and count against the receiving peer's
// world before they write it (ClsComMessagesMonde.cpp, ClsComMessagesPerso.cpp).
//
// What the catalogue reaches outside the model (the lobby's chat list, the world transfer, the window
// answers, the clock of the join's waits) goes through Liens.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>
#include <string>
#include <string_view>

#include "engine/state/ClsCommande.h"
#include "engine/state/JoueurReseau.h"
#include "engine/state/NombresFlottants.h"
#include "net/ClsComFief.h"
#include "net/ClsComPerso.h"
#include "net/CodecMessages.h"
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
        // A record of kinds 3 to 12 the catalogue has just applied to the world (tools and tests watch
        // them; this base does nothing).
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
    // The client waits for the server's 1/15 (its first wait): any other time, 1/15 and 1/18 are refused.
    bool AttenteIndicePerso = false;
    // Why the server refused the client's join (1/18): 0 while it did not.
    int32_t RefusArrivee = 0;
    // A lobby client told the server its installation's key (1/19) and waits for the answer since
    // DebutAttenteCle (Liens::Secondes); RefusSalon: why the server refused it (a RefusArriveeRaison),
    // 0 while it did not.
    bool AttenteCleSalon = false;
    double DebutAttenteCle = 0;
    int32_t RefusSalon = 0;
    // The server gave this client's join a new start while it keeps a character of its names under
    // another installation's key (see Infos_Perso_EstTonJoueur).
    bool NouveauDepartAutreCle = false;
    // A joining client's character is on its way to the server: the world records the server sends
    // everybody meanwhile are not for this peer's world yet (they would change the character it sends),
    // so they are dropped until it asks for the whole world.
    bool ArriveeEnCours = false;

    // A client's ticks, counted round ModPartieReseau::kTicksExperience (Echanges_Tick paces the
    // requests for its characters' experience by it).
    int32_t TicksClient = 0;
    // The characters whose file rows a client asked for at its game's end (1/21) and whose answer has
    // not ended yet (ModPartieReseau::Dernieres_Nouvelles waits for it).
    std::set<int32_t> FichiersAttendus;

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
    // The join: the character's name, and this installation's key (ClsComReseau::Cle_Installation).
    void Infos_Perso_IndiceNouveau(std::string_view NomPerso, int32_t IDJoueur);     // 1/13
    void Infos_Perso_IndiceSupprimer(int32_t IDJoueur);                              // 1/14
    // AutreCle: a new start, while the world keeps a character of the join's names for a player of another
    // installation's key (the joining player's key may have been lost); its client tells its player.
    void Infos_Perso_EstTonJoueur(int32_t Indice, std::string_view NomPerso, int32_t IDJoueur,
                                  bool AutreCle = false);  // 1/15
    void Infos_Perso_Competences2(int32_t Indice, int32_t IDJoueur);                 // 1/16
    void Infos_Perso_ChargementTermine(int32_t Indice, int32_t IDJoueur);            // 1/17
    // The server refuses a join the world cannot tell apart from another player's (Raison: a
    // RefusArriveeRaison); the client tells its player what to change.
    void Infos_Perso_Refuse(int32_t Raison, int32_t IDJoueur);                       // 1/18
    // A client in the server's lobby tells its installation's key as soon as it is in the session; the
    // server answers at once (Raison 0: taken, or a RefusArriveeRaison), so that a second player of
    // one installation learns it before it plays. The join checks the key again.
    // A key already held by another player of the session waits for the answer while that player's
    // connection may be a program that stopped (see kSilenceConnexion). The answer goes to every
    // player, so that their lobbies tell the newcomer's arrival once it is taken
    // (ClsComReseau::Joueur_Admis) and never tell nor list a refused one (ClsComReseau::Joueur_Refuse);
    // a newcomer taken first gets the refusals of the players still in the session. The refused
    // program puts back the folder's settings it wrote (ClsComReseau::Installation_Refusee).
    void Infos_Cle_Salon(int32_t IDJoueur);                                          // 1/19
    void Infos_Cle_Salon_Reponse(int32_t Raison, int32_t IDJoueur);                  // 1/19
    // A join refused as a second program of an installation (1/18) is told to the other players as a
    // refused lobby key is (1/19), the refused player aside (it holds no key's wait then).
    void Dire_Refus_Aux_Autres(int32_t IDJoueur);                                    // 1/19
    // The server tells a client, as it reads the client's end of tick (1/3), the number of the last
    // command record it had read from that client before this tick's reading (each record carries
    // its number as its second index): every record up to it has run or been refused, and the
    // window answers sent before this one show what they did. Sent when that number changed.
    void Infos_Commandes_Rendues(int32_t Numero, int32_t IDJoueur);                  // 1/20
    // The end of the server's command queue in a tick: what each client's records read so far did is
    // in the world.
    void Commandes_Executees();
    // A client whose game ends asks for what the file of its character Indice keeps, as the server holds
    // it (its experience, skills' experience and bestiary, which come only now and then, and its
    // attitude, formation and choice of looks); the server answers once the commands read with the
    // request have run, then says the answer is over with the same code (Infos_Perso_Fichier_Fin).
    void Infos_Perso_Fichier(int32_t Indice, int32_t IDJoueur);                      // 1/21
    void Infos_Perso_Fichier_Fin(int32_t Indice, int32_t IDJoueur);                  // 1/21
    // A connection the server has heard nothing of for kSilenceConnexion, the transport's keep-alive
    // answers included (ENet pings a peer it has not heard of for half a second, and drops one it has
    // not heard of for 5 to 15 s: this is its shortest time-out), is a program that stopped without a
    // word: a player coming back with its installation's key takes its place, and the silent
    // connection is dropped, its character left standing as a leaving player's. A key that meets a
    // connection heard from more recently waits, kSilenceConnexion at most, for that connection to
    // fall silent that long; one heard from meanwhile is a program that runs, and the key is refused.
    static constexpr double kSilenceConnexion = 5.0;
    // The server answers the lobby keys that wait (each read of the session's messages does).
    void Poursuivre_Cles_Salon();
    enum RefusArriveeRaison : int32_t {
        RefusMemeInstallation = 1,  // another player of the game joined with the same installation's key
        RefusPersoIndistinct = 2,   // several characters kept without a key bear the join's names
    };
    void Partie_(int32_t IDJoueur);
    void Partie_Mode(int32_t IDJoueur);     // 2/0
    void Partie_EnCours(int32_t IDJoueur);  // 2/1

    // ---- World messages (kinds 3 to 12). Only the server sends them, but a joining client sends its own
    // character with the kind-5 senders. Forms: A (Perso, Indice, IDJoueur), B (A, ToutJoueurs), C (Perso,
    // Indice1, Indice2, IDJoueur), D (C, ToutJoueurs); Indice is the character number written in the record.
    using P_ = const ClsJeuPerso&;
    // Kind 3: world and terrain.
    void Monde_Dimensions(int32_t IDJoueur);                                         // 3/0
    void Monde_Carte(int32_t IDJoueur);                                              // 3/1
    void Monde_Terrain(int32_t Indice, int32_t IDJoueur);                            // 3/2
    void Monde_TerrainFin(int32_t IDJoueur);                                         // 3/3
    void Monde_NomImageCarte(int32_t IDJoueur);                                      // 3/4
    // Kind 4: resource deposits.
    void Ressource_Nombre(int32_t IDJoueur);                                         // 4/0
    void Ressource_Infos(int32_t Indice, int32_t IDJoueur);                          // 4/1
    // Kind 5: characters.
    void Perso_Nombre(int32_t IDJoueur);                                                     // 5/0
    void Perso_Nom(P_ Perso, int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);    // 5/1
    void Perso_Fief(P_ Perso, int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);  // 5/2
    void Perso_Race(P_ Perso, int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);   // 5/3
    void Perso_Positions(P_ Perso, int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);  // 5/4
    void Perso_Vie(P_ Perso, int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);    // 5/5
    void Perso_Energie(P_ Perso, int32_t Indice, int32_t IDJoueur);                          // 5/6
    void Perso_Magie(P_ Perso, int32_t Indice, int32_t IDJoueur);                            // 5/7
    void Perso_Moral(P_ Perso, int32_t Indice, int32_t IDJoueur);                            // 5/8
    void Perso_Attaque(P_ Perso, int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);  // 5/9
    void Perso_Defense(P_ Perso, int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);  // 5/10
    void Perso_Joueur(P_ Perso, int32_t Indice, int32_t IDJoueur);                           // 5/11
    void Perso_Equipe(P_ Perso, int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false); // 5/12
    void Perso_Direction(P_ Perso, int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);  // 5/14
    void Perso_Feminin(P_ Perso, int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);    // 5/15
    void Perso_ChoisirApparence(P_ Perso, int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);  // 5/17
    void Perso_ApparenceChoisie(P_ Perso, int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);  // 5/18
    void Perso_Nombre_ApparenceBase(P_ Perso, int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);  // 5/19
    void Perso_Definir_ApparenceBase(P_ Perso, int32_t Indice1, int32_t Indice2, int32_t IDJoueur,
                                     bool ToutJoueurs = false);                              // 5/20
    void Perso_ApparenceObjetAfficher(P_ Perso, int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);  // 5/21
    void Perso_NombreApparenceObjet(P_ Perso, int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);    // 5/22
    void Perso_Definir_ApparenceObjet(P_ Perso, int32_t Indice1, int32_t Indice2, int32_t IDJoueur,
                                      bool ToutJoueurs = false);                             // 5/23
    void Perso_DansUneMaison(P_ Perso, int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);  // 5/24
    void Perso_DansUnChateau(P_ Perso, int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);  // 5/25
    void Perso_ChangerNombre(int32_t IDJoueur);                                              // 5/26
    void Perso_FichierApparence(P_ Perso, int32_t Indice, int32_t IDJoueur);                 // 5/27
    void Perso_ChoisirIA(P_ Perso, int32_t Indice, int32_t IDJoueur);                        // 5/28
    void Perso_ChoisirIAScript(P_ Perso, int32_t Indice, int32_t IDJoueur);                  // 5/29
    void Perso_AttitudeFormation(P_ Perso, int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);  // 5/30
    void Perso_ExpVie(P_ Perso, int32_t Indice, int32_t IDJoueur);                           // 5/31
    void Perso_ExpEnergie(P_ Perso, int32_t Indice, int32_t IDJoueur);                       // 5/32
    void Perso_ExpMagie(P_ Perso, int32_t Indice, int32_t IDJoueur);                         // 5/33
    void Perso_ExpMoral(P_ Perso, int32_t Indice, int32_t IDJoueur);                         // 5/34
    void Perso_ExpAttaque(P_ Perso, int32_t Indice, int32_t IDJoueur);                       // 5/35
    void Perso_ExpDefense(P_ Perso, int32_t Indice, int32_t IDJoueur);                       // 5/36
    void Perso_CompetencesSpecialesExp(P_ Perso, int32_t Indice1, int32_t Indice2, int32_t IDJoueur);   // 5/37
    void Perso_CompetencesRessourcesExp(P_ Perso, int32_t Indice1, int32_t Indice2, int32_t IDJoueur);  // 5/38
    void Perso_CompetencesServicesExp(P_ Perso, int32_t Indice1, int32_t Indice2, int32_t IDJoueur);    // 5/39
    void Perso_CompetencesObjetsExp(P_ Perso, int32_t Indice1, int32_t Indice2, int32_t IDJoueur);      // 5/40
    void Perso_Bestiaire(P_ Perso, int32_t Indice1, int32_t Indice2, int32_t IDJoueur);                 // 5/41
    void Perso_Definir_FichierApparenceBase(P_ Perso, int32_t Indice1, int32_t Indice2, int32_t IDJoueur);  // 5/43
    void Perso_Vie2(P_ Perso, int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);   // 5/44
    void Perso_Vie3(P_ Perso, int32_t Indice, int32_t IDJoueur);                             // 5/45
    void Perso_Energie2(P_ Perso, int32_t Indice, int32_t IDJoueur);                         // 5/46
    void Perso_Energie3(P_ Perso, int32_t Indice, int32_t IDJoueur);                         // 5/47
    void Perso_Magie2(P_ Perso, int32_t Indice, int32_t IDJoueur);                           // 5/48
    void Perso_Magie3(P_ Perso, int32_t Indice, int32_t IDJoueur);                           // 5/49
    void Perso_Moral2(P_ Perso, int32_t Indice, int32_t IDJoueur);                           // 5/50
    void Perso_Moral3(P_ Perso, int32_t Indice, int32_t IDJoueur);                           // 5/51
    void Perso_Attaque2(P_ Perso, int32_t Indice, int32_t IDJoueur);                         // 5/52
    void Perso_Defense2(P_ Perso, int32_t Indice, int32_t IDJoueur);                         // 5/53
    void Perso_Action(P_ Perso, int32_t Indice1, int32_t IDJoueur);                          // 5/54
    void Perso_Cibles1(P_ Perso, int32_t Indice1, int32_t IDJoueur);                         // 5/55
    void Perso_Cibles2(P_ Perso, int32_t Indice1, int32_t IDJoueur);                         // 5/56
    void Perso_Cibles3(P_ Perso, int32_t Indice1, int32_t IDJoueur);                         // 5/57
    void Perso_Ressources(P_ Perso, int32_t Indice1, int32_t Indice2, int32_t IDJoueur);     // 5/58
    void Perso_VieExp(P_ Perso, int32_t Indice, int32_t IDJoueur);                           // 5/59
    void Perso_EnergieExp(P_ Perso, int32_t Indice, int32_t IDJoueur);                       // 5/60
    void Perso_MagieExp(P_ Perso, int32_t Indice, int32_t IDJoueur);                         // 5/61
    void Perso_MoralExp(P_ Perso, int32_t Indice, int32_t IDJoueur);                         // 5/62
    void Perso_AttaqueExp(P_ Perso, int32_t Indice, int32_t IDJoueur);                       // 5/63
    void Perso_DefenseExp(P_ Perso, int32_t Indice, int32_t IDJoueur);                       // 5/64
    void Perso_Armure(P_ Perso, int32_t Indice, int32_t IDJoueur);                           // 5/65
    void Perso_Vitalite(P_ Perso, int32_t Indice, int32_t IDJoueur);                         // 5/66
    void Perso_Vitesse(P_ Perso, int32_t Indice, int32_t IDJoueur);                          // 5/67
    void Perso_CompetencesSpeciales(P_ Perso, int32_t Indice1, int32_t Indice2, int32_t IDJoueur);   // 5/68
    void Perso_CompetencesRessources(P_ Perso, int32_t Indice1, int32_t Indice2, int32_t IDJoueur);  // 5/69
    void Perso_CompetencesServices(P_ Perso, int32_t Indice1, int32_t Indice2, int32_t IDJoueur);    // 5/70
    void Perso_CompetencesObjets(P_ Perso, int32_t Indice1, int32_t Indice2, int32_t IDJoueur);      // 5/71
    void Perso_EffetTempNombre(P_ Perso, int32_t Indice, int32_t IDJoueur);                  // 5/72 (always to −1)
    void Perso_EffetTempNumero(P_ Perso, int32_t Indice1, int32_t Indice2, int32_t IDJoueur);        // 5/73
    void Perso_EffetTempProprietaire(P_ Perso, int32_t Indice1, int32_t Indice2, int32_t IDJoueur);  // 5/74
    void Perso_EffetRecharge(P_ Perso, int32_t Indice1, int32_t Indice2, int32_t IDJoueur);          // 5/75
    void Perso_Argent(P_ Perso, int32_t Indice, int32_t IDJoueur);                           // 5/76
    void Perso_ObjetsEquipes(P_ Perso, int32_t Indice1, int32_t Indice2, int32_t IDJoueur);  // 5/77
    void Perso_ObjetsInventaire(P_ Perso, int32_t Indice1, int32_t Indice2, int32_t IDJoueur);  // 5/78
    void Perso_EtatFabricationObjet(P_ Perso, int32_t Indice1, int32_t IDJoueur);            // 5/79
    void Perso_NumeroChef(P_ Perso, int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);  // 5/80
    void Perso_NombreSoldats(P_ Perso, int32_t Indice, int32_t IDJoueur);                    // 5/81
    void Perso_ObjetSelectionne(P_ Perso, int32_t Indice, int32_t IDJoueur);                 // 5/82
    void Perso_RessourcesSelectionnes(P_ Perso, int32_t Indice1, int32_t Indice2, int32_t IDJoueur);  // 5/83
    void Perso_Commentaires(P_ Perso, int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);    // 5/84
    void Perso_DureeResurrection(P_ Perso, int32_t Indice, int32_t IDJoueur);                // 5/85
    // 5/86: the effect of object No caused by Proprietaire, Duree added, cut to DureeMax (−1: no maximum).
    void Perso_EffetTempAjouter(int32_t NoPerso, int32_t No, int32_t Duree, int32_t DureeMax, int32_t Proprietaire,
                                int32_t IDJoueur, bool ToutJoueurs = false);
    // 5/87: the effect at position No (from 1) of character NoPerso is removed. The record also names the
    // effect (its object number and owner, read from the character when the position still holds it), so
    // that a client whose own countdown removed it first removes nothing else.
    void Perso_EffetTempSupprimer(int32_t NoPerso, int32_t No, int32_t IDJoueur, bool ToutJoueurs = false);
    void Perso_EffetTempSupprimer(int32_t NoPerso, int32_t No, int16_t Numero, int32_t Proprietaire,
                                  int32_t IDJoueur, bool ToutJoueurs = false);
    void Perso_Actualiser(int32_t Indice, int32_t IDJoueur);                                 // 5/88
    void Perso_ActualiserBonus(int32_t Indice, int32_t IDJoueur);                            // 5/89
    void Perso_EffetTempDuree(P_ Perso, int32_t Indice1, int32_t Indice2, int32_t IDJoueur); // 5/90
    void Perso_EffetRechargeAjouter(int32_t NoPerso, int32_t No, int32_t Duree, int32_t IDJoueur,
                                    bool ToutJoueurs = false);                               // 5/91
    void Perso_EffetRechargeSupprimer(int32_t NoPerso, int32_t No, int32_t IDJoueur, bool ToutJoueurs = false);  // 5/92
    void Perso_Definir_ApparenceDecalage(P_ Perso, int32_t Indice1, int32_t Indice2, int32_t IDJoueur,
                                         bool ToutJoueurs = false);                          // 5/93
    void Perso_Definir_ApparenceAvantPlan(P_ Perso, int32_t Indice1, int32_t Indice2, int32_t IDJoueur,
                                          bool ToutJoueurs = false);                         // 5/94
    void Perso_IA(P_ Perso, int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);     // 5/95
    void Perso_AttaqueRecharge(P_ Perso, int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);  // 5/96
    // To a player's client, about its own characters and their soldiers only.
    void Perso_IA_Ordre(P_ Perso, int32_t Indice, int32_t IDJoueur);     // 5/98
    void Perso_ChefDecalage(P_ Perso, int32_t Indice, int32_t IDJoueur);  // 5/99
    void Perso_LongueurPas(P_ Perso, int32_t Indice, int32_t IDJoueur);   // 5/100
    void Perso_Enregistrer(int32_t Indice, int32_t IDJoueur);                                // 5/97
    // Kind 6: houses (Indice = the owner's character index). Forms H (Indice, IDJoueur, ToutJoueurs) and
    // W (Indice1, Indice2, IDJoueur).
    void Maison_Type(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);            // 6/0
    void Maison_EnConstruction(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);  // 6/1
    void Maison_Positions(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);       // 6/2
    void Maison_Vie(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);             // 6/3
    void Maison_Stock(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);           // 6/4
    void Maison_StockObjet(int32_t Indice1, int32_t Indice2, int32_t IDJoueur);              // 6/5
    void Maison_Inventaire(int32_t Indice1, int32_t Indice2, int32_t IDJoueur);              // 6/6
    void Maison_Argent(int32_t Indice, int32_t IDJoueur);                                    // 6/7
    // Kind 7: castles (Indice = the fief index).
    void Chateau_Positions(int32_t Indice, int32_t IDJoueur);                                // 7/0
    void Chateau_Vie(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);            // 7/1
    void Chateau_RecuperationVie(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);  // 7/2
    void Chateau_Ressources(int32_t Indice1, int32_t Indice2, int32_t IDJoueur);             // 7/3
    // Kind 8: fiefs.
    void Fief_Nombre(int32_t IDJoueur);                                                      // 8/0
    void Fief_Peuple(int32_t Indice, int32_t IDJoueur);                                      // 8/1
    void Fief_Epoque(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);            // 8/2
    void Fief_Equipe(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);            // 8/3
    void Fief_TempsChangementEpoque(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);  // 8/4
    void Fief_NombreCitoyens(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);    // 8/5
    void Fief_Empereur(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);          // 8/6
    // Kind 9: treasure piles (Indice = the pile's position, from 1).
    void Tresor_Nombre(int32_t IDJoueur, bool ToutJoueurs = false);                          // 9/0
    void Tresor_Apparence(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);       // 9/1
    void Tresor_Positions(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);       // 9/2
    void Tresor_Ajouter(int32_t PositionX, int32_t PositionY, int32_t IDJoueur, bool ToutJoueurs = false);  // 9/3
    void Tresor_Supprimer(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);       // 9/4
    // Kind 10: decors (Indice = the decor's position, from 1).
    void Decor_Nombre(int32_t IDJoueur, bool ToutJoueurs = false);                           // 10/0
    void Decor_Nom(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);              // 10/1
    void Decor_Apparence(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);        // 10/2
    void Decor_Positions(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);        // 10/3
    void Decor_Ajouter(int16_t Categorie, int32_t X, int32_t Y, std::string_view Nom, int32_t IDJoueur,
                       bool ToutJoueurs = false);                                            // 10/4
    // 10/5: the decor at position Indice is removed. The record also names the decor (its type and
    // place, read from the list when the position still holds it); the receiver removes the decor at
    // that position when it is that one, else the first that is, else nothing.
    void Decor_Supprimer(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);
    void Decor_Supprimer(int32_t Indice, int16_t Categorie, int32_t X, int32_t Y, int32_t IDJoueur,
                         bool ToutJoueurs = false);
    // Kind 11: floating damage texts (Indice = the text's position in the server's list; not read).
    void Degat_Texte(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);            // 11/0
    void Degat_Positions(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);        // 11/1
    void Degat_Visuel(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);           // 11/2
    // The same three from the values themselves (the server's list of floating texts is the display's).
    void Degat_Texte(int32_t Indice, std::string_view Score, int32_t IDJoueur, bool ToutJoueurs = false);
    void Degat_Positions(int32_t Indice, int32_t X, int32_t Y, int32_t IDJoueur, bool ToutJoueurs = false);
    void Degat_Visuel(int32_t Indice, int32_t Couleur, bool Critique, int32_t IDJoueur, bool ToutJoueurs = false);
    // Kind 12: visual effects (Indice = the effect's position in Effets; not read).
    void Effet_Apparence(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);        // 12/0
    void Effet_Positions(int32_t Indice, int32_t IDJoueur, bool ToutJoueurs = false);        // 12/1

    // The records applied and refused by the world receivers since start (tests and tools).
    int32_t MondeAppliques() const { return mondeAppliques_; }

    // Dispatches one received record from player `expediteur` (only Message_Lire calls it). With
    // ChatSeulement (the set-up screen) only kinds 0, 1 and 2 are handled.
    void Analyser(const ostra::net::MessageReseau& message, bool ChatSeulement, int32_t expediteur);

    static constexpr int16_t Definir_CategorieCommandes() { return Commande; }

    // The server's joins in progress: the character made for each joining player, until its last
    // character message (5/89). One per player.
    const std::map<int32_t, int32_t>& JoinsEnCours() const { return joins_; }
    // The players whose character the server made (1/13) and who have not left since: each may join
    // once until it leaves (1/14, or its connection drops).
    const std::set<int32_t>& JoueursArrives() const { return joueursArrives_; }
    // The players that keep something in the server's memory (joins, window memories, gate, log).
    std::set<int32_t> JoueursConnus() const;
    // A player leaves the server's game: its join, its memories and its place in the broadcast's gate
    // go; its characters stay in the world with all they hold, nobody's, kept for it (1/14, or a drop
    // without it). A character still on its way was never in play: it is retired with nothing.
    void Quitter(int32_t IDJoueur);
    // The characters kept for players who left, until their own player's join takes one back.
    std::set<int32_t> PersosGardes() const;
    // Keeps a character for a network player who is not in the game: a loaded world's character that
    // a network player held when the world was saved waits for that player as one who left (the world
    // file names the player: EtatJeu::JoueursPersosReseau). A character without a network player is
    // the players' at the machine, and is never kept for a join. A player named by no name at all
    // (JoueurReseau{}: a character of a world saved before its network players were named) is anyone
    // joining with the character's name.
    void Garder(int32_t Indice);

    // Bounds of the broadcast's gate, in seconds: the broadcast waits at most kRetardMax for a late
    // client's end of tick, and no longer waits at all for a client silent for kSilenceMax (it is
    // waited for again from its next end of tick).
    static constexpr double kRetardMax = 0.25;
    static constexpr double kSilenceMax = 5.0;
    // A client in the game that has not ended a tick for kSilenceDeconnexion is dropped from the
    // session, and leaves the game as if it had cut its connection.
    static constexpr double kSilenceDeconnexion = 15.0;
    // Until a client ends its first tick after the world reached it, it is loading that world, which
    // takes longer than a tick on a slow or busy machine: it is dropped only after kChargementMax.
    static constexpr double kChargementMax = 120.0;
    // Refusals are logged once per peer and reason in each kDureeJournalRefus seconds, with a count.
    static constexpr double kDureeJournalRefus = 1.0;
    // Writes the counts of the refusals held back whose second has passed (each server tick does).
    void Vider_Journal_Refus();
    // Records refused since start (the tests count them).
    int32_t Refuses() const { return refuses_; }

    // ---- Joining a running game, replication memory, per-tick broadcast and window data.
    // The whole world to a joining player, in the fixed order its receivers rebuild it from (1/2). It
    // is spread over the server's ticks: this sends what the tick's budget still allows, and each
    // tick's Poursuivre_Transferts the next part, until the last record (3/3). The player takes part
    // in the broadcast's gate from then on.
    void Monde_Debut(int32_t IDJoueur);
    // Records the world transfers send in one server tick, every joining player together. A character
    // (with its house) or a fief goes whole within one tick: one larger than the budget goes alone.
    static constexpr int32_t kTransfertParTick = 16384;
    int32_t TransfertParTick = kTransfertParTick;
    // Sends the next part of every world transfer in progress (the server, once per tick, after its
    // broadcast); the next tick's budget then starts afresh.
    void Poursuivre_Transferts();
    // The players whose whole world is on its way.
    std::set<int32_t> TransfertsEnCours() const;
    // A change of a list the server announces as it happens (a character's effects, the treasure
    // piles, the decors) goes to every player, but not to a joining player whose transfer has not
    // carried that list so far: the transfer carries the element as it is when it gets there.
    // `position`: the character's index, or the pile's or decor's position from 1 (for an addition,
    // its new position); `retrait`: the pile or decor at `position` was removed. `envoi` sends the
    // announcement to (IDJoueur, ToutJoueurs).
    enum class ListeAnnoncee { Persos, Tresors, Decors };
    void Annoncer(ListeAnnoncee liste, int32_t position, bool retrait,
                  const std::function<void(int32_t IDJoueur, bool ToutJoueurs)>& envoi);
    // The local character held at Indice, sent to the server as character NumeroPerso (a joining client).
    void Perso_Envoyer(int32_t Indice, int32_t NumeroPerso, int32_t IDJoueur);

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
    void Perso_Soldats(int32_t Chef, int32_t IDJoueur);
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
    // What the file of character Indice keeps that its player's copy is told only now and then, or
    // only while it is in the open, as the server holds it now, to IDJoueur.
    void Perso_Fichier(int32_t Indice, int32_t IDJoueur);
    // The server's tick, once the commands have run: the file rows its clients asked for (1/21), each
    // answer followed by its end.
    void Repondre_Fichiers();
    // The end of the server's game, before it says so: every client in the game is told what the files
    // of its characters keep, and the requests waiting are answered.
    void Dire_Fichiers_Fin_Partie();

    // One message of the replication as its caller named it: kind, code, object (character, house or
    // fief index; a list's position from 1 for piles, decors, texts and effects), list position, addressee.
    struct Emission {
        int16_t Genre = 0;
        int16_t Code = 0;
        int32_t Indice = 0;
        int32_t Position = 0;
        int32_t IDJoueur = 0;
        bool ToutJoueurs = false;
        bool operator==(const Emission&) const = default;
    };
    // Tests: when set, every message of the world transfer, the broadcast and the window answers is
    // handed here instead of to its sender.
    std::function<void(const Emission&)> EspionEmissions;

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
    // ---- World receivers (kinds 3 to 12): each checks every index and count against this peer's world
    // before it uses it; a record that fails is logged, counted as refused, and what it set before the
    // failing step stays set.
    void Analyser_Monde(const ostra::net::MessageReseau& m, int32_t expediteur);
    void Decoder_Carte(std::string_view Carte);
    void Analyser_Ressource(const ostra::net::MessageReseau& m, int32_t expediteur);
    void Analyser_Perso(const ostra::net::MessageReseau& m, int32_t expediteur);
    void Analyser_Maison(const ostra::net::MessageReseau& m, int32_t expediteur);
    void Analyser_Chateau(const ostra::net::MessageReseau& m, int32_t expediteur);
    void Analyser_Fief(const ostra::net::MessageReseau& m, int32_t expediteur);
    void Analyser_Tresor(const ostra::net::MessageReseau& m, int32_t expediteur);
    void Analyser_Decor(const ostra::net::MessageReseau& m, int32_t expediteur);
    void Analyser_Degat(const ostra::net::MessageReseau& m, int32_t expediteur);
    void Analyser_Effet(const ostra::net::MessageReseau& m, int32_t expediteur);
    // Applies one world record (the receivers above by kind); false when it was refused.
    bool Appliquer_Monde(const ostra::net::MessageReseau& m, int32_t expediteur);
    // Sends a world code from its values through the codec.
    void EnvoyerCode(int16_t c1, int16_t c2, const ostra::net::ValeursMessage& v, int32_t IDJoueur,
                     bool ToutJoueurs = false);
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
    int32_t mondeAppliques_ = 0;
    // The last 11/0 and 12/0 added an item, which the records that follow them correct.
    bool degatAjoute_ = false;
    bool effetAjoute_ = false;
    // ---- Joining, replication memory, broadcast and window data.
    struct MemoireClient {
        std::map<int32_t, ClsComPerso> persos;
        std::map<int32_t, ClsComFief> fiefs;
        // The house and castle (IndiceMaison, IndiceChateau) each of its characters had in this client's
        // world before this reading's answer told it new ones: the client's requests read after that
        // answer were made from them (the answer reaches it at its next tick), and its windows show them.
        std::map<int32_t, std::pair<int32_t, int32_t>> lieuxAvant;
        // The characters its join's transfer made on it (their race records sent): its answers may
        // tell what it reads of them before the broadcast has told every client of them.
        std::set<int32_t> transferes;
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
    // Whether every client in the game that is not silent has ended its tick (at `maintenant`).
    bool GateOuverte(double maintenant);
    // A world transfer: the step it is at and, within the step, the next element (for the piles and
    // decors: how many were sent).
    enum EtapeTransfert : int16_t {
        TransfertOuverture, TransfertRessources, TransfertPersos, TransfertFiefs, TransfertTresorsVides,
        TransfertTresors, TransfertDecorsVides, TransfertDecors, TransfertTerrain, TransfertFin, TransfertTermine
    };
    struct Transfert {
        int16_t etape = TransfertOuverture;
        int32_t indice = 0;
    };
    // Sends what this tick's budget allows of player IDJoueur's transfer; true when it is complete.
    bool Avancer_Transfert(int32_t IDJoueur, Transfert& t);
    // The players gone from the session since the last look leave the game (a drop is a leave).
    void Constater_Departs();
    // Whether the player's own interface may show the character, house or castle of a window request.
    bool FenetreVisible(int16_t code, int32_t indice, int32_t IDJoueur) const;
    // A joining character's objects beyond what its race gives are taken back (its last message).
    void Borner_Objets_Join(int32_t indice, int32_t expediteur);
    void Vider_Journal_Refus(double maintenant);

    std::vector<ClsComPerso> memoirePersos_;
    int32_t nombreMemoirePersos_ = -1;  // −1: the count was never announced
    std::vector<ClsComFief> memoireFiefs_;
    int32_t nombreFiefsAnnonce_ = -1;
    std::map<int32_t, MemoireClient> memoiresClients_;
    std::set<int32_t> clientsEnJeu_;
    // How many characters each client in the game holds: the count when its transfer ended, then the
    // broadcast's. What is announced of a character beyond it would find none there.
    std::map<int32_t, int32_t> persosTenus_;
    // The effects and recharge delays of the characters each client in the game has just been told
    // to make (cast since they were made, they were announced to none).
    void Dire_Effets_Nouveaux(int32_t nombre);
    // The last join completed (player, character), so that its 1/17 goes to that player only.
    std::pair<int32_t, int32_t> joinTermine_{0, -1};
    // ---- Peers' over-long texts: the players already named in the log.
    std::set<int32_t> textesTropLongs_;
    // Each player's last command record refused on arrival, until its next one: the follow-up written
    // with a refused object move is refused with it (ModCommandes::Suite_Ecrite_Avec).
    std::map<int32_t, ClsCommande> commandesRefusees_;
    // Each client's command records by their numbers: the last read, the last read before the
    // queue last ran, and the last told the client (1/20).
    struct NumerosCommandes {
        int32_t lu = 0;
        int32_t execute = 0;
        int32_t dit = 0;
    };
    std::map<int32_t, NumerosCommandes> numerosCommandes_;
    // ---- Bounds of what one client may cost the server.
    std::set<int32_t> joueursArrives_;
    // What the server gave each joining character when it made it (object type, units).
    std::map<int32_t, std::map<int16_t, int32_t>> objetsDonnes_;
    // The characters of players who left, as they left them, each with the player it waits for (its
    // lobby name and installation's key; no key in a world saved before keys were kept; neither in one
    // saved before players were named). That player's join of that character name takes its own back
    // with what it holds, and gets no second start; another player's join of the same names is another
    // character.
    std::map<int32_t, JoueurReseau> gardes_;
    // Who each player whose join was taken is (its lobby name and installation's key), until it leaves:
    // a second player of the same installation is refused while the first plays, and what the player
    // leaves behind waits for it.
    std::map<int32_t, JoueurReseau> joueursReseau_;
    // The keys' fingerprints the lobby clients of this server's session told (1/19), by player, and the
    // session they were told in (ClsComReseau::SessionsCreees); a player gone from the session no
    // longer counts, and one that tells again holds its new key only.
    std::map<int32_t, std::string> clesSalon_;
    int32_t sessionClesSalon_ = -1;
    // The lobby keys (fingerprints) waiting for a silent connection of the same key to give way, by
    // player, with the time (Liens::Secondes) their wait began and their order of arrival.
    struct CleEnAttente {
        std::string cle;
        double depuis = 0;
        int64_t ordre = 0;
    };
    std::map<int32_t, CleEnAttente> clesEnAttente_;
    int64_t ordreCles_ = 0;
    // Takes lobby key Cle of player IDJoueur, or waits or refuses it (see kSilenceConnexion); false
    // while it waits.
    bool Decider_Cle_Salon(int32_t IDJoueur, const std::string& Cle, bool AttenteFinie);
    // The server drops player Autre's connection when it has been silent for kSilenceConnexion: it
    // leaves the game as if it had cut its connection. False when that connection was heard from since.
    bool Ceder_Place(int32_t Autre, int32_t Revenant);
    // Another player of the session, in the game or in its lobby, whose key's fingerprint is Cle.
    std::optional<int32_t> Joueur_Meme_Cle(const std::string& Cle, int32_t IDJoueur);
    // The joins in progress that took back a kept character (player, character): the world already
    // holds what it is, so its client's description of it changes nothing.
    std::map<int32_t, int32_t> retours_;
    // The kept character that a join of character Nom by player Joueur takes back: −1 for none, and
    // kPersoIndistinct when several characters kept without a key (a world saved before keys were
    // kept) bear its names, or several kept for no named player (a world saved before players were
    // named) bear its character's name and none is kept under its lobby name, and the server cannot
    // tell which is its own.
    static constexpr int32_t kPersoIndistinct = -2;
    int32_t Perso_Garde(const std::string& Nom, const JoueurReseau& Joueur);
    // Whether a kept character bears the join's names under another (known) key.
    bool Perso_Garde_Autre_Cle(const std::string& Nom, const JoueurReseau& Joueur) const;
    // What a join that takes its kept character back brings from its character file: what the file
    // learnt meanwhile (experience, skills, bestiary: whichever is further on, the file's or the
    // world's) and its choices (sex, looks, AI plan and script, attitude, formation). False when the
    // record is not one of those.
    bool Reprendre_Du_Fichier(const ostra::net::MessageReseau& m, int32_t expediteur);
    // The file rows asked for (1/21) that the next tick answers: player, character.
    std::set<std::pair<int32_t, int32_t>> fichiersDemandes_;
    // The players whose character is complete and who may ask for the whole world, once.
    std::set<int32_t> mondesDus_;
    // When each client in the game last ended its tick (1/3); the silent ones already named.
    std::map<int32_t, double> finsDeTick_;
    // The clients in the game that have not yet ended a tick since the world reached them.
    std::set<int32_t> chargent_;
    std::set<int32_t> silencieux_;
    // Since when the broadcast waits (−1: it does not).
    double attenteDepuis_ = -1;
    // The session's players at the last look.
    std::set<int32_t> joueursSession_;
    // The world transfers in progress, and the records they sent in this tick.
    std::map<int32_t, Transfert> transferts_;
    int32_t transfertsCeTick_ = 0;
    // A client that asked for the whole world drops the world records sent before it (the server's
    // broadcasts about what it does not hold yet) until the world's first record (3/0).
    bool mondeDemande_ = false;
    // Refusals held back: per peer and reason, when the first was logged, how many followed.
    struct RefusRetenus {
        double debut = 0;
        int32_t compte = 0;
        std::string exemple;
    };
    std::map<std::pair<int32_t, std::string>, RefusRetenus> journalRefus_;
    // The floating texts that appeared since the last broadcast that ran.
    std::vector<ostra::NombresFlottants::DegatLu> degatsEnAttente_;
};
