// Money, the selection and trade: the bounds of money, taking and cancelling a selection, gifts, dropping
// on the ground, buying from a house, taking its stock, depositing into it, selling to a castle, and the
// level, treasure score and trade of a character. Nothing given, bought or cancelled may be lost.
//
// Rules used: the default data, with the default workshops made plain houses and two workshops of our
// own: "AtelierTest" making, in this order, a dagger (price 10, resources 2 of resource 0, skill 0), a
// stackable potion (price 20, stacks by 3, skill 1), a shield (price 4, skill 2) and a helmet (price 6,
// skill 3); "AtelierVide" making nothing. Also a seal that cannot leave its bearer (price 50) and a
// pebble no one makes (price 1). Buying coefficient 1.5; 12 inventory slots; resource 0 sells at 2.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MondeTest.h"
#include "SimulationTest.h"
#include "base/Erreurs.h"
#include "characters/ClsJeuCommentaires.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/NombresFlottants.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuRessources.h"
#include "world/state/ClsJeuTresors.h"

namespace {

constexpr int16_t kDague = 43;
constexpr int16_t kPotion = 44;
constexpr int16_t kBouclierEchanges = 45;
constexpr int16_t kCasqueEchanges = 46;
constexpr int16_t kSceauEchanges = 47;
constexpr int16_t kCaillou = 48;
constexpr int32_t kBoisEchanges = 0;

std::string SansLigne(std::string texte, const std::string& ligne) {
    size_t pos = texte.find(ligne);
    while (pos != std::string::npos) {
        texte.erase(pos, ligne.size());
        pos = texte.find(ligne, pos);
    }
    return texte;
}

void PreparerEchanges(DossierTest& d) {
    std::string batiments = SansLigne(d.Lire("Donnees/Parametres_Batiments.ini"), "\nFabrique=1");
    batiments +=
        "\n[Batiment_AtelierTest]\nNom=Atelier d'essai\nMetierM=Artisan\nMetierF=Artisane\nNoEpoque=1\n"
        "MaxVie=100\nFabrique=1\nMaxStock=10\nLargeur=65\nHauteur=32\nNombreEtapeFabrication=1\nNombreEtapeAnimation=1\n"
        "\n[Batiment_AtelierVide]\nNom=Atelier vide\nMetierM=Oisif\nMetierF=Oisive\nNoEpoque=1\n"
        "MaxVie=100\nFabrique=1\nMaxStock=10\nLargeur=64\nHauteur=32\nNombreEtapeFabrication=1\nNombreEtapeAnimation=1\n";
    d.Ecrire("Donnees/Parametres_Batiments.ini", batiments);
    std::string objets = d.Lire("Donnees/Parametres_Objets.ini");
    objets +=
        "\n[Objet_44]\nNom=Dague d'essai\nCategorie=0\nCompetence=1\nPrixVente=10\nPrixRessources(1)=2\n"
        "FabricationBatiment=AtelierTest\n"
        "\n[Objet_45]\nNom=Potion d'essai\nCategorie=0\nCompetence=2\nPrixVente=20\nSuperposable=3\n"
        "FabricationBatiment=AtelierTest\n"
        "\n[Objet_46]\nNom=Bouclier d'essai\nCategorie=0\nCompetence=3\nPrixVente=4\nFabricationBatiment=AtelierTest\n"
        "\n[Objet_47]\nNom=Casque d'essai\nCategorie=2\nCompetence=4\nPrixVente=6\nFabricationBatiment=AtelierTest\n"
        "\n[Objet_48]\nNom=Sceau d'essai\nCategorie=3\nCompetence=1\nPrixVente=50\nInseparable=1\n"
        "\n[Objet_49]\nNom=Caillou\nCategorie=0\nCompetence=1\nPrixVente=1\n";
    d.Ecrire("Donnees/Parametres_Objets.ini", objets);
}

struct EchangesTest : testing::Test {
    MondeTest m{20, 15, PreparerEchanges};
    ClsJeuParam& r = m.Parametres();
    int32_t f = m.Fief();
    int32_t a = m.Perso(0, 64, 64, f);
    int32_t b = m.Perso(0, 200, 64, f);
    ClsJeuPerso& p = m.Etat().Persos(a);
    ClsJeuPerso& q = m.Etat().Persos(b);
    ostra::NombresFlottantsEnregistreur* nombres = nullptr;

    void SetUp() override {
        auto enregistreur = std::make_unique<ostra::NombresFlottantsEnregistreur>();
        nombres = enregistreur.get();
        m.Etat().AffDegats = std::move(enregistreur);
        for (ClsJeuPerso* x : {&p, &q}) {
            x->IA_Equiper = false;
            x->Definir_MaxRessources(kBoisEchanges, 20);
        }
    }

    auto& Tresors() { return m.Etat().Tresors; }
    void RemplirInventaire(ClsJeuPerso& x, int16_t objet = kBouclierEchanges) {
        for (int16_t i = 0; i < x.Nombre_Objets_Inventaire(); ++i) x.Objet_Inventaire_Charger(i, objet, r);
    }
    // House of character q: the test workshop at (300, 100), standing, with room for 10 objects.
    ClsJeuBatiment& Atelier() {
        const auto type = r.Batiment_Numero("AtelierTest");
        auto& maison = m.Maison(b, type, 300, 100);
        maison.Definir_TypeBatiment(type);
        maison.MaxStock = 10;
        return maison;
    }
};

// ---- Money and the selection.

TEST_F(EchangesTest, MoneyStaysWithinItsBounds) {
    p.Definir_Argent(10000000.5);
    EXPECT_EQ(p.Definir_Argent(), 10000000);
    p.Definir_Argent(-5);
    EXPECT_EQ(p.Definir_Argent(), 0);
    p.Definir_Argent(10000000);
    EXPECT_EQ(p.Definir_Argent(), 10000000);
    EXPECT_EQ(p.Definir_ressources(-1), 0);
}

TEST_F(EchangesTest, TakingMoneyRoundsAndIsVerifiedAgainstWhatIsCarried) {
    struct Cas {
        double argent, deja, quantite;
        bool maximum;
        double pris, verifie;
    } cas[] = {
        {10.5, 0, 0, true, 10, 10},        // halves to even
        {11.5, 0, 0, true, 12, 11.5},      // more than carried until verified
        {50, 5, 10, false, 15, 15},        // added to the selection
        {50, 45, 10, false, 50, 50},       // at most what is carried
        {50, 0, 0.6, false, 0, 0},         // below one coin: unchanged
        {0.8, 0, 0, true, 1, 0.8},         // 0.8 rounds to one coin, lowered by the verification
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.argent);
        p.Definir_Argent(c.argent);
        p.ArgentSelectionne = c.deja;
        p.Argent_Prendre(c.quantite, c.maximum);
        EXPECT_EQ(p.ArgentSelectionne, c.pris);
        p.Ressources_Verifications();
        EXPECT_EQ(p.ArgentSelectionne, c.verifie);
        EXPECT_EQ(p.Definir_ObjetSelectionne(), c.verifie > 0);
    }
}

TEST_F(EchangesTest, TakingResourcesInWholeUnits) {
    p.Definir_ressources(kBoisEchanges, 0.6);
    p.Ressources_Prendre(kBoisEchanges, 0.6, false, false);
    EXPECT_EQ(p.Definir_RessourcesSelectionnes(kBoisEchanges), 0);
    EXPECT_FALSE(p.RessourceSelectionne);
    EXPECT_FALSE(p.Definir_ObjetSelectionne());

    p.Definir_ressources(kBoisEchanges, 2.6);
    p.Ressources_Prendre(kBoisEchanges, 0, true, false);
    EXPECT_EQ(p.Definir_RessourcesSelectionnes(kBoisEchanges), 3);
    EXPECT_TRUE(p.Definir_ObjetSelectionne());
    p.Ressources_Verifications();
    EXPECT_DOUBLE_EQ(p.Definir_RessourcesSelectionnes(kBoisEchanges), 2.6);

    // Taking back out, then below one unit carried the selection goes.
    p.Ressources_Prendre(kBoisEchanges, 1, false, true);
    EXPECT_DOUBLE_EQ(p.Definir_RessourcesSelectionnes(kBoisEchanges), 1.6);
    p.Ressources_Prendre(kBoisEchanges, 0, true, true);
    EXPECT_EQ(p.Definir_RessourcesSelectionnes(kBoisEchanges), 0);
    EXPECT_FALSE(p.RessourceSelectionne);
    p.Ressources_Prendre(kBoisEchanges, 2, false, false);
    p.Definir_ressources(kBoisEchanges, 0.5);
    p.Ressources_Verifications();
    EXPECT_EQ(p.Definir_RessourcesSelectionnes(kBoisEchanges), 0);
    EXPECT_FALSE(p.RessourceSelectionne);

    // Outside the table nothing is taken.
    p.Ressources_Prendre(-1, 5, false, false);
    p.Ressources_Prendre(r.NombreRessources, 5, false, false);
    EXPECT_FALSE(p.RessourceSelectionne);
}

TEST_F(EchangesTest, TakingEverythingSelectsEveryResourceCarried) {
    ASSERT_GE(r.NombreRessources, 2);
    p.Definir_MaxRessources(1, 20);
    p.Definir_ressources(kBoisEchanges, 4.4);
    p.Definir_ressources(1, 7);
    p.Ressources_Prendre_Tout();
    EXPECT_EQ(p.Definir_RessourcesSelectionnes(kBoisEchanges), 4);
    EXPECT_EQ(p.Definir_RessourcesSelectionnes(1), 7);
    EXPECT_TRUE(p.RessourceSelectionne);
}

TEST_F(EchangesTest, CancellingPutsTheObjectBackAndClearsEverything) {
    p.Objet_Inventaire_Charger(0, kPotion, r);
    p.Definir_Argent(30);
    p.Definir_ressources(kBoisEchanges, 5);
    p.Argent_Prendre(20, false);
    p.Ressources_Prendre(kBoisEchanges, 5, false, false);
    p.ObjetSelectionne = kPotion;
    ASSERT_TRUE(p.Definir_ObjetSelectionne());
    p.Definir_ObjetSelectionne(true);  // does nothing
    EXPECT_EQ(p.ObjetSelectionne, kPotion);

    p.Definir_ObjetSelectionne(false);
    EXPECT_FALSE(p.Definir_ObjetSelectionne());
    EXPECT_EQ(p.ArgentSelectionne, 0);
    EXPECT_EQ(p.Definir_RessourcesSelectionnes(kBoisEchanges), 0);
    EXPECT_EQ(p.ObjetSelectionne, -1);
    EXPECT_EQ(p.Objet_Inventaire_Nombre(0), 2);  // stacked on its own kind
    EXPECT_EQ(p.Definir_Argent(), 30);             // a selection is not a payment
    EXPECT_EQ(p.Definir_ressources(kBoisEchanges), 5);
    EXPECT_EQ(Tresors().Count(), 0);
}

TEST_F(EchangesTest, CancellingWithAFullInventoryPutsTheObjectOnTheGround) {
    RemplirInventaire(p);
    p.ObjetSelectionne = kDague;
    p.Definir_ObjetSelectionne(false);
    EXPECT_EQ(p.ObjetSelectionne, -1);
    ASSERT_EQ(Tresors().Count(), 1);
    EXPECT_EQ(Tresors()(1).X, 64);
    EXPECT_EQ(Tresors()(1).Y, 64);
    ASSERT_EQ(Tresors()(1).Nombre_Objets(), 1);
    EXPECT_EQ(Tresors()(1).Definir_Objet(1), kDague);

    // An object that cannot leave its bearer stays selected instead.
    p.ObjetSelectionne = kSceauEchanges;
    p.Definir_ObjetSelectionne(false);
    EXPECT_EQ(p.ObjetSelectionne, kSceauEchanges);
    EXPECT_EQ(Tresors().Count(), 1);
    EXPECT_EQ(Tresors()(1).Nombre_Objets(), 1);
}

// ---- Gifts.

TEST_F(EchangesTest, GivingHandsOverWhatTheReceiverCanHoldAndKeepsTheRest) {
    p.Definir_Argent(100);
    p.Definir_ressources(kBoisEchanges, 10);
    q.Definir_ressources(kBoisEchanges, 16);  // room for 4
    p.Argent_Prendre(60, false);
    p.Ressources_Prendre(kBoisEchanges, 10, false, false);
    p.Donner_Selection(q);
    EXPECT_EQ(q.Definir_Argent(), 60);
    EXPECT_EQ(p.Definir_Argent(), 40);
    EXPECT_EQ(q.Definir_ressources(kBoisEchanges), 20);
    EXPECT_EQ(p.Definir_ressources(kBoisEchanges), 6);
    EXPECT_FALSE(p.Definir_ObjetSelectionne());
}

TEST_F(EchangesTest, GivingMoneyBeyondTheReceiversBoundLeavesItWithTheGiver) {
    p.Definir_Argent(100);
    q.Definir_Argent(9999990);
    p.Argent_Prendre(50, false);
    p.Donner_Selection(q);
    EXPECT_EQ(q.Definir_Argent(), 10000000);
    EXPECT_EQ(p.Definir_Argent(), 90);
    // A receiver at the bound takes nothing.
    p.Argent_Prendre(0, true);
    p.Donner_Selection(q);
    EXPECT_EQ(p.Definir_Argent(), 90);
}

TEST_F(EchangesTest, GivingTheSameUnitsTwiceHandsOverWhatIsCarried) {
    p.Definir_ressources(kBoisEchanges, 5);
    p.Ressources_Prendre(kBoisEchanges, 5, false, false);
    p.Ressources_Prendre(kBoisEchanges, 5, false, false);
    EXPECT_EQ(p.Definir_RessourcesSelectionnes(kBoisEchanges), 10);
    p.Donner_Selection(q);
    EXPECT_EQ(q.Definir_ressources(kBoisEchanges), 5);
    EXPECT_EQ(p.Definir_ressources(kBoisEchanges), 0);
}

// The gift's hand-over, as the walk runs it when the giver reaches the receiver: the object set aside
// goes over when the receiver has room; otherwise the end of the gift puts it back with the giver.
TEST_F(EchangesTest, AnObjectTheReceiverCouldNotTakeComesBackToTheGiver) {
    for (const bool plein : {false, true}) {
        SCOPED_TRACE(plein);
        if (plein) RemplirInventaire(q);
        p.ObjetSelectionne = kDague;  // set aside, out of the inventory
        p.PositionX = q.PositionX;
        p.PositionY = q.PositionY;
        p.Action = ActionsPerso::AllerDonner;
        p.IndicePerso = q.Numero;
        auto& e = m.Etat();
        ClsJeuRessources ressource;
        ClsJeuBatiment maison, chateau;
        int16_t commentaire = -1;
        p.Deplacement2(ressource, q, maison, chateau, e.Fiefs(f), commentaire, *e.Commentaires, r);
        EXPECT_EQ(p.ObjetSelectionne, -1);
        EXPECT_EQ(p.Objet_NombreType(kDague), plein ? 1 : 0);
        EXPECT_EQ(q.Objet_NombreType(kDague), plein ? 0 : 1);
        EXPECT_EQ(p.Action, ActionsPerso::Inactif);
        p.Objet_Inventaire_Vider_Tout();
        q.Objet_Inventaire_Vider_Tout();
    }
}

// A whole gift on the simulation driver: the giver walks to the receiver and hands over its selection
// once; a receiver who dies on the way gets nothing and the giver stops.
TEST_F(EchangesTest, AGiftWalkHandsOverOnceOrStopsForADeadReceiver) {
    for (const bool meurt : {false, true}) {
        SCOPED_TRACE(meurt ? "receiver dies" : "receiver alive");
        MondeTest w{20, 15, PreparerEchanges};
        const int32_t fw = w.Fief();
        ClsJeuPerso& donneur = w.Etat().Persos(w.Perso(0, 64, 64, fw));
        ClsJeuPerso& receveur = w.Etat().Persos(w.Perso(0, 200, 64, fw));
        for (ClsJeuPerso* x : {&donneur, &receveur}) x->IA = false;
        donneur.Definir_Argent(100);
        receveur.Definir_Argent(0);
        donneur.Argent_Prendre(30, false);
        donneur.Aller_Donner(receveur.Numero);
        SimulationTest sim(w.Etat());
        sim.Executer(2);
        if (meurt) receveur.Vivant(false);
        sim.Executer(60);
        EXPECT_EQ(donneur.Action, ActionsPerso::Inactif);
        EXPECT_EQ(receveur.Definir_Argent(), meurt ? 0 : 30);
        EXPECT_EQ(donneur.Definir_Argent(), meurt ? 100 : 70);
    }
}

// ---- Dropping on the ground.

TEST_F(EchangesTest, DroppingMoneyMakesAPileAndMergesIt) {
    p.Definir_Argent(100);
    p.Argent_Prendre(40, false);
    p.Ressources_Deposer_Sol(-1);
    ASSERT_EQ(Tresors().Count(), 1);
    EXPECT_EQ(Tresors()(1).Definir_Argent(), 40);
    EXPECT_EQ(p.Definir_Argent(), 60);
    EXPECT_FALSE(p.Definir_ObjetSelectionne());

    // A second drop a few pixels away goes into the first pile.
    p.PositionX += 10;
    p.Definir_ressources(kBoisEchanges, 8);
    p.Argent_Prendre(10, false);
    p.Ressources_Prendre(kBoisEchanges, 3, false, false);
    p.Ressources_Deposer_Sol(-1);
    ASSERT_EQ(Tresors().Count(), 1);
    EXPECT_EQ(Tresors()(1).Definir_Argent(), 50);
    EXPECT_EQ(Tresors()(1).Definir_ressources(kBoisEchanges), 3);
    EXPECT_EQ(p.Definir_Argent(), 50);
    EXPECT_EQ(p.Definir_ressources(kBoisEchanges), 5);
}

TEST_F(EchangesTest, DroppingIntoAPileNumberThatNamesNoneMakesANewPile) {
    for (int32_t numero : {0, 7}) {
        SCOPED_TRACE(numero);
        p.PositionX += 500;  // far from any earlier pile
        p.Definir_Argent(20);
        p.Argent_Prendre(20, false);
        const int32_t avant = Tresors().Count();
        p.Ressources_Deposer_Sol(numero);
        ASSERT_EQ(Tresors().Count(), avant + 1);
        EXPECT_EQ(Tresors()(avant + 1).Definir_Argent(), 20);
        EXPECT_EQ(p.Definir_Argent(), 0);
    }
}

TEST_F(EchangesTest, DroppingAnObjectTakesItsSelectionAlong) {
    p.Objet_Inventaire_Charger(2, kPotion, r);
    p.Objet_Inventaire_Nombre(2, 2);
    p.Definir_Argent(30);
    p.Argent_Prendre(30, false);
    p.Objet_Deposer_Sol(2, true);
    EXPECT_EQ(p.Objet_Inventaire_Nombre(2), 1);
    ASSERT_EQ(Tresors().Count(), 1);
    EXPECT_EQ(Tresors()(1).Nombre_Objets(), 1);
    EXPECT_EQ(Tresors()(1).Definir_Objet(1), kPotion);
    EXPECT_EQ(Tresors()(1).Definir_Argent(), 30);
    EXPECT_EQ(p.Definir_Argent(), 0);

    // The selected object is dropped and unselected.
    p.ObjetSelectionne = kDague;
    p.Objet_Deposer_Sol(kDague, false);
    EXPECT_EQ(p.ObjetSelectionne, -1);
    ASSERT_EQ(Tresors().Count(), 1);  // merged into the pile at the same place
    EXPECT_EQ(Tresors()(1).Nombre_Objets(), 2);
    EXPECT_EQ(p.Objet_NombreType(kDague), 0);
}

TEST_F(EchangesTest, AnInseparableObjectStaysButTheSelectedMoneyGoesToARealPile) {
    p.Objet_Inventaire_Charger(0, kSceauEchanges, r);
    p.Definir_Argent(25);
    p.Argent_Prendre(25, false);
    p.Objet_Deposer_Sol(0, true);
    EXPECT_EQ(p.Objet_NombreType(kSceauEchanges), 1);
    ASSERT_EQ(Tresors().Count(), 1);
    EXPECT_EQ(Tresors()(1).Nombre_Objets(), 0);
    EXPECT_EQ(Tresors()(1).Definir_Argent(), 25);
    EXPECT_EQ(p.Definir_Argent(), 0);
}

// ---- Buying from a house and taking its stock.

TEST_F(EchangesTest, BuyingStopsAtTheFirstUnitThatCannotBePaid) {
    auto& maison = Atelier();
    ASSERT_EQ(r.Batiment_ObjetFabrique(maison.TypeBatiment, 0), kDague);
    maison.Stock_Objets(0, 5);
    p.Definir_Argent(30);  // the dagger costs 10 × 1.5 = 15 to a beginner bargainer
    const double experience = p.Definir_ExpSpeciales(3);
    p.Objet_Acheter_Maison(0, maison, r, 3);
    EXPECT_EQ(p.Objet_NombreType(kDague), 2);
    EXPECT_EQ(p.Definir_Argent(), 0);
    EXPECT_EQ(maison.Argent, 30);
    EXPECT_EQ(maison.Stock_Objets(0), 3);
    EXPECT_EQ(maison.Definir_Stock(), 3);
    ASSERT_EQ(nombres->nombres.size(), 2u);
    EXPECT_EQ(nombres->nombres[0].X, 300 + 32);  // 65 / 2 = 32.5, halves to even
    EXPECT_EQ(nombres->nombres[0].Y, 100);
    EXPECT_EQ(nombres->nombres[0].Score, "15");
    EXPECT_EQ(nombres->nombres[0].TypeDegat, 2);
    EXPECT_FALSE(nombres->nombres[0].Critique);
    EXPECT_GT(p.Definir_ExpSpeciales(3), experience);
}

TEST_F(EchangesTest, BuyingWithAFullInventoryOrAnEmptyStockCostsNothing) {
    auto& maison = Atelier();
    maison.Stock_Objets(0, 5);
    p.Definir_Argent(100);
    RemplirInventaire(p);
    p.Objet_Acheter_Maison(0, maison, r, 1);
    EXPECT_EQ(p.Definir_Argent(), 100);
    EXPECT_EQ(maison.Argent, 0);
    EXPECT_EQ(maison.Stock_Objets(0), 5);
    EXPECT_TRUE(nombres->nombres.empty());

    p.Objet_Inventaire_Vider_Tout();
    maison.Stock_Objets(1, 0.5);
    p.Objet_Acheter_Maison(1, maison, r, 1);
    EXPECT_EQ(p.Definir_Argent(), 100);
    EXPECT_EQ(maison.Argent, 0);
    EXPECT_EQ(p.Objet_NombreType(kPotion), 0);
}

TEST_F(EchangesTest, TakingFromTheStockIsFreeAndStopsAtAFullInventory) {
    auto& maison = Atelier();
    maison.Stock_Objets(1, 0.5);
    p.Objet_Ramasser_Maison(1, maison, r, 1);
    EXPECT_EQ(p.Objet_NombreType(kPotion), 0);
    EXPECT_EQ(maison.Stock_Objets(1), 0.5);

    maison.Stock_Objets(1, 4);
    p.Definir_Argent(10);
    p.Objet_Ramasser_Maison(1, maison, r, 4);
    EXPECT_EQ(p.Objet_NombreType(kPotion), 4);
    EXPECT_EQ(p.Objet_Inventaire_Nombre(0), 3);  // stacks by 3
    EXPECT_EQ(p.Objet_Inventaire_Nombre(1), 1);
    EXPECT_EQ(maison.Stock_Objets(1), 0);
    EXPECT_EQ(p.Definir_Argent(), 10);

    maison.Stock_Objets(2, 3);
    RemplirInventaire(p, kCasqueEchanges);
    p.Objet_Ramasser_Maison(2, maison, r, 3);
    EXPECT_EQ(maison.Stock_Objets(2), 3);
    // A place outside the list takes nothing and does not fail.
    p.Objet_Ramasser_Maison(4, maison, r, 1);
    p.Objet_Ramasser_Maison(-1, maison, r, 1);
}

// ---- Depositing in a house.

TEST_F(EchangesTest, DepositingAMadeObjectGoesToTheStock) {
    auto& maison = Atelier();
    p.Objet_Inventaire_Charger(0, kBouclierEchanges, r);
    p.Objet_Inventaire_Charger(1, kPotion, r);
    p.Objet_Inventaire_Nombre(1, 2);
    p.Objet_Deposer_Maison(0, maison, r, true);
    EXPECT_EQ(maison.Stock_Objets(2), 1);
    EXPECT_FALSE(p.Objet_Inventaire_Actif(0));  // a single unit leaves its slot here
    p.Objet_Deposer_Maison(1, maison, r, true);
    EXPECT_EQ(maison.Stock_Objets(1), 1);
    EXPECT_EQ(p.Objet_Inventaire_Nombre(1), 1);  // and one unit of a stack
    // The selected object, by its number.
    p.Objet_Deposer_Maison(kCasqueEchanges, maison, r, false);
    EXPECT_EQ(maison.Stock_Objets(3), 1);
    EXPECT_EQ(maison.Definir_Stock(), 3);
    EXPECT_EQ(maison.Definir_Nombre_Objets_Deposes(), 0);
}

TEST_F(EchangesTest, AFullStockOrAnObjectNotMadeGoesToTheHouseInventory) {
    auto& maison = Atelier();
    ASSERT_GE(maison.Definir_Nombre_Objet_Inventaire(), 2);
    maison.Stock_Objets(0, 10);  // Definir_Stock = MaxStock
    p.Objet_Deposer_Maison(kDague, maison, r, false);
    EXPECT_EQ(maison.Stock_Objets(0), 10);
    EXPECT_EQ(maison.Definir_ObjetsInventaire(0), kDague);
    maison.Stock_Objets(0, 0);
    p.Objet_Deposer_Maison(kCaillou, maison, r, false);
    EXPECT_EQ(maison.Definir_ObjetsInventaire(1), kCaillou);
}

// The stock's last place still takes a made object: 9 of 10 goes to 10, the house's inventory stays empty.
TEST_F(EchangesTest, TheStocksLastPlaceTakesADepositedObject) {
    auto& maison = Atelier();
    maison.Stock_Objets(0, 9);
    p.Objet_Inventaire_Charger(0, kDague, r);
    p.Objet_Deposer_Maison(0, maison, r, true);
    EXPECT_EQ(maison.Stock_Objets(0), 10);
    EXPECT_EQ(maison.Definir_Stock(), 10);
    EXPECT_EQ(maison.Definir_Nombre_Objets_Deposes(), 0);
    EXPECT_FALSE(p.Objet_Inventaire_Actif(0));
}

// Wherever the object lands (the stock, the house's inventory, the ground at a full house), one unit
// leaves the slot named; an object that cannot leave its bearer stays where it is.
TEST_F(EchangesTest, AnInventorySlotsDepositTakesOneUnitOutOfTheSlotWhereverItLands) {
    struct Cas {
        const char* ou;
        int16_t objet;
        bool maisonPleine;
        int32_t reste;  // units left in the slot of 2
    };
    const Cas table[] = {
        {"into the stock", kPotion, false, 1},
        {"into the house's inventory", kCaillou, false, 1},
        {"at the feet of a full house", kCaillou, true, 1},
        {"a seal that cannot leave its bearer", kSceauEchanges, false, 2},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.ou);
        auto& maison = Atelier();
        for (int16_t i = 0; i < maison.Definir_Nombre_Objet_Inventaire(); ++i)
            maison.Definir_ObjetsInventaire(i, c.maisonPleine ? kCasqueEchanges : int16_t{-1});
        p.Objet_Inventaire_Charger(0, c.objet, r);
        p.Objet_Inventaire_Nombre(0, 2);
        p.Objet_Deposer_Maison(0, maison, r, true);
        EXPECT_EQ(p.Objet_Inventaire_Nombre(0), c.reste);
        EXPECT_EQ(p.Objet_Inventaire_Type(0), c.objet);
        p.Objet_Inventaire_Detruire(0);
        p.Objet_Inventaire_Detruire(0);
    }
}

TEST_F(EchangesTest, AFullHouseLeavesTheObjectAtTheCharactersFeetAndTheSelectionAlone) {
    auto& maison = Atelier();
    for (int16_t i = 0; i < maison.Definir_Nombre_Objet_Inventaire(); ++i) maison.Definir_ObjetsInventaire(i, kCaillou);
    p.Definir_Argent(40);
    p.Argent_Prendre(40, false);
    p.Objet_Inventaire_Charger(0, kCaillou, r);
    p.Objet_Deposer_Maison(0, maison, r, true);
    EXPECT_FALSE(p.Objet_Inventaire_Actif(0));
    ASSERT_EQ(Tresors().Count(), 1);
    EXPECT_EQ(Tresors()(1).X, 64);
    EXPECT_EQ(Tresors()(1).Definir_Objet(1), kCaillou);
    EXPECT_EQ(Tresors()(1).Definir_Argent(), 0);
    EXPECT_EQ(p.ArgentSelectionne, 40);
    EXPECT_EQ(p.Definir_Argent(), 40);
}

// ---- Selling to a castle.

TEST_F(EchangesTest, SellingToTheCastlePaysThePriceAndFillsTheFiefsStock) {
    auto& fief = m.Etat().Fiefs(f);
    p.Definir_Argent(5);
    p.Objet_Inventaire_Charger(0, kDague, r);
    p.Objet_Vendre_Chateau(0, fief, r, true);
    EXPECT_EQ(p.Definir_Argent(), 15);
    EXPECT_EQ(fief.Definir_ressources(kBoisEchanges), 2);
    EXPECT_EQ(fief.Argent, 0);  // the castle's treasury does not pay
    EXPECT_FALSE(p.Objet_Inventaire_Actif(0));

    // An inseparable object is not sold.
    p.Objet_Inventaire_Charger(1, kSceauEchanges, r);
    p.Objet_Vendre_Chateau(1, fief, r, true);
    EXPECT_EQ(p.Definir_Argent(), 15);
    EXPECT_EQ(p.Objet_NombreType(kSceauEchanges), 1);

    // The selected object: the caller unselects it.
    p.ObjetSelectionne = kPotion;
    p.Objet_Vendre_Chateau(kPotion, fief, r, false);
    EXPECT_EQ(p.Definir_Argent(), 35);
    EXPECT_EQ(p.ObjetSelectionne, kPotion);
}

TEST_F(EchangesTest, TheCastleBuysTheWholeSelection) {
    const int32_t autre = m.Fief();
    auto& fief = m.Etat().Fiefs(autre);  // the castle where the character sells
    auto& sien = m.Etat().Fiefs(f);     // its own fief
    p.Definir_Argent(100);
    p.Definir_ressources(kBoisEchanges, 6.5);
    p.Argent_Prendre(30, false);
    p.Ressources_Prendre(kBoisEchanges, 4, false, false);
    p.ObjetSelectionne = kDague;
    fief.Vendre_ObjetsSelectionnees(p, r);
    EXPECT_EQ(fief.Argent, 30);
    EXPECT_EQ(fief.Definir_ressources(kBoisEchanges), 4);
    EXPECT_EQ(sien.Definir_ressources(kBoisEchanges), 2);  // the dagger's resources
    // 100 − 30 given + 4 × 2 for the wood + 10 for the dagger.
    EXPECT_EQ(p.Definir_Argent(), 88);
    EXPECT_DOUBLE_EQ(p.Definir_ressources(kBoisEchanges), 2.5);
    EXPECT_EQ(p.ObjetSelectionne, -1);
    EXPECT_FALSE(p.Definir_ObjetSelectionne());
    EXPECT_EQ(p.Objet_NombreType(kDague), 0);

    // An inseparable object is not sold: it goes back to the inventory.
    p.ObjetSelectionne = kSceauEchanges;
    fief.Vendre_ObjetsSelectionnees(p, r);
    EXPECT_EQ(p.Definir_Argent(), 88);
    EXPECT_EQ(p.Objet_NombreType(kSceauEchanges), 1);
    EXPECT_EQ(p.ObjetSelectionne, -1);
}

// ---- Level, treasure score and trade.

TEST_F(EchangesTest, LevelAndTreasureScore) {
    EXPECT_DOUBLE_EQ(p.Niveau(), 1);
    EXPECT_EQ(p.Defnir_Score_Tresor(), 0);
    EXPECT_EQ(p.Metier(r), "");

    p.NivVie = 2;
    p.NivAttaque = 1;
    p.Niveau_CompetenceRessources(0, 5);
    EXPECT_NEAR(p.Niveau(), 1.35, 1e-12);
    EXPECT_EQ(p.Defnir_Score_Tresor(), 0);

    // 23 skill levels over the four families: 1; 24: 2.
    p.Niveau_CompetenceSpeciales(0, 6);
    p.Niveau_CompetenceServices(0, 7);
    p.Niveau_CompetenceObjets(1, 5);
    EXPECT_EQ(p.Defnir_Score_Tresor(), 1);
    EXPECT_NEAR(p.Niveau(), 1 + 0.3 + 0.23, 1e-12);
    p.Niveau_CompetenceObjets(2, 1);
    EXPECT_EQ(p.Defnir_Score_Tresor(), 2);
    p.NivDefense = 1;
    p.NivMoral = 1;
    p.NivMagie = 1;
    p.NivEnergie = 1;
    EXPECT_NEAR(p.Niveau(), 1 + 0.7 + 0.24, 1e-12);
}

TEST_F(EchangesTest, TradeTitleOfTheBestMasteredPlayableBuilding) {
    // Woodcutter (resource 0) and quarry (resource 1), both first-epoch houses, listed in that order.
    p.Niveau_CompetenceRessources(0, 3);
    p.Niveau_CompetenceRessources(1, 3);
    EXPECT_EQ(p.Metier(r), "Bûcheron");
    p.Feminin = true;
    EXPECT_EQ(p.Metier(r), "Bûcheronne");
    p.Niveau_CompetenceRessources(1, 4);
    EXPECT_EQ(p.Metier(r), "Tailleuse de pierre");

    // Progress counts: half a level more on the woodcutter's skill (15 per unit: 45 to 90).
    p.Definir_ExpNivRessources(0, 90);
    p.Definir_ExpNivPlusRessources(0, 150);
    p.Definir_ExpRessources(0, 120);
    p.Niveau_CompetenceRessources(0, 4);
    EXPECT_EQ(p.Metier(r), "Bûcheronne");

    // A service: the temple (revival, service 1) uses service skill 0.
    p.Niveau_CompetenceServices(0, 5);
    EXPECT_EQ(p.Metier(r), "Prêtresse");
}

TEST_F(EchangesTest, AWorkshopCountsTheMeanOfItsObjectsSkills) {
    // One trained object skill of the four the test workshop uses counts for a quarter: 12 / 4 = 3.
    p.Niveau_CompetenceObjets(1, 12);
    p.Niveau_CompetenceRessources(0, 2);
    EXPECT_EQ(p.Metier(r), "Artisan");
    p.Niveau_CompetenceRessources(0, 3);  // equal: the building listed first keeps the title
    EXPECT_EQ(p.Metier(r), "Bûcheron");
    // The empty workshop makes nothing and counts 0: no division by zero, no title of its own.
    p.Niveau_CompetenceRessources(0, 0);
    p.Niveau_CompetenceObjets(1, 0);
    EXPECT_EQ(p.Metier(r), "");
}

}  // namespace
