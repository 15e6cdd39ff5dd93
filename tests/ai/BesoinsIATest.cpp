// The needs the behaviours rely on: the supplier and treasure searches, equipping and using objects,
// and an independent character's hunger.
#include <gtest/gtest.h>

#include "MondeIA.h"
#include "base/Hasard.h"
#include "config/ClsJeuParam.h"

namespace {

constexpr int16_t kTemple = 5;         // offers service 1
constexpr int16_t kCasque = 10;        // category 2
constexpr int16_t kRation = 6;         // usable, single use

TEST(BesoinsIA, TheSupplierSquareIsStrictAndTheSearchMovesOn) {
    for (const int32_t dx : {95, 96}) {
        SCOPED_TRACE(dx);
        MondeIA w;
        auto& a = w.Perso(100, 100, 0);
        auto& b = w.Perso(600, 600, 0);
        auto& temple = w.m.Maison(b.Numero, kTemple, 100 + dx, 100);
        temple.Service = 1;
        temple.Definir_Stock(1);
        w.Demarrer();
        auto& ia = w.e.IA;
        ASSERT_EQ(ia.RayonBatiments[0], 96);
        int32_t h = 7;
        const bool trouve = ModIA::Chercher_Fournisseur(a, a.Numero, 0, 0, 1, h);
        EXPECT_EQ(trouve, dx == 95);
        EXPECT_EQ(h, dx == 95 ? b.Numero : -1);
        EXPECT_EQ(ia.CurseurBatiments[0], 2);  // past the find too
        if (dx == 96) {
            // The next call wraps, the square grows to 192 and takes it; then back to 96.
            EXPECT_TRUE(ModIA::Chercher_Fournisseur(a, a.Numero, 0, 0, 1, h));
            EXPECT_EQ(h, b.Numero);
            EXPECT_EQ(ia.RayonBatiments[0], 96);
        }
        // Another fief's temple never serves.
        b.NumeroFief = 1;
        ia.CurseurBatiments[0] = 0;
        ia.FenetreRecherche = 5;
        EXPECT_FALSE(ModIA::Chercher_Fournisseur(a, a.Numero, 0, 0, 1, h));
    }
}

TEST(BesoinsIA, TheTreasureRadiusStartsAgainAbove724) {
    MondeIA w;
    auto& a = w.Perso(100, 100, 0);
    w.Demarrer();
    auto& rayon = w.e.IA.RayonTresors[0];
    int32_t n = 5;
    rayon = 700;
    ostra::Hasard::Scripter({30.0f / 260});  // +30: 730
    EXPECT_FALSE(ModIA::Chercher_Tresor(a, a.Numero, n));
    EXPECT_EQ(rayon, 0);
    EXPECT_EQ(n, 5);
    rayon = 690;
    ostra::Hasard::Scripter({30.0f / 260});  // 720: no treasure at all, nothing found
    EXPECT_FALSE(ModIA::Chercher_Tresor(a, a.Numero, n));
    EXPECT_EQ(rayon, 720);
}

TEST(BesoinsIA, SingleUseObjectsAreUsedOnlyInCombatAndSixSlotsAreLookedAtThere) {
    for (const bool combat : {false, true}) {
        SCOPED_TRACE(combat);
        MondeIA w;
        auto& a = w.Perso(100, 100, 0);
        w.Demarrer();
        const auto& P = w.m.Parametres();
        a.IA_Equiper = true;
        const int16_t taille = a.Nombre_Objets_Inventaire();
        ASSERT_GE(taille, 7);
        a.Objet_Inventaire_Charger(1, kRation, P);
        if (combat) a.Action = ActionsPerso::AttaquerPerso;
        w.e.IA.EmplacementInventaire = 0;
        ModIA::Equiper_Meilleurs_Objets(a.Numero);
        EXPECT_EQ(w.e.IA.EmplacementInventaire, combat ? 6 : 2);
        EXPECT_EQ(a.Objet_Inventaire_Actif(1), !combat);
    }
}

TEST(BesoinsIA, AnEmptyEquipmentSlotIsFilled) {
    MondeIA w;
    auto& a = w.Perso(100, 100, 0);
    w.Demarrer();
    const auto& P = w.m.Parametres();
    ASSERT_EQ(P.Objet_Categorie(kCasque), 2);
    a.Objet_Inventaire_Charger(0, kCasque, P);
    w.e.IA.EmplacementInventaire = 0;
    ModIA::Equiper_Meilleurs_Objets(a.Numero);  // the switch is off: nothing
    EXPECT_TRUE(a.Objet_Inventaire_Actif(0));
    a.IA_Equiper = true;
    w.e.IA.EmplacementInventaire = 0;
    ModIA::Equiper_Meilleurs_Objets(a.Numero);
    EXPECT_EQ(a.Objet_Equipes_Type(2), kCasque);
}

TEST(BesoinsIA, AHungryIndependentGathersItsFoodResource) {
    MondeIA w;
    auto& a = w.Perso(100, 100, 0);
    const auto& P = w.m.Parametres();
    const int32_t g = w.m.Gisement(P.Ressources_TypeTerrainRessource(0), 400, 100);
    w.Demarrer();
    a.IA_Manger = true;
    a.Vie = a.Definir_MaxVie() - 1;
    ModIA::Executer_IA_Perso(a.Numero, false);
    EXPECT_EQ(w.Regles(a.Numero), (std::vector<std::string>{"besoin.vie", "independant.besoin"}));
    EXPECT_EQ(a.Action, ActionsPerso::AllerRessource);
    EXPECT_EQ(a.IndiceRessource, g);
}

}  // namespace
