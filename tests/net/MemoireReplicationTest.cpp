// The server's memory of what it sent: every value starts unknown (so 0 goes out once), whole numbers
// kept from doubles round halves to even, the list counts re-size as a client's lists do, and the
// memory grows at exactly the new indices and is made afresh for each game.
#include <gtest/gtest.h>

#include <memory>

#include "MondeTest.h"
#include "PairsCatalogue.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "net/ClsComFief.h"
#include "net/ClsComMessages.h"
#include "net/ClsComPerso.h"
#include "platform/network/TransportBoucle.h"

namespace {

using ostra::net::Souvenir;

TEST(Souvenir, AValueNeverSentDiffersFromEverythingZeroAndEmptyIncluded) {
    Souvenir<double> vie;
    Souvenir<std::string> nom;
    Souvenir<bool> drapeau;
    EXPECT_TRUE(vie.Differe(0.0));
    EXPECT_TRUE(nom.Differe(std::string()));
    EXPECT_TRUE(drapeau.Differe(false));
    vie.Retenir(0.0);
    nom.Retenir("");
    drapeau.Retenir(false);
    EXPECT_FALSE(vie.Differe(0.0));
    EXPECT_FALSE(nom.Differe(std::string()));
    EXPECT_FALSE(drapeau.Differe(false));
    // Exact comparison, no tolerance; texts count case.
    EXPECT_TRUE(vie.Differe(1e-300));
    EXPECT_TRUE(nom.Differe(std::string("a")));
    nom.Retenir("Anne");
    EXPECT_TRUE(nom.Differe(std::string("anne")));
    vie.Oublier();
    EXPECT_TRUE(vie.Differe(0.0));
}

TEST(Souvenir, AWholeNumberKeptFromADoubleRoundsHalvesToEvenAndAFractionDiffersEveryTime) {
    struct Cas {
        double source;
        int32_t retenu;
    };
    for (const Cas c : {Cas{12.5, 12}, Cas{13.5, 14}, Cas{2.5, 2}, Cas{-2.5, -2}, Cas{7.4, 7}, Cas{8.0, 8}}) {
        Souvenir<int32_t> stock;
        stock.Retenir(ostra::net::EntierRetenu(c.source));
        EXPECT_EQ(stock.Valeur, c.retenu) << c.source;
        // A stock of 7.5 goes out at every comparison; one of 8 only once.
        EXPECT_EQ(stock.Differe(c.source), c.source != static_cast<double>(c.retenu)) << c.source;
    }
    // A 16-bit memory is widened with its sign before it is compared with a 32-bit source.
    Souvenir<int16_t> equipe;
    equipe.Retenir(-3);
    EXPECT_FALSE(equipe.Differe(int32_t{-3}));
    EXPECT_TRUE(equipe.Differe(int32_t{65533}));
}

class Memoire : public testing::Test {
public:
    MondeTest monde{20, 15};
    ClsJeuParam& p() { return monde.Parametres(); }
};

TEST_F(Memoire, InitSizesEveryListFromTheRulesAndForgetsEverything) {
    ClsComPerso m;
    m.Race.Retenir(4);
    m.Definir_ExpSpeciales(0).Retenir(3.0);
    m.Init(p());
    EXPECT_FALSE(m.Race.Connu);
    EXPECT_FALSE(m.Definir_ExpSpeciales(0).Connu);
    EXPECT_FALSE(m.Maison_TypeBatiment.Connu);
    EXPECT_EQ(m.Maison_Nombre_Stock_Objet(), 0);      // one stock-object entry
    EXPECT_EQ(m.Definir_Nombre_ApparenceObjet(), 0);  // empty object-appearance list
    EXPECT_FALSE(m.Nombre_ApparenceObjet_Connu());
    EXPECT_EQ(m.NombreApparencesBase(), 0U);          // no layer list before its count is set

    ClsComFief f;
    f.Vie.Retenir(5);
    f.Init(p());
    EXPECT_FALSE(f.Vie.Connu);
    EXPECT_FALSE(f.Definir_ressources(0).Connu);
}

TEST_F(Memoire, ListCountsResizeAsTheClientsListsDo) {
    ClsComPerso m;
    m.Init(p());
    // Object appearances: 2 → 4 appends two entries of −1; 4 → 1 removes the last three.
    m.Definir_Nombre_ApparenceObjet(2);
    m.Definir_ApparenceObjet(1).Retenir(5);
    m.Definir_ApparenceObjet(2).Retenir(7);
    m.Definir_Nombre_ApparenceObjet(4);
    ASSERT_EQ(m.Definir_Nombre_ApparenceObjet(), 4);
    EXPECT_EQ(m.Definir_ApparenceObjet(1).Valeur, 5);
    EXPECT_EQ(m.Definir_ApparenceObjet(3).Valeur, -1);
    EXPECT_EQ(m.Definir_ApparenceObjet(4).Valeur, -1);
    EXPECT_TRUE(m.Definir_ApparenceObjet(4).Differe(int16_t{-1}));  // never sent
    m.Definir_Nombre_ApparenceObjet(1);
    EXPECT_EQ(m.Definir_Nombre_ApparenceObjet(), 1);
    EXPECT_EQ(m.Definir_ApparenceObjet(1).Valeur, 5);
    // Replacing entry 2 of (5, 7, 9) gives (5, 8, 9).
    m.Definir_Nombre_ApparenceObjet(3);
    m.Definir_ApparenceObjet(2).Retenir(7);
    m.Definir_ApparenceObjet(3).Retenir(9);
    m.Definir_ApparenceObjet(2).Retenir(8);
    EXPECT_EQ(m.Definir_ApparenceObjet(1).Valeur, 5);
    EXPECT_EQ(m.Definir_ApparenceObjet(2).Valeur, 8);
    EXPECT_EQ(m.Definir_ApparenceObjet(3).Valeur, 9);

    // Base layers: a count of 0 keeps one entry; a larger one keeps the entries it had.
    m.Definir_NombreApparenceBase_Retenir(0);
    EXPECT_EQ(m.NombreApparencesBase(), 1U);
    m.Definir_ApparenceBase(0).Retenir(6);
    m.Definir_NombreApparenceBase_Retenir(3);
    EXPECT_EQ(m.NombreApparencesBase(), 3U);
    EXPECT_EQ(m.Definir_ApparenceBase(0).Valeur, 6);
    EXPECT_FALSE(m.Definir_ApparenceBase(2).Connu);
}

TEST_F(Memoire, AHouseTypeThatMakesObjectsGivesOneStockEntryPerMadeObject) {
    int16_t fabrique = -1;
    int16_t simple = -1;
    for (int16_t t = 0; t < p().NombreTypeBatiments; ++t) {
        if (p().Batiment_Fabrique(t) && p().Batiment_NombreObjetsFabriques(t) >= 2 && fabrique < 0) fabrique = t;
        if (!p().Batiment_Fabrique(t) && simple < 0) simple = t;
    }
    ASSERT_GE(fabrique, 0);
    ASSERT_GE(simple, 0);
    const int16_t n = p().Batiment_NombreObjetsFabriques(fabrique);
    ClsComPerso m;
    m.Init(p());
    m.Maison_TypeBatiment_Retenir(fabrique, p());
    EXPECT_EQ(m.Maison_Nombre_Stock_Objet() + 1, n);
    m.MaisonStock_Objet(1).Retenir(4);
    // The same type again keeps the list and its values; a type that makes nothing leaves it too.
    m.Maison_TypeBatiment_Retenir(fabrique, p());
    EXPECT_EQ(m.MaisonStock_Objet(1).Valeur, 4);
    m.Maison_TypeBatiment_Retenir(simple, p());
    EXPECT_EQ(m.Maison_Nombre_Stock_Objet() + 1, n);
    EXPECT_EQ(m.Maison_TypeBatiment.Valeur, simple);
}

// The catalogue's memory on the tiny world: a server peer over the loopback.
class MemoireCatalogue : public Memoire {
public:
    ostra::ReseauBoucle reseau;
    std::unique_ptr<essai::PairCatalogue> s =
        std::make_unique<essai::PairCatalogue>([this] { return std::make_unique<ostra::TransportBoucle>(reseau); }, "S");
};

TEST_F(MemoireCatalogue, GrowsAtExactlyTheNewIndicesAndIsMadeAfreshForEachGame) {
    ClsComMessages& c = *s->messages;
    for (int i = 0; i < 10; ++i) monde.Perso(0, 32 + i, 32);
    monde.Fief();
    c.Actualiser_Memoire();
    EXPECT_EQ(c.TailleMemoirePersos(), 10);
    EXPECT_EQ(c.NombreMemoireFiefs(), 1);
    c.MemoirePerso(9).Vie.Retenir(42);

    // 10 → 12 characters: elements 10 and 11 are new, element 9 keeps what it remembered.
    monde.Perso(0, 80, 32);
    monde.Perso(0, 96, 32);
    c.Actualiser_Memoire();
    EXPECT_EQ(c.TailleMemoirePersos(), 12);
    EXPECT_TRUE(c.MemoirePerso(9).Vie.Connu);
    EXPECT_EQ(c.MemoirePerso(9).Vie.Valeur, 42);
    EXPECT_FALSE(c.MemoirePerso(11).Vie.Connu);

    // A smaller world keeps the memory; a new game forgets it.
    monde.Etat().Persos.Redimensionner(3, [](int32_t) { return std::make_unique<ClsJeuPerso>(); });
    c.Actualiser_Memoire();
    EXPECT_EQ(c.TailleMemoirePersos(), 12);
    c.Reinitialiser_Memoire();
    EXPECT_EQ(c.TailleMemoirePersos(), 0);
    EXPECT_EQ(c.NombreMemoirePersos(), -1);  // the count is unknown too: the first broadcast tells it
    c.Actualiser_Memoire();
    EXPECT_EQ(c.TailleMemoirePersos(), 3);
    EXPECT_FALSE(c.MemoirePerso(2).Vie.Connu);
}

}  // namespace
