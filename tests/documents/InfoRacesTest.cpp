// What the race reference shows of a race: bars, learning gains and losses, particularities and
// special capacities, for a table of races (tests/documents/inforaces) over the default rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ReglesTest.h"
#include "VirguleDecimale.h"
#include "base/Fichiers.h"
#include "config/ClsJeuParam.h"
#include "tools/ModInfoRaces.h"

namespace fs = std::filesystem;

namespace {

std::string LireSourceInfoRaces(const std::string& nom) {
    std::string s;
    ostra::LireFichier(DossierTest::DossierSources() / "tests" / "documents" / "inforaces" / nom, s);
    return s;
}

class InfoRaces : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        regles_ = new ReglesSurCopie([](DossierTest& d) {
            for (const char* f : {"Parametres_Races.ini", "Parametres_Objets.ini"}) {
                d.Ecrire(std::string("Donnees/") + f, LireSourceInfoRaces(f));
            }
        });
        regles_->Etapes(8);
    }
    static void TearDownTestSuite() { delete regles_; }
    static ClsJeuParam& P() { return *regles_->param; }
    static ModInfoRaces::Textes T() { return {"+ ", "- ", " % ", 100, "0.0"}; }
    static inline ReglesSurCopie* regles_ = nullptr;
};

using Lignes = std::vector<std::string>;

}  // namespace

TEST_F(InfoRaces, ARaceOfEveryGainAndLoss) {
    const auto r = ModInfoRaces::Panneaux_Race(P(), 0, T());
    const int barres[6] = {200, 50, 100, 100, 100, 100};
    const char* valeurs[6] = {"250 % ", "50 % ", "100 % ", "100 % ", "100 % ", "100 % "};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(r.Barres[k], barres[k]) << k;
        EXPECT_EQ(r.Valeurs[k], valeurs[k]) << k;
    }
    // A coefficient of 1 gives no line; the first object skill is listed.
    EXPECT_EQ(r.Bonus, (Lignes{"+ 20 % Construction", "+ 50 % Médecine", "+ 10 % Général"}));
    EXPECT_EQ(r.Malus, (Lignes{"- 25 % Siège"}));
    EXPECT_EQ(r.Particularites, (Lignes{
                                    "Coups et projectiles",         // the first resistance is shown
                                    "Effet de l'attaque : Coup",    // the first effect is shown
                                    "+ 2 Vitesse",                  // 6 against the settings' 4
                                    "5.5 bois",
                                    "Résistance au feu : +20%",
                                    "Résistance au poison : -50%",
                                    "Résistance à la magie : MAX.",
                                    "Résistance au froid : MIN.",
                                    "Équipement : épée <courte> & fine",  // the talent is left out
                                }));
    EXPECT_EQ(r.Capacites, (Lignes{"Potion de soin"}));
}

TEST_F(InfoRaces, ATirelessSlowFlyingRace) {
    const auto r = ModInfoRaces::Panneaux_Race(P(), 1, T());
    EXPECT_TRUE(r.Bonus.empty());
    EXPECT_TRUE(r.Malus.empty());
    EXPECT_EQ(r.Particularites, (Lignes{
                                    "Impossible à utiliser",
                                    "Régénération de la vie : 2.0 % ",
                                    "Régénération de la magie : 50.0 % ",  // no energy nor morale line
                                    "Volant",
                                    "Muet",
                                    "Ne gagne pas d'expérience",
                                    "Transporte 2 Ressources supplémentaires",
                                    "+ 6 Portée d'attaque",  // its own range, not the difference
                                    "+ 3 Armure",
                                    "-2 Vitesse",  // no loss prefix
                                    "Infatigable",
                                    "Restauration complète",
                                    "Kamikaze",
                                }));
    EXPECT_TRUE(r.Capacites.empty());
}

// The reference writes its numbers as the screen shows them, with the separator of the locale numbers
// are shown in (a comma here), never the point of the data files.
TEST_F(InfoRaces, NumbersTakeTheLocalesSeparator) {
    const VirguleDecimale virgule;
    const auto r0 = ModInfoRaces::Panneaux_Race(P(), 0, T());
    EXPECT_NE(std::find(r0.Particularites.begin(), r0.Particularites.end(), "5,5 bois"), r0.Particularites.end());
    const auto r1 = ModInfoRaces::Panneaux_Race(P(), 1, T());
    for (const char* ligne : {"Régénération de la vie : 2,0 % ", "Régénération de la magie : 50,0 % "})
        EXPECT_NE(std::find(r1.Particularites.begin(), r1.Particularites.end(), ligne), r1.Particularites.end()) << ligne;
    EXPECT_EQ(ModInfoRaces::Format(1.25, "0.0"), "1,3");
    EXPECT_EQ(ModInfoRaces::Texte(0.1f), "0,1");
    EXPECT_EQ(ModInfoRaces::Texte(5.5), "5,5");
}

TEST_F(InfoRaces, TheListedRacesAndAnIndexOutsideTheTable) {
    EXPECT_EQ(ModInfoRaces::Races_Listees(P()), (std::vector<int16_t>{0}));
    P().JouerToutesLesRaces = true;
    EXPECT_EQ(ModInfoRaces::Races_Listees(P()), (std::vector<int16_t>{0, 1}));
    P().JouerToutesLesRaces = false;
    const auto r = ModInfoRaces::Panneaux_Race(P(), 5, T());
    EXPECT_TRUE(r.Particularites.empty());
}

// A race's attack range is a particularity whenever it differs from the characters' range (4 in the
// settings), shorter as well as longer; the line gives the race's own range.
TEST(InfoRacesPortee, AShorterRangeIsShownAsALongerOne) {
    const struct {
        const char* portee;
        const char* ligne;  // "" for none
    } cas[] = {{"6", "+ 6 Portée d'attaque"}, {"2", "+ 2 Portée d'attaque"}, {"4", ""}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.portee);
        ReglesSurCopie regles([&](DossierTest& d) {
            d.Ecrire("Donnees/Parametres_Objets.ini", LireSourceInfoRaces("Parametres_Objets.ini"));
            std::string races = LireSourceInfoRaces("Parametres_Races.ini");
            const size_t i = races.find("PorteeAttaque=6");
            ASSERT_NE(i, std::string::npos);
            races.replace(i, 15, std::string("PorteeAttaque=") + c.portee);
            d.Ecrire("Donnees/Parametres_Races.ini", races);
        });
        regles.Etapes(8);
        const auto r = ModInfoRaces::Panneaux_Race(*regles.param, 1, {"+ ", "- ", " % ", 100, "0.0"});
        std::vector<std::string> portees;
        for (const auto& l : r.Particularites) {
            if (l.find("Portée") != std::string::npos) portees.push_back(l);
        }
        EXPECT_EQ(portees, *c.ligne ? Lignes{c.ligne} : Lignes{});
    }
}

TEST(FormatInfoRaces, NumbersAndPatterns) {
    EXPECT_EQ(ModInfoRaces::Format(2.5, "0"), "3");  // halves away from zero
    EXPECT_EQ(ModInfoRaces::Format(-2.5, "0"), "-3");
    EXPECT_EQ(ModInfoRaces::Format(19.999999, "0"), "20");
    EXPECT_EQ(ModInfoRaces::Format(1.25, "0.0"), "1.3");
    EXPECT_EQ(ModInfoRaces::Format(-0.04, "0.0"), "0.0");
    EXPECT_EQ(ModInfoRaces::Texte(20.000004f), "20");
    EXPECT_EQ(ModInfoRaces::Texte(0.1f), "0.1");
    EXPECT_EQ(ModInfoRaces::Texte(5.5), "5.5");
}
