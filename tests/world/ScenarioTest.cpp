// Scenario files and their scripts: the line grammar and its errors, the world a file builds, the
// script host's objects, limits and error handling, the shipped scenarios, and campaign progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <string>
#include <tuple>
#include <vector>

#include "FinsDePartieEssai.h"
#include "MondeTest.h"
#include "ReseauEssai.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "characters/ClsJeuPerso.h"
#include "characters/LiensIA.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuEffet.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuRessources.h"
#include "platform/script/ErreurScript.h"
#include "world/ModCampagnes.h"
#include "world/ModScenario.h"

namespace {

// The engine's side of the victory and defeat flags, for a game without the engine window, on a clock of
// its own.
class LiensJeuEssai : public essai::FinsDePartie {
public:
    using FinsDePartie::FinsDePartie;
    int32_t DureePartie() const override { return ticks; }
    int32_t ticks = 0;
};

// A test world on the game's rules, with the engine's flags and the random generator fixed.
struct Scenario {
    Scenario() : m(20, 15), liens(m.Etat()) {
        ostra::Hasard::Reinitialiser();
        ostra::Hasard::Randomize(12.0);
        ModScenario::Effacer_Script();
    }
    EtatJeu& E() { return m.Etat(); }
    void Lire(const std::string& texte) { ModScenario::Lire_Scenario(texte, "essai.snr"); }
    MondeTest m;
    LiensJeuEssai liens;
};

const char* const kPetitMonde =
    "nombre_fiefs=2\n"
    "nombre_persos=6\n"
    "nombre_ressources=3\n"
    "monde_largeur=24\n"
    "monde_hauteur=20\n"
    "fief(1)_peuple=1\n"
    "fief(2)_peuple=2\n"
    "fief(2)_equipe=2\n"
    "debut\n";

// ---- The grammar: each bad line stops the reading with a message naming the file and the line.
TEST(ScenarioGrammar, BadLinesAreNamedWithFileAndLine) {
    struct Cas {
        std::string ligne;
        const char* raison;  // part of the message; nullptr: the line is read
    } cas[] = {
        {"# un commentaire = qui ne fait rien", nullptr},
        {"", nullptr},
        {"une ligne sans egal", nullptr},
        {"cle_inconnue=3", nullptr},
        {"perso(2)_attribut_inconnu=3", nullptr},
        {"nombre_persos=abc", "n'est pas un nombre"},
        {"perso(9)_vie=10", "sortent de la liste des personnages"},
        {"perso(0)_vie=10", "sortent de la liste des personnages"},
        {"perso(tous)_vie=dix", "n'est pas un nombre"},
        {"fief(1)_nom=", "le nom est vide"},
        {"fief(3)_equipe=1", "sortent de la liste des fiefs"},
        {"fief(1)_peuple=9", "ne désigne aucun élément de les peuples"},
        {"perso(1)_allerchateau=3", "la liste des châteaux"},
        {"perso(1)_attaquerperso=7", "la liste des personnages"},
        {"perso(1-2)_attaquerpersos=6", "la cible dépasse"},
        {"perso(1,2)_vie=3", "la virgule précède"},
        {"perso(1_vie=3", "la parenthèse n'est pas fermée"},
        {"rangees=0", "hors des limites"},
        {"terrain_carreplein(1-1)=24,3", "le rectangle sort du monde"},
        {"choix_terrain=9\nterrain_carreplein(1-1)=2,3", "ne désigne aucun terrain"},
        {"maison(1)_type=chateau_fort", "aucun type de bâtiment"},
        {"ressource(1)_type=99", "les gisements"},
        {"ressource(4)_position=5,5", "la liste des gisements"},
        {"decor(99)=10,10", "n'existe pas"},
        {"perso(1)_objet=999", "les objets"},
        {"perso(1)_ressource=99,5", "n'existe pas"},
        {"monde_largeur=5000", "hors des limites"},
        // Places inside the world only (24 × 20 cells of 32 pixels): 0 to 767 across, 0 to 639 down.
        {"perso(2)_position=0,0", nullptr},
        {"perso(2)_position=767,639", nullptr},
        {"perso(2)_position=768,10", "La position 768 est hors du monde"},
        {"perso(2)_position=10,640", "La position 640 est hors du monde"},
        {"perso(2)_position=-1,10", "hors du monde"},
        {"perso(2)_position=2147483647,10", "hors du monde"},
        // A block of rows fills down then across: its last column must stay inside too.
        {"rangees=2\nperso(2-5)_position=743,100", nullptr},
        {"rangees=2\nperso(2-5)_position=744,100", "La position 768 est hors du monde"},
        {"perso(2)_position=100,100\nperso(2)_direction=667,0", nullptr},
        {"perso(2)_position=100,100\nperso(2)_direction=668,0", "La direction 768 est hors du monde"},
        {"perso(2)_position=100,100\nperso(2)_direction=0,-101", "La direction -1 est hors du monde"},
        {"fief(1)_position=-5,100", "hors du monde"},
        {"maison(1)_position=100,2000000000", "hors du monde"},
        {"ressource(1)_position=800,5", "hors du monde"},
        {"decor(1)=10,-3", "hors du monde"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        Scenario s;
        s.Lire(kPetitMonde);
        const int lignes = 1 + static_cast<int>(std::count(c.ligne.begin(), c.ligne.end(), '\n'));
        try {
            s.Lire("# essai\n" + c.ligne + "\n");
            EXPECT_EQ(c.raison, nullptr);
        } catch (const ModScenario::ErreurScenario& x) {
            ASSERT_NE(c.raison, nullptr) << x.what();
            EXPECT_EQ(x.Fichier(), "essai.snr");
            EXPECT_EQ(x.Ligne(), 1 + lignes);
            const std::string texte = x.what();
            EXPECT_NE(texte.find("essai.snr"), std::string::npos) << texte;
            EXPECT_NE(texte.find("ligne " + std::to_string(1 + lignes)), std::string::npos) << texte;
            EXPECT_NE(texte.find(c.raison), std::string::npos) << texte;
        }
    }
}

// The most a file may ask for: the game's own limits, or lower ones when a caller sets them (a
// fuzzing run), each with the same refusal; never higher.
TEST(ScenarioGrammar, LimitsAreTheGamesUnlessLowered) {
    struct RemettreLimites {
        ~RemettreLimites() { ModScenario::Definir_Limites({}); }
    } remettre;
    struct Cas {
        int32_t monde, elements, objets;  // 0: the game's own
        const char* ligne;
        bool lue;
    } cas[] = {
        {0, 0, 0, "monde_largeur=1024", true},
        {0, 0, 0, "monde_hauteur=1025", false},
        {0, 0, 0, "nombre_ressources=32768", false},
        {0, 0, 0, "perso(1)_objet=1,1000", true},
        {0, 0, 0, "perso(1)_equipement=1001,0", false},
        {64, 0, 0, "monde_largeur=64", true},
        {64, 0, 0, "monde_largeur=65", false},
        {64, 0, 0, "terrain_carreplein(65-1)=1,1", false},
        {0, 8, 0, "nombre_persos=8", true},
        {0, 8, 0, "nombre_fiefs=9", false},
        {0, 0, 10, "perso(1)_objet=1,10", true},
        {0, 0, 10, "perso(1)_objet=1,11", false},
        {0, 0, 10, "perso(1)_equipement=11,0", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        ModScenario::Definir_Limites({});
        Scenario s;
        s.Lire(kPetitMonde);
        ModScenario::Limites l;
        if (c.monde) l.Monde = c.monde;
        if (c.elements) l.Elements = c.elements;
        if (c.objets) l.Objets = c.objets;
        ModScenario::Definir_Limites(l);
        try {
            s.Lire(std::string(c.ligne) + "\n");
            EXPECT_TRUE(c.lue);
        } catch (const ModScenario::ErreurScenario& x) {
            EXPECT_FALSE(c.lue) << x.what();
            EXPECT_NE(std::string(x.what()).find("hors des limites"), std::string::npos) << x.what();
        }
    }
    for (const ModScenario::Limites trop : {ModScenario::Limites{1025, 1, 1}, ModScenario::Limites{1, 32768, 1},
                                            ModScenario::Limites{1, 1, 1001}, ModScenario::Limites{0, 1, 1}})
        EXPECT_THROW(ModScenario::Definir_Limites(trop), std::invalid_argument);
    // A refused setting leaves the last one.
    EXPECT_EQ(ModScenario::Limites_Lecture().Monde, 1024);
    EXPECT_EQ(ModScenario::Limites_Lecture().Objets, 10);
}

TEST(ScenarioGrammar, DebutNeedsAKnownWorldType) {
    Scenario s;
    try {
        s.Lire("nombre_fiefs=2\nchoix_terrain=7\ndebut\n");
        FAIL();
    } catch (const ModScenario::ErreurScenario& x) {
        EXPECT_EQ(x.Ligne(), 3);
        EXPECT_NE(std::string(x.what()).find("aucun type de monde"), std::string::npos);
    }
}

// ---- The world a file builds.
TEST(ScenarioWorld, CountsAndFiefs) {
    Scenario s;
    s.Lire(std::string(kPetitMonde) +
           "fief(1)_nom=Val-Clair\n"
           "fief(1)_equipe=1\n"
           "fief(1)_maxvie=1234\n"
           "fief(1)_position=64,96\n"
           "epoque=2\n"
           "fief(tous)_ressources=40\n");
    auto& e = s.E();
    ASSERT_EQ(e.Fiefs.Nombre(), 2);
    ASSERT_EQ(e.Chateaux.Nombre(), 2);
    ASSERT_EQ(e.Persos.Nombre(), 6);
    ASSERT_EQ(e.Maisons.Nombre(), 6);
    ASSERT_EQ(e.EffetsPersos.Nombre(), 6);
    ASSERT_EQ(e.Ressources.Nombre(), 3);
    EXPECT_EQ(e.Monde->Largeur, 24);
    EXPECT_EQ(e.Monde->Hauteur, 20);
    // The fief's own name is kept lower case, as read.
    EXPECT_EQ(e.Fiefs(0).Nom, "val-clair");
    EXPECT_EQ(e.Fiefs(1).NumeroEquipe, 2);
    EXPECT_EQ(e.Fiefs(1).Definir_TypePeuple(), 1);
    EXPECT_EQ(e.Chateaux(0).MaxVie, 1234);
    EXPECT_EQ(e.Chateaux(0).Vie, 1234);
    EXPECT_EQ(e.Chateaux(0).PositionX, 64);
    EXPECT_EQ(e.Chateaux(0).PositionY, 96);
    EXPECT_EQ(e.Fiefs(0).Epoque, 1);
    // Resources of epochs 1 and 2 (files count epochs from 1); iron comes at the third.
    for (int r = 0; r < 7; ++r) EXPECT_EQ(e.Fiefs(1).Definir_ressources(r), r == 6 ? 0 : 40) << r;
}

TEST(ScenarioWorld, CharacterLines) {
    Scenario s;
    auto& e = s.E();
    s.Lire(std::string(kPetitMonde) + "perso(1-6)_fief=1\n");
    const auto total = [&](int c, int16_t type) { return e.Persos(c).Objet_NombreType(type); };
    const auto tous = [&](int c) {
        int n = 0;
        for (int16_t t = 0; t < s.m.Parametres().NombreObjets; ++t) n += total(c, t);
        return n;
    };
    const int avant2 = total(2, 6), avant3 = total(3, 6), avant4 = tous(4);
    const std::string nomJoueur = e.Persos(0).Nom;
    // The reading goes on where the first one stopped: these lines act on the same world.
    s.Lire("rangees=2\n"
           "perso(2-5)_position=100,200\n"
           "perso(6)_position=300,300\n"
           "perso(6)_direction=-10,5\n"
           "perso(1-3)_attaquerpersos=4\n"
           "perso(1)_argent=100\n"
           "perso(2)_argent=100,20\n"
           "perso(3)_objet=7\n"
           "perso(4)_objet=7,3\n"
           "perso(5)_equipement=0,100\n"
           "perso(1)_nom=aldric\n"
           "perso(2)_nom=élise\n"
           "perso(3)_vie=100000\n"
           "perso(4)_ressource=2,7\n");
    // Two rows: 2 and 3 in the first column, 4 and 5 in the next, 24 pixels apart.
    const int attendus[4][2] = {{100, 200}, {100, 224}, {124, 200}, {124, 224}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(e.Persos(k + 1).PositionX, attendus[k][0]) << k;
        EXPECT_EQ(e.Persos(k + 1).PositionY, attendus[k][1]) << k;
    }
    // A "-" after the parenthesis is a negative value: character 6 walks ten pixels left, five down.
    EXPECT_EQ(e.Persos(5).DirectionX, 290);
    EXPECT_EQ(e.Persos(5).DirectionY, 305);
    // Characters 1 to 3 attack 4 to 6.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(e.Persos(k).IndicePerso, k + 3) << k;
    EXPECT_EQ(e.Persos(0).Definir_Argent(), 100);
    EXPECT_GE(e.Persos(1).Definir_Argent(), 80);
    EXPECT_LE(e.Persos(1).Definir_Argent(), 100);
    EXPECT_EQ(total(2, 6), avant2 + 1);
    EXPECT_EQ(total(3, 6), avant3 + 3);
    EXPECT_EQ(tous(4), avant4 + 1);
    // The player's own character keeps its name; names take a capital.
    EXPECT_EQ(e.Persos(0).Nom, nomJoueur);
    EXPECT_EQ(e.Persos(1).Nom, "Élise");
    // Values above their maximum are lowered to it at the end of the reading.
    EXPECT_EQ(e.Persos(2).Vie, e.Persos(2).Definir_MaxVie());
    EXPECT_EQ(e.Persos(3).Definir_ressources(1), 7);
}

// What "debut" generates (the castles from their people and epoch and their places, the deposits, the
// characters' places, the terrain) gives way to what the scenario's lines set, wherever they stand:
// each value set before "debut" is the value the game plays, and a deposit's place and type stay what
// a line set when a later terrain or decor line places the deposits again.
TEST(ScenarioWorld, AValueTheScenarioSetsBeforeDebutIsTheValuePlayed) {
    Scenario s;
    s.Lire("nombre_fiefs=2\n"
           "nombre_persos=6\n"
           "nombre_ressources=3\n"
           "monde_largeur=24\n"
           "monde_hauteur=20\n"
           "fief(1)_peuple=1\n"
           "fief(2)_peuple=2\n"
           "fief(2)_equipe=2\n"
           "perso(1-6)_fief=1\n"
           "fief(1)_maxvie=1500\n"
           "fief(2)_maxvie=900\n"
           "fief(2)_vie=400\n"
           "fief(1)_position=64,96\n"
           "rangees=2\n"
           "perso(2-3)_position=200,220\n"
           "perso(4)_position=300,240\n"
           "perso(4)_direction=10,0\n"
           "perso(5)_dansunchateau=1\n"
           "ressource(1)_type=2\n"
           "ressource(1)_position=400,300\n"
           "choix_terrain=5\n"
           "terrain_carreplein(2-3)=6,5\n"
           "choix_terrain=0\n"
           "debut\n"
           "ressource(2)_position=500,100\n"
           "decor(1)=600,400\n");
    auto& e = s.E();
    const ClsJeuParam& P = s.m.Parametres();
    EXPECT_EQ(e.Chateaux(0).MaxVie, 1500);
    EXPECT_EQ(e.Chateaux(0).Vie, 1500);
    EXPECT_EQ(e.Chateaux(1).MaxVie, 900);
    EXPECT_EQ(e.Chateaux(1).Vie, 400);
    EXPECT_EQ(e.Chateaux(0).PositionX, 64);
    EXPECT_EQ(e.Chateaux(0).PositionY, 96);
    EXPECT_EQ(e.Persos(1).PositionX, 200);
    EXPECT_EQ(e.Persos(1).PositionY, 220);
    EXPECT_EQ(e.Persos(2).PositionX, 200);
    EXPECT_EQ(e.Persos(2).PositionY, 244);
    EXPECT_EQ(e.Persos(3).PositionX, 300);
    EXPECT_EQ(e.Persos(3).PositionY, 240);
    EXPECT_EQ(e.Persos(3).DirectionX, 310);
    EXPECT_EQ(e.Persos(3).DirectionY, 240);
    // In the castle as it stands after "debut": at its entrance.
    const ClsJeuPerso& abrite = e.Persos(4);
    const ClsJeuBatiment& c = e.Chateaux(0);
    EXPECT_TRUE(abrite.DansSonChateau);
    EXPECT_EQ(abrite.PositionX, static_cast<int32_t>(std::nearbyint(c.PositionX + c.Largeur / 2.0 - abrite.Largeur / 2.0 + c.EntreePositionX)));
    EXPECT_EQ(e.Ressources(0).PositionX, 400);
    EXPECT_EQ(e.Ressources(0).PositionY, 300);
    EXPECT_EQ(e.Ressources(0).Apparence, 1);
    EXPECT_EQ(e.Ressources(0).TypeRessource, P.TerrainRessources_TypeRessource(1));
    EXPECT_EQ(e.Ressources(1).PositionX, 500);
    EXPECT_EQ(e.Ressources(1).PositionY, 100);
    for (int32_t y = 3; y <= 5; ++y)
        for (int32_t x = 2; x <= 6; ++x) EXPECT_EQ(e.Monde->Param_TerrainCategorie(y * 24 + x), 5) << x << "," << y;
}

// A character put into a castle by its line stands in that castle: what it sells or opens there goes
// to that castle's fief, not to the castle of its creation (its first fief's).
TEST(ScenarioWorld, ACharacterPutIntoACastleNamesThatCastle) {
    Scenario s;
    auto& e = s.E();
    s.Lire(std::string(kPetitMonde) + "perso(1-6)_fief=1\n"
                                      "perso(4-6)_fief=2\n"
                                      "perso(2)_dansunchateau=2\n"
                                      "perso(5)_dansunchateau=2\n");
    const ClsJeuPerso& allie = e.Persos(1);
    EXPECT_TRUE(allie.DansUnChateau);
    EXPECT_EQ(allie.IndiceChateau, 1);
    EXPECT_EQ(allie.Fief_Commerce(), 1);
    const ClsJeuPerso& chezSoi = e.Persos(4);
    EXPECT_TRUE(chezSoi.DansSonChateau);
    EXPECT_EQ(chezSoi.IndiceChateau, 1);
    EXPECT_EQ(chezSoi.Fief_Commerce(), 1);
}

// "argent" A,B: A less B percent of A times (1 − r), r the draw; B = 0 takes no draw.
TEST(ScenarioWorld, MoneyLessARandomPartOfItsPercentage) {
    struct Cas {
        const char* ligne;
        std::vector<float> tirages;
        double attendu;
    } cas[] = {
        {"perso(2)_argent=100,20", {0.25f}, 85},    // 100 − 20 × 0.75
        {"perso(2)_argent=100,20", {0.0f}, 80},     // the whole percentage
        {"perso(2)_argent=200,50", {0.5f}, 150},    // 200 − 100 × 0.5
        {"perso(2)_argent=300,10", {0.875f}, 296.25},  // 300 − 30 × 0.125
        {"perso(2)_argent=100,0", {}, 100},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        Scenario s;
        s.Lire(kPetitMonde);
        ostra::Hasard::Scripter(c.tirages);
        s.Lire(std::string(c.ligne) + "\n");
        EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), 0u);
        ostra::Hasard::Reinitialiser();
        EXPECT_DOUBLE_EQ(s.E().Persos(1).Definir_Argent(), c.attendu);
    }
}

TEST(ScenarioWorld, TerrainRectanglesAndTheWordTous) {
    Scenario s;
    auto& e = s.E();
    s.Lire(std::string(kPetitMonde) + "choix_terrain=3\nterrain_carrevide(2-3)=5,6\nchoix_terrain=4\nterrain_carreplein(10-10)=11,11\n");
    const auto categorie = [&](int x, int y) { return e.Monde->Param_TerrainCategorie(y * e.Monde->Largeur + x); };
    for (int y = 3; y <= 6; ++y) {
        for (int x = 2; x <= 5; ++x) {
            const bool bord = x == 2 || x == 5 || y == 3 || y == 6;
            if (bord) EXPECT_EQ(categorie(x, y), 3) << x << "," << y;
            else EXPECT_NE(categorie(x, y), 3) << x << "," << y;
        }
    }
    for (int y = 10; y <= 11; ++y)
        for (int x = 10; x <= 11; ++x) EXPECT_EQ(categorie(x, y), 4);
    // "tous" takes each table's own range: three deposits for six characters, six houses.
    s.Lire("ressource(tous)_position=7,9\nmaison(tous)_position=3,4\nfief(tous)_equipe=5\nperso(tous)_vitesse=3\n");
    for (auto& r : e.Ressources) EXPECT_EQ(r.PositionX, 7);
    for (auto& m : e.Maisons) EXPECT_EQ(m.PositionY, 4);
    for (auto& f : e.Fiefs) EXPECT_EQ(f.NumeroEquipe, 5);
    for (auto& p : e.Persos) EXPECT_EQ(p.LongueurPas, 3);
}

TEST(ScenarioWorld, OnlyCommentsStillRecountAndLowerToMaxima) {
    Scenario s;
    auto& e = s.E();
    s.Lire(std::string(kPetitMonde) + "perso(1-4)_fief=1\nperso(5-6)_fief=2\nperso(6)_chef=5\n");
    e.Persos(1).Vie = 0;
    e.Persos(2).Magie = 1e9;
    e.Fiefs(0).NombreCitoyens = 99;
    s.Lire("# rien\n\n# toujours rien\n");
    EXPECT_EQ(e.Fiefs(0).NombreCitoyens, 4);
    EXPECT_EQ(e.Fiefs(0).NombreMorts, 1);
    // A character with a chief is no citizen; its chief counts a soldier.
    EXPECT_EQ(e.Fiefs(1).NombreCitoyens, 1);
    EXPECT_GE(e.Persos(4).NombreSoldats, 1);
    EXPECT_FALSE(e.Persos(5).ChoisirIA);
    EXPECT_EQ(e.Persos(2).Magie, e.Persos(2).Definir_MaxMagie());
}

// The redraws and the house siting that had no bound end now.
TEST(ScenarioWorld, HousesWithoutRoomOrTypeStopTheReading) {
    {
        Scenario s;
        // Water everywhere: no site.
        s.Lire(std::string(kPetitMonde) + "perso(1)_fief=1\nchoix_terrain=3\nterrain_carreplein(0-0)=23,19\n");
        try {
            s.Lire("maison(1)_type=bucheron\n");
            FAIL();
        } catch (const ModScenario::ErreurScenario& x) {
            EXPECT_NE(std::string(x.what()).find("aucune place"), std::string::npos) << x.what();
        }
    }
    {
        Scenario s;
        s.Lire(std::string(kPetitMonde) + "perso(1)_fief=1\nchoix_terrain=1\nterrain_carreplein(0-0)=23,19\n");
        s.E().Persos(0).PositionX = 200;
        s.E().Persos(0).PositionY = 200;
        s.Lire("maison(1)_type=Bucheron\n");
        EXPECT_EQ(s.E().Maisons(0).TypeBatiment, s.m.Parametres().Batiment_Numero("Bucheron"));
        // A random type of the first epoch.
        s.Lire("maison(2)_type=0\n");
        EXPECT_LE(s.m.Parametres().Batiment_NoEpoque(s.E().Maisons(1).TypeBatiment), 1);
    }
}

// A house whose place the file gives before its type is built at that place when it is free; a house
// with no place of its own, or whose place is taken, is sited by the search.
TEST(ScenarioWorld, AHousePlacedBeforeItsTypeIsBuiltAtItsOwnPlaceWhenFree) {
    struct Cas {
        const char* lignes;
        bool aSaPlace;  // built at (32, 32)
    } cas[] = {
        {"maison(1)_position=32,32\nmaison(1)_type=bucheron\n", true},
        // Its place is taken by a deposit: the search finds another.
        {"ressource(1)_position=40,40\nmaison(1)_position=32,32\nmaison(1)_type=bucheron\n", false},
        // Another house's place is not its own.
        {"maison(2)_position=32,32\nmaison(1)_type=bucheron\n", false},
        // Placed after its type, the house is moved there, as before.
        {"maison(1)_type=bucheron\nmaison(1)_position=32,32\n", true},
    };
    for (const Cas& c : cas) {
        Scenario s;
        auto& e = s.E();
        const ClsJeuParam& P = s.m.Parametres();
        s.Lire(std::string(kPetitMonde) + "perso(1-2)_fief=1\nperso(1-2)_position=400,300\nchoix_terrain=1\n"
                                          "terrain_carreplein(0-0)=23,19\nressource(tous)_position=700,600\n");
        // The world's start scatters decors at random and the castles stand where the generator put
        // them: none may stand on the place tried.
        e.Decors.Vider();
        for (auto& chateau : e.Chateaux) chateau.PositionX = 5000;
        s.Lire(c.lignes);
        const ClsJeuBatiment& m = e.Maisons(0);
        ASSERT_TRUE(m.Visible()) << c.lignes;
        EXPECT_EQ(m.TypeBatiment, P.Batiment_Numero("Bucheron")) << c.lignes;
        EXPECT_EQ(m.PositionX == 32 && m.PositionY == 32, c.aSaPlace) << c.lignes << " " << m.PositionX << "," << m.PositionY;
        if (!c.aSaPlace) {
            // Sited clear of the deposit at (40, 40).
            const bool surGisement = m.PositionX < 40 + ClsJeuRessources::Largeur && 40 < m.PositionX + m.Largeur &&
                                     m.PositionY < 40 + ClsJeuRessources::Hauteur && 40 < m.PositionY + m.Hauteur;
            EXPECT_FALSE(surGisement) << c.lignes;
        }
    }
}

// The AI's siting search, watched: what it reports each time it is asked.
class SitesVus : public ostra::LiensIA {
public:
    explicit SitesVus(ostra::LiensIA& vrai) : vrai_(vrai) {}
    void Initialiser_IA() override { vrai_.Initialiser_IA(); }
    void Redimensionner_IA(int32_t n) override { vrai_.Redimensionner_IA(n); }
    void Initialiser_IA_Perso(int32_t i) override { vrai_.Initialiser_IA_Perso(i); }
    void Executer_IA_Perso(int32_t n, bool a) override { vrai_.Executer_IA_Perso(n, a); }
    void Deplacement_Aleatoire(int32_t i) override { vrai_.Deplacement_Aleatoire(i); }
    bool Placer_Maison(int32_t i, int32_t& x, int32_t& y, int16_t t) override {
        const bool place = vrai_.Placer_Maison(i, x, y, t);
        if (place) sites.push_back({i, x, y});
        return place;
    }
    int16_t Detecter_Collision(int32_t i, int32_t x, int32_t y, int32_t l, int32_t h, bool e) override {
        return vrai_.Detecter_Collision(i, x, y, l, h, e);
    }
    int16_t Chercher_IA(std::string_view n) override { return vrai_.Chercher_IA(n); }
    std::shared_ptr<ClsJeuIA3> Nouveau_Script_Perso() override { return vrai_.Nouveau_Script_Perso(); }
    struct Site {
        int32_t perso, x, y;
    };
    std::vector<Site> sites;

private:
    ostra::LiensIA& vrai_;
};

// A house line of a character whose house was never placed asks the AI's siting search, and the house
// stands where the search says, for a named type and for a drawn one.
TEST(ScenarioWorld, AHouseStandsAtTheSiteTheSearchReports) {
    Scenario s;
    s.Lire(std::string(kPetitMonde) + "perso(tous)_fief=1\nchoix_terrain=1\nterrain_carreplein(0-0)=23,19\n");
    auto& e = s.E();
    std::unique_ptr<ostra::LiensIA> vrai = std::move(e.LiensIA);
    auto espion = std::make_unique<SitesVus>(*vrai);
    SitesVus& vus = *espion;
    e.LiensIA = std::move(espion);
    for (int32_t i = 0; i < 3; ++i) {
        e.Persos(i).PositionX = 200 + 150 * i;
        e.Persos(i).PositionY = 300;
    }
    s.Lire("maison(1)_type=Bucheron\nmaison(2)_type=0\nmaison(3)_type=Bucheron\n");
    std::unique_ptr<ostra::LiensIA> fini = std::move(e.LiensIA);
    e.LiensIA = std::move(vrai);
    ASSERT_EQ(vus.sites.size(), 3u);
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(vus.sites[static_cast<size_t>(i)].perso, i);
        EXPECT_EQ(e.Maisons(i).PositionX, vus.sites[static_cast<size_t>(i)].x);
        EXPECT_EQ(e.Maisons(i).PositionY, vus.sites[static_cast<size_t>(i)].y);
        EXPECT_TRUE(e.Maisons(i).Visible());
    }
    // Three houses, three places.
    EXPECT_NE(e.Maisons(0).PositionX * 10000 + e.Maisons(0).PositionY, e.Maisons(2).PositionX * 10000 + e.Maisons(2).PositionY);
}

TEST(ScenarioWorld, ARandomHouseTypeWhenNoneFitsTheEpochStopsTheReading) {
    MondeTest m(24, 20, [](DossierTest& d) {
        std::string t = d.Lire("Donnees/Parametres_Batiments.ini");
        for (size_t i; (i = t.find("NoEpoque=1")) != std::string::npos;) t.replace(i, 10, "NoEpoque=3");
        for (size_t i; (i = t.find("NoEpoque=2")) != std::string::npos;) t.replace(i, 10, "NoEpoque=3");
        d.Ecrire("Donnees/Parametres_Batiments.ini", t);
    });
    ostra::Hasard::Reinitialiser();
    ostra::Hasard::Randomize(3.0);
    ModScenario::Lire_Scenario(std::string(kPetitMonde) + "perso(1)_fief=1\n", "essai.snr");
    try {
        ModScenario::Lire_Scenario("maison(1)_type=0\n", "essai.snr");
        FAIL();
    } catch (const ModScenario::ErreurScenario& x) {
        EXPECT_NE(std::string(x.what()).find("aucun type de bâtiment ne convient"), std::string::npos) << x.what();
    }
    // In the third epoch they all do.
    ModScenario::Lire_Scenario("epoque=3\nmaison(1)_type=0\n", "essai.snr");
    EXPECT_TRUE(m.Etat().Maisons(0).TypeBatiment >= 0);
}

TEST(ScenarioWorld, ARandomGiftWhenEveryObjectIsSecretGivesNothing) {
    MondeTest m(10, 10, [](DossierTest& d) {
        std::string t = d.Lire("Donnees/Parametres_Objets.ini");
        std::string r;
        size_t debut = 0;
        // Every object becomes secret.
        for (size_t i; (i = t.find("\n[Objet_", debut)) != std::string::npos; debut = i + 1) {
            r += t.substr(debut, i + 1 - debut);
            const size_t fin = t.find('\n', i + 1);
            r += t.substr(i + 1, fin - i) + "Secret=1\n";
            i = fin;
        }
        r += t.substr(debut);
        d.Ecrire("Donnees/Parametres_Objets.ini", r);
    });
    const int f = m.Fief();
    const int c = m.Perso(0, 64, 64, f);
    const int avant = m.Etat().Persos(c).Objet_Nombre_Total(true);
    ModScenario::Donner_Objet_Aleatoire(c, 100);
    EXPECT_EQ(m.Etat().Persos(c).Objet_Nombre_Total(true), avant);
}

// ---- Names from lists stay in their folders.
TEST(ScenarioFiles, NamesAreFileNamesOnly) {
    MondeTest m;
    EXPECT_TRUE(ModScenario::Chemin_Scenario("Ile aux tresors", false, ".snr").has_value());
    EXPECT_TRUE(ModScenario::Chemin_Scenario("La Marche du Nord\\1 - Le village", true, ".snr").has_value());
    for (const char* nom : {"..", "..\\..\\Donnees\\Jeu", "a\\b", "a/b", ""})
        EXPECT_FALSE(ModScenario::Chemin_Scenario(nom, false, ".snr").has_value()) << nom;
    for (const char* nom : {"..\\x", "La Marche du Nord\\..", "La Marche du Nord\\a\\b", "sansbarre", "a/b\\c"})
        EXPECT_FALSE(ModScenario::Chemin_Scenario(nom, true, ".snr").has_value()) << nom;
    try {
        ModScenario::Charger_Scenario("..", false);
        FAIL();
    } catch (const ModScenario::ErreurScenario& x) {
        EXPECT_NE(std::string(x.what()).find("ne peut pas être ouvert"), std::string::npos);
    }
}

}  // namespace

namespace {

// ---- The script host.
struct ScriptEssai : Scenario {
    ScriptEssai() {
        Lire(std::string(kPetitMonde) + "perso(1-4)_fief=1\nperso(5-6)_fief=2\n");
        E().VictoiresJoueurs.assign(1, false);
        E().DefaitesJoueurs.assign(1, false);
        ModScenario::Signaler_Erreur_Script() = [this](const std::string& t) { signales.push_back(t); };
    }
    ~ScriptEssai() { ModScenario::Signaler_Erreur_Script() = {}; }
    std::vector<std::string> signales;
};

TEST(ScenarioScript, ObjectsCountFromOneAndModuleVariablesDoNotLast) {
    ScriptEssai s;
    ModScenario::Definir_Script(
        "Dim compteur\r\n"
        "Sub Commencer()\r\n"
        "  Persos(1).PositionX = 700\r\n"
        "  Fiefs(2).NumeroEquipe = 9\r\n"
        "  Chateaux(1).PositionY = 55\r\n"
        "  Maisons(3).PositionX = 31\r\n"
        "  Jeu.IntituleChrono = Langue.Nom & \" \" & Persos.Count & \" \" & Fiefs.Count\r\n"
        "End Sub\r\n"
        "Sub Jouer()\r\n"
        "  compteur = compteur + 1\r\n"
        "  Jeu.Chrono = Jeu.Chrono + 1\r\n"
        "  Persos(2).PositionY = compteur\r\n"
        "End Sub\r\n");
    ModScenario::Executer_Script("Commencer");
    for (int k = 0; k < 3; ++k) ModScenario::Executer_Script("Jouer");
    auto& e = s.E();
    EXPECT_FALSE(ModScenario::Script_Arrete()) << ModScenario::Erreur_Script();
    EXPECT_EQ(e.Persos(0).PositionX, 700);
    EXPECT_EQ(e.Fiefs(1).NumeroEquipe, 9);
    EXPECT_EQ(e.Chateaux(0).PositionY, 55);
    EXPECT_EQ(e.Maisons(2).PositionX, 31);
    EXPECT_EQ(e.Jeu->IntituleChrono, "Français 6 2");
    // The counter in a module variable starts again at every run; the one in the game goes on.
    EXPECT_EQ(e.Persos(1).PositionY, 1);
    EXPECT_EQ(e.Jeu->Chrono, 3);
}

// Objectives, a timed event and a victory, tick by tick on the game's own clock (its ticks).
TEST(ScenarioScript, ObjectivesTimedEventAndVictory) {
    ScriptEssai s;
    auto& e = s.E();
    ModScenario::Definir_Script(
        "Sub Commencer()\r\n"
        "  Jeu.VictoireStandard = False\r\n"
        "  Interface.Objectifs_Ajouter \"Tenez bon\"\r\n"
        "  Jeu.IntituleChrono = \"Renforts dans \"\r\n"
        "  Jeu.Chrono = 3 * Jeu.Definir_Vitesse\r\n"
        "End Sub\r\n"
        "Sub Jouer()\r\n"
        "  If Jeu.Chrono > 1 Then\r\n"
        "    Jeu.Chrono = Jeu.Chrono - 1\r\n"
        "  ElseIf Jeu.Chrono = 1 Then\r\n"
        "    Jeu.Chrono = 0\r\n"
        "    Persos(5).PositionX = 400\r\n"
        "  ElseIf Persos(5).Vie <= 0 And Persos(6).Vie <= 0 Then\r\n"
        "    Jeu.Definir_Victoire = True\r\n"
        "  End If\r\n"
        "End Sub\r\n");
    ModScenario::Executer_Script("Commencer");
    const int vitesse = e.Jeu->Definir_Vitesse();
    ASSERT_GT(vitesse, 0);
    EXPECT_EQ(e.Jeu->Chrono, 3 * vitesse);
    EXPECT_FALSE(e.Jeu->VictoireStandard);
    e.Persos(4).PositionX = 10;
    // The event comes at the tick the countdown reaches its end, not one before.
    for (int t = 1; t < 3 * vitesse; ++t) ModScenario::Executer_Script("Jouer");
    EXPECT_EQ(e.Persos(4).PositionX, 10);
    EXPECT_EQ(e.Jeu->Chrono, 1);
    ModScenario::Executer_Script("Jouer");
    EXPECT_EQ(e.Persos(4).PositionX, 400);
    ModScenario::Executer_Script("Jouer");
    EXPECT_FALSE(e.VictoiresJoueurs[0]);
    e.Persos(4).Vie = 0;
    ModScenario::Executer_Script("Jouer");
    EXPECT_FALSE(e.VictoiresJoueurs[0]);
    e.Persos(5).Vie = 0;
    ModScenario::Executer_Script("Jouer");
    EXPECT_TRUE(e.VictoiresJoueurs[0]);
    EXPECT_FALSE(ModScenario::Script_Arrete()) << ModScenario::Erreur_Script();
}

TEST(ScenarioScript, RunawayScriptsAreStoppedAndReportedOnce) {
    struct Cas {
        const char* corps;
        int numero;
    } cas[] = {
        {"  Do\r\n  Loop\r\n", ostra::script::err::Budget},
        {"  Dim s\r\n  s = Space(1000)\r\n  Do\r\n    s = s & s\r\n  Loop\r\n", ostra::script::err::OutOfMemory},
        {"  Persos(99).Vie = 1\r\n", ostra::script::err::SubscriptOutOfRange},
        {"  Jeu.Activer_Effet_Perso 1, 99\r\n", ostra::script::err::SubscriptOutOfRange},
        {"  Set x = CreateObject(\"Scripting.FileSystemObject\")\r\n", 0},
        {"  Parametres.NombreObjets = 3\r\n", 0},
        {"  Persos(1).NumeroFief = 99\r\n", ostra::script::err::SubscriptOutOfRange},
        {"  Persos(1).Race = 300\r\n", 0},
        {"  Persos(1).Definir_ressources(40) = 3\r\n", ostra::script::err::SubscriptOutOfRange},
        // Places outside the world: the ticks after would reckon with cells that are not there.
        {"  Persos(1).PositionX = -1\r\n", ostra::script::err::InvalidCall},
        {"  Persos(1).PositionY = 2147483647\r\n", ostra::script::err::InvalidCall},
        {"  Persos(1).DirectionX = 100000\r\n", ostra::script::err::InvalidCall},
        {"  Persos(1).DirectionY = -5\r\n", ostra::script::err::InvalidCall},
        {"  Persos(1).Aller_A 10, -1\r\n", ostra::script::err::InvalidCall},
        {"  Maisons(1).PositionX = 1000000\r\n", ostra::script::err::InvalidCall},
        {"  Chateaux(1).PositionY = -1\r\n", ostra::script::err::InvalidCall},
        // The number a missing procedure gives, raised by the script inside its own: an error like any.
        {"  Err.Raise 35\r\n", ostra::script::err::SubNotDefined},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.corps);
        ScriptEssai s;
        const ClsJeuPerso avant = s.E().Persos(0);
        const int32_t maisonX = s.E().Maisons(0).PositionX, chateauY = s.E().Chateaux(0).PositionY;
        ModScenario::Definir_Script(std::string("Sub Jouer()\r\n") + c.corps + "End Sub\r\n");
        ModScenario::Executer_Script("Jouer");
        EXPECT_TRUE(ModScenario::Script_Arrete());
        ASSERT_EQ(s.signales.size(), 1u);
        if (c.numero) {
            EXPECT_NE(s.signales[0].find("[" + std::to_string(c.numero) + "]"), std::string::npos) << s.signales[0];
        }
        // Stopped: the next ticks run nothing and report nothing more.
        ModScenario::Executer_Script("Jouer");
        ModScenario::Executer_Script("Jouer");
        EXPECT_EQ(s.signales.size(), 1u);
        // The game's data is untouched.
        EXPECT_EQ(std::tie(s.E().Persos(0).PositionX, s.E().Persos(0).PositionY, s.E().Persos(0).DirectionX,
                           s.E().Persos(0).DirectionY),
                  std::tie(avant.PositionX, avant.PositionY, avant.DirectionX, avant.DirectionY));
        EXPECT_EQ(std::tie(s.E().Maisons(0).PositionX, s.E().Chateaux(0).PositionY),
                  std::tie(maisonX, chateauY));
        EXPECT_GT(s.m.Parametres().NombreObjets, 3);
        EXPECT_EQ(s.E().Persos(0).NumeroFief, 0);
        EXPECT_LT(s.E().Persos(0).Race, s.m.Parametres().NombreRaces);
    }
}

// Each coordinate against its own edge: the world is 768 pixels across and 640 down, so 700 is a place
// across and none down.
TEST(ScenarioScript, EachCoordinateIsCheckedAgainstItsOwnEdge) {
    ScriptEssai s;
    ModScenario::Definir_Script("Sub Jouer()\r\n  Persos(1).PositionX = 700\r\n  Persos(1).DirectionX = 767\r\n"
                                "  Maisons(1).PositionX = 700\r\n  Chateaux(1).PositionX = 700\r\nEnd Sub\r\n");
    ModScenario::Executer_Script("Jouer");
    EXPECT_FALSE(ModScenario::Script_Arrete()) << ModScenario::Erreur_Script();
    EXPECT_EQ(s.E().Persos(0).PositionX, 700);
    EXPECT_EQ(s.E().Persos(0).DirectionX, 767);
    EXPECT_EQ(s.E().Maisons(0).PositionX, 700);
    EXPECT_EQ(s.E().Chateaux(0).PositionX, 700);
    for (const char* ligne : {"Persos(1).PositionY = 700", "Persos(1).DirectionY = 640", "Maisons(1).PositionY = 700",
                              "Chateaux(1).PositionY = 700"}) {
        SCOPED_TRACE(ligne);
        ScriptEssai t;
        ModScenario::Definir_Script(std::string("Sub Jouer()\r\n  ") + ligne + "\r\nEnd Sub\r\n");
        ModScenario::Executer_Script("Jouer");
        EXPECT_TRUE(ModScenario::Script_Arrete());
    }
}

TEST(ScenarioScript, MissingProceduresAndNoScriptAreNoErrors) {
    ScriptEssai s;
    ModScenario::Definir_Script("Sub Commencer()\r\n  Jeu.Chrono = 5\r\nEnd Sub\r\n");
    ModScenario::Executer_Script("Commencer");
    ModScenario::Executer_Script("Jouer");
    EXPECT_FALSE(ModScenario::Script_Arrete());
    EXPECT_EQ(s.E().Jeu->Chrono, 5);
    EXPECT_TRUE(s.signales.empty());
    // A scenario without a script file has none.
    ModScenario::Charger_Script("pas de fichier", false);
    EXPECT_TRUE(s.E().TexteScriptScenario.empty());
}

TEST(ScenarioScript, AClientRunsNoScript) {
    ScriptEssai s;
    ReseauEssai reseau(s.E());
    reseau->Connecte = true;
    reseau->Client = true;
    ModScenario::Definir_Script("Sub Jouer()\r\n  Jeu.Chrono = 5\r\nEnd Sub\r\n");
    ModScenario::Executer_Script("Jouer");
    EXPECT_EQ(s.E().Jeu->Chrono, 0);
    reseau->Client = false;
    reseau->Serveur = true;
    ModScenario::Executer_Script("Jouer");
    EXPECT_EQ(s.E().Jeu->Chrono, 5);
}

// ---- The shipped scenarios read and their scripts run without an error.
TEST(ShippedScenarios, EveryScenarioBuildsAndItsScriptRuns) {
    struct Cas {
        std::string nom;
        bool campagne;
    } cas[] = {
        {"Ile aux tresors", false},
        {"Siege de la necropole", false},
        {"La Marche du Nord\\1 - Le village", true},
        {"La Marche du Nord\\2 - La foret", true},
        {"La Marche du Nord\\3 - Le campement", true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ScriptEssai s;
        ModScenario::Charger_Scenario(c.nom, c.campagne);
        auto& e = s.E();
        EXPECT_EQ(e.Fiefs.Nombre(), 2);
        EXPECT_FALSE(e.TexteScriptScenario.empty());
        // Every castle stands on the map.
        for (auto& ch : e.Chateaux) {
            EXPECT_GE(ch.PositionX, 0);
            EXPECT_LE(ch.PositionX + ch.Largeur, e.Monde->Largeur * e.Monde->LargeurCase);
            EXPECT_LE(ch.PositionY + ch.Hauteur, e.Monde->Hauteur * e.Monde->HauteurCase);
        }
        ModScenario::Executer_Script("Commencer");
        EXPECT_GT(e.Jeu->Chrono, 0);
        EXPECT_FALSE(e.Jeu->IntituleChrono.empty());
        const int ticks = e.Jeu->Chrono + 5;
        for (int t = 0; t < ticks; ++t) ModScenario::Executer_Script("Jouer");
        EXPECT_FALSE(ModScenario::Script_Arrete()) << ModScenario::Erreur_Script();
        EXPECT_TRUE(s.signales.empty());
        EXPECT_EQ(e.Jeu->Chrono, 0);
    }
}

// The camp's own castle life, set before "debut": 1500, where its people (the goblins) and the third
// epoch would give another.
TEST(ShippedScenarios, TheCampsCastleHasTheLifeItsScenarioGives) {
    ScriptEssai s;
    auto& e = s.E();
    ModScenario::Charger_Scenario("La Marche du Nord\\3 - Le campement", true);
    EXPECT_EQ(e.Chateaux(1).MaxVie, 1500);
    EXPECT_EQ(e.Chateaux(1).Vie, 1500);
    EXPECT_NE(e.Chateaux(0).MaxVie, 1500);
}

TEST(ShippedScenarios, TheFirstCampaignScenarioIsWonWhenTheWolvesAreDead) {
    ScriptEssai s;
    auto& e = s.E();
    ModScenario::Charger_Scenario("La Marche du Nord\\1 - Le village", true);
    EXPECT_EQ(e.Persos.Nombre(), 10);
    EXPECT_EQ(e.Fiefs(0).Nom, "val-clair");
    EXPECT_EQ(e.Maisons(1).TypeBatiment, s.m.Parametres().Batiment_Numero("Bucheron"));
    ModScenario::Executer_Script("Commencer");
    for (int t = e.Jeu->Chrono; t > 0; --t) ModScenario::Executer_Script("Jouer");
    // The pack came out of the wood east of the village.
    for (int k = 6; k < 10; ++k) EXPECT_EQ(e.Persos(k).PositionY, 288) << k;
    ModScenario::Executer_Script("Jouer");
    EXPECT_FALSE(e.VictoiresJoueurs[0]);
    for (int k = 6; k < 10; ++k) e.Persos(k).Vie = 0;
    ModScenario::Executer_Script("Jouer");
    EXPECT_TRUE(e.VictoiresJoueurs[0]);
}

// ---- Campaign progress.
TEST(Campagnes, ProgressIsSavedAndResumed) {
    MondeTest m;
    const std::string c = "La Marche du Nord";
    const auto scenarios = ModCampagnes::Lister_Scenarios(c);
    ASSERT_EQ(scenarios, (std::vector<std::string>{"1 - Le village", "2 - La foret", "3 - Le campement"}));
    EXPECT_EQ(ModCampagnes::Lister_Campagnes(), std::vector<std::string>{c});
    EXPECT_EQ(ModCampagnes::Prochain_Scenario(c), 0);
    ModCampagnes::Noter_Victoire(c, scenarios[0]);
    ModCampagnes::Noter_Victoire(c, scenarios[0]);
    EXPECT_TRUE(ModCampagnes::Termine(c, scenarios[0]));
    EXPECT_FALSE(ModCampagnes::Termine(c, scenarios[1]));
    EXPECT_EQ(ModCampagnes::Prochain_Scenario(c), 1);
    EXPECT_EQ(ModCampagnes::Nombre_Termines(c), 1);
    // Written at once, in a file a player can read.
    const std::string texte = m.Dossier().Lire("Sauvegardes/Campagnes/Progression.ini");
    EXPECT_NE(texte.find("[Francais\\La Marche du Nord]"), std::string::npos) << texte;
    EXPECT_EQ(texte.find("1 - Le village=1"), texte.rfind("1 - Le village=1"));
    ModCampagnes::Noter_Victoire(c, scenarios[2]);
    ModCampagnes::Noter_Victoire(c, scenarios[1]);
    EXPECT_EQ(ModCampagnes::Nombre_Termines(c), 3);
    // All won: the last one stays chosen.
    EXPECT_EQ(ModCampagnes::Prochain_Scenario(c), 2);
    EXPECT_FALSE(ModCampagnes::Termine("Autre", scenarios[0]));
}

// A scenario's name may hold the progress file's own signs: each win is kept, and winning one never
// loses another.
TEST(Campagnes, NamesWithTheFilesSignsKeepTheirWins) {
    MondeTest m;
    const auto& d = m.Dossier();
    const std::vector<std::string> noms = {"1 = un", "3 ; trois", "[2] deux"};
    for (const auto& nom : noms) d.Ecrire("Sauvegardes/Campagnes/Francais/Signes/" + nom + ".snr", "x");
    ASSERT_EQ(ModCampagnes::Lister_Scenarios("Signes"), noms);
    for (size_t gagnes = 0; gagnes < noms.size(); ++gagnes) {
        SCOPED_TRACE(gagnes);
        EXPECT_EQ(ModCampagnes::Nombre_Termines("Signes"), static_cast<int32_t>(gagnes));
        EXPECT_EQ(ModCampagnes::Prochain_Scenario("Signes"), static_cast<int32_t>(gagnes));
        ModCampagnes::Noter_Victoire("Signes", noms[gagnes]);
        for (size_t i = 0; i < noms.size(); ++i) EXPECT_EQ(ModCampagnes::Termine("Signes", noms[i]), i <= gagnes) << noms[i];
    }
    // Each win written once.
    const std::string texte = d.Lire("Sauvegardes/Campagnes/Progression.ini");
    for (const auto& nom : noms) EXPECT_EQ(texte.find(nom + "=1"), texte.rfind(nom + "=1")) << texte;
}

TEST(Campagnes, ListsFollowTheirNamingRules) {
    MondeTest m;
    const auto& d = m.Dossier();
    d.Ecrire("Sauvegardes/Campagnes/Francais/Notes.txt", "x");
    d.Ecrire("Sauvegardes/Campagnes/Francais/SansPoint", "x");
    d.Ecrire("Sauvegardes/Campagnes/Francais/La Marche du Nord/4 - Majuscules.SNR", "x");
    d.Ecrire("Sauvegardes/Campagnes/Francais/La Marche du Nord/Notes.txt", "x");
    EXPECT_EQ(ModCampagnes::Lister_Campagnes(), (std::vector<std::string>{"La Marche du Nord", "SansPoint"}));
    EXPECT_EQ(ModCampagnes::Lister_Scenarios("La Marche du Nord").size(), 3u);
}

}  // namespace
