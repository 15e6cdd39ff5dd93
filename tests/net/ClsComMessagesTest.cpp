// The message catalogue over the in-process loopback: the lobby of two and three peers (chat, player
// list, the server's mode and state), the server's checks of every client record, the join's
// handshake and its waits, malformed and oversized records.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BiensMonde.h"
#include "MondeTest.h"
#include "PairsCatalogue.h"
#include "ReleveBiens.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/ApparencesPersos.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuTresors.h"
#include "world/state/ClsJeuMonde.h"
#include "engine/ModCommandes.h"
#include "net/ModPartieReseau.h"
#include "platform/network/TransportBoucle.h"

using essai::PairCatalogue;
using ostra::net::MessageReseau;

namespace {

class Catalogue : public testing::Test {
public:
    MondeTest monde{20, 15};
    ostra::ReseauBoucle reseau;
    ostra::DialogueEnregistreur* boites = nullptr;

    void SetUp() override { boites = &NouveauxDialogues(); }

    std::unique_ptr<PairCatalogue> Nouveau(const std::string& nom) {
        return std::make_unique<PairCatalogue>([this] { return std::make_unique<ostra::TransportBoucle>(reseau); }, nom);
    }
    std::unique_ptr<PairCatalogue> Serveur() {
        auto s = Nouveau("Serveur");
        (*s)->Session_Creer();
        EXPECT_TRUE((*s)->Serveur);
        return s;
    }
    std::unique_ptr<PairCatalogue> Client(const std::string& nom) {
        auto c = Nouveau(nom);
        (*c)->Rafraichir_Parties();
        (*c)->Session_Rejoindre(0);
        EXPECT_TRUE((*c)->Client);
        return c;
    }
    ClsJeuPartie& Partie() { return *monde.Etat().Partie; }
};

TEST_F(Catalogue, ThreePeersChatAndTheLobbyShowsTheServersModeAndState) {
    auto s = Serveur();
    auto a = Client("Anne");
    auto b = Client("Bruno");
    // Each client knows the server at once: its first world message is taken.
    EXPECT_EQ((*a)->ServeurID, s->Id());
    EXPECT_EQ((*b)->ServeurID, s->Id());

    a->messages->MessageChat("<Anne> bonjour");
    (*s)->Message_Lire(true);
    (*b)->Message_Lire(true);
    (*a)->Message_Lire(true);
    EXPECT_EQ(s->lc.chats, std::vector<std::string>{"<Anne> bonjour"});
    EXPECT_EQ(b->lc.chats, std::vector<std::string>{"<Anne> bonjour"});
    EXPECT_TRUE(a->lc.chats.empty());  // a line is not delivered back to its sender

    // 0/7 is shown like 0/0.
    s->Envoyer({0, 7, 0, 0, "<Serveur> ok", ""}, 0);
    (*a)->Message_Lire(true);
    EXPECT_EQ(a->lc.chats, std::vector<std::string>{"<Serveur> ok"});

    // A client asks; the server answers its mode and state to that client only.
    Partie().IndiceMode = 3;
    Partie().EnCours = ClsJeuPartie::EnJeu;
    a->messages->Infos_Partie(a->Id());
    (*s)->Message_Lire(true);
    Partie().IndiceMode = 0;
    Partie().EnCours = ClsJeuPartie::Arretee;
    (*b)->Message_Lire(true);
    for (const auto& r : b->liens.recus) EXPECT_EQ(r.message.Categorie1, 0);  // the answer went to Anne only
    (*a)->Message_Lire(true);
    EXPECT_EQ(Partie().IndiceMode, 3);
    EXPECT_EQ(Partie().EnCours, ClsJeuPartie::EnJeu);
    // The state changed to 2 on this peer: the notice that the server's game started.
    ASSERT_FALSE(a->liens.informations.empty());
    EXPECT_EQ(a->liens.informations.back(), "Le serveur a commencé la partie.");
}

TEST_F(Catalogue, ArrivalsAndDeparturesAreToldByPlayerEvenWhenTwoShareAName) {
    auto s = Serveur();
    (*s)->Rafraichir_Joueurs();
    auto a1 = Client("Anne");
    auto a2 = Client("Anne");
    // Each lobby tells its installation's key, as a connected lobby does; the server takes them.
    for (PairCatalogue* a : {a1.get(), a2.get()}) {
        (*a)->CleInstallation = essai::ProchaineClePair();
        a->messages->Infos_Cle_Salon(a->Id());
    }
    (*s)->Message_Lire(true);
    (*s)->Rafraichir_Joueurs();
    EXPECT_EQ(s->liens.informations,
              (std::vector<std::string>{"\"Anne\" rejoint la partie.", "\"Anne\" rejoint la partie."}));
    s->liens.informations.clear();
    (*a2)->Session_Fermer(true);
    (*s)->Rafraichir_Joueurs();
    EXPECT_EQ(s->liens.informations, std::vector<std::string>{"\"Anne\" quitte la partie."});
    EXPECT_EQ((*s)->lngNumJoueurs, 2);
}

TEST_F(Catalogue, AClientLeavingOfItsOwnChoiceIsToldItLeftNotThatTheServerWentAway) {
    auto s = Serveur();
    auto a = Client("Anne");
    (*a)->Session_Fermer(true);
    EXPECT_FALSE((*a)->Connecte);
    EXPECT_TRUE(boites->appels.empty());
    EXPECT_FALSE(a->liens.finPartie);
    EXPECT_EQ(a->liens.informations, std::vector<std::string>{"Vous avez quitté la partie."});

    // The server going away is still a lost connection.
    auto b = Client("Bruno");
    (*s)->Session_Fermer(true);
    (*b)->Rafraichir_Joueurs();
    ASSERT_EQ(boites->appels.size(), 1u);
    EXPECT_EQ(boites->appels[0].texte, "La connexion avec le serveur est perdue.");
}

// The world of the server's checks: character 0 is Anne's, 1 Bruno's, 2 a soldier led by 0, 3 nobody's.
class Autorite : public Catalogue {
public:
    std::unique_ptr<PairCatalogue> s, a, b;
    int32_t fief = 0;

    void SetUp() override {
        Catalogue::SetUp();
        s = Serveur();
        a = Client("Anne");
        b = Client("Bruno");
        monde.Etat().AffApparences = std::make_unique<essai::ApparencesUniques>();
        fief = monde.Fief();
        for (int i = 0; i < 4; ++i) monde.Perso(0, 64 + 32 * i, 64, fief);
        auto& p = monde.Etat().Persos;
        p(0).Joueur = a->Id();
        p(1).Joueur = b->Id();
        p(2).NumeroChef = 0;
        p(3).NumeroChef = 3;  // a leader loop must not hang the check
        Partie().EnCours = ClsJeuPartie::EnJeu;
        (*s)->Rafraichir_Joueurs();  // as each tick of the server does
    }

    struct Photo {
        int32_t persos, fiefs;
        std::vector<int32_t> joueurs, x;
        int16_t enCours, mode;
        bool operator==(const Photo&) const = default;
    };
    Photo Prendre() {
        auto& e = monde.Etat();
        Photo ph{e.Persos.Nombre(), e.Fiefs.Nombre(), {}, {}, e.Partie->EnCours, e.Partie->IndiceMode};
        for (const auto& p : e.Persos) {
            ph.joueurs.push_back(p.Joueur);
            ph.x.push_back(p.PositionX);
        }
        return ph;
    }
};

TEST_F(Autorite, EveryForbiddenRecordOfAClientIsRefusedLoggedAndLeavesTheWorldAsItWas) {
    const int32_t A = a->Id(), B = b->Id();
    struct Cas {
        const char* pourquoi;
        MessageReseau m;
    };
    const std::vector<Cas> table = {
        {"a command for another player's character", {13, 0, 1, 0, "10", "10"}},
        {"a command for nobody's character", {13, 0, 3, 0, "10", "10"}},
        {"the way home for a soldier (only the squad's orders reach soldiers)", {13, 2, 2, 0, "", ""}},
        {"removing a character that is not one of its soldiers", {13, 36, 0, 0, "1", ""}},
        {"an object made from nothing", {13, 71, 0, 0, "1", ""}},
        {"a command no table lists", {13, 999, 0, 0, "", ""}},
        {"a command for a character that does not exist", {13, 0, 99, 0, "10", "10"}},
        {"a command for a negative index", {13, 0, -1, 0, "10", "10"}},
        {"a command whose argument is not a number", {13, 0, 0, 0, "dix", "10"}},
        {"world dimensions", {3, 0, 5, 5, "25", ""}},
        {"a deposit", {4, 0, 3, 0, "", ""}},
        {"the game state", {2, 1, 0, 0, "0", ""}},
        {"the game mode", {2, 0, 0, 0, "1", ""}},
        {"a character's life without a join", {5, 5, 0, 0, "1000", ""}},
        {"a house", {6, 0, 0, 0, "1", ""}},
        {"a treasure pile", {9, 3, 0, 0, "10", "10"}},
        {"a visual effect", {12, 0, 0, 0, "1", ""}},
        {"an unknown kind", {42, 0, 0, 0, "", ""}},
        {"a request in another player's name", {1, 4, 0, B, "", ""}},
        {"a request about a character that does not exist", {1, 4, 99, A, "", ""}},
        {"a request about a house that does not exist", {1, 11, 99, A, "", ""}},
        {"a request about a castle that does not exist", {1, 12, -5, A, "", ""}},
        {"the server's answer 1/15", {1, 15, 0, 0, "x", ""}},
        {"the server's answer 1/17", {1, 17, 0, A, "", ""}},
        {"retiring another player's characters", {1, 14, B, 0, "", ""}},
        {"a request code no table lists", {1, 99, 0, A, "", ""}},
    };
    const Photo avant = Prendre();
    for (const auto& c : table) {
        SCOPED_TRACE(c.pourquoi);
        const int32_t refuses = s->messages->Refuses();
        a->Envoyer(c.m, s->Id());
        (*s)->Message_Lire(false);
        EXPECT_EQ(s->messages->Refuses(), refuses + 1);
        EXPECT_TRUE(monde.Etat().Commandes.empty());
        EXPECT_TRUE(s->lc.traces.empty()) << s->lc.traces.front();
        EXPECT_TRUE(Prendre() == avant);
    }
    (*a)->Message_Lire(false);
    EXPECT_TRUE(a->liens.recus.empty());  // a refused request is answered with nothing

    // Every forbidden record at once, then a good one: the reading goes on to it.
    for (const auto& c : table) a->Envoyer(c.m, s->Id());
    a->Envoyer({13, 0, 0, 0, "10", "20"}, s->Id());
    (*s)->Message_Lire(false);
    ASSERT_EQ(monde.Etat().Commandes.size(), 1u);
    EXPECT_EQ(monde.Etat().Commandes[0].Indice, 0);
    EXPECT_TRUE(Prendre() == avant);
}

// A player who leaves: its character waits in the world, nobody's, with its money, resources,
// equipment, every unit of its inventory and the object at its cursor, for the same name to take it
// back; nothing goes into a pile and nothing is lost.
TEST_F(Autorite, APlayerWhoLeavesLeavesItsCharactersBelongingsWithIt) {
    auto& e = monde.Etat();
    auto& anne = e.Persos(0);
    const ClsJeuParam& p = *e.Parametres;
    anne.Definir_MaxRessources(0, 1000);
    anne.Definir_Argent(120);
    anne.Definir_ressources(0, 35);
    anne.Objet_Inventaire_Charger(0, 6, p);
    anne.Objet_Inventaire_Charger(1, 6, p);
    anne.Objet_Inventaire_Nombre(1, 3);  // a stack of three: each unit goes
    anne.Objet_Inventaire_Charger(2, 1, p);
    anne.Objet_Equipes_Type(0, 7);
    anne.ObjetSelectionne = 28;
    const BiensMonde avant = BiensMonde::Compter(e);
    ASSERT_EQ(avant.objets.at(6), 4);
    ASSERT_EQ(avant.objets.size(), 4u);
    const int32_t tas = e.Tresors.Count();
    a->Envoyer({1, 14, a->Id(), 0, "", ""}, s->Id());
    (*s)->Message_Lire(false);
    EXPECT_TRUE(anne.Vivant());
    EXPECT_FALSE(anne.Invocation());
    EXPECT_EQ(anne.Joueur, 0);
    const BiensMonde apres = BiensMonde::Compter(e);
    EXPECT_DOUBLE_EQ(apres.argent, avant.argent);
    EXPECT_EQ(apres.ressources, avant.ressources);
    EXPECT_EQ(apres.objets, avant.objets) << apres;
    EXPECT_EQ(e.Tresors.Count(), tas);
    EXPECT_DOUBLE_EQ(anne.Definir_Argent(), 120);
    EXPECT_DOUBLE_EQ(anne.Definir_ressources(0), 35);
    EXPECT_EQ(anne.Objet_NombreType(6), 4);
    EXPECT_EQ(anne.Objet_Equipes_Type(0), 7);
    EXPECT_EQ(anne.ObjetSelectionne, 28);
}

TEST_F(Autorite, APeersTextsAreNoLongerThanTheChatLineMakesThemAndItIsNamedOnce) {
    // A said line as the chat line sends it: its words, then one blank per character.
    const auto ligne = [](int n, const std::string& lettre) {
        std::string t;
        for (int i = 0; i < n; ++i) t += lettre;
        return t + std::string(static_cast<size_t>(n), ' ');
    };
    struct Cas {
        const char* pourquoi;
        MessageReseau m;
        bool pris;
    };
    const std::vector<Cas> table = {
        {"a full line of two-byte letters", {13, 80, 0, 0, ligne(100, "é"), " "}, true},
        {"one letter more", {13, 80, 0, 0, ligne(101, "é"), " "}, false},
        {"a full line ending in blanks of its own", {13, 80, 0, 0, std::string(98, 'a') + "  " + std::string(100, ' '), " "}, true},
        {"a line of 101 letters without its padding", {13, 80, 0, 0, std::string(101, 'a'), " "}, false},
        {"sixteen kilobytes said", {13, 80, 0, 0, std::string(16384, 'a'), " "}, false},
        {"sixteen kilobytes in the unused text", {13, 80, 0, 0, "Salut ", std::string(16384, 'a')}, false},
        {"a comment of 200 characters", {13, 16, 0, 0, std::string(200, 'a'), " "}, true},
        {"a comment of 201 characters", {13, 16, 0, 0, std::string(201, 'a'), " "}, false},
        {"a walk padded with sixteen kilobytes", {13, 0, 0, 0, "10", "20" + std::string(16000, ' ')}, false},
    };
    testing::internal::CaptureStderr();
    for (const auto& c : table) {
        SCOPED_TRACE(c.pourquoi);
        monde.Etat().Commandes.clear();
        const int32_t refuses = s->messages->Refuses();
        a->Envoyer(c.m, s->Id());
        (*s)->Message_Lire(false);
        EXPECT_EQ(monde.Etat().Commandes.size(), c.pris ? 1u : 0u);
        EXPECT_EQ(s->messages->Refuses(), refuses + (c.pris ? 0 : 1));
    }

    // The log names each peer once, however many over-long texts it sends.
    for (int i = 0; i < 3; ++i) {
        a->Envoyer({13, 80, 0, 0, std::string(300, 'a'), " "}, s->Id());
        b->Envoyer({13, 80, 1, 0, std::string(300, 'b'), " "}, s->Id());
    }
    (*s)->Message_Lire(false);
    const std::string journal = testing::internal::GetCapturedStderr();
    const auto fois = [&](int32_t joueur) {
        const std::string qui = "du joueur " + std::to_string(joueur) + " refusé";
        int n = 0;
        for (size_t i = journal.find(qui); i != std::string::npos; i = journal.find(qui, i + 1)) ++n;
        return n;
    };
    EXPECT_EQ(fois(a->Id()), 1) << journal;
    EXPECT_EQ(fois(b->Id()), 1) << journal;
    EXPECT_TRUE(monde.Etat().Commandes.empty());
}

TEST_F(Autorite, TheServerTakesItsOwnPlayersOrdersAndRequests) {
    const int32_t A = a->Id();
    a->Envoyer({13, 0, 0, 0, "10", "20"}, s->Id());     // its own character
    a->Envoyer({13, 15, 2, 0, "1", ""}, s->Id());       // an order to its soldier
    a->Envoyer({13, 80, 0, 0, "Salut", " "}, s->Id());  // a speech line, empty second text
    a->Envoyer({1, 4, 0, A, "", ""}, s->Id());
    a->Envoyer({1, 11, 0, A, "", ""}, s->Id());
    a->Envoyer({1, 3, 0, A, "", ""}, s->Id());
    a->Envoyer({1, 4, 0, A, "", ""}, s->Id());  // after its end of tick: not answered
    (*s)->Message_Lire(false);
    const auto& q = monde.Etat().Commandes;
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[1].Categorie, 15);
    EXPECT_EQ(q[1].Indice, 2);
    EXPECT_EQ(q[2].Var2, "");
    EXPECT_EQ(s->lc.traces, (std::vector<std::string>{"Fenetre 4 0 " + std::to_string(A),
                                                      "Fenetre 11 0 " + std::to_string(A)}));
    EXPECT_EQ(s->messages->Refuses(), 0);

    // No game running: commands and world requests wait for none; the lobby's 1/0 is still answered.
    Partie().EnCours = ClsJeuPartie::Arretee;
    a->Envoyer({13, 0, 0, 0, "10", "20"}, s->Id());
    a->Envoyer({1, 13, A, 0, "Anne", ""}, s->Id());
    a->Envoyer({1, 0, 0, A, "", ""}, s->Id());
    (*s)->Message_Lire(false);
    EXPECT_EQ(q.size(), 3u);
    EXPECT_EQ(s->messages->Refuses(), 2);
    (*a)->Message_Lire(true);
    ASSERT_EQ(a->liens.recus.size(), 2u);
    EXPECT_EQ(a->liens.recus[0].message, (MessageReseau{2, 0, 0, 0, "0", " "}));
    EXPECT_EQ(a->liens.recus[1].message, (MessageReseau{2, 1, 0, 0, "0", " "}));
}

TEST_F(Autorite, AClientTakesWorldMessagesFromTheServerOnlyAndChatFromAnyone) {
    // Bruno poses as the server to everybody.
    b->Envoyer({2, 1, 0, 0, "0", ""}, 0);
    b->Envoyer({3, 0, 5, 5, "25", ""}, 0);
    b->Envoyer({0, 0, 0, 0, "<Bruno> salut", ""}, 0);
    (*a)->Message_Lire(false);
    EXPECT_EQ(a->messages->Refuses(), 2);
    EXPECT_EQ(a->lc.chats, std::vector<std::string>{"<Bruno> salut"});
    EXPECT_EQ(Partie().EnCours, ClsJeuPartie::EnJeu);
    // From the server, values out of their range are refused too; a good one is taken.
    s->Envoyer({2, 0, 0, 0, "99", ""}, a->Id());
    s->Envoyer({2, 1, 0, 0, "7", ""}, a->Id());
    s->Envoyer({2, 1, 0, 0, "deux", ""}, a->Id());
    s->Envoyer({13, 0, 0, 0, "10", "10"}, a->Id());
    s->Envoyer({3, 3, 0, 0, "", ""}, a->Id());
    (*a)->Message_Lire(false);
    EXPECT_EQ(a->messages->Refuses(), 6);
    EXPECT_EQ(Partie().EnCours, ClsJeuPartie::EnJeu);
    EXPECT_TRUE(monde.Etat().Commandes.empty());
    EXPECT_EQ(a->lc.traces, std::vector<std::string>{"Monde 3/3 0"});
}

TEST_F(Autorite, AJoinMakesOneCharacterTakesOnlyItsOwnMessagesAndEndsWithItsLast) {
    const int32_t A = a->Id();
    auto& e = monde.Etat();
    const int32_t avant = e.Persos.Nombre();
    a->messages->Infos_Perso_IndiceNouveau("Anne", A);
    a->messages->Infos_Perso_IndiceNouveau("Anne", A);  // one pending character per joining player
    (*s)->Message_Lire(false);
    ASSERT_EQ(e.Persos.Nombre(), avant + 1);
    const int32_t k = avant;
    EXPECT_EQ(e.Persos(k).Joueur, A);
    EXPECT_EQ(s->messages->Refuses(), 1);
    EXPECT_EQ(s->lc.traces, std::vector<std::string>{"Compter_Citoyens"});
    EXPECT_EQ(s->messages->JoinsEnCours().at(A), k);

    // The answer is taken only while the client waits for it.
    (*a)->Message_Lire(false);
    EXPECT_EQ(a->messages->Refuses(), 1);
    a->messages->Infos_Perso_IndiceNouveau("Anne", A);
    s->messages->Infos_Perso_EstTonJoueur(k, "Anne", A);
    a->messages->AttenteIndicePerso = true;
    (*a)->Message_Lire(false);
    EXPECT_EQ(a->lc.traces, std::vector<std::string>{"Perso_Envoyer 0 " + std::to_string(k) + " " + std::to_string(s->Id())});
    EXPECT_EQ(e.NumeroPersoJoueur, k);
    s->lc.traces.clear();
    (*s)->Message_Lire(false);  // the third 1/13, still pending: refused

    const int32_t refuses = s->messages->Refuses();
    a->Envoyer({5, 1, k, 0, "Anne", ""}, s->Id());      // its own character's name
    a->Envoyer({5, 1, 0, 0, "Anne", ""}, s->Id());      // another character
    a->Envoyer({5, 5, k, 0, "99999", ""}, s->Id());     // its life: not a message of a join
    b->Envoyer({5, 1, k, 0, "Bruno", ""}, s->Id());     // another player's join
    a->Envoyer({5, 89, k, -1, "", ""}, s->Id());        // the last one
    a->Envoyer({5, 1, k, 0, "Encore", ""}, s->Id());    // after the end
    (*s)->Message_Lire(false);
    EXPECT_EQ(s->lc.traces, (std::vector<std::string>{"Monde 5/1 " + std::to_string(k), "Monde 5/89 " + std::to_string(k),
                                                        "Compter_Citoyens"}));  // its fief told, counted again
    EXPECT_EQ(s->messages->Refuses(), refuses + 4);
    EXPECT_TRUE(s->messages->JoinsEnCours().empty());

    // A second join while its character is in the game makes nothing.
    a->messages->Infos_Perso_IndiceNouveau("Anne", A);
    (*s)->Message_Lire(false);
    EXPECT_EQ(e.Persos.Nombre(), avant + 1);

    // Leaving lets go every character of that player, and no other: each waits in the world, nobody's.
    a->messages->Infos_Perso_IndiceSupprimer(A);
    (*s)->Message_Lire(false);
    for (const int32_t i : {0, k}) {
        EXPECT_EQ(e.Persos(i).Joueur, 0) << i;
        EXPECT_TRUE(e.Persos(i).Vivant()) << i;
        EXPECT_EQ(s->messages->PersosGardes().count(i), 1u) << i;
    }
    EXPECT_EQ(e.Persos(1).Joueur, b->Id());
    EXPECT_TRUE(s->messages->JoinsEnCours().empty());
    // Once it has left, the player may join again: its own name takes its own character back.
    a->messages->Infos_Perso_IndiceNouveau("Anne", A);
    (*s)->Message_Lire(false);
    EXPECT_EQ(e.Persos.Nombre(), avant + 1);
    EXPECT_EQ(s->messages->JoinsEnCours().at(A), k);
    EXPECT_EQ(e.Persos(k).Joueur, A);
    EXPECT_EQ(s->messages->PersosGardes().count(k), 0u);
}

// Anne's join as the server sees it: her 1/13, then the last message of her character.
int32_t Joindre(PairCatalogue& s, PairCatalogue& a) {
    a.messages->Infos_Perso_IndiceNouveau("Anne", a.Id());
    s->Message_Lire(false);
    const auto j = s.messages->JoinsEnCours().find(a.Id());
    if (j == s.messages->JoinsEnCours().end()) return -1;
    const int32_t k = j->second;
    a.Envoyer({5, 89, k, -1, "", ""}, s.Id());
    s->Message_Lire(false);
    return k;
}

int Compter(const std::vector<std::string>& lignes, const std::string& ligne) {
    return static_cast<int>(std::count(lignes.begin(), lignes.end(), ligne));
}

TEST_F(Autorite, AJoinTakesOneCharacterAndOneWholeWorldUntilThePlayerLeaves) {
    const int32_t A = a->Id();
    auto& e = monde.Etat();
    const int32_t avant = e.Persos.Nombre();
    const std::string envoi = "Monde_Debut " + std::to_string(A);
    a->Envoyer({1, 2, 0, A, "", ""}, s->Id());  // the world with no character on its way
    for (int i = 0; i < 3; ++i) a->messages->Infos_Perso_IndiceNouveau("Anne", A);
    (*s)->Message_Lire(false);
    EXPECT_EQ(e.Persos.Nombre(), avant + 1);
    EXPECT_EQ(s->messages->Refuses(), 3);
    EXPECT_EQ(Compter(s->lc.traces, envoi), 0);
    const int32_t k = s->messages->JoinsEnCours().at(A);
    a->Envoyer({1, 2, 0, A, "", ""}, s->Id());  // before its character is complete
    a->Envoyer({5, 89, k, -1, "", ""}, s->Id());
    for (int i = 0; i < 20; ++i) a->Envoyer({1, 2, 0, A, "", ""}, s->Id());
    (*s)->Message_Lire(false);
    EXPECT_EQ(Compter(s->lc.traces, envoi), 1);
    EXPECT_EQ(s->messages->Refuses(), 3 + 1 + 19);
    EXPECT_EQ(s->messages->JoueursArrives(), std::set<int32_t>{A});

    // A join repeated in a loop makes nothing more; after leaving, one more character and one world.
    for (int i = 0; i < 5; ++i) a->messages->Infos_Perso_IndiceNouveau("Anne", A);
    (*s)->Message_Lire(false);
    EXPECT_EQ(e.Persos.Nombre(), avant + 1);
    a->messages->Infos_Perso_IndiceSupprimer(A);
    (*s)->Message_Lire(false);
    EXPECT_TRUE(s->messages->JoueursArrives().empty());
    const int32_t k2 = Joindre(*s, *a);
    EXPECT_EQ(k2, avant + 1);
    a->Envoyer({1, 2, 0, A, "", ""}, s->Id());
    a->Envoyer({1, 2, 0, A, "", ""}, s->Id());
    (*s)->Message_Lire(false);
    EXPECT_EQ(Compter(s->lc.traces, envoi), 2);
}

TEST_F(Autorite, InAConfrontationNoJoinMakesMoreFiefsThanAClientTakes) {
    auto& e = monde.Etat();
    ASSERT_NE(e.Jeu, nullptr);
    e.Jeu->Confrontation = true;
    while (e.Fiefs.Nombre() < 255) monde.Fief();
    const int32_t persos = e.Persos.Nombre();
    ASSERT_GE(Joindre(*s, *a), 0);  // its own new fief: 256, the most a client holds
    EXPECT_EQ(e.Fiefs.Nombre(), 256);
    const int32_t refuses = s->messages->Refuses();
    b->messages->Infos_Perso_IndiceNouveau("Bruno", b->Id());
    (*s)->Message_Lire(false);
    EXPECT_EQ(e.Fiefs.Nombre(), 256);
    EXPECT_EQ(e.Persos.Nombre(), persos + 1);
    EXPECT_EQ(s->messages->Refuses(), refuses + 1);
    EXPECT_TRUE(s->messages->JoinsEnCours().empty());
}

// The clients hold 4096 characters at most: the join that makes the 4096th is taken, the next refused.
TEST_F(Autorite, AJoinIsTakenUpToTheLastCharacterAClientHoldsAndRefusedPastIt) {
    auto& e = monde.Etat();
    while (e.Persos.Nombre() < 4095) e.AjouterEmplacementPerso();
    const int32_t k = Joindre(*s, *a);
    EXPECT_EQ(k, 4095);
    EXPECT_EQ(e.Persos.Nombre(), 4096);
    const int32_t refuses = s->messages->Refuses();
    b->messages->Infos_Perso_IndiceNouveau("Bruno", b->Id());
    (*s)->Message_Lire(false);
    EXPECT_EQ(e.Persos.Nombre(), 4096);
    EXPECT_EQ(s->messages->Refuses(), refuses + 1);
    EXPECT_EQ(s->messages->JoinsEnCours().count(b->Id()), 0u);
}

TEST_F(Autorite, DuringAJoinOnlyTheJoiningClientsOwnCodesAreTaken) {
    const int32_t A = a->Id();
    auto& e = monde.Etat();
    a->messages->Infos_Perso_IndiceNouveau("Anne", A);
    (*s)->Message_Lire(false);
    const int32_t k = s->messages->JoinsEnCours().at(A);
    struct Valeurs {
        double vie;
        int32_t joueur, x, equipe, chef;
        double argent;
        bool operator==(const Valeurs&) const = default;
    };
    const auto valeurs = [&] {
        const ClsJeuPerso& p = e.Persos(k);
        return Valeurs{p.Vie, p.Joueur, p.PositionX, p.NumeroEquipe, p.NumeroChef, p.Definir_Argent()};
    };
    const Valeurs avant = valeurs();
    // Codes the server sends (life, owner, position, team, leader, counts, appearance flags, the
    // demand to write a file), none of them a code of a joining client's own list.
    const std::vector<MessageReseau> table = {
        {5, 5, k, 0, "99999", ""},  {5, 11, k, 0, "1001", ""}, {5, 4, k, 0, "5", "5"},   {5, 12, k, 0, "9", ""},
        {5, 80, k, 0, "1", ""},     {5, 0, k, 0, "", ""},      {5, 26, k, 0, "", ""},    {5, 24, k, 0, "1", ""},
        {5, 97, k, 0, "", ""},      {5, 76, k, 0, "1e9", ""},  {5, 95, k, 0, "1", ""},   {5, 86, k, 1, "10/10", "0"},
    };
    for (const auto& m : table) {
        SCOPED_TRACE(std::to_string(m.Categorie2));
        const int32_t refuses = s->messages->Refuses();
        a->Envoyer(m, s->Id());
        (*s)->Message_Lire(false);
        EXPECT_EQ(s->messages->Refuses(), refuses + 1);
    }
    EXPECT_TRUE(valeurs() == avant);
    EXPECT_EQ(e.Persos(k).Joueur, A);
    EXPECT_EQ(e.Persos.Nombre(), k + 1);
    EXPECT_EQ(s->messages->JoinsEnCours().at(A), k);  // the join goes on
    a->Envoyer({5, 1, k, 0, "Anne", ""}, s->Id());
    (*s)->Message_Lire(false);
    EXPECT_EQ(e.Persos(k).Nom, "Anne");
}

TEST_F(Autorite, AJoiningCharacterHoldsNoMoreExperienceOrObjectsThanItsFileCan) {
    const int32_t A = a->Id();
    auto& e = monde.Etat();
    const ClsJeuParam& p = *e.Parametres;
    // A race that gives objects: a character of it holds one of each object its race lists.
    int16_t race = -1;
    for (int16_t r = 0; r < p.NombreRaces && race < 0; ++r)
        if (p.Race_NombreObjets(r) > 0) race = r;
    ASSERT_GE(race, 0);
    const int16_t objet = p.Race_Objet(race, 0);
    int16_t etranger = -1;  // an object the race does not list
    for (int16_t o = static_cast<int16_t>(p.NombreObjets - 1); o > 0 && etranger < 0; --o) {
        bool liste = false;
        for (int16_t j = 0; j < p.Race_NombreObjets(race); ++j) liste = liste || p.Race_Objet(race, j) == o;
        if (!liste) etranger = o;
    }
    ASSERT_GE(etranger, 0);
    int32_t fois = 0;
    for (int16_t j = 0; j < p.Race_NombreObjets(race); ++j) fois += p.Race_Objet(race, j) == objet;

    a->messages->Infos_Perso_IndiceNouveau("Anne", A);
    (*s)->Message_Lire(false);
    const int32_t k = s->messages->JoinsEnCours().at(A);
    // What the server gave the character it made counts as given too.
    const auto tenusDe = [&](int16_t type) {
        const ClsJeuPerso& c = e.Persos(k);
        int32_t n = 0;
        for (int16_t slot = 0; slot < c.Nombre_Objets_Inventaire(); ++slot)
            if (c.Objet_Inventaire_Actif(slot) && c.Objet_Inventaire_Type(slot) == type) n += c.Objet_Inventaire_Nombre(slot);
        for (int16_t slot = 0; slot < c.Nombre_Objets_Equipes(); ++slot) n += c.Objet_Equipes_Type(slot) == type;
        return n;
    };
    const int32_t donne = tenusDe(objet);
    ASSERT_EQ(tenusDe(etranger), 0);
    a->Envoyer({5, 3, k, 0, std::to_string(race), ""}, s->Id());
    struct Cas {
        MessageReseau m;
        bool pris;
    };
    const std::vector<Cas> table = {
        {{5, 31, k, 0, "250.5", ""}, true},
        {{5, 32, k, 0, "-1", ""}, false},
        {{5, 33, k, 0, "1.7976931348623157e308", ""}, false},
        {{5, 34, k, 0, "nan", ""}, false},
        {{5, 35, k, 0, "0", ""}, true},
        {{5, 37, k, 0, "-0.5", ""}, false},
        {{5, 40, k, 0, "12", ""}, true},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.m.Var1);
        const int32_t refuses = s->messages->Refuses();
        a->Envoyer(c.m, s->Id());
        (*s)->Message_Lire(false);
        EXPECT_EQ(s->messages->Refuses(), refuses + (c.pris ? 0 : 1));
    }
    EXPECT_EQ(e.Persos(k).ExpVie, 250.5);
    EXPECT_EQ(e.Persos(k).ExpEnergie, 0);
    // Its inventory as a hostile client would fill it: many of its race's object, and another object.
    ClsJeuPerso& c = e.Persos(k);
    ASSERT_GE(c.Nombre_Objets_Inventaire(), 2);
    for (int16_t slot = 0; slot < c.Nombre_Objets_Inventaire(); ++slot) {
        const int16_t type = slot == 1 ? etranger : objet;
        a->Envoyer({5, 78, k, slot, std::to_string(type), "40"}, s->Id());
    }
    for (int16_t slot = 0; slot < c.Nombre_Objets_Equipes(); ++slot)
        a->Envoyer({5, 77, k, slot, std::to_string(etranger), ""}, s->Id());
    a->Envoyer({5, 89, k, -1, "", ""}, s->Id());
    (*s)->Message_Lire(false);
    int32_t tenus = 0;
    for (int16_t slot = 0; slot < c.Nombre_Objets_Inventaire(); ++slot) {
        if (!c.Objet_Inventaire_Actif(slot)) continue;
        EXPECT_EQ(c.Objet_Inventaire_Type(slot), objet) << slot;
        tenus += c.Objet_Inventaire_Nombre(slot);
    }
    for (int16_t slot = 0; slot < c.Nombre_Objets_Equipes(); ++slot) {
        if (c.Objet_Equipes_Type(slot) < 0) continue;
        EXPECT_EQ(c.Objet_Equipes_Type(slot), objet) << slot;
        ++tenus;
    }
    // An object of automatic use (a talent) is used at the end of the join, as a local start uses it:
    // its lasting effect stands for it, once however many were told.
    if (p.Objet_UtilisationAutomatique(objet)) {
        EXPECT_LE(c.Nombre_EffetsTemp(), 1);
        tenus += c.Nombre_EffetsTemp();
    }
    EXPECT_LE(tenus, 2 * (fois + donne));  // worn and carried, each at most what it could be given
    EXPECT_GE(tenus, 1);
}

// A joining character keeps its race's starting equipment: an elf's bow (object 1, the shipped elves'
// only starting object, race 1), worn as the client's race change put it on, is not taken back.
TEST_F(Autorite, AJoiningCharacterKeepsItsRacesStartingEquipment) {
    const int32_t A = a->Id();
    auto& e = monde.Etat();
    constexpr int16_t kElfe = 1, kArc = 1;
    a->messages->Infos_Perso_IndiceNouveau("Anne", A);
    (*s)->Message_Lire(false);
    const int32_t k = s->messages->JoinsEnCours().at(A);
    ClsJeuPerso& c = e.Persos(k);
    a->Envoyer({5, 3, k, 0, std::to_string(kElfe), ""}, s->Id());
    for (int16_t slot = 0; slot < c.Nombre_Objets_Equipes(); ++slot)
        a->Envoyer({5, 77, k, slot, slot == 0 ? std::to_string(kArc) : "-1", ""}, s->Id());
    for (int16_t slot = 0; slot < c.Nombre_Objets_Inventaire(); ++slot) a->Envoyer({5, 78, k, slot, "-1", "0"}, s->Id());
    a->Envoyer({5, 89, k, -1, "", ""}, s->Id());
    (*s)->Message_Lire(false);
    EXPECT_EQ(c.Race, kElfe);
    EXPECT_EQ(c.Objet_Equipes_Type(0), kArc);
}

// A character joining the server is made there as any character is, of race 0 with race 0's goods, and
// its client then tells its race and its objects: it ends with its own race's kit once, as the
// character file gives it to the client, not race 0's carried resources beside it. By hand from the
// shipped races (memory numbers): the human a club (0), wood (0) 5, food (2) 10; the elf a bow (1),
// herbs (4) 5; the dwarf a pickaxe (4), stone (1) 5, food 10; the halfling two rations (6), food 20
// cut to the 10 a character carries; no coins.
class AutoriteRace : public Autorite, public ::testing::WithParamInterface<int16_t> {
protected:
    // Joins a character of the tested race whose client tells it carries `annonce` (object type, count)
    // in its inventory and wears nothing, and returns the server's character.
    ClsJeuPerso& Joindre(const std::map<int16_t, int32_t>& annonce) {
        const int32_t A = a->Id();
        a->messages->Infos_Perso_IndiceNouveau("Anne", A);
        (*s)->Message_Lire(false);
        const int32_t k = s->messages->JoinsEnCours().at(A);
        ClsJeuPerso& c = monde.Etat().Persos(k);
        a->Envoyer({5, 3, k, 0, std::to_string(GetParam()), ""}, s->Id());
        for (int16_t slot = 0; slot < c.Nombre_Objets_Equipes(); ++slot) a->Envoyer({5, 77, k, slot, "-1", ""}, s->Id());
        int16_t slot = 0;
        for (const auto& [type, nombre] : annonce)
            a->Envoyer({5, 78, k, slot++, std::to_string(type), std::to_string(nombre)}, s->Id());
        for (; slot < c.Nombre_Objets_Inventaire(); ++slot) a->Envoyer({5, 78, k, slot, "-1", "0"}, s->Id());
        a->Envoyer({5, 89, k, -1, "", ""}, s->Id());
        (*s)->Message_Lire(false);
        return c;
    }
    std::map<int16_t, int32_t> Objets(const ClsJeuPerso& c) {
        std::map<int16_t, int32_t> objets;
        for (int16_t o = 0; o < monde.Etat().Parametres->NombreObjets; ++o)
            if (c.Objet_NombreType(o) > 0) objets[o] = c.Objet_NombreType(o);
        return objets;
    }
};

TEST_P(AutoriteRace, AJoiningCharacterEndsWithItsOwnRacesKitOnce) {
    struct Kit {
        std::map<int16_t, int32_t> objets;
        std::map<int32_t, double> ressources;
    };
    const std::map<int16_t, Kit> kits = {{0, {{{0, 1}}, {{0, 5}, {2, 10}}}},
                                         {1, {{{1, 1}}, {{4, 5}}}},
                                         {2, {{{4, 1}}, {{1, 5}, {2, 10}}}},
                                         {3, {{{6, 2}}, {{2, 10}}}}};
    const int16_t race = GetParam();
    const Kit& kit = kits.at(race);
    const ClsJeuParam& P = *monde.Etat().Parametres;
    // The client's character carries its kit in its inventory, and wears nothing.
    const ClsJeuPerso& c = Joindre(kit.objets);
    ASSERT_EQ(c.Race, race);
    EXPECT_EQ(Objets(c), kit.objets);
    for (int32_t r = 0; r < P.NombreRessources; ++r) {
        const auto q = kit.ressources.find(r);
        EXPECT_DOUBLE_EQ(c.Definir_ressources(r), q == kit.ressources.end() ? 0.0 : q->second) << "resource " << r;
    }
    EXPECT_DOUBLE_EQ(c.Definir_Argent(), 0);
}

// A client that tells more than its kit (each object once more, and the human's club besides) keeps
// its kit: the club the server gave the new character before its race was told is no allowance of its own.
TEST_P(AutoriteRace, AJoiningCharacterKeepsNoMoreThanItsOwnRacesKit) {
    const std::map<int16_t, std::map<int16_t, int32_t>> kits = {{0, {{0, 1}}}, {1, {{1, 1}}}, {2, {{4, 1}}}, {3, {{6, 2}}}};
    const auto& kit = kits.at(GetParam());
    std::map<int16_t, int32_t> annonce = kit;
    for (auto& [type, nombre] : annonce) ++nombre;
    ++annonce[0];
    const ClsJeuPerso& c = Joindre(annonce);
    ASSERT_EQ(c.Race, GetParam());
    EXPECT_EQ(Objets(c), kit);
}

INSTANTIATE_TEST_SUITE_P(QuatreRacesJouables, AutoriteRace, ::testing::Values<int16_t>(0, 1, 2, 3));

TEST_F(Autorite, WindowDataIsAnsweredOnlyForWhatTheRequestersOwnWindowsShow) {
    const int32_t A = a->Id();
    auto& e = monde.Etat();
    const int32_t autreFief = monde.Fief();
    e.Persos(0).NumeroFief = fief;
    e.Persos(0).IndiceMaison = 0;
    e.Persos(0).IndiceChateau = fief;
    struct Cas {
        int16_t code;
        int32_t indice;
        bool repondu;
    };
    const std::vector<Cas> table = {
        {4, 0, true},  {5, 0, true},  {16, 0, true},  {8, 0, true},  {6, 0, true},  {7, 0, true},  {9, 0, true},
        {10, 0, true}, {4, 1, false}, {5, 1, false},  {16, 1, false}, {8, 1, false}, {6, 1, false}, {7, 1, false},
        {9, 1, false}, {10, 1, false}, {4, 2, false}, {5, 3, false},  {11, 0, true}, {11, 1, false},
        {12, fief, true}, {12, autreFief, false},
    };
    const auto demander = [&](int16_t code, int32_t indice) {
        s->lc.traces.clear();
        (*s)->Joueur_InfosAJour(A, false);
        a->Envoyer({1, code, indice, A, "", ""}, s->Id());
        (*s)->Message_Lire(false);
        return s->lc.traces == std::vector<std::string>{"Fenetre " + std::to_string(code) + " " + std::to_string(indice) +
                                                        " " + std::to_string(A)};
    };
    for (const auto& c : table) {
        SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.indice));
        const int32_t refuses = s->messages->Refuses();
        EXPECT_EQ(demander(c.code, c.indice), c.repondu);
        EXPECT_EQ(s->messages->Refuses(), refuses + (c.repondu ? 0 : 1));
    }
    // The house and castle its character is in are shown, whoever owns them.
    e.Persos(0).IndiceMaison = 1;
    e.Persos(0).IndiceChateau = autreFief;
    EXPECT_TRUE(demander(11, 1));
    EXPECT_TRUE(demander(12, autreFief));
    EXPECT_FALSE(demander(11, 3));
}

TEST_F(Autorite, ALeadersOrderForASoldierLedByAnotherPlayersCharacterIsRefused) {
    auto& e = monde.Etat();
    const int32_t soldat = monde.Perso(0, 200, 64, fief);
    e.Persos(soldat).NumeroChef = 1;  // led by Bruno's character
    for (const int16_t ordre : {14, 15, 16, 20}) {
        SCOPED_TRACE(ordre);
        const int32_t refuses = s->messages->Refuses();
        a->Envoyer({13, ordre, soldat, 0, "1", ""}, s->Id());
        (*s)->Message_Lire(false);
        EXPECT_EQ(s->messages->Refuses(), refuses + 1);
        EXPECT_TRUE(e.Commandes.empty());
    }
    // Nor when that character is itself led by one of Anne's, nor for that character.
    e.Persos(1).NumeroChef = 0;
    a->Envoyer({13, 15, soldat, 0, "1", ""}, s->Id());
    a->Envoyer({13, 15, 1, 0, "1", ""}, s->Id());
    (*s)->Message_Lire(false);
    EXPECT_TRUE(e.Commandes.empty());
    // Its own leader's player gives it the same order.
    b->Envoyer({13, 15, soldat, 0, "1", ""}, s->Id());
    (*s)->Message_Lire(false);
    ASSERT_EQ(e.Commandes.size(), 1u);
    EXPECT_EQ(e.Commandes[0].Indice, soldat);
}

// ---- Objects named by their type: the one the client's character holds at the cursor.

// Object numbers of the default rules (from 0): a club (one hand, sold 8 money and 3 of the first
// resource), a bow, and a halfling's talent, which cannot leave its bearer.
constexpr int16_t kGourdin = 0;
constexpr int16_t kArc = 1;
constexpr int16_t kTalent = 40;

// Every object of a type and the money, on the character's side (cursor, inventory, worn) and on the
// others' (its house's inventory and stock, the piles on the ground, its fief's first resource).
struct Biens {
    int32_t curseur = 0, porte = 0, equipe = 0, maison = 0, sol = 0;
    double argent = 0, fief = 0;
    bool operator==(const Biens&) const = default;
    int32_t Objets() const { return curseur + porte + equipe + maison + sol; }
};

Biens Compter(int32_t perso, int16_t type) {
    auto& e = ostra::Etat();
    const ClsJeuPerso& c = e.Persos(perso);
    Biens b;
    b.curseur = c.ObjetSelectionne == type ? 1 : 0;
    for (int16_t i = 0; i < c.Nombre_Objets_Inventaire(); ++i)
        if (c.Objet_Inventaire_Actif(i) && c.Objet_Inventaire_Type(i) == type) b.porte += std::max<int16_t>(c.Objet_Inventaire_Nombre(i), 1);
    for (int16_t i = 0; i < c.Nombre_Objets_Equipes(); ++i) b.equipe += c.Objet_Equipes_Type(i) == type ? 1 : 0;
    const ClsJeuBatiment& m = e.Maisons(perso);
    for (int16_t i = 0; i < m.Definir_Nombre_Objet_Inventaire(); ++i) b.maison += m.Definir_ObjetsInventaire(i) == type ? 1 : 0;
    const ClsJeuParam& p = *e.Parametres;
    for (int16_t k = 0; k < p.Batiment_NombreObjetsFabriques(m.TypeBatiment) && k <= m.Definir_Nombre_Stock_Objet(); ++k)
        if (p.Batiment_ObjetFabrique(m.TypeBatiment, k) == type) b.maison += static_cast<int32_t>(m.Stock_Objets(k));
    for (int32_t k = 1; k <= e.Tresors.Count(); ++k)
        for (int32_t i = 1; i <= e.Tresors(k).Nombre_Objets(); ++i) b.sol += e.Tresors(k).Definir_Objet(i) == type ? 1 : 0;
    b.argent = c.Definir_Argent();
    b.fief = e.Fiefs(c.NumeroFief).Definir_ressources(0);
    return b;
}

class ObjetsTenus : public Autorite {
public:
    void SetUp() override {
        Autorite::SetUp();
        monde.Maison(0, 0, 300, 300);
        auto& anne = monde.Etat().Persos(0);
        anne.Definir_Argent(100);
        // A club in the inventory besides: an object it has, but not where the orders below say.
        ASSERT_TRUE(anne.Objet_Ajouter_Inventaire(kGourdin, monde.Parametres(), false));
    }
    // Anne's records read by the server, then its tick's queue run.
    void Tick(const std::vector<MessageReseau>& records) {
        for (const auto& m : records) a->Envoyer(m, s->Id());
        (*s)->Message_Lire(false);
        ModCommandes::Executer_Commandes();
    }
};

TEST_F(ObjetsTenus, AnObjectNamedByItsTypeThatTheClientsCharacterDoesNotHoldAtTheCursorIsRefused) {
    auto& anne = monde.Etat().Persos(0);
    const std::vector<MessageReseau> ordres = {
        {13, 10, 0, 0, "0", " "},      {13, 11, 0, 0, "0", "False"}, {13, 53, 0, 0, "0", "False"},
        {13, 69, 0, 0, "0", "False"},  {13, 70, 0, 0, "0", "False"}, {13, 74, 0, 0, "0", "False"},
    };
    struct Cas {
        const char* pourquoi;
        int16_t curseur;
        int16_t nomme;
    };
    const std::vector<Cas> table = {
        {"nothing at the cursor", -1, kGourdin},
        {"a bow at the cursor", kArc, kGourdin},
    };
    for (const auto& c : table) {
        for (MessageReseau m : ordres) {
            SCOPED_TRACE(std::string(c.pourquoi) + ", order " + std::to_string(m.Categorie2));
            m.Var1 = std::to_string(c.nomme);
            anne.ObjetSelectionne = c.curseur;
            const Biens gourdins = Compter(0, kGourdin), arcs = Compter(0, kArc);
            const int32_t refuses = s->messages->Refuses();
            Tick({m});
            EXPECT_EQ(s->messages->Refuses(), refuses + 1);
            EXPECT_TRUE(Compter(0, kGourdin) == gourdins);
            EXPECT_TRUE(Compter(0, kArc) == arcs);
            EXPECT_EQ(anne.ObjetSelectionne, c.curseur);
        }
    }
    // An object that cannot leave its bearer is not given away from the cursor either.
    for (const int16_t ordre : {10, 69, 70}) {
        SCOPED_TRACE(ordre);
        anne.ObjetSelectionne = kTalent;
        const Biens talents = Compter(0, kTalent);
        const int32_t refuses = s->messages->Refuses();
        Tick({{13, ordre, 0, 0, std::to_string(kTalent), ordre == 10 ? " " : "False"}});
        EXPECT_EQ(s->messages->Refuses(), refuses + 1);
        EXPECT_TRUE(Compter(0, kTalent) == talents);
    }
}

TEST_F(ObjetsTenus, TheClubHeldAtTheCursorGoesWhereTheOrderSaysOnceEvenWhenTheOrderComesTwice) {
    auto& anne = monde.Etat().Persos(0);
    // Each order as the client's windows and map send it, the order itself twice before the tick:
    // the second finds the cursor empty and is dropped when it runs.
    // Each where the window or the map gives it: at home, outside, in the castle.
    struct Cas {
        const char* pourquoi;
        MessageReseau ordre;
        std::vector<MessageReseau> ensuite;
        int32_t Biens::*vers;  // where the club ends; nullptr when it is sold
        bool chezSoi = false, auChateau = false;
    };
    const MessageReseau vider65{13, 65, 0, 0, "-1", " "}, vider13{13, 13, 0, 0, "-1", " "};
    const std::vector<Cas> table = {
        {"the house switch (10)", {13, 10, 0, 0, "0", " "}, {vider65}, nullptr, true},
        {"dropped on the map at home (69)", {13, 69, 0, 0, "0", "False"}, {vider13}, &Biens::maison, true},
        {"dropped on the map elsewhere (11)", {13, 11, 0, 0, "0", "False"}, {vider13}, &Biens::sol},
        {"put on the first hand (53)", {13, 53, 0, 0, "0", "False"}, {}, &Biens::equipe},
        {"put on the second hand (74)", {13, 74, 0, 0, "0", "False"}, {}, &Biens::equipe},
        {"sold to the castle (70)", {13, 70, 0, 0, "0", "False"}, {}, nullptr, false, true},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.pourquoi);
        anne.DansSaMaison = c.chezSoi;
        anne.DansSonChateau = c.auChateau;
        anne.ObjetSelectionne = kGourdin;
        const Biens avant = Compter(0, kGourdin);
        const int32_t refuses = s->messages->Refuses();
        std::vector<MessageReseau> records = {c.ordre, c.ordre};
        records.insert(records.end(), c.ensuite.begin(), c.ensuite.end());
        Tick(records);
        EXPECT_EQ(s->messages->Refuses(), refuses);  // both taken on arrival: the club was at the cursor then
        const Biens apres = Compter(0, kGourdin);
        EXPECT_EQ(apres.curseur, 0);
        EXPECT_EQ(apres.porte, avant.porte);
        if (c.ordre.Categorie2 == 70) {
            EXPECT_EQ(apres.Objets(), avant.Objets() - 1);
            EXPECT_EQ(apres.argent, avant.argent + 8);
            EXPECT_EQ(apres.fief, avant.fief + 3);
            continue;
        }
        EXPECT_EQ(apres.Objets(), avant.Objets());
        EXPECT_EQ(apres.argent, avant.argent);
        EXPECT_EQ(apres.fief, avant.fief);
        if (c.vers != nullptr) EXPECT_EQ(apres.*c.vers, avant.*c.vers + 1);
        else EXPECT_EQ(apres.maison + apres.sol, avant.maison + avant.sol + 1);  // a full house leaves it at the door
    }
    anne.DansSaMaison = anne.DansSonChateau = false;
}

// Orders naming an inventory slot (their flag true) are checked as before: the slot's own object goes.
TEST_F(ObjetsTenus, AnOrderNamingAnInventorySlotStillSellsThatSlotsObject) {
    monde.Etat().Persos(0).DansSonChateau = true;  // where the window's Ctrl click sells
    const Biens avant = Compter(0, kGourdin);
    Tick({{13, 70, 0, 0, "0", "True"}, {13, 70, 0, 0, "0", "True"}});
    const Biens apres = Compter(0, kGourdin);
    EXPECT_EQ(s->messages->Refuses(), 0);
    EXPECT_EQ(apres.porte, avant.porte - 1);
    EXPECT_EQ(apres.argent, avant.argent + 8);
    EXPECT_EQ(apres.fief, avant.fief + 3);
}

// The inventory window's moves as a client sends them (the move, then 65 with what the cursor holds
// after it), each move twice before the tick: every club and bow is still somewhere, on the cursor,
// in the inventory or in the house, and the move happens once.
TEST_F(ObjetsTenus, TheInventoryWindowsMovesOfAClientKeepEveryObjectOnTheServer) {
    auto& e = monde.Etat();
    auto& anne = e.Persos(0);
    anne.DansSaMaison = true;  // where the window shows the house side
    ASSERT_GT(e.Maisons(0).Definir_Nombre_Objet_Inventaire(), 0);
    ASSERT_FALSE(anne.Objet_Inventaire_Actif(1));
    const std::string arc = std::to_string(kArc), gourdin = std::to_string(kGourdin);
    struct Cas {
        const char* pourquoi;
        int16_t curseur;
        MessageReseau ordre;
        int16_t ensuite;         // the 65 that follows
        int32_t Biens::*arcVa;   // where the bow goes (nullptr: it stays)
        int32_t Biens::*gourdinVa;
        int32_t Biens::*gourdinVient;
    };
    const std::vector<Cas> table = {
        {"the bow into an empty slot (72)", kArc, {13, 72, 0, 1, "1", arc}, -1, &Biens::porte, nullptr, nullptr},
        {"the bow for the lone club (72)", kArc, {13, 72, 0, 0, "0", arc}, kGourdin, &Biens::porte, &Biens::curseur, &Biens::porte},
        {"the bow into the house (73)", kArc, {13, 73, 0, 0, "0", arc}, -1, &Biens::maison, nullptr, nullptr},
        {"the bow from the house side into the inventory (75)", kArc, {13, 75, 0, 0, arc, " "}, -1, &Biens::porte, nullptr, nullptr},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.pourquoi);
        auto& P = e.Persos(0);
        for (int16_t k = 1; k < P.Nombre_Objets_Inventaire(); ++k) P.Objet_Inventaire_Detruire(k);
        P.Objet_Inventaire_Charger(0, kGourdin, monde.Parametres());
        e.Maisons(0).Definir_ObjetsInventaire(0, -1);
        P.ObjetSelectionne = c.curseur;
        const Biens arcs = Compter(0, kArc), gourdins = Compter(0, kGourdin);
        const int32_t refuses = s->messages->Refuses();
        Tick({c.ordre, c.ordre, {13, 65, 0, 0, std::to_string(c.ensuite), " "}});
        EXPECT_EQ(s->messages->Refuses(), refuses);  // all taken on arrival; the second move is dropped when it runs
        const Biens arcs2 = Compter(0, kArc), gourdins2 = Compter(0, kGourdin);
        EXPECT_EQ(P.ObjetSelectionne, c.ensuite);
        EXPECT_EQ(arcs2.Objets(), arcs.Objets());
        EXPECT_EQ(gourdins2.Objets(), gourdins.Objets());
        if (c.arcVa != nullptr) {
            EXPECT_EQ(arcs2.curseur, 0);
            EXPECT_EQ(arcs2.*c.arcVa, arcs.*c.arcVa + 1);
        }
        if (c.gourdinVa != nullptr) {
            EXPECT_EQ(gourdins2.*c.gourdinVa, gourdins.*c.gourdinVa + 1);
            EXPECT_EQ(gourdins2.*c.gourdinVient, gourdins.*c.gourdinVient - 1);
        }
        EXPECT_EQ(arcs2.argent, arcs.argent);
    }
}

// The same moves from a hostile client: for an object its character does not hold, onto a stack
// beyond one more, in place of more than one object. Each is refused and nothing changes.
TEST_F(ObjetsTenus, AWindowMoveForAnObjectTheClientsCharacterDoesNotHoldIsRefused) {
    auto& anne = monde.Etat().Persos(0);
    const std::string arc = std::to_string(kArc), gourdin = std::to_string(kGourdin);
    struct Cas {
        const char* pourquoi;
        int16_t curseur;
        MessageReseau ordre;
    };
    const std::vector<Cas> table = {
        {"a bow into a slot, nothing held", -1, {13, 72, 0, 0, "1", arc}},
        {"a bow into a slot, a club held", kGourdin, {13, 72, 0, 0, "1", arc}},
        {"a bow into the house, nothing held", -1, {13, 73, 0, 0, "0", arc}},
        {"a bow into the inventory, a club held", kGourdin, {13, 75, 0, 0, arc, " "}},
        {"a bow into the inventory, nothing held", -1, {13, 75, 0, 0, arc, " "}},
        {"a club onto its stack, nothing held", -1, {13, 71, 0, 0, "0", "2"}},
        {"a club onto its stack as the fifth", kGourdin, {13, 71, 0, 0, "0", "5"}},
        {"a club onto its stack as the same number", kGourdin, {13, 71, 0, 0, "0", "1"}},
        {"a bow onto the clubs' stack", kArc, {13, 71, 0, 0, "0", "2"}},
        {"the talent into the house", kTalent, {13, 73, 0, 0, "0", std::to_string(kTalent)}},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.pourquoi);
        anne.ObjetSelectionne = c.curseur;
        const Biens arcs = Compter(0, kArc), gourdins = Compter(0, kGourdin), talents = Compter(0, kTalent);
        const int32_t refuses = s->messages->Refuses();
        Tick({c.ordre});
        EXPECT_EQ(s->messages->Refuses(), refuses + 1);
        EXPECT_TRUE(Compter(0, kArc) == arcs);
        EXPECT_TRUE(Compter(0, kGourdin) == gourdins);
        EXPECT_TRUE(Compter(0, kTalent) == talents);
        EXPECT_EQ(anne.ObjetSelectionne, c.curseur);
    }
    // A stack of two is not swapped for the one held.
    anne.Objet_Inventaire_Nombre(0, 2);
    anne.ObjetSelectionne = kArc;
    const Biens gourdins = Compter(0, kGourdin);
    const int32_t refuses = s->messages->Refuses();
    Tick({{13, 72, 0, 0, "0", arc}});
    EXPECT_EQ(s->messages->Refuses(), refuses + 1);
    EXPECT_TRUE(Compter(0, kGourdin) == gourdins);
    EXPECT_EQ(anne.ObjetSelectionne, kArc);
}

// The house side's Ctrl or right click as a client sends it: 75 naming the slot's object, then 67
// emptying the slot. The object goes into the inventory once (or straight onto the character, which
// puts on at once what it takes when it may: the slot is emptied all the same); it stays in the house
// when the move is refused (away from home, another object in the slot) or finds no room, whatever the
// cursor holds.
TEST_F(ObjetsTenus, TheHouseSidesQuickMoveOfAClientTakesTheHouseObjectIntoTheInventoryOnce) {
    auto& e = monde.Etat();
    auto& anne = e.Persos(0);
    auto& maison = e.Maisons(0);
    ASSERT_GT(maison.Definir_Nombre_Objet_Inventaire(), 3);
    const std::string arc = std::to_string(kArc);
    const MessageReseau prendre{13, 75, 0, 0, arc, " "}, vider{13, 67, 0, 0, "2", " "};
    struct Cas {
        const char* pourquoi;
        bool chezSoi;
        int16_t curseur;
        bool plein;  // every inventory slot a full stack of clubs
        std::vector<MessageReseau> ordres;
        int32_t arcsPris;
        bool equiper = false;  // the character puts on at once what comes into its inventory
    };
    const std::vector<Cas> table = {
        {"Ctrl click, nothing held", true, -1, false, {prendre, vider}, 1},
        {"right click, a club held", true, kGourdin, false, {prendre, vider}, 1},
        {"right click, a bow held", true, kArc, false, {prendre, vider}, 1},
        {"the same click twice", true, -1, false, {prendre, vider, prendre, vider}, 1},
        {"no room in the inventory", true, -1, true, {prendre, vider}, 0},
        {"the slot holds a club", true, -1, false, {prendre, {13, 67, 0, 0, "3", " "}}, 0},
        {"Ctrl click, the bow put on at once", true, -1, false, {prendre, vider}, 1, true},
        {"the same click twice, the bow put on at once", true, -1, false, {prendre, vider, prendre, vider}, 1, true},
    };
    const bool equiper = anne.IA_Equiper;
    for (const auto& c : table) {
        SCOPED_TRACE(c.pourquoi);
        anne.IA_Equiper = c.equiper;
        for (int16_t k = 0; k < anne.Nombre_Objets_Equipes(); ++k) anne.Objet_Equipes_Detruire(k);
        for (int16_t k = 1; k < anne.Nombre_Objets_Inventaire(); ++k) anne.Objet_Inventaire_Detruire(k);
        anne.Objet_Inventaire_Charger(0, kGourdin, monde.Parametres());
        if (c.plein) {
            for (int16_t k = 0; k < anne.Nombre_Objets_Inventaire(); ++k) {
                anne.Objet_Inventaire_Charger(k, kGourdin, monde.Parametres());
                anne.Objet_Inventaire_Nombre(k, monde.Parametres().Objet_Superposable(kGourdin));
            }
        }
        for (int16_t k = 0; k < maison.Definir_Nombre_Objet_Inventaire(); ++k) maison.Definir_ObjetsInventaire(k, -1);
        maison.Definir_ObjetsInventaire(2, kArc);
        maison.Definir_ObjetsInventaire(3, kGourdin);
        anne.DansSaMaison = c.chezSoi;
        anne.ObjetSelectionne = c.curseur;
        const Biens arcs = Compter(0, kArc), gourdins = Compter(0, kGourdin);
        Tick(c.ordres);
        const Biens arcs2 = Compter(0, kArc), gourdins2 = Compter(0, kGourdin);
        EXPECT_EQ(anne.ObjetSelectionne, c.curseur);
        EXPECT_EQ(arcs2.Objets(), arcs.Objets());
        EXPECT_EQ(gourdins2.Objets(), gourdins.Objets());
        EXPECT_TRUE(gourdins2 == gourdins);
        EXPECT_EQ(arcs2.porte, arcs.porte + (c.equiper ? 0 : c.arcsPris));
        EXPECT_EQ(arcs2.equipe, arcs.equipe + (c.equiper ? c.arcsPris : 0));
        EXPECT_EQ(arcs2.maison, arcs.maison - c.arcsPris);
        EXPECT_EQ(maison.Definir_ObjetsInventaire(2), c.arcsPris == 1 ? -1 : kArc);
    }
    for (int16_t k = 0; k < anne.Nombre_Objets_Equipes(); ++k) anne.Objet_Equipes_Detruire(k);
    anne.IA_Equiper = equiper;
    anne.DansSaMaison = true;
}

// A client's cursor takes an object only out of the slot its next order empties (the window's pick-up:
// 65 with the object, then 66, 67 or 68), and only when it holds nothing; otherwise 65 and 13 name
// what it holds, or empty it once its object has gone elsewhere (an emptying alone leaves the held
// club there). A refused pick-up leaves the slot its object.
TEST_F(ObjetsTenus, AClientsCursorTakesOnlyTheObjectOfTheSlotItsPickUpEmpties) {
    auto& e = monde.Etat();
    auto& anne = e.Persos(0);
    auto& maison = e.Maisons(0);
    anne.DansSaMaison = true;
    const std::string arc = std::to_string(kArc), gourdin = std::to_string(kGourdin);
    struct Cas {
        const char* pourquoi;
        int16_t curseur;
        std::vector<MessageReseau> ordres;
        int16_t curseurApres;
        int32_t Biens::*gourdinVient;  // where the club leaves for the cursor (nullptr: nothing moves)
    };
    const std::vector<Cas> table = {
        {"the club from the inventory", -1, {{13, 65, 0, 0, gourdin, " "}, {13, 66, 0, 0, "0", " "}}, kGourdin, &Biens::porte},
        {"the club from the house", -1, {{13, 65, 0, 0, gourdin, " "}, {13, 67, 0, 0, "3", " "}}, kGourdin, &Biens::maison},
        {"the club from the first hand", -1, {{13, 65, 0, 0, gourdin, " "}, {13, 68, 0, 0, "0", " "}}, kGourdin, &Biens::equipe},
        {"a bow out of nothing (65)", -1, {{13, 65, 0, 0, arc, " "}}, -1, nullptr},
        {"a bow out of nothing (13)", -1, {{13, 13, 0, 0, arc, " "}}, -1, nullptr},
        {"a bow for the club held (65)", kGourdin, {{13, 65, 0, 0, arc, " "}}, kGourdin, nullptr},
        {"a bow for the club's slot", -1, {{13, 65, 0, 0, arc, " "}, {13, 66, 0, 0, "0", " "}}, -1, nullptr},
        {"the club onto a held bow", kArc, {{13, 65, 0, 0, gourdin, " "}, {13, 66, 0, 0, "0", " "}}, kArc, nullptr},
        {"the house's club while away", -1, {{13, 65, 0, 0, gourdin, " "}, {13, 67, 0, 0, "3", " "}}, -1, nullptr},
        {"the same pick-up twice", -1,
         {{13, 65, 0, 0, gourdin, " "}, {13, 66, 0, 0, "0", " "}, {13, 65, 0, 0, gourdin, " "}, {13, 66, 0, 0, "0", " "}},
         kGourdin, &Biens::porte},
        {"the held club named again, then emptied", kGourdin, {{13, 65, 0, 0, gourdin, " "}, {13, 13, 0, 0, "-1", " "}}, kGourdin, nullptr},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.pourquoi);
        for (int16_t k = 1; k < anne.Nombre_Objets_Inventaire(); ++k) anne.Objet_Inventaire_Detruire(k);
        anne.Objet_Inventaire_Charger(0, kGourdin, monde.Parametres());
        for (int16_t k = 0; k < maison.Definir_Nombre_Objet_Inventaire(); ++k) maison.Definir_ObjetsInventaire(k, -1);
        maison.Definir_ObjetsInventaire(3, kGourdin);
        anne.Objet_Equipes_Type(0, kGourdin);
        anne.DansSaMaison = std::string(c.pourquoi) != "the house's club while away";
        anne.ObjetSelectionne = c.curseur;
        const Biens arcs = Compter(0, kArc), gourdins = Compter(0, kGourdin);
        const int32_t refuses = s->messages->Refuses();
        Tick(c.ordres);
        // All taken on arrival and checked when they run, but the emptying of a house slot away from
        // home, refused on arrival: the pick-up then names what the cursor does not hold.
        EXPECT_EQ(s->messages->Refuses(), refuses + (anne.DansSaMaison ? 0 : 1));
        const Biens arcs2 = Compter(0, kArc), gourdins2 = Compter(0, kGourdin);
        EXPECT_EQ(anne.ObjetSelectionne, c.curseurApres);
        EXPECT_TRUE(arcs2 == arcs);
        EXPECT_EQ(gourdins2.Objets(), gourdins.Objets());
        if (c.gourdinVient != nullptr) {
            EXPECT_EQ(gourdins2.*c.gourdinVient, gourdins.*c.gourdinVient - 1);
        } else {
            EXPECT_TRUE(gourdins2 == gourdins);
        }
    }
    anne.Objet_Equipes_Type(0, -1);
    anne.DansSaMaison = true;
}

TEST_F(Autorite, AClientThatDropsWithoutItsLeaveRequestLeavesAllTheSame) {
    const int32_t A = a->Id(), B = b->Id();
    auto& e = monde.Etat();
    s->messages->Monde_EnCours(0, true);  // the server has seen the session's players
    const int32_t k = Joindre(*s, *a);
    ASSERT_GE(k, 0);
    a->Envoyer({1, 2, 0, A, "", ""}, s->Id());
    a->Envoyer({1, 4, 0, A, "", ""}, s->Id());
    a->Envoyer({13, 0, 1, 0, "10", "10"}, s->Id());  // a refusal held in the log's memory
    (*s)->Message_Lire(false);
    EXPECT_EQ(s->messages->JoueursConnus().count(A), 1u);
    EXPECT_EQ(e.Persos(k).Joueur, A);

    a.reset();  // cut: no 1/14
    (*s)->Rafraichir_Joueurs();
    s->messages->Monde_EnCours(0, true);
    EXPECT_EQ(s->messages->JoueursConnus().count(A), 0u);
    EXPECT_TRUE(s->messages->JoueursArrives().empty());
    for (const int32_t i : {0, k}) {
        EXPECT_EQ(e.Persos(i).Joueur, 0) << i;
        EXPECT_EQ(s->messages->PersosGardes().count(i), 1u) << i;
    }
    EXPECT_EQ(e.Persos(1).Joueur, B);
    EXPECT_TRUE(e.Persos(1).Vivant());
}

TEST_F(Autorite, AClientDropsQuietlyTheWorldRecordsSentBeforeItsWholeWorld) {
    const int32_t A = a->Id();
    auto& m = *monde.Etat().Monde;
    a->messages->Infos_Monde(A);
    testing::internal::CaptureStderr();
    s->Envoyer({5, 5, 99, 0, "10", ""}, A);  // the broadcast about characters Anne does not hold yet
    s->Envoyer({6, 3, 99, 0, "10", ""}, A);
    s->Envoyer({3, 0, m.Largeur, m.Hauteur, std::to_string(m.NombreCases()), ""}, A);  // the world's first record
    s->Envoyer({5, 5, 99, 0, "10", ""}, A);
    (*a)->Message_Lire(false);
    const std::string journal = testing::internal::GetCapturedStderr();
    EXPECT_EQ(a->messages->Refuses(), 1);
    EXPECT_EQ(a->lc.traces, std::vector<std::string>{"Monde 3/0 " + std::to_string(m.Largeur)});
    size_t n = 0;
    for (size_t i = journal.find("refusé"); i != std::string::npos; i = journal.find("refusé", i + 1)) ++n;
    EXPECT_EQ(n, 1u) << journal;
}

TEST_F(Autorite, RefusalsAreLoggedOncePerPeerAndReasonEachSecondWithTheirCount) {
    const int32_t A = a->Id(), B = b->Id();
    s->lc.horloge = 50;
    testing::internal::CaptureStderr();
    for (int i = 0; i < 1000; ++i) a->Envoyer({13, 0, i % 2 ? 1 : 3, 0, "10", "10"}, s->Id());
    for (int i = 0; i < 500; ++i) b->Envoyer({13, 0, 0, 0, "10", "10"}, s->Id());
    a->Envoyer({1, 4, 0, B, "", ""}, s->Id());  // another reason
    (*s)->Message_Lire(false);
    s->lc.horloge = 50.9;
    a->Envoyer({13, 0, 1, 0, "10", "10"}, s->Id());
    (*s)->Message_Lire(false);
    const std::string pendant = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    s->lc.horloge = 51;
    s->messages->Vider_Journal_Refus();
    const std::string apres = testing::internal::GetCapturedStderr();
    EXPECT_EQ(s->messages->Refuses(), 1502);
    const auto lignes = [](const std::string& journal, const std::string& quoi) {
        int n = 0;
        for (size_t i = journal.find(quoi); i != std::string::npos; i = journal.find(quoi, i + 1)) ++n;
        return n;
    };
    EXPECT_EQ(lignes(pendant, "refusé"), 3) << pendant;
    EXPECT_EQ(lignes(pendant, "du joueur " + std::to_string(A) + " refusé"), 2) << pendant;
    EXPECT_EQ(lignes(apres, "\n"), 2) << apres;
    EXPECT_EQ(lignes(apres, "1000 refus de plus"), 1) << apres;
    EXPECT_EQ(lignes(apres, "499 refus de plus"), 1) << apres;
}

TEST_F(Autorite, MalformedAndOversizedRecordsAreDroppedAndTheNextOnesRead) {
    auto* t = a->transport;
    ostra::ErreurTransport erreur;
    const auto bon = *ostra::net::EncoderMessage({0, 0, 0, 0, "<Anne> après", ""});
    ASSERT_TRUE(t->Envoyer(a->Id(), s->Id(), "", erreur));
    ASSERT_TRUE(t->Envoyer(a->Id(), s->Id(), "pas un message", erreur));
    ASSERT_TRUE(t->Envoyer(a->Id(), s->Id(), bon + "x", erreur));                // a byte too many
    ASSERT_TRUE(t->Envoyer(a->Id(), s->Id(), bon.substr(0, bon.size() - 1), erreur));  // one too few
    std::string geant = bon;
    geant[12] = '\xff';  // the first text claims far more bytes than there are
    geant[13] = '\xff';
    geant[14] = '\xff';
    geant[15] = '\x7f';
    ASSERT_TRUE(t->Envoyer(a->Id(), s->Id(), geant, erreur));
    // A text above the cap is not even sent; a message above the transport's cap neither.
    a->Envoyer({0, 0, 0, 0, std::string(ostra::net::kTexteMessageMax + 1, 'a'), ""}, s->Id());
    EXPECT_FALSE(t->Envoyer(a->Id(), s->Id(), std::string(ostra::kTailleMessageMax + 1, 'a'), erreur));
    ASSERT_TRUE(t->Envoyer(a->Id(), s->Id(), bon, erreur));
    (*s)->Message_Lire(false);
    EXPECT_EQ(s->lc.chats, std::vector<std::string>{"<Anne> après"});
    EXPECT_TRUE((*a)->Connecte && (*s)->Connecte);
}

// The client's join inside the building of a new game: its character, then the world, each wait with
// its limit. The server's side and the world's receivers are stand-ins.
class Rejoindre : public Autorite {
public:
    void Installer(PairCatalogue& p) {
        auto& e = monde.Etat();
        e.Reseau = std::move(p.reseau);
        e.ComMessages = std::move(p.messages);
    }
    void Rendre(PairCatalogue& p) {
        auto& e = monde.Etat();
        p.reseau = std::move(e.Reseau);
        p.messages = std::move(e.ComMessages);
    }
    // While a client waits, the server reads (another process would); its stand-in for the join's last
    // character message answers as the real receiver will, and the client's stand-in sends that message.
    void ServeurQuiRepond(PairCatalogue& c) {
        auto& e = monde.Etat();
        c.lc.pendantAttente = [&] { (*s)->Message_Lire(false); };
        c.lc.surPersoEnvoyer = [&e](int32_t n) { e.Reseau->Message_Envoyer(5, 89, n, -1, "", "", -1); };
        s->lc.monde = [this](const MessageReseau& m) {
            if (m.Categorie2 == 89) s->messages->Infos_Perso_ChargementTermine(m.Indice1, -1);
        };
    }
};

TEST_F(Rejoindre, TheClientHandsItsCharacterOverThenWaitsForTheWholeWorld) {
    auto& e = monde.Etat();
    e.Persos(0).Nom = "Anne";
    const int32_t avant = e.Persos.Nombre();
    a->lc.pas = 0.001;
    ServeurQuiRepond(*a);
    s->lc.surMondeDebut = [&](int32_t id) { s->Envoyer({3, 3, 0, 0, "", ""}, id); };
    a->lc.monde = [&](const MessageReseau& m) {
        if (m.Categorie1 == 3 && m.Categorie2 == 3) e.ComMessages->ChargementTermine = true;
    };
    Installer(*a);
    EXPECT_TRUE(ModPartieReseau::Rejoindre_Partie());
    EXPECT_TRUE(e.ComMessages->ChargementPersoTermine);
    EXPECT_TRUE(e.ComMessages->ChargementTermine);
    EXPECT_EQ(e.NumeroPersoJoueur, avant);
    EXPECT_EQ(e.FinPartie, 0);
    EXPECT_LT(a->lc.horloge, 1.0);  // no wait ran to its limit
    Rendre(*a);
    EXPECT_EQ(e.Persos.Nombre(), avant + 1);
    EXPECT_EQ(e.Persos(avant).Joueur, a->Id());
    EXPECT_EQ(s->lc.traces.back(), "Monde_Debut " + std::to_string(a->Id()));
}

// A client whose server's game has stopped ends its game, and its player is told why, once.
TEST_F(Rejoindre, AClientWhoseServerGameEndedIsToldWhy) {
    auto& e = monde.Etat();
    Installer(*a);
    e.FinPartie = 0;
    const size_t boitesAvant = boites->appels.size();
    e.Partie->EnCours = ClsJeuPartie::EnJeu;
    ModPartieReseau::Echanges_Tick();
    EXPECT_EQ(e.FinPartie, 0);
    EXPECT_EQ(boites->appels.size(), boitesAvant);
    e.Partie->EnCours = ClsJeuPartie::Arretee;
    ModPartieReseau::Echanges_Tick();
    EXPECT_EQ(e.FinPartie, -1);
    ASSERT_EQ(boites->appels.size(), boitesAvant + 1);
    EXPECT_EQ(boites->appels.back().texte, "Le serveur a terminé la partie.");
    ModPartieReseau::Echanges_Tick();
    EXPECT_EQ(boites->appels.size(), boitesAvant + 1);
    Rendre(*a);
}

TEST_F(Rejoindre, EachWaitHasItsLimit) {
    auto& e = monde.Etat();
    // A server that never answers: the first wait ends at its limit, the world is not asked for and the
    // game ends.
    a->lc.pas = 1.0;
    Installer(*a);
    EXPECT_FALSE(ModPartieReseau::Rejoindre_Partie());
    EXPECT_EQ(e.FinPartie, -1);
    EXPECT_GE(a->lc.horloge, ModPartieReseau::kAttentePersoMax);
    EXPECT_LE(a->lc.horloge, ModPartieReseau::kAttentePersoMax + 3);
    EXPECT_FALSE(e.ComMessages->AttenteIndicePerso);
    Rendre(*a);
    (*s)->Message_Lire(false);
    for (const auto& t : s->lc.traces) EXPECT_EQ(t.rfind("Monde_Debut", 0), std::string::npos);

    // The character comes, the world never does: after the second limit the player is told, the game
    // ends and the server is told the player leaves (a part of a world is no game to play).
    e.FinPartie = 0;
    const size_t boitesAvant = boites->appels.size();
    b->lc.pas = 1.0;
    ServeurQuiRepond(*b);
    Installer(*b);
    EXPECT_FALSE(ModPartieReseau::Rejoindre_Partie());
    EXPECT_TRUE(e.ComMessages->ChargementPersoTermine);
    EXPECT_FALSE(e.ComMessages->ChargementTermine);
    EXPECT_EQ(e.FinPartie, -1);
    EXPECT_GE(b->lc.horloge, ModPartieReseau::kAttenteMondeMax);
    EXPECT_LE(b->lc.horloge, ModPartieReseau::kAttenteMondeMax + 10);
    ASSERT_EQ(boites->appels.size(), boitesAvant + 1);
    EXPECT_EQ(boites->appels.back().texte,
              "Le monde du serveur n'est pas arrivé en entier à temps : la partie est abandonnée.");
    Rendre(*b);
    EXPECT_EQ(s->lc.traces.back(), "Monde_Debut " + std::to_string(b->Id()));
    const int32_t persoB = e.NumerosPersosJoueurs[0];
    (*s)->Message_Lire(false);
    EXPECT_EQ(e.Persos(persoB).Joueur, 0);  // retired by the 1/14 of the player who left

    // A session that closes ends the first wait at once.
    auto c = Client("Chloe");
    c->lc.pas = 1.0;
    (*s)->Session_Fermer(true);
    c->lc.pendantAttente = [&] { e.Reseau->Rafraichir_Joueurs(); };
    Installer(*c);
    EXPECT_FALSE(ModPartieReseau::Rejoindre_Partie());
    EXPECT_LT(c->lc.horloge, 5.0);
    Rendre(*c);
}

TEST_F(Rejoindre, TheEndOfAJoinGoesToTheJoiningPlayerOnlyAndNoOtherClientTakesItForItsOwn) {
    auto& e = monde.Etat();
    // Anne's join completes while Bruno still waits for his character: Bruno's wait goes on.
    a->messages->AttenteIndicePerso = true;
    a->messages->Infos_Perso_IndiceNouveau("Anne", a->Id());
    b->messages->Infos_Perso_IndiceNouveau("Bruno", b->Id());
    (*s)->Message_Lire(false);
    const int32_t ka = s->messages->JoinsEnCours().at(a->Id());
    const int32_t kb = s->messages->JoinsEnCours().at(b->Id());
    // Anne's last character message: the server's receiver tells the end of the join (to "everybody"
    // as its caller asks; the catalogue addresses it to Anne).
    s->lc.monde = [this](const MessageReseau& m) {
        if (m.Categorie2 == 89) s->messages->Infos_Perso_ChargementTermine(m.Indice1, -1);
    };
    a->Envoyer({5, 89, ka, -1, "", ""}, s->Id());
    (*s)->Message_Lire(false);

    b->messages->AttenteIndicePerso = true;
    Installer(*b);
    e.Reseau->Message_Lire(false);  // Bruno's 1/15
    EXPECT_EQ(e.NumerosPersosJoueurs[0], kb);
    EXPECT_FALSE(e.ComMessages->ChargementPersoTermine);
    Rendre(*b);
    for (const auto& r : b->liens.recus) EXPECT_FALSE(r.message.Categorie1 == 1 && r.message.Categorie2 == 17);

    Installer(*a);
    e.NumerosPersosJoueurs[0] = ka;
    e.Reseau->Message_Lire(false);
    EXPECT_TRUE(e.ComMessages->ChargementPersoTermine);
    Rendre(*a);

    // A 1/17 naming another player's character is refused.
    const int32_t refus = b->messages->Refuses();
    s->Envoyer({1, 17, ka, a->Id(), "", ""}, b->Id());
    Installer(*b);
    e.NumerosPersosJoueurs[0] = kb;
    e.Reseau->Message_Lire(false);
    EXPECT_FALSE(e.ComMessages->ChargementPersoTermine);
    Rendre(*b);
    EXPECT_EQ(b->messages->Refuses(), refus + 1);
}

// ---- Each order's condition, checked on arrival and when it runs.

// Anne (0) with a house at (300, 300) holding money, stock and made objects; Bruno (1) of the same fief
// is its emperor; character 3 keeps a temple far away with stock and a price of 100.
class Conditions : public Autorite {
public:
    int32_t temple = 3;
    void SetUp() override {
        Autorite::SetUp();
        auto& e = monde.Etat();
        const ClsJeuParam& p = monde.Parametres();
        int16_t typeTemple = -1;
        for (int16_t t = 0; t < p.NombreTypeBatiments; ++t)
            if (p.Batiment_Service(t) == 1) typeTemple = t;
        ASSERT_GE(typeTemple, 0);
        ClsJeuBatiment& t = monde.Maison(temple, typeTemple, 500, 400);
        t.MaxStock = 10;
        t.Definir_Stock(5);
        ClsJeuBatiment& h = monde.Maison(0, 0, 300, 300);
        h.Argent = 50;
        h.MaxStock = 20;
        h.Definir_Stock(10);
        for (int16_t k = 0; k <= h.Definir_Nombre_Stock_Objet(); ++k) h.Stock_Objets(k, 2);
        e.Fiefs(fief).Empereur = 1;
        e.Persos(1).Empereur = true;
        for (int32_t r = 0; r < p.NombreRessources; ++r) e.Fiefs(fief).Definir_ressources(r, 50);
    }
};

// Item by item, a client's order 83 and 31 as a hostile peer would send them.
TEST_F(Conditions, AClientsTitleAndServiceOrdersAreRefusedWhenItsCharacterMayNotGiveThem) {
    auto& e = monde.Etat();
    auto& anne = e.Persos(0);
    // The title: no money, another character of its fief is emperor.
    anne.Definir_Argent(0);
    anne.DansSonChateau = true;
    a->Envoyer({13, 83, 0, 0, " ", " "}, s->Id());
    (*s)->Message_Lire(false);
    ModCommandes::Executer_Commandes();
    EXPECT_EQ(e.Fiefs(fief).Empereur, 1);
    EXPECT_TRUE(e.Persos(1).Empereur);
    EXPECT_FALSE(anne.Empereur);
    EXPECT_DOUBLE_EQ(anne.Definir_Argent(), 0);
    // The revival: dead far from the temple, without money.
    anne.DansSonChateau = false;
    anne.Vie = 0;
    a->Envoyer({13, 31, 0, 0, std::to_string(temple), " "}, s->Id());
    (*s)->Message_Lire(false);
    ModCommandes::Executer_Commandes();
    EXPECT_FALSE(anne.Vivant());
    EXPECT_DOUBLE_EQ(e.Maisons(temple).Definir_Stock(), 5);
    EXPECT_DOUBLE_EQ(anne.Definir_Argent(), 0);
}

// Every order a client may send is either one with a condition, sent here for a character that fails
// it, or one whose run is harmless when repeated (it moves no goods, titles or life). A failing
// order changes nothing the reading counts, whether refused on arrival or when the queue runs.
TEST_F(Conditions, EveryOrderWithAConditionSentByAClientForACharacterThatFailsItChangesNothing) {
    auto& e = monde.Etat();
    auto& anne = e.Persos(0);
    const std::string T = std::to_string(temple), F = std::to_string(fief);
    struct Cas {
        int16_t code;
        const char* pourquoi;
        std::vector<MessageReseau> records;
        std::function<void(ClsJeuPerso&)> preparer;
    };
    const auto rien = [](ClsJeuPerso&) {};
    const auto pauvre = [](ClsJeuPerso& c) { c.Definir_Argent(0); };
    const auto riche = [&](ClsJeuPerso& c) {
        c.Definir_Argent(500);
        for (int32_t r = 0; r < monde.Parametres().NombreRessources; ++r) c.Definir_ressources(r, 5);
    };
    const std::vector<Cas> table = {
        {4, "a building it cannot pay for", {{13, 4, 0, 0, "640", "64"}, {13, 5, 0, 0, "1", " "}}, pauvre},
        {4, "a building laid by the dead", {{13, 4, 0, 0, "640", "64"}, {13, 5, 0, 0, "1", " "}}, [&](ClsJeuPerso& c) { riche(c); c.Vie = 0; }},
        {9, "selling outside any castle or market", {{13, 9, 0, 0, F, " "}}, [&](ClsJeuPerso& c) { riche(c); c.Ressources_Prendre(0, 5, false, false); }},
        {29, "eating for a full life", {{13, 29, 0, 0, "0", " "}}, riche},
        {30, "making an object away from home", {{13, 30, 0, 0, "0", " "}}, riche},
        {31, "a revival far from the temple", {{13, 31, 0, 0, T, " "}}, [&](ClsJeuPerso& c) { riche(c); c.Vie = 0; }},
        {31, "a revival of the living", {{13, 31, 0, 0, T, " "}}, [&](ClsJeuPerso& c) { riche(c); c.DansUneMaison = true; c.IndiceMaison = temple; }},
        {31, "a revival without money", {{13, 31, 0, 0, T, " "}}, [&](ClsJeuPerso& c) { c.Vie = 0; c.DansUneMaison = true; c.IndiceMaison = temple; }},
        {33, "the dead eating", {{13, 33, 0, 0, "0", " "}}, [&](ClsJeuPerso& c) { riche(c); c.Vie = 0; }},
        {34, "the stock deposited from afar", {{13, 34, 0, 0, "5", "False"}}, riche},
        {35, "selling to the fief outside", {{13, 35, 0, 0, "0", "5"}}, riche},
        {36, "removing a character that is not its soldier", {{13, 36, 0, 0, "1", " "}}, rien},
        {47, "the house's money taken from afar", {{13, 47, 0, 0, "20", " "}}, rien},
        {48, "money deposited from afar", {{13, 48, 0, 0, "20", " "}}, riche},
        {57, "buying from the fief outside", {{13, 57, 0, 0, "0", "5"}}, riche},
        {58, "the stock taken from afar", {{13, 58, 0, 0, "5", " "}}, rien},
        {59, "the stock deposited from afar", {{13, 59, 0, 0, "5", " "}}, riche},
        {60, "a castle restored from outside", {{13, 60, 0, 0, "50", " "}}, riche},
        {62, "buying from a house it is not in", {{13, 62, 0, 0, T, "1"}}, riche},
        {63, "made objects taken from afar", {{13, 63, 0, 0, "0", "1"}}, rien},
        {64, "made objects bought from afar", {{13, 64, 0, 0, "0", "0"}}, riche},
        {83, "the title already held by another", {{13, 83, 0, 0, " ", " "}}, [&](ClsJeuPerso& c) { riche(c); c.Definir_Argent(5000); c.DansSonChateau = true; }},
        {83, "the title from outside the castle", {{13, 83, 0, 0, " ", " "}}, [&](ClsJeuPerso& c) {
             c.Definir_Argent(5000);
             e.Fiefs(fief).Empereur = -1;
             e.Persos(1).Empereur = false;
         }},
    };
    // Orders that always may run: walking and going places, attacks and their searches, the AI's
    // flag, order, target and attitude, speech, the squad's orders, the selections for sale, stopping,
    // demolishing (a second run finds nothing to give back), founding a fief, leaving the alliance, and
    // the objects' moves, which Verifier_Objet_Tenu checks.
    const std::set<int16_t> toujours = {0,  1,  2,  3,  6,  7,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                        25, 26, 27, 32, 37, 38, 40, 42, 44, 45, 46, 50, 51, 52, 53, 55, 56, 61, 65, 66, 67,
                                        68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 84};
    std::set<int16_t> conditionnes;
    for (const Cas& c : table) conditionnes.insert(c.code);
    for (const auto& d : ModCommandes::Table()) {
        if (!d.Distant || d.SecondePartie || d.Executer == nullptr) continue;
        SCOPED_TRACE(d.Numero);
        EXPECT_TRUE(toujours.count(d.Numero) + conditionnes.count(d.Numero) == 1);
    }
    for (const Cas& c : table) {
        SCOPED_TRACE(std::to_string(c.code) + ": " + c.pourquoi);
        c.preparer(anne);
        const essai::ReleveBiens avant = essai::Relever_Biens(e);
        for (const MessageReseau& m : c.records) a->Envoyer(m, s->Id());
        (*s)->Message_Lire(false);
        ModCommandes::Executer_Commandes();
        const essai::ReleveBiens apres = essai::Relever_Biens(e);
        EXPECT_TRUE(apres == avant) << avant.Difference(apres);
        // Back to a living, empty-handed character outside.
        anne.Vie = anne.Definir_MaxVie();
        anne.DansUneMaison = anne.DansSonChateau = anne.DansSaMaison = false;
        anne.Definir_Argent(0);
        e.Fiefs(fief).Empereur = 1;
        e.Persos(1).Empereur = true;
    }
}

}  // namespace
