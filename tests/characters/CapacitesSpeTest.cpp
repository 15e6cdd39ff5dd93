// Used objects and their effects (gains, area effects, taxes, resurrection, the objects they create),
// and summoned creatures and projectiles.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MondeTest.h"
#include "SimulationTest.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "characters/ModCapacitesSpe.h"
#include "config/ClsJeuParam.h"
#include "engine/ModCommandes.h"
#include "engine/state/ApparencesPersos.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/NombresFlottants.h"
#include "characters/ClsJeuCommentaires.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuEffet.h"
#include "world/state/ClsJeuFief.h"

namespace {

// Object types of the default set (memory numbers: the file's number − 1).
constexpr int16_t kPotionSoin = 18;      // GainVie 40, object skill 4
constexpr int16_t kElixir = 21;          // self resurrection, usable dead
constexpr int16_t kSoinsCollectifs = 22; // range 160, 5 targets, GainVie 30, heals living allies
constexpr int16_t kBouleDeFeu = 23;      // range 140, 3 targets, enemies get 31 for 6 passes (fire tested)
constexpr int16_t kSceau = 27;           // tax at 0.1, range 400
constexpr int16_t kBrulure = 31;
constexpr int16_t kRobustesse = 32;      // talent: used by itself, a permanent effect 33
constexpr int16_t kResurrection = 42;    // added below: range 200, 3 targets, raises dead allies
constexpr int16_t kPanier = 43;          // added below: gives three rations
constexpr int16_t kRation = 6;
constexpr int16_t kFeu = 1;              // resistance type "Feu"
constexpr int16_t kRaceBouleDeFeu = 14;  // projectile race, 24 × 24
constexpr int16_t kRaceGolem = 15;

void Preparer(DossierTest& d) {
    MondeTest::SansEffetDeMort(d);
    d.Ecrire("Donnees/Parametres_Objets.ini",
             d.Lire("Donnees/Parametres_Objets.ini") +
                 "\n[Objet_43]\nNom=Parchemin de relève\nCategorie=0\nCompetence=6\nUtilisable=1\n"
                 "PorteeUtilisation=200\nQuantite=3\nResurrection=1\nEffetAttaque=0\n"
                 "\n[Objet_44]\nNom=Panier\nCategorie=0\nCompetence=1\nCreerObjet=7\nQuantite=3\nEffetAttaque=0\n");
}

// Appearances drawn by the display: every character gets one picture.
struct ApparencesTest : ostra::ApparencesPersos {
    std::string Tirer_Apparence_Au_Hasard(const std::string&, const ClsJeuParam&, bool) override { return "a.bmp"; }
    int16_t Charger_Hero(const std::string&, bool) override { return 7; }
    void Tirer_Apparence_Au_Hasard(ClsJeuPerso&, const ClsJeuParam&) override {}
    void Definir_Indices(ClsJeuPerso&) override {}
};

struct CapacitesTest : testing::Test {
    MondeTest m{40, 30, Preparer};
    ClsJeuParam& P = m.Parametres();
    EtatJeu& e = m.Etat();
    int32_t f = m.Fief();
    int32_t ennemis = m.Fief();
    ostra::NombresFlottantsEnregistreur* nombres = nullptr;

    CapacitesTest() {
        ostra::Hasard::Reinitialiser();
        auto enregistreur = std::make_unique<ostra::NombresFlottantsEnregistreur>();
        nombres = enregistreur.get();
        e.AffDegats = std::move(enregistreur);
        e.AffApparences = std::make_unique<ApparencesTest>();
    }
    ClsJeuPerso& Perso(int32_t x, int32_t y, int32_t fief) { return e.Persos(m.Perso(0, x, y, fief)); }
    ClsJeuPerso& Blesse(int32_t x, int32_t y, int32_t fief) {
        auto& p = Perso(x, y, fief);
        p.Vie = p.Definir_MaxVie() - 50;
        return p;
    }
    // Uses an object from the first inventory slot, then runs the pass.
    void Utiliser(ClsJeuPerso& p, int16_t objet) {
        p.Objet_Inventaire_Charger(0, objet, P);
        ASSERT_TRUE(p.Objet_Equiper(0, P, true, false));
        ASSERT_EQ(p.NumeroObjetUtilise, objet);
        ModCapacitesSpe::Gerer_Capacites_Speciales();
        EXPECT_EQ(p.NumeroObjetUtilise, -1);
    }
    // A dead summoned creature's slot, free for the next summon.
    ClsJeuPerso& EmplacementLibre(int32_t chef) {
        auto& p = Perso(0, 0, f);
        p.NumeroChef = chef;
        p.Vie = 0;
        return p;
    }
};

TEST_F(CapacitesTest, APotionPoursItsGainIntoThePendingLifeAndShowsIt) {
    auto& p = Perso(100, 100, f);
    const double vie = p.Vie;
    Utiliser(p, kPotionSoin);
    EXPECT_DOUBLE_EQ(p.RecuperationVie, 40);  // a beginner's skill: the gain as written
    EXPECT_DOUBLE_EQ(p.Vie, vie);             // the recovery passes pour it in later
    ASSERT_EQ(nombres->nombres.size(), 1u);
    EXPECT_EQ(nombres->nombres[0].Score, "40");
    EXPECT_EQ(nombres->nombres[0].TypeDegat, 1);
    EXPECT_EQ(nombres->nombres[0].X, 100 + p.Largeur / 2);
    EXPECT_EQ(nombres->nombres[0].Y, 100);
    EXPECT_EQ(e.Effets.Count(), 1);  // its visual effect on the user
}

TEST_F(CapacitesTest, AnAreaHealReachesTheWoundedAlliesStrictlyInsideItsRange) {
    auto& soigneur = Perso(400, 400, f);
    auto& proche = Blesse(500, 400, f);    // 100 away
    auto& limite = Blesse(400, 559, f);    // 159 away
    auto& dehors = Blesse(560, 400, f);    // exactly 160: out of range
    auto& indemne = Perso(420, 400, f);    // full life
    auto& ennemi = Blesse(410, 400, ennemis);
    Utiliser(soigneur, kSoinsCollectifs);
    EXPECT_DOUBLE_EQ(proche.RecuperationVie, 30);
    EXPECT_DOUBLE_EQ(limite.RecuperationVie, 30);
    EXPECT_DOUBLE_EQ(dehors.RecuperationVie, 0);
    EXPECT_DOUBLE_EQ(indemne.RecuperationVie, 0);
    EXPECT_DOUBLE_EQ(ennemi.RecuperationVie, 0);
    EXPECT_DOUBLE_EQ(soigneur.RecuperationVie, 0);  // the user is never its own target
    EXPECT_EQ(e.Effets.Count(), 2);
}

TEST_F(CapacitesTest, AFireballScrollBurnsTheNearestEnemiesThatAreNotImmune) {
    auto& mage = Perso(400, 400, f);
    auto& allie = Perso(405, 400, f);              // at full life: not a target
    auto& immunise = Perso(410, 400, ennemis);     // nearest, but fire cannot touch it
    immunise.Definir_ResistanceDepart(kFeu, 0);
    immunise.Actualiser_Bonus();
    auto& a = Perso(450, 400, ennemis);
    auto& b = Perso(400, 460, ennemis);
    auto& c = Perso(470, 400, ennemis);
    auto& quatrieme = Perso(400, 530, ennemis);    // in range, but the scroll takes three
    auto& loin = Perso(541, 400, ennemis);         // out of range
    Utiliser(mage, kBouleDeFeu);
    for (ClsJeuPerso* brule : {&a, &b, &c}) {
        ASSERT_EQ(brule->Nombre_EffetsTemp(), 1) << brule->Numero;
        EXPECT_EQ(brule->Definir_EffetTemp_Numero(1), kBrulure);
        EXPECT_EQ(brule->Definir_EffetTemp_Duree(1), 6);
        EXPECT_EQ(brule->Definir_EffetTemp_Proprietaire(1), mage.Numero);
    }
    for (ClsJeuPerso* epargne : {&mage, &allie, &immunise, &quatrieme, &loin})
        EXPECT_EQ(epargne->Nombre_EffetsTemp(), 0) << epargne->Numero;
}

TEST_F(CapacitesTest, AResistanceDrawAboveTheResistanceSparesATargetForThatPick) {
    // One target asked; the nearest fails its draw and the next one is taken.
    auto& mage = Perso(400, 400, f);
    auto& premier = Perso(420, 400, ennemis);
    auto& second = Perso(440, 400, ennemis);
    premier.Definir_ResistanceDepart(kFeu, 0.5f);
    premier.Actualiser_Bonus();
    ostra::Hasard::Scripter({0.7f, 0.1f});
    ModCapacitesSpe::Appliquer_Effet_Zone(mage, -1, kBrulure, 140, 0, 0, 0, 0, 0, 1, -1, 0, kFeu);
    EXPECT_EQ(premier.Nombre_EffetsTemp(), 0);
    EXPECT_EQ(second.Nombre_EffetsTemp(), 1);
}

TEST_F(CapacitesTest, AnAreaResurrectionRaisesDeadAlliesButNoSummonedCreature) {
    auto& pretre = Perso(400, 400, f);
    auto& mort = Perso(450, 400, f);
    mort.Vie = 0;
    auto& invoque = Perso(420, 400, f);
    invoque.NumeroChef = pretre.Numero;
    invoque.Vie = 0;
    auto& ennemi = Perso(410, 400, ennemis);
    ennemi.Vie = 0;
    const int32_t morts = e.Fiefs(f).NombreMorts;
    Utiliser(pretre, kResurrection);
    EXPECT_TRUE(mort.Vivant());
    EXPECT_DOUBLE_EQ(mort.Vie, 0.05 * mort.Definir_MaxVie());
    EXPECT_DOUBLE_EQ(mort.RecuperationVie, 0.95 * mort.Definir_MaxVie());
    EXPECT_EQ(e.Fiefs(f).NombreMorts, morts - 1);
    EXPECT_FALSE(invoque.Vivant());
    EXPECT_FALSE(ennemi.Vivant());
}

TEST_F(CapacitesTest, AnElixirBringsItsDeadUserBack) {
    auto& p = Perso(100, 100, f);
    p.Vie = 0;
    Utiliser(p, kElixir);
    ASSERT_TRUE(p.Vivant());
    EXPECT_DOUBLE_EQ(p.Vie, 0.05 * p.Definir_MaxVie());
    EXPECT_DOUBLE_EQ(p.RecuperationVie, 0.95 * p.Definir_MaxVie());
}

// The player drinks an elixir while dead in its castle, in the tick whose slow pass ends the castle's
// countdown: the order is checked dead, the castle revives it, and the elixir acts on the living
// drinker. It is revived once: at full life, its fief counting no dead. Its fief then falls as soon as
// its castle is down and both its citizens are dead.
TEST_F(CapacitesTest, AnElixirDrunkInTheTickTheCastleRevivesItsDrinkerRevivesItOnce) {
    ClsJeuBatiment& chateau = e.Chateaux(f);
    chateau.PositionX = chateau.PositionY = 600;
    chateau.MaxVie = 400;
    chateau.Vie = 400;
    auto& buveur = Perso(600, 600, f);
    auto& autre = Perso(200, 200, f);
    e.Fiefs(f).NombreCitoyens = 2;
    buveur.Vivant(false);
    ASSERT_EQ(e.Fiefs(f).NombreMorts, 1);
    buveur.DansSonChateau = true;
    // Half its fief alive: the countdown runs at half speed and ends at the first slow pass.
    buveur.VitesseResurrection = 10;
    buveur.DureeRessurection = 4;
    buveur.Objet_Inventaire_Charger(0, kElixir, P);
    e.NumeroPersoJoueur = buveur.Numero;
    e.NumerosPersosJoueurs = {buveur.Numero};
    e.Jeu->VictoireStandard = false;
    e.Jeu->DefaiteStandard = true;

    SimulationTest sim(e);
    sim.Executer(9);
    ASSERT_FALSE(buveur.Vivant());
    ModCommandes::Commande_Objet_Equiper(buveur.Numero, 0, true);
    sim.Executer(1);  // the tenth tick: the queue, the slow pass, then the used objects
    EXPECT_EQ(buveur.Objet_NombreType(kElixir), 0);
    ASSERT_TRUE(buveur.Vivant());
    EXPECT_DOUBLE_EQ(buveur.Vie, buveur.Definir_MaxVie());
    EXPECT_EQ(e.Fiefs(f).NombreMorts, 0);
    EXPECT_FALSE(e.DefaitesJoueurs.at(0));

    chateau.Vie = 0;
    buveur.Vivant(false);
    sim.Executer(1);
    EXPECT_FALSE(e.DefaitesJoueurs.at(0)) << "one citizen still lives";
    autre.Vivant(false);
    sim.Executer(1);
    EXPECT_EQ(e.Fiefs(f).NombreMorts, 2);
    EXPECT_TRUE(e.DefaitesJoueurs.at(0));
}

TEST_F(CapacitesTest, ObjectsCreatedAreEffectsOrGifts) {
    auto& p = Perso(100, 100, f);
    // A permanent effect credited to the character named.
    ModCapacitesSpe::Appliquer_Effet_Objet(p, kRobustesse, 0, 0, 5);
    ASSERT_EQ(p.Nombre_EffetsTemp(), 1);
    EXPECT_EQ(p.Definir_EffetTemp_Duree(1), -1);
    EXPECT_EQ(p.Definir_EffetTemp_Proprietaire(1), 5);
    // A type that creates nothing in that mode, a mode outside 0 to 2 and no type change nothing.
    ModCapacitesSpe::Appliquer_Effet_Objet(p, kRobustesse, 0, 1, 5);
    ModCapacitesSpe::Appliquer_Effet_Objet(p, -1, 0, 0, 5);
    EXPECT_EQ(p.Nombre_EffetsTemp(), 1);
    EXPECT_EQ(p.Objet_Nombre_Total(true), 0);
    // A type without duration gives its created object, as many as its quantity.
    ModCapacitesSpe::Appliquer_Effet_Objet(p, kPanier, 0, 0, 5);
    EXPECT_EQ(p.Objet_NombreType(kRation), 3);
    EXPECT_EQ(p.Nombre_EffetsTemp(), 1);
}

TEST_F(CapacitesTest, TalentsUsedAutomaticallyTakeEffectOneAfterTheOther) {
    auto& p = Perso(100, 100, f);
    p.Objet_Inventaire_Charger(0, kRobustesse, P);
    p.Objet_Inventaire_Charger(1, kRobustesse, P);
    p.Objets_Utilisation_Automatique(P);
    EXPECT_EQ(p.Objet_Nombre_Total(true), 0);  // both used up
    ASSERT_EQ(p.Nombre_EffetsTemp(), 1);       // the second lengthens the first's permanent effect
    EXPECT_EQ(p.Definir_EffetTemp_Numero(1), 33);
    EXPECT_EQ(p.Definir_EffetTemp_Duree(1), -1);
    EXPECT_EQ(p.NumeroObjetUtilise, -1);
}

TEST_F(CapacitesTest, ARefusedUseSaysWhatIsLackingAndSpendsNothing) {
    auto& p = Perso(100, 100, f);
    p.Parole = true;
    p.Magie = 5;  // the scroll costs 10 magic
    p.Objet_Inventaire_Charger(0, kSoinsCollectifs, P);
    EXPECT_FALSE(p.Objet_Equiper(0, P, true, false));
    EXPECT_EQ(p.NumeroObjetUtilise, -1);
    EXPECT_EQ(p.Objet_Inventaire_Type(0), kSoinsCollectifs);
    EXPECT_DOUBLE_EQ(p.Magie, 5);
    ASSERT_GT(e.Commentaires->NombreMessages(19), 0);
    EXPECT_FALSE(p.Definir_Commentaires().empty());
}

// The magic cost is the one cost that may take everything: magic equal to the cost is enough (life,
// energy and morale must stay above theirs). One point less is refused with the magic comment.
TEST_F(CapacitesTest, MagicExactlyEqualToTheCostIsEnough) {
    for (const double magie : {10.0, 9.0}) {
        SCOPED_TRACE(magie);
        auto& p = Perso(100, 100, f);
        p.Magie = magie;  // the scroll costs 10 magic
        p.Objet_Inventaire_Charger(0, kSoinsCollectifs, P);
        const bool utilise = p.Objet_Equiper(0, P, true, false);
        EXPECT_EQ(utilise, magie >= 10);
        EXPECT_DOUBLE_EQ(p.Magie, magie >= 10 ? 0 : magie);
    }
}

// ---- Taxes.

struct ImpotTest : CapacitesTest {
    ClsJeuPerso& empereur = Perso(400, 400, f);
    void Prelever(float taux) {
        e.IndiceDernierPerso = e.Persos.Dernier();
        ModCapacitesSpe::Prelever_Impot(empereur, taux, -1, 400);
    }
};

TEST_F(ImpotTest, TheTaxTakesItsShareOfTheFiefWithinRange) {
    auto& a = Perso(400, 450, f);
    a.Definir_Argent(45);  // 4.5: 4
    auto& b = Perso(450, 400, f);
    b.Definir_Argent(55);  // 5.5: 6
    auto& limite = Perso(800, 400, f);
    limite.Definir_Argent(100);  // exactly 400 away: taxed
    auto& loin = Perso(801, 400, f);
    loin.Definir_Argent(100);
    auto& etranger = Perso(420, 400, ennemis);
    etranger.Definir_Argent(100);
    auto& mort = Perso(430, 400, f);
    mort.Definir_Argent(100);
    mort.Vie = 0;
    m.Maison(a.Numero, 0, 500, 500).Argent = 9;   // below 1 ÷ 0.1: not taxed
    m.Maison(b.Numero, 0, 500, 500).Argent = 25;  // 2.5: 2
    m.Maison(mort.Numero, 0, 300, 300).Argent = 30;  // a dead owner's house still pays: 3
    empereur.Definir_Argent(1);
    Prelever(0.1f);
    EXPECT_DOUBLE_EQ(a.Definir_Argent(), 41);
    EXPECT_DOUBLE_EQ(b.Definir_Argent(), 49);
    EXPECT_DOUBLE_EQ(limite.Definir_Argent(), 90);
    EXPECT_DOUBLE_EQ(loin.Definir_Argent(), 100);
    EXPECT_DOUBLE_EQ(etranger.Definir_Argent(), 100);
    EXPECT_DOUBLE_EQ(mort.Definir_Argent(), 100);
    EXPECT_DOUBLE_EQ(e.Maisons(a.Numero).Argent, 9);
    EXPECT_DOUBLE_EQ(e.Maisons(b.Numero).Argent, 23);
    EXPECT_DOUBLE_EQ(e.Maisons(mort.Numero).Argent, 27);
    EXPECT_DOUBLE_EQ(empereur.Definir_Argent(), 1 + 4 + 6 + 10 + 2 + 3);
    ASSERT_FALSE(nombres->nombres.empty());
    const auto& total = nombres->nombres.back();
    EXPECT_EQ(total.Score, "25");
    EXPECT_TRUE(total.Critique);
    EXPECT_EQ(total.TypeDegat, 2);
}

TEST_F(ImpotTest, ARateOfZeroTakesNothing) {
    auto& a = Perso(420, 400, f);
    a.Definir_Argent(45);
    m.Maison(a.Numero, 0, 450, 450).Argent = 1000;
    Prelever(0);
    EXPECT_DOUBLE_EQ(a.Definir_Argent(), 45);
    EXPECT_DOUBLE_EQ(e.Maisons(a.Numero).Argent, 1000);
    EXPECT_DOUBLE_EQ(empereur.Definir_Argent(), 0);
}

TEST_F(ImpotTest, TheSealCollectsThroughThePass) {
    auto& a = Perso(420, 400, f);
    a.Definir_Argent(55);
    e.IndiceDernierPerso = e.Persos.Dernier();
    empereur.NumeroObjetUtilise = kSceau;
    ModCapacitesSpe::Gerer_Capacites_Speciales();
    EXPECT_DOUBLE_EQ(a.Definir_Argent(), 49);
    EXPECT_DOUBLE_EQ(empereur.Definir_Argent(), 6);
    EXPECT_EQ(empereur.NumeroObjetUtilise, -1);
}

// ---- Summoned creatures.

TEST(Invocations, NineCreaturesFillTheFirstRingThenStartTheSecond) {
    // A leader of 32 × 48.
    struct Cas {
        int32_t i, x, y;
    };
    const Cas cas[] = {{0, 32, 0},   {1, -32, 0},  {2, 0, 48},  {3, 0, -48}, {4, -32, -48},
                       {5, 32, -48}, {6, -32, 48}, {7, 32, 48}, {8, 64, 0},  {15, 64, 96}};
    for (const auto& c : cas) {
        int32_t x = 0, y = 0;
        ModCapacitesSpe::Decalage_Invocation(c.i, 32, 48, x, y);
        EXPECT_EQ(x, c.x) << c.i;
        EXPECT_EQ(y, c.y) << c.i;
    }
}

TEST_F(CapacitesTest, TheCapRemovesALivingCreatureInIndexOrderAndCountsNoDeadOne) {
    auto& chef = Perso(400, 400, f);
    const auto creature = [&](bool vivante, int16_t race) -> ClsJeuPerso& {
        auto& c = Perso(0, 0, f);
        c.NumeroChef = chef.Numero;
        c.Race = race;
        if (!vivante) c.Vie = 0;
        return c;
    };
    auto& morte = creature(false, kRaceGolem);
    auto& autreRace = creature(true, kRaceBouleDeFeu);
    auto& premiere = creature(true, kRaceGolem);
    auto& seconde = creature(true, kRaceGolem);
    chef.NombreSoldats = 3;
    // Below the cap nothing dies.
    ModCapacitesSpe::Faire_Place_Invocation(chef.Numero, kRaceGolem, 3);
    EXPECT_TRUE(premiere.Vivant() && seconde.Vivant());
    // At the cap the second living one in index order makes room; the dead one counted for nothing.
    ModCapacitesSpe::Faire_Place_Invocation(chef.Numero, kRaceGolem, 2);
    EXPECT_TRUE(premiere.Vivant());
    EXPECT_FALSE(seconde.Vivant());
    EXPECT_TRUE(autreRace.Vivant());
    EXPECT_FALSE(morte.Vivant());
    EXPECT_EQ(chef.NombreSoldats, 2);
    // No cap, nothing happens.
    ModCapacitesSpe::Faire_Place_Invocation(chef.Numero, kRaceGolem, 0);
    EXPECT_TRUE(premiere.Vivant());
}

TEST_F(CapacitesTest, ASummonNeverTakesASlotWhoseHouseStillStands) {
    auto& chef = Perso(400, 400, f);
    chef.Action = ActionsPerso::Inactif;
    auto& avecMaison = EmplacementLibre(chef.Numero);
    m.Maison(avecMaison.Numero, 0, 100, 100);
    auto& libre = EmplacementLibre(chef.Numero);
    const int32_t j = ModCapacitesSpe::Creer_Invocations(kRaceGolem, 1, chef.Numero, -1, false, 1, "");
    EXPECT_EQ(j, libre.Numero);
    EXPECT_TRUE(libre.Vivant());
    EXPECT_EQ(libre.NumeroChef, chef.Numero);
    EXPECT_EQ(libre.Race, kRaceGolem);
    EXPECT_EQ(avecMaison.NumeroChef, chef.Numero);
    EXPECT_FALSE(avecMaison.Vivant());
    EXPECT_EQ(libre.PositionX, 400 + chef.Largeur);
    EXPECT_EQ(libre.PositionY, 400);
    EXPECT_DOUBLE_EQ(libre.Energie, libre.Definir_MaxEnergie());
    EXPECT_TRUE(libre.IA);
}

// Nine creatures stand around their leader ring by ring, in the table's order of places, and start on
// the leader's own fight.
TEST_F(CapacitesTest, SummonedCreaturesStandAroundTheirLeaderAndJoinItsFight) {
    auto& chef = Perso(400, 400, f);
    auto& ennemi = Perso(700, 400, f);
    chef.Action = ActionsPerso::AttaquerPerso;
    chef.IndicePerso = ennemi.Numero;
    const int32_t W = chef.Largeur, H = chef.Hauteur;
    ASSERT_GT(W, 0);
    ASSERT_GT(H, 0);
    ModCapacitesSpe::Creer_Invocations(kRaceGolem, 9, chef.Numero, -1, false, 0, "");
    const std::pair<int32_t, int32_t> places[9] = {{W, 0},      {-W, 0},     {0, H},     {0, -H},     {-W, -H},
                                                  {W, -H},     {-W, H},     {W, H},     {2 * W, 0}};
    int trouvees = 0;
    for (int32_t k = 0; k < e.Persos.Nombre(); ++k) {
        const auto& c = e.Persos(k);
        if (c.NumeroChef != chef.Numero || c.Numero == chef.Numero || !c.Vivant()) continue;
        SCOPED_TRACE(trouvees);
        ASSERT_LT(trouvees, 9);
        EXPECT_EQ(c.PositionX, 400 + places[trouvees].first);
        EXPECT_EQ(c.PositionY, 400 + places[trouvees].second);
        EXPECT_EQ(c.Action, ActionsPerso::AttaquerPerso);
        EXPECT_EQ(c.IndicePerso, ennemi.Numero);
        ++trouvees;
    }
    EXPECT_EQ(trouvees, 9);
}

TEST_F(CapacitesTest, ANegativeNumberCreatesNothing) {
    auto& chef = Perso(400, 400, f);
    EXPECT_EQ(ModCapacitesSpe::Creer_Invocations(kRaceGolem, -1, chef.Numero, -1, false, 0, ""), 0);
    EXPECT_EQ(e.Persos.Nombre(), 1);
}

// ---- Projectiles.

struct ProjectilesTest : CapacitesTest {
    ClsJeuPerso& archer = Perso(100, 100, f);  // 32 × 48
    ProjectilesTest() {
        archer.PorteeAttaque = 100;
        archer.MaxAttaque = 37;
        archer.Actualiser_Bonus();
        // Shooting at the ground 300 pixels to the right of where the projectiles start (104, 112).
        archer.Action = ActionsPerso::AttaquerTerrain;
        archer.CibleX = 404;
        archer.CibleY = 112;
        archer.ProjectileCible = 1;
    }
};

TEST_F(ProjectilesTest, AVolleyFansOutFromTheLeaderTowardsItsTarget) {
    ClsJeuPerso* slots[3];
    for (auto*& s : slots) s = &EmplacementLibre(archer.Numero);
    archer.NombreProjectiles = 3;
    archer.NumeroProjectileLance = kRaceBouleDeFeu;
    ModCapacitesSpe::Gerer_Capacites_Speciales();
    EXPECT_EQ(archer.NumeroProjectileLance, -1);
    EXPECT_EQ(archer.ProjectileEnCours, 3);
    EXPECT_EQ(archer.Action, ActionsPerso::AllerA);
    const int32_t attendus[3][2] = {{304, 112}, {272, 80}, {368, 176}};
    for (int k = 0; k < 3; ++k) {
        const auto& p = *slots[k];
        EXPECT_TRUE(p.Vivant());
        EXPECT_TRUE(p.Projectile);
        EXPECT_FALSE(p.IA);
        EXPECT_EQ(p.NumeroChef, archer.Numero);
        EXPECT_EQ(p.ProjectileCible, 1);
        EXPECT_EQ(p.MaxAttaque, archer.Definir_MaxAttaque());  // the base; its race scales it
        EXPECT_EQ(p.PositionX, 104);
        EXPECT_EQ(p.PositionY, 112);
        EXPECT_EQ(p.DirectionX, attendus[k][0]) << k;
        EXPECT_EQ(p.DirectionY, attendus[k][1]) << k;
        EXPECT_EQ(p.Apparence, 7);
    }
}

TEST_F(ProjectilesTest, AVolleyWaitsWhileTheLeadersProjectilesFly) {
    EmplacementLibre(archer.Numero);
    archer.NumeroProjectileLance = kRaceBouleDeFeu;
    archer.ProjectileEnCours = 1;
    ModCapacitesSpe::Gerer_Capacites_Speciales();
    EXPECT_EQ(archer.NumeroProjectileLance, kRaceBouleDeFeu);
    EXPECT_EQ(archer.ProjectileEnCours, 1);
}

TEST_F(ProjectilesTest, AProjectileFliesHitsTheFirstCharacterInItsWayAndStops) {
    auto& premier = Perso(300, 100, ennemis);
    auto& second = Perso(360, 100, ennemis);
    auto& projectile = EmplacementLibre(archer.Numero);
    const double viePremier = premier.Vie, vieSecond = second.Vie;
    // The archer shoots at the first enemy, then stands idle while the shot flies.
    archer.Action = ActionsPerso::AttaquerPerso;
    archer.IndicePerso = premier.Numero;
    archer.NumeroProjectileLance = kRaceBouleDeFeu;
    ModCapacitesSpe::Gerer_Capacites_Speciales();
    ASSERT_TRUE(projectile.Vivant());
    ASSERT_EQ(projectile.ProjectileCible, 0);
    ASSERT_EQ(archer.ProjectileEnCours, 1);
    archer.Action = ActionsPerso::Inactif;
    SimulationTest sim(e);
    sim.PassesLentes = false;
    for (int k = 0; k < 60 && projectile.Vivant(); ++k) sim.Tick();
    EXPECT_FALSE(projectile.Vivant());
    EXPECT_EQ(archer.ProjectileEnCours, 0);
    EXPECT_LT(premier.Vie, viePremier);
    EXPECT_DOUBLE_EQ(second.Vie, vieSecond);
    EXPECT_LT(projectile.PositionX, second.PositionX);  // it stopped at the first
}

}  // namespace
