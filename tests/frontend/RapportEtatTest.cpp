// The state report's free building places (where the character of a local player could lay each
// building it can pay for, by the build mode's rule, nearest first) and its deposits.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "MondeTest.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "frontend/RapportEtat.h"

namespace {

struct Place {
    int type = -1, x = 0, y = 0, largeur = 0, hauteur = 0, ecranX = 0, ecranY = 0;
};

int Champ(const std::string& ligne, const std::string& cle) {
    const auto p = ligne.find(' ' + cle + '=');
    if (p == std::string::npos) ADD_FAILURE() << "no " << cle << " in: " << ligne;
    return p == std::string::npos ? -99999 : std::stoi(ligne.substr(p + cle.size() + 2));
}

std::vector<Place> Places(const std::string& rapport) {
    std::vector<Place> places;
    std::istringstream in(rapport);
    for (std::string l; std::getline(in, l);) {
        if (l.rfind("emplacement 0 ", 0) != 0) continue;
        Place p;
        p.type = Champ(l, "type");
        p.x = Champ(l, "x");
        p.y = Champ(l, "y");
        p.largeur = Champ(l, "largeur");
        p.hauteur = Champ(l, "hauteur");
        const auto e = l.find(" ecran=");
        EXPECT_NE(e, std::string::npos) << l;
        if (e != std::string::npos) {
            std::istringstream s(l.substr(e + 7));
            char virgule = 0;
            s >> p.ecranX >> virgule >> p.ecranY;
        }
        places.push_back(p);
    }
    return places;
}

bool Touche(const Place& p, int x, int y, int l, int h) {
    // Rectangles touching along an edge meet (the world's hit test is closed).
    return p.x <= x + l && x <= p.x + p.largeur && p.y <= y + h && y <= p.y + p.hauteur;
}

// A 20 × 15 world of 32-pixel cells under water but for a block of land, columns 12 to 16 and rows 2
// to 6: cell (c, l) holds the points that round to it, so the land is x 368..528, y 48..208. The
// character stands on the water to the left of it; the view shows the whole map (640 × 480).
struct Ile {
    Ile() {
        m.Terrain(3, 0, 0, 19, 14);
        m.Terrain(0, 12, 2, 16, 6);
        const int32_t f = m.Fief();
        perso = m.Perso(0, 200, 100, f);
        auto& e = m.Etat();
        e.Partie->EnCours = ClsJeuPartie::EnJeu;
        e.NumerosPersosJoueurs = {perso};
        e.LargeurVue = 640;
        e.HauteurVue = 480;
        // The woodcutter's hut (type 0: 20 money, 10 wood, 64 × 64) and the gatherer's hut (type 2: 15
        // money, 8 wood) are paid for; the quarry (type 1: 25 money) is not.
        Perso().Definir_Argent(20);
        Perso().Definir_ressources(0, 10);
    }
    ClsJeuPerso& Perso() { return m.Etat().Persos(perso); }

    MondeTest m{20, 15};
    int32_t perso = -1;
};

}  // namespace

TEST(RapportEtat, FreePlacesForEachBuildingTheCharacterCanPayForLieOnFreeLandNearestFirst) {
    Ile ile;
    const std::string rapport = RapportEtat::Texte();
    EXPECT_NE(rapport.find("partie encours=2 "), std::string::npos) << rapport;
    EXPECT_NE(rapport.find(" moteur=0 "), std::string::npos) << rapport;
    const std::vector<Place> places = Places(rapport);
    std::map<int, std::vector<Place>> parType;
    for (const Place& p : places) parType[p.type].push_back(p);
    EXPECT_EQ(parType.count(1), 0u) << rapport;
    for (const int type : {0, 2}) {
        SCOPED_TRACE(type);
        ASSERT_EQ(parType.count(type), 1u) << rapport;
        const auto& liste = parType[type];
        EXPECT_LE(liste.size(), 3u);
        for (size_t i = 0; i < liste.size(); ++i) {
            const Place& p = liste[i];
            EXPECT_EQ(p.largeur, 64);
            EXPECT_EQ(p.hauteur, 64);
            // On the land, whole.
            EXPECT_GE(p.x, 368);
            EXPECT_LE(p.x + p.largeur, 528);
            EXPECT_GE(p.y, 48);
            EXPECT_LE(p.y + p.hauteur, 208);
            // Without a cursor sheet and with the view at the map's corner, the click is the middle.
            EXPECT_EQ(p.ecranX, p.x + 32);
            EXPECT_EQ(p.ecranY, p.y + 32);
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Touche(p, liste[j].x, liste[j].y, 64, 64)) << i << ' ' << j;
        }
        // The nearest: the land's left edge, towards the character.
        EXPECT_LT(liste.front().x, 368 + 32);
    }
}

TEST(RapportEtat, TheNearestDepositOfEachResourceAndWhatTheCharacterCarriesOfIt) {
    Ile ile;
    // Two deposits of wood (terrain-resource 0): the nearer one is reported; a deposit of stone (1).
    ile.m.Gisement(0, 500, 400);
    ile.m.Gisement(0, 260, 60);
    ile.m.Gisement(1, 580, 20);
    ile.Perso().Definir_ressources(1, 3);
    const std::string rapport = RapportEtat::Texte();
    std::string bois, pierre;
    std::istringstream in(rapport);
    for (std::string l; std::getline(in, l);) {
        if (l.rfind("gisement 0 type=0 ", 0) == 0) bois = l;
        if (l.rfind("gisement 0 type=1 ", 0) == 0) pierre = l;
    }
    ASSERT_FALSE(bois.empty()) << rapport;
    ASSERT_FALSE(pierre.empty()) << rapport;
    EXPECT_EQ(Champ(bois, "x"), 260);
    EXPECT_EQ(Champ(bois, "y"), 60);
    // The deposit's middle on the screen (the view at the map's corner).
    EXPECT_NE(bois.find(" ecran=276,76 "), std::string::npos) << bois;
    // What the character carries: 10 wood, 3 stone.
    EXPECT_EQ(Champ(bois, "porte"), 10);
    EXPECT_EQ(Champ(pierre, "porte"), 3);
    EXPECT_NE(rapport.find(" ressources=13 "), std::string::npos) << rapport;
}

TEST(RapportEtat, AFreePlaceKeepsClearOfWhatStandsOnTheLand) {
    Ile ile;
    // A deposit and another fief's character's finished house on the land.
    ile.m.Gisement(0, 380, 100);
    const int32_t voisin = ile.m.Perso(0, 600, 400, ile.m.Fief());
    ile.m.Maison(voisin, 0, 450, 60);
    const std::vector<Place> places = Places(RapportEtat::Texte());
    ASSERT_FALSE(places.empty());
    for (const Place& p : places) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_FALSE(Touche(p, 380, 100, 32, 32));
        EXPECT_FALSE(Touche(p, 450, 60, 64, 64));
    }
}

TEST(RapportEtat, NoPlaceWithoutTheMeansOrWithoutFreeLand) {
    {
        Ile ile;
        ile.Perso().Definir_Argent(14);
        EXPECT_TRUE(Places(RapportEtat::Texte()).empty());
    }
    {
        Ile ile;
        ile.m.Terrain(3, 0, 0, 19, 14);
        EXPECT_TRUE(Places(RapportEtat::Texte()).empty());
    }
}

TEST(RapportEtat, TheDepositToGatherFromIsOfAResourceTheCharacterIsNotFullOfShownInTheMiddleOfItsView) {
    Ile ile;
    // The view shows the map from its corner: its middle is x 40..600, y 72..345.6 (40 px in from the
    // sides, 15 % to 72 % of the 480 height).
    ile.Perso().Definir_MaxRessources(0, 10);
    ile.Perso().Definir_ressources(0, 10);  // wood: full
    ile.Perso().Definir_MaxRessources(1, 12);
    ile.Perso().Definir_ressources(1, 3);  // stone: 3 of 12
    ile.Perso().Definir_MaxRessources(2, 10);
    ile.Perso().Definir_ressources(2, 0);  // food: none
    ile.m.Gisement(0, 220, 120);           // wood beside the character, in the middle
    ile.m.Gisement(1, 250, 420);           // stone, near but under the middle (its middle at y 436)
    ile.m.Gisement(1, 560, 300);           // stone, farther, in the middle
    ile.m.Gisement(1, 580, 320);           // stone, farther still, in the middle
    ile.m.Gisement(2, 600, 440);           // food, only out of the middle
    const std::string rapport = RapportEtat::Texte();
    std::map<int, std::string> lignes;
    std::istringstream in(rapport);
    for (std::string l; std::getline(in, l);)
        if (l.rfind("recoltable 0 ", 0) == 0) lignes[Champ(l, "type")] = l;
    EXPECT_EQ(lignes.count(0), 0u) << rapport;
    ASSERT_EQ(lignes.count(1), 1u) << rapport;
    ASSERT_EQ(lignes.count(2), 1u) << rapport;
    const std::string& pierre = lignes[1];
    EXPECT_EQ(Champ(pierre, "x"), 560);
    EXPECT_EQ(Champ(pierre, "y"), 300);
    EXPECT_NE(pierre.find(" ecran=576,316 "), std::string::npos) << pierre;
    EXPECT_EQ(Champ(pierre, "vue"), 1);
    EXPECT_EQ(Champ(pierre, "porte"), 3);
    EXPECT_EQ(Champ(pierre, "max"), 12);
    const std::string& nourriture = lignes[2];
    EXPECT_EQ(Champ(nourriture, "x"), 600);
    EXPECT_EQ(Champ(nourriture, "vue"), 0);
    EXPECT_EQ(Champ(nourriture, "porte"), 0);
    // The deposit lines stay as they were: the nearest deposit of each resource, full or not.
    EXPECT_NE(rapport.find("gisement 0 type=0 x=220 y=120 "), std::string::npos) << rapport;
    EXPECT_NE(rapport.find("gisement 0 type=1 x=250 y=420 "), std::string::npos) << rapport;
}

TEST(RapportEtat, ADepositShownInTheMiddleIsKeptOverANearerOneFoundAfterItOutOfTheMiddle) {
    Ile ile;
    ile.Perso().Definir_MaxRessources(2, 10);
    ile.Perso().Definir_ressources(2, 0);
    // Food in the middle of the view first (its middle at 516, 316), then food nearer the character
    // (200, 100) but below the middle (its middle at y 436): 320 px away against 360 × 200.
    ile.m.Gisement(2, 500, 300);
    ile.m.Gisement(2, 200, 420);
    const std::string rapport = RapportEtat::Texte();
    std::string nourriture;
    std::istringstream in(rapport);
    for (std::string l; std::getline(in, l);)
        if (l.rfind("recoltable 0 type=2 ", 0) == 0) nourriture = l;
    ASSERT_FALSE(nourriture.empty()) << rapport;
    EXPECT_EQ(Champ(nourriture, "x"), 500);
    EXPECT_EQ(Champ(nourriture, "y"), 300);
    EXPECT_EQ(Champ(nourriture, "vue"), 1);
}
