// Two processes meet in the network lobby over ENet on 127.0.0.1 and start a network game.
//
//     reseau_duo [PORT]            the server here, the client in a child process; exit 0 when both did
//     reseau_duo client PORT       the client alone (what the child runs)
//
// The server creates its session, waits for the client, answers its chat and its lobby requests with
// the mode and state, then starts its game; the client lists the sessions on 127.0.0.1, joins, chats,
// waits in its lobby until the server's game runs, then joins it: its character is made on the server,
// handed over and completed there, then the whole world is sent, received and applied. Each prints
// what it went through; the first failure ends it with a line saying what.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "MondeTest.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "engine/state/ApparencesPersos.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuFief.h"
#include "net/ClsComMessages.h"
#include "net/ClsComReseau.h"
#include "net/LiensReseauEnregistreur.h"
#include "net/ModPartieReseau.h"
#include "platform/network/TransportENet.h"

extern char** environ;

namespace {

using ostra::net::MessageReseau;
using Horloge = std::chrono::steady_clock;

std::string g_role = "serveur";

void Dire(const std::string& ligne) { std::cout << g_role << " : " << ligne << std::endl; }
[[noreturn]] void Echec(const std::string& ligne) {
    std::cout << g_role << " : ÉCHEC : " << ligne << std::endl;
    std::exit(1);
}

// The session hands every record to the game state's catalogue, and really sleeps in a listing.
struct LiensSession : LiensReseauEnregistreur {
    void Analyser(const MessageReseau& m, bool ChatSeulement, int32_t expediteur) override {
        ClsComReseau::Liens::Analyser(m, ChatSeulement, expediteur);
    }
};

// The catalogue's links: the real join and world transfer; the tool notes the world records applied.
struct LiensCatalogue : ClsComMessages::Liens {
    std::vector<std::string> chats;
    int32_t mondeRecu = 0;
    void AjouterChat(const std::string& ligne) override {
        Dire("discussion reçue " + ligne);
        chats.push_back(ligne);
    }
    void Analyser_Monde(const MessageReseau& m) override {
        ++mondeRecu;
        if (m.Categorie1 == 5 && m.Categorie2 == 89) Dire("personnage " + std::to_string(m.Indice1) + " complet");
        if (m.Categorie1 == 3 && m.Categorie2 == 3) Dire("fin du terrain reçue");
    }
    void Compter_Citoyens() override {}
    void TraiterEvenements() override { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }
};

// The display's picture catalogues, which a server completing a joining character asks for its looks.
struct Apparences : ostra::ApparencesPersos {
    std::string Tirer_Apparence_Au_Hasard(const std::string&, const ClsJeuParam&, bool) override { return {}; }
    int16_t Charger_Hero(const std::string&, bool) override { return 0; }
    void Tirer_Apparence_Au_Hasard(ClsJeuPerso&, const ClsJeuParam&) override {}
    void Definir_Indices(ClsJeuPerso&) override {}
};

struct Pair {
    MondeTest monde{20, 15};
    ClsFicINI ini;
    ClsLangues langues{ini};
    LiensSession liens;
    LiensCatalogue lc;

    Pair(const std::string& nom, int32_t port, const std::string& adresse) {
        liens.dormir = true;
        const int32_t fief = monde.Fief();
        monde.Perso(0, 64, 64, fief);
        auto& e = monde.Etat();
        e.AffApparences = std::make_unique<Apparences>();
        e.Persos(0).Nom = nom;
        e.Reseau = std::make_unique<ClsComReseau>(
            ini, langues,
            [](ostra::ErreurTransport&) { return std::unique_ptr<ostra::Transport>(std::make_unique<ostra::TransportENet>()); },
            liens, 7);
        e.ComMessages = std::make_unique<ClsComMessages>(*e.Reseau, lc);
        auto& r = *e.Reseau;
        r.NomJoueur = nom;
        r.NomSession = "Duo";
        r.NombreJoueurs = 4;
        r.Definir_NumeroIPServeur(adresse);
        r.Definir_NumeroPort(port);
        r.Definir_OuverturePort(true);
    }
    ~Pair() {
        auto& e = monde.Etat();
        if (e.Reseau && e.Reseau->Connecte) e.Reseau->Session_Fermer(true);
        e.ComMessages.reset();
        e.Reseau.reset();
    }
};

template <class F>
bool Jusqua(double secondes, F fini, const std::function<void()>& tour) {
    const auto fin = Horloge::now() + std::chrono::duration<double>(secondes);
    while (!fini()) {
        if (Horloge::now() > fin) return false;
        tour();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

int Serveur(int32_t port) {
    Pair p("Serveur", port, "");
    auto& e = p.monde.Etat();
    auto& r = *e.Reseau;
    r.Session_Creer();
    if (!r.Serveur) Echec("session non créée");
    Dire("session créée sur le port " + std::to_string(port));
    const auto salon = [&] {
        r.Message_Lire(true);
        r.Rafraichir_Joueurs();
    };
    if (!Jusqua(20, [&] { return r.lngNumJoueurs == 2 && !p.lc.chats.empty(); }, salon)) Echec("le client n'est pas venu");
    Dire("joueurs : " + r.Joueur_Nom(1) + ", " + r.Joueur_Nom(2));
    e.ComMessages->MessageChat("<Serveur> bienvenue");
    // The server presses "Jouer": its game runs, in the mode it chose.
    e.Partie->IndiceMode = 2;
    e.Partie->EnCours = ClsJeuPartie::EnJeu;
    Dire("partie commencée");
    const int32_t avant = e.Persos.Nombre();
    // Its game's ticks read everything, until the client has joined and gone.
    bool arrive = false;
    const bool fini = Jusqua(
        30, [&] { return arrive && r.lngNumJoueurs == 1; },
        [&] {
            r.Message_Lire(false);
            r.Rafraichir_Joueurs();
            r.Joueur_Tous_InfosAJour(false);
            if (e.Persos.Nombre() == avant + 1 && e.ComMessages->JoinsEnCours().empty()) arrive = true;
        });
    if (!fini) Echec("le client n'a pas rejoint la partie puis quitté");
    const ClsJeuPerso& nouveau = e.Persos(avant);
    Dire("personnage " + std::to_string(avant) + " du joueur " + std::to_string(nouveau.Joueur));
    if (e.ComMessages->Refuses() != 0) Echec(std::to_string(e.ComMessages->Refuses()) + " messages refusés");
    Dire("réussi");
    return 0;
}

int Client(int32_t port) {
    g_role = "client";
    Pair p("Anne", port, "127.0.0.1");
    auto& e = p.monde.Etat();
    auto& r = *e.Reseau;
    if (!Jusqua(10, [&] { return r.lngNumSession > 0; }, [&] { r.Rafraichir_Parties(); })) Echec("aucune session listée");
    Dire("session listée : " + r.Partie_Nom(1) + " (" + std::to_string(r.Partie_NombreJoueurs(1)) + "/" +
         std::to_string(r.Partie_NombreJoueursMax(1)) + ")");
    r.Session_Rejoindre(0);
    if (!r.Client) Echec("session non rejointe");
    e.ComMessages->MessageChat("<Anne> bonjour");
    // The lobby: the client's play button waits for the server's game.
    e.Partie->EnCours = ClsJeuPartie::Arretee;
    const bool pret = Jusqua(
        20, [&] { return e.Partie->EnCours == ClsJeuPartie::EnJeu && !p.lc.chats.empty(); },
        [&] {
            e.ComMessages->Infos_Partie(r.PlayerID);
            r.Message_Lire(true);
            r.Rafraichir_Joueurs();
        });
    if (!pret) Echec("la partie du serveur n'a pas commencé");
    if (e.Partie->IndiceMode != 2) Echec("le mode du serveur n'est pas arrivé");
    Dire("la partie du serveur a commencé, mode " + std::to_string(e.Partie->IndiceMode));
    // "Jouer": the join.
    if (!ModPartieReseau::Rejoindre_Partie()) Echec("le serveur n'a pas pris le personnage");
    if (!e.ComMessages->ChargementTermine) Echec("le monde n'est pas arrivé");
    // The whole world came: the server's two characters (its own and this one), its fief, its grid.
    if (e.Persos.Nombre() != 2 || e.Fiefs.Nombre() != 1) Echec("le monde reçu n'est pas celui du serveur");
    if (e.Persos(e.NumeroPersoJoueur).Nom != "Anne") Echec("le personnage reçu n'est pas le sien");
    Dire("partie rejointe avec le personnage " + std::to_string(e.NumeroPersoJoueur) + " (" +
         std::to_string(p.lc.mondeRecu) + " messages du monde)");
    r.Session_Fermer(true);
    Dire("réussi");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "client") return Client(std::atoi(argv[2]));
    const int32_t port = argc >= 2 ? std::atoi(argv[1]) : 40000 + static_cast<int32_t>(getpid() % 20000);
    const std::string texte = std::to_string(port);
    char* args[] = {argv[0], const_cast<char*>("client"), const_cast<char*>(texte.c_str()), nullptr};
    pid_t enfant = 0;
    if (posix_spawn(&enfant, "/proc/self/exe", nullptr, nullptr, args, environ) != 0) Echec("client non lancé");
    int resultat = 1;
    try {
        resultat = Serveur(port);
    } catch (const std::exception& ex) {
        std::cout << "serveur : ÉCHEC : " << ex.what() << std::endl;
    }
    int etat = 0;
    waitpid(enfant, &etat, 0);
    const bool clientReussi = WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
    if (!clientReussi) std::cout << "serveur : le client a échoué" << std::endl;
    return resultat == 0 && clientReussi ? 0 : 1;
}
