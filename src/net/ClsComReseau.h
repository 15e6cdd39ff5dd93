#pragma once
// The network session: one object for the whole program. It owns the network settings file "Reseau"
// and the texts "Reseau" of the language folder, the transport, the listing of sessions, the
// creation, joining and closing of a session, the local player, the table of the session's players,
// and the sending and reading of the one message record the whole network catalogue uses. The rest
// of the game reads Connecte, Serveur and Client to know whether it runs a local game, a server or a
// client, and PlayerID is the owner number of the local player's characters.
//
// The transport is made by the factory given at construction (ENet in the program, the in-process
// loopback in tests). What the session reaches of the rest of the game (the game state, the end-of-game
// flag, the set-up screen's notice list, the message log, the message catalogue) goes through Liens.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "net/MessageReseau.h"
#include "platform/network/Transport.h"

class ClsFicINI;
class ClsLangues;

namespace ostra::net {

// The application identifier of every session of the game: peers only see sessions of it.
inline constexpr std::string_view kApplicationReseau = "{7F26304A-5D74-406F-B0A9-0C78FDB6156F}";
// Raised whenever the bytes peers exchange change meaning; peers of another version are refused.
// 2: the skill records (5/68 to 5/71) carry the skill's level, no longer its value with the bonuses.
// 3: a client's command records carry their number (second index), and the server tells each client
// the number of the last one it has run (1/20).
inline constexpr uint32_t kVersionProtocole = 3;

}  // namespace ostra::net

class ClsComReseau {
public:
    // What the session reaches of the rest of the game. This base reads and sets the game in progress
    // and the end-of-game flag in the game state; every other member ends with a clear error naming
    // the part of the program it needs. The program installs its own with Brancher; tests record.
    class Liens {
    public:
        virtual ~Liens() = default;
        // ClsJeuPartie.EnCours of the game state: 0 no game, 1 starting, 2 running.
        virtual int16_t EtatPartie() const;
        // The end-of-game flag FinPartie of the game state.
        virtual bool FinPartie() const;
        virtual void DefinirFinPartie();
        // A line at the end of the set-up screen's notice list (LstMessagesInfos).
        virtual void AjouterInformation(const std::string& texte);
        // A line in the message log of local player 0.
        virtual void AjouterMessageJoueur0(const std::string& texte);
        // Hands one received record to the message catalogue (ComMessages.Analyser).
        virtual void Analyser(const ostra::net::MessageReseau& message, bool ChatSeulement, int32_t expediteur);
        // The server's answers that wait on time (ComMessages.Poursuivre_Cles_Salon), at each read.
        virtual void Poursuivre_Attentes();
        // Lets the window system handle its pending events once.
        virtual void TraiterEvenements();
        // Waits that many milliseconds (the pause of a listing); this one really sleeps.
        virtual void Pause(int32_t millisecondes);
        // Seconds on a clock that only goes forward (the limit of the log's lines about a player).
        virtual double Secondes();
    };

    // Makes the transport; nothing (with the failure filled) when it cannot be made.
    using FabriqueTransport = std::function<std::unique_ptr<ostra::Transport>(ostra::ErreurTransport&)>;

    // Reads the texts and the settings, makes the transport and enumerates its connections. A
    // transport that cannot be made is reported in a box; construction goes on without it.
    ClsComReseau(ClsFicINI& fichierIni, const ClsLangues& langues, FabriqueTransport fabrique, Liens& liens,
                 uint64_t empreinteRegles);
    ~ClsComReseau();

    int16_t ServiceProvider = 0;
    std::string NomJoueur;
    std::string NomSession;
    int32_t NombreJoueurs = 1;
    int32_t NombreJoueursMin = 1;
    int32_t NombreJoueursMax = 1;
    // Given to listings and created sessions. Nothing sets it: it is always empty, and the game has no
    // password protection.
    std::string MotDePasse;
    bool Connecte = false;
    bool Serveur = false;
    // Counts the sessions this peer created: what a server knows of a session's players ends with it
    // (another session may give the same identifiers to others).
    int32_t SessionsCreees = 0;
    bool Client = false;
    int32_t lngNumConnexions = 0;
    int16_t lngNumSession = 0;
    int16_t lngNumJoueurs = 0;
    int32_t PlayerID = 1;
    int32_t ServeurID = 0;

    void Rafraichir_Parties();
    void Rafraichir_Joueurs();
    void Afficher_Information_Reseau_PartieEnCours(int16_t EnCours);
    void Session_Creer();
    void Session_Rejoindre(int16_t Index);
    // Volontaire: the local player leaves of its own choice (the lobby's leave and close buttons); a
    // client is then told it left, not that the server is gone.
    void Session_Fermer(bool Volontaire = false);
    void Joueur_Creer(bool EstServeur);
    // The server drops a player's connection (one silent for too long): it leaves the session as if it
    // had cut it. False when this is not the server or the player is not connected.
    bool Joueur_Deconnecter(int32_t ID);
    // Sets ServeurID from the session's players (a client that joined before the player list came).
    void Identifier_Serveur();
    void Message_Envoyer(int16_t Categorie1, int16_t Categorie2, int32_t Indice1, int32_t Indice2,
                         std::string_view Var1, std::string_view Var2, int32_t IDJoueur, bool ToutJoueurs = false);
    void Message_Lire(bool ChatSeulement);

    // Messages received and sent since each was last read; reading resets it to 0.
    int32_t Definir_NombreMessagesRecus();
    int32_t Definir_NombreMessagesEmis();

    // Indexes from 1.
    std::string ServiceProvider_Nom(int16_t Index) const;
    std::string Partie_Nom(int16_t Index) const;
    int32_t Partie_NombreJoueurs(int16_t Index) const;
    int32_t Partie_NombreJoueursMax(int16_t Index) const;
    std::string Joueur_Nom(int16_t Index) const;
    // The name of the session's player of identifier ID: from the list read last, else from the
    // transport's own list now (which changes nothing here); nothing when neither holds it.
    std::optional<std::string> Joueur_Nom_ID(int32_t ID) const;
    // Whether the session holds player ID now (asked of the transport, not of the last listing).
    bool Joueur_Present(int32_t ID) const;
    // Seconds since the server last heard anything of player ID's connection (the transport's
    // keep-alive answers included); 0 on a client, or for a player not connected to it.
    double Joueur_Silence(int32_t ID) const;
    // The server took newcomer ID into its session (its installation's key, or its join): its arrival
    // is told now. A newcomer's arrival is told only once the server took it, so that a program the
    // server refuses (a second program of one installation) is told neither come nor gone; a newcomer
    // the server says nothing of (a peer of an earlier version) is told after kAttenteAdmissionMax.
    void Joueur_Admis(int32_t ID);
    static constexpr double kAttenteAdmissionMax = 10.0;
    // The server refused newcomer ID (a second program of an installation in the session): it is
    // neither told nor listed here, whatever the wait; gone, it is forgotten. A player whose arrival
    // this peer told already is left as it is (its departure will be told).
    void Joueur_Refuse(int32_t ID);
    // The refused newcomers still in the session (the server tells them to each newcomer it takes).
    std::vector<int32_t> Joueurs_Refuses() const;
    // Whether the lobby shows the player at that place of the list (from 1): the players whose arrival
    // was told, or who were there before this peer came, and not refused.
    bool Joueur_Montre(int16_t Index) const;
    int32_t Joueur_ID(int16_t Index) const;
    bool Joueur_Serveur(int16_t Index) const;

    bool Joueur_InfosAJour(int32_t ID) const;
    void Joueur_InfosAJour(int32_t ID, bool valeur);
    void Joueur_Tous_InfosAJour(bool valeur);

    // This installation's key, which tells its player apart from every other in a network game (two
    // players may keep the same lobby name and play characters of the same name): read the first time
    // it is asked from CleInstallation of Donnees/Installation.ini, a file the build never ships (so
    // that no update of the program folder reaches it); an earlier version's key, kept in the network
    // settings, is read there and moved. When neither holds one, made once from the system's random
    // source and written there. A key that does not read, or that cannot be written, is said in the
    // log: a server keeps its player's character under the key it knew. Set beforehand (tests: one
    // installation per peer), it is used as it stands.
    const std::string& Cle_Installation();
    std::string CleInstallation;
    static constexpr const char* kFichierInstallation = "Installation";
    // The server refused this program as a second one of an installation in its session: the settings
    // files this program changed (Reseau, Installation) are put back as they were before it wrote them,
    // when no other program wrote them since, and its later changes are kept in memory only. So the
    // program that plays from the folder finds its own lobby name and key at its next start.
    void Installation_Refusee();
    // The server took this program's key (in the lobby, or its join): what it kept in memory since a
    // refusal is written now, and it writes as any program again.
    void Installation_Admise();

    bool Definir_Actif() const { return actif_; }
    void Definir_Actif(bool valeur);
    void Definir_NomJoueur(std::string_view valeur);
    void Definir_NomSession(std::string_view valeur);
    void Definir_NombreJoueurs(int32_t valeur);
    void Definir_ServiceProvider(int16_t valeur);
    int32_t Definir_NumeroPort() const { return numeroPort_; }
    void Definir_NumeroPort(int32_t valeur);
    bool Definir_OuverturePort() const { return ouverturePort_; }
    void Definir_OuverturePort(bool valeur);
    const std::string& Definir_NumeroIPServeur() const { return numeroIPServeur_; }
    void Definir_NumeroIPServeur(std::string_view valeur);

    void Brancher(Liens& liens) { liens_ = &liens; }
    // The transport in use (nothing when it could not be made).
    ostra::Transport* Transport() const { return transport_.get(); }
    const ostra::IdentiteJeu& Identite() const { return identite_; }

    // Texts of the language file, as read.
    struct Textes {
        std::string NomReseau;
        std::string MessageErreurInitialisation;
        std::string MessageErreurAdresses;
        std::string MessageErreurRafraichirParties;
        std::string MessageErreurSessionCreer;
        std::string MessageErreurSessionRejoindre;
        std::string MessageJoueurConnecter;
        std::string MessageJoueurDeconnecter;
        std::string MessageServeurDebutPartie;
        std::string MessageServeurDeconnecte;
        // Refusals of a join, shown in place of the transport's own description when present.
        std::string MessageRefusVersion;
        std::string MessageRefusRegles;
        std::string MessageRefusComplet;
        // The server's refusal of a client of the same installation as another player of the session.
        std::string MessageRefusMemeInstallation;
        // The notice of a client that left the session of its own choice.
        std::string MessageSessionQuittee;
    };
    const Textes& Texte() const { return textes_; }

private:
    struct JoueurReseau {
        int32_t ID = 0;
        std::string Nom;
        bool Serveur = false;
        bool InfosAJour = false;
    };

    void Initialiser_Reseau(FabriqueTransport& fabrique);
    void Verifier_Reseau() {}
    bool Creer_Adresse();
    void Afficher_Information_Reseau(const std::string& texte);
    void Enregistrer_Parametre(std::string_view cle, std::string_view valeur);
    bool Enregistrer_Parametre(const std::string& fichier, std::string_view cle, std::string_view valeur);
    void Boite(const std::string& message, const ostra::ErreurTransport* erreur);
    // A line of the log about a record of player ID that could not be read or handled: one line per
    // player a second, the others counted; their count is written once the second is over (at the
    // next read), or at once with `toujours`.
    void Journal_Joueur(int32_t ID, const std::string& ligne);
    void Vider_Journal_Joueurs(bool toujours);

    ClsFicINI& ini_;
    std::string chemin_;
    Liens* liens_;
    Textes textes_;
    ostra::IdentiteJeu identite_;
    std::unique_ptr<ostra::Transport> transport_;
    std::vector<std::string> connexions_;
    bool adresse_ = false;
    std::vector<ostra::SessionListee> sessions_;
    std::vector<ostra::JoueurSession> enumerationJoueurs_;
    std::vector<JoueurReseau> joueurs_;
    // The arrivals of the session's players: told (or there before this peer came), listed and not
    // told yet (since when, on Liens::Secondes), and taken by the server before this peer listed them.
    std::set<int32_t> annonces_;
    std::map<int32_t, double> arrivants_;
    std::set<int32_t> admis_;
    // Refused by the server (never told nor listed), and the players there before this client came
    // (listed without a notice, so that a refusal heard later takes them off the list unsaid).
    std::set<int32_t> refuses_;
    std::set<int32_t> avantArrivee_;
    void Annoncer_Arrivee(int32_t ID);
    // What this program did to each settings file it wrote (by the file's name in the data folder):
    // the bytes before its first write (none: no file), and the bytes its last write left.
    struct TraceReglages {
        std::optional<std::string> avant;
        std::optional<std::string> apres;
    };
    std::map<std::string, TraceReglages> traces_;
    // Refused: the settings are changed in memory only; what would have been written, each key once
    // with its last value, in the order of their first change.
    bool installationRefusee_ = false;
    std::vector<std::pair<std::string, std::pair<std::string, std::string>>> retenus_;
    // The server's game state this client was last told in its session (-1: none yet).
    int16_t etatServeurDit_ = -1;
    struct JournalJoueur {
        double depuis = 0;
        int32_t retenues = 0;
        std::string derniere;
    };
    std::map<int32_t, JournalJoueur> journalJoueurs_;
    int32_t recus_ = 0;
    int32_t emis_ = 0;
    bool actif_ = false;
    int32_t numeroPort_ = 0;
    bool ouverturePort_ = false;
    std::string numeroIPServeur_;
};
