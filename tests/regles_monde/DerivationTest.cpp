// The values computed after the last mod, on small data sets whose results are worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Monde.h"

namespace {
// A world of the given data files (the others: no item), loaded through every stage.
struct Derive {
    // The lambda fills the folder copy before the database is built from it. Blank files go down
    // first and the caller's after, so a test names just the tables it cares about and the default
    // data cannot leak into its hand-worked results.
    explicit Derive(const std::vector<std::pair<const char*, std::string>>& fichiers)
        : m([&](DossierTest& d) {
              for (const char* f : {kRessources, kBatiments, kResistances, kDecors, kPeuples, kEffets,
                                    "Donnees/Parametres_Objets.ini", "Donnees/Parametres_Races.ini"}) {
                  // A file holding a lone comment has no section, so its table loads with zero
                  // rows: BestiaryWithOneRaceOrNone reads NombreRaces as 0 this way.
                  d.Ecrire(f, "; aucun élément\n");
              }
              // Must follow the blanking loop: the caller's files bear the same names, and the
              // other order would wipe them.
              for (const auto& [f, contenu] : fichiers) d.Ecrire(f, contenu);
          }) {
        // Stage 8 includes the derivation. Stopping earlier would leave the prices, defaults and
        // orders checked below uncomputed.
        m.Etapes(8);
    }
    const ClsJeuParam& P() const { return *m.param; }
    // Walks the display ranks: entry k is the index of the building type shown at rank k. A rank
    // without a type becomes -1, which matches no index, so a hole fails the comparison instead of
    // passing for type 0.
    std::vector<int16_t> Ordre() const {
        std::vector<int16_t> v;
        for (int16_t k = 0; k < P().NombreTypeBatiments; ++k) v.push_back(P().Batiment_Tri(k).value_or(-1));
        return v;
    }
    Monde m;
};
const char* const kObjets = "Donnees/Parametres_Objets.ini";
const char* const kRaces = "Donnees/Parametres_Races.ini";
}  // namespace

TEST(Derivation, BuildingPricesAddResourcesThenMoney) {
    // The sale prices are chosen to land on halves: 3 x 2.5 = 7.5 and 1 x 0.5 = 0.5. Halves go to
    // the even neighbour, hence 8 for the first and 0 for the second.
    Derive d({{kRessources, "[Ressources]\n[Ressource_1]\nNom=Bois\nPrixVente=2.5\n[Ressource_2]\nNom=Pierre\nPrixVente=0.5\n"
                            "[Ressource_3]\nNom=Sel\nPrixVente=0.5\n"},
              {kBatiments, "[Batiments]\n[Batiment_Calcule]\nNoEpoque=1\nPrixRessources(1)=3\nPrixArgent=10\n"
                           "[Batiment_Donne]\nNoEpoque=1\nPrix=50\nPrixRessources(1)=3\nPrixArgent=10\n"
                           "[Batiment_Imperial]\nNoEpoque=1\nEmpereur=1\nPrixRessources(1)=3\nPrixArgent=10\n"
                           "[Batiment_Moities]\nNoEpoque=1\nPrixRessources(2)=1\nPrixRessources(3)=1\n"}});
    const auto& p = d.P();
    EXPECT_EQ(p.Batiment_Prix(0), 18);      // 7.5 rounds to 8, then + 10
    // 50 + 10. The three units of wood are ignored here; adding their 8 would give 68.
    EXPECT_EQ(p.Batiment_Prix(1), 60);      // a given price gets only the money
    EXPECT_EQ(p.Batiment_Prix(2), 100018);  // 8 + 100000 + 10
    // Two resources at 0.5 tell the possible rules apart: summing before rounding would give 1,
    // and rounding halves up would give 2.
    EXPECT_EQ(p.Batiment_Prix(3), 0);       // each step rounds 0.5 to 0
}

TEST(Derivation, BuildingDefaultsAndPlayableCount) {
    Derive d({{kRessources, "[Ressources]\n[Ressource_1]\nNom=Bois\n"},
              {kBatiments, "[Batiments]\n[Batiment_Atelier]\nNom=Atelier\nNoEpoque=3\nRessourceFabrique=1\n"
                           "[Batiment_Futur]\nNom=Futur\nNoEpoque=4\nImage=Tour\nCoefVitesseConstruction=2\n"}});
    const auto& p = d.P();
    // This type gives a name and no image, so the name serves as the image and, through it, as the
    // button image.
    EXPECT_EQ(p.Batiment_Image(0), "Atelier");
    EXPECT_EQ(p.Batiment_ImageBouton(0), "Atelier");
    EXPECT_EQ(p.Batiment_CheminImage(0), p.BatimentsCheminImageDefaut);
    // The button falls back on the image, not on the name: "Tour" is expected here, not "Futur".
    EXPECT_EQ(p.Batiment_ImageBouton(1), "Tour");
    EXPECT_EQ(p.Batiment_CoefVitesseConstruction(0), 1.0f);
    EXPECT_EQ(p.Batiment_CoefVitesseConstruction(1), 2.0f);
    // The derivation moves the file's number, counted from 1, to an index counted from 0. A
    // missing value reads as 0 and so becomes -1, which keeps "none" apart from resource 0.
    EXPECT_EQ(p.Batiment_RessourceFabrique(0), 0);   // the file's resource 1
    EXPECT_EQ(p.Batiment_RessourceFabrique(1), -1);  // 0: none
    EXPECT_TRUE(p.Batiment_Jouable(0));
    EXPECT_FALSE(p.Batiment_Jouable(1));  // past the three epochs
    // The type of epoch 4 keeps its row and its derived values, as the lines above read them; it
    // is just left out of this count.
    EXPECT_EQ(p.NombreTypeBatimentsJouables, 1);
}

TEST(Derivation, DisplayOrderByEpochThenPriceEmperorNeverTakesTheLead) {
    const std::string a = "[Batiment_A]\nNoEpoque=1\nPrix=500\n", b = "[Batiment_B]\nNoEpoque=1\nPrix=100\n",
                      c = "[Batiment_C]\nNoEpoque=2\nPrix=50\n", e = "[Batiment_D]\nNoEpoque=1\nEmpereur=1\nPrix=200000\n";
    {
        Derive d({{kRessources, "[Ressources]\n[Ressource_1]\nNom=Bois\n"}, {kBatiments, "[Batiments]\n" + a + b + c + e}});
        // A to D are rows 0 to 3. D belongs to epoch 1 and C to epoch 2, yet D, listed after C,
        // does not overtake it: an emperor's building cannot pass a type that stands before it.
        EXPECT_EQ(d.Ordre(), (std::vector<int16_t>{1, 0, 2, 3}));  // B, A, C, D
    }
    {
        Derive d({{kRessources, "[Ressources]\n[Ressource_1]\nNom=Bois\n"}, {kBatiments, "[Batiments]\n" + e + a + b + c}});
        // Now D is row 0. A and B share its epoch and cost less, so they pass it; C is of a later
        // epoch and does not. The place of an emperor's building thus depends on the file order.
        EXPECT_EQ(d.Ordre(), (std::vector<int16_t>{2, 1, 0, 3}));  // B, A, D, C
    }
    {
        // Two types of one epoch at one price keep their order in the file, whichever comes first.
        const std::string f = "[Batiment_F]\nNoEpoque=1\nPrix=100\n";
        Derive d1({{kRessources, "[Ressources]\n[Ressource_1]\nNom=Bois\n"}, {kBatiments, "[Batiments]\n" + b + f + a}});
        EXPECT_EQ(d1.Ordre(), (std::vector<int16_t>{0, 1, 2}));  // B, F, A
        // F and B are tied at 100 with A between them. If an equal price were enough to take the
        // lead, B would pass F and the order would be 2, 0, 1.
        Derive d2({{kRessources, "[Ressources]\n[Ressource_1]\nNom=Bois\n"}, {kBatiments, "[Batiments]\n" + f + a + b}});
        EXPECT_EQ(d2.Ordre(), (std::vector<int16_t>{0, 2, 1}));  // F, B, A
    }
}

TEST(Derivation, ObjectEpochsFromTheirFirstWorkshopAndTheirResources) {
    const std::string ressources = "[Ressources]\n[Ressource_1]\nNom=Bois\nEpoque=1\n[Ressource_2]\nNom=Mithril\nEpoque=3\n";
    const std::string objets =
        "[Objets]\n[Objet_1]\nNom=Lance\nEpoque=1\nFabricationBatiment=Tard\nFabricationBatiment=Tot\n"
        "[Objet_2]\nNom=Arc\nEpoque=1\nFabricationBatiment=Tot\nFabricationBatiment=Tard\n"
        "[Objet_3]\nNom=Anneau\nEpoque=1\nPrixRessources(2)=1\n"
        "[Objet_4]\nNom=Sceau\nEpoque=1\nSecret=1\nPrixRessources(2)=1\n"
        "[Objet_5]\nNom=Torche\nEpoque=1\nPerteRessourceIndice=1\nPerteRessourceQuantite=0.5\n"
        // It names the mithril but loses none of it: the mithril is not needed to attack.
        "[Objet_6]\nNom=Massue\nEpoque=1\nPerteRessourceIndice=2\nPerteRessourceQuantite=0\n";
    Derive d({{kRessources, ressources},
              {kBatiments, "[Batiments]\n[Batiment_Tard]\nNoEpoque=3\nFabrique=1\n[Batiment_Tot]\nNoEpoque=2\nFabrique=1\n"},
              {kObjets, objets}});
    const auto& p = d.P();
    EXPECT_EQ(p.Objet_Epoque(0), 3);  // first workshop in index order: epoch 3
    EXPECT_EQ(p.Objet_Epoque(1), 3);  // both workshops list it; index order still finds Tard first
    // Resource epochs are stored from 0 and object epochs from 1: the mithril's Epoque=3 is held
    // as 2, and the ring gets 2 + 1 = 3.
    EXPECT_EQ(p.Objet_Epoque(2), 3);  // a resource of epoch index 2 makes it epoch 3
    // The seal costs the same mithril as the ring, so being secret takes precedence over the epoch
    // of its resources.
    EXPECT_EQ(p.Objet_Epoque(3), -1); // secret
    // The torch loses 0.5 wood, and any loss above 0 is enough to mark the resource, even a
    // fraction.
    EXPECT_TRUE(p.Ressources_NecessairePourAttaquer(0));
    EXPECT_FALSE(p.Ressources_NecessairePourAttaquer(1));
    // The plural and the image both fall back on the name when the file gives neither.
    EXPECT_EQ(p.Objet_NomPluriel(0), "Lance");
    EXPECT_EQ(p.Objet_Image(0), "Lance");
}

// Mirror of the test above, with the building rows swapped: Tot is now row 0 and the result drops
// from 3 to 2. Together the two tests rule out the latest epoch, the earliest epoch and the
// object's own order as the rule.
TEST(Derivation, OnlyTheFirstWorkshopInIndexOrderCounts) {
    Derive d({{kRessources, "[Ressources]\n[Ressource_1]\nNom=Bois\n"},
              {kBatiments, "[Batiments]\n[Batiment_Tot]\nNoEpoque=2\nFabrique=1\n[Batiment_Tard]\nNoEpoque=3\nFabrique=1\n"},
              {kObjets, "[Objets]\n[Objet_1]\nNom=Lance\nEpoque=1\nFabricationBatiment=Tard\nFabricationBatiment=Tot\n"}});
    EXPECT_EQ(d.P().Objet_Epoque(0), 2);
}

TEST(Derivation, ResourcesHarvestedFromTerrain) {
    // The vector type is spelled out because there is a single pair: with bare braces its two
    // strings could also be read as the bounds of an iterator range.
    Derive d(std::vector<std::pair<const char*, std::string>>{
        {kRessources, "[Ressources]\n[Ressource_1]\nNom=Bois\n[Ressource_2]\nNom=Pierre\nImage=Roc\n[Terrain_Ressources]\n"
                      "[TerrainRessource_1]\nTypeRessource=1\n[TerrainRessource_2]\nTypeRessource=1\n"}});
    const auto& p = d.P();
    EXPECT_TRUE(p.Ressources_Recoltable(0));
    EXPECT_FALSE(p.Ressources_Recoltable(1));
    // Both terrain rows name resource 0, so the second overwrites the first and row 1 remains.
    // Stone is named by no terrain row, which is why it is not harvestable.
    EXPECT_EQ(p.Ressources_TypeTerrainRessource(0), 1);  // the last terrain resource wins
    EXPECT_EQ(p.Ressources_Image(0), "Bois");
    EXPECT_EQ(p.Ressources_Image(1), "Roc");
}

TEST(Derivation, RaceDefaultsCommonObjectsAndStatuses) {
    const std::string resistances =
        "[Resistances]\nDefaut=1\nMinimum=0\nMaximum=2\n[Resistance_1]\nNom=Physique\n[Resistance_2]\nNom=Feu\n"
        "[Statut_1]\nNom=Neutre\n";
    const std::string races =
        "[Races]\nNombreObjets=1\nObjet(1)=2\n"
        "[Race_1]\nNomM=Orc\nNomMPluriel=Orcs\nJouable=1\nVitesse=0\nAcceleration=0\nResistance(1)=5\n"
        "NombreObjets=1\nObjet(1)=1\n"
        "[Race_2]\nNomM=Golem\nNomMPluriel=Golems\nVitesse=-1\nAcceleration=3\nResistance(1)=5\nStatut=1\n"
        "Infatigable=1\nCoefVie=2\n";
    Derive d({{kRessources, "[Ressources]\n[Ressource_1]\nNom=Bois\n"},
              {kResistances, resistances},
              {kObjets, "[Objets]\n[Objet_1]\nNom=Hache\n[Objet_2]\nNom=Pain\n"},
              {kRaces, races}});
    const auto& p = d.P();
    EXPECT_EQ(p.NombreRacesJouables, 1);
    EXPECT_EQ(p.Race_Vitesse(0), 0);  // only below 0 takes the default
    // Unlike speed, an acceleration of 0 takes the default, so a file can ask for a speed of 0 but
    // not for an acceleration of 0.
    EXPECT_EQ(p.Race_Acceleration(0), p.PersosAcceleration);
    EXPECT_EQ(p.Race_Vitesse(1), p.PersosVitesse);
    EXPECT_EQ(p.Race_Acceleration(1), 3);
    EXPECT_EQ(p.Race_Vie(0), p.PersosMaxVie);
    EXPECT_EQ(p.Race_Largeur(0), p.PersosLargeurDefaut);
    EXPECT_EQ(p.Race_CoefVie(0), 1.0f);
    EXPECT_EQ(p.Race_CoefVie(1), 2.0f);
    // The file gives neither rate, and both fall back to 0.01, Infatigable=1 notwithstanding.
    EXPECT_EQ(p.Race_VitesseRegenerationEnergie(1), 0.01f);
    EXPECT_EQ(p.Race_VitesseRegenerationMoral(1), 0.01f);
    // Without a status the resistance stays as read; with one (even one that changes nothing) it is bounded.
    EXPECT_EQ(p.Race_Resistances(0, 0), 5.0f);
    EXPECT_EQ(p.Race_Resistances(1, 0), 2.0f);
    // The common object goes after the race's own.
    ASSERT_EQ(p.Race_NombreObjets(0), 2);
    EXPECT_EQ(p.Race_Objet(0, 0), 0);
    EXPECT_EQ(p.Race_Objet(0, 1), 1);
    ASSERT_EQ(p.Race_NombreObjets(1), 1);
    EXPECT_EQ(p.Race_Objet(1, 0), 1);
}

TEST(Derivation, StatusesOverrideRaceResistancesAndTheLaterStatusWins) {
    // Default 1: a status value other than 1 replaces the race's; a status value of 1 changes nothing.
    const std::string resistances =
        "[Resistances]\nDefaut=1\nMinimum=0\nMaximum=2\n[Resistance_1]\nNom=Physique\n[Resistance_2]\nNom=Feu\n"
        "[Statut_1]\nNom=Mou\nResistance(1)=0.5\n[Statut_2]\nNom=Dur\nResistance(1)=1.5\n";
    const std::string races =
        "[Races]\n"
        "[Race_1]\nNomMPluriel=Uns\nResistance(1)=0.2\nResistance(2)=0.3\nStatut=1\n"
        "[Race_2]\nNomMPluriel=Deux\nResistance(1)=0.2\nResistance(2)=0.3\nStatut=1\nStatut=2\n"
        "[Race_3]\nNomMPluriel=Trois\nResistance(1)=0.2\nResistance(2)=0.3\nStatut=2\nStatut=1\n";
    Derive d({{kRessources, "[Ressources]\n[Ressource_1]\nNom=Bois\n"}, {kResistances, resistances}, {kRaces, races}});
    const auto& p = d.P();
    // Race 1 has statuses 1 then 2 and ends at 1.5; race 2 has them reversed and ends at 0.5. So
    // the order of the race's own Statut lines decides, not the status number nor the larger
    // value.
    struct Cas { int16_t race; float physique; } cas[] = {{0, 0.5f}, {1, 1.5f}, {2, 0.5f}};
    for (auto c : cas) {
        EXPECT_EQ(p.Race_Resistances(c.race, 0), c.physique) << c.race;
        // Copying every status value blindly would put 1 here, since neither status gives a fire
        // resistance. The race's 0.3 must survive.
        EXPECT_EQ(p.Race_Resistances(c.race, 1), 0.3f) << c.race;  // both statuses leave it at the default
    }
}

TEST(Derivation, EveryServiceCoefficientButTheLastDefaultsToOne) {
    Derive d({{kRessources, "[Ressources]\n[Ressource_1]\nNom=Bois\n"},
              {kRaces, "[Races]\n[Race_1]\nNomMPluriel=Uns\nCoefCompService(1)=0.5\n[Race_2]\nNomMPluriel=Deux\n"}});
    const auto& p = d.P();
    const int16_t dernier = static_cast<int16_t>(p.NombreServices - 1);
    // With fewer than three services the loop below would run zero times and check nothing.
    ASSERT_GE(dernier, 2);
    // A coefficient written in the file is kept; the default fills just the missing ones.
    EXPECT_EQ(p.Race_CoefCompServices(0, 0), 0.5f);
    for (int16_t s = 1; s < dernier; ++s) EXPECT_EQ(p.Race_CoefCompServices(0, s), 1.0f) << s;
    // The last coefficient is left as read: 0 when not given.
    EXPECT_EQ(p.Race_CoefCompServices(0, dernier), 0.0f);
    EXPECT_EQ(p.Race_CoefCompServices(1, 0), 1.0f);
    EXPECT_EQ(p.Race_CoefCompServices(1, dernier), 0.0f);
}

TEST(Derivation, BestiaryOrderComparesCharacterCodes) {
    Derive d({{kRessources, "[Ressources]\n[Ressource_1]\nNom=Bois\n"},
              {kRaces, "[Races]\n[Race_1]\nNomMPluriel=elfes\n[Race_2]\nNomMPluriel=Étoiles\n[Race_3]\nNomMPluriel=Zombis\n"
                       "[Race_4]\nNomMPluriel=Elfes\n[Race_5]\nNomMPluriel=Zombis\n"}});
    const auto& p = d.P();
    std::vector<int16_t> ordre;
    for (int16_t k = 0; k < p.NombreRaces; ++k) ordre.push_back(p.Bestiaire_Ordre_Alpha(k));
    // Capitals before small letters, accented letters after the others, equal names in index order.
    EXPECT_EQ(ordre, (std::vector<int16_t>{3, 2, 4, 0, 1}));
}

TEST(Derivation, BestiaryWithOneRaceOrNone) {
    {
        Derive d({{kRessources, "[Ressources]\n[Ressource_1]\nNom=Bois\n"}, {kRaces, "[Races]\n[Race_1]\nNomMPluriel=Loups\n"}});
        ASSERT_EQ(d.P().NombreRaces, 1);
        // With one race there is nothing to compare, but rank 0 must still be filled.
        EXPECT_EQ(d.P().Bestiaire_Ordre_Alpha(0), 0);
    }
    // Without any race, what matters is that the derivation reaches its end on an empty table.
    Derive d(std::vector<std::pair<const char*, std::string>>{{kRessources, "[Ressources]\n[Ressource_1]\nNom=Bois\n"}});
    EXPECT_EQ(d.P().NombreRaces, 0);
}

TEST(Derivation, TheDefaultDataLoadToTheEnd) {
    Monde m;
    m.Etapes(8);
    const auto& p = *m.param;
    // Equality means that each default building type belongs to an epoch the game has. A type
    // added beyond the last epoch would break this.
    EXPECT_EQ(p.NombreTypeBatimentsJouables, p.NombreTypeBatiments);
    // This count is tied to the default race file and changes with the number of races marked
    // playable there.
    EXPECT_EQ(p.NombreRacesJouables, 4);
    for (int16_t b = 0; b < p.NombreTypeBatiments; ++b) EXPECT_GT(p.Batiment_Prix(b), 0) << p.Batiment_Nom(b);
    for (int16_t o = 0; o < p.NombreObjets; ++o) {
        EXPECT_FALSE(p.Objet_Image(o).empty()) << o;
        // -1 is the epoch given to secret objects. Otherwise epochs run from 1 to NombreEpoques,
        // so a 0 left by a missed conversion fails here.
        EXPECT_TRUE(p.Objet_Epoque(o) == -1 || (p.Objet_Epoque(o) >= 1 && p.Objet_Epoque(o) <= p.NombreEpoques))
            << p.Objet_Nom(o) << " " << p.Objet_Epoque(o);
    }
}
