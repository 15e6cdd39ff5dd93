#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Session.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/JoueurReseau.h"
#include "platform/network/TransportBoucle.h"

using essai::Pair;
using ostra::ReseauBoucle;
using ostra::TransportBoucle;
using Peer = Pair<TransportBoucle>;

namespace {

const char* const kReglages =
    "Actif=1\nServiceProvider=2.5\nNomJoueur=Anne\nNomSession=Partie\nNombreJoueurs=3\nNombreJoueursMin=1\n"
    "NombreJoueursMax=7\nNumeroPort=5000\nOuverturePort=2\nNumeroIPServeur=10.0.0.1\n";

class Session : public testing::Test {
public:
    DossierTest dossier;
    ReseauBoucle reseau;
    ostra::DialogueEnregistreur* boites = nullptr;

    void SetUp() override {
        essai::PreparerDossier(dossier, kReglages);
        boites = &NouveauxDialogues();
    }

    std::unique_ptr<Peer> Nouveau(const std::string& nom, uint64_t empreinte = 7) {
        return std::make_unique<Peer>([this] { return std::make_unique<TransportBoucle>(reseau); }, empreinte, nom);
    }

    // A server "Serveur" and clients that have listed and joined its session, all tables refreshed.
    std::unique_ptr<Peer> Serveur() {
        auto s = Nouveau("Serveur");
        (*s)->Session_Creer();
        EXPECT_TRUE((*s)->Connecte);
        return s;
    }
    std::unique_ptr<Peer> Client(const std::string& nom) {
        auto c = Nouveau(nom);
        (*c)->Rafraichir_Parties();
        (*c)->Session_Rejoindre(0);
        EXPECT_TRUE((*c)->Client);
        return c;
    }

    std::vector<std::string> Boites() const {
        std::vector<std::string> v;
        for (const auto& a : boites->appels) v.push_back(a.texte + " | " + a.titre);
        return v;
    }
};

}  // namespace

TEST_F(Session, SettingsAndStartingState) {
    auto p = Nouveau("x");
    auto& r = *p->reseau;
    EXPECT_TRUE(r.Definir_Actif());
    EXPECT_EQ(r.ServiceProvider, 2);  // 2.5 rounded half to even
    EXPECT_EQ(r.NomSession, "Partie");
    EXPECT_EQ(r.NombreJoueurs, 4);  // stored count plus one
    EXPECT_EQ(r.NombreJoueursMin, 2);
    EXPECT_EQ(r.NombreJoueursMax, 8);
    EXPECT_EQ(r.Definir_NumeroPort(), 5000);
    EXPECT_TRUE(r.Definir_OuverturePort());
    EXPECT_EQ(r.Definir_NumeroIPServeur(), "10.0.0.1");
    EXPECT_EQ(r.MotDePasse, "");
    EXPECT_EQ(r.PlayerID, 1);
    EXPECT_FALSE(r.Connecte || r.Serveur || r.Client);
    EXPECT_EQ(r.lngNumConnexions, 1);
    EXPECT_EQ(r.ServiceProvider_Nom(1), "Boucle locale");
    EXPECT_EQ(r.ServiceProvider_Nom(0), "");
    EXPECT_EQ(r.ServiceProvider_Nom(2), "");
    EXPECT_EQ(r.Texte().MessageJoueurConnecter, " arrive");
    EXPECT_EQ(p->transport->NombreInitialisations(), 0) << "the address waits for the first listing";
    EXPECT_TRUE(boites->appels.empty());
}

TEST_F(Session, MissingPlayerCountReadsAsOne) {
    dossier.Ecrire("Donnees/Reseau.ini", "[Reseau]\n");
    auto p = Nouveau("x");
    EXPECT_EQ((*p)->NombreJoueurs, 1);
    EXPECT_FALSE((*p)->Definir_Actif());
}

TEST_F(Session, SettersWriteTheirKeysBack) {
    auto p = Nouveau("x");
    auto& r = *p->reseau;
    r.Definir_NombreJoueurs(6);
    r.Definir_NomJoueur("Zoé");
    r.Definir_NomSession("Soir");
    r.Definir_ServiceProvider(3);
    r.Definir_NumeroPort(6000);
    r.Definir_NumeroIPServeur("");
    r.Definir_Actif(false);
    ClsFicINI::ViderCache();
    ClsFicINI ini;
    ini.Fichier = ini.Chemin + "Reseau";
    ini.Section = "Reseau";
    EXPECT_EQ(ini.Parametre("NombreJoueurs"), "5");
    EXPECT_EQ(ini.Parametre("NomJoueur"), "Zoé");
    EXPECT_EQ(ini.Parametre("NomSession"), "Soir");
    EXPECT_EQ(ini.Parametre("ServiceProvider"), "3");
    EXPECT_EQ(ini.Parametre("NumeroPort"), "6000");
    EXPECT_EQ(ini.Parametre("NumeroIPServeur"), "");
    EXPECT_EQ(ini.Parametre("Actif"), "0");
    EXPECT_EQ(ini.Parametre("OuverturePort"), "2") << "written only when it changes";
    EXPECT_EQ(r.NombreJoueurs, 6);
}

// An installation's key is made once, at its first asking, and kept in a file of its own that the build
// never ships (Donnees/Installation.ini): the same folder gives the same key to every later program,
// and two folders made apart have two keys.
TEST_F(Session, TheInstallationsKeyIsMadeOnceAndKeptInAFileOfItsOwn) {
    ASSERT_FALSE(dossier.Existe("Donnees/Installation.ini"));
    std::string cle;
    testing::internal::CaptureStderr();
    {
        auto p = Nouveau("x");
        cle = p->reseau->Cle_Installation();
    }
    EXPECT_NE(testing::internal::GetCapturedStderr().find("gardée dans"), std::string::npos);
    ASSERT_EQ(cle.size(), 32u);
    EXPECT_EQ(cle.find_first_not_of("0123456789abcdef"), std::string::npos) << cle;
    EXPECT_EQ(dossier.Lire("Donnees/Installation.ini"), "[Installation]\nCleInstallation=" + cle + "\n");
    EXPECT_EQ(dossier.Lire("Donnees/Reseau.ini").find("CleInstallation"), std::string::npos)
        << "the network settings, which an update brings anew, hold no key";
    {
        auto p = Nouveau("y");
        EXPECT_EQ(p->reseau->Cle_Installation(), cle);
        EXPECT_EQ(p->reseau->Cle_Installation(), cle);
    }
    // Another installation: its own key.
    essai::PreparerDossier(dossier, kReglages);
    std::filesystem::remove(dossier.Racine() / "Donnees" / "Installation.ini");
    EXPECT_NE(Nouveau("w")->reseau->Cle_Installation(), cle);
}

// Where the key is read from, and what the log says when it is made anew: a key that does not read is
// said, for a server that keeps the player's character under the former key gives it a new start.
TEST_F(Session, AKeyLostDamagedOrMovedIsSaidInTheLog) {
    const std::string bonne = "0123456789abcdef0123456789abcdef";
    const std::string autre = "fedcba9876543210fedcba9876543210";
    struct Cas {
        const char* quoi;
        std::optional<std::string> installation;  // Donnees/Installation.ini, when there is one
        std::string reseau;                       // lines added to Donnees/Reseau.ini
        bool memeCle;                             // the key read is `bonne`
        const char* journal;                      // a part of the log's line
    };
    const std::vector<Cas> cas = {
        {"kept", "[Installation]\nCleInstallation=" + bonne + "\n", "", true, nullptr},
        {"kept, in capitals", "[Installation]\nCleInstallation=0123456789ABCDEF0123456789ABCDEF\n", "", true, nullptr},
        {"an earlier version's, moved", std::nullopt, "CleInstallation=" + bonne + "\n", true, "passe de"},
        {"its own file first", "[Installation]\nCleInstallation=" + bonne + "\n", "CleInstallation=" + autre + "\n", true, nullptr},
        // The program stopped between writing the key's own file and emptying the former line.
        {"a move cut short, finished", "[Installation]\nCleInstallation=" + bonne + "\n", "CleInstallation=" + bonne + "\n", true,
         "passe de"},
        {"an empty line", "[Installation]\nCleInstallation=\n", "", false, "est vide"},
        {"31 digits", "[Installation]\nCleInstallation=" + bonne.substr(1) + "\n", "", false, "illisible"},
        {"a stray byte", "[Installation]\nCleInstallation=" + bonne.substr(1) + "\xe9\n", "", false, "illisible"},
        {"an earlier version's, damaged", std::nullopt, "CleInstallation=" + bonne.substr(2) + "\n", false, "illisible"},
        {"none", std::nullopt, "", false, "faite et gardée"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        essai::PreparerDossier(dossier, std::string(kReglages) + c.reseau);
        std::filesystem::remove(dossier.Racine() / "Donnees" / "Installation.ini");
        if (c.installation) dossier.Ecrire("Donnees/Installation.ini", *c.installation);
        testing::internal::CaptureStderr();
        std::string lue;
        {
            auto p = Nouveau("x");
            lue = p->reseau->Cle_Installation();
        }
        const std::string journal = testing::internal::GetCapturedStderr();
        EXPECT_EQ(lue == bonne, c.memeCle) << lue;
        EXPECT_EQ(lue.size(), 32u);
        if (c.journal) {
            EXPECT_NE(journal.find(c.journal), std::string::npos) << journal;
            // The files are named as the player finds them on this system, not with the game's own
            // backslash.
            EXPECT_EQ(journal.find('\\'), std::string::npos) << journal;
            const auto donnees = std::filesystem::canonical(dossier.Racine()) / "Donnees";
            EXPECT_TRUE(journal.find((donnees / "Installation.ini").string()) != std::string::npos ||
                        journal.find((donnees / "Reseau.ini").string()) != std::string::npos)
                << journal;
        } else {
            EXPECT_EQ(journal.find("clé d'installation"), std::string::npos) << journal;
        }
        if (!c.memeCle && c.installation) {
            EXPECT_NE(journal.find("nouveau départ"), std::string::npos) << journal;
        }
        // What the next start reads: the key written in the file of its own, none in the network settings.
        ClsFicINI::ViderCache();
        ClsFicINI ini;
        ini.Fichier = ini.Chemin + "Installation";
        ini.Section = "Installation";
        EXPECT_EQ(ostra::LireCleJoueur(ini.Parametre("CleInstallation")), lue);
        ini.Fichier = ini.Chemin + "Reseau";
        ini.Section = "Reseau";
        if (c.memeCle && c.reseau.find(bonne) != std::string::npos) {
            EXPECT_EQ(ini.Parametre("CleInstallation"), "") << "moved, not copied";
        }
        EXPECT_EQ(Nouveau("y")->reseau->Cle_Installation(), lue);
    }
}

// A folder where the key cannot be written (read-only; here a folder stands where the file goes, which
// fails for every user): each start makes another key, and the log says the key could not be kept.
TEST_F(Session, AKeyThatCannotBeKeptIsSaidInTheLog) {
    std::filesystem::create_directories(dossier.Racine() / "Donnees" / "Installation.ini");
    std::vector<std::string> cles;
    for (const char* nom : {"x", "y"}) {
        testing::internal::CaptureStderr();
        cles.push_back(Nouveau(nom)->reseau->Cle_Installation());
        const std::string journal = testing::internal::GetCapturedStderr();
        EXPECT_NE(journal.find("n'a pas pu être gardée"), std::string::npos) << journal;
        EXPECT_EQ(cles.back().size(), 32u);
    }
    EXPECT_NE(cles[0], cles[1]);
}

TEST_F(Session, AddressIsBuiltOnceAndRebuiltOnlyWhenPortOpeningChanges) {
    auto p = Nouveau("x");
    auto& r = *p->reseau;
    auto& t = *p->transport;
    r.Rafraichir_Parties();
    r.Rafraichir_Parties();
    EXPECT_EQ(t.NombreInitialisations(), 1);
    EXPECT_EQ(t.Adresse(), "10.0.0.1");
    EXPECT_EQ(t.Port(), 5000);

    r.Definir_NumeroIPServeur("10.0.0.2");
    r.Definir_NumeroPort(5001);
    r.Rafraichir_Parties();
    EXPECT_EQ(t.NombreInitialisations(), 1);
    EXPECT_EQ(t.Adresse(), "10.0.0.1");

    r.Definir_OuverturePort(true);  // no change
    EXPECT_EQ(t.NombreInitialisations(), 1);
    r.Definir_OuverturePort(false);
    EXPECT_EQ(t.NombreInitialisations(), 2);
    EXPECT_EQ(t.Adresse(), "10.0.0.2");
    EXPECT_EQ(t.Port(), 0) << "port opening off: the transport's default port";
    r.Definir_OuverturePort(true);
    EXPECT_EQ(t.Port(), 5001);
}

TEST_F(Session, CreateListJoinSendBothWaysAndClose) {
    auto s = Serveur();
    auto& serveur = *s->reseau;
    EXPECT_TRUE(serveur.Serveur);
    EXPECT_FALSE(serveur.Client);
    EXPECT_NE(serveur.PlayerID, 1);

    auto a = Nouveau("Anne");
    auto& anne = *a->reseau;
    anne.Rafraichir_Parties();
    EXPECT_EQ(a->liens.pauses, std::vector<int32_t>{1000});
    EXPECT_EQ(a->liens.evenementsTraites, 1);
    ASSERT_EQ(anne.lngNumSession, 1);
    EXPECT_EQ(anne.Partie_Nom(1), "Partie");
    EXPECT_EQ(anne.Partie_NombreJoueurs(1), 1);
    EXPECT_EQ(anne.Partie_NombreJoueursMax(1), 3);  // NombreJoueurs - 1
    EXPECT_EQ(anne.Partie_Nom(2), "");
    anne.Session_Rejoindre(0);
    EXPECT_TRUE(anne.Connecte && anne.Client && !anne.Serveur);
    auto b = Client("Bruno");
    auto& bruno = *b->reseau;

    // A newcomer the server says nothing of (no catalogue answers here, as a server of an earlier
    // version) is told after the wait for the server's word.
    s->liens.horloge = 0;
    serveur.Rafraichir_Joueurs();
    EXPECT_EQ(s->liens.informations, std::vector<std::string>{});
    s->liens.horloge = ClsComReseau::kAttenteAdmissionMax;
    serveur.Rafraichir_Joueurs();
    anne.Rafraichir_Joueurs();
    bruno.Rafraichir_Joueurs();
    EXPECT_EQ(serveur.lngNumJoueurs, 3);
    EXPECT_EQ(s->liens.informations, (std::vector<std::string>{"\"Anne\" arrive", "\"Bruno\" arrive"}));
    // Anne's first listing holds those who were there before her: her notice names the one who
    // arrived, herself.
    EXPECT_EQ(a->liens.informations, (std::vector<std::string>{"\"Anne\" arrive"}));
    EXPECT_EQ(anne.ServeurID, serveur.PlayerID);
    EXPECT_EQ(anne.Joueur_Nom(1), "Serveur");
    EXPECT_TRUE(anne.Joueur_Serveur(1));
    EXPECT_FALSE(anne.Joueur_Serveur(2));
    EXPECT_EQ(anne.Joueur_ID(2), anne.PlayerID);
    EXPECT_EQ(anne.Joueur_ID(4), 0);

    // A client's negative addressee is the server only.
    anne.Message_Envoyer(0, 1, -3, 40000, "", "salut", -1);
    // The server's negative addressee is everybody.
    serveur.Message_Envoyer(2, 1, 0, 0, "2", "", -1);
    // Addressee 0 is every other player, the sender excluded.
    bruno.Message_Envoyer(13, 0, 1, 2, "a", "b", 0);
    // One player by its identifier.
    serveur.Message_Envoyer(5, 7, 9, 9, "x", "y", bruno.PlayerID);
    for (auto* p : {s.get(), a.get(), b.get()}) (*p)->Message_Lire(true);

    using R = LiensReseauEnregistreur::Recu;
    auto resume = [](const std::vector<R>& v) {
        std::vector<std::string> r;
        for (const auto& m : v) {
            r.push_back(std::to_string(m.message.Categorie1) + "/" + std::to_string(m.message.Categorie2) + " " +
                        std::to_string(m.message.Indice1) + " " + std::to_string(m.message.Indice2) + " [" +
                        m.message.Var1 + "][" + m.message.Var2 + "] de " + std::to_string(m.expediteur) +
                        (m.ChatSeulement ? " chat" : ""));
        }
        return r;
    };
    const std::string A = std::to_string(anne.PlayerID), B = std::to_string(bruno.PlayerID),
                      S = std::to_string(serveur.PlayerID);
    EXPECT_EQ(resume(s->liens.recus),
              (std::vector<std::string>{"0/1 -3 40000 [ ][salut] de " + A + " chat", "13/0 1 2 [a][b] de " + B + " chat"}));
    EXPECT_EQ(resume(a->liens.recus),
              (std::vector<std::string>{"2/1 0 0 [2][ ] de " + S + " chat", "13/0 1 2 [a][b] de " + B + " chat"}));
    EXPECT_EQ(resume(b->liens.recus),
              (std::vector<std::string>{"2/1 0 0 [2][ ] de " + S + " chat", "5/7 9 9 [x][y] de " + S + " chat"}));

    // Anne leaves of her own will: the session tells her the connection is over, as for a lost server.
    anne.Session_Fermer();
    EXPECT_FALSE(anne.Connecte || anne.Client);
    EXPECT_EQ(anne.lngNumJoueurs, 0);
    EXPECT_TRUE(a->liens.finPartie);
    EXPECT_EQ(Boites(), std::vector<std::string>{"Perdu | Titre"});
    serveur.Rafraichir_Joueurs();
    EXPECT_EQ(s->liens.informations.back(), "\"Anne\" part");
    EXPECT_EQ(serveur.lngNumJoueurs, 2);

    // The server closes: Bruno's next refresh finds no server and closes his session.
    serveur.Session_Fermer();
    EXPECT_FALSE(s->liens.finPartie) << "a server's closing leaves the end-of-game flag alone";
    EXPECT_EQ(boites->appels.size(), 1u);
    bruno.Rafraichir_Joueurs();
    EXPECT_FALSE(bruno.Connecte);
    EXPECT_TRUE(b->liens.finPartie);
    EXPECT_EQ(Boites().back(), "Perdu | Titre");
    EXPECT_EQ(serveur.PlayerID, std::stoi(S)) << "identifiers are kept after closing";
}

TEST_F(Session, CountersCountSystemNoticesAndResetWhenRead) {
    auto s = Serveur();
    auto a = Client("Anne");
    (*a)->Message_Envoyer(0, 0, 0, 0, "", "", -1);
    (*a)->Message_Envoyer(0, 0, 0, 0, "", "", -1);
    EXPECT_EQ((*a)->Definir_NombreMessagesEmis(), 2);
    EXPECT_EQ((*a)->Definir_NombreMessagesEmis(), 0);
    (*s)->Message_Lire(false);
    EXPECT_EQ((*s)->Definir_NombreMessagesRecus(), 3) << "Anne's arrival and her two messages";
    EXPECT_EQ((*s)->Definir_NombreMessagesRecus(), 0);
    EXPECT_EQ(s->liens.recus.size(), 2u);
}

TEST_F(Session, UpToDateFlags) {
    auto s = Serveur();
    auto a = Client("Anne");
    auto& r = *s->reseau;
    r.Rafraichir_Joueurs();
    const int32_t anne = (*a)->PlayerID;
    EXPECT_FALSE(r.Joueur_InfosAJour(anne));
    r.Joueur_InfosAJour(anne, true);
    EXPECT_TRUE(r.Joueur_InfosAJour(anne));
    EXPECT_FALSE(r.Joueur_InfosAJour(r.PlayerID));
    r.Joueur_InfosAJour(99999, true);  // no such row: nothing
    EXPECT_FALSE(r.Joueur_InfosAJour(99999));
    r.Joueur_Tous_InfosAJour(true);
    EXPECT_TRUE(r.Joueur_InfosAJour(r.PlayerID));
    r.Rafraichir_Joueurs();
    EXPECT_FALSE(r.Joueur_InfosAJour(anne)) << "every refresh clears the flags";
    EXPECT_FALSE(r.Joueur_InfosAJour(r.PlayerID));
}

TEST_F(Session, NoticesFollowTheGameState) {
    auto p = Nouveau("x");
    auto& r = *p->reseau;
    auto& l = p->liens;
    struct Cas {
        int16_t etat;
        int16_t recu;
        const char* liste;
        const char* journal;
    };
    const Cas cas[] = {
        {0, 2, "Debut", ""}, {2, 2, "", ""}, {1, 2, "", ""}, {0, 1, "", ""}, {0, 0, "", ""},
    };
    for (const auto& c : cas) {
        l.informations.clear();
        l.messagesJoueur0.clear();
        l.etatPartie = c.etat;
        r.Afficher_Information_Reseau_PartieEnCours(c.recu);
        EXPECT_EQ(l.informations.empty() ? "" : l.informations[0], std::string(c.liste)) << c.etat << " " << c.recu;
        EXPECT_EQ(l.messagesJoueur0.empty() ? "" : l.messagesJoueur0[0], std::string(c.journal));
    }
    // One notice for each game the server starts: the same running game told again to a client with no
    // game of its own (back from playing in it) says nothing; told it ended, then running, says it again.
    struct Pas {
        int16_t recu;
        size_t notices;
    };
    l.informations.clear();
    l.etatPartie = 0;
    for (const Pas pas : {Pas{2, 1}, Pas{2, 1}, Pas{2, 1}, Pas{0, 1}, Pas{2, 2}, Pas{1, 2}, Pas{2, 3}}) {
        r.Afficher_Information_Reseau_PartieEnCours(pas.recu);
        EXPECT_EQ(l.informations.size(), pas.notices) << pas.recu;
    }
    // A session closed forgets what its server said: the next one's running game is told.
    r.Session_Fermer();
    l.informations.clear();
    r.Afficher_Information_Reseau_PartieEnCours(2);
    EXPECT_EQ(l.informations, std::vector<std::string>{"Debut"});
    // So does a session joined: its server's running game is news.
    {
        auto serveur = Serveur();
        auto c = Nouveau("y");
        (*c)->Afficher_Information_Reseau_PartieEnCours(2);
        c->liens.informations.clear();
        (*c)->Rafraichir_Parties();
        (*c)->Session_Rejoindre(0);
        ASSERT_TRUE((*c)->Client);
        (*c)->Afficher_Information_Reseau_PartieEnCours(2);
        EXPECT_EQ(std::count(c->liens.informations.begin(), c->liens.informations.end(), "Debut"), 1);
    }
    // A running game puts the notices in player 0's message log; a game starting loses them.
    auto s = Serveur();
    s->liens.etatPartie = 2;
    auto a = Client("Anne");
    (*s)->Rafraichir_Joueurs();
    (*s)->Joueur_Admis((*a)->PlayerID);  // the server took her (its catalogue's word)
    EXPECT_EQ(s->liens.messagesJoueur0, std::vector<std::string>{"\"Anne\" arrive"});
    s->liens.etatPartie = 1;
    (*a)->Session_Fermer();
    (*s)->Rafraichir_Joueurs();
    EXPECT_EQ(s->liens.messagesJoueur0.size(), 1u);
    EXPECT_TRUE(s->liens.informations.empty());
}

TEST_F(Session, FailureRows) {
    struct Ligne {
        const char* nom;
        std::function<void(Session&, Peer&)> action;
        std::vector<std::string> boites;
        bool connecte;
    };
    const std::vector<Ligne> lignes = {
        {"address not built",
         [](Session&, Peer& p) {
             p.transport->pannes.initialiser = true;
             p->Rafraichir_Parties();
             p->Session_Creer();
         },
         {"Adresse | Titre", "Adresse | Titre"}, false},
        {"listing fails",
         [](Session&, Peer& p) {
             p->Rafraichir_Parties();
             ASSERT_EQ(p->lngNumSession, 1);
             p.transport->pannes.demanderSessions = true;
             p->Rafraichir_Parties();
             EXPECT_EQ(p->lngNumSession, 1) << "unchanged";
         },
         {"Lister\n1 : panne simulée | Titre"}, false},
        {"creation fails",
         [](Session&, Peer& p) {
             p.transport->pannes.creer = true;
             p->Session_Creer();
         },
         {"Creer\n1 : panne simulée | Titre"}, false},
        {"creation fails at its player",
         [](Session& t, Peer& p) {
             p.transport->pannes.creerJoueur = true;
             p->Session_Creer();
             auto autre = t.Nouveau("y");
             (*autre)->Rafraichir_Parties();
             EXPECT_EQ((*autre)->lngNumSession, 1) << "only the fixture's session is left";
         },
         {"Creer\n1 : panne simulée | Titre"}, false},
        {"joining fails",
         [](Session&, Peer& p) {
             p->Rafraichir_Parties();
             p.transport->pannes.rejoindre = true;
             p->Session_Rejoindre(0);
         },
         {"Rejoindre\n1 : panne simulée | Titre"}, false},
        {"joining a session not in the list",
         [](Session&, Peer& p) {
             p->Rafraichir_Parties();
             p->Session_Rejoindre(1);
             p->Session_Rejoindre(-1);
         },
         {"Rejoindre\n7 : aucune session à cette place de la liste | Titre",
          "Rejoindre\n7 : aucune session à cette place de la liste | Titre"},
         false},
        {"a client's send fails",
         [](Session&, Peer& p) {
             p->Rafraichir_Parties();
             p->Session_Rejoindre(0);
             p.transport->pannes.envoyer = true;
             p->Message_Envoyer(0, 0, 0, 0, "", "", -1);
             EXPECT_EQ(p->Definir_NombreMessagesEmis(), 0);
             EXPECT_TRUE(p.liens.finPartie);
         },
         {"Perdu | Titre"}, false},
        {"a client's send fails during a game",
         [](Session&, Peer& p) {
             p->Rafraichir_Parties();
             p->Session_Rejoindre(0);
             p.liens.finPartie = true;  // the game is already ending: no box
             p.transport->pannes.envoyer = true;
             p->Message_Envoyer(0, 0, 0, 0, "", "", -1);
         },
         {}, false},
        {"a server's send fails",
         [](Session&, Peer& p) {
             p->Session_Creer();
             p.transport->pannes.envoyer = true;
             p->Message_Envoyer(0, 0, 0, 0, "", "", 0);
             EXPECT_FALSE(p.liens.finPartie);
         },
         {}, false},
        {"a read fails",
         [](Session& t, Peer& p) {
             p->Rafraichir_Parties();
             p->Session_Rejoindre(0);
             auto c = t.Client("c");
             (*c)->Message_Envoyer(0, 0, 0, 0, "", "", 0);
             p.transport->pannes.recevoir = true;
             p->Message_Lire(false);
             EXPECT_EQ(p.transport->NombreMessages(), 2) << "pending messages stay";
             EXPECT_TRUE(p.liens.recus.empty());
             p.transport->pannes.recevoir = false;
             p->Message_Lire(false);
             EXPECT_EQ(p.liens.recus.size(), 1u);
             (*c)->Session_Fermer();
             t.boites->appels.clear();
         },
         {}, true},
        {"a refresh fails",
         [](Session&, Peer& p) {
             p->Rafraichir_Parties();
             p->Session_Rejoindre(0);
             p.transport->pannes.listerJoueurs = true;
             p->Rafraichir_Joueurs();
         },
         {"Perdu | Titre"}, false},
    };
    for (const auto& l : lignes) {
        SCOPED_TRACE(l.nom);
        boites->appels.clear();
        auto hote = Serveur();
        auto p = Nouveau("p");
        l.action(*this, *p);
        EXPECT_EQ(Boites(), l.boites);
        EXPECT_EQ((*p)->Connecte, l.connecte);
        if (!l.connecte) {
            EXPECT_FALSE((*p)->Serveur || (*p)->Client);
        }
    }
}

TEST_F(Session, TransportThatCannotBeMade) {
    ClsFicINI ini;
    ClsLangues langues(ini);
    LiensReseauEnregistreur liens;
    ClsComReseau r(
        ini, langues,
        [](ostra::ErreurTransport& e) {
            e = {42, "pas de carte réseau"};
            return nullptr;
        },
        liens, 7);
    EXPECT_EQ(Boites(), std::vector<std::string>{"Init\n42 : pas de carte réseau | Titre"});
    EXPECT_EQ(r.lngNumConnexions, 0);
    EXPECT_EQ(r.PlayerID, 1);
    r.Rafraichir_Parties();
    r.Session_Creer();
    r.Message_Lire(false);
    EXPECT_FALSE(r.Connecte);
    EXPECT_EQ(boites->appels.size(), 3u) << "each operation fails with its own box";
}

TEST_F(Session, OtherRulesAreRefusedWithAClearMessage) {
    auto s = Serveur();
    auto p = Nouveau("Autre", 8);
    (*p)->Rafraichir_Parties();
    ASSERT_EQ((*p)->lngNumSession, 1) << "the session is listed, so the player learns why it is refused";
    (*p)->Session_Rejoindre(0);
    EXPECT_FALSE((*p)->Connecte || (*p)->Client);
    EXPECT_EQ(Boites(), std::vector<std::string>{"Rejoindre\n4 : Regles | Titre"});
    (*s)->Rafraichir_Joueurs();
    EXPECT_EQ((*s)->lngNumJoueurs, 1);
    EXPECT_TRUE(s->liens.informations.empty());
}

TEST_F(Session, FullSessionIsRefused) {
    auto s = Serveur();  // NombreJoueurs 4: three players, the server's included
    auto a = Client("a");
    auto b = Client("b");
    auto c = Nouveau("c");
    (*c)->Rafraichir_Parties();
    (*c)->Session_Rejoindre(0);
    EXPECT_FALSE((*c)->Connecte);
    EXPECT_EQ(Boites(), std::vector<std::string>{"Rejoindre\n5 : Complet | Titre"});
}

TEST_F(Session, MalformedMessageIsDroppedAndTheNextOneRead) {
    auto s = Serveur();
    auto a = Client("Anne");
    ostra::ErreurTransport e;
    ASSERT_TRUE(a->transport->Envoyer(0, (*s)->PlayerID, "\x01\x02", e));
    (*a)->Message_Envoyer(1, 2, 3, 4, "ok", "", -1);
    (*s)->Message_Lire(false);
    ASSERT_EQ(s->liens.recus.size(), 1u);
    EXPECT_EQ(s->liens.recus[0].message.Var1, "ok");
}

// A peer sending by the thousand records that cannot be read, or that make their receiver fail, does
// not fill the log: one line per peer a second, the others counted, their count written once that
// second is over.
TEST_F(Session, UnreadableOrFailingRecordsAreLoggedOncePerPeerASecondWithTheirCount) {
    auto s = Serveur();
    auto a = Client("Anne");
    auto b = Client("Bruno");
    struct Echecs : LiensReseauEnregistreur {
        void Analyser(const ostra::net::MessageReseau& m, bool ChatSeulement, int32_t expediteur) override {
            if (m.Var1 == "boum") throw std::runtime_error("le receveur échoue");
            LiensReseauEnregistreur::Analyser(m, ChatSeulement, expediteur);
        }
    } liens;
    liens.horloge = 10;
    (*s)->Brancher(liens);
    const int32_t A = (*a)->PlayerID, B = (*b)->PlayerID;
    const auto lignes = [](const std::string& journal, const std::string& quoi) {
        int n = 0;
        for (size_t i = journal.find(quoi); i != std::string::npos; i = journal.find(quoi, i + 1)) ++n;
        return n;
    };
    ostra::ErreurTransport e;
    testing::internal::CaptureStderr();
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(a->transport->Envoyer(0, (*s)->PlayerID, "\x01\x02", e));
    for (int i = 0; i < 500; ++i) (*a)->Message_Envoyer(0, 0, 0, 0, "boum", "", -1);
    ASSERT_TRUE(b->transport->Envoyer(0, (*s)->PlayerID, "xyz", e));
    (*a)->Message_Envoyer(0, 0, 0, 0, "ok", "", -1);
    (*s)->Message_Lire(false);
    liens.horloge = 10.9;
    (*s)->Message_Lire(false);  // the second is not over: nothing more
    const std::string pendant = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    liens.horloge = 11;
    (*s)->Message_Lire(false);
    (*s)->Message_Lire(false);
    const std::string apres = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lignes(pendant, "\n"), 2) << pendant;
    EXPECT_EQ(lignes(pendant, "illisible du joueur " + std::to_string(A)), 1) << pendant;
    EXPECT_EQ(lignes(pendant, "illisible du joueur " + std::to_string(B)), 1) << pendant;
    EXPECT_EQ(lignes(apres, "\n"), 1) << apres;
    EXPECT_EQ(lignes(apres, "1499 ligne(s) de plus sur le joueur " + std::to_string(A)), 1) << apres;
    EXPECT_EQ(lignes(apres, "le receveur échoue"), 1) << apres;  // the last one held back
    ASSERT_EQ(liens.recus.size(), 1u);
    EXPECT_EQ(liens.recus[0].message.Var1, "ok");
    (*s)->Brancher(s->liens);
}

TEST_F(Session, SenderIsTheConnectionNotWhatTheCallerClaims) {
    auto s = Serveur();
    auto a = Client("Anne");
    auto b = Client("Bruno");
    (*a)->PlayerID = (*b)->PlayerID;  // a peer pretending to be another
    (*a)->Message_Envoyer(0, 0, 0, 0, "", "", -1);
    (*s)->Message_Lire(false);
    ASSERT_EQ(s->liens.recus.size(), 1u);
    EXPECT_NE(s->liens.recus[0].expediteur, (*b)->PlayerID);
}

TEST(SessionSansLiens, SeamsFailLoudly) {
    DossierTest d;
    essai::PreparerDossier(d, "");
    NouveauxDialogues();
    ReseauBoucle reseau;
    ClsFicINI ini;
    ClsLangues langues(ini);
    ClsComReseau::Liens absents;
    ClsComReseau r(
        ini, langues, [&](ostra::ErreurTransport&) { return std::make_unique<TransportBoucle>(reseau); }, absents, 7);
    auto ancien = ostra::InstallerEtat(std::make_unique<EtatJeu>());
    EXPECT_THROW(r.Afficher_Information_Reseau_PartieEnCours(2), std::logic_error) << "no game in progress made";
    ostra::Etat().Partie = std::make_unique<ClsJeuPartie>(ini, ini.Chemin + "Francais\\Partie");
    EXPECT_THROW(r.Afficher_Information_Reseau_PartieEnCours(2), std::logic_error) << "the set-up screen's list";
    ostra::Etat().Partie->EnCours = 2;
    r.Afficher_Information_Reseau_PartieEnCours(1);  // nothing to post
    EXPECT_THROW(r.Rafraichir_Parties(), std::logic_error) << "the window system";

    // The end-of-game flag is the game state's own.
    r.Session_Fermer();
    EXPECT_NE(ostra::Etat().FinPartie, 0);
    ostra::InstallerEtat(std::move(ancien));
}

// A player joining with a name that is not a text (bytes that are not UTF-8, a control character: what
// the lobby's text box cannot send) is not made: its join fails with the reason, the server lists no
// such player and names none in its notices, and a player named in UTF-8 comes in.
TEST_F(Session, AJoinerWhoseNameIsNotTextIsNotMade) {
    auto s = Serveur();
    auto& serveur = *s->reseau;
    for (const std::string& nom : {std::string("H\xE9l\xE8ne"), std::string("Bruno\x07")}) {
        SCOPED_TRACE(nom);
        boites->appels.clear();
        auto c = Nouveau(nom);
        (*c)->Rafraichir_Parties();
        (*c)->Session_Rejoindre(0);
        EXPECT_FALSE((*c)->Connecte);
        ASSERT_EQ(boites->appels.size(), 1u);
        EXPECT_NE(boites->appels[0].texte.find("le nom du joueur n'est pas un texte valide"), std::string::npos)
            << boites->appels[0].texte;
    }
    auto h = Client("H\xC3\xA9l\xC3\xA8ne");
    serveur.Joueur_Admis((*h)->PlayerID);  // the server took her (its catalogue's word)
    serveur.Rafraichir_Joueurs();
    EXPECT_EQ(serveur.lngNumJoueurs, 2);
    EXPECT_EQ(serveur.Joueur_Nom(2), "H\xC3\xA9l\xC3\xA8ne");
    EXPECT_EQ(s->liens.informations, (std::vector<std::string>{"\"H\xC3\xA9l\xC3\xA8ne\" arrive"}));
}
