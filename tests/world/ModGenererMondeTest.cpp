// Populating a world: races from the peoples, castles, deposits, characters at the entrance, starting
// goods.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "MondeTest.h"
#include "ReseauEssai.h"
#include "ai/CodesCollision.h"
#include "ai/ModIA.h"
#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "net/ClsComReseau.h"
#include "world/ClsJeuDecors.h"
#include "world/state/ClsJeuRessources.h"
#include "world/state/ClsJeuTresors.h"
#include "world/ModGenererMonde.h"

namespace {

// The expected corner is the castle's position, plus half its size, minus half the character's
// size, plus the entrance offset, rounded to the nearest whole number with ties going to the even
// one. First row: x = 400 + 60 − 10 + 0 = 450 and y = 300 + 50 − 20 + 40 = 370. The half-pixel
// rows sit on both sides of an even number, so truncating fails on 449.5 and rounding halves up
// fails on 450.5.
TEST(Placer_Persos, CentredOnTheEntranceMeasuredFromTheCastlesCentre) {
    struct Cas {
        int16_t largeurChateau, hauteurChateau, entreeX, entreeY, largeurPerso, hauteurPerso;
        int32_t x, y;
    } cas[] = {
        {120, 100, 0, 40, 20, 40, 450, 370},
        {121, 100, 0, 40, 20, 40, 450, 370},   // 450.5 → 450
        {120, 100, 0, 40, 21, 40, 450, 370},   // 449.5 → 450
        {120, 100, -30, 0, 20, 40, 420, 330},
        {120, 101, 0, 40, 20, 40, 450, 370},   // 370.5 → 370
        {120, 103, 0, 40, 20, 40, 450, 372},   // 371.5 → 372
    };
    for (const auto& c : cas) {
        MondeTest m;
        const int32_t f = m.Fief();
        auto& chateau = m.Etat().Chateaux(f);
        chateau.PositionX = 400;
        chateau.PositionY = 300;
        chateau.Largeur = c.largeurChateau;
        chateau.Hauteur = c.hauteurChateau;
        chateau.EntreePositionX = c.entreeX;
        chateau.EntreePositionY = c.entreeY;
        const int32_t p = m.Perso(0, 10, 10, f);
        auto& perso = m.Etat().Persos(p);
        // The size must be set before the placement, which halves it to centre the character.
        perso.Largeur = c.largeurPerso;
        perso.Hauteur = c.hauteurPerso;
        ModGenererMonde::Placer_Persos();
        EXPECT_EQ(perso.PositionX, c.x) << c.largeurChateau << " " << c.largeurPerso;
        EXPECT_EQ(perso.PositionY, c.y) << c.hauteurChateau;
        EXPECT_TRUE(perso.DansSonChateau);
        // The destination has to follow the position; left at its old value, it would differ from
        // the place where the character now stands.
        EXPECT_EQ(perso.DirectionX, perso.PositionX);
        EXPECT_EQ(perso.DirectionY, perso.PositionY);
    }
}

// The argument true spreads the castles when there are several, as a later test shows, yet a lone
// castle stays at (777, 555). Its size, entrance and life are still filled in from its people's
// data.
TEST(Placer_Chateaux, OneFiefKeepsItsPlaceButTakesItsPeoplesCastle) {
    MondeTest m(64, 64);
    const int32_t f = m.Fief(1);  // the second people: a 128 × 96 den of 800 life, entrance (0, 48)
    auto& c = m.Etat().Chateaux(f);
    c.PositionX = 777;
    c.PositionY = 555;
    ModGenererMonde::Placer_Chateaux(true);
    EXPECT_EQ(c.PositionX, 777);
    EXPECT_EQ(c.PositionY, 555);
    EXPECT_EQ(c.Largeur, 128);
    EXPECT_EQ(c.Hauteur, 96);
    EXPECT_EQ(c.EntreePositionX, 0);
    EXPECT_EQ(c.EntreePositionY, 48);
    EXPECT_EQ(c.MaxVie, 800);  // epoch 0 adds nothing
    EXPECT_DOUBLE_EQ(c.Definir_Vie(), 800);
}

// The bonuses accumulate rather than replace one another: epoch 1 gives 3,000 + 0 + 500 = 3,500
// and epoch 2 gives 3,000 + 0 + 500 + 1,000 = 4,500. Current life must rise to the new maximum
// too, or the castle would start damaged.
TEST(Placer_Chateaux, EveryEpochUpToTheFiefsOwnAddsItsBonus) {
    // The epochs give 0, 500 and 1,000 more life; a royal castle has 3,000.
    const int32_t attendus[] = {3000, 3500, 4500};
    for (int16_t e = 0; e <= 2; ++e) {
        // A fresh world for each epoch keeps the life set in one pass out of the next.
        MondeTest m(64, 64);
        const int32_t f = m.Fief(0);
        m.Etat().Fiefs(f).Epoque = e;
        ModGenererMonde::Placer_Chateaux(false);
        EXPECT_EQ(m.Etat().Chateaux(f).MaxVie, attendus[e]) << "epoch " << e;
        EXPECT_DOUBLE_EQ(m.Etat().Chateaux(f).Definir_Vie(), attendus[e]);
    }
}

// Eight castles, two of each of the four peoples, so that different sizes have to fit together,
// tried from four seeds. The second half shows the failing side: the placement still returns on a
// map that is too small, and the caller learns of the failure from Chateaux_En_Place.
TEST(Placer_Chateaux, SpreadCastlesLieOnTheMapApart) {
    for (const double graine : {1.0, 2.0, 3.0, 4.0}) {
        MondeTest m(64, 64);
        for (int i = 0; i < 8; ++i) m.Fief(static_cast<int16_t>(i % 4));
        // Reset first, then seed, so that a failure reported for one seed does not depend on the
        // draws made by earlier passes or tests.
        ostra::Hasard::Reinitialiser();
        ostra::Hasard::Randomize(graine);
        ModGenererMonde::Placer_Chateaux(true);
        EXPECT_TRUE(ModGenererMonde::Chateaux_En_Place()) << graine;
    }
    MondeTest petit(12, 12);
    for (int i = 0; i < 4; ++i) petit.Fief(0);
    ModGenererMonde::Placer_Chateaux(true);
    EXPECT_FALSE(ModGenererMonde::Chateaux_En_Place());
}

// Each row scripts the exact numbers the choice may consume, then checks the race. A draw succeeds
// when it is strictly below the chance: 0.6 fails against 0.6 and 0.59 passes, just as 0.5 fails
// against a monster's 0.5 and 0.49 passes. Monsters are tried in the order of the people's list,
// with one draw each until one succeeds. In the last row, 1 is a place in that list (4, 6, 5)
// counted from 0, hence race 6.
TEST(Choisir_Race, PlayableRacesOrMonstersOfThePeople) {
    // The humans' people has no monsters; four playable races (0 to 3) and ChancesRaceAleatoire 0.6.
    // The second people's monsters (races numbered from 1 in the data, from 0 here): race 4 (chance
    // 0.5), race 6 (0.5), race 5 (1).
    struct Cas {
        int16_t peuple, monstre;
        std::vector<float> tirages;
        int16_t race;
    } cas[] = {
        {0, -1, {0.6f}, 0},           // not below the chance: race 0, one draw
        {0, -1, {0.59f, 0.0f}, 1},    // D = 0 → first playable race after race 0
        {0, -1, {0.59f, 0.3f}, 1},    // D = 1 → the same
        {0, -1, {0.59f, 0.5f}, 2},    // D = 2
        {0, -1, {0.59f, 0.99f}, 3},   // D = 3
        {1, -1, {0.49f}, 4},          // the first monster
        {1, -1, {0.5f, 0.49f}, 6},    // the second
        {1, -1, {0.5f, 0.5f, 0.99f}, 5},
        {1, 1, {}, 6},                // the grade's monster: no draw
    };
    for (const auto& c : cas) {
        MondeTest m;
        const int32_t f = m.Fief(c.peuple);
        const int32_t p = m.PersoCree(0, 100, 100, f);
        ostra::Hasard::Scripter(c.tirages);
        ModGenererMonde::Choisir_Race(p, c.peuple, c.monstre, false);
        // Nothing may be left of the script: a leftover would mean that the choice stopped earlier
        // than the row describes, even if the race happened to match.
        EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), 0u) << c.race;
        // Drop the script before going on, so that the next pass starts without it.
        ostra::Hasard::Reinitialiser();
        EXPECT_EQ(m.Etat().Persos(p).Race, c.race);
        // The race brings its size along; Placer_Persos centres on that size, so races have to be
        // chosen before characters are placed.
        EXPECT_EQ(m.Etat().Persos(p).Largeur, m.Parametres().Race_Largeur(c.race));
    }
}

// With the third monster's chance lowered to 0, the three draws all fail: 0.9 and 0.9 are not
// below 0.5, and 0.0 is not below 0. The choice then falls back on the last monster of the list,
// race 5, and must also copy its AI file and set ChoisirIA, as for a monster that was drawn.
TEST(Choisir_Race, NoMonsterDrawnTakesTheLastWithItsPlan) {
    MondeTest m(20, 15, [](DossierTest& d) {
        std::string t = d.Lire("Donnees/Parametres_Peuples.ini");
        const auto pos = t.find("MonstreChance(3)=1");
        // 18 is the length of the text searched for. If the data file no longer held that text,
        // pos would be npos and replace would throw, so the test cannot go on with unchanged data.
        t.replace(pos, 18, "MonstreChance(3)=0\nMonstreFichierIA(3)=Speciales\\Bataille.ia");
        d.Ecrire("Donnees/Parametres_Peuples.ini", t);
    });
    const int32_t f = m.Fief(1);
    const int32_t p = m.PersoCree(0, 100, 100, f);
    ostra::Hasard::Scripter({0.9f, 0.9f, 0.0f});
    ModGenererMonde::Choisir_Race(p, 1, -1, false);
    ostra::Hasard::Reinitialiser();
    EXPECT_EQ(m.Etat().Persos(p).Race, 5);
    EXPECT_EQ(m.Etat().Persos(p).FichierIA, "Speciales\\Bataille.ia");
    EXPECT_TRUE(m.Etat().Persos(p).ChoisirIA);
}

// Placer_Ressources returns how many deposits it had to leave out, so 0 here means that the 40
// found a site. The half of the map under water and the castle in the other half make many draws
// land on refused ground and force redraws.
TEST(Placer_Ressources, DepositsTakeFreeBuildableGroundApart) {
    MondeTest m(30, 30);
    m.Terrain(3, 0, 0, 14, 29);  // the west half is water
    const int32_t f = m.Fief();
    auto& c = m.Etat().Chateaux(f);
    c.PositionX = 640;
    c.PositionY = 320;
    c.Largeur = 160;
    c.Hauteur = 160;
    // Full life makes the castle a standing one for the placement.
    c.Definir_Vie(c.MaxVie);
    m.PersoCree(0, 700, 500, f);
    // The list is sized with blank deposits beforehand: the placement fills the entries it finds
    // and creates none.
    m.Etat().Ressources.Redimensionner(40, [](int32_t) { return std::make_unique<ClsJeuRessources>(); });
    ostra::Hasard::Reinitialiser();
    EXPECT_EQ(ModGenererMonde::Placer_Ressources(), 0);
    const auto& r = m.Etat().Ressources;
    ASSERT_EQ(r.Nombre(), 40);
    // Two rectangles are apart only with a gap between them, since the comparisons are strict:
    // 32-pixel deposits at x = 0 and x = 32 on the same row count as touching, at 0 and 33 as
    // apart.
    const auto separes = [](int32_t ax, int32_t ay, int32_t al, int32_t ah, int32_t bx, int32_t by, int32_t bl,
                            int32_t bh) { return ax + al < bx || bx + bl < ax || ay + ah < by || by + bh < ay; };
    for (int32_t i = 0; i < r.Nombre(); ++i) {
        // A deposit that the placement never reached holds 0, so a positive quantity shows that it
        // was really set up.
        EXPECT_GT(r(i).Quantite, 0);
        EXPECT_TRUE(m.Monde().Constructible(r(i).PositionX, r(i).PositionY, 32, 32)) << i;
        EXPECT_TRUE(separes(r(i).PositionX, r(i).PositionY, 32, 32, c.PositionX, c.PositionY, c.Largeur, c.Hauteur)) << i;
        // Comparing with the earlier deposits alone covers each pair once and avoids testing a
        // deposit against itself.
        for (int32_t j = 0; j < i; ++j)
            EXPECT_TRUE(separes(r(i).PositionX, r(i).PositionY, 32, 32, r(j).PositionX, r(j).PositionY, 32, 32)) << i << " " << j;
    }
}

// With no character in the world (fiefs of no villagers), the deposits keep apart from one another
// and from the castles all the same. On 10 × 8 cells of 32 pixels the draws range over 288 × 224:
// 0.5, 0.5 give (144, 112), which the first deposit (or the castle) takes; the redraw 0.75, 0.25
// gives (216, 56).
TEST(Placer_Ressources, WithoutCharactersDepositsStillKeepApart) {
    struct Cas {
        const char* nom;
        bool chateau;
        int32_t gisements;
        // A site takes two draws, x then y, and a refused site costs two more; one draw for the
        // type follows once a site is accepted. The first row reads (0.5, 0.5) type 0.5, then
        // (0.5, 0.5) refused, (0.75, 0.25) type 0.96875: eight numbers. The second row has one
        // refusal and one type: five numbers.
        std::vector<float> tirages;
        std::vector<std::pair<int32_t, int32_t>> places;
    } cas[] = {
        {"two deposits", false, 2, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.75f, 0.25f, 0.96875f}, {{144, 112}, {216, 56}}},
        {"a deposit and a castle", true, 1, {0.5f, 0.5f, 0.75f, 0.25f, 0.5f}, {{216, 56}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        MondeTest m(10, 8);
        if (c.chateau) {
            auto& ch = m.Etat().Chateaux(m.Fief());
            ch.PositionX = 128;
            // The castle covers 128 to 192 by 96 to 160, so it holds the first site (144, 112),
            // while (216, 56) lies clear to its right.
            ch.PositionY = 96;
            ch.Largeur = ch.Hauteur = 64;
            ch.MaxVie = 1000;
            ch.Definir_Vie(1000);
        }
        // The case depends on an empty character list: if the test world ever came with a
        // character, this test would pass without proving anything.
        ASSERT_EQ(m.Etat().Persos.Nombre(), 0);
        m.Etat().Ressources.Redimensionner(c.gisements, [](int32_t) { return std::make_unique<ClsJeuRessources>(); });
        ostra::Hasard::Scripter(c.tirages);
        EXPECT_EQ(ModGenererMonde::Placer_Ressources(), 0);
        EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), 0u);
        ostra::Hasard::Reinitialiser();
        std::vector<std::pair<int32_t, int32_t>> places;
        for (const auto& r : m.Etat().Ressources) places.emplace_back(r.PositionX, r.PositionY);
        EXPECT_EQ(places, c.places);
    }
}

// When no site exists the search must give up, remove the deposits it could not place and return
// their number; otherwise preparing a crowded map would loop for ever or leave deposits on
// forbidden ground.
TEST(Placer_Ressources, AFullMapLeavesTheRestOutAndEnds) {
    MondeTest m(20, 20);
    m.Terrain(3, 0, 0, 19, 20);  // nothing is buildable
    m.Fief();
    m.PersoCree(0, 100, 100, 0);
    m.Etat().Ressources.Redimensionner(30, [](int32_t) { return std::make_unique<ClsJeuRessources>(); });
    EXPECT_EQ(ModGenererMonde::Placer_Ressources(), 30);
    EXPECT_EQ(m.Etat().Ressources.Nombre(), 0);

    // Room for a few only: those placed stay, the others go.
    MondeTest n(20, 20);
    // The island is 128 pixels a side. A deposit lying wholly on it has 96 pixels of play, and
    // neighbours must be at least 33 apart, so a row holds three at most (0, 33, 66), far too few
    // for 30.
    n.Terrain(3, 0, 0, 19, 20).Terrain(0, 4, 4, 7, 7);  // a 4 × 4 island of earth
    n.Fief();
    n.PersoCree(0, 0, 0, 0);
    n.Etat().Ressources.Redimensionner(30, [](int32_t) { return std::make_unique<ClsJeuRessources>(); });
    // The draws are not scripted, so the number left out is not fixed; what is checked is that
    // removed and remaining deposits add up to 30.
    const int32_t laisses = ModGenererMonde::Placer_Ressources();
    EXPECT_GT(laisses, 0);
    EXPECT_EQ(n.Etat().Ressources.Nombre(), 30 - laisses);
    for (const auto& r : n.Etat().Ressources) EXPECT_TRUE(n.Monde().Constructible(r.PositionX, r.PositionY, 32, 32));
}

// The ground is the same unbuildable map that leaves the list empty in a local game. With the
// connection up, the first draw is accepted without a redraw and no deposit is removed, so the
// count stays at 3.
TEST(Placer_Ressources, ANetworkGameKeepsTheFirstDraw) {
    MondeTest m(20, 20);
    m.Terrain(3, 0, 0, 19, 20);
    m.Fief();
    m.PersoCree(0, 100, 100, 0);
    ReseauEssai reseau(m.Etat());
    reseau->Connecte = true;
    m.Etat().Ressources.Redimensionner(3, [](int32_t) { return std::make_unique<ClsJeuRessources>(); });
    // x = nearest(0.5 × (640 − 32)) = 304, y = nearest(0.25 × 608) = 152, then the type draw.
    ostra::Hasard::Scripter({0.5f, 0.25f, 0.0f});
    EXPECT_EQ(ModGenererMonde::Placer_Ressources(), 0);
    ostra::Hasard::Reinitialiser();
    ASSERT_EQ(m.Etat().Ressources.Nombre(), 3);
    EXPECT_EQ(m.Etat().Ressources(0).PositionX, 304);
    EXPECT_EQ(m.Etat().Ressources(0).PositionY, 152);
}

// The placement reads what blocks a deposit once rather than asking the hit test at every draw: its
// answers must stay those of character 0's hit test, draw for draw. Worlds of every kind of thing in
// every state (characters of both teams, dead or sheltered, standing and fallen castles and houses,
// treasures, decors, deposits where they lay, water), placed once by the game and once by a loop that
// asks ModIA::Detecter_Collision, from the same draws.
TEST(Placer_Ressources, TheSameSitesAsCharacterZerosHitTest) {
    for (uint32_t graine = 1; graine <= 40; ++graine) {
        // The world is built from its own generator, so that building it takes no draw from
        // ostra::Hasard, which serves the two placements. The distribution's results depend on the
        // standard library, but both placements see the same world in any case.
        std::mt19937 g(graine);
        // Both bounds are included, so tirer(0, 2) == 0 comes up about one time in three.
        const auto tirer = [&](int32_t a, int32_t b) { return std::uniform_int_distribution<int32_t>(a, b)(g); };
        const int32_t cotes = tirer(8, 30);
        MondeTest m(cotes, cotes);
        auto& e = m.Etat();
        // The map is square, so one length serves for both axes.
        const int32_t pixels = cotes * m.Monde().LargeurCase;
        for (int k = tirer(0, 3); k > 0; --k) {
            const int32_t c = tirer(0, cotes - 1), l = tirer(0, cotes - 1);
            m.Terrain(3, c, l, std::min(cotes - 1, c + tirer(0, 6)), std::min(cotes - 1, l + tirer(0, 6)));
        }
        for (int32_t f = 0, n = tirer(1, 3); f < n; ++f) {
            m.Fief();
            auto& c = e.Chateaux(f);
            // Positions go up to the map's edge and sizes down to 0, so castles may overlap, stick
            // out of the map or have no area; the two placements must agree on these too.
            c.PositionX = tirer(0, pixels);
            c.PositionY = tirer(0, pixels);
            c.Largeur = static_cast<int16_t>(tirer(0, 200));
            c.Hauteur = static_cast<int16_t>(tirer(0, 200));
            c.Definir_Vie(tirer(0, 2) == 0 ? 0 : c.MaxVie);
        }
        // There is at least one character because the reference loop asks the hit test on behalf
        // of character 0, which may itself be dead or sheltered.
        for (int32_t i = 0, n = tirer(1, 8); i < n; ++i) {
            const int32_t p = m.PersoCree(0, tirer(0, pixels), tirer(0, pixels), tirer(0, e.Fiefs.Dernier()));
            auto& perso = e.Persos(p);
            if (tirer(0, 4) == 0) perso.Vivant(false);
            if (tirer(0, 4) == 0) perso.DansSaMaison = true;
            if (tirer(0, 2) == 0) {
                // A house has the same number as the character it belongs to.
                auto& maison = e.Maisons(p);
                maison.PositionX = tirer(0, pixels);
                maison.PositionY = tirer(0, pixels);
                maison.Largeur = static_cast<int16_t>(tirer(16, 120));
                maison.Hauteur = static_cast<int16_t>(tirer(16, 120));
                maison.MaxVie = 100;
                maison.Definir_Vie(tirer(0, 1) * 100);
            }
        }
        for (int k = tirer(0, 3); k > 0; --k) {
            auto t = std::make_unique<ClsJeuTresors>();
            t->X = tirer(0, pixels);
            t->Y = tirer(0, pixels);
            e.Tresors.Add(std::move(t));
        }
        for (int k = tirer(0, 3); k > 0; --k) {
            auto d = std::make_unique<ClsJeuDecors>();
            d->X = tirer(0, pixels);
            d->Y = tirer(0, pixels);
            d->Largeur = static_cast<int16_t>(tirer(0, 100));
            d->Hauteur = static_cast<int16_t>(tirer(0, 100));
            e.Decors.Add(std::move(d));
        }
        std::vector<std::pair<int32_t, int32_t>> depart;
        // The starting places are kept apart from the list because deposits not yet placed still
        // lie there while others look for a site. Negative values put some of them partly or
        // wholly off the map.
        for (int32_t r = 0, n = tirer(1, 40); r < n; ++r) depart.emplace_back(tirer(-64, pixels), tirer(-64, pixels));
        // Rebuilds the list from the saved places, since a placement moves deposits and removes
        // some, and resets the generator so that both runs receive the same sequence.
        const auto remettre = [&] {
            e.Ressources.Effacer();
            for (const auto& [x, y] : depart) {
                auto r = std::make_unique<ClsJeuRessources>();
                r->PositionX = x;
                r->PositionY = y;
                e.Ressources.Ajouter(std::move(r));
            }
            ostra::Hasard::Reinitialiser();
        };
        // Copies the values out, so that the first result survives the clearing of the list by the
        // second remettre.
        const auto places = [&] {
            std::vector<std::array<int32_t, 3>> v;
            for (const auto& r : e.Ressources) v.push_back({r.PositionX, r.PositionY, r.TypeRessource});
            return v;
        };

        remettre();
        const int32_t laisses = ModGenererMonde::Placer_Ressources();
        const auto jeu = places();

        remettre();
        // Subtracting the deposit's 32 pixels keeps its far edge on the map: 8 cells of 32 pixels
        // give 256 − 32 = 224.
        const double etendue = static_cast<double>(pixels) - 32;
        std::vector<bool> garde;
        for (int32_t i = 0; i < e.Ressources.Nombre(); ++i) {
            auto& r = e.Ressources(i);
            bool trouve = false;
            for (int32_t essai = 0; essai < ModGenererMonde::TentativesMax && !trouve; ++essai) {
                // x has to be drawn before y, in separate statements; swapping them would shift
                // the sequence and the runs would part.
                const int32_t x = ostra::VersEntier32(ostra::Hasard::Rnd() * etendue);
                const int32_t y = ostra::VersEntier32(ostra::Hasard::Rnd() * etendue);
                trouve = ModIA::Detecter_Collision(0, x, y, 32, 32, false) == CodesCollision::Rien;
                if (trouve) {
                    r.PositionX = x;
                    r.PositionY = y;
                }
            }
            // The type costs a draw only once a site is found. A deposit without one is moved off
            // the map, so that it no longer blocks the next ones, and stays in the list until the
            // comparison to keep the indices steady.
            if (trouve) r.Definir_Type_Aleatoire(m.Parametres());
            else r.PositionX = r.PositionY = -320;
            garde.push_back(trouve);
        }
        std::vector<std::array<int32_t, 3>> attendu;
        const auto tous = places();
        // Leaves out the deposits that found no site, as the game does, while keeping the order of
        // the others.
        for (size_t i = 0; i < tous.size(); ++i)
            if (garde[i]) attendu.push_back(tous[i]);
        EXPECT_EQ(laisses, static_cast<int32_t>(tous.size() - attendu.size())) << graine;
        EXPECT_EQ(jeu, attendu) << graine;
    }
    ostra::Hasard::Reinitialiser();
}

// Mode 1 is the new world. There the preset replaces the purse instead of adding to it, giving 300
// and not 307; in the other modes the 7 must come through untouched, so that a character's own
// money is not overwritten.
TEST(Donner_Ressources_Depart, OnlyInANewWorld) {
    for (const int16_t mode : {1, 2, 3, 4}) {
        MondeTest m;
        m.Etat().Partie->IndiceMode = mode;
        m.Etat().Partie->RessourcesDeDepart = 0;  // the first preset: 10 of each resource and 300 money
        const int32_t f = m.Fief();
        const int32_t p = m.PersoCree(0, 100, 100, f);
        auto& perso = m.Etat().Persos(p);
        perso.Definir_Argent(7);
        ModGenererMonde::Donner_Ressources_Depart(perso);
        const auto& prm = m.Parametres();
        if (mode == 1) {
            EXPECT_DOUBLE_EQ(perso.Definir_Argent(), 300);
            for (int16_t j = 0; j < prm.NombreRessources; ++j) {
                // The amount is checked for the resources of epoch 0 that building requires;
                // nothing is asserted about the others.
                if (prm.Ressources_Epoque(j) == 0 && prm.Ressources_NecessairePourConstruire(j)) {
                    EXPECT_DOUBLE_EQ(perso.Definir_ressources(j), 10) << j;
                }
            }
        } else {
            EXPECT_DOUBLE_EQ(perso.Definir_Argent(), 7) << mode;
        }
    }
}

}  // namespace
