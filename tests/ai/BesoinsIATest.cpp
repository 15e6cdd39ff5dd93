// The needs the behaviours rely on: the supplier and treasure searches, equipping and using objects,
// and an independent character's hunger.
#include <gtest/gtest.h>

#include <algorithm>

#include "MondeIA.h"
#include "base/Hasard.h"
#include "config/ClsJeuParam.h"

namespace {

constexpr int16_t kCueilleur = 2;      // a shop of food (energy and morale)
constexpr int16_t kHerboriste = 3;     // a shop of herbs (magic)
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

// An idle independent character at full life goes to restore its energy once it falls below half
// of its maximum, not at half.
TEST(BesoinsIA, AnIndependentSeesToItsEnergyBelowHalf) {
    for (const double part : {0.5, 0.4}) {
        SCOPED_TRACE(part);
        MondeIA w;
        auto& a = w.Perso(100, 100, 0);
        w.Demarrer();
        a.IA_Manger = true;
        a.IA_Equiper = false;
        for (int16_t r = 0; r < w.m.Parametres().NombreRessources; ++r) a.Definir_ressources(r, 0);
        a.RecuperationVie = a.RecuperationEnergie = a.RecuperationMagie = a.RecuperationMoral = 0;
        a.Vie = a.Definir_MaxVie();
        a.Energie = part * a.Definir_MaxEnergie();
        ASSERT_GT(a.Definir_MaxEnergie(), 10);
        ModIA::Executer_IA_Perso(a.Numero, false);
        const auto regles = w.Regles(a.Numero);
        EXPECT_EQ(std::count(regles.begin(), regles.end(), "besoin.energie"), part < 0.5 ? 1 : 0);
    }
}

// A shooter goes to gather its ammunition only when what it carries no longer pays one shot: with
// exactly one shot's worth it stays.
TEST(BesoinsIA, AnIndependentGathersAmmunitionOnlyShortOfOneShot) {
    for (const double porte : {3.0, 2.0}) {
        SCOPED_TRACE(porte);
        MondeIA w;
        auto& a = w.Perso(100, 100, 0);
        w.Demarrer();
        a.IA_Manger = true;
        a.IA_Equiper = false;
        a.RecuperationVie = a.RecuperationEnergie = a.RecuperationMagie = a.RecuperationMoral = 0;
        a.Vie = a.Definir_MaxVie();
        a.Energie = a.Definir_MaxEnergie();
        a.PerteRessourceIndice = 0;
        a.PerteRessourceQuantite = 3;
        a.Definir_ressources(0, porte);
        ModIA::Executer_IA_Perso(a.Numero, false);
        const auto regles = w.Regles(a.Numero);
        EXPECT_EQ(std::count(regles.begin(), regles.end(), "besoin.munitions"), porte < 3 ? 1 : 0);
    }
}

}  // namespace

namespace {

// A character that follows a plan looks after a gauge once it falls below half of its maximum, not
// at half: energy by gathering (it is poor here), magic and morale at a shop of its fief.
TEST(BesoinsIA, APlanSeesToAGaugeBelowHalfOfItsMaximum) {
    enum Jauge { Energie, Magie, Moral };
    struct Cas {
        const char* nom;
        Jauge jauge;
        double sousLaMoitie;  // how far below half
        std::vector<std::string> regles;
    } cas[] = {
        {"energy at half", Energie, 0, {}},
        {"energy below half", Energie, 0.25, {"besoin.plan.energie.recolter"}},
        {"magic at half", Magie, 0, {}},
        {"magic below half", Magie, 0.25, {"besoin.plan.magie.fournisseur"}},
        {"morale at half", Moral, 0, {}},
        {"morale below half", Moral, 0.25, {"besoin.plan.moral.fournisseur"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        MondeIA w;
        auto& a = w.Perso(100, 100, 0);
        auto& b = w.Perso(600, 600, 0);
        auto& boutique = w.m.Maison(b.Numero, c.jauge == Magie ? kHerboriste : kCueilleur, 150, 120);
        boutique.Definir_Stock(5);
        a.IA_Manger = true;
        a.IA_Equiper = false;
        for (int16_t r = 0; r < w.m.Parametres().NombreRessources; ++r) a.Definir_ressources(r, 0);
        a.Definir_Argent(c.jauge == Energie ? 0 : 1000);
        // The gauges are set as they stand (a loss through the setters would also bring experience).
        a.RecuperationVie = a.RecuperationEnergie = a.RecuperationMagie = a.RecuperationMoral = 0;
        a.Vie = a.Definir_MaxVie();
        a.Energie = a.Definir_MaxEnergie();
        a.Magie = a.Definir_MaxMagie();
        a.Moral = a.Definir_MaxMoral();
        const double moitie = [&] {
            switch (c.jauge) {
                case Energie: return 0.5 * a.Definir_MaxEnergie();
                case Magie: return 0.5 * a.Definir_MaxMagie();
                default: return 0.5 * a.Definir_MaxMoral();
            }
        }();
        ASSERT_GT(moitie, 1);
        if (c.jauge == Energie) a.Energie = moitie - c.sousLaMoitie;
        if (c.jauge == Magie) a.Magie = moitie - c.sousLaMoitie;
        if (c.jauge == Moral) a.Moral = moitie - c.sousLaMoitie;
        w.Demarrer();
        ModIA::Besoins_Plan(a.Numero);
        EXPECT_EQ(w.Regles(a.Numero), c.regles);
    }
}

}  // namespace
