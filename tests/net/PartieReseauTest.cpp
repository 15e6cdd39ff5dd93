// Whole network games in one process over the loopback: clients join a running game (the third peer
// while two already play) and end with the server's world field by field, then stay in step with it
// through ten scripted minutes; what each client receives is counted.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <string>
#include <vector>

#include "PartieBoucle.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuDecors.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuTresors.h"
#include "net/ClsComMessages.h"
#include "net/ClsComReseau.h"
#include "net/ModPartieReseau.h"
#include "world/ModDecors.h"
#include "world/ModTresors.h"

namespace {

class PartieReseau : public testing::Test {
public:
    PartieBoucle partie{32, 24};
    uint32_t graine = 12345;

    // A small deterministic draw of the script's own.
    int32_t Tirage(int32_t n) {
        graine = graine * 1103515245u + 12345u;
        return static_cast<int32_t>((graine >> 16) % static_cast<uint32_t>(n));
    }

    void SetUp() override {
        MondeTest& m = partie.monde;
        auto& e = m.Etat();
        m.Terrain(1, 10, 4, 12, 9);
        const int f0 = m.Fief(0);
        const int f1 = m.Fief(0);
        e.Chateaux(0).PositionX = 64;
        e.Chateaux(0).PositionY = 64;
        e.Chateaux(1).PositionX = 640;
        e.Chateaux(1).PositionY = 512;
        for (int i = 0; i < 6; ++i) m.Perso(0, 96 + 48 * i, 200 + 16 * (i % 3), i % 2 ? f1 : f0);
        e.NumeroPersoJoueur = 0;
        e.Persos(0).Joueur = e.Reseau->PlayerID;
        m.Gisement(0, 300, 300);
        m.Gisement(0, 420, 140);
        ModTresors::Ajouter_Tresor(500, 250);
        ModDecors::Ajouter_Decor(0, 250, 90, "Souche");
    }

    // Steady play: every character walks to a new point from time to time, and now and then something
    // else happens to the world.
    void Script(int32_t t) {
        auto& e = partie.monde.Etat();
        if (t % 30 == 0) {
            for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
                ClsJeuPerso& p = e.Persos(i);
                if (p.Vivant()) p.Aller_A(32 + Tirage(900), 32 + Tirage(650), true);
            }
        }
        if (t % 400 == 200) {
            ClsJeuPerso& p = e.Persos(Tirage(e.Persos.Nombre()));
            p.Vie = std::max(1.0, p.Vie - 3.5);
        }
        if (t == 1000) partie.monde.Maison(1, 0, 700, 100);
        if (t == 2000) e.Fiefs(1).Epoque = 1;
        if (t == 3000) ModTresors::Ajouter_Tresor(100, 600);
        if (t == 4000) ModDecors::Ajouter_Decor(0, 820, 40, "Rocher");
        if (t == 5000) e.Persos(2).Nom = "Renommé";
    }

    // The server reads and broadcasts without moving anything, then every client reads: the worlds
    // must then agree.
    void Aligner() {
        auto& s = partie.Serveur();
        partie.Avec(s, [] {
            ModPartieReseau::Echanges_Tick();
            ModPartieReseau::Fin_Tick_Serveur();
        });
        for (const auto& p : partie.Pairs()) {
            if (p.get() == &s || !p->enJeu) continue;
            partie.Avec(*p, [] { ModPartieReseau::Echanges_Tick(); });
        }
    }

    std::vector<std::string> Differences(PartieBoucle::Pair& c) {
        return DifferencesMondes(partie.Serveur().Etat(), c.Etat(), c.Etat().NumerosPersosJoueurs);
    }
};

TEST_F(PartieReseau, AThirdPeerJoinsARunningGameAndEndsWithTheSameWorld) {
    auto& anne = partie.NouveauClient("Anne");
    auto& bruno = partie.NouveauClient("Bruno");  // waits in the lobby meanwhile: nobody waits for him
    ASSERT_TRUE(partie.Rejoindre(anne));
    for (int t = 0; t < 120; ++t) {
        Script(t);
        partie.Tick();
    }
    ASSERT_TRUE(partie.Rejoindre(bruno));
    const int32_t kb = bruno.Etat().NumerosPersosJoueurs[0];
    EXPECT_EQ(partie.Serveur().Etat().Persos(kb).Nom, "Bruno");
    EXPECT_EQ(partie.Serveur().Etat().Persos(kb).Joueur, bruno.Id());
    EXPECT_EQ(anne.Etat().NumerosPersosJoueurs[0] == kb, false);
    // Nothing doubled: one pile and one decor, as on the server.
    EXPECT_EQ(bruno.Etat().Tresors.Count(), 1);
    EXPECT_EQ(bruno.Etat().Decors.Count(), 1);
    for (int t = 120; t < 300; ++t) {
        Script(t);
        partie.Tick();
    }
    Aligner();
    EXPECT_EQ(Differences(anne), std::vector<std::string>{});
    EXPECT_EQ(Differences(bruno), std::vector<std::string>{});
    // Each client sees its own character as its own.
    EXPECT_EQ(bruno.Etat().Persos(kb).Nom, "Bruno");
}

// The whole world goes over several server ticks, none sending the joining player more than the
// budget, while the game goes on: the other client keeps its updates at every tick, and the lists that
// change meanwhile (piles taken and added, decors added, a character's effects) reach the joining
// player once each, in the server's order.
TEST_F(PartieReseau, TheWholeWorldGoesOverSeveralTicksWithinTheirBudgetWhileTheOthersPlayOn) {
    auto& anne = partie.NouveauClient("Anne");
    ASSERT_TRUE(partie.Rejoindre(anne));
    auto& bruno = partie.NouveauClient("Bruno");
    auto& s = partie.Serveur();
    auto& e = s.Etat();
    constexpr int32_t kBudget = 150;
    e.ComMessages->TransfertParTick = kBudget;
    const int32_t serveur = s.Id();
    const int32_t b = bruno.Id();
    // What the server sends Bruno alone, tick by tick; Anne's updates, tick by tick.
    std::vector<int32_t> aBruno(1, 0);
    partie.reseau.espion = [&](int32_t de, int32_t a, std::string_view) {
        if (de == serveur && a == b) ++aBruno.back();
    };
    std::vector<int64_t> aAnne;
    int32_t t = 0;
    const int32_t dernier = e.Persos.Dernier();
    // Lists long enough to go over several ticks, changing at every tick: the first pile taken, a
    // pile and a decor added.
    for (int k = 0; k < 120; ++k) {
        ModTresors::Ajouter_Tresor(40 + 7 * k, 600);
        ModDecors::Ajouter_Decor(0, 40 + 7 * k, 700, "Souche");
    }
    partie.pendantRejoindre = [&] {
        const int64_t avant = anne.liensSession.messagesRecus;
        partie.Avec(s, [&] {
            auto& x = ostra::Etat();
            ModTresors::Retirer_Tresor(1);
            ModTresors::Ajouter_Tresor(30 + 5 * t, 650);
            ModDecors::Ajouter_Decor(0, 30 + 5 * t, 720, "Rocher");
            if (t == 4) {
                int32_t proprietaire = -1;
                x.Persos(dernier).EffetTemp_Ajouter(1, 5000, -1, proprietaire);
                x.Persos(dernier).EffetRecharge_Ajouter(2, 3000);
            }
        });
        Script(t++);
        partie.Tick();
        aAnne.push_back(anne.liensSession.messagesRecus - avant);
        aBruno.push_back(0);
    };
    ASSERT_TRUE(partie.Rejoindre(bruno));
    partie.pendantRejoindre = nullptr;
    partie.reseau.espion = nullptr;

    EXPECT_TRUE(e.ComMessages->TransfertsEnCours().empty());
    int32_t ticks = 0;
    for (const int32_t n : aBruno) {
        EXPECT_LE(n, kBudget);
        if (n > 0) ++ticks;
    }
    // Some 770 cells, eight characters and their houses, two fiefs, 120 piles and decors: at least ten
    // ticks.
    EXPECT_GE(ticks, 10);
    ASSERT_GE(aAnne.size(), 10U);
    for (size_t k = 0; k < aAnne.size(); ++k) EXPECT_GT(aAnne[k], 0) << "Anne got nothing at tick " << k;
    EXPECT_EQ(e.ComMessages->ClientsEnJeu().count(b), 1U);

    for (; t < 60; ++t) {
        Script(t);
        partie.Tick();
    }
    Aligner();
    EXPECT_EQ(Differences(anne), std::vector<std::string>{});
    EXPECT_EQ(Differences(bruno), std::vector<std::string>{});
    // The pile and decor lists, as the server's; the effects once, not twice.
    EXPECT_EQ(bruno.Etat().Tresors.Count(), e.Tresors.Count());
    EXPECT_EQ(bruno.Etat().Decors.Count(), e.Decors.Count());
    for (auto* c : {&anne, &bruno}) {
        const ClsJeuPerso& p = c->Etat().Persos(dernier);
        const ClsJeuPerso& q = e.Persos(dernier);
        ASSERT_EQ(p.Nombre_EffetsTemp(), q.Nombre_EffetsTemp()) << c->nom;
        ASSERT_EQ(p.Nombre_EffetsRecharge(), q.Nombre_EffetsRecharge()) << c->nom;
        EXPECT_NEAR(p.Definir_EffetTemp_Duree(1), q.Definir_EffetTemp_Duree(1), 100) << c->nom;
        EXPECT_NEAR(p.Definir_EffetsRecharge_Duree(1), q.Definir_EffetsRecharge_Duree(1), 100) << c->nom;
    }
}

// A character made during play and cast an effect, with its recharge delay, in the same tick: the
// clients in the game did not hold it when the effect was announced. They get the effect once, with
// the character, as a client joining later gets it with the world.
TEST_F(PartieReseau, AnEffectCastOnACharacterInTheTickItIsMadeReachesTheClientsInTheGame) {
    auto& anne = partie.NouveauClient("Anne");
    ASSERT_TRUE(partie.Rejoindre(anne));
    auto& bruno = partie.NouveauClient("Bruno");
    ASSERT_TRUE(partie.Rejoindre(bruno));
    auto& s = partie.Serveur();
    auto& e = s.Etat();
    partie.Tick();
    int32_t nouveau = -1;
    partie.Avec(s, [&] {
        nouveau = partie.monde.Perso(0, 300, 260, 1);
        int32_t lanceur = 2;
        e.Persos(nouveau).EffetTemp_Ajouter(1, 5000, -1, lanceur);
        e.Persos(nouveau).EffetRecharge_Ajouter(2, 3000);
    });
    for (int t = 0; t < 3; ++t) partie.Tick();
    const ClsJeuPerso& q = e.Persos(nouveau);
    ASSERT_EQ(q.Nombre_EffetsTemp(), 1);
    for (auto* c : {&anne, &bruno}) {
        ASSERT_TRUE(c->Etat().Persos.Contient(nouveau)) << c->nom;
        const ClsJeuPerso& p = c->Etat().Persos(nouveau);
        ASSERT_EQ(p.Nombre_EffetsTemp(), 1) << c->nom;
        EXPECT_EQ(p.Definir_EffetTemp_Numero(1), 1) << c->nom;
        EXPECT_EQ(p.Definir_EffetTemp_Proprietaire(1), 2) << c->nom;
        EXPECT_NEAR(p.Definir_EffetTemp_Duree(1), q.Definir_EffetTemp_Duree(1), 3) << c->nom;
        ASSERT_EQ(p.Nombre_EffetsRecharge(), 1) << c->nom;
        EXPECT_NEAR(p.Definir_EffetsRecharge_Duree(1), q.Definir_EffetsRecharge_Duree(1), 3) << c->nom;
    }
}

TEST_F(PartieReseau, ClientsStayInStepThroughTenScriptedMinutesAndTheirBandwidthIsCounted) {
    auto& anne = partie.NouveauClient("Anne");
    ASSERT_TRUE(partie.Rejoindre(anne));
    auto& bruno = partie.NouveauClient("Bruno");
    ASSERT_TRUE(partie.Rejoindre(bruno));
    const int64_t avant = anne.liensSession.octetsRecus;
    const int32_t minute = 600;  // ten logic ticks a second
    for (int t = 0; t < 10 * minute; ++t) {
        Script(t);
        partie.Tick();
        if ((t + 1) % minute == 0) {
            Aligner();
            EXPECT_EQ(Differences(anne), std::vector<std::string>{}) << "minute " << (t + 1) / minute;
            EXPECT_EQ(Differences(bruno), std::vector<std::string>{}) << "minute " << (t + 1) / minute;
        }
    }
    // Steady play of eight characters stays well under 20 KB a second per client.
    const double parSeconde = static_cast<double>(anne.liensSession.octetsRecus - avant) / 600.0;
    RecordProperty("octets_par_seconde_client", static_cast<int>(parSeconde));
    EXPECT_GT(parSeconde, 0);
    EXPECT_LT(parSeconde, 20 * 1024);
}

}  // namespace
