// Three processes over ENet on 127.0.0.1: a server playing its game, an honest client that joins and
// plays, and a hostile client that joins too, then attacks the server one way after another.
//
//     reseau_trio [PORT]                  runs the three, then judges; exit 0 when the honest client
//                                         played on through every attack
//     reseau_trio serveur|honnete|hostile PORT   one of them alone (what the children run)
//     reseau_trio mesure [PORT]           the join of a 256 × 256 world by one client, timed: the time
//                                         to its first frame and the server's longest tick meanwhile
//
// The attacks: the whole world asked twenty times, the join repeated, window data about the honest
// player's character, a flood of chat lines (too long, then too many), twenty thousand refused
// records, a silence of six seconds without ending its ticks, then a cut connection without a leave.
// It fails when the honest client misses the server's updates for more than 20 server ticks (a second
// of the server's game), the two worlds differ at the end, or the server's log grows by more than five
// lines a second on average. These hold whatever the machine's speed: the server's ticks are counted
// (one of its characters walks one pixel a tick, so that each update the honest client gets tells the
// server's tick), and the log is bounded per second of the clock it is written by. With
// RESEAU_TRIO_TEMPS=1 in the environment it also judges real times, which a loaded machine stretches:
// it fails when the honest client's updates stop for more than a second of real time or a server tick
// lasts more than 100 ms.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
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
#include "net/MessageReseau.h"
#include "net/ModPartieReseau.h"
#include "platform/network/TransportENet.h"

extern char** environ;

namespace {

using ostra::net::MessageReseau;
using Horloge = std::chrono::steady_clock;

constexpr double kDuree = 24;        // seconds the server plays
constexpr double kCalme = 4;         // the last seconds: nothing moves, the worlds settle
constexpr double kPeriode = 0.05;    // a logic tick
// The server's character 1 walks down one pixel a tick from this row until the calm: its row tells
// the honest client the server's tick of each update.
constexpr int32_t kLigneHorloge = 88;
constexpr int64_t kTicksSansNouvellesMax = 20;

// Whether real times are judged too (a quiet machine).
bool JugerTemps() {
    const char* v = std::getenv("RESEAU_TRIO_TEMPS");
    return v != nullptr && std::string(v) == "1";
}

std::string g_role = "trio";
const Horloge::time_point g_debut = Horloge::now();

double Depuis() { return std::chrono::duration<double>(Horloge::now() - g_debut).count(); }
void Dire(const std::string& ligne) {
    std::cout << g_role << " : " << ligne << " (" << std::to_string(Depuis()).substr(0, 5) << " s)" << std::endl;
}
[[noreturn]] void Echec(const std::string& ligne) {
    std::cout << g_role << " : ÉCHEC : " << ligne << std::endl;
    std::exit(1);
}

struct LiensSession : LiensReseauEnregistreur {
    void Analyser(const MessageReseau& m, bool ChatSeulement, int32_t expediteur) override {
        ClsComReseau::Liens::Analyser(m, ChatSeulement, expediteur);
    }
};

struct LiensCatalogue : ClsComMessages::Liens {
    int64_t mondeRecu = 0;
    int32_t indiceRecu = -1;
    void AjouterChat(const std::string&) override {}
    void Analyser_Monde(const MessageReseau&) override { ++mondeRecu; }
    void Perso_Envoyer(int32_t Indice, int32_t NumeroPerso, int32_t IDJoueur) override {
        indiceRecu = NumeroPerso;
        ClsComMessages::Liens::Perso_Envoyer(Indice, NumeroPerso, IDJoueur);
    }
    void Compter_Citoyens() override {}
    void TraiterEvenements() override { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }
};

struct Apparences : ostra::ApparencesPersos {
    std::string Tirer_Apparence_Au_Hasard(const std::string&, const ClsJeuParam&, bool) override { return {}; }
    int16_t Charger_Hero(const std::string&, bool) override { return 0; }
    void Tirer_Apparence_Au_Hasard(ClsJeuPerso&, const ClsJeuParam&) override {}
    void Definir_Indices(ClsJeuPerso&) override {}
};

// The side of the world in cells (256 for the measure of a join).
int32_t g_cote = 64;

struct Pair {
    MondeTest monde{g_cote, g_cote == 64 ? 48 : g_cote};
    ClsFicINI ini;
    ClsLangues langues{ini};
    LiensSession liens;
    LiensCatalogue lc;
    ostra::TransportENet* transport = nullptr;

    Pair(const std::string& nom, int32_t port, const std::string& adresse) {
        liens.dormir = true;
        const int32_t fief = monde.Fief();
        for (int i = 0; i < 6; ++i) monde.Perso(0, 64 + 40 * i, 64 + 24 * (i % 3), fief);
        auto& e = monde.Etat();
        e.AffApparences = std::make_unique<Apparences>();
        e.Persos(0).Nom = nom;
        e.Reseau = std::make_unique<ClsComReseau>(
            ini, langues,
            [this](ostra::ErreurTransport&) {
                ostra::OptionsENet o;
                o.relayable = &ostra::net::RelaisEntrePairs;
                auto t = std::make_unique<ostra::TransportENet>(std::move(o));
                transport = t.get();
                return std::unique_ptr<ostra::Transport>(std::move(t));
            },
            liens, 7);
        e.ComMessages = std::make_unique<ClsComMessages>(*e.Reseau, lc);
        auto& r = *e.Reseau;
        r.NomJoueur = nom;
        r.NomSession = "Trio";
        r.NombreJoueurs = 4;
        r.Definir_NumeroIPServeur(adresse);
        r.Definir_NumeroPort(port);
        r.Definir_OuverturePort(true);
    }
    EtatJeu& E() { return monde.Etat(); }
};

template <class F>
bool Jusqua(double secondes, F fini, const std::function<void()>& tour) {
    const double fin = Depuis() + secondes;
    while (!fini()) {
        if (Depuis() > fin) return false;
        tour();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// What both worlds must agree on at the end: every character's race, place and name.
std::string Empreinte(EtatJeu& e) {
    std::ostringstream o;
    o << e.Persos.Nombre() << "/" << e.Fiefs.Nombre();
    uint64_t h = 1469598103934665603ull;
    for (const auto& p : e.Persos) {
        for (const auto v : {static_cast<int64_t>(p.Race), static_cast<int64_t>(p.PositionX), static_cast<int64_t>(p.PositionY)})
            h = (h ^ static_cast<uint64_t>(v)) * 1099511628211ull;
        for (const char c : p.Nom) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    o << "/" << h;
    return o.str();
}

// A client from the lobby to the server's running game.
void Salon(Pair& p) {
    auto& e = p.E();
    auto& r = *e.Reseau;
    if (!Jusqua(10, [&] { return r.lngNumSession > 0; }, [&] { r.Rafraichir_Parties(); })) Echec("aucune session listée");
    r.Session_Rejoindre(0);
    if (!r.Client) Echec("session non rejointe");
    e.Partie->EnCours = ClsJeuPartie::Arretee;
    const bool pret = Jusqua(
        20, [&] { return e.Partie->EnCours == ClsJeuPartie::EnJeu; },
        [&] {
            e.ComMessages->Infos_Partie(r.PlayerID);
            r.Message_Lire(true);
            r.Rafraichir_Joueurs();
        });
    if (!pret) Echec("la partie du serveur n'a pas commencé");
}

int Serveur(int32_t port) {
    g_role = "serveur";
    Pair p("Serveur", port, "");
    auto& e = p.E();
    auto& r = *e.Reseau;
    r.Session_Creer();
    if (!r.Serveur) Echec("session non créée");
    e.Partie->IndiceMode = 2;
    e.Partie->EnCours = ClsJeuPartie::EnJeu;
    Dire("partie commencée sur le port " + std::to_string(port));
    double plusLong = 0;
    double plusLongTout = 0;
    double plusLongTransfert = 0;
    int32_t ticksTransfert = 0;
    double quand = 0;
    int64_t tick = 0;
    while (Depuis() < kDuree) {
        const double debut = Depuis();
        const bool transfert = !e.ComMessages->TransfertsEnCours().empty();
        ModPartieReseau::Echanges_Tick();
        // The server's own characters walk to and fro until the calm at the end.
        if (Depuis() < kDuree - kCalme) {
            for (int32_t i = 1; i < 6 && i < e.Persos.Nombre(); ++i) e.Persos(i).PositionX += (tick / 20) % 2 ? -1 : 1;
            if (e.Persos.Nombre() > 1) e.Persos(1).PositionY = kLigneHorloge + static_cast<int32_t>(tick);
        }
        ModPartieReseau::Fin_Tick_Serveur();
        ++tick;
        const double duree = Depuis() - debut;
        if (debut > 3 && duree > plusLong) {  // the ticks of the game, not of its start
            plusLong = duree;
            quand = debut;
        }
        plusLongTout = std::max(plusLongTout, duree);
        // The ticks that send a part of a world (the first part goes with the request, the others with
        // the ticks that follow).
        if (transfert || !e.ComMessages->TransfertsEnCours().empty()) {
            plusLongTransfert = std::max(plusLongTransfert, duree);
            ++ticksTransfert;
        }
        if (duree < kPeriode) std::this_thread::sleep_for(std::chrono::duration<double>(kPeriode - duree));
    }
    Dire("empreinte " + Empreinte(e));
    Dire("tick le plus long " + std::to_string(static_cast<int>(plusLong * 1000)) + " ms, à " +
         std::to_string(quand).substr(0, 5) + " s");
    Dire("tick le plus long de toute la partie " + std::to_string(static_cast<int>(plusLongTout * 1000)) + " ms");
    Dire("tick le plus long pendant l'envoi d'un monde " + std::to_string(static_cast<int>(plusLongTransfert * 1000)) +
         " ms (" + std::to_string(ticksTransfert) + " ticks)");
    Dire("refus " + std::to_string(e.ComMessages->Refuses()));
    r.Session_Fermer(true);
    return !JugerTemps() || plusLong <= 0.1 ? 0 : 1;
}

int Honnete(int32_t port) {
    g_role = "honnete";
    Pair p("Anne", port, "127.0.0.1");
    auto& e = p.E();
    auto& r = *e.Reseau;
    Salon(p);
    const double avantJoin = Depuis();
    if (!ModPartieReseau::Rejoindre_Partie()) Echec("le serveur n'a pas pris le personnage");
    Dire("partie rejointe avec le personnage " + std::to_string(e.NumeroPersoJoueur) + " en " +
         std::to_string(static_cast<int>((Depuis() - avantJoin) * 1000)) + " ms");
    double dernier = Depuis();
    double plusLongue = 0;
    int64_t recus = p.lc.mondeRecu;
    // The server's tick of the last update, and the most ticks between two.
    int64_t tickServeur = -1;
    int64_t plusDeTicks = 0;
    std::string empreinte;
    while (r.Connecte && Depuis() < kDuree + 5) {
        const double debut = Depuis();
        ModPartieReseau::Echanges_Tick();
        if (p.lc.mondeRecu != recus) {
            recus = p.lc.mondeRecu;
            if (debut < kDuree - kCalme) plusLongue = std::max(plusLongue, debut - dernier);
            dernier = debut;
        }
        if (e.Persos.Nombre() > 1) {
            const int64_t t = e.Persos(1).PositionY - kLigneHorloge;
            if (t > tickServeur) {
                if (tickServeur >= 0) plusDeTicks = std::max(plusDeTicks, t - tickServeur);
                tickServeur = t;
            }
        }
        empreinte = Empreinte(e);
        std::this_thread::sleep_for(std::chrono::duration<double>(kPeriode));
    }
    Dire("empreinte " + empreinte);
    Dire("plus longue attente " + std::to_string(static_cast<int>(plusLongue * 1000)) + " ms");
    Dire("ticks du serveur sans nouvelles au plus " + std::to_string(plusDeTicks) + " (jusqu'au tick " +
         std::to_string(tickServeur) + ")");
    if (tickServeur < 100 || plusDeTicks > kTicksSansNouvellesMax) return 1;
    return !JugerTemps() || plusLongue <= 1.0 ? 0 : 1;
}

int Hostile(int32_t port) {
    g_role = "hostile";
    Pair p("Hector", port, "127.0.0.1");
    auto& e = p.E();
    auto& r = *e.Reseau;
    auto& m = *e.ComMessages;
    Salon(p);
    const int32_t moi = r.PlayerID;
    const auto envoyer = [&](const MessageReseau& x, int32_t a) {
        r.Message_Envoyer(x.Categorie1, x.Categorie2, x.Indice1, x.Indice2, x.Var1, x.Var2, a, a == 0);
    };
    // Ticks of a client that ends each of them, for `secondes`.
    const auto jouer = [&](double secondes) {
        const double fin = Depuis() + secondes;
        while (r.Connecte && Depuis() < fin) {
            r.Message_Lire(false);
            m.Infos_Monde_Encours(moi);
            std::this_thread::sleep_for(std::chrono::duration<double>(kPeriode));
        }
    };
    // Its own join, by hand: the character the server makes, its last message, then the world.
    m.AttenteIndicePerso = true;
    p.lc.indiceRecu = -1;
    m.Infos_Perso_IndiceNouveau("Hector", moi);
    if (!Jusqua(10, [&] { return p.lc.indiceRecu >= 0; }, [&] { r.Message_Lire(false); })) Echec("pas de personnage");
    m.ArriveeEnCours = false;
    Dire("attaque : le monde entier vingt fois");
    for (int i = 0; i < 20; ++i) m.Infos_Monde(moi);
    jouer(1.5);
    Dire("attaque : l'arrivée répétée");
    for (int i = 0; i < 200; ++i) m.Infos_Perso_IndiceNouveau("Hector", moi);
    jouer(1);
    Dire("attaque : les fenêtres des autres");
    for (int i = 0; i < 50; ++i)
        for (int32_t k = 0; k < 12; ++k)
            for (const int16_t code : {4, 5, 8, 16}) envoyer({1, code, k, moi, "", ""}, r.ServeurID);
    jouer(1);
    Dire("attaque : les lignes de discussion");
    for (int i = 0; i < 1000; ++i) envoyer({0, 0, 0, 0, std::string(8000, 'x'), ""}, 0);
    for (int i = 0; i < 2000; ++i) envoyer({0, 0, 0, 0, "<Hector> encore", ""}, 0);
    jouer(2);
    Dire("attaque : vingt mille refus");
    for (int i = 0; i < 20000; ++i) envoyer({13, 0, i % 6, 0, "10", "10"}, r.ServeurID);
    jouer(2);
    Dire("attaque : le silence");
    const double fin = Depuis() + 6;
    while (r.Connecte && Depuis() < fin) {
        r.Message_Lire(false);
        std::this_thread::sleep_for(std::chrono::duration<double>(kPeriode));
    }
    jouer(1);
    Dire("attaque : la coupure sans départ");
    if (p.transport) p.transport->Couper();
    return 0;
}

pid_t Lancer(char* programme, const char* role, const std::string& port, const std::string& sortie) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, (sortie + ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, (sortie + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    char* args[] = {programme, const_cast<char*>(role), const_cast<char*>(port.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, args, environ) != 0) Echec(std::string(role) + " non lancé");
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

std::string Lire(const std::string& chemin) {
    std::ifstream f(chemin);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string Valeur(const std::string& sortie, const std::string& cle) {
    const size_t i = sortie.find(cle);
    if (i == std::string::npos) return {};
    const size_t debut = i + cle.size();
    const std::string ligne = sortie.substr(debut, sortie.find('\n', debut) - debut);
    return ligne.substr(0, ligne.find(" ("));  // without the time the line was said at
}

}  // namespace

int main(int argc, char** argv) {
    if (const char* cote = std::getenv("RESEAU_TRIO_COTE")) g_cote = std::max(16, std::atoi(cote));
    if (argc >= 3 && std::string(argv[1]) != "mesure") {
        const std::string role = argv[1];
        const int32_t port = std::atoi(argv[2]);
        if (role == "serveur") return Serveur(port);
        if (role == "honnete") return Honnete(port);
        if (role == "hostile") return Hostile(port);
    }
    if (argc >= 2 && std::string(argv[1]) == "mesure") {
        // Both children learn the world's side from the environment.
        const int32_t port = argc >= 3 ? std::atoi(argv[2]) : 40000 + static_cast<int32_t>(getpid() % 20000);
        setenv("RESEAU_TRIO_COTE", "256", 1);
        const std::string texte = std::to_string(port);
        const std::string dossier = "reseau_mesure_" + texte;
        const pid_t serveur = Lancer(argv[0], "serveur", texte, dossier + "_serveur");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const pid_t honnete = Lancer(argv[0], "honnete", texte, dossier + "_honnete");
        int etat = 0;
        waitpid(serveur, &etat, 0);
        waitpid(honnete, &etat, 0);
        std::cout << Lire(dossier + "_serveur.out") << Lire(dossier + "_honnete.out");
        return 0;
    }
    const int32_t port = argc >= 2 ? std::atoi(argv[1]) : 40000 + static_cast<int32_t>(getpid() % 20000);
    const std::string texte = std::to_string(port);
    const std::string dossier = "reseau_trio_" + texte;
    const pid_t serveur = Lancer(argv[0], "serveur", texte, dossier + "_serveur");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const pid_t honnete = Lancer(argv[0], "honnete", texte, dossier + "_honnete");
    const pid_t hostile = Lancer(argv[0], "hostile", texte, dossier + "_hostile");
    int etats[3] = {};
    waitpid(serveur, &etats[0], 0);
    waitpid(honnete, &etats[1], 0);
    waitpid(hostile, &etats[2], 0);
    bool reussi = true;
    const char* noms[3] = {"serveur", "honnete", "hostile"};
    std::string sorties[3];
    for (int i = 0; i < 3; ++i) {
        sorties[i] = Lire(dossier + "_" + noms[i] + ".out");
        std::cout << sorties[i];
        if (!WIFEXITED(etats[i]) || WEXITSTATUS(etats[i]) != 0) {
            std::cout << "trio : " << noms[i] << " a échoué" << std::endl;
            reussi = false;
        }
    }
    const std::string es = Valeur(sorties[0], "empreinte "), eh = Valeur(sorties[1], "empreinte ");
    if (es.empty() || es != eh) {
        std::cout << "trio : les mondes diffèrent (" << es << " / " << eh << ")" << std::endl;
        reussi = false;
    }
    const std::string journal = Lire(dossier + "_serveur.err");
    const auto lignes = std::count(journal.begin(), journal.end(), '\n');
    std::cout << "trio : journal du serveur " << lignes << " lignes en " << kDuree << " s" << std::endl;
    if (static_cast<double>(lignes) > 5 * kDuree) {
        std::cout << journal;
        reussi = false;
    }
    std::cout << (reussi ? "trio : réussi" : "trio : ÉCHEC") << std::endl;
    return reussi ? 0 : 1;
}
