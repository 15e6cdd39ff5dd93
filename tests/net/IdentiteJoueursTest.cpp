// Whose character is whose, through every way a network world is saved and loaded: over the loopback,
// through the server's receiver, the client's own join and the building of a game
// (ModMain::Preparer_Partie). Each row saves a world (by the server, with its own characters and its
// clients present or gone, or on a client), loads it (on the server, with its clients coming back in
// some order under their own or the shipped lobby names, or at home without a session) and says, for
// every character, who gets it and with what: each player its own character with the coins it held,
// never another's; a player the world has never seen a new start.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "PairsCatalogue.h"
#include "FauxProgramme.h"
#include "FiefsBoucle.h"
#include "PartieBoucle.h"
#include "base/Erreurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ModMain.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/ParametresPartie.h"
#include "net/ClsComMessages.h"
#include "net/ClsComReseau.h"
#include "net/ModPartieReseau.h"
#include "platform/network/TransportBoucle.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSavPerso.h"
#include "world/state/ClsJeuBatiment.h"

namespace {

// The shipped settings: the lobby name every new installation has, and its character.
const std::string kJoueur = "Joueur";
// A new world of the first preset ("Modestes") starts a character with 300 coins; each villager holds 7.
constexpr double kDepart = 300, kVillageois = 7;
// The slot of the server's first character: villagers come before it.
constexpr int32_t kPremier = 2;

// A character of the server's players in the world saved: its file, its coins, and whether its
// player steers it at the save (else the AI does).
struct PersoServeur {
    const char* fichier;
    double pieces;
    bool tenu;
};
// A client: its lobby name, its installation (the key's number) and the coins its character holds.
struct Client {
    std::string joueur;
    uint32_t installation;
    double pieces = 0;
};
// A client coming back after the load: who it is, and what it gets: its own former character (the
// number of the client of the save), a new start (kNouveau) or a refusal with its message (kRefus).
constexpr int kNouveau = -1, kRefus = -2;
struct Retour {
    Client client;
    int origine;
    double pieces;  // the coins of the character it plays
    const char* message = nullptr;  // a word of the refusal's message, which says what to change
    // A word of the notice its player gets on a new start while the world keeps a character of its
    // names under another installation's key; none, no notice.
    const char* avis = nullptr;
};
enum class Chargement {
    Depart,          // no save: the clients leave and come back
    Serveur,         // the server saves the world and hosts it again
    ServeurAncien,   // the same, the file as the previous version wrote it (no keys)
    ServeurLocal,    // the server saves the world; its machine loads it again without a session
    ClientLocal,     // the first client saves its copy of the world and loads it at home without a session
};
struct Ligne {
    const char* quoi;
    std::vector<PersoServeur> serveur{};  // slots kPremier + 0, 1, …; the first held is the current one
    bool bascule = false;               // the server's player switched from slot 0 to slot 1 (Z key)
    bool sessionOuverte = false;        // a client's copy written while its session is open
    std::vector<Client> clients{};      // joined before the save, in order
    int partisAvant = 0;                // the first clients left before the save
    Chargement chargement = Chargement::Serveur;
    std::vector<std::string> roster{};  // the roster of the load (the first is the current one)
    // Where each roster character lands: a slot of the server's characters (0 for the first), or
    // kNouveau for a slot of a villager (a character new to the world); and its coins.
    std::vector<int> slots{};
    std::vector<double> piecesRoster{};
    std::vector<Retour> retours{};
};

class IdentiteJoueurs : public testing::Test {
public:
    PartieBoucle partie{32, 24};
    EtatJeu& S = partie.monde.Etat();
    std::vector<int32_t> villageois;
    ostra::DialogueEnregistreur& dialogues = NouveauxDialogues();

    void SetUp() override {
        MondeTest& m = partie.monde;
        DeuxFiefsFortifies(m);
        PartieModeste(S);
    }

    // Two villagers of fief 0 (a character new to the world takes the first free one of its team),
    // the server's players' characters from slot kPremier, then two villagers of fief 0 and one of
    // fief 1.
    void Peupler(const Ligne& l) {
        MondeTest& m = partie.monde;
        const int32_t serveur = S.Reseau->PlayerID;
        const auto villageois_ = [&](int n, int32_t fief) {
            for (int v = 0; v < n; ++v) {
                const int32_t k = m.Perso(0, 400 + 30 * static_cast<int32_t>(villageois.size()), 260, fief);
                S.Persos(k).Definir_Argent(kVillageois);
                villageois.push_back(k);
            }
        };
        villageois_(kPremier, 0);
        for (size_t s = 0; s < l.serveur.size(); ++s) {
            const int32_t k = m.Perso(0, 300 + 40 * static_cast<int32_t>(s), 200, 0);
            ClsJeuPerso& p = S.Persos(k);
            p.Joueur = serveur;
            ASSERT_TRUE(ModSavPerso::Charger_Perso(l.serveur[s].fichier, p));
            p.NumeroFief = 0;
            p.Definir_Argent(l.serveur[s].pieces);
            p.ControleJoueur = l.serveur[s].tenu;
        }
        for (size_t s = 0; s < l.serveur.size(); ++s) {
            if (!l.serveur[s].tenu) continue;
            S.NumeroPersoJoueur = kPremier + static_cast<int32_t>(s);
            S.NumerosPersosJoueurs.assign(1, S.NumeroPersoJoueur);
            break;
        }
        if (l.bascule) {
            // As the change-character key leaves them: the one left under the AI, the next one held.
            S.Persos(kPremier).ControleJoueur = false;
            S.Persos(kPremier + 1).ControleJoueur = true;
            S.NumeroPersoJoueur = kPremier + 1;
            S.NumerosPersosJoueurs.assign(1, kPremier + 1);
        }
        villageois_(2, 0);
        villageois_(1, 1);
    }

    // A player of lobby name `c.joueur`, of installation `c.installation`, whose set-up screen loaded
    // Aldric (or `fichier`), joins the server's game: false when its join ends without a character.
    PartieBoucle::Pair& Joindre(const Client& c, bool& pris, const std::string& fichier = "Aldric") {
        PartieBoucle::Pair& p = partie.NouveauClient(c.joueur, essai::ClePair(1000 + c.installation));
        Choisir_Perso(p, fichier);
        pris = partie.Rejoindre(p);
        for (int t = 0; t < 10; ++t) partie.Tick();
        return p;
    }
    // The character of client p's set-up screen: the character file `fichier`.
    void Choisir_Perso(PartieBoucle::Pair& p, const std::string& fichier) {
        partie.Avec(p, [&] {
            EtatJeu& e = p.Etat();
            ModSavPerso::Charger_Parametres();
            ClsJeuPerso& perso = e.Persos(e.NumeroPersoJoueur);
            perso.Init(e.NumeroPersoJoueur, *e.Parametres);
            perso.Init_Carac(*e.Parametres);
            EXPECT_TRUE(ModSavPerso::Charger_Perso(fichier, perso));
        });
    }
    // The coins of every character of the server's world.
    double Pieces_Monde() {
        double total = 0;
        for (int32_t i = 0; i < S.Persos.Nombre(); ++i) total += S.Persos(i).Definir_Argent();
        return total;
    }
    // Anne (installation 1) plays Aldric with 555 coins. A second program of her installation comes
    // while hers answers: it is refused. Then her program stops without a word (its connection silent,
    // still in the session) and comes back at once, its lobby telling its key first (`salon`) or not.
    void Arret_Et_Retour(bool salon) {
        const Ligne l{.quoi = "", .serveur = {{"Aldric", 777, true}}};
        ASSERT_NO_FATAL_FAILURE(Peupler(l));
        bool pris = false;
        PartieBoucle::Pair& anne = Joindre({"Anne", 1}, pris);
        ASSERT_TRUE(pris);
        const int32_t k = anne.Etat().NumerosPersosJoueurs.at(0);
        const int32_t premier = anne.Id();
        S.Persos(k).Definir_Argent(555);
        for (int t = 0; t < 10; ++t) partie.Tick();
        partie.Avec(anne, [&] { EXPECT_DOUBLE_EQ(anne.Etat().Persos(k).Definir_Argent(), 555); });
        const int32_t persos = S.Persos.Nombre();
        const double pieces = Pieces_Monde();

        // A second program while Anne's answers, for as long as the server waits: refused.
        if (salon) {
            EXPECT_EQ(Dire_Cle(partie.NouveauClient("Anne", essai::ClePair(1001))), ClsComMessages::RefusMemeInstallation);
        } else {
            partie.Serveur().liensMessages.horloge += ClsComMessages::kSilenceConnexion;
            Joindre({"Anne", 1}, pris);
            EXPECT_FALSE(pris);
        }
        EXPECT_TRUE(S.Reseau->Joueur_Present(premier));
        EXPECT_EQ(S.Persos(k).Joueur, premier);
        EXPECT_EQ(S.Persos.Nombre(), persos);

        // Anne's program stops; the server plays on.
        auto* transport = dynamic_cast<ostra::TransportBoucle*>(anne.transport);
        ASSERT_NE(transport, nullptr);
        transport->Taire();
        anne.enJeu = false;
        for (int t = 0; t < 5; ++t) partie.Tick();
        PartieBoucle::Pair& retour = partie.NouveauClient("Anne", essai::ClePair(1001));
        Choisir_Perso(retour, "Aldric");
        if (salon) {
            // Its key waits while the connection has been silent for less than kSilenceConnexion on
            // the transport's clock, whatever the server's clock says…
            partie.Avec(retour, [&] { retour.Etat().ComMessages->Infos_Cle_Salon(retour.Id()); });
            partie.reseau.horloge += ClsComMessages::kSilenceConnexion / 2;
            partie.Serveur().liensMessages.horloge += ClsComMessages::kSilenceConnexion;
            Serveur_Lit();
            partie.Avec(retour, [&] {
                retour.Etat().Reseau->Message_Lire(true);
                EXPECT_TRUE(retour.Etat().ComMessages->AttenteCleSalon);
            });
            EXPECT_TRUE(S.Reseau->Joueur_Present(premier));
            EXPECT_EQ(S.Persos(k).Joueur, premier);
            // … and is taken once it has been silent that long: the silent connection is dropped,
            // its character left standing with what it holds, kept for its player.
            partie.reseau.horloge += ClsComMessages::kSilenceConnexion / 2;
            Serveur_Lit();
            partie.Avec(retour, [&] {
                retour.Etat().Reseau->Message_Lire(true);
                EXPECT_FALSE(retour.Etat().ComMessages->AttenteCleSalon);
                EXPECT_EQ(retour.Etat().ComMessages->RefusSalon, 0);
            });
            EXPECT_FALSE(S.Reseau->Joueur_Present(premier));
            EXPECT_EQ(S.Persos(k).Joueur, 0);
            EXPECT_EQ(S.ComMessages->PersosGardes().count(k), 1u);
            EXPECT_DOUBLE_EQ(S.Persos(k).Definir_Argent(), 555);
        } else {
            partie.reseau.horloge += ClsComMessages::kSilenceConnexion;
        }
        // Its join takes the character back with its coins, on both sides; no coin and no character
        // made anew.
        pris = partie.Rejoindre(retour);
        for (int t = 0; t < 10; ++t) partie.Tick();
        ASSERT_TRUE(pris);
        EXPECT_FALSE(S.Reseau->Joueur_Present(premier));
        EXPECT_EQ(retour.Etat().NumerosPersosJoueurs.at(0), k);
        EXPECT_EQ(S.Persos(k).Joueur, retour.Id());
        EXPECT_DOUBLE_EQ(S.Persos(k).Definir_Argent(), 555);
        partie.Avec(retour, [&] { EXPECT_DOUBLE_EQ(retour.Etat().Persos(k).Definir_Argent(), 555); });
        EXPECT_EQ(S.Persos.Nombre(), persos);
        EXPECT_DOUBLE_EQ(Pieces_Monde(), pieces);
    }
    void Partir(PartieBoucle::Pair& c) {
        partie.Avec(c, [] { ModPartieReseau::Quitter_Partie(); });
        c.enJeu = false;
        partie.Avec(partie.Serveur(), [this] { S.Reseau->Message_Lire(false); });
        partie.Tick();
    }
    static std::string Dernier_Message() {
        auto* d = dynamic_cast<ostra::DialogueEnregistreur*>(&ostra::Dialogues());
        return d && !d->appels.empty() ? d->appels.back().texte : std::string();
    }
    // The saved-games list's start of `fichier` with the roster chosen, in the current state.
    static void Charger(EtatJeu& e, const std::string& fichier, const std::vector<std::string>& roster) {
        ParametresPartie& c = e.ParametresPartie;
        c = ParametresPartie{};
        c.ModePartie = "ChargerMonde";
        c.FichierMonde = fichier + ".sav";
        c.ListePersonnages = roster;
        c.PersonnagesChoisis.assign(roster.size(), true);
        c.NomPersoCourant = roster.front();
        e.FinPartie = 0;  // a new game (the lost session ended the former one)
        ModMain::Preparer_Partie();
        ASSERT_EQ(e.FinPartie, 0) << Dernier_Message();
        e.Partie->EnCours = ClsJeuPartie::EnJeu;
    }
    // A client in the lobby tells its installation's key, and the server reads; a key already held by a
    // connection that answers waits kSilenceConnexion on the server's clock, and the server reads
    // again. The answer the client reads: its refusal's reason, 0 when taken, −1 when none came.
    int32_t Dire_Cle(PartieBoucle::Pair& c) {
        partie.Avec(c, [&] { c.Etat().ComMessages->Infos_Cle_Salon(c.Id()); });
        const auto reponse = [&] {
            int32_t r = -1;
            partie.Avec(c, [&] {
                ClsComMessages& m = *c.Etat().ComMessages;
                c.Etat().Reseau->Message_Lire(true);
                if (!m.AttenteCleSalon) r = m.RefusSalon;
            });
            return r;
        };
        Serveur_Lit();
        if (const int32_t r = reponse(); r != -1) return r;
        partie.Serveur().liensMessages.horloge += ClsComMessages::kSilenceConnexion;
        Serveur_Lit();
        return reponse();
    }
    void Serveur_Lit() {
        partie.Avec(partie.Serveur(), [this] { S.Reseau->Message_Lire(true); });
    }
    // The world file as the previous version wrote it: the network players' lobby names, no keys (the
    // key lines are the file's last: a count, then one line per player).
    void Retirer_Cles(size_t joueurs) {
        const std::string chemin = "Sauvegardes/Mondes/Reseau.sav";
        std::string t = partie.monde.Dossier().Lire(chemin);
        for (size_t k = 0; k <= joueurs; ++k) {
            const size_t fin = t.rfind("\r\n", t.size() - 3);
            ASSERT_NE(fin, std::string::npos);
            t.resize(fin + 2);
        }
        partie.monde.Dossier().Ecrire(chemin, t);
    }
};

const std::vector<Ligne> kLignes = {
    {.quoi = "two newcomers with the shipped settings leave and come back the other way round",
     .serveur = {{"Aldric", 777, true}},
     .clients = {{kJoueur, 1, 111}, {kJoueur, 2, 222}},
     .chargement = Chargement::Depart,
     .retours = {{{kJoueur, 2}, 1, 222}, {{kJoueur, 1}, 0, 111}, {{"Claire", 3}, kNouveau, kDepart}}},
    {.quoi = "the same, the world saved by the server and hosted again",
     .serveur = {{"Aldric", 777, true}},
     .clients = {{kJoueur, 1, 111}, {kJoueur, 2, 222}},
     .roster = {"Aldric"},
     .slots = {0},
     .piecesRoster = {777},
     .retours = {{{kJoueur, 2}, 1, 222}, {{"Claire", 3}, kNouveau, kDepart}, {{kJoueur, 1}, 0, 111}}},
    {.quoi = "own lobby names, one client gone before the save",
     .serveur = {{"Aldric", 777, true}},
     .clients = {{"Anne", 1, 111}, {"Bruno", 2, 222}},
     .partisAvant = 1,
     .roster = {"Aldric"},
     .slots = {0},
     .piecesRoster = {777},
     .retours = {{{"Bruno", 2}, 1, 222}, {{"Anne", 1}, 0, 111}}},
    {.quoi = "a second player of the same installation is refused while the first plays",
     .serveur = {{"Aldric", 777, true}},
     .clients = {{kJoueur, 1, 111}},
     .chargement = Chargement::Depart,
     .retours = {{{kJoueur, 1}, 0, 111}, {{"Autre", 1}, kRefus, 0, "attendez que l'autre programme quitte la partie"}}},
    {.quoi = "the server's own character is no joining player's",
     .serveur = {{"Aldric", 777, true}, {"Elwen", 500, false}},
     .roster = {"Elwen"},
     .slots = {1},
     .piecesRoster = {500},
     .retours = {{{kJoueur, 1}, kNouveau, kDepart}}},
    {.quoi = "a client's character is not the server's roster's",
     .serveur = {{"Elwen", 500, true}},
     .clients = {{"Anne", 1, 555}},
     .roster = {"Aldric"},
     .slots = {kNouveau},
     .piecesRoster = {kVillageois},
     .retours = {{{"Anne", 1}, 0, 555}}},
    {.quoi = "the server's second roster character under the AI",
     .serveur = {{"Aldric", 777, true}, {"Elwen", 500, false}},
     .clients = {{"Anne", 1, 111}},
     .roster = {"Aldric", "Elwen"},
     .slots = {0, 1},
     .piecesRoster = {777, 500},
     .retours = {{{"Anne", 1}, 0, 111}}},
    {.quoi = "the server's character switched away from",
     .serveur = {{"Aldric", 777, true}, {"Elwen", 500, false}},
     .bascule = true,
     .roster = {"Elwen", "Aldric"},
     .slots = {1, 0},
     .piecesRoster = {500, 777}},
    {.quoi = "a world saved on a client while its session is open, loaded at home",
     .serveur = {{"Aldric", 777, true}},
     .sessionOuverte = true,
     .clients = {{"Anne", 1, 555}},
     .chargement = Chargement::ClientLocal,
     .roster = {"Aldric"},
     .piecesRoster = {555}},
    {.quoi = "a world saved on a client when its game ends after the session was lost, loaded at home",
     .serveur = {{"Aldric", 777, true}},
     .clients = {{"Anne", 1, 555}},
     .chargement = Chargement::ClientLocal,
     .roster = {"Aldric"},
     .piecesRoster = {555}},
    {.quoi = "a server's world loaded at home",
     .serveur = {{"Aldric", 777, true}},
     .clients = {{kJoueur, 1, 111}},
     .chargement = Chargement::ServeurLocal,
     .roster = {"Aldric"},
     .slots = {0},
     .piecesRoster = {777}},
    {.quoi = "a world of the previous version with two players of the same names",
     .serveur = {{"Aldric", 777, true}},
     .clients = {{kJoueur, 1, 111}, {kJoueur, 2, 222}},
     .chargement = Chargement::ServeurAncien,
     .roster = {"Aldric"},
     .slots = {0},
     .piecesRoster = {777},
     .retours = {{{kJoueur, 2}, kRefus, 0, "pseudonyme"}, {{"Claire", 3}, kNouveau, kDepart}}},
    {.quoi = "a world of the previous version with one player of its names",
     .serveur = {{"Aldric", 777, true}},
     .clients = {{"Anne", 1, 111}},
     .chargement = Chargement::ServeurAncien,
     .roster = {"Aldric"},
     .slots = {0},
     .piecesRoster = {777},
     .retours = {{{"Anne", 1}, 0, 111}}},
    {.quoi = "a kept character goes to no join of its names made with another installation's key while its owner is away; that player is told why",
     .serveur = {{"Aldric", 777, true}},
     .clients = {{"Anne", 1, 111}},
     .chargement = Chargement::Depart,
     .retours = {{{"Anne", 2}, kNouveau, kDepart, nullptr, "Installation.ini"}, {{"Anne", 1}, 0, 111}}},
    {.quoi = "the same in a world the server saved and hosts again",
     .serveur = {{"Aldric", 777, true}},
     .clients = {{"Anne", 1, 111}, {"Bruno", 2, 222}},
     .roster = {"Aldric"},
     .slots = {0},
     .piecesRoster = {777},
     .retours = {{{"Anne", 3}, kNouveau, kDepart, nullptr, "Installation.ini"}, {{"Bruno", 2}, 1, 222},
                 {{"Anne", 1}, 0, 111}}},
};

void PrintTo(const Ligne& l, std::ostream* os) { *os << l.quoi; }

class IdentiteJoueursTable : public IdentiteJoueurs, public testing::WithParamInterface<Ligne> {};

TEST_P(IdentiteJoueursTable, EachPlayerGetsItsOwnCharacterWithWhatItHeld) {
    const Ligne& l = GetParam();
    ASSERT_NO_FATAL_FAILURE(Peupler(l));
    // The clients join and play; their characters hold the coins of the row.
    std::vector<PartieBoucle::Pair*> pairs;
    std::vector<int32_t> indices;
    for (const Client& c : l.clients) {
        bool pris = false;
        pairs.push_back(&Joindre(c, pris));
        ASSERT_TRUE(pris) << c.joueur;
        const int32_t k = pairs.back()->Etat().NumerosPersosJoueurs.at(0);
        indices.push_back(k);
        ASSERT_EQ(S.Persos(k).Nom, "Aldric");
        S.Persos(k).Definir_Argent(c.pieces);
    }
    for (int t = 0; t < 10; ++t) partie.Tick();
    for (int k = 0; k < l.partisAvant; ++k) Partir(*pairs[static_cast<size_t>(k)]);

    const auto local = [&](EtatJeu& e) {
        e.Reseau->Session_Fermer(true);
        ASSERT_FALSE(e.ReseauConnecte());
        ASSERT_NO_FATAL_FAILURE(Charger(e, "Reseau", l.roster));
    };
    switch (l.chargement) {
        case Chargement::Depart:
            for (size_t k = static_cast<size_t>(l.partisAvant); k < pairs.size(); ++k) Partir(*pairs[k]);
            break;
        case Chargement::Serveur:
        case Chargement::ServeurAncien:
        case Chargement::ServeurLocal:
            ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Reseau"));
            for (size_t k = static_cast<size_t>(l.partisAvant); k < pairs.size(); ++k) Partir(*pairs[k]);
            if (l.chargement == Chargement::ServeurAncien) {
                ASSERT_NO_FATAL_FAILURE(Retirer_Cles(l.clients.size()));
            }
            if (l.chargement == Chargement::ServeurLocal) {
                ASSERT_NO_FATAL_FAILURE(local(S));
            } else {
                ASSERT_NO_FATAL_FAILURE(Charger(S, "Reseau", l.roster));
            }
            break;
        case Chargement::ClientLocal: {
            // The client's copy of the world, saved on its machine when its game ends after the
            // server's (the session lost: a connected client saves no world), then played there alone.
            PartieBoucle::Pair& c = *pairs.front();
            partie.Avec(c, [&] {
                EtatJeu& e = c.Etat();
                ASSERT_DOUBLE_EQ(e.Persos(indices.front()).Definir_Argent(), l.clients.front().pieces);
                ModSAVMonde::Definir_Liens(std::make_unique<ModSAVMonde::LiensMonde>());
                ModSAVMonde::Charger_Parametres();
                if (l.sessionOuverte) {
                    // The world file written while the session is open (the saves' writer itself: the
                    // save key of a connected client saves nothing).
                    const auto chemin = partie.monde.Dossier().Racine() / "Sauvegardes" / "Mondes" / "Reseau.sav";
                    std::filesystem::create_directories(chemin.parent_path());
                    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Donnees_Monde(chemin));
                    e.Reseau->Session_Fermer();
                } else {
                    e.Reseau->Session_Fermer();
                    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Reseau"));
                }
                ASSERT_NO_FATAL_FAILURE(Charger(e, "Reseau", l.roster));
                // Its player gets its own character, with its coins; the server's Aldric, of the same
                // name, stays the computer's with its own.
                EXPECT_EQ(e.NumeroPersoJoueur, indices.front());
                EXPECT_DOUBLE_EQ(e.Persos(e.NumeroPersoJoueur).Definir_Argent(), l.piecesRoster.front());
                EXPECT_EQ(e.Persos(e.NumeroPersoJoueur).Joueur, e.JoueurLocal());
                EXPECT_EQ(e.Persos(kPremier).Nom, "Aldric");
                EXPECT_EQ(e.Persos(kPremier).Joueur, 0);
            });
            return;
        }
    }

    // The roster of the load: each in its slot with its coins.
    for (size_t r = 0; r < l.roster.size() && r < l.slots.size(); ++r) {
        SCOPED_TRACE("roster " + l.roster[r]);
        int32_t i = -1;
        for (int32_t k = 0; k < S.Persos.Nombre(); ++k)
            if (S.Persos(k).Nom == l.roster[r] && S.Persos(k).Joueur == S.JoueurLocal()) i = k;
        ASSERT_GE(i, 0);
        if (l.slots[r] == kNouveau) {
            EXPECT_EQ(std::count(villageois.begin(), villageois.end(), i), 1) << "slot " << i;
        } else {
            EXPECT_EQ(i, kPremier + l.slots[r]);
        }
        EXPECT_DOUBLE_EQ(S.Persos(i).Definir_Argent(), l.piecesRoster[r]);
        if (r == 0) {
            EXPECT_EQ(S.NumeroPersoJoueur, i);
        }
    }
    // The server's characters the roster did not take stay where they are with what they hold, and
    // wait for no join.
    for (size_t s = 0; s < l.serveur.size() && l.chargement != Chargement::Depart; ++s) {
        const auto pris = std::find(l.roster.begin(), l.roster.end(), std::string(l.serveur[s].fichier));
        if (pris != l.roster.end()) continue;
        const int32_t i = kPremier + static_cast<int32_t>(s);
        EXPECT_EQ(S.Persos(i).Joueur, 0) << "slot " << i;
        EXPECT_DOUBLE_EQ(S.Persos(i).Definir_Argent(), l.serveur[s].pieces) << "slot " << i;
        EXPECT_EQ(S.ComMessages->PersosGardes().count(i), 0u) << "slot " << i;
        // It plays under the AI, as in a local game.
        EXPECT_TRUE(S.Persos(i).IA) << "slot " << i;
    }
    if (l.chargement == Chargement::ServeurLocal) {
        // The network players' characters are left to the computer with what they hold.
        for (size_t k = 0; k < indices.size(); ++k) {
            EXPECT_EQ(S.Persos(indices[k]).Joueur, 0);
            EXPECT_DOUBLE_EQ(S.Persos(indices[k]).Definir_Argent(), l.clients[k].pieces);
        }
        return;
    }

    // The clients come back in the row's order.
    std::set<int32_t> repris;
    std::vector<PartieBoucle::Pair*> revenus;
    for (const Retour& r : l.retours) {
        SCOPED_TRACE("return of " + r.client.joueur + " (installation " + std::to_string(r.client.installation) + ")");
        const int32_t persos = S.Persos.Nombre();
        const size_t boites = dialogues.appels.size();
        bool pris = false;
        PartieBoucle::Pair& c = Joindre(r.client, pris);
        std::string avis;
        for (size_t a = boites; a < dialogues.appels.size(); ++a)
            if (dialogues.appels[a].icone == ostra::Icone::Information) avis += dialogues.appels[a].texte;
        if (r.avis) {
            EXPECT_NE(avis.find(r.avis), std::string::npos) << "notice: «" << avis << "»";
        } else {
            EXPECT_EQ(avis, "") << "a notice where none is due";
        }
        if (r.origine == kRefus) {
            EXPECT_FALSE(pris);
            EXPECT_EQ(S.Persos.Nombre(), persos);
            ASSERT_FALSE(dialogues.appels.empty());
            EXPECT_NE(dialogues.appels.back().texte.find(r.message), std::string::npos) << dialogues.appels.back().texte;
            // Player's words: no path of the program folder, written with either separator.
            EXPECT_EQ(dialogues.appels.back().texte.find_first_of("\\/"), std::string::npos) << dialogues.appels.back().texte;
            partie.Avec(c, [&] { EXPECT_NE(c.Etat().FinPartie, 0); });
            continue;
        }
        ASSERT_TRUE(pris);
        revenus.push_back(&c);
        const int32_t k = c.Etat().NumerosPersosJoueurs.at(0);
        if (r.origine == kNouveau) {
            EXPECT_EQ(std::count(indices.begin(), indices.end(), k), 0) << "character " << k;
            EXPECT_GE(k, static_cast<int32_t>(l.serveur.size() + villageois.size()));
        } else {
            EXPECT_EQ(k, indices[static_cast<size_t>(r.origine)]);
            repris.insert(k);
        }
        EXPECT_EQ(S.Persos(k).Joueur, c.Id());
        EXPECT_DOUBLE_EQ(S.Persos(k).Definir_Argent(), r.pieces);
        partie.Avec(c, [&] { EXPECT_DOUBLE_EQ(c.Etat().Persos(k).Definir_Argent(), r.pieces); });
    }
    // Every former client's character not taken back waits for its own player with what it held.
    for (size_t k = 0; k < indices.size(); ++k) {
        if (repris.count(indices[k]) != 0) continue;
        EXPECT_EQ(S.Persos(indices[k]).Joueur, 0) << "client " << k;
        EXPECT_DOUBLE_EQ(S.Persos(indices[k]).Definir_Argent(), l.clients[k].pieces) << "client " << k;
    }
    // The villagers the roster did not take keep their coins.
    for (const int32_t v : villageois) {
        if (S.Persos(v).Joueur == 0) {
            EXPECT_DOUBLE_EQ(S.Persos(v).Definir_Argent(), kVillageois) << "villager " << v;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lignes, IdentiteJoueursTable, testing::ValuesIn(kLignes),
                         [](const testing::TestParamInfo<Ligne>& i) { return "ligne" + std::to_string(i.index); });

}  // namespace

namespace {

// A join's key is a peer's text: one that is not 32 hexadecimal digits, or none (a client of an earlier
// version), makes no character and is logged; the same join with its key is taken.
TEST_F(IdentiteJoueurs, AJoinsKeyIsCheckedAsAPeersText) {
    const Ligne l{.quoi = "", .serveur = {{"Aldric", 777, true}}};
    ASSERT_NO_FATAL_FAILURE(Peupler(l));
    PartieBoucle::Pair& c = partie.NouveauClient(kJoueur);
    const int32_t persos = S.Persos.Nombre();
    for (const std::string& cle : {std::string(), std::string("XYZ"), std::string(31, 'a'), std::string(33, 'a'),
                                  std::string(31, 'a') + "g", std::string(30, 'a') + "\xc3\xa9"}) {
        SCOPED_TRACE("key «" + cle + "»");
        const int32_t refuses = S.ComMessages->Refuses();
        partie.Avec(c, [&] { c.Etat().Reseau->Message_Envoyer(1, 13, c.Id(), 0, "Aldric", cle, -1); });
        partie.Avec(partie.Serveur(), [this] { S.Reseau->Message_Lire(false); });
        EXPECT_EQ(S.ComMessages->Refuses(), refuses + 1);
        EXPECT_EQ(S.Persos.Nombre(), persos);
        EXPECT_TRUE(S.ComMessages->JoinsEnCours().empty());
    }
    partie.Avec(c, [&] { c.Etat().Reseau->Message_Envoyer(1, 13, c.Id(), 0, "Aldric", std::string(32, 'A'), -1); });
    partie.Avec(partie.Serveur(), [this] { S.Reseau->Message_Lire(false); });
    EXPECT_EQ(S.ComMessages->JoinsEnCours().count(c.Id()), 1u);
}

// A lobby client tells its installation's key as soon as it is in the session, and the server answers
// at once: the key of a player in the game, or of another client of the lobby, is refused; another is
// taken. The record is checked as any peer's: in its sender's name only, a key that reads, from the lobby
// only.
TEST_F(IdentiteJoueurs, ALobbyClientsKeyIsAnsweredBeforeItPlays) {
    const Ligne l{.quoi = "", .serveur = {{"Aldric", 777, true}}};
    ASSERT_NO_FATAL_FAILURE(Peupler(l));
    bool pris = false;
    PartieBoucle::Pair& anne = Joindre({kJoueur, 1, 111}, pris);
    ASSERT_TRUE(pris);
    const auto serveurLit = [this] { partie.Avec(partie.Serveur(), [this] { S.Reseau->Message_Lire(true); }); };
    // A client of key `cle` in the lobby tells it; the answer it reads: its refusal's reason, 0 when taken,
    // −1 when none came.
    const auto dire = [&](PartieBoucle::Pair& c) { return Dire_Cle(c); };
    struct Cas {
        const char* quoi;
        std::string cle;
        int32_t reponse;
    };
    const std::vector<Cas> cas = {
        {"the installation of Anne, who plays", essai::ClePair(1001), ClsComMessages::RefusMemeInstallation},
        {"another installation", essai::ClePair(1002), 0},
        {"the installation of the lobby client just taken", essai::ClePair(1002), ClsComMessages::RefusMemeInstallation},
        {"a third installation", essai::ClePair(1003), 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        PartieBoucle::Pair& p = partie.NouveauClient("Autre", c.cle);
        EXPECT_EQ(dire(p), c.reponse);
    }

    // Checked as a peer's record: each of these is dropped, logged, and answered with nothing.
    PartieBoucle::Pair& bruno = partie.NouveauClient("Bruno", essai::ClePair(1004));
    PartieBoucle::Pair& claire = partie.NouveauClient("Claire", essai::ClePair(1005));
    ASSERT_EQ(dire(claire), 0);
    struct Mauvais {
        const char* quoi;
        PartieBoucle::Pair* de;
        int32_t auNomDe;
        std::string cle;
    };
    const std::vector<Mauvais> mauvais = {
        {"a key that does not read", &bruno, bruno.Id(), "XYZ"},
        {"no key", &bruno, bruno.Id(), ""},
        {"in another player's name", &bruno, claire.Id(), essai::ClePair(1004)},
        {"from a player in the game", &anne, anne.Id(), essai::ClePair(1006)},
    };
    for (const Mauvais& m : mauvais) {
        SCOPED_TRACE(m.quoi);
        const int32_t refuses = S.ComMessages->Refuses();
        partie.Avec(*m.de, [&] { m.de->Etat().Reseau->Message_Envoyer(1, 19, m.auNomDe, 0, "", m.cle, -1); });
        serveurLit();
        EXPECT_EQ(S.ComMessages->Refuses(), refuses + 1);
    }
    // Bruno's own key, told right, is taken: nothing of the above counted for him.
    EXPECT_EQ(dire(bruno), 0);
    // A client told again (its key changed) holds its new key only.
    partie.Avec(claire, [&] { claire.Etat().Reseau->CleInstallation = essai::ClePair(1007); });
    EXPECT_EQ(dire(claire), 0);
    EXPECT_EQ(dire(partie.NouveauClient("Denis", essai::ClePair(1007))), ClsComMessages::RefusMemeInstallation);
    EXPECT_EQ(dire(partie.NouveauClient("Denis", essai::ClePair(1005))), 0);

    // A client gone from the session no longer holds its key: another client of it is taken.
    partie.Avec(bruno, [&] { bruno.Etat().Reseau->Session_Fermer(true); });
    EXPECT_EQ(dire(partie.NouveauClient("Bruno", essai::ClePair(1004))), 0);
}

// A program that stopped without a word (its connection silent, as after a crash) gives way to its
// installation coming back at once, before the server dropped its connection: the server waits until it
// has heard nothing of that connection for kSilenceConnexion, drops it, and the player gets its
// character back with its coins. A second program of the installation while the first answers is
// refused, whether it tells its key in the lobby or joins without it (a client of an earlier version).
TEST_F(IdentiteJoueurs, AProgramThatStoppedGivesWayToItsInstallationComingBack) { Arret_Et_Retour(true); }
TEST_F(IdentiteJoueurs, AProgramThatStoppedGivesWayToAJoinOfItsInstallation) { Arret_Et_Retour(false); }

// A second program of one installation, refused in the lobby, is shown in no other player's lobby,
// neither come nor gone. A newcomer the server takes is told in every lobby once it is taken, and told
// gone when it leaves.
TEST_F(IdentiteJoueurs, ARefusedSecondProgramIsShownInNoOtherLobby) {
    const Ligne l{.quoi = "", .serveur = {{"Aldric", 777, true}}};
    ASSERT_NO_FATAL_FAILURE(Peupler(l));
    PartieBoucle::Pair& anne = partie.NouveauClient("Anne", essai::ClePair(1001));
    ASSERT_EQ(Dire_Cle(anne), 0);
    PartieBoucle::Pair& bruno = partie.NouveauClient("Bruno", essai::ClePair(1002));
    ASSERT_EQ(Dire_Cle(bruno), 0);
    const std::vector<PartieBoucle::Pair*> salons = {&partie.Serveur(), &anne, &bruno};
    // Each lobby's timer: it reads, then lists the session's players.
    const auto minuterie = [&] {
        for (PartieBoucle::Pair* p : salons) {
            partie.Avec(*p, [&] {
                p->Etat().Reseau->Message_Lire(true);
                p->Etat().Reseau->Rafraichir_Joueurs();
            });
        }
    };
    const auto notices = [](PartieBoucle::Pair& p, const std::string& nom) {
        std::vector<std::string> r;
        for (const std::string& t : p.liensSession.informations)
            if (t.rfind("\"" + nom + "\"", 0) == 0) r.push_back(t);
        return r;
    };
    const std::string arrive = "\"Denis\"" + S.Reseau->Texte().MessageJoueurConnecter;
    const std::string part = "\"Denis\"" + S.Reseau->Texte().MessageJoueurDeconnecter;
    minuterie();

    // Claire's program is a second one of Anne's installation: its key waits for Anne's connection,
    // which answers, and is refused; Claire's lobby leaves the session.
    PartieBoucle::Pair& claire = partie.NouveauClient("Claire", essai::ClePair(1001));
    minuterie();
    partie.Avec(claire, [&] { claire.Etat().ComMessages->Infos_Cle_Salon(claire.Id()); });
    minuterie();
    partie.Serveur().liensMessages.horloge += ClsComMessages::kSilenceConnexion;
    minuterie();
    partie.Avec(claire, [&] {
        claire.Etat().Reseau->Message_Lire(true);
        EXPECT_EQ(claire.Etat().ComMessages->RefusSalon, ClsComMessages::RefusMemeInstallation);
        claire.Etat().Reseau->Session_Fermer(true);
    });
    minuterie();
    for (PartieBoucle::Pair* p : salons) EXPECT_EQ(notices(*p, "Claire"), std::vector<std::string>{}) << p->nom;

    // Denis, of an installation of his own: told once the server took his key, and told gone.
    PartieBoucle::Pair& denis = partie.NouveauClient("Denis", essai::ClePair(1004));
    minuterie();
    for (PartieBoucle::Pair* p : salons) EXPECT_EQ(notices(*p, "Denis"), std::vector<std::string>{}) << p->nom;
    partie.Avec(denis, [&] { denis.Etat().ComMessages->Infos_Cle_Salon(denis.Id()); });
    minuterie();
    for (PartieBoucle::Pair* p : salons) EXPECT_EQ(notices(*p, "Denis"), std::vector<std::string>{arrive}) << p->nom;
    partie.Avec(denis, [&] { denis.Etat().Reseau->Session_Fermer(true); });
    minuterie();
    for (PartieBoucle::Pair* p : salons) EXPECT_EQ(notices(*p, "Denis"), (std::vector<std::string>{arrive, part})) << p->nom;
}

// The server's word on another newcomer is checked as any peer's record: from the server only, for a
// player identifier above 0, with a reason the game knows. A record that fails is dropped and counted,
// and hides nobody: the newcomer the server says nothing of is told after the lobby's wait.
TEST_F(IdentiteJoueurs, AnAnswerNamingAnotherPlayerIsCheckedAsAPeersRecord) {
    const Ligne l{.quoi = "", .serveur = {{"Aldric", 777, true}}};
    ASSERT_NO_FATAL_FAILURE(Peupler(l));
    PartieBoucle::Pair& anne = partie.NouveauClient("Anne", essai::ClePair(1001));
    ASSERT_EQ(Dire_Cle(anne), 0);
    PartieBoucle::Pair& bruno = partie.NouveauClient("Bruno", essai::ClePair(1002));
    ASSERT_EQ(Dire_Cle(bruno), 0);
    anne.liensSession.horloge = 0;
    const auto anneLit = [&] {
        partie.Avec(anne, [&] {
            anne.Etat().Reseau->Message_Lire(true);
            anne.Etat().Reseau->Rafraichir_Joueurs();
        });
    };
    anneLit();
    PartieBoucle::Pair& claire = partie.NouveauClient("Claire", essai::ClePair(1003));
    anneLit();
    struct Mauvais {
        const char* quoi;
        PartieBoucle::Pair* de;
        int32_t raison;
        int32_t joueur;
    };
    const std::vector<Mauvais> mauvais = {
        {"from a client", &bruno, ClsComMessages::RefusMemeInstallation, claire.Id()},
        {"a reason the game does not know", &partie.Serveur(), 7, claire.Id()},
        {"the other refusal's reason, which no lobby key gets", &partie.Serveur(), ClsComMessages::RefusPersoIndistinct,
         claire.Id()},
        {"no player", &partie.Serveur(), ClsComMessages::RefusMemeInstallation, 0},
        {"a negative player", &partie.Serveur(), 0, -claire.Id()},
    };
    for (const Mauvais& m : mauvais) {
        SCOPED_TRACE(m.quoi);
        const int32_t refuses = anne.Etat().ComMessages->Refuses();
        partie.Avec(*m.de, [&] { m.de->Etat().Reseau->Message_Envoyer(1, 19, m.raison, m.joueur, "", "", anne.Id()); });
        anneLit();
        EXPECT_EQ(anne.Etat().ComMessages->Refuses(), refuses + 1);
    }
    const std::string arrive = "\"Claire\"" + S.Reseau->Texte().MessageJoueurConnecter;
    const auto dit = [&] { return std::count(anne.liensSession.informations.begin(), anne.liensSession.informations.end(), arrive); };
    EXPECT_EQ(dit(), 0);
    anne.liensSession.horloge = ClsComReseau::kAttenteAdmissionMax;
    anneLit();
    EXPECT_EQ(dit(), 1);
}

// A second program of one installation, refused in the lobby, that stays in the session (its player has
// not closed its box yet, or it is a program of an earlier version): no lobby tells it or lists it, not
// even once every lobby's wait for the server's word is over, nor the lobby of a player who comes after
// the refusal; gone, it is told gone nowhere. The refused program puts back the folder's settings it
// wrote before the refusal (its lobby name; the key it moved out of the network settings, where the
// other program, of an earlier version, keeps it) and writes none after: the program that plays from
// the folder finds its own name and key.
TEST_F(IdentiteJoueurs, ARefusedSecondProgramStayingInTheSessionIsListedNowhereAndLeavesTheSettingsAsTheyWere) {
    const Ligne l{.quoi = "", .serveur = {{"Aldric", 777, true}}};
    ASSERT_NO_FATAL_FAILURE(Peupler(l));
    const DossierTest& dossier = partie.monde.Dossier();
    // The folder of Anne's program, an earlier version's: her key in the network settings, no file of
    // its own; her lobby name Anne.
    const std::string cleAnne = essai::ClePair(1001);
    dossier.Ecrire("Donnees/Reseau.ini", "; the player's settings\r\n[Reseau]\r\nNomJoueur=Anne\r\nNumeroPort=5000\r\n"
                                         "CleInstallation=" + cleAnne + "\r\n");
    std::filesystem::remove(dossier.Racine() / "Donnees" / "Installation.ini");
    const std::string reglages = dossier.Lire("Donnees/Reseau.ini");
    PartieBoucle::Pair& anne = partie.NouveauClient("Anne", cleAnne);
    ASSERT_EQ(Dire_Cle(anne), 0);
    PartieBoucle::Pair& bruno = partie.NouveauClient("Bruno", essai::ClePair(1002));
    ASSERT_EQ(Dire_Cle(bruno), 0);
    std::vector<PartieBoucle::Pair*> salons = {&partie.Serveur(), &anne, &bruno};
    // Every lobby's clock, in the test's hands.
    double horloge = 100;
    const auto regler = [&] {
        for (PartieBoucle::Pair* p : salons) p->liensSession.horloge = horloge;
    };
    // Each lobby's timer: it reads, then lists the session's players.
    const auto minuterie = [&] {
        regler();
        for (PartieBoucle::Pair* p : salons) {
            partie.Avec(*p, [&] {
                p->Etat().Reseau->Message_Lire(true);
                p->Etat().Reseau->Rafraichir_Joueurs();
            });
        }
    };
    // What a lobby shows of Claire: its notices naming her, and her row in its player list.
    const auto claireVue = [&](PartieBoucle::Pair& p) {
        std::vector<std::string> r;
        for (const std::string& t : p.liensSession.informations)
            if (t.find("Claire") != std::string::npos) r.push_back(t);
        const ClsComReseau& reseau = *p.Etat().Reseau;
        for (int16_t i = 1; i <= reseau.lngNumJoueurs; ++i)
            if (reseau.Joueur_Montre(i) && reseau.Joueur_Nom(i) == "Claire") r.push_back("listée");
        return r;
    };
    const auto montres = [&](PartieBoucle::Pair& p) {
        std::vector<std::string> r;
        const ClsComReseau& reseau = *p.Etat().Reseau;
        for (int16_t i = 1; i <= reseau.lngNumJoueurs; ++i)
            if (reseau.Joueur_Montre(i)) r.push_back(reseau.Joueur_Nom(i));
        std::sort(r.begin(), r.end());
        return r;
    };
    minuterie();

    // Claire's program, from Anne's folder: its player types her lobby name, and its first key asking
    // moves the key to a file of its own (as this version does).
    PartieBoucle::Pair& claire = partie.NouveauClient("Claire", cleAnne);
    partie.Avec(claire, [&] {
        ClsComReseau& r = *claire.Etat().Reseau;
        r.CleInstallation.clear();
        r.Definir_NomJoueur("Claire");
        EXPECT_EQ(r.Cle_Installation(), cleAnne);
    });
    ASSERT_NE(dossier.Lire("Donnees/Reseau.ini"), reglages) << "the refused program has something to put back";
    ASSERT_TRUE(dossier.Existe("Donnees/Installation.ini"));
    minuterie();
    partie.Avec(claire, [&] { claire.Etat().ComMessages->Infos_Cle_Salon(claire.Id()); });
    minuterie();
    partie.Serveur().liensMessages.horloge += ClsComMessages::kSilenceConnexion;
    minuterie();
    // Claire's program has not read its answer yet: it is still in the session, past every lobby's wait.
    horloge += ClsComReseau::kAttenteAdmissionMax + 1;
    minuterie();
    for (PartieBoucle::Pair* p : salons) EXPECT_EQ(claireVue(*p), std::vector<std::string>{}) << p->nom;

    // Denis comes after the refusal: his lobby lists who was there before him, Claire left out.
    PartieBoucle::Pair& denis = partie.NouveauClient("Denis", essai::ClePair(1004));
    salons.push_back(&denis);
    ASSERT_EQ(Dire_Cle(denis), 0);
    minuterie();
    horloge += ClsComReseau::kAttenteAdmissionMax + 1;
    minuterie();
    ASSERT_TRUE(S.Reseau->Joueur_Present(claire.Id()));
    const std::vector<std::string> tous = {"Anne", "Bruno", "Denis", "Serveur"};
    for (PartieBoucle::Pair* p : salons) {
        SCOPED_TRACE(p->nom);
        EXPECT_EQ(claireVue(*p), std::vector<std::string>{});
        EXPECT_EQ(montres(*p), tous);
    }

    // Claire's program reads its refusal: the folder's settings are as they were before it, and what
    // its player changes afterwards stays in memory.
    partie.Avec(claire, [&] {
        ClsComReseau& r = *claire.Etat().Reseau;
        r.Message_Lire(true);
        EXPECT_EQ(claire.Etat().ComMessages->RefusSalon, ClsComMessages::RefusMemeInstallation);
        r.Definir_NomJoueur("Clara");
        r.Definir_NumeroPort(6000);
        EXPECT_EQ(r.NomJoueur, "Clara");
        r.Session_Fermer(true);
    });
    horloge += 1;
    minuterie();
    for (PartieBoucle::Pair* p : salons) EXPECT_EQ(claireVue(*p), std::vector<std::string>{}) << p->nom;
    partie.Avec(claire, [&] {  // the refused program ends
        claire.Etat().ComMessages.reset();
        claire.Etat().Reseau.reset();
    });
    EXPECT_EQ(dossier.Lire("Donnees/Reseau.ini"), reglages);
    EXPECT_FALSE(dossier.Existe("Donnees/Installation.ini"));
}

// A second program of Anne's installation that tells no key in the lobby (a program of an earlier
// version) is refused at its join while Anne plays; it stays in the session (its box open). No lobby
// tells or lists it, past their wait for the server's word.
TEST_F(IdentiteJoueurs, AJoinRefusedAsASecondProgramIsListedInNoLobby) {
    const Ligne l{.quoi = "", .serveur = {{"Aldric", 777, true}}};
    ASSERT_NO_FATAL_FAILURE(Peupler(l));
    bool pris = false;
    Joindre({"Anne", 1}, pris);
    ASSERT_TRUE(pris);
    PartieBoucle::Pair& bruno = partie.NouveauClient("Bruno", essai::ClePair(1002));
    ASSERT_EQ(Dire_Cle(bruno), 0);
    const std::vector<PartieBoucle::Pair*> salons = {&partie.Serveur(), &bruno};
    const auto minuterie = [&](double t) {
        for (PartieBoucle::Pair* p : salons) {
            p->liensSession.horloge = t;
            partie.Avec(*p, [&] {
                p->Etat().Reseau->Message_Lire(true);
                p->Etat().Reseau->Rafraichir_Joueurs();
            });
        }
    };
    minuterie(100);
    PartieBoucle::Pair& claire = Joindre({"Claire", 1}, pris);
    EXPECT_FALSE(pris);
    minuterie(100);
    minuterie(100 + ClsComReseau::kAttenteAdmissionMax + 1);
    ASSERT_TRUE(S.Reseau->Joueur_Present(claire.Id()));
    for (PartieBoucle::Pair* p : salons) {
        SCOPED_TRACE(p->nom);
        for (const std::string& t : p->liensSession.informations) EXPECT_EQ(t.find("Claire"), std::string::npos) << t;
        const ClsComReseau& r = *p->Etat().Reseau;
        for (int16_t i = 1; i <= r.lngNumJoueurs; ++i) EXPECT_FALSE(r.Joueur_Montre(i) && r.Joueur_Nom(i) == "Claire");
    }
}

// A refused program whose key the server takes later (the other program of its installation has left)
// is told in the lobbies as any newcomer, and writes then the settings its player changed since the
// refusal.
TEST_F(IdentiteJoueurs, ARefusedProgramTakenLaterIsToldAndWritesWhatItsPlayerChanged) {
    const Ligne l{.quoi = "", .serveur = {{"Aldric", 777, true}}};
    ASSERT_NO_FATAL_FAILURE(Peupler(l));
    const DossierTest& dossier = partie.monde.Dossier();
    dossier.Ecrire("Donnees/Reseau.ini", "[Reseau]\nNomJoueur=Anne\nNumeroPort=5000\n");
    const std::string reglages = dossier.Lire("Donnees/Reseau.ini");
    PartieBoucle::Pair& anne = partie.NouveauClient("Anne", essai::ClePair(1001));
    ASSERT_EQ(Dire_Cle(anne), 0);
    PartieBoucle::Pair& claire = partie.NouveauClient("Claire", essai::ClePair(1001));
    ASSERT_EQ(Dire_Cle(claire), ClsComMessages::RefusMemeInstallation);
    partie.Avec(claire, [&] { claire.Etat().Reseau->Definir_NomJoueur("Clara"); });
    EXPECT_EQ(dossier.Lire("Donnees/Reseau.ini"), reglages);
    const std::string arrive = "\"Claire\"" + S.Reseau->Texte().MessageJoueurConnecter;
    const auto serveurListe = [&] {
        partie.Avec(partie.Serveur(), [&] { S.Reseau->Rafraichir_Joueurs(); });
        const auto& v = partie.Serveur().liensSession.informations;
        return std::count(v.begin(), v.end(), arrive);
    };
    EXPECT_EQ(serveurListe(), 0);

    // Anne's program leaves; Claire's tells its key again and is taken.
    partie.Avec(anne, [&] { anne.Etat().Reseau->Session_Fermer(true); });
    EXPECT_EQ(serveurListe(), 0);
    ASSERT_EQ(Dire_Cle(claire), 0);
    EXPECT_EQ(serveurListe(), 1);
    EXPECT_EQ(dossier.Lire("Donnees/Reseau.ini"), "[Reseau]\nNomJoueur=Clara\nNumeroPort=5000\n");
}

// The world file's keys are read as its other lines: a key that is not one, or a count of keys other
// than the count of players, refuses the file with its line; a file without them is an earlier
// version's and loads.
TEST_F(IdentiteJoueurs, AWorldFilesKeysAreCheckedAsItsOtherLines) {
    const Ligne l{.quoi = "", .serveur = {{"Aldric", 777, true}}};
    ASSERT_NO_FATAL_FAILURE(Peupler(l));
    bool pris = false;
    PartieBoucle::Pair& c = Joindre({"Anne", 1}, pris);
    ASSERT_TRUE(pris);
    const int32_t k = c.Etat().NumerosPersosJoueurs.at(0);
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Reseau"));
    const std::string chemin = "Sauvegardes/Mondes/Reseau.sav";
    const std::string bon = partie.monde.Dossier().Lire(chemin);
    // The file keeps the key's fingerprint, never the key a player could join with.
    EXPECT_EQ(bon.find(essai::ClePair(1001)), std::string::npos);
    const std::string cle = ostra::EmpreinteCleJoueur(essai::ClePair(1001));
    ASSERT_NE(cle, essai::ClePair(1001));
    const size_t ligne = bon.rfind(cle);
    ASSERT_NE(ligne, std::string::npos);
    ASSERT_EQ(ligne + cle.size() + 2, bon.size());  // the file's last line
    Partir(c);
    const auto charger = [&](const std::string& texte) {
        partie.monde.Dossier().Ecrire(chemin, texte);
        ModSAVMonde::Definir_Liens(std::make_unique<ModSAVMonde::LiensMonde>());
        return ModSAVMonde::Lire_Donnees_Monde(texte, "Reseau");
    };
    EXPECT_FALSE(charger(bon.substr(0, ligne) + std::string(31, 'a') + "x\r\n"));
    EXPECT_NE(Dernier_Message().find("CleInstallation"), std::string::npos) << Dernier_Message();
    const size_t compte = bon.rfind("\r\n", ligne - 3);
    EXPECT_FALSE(charger(bon.substr(0, compte + 2) + " 2 \r\n" + cle + "\r\n"));
    EXPECT_NE(Dernier_Message().find("NombreClesJoueurs"), std::string::npos) << Dernier_Message();
    ASSERT_TRUE(charger(bon));
    EXPECT_EQ(S.JoueursPersosReseau.at(k), (JoueurReseau{"Anne", cle}));
    ASSERT_TRUE(charger(bon.substr(0, compte + 2)));
    EXPECT_EQ(S.JoueursPersosReseau.at(k), (JoueurReseau{"Anne", ""}));
}

}  // namespace

namespace {

// Network worlds saved by the version that marked its clients' characters without naming their players
// (commit 84fd8234, before the version line and the network players' list; each scene built in that
// version's tree and saved by its Sauvegarder_Monde, the files kept byte for byte): slot 0 the server's
// Elwen (500 coins, held), slots 1 to 3 the villagers Bran (7), Cael (13) and Gorm (9); then the
// clients' characters in the order they joined. DeuxClients: Anne's Aldric (555), Bruno's Brunhild
// (222). DeuxAldric: two players of the shipped settings, each with Aldric (111, 222).
class MondeSansJoueursNommes : public IdentiteJoueurs {
public:
    // The server's Elwen, the first client's character and the second's.
    static constexpr int32_t kElwen = 0, kPremierClient = 4, kSecondClient = 5;

    void SetUp() override {
        IdentiteJoueurs::SetUp();
        // Brunhild, a human woman of team 1, as the creation screen writes her.
        ClsJeuPerso c;
        c.Init(0, partie.monde.Parametres());
        c.Nom = "Brunhild";
        c.Race = 0;
        c.Feminin = true;
        ASSERT_TRUE(ModSavPerso::Sauvegarder_Perso(c));
    }
    // The server's player loads the kept file `nom` through the saved-games list with Elwen alone.
    void Charger_Ancien(const std::string& nom) {
        std::ifstream f(std::filesystem::path(OSTRA_MONDES_ANCIENS) / "reseau_sans_joueurs" / (nom + ".sav"), std::ios::binary);
        const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(octets.empty());
        partie.monde.Dossier().Ecrire("Sauvegardes/Mondes/" + nom + ".sav", octets);
        ASSERT_NO_FATAL_FAILURE(Charger(S, nom, {"Elwen"}));
        ASSERT_EQ(S.NumeroPersoJoueur, kElwen);
        EXPECT_DOUBLE_EQ(S.Persos(kElwen).Definir_Argent(), 500);
    }
    // Every coin the server's world holds: its characters' and its houses'.
    double Pieces() const {
        double n = 0;
        for (int32_t k = 0; k < S.Persos.Nombre(); ++k) n += S.Persos(k).Definir_Argent();
        for (int32_t k = 0; k < S.Maisons.Nombre(); ++k) n += S.Maisons(k).Argent;
        return n;
    }
    // A player joins with `fichier`; the server's index of the character it plays, and its coins on both sides.
    int32_t Revenir(const Client& c, const std::string& fichier, double pieces) {
        SCOPED_TRACE("join of " + c.joueur + " (installation " + std::to_string(c.installation) + ") with " + fichier);
        bool pris = false;
        PartieBoucle::Pair& p = Joindre(c, pris, fichier);
        EXPECT_TRUE(pris);
        if (!pris) return -1;
        const int32_t k = p.Etat().NumerosPersosJoueurs.at(0);
        EXPECT_EQ(S.Persos(k).Nom, fichier);
        EXPECT_EQ(S.Persos(k).Joueur, p.Id());
        EXPECT_DOUBLE_EQ(S.Persos(k).Definir_Argent(), pieces);
        partie.Avec(p, [&] { EXPECT_DOUBLE_EQ(p.Etat().Persos(k).Definir_Argent(), pieces); });
        pairs.push_back(&p);
        return k;
    }
    std::vector<PartieBoucle::Pair*> pairs;
};

// Each client's character waits for the join of its character's name, whoever its player is now, and
// comes back with its coins: no second start beside them, and no character left to the computer. The
// join binds its player's names and key to it: saved by this version and loaded again, it goes back to
// that player alone, and a character nobody took back before the save still waits for its name.
TEST_F(MondeSansJoueursNommes, EachReturningClientGetsItsOwnCharacter) {
    ASSERT_NO_FATAL_FAILURE(Charger_Ancien("DeuxClients"));
    const int32_t persos = S.Persos.Nombre();
    ASSERT_EQ(persos, 6);
    ASSERT_EQ(S.Persos(kPremierClient).Nom, "Aldric");
    ASSERT_EQ(S.Persos(kSecondClient).Nom, "Brunhild");
    for (const auto& [k, pieces] : {std::pair{kPremierClient, 555.0}, std::pair{kSecondClient, 222.0}}) {
        EXPECT_EQ(S.Persos(k).Joueur, 0) << k;
        EXPECT_FALSE(S.Persos(k).IA) << k;
        EXPECT_DOUBLE_EQ(S.Persos(k).Definir_Argent(), pieces) << k;
    }
    EXPECT_EQ(S.ComMessages->PersosGardes(), (std::set<int32_t>{kPremierClient, kSecondClient}));
    const double pieces = Pieces();

    // Anne comes back from her installation, under the shipped lobby name this time.
    EXPECT_EQ(Revenir({kJoueur, 1}, "Aldric", 555), kPremierClient);
    EXPECT_EQ(S.Persos.Nombre(), persos);
    EXPECT_DOUBLE_EQ(Pieces(), pieces);
    // Another Aldric is another character: a new start.
    EXPECT_GE(Revenir({"Claire", 3}, "Aldric", kDepart), persos);
    EXPECT_DOUBLE_EQ(Pieces(), pieces + kDepart);
    EXPECT_EQ(S.ComMessages->PersosGardes(), std::set<int32_t>{kSecondClient});

    // Saved by this version with Brunhild still waiting, everybody gone, loaded again.
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Reseau"));
    for (PartieBoucle::Pair* p : pairs) Partir(*p);
    pairs.clear();
    ASSERT_NO_FATAL_FAILURE(Charger(S, "Reseau", {"Elwen"}));
    EXPECT_EQ(S.NumeroPersoJoueur, kElwen);
    // Anne's Aldric is her installation's now: the same names from another one get a new start.
    const int32_t apres = S.Persos.Nombre();
    EXPECT_GE(Revenir({kJoueur, 4}, "Aldric", kDepart), apres);
    EXPECT_EQ(Revenir({kJoueur, 1}, "Aldric", 555), kPremierClient);
    EXPECT_EQ(Revenir({"Bruno", 2}, "Brunhild", 222), kSecondClient);
}

// Two kept characters of one name the file names no player for: the server cannot tell whose is whose,
// and refuses the join with the message that says what to change; both keep waiting with their coins.
TEST_F(MondeSansJoueursNommes, TwoKeptCharactersOfOneNameAreNobodysToGuess) {
    ASSERT_NO_FATAL_FAILURE(Charger_Ancien("DeuxAldric"));
    const int32_t persos = S.Persos.Nombre();
    ASSERT_EQ(persos, 6);
    const double pieces = Pieces();
    for (const Client& c : {Client{kJoueur, 1}, Client{"Bruno", 2}}) {
        SCOPED_TRACE(c.joueur);
        bool pris = false;
        PartieBoucle::Pair& p = Joindre(c, pris);
        EXPECT_FALSE(pris);
        partie.Avec(p, [&] { EXPECT_NE(p.Etat().FinPartie, 0); });
        ASSERT_FALSE(dialogues.appels.empty());
        EXPECT_NE(dialogues.appels.back().texte.find("ne nommait pas les joueurs"), std::string::npos)
            << dialogues.appels.back().texte;
    }
    EXPECT_EQ(S.Persos.Nombre(), persos);
    EXPECT_DOUBLE_EQ(Pieces(), pieces);
    for (const auto& [k, argent] : {std::pair{kPremierClient, 111.0}, std::pair{kSecondClient, 222.0}}) {
        EXPECT_EQ(S.Persos(k).Nom, "Aldric");
        EXPECT_EQ(S.Persos(k).Joueur, 0);
        EXPECT_DOUBLE_EQ(S.Persos(k).Definir_Argent(), argent);
    }
    EXPECT_EQ(S.ComMessages->PersosGardes(), (std::set<int32_t>{kPremierClient, kSecondClient}));
    // Another character's join is a new start.
    bool pris = false;
    Joindre({"Claire", 3}, pris, "Brunhild");
    EXPECT_TRUE(pris);
    EXPECT_EQ(S.Persos.Nombre(), persos + 1);
}

}  // namespace
