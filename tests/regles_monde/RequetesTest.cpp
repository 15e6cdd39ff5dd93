// Queries of the world's rules tables: the computed ones, their edge cases, the rows outside a table
// and the numbering of the data files.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RefusTest.h"
#include "Monde.h"
#include "base/Hasard.h"

// -1 is the tables' mark for "no resource", so a caller may pass it on without testing it first.
// An index past the end gets no such leniency: ALineOutsideItsTableIsRefused expects a refusal for
// 7.
TEST(ReglesMondeRequetes, ANegativeResourceIsNeverHarvestable) {
    Monde m;
    m.Etapes(2);
    // Guarded: no assertion even in a debug build.
    EXPECT_FALSE(m.param->Ressources_Recoltable(-1));
    EXPECT_FALSE(m.param->Ressources_Recoltable(-5));
    EXPECT_FALSE(m.param->Ressources_Recoltable(0));  // not derived yet
}

TEST(ReglesMondeRequetes, AnUnknownIdentifierEndsTheGame) {
    Monde m;
    m.Etapes(3);
    const ClsJeuParam& p = *m.param;
    EXPECT_EQ(p.Batiment_Numero("Bucheron"), 0);
    // The last of the 15 default types, so the search is checked at both ends of the table.
    EXPECT_EQ(p.Batiment_Numero("Palais"), 14);
    struct Cas {
        const char* id;
        std::string message;
    };
    // Identifiers must match exactly: a small first letter, a trailing space and an empty string
    // are all unknown. The messages also show that the caller's text reaches the error unchanged,
    // even when empty.
    for (const Cas& c : {Cas{"palais", "Plan IA : bâtiment « palais » inconnu"}, Cas{"Palais ", ""}, Cas{"", ""}}) {
        SCOPED_TRACE(c.id);
        try {
            p.Batiment_Numero(c.id, c.message);
            // Reached if the lookup returns instead of throwing; without it, a wrongly accepted
            // identifier would pass unnoticed.
            ADD_FAILURE() << "trouvé";
        } catch (const ostra::ErreurFatale& e) {
            EXPECT_EQ(e.Texte(), c.message);
            EXPECT_EQ(e.Titre(), "Erreur");
        }
    }
    // With no building type at all.
    Monde vide([](DossierTest& d) { d.Ecrire(kBatiments, "; aucun\n"); });
    vide.Etapes(3);
    EXPECT_EQ(vide.param->NombreTypeBatiments, 0);
    // On an empty table the lookup must still throw, since a returned 0 would point at a row that
    // does not exist.
    EXPECT_THROW(vide.param->Batiment_Numero("Bucheron"), ostra::ErreurFatale);
}

TEST(ReglesMondeRequetes, TheBuildingOrderIsEmptyBeforeTheDerivation) {
    Monde m;
    m.Etapes(3);
    // A building type the order does not hold: nothing, read as 0.
    EXPECT_FALSE(m.param->Batiment_TriInverse(0).has_value());
    EXPECT_EQ(m.param->Batiment_TriInverse(-3).value_or(0), 0);
}

TEST(ReglesMondeRequetes, TheTradeFollowsTheAskedSex) {
    Monde m([](DossierTest& d) {
        // Feminin=1 is set on a type with two trade names to show that it does not steer the
        // choice. The second type gives a single Metier, which then serves both sexes.
        d.Ecrire(kBatiments, "[Batiment_A]\nFeminin=1\nMetierM=Meunier\nMetierF=Meunière\n[Batiment_B]\nMetier=Garde\n");
    });
    m.Etapes(3);
    const ClsJeuParam& p = *m.param;
    EXPECT_EQ(p.Batiment_Metier(0, false), "Meunier");  // whatever the name's gender
    EXPECT_EQ(p.Batiment_Metier(0, true), "Meunière");
    EXPECT_EQ(p.Batiment_Metier(1, false), "Garde");
    EXPECT_EQ(p.Batiment_Metier(1, true), "Garde");
}

TEST(ReglesMondeRequetes, TheRawMaterialOfABuilding) {
    Monde m([](DossierTest& d) {
        // The sections become rows 0 to 7 in this order, and the checks below use those numbers.
        // RessourceFabrique is still as written at stage 4: 6 stands for resource index 5.
        d.Ecrire(kBatiments, R"([Batiment_Temple]
Service=1
[Batiment_Prime]
Service=2
[Batiment_Fonderie]
RessourceFabrique=6
[Batiment_Rien]
RessourceFabrique=-1
[Batiment_Atelier]
Fabrique=1
[Batiment_Forge]
Fabrique=1
NombreObjetsfabriques=1
ObjetsFabriques(1)=1
[Batiment_Service inconnu]
Service=9
[Batiment_Ressource inconnue]
RessourceFabrique=99
)");
        // One object, costing Pierre, made by the Forge; no race.
        d.Ecrire("Donnees/Parametres_Objets.ini", "[Objet_1]\nNom=Gourdin\nPrixRessources(2)=3\n");
        d.Ecrire("Donnees/Parametres_Races.ini", "; aucune race\n");
    });
    m.Etapes(4);
    const ClsJeuParam& p = *m.param;
    // Two draws are queued so that the number left tells whether a query used chance, which its
    // result alone would not show.
    ostra::Hasard::Scripter({0.9f, 0.9f});
    EXPECT_EQ(p.Batiment_TypeMatierePremiere(0), 4);   // the revival service's resource
    EXPECT_EQ(p.Batiment_TypeMatierePremiere(1), -1);  // the bounty service has none
    EXPECT_EQ(p.Batiment_TypeMatierePremiere(2), 3);   // Fer is made from Minerai
    EXPECT_EQ(p.Batiment_TypeMatierePremiere(3), -1);
    EXPECT_EQ(p.Batiment_TypeMatierePremiere(4), -1);  // a workshop that makes nothing draws nothing
    // Both draws remain, so none of the five queries above consumed one, the empty workshop
    // included.
    EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), 2u);
    // A service or a resource that the data name but that does not exist: none.
    EXPECT_EQ(p.Batiment_TypeMatierePremiere(6), -1);
    EXPECT_EQ(p.Batiment_TypeMatierePremiere(7), -1);
    // A workshop draws among the resources its objects cost: the Forge's one object costs Pierre.
    EXPECT_EQ(p.Batiment_TypeMatierePremiere(5), 1);
    EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), 1u);
    // The script is static state shared by the whole program: without this reset, the unused 0.9
    // would be served to a later test.
    ostra::Hasard::Reinitialiser();
}

// A row or a list element outside its table stops a debug build and answers a blank value in a release
// build.
TEST(ReglesMondeRequetes, ALineOutsideItsTableIsRefused) {
    // In this style the child process runs the test again from its start instead of continuing
    // from a fork, so each refusal is checked in a process with its own database.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Monde m;
    // One stage short of the derivation: the building order is still empty, which makes even rank
    // 0 a refused row for Batiment_Tri.
    m.Etapes(7);
    const ClsJeuParam& p = *m.param;
    struct Cas {
        const char* nom;
        // Runs the query and tells whether the answer is blank. The call sits inside the lambda so
        // that it happens under the refusal check and not while the list is being built.
        std::function<bool()> vide;
    };
    // Indexes lie just past the end or just below 0. Tables with two dimensions are tried on each
    // side, since a check on the row alone would let Batiment_PrixRessource(0, 7) through. The
    // blank for a raw material is -1, because 0 is a real resource.
    const std::vector<Cas> cas = {
        {"Ressources_Nom(7)", [&] { return p.Ressources_Nom(7).empty(); }},
        {"Ressources_Epoque(-1)", [&] { return p.Ressources_Epoque(-1) == 0.0; }},
        {"Ressources_Recoltable(7)", [&] { return !p.Ressources_Recoltable(7); }},
        {"TerrainRessources_Quantite(5)", [&] { return p.TerrainRessources_Quantite(5) == 0.0; }},
        {"Batiment_ID(15)", [&] { return p.Batiment_ID(15).empty(); }},
        {"Batiment_PrixRessource(0, 7)", [&] { return p.Batiment_PrixRessource(0, 7) == 0; }},
        {"Batiment_PrixRessource(15, 0)", [&] { return p.Batiment_PrixRessource(15, 0) == 0; }},
        {"Batiment_ObjetFabrique(0, 0)", [&] { return p.Batiment_ObjetFabrique(0, 0) == 0; }},
        {"Batiment_Metier(-1, vrai)", [&] { return p.Batiment_Metier(-1, true).empty(); }},
        {"Batiment_Tri(0)", [&] { return !p.Batiment_Tri(0).has_value(); }},
        {"Batiment_TypeMatierePremiere(15)", [&] { return p.Batiment_TypeMatierePremiere(15) == -1; }},
        {"Peuples_Nom(4)", [&] { return p.Peuples_Nom(4).empty(); }},
        {"Peuples_MonstreIndice(0, 0)", [&] { return p.Peuples_MonstreIndice(0, 0) == 0; }},
        {"Peuples_MonstreChance(1, 3)", [&] { return p.Peuples_MonstreChance(1, 3) == 0.0f; }},
        {"Peuples_MonstreFichierIA(1, -1)", [&] { return p.Peuples_MonstreFichierIA(1, -1).empty(); }},
        {"Effet_DureeEtape(16)", [&] { return p.Effet_DureeEtape(16) == 0.0; }},
        {"Decor_Duree(4)", [&] { return p.Decor_Duree(4) == 0; }},
        {"Resistance_Abreviation(5)", [&] { return p.Resistance_Abreviation(5).empty(); }},
        {"Statut_Nom(4)", [&] { return p.Statut_Nom(4).empty(); }},
        {"Statut_Resistance(0, 5)", [&] { return p.Statut_Resistance(0, 5) == 0.0f; }},
        {"Statut_Resistance(-1, 0)", [&] { return p.Statut_Resistance(-1, 0) == 0.0f; }},
    };
    for (const auto& c : cas) {
        // All cases fail on this same line, so the name is what identifies the faulty query.
        OSTRA_EXPECT_REFUS(c.vide(), "row outside its rules table") << c.nom;
    }
}

// Files number items from 1, the game from 0; some fields keep the number as written.
TEST(ReglesMondeRequetes, NumberingPitfalls) {
    struct Cas {
        const char* piege;
        const char* fichier;
        const char* contenu;
        int16_t etape;
        // Returns a double so that integer and floating fields fit in one table; the values used,
        // such as 0.5, convert exactly.
        std::function<double(const ClsJeuParam&)> lu;
        double attendu;
    };
    // References are shifted by one, so ObjetsFabriques(1)=3 gives object 2 at place 0, while
    // NoEpoque, Service and, until the derivation, RessourceFabrique keep the written number. A
    // missing TypeMatierePremiere acts like 1 and gives resource 0; it takes an explicit 0 to get
    // -1.
    const std::vector<Cas> cas = {
        {"[Ressource_n] est la ligne n - 1", kRessources, "[Ressources]\n[Ressource_1]\n[Ressource_2]\nPrixVente=8\n", 2,
         [](const ClsJeuParam& p) { return p.Ressources_PrixVente(1); }, 8},
        {"Epoque=1 est l'époque 0", kRessources, "[Ressources]\n[Ressource_1]\nEpoque=1\n", 2,
         [](const ClsJeuParam& p) { return p.Ressources_Epoque(0); }, 0},
        {"TypeMatierePremiere absent désigne la ressource 1", kRessources, "[Ressources]\n[Ressource_1]\n", 2,
         [](const ClsJeuParam& p) { return p.Ressources_TypeMatierePremiere(0); }, 0},
        {"TypeMatierePremiere=0 n'en désigne aucune", kRessources, "[Ressources]\n[Ressource_1]\nTypeMatierePremiere=0\n", 2,
         [](const ClsJeuParam& p) { return p.Ressources_TypeMatierePremiere(0); }, -1},
        {"TypeRessource=1 est la ressource 0", kRessources,
         "[Terrain_Ressources]\n[TerrainRessource_1]\nTypeRessource=1\n", 2,
         [](const ClsJeuParam& p) { return p.TerrainRessources_TypeRessource(0); }, 0},
        {"NoEpoque tel qu'écrit", kBatiments, "[Batiment_A]\nNoEpoque=1\n", 3,
         [](const ClsJeuParam& p) { return p.Batiment_NoEpoque(0); }, 1},
        {"Service tel qu'écrit", kBatiments, "[Batiment_A]\nService=2\n", 3,
         [](const ClsJeuParam& p) { return p.Batiment_Service(0); }, 2},
        {"RessourceFabrique tel qu'écrit avant la dérivation", kBatiments, "[Batiment_A]\nRessourceFabrique=2\n", 3,
         [](const ClsJeuParam& p) { return p.Batiment_RessourceFabrique(0); }, 2},
        {"PrixRessources(2) est la ressource 1", kBatiments, "[Batiment_A]\nPrixRessources(2)=5\n", 3,
         [](const ClsJeuParam& p) { return p.Batiment_PrixRessource(0, 1); }, 5},
        {"ObjetsFabriques(1)=3 est l'objet 2 à la place 0", kBatiments,
         "[Batiment_A]\nNombreObjetsfabriques=1\nObjetsFabriques(1)=3\n", 3,
         [](const ClsJeuParam& p) { return p.Batiment_ObjetFabrique(0, 0); }, 2},
        {"GainObjet=1 est l'objet 0", kBatiments, "[Batiment_A]\nGainObjet=1\n", 3,
         [](const ClsJeuParam& p) { return p.Batiment_GainObjet(0); }, 0},
        {"CreerProprietaire=1 est la race 0", kBatiments, "[Batiment_A]\nCreerProprietaire=1\n", 3,
         [](const ClsJeuParam& p) { return p.Batiment_CreerProprietaire(0); }, 0},
        {"MonstreIndice(1)=5 est la race 4 du monstre 0", kPeuples,
         "[Peuple_1]\nNombreMonstres=1\nMonstreIndice(1)=5\n", 5,
         [](const ClsJeuParam& p) { return p.Peuples_MonstreIndice(0, 0); }, 4},
        {"EffetClique=2 est l'effet 1", kEffets, "[Effets]\nEffetClique=2\n[Effet_1]\n[Effet_2]\n", 6,
         [](const ClsJeuParam& p) { return p.EffetClique; }, 1},
        {"[Decor_2] est la ligne 1", kDecors, "[Decors]\n[Decor_1]\n[Decor_2]\nDuree=7\n", 4,
         [](const ClsJeuParam& p) { return p.Decor_Duree(1); }, 7},
        {"Resistance(2) d'un statut est la résistance 1", kResistances,
         "[Resistance_2]\n[Statut_1]\nResistance(2)=0.5\n", 4,
         [](const ClsJeuParam& p) { return p.Statut_Resistance(0, 1); }, 0.5},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.piege);
        // Each case gets a fresh folder copy, so a file written for one case cannot alter the
        // next.
        Monde m([&](DossierTest& d) {
            SansObjetsNiRaces(d);
            d.Ecrire(c.fichier, c.contenu);
        });
        // Stops at the stage that reads the case's file. Going on to stage 8 would change the
        // result for RessourceFabrique, where the derivation turns 2 into 1.
        m.Etapes(c.etape);
        EXPECT_EQ(c.lu(*m.param), c.attendu);
    }
}
