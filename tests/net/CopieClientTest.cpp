// A client's copy of the world holds what its interface reads to draw and to write its orders: the
// money in its house, its soldiers' AI switch, its own and its soldiers' attitude and formation. The
// same keys and buttons pressed on a client over the loopback and by the server's own player leave the
// same world, and the client's copy, its drawing and its character file follow the server.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FiefsBoucle.h"
#include "HudMonde.h"
#include "PartieBoucle.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "hud/ClsIntTouches.h"
#include "hud/ClsInterface.h"
#include "platform/display/JournalDessin.h"
#include "saves/ModSavPerso.h"
#include "windows/ClsIntFenetre.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

namespace {

using ostra::SurfaceEnregistreuse;

class CopieClient : public testing::Test {
public:
    PartieBoucle partie{32, 24};
    int16_t typeMaison = -1;
    PartieBoucle::Pair* anne = nullptr;
    int32_t k = -1;  // Anne's character, the same index in both worlds
    int32_t f = -1;  // her fief

    void SetUp() override {
        MondeTest& m = partie.monde;
        DeuxFiefsEloignesPeuples(m);
        for (int16_t t = 0; t < m.Parametres().NombreTypeBatiments && typeMaison < 0; ++t)
            if (m.Parametres().Batiment_Largeur(t) > 0) typeMaison = t;
        ASSERT_GE(typeMaison, 0);
        partie.Tick();
        anne = &partie.NouveauClient("Anne");
        ASSERT_TRUE(partie.Rejoindre(*anne));
        k = anne->Etat().NumerosPersosJoueurs.at(0);
        ASSERT_EQ(S().Persos(k).Nom, "Anne");
        f = S().Persos(k).NumeroFief;
    }

    EtatJeu& S() { return partie.Serveur().Etat(); }
    EtatJeu& C() { return anne->Etat(); }
    void AuServeur(const std::function<void(EtatJeu&)>& fn) {
        partie.Avec(partie.Serveur(), [&] { fn(S()); });
    }
    // Soldiers of leader `chef` in fief `fief`, each with its AI on.
    std::vector<int32_t> Soldats(int32_t chef, int32_t fief, int n) {
        std::vector<int32_t> s;
        AuServeur([&](EtatJeu& e) {
            for (int i = 0; i < n; ++i) {
                const int32_t x = partie.monde.Perso(0, 300 + 40 * i, 300, fief);
                e.Persos(x).NumeroChef = chef;
                e.Persos(x).IA = true;
                s.push_back(x);
            }
            e.Persos(chef).NombreSoldats = n;
        });
        return s;
    }
};

// The HUD and keys of a peer's local player 0, made in that peer's world: its own character `perso`
// as the peer's copy holds it.
struct Commandes {
    std::unique_ptr<ClsInterface> hud;
    ClsIntTouches touches;
    std::unique_ptr<SurfaceEnregistreuse> surface = std::make_unique<SurfaceEnregistreuse>(1024, 768, false);
    ClsJeuBatiment dehors;
    bool armee = false;
    std::vector<int32_t> selection;

    explicit Commandes(EtatJeu& e) : hud(ostra::essai::HudMonde(e, *e.Parametres)) {
        for (ClsIntFenetre& w : hud->Fenetres) w.PositionX = 100, w.PositionY = 50;
    }
    static const ClsJeuBatiment& SaMaison(EtatJeu& e, int32_t perso, const ClsJeuBatiment& dehors) {
        return e.Maisons.Contient(perso) ? e.Maisons(perso) : dehors;
    }
    void Touche(EtatJeu& e, int32_t perso, int16_t key, bool ctrl = false) {
        int32_t numero = perso;
        touches.Presser_Touche(key, false, false, false, false, e.Persos(perso), SaMaison(e, perso, dehors), *hud, numero,
                               e.Persos.Nombre(), ctrl, false, false, armee, selection, 0, 0, 0, 1024, 768);
    }
    // One frame of the HUD: drawn on a fresh recording, then its dispatcher with the cursor at (x, y).
    void Image(EtatJeu& e, int32_t perso, int32_t x, int32_t y, bool gauche) {
        surface = std::make_unique<SurfaceEnregistreuse>(1024, 768, false);
        ClsJeuPerso& p = e.Persos(perso);
        const ClsJeuBatiment& maison = SaMaison(e, perso, dehors);
        const ClsJeuBatiment& ici = p.DansSaMaison ? maison : dehors;
        hud->Afficher(0, 0, p, ici, maison, e.Chateaux(p.NumeroFief), e.Fiefs(p.NumeroFief), armee, *e.Parametres, *surface, 0,
                      0, 1024, 768);
        float X = static_cast<float>(x), Y = static_cast<float>(y), Z = 0;
        int32_t bouton = 0;
        int16_t batiment = -1, touche = 0;
        bool g = gauche, d = false, eg = false, ed = false;
        hud->Interieur_Boutons(0, X, Y, Z, bouton, batiment, p, ici, maison, e.Fiefs(p.NumeroFief), *e.Parametres, *surface,
                               g, d, eg, false, ed, touche, false, false, false, armee, selection, true, 0, 0, 1024, 768);
    }
};

// The played case: Anne at home puts her 285 coins into her house with "." and takes them back with
// ",". The server's own player does the same at the same time. Both sides are counted after each key:
// the character's purse and the house's money, on the server and in Anne's copy; her building window
// reads the house's money.
TEST_F(CopieClient, AClientPutsItsMoneyInItsHouseAndTakesItBack) {
    AuServeur([&](EtatJeu&) {
        partie.monde.Maison(k, typeMaison, 300, 500);
        partie.monde.Maison(0, typeMaison, 500, 300);
    });
    const auto chezEux = [&] {
        AuServeur([&](EtatJeu& e) {
            for (const int32_t i : {k, 0}) {
                e.Persos(i).DansSaMaison = true;
                e.Persos(i).DansUneMaison = false;
                e.Persos(i).IndiceMaison = i;
            }
        });
    };
    const auto ticks = [&](int n) {
        for (int t = 0; t < n; ++t) {
            chezEux();
            partie.Tick();
        }
    };
    AuServeur([&](EtatJeu& e) {
        e.Persos(k).Definir_Argent(285);
        e.Persos(0).Definir_Argent(285);
    });
    ticks(3);
    std::unique_ptr<Commandes> local, client;
    AuServeur([&](EtatJeu& e) { local = std::make_unique<Commandes>(e); });
    partie.Avec(*anne, [&] { client = std::make_unique<Commandes>(C()); });
    ASSERT_TRUE(C().Persos(k).DansSaMaison);
    ASSERT_EQ(C().Persos(k).Definir_Argent(), 285);

    struct Cas {
        const char* touche;
        int16_t ClsIntTouches::*cle;
        double perso, maison;
    };
    for (const Cas& c : {Cas{".", &ClsIntTouches::ToucheArgentDeposer, 0, 285},
                         Cas{",", &ClsIntTouches::ToucheArgentRecuperer, 285, 0}}) {
        SCOPED_TRACE(c.touche);
        AuServeur([&](EtatJeu& e) { local->Touche(e, 0, local->touches.*c.cle); });
        partie.Avec(*anne, [&] { client->Touche(C(), k, client->touches.*c.cle); });
        ticks(3);
        EXPECT_EQ(S().Persos(0).Definir_Argent(), c.perso) << "the server's own player";
        EXPECT_EQ(S().Maisons(0).Argent, c.maison) << "the server's own player";
        EXPECT_EQ(S().Persos(k).Definir_Argent(), c.perso) << "the server";
        EXPECT_EQ(S().Maisons(k).Argent, c.maison) << "the server";
        EXPECT_EQ(C().Persos(k).Definir_Argent(), c.perso) << "the client's copy";
        EXPECT_EQ(C().Maisons(k).Argent, c.maison) << "the client's copy";
        // The building window (window 0) at home reads the house's money.
        partie.Avec(*anne, [&] {
            client->hud->BoutonsInfos[0].Enabled = true;
            client->hud->Fenetres[0].Visible = true;
            client->Image(C(), k, 0, 0, false);
            bool lu = false;
            for (const auto& t : client->surface->Journal.Textes())
                if (t.Texte == "Argent : " + std::to_string(static_cast<int>(c.maison))) lu = true;
            EXPECT_TRUE(lu) << "the building window's money";
        });
    }
    partie.Avec(*anne, [&] { client.reset(); });
    AuServeur([&](EtatJeu&) { local.reset(); });
}

// A soldier selection switches the soldiers' AI off; the next soldier key first gives it back to the
// soldiers of the selection it replaces (the drop), and the invert key to those it leaves out. From a
// client as from the server's own player, the soldiers end with their AI on.
TEST_F(CopieClient, TheSoldiersGetTheirAIBackWhenTheSelectionIsDroppedFromAClientAsLocally) {
    const std::vector<int32_t> siens = Soldats(k, f, 2);
    const std::vector<int32_t> locaux = Soldats(0, S().Persos(0).NumeroFief, 2);
    // None is at full life: the "rested" key's selection is then empty, it only drops the last one.
    AuServeur([&](EtatJeu& e) {
        for (const auto* liste : {&siens, &locaux})
            for (const int32_t s : *liste) e.Persos(s).Vie = e.Persos(s).Definir_MaxVie() / 2;
    });
    for (int t = 0; t < 3; ++t) partie.Tick();
    ASSERT_EQ(C().Persos(k).NombreSoldats, 2);
    std::unique_ptr<Commandes> local, client;
    AuServeur([&](EtatJeu& e) { local = std::make_unique<Commandes>(e); });
    partie.Avec(*anne, [&] { client = std::make_unique<Commandes>(C()); });
    const auto presser = [&](int16_t ClsIntTouches::*cle) {
        AuServeur([&](EtatJeu& e) {
            local->armee = !local->selection.empty();
            local->Touche(e, 0, local->touches.*cle, true);
        });
        partie.Avec(*anne, [&] {
            client->armee = !client->selection.empty();
            client->Touche(C(), k, client->touches.*cle, true);
        });
        for (int t = 0; t < 3; ++t) partie.Tick();
    };
    const auto ia = [&](EtatJeu& e, const std::vector<int32_t>& soldats) {
        std::vector<bool> r;
        for (const int32_t s : soldats) r.push_back(e.Persos(s).IA);
        return r;
    };
    struct Etape {
        const char* touche;
        int16_t ClsIntTouches::*cle;
        bool ia;
    };
    // Twice over: the second selection after a drop reads the switch the first drop gave back.
    for (const Etape& x : {Etape{"all", &ClsIntTouches::ToucheSoldatsToutes, false},
                           Etape{"rested (the drop)", &ClsIntTouches::ToucheSoldatsReposes, true},
                           Etape{"all again", &ClsIntTouches::ToucheSoldatsToutes, false},
                           Etape{"invert", &ClsIntTouches::ToucheSoldatsInverser, true}}) {
        SCOPED_TRACE(x.touche);
        presser(x.cle);
        EXPECT_EQ(ia(S(), locaux), std::vector<bool>(2, x.ia)) << "locally";
        EXPECT_EQ(ia(S(), siens), std::vector<bool>(2, x.ia)) << "the server's soldiers of the client";
        EXPECT_EQ(ia(C(), siens), std::vector<bool>(2, x.ia)) << "the client's copy";
    }
    partie.Avec(*anne, [&] { client.reset(); });
    AuServeur([&](EtatJeu&) { local.reset(); });
}

// The formation button and an attitude key pressed on a client: the server's character and soldier
// change, then the client's copy; the button is drawn with the new formation and the client's save of
// its character file writes the new attitude and formation.
TEST_F(CopieClient, AttitudeAndFormationChosenOnAClientReachItsCopyItsDrawingAndItsFile) {
    const std::vector<int32_t> siens = Soldats(k, f, 2);
    for (int t = 0; t < 3; ++t) partie.Tick();
    ASSERT_EQ(C().Persos(k).NombreSoldats, 2);
    ASSERT_EQ(S().Persos(k).Formation, 0);
    ASSERT_EQ(S().Persos(k).Attitude, 0);
    std::unique_ptr<Commandes> client;
    partie.Avec(*anne, [&] {
        client = std::make_unique<Commandes>(C());
        // The formation button, 17 of the movement bar: pressed, then a frame with the button up.
        client->Image(C(), k, 0, 0, false);
        const ClsIntBouton& b = client->hud->BoutonsDeplacement.at(17);
        ASSERT_TRUE(b.Visible);
        client->Image(C(), k, b.PositionX + 3, b.PositionY + 3, true);
        client->Image(C(), k, b.PositionX + 3, b.PositionY + 3, false);
        // The third attitude, given to herself and her first soldier as the map's selection holds them.
        client->armee = true;
        client->selection = {k, siens[0]};
        client->Touche(C(), k, client->touches.ToucheDefinirAttitude[2]);
    });
    for (int t = 0; t < 3; ++t) partie.Tick();
    EXPECT_EQ(S().Persos(k).Formation, 1);
    EXPECT_EQ(S().Persos(k).Attitude, 2);
    EXPECT_EQ(S().Persos(siens[0]).Attitude, 2);
    EXPECT_EQ(C().Persos(k).Formation, 1);
    EXPECT_EQ(C().Persos(k).Attitude, 2);
    EXPECT_EQ(C().Persos(siens[0]).Attitude, 2);
    EXPECT_EQ(C().Persos(siens[1]).Attitude, 0);
    partie.Avec(*anne, [&] {
        // The button's cell is the row of the formation.
        client->Image(C(), k, 0, 0, false);
        const ClsIntBouton& b = client->hud->BoutonsDeplacement.at(17);
        bool dessine = false;
        for (const auto& blit : client->surface->Journal.Blits()) {
            if (blit.X != b.PositionX || blit.Y != b.PositionY) continue;
            dessine = true;
            EXPECT_EQ(blit.Source.Top, 1 * client->hud->AffBoutonsDeplacement.Hauteur);
        }
        EXPECT_TRUE(dessine);
        // The client's save of its character, read back.
        ModSavPerso::Charger_Parametres();
        ASSERT_EQ(ModSavPerso::Sauvegarder_Perso_En_Partie(C().Persos(k)), "");
        ClsJeuPerso lu;
        lu.Init(0, *C().Parametres);
        lu.Init_Carac(*C().Parametres);
        ASSERT_TRUE(ModSavPerso::Charger_Perso("Anne", lu, false));
        EXPECT_EQ(lu.Formation, 1);
        EXPECT_EQ(lu.Attitude, 2);
        client.reset();
    });
}

// What a client learns of every character: the broadcast carries the AI switch, the attitude and the
// formation as they change, and the join's transfer carries them as they stand.
TEST_F(CopieClient, TheAISwitchAttitudeAndFormationReachEveryClientAsTheyChange) {
    partie.Tick();
    for (int t = 1; t <= 3; ++t) {
        SCOPED_TRACE(t);
        AuServeur([&](EtatJeu& e) {
            e.Persos(1).IA = t % 2 == 1;
            e.Persos(1).Attitude = static_cast<int16_t>(t);
            e.Persos(1).Formation = static_cast<int16_t>(4 - t);
        });
        partie.Tick();
        EXPECT_EQ(C().Persos(1).IA, t % 2 == 1);
        EXPECT_EQ(C().Persos(1).Attitude, t);
        EXPECT_EQ(C().Persos(1).Formation, 4 - t);
    }
    auto& bruno = partie.NouveauClient("Bruno");
    ASSERT_TRUE(partie.Rejoindre(bruno));
    EXPECT_EQ(bruno.Etat().Persos(1).IA, true);
    EXPECT_EQ(bruno.Etat().Persos(1).Attitude, 3);
    EXPECT_EQ(bruno.Etat().Persos(1).Formation, 1);
    for (int t = 0; t < 3; ++t) partie.Tick();
    for (const std::string& d : DifferencesMondes(S(), C(), {k})) ADD_FAILURE() << d;
}

}  // namespace
