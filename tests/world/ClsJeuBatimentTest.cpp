// Buildings: laying with its price, the life and its states, demolition with its refund, repair, the
// owner's transfers, buying with bargaining and the two services. Rules values used (default data):
// beginner's level 10, purchase coefficient 1.5; woodcutter (type 0): 200 life, 20 money and 10 of
// resource 0, sells resource 0 (sale price 2), stock 100, 3 stages; temple (5): revival, 60 money,
// 20 and 30 of resources 0 and 1, 96 × 96, price 100, effect 15 (64 × 64); hunters (11): bounty,
// price 0, effect 14 (48 × 48); market (10); palace (14): gains and loses object 27.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MondeTest.h"
#include "base/Erreurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/NombresFlottants.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuEffet.h"
#include "world/state/ClsJeuFief.h"

namespace {

// Building types are row numbers in the default rules data. Every price, size and stock room
// expected below follows from that data, so a change there moves the expected figures too.
constexpr int16_t kBucheron = 0;
constexpr int16_t kTemple = 5;
constexpr int16_t kMarche = 10;
constexpr int16_t kChasseurs = 11;
constexpr int16_t kPalais = 14;

// A world with one fief and a character who carries up to 1000 of every resource, and a recorder of
// the floating numbers.
struct Monde {
    MondeTest m{20, 15};
    // Not owned: the recorder belongs to the world's state once the constructor has moved it
    // there. The pointer stays valid as long as AffDegats keeps that same object.
    ostra::NombresFlottantsEnregistreur* nombres = nullptr;
    // Number of the first character, and also the number of its house: houses are indexed by their
    // owner, so Maison(a) is the house of Perso(a).
    int32_t a = 0;

    Monde() {
        m.Fief();
        a = Nouveau(64, 64);
        auto enregistreur = std::make_unique<ostra::NombresFlottantsEnregistreur>();
        // The raw pointer has to be taken before the move, because the unique_ptr is empty
        // afterwards.
        nombres = enregistreur.get();
        m.Etat().AffDegats = std::move(enregistreur);
    }
    int32_t Nouveau(int32_t x, int32_t y) {
        const int32_t n = m.Perso(0, x, y, 0);
        auto& p = m.Etat().Persos(n);
        // Raised for every resource so that refunds and purchases are not cut short by what the
        // character can carry. A test about that limit lowers it again after this call.
        for (int32_t r = 0; r < m.Parametres().NombreRessources; ++r) p.Definir_MaxRessources(r, 1000);
        return n;
    }
    ClsJeuPerso& Perso(int32_t n) { return m.Etat().Persos(n); }
    // Gives the owner's house slot as it stands, with nothing laid in it. It differs from
    // m.Maison(owner, type, x, y), which lays a building and finishes it. Tests on the raw slot
    // set the type, life and maximum themselves.
    ClsJeuBatiment& Maison(int32_t n) { return m.Etat().Maisons(n); }
    const ClsJeuParam& P() { return m.Parametres(); }
};

// Maximum life is the type's 200 × (level / 10 + 1) / 2: level 20 gives 200 × 3 / 2 = 300, level 5
// gives 200 × 1.5 / 2 = 150. The foundation starts with 9 % of that maximum, hence 18, 27 and
// 13.5.
TEST(ClsJeuBatiment, LayingScalesLifeAndStockByTheBuildersSkillAndPaysThePrice) {
    struct Cas {
        int16_t construction;
        int32_t maxVie;
        double vie;
    };
    for (const Cas c : {Cas{10, 200, 18}, Cas{20, 300, 27}, Cas{5, 150, 13.5}}) {
        SCOPED_TRACE(c.construction);
        Monde w;
        auto& p = w.Perso(w.a);
        p.Definir_Carac_CompetenceSpeciales(0, c.construction);
        p.Definir_Argent(100);
        p.Definir_ressources(0, 50);
        // Both values start away from their neutral state, so the checks after Creer prove that
        // laying brings the builder out and drops the object being made.
        p.DansUnChateau = true;
        p.EtatFabricationObjet = 3;
        auto& maison = w.Maison(w.a);
        maison.Creer(100, 200, kBucheron, w.a, w.P());
        EXPECT_EQ(maison.PositionX, 100);
        EXPECT_EQ(maison.PositionY, 200);
        EXPECT_EQ(maison.TypeBatiment, kBucheron);
        EXPECT_EQ(maison.Largeur, 64);
        EXPECT_TRUE(maison.Magasin);
        EXPECT_EQ(maison.MaxVie, c.maxVie);
        EXPECT_DOUBLE_EQ(maison.Vie, c.vie);
        EXPECT_FALSE(maison.Construit);
        // The stock grows with the effective construction level: stock 100 at the beginner's level 10.
        EXPECT_DOUBLE_EQ(maison.MaxStock, static_cast<int>(p.Definir_Niveau_CompetenceSpeciales(0) * 100 / 10));
        for (int16_t i = 0; i < maison.Definir_Nombre_Objet_Inventaire(); ++i)
            EXPECT_EQ(maison.Definir_ObjetsInventaire(i), -1);
        EXPECT_EQ(maison.Definir_Nombre_Objets_Deposes(), 0);
        EXPECT_TRUE(p.Visible());
        EXPECT_EQ(p.EtatFabricationObjet, 0);
        // The builder sets off to build it, toward its entrance.
        EXPECT_EQ(p.Action, ActionsPerso::AllerBatir);
        EXPECT_EQ(p.IndiceMaison, w.a);
        EXPECT_EQ(p.DirectionX, p.EntreeX(maison));
        EXPECT_EQ(p.DirectionY, p.EntreeY(maison));
        // The price does not follow the skill: 100 − 20 and 50 − 10 hold for the three levels,
        // while life and stock room change.
        EXPECT_DOUBLE_EQ(p.Definir_Argent(), 80);
        EXPECT_DOUBLE_EQ(p.Definir_ressources(0), 40);
    }
}

TEST(ClsJeuBatiment, LayingOverACompletedBuildingRefundsItFirst) {
    Monde w;
    auto& p = w.Perso(w.a);
    p.Definir_Carac_CompetenceSpeciales(0, 10);
    p.Definir_Argent(100);
    p.Definir_ressources(0, 50);
    auto& maison = w.m.Maison(w.a, kTemple, 0, 0);
    // Full life makes the refund its largest, which keeps the expected sums simple: 100 + 30 − 20
    // = 110 money.
    maison.Definir_Vie(maison.MaxVie);
    // Laying reuses the owner's single slot, so the old building has to be demolished and refunded
    // before its type and life are overwritten. The new one starts again as a foundation of 18
    // life, not with the temple's.
    maison.Creer(300, 300, kBucheron, w.a, w.P());
    // Temple refunded at full life (+30 money, +5 and +5), then the woodcutter paid (20, 10).
    EXPECT_DOUBLE_EQ(p.Definir_Argent(), 110);
    EXPECT_DOUBLE_EQ(p.Definir_ressources(0), 45);
    EXPECT_DOUBLE_EQ(p.Definir_ressources(1), 5);
    EXPECT_EQ(maison.TypeBatiment, kBucheron);
    EXPECT_FALSE(maison.Construit);
    EXPECT_DOUBLE_EQ(maison.Vie, 18);
}

// The money refund is 60 / 2 × the share of life left: 30 at full life, 15 at half, 7.5 at a
// quarter. Fractions are kept, not rounded.
TEST(ClsJeuBatiment, DemolitionRefundsHalfThePriceScaledByLife) {
    struct Cas {
        double part;
        double argent, r0, r1;
    };
    for (const Cas c : {Cas{1, 30, 5, 5}, Cas{0.5, 15, 2.5, 2.5}, Cas{0.25, 7.5, 1.25, 1.25}}) {
        SCOPED_TRACE(c.part);
        Monde w;
        auto& p = w.Perso(w.a);
        auto& maison = w.m.Maison(w.a, kTemple, 0, 0);
        maison.Vie = maison.MaxVie * c.part;
        maison.Definir_Nombre_Stock_Objet(2);
        // The owner stands inside and is busy, so the later checks show that demolition puts it
        // outside and stops its action.
        p.DansSaMaison = true;
        p.Action = 100;
        maison.Demolir(p, w.P(), false);
        EXPECT_DOUBLE_EQ(p.Definir_Argent(), c.argent);
        EXPECT_DOUBLE_EQ(p.Definir_ressources(0), c.r0);
        EXPECT_DOUBLE_EQ(p.Definir_ressources(1), c.r1);
        // Resource 2 is not part of the temple's price, so nothing of it may come back.
        EXPECT_DOUBLE_EQ(p.Definir_ressources(2), 0);
        EXPECT_FALSE(p.DansSaMaison);
        EXPECT_EQ(p.Action, 0);
        EXPECT_FALSE(maison.Visible());
        EXPECT_FALSE(maison.Construit);
        EXPECT_FALSE(maison.EnConstruction);
    }
}

TEST(ClsJeuBatiment, DemolitionWithoutLifeOnlyClearsTheObjectStocks) {
    Monde w;
    auto& p = w.Perso(w.a);
    auto& maison = w.Maison(w.a);
    maison.TypeBatiment = kTemple;
    // The argument is the highest index, not a count: 1 opens slots 0 and 1, which is why slot 1
    // can be filled on the next line.
    maison.Definir_Nombre_Stock_Objet(1);
    maison.Stock_Objets(1, 4);
    // The slot was never given any life, so there is no share of the price to return. The object
    // stock must still be emptied, or it would pass to the next building in the slot.
    maison.Demolir(p, w.P(), false);
    EXPECT_DOUBLE_EQ(maison.Stock_Objets(1), 0);
    EXPECT_DOUBLE_EQ(p.Definir_Argent(), 0);
}

TEST(ClsJeuBatiment, DemolitionFromInsideASoldiersHouseTakesThatHouseInstead) {
    Monde w;
    const int32_t s = w.Nouveau(200, 200);
    auto& chef = w.Perso(w.a);
    auto& soldat = w.Perso(s);
    soldat.NumeroChef = w.a;
    soldat.Vie = 0;  // a living soldier would be looted and killed
    auto& sienne = w.m.Maison(w.a, kBucheron, 0, 0);
    auto& celle = w.m.Maison(s, kTemple, 200, 200);
    // These two fields choose the target. With the chief inside house s, whose owner has him as
    // chief, the call made on his own house demolishes house s instead.
    chef.DansUneMaison = true;
    chef.IndiceMaison = s;
    sienne.Demolir(chef, w.P(), false);
    EXPECT_TRUE(sienne.Visible());
    EXPECT_FALSE(celle.Visible());
    // The refund follows the demolished house's owner: the soldier gets half of 60, and the chief
    // who gave the order gets nothing.
    EXPECT_DOUBLE_EQ(soldat.Definir_Argent(), 30);
    EXPECT_DOUBLE_EQ(chef.Definir_Argent(), 0);
}

// One house goes through all the rows, so each row starts from the flags left by the one before
// and their order matters. Life 120 gives Construit true after a completion, whereas 50 after the
// ruin gives it false.
TEST(ClsJeuBatiment, LifeDrivesTheStateFlags) {
    Monde w;
    auto& maison = w.Maison(w.a);
    maison.MaxVie = 200;
    maison.Vie = 18;  // the foundation
    struct Pas {
        // The value given to Definir_Vie, then the flags and the life expected. Life is cut at the
        // maximum (250 becomes 200) but not at zero (−5 stays −5).
        double valeur;
        bool construit, enConstruction;
        double vie;
    };
    // Building up, completion (capped), an attack, repair, ruin, and building again from scratch.
    for (const Pas pas : {Pas{100, false, true, 100}, Pas{250, true, false, 200}, Pas{120, true, true, 120},
                          Pas{200, true, false, 200}, Pas{-5, false, false, -5}, Pas{50, false, true, 50}}) {
        SCOPED_TRACE(pas.valeur);
        // Filled again for each row, so that the ruin at −5 is seen to empty the repair pool while
        // the other rows leave it at 3.
        maison.RecuperationVie = 3;
        maison.Definir_Vie(pas.valeur);
        EXPECT_EQ(maison.Construit, pas.construit);
        EXPECT_EQ(maison.EnConstruction, pas.enConstruction);
        EXPECT_DOUBLE_EQ(maison.Vie, pas.vie);
        EXPECT_DOUBLE_EQ(maison.RecuperationVie, pas.valeur <= 0 ? 0 : 3);
    }
}

TEST(ClsJeuBatiment, ABuildingNeverLaidIsNotCompletedByALifeOfZero) {
    Monde w;
    auto& maison = w.Maison(w.a);
    maison.TypeBatiment = kPalais;
    // Where the maximum is 0 as well, a life of 0 equals it, and a bare comparison would complete
    // the building and hand out its object. Zero life has to count as a ruin first.
    maison.Definir_Vie(0);
    EXPECT_FALSE(maison.Construit);
    EXPECT_FALSE(maison.Visible());
    EXPECT_EQ(w.Perso(w.a).Objet_NombreType(27), 0);
}

TEST(ClsJeuBatiment, CompletionGivesTheOwnersObjectAndRuinTakesItAgain) {
    Monde w;
    auto& p = w.Perso(w.a);
    auto& maison = w.Maison(w.a);
    maison.TypeBatiment = kPalais;
    maison.MaxVie = 2000;
    maison.Vie = 180;
    // The object comes with the passage to completed, not with reaching full life. Going down to
    // 1500 and back to 2000 leaves Construit true, so there is no second passage and no second
    // object.
    maison.Definir_Vie(2000);
    EXPECT_EQ(p.Objet_NombreType(27), 1);
    maison.Definir_Vie(1500);  // damaged, still completed: nothing more
    maison.Definir_Vie(2000);
    EXPECT_EQ(p.Objet_NombreType(27), 1);
    maison.Definir_Vie(0);
    EXPECT_EQ(p.Objet_NombreType(27), 0);
}

TEST(ClsJeuBatiment, ACastleGivesNoHouseEffectsToCharacterZero) {
    Monde w;
    auto& p = w.Perso(0);
    auto& chateau = w.m.Etat().Chateaux(0);
    // The case rests on this clash: the castle's number 0 is also a valid character number, so
    // taking it for an owner would reach character 0.
    ASSERT_EQ(chateau.Numero, 0);
    chateau.TypeBatiment = kPalais;  // a house type with effects, as a castle of type 0 might have
    chateau.MaxVie = 3000;
    chateau.Definir_Vie(3000);
    EXPECT_TRUE(chateau.Construit);
    EXPECT_EQ(p.Objet_NombreType(27), 0);
    // Given by hand so that the ruin has something it could wrongly take. With an empty inventory
    // the last check would prove nothing.
    p.Objet_Ajouter_Inventaire(27, w.P(), false);
    chateau.Definir_Vie(0);
    EXPECT_EQ(p.Objet_NombreType(27), 1);
}

TEST(ClsJeuBatiment, ACompletedMarketJoinsItsTeamsLists) {
    Monde w;
    auto& maison = w.Maison(w.a);
    maison.TypeBatiment = kMarche;
    // The slot is filled by hand, without Creer, so the market flag has to be set here for
    // completion to enter the house in the fief's list. Ruin removes it from the same list.
    maison.Marche = 1;
    maison.MaxVie = 400;
    maison.Vie = 36;
    maison.Definir_Vie(400);
    EXPECT_TRUE(maison.Construit);
    EXPECT_EQ(w.m.Etat().Fiefs(0).Marches.Count(), 1);
    maison.Definir_Vie(0);
    EXPECT_EQ(w.m.Etat().Fiefs(0).Marches.Count(), 0);
}

TEST(ClsJeuBatiment, RepairStepsAddATenthFromThePool) {
    Monde w;
    auto& maison = w.Maison(w.a);
    maison.MaxVie = 200;
    maison.Vie = 100;
    maison.RecuperationVie = 0.25;
    // Without an argument the name reads instead of setting: it gives the life plus the pool still
    // to come, 100 + 0.25, cut at the maximum. The field Vie holds the life alone.
    EXPECT_DOUBLE_EQ(maison.Definir_Vie(), 100.25);
    maison.Restauration();
    EXPECT_DOUBLE_EQ(maison.Vie, 100.1);
    EXPECT_DOUBLE_EQ(maison.RecuperationVie, 0.15);
    maison.Restauration();
    EXPECT_DOUBLE_EQ(maison.Vie, 100.2);
    // Compared with a tolerance because tenths have no exact binary form: taking 0.1 twice from
    // 0.25 leaves a remainder very close to 0.05 but not surely equal to it.
    EXPECT_NEAR(maison.RecuperationVie, 0.05, 1e-12);
    maison.Restauration();  // less than a tenth left: dropped
    EXPECT_DOUBLE_EQ(maison.Vie, 100.2);
    EXPECT_DOUBLE_EQ(maison.RecuperationVie, 0);
    maison.Vie = 199.95;
    // A step of 0.1 would give 200.05, so the step has to stop at the maximum. Reaching it by
    // repair completes the building, as Definir_Vie does.
    maison.RecuperationVie = 5;
    EXPECT_DOUBLE_EQ(maison.Definir_Vie(), 200);
    maison.Restauration();
    EXPECT_DOUBLE_EQ(maison.Vie, 200);
    EXPECT_TRUE(maison.Construit);
}

// Until completion the stage is life × 3 / maximum, cut to a whole number: 66 gives 0.99 so 0, 67
// gives 1.005 so 1, 199 gives 2.985 so 2. A completed shop shows 3 with at least one unit to sell
// and 2 below that, whatever its life.
TEST(ClsJeuBatiment, DrawingStage) {
    Monde w;
    auto& maison = w.Maison(w.a);
    maison.Definir_TypeBatiment(kBucheron);  // a shop of 3 stages
    maison.MaxVie = 200;
    // Needed before any stock is set, since Definir_Stock cuts its value at this room.
    maison.MaxStock = 10;
    struct Cas {
        bool construit;
        double vie, stock;
        int16_t etape;
    };
    for (const Cas c : {Cas{false, 18, 0, 0}, Cas{false, 66, 0, 0}, Cas{false, 67, 0, 1}, Cas{false, 199, 0, 2},
                        Cas{true, 200, 0, 2}, Cas{true, 200, 0.9, 2}, Cas{true, 200, 1, 3}, Cas{true, 100, 1, 3}}) {
        maison.Construit = c.construit;
        maison.Vie = c.vie;
        maison.Definir_Stock(c.stock);
        EXPECT_EQ(maison.Etat(w.P()), c.etape) << c.construit << " " << c.vie << " " << c.stock;
    }
    // A market sells nothing: completed, it shows its last stage whatever its stock.
    maison.Definir_TypeBatiment(kMarche);
    maison.Construit = true;
    maison.Definir_Stock(0);
    EXPECT_EQ(maison.Etat(w.P()), 3);
}

TEST(ClsJeuBatiment, AnimationWrapsAfterTheLastFrame) {
    Monde w;
    auto& maison = w.Maison(w.a);
    maison.TypeBatiment = 9;  // the forge: 4 frames
    // Four frames are numbered 0 to 3, so the fourth step comes back to 0.
    for (int16_t attendu : {1, 2, 3, 0, 1}) {
        maison.Actualiser_NumeroAnimation();
        EXPECT_EQ(maison.Definir_NumeroAnimation(w.P()), attendu);
    }
    // The type changes under a running animation, last read at frame 1. With a single frame the
    // number read must still be 0.
    maison.TypeBatiment = kBucheron;  // one frame
    maison.Actualiser_NumeroAnimation();
    EXPECT_EQ(maison.Definir_NumeroAnimation(w.P()), 0);
}

TEST(ClsJeuBatiment, StocksAndObjectStocks) {
    Monde w;
    auto& maison = w.Maison(w.a);
    maison.MaxStock = 10;
    maison.Definir_Stock(12);
    EXPECT_DOUBLE_EQ(maison.Definir_Stock(), 10);
    // The setter has an upper limit but no lower one: 12 becomes 10, while −2 is stored as it is.
    maison.Definir_Stock(-2);
    EXPECT_DOUBLE_EQ(maison.Definir_Stock(), -2);
    // Back to zero before the object stocks are filled, so that the total read later comes from
    // them alone.
    maison.Definir_Stock(0);
    maison.Definir_TypeBatiment(4);  // the joinery makes objects
    const int16_t n = w.P().Batiment_NombreObjetsFabriques(4);
    ASSERT_GT(n, 1);
    // The value is the highest valid index, one less than the number of objects made. Index n is
    // therefore the first one refused below.
    EXPECT_EQ(maison.Definir_Nombre_Stock_Objet(), n - 1);
    maison.Stock_Objets(0, 3);
    maison.Stock_Objets(1, 5);
    // A second value for the same object replaces the first and the total follows: 3 + 5 = 8
    // becomes 1 + 5 = 6.
    maison.Stock_Objets(0, 1);
    EXPECT_DOUBLE_EQ(maison.Definir_Stock(), 6);
    EXPECT_THROW(maison.Stock_Objets(n, 1), ostra::ErreurIndice);
    EXPECT_THROW((void)maison.Definir_ObjetsInventaire(-1), ostra::ErreurIndice);
    maison.Definir_TypeBatiment(kBucheron);
    // A type that makes no objects brings the highest index back to 0.
    EXPECT_EQ(maison.Definir_Nombre_Stock_Objet(), 0);
}

TEST(ClsJeuBatiment, OwnerTransfersMoveWholeUnitsWithinStockRoomAndMoney) {
    Monde w;
    auto& p = w.Perso(w.a);
    auto& maison = w.m.Maison(w.a, kBucheron, 0, 0);
    maison.MaxStock = 10;
    maison.Definir_Stock(8);
    // Only whole units move: 2.7 gives 2, and the house keeps 8 − 2 = 6.
    maison.Transfert_Stock_Prendre(2.7, p, w.P(), false);
    EXPECT_DOUBLE_EQ(p.Definir_ressources(0), 2);
    EXPECT_DOUBLE_EQ(maison.Definir_Stock(), 6);
    p.Definir_MaxRessources(0, 5);  // room for 3 more
    // With the last argument true the quantity is ignored and as much as possible moves: here the
    // room in the hands, 5 − 2 = 3, is less than the stock of 6.
    maison.Transfert_Stock_Prendre(0, p, w.P(), true);
    EXPECT_DOUBLE_EQ(p.Definir_ressources(0), 5);
    EXPECT_DOUBLE_EQ(maison.Definir_Stock(), 3);
    maison.Transfert_Stock_Deposer(0, p, w.P(), true);  // 7 of room in the stock
    EXPECT_DOUBLE_EQ(p.Definir_ressources(0), 0);
    EXPECT_DOUBLE_EQ(maison.Definir_Stock(), 8);
    // A negative amount does nothing. Otherwise a deposit of −4 would be a withdrawal, and the
    // reverse.
    maison.Transfert_Stock_Deposer(-4, p, w.P(), false);
    maison.Transfert_Stock_Prendre(-4, p, w.P(), false);
    EXPECT_DOUBLE_EQ(maison.Definir_Stock(), 8);

    p.Definir_Argent(50);
    maison.Transfert_Argent_Deposer(80, p, false);  // more than it has: all of it
    EXPECT_DOUBLE_EQ(p.Definir_Argent(), 0);
    EXPECT_DOUBLE_EQ(maison.Argent, 50);
    // The same rules hold for money: a given amount is taken as asked, a negative one is ignored,
    // and the last argument true takes all that is left.
    maison.Transfert_Argent_Prendre(20, p, false);
    EXPECT_DOUBLE_EQ(maison.Argent, 30);
    maison.Transfert_Argent_Prendre(-10, p, false);
    EXPECT_DOUBLE_EQ(maison.Argent, 30);
    maison.Transfert_Argent_Prendre(0, p, true);
    EXPECT_DOUBLE_EQ(p.Definir_Argent(), 50);
    EXPECT_DOUBLE_EQ(maison.Argent, 0);
}

struct Achat {
    double coefficient;  // purchase coefficient: unit price before bargaining = coefficient × 2
    int16_t marchandage;
    double argent, quantite;
    // When true, quantite is not used and the buyer takes as much as money, stock and room allow.
    bool max;
    // Units expected to change hands and the money expected to leave the buyer for the house.
    double achetes, paye;
};

// Rounding is done on the unit price, before multiplying: at level 20 two units cost 2 × 22 = 44,
// not 2 × 22.5 = 45. The quantity is then limited by money and stock: 1000 would pay for 33 units
// at 30, but the house has 7.
TEST(ClsJeuBatiment, BuyingAtTheBargainedPrice) {
    // Bargained price: (10 / level + 1) × price / 2, rounded half to even.
    for (const Achat a : {
             Achat{15, 10, 100, 0, true, 3, 90},        // 30 a unit: 3 for 90
             Achat{15, 10, 100, 2, false, 2, 60},       //
             Achat{15, 10, 100, 5, false, 3, 90},       // cannot pay 5: as many as it can
             Achat{15, 20, 100, 2, false, 2, 44},       // (0.5 + 1) × 30 / 2 = 22.5 → 22
             Achat{15, 10, 1000, 0, true, 7, 210},      // the stock runs out
             Achat{0, 10, 0, 0, true, 7, 0},            // free: no division by zero
             Achat{20000, 10, 100000, 2, false, 2, 80000},  // beyond 16 bits
         }) {
        SCOPED_TRACE(testing::Message() << a.coefficient << " " << a.marchandage << " " << a.quantite);
        Monde w;
        w.m.Parametres().CoefficientAchat = a.coefficient;
        auto& p = w.Perso(w.a);
        p.Definir_Carac_CompetenceSpeciales(3, a.marchandage);
        p.Definir_Niveau_CompetenceSpeciales(3, a.marchandage);
        // The expected prices depend on the level in effect, so a row stops here if the level set
        // is not the one read back.
        ASSERT_EQ(p.Definir_Niveau_CompetenceSpeciales(3), a.marchandage);
        p.Definir_Argent(a.argent);
        const int32_t v = w.Nouveau(300, 300);
        // The house belongs to another character, and the money goes into the house itself, not
        // into its owner's purse.
        auto& maison = w.m.Maison(v, kBucheron, 100, 200);
        maison.MaxStock = 20;
        maison.Definir_Stock(7);
        const double exp = p.Definir_ExpSpeciales(3);
        maison.Acheter(a.quantite, p, w.P(), a.max);
        EXPECT_DOUBLE_EQ(p.Definir_ressources(0), a.achetes);
        EXPECT_DOUBLE_EQ(maison.Definir_Stock(), 7 - a.achetes);
        EXPECT_DOUBLE_EQ(p.Definir_Argent(), a.argent - a.paye);
        EXPECT_DOUBLE_EQ(maison.Argent, a.paye);
        // Bargaining experience and the floating number come with a payment. The free row still
        // moves its 7 units but shows no number.
        if (a.paye > 0) {
            EXPECT_GT(p.Definir_ExpSpeciales(3), exp);
            ASSERT_EQ(w.nombres->nombres.size(), 1u);
            EXPECT_EQ(w.nombres->nombres[0].Score, std::to_string(static_cast<int64_t>(a.paye)));
            // The number appears over the middle of the house's top edge: 100 + 64 / 2 = 132
            // across, and 200 down as laid.
            EXPECT_EQ(w.nombres->nombres[0].X, 132);
            EXPECT_EQ(w.nombres->nombres[0].Y, 200);
            EXPECT_EQ(w.nombres->nombres[0].TypeDegat, 2);
        } else {
            EXPECT_TRUE(w.nombres->nombres.empty());
        }
    }
}

TEST(ClsJeuBatiment, BuyingIsLimitedByTheBuyersRoom) {
    Monde w;
    w.m.Parametres().CoefficientAchat = 15;
    auto& p = w.Perso(w.a);
    p.Definir_Carac_CompetenceSpeciales(3, 10);
    p.Definir_Argent(1000);
    p.Definir_MaxRessources(0, 12);
    p.Definir_ressources(0, 9.7);  // room: 12 − 9.7 = 2.3, so 2 whole units (3 would lose 0.7)
    const int32_t v = w.Nouveau(300, 300);
    auto& maison = w.m.Maison(v, kBucheron, 0, 0);
    maison.MaxStock = 20;
    maison.Definir_Stock(7);
    // Three limits apply and the smallest wins: 7 units in stock, 1000 / 30 = 33 payable, room for
    // 2. The buyer pays for those 2 only, 60 of its 1000.
    maison.Acheter(0, p, w.P(), true);
    EXPECT_DOUBLE_EQ(maison.Definir_Stock(), 5);
    EXPECT_DOUBLE_EQ(p.Definir_Argent(), 940);  // 30 a unit
    EXPECT_DOUBLE_EQ(p.Definir_ressources(0), 11.7);
}

// Taking from one's own house: what does not fit in the hands or the purse stays in the house.
TEST(ClsJeuBatiment, TakingStockOrMoneyLeavesInTheHouseWhatDoesNotFit) {
    Monde w;
    auto& p = w.Perso(w.a);
    auto& maison = w.m.Maison(w.a, kBucheron, 0, 0);
    maison.MaxStock = 20;
    maison.Definir_Stock(10);
    p.Definir_MaxRessources(0, 12);
    p.Definir_ressources(0, 9.7);
    // The room is 12 − 9.7 = 2.3, so 2 whole units leave the house and 8 stay. The fraction
    // already in hand is kept.
    maison.Transfert_Stock_Prendre(0, p, w.P(), true);
    EXPECT_DOUBLE_EQ(maison.Definir_Stock(), 8);
    EXPECT_DOUBLE_EQ(p.Definir_ressources(0), 11.7);

    maison.Argent = 500;
    // The purse has room for 120 of the 500. The other 380 must stay in the house, or they would
    // be lost at the purse's limit.
    p.Definir_Argent(ClsJeuPerso::ArgentMax - 120);
    maison.Transfert_Argent_Prendre(0, p, true);
    EXPECT_DOUBLE_EQ(p.Definir_Argent(), ClsJeuPerso::ArgentMax);
    EXPECT_DOUBLE_EQ(maison.Argent, 380);
}

// Three conditions are tried one at a time: the asker is dead, has the price unless it owns the
// temple, and the temple holds at least one whole unit of stock.
TEST(ClsJeuBatiment, RevivalIsOfferedOnlyToTheDeadWhoCanPay) {
    Monde w;
    auto& p = w.Perso(w.a);
    // At level 10 the bargaining formula changes nothing: (10 / 10 + 1) × 100 / 2 = 100. That puts
    // the limit exactly between 100 and 99.
    p.Definir_Carac_CompetenceSpeciales(3, 10);  // price 100 as it stands
    const int32_t v = w.Nouveau(300, 300);
    auto& temple = w.m.Maison(v, kTemple, 0, 0);
    temple.Definir_TypeBatiment(kTemple);
    temple.MaxStock = 5;
    temple.Definir_Stock(1);
    p.Definir_Argent(100);
    EXPECT_FALSE(temple.Service_Utilisable(p, w.P()));  // alive
    EXPECT_FALSE(temple.Service_Utilisable(w.Perso(v), w.P()));  // alive, even its owner
    p.Vie = 0;
    EXPECT_TRUE(temple.Service_Utilisable(p, w.P()));
    p.Definir_Argent(99);
    EXPECT_FALSE(temple.Service_Utilisable(p, w.P()));
    w.Perso(v).Vie = 0;
    EXPECT_TRUE(temple.Service_Utilisable(w.Perso(v), w.P()));  // the owner does not pay
    // Half a unit does not serve, not even for the owner, who pays nothing.
    temple.Definir_Stock(0.5);
    EXPECT_FALSE(temple.Service_Utilisable(w.Perso(v), w.P()));
}

TEST(ClsJeuBatiment, RevivalBringsBackHalfTheLifeForItsPrice) {
    Monde w;
    auto& p = w.Perso(w.a);
    p.Definir_Carac_CompetenceSpeciales(3, 10);
    p.Definir_Argent(150);
    p.Vie = 0;
    const int32_t v = w.Nouveau(300, 300);
    auto& temple = w.m.Maison(v, kTemple, 100, 200);
    temple.Definir_TypeBatiment(kTemple);
    temple.MaxStock = 5;
    temple.Definir_Stock(2);
    // One revival uses one unit of stock (2 to 1) and moves the price from the dead character's
    // purse to the temple: 150 − 100 = 50 on one side, 100 on the other.
    temple.Service_Utiliser(p, w.P(), 0, false);
    EXPECT_DOUBLE_EQ(p.Vie, 0.5 * p.Definir_MaxVie());
    EXPECT_DOUBLE_EQ(temple.Definir_Stock(), 1);
    EXPECT_DOUBLE_EQ(p.Definir_Argent(), 50);
    EXPECT_DOUBLE_EQ(temple.Argent, 100);
    ASSERT_EQ(w.m.Etat().Effets.Count(), 1);
    EXPECT_EQ(w.m.Etat().Effets(1).Indice, 15);
    // The effect is centred on the building: (96 − 64) / 2 + 100 = 116, and 216 down in the same
    // way. Effects are counted from 1.
    EXPECT_EQ(w.m.Etat().Effets(1).PositionX, 116);
    EXPECT_EQ(w.m.Etat().Effets(1).PositionY, 216);
    // Alive again, the same service revives nobody and charges nothing (a second order run after it).
    ASSERT_TRUE(p.Vivant());
    // A life that differs from half the maximum, so that a second revival would show. It stays
    // above zero, which keeps the character alive.
    p.Vie = 10;
    temple.Service_Utiliser(p, w.P(), 0, false);
    EXPECT_DOUBLE_EQ(p.Vie, 10);
    EXPECT_DOUBLE_EQ(temple.Definir_Stock(), 1);
    EXPECT_DOUBLE_EQ(p.Definir_Argent(), 50);
    EXPECT_DOUBLE_EQ(temple.Argent, 100);
    EXPECT_EQ(w.m.Etat().Effets.Count(), 1);
}

TEST(ClsJeuBatiment, BountyPaysTheScoreIntoTheBuilding) {
    Monde w;
    auto& p = w.Perso(w.a);
    auto& maison = w.m.Maison(w.a, kChasseurs, 100, 200);
    maison.Definir_TypeBatiment(kChasseurs);
    const double exp = p.Definir_ExpServices(1);
    // The score of 40 goes into the building's money, while the character gains experience in
    // service 1.
    maison.Service_Utiliser(p, w.P(), 40, true);
    EXPECT_DOUBLE_EQ(maison.Argent, 40);
    EXPECT_GT(p.Definir_ExpServices(1), exp);
    ASSERT_EQ(w.nombres->nombres.size(), 1u);
    EXPECT_EQ(w.nombres->nombres[0].Score, "40");
    ASSERT_EQ(w.m.Etat().Effets.Count(), 1);
    EXPECT_EQ(w.m.Etat().Effets(1).Indice, 14);
    EXPECT_EQ(w.m.Etat().Effets(1).PositionX, 124);  // (96 − 48) / 2 + 100
    EXPECT_EQ(w.m.Etat().Effets(1).PositionY, 224);

    // Another character asking with no score: the service costs nothing, nothing is shown.
    const int32_t b = w.Nouveau(300, 300);
    w.Perso(b).Definir_Argent(10);
    maison.Service_Utiliser(w.Perso(b), w.P(), 0, false);
    EXPECT_DOUBLE_EQ(maison.Argent, 40);
    EXPECT_DOUBLE_EQ(w.Perso(b).Definir_Argent(), 10);
    EXPECT_EQ(w.nombres->nombres.size(), 1u);
    // The effect is added even for a score of 0, so there are now two. Only the floating number
    // depends on an amount.
    EXPECT_EQ(w.m.Etat().Effets.Count(), 2);
}

}  // namespace

namespace {

// The houses of test worlds are laid and finished as the game lays and finishes them: a hut keeps
// its type's stock room and sells, a temple serves, a market joins its fief's lists, a palace gives
// its object. A house with only a size and a life (no roles) fails every row.
TEST(MondeTestMaison, AHouseOfTheTestWorldHasItsTypesRoles) {
    struct Cas {
        int16_t type;
        int16_t niveau;
        bool magasin;
        // As the rows show, 0 is no service, 1 the temple's revival and 2 the hunters' bounty.
        int16_t service;
        double maxStock;
        bool marche;
    };
    // Stock room: the type's (woodcutter 100, temple and hunters 5, market none) scaled by the owner's
    // level over the beginner's level 10.
    for (const Cas c : {Cas{kBucheron, 10, true, 0, 100, false}, Cas{kBucheron, 25, true, 0, 250, false},
                        Cas{kTemple, 10, false, 1, 5, false}, Cas{kChasseurs, 20, false, 2, 10, false},
                        Cas{kMarche, 10, false, 0, 0, true}}) {
        SCOPED_TRACE(c.type);
        Monde w;
        // Set before the house is made, because the stock room is worked out at laying: 100 × 25 /
        // 10 = 250 for the woodcutter, 5 × 20 / 10 = 10 for the hunters.
        w.Perso(w.a).Definir_Niveau_CompetenceSpeciales(0, c.niveau);
        auto& maison = w.m.Maison(w.a, c.type, 200, 100);
        EXPECT_TRUE(maison.Construit);
        EXPECT_EQ(maison.Vie, maison.MaxVie);
        EXPECT_EQ(maison.Magasin, c.magasin);
        EXPECT_EQ(maison.Service, c.service);
        EXPECT_DOUBLE_EQ(maison.MaxStock, c.maxStock);
        EXPECT_EQ(maison.EntreePositionY, w.P().Batiment_EntreePositionY(c.type));
        const auto& marches = w.m.Etat().Fiefs(0).Marches;
        bool liste = false;
        // The list is read from 1 to Count() and holds house numbers, which are their owners'
        // numbers, so the search is for w.a.
        for (int32_t k = 1; k <= marches.Count(); ++k) liste = liste || marches(k) == w.a;
        EXPECT_EQ(liste, c.marche);
    }
}

TEST(MondeTestMaison, AFinishedPalaceGivesItsObjectToItsOwner) {
    Monde w;
    w.m.Maison(w.a, kPalais, 200, 100);
    // Makes sure the rules name an object for the palace, so that the next check is not made with
    // a negative number.
    ASSERT_GE(w.P().Batiment_GainObjet(kPalais), 0);
    EXPECT_TRUE(w.Perso(w.a).Objet_Posseder(w.P().Batiment_GainObjet(kPalais)));
}

}  // namespace
