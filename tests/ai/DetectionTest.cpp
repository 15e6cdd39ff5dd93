// The hit tests of the world: what Detecter_Collision, Detecter_Lieu_Resurrection, Detecter_Allie and
// Detecter_Ennemi answer at a place and which index they leave in IndiceObjetTrouve. One small world
// (cells of 32 pixels, every size set by hand) serves every table:
//
//   fiefs      0 team 1 (the asker's), 1 team 2, 2 team 1 (allied), 3 team 2 (its castle ruined)
//   characters 20 × 30: 0 the asker (100, 100); 1 team-mate (300, 100) standing on deposit 0;
//              2 enemy (500, 100); 3 dead enemy (600, 100); 4 enemy inside a house (650, 100);
//              5 unattackable enemy (700, 100); 6 team-mate of fief 2 (800, 100); 7 enemy overlapping
//              2 at (515, 125); 8 enemy standing on the asker's castle (120, 420)
//   castles    96 × 96: 0 (100, 400), 1 (300, 400), 2 (380, 400) overlapping 1 along x 380..396,
//              3 ruined (600, 400)
//   houses     64 × 64: 0 the asker's (100, 600), 1 (300, 600), 2 (500, 600), 3 ruined (700, 600) over
//              deposit 2, 6 (800, 600)
//   deposits   32 × 32: 0 (295, 95), 1 empty (900, 100), 2 (710, 610)
//   treasures  26 × 26: 1 (700, 250), 2 (710, 260), 3 (180, 480) inside castle 0
//   decors     1 "Tombe" (900, 400) 40 × 40, 2 unnamed (900, 500) 40 × 40
//   terrain    water (not buildable) on columns 30..32, rows 20..22: about x 944..1040, y 624..720
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "MondeTest.h"
#include "ai/GrilleCollision.h"
#include "ai/ModIA.h"
#include "base/Tableaux.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuDecors.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuRessources.h"
#include "world/state/ClsJeuTresors.h"

namespace {

namespace C = CodesCollision;

// It is negative because 0 is a real index here, as for the asker's house or the first deposit.
// Finding it after a call means that nothing was stored.
constexpr int32_t Inchange = -77;  // IndiceObjetTrouve before each call: a stored index replaces it
constexpr int16_t Eau = 3;

// The order of construction fixes the numbers the tables expect. Fiefs come first, since castles
// and characters refer to them, and characters take their index from the order of the calls.
// Adding one in the middle would shift the indices after it and break the rows that name them.
struct Monde {
    MondeTest m{40, 30};
    // Refers to the state held by m, so it must stay declared after m: members are initialised in
    // the order of their declaration.
    EtatJeu& e = m.Etat();

    Monde() {
        for (int i = 0; i < 4; ++i) m.Fief();
        e.Fiefs(2).NumeroEquipe = 1;
        e.Fiefs(3).NumeroEquipe = 2;
        Perso(100, 100, 0);
        Perso(300, 100, 0);
        Perso(500, 100, 1);
        Perso(600, 100, 1).Vie = 0;
        Perso(650, 100, 1).DansUneMaison = true;
        Perso(700, 100, 1).Inattaquable = true;
        Perso(800, 100, 2);
        // Character 2 covers x 500..520 and y 100..130, and this one x 515..535 and y 125..155.
        // They share x 515..520 and y 125..130, where the probe at (518, 128) falls.
        Perso(515, 125, 1);
        // Stands inside castle 0, which covers x 100..196 and y 400..496, to show that a character
        // is reported before a castle.
        Perso(120, 420, 1);
        Chateau(0, 100, 400);
        Chateau(1, 300, 400);
        // Starts at 380 while castle 1 ends at 396, so a point at x 390 touches an enemy castle
        // and an allied one at once.
        Chateau(2, 380, 400);
        Chateau(3, 600, 400).Vie = 0;
        Maison(0, 100, 600);
        Maison(1, 300, 600);
        Maison(2, 500, 600);
        Maison(3, 700, 600).Vie = 0;
        // The number jumps to 6 because a house belongs to the character of the same number, and 6
        // is the team-mate from another fief.
        Maison(6, 800, 600);
        m.Gisement(0, 295, 95);
        // Gisement returns the new deposit's index. Emptied, the deposit stays in the list and is
        // still reported.
        e.Ressources(m.Gisement(0, 900, 100)).Quantite = 0;
        m.Gisement(0, 710, 610);
        // Treasures and decors added to their lists are numbered from 1, whereas characters,
        // castles, houses and deposits are numbered from 0. The tables depend on this difference.
        Tresor(700, 250);
        Tresor(710, 260);
        Tresor(180, 480);
        // The name matters: a named decor is a place of resurrection and the unnamed one below is
        // not, though both are reported as decors by Detecter_Collision.
        Decor("Tombe", 900, 400);
        Decor("", 900, 500);
        // The arguments are first column, first row, last column, last row, with both ends
        // included.
        m.Terrain(Eau, 30, 20, 32, 22);
    }

    // The size is forced to 20 × 30, so the edges in the tables do not depend on the character
    // type. The reference returned lets the constructor alter a character at once, for instance to
    // kill it or shelter it.
    ClsJeuPerso& Perso(int32_t x, int32_t y, int32_t fief) {
        ClsJeuPerso& p = e.Persos(m.Perso(0, x, y, fief));
        p.Largeur = 20;
        p.Hauteur = 30;
        return p;
    }
    // The castle is not created here: it is the one at the fief's index, made standing and given a
    // place. This is why its index is also its fief's number.
    ClsJeuBatiment& Chateau(int32_t f, int32_t x, int32_t y) {
        ClsJeuBatiment& c = e.Chateaux(f);
        c.PositionX = x;
        c.PositionY = y;
        c.Largeur = c.Hauteur = 96;
        c.MaxVie = 1000;
        c.Vie = 1000;
        c.Construit = true;
        return c;
    }
    // Places the house of character i, built and at its full life of 200. The tests of unfinished
    // houses start from this state and change it.
    ClsJeuBatiment& Maison(int32_t i, int32_t x, int32_t y) {
        ClsJeuBatiment& b = e.Maisons(i);
        b.PositionX = x;
        b.PositionY = y;
        b.Largeur = b.Hauteur = 64;
        b.MaxVie = 200;
        b.Vie = 200;
        b.Construit = true;
        return b;
    }
    // The list takes ownership of the pile. Its size is left as the class sets it, and the
    // far-corner row relies on 26: 700 + 26 = 726.
    void Tresor(int32_t x, int32_t y) {
        auto t = std::make_unique<ClsJeuTresors>();
        t->X = x;
        t->Y = y;
        e.Tresors.Add(std::move(t));
    }
    // Unlike a treasure, a decor gets its size here, so the point (940, 440) is the far corner of
    // the one at (900, 400).
    void Decor(const std::string& nom, int32_t x, int32_t y) {
        auto d = std::make_unique<ClsJeuDecors>();
        d->Nom = nom;
        d->X = x;
        d->Y = y;
        d->Largeur = d->Hauteur = 40;
        e.Decors.Add(std::move(d));
    }
};

// Every table runs by a full scan and again with snapshots of the world in force, of buckets smaller
// and larger than the things: the answers must not change.
constexpr int32_t Balayage = 0;
// Buckets of 40 are smaller than a house (64) or a castle (96), which must then be found from
// several buckets. Buckets of 128 are larger than any single thing and can hold several of them.
constexpr int32_t Modes[] = {Balayage, 40, 128};

// Keeps a snapshot in force for as long as the object lives, and none when the side is 0. The
// world must be fully prepared before it is built; tests that alter the world between calls do
// without it.
struct Mode {
    std::optional<ostra::GrilleCollision::Portee> portee;
    Mode(EtatJeu& e, int32_t cote) {
        if (cote != Balayage) portee.emplace(e, cote);
    }
};

// Shared by three tables. Detecter_Allie takes only a point, so in its table l, h and enregistrer
// have no effect.
struct CasDetection {
    const char* quoi;
    int32_t perso;           // the asker
    int32_t x, y, l, h;      // the probe
    bool enregistrer;
    int16_t code;
    int32_t indice;          // IndiceObjetTrouve afterwards
};

// Overlapping rows fix the priorities: an enemy character comes before a castle, a treasure before
// a castle, and the lower index among things of one kind. Edges are closed: from 470 a width of 30
// reaches the enemy at 500, while 29 stops at 499. The asker's own castle leaves the index
// untouched even when storing is asked for, so the index means nothing after that code.
const CasDetection TableCollision[] = {
    // Characters.
    {"enemy, point on its right edge", 0, 520, 110, 0, 0, true, C::PersoEnnemi, 2},
    {"enemy, point on its bottom-right corner", 0, 520, 130, 0, 0, true, C::PersoEnnemi, 2},
    {"one pixel right of the enemy", 0, 521, 110, 0, 0, true, C::Rien, Inchange},
    {"box touching the enemy's left edge", 0, 470, 110, 30, 5, true, C::PersoEnnemi, 2},
    {"box one pixel short of the enemy", 0, 470, 110, 29, 5, true, C::Rien, Inchange},
    {"two enemies overlap: the lower index", 0, 518, 128, 0, 0, true, C::PersoEnnemi, 2},
    {"the second enemy alone", 0, 530, 140, 0, 0, true, C::PersoEnnemi, 7},
    {"enemy, not asked to store", 0, 510, 110, 0, 0, false, C::PersoEnnemi, Inchange},
    {"dead enemy", 0, 610, 110, 0, 0, true, C::Rien, Inchange},
    {"enemy inside a house", 0, 660, 110, 0, 0, true, C::Rien, Inchange},
    {"unattackable enemy", 0, 710, 110, 0, 0, true, C::Rien, Inchange},
    {"team-mate over a deposit: the deposit", 0, 305, 105, 0, 0, true, C::Gisement, 0},
    {"own rectangle: never itself", 0, 100, 100, 20, 30, true, C::Rien, Inchange},
    {"the asker seen by an enemy", 2, 100, 100, 20, 30, true, C::PersoEnnemi, 0},
    {"enemy on the asker's castle: the enemy first", 0, 125, 425, 0, 0, true, C::PersoEnnemi, 8},
    // Treasures.
    {"treasure, point on its far corner", 0, 726, 276, 0, 0, true, C::Tresor, 1},
    {"two piles overlap: the first position", 0, 715, 265, 0, 0, true, C::Tresor, 1},
    {"the second pile alone", 0, 735, 285, 0, 0, true, C::Tresor, 2},
    {"one pixel past the second pile", 0, 737, 285, 0, 0, true, C::Rien, Inchange},
    {"treasure inside a castle: the treasure", 0, 185, 485, 0, 0, true, C::Tresor, 3},
    // Castles.
    {"own castle: no index", 0, 110, 410, 0, 0, true, C::SonChateau, Inchange},
    {"own castle seen by a team-mate of another fief", 6, 110, 410, 0, 0, true, C::ChateauAllie, 0},
    {"allied castle", 0, 450, 450, 0, 0, true, C::ChateauAllie, 2},
    {"allied castle, not asked to store", 0, 450, 450, 0, 0, false, C::ChateauAllie, Inchange},
    {"enemy castle", 0, 310, 410, 0, 0, true, C::ChateauEnnemi, 1},
    {"enemy and allied castles overlap: the lower index", 0, 390, 450, 0, 0, true, C::ChateauEnnemi, 1},
    {"the enemy castle's right edge", 0, 396, 420, 0, 0, true, C::ChateauEnnemi, 1},
    {"ruined castle", 0, 610, 410, 0, 0, true, C::Rien, Inchange},
    // Houses.
    {"own house, built and at full life", 0, 110, 610, 0, 0, true, C::MaisonFinie, 0},
    {"team-mate's house", 0, 310, 610, 0, 0, true, C::MaisonAlliee, 1},
    {"house of a team-mate of another fief", 0, 810, 610, 0, 0, true, C::MaisonAlliee, 6},
    {"enemy house", 0, 510, 610, 0, 0, true, C::MaisonEnnemie, 2},
    {"enemy house by a box touching its bottom edge", 0, 510, 664, 10, 10, true, C::MaisonEnnemie, 2},
    {"the asker's house seen by an enemy", 2, 110, 610, 0, 0, true, C::MaisonEnnemie, 0},
    {"ruined house over a deposit: the deposit", 0, 720, 620, 0, 0, true, C::Gisement, 2},
    // Deposits and decors.
    {"deposit, point on its far corner", 0, 327, 127, 0, 0, true, C::Gisement, 0},
    {"empty deposit", 0, 910, 110, 0, 0, true, C::Gisement, 1},
    {"deposit, not asked to store", 0, 910, 110, 0, 0, false, C::Gisement, Inchange},
    {"named decor", 0, 940, 440, 0, 0, true, C::Decor, 1},
    {"unnamed decor", 0, 910, 510, 0, 0, true, C::Decor, 2},
    // Nothing found: the ground decides.
    {"empty buildable ground", 0, 400, 250, 0, 0, true, C::Rien, Inchange},
    {"water", 0, 1000, 680, 0, 0, true, C::Inconstructible, Inchange},
    {"box reaching into the water", 0, 890, 600, 64, 32, true, C::Inconstructible, Inchange},
    {"box stopping short of the water", 0, 880, 560, 32, 32, true, C::Rien, Inchange},
};

// The table runs in full for each search mode, on the same unaltered world, so a failure in one
// mode only points at the snapshot and not at the rules.
TEST(DetecterCollision, EveryCodeOnTheSmallWorld) {
    Monde w;
    for (const int32_t cote : Modes) {
        SCOPED_TRACE(cote);
        // Built inside the loop, so that one snapshot is gone before that of the next size is
        // taken.
        const Mode mode(w.e, cote);
        for (const CasDetection& c : TableCollision) {
            SCOPED_TRACE(c.quoi);
            // Reset before each call; otherwise an index left by the previous row could pass for a
            // stored one.
            w.e.IndiceObjetTrouve = Inchange;
            EXPECT_EQ(ModIA::Detecter_Collision(c.perso, c.x, c.y, c.l, c.h, c.enregistrer), c.code);
            EXPECT_EQ(w.e.IndiceObjetTrouve, c.indice);
        }
    }
}

// Life and paid repairs are added and compared with the maximum of 200: 150 + 50 is finished, 150
// + 49 is not. Full life does not make up for a house that is still under construction.
TEST(DetecterCollision, OwnHouseIsFinishedOnlyWhenBuiltAndAtFullLifeCountingRepairsPaid) {
    struct Etat {
        const char* quoi;
        bool construit;
        double vie, recuperation;
        int16_t code;
    };
    const Etat table[] = {
        {"built, full life", true, 200, 0, C::MaisonFinie},
        {"built, one point short", true, 199, 0, C::MaisonAFinir},
        {"built, the repair paid makes up the rest", true, 150, 50, C::MaisonFinie},
        {"built, the repair paid falls short", true, 150, 49, C::MaisonAFinir},
        {"under construction at full life", false, 200, 0, C::MaisonAFinir},
        {"foundation", false, 18, 0, C::MaisonAFinir},
    };
    Monde w;
    for (const Etat& t : table) {
        SCOPED_TRACE(t.quoi);
        ClsJeuBatiment& maison = w.e.Maisons(0);
        // Each row rewrites the three fields that matter, so one house serves the whole table and
        // nothing carries over from the row before.
        maison.Construit = t.construit;
        maison.Vie = t.vie;
        maison.RecuperationVie = t.recuperation;
        w.e.IndiceObjetTrouve = Inchange;
        EXPECT_EQ(ModIA::Detecter_Collision(0, 110, 610, 0, 0, true), t.code);
        // The index is stored whether the house is finished or not; only the code tells the two
        // apart.
        EXPECT_EQ(w.e.IndiceObjetTrouve, 0);
    }
}

TEST(DetecterCollision, AHostileCharacterSeesEveryOtherCharacterAsAnEnemy) {
    Monde w;
    ClsJeuPerso& traitre = w.e.Persos(6);
    // A negative team makes even character 1, of the same original team, an enemy. For asker 0 the
    // same probe at (305, 105) gives the deposit underneath; here the enemy character takes
    // precedence over it.
    traitre.NumeroEquipe = -6;
    w.e.IndiceObjetTrouve = Inchange;
    EXPECT_EQ(ModIA::Detecter_Collision(6, 305, 105, 0, 0, true), C::PersoEnnemi);  // its team-mate 1
    EXPECT_EQ(w.e.IndiceObjetTrouve, 1);
    EXPECT_EQ(ModIA::Detecter_Collision(6, 800, 100, 20, 30, true), C::Rien);  // never itself
}

// The characters are numbered 0 to 8, so 99 does not exist. The probe lies on empty ground where a
// valid asker gets Rien, so the exception can only come from the asker.
TEST(DetecterCollision, AnAskerOutsideTheCharactersIsRefused) {
    Monde w;
    EXPECT_THROW(ModIA::Detecter_Collision(99, 400, 250, 0, 0, true), ostra::ErreurIndice);
}

// Here the index can be stored even though the answer is Rien: an enemy castle leaves 1, an
// unfinished house 2. A caller must therefore check the code before using the index. Unlike
// Detecter_Collision, the asker's own castle does store its index.
const CasDetection TableResurrection[] = {
    {"own castle: stores it", 0, 110, 410, 0, 0, true, C::SonChateau, 0},
    {"own castle, not asked to store", 0, 110, 410, 0, 0, false, C::SonChateau, Inchange},
    {"enemy castle: nothing, but its index stays", 0, 310, 410, 0, 0, true, C::Rien, 1},
    {"allied castle of another fief: nothing", 0, 450, 450, 0, 0, true, C::Rien, 2},
    {"ruined castle", 0, 610, 410, 0, 0, true, C::Rien, Inchange},
    {"own reviving house", 0, 110, 610, 0, 0, true, C::MaisonFinie, 0},
    {"team-mate's reviving house", 0, 310, 610, 0, 0, true, C::MaisonAllieeResurrection, 1},
    {"reviving house of a team-mate of another fief", 0, 810, 610, 0, 0, true, C::MaisonAllieeResurrection, 6},
    {"team-mate's unfinished reviving house: nothing, index kept", 0, 510, 610, 0, 0, true, C::Rien, 2},
    {"enemy's reviving house", 5, 310, 610, 0, 0, true, C::Rien, 1},
    {"named decor", 0, 910, 410, 0, 0, true, C::Decor, 1},
    {"unnamed decor", 0, 910, 510, 0, 0, true, C::Rien, Inchange},
    {"characters, treasures and deposits do not count", 0, 305, 105, 0, 0, true, C::Rien, Inchange},
};

TEST(DetecterLieuResurrection, CastlesThenHousesThenNamedDecors) {
    Monde w;
    // Service 1 is what makes these houses count as places of resurrection. It is set before the
    // snapshots are taken, so the three modes see the same world.
    for (int32_t i : {0, 1, 6}) w.e.Maisons(i).Service = 1;
    // House 2 becomes the asker's team-mate's and is not finished.
    w.e.Persos(2).NumeroEquipe = 1;
    w.e.Maisons(2).Service = 1;
    // Its life stays at 200, so the missing construction alone is what rules the house out.
    w.e.Maisons(2).Construit = false;
    for (const int32_t cote : Modes) {
        SCOPED_TRACE(cote);
        const Mode mode(w.e, cote);
        for (const CasDetection& c : TableResurrection) {
            SCOPED_TRACE(c.quoi);
            w.e.IndiceObjetTrouve = Inchange;
            EXPECT_EQ(ModIA::Detecter_Lieu_Resurrection(c.perso, c.x, c.y, c.l, c.h, c.enregistrer), c.code);
            EXPECT_EQ(w.e.IndiceObjetTrouve, c.indice);
        }
    }
}

TEST(DetecterLieuResurrection, OnlyTheFirstCastleAndTheFirstHouseAreLookedAt) {
    Monde w;
    // A tomb under the enemy castle: the castle is stored, then the tomb answers and stores its own.
    w.e.Decors(2).Nom = "Tombe";
    // The tomb now covers x 320..360 and y 420..460, inside castle 1. The probe at (330, 430)
    // touches both, and the castle's index 1 is replaced by the tomb's 2.
    w.e.Decors(2).X = 320;
    w.e.Decors(2).Y = 420;
    w.e.IndiceObjetTrouve = Inchange;
    EXPECT_EQ(ModIA::Detecter_Lieu_Resurrection(0, 330, 430, 0, 0, true), C::Decor);
    EXPECT_EQ(w.e.IndiceObjetTrouve, 2);
    // Character 6's own castle 2 lies under enemy castle 1, of lower index: castle 1 ends the castles.
    w.e.IndiceObjetTrouve = Inchange;
    // The point (390, 450) lies in castles 1 and 2. The first is an enemy's, and it ends the
    // search among castles although the second belongs to the asker's fief. At (450, 450) castle 2
    // is alone and answers.
    EXPECT_EQ(ModIA::Detecter_Lieu_Resurrection(6, 390, 450, 0, 0, true), C::Rien);
    EXPECT_EQ(w.e.IndiceObjetTrouve, 1);
    EXPECT_EQ(ModIA::Detecter_Lieu_Resurrection(6, 450, 450, 0, 0, true), C::SonChateau);
    EXPECT_EQ(w.e.IndiceObjetTrouve, 2);
    // Two reviving houses overlap, the first not finished: the second is never reached.
    w.e.Maisons(1).Service = 1;
    w.e.Maisons(1).Construit = false;
    w.e.Maisons(6).Service = 1;
    // Moves house 6 from x 800 to 300, at the same height, so it covers house 1 exactly. House 1
    // is unfinished, yet it ends the search and leaves its index.
    w.e.Maisons(6).PositionX = 300;
    w.e.IndiceObjetTrouve = Inchange;
    EXPECT_EQ(ModIA::Detecter_Lieu_Resurrection(0, 310, 610, 0, 0, true), C::Rien);
    EXPECT_EQ(w.e.IndiceObjetTrouve, 1);
}

// The asker's own house gives nothing, while its own castle has a code and an index. Where an
// enemy castle lies over an allied one, the first ends the search, but unlike in the resurrection
// table the index is left untouched.
const CasDetection TableAllie[] = {
    {"team-mate", 0, 320, 130, 0, 0, true, C::AlliePerso, 1},
    {"team-mate of another fief", 0, 810, 110, 0, 0, true, C::AlliePerso, 6},
    {"itself", 0, 110, 110, 0, 0, true, C::Rien, Inchange},
    {"enemy", 0, 510, 110, 0, 0, true, C::Rien, Inchange},
    {"team-mate's house", 0, 310, 610, 0, 0, true, C::AllieMaison, 1},
    {"house of a team-mate of another fief", 0, 864, 664, 0, 0, true, C::AllieMaison, 6},
    {"own house", 0, 110, 610, 0, 0, true, C::Rien, Inchange},
    {"enemy house", 0, 510, 610, 0, 0, true, C::Rien, Inchange},
    {"own castle", 0, 110, 410, 0, 0, true, C::AllieSonChateau, 0},
    {"allied castle", 0, 450, 450, 0, 0, true, C::AllieChateau, 2},
    {"enemy castle over an allied one: nothing", 0, 390, 450, 0, 0, true, C::Rien, Inchange},
    {"ruined castle", 0, 610, 410, 0, 0, true, C::Rien, Inchange},
    {"deposit", 0, 910, 110, 0, 0, true, C::Rien, Inchange},
};

TEST(DetecterAllie, CharactersThenHousesThenTheFirstCastle) {
    Monde w;
    for (const int32_t cote : Modes) {
        SCOPED_TRACE(cote);
        const Mode mode(w.e, cote);
        for (const CasDetection& c : TableAllie) {
            SCOPED_TRACE(c.quoi);
            w.e.IndiceObjetTrouve = Inchange;
            EXPECT_EQ(ModIA::Detecter_Allie(c.perso, c.x, c.y), c.code);
            EXPECT_EQ(w.e.IndiceObjetTrouve, c.indice);
        }
    }
}

// Two different states hide a team-mate: no life left, and being in its own house. The point (310,
// 110) also lies on deposit 0, which does not count here either.
TEST(DetecterAllie, DeadOrShelteredTeamMatesAndUnfinishedHouses) {
    Monde w;
    w.e.Persos(1).Vie = 0;
    w.e.Persos(6).DansSaMaison = true;
    w.e.IndiceObjetTrouve = Inchange;
    EXPECT_EQ(ModIA::Detecter_Allie(0, 310, 110), C::Rien);
    EXPECT_EQ(ModIA::Detecter_Allie(0, 810, 110), C::Rien);
    EXPECT_EQ(w.e.IndiceObjetTrouve, Inchange);
    w.e.Maisons(1).Construit = false;
    // 18 out of 200 and not built: the house is still reported as a team-mate's, whereas the
    // search for a place of resurrection would reject it.
    w.e.Maisons(1).Vie = 18;
    EXPECT_EQ(ModIA::Detecter_Allie(0, 310, 610), C::AllieMaison);
    EXPECT_EQ(w.e.IndiceObjetTrouve, 1);
}

// The wide box covers x 590..740 and so touches characters 3, 4 and 5, each passed over for its
// own reason. The long strip stops at y 100 and meets the characters by their top edge alone;
// team-mate 1 is skipped and enemy 2 answers.
TEST(DetecterEnnemi, TheFirstAttackableCharacterOfAnotherTeam) {
    struct CasEnnemi {
        const char* quoi;
        int32_t perso;
        int32_t x, y, l, h;
        bool attendu;
        int32_t indice;
    };
    const CasEnnemi table[] = {
        {"enemy", 0, 520, 130, 0, 0, true, 2},
        {"two enemies: the lower index", 0, 500, 100, 40, 40, true, 2},
        {"box covering dead, sheltered and unattackable enemies", 0, 590, 90, 150, 50, false, Inchange},
        {"team-mates and an enemy: the enemy", 0, 290, 90, 600, 10, true, 2},
        {"team-mates only", 0, 300, 100, 0, 0, false, Inchange},
        {"itself only", 0, 100, 100, 20, 30, false, Inchange},
        {"the asker, for an enemy", 2, 100, 100, 20, 30, true, 0},
        {"a castle and a house are not characters", 0, 300, 400, 0, 264, false, Inchange},
    };
    Monde w;
    for (const int32_t cote : Modes) {
        SCOPED_TRACE(cote);
        const Mode mode(w.e, cote);
        for (const CasEnnemi& c : table) {
            SCOPED_TRACE(c.quoi);
            w.e.IndiceObjetTrouve = Inchange;
            // Takes the character itself, where the other three searches take its number. A false
            // answer must leave the index as it was.
            EXPECT_EQ(ModIA::Detecter_Ennemi(w.e.Persos(c.perso), c.x, c.y, c.l, c.h), c.attendu);
            EXPECT_EQ(w.e.IndiceObjetTrouve, c.indice);
        }
    }
}

}  // namespace
