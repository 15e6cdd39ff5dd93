// A scenario's deposits after its terrain and decor lines. Each of those lines places every deposit
// again; the reader then gives each deposit the last type and place the file's lines gave it, and checks
// the drawn sites by squares of the world. The plain reading does every deposit statement again after
// each placement and checks each site against every obstacle in turn: both must build the very same
// world, every field the world file holds, and leave the random generator at the same draw, for files
// mixing those lines in every order, crowded ones, failing ones, ones at the edges (the first and last
// deposits and statements, the world's last column and row, the last deposit a placement left) and the
// shipped scenarios.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MondeTest.h"
#include "base/Hasard.h"
#include "engine/state/EtatJeu.h"
#include "saves/ModSAVMonde.h"
#include "world/ModScenario.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuRessources.h"

namespace {

struct Construit {
    std::string monde;  // the world file's text, or the reading's error
    double tirage = 0;  // the generator's next draw
    std::vector<std::pair<int32_t, int32_t>> places;  // each deposit's place
    std::vector<int32_t> apparences;
};

// Reads the file (or a shipped scenario by name) on a fresh world, the plain way or the game's.
Construit Lire(const std::string& texte, const std::string& nom, bool campagne, bool complete) {
    MondeTest m(20, 15);
    ostra::Hasard::DefinirEtat(0x2545F491u);
    ModScenario::Definir_Relecture_Complete(complete);
    Construit c;
    try {
        if (nom.empty()) ModScenario::Lire_Scenario(texte, "essai.snr");
        else ModScenario::Charger_Scenario(nom, campagne);
        c.monde = ModSAVMonde::Ecrire_Donnees_Monde();
    } catch (const ModScenario::ErreurScenario& x) {
        c.monde = x.what();
    }
    ModScenario::Definir_Relecture_Complete(false);
    c.tirage = ostra::Hasard::Rnd();
    for (const ClsJeuRessources& r : m.Etat().Ressources) {
        c.places.emplace_back(r.PositionX, r.PositionY);
        c.apparences.push_back(r.Apparence);
    }
    return c;
}

const char* const kDebut =
    "nombre_fiefs=2\n"
    "nombre_persos=6\n"
    "nombre_ressources=5\n"
    "monde_largeur=30\n"
    "monde_hauteur=24\n"
    "fief(1)_peuple=1\n"
    "fief(2)_peuple=2\n"
    "fief(2)_equipe=2\n";

struct Cas {
    const char* quoi;
    std::string texte;
    const char* nom = "";
    bool campagne = false;
    // Places and looks chosen by hand: deposit (from 0), x, y, look (−1: any).
    std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> attendus = {};
    const char* erreur = nullptr;
};

// Reads the file both ways: the same world, the same next draw, the same deposits, and the places and
// looks chosen by hand; or the same error.
void Comparer(const Cas& c) {
    SCOPED_TRACE(c.quoi);
    const Construit simple = Lire(c.texte, c.nom, c.campagne, true);
    const Construit jeu = Lire(c.texte, c.nom, c.campagne, false);
    if (c.erreur) {
        EXPECT_NE(simple.monde.find(c.erreur), std::string::npos) << simple.monde;
    } else {
        ASSERT_GT(simple.monde.size(), 1000u) << simple.monde;
    }
    EXPECT_TRUE(jeu.monde == simple.monde) << jeu.monde.substr(0, 300);
    EXPECT_EQ(jeu.tirage, simple.tirage);
    EXPECT_EQ(jeu.places, simple.places);
    for (const auto& [d, x, y, apparence] : c.attendus) {
        ASSERT_LT(static_cast<size_t>(d), jeu.places.size());
        if (x >= 0) EXPECT_EQ(jeu.places[static_cast<size_t>(d)], std::make_pair(x, y)) << "deposit " << d;
        if (apparence >= 0) EXPECT_EQ(jeu.apparences[static_cast<size_t>(d)], apparence) << "deposit " << d;
    }
}

TEST(ScenarioRelecture, TheReadingBuildsTheWorldThePlainReadingBuilds) {
    const Cas cas[] = {
        {"a place set before later decors and terrain still wins",
         std::string(kDebut) + "debut\nressource(2)_position=100,120\ndecor(1)=300,200\nchoix_terrain=3\n"
                               "terrain_carreplein(4-4)=8,6\ndecor(2)=500,400\n",
         "", false, {{1, 100, 120, -1}}},
        {"overlapping ranges: the last line naming a deposit wins, for its place and its type apart",
         std::string(kDebut) + "debut\nressource(1-4)_position=200,210\nressource(2-3)_type=2\nressource(3)_position=250,260\n"
                               "decor(1)=600,500\nressource(1)_type=1\nressource(2-5)_type=3\ndecor(3)=640,300\n"
                               "ressource(4)_position=40,50\nterrain_carrevide(2-2)=9,9\n",
         "", false, {{0, 200, 210, 0}, {1, 200, 210, 2}, {2, 250, 260, 2}, {3, 40, 50, 2}, {4, -1, -1, 2}}},
        {"lines before debut, done again after it and after each placement",
         std::string(kDebut) + "ressource(1)_type=2\nressource(1)_position=400,300\nfief(1)_position=64,96\n"
                               "perso(2)_position=220,240\nchoix_terrain=5\nterrain_carreplein(2-3)=6,5\nchoix_terrain=0\n"
                               "debut\nressource(1)_position=410,310\ndecor(1)=600,400\nperso(3)_position=300,330\n"
                               "decor(2)=120,600\nressource(1-5)_type=3\n",
         "", false, {{0, 410, 310, 2}}},
        {"the word tous before a placement",
         std::string(kDebut) + "nombre_ressources=6\ndebut\nressource(tous)_position=700,500\ndecor(1)=100,100\n"
                               "ressource(3)_position=710,510\ndecor(2)=200,100\n",
         "", false, {{0, 700, 500, -1}, {2, 710, 510, -1}, {5, 700, 500, -1}}},
        {"a count of deposits made anew forgets the lines on the old ones",
         std::string(kDebut) + "debut\nressource(1-5)_position=300,300\nnombre_ressources=3\ndecor(1)=100,100\n"
                               "ressource(2)_position=330,340\ndecor(1)=160,100\n",
         "", false, {{1, 330, 340, -1}}},
        {"a crowded world: deposits left out on the way, each placement drawing many sites",
         "nombre_fiefs=2\nnombre_persos=4\nnombre_ressources=400\nmonde_largeur=26\nmonde_hauteur=22\n"
         "fief(2)_equipe=2\ndebut\nressource(1-3)_position=50,60\ndecor(1)=300,300\ndecor(2)=400,200\ndecor(3)=100,500\n"
         "choix_terrain=1\nterrain_carreplein(0-0)=12,10\ndecor(1)=500,500\nressource(2)_type=1\ndecor(2)=600,100\n",
         "", false, {{0, 50, 60, -1}, {1, 50, 60, 0}}},
        {"a deposit named past those left after a crowded placement stops both readings alike",
         "nombre_fiefs=2\nnombre_persos=4\nnombre_ressources=3\nmonde_largeur=20\nmonde_hauteur=16\n"
         "fief(2)_equipe=2\ndebut\nnombre_ressources=600\nressource(590)_position=50,60\ndecor(1)=300,300\n"
         "decor(2)=400,200\n",
         "", false, {}, "sortent de la liste des gisements"},
        {"a place outside a world made smaller stops both readings alike",
         std::string(kDebut) + "debut\nressource(2)_position=900,120\nmonde_largeur=20\ndecor(1)=300,200\n",
         "", false, {}, "hors du monde"},
        // The edges: the file's first deposit statement naming the first and the last deposit, the
        // last one after the last placement; a place on the last column and row of a world made
        // smaller, and one just past them.
        {"the first statement on the first and last deposits, the last statement after the last placement",
         std::string(kDebut) + "ressource(1-5)_position=300,310\ndebut\nressource(5)_position=620,630\ndecor(1)=100,100\n"
                               "ressource(1)_type=2\nterrain_carrevide(2-2)=9,9\nressource(5)_type=3\ndecor(2)=200,100\n"
                               "ressource(5)_position=630,640\n",
         "", false, {{0, 300, 310, 1}, {1, 300, 310, -1}, {3, 300, 310, -1}, {4, 630, 640, 2}}},
        {"places on the last column and the last row of a world made smaller",
         std::string(kDebut) + "debut\nressource(1)_position=639,100\nressource(5)_position=100,479\nmonde_largeur=20\n"
                               "monde_hauteur=15\ndecor(1)=300,200\n",
         "", false, {{0, 639, 100, -1}, {4, 100, 479, -1}}},
        {"a place one column past a world made smaller stops both readings alike",
         std::string(kDebut) + "debut\nressource(2)_position=640,120\nmonde_largeur=20\ndecor(1)=300,200\n",
         "", false, {}, "hors du monde"},
        {"a place one row past a world made smaller stops both readings alike",
         std::string(kDebut) + "debut\nressource(2)_position=120,480\nmonde_hauteur=15\ndecor(1)=300,200\n",
         "", false, {}, "hors du monde"},
        {"Ile aux tresors", "", "Ile aux tresors"},
        {"Siege de la necropole", "", "Siege de la necropole"},
        {"La Marche du Nord 1", "", "La Marche du Nord\\1 - Le village", true},
        {"La Marche du Nord 2", "", "La Marche du Nord\\2 - La foret", true},
        {"La Marche du Nord 3", "", "La Marche du Nord\\3 - Le campement", true},
    };
    for (const Cas& c : cas) Comparer(c);
}

// After a crowded placement left fewer deposits than the file made, a statement on the last deposit
// left, then one on the deposit just past it: the first is done on it by both readings alike, the second
// stops both alike.
TEST(ScenarioRelecture, TheLastDepositLeftAfterACrowdedPlacementAndTheOnePastIt) {
    const auto texte = [](int32_t numero) {
        return "nombre_fiefs=2\nnombre_persos=4\nnombre_ressources=3\nmonde_largeur=20\nmonde_hauteur=16\nfief(2)_equipe=2\n"
               "debut\nnombre_ressources=600\nressource(" + std::to_string(numero) + ")_position=50,60\ndecor(1)=300,300\n";
    };
    // The deposits the placement leaves: it draws the same whatever deposit the statement names.
    const auto restes = static_cast<int32_t>(Lire(texte(1), "", false, true).places.size());
    ASSERT_GT(restes, 1);
    ASSERT_LT(restes, 600);
    const std::string dernier = texte(restes), apres = texte(restes + 1);
    Comparer({"the last deposit left", dernier, "", false, {{restes - 1, 50, 60, -1}}});
    Comparer({"the deposit past the last one left", apres, "", false, {}, "sortent de la liste des gisements"});
}

}  // namespace
