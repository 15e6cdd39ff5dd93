// Queries of the resource, terrain-resource, building-type, people and object-skill tables: the
// computed ones (lookup by identifier, raw material, trade name, order), the guarded ones, the second
// indexes, and what a row outside its table gives.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "RefusTest.h"
#include "FauxProgramme.h"
#include "Requetes.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Hasard.h"
#include "config/ModMain.h"

namespace fs = std::filesystem;

namespace {

// Four resources, five objects with known prices, and buildings that make them, serve or produce.
// Objects: 1 and 2 cost only resource 3 (0-based), 3 costs resources 0 and 2, 4 costs nothing,
// 5 costs resource 1.
void MondeDeMatieres(DossierTest& d) {
    d.Ecrire(kFichierRessources,
             "[Ressources]\n[Ressource_1]\nNom=Bois\nTypeMatierePremiere=0\n"
             "[Ressource_2]\nNom=Pierre\nTypeMatierePremiere=0\n"
             "[Ressource_3]\nNom=Minerai\nTypeMatierePremiere=0\n"
             "[Ressource_4]\nNom=Fer\nTypeMatierePremiere=3\n");
    d.Ecrire(kFichierObjets,
             "[Objet_1]\nNom=Épée\nPrixRessources(4)=2\n[Objet_2]\nNom=Hache\nPrixRessources(4)=1\n"
             "[Objet_3]\nNom=Arc\nPrixRessources(1)=1\nPrixRessources(3)=1\n[Objet_4]\nNom=Parchemin\n"
             "[Objet_5]\nNom=Statue\nPrixRessources(2)=4\n");
    d.Ecrire(kFichierBatiments, R"([Batiment_Armurerie]
Fabrique=1
NombreObjetsfabriques=2
ObjetsFabriques(1)=1
ObjetsFabriques(2)=2
[Batiment_Scriptorium]
Fabrique=1
NombreObjetsfabriques=1
ObjetsFabriques(1)=4
[Batiment_Atelier]
Fabrique=1
NombreObjetsfabriques=2
ObjetsFabriques(1)=3
ObjetsFabriques(2)=5
[Batiment_Archerie]
Fabrique=1
NombreObjetsfabriques=2
ObjetsFabriques(1)=3
ObjetsFabriques(2)=3
[Batiment_Fantome]
Fabrique=1
NombreObjetsfabriques=2
ObjetsFabriques(1)=9
ObjetsFabriques(2)=0
[Batiment_Temple]
Service=1
[Batiment_Taverne]
RessourceFabrique=-1
[Batiment_Fonderie]
RessourceFabrique=3
[Batiment_Carriere]
RessourceFabrique=1
[Batiment_Sculpteur]
Fabrique=1
Service=1
RessourceFabrique=3
NombreObjetsfabriques=1
ObjetsFabriques(1)=5
)");
    d.Ecrire(kFichierRaces, "; aucune race\n");
}

struct Tirages {
    explicit Tirages(const std::vector<float>& t) { ostra::Hasard::Scripter(t); }
    ~Tirages() { ostra::Hasard::Reinitialiser(); }
};

// A stand-in for the text editor that writes its arguments, one a line, beside it once it has run.
class FauxEditeur : public FauxProgramme {
public:
    explicit FauxEditeur(const DossierTest& d) : FauxProgramme(d, "editeur") {}
};

// Puts the editor settings back as they were.
struct EditeurTemporaire {
    EditeurTemporaire(std::string chemin, std::string introuvable)
        : ancien_(ModMain::CheminNotePad), ancienMessage_(ModMain::CheminNotePadIntrouvable) {
        ModMain::CheminNotePad = std::move(chemin);
        ModMain::CheminNotePadIntrouvable = std::move(introuvable);
    }
    ~EditeurTemporaire() {
        ModMain::CheminNotePad = ancien_;
        ModMain::CheminNotePadIntrouvable = ancienMessage_;
    }
    std::string ancien_, ancienMessage_;
};

}  // namespace

TEST(RequetesMonde, ANegativeResourceIsNeverHarvestableNorRead) {
    Requetes r({}, 2);
    // Guarded before the table is read: no assertion, even in a debug build.
    for (int16_t i : {int16_t{-1}, int16_t{-5}, std::numeric_limits<int16_t>::min()}) {
        EXPECT_FALSE(r.P().Ressources_Recoltable(i)) << i;
    }
}

TEST(RequetesMonde, StoredFieldsAreWidenedUnchanged) {
    Requetes r([](DossierTest& d) {
        d.Ecrire(kFichierRessources, "[Ressources]\n[Ressource_1]\nEpoque=3\nTypeMatierePremiere=0\n"
                                     "[Terrain_Ressources]\n[TerrainRessource_1]\nTypeRessource=1\nQuantite=2.5\n");
        d.Ecrire(kFichierBatiments, "[Batiment_Ferme]\nNombreObjetsfabriques=3\nNoEpoque=2\nMaxStock=12.5\n");
    }, 3);
    const ClsJeuParam& p = r.P();
    // The stored 16-bit epoch 2 (file number 3) comes back as the real 2.
    EXPECT_EQ(p.Ressources_Epoque(0), 2.0);
    EXPECT_EQ(p.Ressources_TypeMatierePremiere(0), -1);
    EXPECT_EQ(p.TerrainRessources_TypeRessource(0), 0);
    EXPECT_EQ(p.TerrainRessources_Quantite(0), 2.5);
    EXPECT_EQ(p.Batiment_NombreObjetsFabriques(0), 3);
    EXPECT_EQ(p.Batiment_NoEpoque(0), 2);
    EXPECT_EQ(p.Batiment_MaxStockVente(0), 12.5);
}

TEST(RequetesMonde, TheTradeFollowsTheArgumentNotTheNamesGender) {
    Requetes r([](DossierTest& d) {
        d.Ecrire(kFichierBatiments, "[Batiment_Moulin]\nFeminin=1\nMetierM=Meunier\nMetierF=Meunière\n"
                                    "[Batiment_Tour]\nMetier=Guet\n[Batiment_Puits]\nMetierF=Puisatière\n");
    }, 3);
    const ClsJeuParam& p = r.P();
    struct Cas {
        int32_t batiment;
        bool feminin;
        const char* metier;
    };
    for (const Cas& c : {Cas{0, false, "Meunier"}, Cas{0, true, "Meunière"}, Cas{1, false, "Guet"}, Cas{1, true, "Guet"},
                         Cas{2, false, ""}, Cas{2, true, "Puisatière"}}) {
        EXPECT_EQ(p.Batiment_Metier(c.batiment, c.feminin), c.metier) << c.batiment << " " << c.feminin;
    }
}

TEST(RequetesMonde, ABuildingIsFoundByItsExactIdentifier) {
    Requetes r({}, 3);
    const ClsJeuParam& p = r.P();
    for (int32_t i = 0; i < p.NombreTypeBatiments; ++i) {
        EXPECT_EQ(p.Batiment_Numero(p.Batiment_ID(i)), i) << p.Batiment_ID(i);
        EXPECT_EQ(p.Batiment_Numero(p.Batiment_ID(i), "jamais montré", "jamais ouvert.txt"), i);
    }
}

// No match: the editor is started on FichierErreur, then the program ends with MessageErreur titled
// "Erreur". An editor that cannot start says so first, then the program still ends.
TEST(RequetesMonde, AnUnknownIdentifierOpensTheEditorThenEndsTheGame) {
    Requetes r({}, 3);
    const ClsJeuParam& p = r.P();
    ASSERT_EQ(p.Batiment_ID(0), "Bucheron");
    EditeurTemporaire editeur((r.dossier.Racine() / "pas d'éditeur").string(), "Éditeur introuvable.");
    struct Cas {
        std::string id, message, fichier;
        bool editeurLance;
    };
    const std::vector<Cas> cas = {
        {"bucheron", "Plan « Nord.txt », ligne 4 : bâtiment « bucheron » inconnu (époque 1)", "Plans/Nord.txt", true},
        {"Bucheron ", "espace en trop", "Plans/Sud.txt", true},
        {"Inconnu", "", "Plans/Est.txt", true},
        // The scenario reader passes no file: no editor is started on nothing.
        {"Inconnu", "", "", false},
        {"", "identifiant vide", "", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.id + "|" + c.fichier);
        auto& dialogues = NouveauxDialogues();
        try {
            p.Batiment_Numero(c.id, c.message, c.fichier);
            ADD_FAILURE() << "trouvé";
        } catch (const ostra::ErreurFatale& e) {
            EXPECT_EQ(e.Texte(), c.message);
            EXPECT_EQ(e.Titre(), "Erreur");
        }
        if (c.editeurLance) {
            ASSERT_EQ(dialogues.appels.size(), 1u);
            // The player is told which file the editor was to open, so that it can be opened by hand.
            EXPECT_EQ(dialogues.appels[0].texte, "Éditeur introuvable.\n" + c.fichier);
        } else {
            EXPECT_TRUE(dialogues.appels.empty());
        }
    }
}

TEST(RequetesMonde, TheEditorGetsThePlanFileAsItsOnlyArgument) {
    Requetes r({}, 3);
    FauxEditeur faux(r.dossier);
    EditeurTemporaire editeur(faux.Chemin(), "introuvable");
    auto& dialogues = NouveauxDialogues();
    const std::string plan = (r.dossier.Racine() / "Plans IA" / "Nord; rm -rf.txt").string();
    EXPECT_THROW(r.P().Batiment_Numero("Château", "inconnu", plan), ostra::ErreurFatale);
    EXPECT_EQ(faux.Arguments(), plan + "\n");
    EXPECT_TRUE(dialogues.appels.empty());
}

TEST(RequetesMonde, WithoutAnyBuildingTypeEveryIdentifierEndsTheGame) {
    Requetes r([](DossierTest& d) { d.Ecrire(kFichierBatiments, "; aucun bâtiment\n"); }, 3);
    ASSERT_EQ(r.P().NombreTypeBatiments, 0);
    try {
        r.P().Batiment_Numero("Bucheron", "aucun bâtiment");
        ADD_FAILURE() << "trouvé";
    } catch (const ostra::ErreurFatale& e) {
        EXPECT_EQ(e.Texte(), "aucun bâtiment");
        EXPECT_EQ(e.Titre(), "Erreur");
    }
}

TEST(RequetesMonde, ATypeMissingFromTheOrderHasNoPositionReadAs0) {
    Requetes r({}, 3);
    const ClsJeuParam& p = r.P();
    // The order is filled by the derivation; until then it holds no building type.
    for (int16_t i : {int16_t{0}, int16_t{3}, int16_t{-1}, std::numeric_limits<int16_t>::max()}) {
        const std::optional<int16_t> position = p.Batiment_TriInverse(i);
        EXPECT_FALSE(position.has_value()) << i;
        EXPECT_EQ(position.value_or(0), 0);
    }
}

// The raw material: a workshop draws among the resources its made objects cost, in resource order
// then place order, one draw per (resource, object) pair that costs something; a draw above one half
// chooses; without one the last candidate is taken.
TEST(RequetesMonde, AWorkshopsRawMaterialFollowsTheDraws) {
    Requetes r(MondeDeMatieres, 4);
    const ClsJeuParam& p = r.P();
    ASSERT_EQ(p.NombreObjets, 5);
    ASSERT_EQ(p.Batiment_ID(2), "Atelier");
    struct Cas {
        const char* quoi;
        int32_t batiment;
        std::vector<float> tirages;
        int16_t attendu;
        size_t tiragesPris;
    };
    const std::vector<Cas> cas = {
        {"objets ne coûtant que la ressource 3, tirage haut", 0, {0.9f, 0.9f}, 3, 1},
        {"objets ne coûtant que la ressource 3, tirages bas", 0, {0.1f, 0.1f}, 3, 2},
        {"objets sans coût", 1, {0.9f}, -1, 0},
        {"premier candidat (ressource 0 de l'arc)", 2, {0.9f, 0.9f, 0.9f}, 0, 1},
        {"deuxième candidat (ressource 1 de la statue)", 2, {0.1f, 0.7f, 0.9f}, 1, 2},
        {"troisième candidat (ressource 2 de l'arc)", 2, {0.1f, 0.1f, 0.51f}, 2, 3},
        {"aucun tirage au-dessus de un demi : le dernier", 2, {0.1f, 0.2f, 0.3f}, 2, 3},
        {"un demi exactement ne choisit pas", 2, {0.5f, 0.5f, 0.5f}, 2, 3},
        {"une ressource candidate une fois par objet", 3, {0.1f, 0.9f, 0.9f}, 0, 2},
        {"le même objet deux fois, aucun tirage haut", 3, {0.1f, 0.1f, 0.1f, 0.1f}, 2, 4},
        {"objets qui n'existent pas : aucun coût, aucune lecture", 4, {0.9f}, -1, 0},
        {"un atelier passe avant son service", 9, {0.9f}, 1, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Tirages t(c.tirages);
        EXPECT_EQ(p.Batiment_TypeMatierePremiere(c.batiment), c.attendu);
        EXPECT_EQ(c.tirages.size() - ostra::Hasard::TiragesScriptesRestants(), c.tiragesPris);
    }
}

TEST(RequetesMonde, TwoCallsInARowMayDiffer) {
    Requetes r(MondeDeMatieres, 4);
    Tirages t({0.9f, 0.1f, 0.9f});
    EXPECT_EQ(r.P().Batiment_TypeMatierePremiere(2), 0);
    EXPECT_EQ(r.P().Batiment_TypeMatierePremiere(2), 1);
}

TEST(RequetesMonde, TheRawMaterialOfAServiceOrAProduction) {
    Requetes r(MondeDeMatieres, 4);
    const ClsJeuParam& p = r.P();
    Tirages t({});
    // The service row is the stored value itself.
    EXPECT_EQ(p.Batiment_TypeMatierePremiere(5), std::stoi(p.Service_MatierePremiere(1)));
    // Neither workshop nor service, producing nothing.
    EXPECT_EQ(p.Batiment_TypeMatierePremiere(6), -1);
    // The raw material of the produced resource (the resource as stored: the derivation numbers it).
    for (int32_t b : {7, 8}) {
        EXPECT_EQ(p.Batiment_TypeMatierePremiere(b), p.Ressources_TypeMatierePremiere(p.Batiment_RessourceFabrique(b)))
            << b;
    }
    EXPECT_EQ(p.Batiment_TypeMatierePremiere(7), 2);   // resource 3 (Fer) is made from Minerai
    EXPECT_EQ(p.Batiment_TypeMatierePremiere(8), -1);  // resource 1 (Pierre) needs nothing
    EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), 0u);
}

TEST(RequetesMonde, ListsOfABuildingAndOfAPeople) {
    Requetes r([](DossierTest& d) {
        d.Ecrire(kFichierBatiments, "[Batiment_Forge]\nPrixRessources(2)=7\nNombreObjetsfabriques=2\n"
                                    "ObjetsFabriques(2)=3\n");
        d.Ecrire(kFichierPeuples, "[Peuple_1]\nNom=Gobelins\nNombreMonstres=2\nMonstreIndice(1)=3\n"
                                  "MonstreChance(2)=0.25\nMonstreFichierIA(2)=IA\\Loup.txt\n");
    }, 5);
    const ClsJeuParam& p = r.P();
    EXPECT_EQ(p.Batiment_PrixRessource(0, 1), 7);
    EXPECT_EQ(p.Batiment_PrixRessource(0, 0), 0);
    EXPECT_EQ(p.Batiment_ObjetFabrique(0, 0), 0);
    EXPECT_EQ(p.Batiment_ObjetFabrique(0, 1), 2);
    EXPECT_EQ(p.Peuples_NombreMonstres(0), 2);
    EXPECT_EQ(p.Peuples_MonstreIndice(0, 0), 2);
    EXPECT_FLOAT_EQ(p.Peuples_MonstreChance(0, 1), 0.25f);
    EXPECT_EQ(p.Peuples_MonstreFichierIA(0, 1), "IA\\Loup.txt");
}

TEST(RequetesMonde, ObjectSkillsAreThoseOfTheFile) {
    Requetes r({}, 4);
    const ClsJeuParam& p = r.P();
    ASSERT_EQ(p.NombreCompetencesObjets, 6);
    EXPECT_EQ(p.CompetenceObjet_Nom(0), "Général");
    EXPECT_EQ(p.CompetenceObjet_Numero(1), 2);
    // NoListe is a list position: the file's 3 is position 2.
    EXPECT_EQ(p.CompetenceObjet_NoListe(1), 2);
}

// A row or second index outside its table is a caller's error: a debug build stops on the assertion,
// a release build answers a blank value. Never a read outside the table.
TEST(RequetesMonde, OutsideTheTable) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Requetes r({}, 7);
    const ClsJeuParam& p = r.P();
    const int16_t nr = p.NombreRessources, nb = p.NombreTypeBatiments, np = p.NombrePeuples;
    const int16_t nc = p.NombreCompetencesObjets;
    struct Cas {
        const char* nom;
        std::function<bool()> blanc;
    };
    const std::vector<Cas> cas = {
        {"Ressources_Nom(NombreRessources)", [&] { return p.Ressources_Nom(nr).empty(); }},
        {"Ressources_Recoltable(NombreRessources)", [&] { return !p.Ressources_Recoltable(nr); }},
        {"TerrainRessources_Nom(-1)", [&] { return p.TerrainRessources_Nom(-1).empty(); }},
        {"Batiment_Description(NombreTypeBatiments)", [&] { return p.Batiment_Description(nb).empty(); }},
        {"Batiment_PrixRessource(0, NombreRessources)", [&] { return p.Batiment_PrixRessource(0, nr) == 0; }},
        {"Batiment_Metier(NombreTypeBatiments, faux)", [&] { return p.Batiment_Metier(nb, false).empty(); }},
        {"Batiment_Tri(0) avant la dérivation", [&] { return !p.Batiment_Tri(0).has_value(); }},
        {"Batiment_TypeMatierePremiere(-1)", [&] { return p.Batiment_TypeMatierePremiere(-1) == -1; }},
        {"Peuples_ChateauMaxVie(NombrePeuples)", [&] { return p.Peuples_ChateauMaxVie(np) == 0; }},
        {"Peuples_MonstreIndice(0, NombreMonstres)",
         [&] { return p.Peuples_MonstreIndice(0, p.Peuples_NombreMonstres(0)) == 0; }},
        {"CompetenceObjet_Nom(NombreCompetencesObjets)", [&] { return p.CompetenceObjet_Nom(nc).empty(); }},
        {"CompetenceObjet_NoListe(-1)", [&] { return p.CompetenceObjet_NoListe(-1) == 0; }},
    };
    for (const auto& c : cas) {
        OSTRA_EXPECT_REFUS(c.blanc(), "outside") << c.nom;
    }
}
