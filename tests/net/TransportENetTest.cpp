#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Session.h"
#include <enet/enet.h>

#include "net/MessageReseau.h"
#include "platform/network/TramesENet.h"
#include "platform/network/TransportENet.h"

using essai::Pair;
using ostra::ErreurTransport;
using ostra::TransportENet;
using Peer = Pair<TransportENet>;

namespace {

// One port per test process and test, so that tests running side by side do not meet.
int32_t PortDuTest() {
    static int32_t suivant = 20000 + static_cast<int32_t>(::getpid() % 20000);
    return suivant++;
}

// Waits for what must come; the bound is far beyond what a loaded machine needs, so that only a fault
// reaches it.
bool Attendre(const std::function<bool()>& condition, int millisecondes = 30000) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(millisecondes);
    while (std::chrono::steady_clock::now() < fin) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

// The game's own relay rule: peers send each other chat lines only.
const ostra::OptionsENet kOptions = [] {
    ostra::OptionsENet o;
    o.delaiReponseMs = 3000;
    o.delaiDeconnexionMinMs = 300;
    o.delaiDeconnexionMaxMs = 1000;
    o.relayable = &ostra::net::RelaisEntrePairs;
    return o;
}();

class SessionENet : public testing::Test {
public:
    DossierTest dossier;
    ostra::DialogueEnregistreur* boites = nullptr;
    int32_t port = PortDuTest();

    void SetUp() override {
        essai::PreparerDossier(dossier, "NomSession=Locale\nNombreJoueurs=7\nNumeroPort=" + std::to_string(port) +
                                            "\nOuverturePort=1\nNumeroIPServeur=127.0.0.1\n");
        boites = &NouveauxDialogues();
    }
    std::unique_ptr<Peer> Nouveau(const std::string& nom, uint64_t empreinte = 7) {
        auto p = std::make_unique<Peer>([] { return std::make_unique<TransportENet>(kOptions); }, empreinte, nom);
        p->liens.dormir = true;  // the answers to a listing need the pause
        return p;
    }
    std::unique_ptr<Peer> Client(const std::string& nom, uint64_t empreinte = 7) {
        auto c = Nouveau(nom, empreinte);
        (*c)->Rafraichir_Parties();
        EXPECT_EQ((*c)->lngNumSession, 1);
        (*c)->Session_Rejoindre(0);
        return c;
    }
};

}  // namespace

TEST_F(SessionENet, ServerAndTwoClientsOneDroppingOut) {
    auto s = Nouveau("Serveur");
    auto& serveur = *s->reseau;
    serveur.Session_Creer();
    ASSERT_TRUE(serveur.Connecte && serveur.Serveur) << (boites->appels.empty() ? "" : boites->appels[0].texte);

    auto a = Nouveau("Anne");
    auto& anne = *a->reseau;
    anne.Rafraichir_Parties();
    ASSERT_EQ(anne.lngNumSession, 1);
    EXPECT_EQ(anne.Partie_Nom(1), "Locale");
    EXPECT_EQ(anne.Partie_NombreJoueurs(1), 1);
    EXPECT_EQ(anne.Partie_NombreJoueursMax(1), 7);
    anne.Session_Rejoindre(0);
    ASSERT_TRUE(anne.Connecte && anne.Client);
    auto b = Client("Bruno");
    auto& bruno = *b->reseau;
    ASSERT_TRUE(bruno.Client);

    ASSERT_TRUE(Attendre([&] {
        serveur.Rafraichir_Joueurs();
        anne.Rafraichir_Joueurs();
        bruno.Rafraichir_Joueurs();
        return serveur.lngNumJoueurs == 3 && anne.lngNumJoueurs == 3 && bruno.lngNumJoueurs == 3;
    }));
    // The server took both (its catalogue's word): their arrivals are told.
    serveur.Joueur_Admis(anne.PlayerID);
    serveur.Joueur_Admis(bruno.PlayerID);
    EXPECT_EQ(s->liens.informations, (std::vector<std::string>{"\"Anne\" arrive", "\"Bruno\" arrive"}));
    EXPECT_EQ(anne.ServeurID, serveur.PlayerID);
    EXPECT_EQ(bruno.ServeurID, serveur.PlayerID);
    EXPECT_NE(anne.PlayerID, bruno.PlayerID);

    anne.Message_Envoyer(0, 1, -5, 7, "", "à tous", 0);      // relayed to Bruno, read by the server
    anne.Message_Envoyer(1, 3, 0, 0, "fin", "", -1);         // to the server only
    serveur.Message_Envoyer(2, 1, 2, 0, "", "", -1);         // to everybody
    serveur.Message_Envoyer(5, 9, 1, 1, "b", "", bruno.PlayerID);
    bruno.Message_Envoyer(13, 4, 1, 2, "x", "y", anne.PlayerID);  // not for a peer: the server relays none

    auto lire = [](Peer& p, size_t n) {
        return Attendre([&] {
            p->Message_Lire(false);
            return p.liens.recus.size() >= n;
        });
    };
    ASSERT_TRUE(lire(*s, 2));
    ASSERT_TRUE(lire(*a, 1));
    ASSERT_TRUE(lire(*b, 3));
    auto cle = [](const LiensReseauEnregistreur::Recu& r) {
        return std::to_string(r.message.Categorie1) + "/" + std::to_string(r.message.Categorie2) + " " +
               std::to_string(r.message.Indice1) + " [" + r.message.Var1 + "][" + r.message.Var2 + "] de " +
               std::to_string(r.expediteur);
    };
    const std::string A = std::to_string(anne.PlayerID), B = std::to_string(bruno.PlayerID),
                      S = std::to_string(serveur.PlayerID);
    EXPECT_EQ(cle(s->liens.recus[0]), "0/1 -5 [ ][à tous] de " + A);
    EXPECT_EQ(cle(s->liens.recus[1]), "1/3 0 [fin][ ] de " + A);
    EXPECT_EQ(cle(a->liens.recus[0]), "2/1 2 [ ][ ] de " + S);
    // Bruno's messages come in the order the server relayed them; Anne's broadcast keeps her as sender.
    std::vector<std::string> deBruno;
    for (const auto& r : b->liens.recus) deBruno.push_back(cle(r));
    std::sort(deBruno.begin(), deBruno.end());
    EXPECT_EQ(deBruno, (std::vector<std::string>{"0/1 -5 [ ][à tous] de " + A, "2/1 2 [ ][ ] de " + S,
                                                 "5/9 1 [b][ ] de " + S}));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    for (auto* p : {s.get(), a.get(), b.get()}) (*p)->Message_Lire(false);
    EXPECT_EQ(s->liens.recus.size(), 2u);
    EXPECT_EQ(a->liens.recus.size(), 1u) << "a message to everybody is not delivered back to its sender";
    EXPECT_EQ(b->liens.recus.size(), 3u);

    // Bruno drops out without a word: the server notices when the connection times out.
    b->transport->Couper();
    ASSERT_TRUE(Attendre([&] {
        serveur.Rafraichir_Joueurs();
        return serveur.lngNumJoueurs == 2;
    }));
    EXPECT_EQ(s->liens.informations.back(), "\"Bruno\" part");
    ASSERT_TRUE(Attendre([&] {
        anne.Rafraichir_Joueurs();
        return anne.lngNumJoueurs == 2;
    }));
    EXPECT_TRUE(serveur.Connecte);

    // The server closes: Anne's refresh finds no server, and her session closes with the box.
    serveur.Session_Fermer();
    ASSERT_TRUE(Attendre([&] {
        anne.Rafraichir_Joueurs();
        return !anne.Connecte;
    }));
    EXPECT_TRUE(a->liens.finPartie);
    ASSERT_FALSE(boites->appels.empty());
    EXPECT_EQ(boites->appels.back().texte, "Perdu");
}

TEST_F(SessionENet, OtherRulesAreRefused) {
    auto s = Nouveau("Serveur");
    (*s)->Session_Creer();
    ASSERT_TRUE((*s)->Connecte);
    auto c = Client("Autre", 8);
    EXPECT_FALSE((*c)->Connecte || (*c)->Client);
    ASSERT_EQ(boites->appels.size(), 1u);
    EXPECT_EQ(boites->appels[0].texte, "Rejoindre\n4 : Regles");
    EXPECT_EQ(boites->appels[0].titre, "Titre");
    (*s)->Rafraichir_Joueurs();
    EXPECT_EQ((*s)->lngNumJoueurs, 1);
}

TEST_F(SessionENet, ListingFindsNothingWithoutAServer) {
    auto c = Nouveau("Seul");
    (*c)->Rafraichir_Parties();
    EXPECT_EQ((*c)->lngNumSession, 0);
    EXPECT_TRUE(boites->appels.empty());
}

TEST_F(SessionENet, SecondServerOnTheSamePortFails) {
    auto s = Nouveau("Serveur");
    (*s)->Session_Creer();
    ASSERT_TRUE((*s)->Connecte);
    auto t = Nouveau("Autre");
    (*t)->Session_Creer();
    EXPECT_FALSE((*t)->Connecte);
    ASSERT_EQ(boites->appels.size(), 1u);
    EXPECT_EQ(boites->appels[0].texte.rfind("Creer\n10 : ", 0), 0u) << boites->appels[0].texte;
}

// The transport alone: what a peer that does not follow the game's rules meets.
TEST(TransportENetSeul, VersionApplicationFullAndSpoofedSender) {
    const int32_t port = PortDuTest();
    const ostra::IdentiteJeu id{"jeu", 1, 7};
    TransportENet serveur(kOptions);
    ErreurTransport e;
    ASSERT_TRUE(serveur.Initialiser("", port, e));
    ASSERT_TRUE(serveur.Creer("s", 2, id, e)) << e.description;
    int32_t idServeur = 0;
    ASSERT_TRUE(serveur.CreerJoueur("S", true, idServeur, e));
    const ostra::SessionListee ici{"s", 1, 2, "127.0.0.1:" + std::to_string(port)};

    struct Cas {
        ostra::IdentiteJeu identite;
        int32_t refus;
    };
    for (const Cas& c : {Cas{{"jeu", 2, 7}, ostra::kErreurTransportVersion},
                         Cas{{"autre", 1, 7}, ostra::kErreurTransportApplication},
                         Cas{{"jeu", 1, 9}, ostra::kErreurTransportRegles}}) {
        TransportENet client(kOptions);
        ErreurTransport refus;
        EXPECT_FALSE(client.Rejoindre(ici, c.identite, refus));
        EXPECT_EQ(refus.numero, c.refus) << refus.description;
    }

    TransportENet un(kOptions);
    ASSERT_TRUE(un.Rejoindre(ici, id, e)) << e.description;
    int32_t idUn = 0;
    ASSERT_TRUE(un.CreerJoueur("Un", false, idUn, e));
    TransportENet deux(kOptions);
    EXPECT_FALSE(deux.Rejoindre(ici, id, e));
    EXPECT_EQ(e.numero, ostra::kErreurTransportComplet);

    // Whatever sender the client names, the server stamps its connection's player.
    ASSERT_TRUE(un.Envoyer(idServeur, idServeur, "abc", e));
    ASSERT_TRUE(Attendre([&] { return serveur.NombreMessages() >= 2; }));
    ostra::MessageTransport m;
    ASSERT_TRUE(serveur.Recevoir(m, e));
    EXPECT_EQ(m.expediteur, 0) << "the notice of Un's arrival";
    ASSERT_TRUE(serveur.Recevoir(m, e));
    EXPECT_EQ(m.expediteur, idUn);
    EXPECT_EQ(m.octets, "abc");

    // Too big for the cap: refused before it leaves.
    EXPECT_FALSE(un.Envoyer(idUn, 0, std::string(ostra::kTailleMessageMax + 1, 'x'), e));
    EXPECT_EQ(e.numero, ostra::kErreurTransportTropGrand);
}

TEST(TramesENet, MalformedFramesAreRefused) {
    using namespace ostra::trames;
    Trame liste;
    liste.type = Type::Liste;
    liste.joueurs = {{1001, "Serveur", 256}, {1002, "Anne", 0}};
    const std::string bon = Encoder(liste);
    auto lu = Decoder(bon);
    ASSERT_TRUE(lu);
    ASSERT_EQ(lu->joueurs.size(), 2u);
    EXPECT_EQ(lu->joueurs[1].nom, "Anne");
    for (size_t n = 0; n < bon.size(); ++n) EXPECT_FALSE(Decoder(bon.substr(0, n))) << n;
    EXPECT_FALSE(Decoder(bon + "x"));
    std::string tropDeJoueurs = bon;
    tropDeJoueurs[1] = static_cast<char>(ostra::kJoueursMax + 1);
    EXPECT_FALSE(Decoder(tropDeJoueurs));
    EXPECT_FALSE(Decoder(std::string(1, '\x63')));  // unknown type
    // A whole list of 64 players is read; one of 65 real entries is refused for its count alone.
    Trame pleine;
    pleine.type = Type::Liste;
    for (int32_t i = 0; i < ostra::kJoueursMax; ++i) pleine.joueurs.push_back({2000 + i, "J" + std::to_string(i), 0});
    ASSERT_TRUE(Decoder(Encoder(pleine)));
    EXPECT_EQ(Decoder(Encoder(pleine))->joueurs.size(), static_cast<size_t>(ostra::kJoueursMax));
    pleine.joueurs.push_back({9999, "De trop", 0});
    EXPECT_FALSE(Decoder(Encoder(pleine)));

    Trame donnees;
    donnees.type = Type::Donnees;
    donnees.nombre = -1;
    donnees.octets = std::string(ostra::kTailleMessageMax + 1, 'x');
    EXPECT_FALSE(Decoder(Encoder(donnees)));

    EXPECT_EQ(LireQuestion(Question("jeu")), "jeu");
    EXPECT_FALSE(LireQuestion("OSTRAVANE-SESSIONS?\xff\xff\xff\xff"));
    ostra::SessionListee s{"Nom", 3, 8, ""};
    uint64_t jeton = 0;
    auto r = LireReponse(Reponse("jeu", s, 99), "jeu", &jeton);
    ASSERT_TRUE(r);
    EXPECT_EQ(jeton, 99u);
    EXPECT_EQ(r->nom, "Nom");
    EXPECT_EQ(r->joueursMax, 8);
    EXPECT_FALSE(LireReponse(Reponse("autre", s, 1), "jeu"));
}

TEST_F(SessionENet, LocalNetworkListingFindsTheServerOnce) {
    auto s = Nouveau("Serveur");
    (*s)->Session_Creer();
    auto c = Nouveau("Anne");
    (*c)->Definir_NumeroIPServeur("");
    (*c)->Rafraichir_Parties();
    EXPECT_EQ((*c)->lngNumSession, 1);
}

TEST(TransportENetSeul, ASilentConnectionGivesItsPlaceBack) {
    const int32_t port = PortDuTest();
    const ostra::IdentiteJeu id{"jeu", 1, 7};
    ostra::OptionsENet presse = kOptions;
    presse.delaiReponseMs = 400;
    TransportENet serveur(presse);
    ErreurTransport e;
    ASSERT_TRUE(serveur.Initialiser("", port, e));
    ASSERT_TRUE(serveur.Creer("s", 2, id, e));
    int32_t idServeur = 0;
    ASSERT_TRUE(serveur.CreerJoueur("S", true, idServeur, e));
    const ostra::SessionListee ici{"s", 1, 2, "127.0.0.1:" + std::to_string(port)};

    TransportENet muet(kOptions);
    ASSERT_TRUE(muet.Rejoindre(ici, id, e));  // accepted, but never makes its player
    TransportENet autre(kOptions);
    EXPECT_FALSE(autre.Rejoindre(ici, id, e));
    EXPECT_EQ(e.numero, ostra::kErreurTransportComplet);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    ASSERT_TRUE(autre.Rejoindre(ici, id, e)) << e.description;
    int32_t idAutre = 0;
    EXPECT_TRUE(autre.CreerJoueur("A", false, idAutre, e));
}

TEST(TransportENetSeul, AListingQuestionShorterThanTheAnswerIsNotAnswered) {
    const int32_t port = PortDuTest();
    TransportENet serveur(kOptions);
    ErreurTransport e;
    ASSERT_TRUE(serveur.Initialiser("", port, e));
    ASSERT_TRUE(serveur.Creer(std::string(200, 'n'), 4, {"jeu", 1, 7}, e));

    ENetSocket s = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    ENetAddress locale{ENET_HOST_ANY, 0};
    ASSERT_EQ(enet_socket_bind(s, &locale), 0);
    enet_socket_set_option(s, ENET_SOCKOPT_NONBLOCK, 1);
    ENetAddress cible{};
    enet_address_set_host_ip(&cible, "127.0.0.1");
    cible.port = static_cast<enet_uint16>(port);
    // An answer is waited for as long as it may take; no answer is judged after 300 ms of silence.
    auto demander = [&](std::string q, int attente) {
        ENetBuffer b{q.data(), q.size()};
        enet_socket_send(s, &cible, &b, 1);
        char tampon[2048];
        bool repondu = false;
        Attendre([&] {
            ENetBuffer r{tampon, sizeof tampon};
            ENetAddress de{};
            repondu = enet_socket_receive(s, &de, &r, 1) > 0;
            return repondu;
        }, attente);
        return repondu;
    };
    std::string courte = ostra::trames::Question("jeu");
    courte.resize(40);  // no padding
    EXPECT_FALSE(demander(courte, 300));
    EXPECT_TRUE(demander(ostra::trames::Question("jeu"), 30000));
    enet_socket_destroy(s);
}

// A hostile client's flood: the server relays to the other clients chat lines only, each no larger
// than the cap, at most the burst at once then the rate a second (a clock of the test's).
TEST(TransportENetSeul, TheServerRelaysChatLinesOnlyCappedInSizeAndRate) {
    const int32_t port = PortDuTest();
    const ostra::IdentiteJeu id{"jeu", 1, 7};
    std::mutex m;
    auto instant = std::chrono::steady_clock::now();
    ostra::OptionsENet options = kOptions;
    options.relaisRafale = 20;
    options.relaisParSeconde = 10;
    options.relaisOctetsMax = 4096;
    options.horloge = [&] {
        std::lock_guard v(m);
        return instant;
    };
    TransportENet serveur(options);
    ErreurTransport e;
    ASSERT_TRUE(serveur.Initialiser("", port, e));
    ASSERT_TRUE(serveur.Creer("s", 4, id, e)) << e.description;
    int32_t idServeur = 0;
    ASSERT_TRUE(serveur.CreerJoueur("S", true, idServeur, e));
    const ostra::SessionListee ici{"s", 1, 4, "127.0.0.1:" + std::to_string(port)};
    TransportENet hostile(kOptions), honnete(kOptions);
    int32_t idHostile = 0, idHonnete = 0;
    ASSERT_TRUE(hostile.Rejoindre(ici, id, e)) << e.description;
    ASSERT_TRUE(hostile.CreerJoueur("H", false, idHostile, e));
    ASSERT_TRUE(honnete.Rejoindre(ici, id, e)) << e.description;
    ASSERT_TRUE(honnete.CreerJoueur("O", false, idHonnete, e));

    const std::string chat = *ostra::net::EncoderMessage({0, 0, 0, 0, "<H> salut", ""});
    const std::string long_ = *ostra::net::EncoderMessage({0, 0, 0, 0, std::string(5000, 'a'), ""});
    const std::string ordre = *ostra::net::EncoderMessage({13, 4, 1, 2, "x", "y"});
    const std::string fin = *ostra::net::EncoderMessage({1, 3, 0, 0, "", ""});
    // Reads a peer's queue up to the marker `fin`; counts the chat lines before it.
    const auto jusquA = [&](TransportENet& t, const std::string& marque, int32_t& chats, int32_t& autres) {
        chats = autres = 0;
        bool vu = false;
        EXPECT_TRUE(Attendre([&] {
            ostra::MessageTransport r;
            ErreurTransport x;
            while (!vu && t.Recevoir(r, x)) {
                if (r.expediteur == 0) continue;
                if (r.octets == marque) vu = true;
                else if (r.octets == chat) ++chats;
                else ++autres;
            }
            return vu;
        }));
    };
    const auto vague = [&](int32_t n, int32_t& auServeur, int32_t& aLHonnete) {
        ASSERT_TRUE(hostile.Envoyer(idHostile, idHonnete, ordre, e));
        ASSERT_TRUE(hostile.Envoyer(idHostile, 0, long_, e));
        for (int32_t i = 0; i < n; ++i) ASSERT_TRUE(hostile.Envoyer(idHostile, 0, chat, e));
        ASSERT_TRUE(hostile.Envoyer(idHostile, idServeur, fin, e));
        int32_t autres = 0;
        jusquA(serveur, fin, auServeur, autres);
        EXPECT_EQ(autres, 0);
        // The server's own message to the honest client follows every relay made before it.
        ASSERT_TRUE(serveur.Envoyer(idServeur, idHonnete, fin, e));
        jusquA(honnete, fin, aLHonnete, autres);
        EXPECT_EQ(autres, 0) << "neither the order nor the long line reaches the honest client";
    };
    int32_t auServeur = 0, aLHonnete = 0;
    vague(100, auServeur, aLHonnete);
    EXPECT_EQ(aLHonnete, 20);
    EXPECT_EQ(auServeur, 20);
    {
        std::lock_guard v(m);
        instant += std::chrono::milliseconds(1500);
    }
    vague(40, auServeur, aLHonnete);
    EXPECT_EQ(aLHonnete, 15);
    EXPECT_EQ(auServeur, 15);
}

// The server drops one of its players: out of every list at once, the dropped peer finds its session
// gone, the others play on; only a connected player of a server can be dropped.
TEST(TransportENetSeul, TheServerDropsAPlayerWhoseSessionThenEnds) {
    const int32_t port = PortDuTest();
    const ostra::IdentiteJeu id{"jeu", 1, 7};
    TransportENet serveur(kOptions);
    ErreurTransport e;
    ASSERT_TRUE(serveur.Initialiser("", port, e));
    ASSERT_TRUE(serveur.Creer("s", 4, id, e)) << e.description;
    int32_t idServeur = 0;
    ASSERT_TRUE(serveur.CreerJoueur("S", true, idServeur, e));
    const ostra::SessionListee ici{"s", 1, 4, "127.0.0.1:" + std::to_string(port)};
    TransportENet muet(kOptions), autre(kOptions);
    int32_t idMuet = 0, idAutre = 0;
    ASSERT_TRUE(muet.Rejoindre(ici, id, e)) << e.description;
    ASSERT_TRUE(muet.CreerJoueur("M", false, idMuet, e));
    ASSERT_TRUE(autre.Rejoindre(ici, id, e)) << e.description;
    ASSERT_TRUE(autre.CreerJoueur("A", false, idAutre, e));
    const auto ids = [&](TransportENet& t) {
        std::vector<ostra::JoueurSession> j;
        t.ListerJoueurs(j, e);
        std::vector<int32_t> v;
        for (const auto& k : j) v.push_back(k.id);
        return v;
    };
    ASSERT_TRUE(Attendre([&] { return ids(autre).size() == 3; }));

    EXPECT_FALSE(autre.Deconnecter(idMuet)) << "a client drops nobody";
    EXPECT_FALSE(serveur.Deconnecter(idServeur)) << "nor the server itself";
    EXPECT_FALSE(serveur.Deconnecter(9999));
    EXPECT_TRUE(serveur.Deconnecter(idMuet));
    EXPECT_EQ(ids(serveur), (std::vector<int32_t>{idServeur, idAutre}));
    EXPECT_FALSE(serveur.Deconnecter(idMuet)) << "once";
    EXPECT_TRUE(Attendre([&] { return ids(muet).empty(); })) << "the dropped peer's session is gone";
    EXPECT_TRUE(Attendre([&] { return ids(autre) == std::vector<int32_t>{idServeur, idAutre}; }));
    EXPECT_FALSE(muet.Envoyer(idMuet, idServeur, "x", e));
    // The others still reach the server.
    ASSERT_TRUE(autre.Envoyer(idAutre, idServeur, "encore", e));
    EXPECT_TRUE(Attendre([&] {
        ostra::MessageTransport r;
        ErreurTransport x;
        while (serveur.Recevoir(r, x)) {
            if (r.expediteur == idAutre && r.octets == "encore") return true;
        }
        return false;
    }));
}

// The refusals of a client that stops refusing are not lost: the first is written at once, the others
// of its second counted, and their count written when the second is over, though nothing more comes.
TEST(TransportENetSeul, TheCountOfTheLastRefusedRelaysIsWrittenThoughNothingMoreComes) {
    const int32_t port = PortDuTest();
    const ostra::IdentiteJeu id{"jeu", 1, 7};
    std::mutex m;
    auto instant = std::chrono::steady_clock::now();
    std::vector<std::string> journal;
    ostra::OptionsENet options = kOptions;
    options.horloge = [&] {
        std::lock_guard v(m);
        return instant;
    };
    options.journal = [&](const std::string& ligne) {
        std::lock_guard v(m);
        journal.push_back(ligne);
    };
    const auto lignes = [&] {
        std::lock_guard v(m);
        return journal;
    };
    TransportENet serveur(options);
    ErreurTransport e;
    ASSERT_TRUE(serveur.Initialiser("", port, e));
    ASSERT_TRUE(serveur.Creer("s", 4, id, e)) << e.description;
    int32_t idServeur = 0;
    ASSERT_TRUE(serveur.CreerJoueur("S", true, idServeur, e));
    const ostra::SessionListee ici{"s", 1, 4, "127.0.0.1:" + std::to_string(port)};
    TransportENet hostile(kOptions);
    int32_t idHostile = 0;
    ASSERT_TRUE(hostile.Rejoindre(ici, id, e)) << e.description;
    ASSERT_TRUE(hostile.CreerJoueur("H", false, idHostile, e));
    // Orders to everybody, which peers never send each other: each refused; the last one marks the end.
    const std::string ordre = *ostra::net::EncoderMessage({13, 4, 1, 2, "x", "y"});
    const std::string fin = *ostra::net::EncoderMessage({13, 4, 1, 2, "fin", "y"});
    for (int i = 0; i < 299; ++i) ASSERT_TRUE(hostile.Envoyer(idHostile, 0, ordre, e));
    ASSERT_TRUE(hostile.Envoyer(idHostile, 0, fin, e));
    ASSERT_TRUE(Attendre([&] {
        ostra::MessageTransport r;
        ErreurTransport x;
        while (serveur.Recevoir(r, x)) {
            if (r.octets == fin) return true;
        }
        return false;
    }));
    const auto avant = lignes();
    ASSERT_EQ(avant.size(), 1u) << "one line in the second";
    EXPECT_NE(avant[0].find("relais refusé au joueur " + std::to_string(idHostile)), std::string::npos) << avant[0];
    {
        std::lock_guard v(m);
        instant += std::chrono::milliseconds(1001);
    }
    ASSERT_TRUE(Attendre([&] { return lignes().size() == 2; }));
    EXPECT_NE(lignes()[1].find("299 ligne(s) de plus sur le même client"), std::string::npos) << lignes()[1];
}

// A joining player's name goes into the server's lists, notices and saved worlds: the server takes a
// text only (the lobby's text box sends UTF-8), as it takes the texts of every message. A name of
// bytes that are not UTF-8, or holding a control character, is refused with its reason and the
// connection dropped, and the server lists no such player; the place goes to a player named in UTF-8.
TEST(TransportENetSeul, ANameThatIsNotTextIsRefused) {
    const int32_t port = PortDuTest();
    const ostra::IdentiteJeu id{"jeu", 1, 7};
    TransportENet serveur(kOptions);
    ErreurTransport e;
    ASSERT_TRUE(serveur.Initialiser("", port, e));
    ASSERT_TRUE(serveur.Creer("s", 3, id, e)) << e.description;
    int32_t idServeur = 0;
    ASSERT_TRUE(serveur.CreerJoueur("S", true, idServeur, e));
    const ostra::SessionListee ici{"s", 1, 3, "127.0.0.1:" + std::to_string(port)};

    for (const std::string& nom : {std::string("H\xE9l\xE8ne"), std::string("Ann\x1B[2Je"), std::string("Ann\xC2\x85" "e"),
                                  std::string("Anne\x7F")}) {
        SCOPED_TRACE(nom);
        TransportENet client(kOptions);
        ASSERT_TRUE(client.Rejoindre(ici, id, e)) << e.description;
        int32_t idClient = 0;
        ErreurTransport refus;
        EXPECT_FALSE(client.CreerJoueur(nom, false, idClient, refus));
        EXPECT_EQ(refus.numero, ostra::kErreurTransportNom) << refus.description;
        std::vector<ostra::JoueurSession> joueurs;
        ASSERT_TRUE(serveur.ListerJoueurs(joueurs, e));
        ASSERT_EQ(joueurs.size(), 1u);
        EXPECT_EQ(joueurs[0].nom, "S");
    }
    // Each refused connection gives its place back: two players named in UTF-8 come in.
    std::vector<std::unique_ptr<TransportENet>> clients;
    for (const std::string& nom : {std::string("H\xC3\xA9l\xC3\xA8ne"), std::string("Anne")}) {
        clients.push_back(std::make_unique<TransportENet>(kOptions));
        ASSERT_TRUE(Attendre([&] { return clients.back()->Rejoindre(ici, id, e); })) << e.description;
        int32_t idClient = 0;
        ASSERT_TRUE(clients.back()->CreerJoueur(nom, false, idClient, e)) << e.description;
    }
    std::vector<ostra::JoueurSession> joueurs;
    ASSERT_TRUE(Attendre([&] { return serveur.ListerJoueurs(joueurs, e) && joueurs.size() == 3; }));
    EXPECT_EQ(joueurs[1].nom, "H\xC3\xA9l\xC3\xA8ne");
    EXPECT_EQ(joueurs[2].nom, "Anne");
}
