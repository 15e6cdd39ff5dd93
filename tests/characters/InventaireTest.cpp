// Inventory and equipment: stacking, the slot of each category, taking off and putting back, and the
// rule that nothing is lost to a full inventory.
#include <gtest/gtest.h>

#include <sstream>
#include <set>
#include <string>

#include "MondeTest.h"
#include "config/ClsJeuParam.h"
#include "characters/ClsJeuPerso.h"

namespace {

// Objects after the 42 of the default set (numbers from 0): a stackable one-handed tool, a sword, a
// two-handed axe, a ring (category 6) and a helmet (category 2).
constexpr int16_t kOutil = 42;   // category 0, stacks by 5
constexpr int16_t kEpee = 43;    // category 0
constexpr int16_t kHacheInventaire = 44;   // category 1 (two hands)
constexpr int16_t kAnneau = 45;  // category 6
constexpr int16_t kCasqueInventaire = 46;  // category 2, price 7
constexpr int16_t kSceauInventaire = 47;   // category 3, price 11, cannot leave its bearer
constexpr int16_t kRouge = 48;   // a ring of category 7
constexpr int16_t kBleu = 49;    // a ring of category 6
constexpr int16_t kPoney = 50;   // a mount (category 5)
constexpr int16_t kGrimoireInventaire = 51;  // used: costs 10 of each characteristic, 50 money and 2 of a resource

void AjouterObjetsInventaire(DossierTest& d) {
    std::string objets = d.Lire("Donnees/Parametres_Objets.ini");
    objets +=
        "\n[Objet_43]\nNom=Ciseau\nCategorie=0\nSuperposable=5\nPrixVente=2\n"
        "\n[Objet_44]\nNom=Épée d'essai\nCategorie=0\nPrixVente=3\n"
        "\n[Objet_45]\nNom=Hache d'essai\nCategorie=1\nPrixVente=4\n"
        "\n[Objet_46]\nNom=Anneau d'essai\nCategorie=6\nPrixVente=5\n"
        "\n[Objet_47]\nNom=Casque d'essai\nCategorie=2\nPrixVente=7\n"
        "\n[Objet_48]\nNom=Sceau d'essai\nCategorie=3\nPrixVente=11\nInseparable=1\n"
        "\n[Objet_49]\nNom=Anneau rouge\nCategorie=7\nPrixVente=5\n"
        "\n[Objet_50]\nNom=Anneau bleu\nCategorie=6\nPrixVente=5\n"
        "\n[Objet_51]\nNom=Poney d'essai\nCategorie=5\nMonture=1\nPrixVente=9\n"
        "\n[Objet_52]\nNom=Grimoire d'essai\nCategorie=0\nUtilisable=1\nPerteVie=10\nPerteEnergie=10\nPerteMagie=10\n"
        "PerteMoral=10\nPerteArgent=50\nPerteRessourceIndice=3\nPerteRessourceQuantite=2\nPrixVente=9\n";
    d.Ecrire("Donnees/Parametres_Objets.ini", objets);
}

struct InventaireTest : testing::Test {
    MondeTest m{4, 4, AjouterObjetsInventaire};
    ClsJeuParam& r = m.Parametres();
    ClsJeuPerso& p = m.Etat().Persos(m.Perso(0, 32, 32));

    void RemplirInventaire() {
        for (int16_t i = 0; i < p.Nombre_Objets_Inventaire(); ++i) p.Objet_Inventaire_Charger(i, kCasqueInventaire, r);
    }
};

// An object told into a slot by its number alone (a network copy, the world loader) comes with its own
// values: the slot kept the last object's, whose skill then scaled the new object's bonuses.
TEST_F(InventaireTest, AnObjectPutInASlotByItsNumberBringsItsOwnValues) {
    p.Objet_Equipe_Charger(0, kOutil, r);
    ASSERT_NE(r.Objet_Competence(0), p.Objet_Equipes_Competence(0));
    p.Objet_Equipes_Type(0, 0);
    EXPECT_EQ(p.Objet_Equipes_Type(0), 0);
    EXPECT_EQ(p.Objet_Equipes_Competence(0), r.Objet_Competence(0));
    p.Objet_Equipes_Type(0, -1);
    EXPECT_FALSE(p.Objet_Equipes_Actif(0));
}

TEST_F(InventaireTest, StackingStopsAtTheFirstEmptySlot) {
    ASSERT_GE(p.Nombre_Objets_Inventaire(), 3);
    p.Objet_Inventaire_Charger(0, kOutil, r);
    p.Objet_Inventaire_Nombre(0, 2);
    p.Objet_Inventaire_Charger(2, kOutil, r);
    EXPECT_TRUE(p.Objet_Ajouter_Inventaire(kOutil, r, false));
    EXPECT_EQ(p.Objet_Inventaire_Nombre(0), 3);
    EXPECT_EQ(p.Objet_Inventaire_Nombre(2), 1);
    // [empty, A ×2]: a new unit takes slot 0.
    MondeTest w{4, 4, AjouterObjetsInventaire};
    ClsJeuPerso& q = w.Etat().Persos(w.Perso(0, 32, 32));
    q.Objet_Inventaire_Charger(1, kOutil, w.Parametres());
    q.Objet_Ajouter_Inventaire(kOutil, w.Parametres(), false);
    EXPECT_EQ(q.Objet_Inventaire_Type(0), kOutil);
    EXPECT_EQ(q.Objet_Inventaire_Nombre(1), 1);
    // An object that does not stack takes a slot per unit.
    q.Objet_Ajouter_Inventaire(kEpee, w.Parametres(), false);
    q.Objet_Ajouter_Inventaire(kEpee, w.Parametres(), false);
    EXPECT_EQ(q.Objet_NombreType(kEpee), 2);
    EXPECT_EQ(q.Objet_Nombre_Total(true), 4);
}

TEST_F(InventaireTest, AStackFillsToItsLimitThenTheNextSlotTakesOver) {
    // The tool stacks by 5: a slot holding 4 takes the fifth, a slot holding 5 takes no more.
    for (bool rapide : {false, true}) {
        SCOPED_TRACE(rapide ? "fast path" : "ordinary path");
        MondeTest w{4, 4, AjouterObjetsInventaire};
        ClsJeuPerso& q = w.Etat().Persos(w.Perso(0, 32, 32));
        q.Objet_Inventaire_Charger(0, kOutil, w.Parametres());
        q.Objet_Inventaire_Nombre(0, 4);
        q.Objet_Inventaire_Charger(1, kEpee, w.Parametres());
        auto ajouter = [&] {
            return rapide ? q.Objet_Ajouter_Inventaire_Fast(kOutil) : q.Objet_Ajouter_Inventaire(kOutil, w.Parametres(), false);
        };
        ASSERT_TRUE(ajouter());
        EXPECT_EQ(q.Objet_Inventaire_Nombre(0), 5);
        EXPECT_FALSE(q.Objet_Inventaire_Actif(2));
        ASSERT_TRUE(ajouter());
        EXPECT_EQ(q.Objet_Inventaire_Nombre(0), 5);
        EXPECT_EQ(q.Objet_Inventaire_Type(2), kOutil);
        EXPECT_EQ(q.Objet_Inventaire_Nombre(2), 1);
        EXPECT_EQ(q.Objet_NombreType(kOutil), 6);
    }
}

TEST_F(InventaireTest, AFullInventoryRefusesAndSaysSo) {
    RemplirInventaire();
    EXPECT_TRUE(p.Inventaire_Plein());
    EXPECT_FALSE(p.Objet_Ajouter_Inventaire(kEpee, r, false));
    EXPECT_EQ(p.Objet_NombreType(kEpee), 0);
}

TEST_F(InventaireTest, TwoHandedObjectTakesBothHandsOff) {
    p.Objet_Equipe_Charger(0, kEpee, r);
    p.Objet_Equipe_Charger(1, kOutil, r);
    p.Objet_Inventaire_Charger(0, kHacheInventaire, r);
    ASSERT_TRUE(p.Objet_Equiper(0, r, true, false));
    EXPECT_EQ(p.Objet_Equipes_Type(0), kHacheInventaire);
    EXPECT_EQ(p.Objet_Equipes_Type(1), -1);
    EXPECT_TRUE(p.Objet_Equipes_2_Mains());
    EXPECT_EQ(p.Objet_NombreType(kEpee), 1);
    EXPECT_EQ(p.Objet_NombreType(kOutil), 1);
    EXPECT_EQ(p.Objet_NombreType(kHacheInventaire), 1);
}

TEST_F(InventaireTest, OneHandedObjectOnTheFirstSide) {
    p.Objet_Equipe_Charger(0, kEpee, r);
    p.Objet_Inventaire_Charger(0, kOutil, r);
    ASSERT_TRUE(p.Objet_Equiper(0, r, true, false));  // from the inventory: the free hand
    EXPECT_EQ(p.Objet_Equipes_Type(0), kEpee);
    EXPECT_EQ(p.Objet_Equipes_Type(1), kOutil);
    MondeTest w{4, 4, AjouterObjetsInventaire};
    ClsJeuPerso& q = w.Etat().Persos(w.Perso(0, 32, 32));
    q.Objet_Equipe_Charger(0, kEpee, w.Parametres());
    q.ObjetSelectionne = kOutil;
    ASSERT_TRUE(q.Objet_Equiper(kOutil, w.Parametres(), false, false));  // the selection: the sword moves
    EXPECT_EQ(q.Objet_Equipes_Type(0), kOutil);
    EXPECT_EQ(q.Objet_Equipes_Type(1), kEpee);
    EXPECT_EQ(q.ObjetSelectionne, -1);
}

TEST_F(InventaireTest, SecondHandNextToATwoHandedObjectWithAFullInventoryIsRefused) {
    p.Objet_Equipe_Charger(0, kHacheInventaire, r);
    RemplirInventaire();
    p.ObjetSelectionne = kEpee;
    EXPECT_FALSE(p.Objet_Equiper(kEpee, r, false, true));
    EXPECT_EQ(p.Objet_Equipes_Type(0), kHacheInventaire);
    EXPECT_EQ(p.Objet_Equipes_Type(1), -1);
    EXPECT_EQ(p.ObjetSelectionne, kEpee);  // the object stays where it was
}

TEST_F(InventaireTest, WornEquipmentStaysWornWhenItCannotGoBack) {
    p.Objet_Equipe_Charger(2, kCasqueInventaire, r);
    RemplirInventaire();
    p.Objet_Inventaire_Detruire(0);
    p.Objet_Inventaire_Charger(0, kOutil, r);  // a helmet of another kind would not fit either
    p.ObjetSelectionne = kCasqueInventaire;
    // Wearing the selected helmet takes the worn one off; there is room neither for it nor a stack.
    EXPECT_FALSE(p.Objet_Equiper(kCasqueInventaire, r, false, false));
    EXPECT_EQ(p.Objet_Equipes_Type(2), kCasqueInventaire);
    EXPECT_EQ(p.ObjetSelectionne, kCasqueInventaire);
    EXPECT_EQ(p.Objet_NombreType(kCasqueInventaire), 1 + p.Nombre_Objets_Inventaire() - 1);
}

TEST_F(InventaireTest, RingsShareSixAndSeven) {
    p.Objet_Inventaire_Charger(0, kAnneau, r);
    p.Objet_Inventaire_Charger(1, kAnneau, r);
    p.Objet_Inventaire_Charger(2, kAnneau, r);
    ASSERT_TRUE(p.Objet_Equiper(0, r, true, false));
    ASSERT_TRUE(p.Objet_Equiper(1, r, true, false));
    EXPECT_EQ(p.Objet_Equipes_Type(6), kAnneau);
    EXPECT_EQ(p.Objet_Equipes_Type(7), kAnneau);
    ASSERT_TRUE(p.Objet_Equiper(2, r, true, true));  // swaps the second ring
    EXPECT_EQ(p.Objet_EquipeNombreType(kAnneau), 2);
    EXPECT_EQ(p.Objet_NombreType(kAnneau), 3);
}

TEST_F(InventaireTest, WhichRingGoesWhereOnTheSixSevenPair) {
    auto bagues = [&] { return std::pair{p.Objet_Equipes_Type(6), p.Objet_Equipes_Type(7)}; };
    p.Objet_Inventaire_Charger(0, kAnneau, r);
    p.Objet_Inventaire_Charger(1, kRouge, r);
    p.Objet_Inventaire_Charger(2, kBleu, r);
    // From the inventory, first side: slot 6, then slot 7 while it is free.
    ASSERT_TRUE(p.Objet_Equiper(0, r, true, false));
    ASSERT_TRUE(p.Objet_Equiper(1, r, true, false));
    EXPECT_EQ(bagues(), (std::pair<int16_t, int16_t>{kAnneau, kRouge}));
    // Both taken: the first side replaces the ring of slot 6, which goes back to the inventory.
    ASSERT_TRUE(p.Objet_Equiper(2, r, true, false));
    EXPECT_EQ(bagues(), (std::pair<int16_t, int16_t>{kBleu, kRouge}));
    EXPECT_EQ(p.Objet_NombreType(kAnneau), 1);
    // The second side replaces the ring of slot 7.
    const int16_t k = [&] {
        for (int16_t i = 0; i < p.Nombre_Objets_Inventaire(); ++i)
            if (p.Objet_Inventaire_Type(i) == kAnneau) return i;
        return int16_t{-1};
    }();
    ASSERT_GE(k, 0);
    ASSERT_TRUE(p.Objet_Equiper(k, r, true, true));
    EXPECT_EQ(bagues(), (std::pair<int16_t, int16_t>{kBleu, kAnneau}));
    EXPECT_EQ(p.Objet_NombreType(kRouge), 1);
    EXPECT_EQ(p.Objet_EquipeNombreType(kRouge), 0);

    // A selected ring with slot 6 taken and slot 7 free moves slot 6 to 7 and takes 6.
    MondeTest w{4, 4, AjouterObjetsInventaire};
    ClsJeuPerso& q = w.Etat().Persos(w.Perso(0, 32, 32));
    q.Objet_Equipe_Charger(6, kAnneau, w.Parametres());
    q.ObjetSelectionne = kRouge;
    ASSERT_TRUE(q.Objet_Equiper(kRouge, w.Parametres(), false, false));
    EXPECT_EQ(q.Objet_Equipes_Type(6), kRouge);
    EXPECT_EQ(q.Objet_Equipes_Type(7), kAnneau);
    // Selected, second side, slot 7 taken and slot 6 free: slot 7 moves to 6 and the ring takes 7.
    MondeTest v{4, 4, AjouterObjetsInventaire};
    ClsJeuPerso& t = v.Etat().Persos(v.Perso(0, 32, 32));
    t.Objet_Equipe_Charger(7, kAnneau, v.Parametres());
    t.ObjetSelectionne = kBleu;
    ASSERT_TRUE(t.Objet_Equiper(kBleu, v.Parametres(), false, true));
    EXPECT_EQ(t.Objet_Equipes_Type(6), kAnneau);
    EXPECT_EQ(t.Objet_Equipes_Type(7), kBleu);
}

TEST_F(InventaireTest, ARaceThatCannotRideRefusesAMountAndNothingMoves) {
    ASSERT_FALSE(r.Race_UtilisationMonture(2));
    ASSERT_TRUE(r.Race_UtilisationMonture(0));
    p.Objet_Inventaire_Charger(0, kPoney, r);
    p.Objet_Equipe_Charger(5, kCasqueInventaire, r);  // whatever the mount slot holds stays there
    p.Race = 2;
    EXPECT_FALSE(p.Objet_Equiper(0, r, true, false));
    EXPECT_EQ(p.Objet_Inventaire_Type(0), kPoney);
    EXPECT_EQ(p.Objet_Equipes_Type(5), kCasqueInventaire);
    EXPECT_EQ(p.Objet_NombreType(kCasqueInventaire) - p.Objet_EquipeNombreType(kCasqueInventaire), 0);
    // A rider takes it, and what the slot held goes back to the inventory.
    p.Race = 0;
    EXPECT_TRUE(p.Objet_Equiper(0, r, true, false));
    EXPECT_EQ(p.Objet_Equipes_Type(5), kPoney);
    EXPECT_EQ(p.Objet_NombreType(kCasqueInventaire) - p.Objet_EquipeNombreType(kCasqueInventaire), 1);
}

TEST_F(InventaireTest, EmptyingSelectingAndValues) {
    p.Objet_Inventaire_Charger(2, kOutil, r);
    p.Objet_Inventaire_Nombre(2, 3);
    p.Objet_Inventaire_Charger(5, kEpee, r);
    p.Objet_Prendre_Premier();
    EXPECT_EQ(p.ObjetSelectionne, kOutil);
    EXPECT_EQ(p.Objet_Inventaire_Nombre(2), 2);
    EXPECT_EQ(p.Objet_Inventaire_Type(5), kEpee);
    p.Objet_Inventaire_Nombre(2, 10);
    p.Objet_Equipe_Charger(2, kCasqueInventaire, r);
    EXPECT_EQ(p.Objets_TotalPrix(), 2 + 3 + 7);  // a stack counts once
    p.Objet_Supprimer(kCasqueInventaire);
    EXPECT_EQ(p.Objet_Equipes_Type(2), -1);
    p.Objet_Inventaire_Vider_Tout();
    EXPECT_EQ(p.Objet_Nombre_Total(true), 0);  // every unit of every slot
}

TEST_F(InventaireTest, PutAwayNeedsRoom) {
    p.Objet_Equipe_Charger(0, kEpee, r);
    RemplirInventaire();
    EXPECT_FALSE(p.Objet_Ranger(0, r));
    EXPECT_EQ(p.Objet_Equipes_Type(0), kEpee);
    p.Objet_Inventaire_Detruire(3);
    EXPECT_TRUE(p.Objet_Ranger(0, r));
    EXPECT_EQ(p.Objet_Equipes_Type(0), -1);
    EXPECT_EQ(p.Objet_Inventaire_Type(3), kEpee);
}

}  // namespace

namespace {

// Object 6 of the default set: a travel ration, used (not worn) and used up, 1 experience to object
// skill 0.
constexpr int16_t kRationInventaire = 6;

TEST_F(InventaireTest, UsingAnObjectMarksItUsedAndSpendsIt) {
    p.Objet_Inventaire_Charger(0, kRationInventaire, r);
    p.Objet_Inventaire_Nombre(0, 2);
    const double experience = p.Definir_ExpObjets(0);
    ASSERT_TRUE(p.Objet_Equiper(0, r, true, false));
    EXPECT_EQ(p.NumeroObjetUtilise, kRationInventaire);
    EXPECT_EQ(p.Objet_Inventaire_Nombre(0), 1);  // used up: one unit less
    EXPECT_EQ(p.Objet_Equipes_Type(0), -1);       // not worn
    EXPECT_DOUBLE_EQ(p.Definir_ExpObjets(0) - experience, 1);
    // Another use waits for the used-object pass of this tick.
    EXPECT_FALSE(p.Objet_Equiper(0, r, true, false));
    EXPECT_EQ(p.Objet_Inventaire_Nombre(0), 1);
    // The selected object is used the same way, and the selection cleared.
    p.NumeroObjetUtilise = -1;
    p.ObjetSelectionne = kRationInventaire;
    ASSERT_TRUE(p.Objet_Equiper(kRationInventaire, r, false, false));
    EXPECT_EQ(p.ObjetSelectionne, -1);
}

TEST_F(InventaireTest, ADeadCharacterUsesOnlyWhatTheDeadMayUse) {
    p.Objet_Inventaire_Charger(0, kRationInventaire, r);
    p.Vie = 0;
    EXPECT_FALSE(p.Objet_Equiper(0, r, true, false));
    EXPECT_EQ(p.NumeroObjetUtilise, -1);
    EXPECT_EQ(p.Objet_Inventaire_Nombre(0), 1);
}

}  // namespace

namespace {

// The write half of the slot accessors, as the world loader and the network restore slots: the number
// is written without loading the object (its category stays what was written), a number of 0 or more
// marks the slot in use, marking an empty slot does not fill it, and nothing is written outside.
TEST_F(InventaireTest, SlotAccessorsWriteWithoutLoadingTheObject) {
    const int16_t n = p.Nombre_Objets_Inventaire();
    const int16_t e = p.Nombre_Objets_Equipes();
    p.Objet_Inventaire_Vider_Tout();
    p.Objet_Equipes_Vider_Tout();

    p.Objet_Inventaire_Actif(1, true);
    EXPECT_FALSE(p.Objet_Inventaire_Actif(1));
    p.Objet_Inventaire_Type(1, kHacheInventaire);
    EXPECT_EQ(p.Objet_Inventaire_Type(1), kHacheInventaire);
    EXPECT_TRUE(p.Objet_Inventaire_Actif(1));
    EXPECT_EQ(p.Objet_Inventaire_Categorie(1), 0);  // not loaded: the axe's category 1 is not read
    p.Objet_Inventaire_Categorie(1, 1);
    EXPECT_EQ(p.Objet_Inventaire_Categorie(1), 1);
    EXPECT_EQ(p.Objet_Inventaire_Apparence(1), kHacheInventaire);
    p.Objet_Inventaire_Type(1, -1);
    EXPECT_FALSE(p.Objet_Inventaire_Actif(1));
    EXPECT_EQ(p.Objet_Inventaire_Apparence(1), -1);

    p.Objet_Equipes_Type(0, kEpee);
    p.Objet_Equipes_Categorie(0, 1);
    EXPECT_TRUE(p.Objet_Equipes_Actif(0));
    EXPECT_TRUE(p.Objet_Equipes_2_Mains());
    EXPECT_EQ(p.Objet_Equipes_Apparence(0), kEpee);

    for (int16_t i : {int16_t{-1}, n}) p.Objet_Inventaire_Type(i, kEpee);
    for (int16_t i : {int16_t{-1}, e}) p.Objet_Equipes_Type(i, kEpee);
    EXPECT_EQ(p.Objet_NombreType(kEpee), 1);
}

TEST_F(InventaireTest, MountOffsetsAreWrittenByDirection) {
    p.Definir_ApparenceDecalageX(2, 7);
    p.Definir_ApparenceDecalageYFixe(2, -4);
    p.Definir_ApparenceAvantPlan(2, true);
    p.NumeroPas = 1;
    EXPECT_EQ(p.Definir_ApparenceDecalageX(2), 7);
    EXPECT_EQ(p.Definir_ApparenceDecalageY(2), -5);
    EXPECT_TRUE(p.Definir_ApparenceAvantPlan(2));
    EXPECT_FALSE(p.Definir_ApparenceAvantPlan(3));
    p.Definir_ApparenceDecalageX(5, 9);  // no direction 5: nothing written, nothing read
    EXPECT_EQ(p.Definir_ApparenceDecalageX(5), 0);
}

}  // namespace

namespace {

// The worth of what a character carries. Resources: each resource's price times its quantity, the
// running total rounded half to even at every step (1.25 wood at 2 gives 2.5, rounded to 2; another
// 1.25 of the third resource at 2 brings 4.5, rounded to 4, where a sum rounded once would give 5).
// Objects: a stack counts once; a seal that cannot leave its bearer counts worn, not carried.
TEST_F(InventaireTest, TheWorthOfWhatIsCarried) {
    for (int32_t k = 0; k < r.NombreRessources; ++k) {
        p.Definir_MaxRessources(k, 100);
        p.Definir_ressources(k, 0);
    }
    p.Definir_ressources(0, 1.25);
    EXPECT_EQ(p.Ressources_TotalPrix(), 2);
    p.Definir_ressources(2, 1.25);
    EXPECT_EQ(p.Ressources_TotalPrix(), 4);
    p.Definir_ressources(6, 1);  // price 14
    EXPECT_EQ(p.Ressources_TotalPrix(), 18);

    p.Objet_Inventaire_Vider_Tout();
    p.Objet_Equipes_Vider_Tout();
    p.Objet_Inventaire_Charger(0, kSceauInventaire, r);
    p.Objet_Inventaire_Charger(1, kEpee, r);
    EXPECT_EQ(p.Objets_TotalPrix(), 3);
    p.Objet_Equipe_Charger(3, kSceauInventaire, r);
    EXPECT_EQ(p.Objets_TotalPrix(), 3 + 11);
}

}  // namespace

namespace {

// The texts of a comment type as the language file lists them (section "Commentaires_" + type + 1).
std::set<std::string> TextesDuType(const DossierTest& d, int type) {
    std::istringstream lignes(d.Lire("Donnees/Francais/Commentaires.ini"));
    std::set<std::string> textes;
    bool dedans = false;
    for (std::string l; std::getline(lignes, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (!l.empty() && l[0] == '[') dedans = l == "[Commentaires_" + std::to_string(type + 1) + "]";
        else if (dedans && l.rfind("Message(", 0) == 0) textes.insert(l.substr(l.find('=') + 1));
    }
    return textes;
}

TEST_F(InventaireTest, AUseRefusedForItsFirstMissingCostSaysWhichOne) {
    const int16_t ressource = r.Objet_PerteRessourceIndice(kGrimoireInventaire);
    ASSERT_GE(ressource, 0);
    struct Cas {
        const char* quoi;
        double vie, energie, magie, moral;
        int32_t argent;
        float quantite;
        int type;  // -1: used
    } cas[] = {
        {"life not above the cost", 10, 5, 5, 5, 0, 0, 17},
        {"energy not above the cost", 11, 10, 5, 5, 0, 0, 18},
        {"magic below the cost", 11, 11, 9.5, 5, 0, 0, 19},
        {"morale not above the cost", 11, 11, 10, 10, 0, 0, 20},
        {"money below the cost", 11, 11, 10, 11, 49, 0, 45},
        {"resource below the cost", 11, 11, 10, 11, 50, 1.5f, 47},
        {"everything there", 11, 11, 10, 11, 50, 2, -1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        MondeTest w{4, 4, AjouterObjetsInventaire};
        ClsJeuPerso& q = w.Etat().Persos(w.Perso(0, 32, 32));
        q.Objet_Inventaire_Charger(0, kGrimoireInventaire, w.Parametres());
        q.Vie = c.vie;
        q.Energie = c.energie;
        q.Magie = c.magie;
        q.Moral = c.moral;
        q.Definir_Argent(c.argent);
        q.Definir_ressources(ressource, c.quantite);
        q.Parole = true;
        q.CommentairesSpecifique = false;
        q.Definir_Commentaires("");
        const bool utilise = q.Objet_Equiper(0, w.Parametres(), true, false);
        EXPECT_EQ(utilise, c.type < 0);
        if (c.type < 0) {
            EXPECT_DOUBLE_EQ(q.Vie, c.vie - 10);
            EXPECT_EQ(q.Definir_Argent(), 0);
            continue;
        }
        const auto textes = TextesDuType(w.Dossier(), c.type);
        ASSERT_FALSE(textes.empty());
        EXPECT_EQ(textes.count(q.Definir_Commentaires()), 1u) << q.Definir_Commentaires();
        EXPECT_DOUBLE_EQ(q.Vie, c.vie);
        EXPECT_EQ(q.Definir_Argent(), c.argent);
        EXPECT_EQ(q.NumeroObjetUtilise, -1);
    }
}

}  // namespace
