// What a client's character file keeps when its game ends: what the server holds at that moment, not
// what the client's copy was last told. With the information windows closed, the copy is told its
// experience and its skills' experience once every ModPartieReseau::kTicksExperience ticks, its
// bestiary with each tick's data, its attitude and formation by the broadcast a tick late, and its
// choice of looks only while it stands in the open. Played over the loopback with the game's own end
// services (ServicesPartie: the last news, then the save, as the engine window's end steps call them),
// at every phase of the experience period, for each way a client's game ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FiefsBoucle.h"
#include "PartieBoucle.h"
#include "characters/ClsJeuPerso.h"
#include "engine/ModCommandes.h"
#include "engine/loop/ServicesPartie.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "net/ClsComMessages.h"
#include "net/ClsComReseau.h"
#include "net/ModPartieReseau.h"
#include "saves/ModSavPerso.h"
#include "world/state/ClsJeuBatiment.h"

namespace {

// The ways a client's game ends that write its file.
enum class FinClient {
    // The player ends it: the close box, Alt+F4, the menu's quit, the quit key, the program quitting.
    // Each ends the frame loop, whose end steps ask the server and wait while the server plays on.
    DuJoueur,
    // The server's game ends (its player quits, wins or loses): its end steps tell its clients, then
    // the client learns at its next ticks that the game is over.
    PartieDuServeur,
    // The server's program closes its session after its end steps: the client finds no server.
    SessionDuServeur,
};

const char* NomFin(FinClient f) {
    switch (f) {
        case FinClient::DuJoueur: return "the player ends the game";
        case FinClient::PartieDuServeur: return "the server's game ends";
        case FinClient::SessionDuServeur: return "the server's program closes the session";
    }
    return "";
}

// A server and Anne's and Bruno's clients in its game, her windows closed; the server's own character
// and hers in two fiefs far apart.
struct PartieAnneFin {
    PartieBoucle partie{32, 24};
    EtatJeu& S = partie.monde.Etat();
    PartieBoucle::Pair* anne = nullptr;
    int32_t k = -1;

    PartieAnneFin() {
        DeuxFiefsEloignesPeuples(partie.monde);
        partie.Tick();
        anne = &partie.NouveauClient("Anne");
        EXPECT_TRUE(partie.Rejoindre(*anne));
        k = anne->Etat().NumerosPersosJoueurs.at(0);
        partie.Avec(*anne, [] { ModSavPerso::Charger_Parametres(); });
        // Another player, whose ticks do not run while Anne's end waits: the server's broadcast waits
        // for his end of tick meanwhile.
        EXPECT_TRUE(partie.Rejoindre(partie.NouveauClient("Bruno")));
        for (int t = 0; t < 3; ++t) partie.Tick();
    }
    int32_t Phase() { return anne->Etat().ComMessages->TicksClient; }
    // Ticks until Anne's next tick is at phase p of her experience period.
    void Jusqu_A_Phase(int32_t p) {
        for (int t = 0; t < ModPartieReseau::kTicksExperience && Phase() != p; ++t) partie.Tick();
        ASSERT_EQ(Phase(), p);
    }
    // What the server's game gives her character: 60 experience of life (two levels) and 25 of the
    // first resource skill.
    void Apprendre() {
        ClsJeuPerso& c = S.Persos(k);
        c.ExpVie += 60;
        c.Definir_ExpRessources(0, c.Definir_ExpRessources(0) + 25);
    }
    // Two kills of the first bestiary line in the server's last tick before her end.
    void Tuer() {
        ClsJeuPerso& c = S.Persos(k);
        c.Definir_Bestiaire(0, c.Definir_Bestiaire(0) + 2);
    }
    // Her character walks into her castle on the server (the broadcast no longer tells her looks) and
    // puts on what changes its looks there.
    void Changer_Apparence_Dedans() {
        ClsJeuPerso& c = S.Persos(k);
        ClsJeuBatiment& chateau = S.Chateaux(c.NumeroFief);
        chateau.Largeur = chateau.Hauteur = 96;
        chateau.MaxVie = chateau.Vie = 800;
        chateau.Construit = true;
        c.DansSonChateau = true;
        c.IndiceChateau = c.NumeroFief;
        partie.Tick();
        c.ChoisirApparence = !c.ChoisirApparence;
    }
    // Her game's end steps as the engine window runs them on her machine: the last news, then her save.
    void Fin_Anne() {
        partie.Avec(*anne, [&] {
            ServicesPartie s;
            s.Dernieres_Nouvelles();
            s.Sauvegarder_Perso(k);
            s.Annoncer_Echecs_Sauvegarde();
        });
    }
    // The server's end steps (the last news before its game stops), then no more ticks of it.
    void Fin_Serveur() {
        partie.Avec(partie.Serveur(), [&] {
            ServicesPartie s;
            s.Dernieres_Nouvelles();
            S.Partie->EnCours = ClsJeuPartie::Arretee;
        });
        partie.Serveur().enJeu = false;
    }
    ClsJeuPerso Fichier() {
        ClsJeuPerso lu;
        partie.Avec(*anne, [&] {
            EtatJeu& e = anne->Etat();
            lu.Init(0, *e.Parametres);
            lu.Init_Carac(*e.Parametres);
            EXPECT_TRUE(ModSavPerso::Charger_Perso("Anne", lu, false));
        });
        return lu;
    }
    // The file holds what the server holds.
    void Verifier(const std::string& quand) {
        SCOPED_TRACE(quand);
        const ClsJeuPerso lu = Fichier();
        const ClsJeuPerso& c = S.Persos(k);
        EXPECT_EQ(lu.ExpVie, c.ExpVie);
        EXPECT_EQ(lu.Definir_ExpRessources(0), c.Definir_ExpRessources(0));
        EXPECT_EQ(lu.Definir_Bestiaire(0), c.Definir_Bestiaire(0));
        EXPECT_EQ(lu.Formation, c.Formation);
        EXPECT_EQ(lu.ChoisirApparence, c.ChoisirApparence);
    }
};

// Every phase of the period, each way: the server's character learns, one tick is played, it kills in
// the server's last tick and her player's last order takes the next formation, and her game ends. Her
// file holds the server's experience, skill experience, bestiary, formation and choice of looks.
TEST(FinPartieClient, TheFileKeepsWhatTheServerHoldsAtEveryPhaseForEveryEnd) {
    for (const FinClient fin : {FinClient::DuJoueur, FinClient::PartieDuServeur, FinClient::SessionDuServeur}) {
        for (int32_t phase = 0; phase < ModPartieReseau::kTicksExperience; ++phase) {
            SCOPED_TRACE(std::string(NomFin(fin)) + ", phase " + std::to_string(phase));
            PartieAnneFin p;
            p.Changer_Apparence_Dedans();
            ASSERT_NO_FATAL_FAILURE(p.Jusqu_A_Phase(phase));
            const ClsJeuPerso& c = p.S.Persos(p.k);
            const double vie = c.ExpVie;
            const int16_t formation = c.Formation;
            p.Apprendre();
            p.partie.Tick();
            // Bruno's client falls a tick behind: the server's next tick reads his end of tick, and its
            // broadcast then waits for his next one.
            p.partie.Avec(p.partie.Serveur(), [&] { p.partie.Serveur().tick->Executer(); });
            const int32_t tues = c.Definir_Bestiaire(0);
            p.Tuer();
            // Her player's last order, in the frame that ends her game.
            p.partie.Avec(*p.anne, [&] { ModCommandes::Commande_Placer_Formation(p.k, true); });
            EtatJeu& a = p.anne->Etat();
            switch (fin) {
                case FinClient::DuJoueur:
                    // While she waits, the server plays on (in its own process it would): each of its
                    // ticks reads first, what it sends then leaving before the rest of the tick runs.
                    p.anne->liensMessages.pendantAttente = [&, pas = 0]() mutable {
                        p.partie.Avec(p.partie.Serveur(), [&] {
                            if (pas++ % 2 == 0) p.S.Reseau->Message_Lire(false);
                            else p.partie.Serveur().tick->Executer();
                        });
                    };
                    break;
                case FinClient::PartieDuServeur:
                    // Her order reaches the server's last tick.
                    p.partie.Tick();
                    p.Fin_Serveur();
                    // Its program reads on (its lobby does): her next ticks learn the game is over.
                    for (int t = 0; t < 3 && a.FinPartie == 0; ++t) {
                        p.partie.Tick();
                        p.partie.Avec(p.partie.Serveur(), [&] { p.S.Reseau->Message_Lire(false); });
                    }
                    EXPECT_NE(a.FinPartie, 0);
                    break;
                case FinClient::SessionDuServeur:
                    p.partie.Tick();
                    p.Fin_Serveur();
                    p.partie.Avec(p.partie.Serveur(), [&] { p.S.Reseau->Session_Fermer(); });
                    p.partie.Tick();
                    p.partie.Avec(*p.anne, [&] { a.Reseau->Rafraichir_Joueurs(); });
                    EXPECT_FALSE(a.Reseau->Connecte);
                    EXPECT_NE(a.FinPartie, 0);
                    break;
            }
            p.Fin_Anne();
            EXPECT_EQ(c.ExpVie, vie + 60);
            EXPECT_EQ(c.Definir_Bestiaire(0), tues + 2);
            EXPECT_NE(c.Formation, formation) << "the last order ran on the server";
            p.Verifier("her file");
        }
    }
}

// A server that never answers (one of an earlier version drops 1/21): her end waits
// kAttenteFichiersMax at most, then saves what her copy holds; a character that is not hers gets the
// end of an answer and nothing of it.
TEST(FinPartieClient, AnEndWithoutAnswerWaitsItsBoundAndAnotherCharacterTellsNothing) {
    PartieAnneFin p;
    EtatJeu& a = p.anne->Etat();
    double debut = -1;
    int attentes = 0;
    p.anne->liensMessages.pendantAttente = [&] { ++attentes; };
    p.partie.Avec(*p.anne, [&] {
        debut = p.anne->liensMessages.horloge;
        ModPartieReseau::Dernieres_Nouvelles();
        EXPECT_TRUE(a.ComMessages->FichiersAttendus.empty());
    });
    const double attendu = p.anne->liensMessages.horloge - debut;
    EXPECT_GT(attendu, ModPartieReseau::kAttenteFichiersMax);
    EXPECT_LT(attendu, ModPartieReseau::kAttenteFichiersMax + 0.05);
    EXPECT_GT(attentes, 0);

    p.partie.Tick();
    p.partie.Tick();

    // Asked about the server's own character (0), the server answers the end alone.
    std::vector<ClsComMessages::Emission> emis;
    const int32_t id = p.anne->Id();
    p.partie.Avec(p.partie.Serveur(), [&] {
        p.S.ComMessages->EspionEmissions = [&](const ClsComMessages::Emission& x) {
            if (x.IDJoueur == id && x.Indice == 0) emis.push_back(x);
        };
    });
    p.partie.Avec(*p.anne, [&] { a.ComMessages->Infos_Perso_Fichier(0, id); });
    p.partie.Avec(p.partie.Serveur(), [&] { p.S.Reseau->Message_Lire(false); });
    p.partie.Avec(p.partie.Serveur(), [&] { p.S.ComMessages->EspionEmissions = nullptr; });
    EXPECT_TRUE(emis.empty());
    p.partie.Avec(*p.anne, [&] {
        EXPECT_EQ(a.ComMessages->FichiersAttendus.count(0), 1u);
        a.Reseau->Message_Lire(false);
        EXPECT_TRUE(a.ComMessages->FichiersAttendus.empty());
    });
}

}  // namespace
