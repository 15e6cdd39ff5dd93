// The logic tick: its order, what a client runs, the camera, the visual effects, victory and defeat.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MondeTest.h"
#include "engine/state/ClsJeu.h"
#include "config/ClsJeuParam.h"
#include "engine/loop/TickJeu.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuEffet.h"
#include "world/state/ClsJeuFief.h"

namespace {

// Records the services the tick asks for, in order.
class ServicesNotes : public TickJeu::Services {
public:
    // Read back through Pair, so a test can switch the role between two ticks of the same TickJeu.
    TickJeu::Role role = TickJeu::Role::Local;
    // Grows from tick to tick: a test that compares the whole list after a second tick has to
    // clear it first.
    std::vector<std::string> notes;

    // Leaves no note, so the expected lists don't depend on how often the tick asks for its role.
    TickJeu::Role Pair(const EtatJeu&) const override { return role; }
    void Echanges_Reseau(TickJeu&) override { notes.push_back("reseau"); }
    void Executer_Commandes() override { notes.push_back("commandes"); }
    void Actualiser_IA() override { notes.push_back("ia"); }
    void Actualiser_Fiefs() override { notes.push_back("fiefs"); }
    void Gerer_Capacites_Speciales() override { notes.push_back("capacites"); }
    void Script_Jouer() override { notes.push_back("script"); }
    void Rafraichir_Joueurs() override { notes.push_back("joueurs"); }
    void Animations_Affichage() override { notes.push_back("animations"); }
    void Actualiser_Effets_Interface(int16_t p) override { notes.push_back("effets" + std::to_string(p)); }
    // The mark keeps the flag visible in the note: track 5 with false gives "musique5!", with true
    // "musique5?".
    void Jouer_Musique(int32_t c, bool f) override { notes.push_back("musique" + std::to_string(c) + (f ? "?" : "!")); }
    void Actions_Automatiques(int16_t p, ClsJeuPerso&, ClsJeuBatiment*) override {
        notes.push_back("auto" + std::to_string(p));
    }
    void Banniere(int16_t p, bool v) override { notes.push_back((v ? "victoire" : "defaite") + std::to_string(p)); }
    void ActualiserLent(int16_t p, ClsJeuPerso&) override { notes.push_back("lent" + std::to_string(p)); }
};

// The tick is built on the world and the services, so it is declared after them: members are
// constructed in order of declaration and destroyed in reverse.
class Tick : public testing::Test {
protected:
    MondeTest m{20, 15};  // 640 × 480 map pixels with 32-pixel cells
    ServicesNotes services;
    TickJeu tick{m.Etat(), services};
};

TEST_F(Tick, ALocalGameRunsItsStepsInOrder) {
    const int f = m.Fief();
    m.Perso(0, 64, 64, f);
    tick.Executer();
    // The whole list is compared, so a missing, extra or swapped call fails. The digit at the end
    // of a note is the player's index, here the single player 0.
    const std::vector<std::string> attendu = {"commandes", "ia",   "fiefs", "capacites", "script",
                                              "effets0",   "animations", "auto0", "lent0"};
    EXPECT_EQ(services.notes, attendu);
    EXPECT_EQ(tick.DureePartie, 1);
}

// The role is changed on the same tick object, which must therefore look it up again at each pass.
// Both networked roles exchange first and run no "commandes" step; the server adds "joueurs" once
// the simulation steps are done.
TEST_F(Tick, AServerExchangesAndRereadsItsPlayersAClientRunsNoSimulation) {
    const int f = m.Fief();
    m.Perso(0, 64, 64, f);
    services.role = TickJeu::Role::Serveur;
    tick.Executer();
    EXPECT_EQ(services.notes, (std::vector<std::string>{"reseau", "ia", "fiefs", "capacites", "script", "joueurs",
                                                        "effets0", "animations", "auto0", "lent0"}));
    services.notes.clear();
    services.role = TickJeu::Role::Client;
    tick.Executer();
    EXPECT_EQ(services.notes, (std::vector<std::string>{"reseau", "effets0", "animations", "auto0", "lent0"}));
}

// CompteurTicks goes from 0 to 9 and returns to 0 on the tenth tick, so the eleventh leaves 1.
// DureePartie does not wrap and reads 11 after the same ticks. Nine or more of them run as a
// client, so a counter advanced in a host-only branch would fail here.
TEST_F(Tick, TheCounterOfSlowPassesRunsOnHostAndClientAlike) {
    services.role = TickJeu::Role::Client;
    for (int k = 0; k < 9; ++k) tick.Executer();
    EXPECT_EQ(tick.CompteurTicks, 9);
    tick.Executer();
    EXPECT_EQ(tick.CompteurTicks, 0);
    services.role = TickJeu::Role::Local;
    tick.Executer();
    EXPECT_EQ(tick.CompteurTicks, 1);
    EXPECT_EQ(tick.DureePartie, 11);
}

TEST_F(Tick, ATenthTickGivesEveryCharacterItsSlowPass) {
    const int f = m.Fief();
    const int a = m.Perso(0, 64, 64, f);
    auto& p = m.Etat().Persos(a);
    // An idle character regains energy only in the slow pass: nine ticks leave it, the tenth adds.
    p.Definir_Energie(p.Definir_MaxEnergie() / 2.0);
    // Taken at half the maximum, which leaves the energy room to rise. The first check below is an
    // exact equality: nine ticks may not change it at all.
    const auto avant = p.Energie;
    for (int k = 0; k < 9; ++k) tick.Executer();
    EXPECT_EQ(p.Energie, avant);
    tick.Executer();
    EXPECT_GT(p.Energie, avant);
}

// x and y are the character's place on the map; attenduX and attenduY are the map coordinates of
// the view's top-left corner.
struct CasCamera {
    const char* nom;
    int32_t largeurVue, hauteurVue, x, y;
    int32_t attenduX, attenduY;
};

TEST_F(Tick, TheCameraCentresThenKeepsTheViewOnTheMap) {
    // The offset is the character's place less half the view, held between 0 and the map's size
    // less the view's. In the bottom-right case 600 − 160 = 440 is brought back to 640 − 320 =
    // 320. When the view is larger than the map the upper limit is negative, and just one limit is
    // applied: 400 − 300 = 100 exceeds 480 − 600 = −120 and becomes −120, while 100 − 300 = −200
    // is below 0 and becomes 0. Applying both limits in turn, in either order, would break one of
    // these two cases.
    const CasCamera cas[] = {
        {"middle", 320, 240, 300, 200, 140, 80},
        {"top-left corner", 320, 240, 100, 100, 0, 0},
        {"bottom-right corner", 320, 240, 600, 470, 320, 240},
        {"half to even, down", 321, 241, 300, 200, 140, 80},   // 139.5 → 140, 79.5 → 80
        {"half to even, up", 321, 241, 301, 201, 140, 80},     // 140.5 → 140, 80.5 → 80
        {"map narrower than the view", 800, 600, 500, 400, -160, -120},
        {"narrower map, character near the top", 800, 600, 500, 100, -160, 0},
    };
    const int f = m.Fief();
    const int a = m.Perso(0, 0, 0, f);
    for (const auto& c : cas) {
        // The checks sit on the same lines for every case, so a failure needs the case's name to
        // be told apart.
        SCOPED_TRACE(c.nom);
        m.Etat().LargeurVue = c.largeurVue;
        m.Etat().HauteurVue = c.hauteurVue;
        m.Etat().NumeroPersoJoueur = a;
        auto& p = m.Etat().Persos(a);
        p.PositionX = c.x;
        p.PositionY = c.y;
        tick.Centrer_Vue(c.x, c.y, c.largeurVue, c.hauteurVue, 0);
        EXPECT_EQ(tick.Definir_DecalageX(0), c.attenduX);
        EXPECT_EQ(tick.Definir_DecalageY(0), c.attenduY);
    }
}

TEST_F(Tick, AViewThatDoesNotFollowStaysWhereItWasPut) {
    const int f = m.Fief();
    const int a = m.Perso(0, 300, 200, f);
    m.Etat().LargeurVue = 320;
    m.Etat().HauteurVue = 240;
    m.Etat().NumeroPersoJoueur = a;
    tick.Executer();
    // With the player alone Definir_DecalageX reads the offset; with a coordinate as well it
    // centres the view there. Here the tick has followed the character: 300 − 160 = 140.
    EXPECT_EQ(tick.Definir_DecalageX(0), 140);
    tick.Definir_ScrollingAuto(0, false);
    tick.Definir_DecalageX(0, 500, 1024);  // 500 − 160 = 340, above 640 − 320: 320
    // 10 − 120 = −110, held at 0.
    tick.Definir_DecalageY(0, 10);
    EXPECT_EQ(tick.Definir_DecalageX(0), 320);
    EXPECT_EQ(tick.Definir_DecalageY(0), 0);
    // Following this move would give 10 − 160 = −150, held at 0, so an offset still at 320 shows
    // that the tick left the view alone.
    m.Etat().Persos(a).PositionX = 10;
    tick.Executer();
    EXPECT_EQ(tick.Definir_DecalageX(0), 320);
}

TEST_F(Tick, TwoPlayersOnOneScreenShareTheMidpointSplitEachFollowsItsOwn) {
    const int f = m.Fief();
    const int a = m.Perso(0, 200, 200, f);
    const int b = m.Perso(0, 401, 300, f);
    auto& e = m.Etat();
    e.LargeurVue = 320;
    e.HauteurVue = 240;
    // A character's position in this list is its player's index: a belongs to player 0, b to
    // player 1.
    e.NumerosPersosJoueurs = {a, b};
    tick.Preparer_Joueurs(2);
    tick.Executer();
    // Midpoint (300, 250): 300 − 160, 250 − 120.
    for (int16_t p = 0; p < 2; ++p) {
        EXPECT_EQ(tick.Definir_DecalageX(p), 140);
        EXPECT_EQ(tick.Definir_DecalageY(p), 130);
    }
    // A midpoint view would give both players the same offset, so the two different values below
    // show that each view follows its own character. 321 is also within the limit for a half-width
    // view, 640 − 160 = 480.
    tick.EcranDivise = true;
    tick.Executer();
    // Each view is 160 wide: 200 − 80 and 401 − 80.
    EXPECT_EQ(tick.Definir_DecalageX(0), 120);
    EXPECT_EQ(tick.Definir_DecalageX(1), 321);
}

// An effect that goes on for many ticks, or one that ends at its next step.
std::unique_ptr<ClsJeuEffet> Effet(bool dure, int16_t indice) {
    auto e = std::make_unique<ClsJeuEffet>();
    e->Indice = indice;
    e->Actif = true;
    e->Duree = 1;
    // With a Duree of 1, the number of steps alone decides whether the effect outlives one call of
    // Avancer_Effets.
    e->NombreEtapes = dure ? 100 : 1;
    return e;
}

TEST_F(Tick, FinishedEffectsLeaveTheListInOrderTheLastOneToo) {
    struct Cas {
        std::vector<bool> durent;
        std::vector<int16_t> restent;
    };
    // Each case gives, in list order, whether an effect lasts, then the labels that must remain.
    // Two finished effects in a row matter: removing the first moves the second into its place,
    // and a loop that then went on to the next position would skip it.
    const Cas cas[] = {
        {{false, false, true}, {3}},
        {{true, false}, {1}},  // the last item is looked at too
        {{false, true, false, true, false}, {2, 4}},
        {{false}, {}},
    };
    for (const auto& c : cas) {
        auto& effets = m.Etat().Effets;
        // The world is shared by all the cases, so what the previous one left must go before the
        // labels start again at 1.
        effets.Vider();
        for (size_t i = 0; i < c.durent.size(); ++i) effets.Add(Effet(c.durent[i], static_cast<int16_t>(i + 1)));
        tick.Avancer_Effets();
        std::vector<int16_t> restent;
        // The list is indexed from 1 to Count() inclusive, which is why the labels above are i +
        // 1.
        for (int32_t i = 1; i <= effets.Count(); ++i) restent.push_back(effets(i).Indice);
        EXPECT_EQ(restent, c.restent);
    }
}

// The character pass fetches ahead what the next characters' steps will read, by their indices: an
// index outside its array, a character at the end of the array, a point off the map, must neither
// stop the tick nor reach outside the arrays.
TEST_F(Tick, TheCharacterPassLooksAheadOnlyAtWhatExists) {
    struct Cas {
        int32_t indicePerso, indiceRessource, indiceMaison, x, y;
    };
    const Cas cas[] = {
        {-1, -1, -1, 64, 64},
        {12, 1, 12, 64, 64},        // one past the last character, deposit and house
        {-7, 500, 99999, 64, 64},
        {3, 0, 3, 64, 64},          // existing ones
        {5, 0, 5, -4000, 64},       // far off the map's edges
        {5, 0, 5, 64, 1000000},
        {5, 0, 5, 20 * 32, 15 * 32},  // on the last column and row
    };
    const int f = m.Fief();
    // The only deposit, so index 0 exists and 1 is the first one outside.
    m.Gisement(0, 200, 200);
    // Twelve characters with a house each make 0 to 11 the valid indices for both, and 12 the
    // first one outside.
    for (int k = 0; k < 12; ++k) {
        const int i = m.Perso(0, 64 + 8 * k, 64, f);
        m.Maison(i, 0, 64 + 8 * k, 160);
    }
    auto& e = m.Etat();
    for (const auto& c : cas) {
        // Every character gets the same values, so the bad index or point is met wherever the
        // look-ahead falls, the last characters included.
        for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
            auto& p = e.Persos(i);
            p.IndicePerso = c.indicePerso;
            p.IndiceRessource = c.indiceRessource;
            p.IndiceMaison = c.indiceMaison;
            // The destination moves with the position, so no character keeps a walk towards a
            // point of the previous case.
            p.PositionX = p.DirectionX = c.x;
            p.PositionY = p.DirectionY = c.y;
        }
        EXPECT_NO_THROW(tick.Executer()) << c.indicePerso << " " << c.indiceRessource << " " << c.indiceMaison
                                         << " (" << c.x << ", " << c.y << ")";
    }
}

// The houses' part of the animations: a standing house's frame moves on by one a tick (the forge has
// four frames), a fallen one's stays; a built house below half its life is set on fire after the
// effects have been stepped, so a fire lit in a tick shows its first frame in that tick and its
// second in the next.
TEST_F(Tick, HousesAnimateWhileStandingAndAFireLitInATickStartsAtItsFirstFrame) {
    struct Cas {
        bool construite;
        double part;  // of its life
        int16_t image;  // its frame after one tick, from frame 2
        bool feu;
    };
    // 0.49 and 0.5 pin the threshold: exactly half its life does not set a house on fire. The
    // unbuilt house at 0.2 shows that low life alone is not enough.
    const Cas cas[] = {
        {true, 1.0, 3, false},
        {true, 0.49, 3, true},
        {true, 0.5, 3, false},
        {false, 0.2, 3, false},  // not built: no fire
        {false, 0.0, 2, false},  // fallen, a ruin: its frame stays
    };
    const int f = m.Fief();
    auto& e = m.Etat();
    std::vector<int32_t> maisons;
    for (size_t k = 0; k < std::size(cas); ++k) {
        const int i = m.Perso(0, 64 + 40 * static_cast<int>(k), 64, f);
        auto& maison = m.Maison(i, 9, 64 + 40 * static_cast<int>(k), 200);
        maison.Construit = cas[k].construite;
        maison.Definir_Vie(maison.MaxVie * cas[k].part);
        // Given again after the life is set, so that the case's value stands when the tick runs,
        // whatever Definir_Vie does with the flag.
        maison.Construit = cas[k].construite;
        // Two direct steps bring each house to frame 2, the ruin too: it is the tick that passes
        // over a fallen house, not this method. One more step gives 3, the last of four frames,
        // without wrapping.
        for (int n = 0; n < 2; ++n) maison.Actualiser_NumeroAnimation();
        maisons.push_back(i);
    }
    tick.Executer();
    for (size_t k = 0; k < std::size(cas); ++k) {
        const auto& maison = e.Maisons(maisons[k]);
        // A house and its fire share the same index in their two arrays.
        const auto& feu = e.EffetsMaisons(maisons[k]);
        EXPECT_EQ(maison.Definir_NumeroAnimation(*e.Parametres), cas[k].image) << k;
        EXPECT_EQ(feu.Actif, cas[k].feu) << k;
        if (cas[k].feu) {
            EXPECT_EQ(feu.Indice, e.Parametres->EffetMaisonEnFeu) << k;
            EXPECT_EQ(feu.Temps, 0) << k;
        }
    }
    // The effects are stepped before the fires are lit, so this pass advances the fires of the
    // previous one. They must carry on rather than be started afresh.
    tick.Executer();
    for (size_t k = 0; k < std::size(cas); ++k) {
        const auto& feu = e.EffetsMaisons(maisons[k]);
        if (cas[k].feu) {
            EXPECT_EQ(feu.Temps, 1 / feu.Duree) << k;
        }
    }
}

// The player's character belongs to f0 and f1 is the only opponent. Both fiefs start standing,
// with a castle at 100 and three living citizens, so each test brings down just the side it is
// about.
class Fins : public Tick {
protected:
    int f0 = 0, f1 = 0, a = 0;
    void SetUp() override {
        f0 = m.Fief();
        f1 = m.Fief();
        a = m.Perso(0, 64, 64, f0);
        auto& e = m.Etat();
        e.NumeroPersoJoueur = a;
        e.NumerosPersosJoueurs = {a};
        e.Jeu->VictoireStandard = true;
        e.Jeu->DefaiteStandard = true;
        e.Chateaux(f0).Vie = 100;
        e.Chateaux(f1).Vie = 100;
        e.Fiefs(f0).NombreCitoyens = e.Fiefs(f1).NombreCitoyens = 3;
    }
    // Looks through the notes of all the ticks since the test began, so a negative answer covers
    // the earlier ticks as well.
    bool A(const std::string& note) const {
        return std::find(services.notes.begin(), services.notes.end(), note) != services.notes.end();
    }
};

TEST_F(Fins, AnEnemyFiefStandsWhileItsCastleOrACitizenDoes) {
    auto& e = m.Etat();
    tick.Executer();
    EXPECT_FALSE(e.VictoiresJoueurs[0]);
    // One citizen left out of three is enough to keep the fief standing without its castle.
    e.Chateaux(f1).Vie = 0;  // castle down, 2 of 3 citizens dead
    e.Fiefs(f1).NombreMorts = 2;
    tick.Executer();
    EXPECT_FALSE(e.VictoiresJoueurs[0]);
    EXPECT_FALSE(A("musique5!"));
    e.Fiefs(f1).NombreMorts = 3;
    tick.Executer();
    EXPECT_TRUE(e.VictoiresJoueurs[0]);
    EXPECT_TRUE(A("musique5!"));
    EXPECT_TRUE(A("victoire0"));
    // Winning must not raise the defeat flag of the same player.
    EXPECT_FALSE(e.DefaitesJoueurs[0]);
}

TEST_F(Fins, APlayerWhoseFiefFellLoses) {
    auto& e = m.Etat();
    e.Chateaux(f0).Vie = 0;
    e.Fiefs(f0).NombreMorts = 2;
    tick.Executer();
    EXPECT_FALSE(e.DefaitesJoueurs[0]);
    // Four deaths for three citizens: the fief must count as fallen when the dead outnumber the
    // citizens, not only when the two counts are equal.
    e.Fiefs(f0).NombreMorts = 4;
    tick.Executer();
    EXPECT_TRUE(e.DefaitesJoueurs[0]);
    EXPECT_TRUE(A("musique6!"));
    EXPECT_TRUE(A("defaite0"));
}

TEST_F(Fins, WithoutTheStandardRulesTheFlagsKeepWhatAScriptSet) {
    auto& e = m.Etat();
    e.Jeu->VictoireStandard = false;
    e.Jeu->DefaiteStandard = false;
    // f0 has now fallen by the standard measure, castle down and 3 of 3 dead, so a defeat flag
    // still false shows that the rule was not applied.
    e.Chateaux(f0).Vie = 0;
    e.Fiefs(f0).NombreMorts = 3;
    tick.Executer();
    EXPECT_FALSE(e.DefaitesJoueurs[0]);
    // Stands in for a script's decision. The next tick must neither reset the flag nor ignore it:
    // the banner follows the flag even with the standard rules off.
    e.VictoiresJoueurs[0] = true;
    tick.Executer();
    EXPECT_TRUE(e.VictoiresJoueurs[0]);
    EXPECT_TRUE(A("victoire0"));
}

}  // namespace
