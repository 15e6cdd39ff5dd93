// The building window's tooltips that are joined from parts of the language file, as the player meets
// them in the game's own data, hovered through the HUD's dispatcher: the castle page's crown (the
// become-emperor button) reads as a sentence over the price line, red while the title may not be bought
// now, and leaves the page's title readable; the service button's price keeps its blank before the
// word.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "HudMonde.h"
#include "MondeTest.h"
#include "base/Encodage.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/ModCommandes.h"
#include "hud/ClsInterface.h"
#include "platform/display/JournalDessin.h"
#include "windows/ClsIntFenetre.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

using namespace ostra;

namespace {


constexpr uint32_t RougeBulleEmpereur = 255;

struct BullesBatiment : testing::Test, essai::MondeHud {
    BullesBatiment() {
        // The building window open in the character's own castle.
        hud->Actionner_Boutons_Infos(0, 0);
        A.DansSonChateau = true;
    }

    // One hover of the dispatcher at (x, y), the character standing outside (or in the house given).
    bool Survoler(int32_t x, int32_t y, const ClsJeuBatiment* maison = nullptr) { return Appeler(x, y, false, false, nullptr, maison); }
    // The lines drawn since the journal was last emptied, each with its colour.
    std::vector<std::pair<std::string, uint32_t>> Lignes() const {
        std::vector<std::pair<std::string, uint32_t>> v;
        for (const Trace& t : surface.Journal.Textes()) v.emplace_back(t.Texte, t.Etat.CouleurTrait & 0xFFFFFFu);
        return v;
    }
};

// The titles and prices are those of the game's epochs (Seigneur or Dame for 2000, Roi or Reine for
// 5000); the title may be bought by a living character that carries the price while no one reigns.
TEST_F(BullesBatiment, TheCrownsTooltipNamesTheTitleAndItsPriceRedWhenItMayNotBeBought) {
    struct Cas {
        const char* nom;
        int16_t epoque;
        bool feminin;
        double argent;
        bool mort;
        bool regne;  // Berthe holds the title
        std::vector<std::string> attendu;
        bool rouge;  // the price line
    };
    const Cas cas[] = {
        {"a lord who can pay", 0, false, 4010, false, false, {"Devenir seigneur pour", "2000 Argent"}, false},
        {"a lady who can pay just so", 0, true, 2000, false, false, {"Devenir dame pour", "2000 Argent"}, false},
        {"a lady short of money", 0, true, 1999, false, false, {"Devenir dame pour", "2000 Argent"}, true},
        {"a queen's price at the second epoch", 1, true, 4010, false, false, {"Devenir reine pour", "5000 Argent"}, true},
        {"a king who can pay it", 1, false, 5000, false, false, {"Devenir roi pour", "5000 Argent"}, false},
        {"a dead lord with the money", 0, false, 4010, true, false, {"Devenir seigneur pour", "2000 Argent"}, true},
        {"a lady reigns", 0, false, 4010, false, true, {"Dame Berthe"}, false},
        {"a queen reigns", 1, false, 4010, false, true, {"Reine Berthe"}, false},
    };
    const ClsIntFenetre& w = hud->Fenetres[0];
    const double vie = A.Vie;
    ASSERT_GT(vie, 0);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        e.Fiefs(f).Epoque = c.epoque;
        e.Fiefs(f).Empereur = c.regne ? b : -1;
        A.Feminin = c.feminin;
        A.Definir_Argent(c.argent);
        A.Vie = c.mort ? 0 : vie;
        surface.Journal.Effacer();
        EXPECT_TRUE(Survoler(w.BoutonEmpereur_PositionX() + 12, w.BoutonEmpereur_PositionY() + 12));
        const auto lignes = Lignes();
        std::vector<std::string> textes;
        for (const auto& [t, couleur] : lignes) textes.push_back(t);
        EXPECT_EQ(textes, c.attendu);
        ASSERT_EQ(lignes.size(), c.attendu.size());
        EXPECT_NE(lignes[0].second, RougeBulleEmpereur) << "the first line in the tooltip's colour";
        if (lignes.size() == 2) {
            if (c.rouge) EXPECT_EQ(lignes[1].second, RougeBulleEmpereur);
            else EXPECT_EQ(lignes[1].second, lignes[0].second) << "the price line in the tooltip's colour";
        }
        EXPECT_TRUE(e.Commandes.empty()) << "a hover orders nothing";
    }
}

// The crown is drawn over the page's title: no pixel of it may land on the title's line (the writer's
// 16-pixel line, 7 pixels a character), whether the title may be bought or not.
TEST_F(BullesBatiment, TheCrownLeavesThePagesTitleReadable) {
    const ClsIntFenetre& w = hud->Fenetres[0];
    for (const double argent : {4010.0, 10.0}) {
        SCOPED_TRACE(argent);
        A.Definir_Argent(argent);
        surface.Journal.Effacer();
        hud->Afficher(0, 0, A, dehors, dehors, dehors, e.Fiefs(f), false, m.Parametres(), surface, 0, 0, 1024, 768);
        const Trace* titre = nullptr;
        for (const Trace& t : surface.Journal.Traces)
            if (t.Genre == GenreTrace::Texte && t.Texte == "Acheter") titre = &t;
        ASSERT_NE(titre, nullptr) << "the castle page's title";
        const int32_t gauche = titre->X, haut = titre->Y, droite = titre->X + 7 * 7, bas = titre->Y + 16;
        const Trace* couronne = nullptr;
        // Blits() is a copy: kept here while the crown's trace is read.
        const auto blits = surface.Journal.Blits();
        for (const Trace& t : blits)
            if (t.X == w.BoutonEmpereur_PositionX() && t.Y == w.BoutonEmpereur_PositionY()) couronne = &t;
        ASSERT_NE(couronne, nullptr) << "the crown";
        ASSERT_NE(couronne->Origine, nullptr);
        ASSERT_EQ(couronne->LargeurSource(), w.BoutonEmpereur_Largeur());
        ASSERT_EQ(couronne->HauteurSource(), w.BoutonEmpereur_Hauteur());
        ASSERT_TRUE(couronne->CleSource) << "the crown is keyed on black";
        int32_t dessus = 0, peints = 0;
        for (int32_t y = 0; y < couronne->HauteurSource(); ++y)
            for (int32_t x = 0; x < couronne->LargeurSource(); ++x) {
                if (couronne->Origine->GetLockedPixel(couronne->Source.Left + x, couronne->Source.Top + y) == 0) continue;
                ++peints;
                const int32_t X = couronne->X + x, Y = couronne->Y + y;
                if (X >= gauche && X < droite && Y >= haut && Y < bas) ++dessus;
            }
        EXPECT_GT(peints, 24 * 8) << "a crown is drawn";
        EXPECT_EQ(dessus, 0) << "pixels of the crown over the title";
    }
}

// In its own temple (the revival service, 100 pieces, no bargaining at home), the service button's
// tooltip: what it does, then its price with a blank between the number and the word.
TEST_F(BullesBatiment, TheServicesPriceIsSetApartFromItsWord) {
    int16_t temple = -1;
    for (int16_t t = 0; t < m.Parametres().NombreTypeBatiments; ++t)
        if (m.Parametres().Batiment_Nom(t) == "Temple") temple = t;
    ASSERT_GE(temple, 0);
    A.DansSonChateau = false;
    ClsJeuBatiment& maison = m.Maison(a, temple, 160, 160);
    ASSERT_EQ(maison.Service, 1) << "the revival";
    ASSERT_GT(maison.MaxStock, 0);
    A.DansSaMaison = true;
    A.IndiceMaison = maison.Numero;
    // The page names the price as it is drawn.
    hud->Afficher(0, 0, A, maison, maison, dehors, e.Fiefs(f), false, m.Parametres(), surface, 0, 0, 1024, 768);
    const ClsIntFenetre& w = hud->Fenetres[0];
    surface.Journal.Effacer();
    EXPECT_TRUE(Survoler(w.BoutonServicePositionX() + 4, w.BoutonServicePositionY() + 4, &maison));
    std::vector<std::string> textes;
    for (const auto& [t, couleur] : Lignes()) textes.push_back(t);
    EXPECT_EQ(textes, (std::vector<std::string>{"Profiter du service", "Prix : 100 pièces"}));
    EXPECT_TRUE(e.Commandes.empty()) << "a hover orders nothing";
}

// A house's page is titled with its building's name, centred on the title bar: every name of the
// shipped rules stays clear of the move button (the writer's 7 pixels a character), or its end lies
// under the button. By hand from the pictures: "Guilde des chasseurs de primes" and "Officine
// d'alchimiste" did not fit.
TEST_F(BullesBatiment, EveryBuildingsNameFitsItsPagesTitleBar) {
    A.DansSonChateau = false;
    A.DansSaMaison = true;
    A.IndiceMaison = a;
    const ClsIntFenetre& w = hud->Fenetres[0];
    int32_t pages = 0;
    for (int16_t t = 0; t < m.Parametres().NombreTypeBatiments; ++t) {
        const std::string nom = m.Parametres().Batiment_Nom(t);
        SCOPED_TRACE(nom);
        ClsJeuBatiment& maison = m.Maison(a, t, 160, 160);
        if (maison.Marche != 0) continue;  // a market's page is its trade list, titled as the castle's
        ++pages;
        surface.Journal.Effacer();
        hud->Afficher(0, 0, A, maison, maison, dehors, e.Fiefs(f), false, m.Parametres(), surface, 0, 0, 1024, 768);
        const auto textes = surface.Journal.Textes();
        const auto titre = std::find_if(textes.begin(), textes.end(), [&](const Trace& x) { return x.Texte == nom; });
        ASSERT_NE(titre, textes.end()) << "the page's title";
        EXPECT_LE(titre->X + 7 * static_cast<int32_t>(NombreCaracteres(nom)), w.BoutonDeplacer_PositionX());
        EXPECT_GE(titre->X, w.PositionX);
    }
    EXPECT_GT(pages, 10);
}

}  // namespace
