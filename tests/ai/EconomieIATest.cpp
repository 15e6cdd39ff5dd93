// The economy of house owners: the needs of a character with a plan, the trading visit at the castle,
// the emperor title, the castle's repair, the surplus sale and the work at home.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MondeIA.h"
#include "MondePlans.h"
#include "SimulationTest.h"
#include "base/Hasard.h"
#include "characters/ActionsPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/NombresFlottants.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuBatiment.h"

namespace {

constexpr int16_t kCueilleurEconomieIA = 2;   // shop of food (resource 2)
constexpr int16_t kMenuiserieEconomieIA = 4;  // workshop
constexpr int16_t kNourritureEconomieIA = 2;
constexpr int16_t kBucheronEconomieIA = 0;    // shop of wood (resource 0)
constexpr int16_t kScierieEconomieIA = 7;     // shop of planks, raw material wood
constexpr int16_t kChasseursEconomieIA = 11;  // service 2
constexpr int16_t kBoisEconomieIA = 0;
constexpr int16_t kTempleEconomieIA = 5;      // service 1 (revival)
constexpr int16_t kPlanchesEconomieIA = 5;
constexpr int16_t kMarcheEconomieIA = 10;     // a market

// One AI tick of a world whose character follows a plan whose step works its house (a food shop at
// (400, 400)): the work routine decides as the game's villagers do. Answers the rules it took.
std::vector<std::string> TickTravail(MondePlans& w, const ClsJeuPerso& a) {
    SimulationTest sim(w.e);
    sim.IA = true;
    sim.Tick();
    auto regles = w.Regles(a.Numero);
    EXPECT_NE(std::find(regles.begin(), regles.end(), "plan.travailler"), regles.end()) << testing::PrintToString(regles);
    return regles;
}
bool A_Pris(const std::vector<std::string>& regles, const std::string& r) {
    return std::find(regles.begin(), regles.end(), r) != regles.end();
}

// A castle of fief f standing at (x, y) with the given life.
void Chateau(MondeIA& w, int32_t f, double vie, int32_t maxVie, int32_t x = 600, int32_t y = 600) {
    auto& ch = w.e.Chateaux(f);
    ch.MaxVie = maxVie;
    ch.Vie = vie;
    ch.PositionX = x;
    ch.PositionY = y;
}

TEST(EconomieIA, AHungryVillagerInAFoodShopBuysFiveUnits) {
    MondeIA w;
    auto& a = w.Perso(100, 100, 0);
    auto& b = w.Perso(300, 300, 0);
    auto& boutique = w.m.Maison(b.Numero, kCueilleurEconomieIA, 200, 200);
    boutique.Definir_Stock(20);
    a.IA_Manger = true;
    a.Definir_Argent(1000);
    a.DansUneMaison = true;
    a.IndiceMaison = b.Numero;
    w.e.AffDegats = std::make_unique<ostra::NombresFlottantsEnregistreur>();  // the bargain shows a number
    w.Demarrer();
    ModIA::Besoins_Plan(a.Numero);
    EXPECT_EQ(a.Definir_ressources(kNourritureEconomieIA), 5);
    EXPECT_EQ(boutique.Definir_Stock(), 15);
    EXPECT_LT(a.Definir_Argent(), 1000);
    EXPECT_EQ(w.Regles(a.Numero), (std::vector<std::string>{"besoin.plan.acheter_nourriture"}));
}

TEST(EconomieIA, AWoundedVillagerGoesToAFoodShopUnlessPoor) {
    for (const bool pauvre : {false, true}) {
        SCOPED_TRACE(pauvre);
        MondeIA w;
        auto& a = w.Perso(100, 100, 0);
        auto& b = w.Perso(300, 300, 0);
        auto& boutique = w.m.Maison(b.Numero, kCueilleurEconomieIA, 150, 100);
        boutique.Definir_Stock(20);
        a.IA_Manger = true;
        a.Definir_Argent(pauvre ? 299 : 300);  // poor below 300 at epoch 0
        a.Definir_Vie(a.Definir_MaxVie() - 1);
        w.Demarrer();
        w.e.IA.FenetreRecherche = 5;
        ModIA::Besoins_Plan(a.Numero);
        const auto regles = w.Regles(a.Numero);
        ASSERT_FALSE(regles.empty());
        EXPECT_EQ(regles.front(), pauvre ? "besoin.plan.vie.recolter" : "besoin.plan.vie.fournisseur");
        if (!pauvre) {
            EXPECT_EQ(a.Action, ActionsPerso::VisiterMaison);
        }
    }
}

TEST(EconomieIA, TheCastleRepairGivesTheMissingShareOfMoney) {
    struct Cas {
        double argent;
        double reste;
    };
    // 80 % of its life: 1000 − 800 + 1 = 201 given; with nothing, the 1 offered is capped to nothing.
    for (const auto& c : {Cas{1000, 799}, Cas{0, 0}}) {
        SCOPED_TRACE(c.argent);
        MondeIA w;
        auto& a = w.Perso(100, 100, 0);
        Chateau(w, 0, 800, 1000);
        a.Definir_Argent(c.argent);
        w.Demarrer();
        const double tresor = w.e.Fiefs(0).Argent;
        ModIA::Reparer_Chateau(a.Numero);
        EXPECT_DOUBLE_EQ(a.Definir_Argent(), c.reste);
        EXPECT_DOUBLE_EQ(w.e.Fiefs(0).Argent - tresor, c.argent - c.reste);
    }
}

TEST(EconomieIA, TheEmperorTitleIsBoughtWhenRichEnough) {
    struct Cas {
        double ecart;       // money minus the price
        double bois;        // wood carried (sold at 2 a unit)
        bool empereur;
        bool boisVendu;
    };
    const Cas cas[] = {
        {0, 0, true, false},      // exactly the price
        {-1, 0, false, false},    // one short, nothing to sell: nothing sold
        {-10, 4, false, false},   // 8 of wood cannot close a gap of 10: nothing sold
        {-10, 6, true, true},     // 12 of wood: sold, then the title in the same visit
        {-10, 5, true, true},     // 10 of wood, worth exactly the gap: sold, then the title
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.ecart << " " << c.bois);
        MondeIA w;
        auto& a = w.Perso(100, 100, 0);
        Chateau(w, 0, 1000, 1000);
        auto& fief = w.e.Fiefs(0);
        fief.Empereur = -1;
        const double prix = fief.Empereur_Prix(w.m.Parametres());
        ASSERT_GT(prix, 100);
        a.Definir_Argent(prix + c.ecart);
        a.Definir_ressources(0, c.bois);
        ASSERT_EQ(a.Definir_ressources(0), c.bois);
        w.Demarrer();
        ModIA::Acheter_Titre_Empereur(a.Numero);
        EXPECT_EQ(fief.Empereur, c.empereur ? a.Numero : -1);
        EXPECT_EQ(a.Definir_ressources(0) == 0 && c.bois > 0, c.boisVendu);
        if (c.empereur) {
            EXPECT_DOUBLE_EQ(a.Definir_Argent(), c.ecart + 2 * c.bois);
        }
    }
}

// In a market, at the AI tick: the title waits while the fief's castle lies fallen, whatever the money
// carried (a market is no castle, and a fief without its castle has no crown to sell).
TEST(EconomieIA, ATraderInAMarketBuysTheTitleOnlyWhileItsCastleStands) {
    for (const bool debout : {true, false}) {
        SCOPED_TRACE(debout);
        MondePlans w;
        w.Plan("Essai.ia", "Batiment_Cueilleur\nTravailler");
        w.Charger();
        w.Chateau(w.f0, 600, 600).Vie = debout ? 1000 : 0;
        auto& a = w.Suiveur(100, 100, "Essai.ia");
        auto& b = w.Perso(900, 900, 0);
        w.m.Maison(a.Numero, kCueilleurEconomieIA, 400, 400);
        ASSERT_NE(w.m.Maison(b.Numero, kMarcheEconomieIA, 800, 800).Marche, 0);
        auto& fief = w.e.Fiefs(0);
        fief.Empereur = -1;
        const double prix = fief.Empereur_Prix(w.m.Parametres());
        a.Definir_Argent(prix + 1000);
        a.DansUneMaison = true;
        a.IndiceMaison = b.Numero;
        w.Demarrer();
        w.e.IA.TacheFaite[static_cast<size_t>(a.Numero)] = 1;
        const auto regles = TickTravail(w, a);
        EXPECT_TRUE(A_Pris(regles, "ouvrier.commerce")) << testing::PrintToString(regles);
        EXPECT_EQ(A_Pris(regles, "commerce.empereur"), debout);
        EXPECT_EQ(fief.Empereur, debout ? a.Numero : -1);
        EXPECT_EQ(a.Empereur, debout);
        // The price is paid from the purse (the later purchases of the visit spend a little more).
        if (debout) {
            EXPECT_LE(a.Definir_Argent(), 1000);
        } else {
            EXPECT_GT(a.Definir_Argent(), 1000);
        }
    }
}

TEST(EconomieIA, AShopKeeperSellsItsProductAtTheCastleOnlyWhenItsShopIsNearlyFull) {
    for (const double stock : {99.0, 98.0}) {
        SCOPED_TRACE(stock);
        MondeIA w;
        auto& a = w.Perso(100, 100, 0);
        auto& maison = w.m.Maison(a.Numero, kCueilleurEconomieIA, 200, 200);
        ASSERT_EQ(maison.MaxStock, 100);
        maison.Definir_Stock(stock);
        Chateau(w, 0, 1000, 1000);
        w.e.Fiefs(0).Empereur = 0;  // no title to buy
        a.Definir_Argent(5000);
        a.Definir_ressources(kNourritureEconomieIA, 10);
        a.DansSonChateau = true;
        w.Demarrer();
        const double stockFief = w.e.Fiefs(0).Definir_ressources(kNourritureEconomieIA);
        ModIA::Commercer_Chateau(a.Numero);
        const bool vendu = stock == 99.0;
        EXPECT_EQ(a.Definir_ressources(kNourritureEconomieIA), vendu ? 0 : 10);
        EXPECT_EQ(w.e.Fiefs(0).Definir_ressources(kNourritureEconomieIA) - stockFief, vendu ? 10 : 0);
        EXPECT_EQ(w.e.IA.TacheFaite[static_cast<size_t>(a.Numero)], 1);
    }
}

TEST(EconomieIA, AShopKeeperAtHomeDepositsHalfItsProductThenLeavesToSell) {
    MondeIA w;
    auto& a = w.Perso(200, 200, 0);
    auto& maison = w.m.Maison(a.Numero, kCueilleurEconomieIA, 200, 200);
    maison.Definir_Stock(0);
    maison.Argent = 5;
    Chateau(w, 0, 1000, 1000);
    a.Definir_Argent(1000);
    a.Definir_ressources(kNourritureEconomieIA, 6);
    a.DansSaMaison = true;
    a.IndiceMaison = a.Numero;
    w.Demarrer();
    ModIA::Routine_Ouvrier(a.Numero);
    EXPECT_EQ(maison.Definir_Stock(), 3);
    EXPECT_EQ(a.Definir_ressources(kNourritureEconomieIA), 3);
    EXPECT_EQ(maison.Argent, 0);
    EXPECT_EQ(a.Definir_Argent(), 1005);
    EXPECT_EQ(a.Action, ActionsPerso::RentrerChateau);
    EXPECT_EQ(w.Regles(a.Numero),
              (std::vector<std::string>{"ouvrier.travail", "travail.deposer", "travail.partir"}));
}

// A keeper leaving its shop to sell goes to the nearer of its fief's castle and market, the castle
// only while it stands: a fallen castle next door sends it to the market across the map, where it
// sells (a fallen castle would hold it idle and stall the fief's trade).
TEST(EconomieIA, AKeeperLeavingToSellPassesItsFallenCastleForTheMarket) {
    for (const bool debout : {true, false}) {
        SCOPED_TRACE(debout);
        MondeIA w;
        auto& a = w.Perso(200, 200, 0);
        auto& b = w.Perso(1000, 800, 0);
        auto& maison = w.m.Maison(a.Numero, kCueilleurEconomieIA, 200, 200);
        auto& marche = w.m.Maison(b.Numero, kMarcheEconomieIA, 1000, 800);
        ASSERT_NE(marche.Marche, 0);
        ASSERT_EQ(w.e.Fiefs(0).Marches.Count(), 1);
        maison.Definir_Stock(0);
        Chateau(w, 0, debout ? 1000 : 0, 1000, 300, 300);
        a.Definir_Argent(1000);
        a.Definir_ressources(kNourritureEconomieIA, 6);
        a.DansSaMaison = true;
        a.IndiceMaison = a.Numero;
        w.Demarrer();
        ModIA::Routine_Ouvrier(a.Numero);
        ASSERT_EQ(w.Regles(a.Numero), (std::vector<std::string>{"ouvrier.travail", "travail.deposer", "travail.partir"}));
        if (debout) {
            EXPECT_EQ(a.Action, ActionsPerso::RentrerChateau);
        } else {
            EXPECT_EQ(a.Action, ActionsPerso::VisiterMaison);
            EXPECT_EQ(a.IndiceMaison, b.Numero);
        }
    }
}

// A keeper carrying more than one unit of its shop's product takes it home; with a single unit it
// leaves to sell it instead (here at its standing castle).
TEST(EconomieIA, AShopKeeperTakesItsProductHomeOnlyWithMoreThanOneUnit) {
    for (const double porte : {1.0, 2.0}) {
        SCOPED_TRACE(porte);
        MondeIA w;
        auto& a = w.Perso(100, 100, 0);
        auto& maison = w.m.Maison(a.Numero, kCueilleurEconomieIA, 400, 400);
        maison.Definir_Stock(0);
        Chateau(w, 0, 1000, 1000);
        a.Definir_Argent(1000);
        a.Definir_ressources(kNourritureEconomieIA, porte);
        w.Demarrer();
        ModIA::Routine_Ouvrier(a.Numero);
        const bool rentre = porte > 1;
        EXPECT_EQ(w.Regles(a.Numero),
                  (std::vector<std::string>{rentre ? "ouvrier.produit.rentrer" : "ouvrier.voyage.marche"}));
        EXPECT_EQ(a.Action, rentre ? ActionsPerso::RentrerMaison : ActionsPerso::RentrerChateau);
        EXPECT_EQ(a.Definir_ressources(kNourritureEconomieIA), porte);
    }
}

// At the AI tick: a keeper with more than one unit of its product takes it home only while its shop's
// stock is below its maximum; with the stock full it goes to sell it.
TEST(EconomieIA, AKeepersProductGoesHomeOnlyWhileItsStockHasRoom) {
    struct Cas {
        double porte;
        double stock;  // of the maximum, 100
        bool rentre;
    };
    for (const Cas c : {Cas{2, 0, true}, Cas{2, 99, true}, Cas{2, 100, false}, Cas{1, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.porte << " " << c.stock);
        MondePlans w;
        w.Plan("Essai.ia", "Batiment_Cueilleur\nTravailler");
        w.Charger();
        w.Chateau(w.f0, 600, 600);
        auto& a = w.Suiveur(100, 100, "Essai.ia");
        auto& maison = w.m.Maison(a.Numero, kCueilleurEconomieIA, 400, 400);
        ASSERT_EQ(maison.MaxStock, 100);
        maison.Definir_Stock(c.stock);
        a.Definir_Argent(1000);
        a.Definir_ressources(kNourritureEconomieIA, c.porte);
        w.Demarrer();
        const auto regles = TickTravail(w, a);
        EXPECT_EQ(A_Pris(regles, "ouvrier.produit.rentrer"), c.rentre) << testing::PrintToString(regles);
        EXPECT_EQ(A_Pris(regles, "ouvrier.voyage.marche"), !c.rentre) << testing::PrintToString(regles);
        EXPECT_EQ(a.Action, c.rentre ? ActionsPerso::RentrerMaison : ActionsPerso::RentrerChateau);
        EXPECT_EQ(a.Definir_ressources(kNourritureEconomieIA), c.porte);
        EXPECT_EQ(maison.Definir_Stock(), c.stock);
    }
}

TEST(EconomieIA, APoorOwnerGoesHomeForTheCashAndAnIdleOneInAMarketTradesAgain) {
    MondeIA w;
    auto& a = w.Perso(100, 100, 0);
    auto& b = w.Perso(900, 900, 0);
    auto& maison = w.m.Maison(a.Numero, kCueilleurEconomieIA, 400, 400);
    maison.Argent = 5;
    a.Definir_Argent(10);
    w.Demarrer();
    ModIA::Routine_Ouvrier(a.Numero);
    EXPECT_EQ(w.Regles(a.Numero), (std::vector<std::string>{"ouvrier.pauvre.rentrer"}));
    EXPECT_EQ(a.Action, ActionsPerso::RentrerMaison);

    auto& marche = w.m.Maison(b.Numero, 10, 800, 800);
    ASSERT_NE(marche.Marche, 0);
    a.Action = ActionsPerso::Inactif;
    a.DansUneMaison = true;
    a.IndiceMaison = b.Numero;
    w.e.IA.TacheFaite[static_cast<size_t>(a.Numero)] = 1;
    for (int n = 0; n < 2; ++n) {
        ModIA::Routine_Ouvrier(a.Numero);
        const auto r = w.Regles(a.Numero);
        ASSERT_FALSE(r.empty());
        EXPECT_EQ(r.front(), "ouvrier.commerce");
    }
}

TEST(EconomieIA, TheSurplusSaleKeepsTwoOfCategoryZeroAndOneOfAnyOther) {
    MondeIA w;
    auto& a = w.Perso(100, 100, 0);
    const auto& P = w.m.Parametres();
    int16_t cat0 = -1, cat2 = -1, unique = -1;
    for (int16_t o = 0; o < P.NombreObjets; ++o) {
        if (P.Objet_UtilisationUnique(o)) {
            if (unique < 0) unique = o;
        } else if (P.Objet_Categorie(o) == 0 && cat0 < 0 && !P.Objet_Utilisable(o)) {
            cat0 = o;
        } else if (P.Objet_Categorie(o) == 2 && cat2 < 0 && !P.Objet_Utilisable(o)) {
            cat2 = o;
        }
    }
    ASSERT_GE(cat0, 0);
    ASSERT_GE(cat2, 0);
    ASSERT_GE(unique, 0);
    ASSERT_GE(a.Nombre_Objets_Inventaire(), 8);
    int16_t s = 0;
    for (int n = 0; n < 3; ++n) a.Objet_Inventaire_Charger(s++, cat0, P);
    for (int n = 0; n < 2; ++n) a.Objet_Inventaire_Charger(s++, cat2, P);
    for (int n = 0; n < 3; ++n) a.Objet_Inventaire_Charger(s++, unique, P);
    a.DansSonChateau = true;
    w.Demarrer();
    ModIA::Vendre_Surplus(a.Numero);
    EXPECT_EQ(a.Objet_NombreType(cat0), 2);
    EXPECT_EQ(a.Objet_NombreType(cat2), 1);
    EXPECT_EQ(a.Objet_NombreType(unique), 3);
    // Outside a castle or market nothing is sold.
    a.DansSonChateau = false;
    a.Objet_Inventaire_Charger(0, cat0, P);
    a.Objet_Inventaire_Charger(1, cat0, P);
    const int16_t avant = a.Objet_NombreType(cat0);
    ModIA::Vendre_Surplus(a.Numero);
    EXPECT_EQ(a.Objet_NombreType(cat0), avant);
}

TEST(EconomieIA, AWorkshopOwnerWithAFullStockTakesOneOutAndLeaves) {
    MondeIA w;
    auto& a = w.Perso(200, 200, 0);
    auto& maison = w.m.Maison(a.Numero, kMenuiserieEconomieIA, 200, 200);
    ASSERT_TRUE(maison.Fabrique);
    const auto& P = w.m.Parametres();
    ASSERT_GE(P.Batiment_NombreObjetsFabriques(kMenuiserieEconomieIA), 1);
    maison.Stock_Objets(0, maison.MaxStock);
    ASSERT_EQ(maison.Definir_Stock(), maison.MaxStock);
    Chateau(w, 0, 1000, 1000);
    a.Definir_Argent(1000);
    a.DansSaMaison = true;
    a.IndiceMaison = a.Numero;
    w.Demarrer();
    ModIA::Produire_Maison(a.Numero);
    EXPECT_EQ(maison.Stock_Objets(0), maison.MaxStock - 1);
    EXPECT_EQ(a.Objet_NombreType(P.Batiment_ObjetFabrique(kMenuiserieEconomieIA, 0)), 1);
    EXPECT_EQ(a.Action, ActionsPerso::RentrerChateau);
}

TEST(EconomieIA, AWorkshopWithNothingOfTheEpochDoesNotHang) {
    MondeIA w;
    auto& a = w.Perso(200, 200, 0);
    auto& maison = w.m.Maison(a.Numero, kMenuiserieEconomieIA, 200, 200);
    Chateau(w, 0, 1000, 1000);
    w.e.Fiefs(0).Epoque = -100;  // every object is of a later epoch
    w.e.Fiefs(0).Empereur = 0;   // no title to price at that epoch
    a.Definir_Argent(1000);
    a.DansSaMaison = true;
    w.Demarrer();
    ostra::Hasard::Scripter({0.5f});
    ModIA::Produire_Maison(a.Numero);
    EXPECT_EQ(w.e.IA.NumeroObjet, -1);
    EXPECT_EQ(a.Action, ActionsPerso::RentrerChateau);
    // At the castle with nothing it makes, and a workshop that holds nothing, it gives the workshop up.
    a.Action = ActionsPerso::Inactif;
    a.DansSaMaison = false;
    a.DansSonChateau = true;
    maison.Argent = 0;
    ASSERT_EQ(maison.Definir_Stock(), 0);
    ModIA::Commercer_Chateau(a.Numero);
    EXPECT_FALSE(maison.Visible());
}

// A workshop that sells nothing and holds no stock is given up at the castle only with an empty till:
// money in it keeps the workshop standing, and the money stays in the till (neither lost with the
// house nor paid to the owner).
TEST(EconomieIA, AWorkshopWithMoneyInItsTillIsNotGivenUp) {
    for (const double caisse : {0.0, 0.5, 25.0}) {
        SCOPED_TRACE(caisse);
        MondeIA w;
        auto& a = w.Perso(200, 200, 0);
        auto& maison = w.m.Maison(a.Numero, kMenuiserieEconomieIA, 200, 200);
        Chateau(w, 0, 1000, 1000);
        w.e.Fiefs(0).Empereur = 0;  // no title to buy
        a.Definir_Argent(0);        // poor: nothing bought either
        a.DansSonChateau = true;
        maison.Argent = caisse;
        ASSERT_EQ(maison.Definir_Stock(), 0);
        const double fief = w.e.Fiefs(0).Argent;
        w.Demarrer();
        ModIA::Commercer_Chateau(a.Numero);
        EXPECT_EQ(maison.Visible(), caisse > 0);
        EXPECT_DOUBLE_EQ(w.e.Fiefs(0).Argent, fief);
        // An empty till: the workshop is pulled down (what its owner gets back is the demolition's).
        if (caisse == 0) continue;
        EXPECT_DOUBLE_EQ(maison.Argent, caisse);
        EXPECT_DOUBLE_EQ(a.Definir_Argent(), 0);
    }
}

// A workshop owner in a team-mate's market sells its objects to the market owner's fief, not to the
// castle it visited before (its castle index still names that one).
TEST(EconomieIA, AWorkshopOwnerInAMarketSellsItsObjectsToTheMarketOwnersFief) {
    MondeIA w;
    const int32_t f2 = w.m.Fief();
    auto& a = w.Perso(200, 200, w.f0);
    w.m.Maison(a.Numero, kMenuiserieEconomieIA, 200, 200);
    auto& b = w.Perso(900, 900, w.f1);
    w.e.Fiefs(w.f1).NumeroEquipe = b.NumeroEquipe = a.NumeroEquipe;
    ASSERT_NE(w.m.Maison(b.Numero, kMarcheEconomieIA, 800, 800).Marche, 0);
    for (const int32_t f : {w.f0, w.f1, f2}) {
        Chateau(w, f, 1000, 1000, 100 + 300 * f, 600);
        w.e.Fiefs(f).Empereur = 0;  // no title to buy
    }
    const auto& P = w.m.Parametres();
    const int16_t objet = P.Batiment_ObjetFabrique(kMenuiserieEconomieIA, 0);
    double prix = 0;
    for (int16_t r = 0; r < P.NombreRessources; ++r) prix += P.Objet_PrixRessources(objet, r);
    ASSERT_GT(prix, 0) << "the object gives its fief no resources";
    ASSERT_TRUE(a.Objet_Ajouter_Inventaire(objet, P, false));
    a.Definir_Argent(1000);
    a.IndiceChateau = f2;  // the castle visited on the way
    a.DansUneMaison = true;
    a.IndiceMaison = b.Numero;
    w.Demarrer();
    const auto total = [&](int32_t f) {
        double t = 0;
        for (int16_t r = 0; r < P.NombreRessources; ++r) t += w.e.Fiefs(f).Definir_ressources(r);
        return t;
    };
    const double avant[3] = {total(w.f0), total(w.f1), total(f2)};
    ModIA::Commercer_Chateau(a.Numero);
    EXPECT_EQ(a.Objet_NombreType(objet), 0);
    EXPECT_DOUBLE_EQ(total(w.f1) - avant[1], prix);
    EXPECT_DOUBLE_EQ(total(w.f0), avant[0]);
    EXPECT_DOUBLE_EQ(total(f2), avant[2]);
}

TEST(EconomieIA, AWorkshopOwnerWithRoomAndIngredientsStartsMaking) {
    MondeIA w;
    auto& a = w.Perso(200, 200, 0);
    auto& maison = w.m.Maison(a.Numero, kMenuiserieEconomieIA, 200, 200);
    const auto& P = w.m.Parametres();
    Chateau(w, 0, 1000, 1000);
    a.Definir_Argent(1000);
    a.Definir_ressources(kBoisEconomieIA, a.Definir_MaxRessources(kBoisEconomieIA));
    ASSERT_TRUE(a.PeutConstruire_Objet(0, maison, P));
    a.DansSaMaison = true;
    a.IndiceMaison = a.Numero;
    w.Demarrer();
    // The draw names the last object; none is in stock, so the first one it can make replaces it.
    ostra::Hasard::Scripter({0.999f});
    ModIA::Produire_Maison(a.Numero);
    EXPECT_EQ(w.e.IA.NumeroObjet, 0);
    EXPECT_EQ(a.Action, 500);
    EXPECT_EQ(w.Regles(a.Numero), (std::vector<std::string>{"travail.fabriquer"}));
}

TEST(EconomieIA, ErrandsAtAnotherHouse) {
    struct Cas {
        const char* nom;
        int16_t maison;       // the owner's house type
        int16_t visitee;      // the visited house's type
        float tirage;
        const char* regle;
        double bois;          // wood carried afterwards (-1: not checked)
    };
    const Cas cas[] = {
        // The shop sells the raw material of the owner's house: as much as it can carry.
        {"matiere", kScierieEconomieIA, kBucheronEconomieIA, 0.0f, "ouvrier.course.matiere", -2},
        // Any other shop: Int(0.95 × 10) = 9 units, Int(0.05 × 10) = 0.
        {"magasin", kCueilleurEconomieIA, kBucheronEconomieIA, 0.95f, "ouvrier.course.magasin", 9},
        {"magasin_rien", kCueilleurEconomieIA, kBucheronEconomieIA, 0.05f, "ouvrier.course.magasin", 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        MondeIA w;
        auto& a = w.Perso(100, 100, 0);
        auto& b = w.Perso(300, 300, 0);
        w.m.Maison(a.Numero, c.maison, 500, 500);
        auto& visitee = w.m.Maison(b.Numero, c.visitee, 100, 100);
        visitee.Definir_Stock(50);
        w.e.AffDegats = std::make_unique<ostra::NombresFlottantsEnregistreur>();
        a.Definir_Argent(1000);
        a.DansUneMaison = true;
        a.IndiceMaison = b.Numero;
        w.Demarrer();
        ostra::Hasard::Scripter({c.tirage, 0.5f, 0.5f, 0.5f});
        ModIA::Routine_Ouvrier(a.Numero);
        EXPECT_EQ(w.Regles(a.Numero), (std::vector<std::string>{c.regle}));
        const double attendu = c.bois == -2 ? a.Definir_MaxRessources(kBoisEconomieIA) : c.bois;
        EXPECT_EQ(a.Definir_ressources(kBoisEconomieIA), attendu);
        EXPECT_EQ(w.e.IA.TacheFaite[static_cast<size_t>(a.Numero)], 1);
    }
}

TEST(EconomieIA, ABountyKeeperWithLifeToRecoverDoesNothing) {
    MondeIA w;
    auto& a = w.Perso(100, 100, 0);
    auto& maison = w.m.Maison(a.Numero, kChasseursEconomieIA, 500, 500);
    ASSERT_EQ(maison.Service, 2);
    a.Definir_Argent(1000);
    a.Vie = a.Definir_MaxVie() - 5;
    a.RecuperationVie = 2;  // pending: life to recover
    w.Demarrer();
    ModIA::Routine_Ouvrier(a.Numero);
    EXPECT_EQ(w.Regles(a.Numero), (std::vector<std::string>{"ouvrier.prime.soins"}));
    EXPECT_EQ(a.Action, ActionsPerso::Inactif);
}

TEST(EconomieIA, ASawmillKeeperWithoutWoodGoesToGatherIt) {
    for (const bool occupe : {false, true}) {
        SCOPED_TRACE(occupe);
        MondeIA w;
        auto& a = w.Perso(100, 100, 0);
        w.m.Maison(a.Numero, kScierieEconomieIA, 500, 500);
        w.m.Gisement(0, 200, 200);
        if (occupe) a.Action = ActionsPerso::RentrerMaison;
        w.Demarrer();
        ModIA::Approvisionner_Atelier(a.Numero);
        EXPECT_EQ(a.Action, occupe ? ActionsPerso::RentrerMaison : ActionsPerso::AllerRessource);
    }
}

// The temple's raw material made planks, which no deposit gives: its keeper looks for a plank shop only
// with more than 1 money.
TEST(EconomieIA, AKeeperBuysItsRawMaterialFromASupplierOnlyWithMoreThanOneMoney) {
    const auto planches = [](DossierTest& d) {
        std::string s = d.Lire("Donnees/Francais/Services.ini");
        const auto pos = s.find("TypeMatierePremiere=4");
        ASSERT_NE(pos, std::string::npos);
        s.replace(pos, 21, "TypeMatierePremiere=5");
        d.Ecrire("Donnees/Francais/Services.ini", s);
    };
    for (const double argent : {1.0, 2.0}) {
        SCOPED_TRACE(argent);
        MondeIA w(planches);
        auto& a = w.Perso(100, 100, 0);
        auto& b = w.Perso(300, 300, 0);
        w.m.Maison(a.Numero, kTempleEconomieIA, 500, 500);
        auto& scierie = w.m.Maison(b.Numero, kScierieEconomieIA, 200, 200);
        scierie.Definir_Stock(20);
        ASSERT_EQ(w.m.Parametres().Batiment_TypeMatierePremiere(kTempleEconomieIA), kPlanchesEconomieIA);
        ASSERT_FALSE(w.m.Parametres().Ressources_Recoltable(kPlanchesEconomieIA));
        a.Definir_Argent(argent);
        w.Demarrer();
        w.e.IA.FenetreRecherche = 5;
        ModIA::Approvisionner_Atelier(a.Numero);
        const bool va = argent > 1;
        EXPECT_EQ(w.Regles(a.Numero), va ? std::vector<std::string>{"atelier.fournisseur"} : std::vector<std::string>{});
        EXPECT_EQ(a.Action, va ? ActionsPerso::VisiterMaison : ActionsPerso::Inactif);
    }
}

}  // namespace
