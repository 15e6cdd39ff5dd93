// Fiefs: the epoch change and its countdown, the castle repairs paid by the treasury, trade with the
// castle, the castle market's exchange, market lists of allied fiefs and the upkeep of every fief.
// Rule values are those of the default data: epoch 1 lasts 2700 ticks and gives castles 500 life,
// wood sells for 2, ore for 5 (ore belongs to epoch 1), the buying coefficient is 1.5.
#include <gtest/gtest.h>

#include "MondeTest.h"
#include "ai/ModIA.h"
#include "base/Erreurs.h"
#include "config/ClsJeuParam.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

namespace {

constexpr int32_t kBois = 0;
constexpr int32_t kNourriture = 2;

struct FiefTest : ::testing::Test {
    MondeTest m;
    int32_t f = m.Fief();
    ClsJeuFief& fief = m.Etat().Fiefs(f);
    ClsJeuBatiment& chateau = m.Etat().Chateaux(f);

    void ChateauDebout(int32_t maxVie, double vie) {
        chateau.MaxVie = maxVie;
        chateau.Vie = vie;
        chateau.Construit = vie >= maxVie;
    }
};

TEST_F(FiefTest, NouveauFiefSansEmpereurNommeParSonPeuple) {
    EXPECT_EQ(fief.Empereur, -1);
    EXPECT_EQ(fief.Epoque, 0);
    EXPECT_EQ(fief.Nom, m.Parametres().Peuples_Nom(0));
    fief.Definir_TypePeuple(1, m.Parametres());
    EXPECT_EQ(fief.Definir_TypePeuple(), 1);
    EXPECT_EQ(fief.Nom, m.Parametres().Peuples_Nom(1));
}

// The title is paid for when it changes hands: crowned again, its holder pays nothing; another
// character of the fief taking it pays the price (the default epoch 1 title costs 2000).
TEST_F(FiefTest, LeTitreSePaieQuandIlChangeDeMains) {
    auto& e = m.Etat();
    const int32_t a = m.Perso(0, 64, 64, f);
    const int32_t b = m.Perso(0, 96, 64, f);
    e.Persos(a).Definir_Argent(4010);
    e.Persos(b).Definir_Argent(3000);
    e.IndiceDernierPerso = b;  // as the game keeps it: the last character in play
    const double prix = fief.Empereur_Prix(m.Parametres());
    ASSERT_EQ(prix, 2000);
    fief.Empereur_Changer(a, true);
    EXPECT_DOUBLE_EQ(e.Persos(a).Definir_Argent(), 2010);
    fief.Empereur_Changer(a, true);
    EXPECT_DOUBLE_EQ(e.Persos(a).Definir_Argent(), 2010);
    EXPECT_TRUE(e.Persos(a).Empereur);
    fief.Empereur_Changer(b, true);
    EXPECT_DOUBLE_EQ(e.Persos(b).Definir_Argent(), 1000);
    EXPECT_TRUE(e.Persos(b).Empereur);
    EXPECT_FALSE(e.Persos(a).Empereur);
    EXPECT_EQ(fief.Empereur, b);
}

TEST_F(FiefTest, ChangementEpoqueAvecSonCompteARebours) {
    ChateauDebout(1000, 1000);
    fief.Changer_Epoque(chateau, m.Parametres());
    EXPECT_TRUE(fief.ChangerEpoque);
    EXPECT_EQ(chateau.MaxVie, 1500);
    EXPECT_DOUBLE_EQ(chateau.RecuperationVie, 501);
    EXPECT_EQ(fief.TempsChangementEpoque, 2700);

    // A second start while one runs changes nothing.
    fief.Changer_Epoque(chateau, m.Parametres());
    EXPECT_EQ(chateau.MaxVie, 1500);
    EXPECT_EQ(fief.TempsChangementEpoque, 2700);

    for (int t = 0; t < 2699; ++t) fief.Restauration(chateau);
    EXPECT_EQ(fief.Epoque, 0);
    EXPECT_EQ(fief.TempsChangementEpoque, 1);
    fief.Restauration(chateau);
    EXPECT_EQ(fief.Epoque, 1);
    EXPECT_FALSE(fief.ChangerEpoque);
    // Idle, the countdown goes on below 0 without changing the epoch.
    fief.Restauration(chateau);
    EXPECT_EQ(fief.TempsChangementEpoque, -1);
    EXPECT_EQ(fief.Epoque, 1);
}

TEST_F(FiefTest, DureeDuChangementSuitLaVitesseDesEpoques) {
    ChateauDebout(1000, 1000);
    m.Parametres().VitesseEpoqueSelectionnee = 3;  // "Très rapide", a quarter of the time
    fief.Changer_Epoque(chateau, m.Parametres());
    EXPECT_EQ(fief.TempsChangementEpoque, 675);
}

TEST_F(FiefTest, PasDeChangementEpoqueSansChateauNiEpoqueSuivante) {
    struct Cas {
        const char* nom;
        double vie;
        int16_t epoque;
    };
    for (const Cas& c : {Cas{"castle in ruins", 0, 0}, Cas{"last epoch", 1000, 2}}) {
        SCOPED_TRACE(c.nom);
        ChateauDebout(1000, c.vie);
        chateau.RecuperationVie = 0;
        fief.Epoque = c.epoque;
        fief.TempsChangementEpoque = 5;
        fief.Changer_Epoque(chateau, m.Parametres());
        EXPECT_FALSE(fief.ChangerEpoque);
        EXPECT_EQ(chateau.MaxVie, 1000);
        EXPECT_EQ(chateau.RecuperationVie, 0);
        EXPECT_EQ(fief.TempsChangementEpoque, 5);
    }
    // At the last epoch the countdown stops.
    fief.Restauration(chateau);
    EXPECT_EQ(fief.TempsChangementEpoque, 5);
}

TEST_F(FiefTest, LeTresorPaieLesReparationsDuChateauJusquaEtreVide) {
    struct Cas {
        double tresor;
        double reparations;
        double reste;
    };
    // 100 points missing: 101 are wanted at 5 money each.
    for (const Cas& c : {Cas{50, 10, 0}, Cas{1000, 101, 495}, Cas{505, 101, 0}}) {
        SCOPED_TRACE(c.tresor);
        ChateauDebout(1000, 900);
        chateau.RecuperationVie = 0;
        fief.Argent = c.tresor;
        fief.Restauration(chateau);
        EXPECT_NEAR(chateau.RecuperationVie, c.reparations, 1e-9);
        EXPECT_NEAR(fief.Argent, c.reste, 1e-9);
    }
    // Empty, the treasury pays nothing more; repairs already paid for are not bought twice.
    fief.Restauration(chateau);
    EXPECT_NEAR(chateau.RecuperationVie, 101, 1e-9);
    ChateauDebout(1000, 900);
    chateau.RecuperationVie = 100;
    fief.Argent = 1000;
    fief.Restauration(chateau);
    EXPECT_EQ(fief.Argent, 1000);
    EXPECT_EQ(chateau.RecuperationVie, 100);
}

TEST_F(FiefTest, RuineLeTresorRemplitLaReserveDeReparations) {
    ChateauDebout(1000, 0);
    fief.Argent = 100000;
    fief.Restauration(chateau);
    EXPECT_NEAR(chateau.RecuperationVie, 1001, 1e-9);
    EXPECT_NEAR(fief.Argent, 100000 - 5005, 1e-6);
}

struct CommerceTest : FiefTest {
    int32_t n = m.Perso(0, 64, 64, f);
    ClsJeuPerso& perso = m.Etat().Persos(n);

    void SetUp() override {
        perso.Definir_MaxRessources(kBois, 40);
        perso.Definir_Argent(100);
    }
};

TEST_F(CommerceTest, VendreDesUnitesEntieresAuPrixDeVente) {
    perso.Definir_ressources(kBois, 7.6);
    fief.Vendre(kBois, 10, perso, m.Parametres(), false);  // more than it carries: all it has
    EXPECT_NEAR(perso.Definir_ressources(kBois), 0.6, 1e-9);
    EXPECT_EQ(fief.Definir_ressources(kBois), 7);
    EXPECT_EQ(perso.Definir_Argent(), 114);

    perso.Definir_ressources(kBois, 5);
    fief.Vendre(kBois, 2, perso, m.Parametres(), false);
    EXPECT_EQ(perso.Definir_ressources(kBois), 3);
    EXPECT_EQ(fief.Definir_ressources(kBois), 9);
    fief.Vendre(kBois, 0, perso, m.Parametres(), true);
    EXPECT_EQ(perso.Definir_ressources(kBois), 0);
    EXPECT_EQ(fief.Definir_ressources(kBois), 12);
    EXPECT_EQ(perso.Definir_Argent(), 124);
}

TEST_F(CommerceTest, AcheterLimiteParArgentStockEtPlace) {
    struct Cas {
        const char* nom;
        double stock;
        double max;
        double quantite;
        bool acheterMax;
        double achete;
    };
    // Wood costs 2 × 1.5 = 3; 100 money buys 33 units.
    const Cas cas[] = {
        {"money", 50, 40, 0, true, 33},
        {"more than the money", 50, 40, 60, false, 33},
        {"stock", 10.5, 40, 0, true, 10},
        {"room", 50, 5, 0, true, 5},
        {"quantity asked", 50, 40, 4.9, false, 4},
        {"negative quantity", 50, 40, -4, false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        perso.Definir_MaxRessources(kBois, c.max);
        perso.Definir_ressources(kBois, 0);
        perso.Definir_Argent(100);
        fief.Definir_ressources(kBois, c.stock);
        fief.Acheter(kBois, c.quantite, perso, m.Parametres(), c.acheterMax);
        EXPECT_EQ(perso.Definir_ressources(kBois), c.achete);
        EXPECT_NEAR(fief.Definir_ressources(kBois), c.stock - c.achete, 1e-9);
        EXPECT_NEAR(perso.Definir_Argent(), 100 - 3 * c.achete, 1e-9);
    }
}

// The fraction carried takes room: with 9.7 of 12 carried only 2 whole units fit, and only those are
// paid. A seller whose purse is nearly full sells only what can be paid (wood sells at 2).
TEST_F(CommerceTest, RienNEstPerduAuChateauQuandLaPlaceOuLaBourseManque) {
    perso.Definir_MaxRessources(kBois, 12);
    perso.Definir_ressources(kBois, 9.7);
    fief.Definir_ressources(kBois, 50);
    fief.Acheter(kBois, 0, perso, m.Parametres(), true);
    EXPECT_NEAR(perso.Definir_ressources(kBois), 11.7, 1e-9);
    EXPECT_NEAR(fief.Definir_ressources(kBois), 48, 1e-9);
    EXPECT_NEAR(perso.Definir_Argent(), 94, 1e-9);

    perso.Definir_Argent(ClsJeuPerso::ArgentMax - 7);
    fief.Vendre(kBois, 0, perso, m.Parametres(), true);  // 3 units would be 6, a 4th would be 8
    EXPECT_NEAR(perso.Definir_ressources(kBois), 8.7, 1e-9);
    EXPECT_NEAR(fief.Definir_ressources(kBois), 51, 1e-9);
    EXPECT_EQ(perso.Definir_Argent(), ClsJeuPerso::ArgentMax - 1);
}

TEST_F(CommerceTest, AcheterGratuitNeDivisePasParZero) {
    m.Parametres().CoefficientAchat = 0;
    fief.Definir_ressources(kBois, 12);
    perso.Definir_Argent(0);
    fief.Acheter(kBois, 0, perso, m.Parametres(), true);
    EXPECT_EQ(perso.Definir_ressources(kBois), 12);
    EXPECT_EQ(fief.Definir_ressources(kBois), 0);
    EXPECT_EQ(perso.Definir_Argent(), 0);
}

TEST_F(CommerceTest, DonnerAuTresor) {
    fief.Restaurer_Chateau(30, perso, false);
    EXPECT_EQ(fief.Argent, 30);
    EXPECT_EQ(perso.Definir_Argent(), 70);
    fief.Restaurer_Chateau(500, perso, false);  // more than it has: all it has
    EXPECT_EQ(fief.Argent, 100);
    EXPECT_EQ(perso.Definir_Argent(), 0);
    perso.Definir_Argent(10);
    fief.Restaurer_Chateau(-50, perso, false);  // a negative gift takes nothing from the treasury
    EXPECT_EQ(fief.Argent, 100);
    EXPECT_EQ(perso.Definir_Argent(), 10);
    fief.Restaurer_Chateau(0, perso, true);
    EXPECT_EQ(fief.Argent, 110);
}

TEST_F(CommerceTest, ChangerEmpereur) {
    fief.Empereur_Changer(-1, true);
    EXPECT_EQ(fief.Empereur, -1);
    EXPECT_EQ(perso.Definir_Argent(), 100);
    EXPECT_EQ(fief.Empereur_Prix(m.Parametres()), 2000);
    m.Etat().IndiceDernierPerso = n;
    fief.Empereur_Changer(n, true);
    EXPECT_EQ(fief.Empereur, n);
    EXPECT_TRUE(perso.Empereur);
}

TEST_F(FiefTest, EchangeDuMarcheDuChateau) {
    struct Cas {
        const char* nom;
        std::vector<double> stocks;
        std::vector<double> apres;
    };
    // 800 citizens move exactly 1 unit a tick.
    const Cas cas[] = {
        {"scarcest to most abundant", {15, 5, 30, 15, 15, 15, 15}, {15, 6, 29, 15, 15, 15, 15}},
        {"a difference of exactly 1 stays", {10, 9, 10, 10, 10, 10, 10}, {10, 9, 10, 10, 10, 10, 10}},
        {"a later epoch's resource is not fed: resource 0 is", {10, 10, 20, 0, 10, 10, 10},
         {11, 10, 19, 0, 10, 10, 10}},
        {"1.5 against 0 is exchanged", {0, 0, 1.5, 0, 0, 0, 0}, {1, 0, 0.5, 0, 0, 0, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        fief.NombreCitoyens = 800;
        for (int32_t r = 0; r < 7; ++r) fief.Definir_ressources(r, c.stocks[static_cast<size_t>(r)]);
        fief.Transaction_Ressources(m.Parametres());
        for (int32_t r = 0; r < 7; ++r) EXPECT_NEAR(fief.Definir_ressources(r), c.apres[static_cast<size_t>(r)], 1e-9) << r;
    }
    // 2,000 citizens move 2.5 out of a stock of 2: it is written straight, below 0.
    fief.NombreCitoyens = 2000;
    for (int32_t r = 0; r < 7; ++r) fief.Definir_ressources(r, r == kNourriture ? 2 : 0);
    fief.Transaction_Ressources(m.Parametres());
    EXPECT_NEAR(fief.Definir_ressources(kBois), 2.5, 1e-9);
    EXPECT_NEAR(fief.Definir_ressources(kNourriture), -0.5, 1e-9);
}

TEST(FiefMarches, LesAlliesPartagentLeursMarches) {
    MondeTest m;
    auto& e = m.Etat();
    const int32_t a = m.Fief();
    const int32_t b = m.Fief();
    const int32_t c = m.Fief();
    e.Fiefs(b).NumeroEquipe = e.Fiefs(a).NumeroEquipe;  // a and b are allies, c is not
    const int32_t p0 = m.Perso(0, 0, 0, a);
    const int32_t p1 = m.Perso(0, 0, 0, c);
    const int32_t p2 = m.Perso(0, 0, 0, b);
    const int32_t p3 = m.Perso(0, 0, 0, a);
    for (int32_t p : {p0, p1, p2, p3}) e.Maisons(p).Marche = 1;
    for (int32_t p : {p0, p1, p2}) e.Maisons(p).Construit = true;  // p3's market is not finished

    e.Fiefs(a).Marches_Actualiser();
    ASSERT_EQ(e.Fiefs(a).Marches.Count(), 2);
    EXPECT_EQ(e.Fiefs(a).Marches(1), p0);
    EXPECT_EQ(e.Fiefs(a).Marches(2), p2);

    e.Fiefs(a).Marches.Vider();
    e.Fiefs(a).Marches_Ajouter(p3);
    for (int32_t f : {a, b}) {
        ASSERT_EQ(e.Fiefs(f).Marches.Count(), 1) << f;
        EXPECT_EQ(e.Fiefs(f).Marches(1), p3);
    }
    EXPECT_EQ(e.Fiefs(c).Marches.Count(), 0);

    e.Fiefs(b).Marches.Add(p0);
    e.Fiefs(a).Marches_Supprimer(p3);
    EXPECT_EQ(e.Fiefs(a).Marches.Count(), 0);
    ASSERT_EQ(e.Fiefs(b).Marches.Count(), 1);
    EXPECT_EQ(e.Fiefs(b).Marches(1), p0);
}

TEST_F(FiefTest, EntretienDeChaqueFief) {
    ChateauDebout(1000, 900);
    fief.Argent = 50;
    ModIA::Actualiser_Fiefs();
    EXPECT_EQ(fief.Argent, 0);
    EXPECT_NEAR(chateau.Vie, 900.1, 1e-9);
    EXPECT_NEAR(chateau.RecuperationVie, 9.9, 1e-9);
}

TEST_F(CommerceTest, VendreLaSelection) {
    perso.ArgentSelectionne = 10;
    fief.Vendre_ObjetsSelectionnees(perso, m.Parametres());
    EXPECT_EQ(fief.Argent, 10);
}

}  // namespace
