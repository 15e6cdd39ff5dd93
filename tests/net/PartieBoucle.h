#pragma once
// A network game of several peers in one process, over the in-process loopback: each peer has its own
// game state (its own world), session and message catalogue, and runs the engine's own logic tick
// (without the AI, unless a test turns the server's on: Serveur().services.ia). One state is current
// at a time; Avec runs code as one peer. The server's world is a MondeTest; a client starts with the
// rules and the one character of its set-up screen, and gets the rest by joining.
//
//     PartieBoucle partie;
//     auto& s = partie.Serveur();                 // its world: partie.monde
//     auto& a = partie.NouveauClient("Anne");     // in the lobby
//     ASSERT_TRUE(partie.Rejoindre(a));           // the server reads and sends during the client's waits
//     partie.Tick();                              // one tick of the server, then of each client
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "MondeTest.h"
#include "config/ClsFicINI.h"
#include "config/ClsLangues.h"
#include "net/ClsComMessages.h"
#include "net/ClsComReseau.h"
#include "net/ModPartieReseau.h"
#include "engine/state/EtatJeu.h"
#include "engine/loop/TickJeu.h"
#include "platform/network/TransportBoucle.h"

class PartieBoucle {
public:
    // The catalogue's links of a peer: the real world transfer, window answers and receivers; the
    // join's waits let the server read (it would in its own process).
    struct LiensPair : ClsComMessages::Liens {
        std::function<void()> pendantAttente;
        double horloge = 0;
        double Secondes() override { return horloge += 0.01; }
        void TraiterEvenements() override {
            if (pendantAttente) pendantAttente();
        }
    };
    // The session's links of a peer: every record to its catalogue, counted with its size on the wire.
    struct LiensSession : ClsComReseau::Liens {
        ClsComMessages* catalogue = nullptr;
        int64_t octetsRecus = 0;
        int64_t messagesRecus = 0;
        std::vector<std::string> informations;
        void AjouterInformation(const std::string& texte) override { informations.push_back(texte); }
        void AjouterMessageJoueur0(const std::string& texte) override { informations.push_back(texte); }
        void TraiterEvenements() override {}
        void Pause(int32_t millisecondes) override {
            if (dormir) std::this_thread::sleep_for(std::chrono::milliseconds(millisecondes));
        }
        bool dormir = false;
        // The session's clock (a newcomer's wait for the server's word): the test's when set (0 or
        // more), else the steady clock.
        double horloge = -1;
        double Secondes() override { return horloge >= 0 ? horloge : ClsComReseau::Liens::Secondes(); }
        void Analyser(const ostra::net::MessageReseau& m, bool ChatSeulement, int32_t expediteur) override;
        void Poursuivre_Attentes() override {
            if (catalogue) catalogue->Poursuivre_Cles_Salon();
        }
    };
    // The engine's services of a peer: no AI (the game's own AI tick when a test sets `ia`), no fief
    // upkeep, no scenario script; the information windows its local players have open (none unless a
    // test opens some).
    struct Services : TickJeu::Services {
        void Actualiser_IA() override {
            if (ia) TickJeu::Services::Actualiser_IA();
        }
        bool ia = false;
        void Actualiser_Fiefs() override {}
        void Script_Jouer() override {}
        ModPartieReseau::FenetresOuvertes Fenetres_Ouvertes(int16_t) const override { return fenetres; }
        ModPartieReseau::FenetresOuvertes fenetres;
    };
    struct Pair {
        std::string nom;
        bool enJeu = false;
        ClsFicINI ini;
        ClsLangues langues{ini};
        LiensSession liensSession;
        LiensPair liensMessages;
        Services services;
        ostra::Transport* transport = nullptr;
        std::unique_ptr<TickJeu> tick;
        EtatJeu* etatBrut = nullptr;
        std::unique_ptr<EtatJeu> etat;  // held here while another peer is current
        EtatJeu& Etat() { return *etatBrut; }
        int32_t Id() const { return etatBrut->Reseau->PlayerID; }
    };

    explicit PartieBoucle(int32_t largeur = 32, int32_t hauteur = 24);
    // The same game over another transport (ENet on 127.0.0.1 in the benchmarks): `fabrique` makes each
    // peer's transport, `regler` sets a peer's session (its port, the server's address) before the
    // server creates it or a client lists it; a client lists again until it finds the session.
    using FabriqueTransport = std::function<std::unique_ptr<ostra::Transport>()>;
    using ReglageSession = std::function<void(ClsComReseau&, bool serveur)>;
    PartieBoucle(int32_t largeur, int32_t hauteur, FabriqueTransport fabrique, ReglageSession regler,
                 const std::function<void(DossierTest&)>& donnees = {});
    // The same game on the test's own data: `donnees` changes the program folder's copy that every
    // peer reads its rules from.
    PartieBoucle(int32_t largeur, int32_t hauteur, const std::function<void(DossierTest&)>& donnees);
    ~PartieBoucle();
    PartieBoucle(const PartieBoucle&) = delete;
    PartieBoucle& operator=(const PartieBoucle&) = delete;

    ostra::ReseauBoucle reseau;
    MondeTest monde;

    Pair& Serveur() { return *pairs_.front(); }
    // A client that joined the server's session and waits in the lobby with a character of race 0
    // named `nom`, its lobby name `nom` too. It is an installation of the game with a key of its own
    // (ClsComReseau::Cle_Installation): by default the one of the earlier clients of that lobby name
    // (a player coming back from its own machine), else a new one; `cle` sets it ("" for the default).
    Pair& NouveauClient(const std::string& nom, const std::string& cle = {});
    // The key a client of lobby name `nom` has (after its first NouveauClient).
    std::string Cle(const std::string& nom) const;
    // The client's set-up screen loads the character file `fichier` into its character, before it
    // joins; false when the file cannot be read.
    bool Charger_Fichier(Pair& client, const std::string& fichier);
    // Runs the client's join (its world building); at each step of the client's waits the server reads
    // and sends the next part of the world, or pendantRejoindre runs when it is set (whole ticks of
    // the game, say).
    bool Rejoindre(Pair& client);
    std::function<void()> pendantRejoindre;
    // Runs f as peer p (its state current).
    void Avec(Pair& p, const std::function<void()>& f);
    // One logic tick of the server, then of each client in the game.
    void Tick();
    const std::vector<std::unique_ptr<Pair>>& Pairs() const { return pairs_; }

private:
    void Brancher(Pair& p, EtatJeu& e, bool serveur);

    std::map<std::string, std::string> cles_;  // lobby name → the key of its clients
    FabriqueTransport fabrique_;
    ReglageSession regler_;
    std::vector<std::unique_ptr<Pair>> pairs_;
    Pair* courant_ = nullptr;
};

// The differences between the replicated parts of two worlds, one line each ("Persos(3).PositionX 12
// 14"); empty when they agree. Characters: what the broadcast and the transfer carry; `proches` adds
// the window data of the characters listed (a client's own) and the money in their houses.
std::vector<std::string> DifferencesMondes(EtatJeu& serveur, EtatJeu& client, const std::vector<int32_t>& proches = {});
