// The work steps called once per tick: gathering and producing, preparing a service, building a house
// (and the change of epoch it starts), the emperor title, and making an object. Rules values used
// (default data): start values 10 for the resource, special, service and object skills; wood (0,
// extraction 1), stone (1, 0.8), herbs (4), planks (5, extraction 0.8, 2 wood a unit); woodcutter (0,
// 20 money and 10 wood, makes wood, coefficient 1.2), joinery (4, workshop, epoch 1, coefficient 1; its
// first object costs 3 wood and takes 40, its second 5 wood and 60 with object skill 2), temple (5,
// revival: 0.002 a step, 1 herb a unit, experience 1), hunters (11, bounty: 0.002, no raw material,
// experience 0.5), mine (6, epoch 2), sawmill (7, planks), palace (14, emperor only); emperor objects 28
// and 29; title price 2000 at the first epoch; axe (3: +5 wood skill), builder's hammer (5: +5
// construction), archer's eye (37: +3 object skill 2).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MondeTest.h"
#include "base/Erreurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

namespace {

// These are zero-based numbers in the default rules data, so reordering that data would silently
// change what the tests below exercise. Resources are int32_t, while building types and objects
// are int16_t.
constexpr int32_t kBoisEtapesTravail = 0;
constexpr int32_t kPierreEtapesTravail = 1;
constexpr int32_t kHerbesEtapesTravail = 4;
constexpr int32_t kPlanches = 5;
constexpr int16_t kBucheronEtapesTravail = 0;
constexpr int16_t kMenuiserieEtapesTravail = 4;
constexpr int16_t kTempleEtapesTravail = 5;
constexpr int16_t kMine = 6;
constexpr int16_t kScierie = 7;
constexpr int16_t kChasseurs = 11;
constexpr int16_t kPalaisEtapesTravail = 14;
constexpr int16_t kSceptre = 28;
constexpr int16_t kCouronneEtapesTravail = 29;
constexpr int16_t kHacheEtapesTravail = 3;
constexpr int16_t kMarteau = 5;
constexpr int16_t kOeil = 37;

// The member initialisers depend on declaration order: the fief comes from the world and character
// a from both, so m must stay first and f before a. The commentaire field starts at -1, the value
// it keeps as long as no step reports anything.
struct EtapesTravailTest : testing::Test {
    MondeTest m{20, 15};
    int32_t f = m.Fief();
    int32_t a = m.Perso(0, 64, 64, f);
    int16_t commentaire = -1;

    // The castle gets a known life of 1000 so that the epoch tests can tell whether its maximum
    // was raised. The assertions guard the start values from which the expected numbers below are
    // worked out by hand.
    void SetUp() override {
        auto& chateau = m.Etat().Chateaux(f);
        chateau.MaxVie = 1000;
        chateau.Vie = 1000;
        ASSERT_EQ(P().PersosMaxRessources, 10);
        ASSERT_EQ(P().PersosNiveauSpecialesDepart, 10);
        ASSERT_DOUBLE_EQ(Perso().Definir_MaxRessources(kBoisEtapesTravail), 10);
        // With a start value of 10 this gives the rate used in most gathering cases: 10 × 2 / 400
        // = 0.05 a step.
        Perso().Vitalite = 2;
    }
    const ClsJeuParam& P() { return m.Parametres(); }
    // Any negative number stands for a, so Perso() is the main character and Perso(b) another one.
    ClsJeuPerso& Perso(int32_t n = -1) { return m.Etat().Persos(n < 0 ? a : n); }
    ClsJeuFief& Fief() { return m.Etat().Fiefs(f); }
    // A's finished house of the type, with the type's roles and the stock room given.
    ClsJeuBatiment& Maison(int16_t type, double maxStock, int32_t n = -1) {
        // The house belongs to character n, or to a when n is negative. Numero is set to the
        // owner's number as well, which is how a builder is recognised as the owner when the house
        // is finished.
        auto& maison = m.Maison(n < 0 ? a : n, type, 300, 300);
        maison.Numero = n < 0 ? a : n;
        maison.Definir_TypeBatiment(type);
        maison.MaxStock = maxStock;
        return maison;
    }
    // A inside its own house, working at it.
    void AuTravail(int16_t action) {
        // The state is written directly instead of having the character walk in. Being in its own
        // house decides how a stopped step ends: ChezSoi here, Inactif for a character outside.
        Perso().DansSaMaison = true;
        Perso().Action = action;
    }
};

// ---- Gathering and producing.

TEST_F(EtapesTravailTest, GatheringFillsThePocketsByTheExtractionSpeedAndGivesTheRateAsExperience) {
    // The harvest is the rate times the extraction speed of the resource: 0.05 × 1 for wood and
    // 0.05 × 0.8 = 0.04 for stone. Both cases run on the same character, which works because each
    // resource has its own pocket and its own experience.
    struct Cas {
        int32_t ressource;
        double recolte;
    };
    // Rate (0 levels + 10) × vitality 2 / 400 = 0.05; the experience is the rate, not the harvest.
    for (const Cas c : {Cas{kBoisEtapesTravail, 0.05}, Cas{kPierreEtapesTravail, 0.04}}) {
        SCOPED_TRACE(c.ressource);
        auto& p = Perso();
        p.Action = ActionsPerso::Recolter;
        p.Recolter_Ressources(c.ressource, m.Etat().Maisons(a), commentaire, P());
        EXPECT_NEAR(p.Definir_ressources(c.ressource), c.recolte, 1e-12);
        EXPECT_NEAR(p.Definir_ExpRessources(c.ressource), 0.05, 1e-12);
        EXPECT_EQ(p.Action, ActionsPerso::Recolter);
        EXPECT_EQ(commentaire, -1);
    }
}

TEST_F(EtapesTravailTest, APlayersGathererFillsItsPocketsExactlyThenStopsOnTheNextTick) {
    auto& p = Perso();
    p.Action = ActionsPerso::Recolter;
    // One step of 0.05 would reach 10.03, so the pocket is cut to 10. The experience is still that
    // of a whole step, and the character goes on gathering until the next call finds the pocket
    // full.
    p.Definir_ressources(kBoisEtapesTravail, 9.98);
    p.Recolter_Ressources(kBoisEtapesTravail, m.Etat().Maisons(a), commentaire, P());
    EXPECT_DOUBLE_EQ(p.Definir_ressources(kBoisEtapesTravail), 10);  // capped at the capacity
    EXPECT_EQ(p.Action, ActionsPerso::Recolter);
    EXPECT_NEAR(p.Definir_ExpRessources(kBoisEtapesTravail), 0.05, 1e-12);

    // Full pockets at a deposit: not in its house, it stops with comment 0 and learns nothing.
    p.Recolter_Ressources(kBoisEtapesTravail, m.Etat().Maisons(a), commentaire, P());
    EXPECT_EQ(p.Action, ActionsPerso::Inactif);
    EXPECT_EQ(commentaire, 0);
    EXPECT_DOUBLE_EQ(p.Definir_ressources(kBoisEtapesTravail), 10);
    EXPECT_NEAR(p.Definir_ExpRessources(kBoisEtapesTravail), 0.05, 1e-12);
}

// The start is the same 9.98 as for a player's gatherer, but with IA set the step that fills the
// pocket also stops the work. That step gives no experience, and nothing spills into the stock.
TEST_F(EtapesTravailTest, AComputerProducerStopsOnTheTickItsPocketsBecomeFull) {
    auto& maison = Maison(kBucheronEtapesTravail, 100);
    auto& p = Perso();
    p.IA = true;
    AuTravail(ActionsPerso::Produire);
    p.Definir_ressources(kBoisEtapesTravail, 9.98);
    p.Recolter_Ressources(kBoisEtapesTravail, maison, commentaire, P());
    EXPECT_DOUBLE_EQ(p.Definir_ressources(kBoisEtapesTravail), 10);
    EXPECT_EQ(p.Action, ActionsPerso::ChezSoi);  // stopped at home
    EXPECT_EQ(p.Definir_ExpRessources(kBoisEtapesTravail), 0);
    EXPECT_DOUBLE_EQ(maison.Definir_Stock(), 0);
}

TEST_F(EtapesTravailTest, WithFullPocketsAtHomeTheProductGoesIntoTheStockUntilItIsFull) {
    // A pocket already holding its capacity of 10 sends the product to the house instead. From
    // 99.99 a step of 0.05 would give 100.04, which is cut to the room of 100 yet still earns the
    // full 0.05 of experience. At exactly 100 the work stops and nothing is learnt.
    struct Cas {
        const char* nom;
        double stock;
        double apres;
        int16_t action;
        int16_t commentaire;
        double experience;
    };
    const Cas cas[] = {
        {"room", 0, 0.05, ActionsPerso::Produire, -1, 0.05},
        {"just below the room: a whole step, capped", 99.99, 100, ActionsPerso::Produire, -1, 0.05},
        {"full: stops with comment 0", 100, 100, ActionsPerso::ChezSoi, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto& maison = Maison(kBucheronEtapesTravail, 100);
        auto& p = Perso();
        AuTravail(ActionsPerso::Produire);
        p.Definir_ressources(kBoisEtapesTravail, 10);
        // The character is shared by all the cases, so experience, stock and comment are put back
        // before each call; otherwise the amounts of one case would add to the next.
        p.Definir_ExpRessources(kBoisEtapesTravail, 0);
        maison.Definir_Stock(c.stock);
        commentaire = -1;
        p.Recolter_Ressources(kBoisEtapesTravail, maison, commentaire, P());
        EXPECT_NEAR(maison.Definir_Stock(), c.apres, 1e-9);
        EXPECT_EQ(p.Action, c.action);
        EXPECT_EQ(commentaire, c.commentaire);
        EXPECT_NEAR(p.Definir_ExpRessources(kBoisEtapesTravail), c.experience, 1e-12);
        EXPECT_DOUBLE_EQ(p.Definir_ressources(kBoisEtapesTravail), 10);
    }
}

// The raw material is all or nothing: a step needing 0.08 wood with 0.07 carried makes no smaller
// batch, takes no wood and stops with comment 1. The same holds whether the planks go to the
// pockets or to the stock, and 0.0799 checks the limit from just below.
TEST_F(EtapesTravailTest, ProductionPaysItsRawMaterialOrProducesNothingAtAll) {
    struct Cas {
        const char* nom;
        double planches;  // carried before
        double bois;
        double planchesApres;
        double boisApres;
        double stockApres;
        int16_t action;
        int16_t commentaire;
    };
    // Rate 0.05: 0.04 planks a step for 0.08 wood.
    const Cas cas[] = {
        {"into the pockets", 0, 1, 0.04, 0.92, 0, ActionsPerso::Produire, -1},
        {"short by a little: nothing", 0, 0.07, 0, 0.07, 0, ActionsPerso::ChezSoi, 1},
        {"into the stock", 10, 1, 10, 0.92, 0.04, ActionsPerso::Produire, -1},
        {"into the stock, short", 10, 0.0799, 10, 0.0799, 0, ActionsPerso::ChezSoi, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto& maison = Maison(kScierie, 80);
        maison.Definir_Stock(0);
        auto& p = Perso();
        AuTravail(ActionsPerso::Produire);
        // The planks already carried choose the destination: 0 leaves room in the pockets, while
        // 10 fills them and sends the product to the stock.
        p.Definir_ressources(kPlanches, c.planches);
        p.Definir_ressources(kBoisEtapesTravail, c.bois);
        p.Definir_ExpRessources(kPlanches, 0);
        commentaire = -1;
        p.Recolter_Ressources(kPlanches, maison, commentaire, P());
        EXPECT_NEAR(p.Definir_ressources(kPlanches), c.planchesApres, 1e-12);
        EXPECT_NEAR(p.Definir_ressources(kBoisEtapesTravail), c.boisApres, 1e-12);
        EXPECT_NEAR(maison.Definir_Stock(), c.stockApres, 1e-12);
        EXPECT_EQ(p.Action, c.action);
        EXPECT_EQ(commentaire, c.commentaire);
        // As with gathering, experience is the rate of 0.05 and not the 0.04 planks made. A
        // refused step teaches nothing.
        EXPECT_NEAR(p.Definir_ExpRessources(kPlanches), c.action == ActionsPerso::Produire ? 0.05 : 0, 1e-12);
    }
}

TEST_F(EtapesTravailTest, ARaisedGatheringSkillHarvestsMoreButLearnsAtItsOwnLevel) {
    auto& p = Perso();
    // Equipping alone is followed by Actualiser_Bonus so that the axe's bonus enters the effective
    // level read just below.
    p.Objet_Equipe_Charger(0, kHacheEtapesTravail, P());
    p.Actualiser_Bonus();
    // The effective level is read back rather than written as a number, so the expected harvest
    // follows the axe's bonus. With a level of 5, the harvest is 15 × 2 / 400 = 0.075 and the
    // experience 0.075 × 10 / 15 = 0.05.
    const double effectif = p.Definir_Niveau_CompetenceRessources(kBoisEtapesTravail);
    ASSERT_GT(effectif, 0);
    ASSERT_TRUE(p.Bonus_CompetenceRessources(kBoisEtapesTravail));
    const int16_t competenceHache = p.Objet_Equipes_Competence(0);
    p.Action = ActionsPerso::Recolter;
    p.Recolter_Ressources(kBoisEtapesTravail, m.Etat().Maisons(a), commentaire, P());
    EXPECT_NEAR(p.Definir_ressources(kBoisEtapesTravail), (effectif + 10) * 2 / 400, 1e-12);
    // r × (0 + 10) / (effective + 10) = 10 × 2 / 400, both for the skill and the axe's own skill.
    EXPECT_NEAR(p.Definir_ExpRessources(kBoisEtapesTravail), 0.05, 1e-12);
    EXPECT_NEAR(p.Definir_ExpObjets(competenceHache), 0.05, 1e-12);
}

// The two numbers lie just outside the valid range, one on each side. Such a call is ignored
// entirely: it neither stops the character nor sets a comment, unlike full pockets or a missing
// raw material.
TEST_F(EtapesTravailTest, NoResourceGathersNothing) {
    auto& p = Perso();
    p.Action = ActionsPerso::Recolter;
    p.Recolter_Ressources(-1, m.Etat().Maisons(a), commentaire, P());
    p.Recolter_Ressources(P().NombreRessources, m.Etat().Maisons(a), commentaire, P());
    EXPECT_EQ(p.Action, ActionsPerso::Recolter);
    EXPECT_EQ(commentaire, -1);
    EXPECT_DOUBLE_EQ(p.Definir_RessourcesTotales(), 0);
}

// ---- Services.

TEST_F(EtapesTravailTest, AServiceIsPreparedFromItsRawMaterialIntoTheStock) {
    // Each step makes 0.0001 of a service and takes as much in herbs for the revival, so 0.00009
    // herbs are too few and nothing is taken. The bounty needs no material, and its experience
    // factor of 0.5 gives 0.00005. Comment 1 reports missing material and comment 0 a full stock,
    // as in production.
    struct Cas {
        const char* nom;
        int16_t type;
        double herbes;
        double stock;
        double herbesApres;
        double stockApres;
        int16_t action;
        int16_t commentaire;
        int32_t competence;
        double experience;
    };
    // Rate 2 / 400 × 10 = 0.05, 0.05 × 0.002 = 0.0001 prepared a step.
    const Cas cas[] = {
        {"revival", kTempleEtapesTravail, 1, 0, 0.9999, 0.0001, ActionsPerso::PreparerService, -1, 0, 0.0001},
        {"revival without herbs", kTempleEtapesTravail, 0.00009, 0, 0.00009, 0, ActionsPerso::ChezSoi, 1, 0, 0},
        {"revival, stock full", kTempleEtapesTravail, 1, 5, 1, 5, ActionsPerso::ChezSoi, 0, 0, 0},
        {"bounty: no raw material", kChasseurs, 0, 0, 0, 0.0001, ActionsPerso::PreparerService, -1, 1, 0.00005},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto& maison = Maison(c.type, 5);
        maison.Definir_Stock(c.stock);
        auto& p = Perso();
        // The action starts as Produire on purpose: a successful step must itself switch it to
        // PreparerService, which the expected actions check.
        AuTravail(ActionsPerso::Produire);
        p.Definir_ressources(kHerbesEtapesTravail, c.herbes);
        p.Definir_ExpServices(c.competence, 0);
        commentaire = -1;
        p.Preparer_Service(maison, commentaire, P());
        // The current service is taken from the house even when the step is refused for lack of
        // herbs or room.
        EXPECT_EQ(p.ServiceCourant, maison.Service);
        EXPECT_NEAR(p.Definir_ressources(kHerbesEtapesTravail), c.herbesApres, 1e-12);
        EXPECT_NEAR(maison.Definir_Stock(), c.stockApres, 1e-12);
        EXPECT_EQ(p.Action, c.action);
        EXPECT_EQ(commentaire, c.commentaire);
        EXPECT_NEAR(p.Definir_ExpServices(c.competence), c.experience, 1e-15);
    }
}

// ---- Building houses and the change of epoch.

TEST_F(EtapesTravailTest, EachBuildingStepAddsLifeByTheBuildersSkillAndTheTypesSpeed) {
    // For the first case, (10 + 10) × 1 × 3 / 10 = 6 life; the woodcutter's coefficient of 1.2
    // turns the same work into 7.2. Experience follows the life added, coefficient included: 6 ×
    // 0.015 = 0.09 against 7.2 × 0.015 = 0.108.
    struct Cas {
        int16_t type;
        double vitalite;
        int16_t construction;
        double vie;
    };
    // (construction + 10) × vitality × 3 / 10 × the type's coefficient; experience 0.015 a point.
    for (const Cas c : {Cas{kMenuiserieEtapesTravail, 1, 10, 6}, Cas{kMenuiserieEtapesTravail, 2, 20, 18}, Cas{kBucheronEtapesTravail, 1, 10, 7.2}}) {
        SCOPED_TRACE(c.type);
        auto& maison = Maison(c.type, 10);
        maison.Construit = false;
        // Starting at 100 leaves the house unfinished even after the largest step of 18, so
        // neither the end of the building nor the change of epoch interferes.
        maison.Vie = 100;
        auto& p = Perso();
        p.Vitalite = c.vitalite;
        // This writes the character's own level. Actualiser_Bonus must follow, because the
        // building step works from the effective level derived from it.
        p.Definir_Carac_CompetenceSpeciales(0, c.construction);
        p.Actualiser_Bonus();
        p.Definir_ExpSpeciales(0, 0);
        p.Action = ActionsPerso::Batir;
        p.Batir_Maison(Fief(), m.Etat().Chateaux(f), maison, P());
        EXPECT_NEAR(maison.Vie, 100 + c.vie, 1e-5);
        EXPECT_NEAR(p.Definir_ExpSpeciales(0), c.vie * 0.015, 1e-6);
        EXPECT_EQ(p.Action, ActionsPerso::Batir);
        EXPECT_FALSE(maison.Construit);
        EXPECT_FALSE(Fief().ChangerEpoque);
    }
}

TEST_F(EtapesTravailTest, ARaisedConstructionSkillTeachesTheBuildersTools) {
    auto& maison = Maison(kMenuiserieEtapesTravail, 10);
    maison.Construit = false;
    maison.Vie = 100;
    auto& p = Perso();
    p.Vitalite = 1;
    p.Objet_Equipe_Charger(0, kMarteau, P());
    // The effective level is written directly, without Actualiser_Bonus, so that the step works
    // with exactly 15 whatever the hammer's bonus is.
    p.Definir_Niveau_CompetenceSpeciales(0, 15);  // 10 of its own, raised by the hammer
    ASSERT_TRUE(p.Bonus_CompetenceSpeciales(0));
    const int16_t competenceMarteau = p.Objet_Equipes_Competence(0);
    p.Batir_Maison(Fief(), m.Etat().Chateaux(f), maison, P());
    // (15 + 10) / 10 × 3 = 7.5 life; 7.5 × 0.015 to the skill and the same to the hammer's skill.
    EXPECT_NEAR(maison.Vie, 107.5, 1e-9);
    // Unlike gathering, building does not scale the experience down by own level over effective
    // level: the full 7.5 × 0.015 is learnt although 5 of the 15 levels are borrowed.
    EXPECT_NEAR(p.Definir_ExpSpeciales(0), 0.1125, 1e-12);
    EXPECT_NEAR(p.Definir_ExpObjets(competenceMarteau), 0.1125, 1e-12);
}

// The same last step is run by the owner a and by b, a character of the same fief helping on a's
// house. The house is put back to unfinished for the second run, and its life must end exactly at
// the maximum although a step of 6 overshoots the missing 3.
TEST_F(EtapesTravailTest, FinishingAHouseMovesItsOwnerInAndSendsOtherBuildersAway) {
    const int32_t b = m.Perso(0, 96, 64, f);
    for (const int32_t batisseur : {a, b}) {
        SCOPED_TRACE(batisseur);
        auto& maison = Maison(kMenuiserieEtapesTravail, 10);
        maison.Construit = false;
        maison.Vie = maison.MaxVie - 3;  // one step of 6 finishes it
        auto& p = Perso(batisseur);
        // SetUp changed the vitality of a alone, so it is set here for both builders to get the
        // same step.
        p.Vitalite = 1;
        p.Action = ActionsPerso::Batir;
        p.Batir_Maison(Fief(), m.Etat().Chateaux(f), maison, P());
        EXPECT_TRUE(maison.Construit);
        EXPECT_DOUBLE_EQ(maison.Vie, maison.MaxVie);
        if (batisseur == a) {
            // The owner is given the action of going home and is not yet marked as inside; the
            // helper is simply left idle.
            EXPECT_EQ(p.Action, ActionsPerso::RentrerMaison);
            EXPECT_FALSE(p.DansUneMaison);
        } else {
            EXPECT_EQ(p.Action, ActionsPerso::Inactif);
            EXPECT_TRUE(p.DansUneMaison);
        }
    }
}

// The two epoch counts start differently: the fief's begins at 0 and the building types' at 1. A
// joinery of epoch 1 is therefore current for a fief at 0 and already past for a fief at 1, while
// the mine of epoch 2 is ahead of a fief at 0.
TEST_F(EtapesTravailTest, OnlyAHouseOfTheCurrentEpochOrLaterStartsTheChangeOfEpoch) {
    struct Cas {
        const char* nom;
        int16_t type;
        int16_t epoque;
        bool changement;
    };
    const Cas cas[] = {
        {"current epoch", kMenuiserieEtapesTravail, 0, true},
        {"later epoch", kMine, 0, true},
        {"earlier epoch", kMenuiserieEtapesTravail, 1, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Every case has its own world, because a change of epoch once started stays on the fief
        // and its castle and would spoil the next case. The fixture's SetUp does not reach this
        // world, so the castle's life is set again here.
        MondeTest w{10, 10};
        const int32_t fief = w.Fief();
        const int32_t n = w.Perso(0, 64, 64, fief);
        auto& chateau = w.Etat().Chateaux(fief);
        chateau.MaxVie = chateau.Vie = 1000;
        w.Etat().Fiefs(fief).Epoque = c.epoque;
        auto& maison = w.Maison(n, c.type, 300, 300);
        maison.Numero = n;
        maison.Construit = false;
        maison.Vie = maison.MaxVie - 1;
        auto& p = w.Etat().Persos(n);
        p.Vitalite = 1;
        p.Batir_Maison(w.Etat().Fiefs(fief), chateau, maison, w.Parametres());
        ASSERT_TRUE(maison.Construit);
        EXPECT_EQ(w.Etat().Fiefs(fief).ChangerEpoque, c.changement);
        // Starting the change raises the castle's maximum life at once, so an unchanged 1000
        // proves that nothing was started.
        EXPECT_EQ(chateau.MaxVie > 1000, c.changement);
    }
}

// The change is declared under way by hand, with 77 as a recognisable time. Starting it a second
// time would overwrite that time or raise the castle's maximum again.
TEST_F(EtapesTravailTest, ASecondHouseFinishedWhileTheEpochChangesChangesNothing) {
    auto& maison = Maison(kMenuiserieEtapesTravail, 10);
    maison.Construit = false;
    maison.Vie = maison.MaxVie - 1;
    Fief().ChangerEpoque = true;
    Fief().TempsChangementEpoque = 77;
    Perso().Batir_Maison(Fief(), m.Etat().Chateaux(f), maison, P());
    ASSERT_TRUE(maison.Construit);
    EXPECT_EQ(Fief().TempsChangementEpoque, 77);
    EXPECT_EQ(m.Etat().Chateaux(f).MaxVie, 1000);
}

TEST_F(EtapesTravailTest, AHouseIsAffordableWhenItsWholePriceIsCarried) {
    struct Cas {
        const char* nom;
        int16_t type;
        double argent;
        double bois;
        bool empereur;
        bool peut;
    };
    const Cas cas[] = {
        {"exactly the price", kBucheronEtapesTravail, 20, 10, false, true},
        {"short of money", kBucheronEtapesTravail, 19.99, 10, false, false},
        {"short of wood", kBucheronEtapesTravail, 20, 9.99, false, false},
        {"no type", -1, 1e6, 1000, false, false},
        {"beyond the types", static_cast<int16_t>(15), 1e6, 1000, false, false},
        {"emperor only, not the emperor", kPalaisEtapesTravail, 1e6, 1000, false, false},
        {"emperor only, the emperor", kPalaisEtapesTravail, 1e6, 1000, true, true},
    };
    // This keeps 15 the first number beyond the list of types; with one more type in the data,
    // that case would test a real building.
    ASSERT_EQ(P().NombreTypeBatiments, 15);
    auto& p = Perso();
    // The starting capacity of 10 is far below the 1000 of each resource that the cases carry.
    for (int32_t r = 0; r < P().NombreRessources; ++r) p.Definir_MaxRessources(r, 1000);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Everything is filled first and the wood overwritten after, so that a refusal can come
        // only from the wood, the money, the type or the title. Reversing the two lines would lose
        // the wood of the case.
        for (int32_t r = 0; r < P().NombreRessources; ++r) p.Definir_ressources(r, 1000);
        p.Definir_ressources(kBoisEtapesTravail, c.bois);
        p.Definir_Argent(c.argent);
        p.Empereur = c.empereur;
        EXPECT_EQ(p.PeutConstruire_Maison(c.type, P()), c.peut);
    }
}

// ---- The emperor title.

TEST_F(EtapesTravailTest, TheTitleIsForTheLivingOfAFiefWithoutEmperorWhoCarryItsPrice) {
    // The price of 2000 is enough when met exactly. The last case shows that any holder blocks the
    // title, even the candidate itself.
    struct Cas {
        const char* nom;
        double argent;
        bool vivant;
        int32_t empereur;
        bool peut;
    };
    const Cas cas[] = {
        {"exactly the price", 2000, true, -1, true},
        {"short", 1999.5, true, -1, false},
        {"dead", 1e6, false, -1, false},
        {"the fief has an emperor: itself", 1e6, true, 0, false},
    };
    // The last case writes 0 as the emperor's number and means this character by it.
    ASSERT_EQ(a, 0);
    auto& p = Perso();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        p.Definir_Argent(c.argent);
        // Life is written directly because Vivant(false) does more than end a life: it also takes
        // the title away.
        p.Vie = c.vivant ? 50 : 0;
        Fief().Empereur = c.empereur;
        EXPECT_EQ(p.PeutDevenir_Empereur(Fief(), P()), c.peut);
    }
}

TEST_F(EtapesTravailTest, TheTitlesObjectsAreGivenOnceAndTakenBackWithIt) {
    auto& p = Perso();
    ASSERT_TRUE(P().Objet_Empereur(kSceptre));
    ASSERT_TRUE(P().Objet_Empereur(kCouronneEtapesTravail));
    p.Definir_Empereur(true);
    EXPECT_TRUE(p.Definir_Empereur());
    EXPECT_EQ(p.Objet_NombreType(kSceptre), 1);
    EXPECT_EQ(p.Objet_NombreType(kCouronneEtapesTravail), 1);
    // Crowned again: no second copy.
    p.Definir_Empereur(true);
    EXPECT_EQ(p.Objet_NombreType(kSceptre), 1);
    EXPECT_EQ(p.Objet_NombreType(kCouronneEtapesTravail), 1);

    // The fief's record is set by hand so that the reset to -1 when the title is lost can be seen.
    Fief().Empereur = a;
    p.Definir_Empereur(false);
    EXPECT_FALSE(p.Empereur);
    EXPECT_EQ(Fief().Empereur, -1);
    EXPECT_EQ(p.Objet_NombreType(kSceptre), 0);
    EXPECT_EQ(p.Objet_NombreType(kCouronneEtapesTravail), 0);

    // A new reign gives them back, one of each.
    p.Definir_Empereur(true);
    EXPECT_EQ(p.Objet_NombreType(kSceptre), 1);
    EXPECT_EQ(p.Objet_NombreType(kCouronneEtapesTravail), 1);
}

// The setup covers three situations: a stack of two sceptres in the inventory, a crown that is
// worn, and an axe that has nothing to do with the title and must survive.
TEST_F(EtapesTravailTest, LosingTheTitleTakesOneUnitPerSlotWornOrCarried) {
    auto& p = Perso();
    p.Objet_Inventaire_Charger(1, kSceptre, P());
    p.Objet_Inventaire_Nombre(1, 2);
    p.Objet_Equipe_Charger(2, kCouronneEtapesTravail, P());
    p.Objet_Inventaire_Charger(2, kHacheEtapesTravail, P());
    // A character crowned while it still holds the objects gets none more.
    p.Definir_Empereur(true);
    EXPECT_EQ(p.Objet_NombreType(kSceptre), 2);
    // The crown is only worn, so this count covers equipment as well as inventory. That is also
    // why no second one is given.
    EXPECT_EQ(p.Objet_NombreType(kCouronneEtapesTravail), 1);

    Fief().Empereur = a;
    p.Definir_Empereur(false);
    EXPECT_EQ(p.Objet_NombreType(kSceptre), 1);  // a stack of two keeps one
    EXPECT_EQ(p.Objet_NombreType(kCouronneEtapesTravail), 0);
    EXPECT_FALSE(p.Objet_Equipes_Actif(2));
    EXPECT_EQ(p.Objet_NombreType(kHacheEtapesTravail), 1);
}

// The flag is set directly, without handing out the title's objects, and the money starts at 0 so
// that the final amount is the refund alone.
TEST_F(EtapesTravailTest, LosingTheTitleDemolishesAnEmperorsHouseWithItsRefund) {
    auto& p = Perso();
    p.Empereur = true;
    auto& palais = Maison(kPalaisEtapesTravail, 0);
    p.Definir_Argent(0);
    p.Definir_Empereur(false);
    EXPECT_FALSE(palais.Visible());
    EXPECT_DOUBLE_EQ(p.Definir_Argent(), 250);  // half of 500 at full life

    // Another house stays, and a character without the title has nothing to lose.
    auto& bucheron = Maison(kBucheronEtapesTravail, 100);
    p.Empereur = true;
    p.Definir_Empereur(false);
    EXPECT_TRUE(bucheron.Visible());
    // The character has already lost its title, so this second withdrawal must leave the fief's
    // emperor, here another number, untouched. Clearing it regardless would depose someone else.
    Fief().Empereur = 5;
    p.Definir_Empereur(false);
    EXPECT_EQ(Fief().Empereur, 5);
}

TEST_F(EtapesTravailTest, TheFiefsChangeOfEmperorMovesTheObjects) {
    const int32_t b = m.Perso(0, 96, 64, f);
    m.Etat().IndiceDernierPerso = b;
    Fief().Empereur_Changer(a, false);
    EXPECT_TRUE(Perso(a).Empereur);
    EXPECT_EQ(Perso(a).Objet_NombreType(kCouronneEtapesTravail), 1);
    // The title goes straight from a to b without being withdrawn first: the change itself must
    // strip the former holder of flag and objects before or while it crowns the new one.
    Fief().Empereur_Changer(b, false);
    EXPECT_EQ(Fief().Empereur, b);
    EXPECT_FALSE(Perso(a).Empereur);
    EXPECT_EQ(Perso(a).Objet_NombreType(kCouronneEtapesTravail), 0);
    EXPECT_TRUE(Perso(b).Empereur);
    EXPECT_EQ(Perso(b).Objet_NombreType(kCouronneEtapesTravail), 1);
}

// The title is given through the fief so that both records agree before the death; afterwards the
// character's flag, the fief's number and the crown must all be gone.
TEST_F(EtapesTravailTest, ADyingEmperorLosesTheTitle) {
    auto& p = Perso();
    Fief().Empereur_Changer(a, false);
    ASSERT_TRUE(p.Empereur);
    p.Vivant(false);
    EXPECT_FALSE(p.Empereur);
    EXPECT_EQ(Fief().Empereur, -1);
    EXPECT_EQ(p.Objet_NombreType(kCouronneEtapesTravail), 0);
}

// ---- Making objects.

TEST_F(EtapesTravailTest, OrderingAnObjectKeepsOrDiscardsTheProgress) {
    auto& p = Perso();
    // Progress belongs to the object being made. Ordering number 2 again keeps the 7 points, while
    // ordering number 1 starts from 0, so points cannot be carried over to another object.
    p.IndiceObjet = 2;
    p.EtatFabricationObjet = 7;
    p.Creer_Objet(2);
    EXPECT_EQ(p.Action, ActionsPerso::FabriquerObjet);
    EXPECT_DOUBLE_EQ(p.EtatFabricationObjet, 7);
    p.Creer_Objet(1);
    EXPECT_EQ(p.IndiceObjet, 1);
    EXPECT_DOUBLE_EQ(p.EtatFabricationObjet, 0);
    EXPECT_EQ(p.Action, ActionsPerso::FabriquerObjet);
}

// One object takes a whole unit of room: 9 + 1 just fits in 10, but 9.5 + 1 does not. Number 6 is
// the first beyond the joinery's list of six, which the assertion below confirms.
TEST_F(EtapesTravailTest, AnObjectCanBeMadeWithAWholeFreePlaceAndItsWholePrice) {
    struct Cas {
        const char* nom;
        int16_t numero;
        double stock;
        double bois;
        bool peut;
    };
    const Cas cas[] = {
        {"price and room", 0, 9, 3, true},
        {"half a place", 0, 9.5, 3, false},
        {"short of wood", 0, 0, 2.99, false},
        {"no object", -1, 0, 10, false},
        {"beyond the list", 6, 0, 10, false},
    };
    ASSERT_EQ(P().Batiment_NombreObjetsFabriques(kMenuiserieEtapesTravail), 6);
    auto& maison = Maison(kMenuiserieEtapesTravail, 10);
    auto& p = Perso();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        maison.Definir_Stock(c.stock);
        p.Definir_ressources(kBoisEtapesTravail, c.bois);
        EXPECT_EQ(p.PeutConstruire_Objet(c.numero, maison, P()), c.peut);
    }
}

TEST_F(EtapesTravailTest, AnObjectIsFinishedOnItsLastStepAndPaidOnlyThen) {
    auto& maison = Maison(kMenuiserieEtapesTravail, 10);
    auto& p = Perso();
    p.Vitalite = 1;  // 1 × 0.1 × 10: one point of progress a step
    AuTravail(ActionsPerso::ChezSoi);
    p.Definir_ressources(kBoisEtapesTravail, 5);
    const int16_t competence = P().Objet_Competence(P().Batiment_ObjetFabrique(kMenuiserieEtapesTravail, 0));
    p.Creer_Objet(0);
    // These are 39 calls, one short of the 40 points needed. The wood is still 5 afterwards, since
    // the price of 3 is taken by the call that finishes the object.
    for (int pas = 1; pas < 40; ++pas) p.Fabriquer_Objet(P(), maison, commentaire);
    EXPECT_NEAR(p.EtatFabricationObjet, 39, 1e-9);
    EXPECT_EQ(p.Action, ActionsPerso::FabriquerObjet);
    EXPECT_DOUBLE_EQ(p.Definir_ressources(kBoisEtapesTravail), 5);
    EXPECT_EQ(commentaire, -1);
    p.Fabriquer_Objet(P(), maison, commentaire);
    EXPECT_DOUBLE_EQ(p.EtatFabricationObjet, 0);
    EXPECT_EQ(p.Action, ActionsPerso::ChezSoi);
    // Comment 0 marks the finished object here; the same number reports full pockets or a full
    // stock in the other steps, so it must be read together with the work being done.
    EXPECT_EQ(commentaire, 0);
    // The finished object counts both in the stock of its own kind and in the total of the house.
    EXPECT_DOUBLE_EQ(maison.Stock_Objets(0), 1);
    EXPECT_DOUBLE_EQ(maison.Definir_Stock(), 1);
    EXPECT_DOUBLE_EQ(p.Definir_ressources(kBoisEtapesTravail), 2);
    // 40 steps of 1 × 20 × 0.0025.
    EXPECT_NEAR(p.Definir_ExpObjets(competence), 2, 1e-9);
}

TEST_F(EtapesTravailTest, WorkStopsWhenThePriceIsNoLongerCarriedAndResumesWhereItStopped) {
    auto& maison = Maison(kMenuiserieEtapesTravail, 10);
    auto& p = Perso();
    p.Vitalite = 1;
    AuTravail(ActionsPerso::ChezSoi);
    p.Definir_ressources(kBoisEtapesTravail, 3);
    p.Creer_Objet(0);
    // With 36 of 40 points done, the price is checked again on the next call, although payment is
    // not yet due. Falling to 2 wood stops the work but keeps the points.
    for (int pas = 0; pas < 36; ++pas) p.Fabriquer_Objet(P(), maison, commentaire);
    p.Definir_ressources(kBoisEtapesTravail, 2);  // sold some
    p.Fabriquer_Objet(P(), maison, commentaire);
    EXPECT_EQ(p.Action, ActionsPerso::ChezSoi);
    EXPECT_NEAR(p.EtatFabricationObjet, 36, 1e-9);
    EXPECT_DOUBLE_EQ(p.Definir_ressources(kBoisEtapesTravail), 2);  // nothing paid for the abandoned work

    p.Definir_ressources(kBoisEtapesTravail, 3);
    // Ordering the same number keeps the 36 points, so four more steps finish the object and take
    // the 3 wood.
    p.Creer_Objet(0);
    for (int pas = 0; pas < 4; ++pas) p.Fabriquer_Objet(P(), maison, commentaire);
    EXPECT_DOUBLE_EQ(maison.Stock_Objets(0), 1);
    EXPECT_DOUBLE_EQ(p.Definir_ressources(kBoisEtapesTravail), 0);
}

TEST_F(EtapesTravailTest, ARaisedObjectSkillLearnsByItsOwnBaseAndTeachesTheObjectsThatRaiseIt) {
    auto& maison = Maison(kMenuiserieEtapesTravail, 10);
    auto& p = Perso();
    const int16_t o = P().Batiment_ObjetFabrique(kMenuiserieEtapesTravail, 1);
    const int16_t c = P().Objet_Competence(o);
    ASSERT_EQ(c, 2);
    p.Vitalite = 1;
    AuTravail(ActionsPerso::ChezSoi);
    p.Definir_ressources(kBoisEtapesTravail, 5);
    p.Objet_Equipe_Charger(0, kOeil, P());
    const int16_t competenceOeil = p.Objet_Equipes_Competence(0);
    // If both skills were the same, the two amounts of experience would add up in one place and
    // the checks below could not tell them apart.
    ASSERT_NE(competenceOeil, c);
    // The own level of 8 and the effective level of 12 are deliberately different: work speeds up
    // with 12, while learning is scaled by 8 / 12. Without that scaling, the step would teach 1.2
    // × 0.05 = 0.06 instead of 0.04.
    p.Definir_Carac_CompetenceObjets(c, 8);
    p.Definir_Niveau_CompetenceObjets(c, 12);
    ASSERT_TRUE(p.Bonus_CompetenceObjets(c));
    p.Creer_Objet(1);
    p.Fabriquer_Objet(P(), maison, commentaire);
    // G = 1 × 0.1 × 12 = 1.2; X = 1.2 × 0.05 × 8 / 12 = 0.04.
    EXPECT_NEAR(p.EtatFabricationObjet, 1.2, 1e-12);
    EXPECT_NEAR(p.Definir_ExpObjets(c), 0.04, 1e-12);
    EXPECT_NEAR(p.Definir_ExpObjets(competenceOeil), 0.04, 1e-12);
}

}  // namespace
