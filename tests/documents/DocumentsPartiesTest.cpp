// The documents of play: the end-of-game statistics, the character sheet and the summary, on the small
// rules set of tests/documents/regles, compared with hand-written pages (tests/documents/attendu).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "FauxProgramme.h"
#include "ReglesTest.h"
#include "base/Fichiers.h"
#include "base/Horloge.h"
#include "config/ClsJeuParam.h"
#include "config/ModMain.h"
#include "tools/ModDocuments.h"
#include "engine/DocumentsPartie.h"

namespace fs = std::filesystem;

namespace {

const char* const kFichiersReglesDocumentsParties[] = {"Parametres_Ressources.ini", "Parametres_Batiments.ini", "Parametres_Objets.ini",
                                       "Parametres_Races.ini", "Parametres_Peuples.ini", "Documents.ini"};

fs::path SourcesDocumentsParties() { return DossierTest::DossierSources() / "tests" / "documents"; }

std::string LireSourceDocumentsParties(const fs::path& chemin) {
    std::string s;
    ostra::LireFichier(chemin, s);
    return s;
}

// The rules, the fake opener and the changed PATH are set up once and shared by the whole suite;
// the module under test is made anew for each test. A test that changes the shared rules has to
// put them back.
class DocumentsPartie : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        regles_ = new ReglesSurCopie([](DossierTest& d) {
            for (const char* f : kFichiersReglesDocumentsParties) d.Ecrire(std::string("Donnees/") + f, LireSourceDocumentsParties(SourcesDocumentsParties() / "regles" / f));
        });
        regles_->Etapes(8);
        // The opener is placed in the rules' folder, so the rules must exist first. Its folder
        // then goes to the front of PATH, where it is found before a real program of the same
        // name.
        ouvreur_ = new FauxProgramme(regles_->dossier, ModMain::kOuvreurDocuments);
        // getenv gives null when PATH is not set, and a std::string must not be built from null.
        // The value is copied because setenv may invalidate the pointer.
        ancienPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", (fs::path(ouvreur_->Chemin()).parent_path().string() + ":" + ancienPath_).c_str(), 1);
    }
    static void TearDownTestSuite() {
        ::setenv("PATH", ancienPath_.c_str(), 1);
        // Deleted in the reverse order of creation, since the opener was made on the folder held
        // by regles_.
        delete ouvreur_;
        delete regles_;
    }
    void SetUp() override {
        // The folder outlives each test: an output file left by an earlier one would make
        // RienOuvert fail, and an old page could pass for a new one. Removing a file that is not
        // there is no error.
        fs::remove(fs::path(ouvreur_->Chemin() + ".out"));
        fs::remove_all(Racine() / "Documents");
        // Wednesday 15 March 2023.
        ostra::Horloge::InjecterJour([] { return 45000; });
        // Made again for each test, so a switch such as EnregistrerStastistiques turned off in one
        // test does not last into the next.
        docs_ = std::make_unique<ModDocuments>(*regles_->ini, *regles_->param, *regles_->langue);
        docs_->Charger_Parametres();
    }
    // The day function is static state of the clock and outlasts the test. The dates test injects
    // a lambda that refers to its loop variable, so it must not stay in place.
    void TearDown() override { ostra::Horloge::InjecterJour({}); }

    static const fs::path& Racine() { return regles_->dossier.Racine(); }
    ModDocuments& D() { return *docs_; }
    std::string Lire(const std::string& nom) { return regles_->dossier.Lire("Documents/" + nom + ".html"); }
    std::string Ouvert() { return ouvreur_->Arguments(); }
    // The opener's output file is the sign that it was called.
    bool RienOuvert() { return !fs::exists(fs::path(ouvreur_->Chemin() + ".out")); }

    // The name holds <, > and &, which have a meaning in HTML. Zeros stand among the gains so that
    // the page is also checked on entries without a gain.
    static ModDocuments::ResultatsPerso Alice() {
        ModDocuments::ResultatsPerso a;
        a.Nom = "Alice <la> & Co";
        a.Frags[0] = 1;
        a.Frags[1] = 2;
        a.GainNiveau = 1.5;
        a.GainCaracs[0] = 3;
        a.GainCaracs[4] = 1;
        a.GainCaracs[5] = -2;  // a loss is not a gain
        a.GainSpeciales = {0, 2, 0, 0};
        a.GainRessources = {0, 1};
        a.GainServices = {4, 0};           // service skill 0 belongs to service 1 (Médecine)
        a.GainObjets = {5, 0, 6, 0, 0, 0};  // object skill 0 (Général) is listed; the list order is kept
        a.GainBestiaire = {1, 2, 0};
        return a;
    }
    // Fills fields that Alice leaves alone, the deaths and the treasure, and has a level gain of
    // three decimals.
    static ModDocuments::ResultatsPerso Bob() {
        ModDocuments::ResultatsPerso b;
        b.Nom = "Bob";
        b.Morts = 3;
        b.GainNiveau = 0.125;
        b.GainTresor = 7;
        return b;
    }

    static inline ReglesSurCopie* regles_ = nullptr;
    static inline FauxProgramme* ouvreur_ = nullptr;
    static inline std::string ancienPath_;
    std::unique_ptr<ModDocuments> docs_;
};

}  // namespace

TEST_F(DocumentsPartie, StatisticsOfATinyFinishedGame) {
    ASSERT_TRUE(D().Creer_Document_Stastistiques({Alice(), Bob()}));
    EXPECT_EQ(Lire("Statistiques"), LireSourceDocumentsParties(SourcesDocumentsParties() / "attendu" / "Statistiques.html"));
    EXPECT_TRUE(RienOuvert()) << "the statistics are shown later, by their opener";
}

TEST_F(DocumentsPartie, StatisticsWithoutCharactersHaveTheDateAndTheHeadingsOnly) {
    ASSERT_TRUE(D().Creer_Document_Stastistiques({}));
    const std::string page = Lire("Statistiques");
    EXPECT_NE(page.find("<b>mercredi 15 mars 2023</b>\r\n<br>\r\n<br>\r\n"), std::string::npos);
    // The end of the page directly follows the last heading, so there is no row under it.
    EXPECT_NE(page.find("<td><b>BESTIAIRE</b></td>\r\n</tr>\r\n</body></html>"), std::string::npos);
}

TEST_F(DocumentsPartie, StatisticsSwitchedOffLeaveThePreviousDocument) {
    // The file gets a known content first: finding it unchanged shows that nothing was written,
    // not even an empty page.
    regles_->dossier.Ecrire("Documents/Statistiques.html", "avant");
    D().EnregistrerStastistiques = false;
    EXPECT_FALSE(D().Creer_Document_Stastistiques({Alice()}));
    EXPECT_EQ(Lire("Statistiques"), "avant");
}

TEST_F(DocumentsPartie, DatesOfTheStatistics) {
    struct Cas {
        int32_t jour;
        const char* texte;
    };
    // Day 1 is a Sunday, so the remainder by 7 gives the weekday: 45000 = 7 × 6428 + 4, a
    // Wednesday. The other cases cover a day padded to two digits, 29 February and the last day of
    // a leap year.
    const Cas cas[] = {{1, "dimanche 31 décembre 1899"}, {2, "lundi 01 janvier 1900"}, {45000, "mercredi 15 mars 2023"},
                       {45351, "jeudi 29 février 2024"}, {45657, "mardi 31 décembre 2024"}};
    for (const auto& c : cas) {
        ostra::Horloge::InjecterJour([&] { return c.jour; });
        EXPECT_EQ(D().Date_Du_Jour(), c.texte) << c.jour;
    }
}

TEST_F(DocumentsPartie, CharacterSheet) {
    ModDocuments::FichePerso z;
    // In the file name each slash becomes _ and the two dots become _. so that "Zoé/../<x>" gives
    // "Zoé__._<x>"; < and > are kept.
    z.Nom = "Zoé/../<x>";
    z.Race = 0;
    z.Feminin = true;
    z.Metier = "Forgeronne";
    z.Niveau = "12 (3.5)";
    const double maxima[6] = {150, 40.5, 0, 10, 12.25, 7};
    for (int k = 0; k < 6; ++k) z.Maxima[k] = maxima[k];
    z.Bestiaire = {0, 1, 0};
    z.BestiaireTotal = 1;
    // The separator lines of the list are left out; the last line taken is followed by a break when a
    // separator ends the list.
    z.Competences = {"Construction : 5", "-----", "Forge & co : 2", "---"};
    ASSERT_TRUE(D().Creer_Document_Perso(z));
    // The name is made a plain file name: no separator, no "..".
    const std::string nom = "Personnage_Zoé__._<x>";
    EXPECT_EQ(Lire(nom), LireSourceDocumentsParties(SourcesDocumentsParties() / "attendu" / "Personnage.html"));
    // The opener must have received one argument only, the full path of the page.
    EXPECT_EQ(Ouvert(), (Racine() / "Documents" / (nom + ".html")).string() + "\n");
}

TEST_F(DocumentsPartie, CharacterWithoutKillsHasADashAndNoTotal) {
    ModDocuments::FichePerso z;
    z.Nom = "Paul";
    ASSERT_TRUE(D().Creer_Document_Perso(z));
    const std::string page = Lire("Personnage_Paul");
    // The dash must come right after the heading, as the first cell of the table.
    EXPECT_NE(page.find("<td><b>BESTIAIRE</b></td>\r\n</tr>\r\n<tr>\r\n<td>-</td>"), std::string::npos) << page;
    EXPECT_EQ(page.find("TOTAL"), std::string::npos);
    // An empty skill list still gives one row, with an empty cell.
    EXPECT_NE(page.find("<td><b>COMPÉTENCES</b></td>\r\n</tr>\r\n<tr>\r\n<td></td>"), std::string::npos);
    EXPECT_EQ(Ouvert(), (Racine() / "Documents" / "Personnage_Paul.html").string() + "\n");
}

TEST_F(DocumentsPartie, SheetFileNamesAreMadeSafe) {
    struct Cas {
        const char* nom;
        const char* sur;
    };
    // A dot followed by another becomes _, so "..." gives "__." and keeps its last dot, while a
    // name that is a single dot becomes _. Separators, colons and control characters become _ too,
    // and an empty name stays empty.
    const Cas cas[] = {{"Paul", "Paul"},       {"..", "_."},          {".", "_"},        {"a/b\\c:d", "a_b_c_d"},
                       {"x\ny\tz", "x_y_z"},   {"...", "__."},         {"a..b", "a_.b"},   {"", ""}};
    for (const auto& c : cas) EXPECT_EQ(ModDocuments::Nom_Fichier_Sur(c.nom), c.sur) << c.nom;
    // Checks the rule itself apart from the expected texts, so that a wrong entry added to the
    // table is caught as well.
    for (const auto& c : cas) {
        const std::string s = ModDocuments::Nom_Fichier_Sur(c.nom);
        EXPECT_EQ(s.find(".."), std::string::npos) << c.nom;
    }
}

TEST_F(DocumentsPartie, Summary) {
    ASSERT_TRUE(D().Creer_Document_Resume());
    EXPECT_EQ(Lire("Resume"), LireSourceDocumentsParties(SourcesDocumentsParties() / "attendu" / "Resume.html"));
    EXPECT_EQ(Ouvert(), (Racine() / "Documents" / "Resume.html").string() + "\n");
}

TEST_F(DocumentsPartie, SummaryNeverCountsNegativeMonsters) {
    // More playable races than races that can be attacked (one playable race only is attackable).
    auto& p = *regles_->param;
    // These are the parameters shared by the suite, the same object docs_ was built on, so the old
    // value is kept to be put back for the other tests.
    const int16_t avant = p.NombreRacesJouables;
    p.NombreRacesJouables = 4;
    ASSERT_TRUE(D().Creer_Document_Resume());
    p.NombreRacesJouables = avant;
    // The line break before the 0 makes it the whole number; without it "10 Monstres" would match
    // too.
    EXPECT_NE(Lire("Resume").find("\r\n0 Monstres<br>\r\n"), std::string::npos);
}
