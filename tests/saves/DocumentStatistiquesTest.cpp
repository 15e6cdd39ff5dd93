// The end of a game writes the statistics document from the game statistics: a tiny game of two
// players' characters, read from their files, with kills, deaths and a bestiary gain.
#include <gtest/gtest.h>

#include "FichiersPerso.h"
#include "base/Horloge.h"
#include "characters/ClsJeuStastistiques.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "engine/ResultatsStatistiques.h"
#include "tools/ModDocuments.h"
#include "characters/ClsJeuPerso.h"

namespace {

// Runs a game's statistics from start to page with real services. SetUp puts the statistics and
// documents objects into the shared game state, Perso adds characters loaded from file, and the
// test changes their counters between Init and Fin_Partie. It checks the computed results first,
// then the HTML written to the test folder, so a failure shows which stage broke.
struct DocumentStatistiques : testing::Test, FichiersPerso {
    // EXPECT is used because a gtest ASSERT cannot return from a function with a result. The
    // caller keeps the first reference while creating a second character, so Persos must not move
    // its elements.
    ClsJeuPerso& Perso(int32_t joueur, const std::string& nom) {
        auto& p = m.Etat().Persos(m.PersoCree(0, 64, 64));
        p.Joueur = joueur;
        p.Init(p.Numero, P());
        EXPECT_TRUE(ModSavPerso::Charger_Perso(nom, p));
        return p;
    }
    void SetUp() override {
        auto& e = m.Etat();
        e.Statistiques = std::make_unique<ClsJeuStastistiques>();
        e.Documents = std::make_unique<ModDocuments>(*e.FichierIni, P(), *e.Langue);
        ModDocuments::Du_Jeu()->Charger_Parametres();
        // Fixes the day so the date expected in the page does not depend on when the test runs;
        // TearDown removes the injection.
        ostra::Horloge::InjecterJour([] { return 45000; });
    }
    void TearDown() override { ostra::Horloge::InjecterJour({}); }
    std::string Page() { return m.Dossier().Lire("Statistiques.html"); }
};

TEST_F(DocumentStatistiques, ATinyFinishedGame) {
    auto& aldric = Perso(1, "Aldric");
    auto& elwen = Perso(2, "Elwen");
    auto& e = m.Etat();
    e.Statistiques->Init(P());
    aldric.FragsPersos += 2;
    aldric.FragsBatiments += 1;
    elwen.Morts += 2;
    // Adds to the value loaded from the file, so the expected gain is 5 whatever count Elwen
    // started with.
    elwen.Definir_Bestiaire(1, elwen.Definir_Bestiaire(1) + 5);
    e.Statistiques->Fin_Partie();

    const auto r = ostra::Resultats_Statistiques(*e.Statistiques, P());
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].Nom, "Aldric");
    EXPECT_EQ(r[0].Frags[0], 2);
    EXPECT_EQ(r[0].Frags[1], 1);
    EXPECT_EQ(r[1].Morts, 2);
    ASSERT_EQ(r[1].GainBestiaire.size(), static_cast<size_t>(P().NombreRaces));
    EXPECT_EQ(r[1].GainBestiaire[1], 5);
    EXPECT_EQ(r[0].GainObjets.size(), static_cast<size_t>(P().NombreCompetencesObjets));

    // Recording is shipped off: the end of the game writes nothing.
    // (what the engine's end-of-game step calls through the program's services)
    ostra::Ecrire_Document_Statistiques();
    // This also proves that the page read below comes from the second call.
    EXPECT_FALSE(m.Dossier().Existe("Statistiques.html"));

    ModDocuments::Du_Jeu()->EnregistrerStastistiques = true;
    ostra::Ecrire_Document_Statistiques();
    const std::string page = Page();
    EXPECT_NE(page.find("<b>mercredi 15 mars 2023</b>"), std::string::npos);
    // Zero counts show as a dash, and the nouns agree: 2 takes the plural, 1 the singular.
    EXPECT_NE(page.find("<td align=center>Aldric</td>\r\n<td align=center>2 Personnages<br>1 Bâtiment</td>\r\n"
                        "<td align=center>-</td>\r\n<td align=center>0.00</td>\r\n<td>-</td>\r\n<td>-</td>\r\n<td>-</td>"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("<td align=center>Elwen</td>\r\n<td align=center>-</td>\r\n<td align=center>2</td>"),
              std::string::npos);
    EXPECT_NE(page.find("<td>5 " + P().Race_Nom(1, false, true) + "</td>"), std::string::npos);
}

}  // namespace
