// The documents of the game's lists: settings, the HTML writer, the path rule and each rules document
// on a small rules set (tests/documents/regles) compared with its expected page (tests/documents/attendu).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FauxProgramme.h"
#include "LanceurFaux.h"
#include "ReglesTest.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"
#include "config/ModMain.h"
#include "tools/ModDocuments.h"

namespace fs = std::filesystem;

namespace {

// The setup lambdas below loop over these names and write the small version of each file to
// Donnees/<name>. A rules file left out of the list keeps whatever the test folder already holds,
// and the expected pages would then no longer describe it.
const char* const kFichiersRegles[] = {"Parametres_Ressources.ini", "Parametres_Batiments.ini", "Parametres_Objets.ini",
                                       "Parametres_Races.ini", "Parametres_Peuples.ini", "Documents.ini"};

// The rules and the expected pages are read from the source tree, while the documents under test
// are written in the temporary folder, so a run leaves the references as they are.
fs::path Sources() { return DossierTest::DossierSources() / "tests" / "documents"; }

// A failed read is not reported here. For an expected page it shows up as a mismatch in Comparer.
std::string LireSource(const fs::path& chemin) {
    std::string s;
    ostra::LireFichier(chemin, s);
    return s;
}

class Documents : public ::testing::Test {
protected:
    // Runs once, before the first test. The order matters: the lambda puts the small rules in
    // place, the stages load them, the opener is created in that same folder, and PATH is changed
    // last because it needs the opener's path.
    static void SetUpTestSuite() {
        regles_ = new ReglesSurCopie([](DossierTest& d) {
            for (const char* f : kFichiersRegles) d.Ecrire(std::string("Donnees/") + f, LireSource(Sources() / "regles" / f));
        });
        regles_->Etapes(8);
        ouvreur_ = new FauxProgramme(regles_->dossier, ModMain::kOuvreurDocuments);
        // getenv returns null when PATH is not set, and a std::string cannot be built from null,
        // hence the test. The value is copied into a string because the setenv that follows may
        // invalidate the pointer.
        ancienPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", (fs::path(ouvreur_->Chemin()).parent_path().string() + ":" + ancienPath_).c_str(), 1);
    }
    // Undoes the setup in reverse: PATH first, so that it no longer names the opener's folder,
    // then the objects.
    static void TearDownTestSuite() {
        ::setenv("PATH", ancienPath_.c_str(), 1);
        // The opener was built on regles_->dossier, so it goes before the rules that own that
        // folder.
        delete ouvreur_;
        delete regles_;
    }
    // Runs before each test and removes what the previous one left on disk, so that a page or a
    // launch found afterwards comes from the current test.
    void SetUp() override {
        fs::remove(fs::path(ouvreur_->Chemin() + ".out"));
        fs::remove_all(Racine() / "Documents");
        // A new recorder starts with no calls, which lets the tests check exact numbers of boxes.
        dialogues_ = &NouveauxDialogues();
        // Tests assign public fields such as FichierDocumentChemin directly. A new object, with
        // its settings read again on the next line, keeps those changes out of the following test.
        docs_ = std::make_unique<ModDocuments>(*regles_->ini, *regles_->param, *regles_->langue);
        docs_->Charger_Parametres();
    }

    static const fs::path& Racine() { return regles_->dossier.Racine(); }
    ModDocuments& D() { return *docs_; }
    // Checks the written document against its expected page and that it was opened.
    void Comparer(const std::string& nom) {
        const fs::path chemin = Racine() / "Documents" / (nom + ".html");
        // The two pages are compared as whole texts, so a changed space or line ending fails too.
        // An intended change of the HTML has to be made in the page under attendu as well.
        EXPECT_EQ(regles_->dossier.Lire("Documents/" + nom + ".html"), LireSource(Sources() / "attendu" / (nom + ".html")));
        // The record must hold the document's path and one line break, so the opener received the
        // full path as its sole argument.
        EXPECT_EQ(ouvreur_->Arguments(), chemin.string() + "\n");
    }

    // Static because SetUpTestSuite is a static function and runs before a fixture object exists.
    // The suite owns this pointer and the next one and deletes both in TearDownTestSuite.
    static inline ReglesSurCopie* regles_ = nullptr;
    static inline FauxProgramme* ouvreur_ = nullptr;
    static inline std::string ancienPath_;
    // Taken by address from what NouveauxDialogues returns. The fixture does not own it and must
    // not delete it.
    ostra::DialogueEnregistreur* dialogues_ = nullptr;
    std::unique_ptr<ModDocuments> docs_;
};

}  // namespace

TEST_F(Documents, Buildings) {
    // An ASSERT, so that a refused document stops the test here instead of adding a misleading
    // page difference from Comparer.
    ASSERT_TRUE(D().Creer_Document_Batiments());
    Comparer("Batiments");
}

TEST_F(Documents, Bestiary) {
    ASSERT_TRUE(D().Creer_Document_Bestiaire());
    Comparer("Bestiaire");
}

TEST_F(Documents, Resources) {
    ASSERT_TRUE(D().Creer_Document_Ressources());
    Comparer("Ressources");
}

TEST_F(Documents, Peoples) {
    ASSERT_TRUE(D().Creer_Document_Peuples());
    Comparer("Peuples");
}

TEST_F(Documents, Objects) {
    ASSERT_TRUE(D().Creer_Document_Objets());
    Comparer("Objets");
}

// The first values are fields of the ModDocuments object. The two program paths are static members
// of ModMain, which Charger_Parametres fills as a side effect, so the most recent load decides
// them for the whole program.
TEST_F(Documents, SettingsAreReadAndTheProgramsGoToTheLauncher) {
    EXPECT_TRUE(D().EnregistrerStastistiques);
    EXPECT_FALSE(D().AfficherStastistiquesEnQuittant);
    EXPECT_EQ(D().NavigateurChoisi, 1);
    // The blank after the comma is part of the value; a reader that trimmed it would glue the
    // items of a list together.
    EXPECT_EQ(D().Separateur, ", ");
    EXPECT_EQ(D().TitreBatiments, "Bâtiments");
    EXPECT_EQ(ModMain::CheminNotePad, "editeur");
    EXPECT_EQ(ModMain::CheminExplorer, "explorateur");
}

// The settings file is moved aside while a second object loads its settings, then moved back. The
// fixture's own object, loaded in SetUp, is not used here.
TEST_F(Documents, MissingKeysReadAsEmptyFalseAndNoBrowser) {
    fs::rename(Racine() / "Donnees" / "Documents.ini", Racine() / "Donnees" / "Documents.bak");
    // SetUp has already read the file through the cache. Without this line the keys could still be
    // answered from memory and the test would not see them missing.
    ClsFicINI::ViderCache();
    ModDocuments vide(*regles_->ini, *regles_->param, *regles_->langue);
    vide.Charger_Parametres();
    // Put back before the checks, and the cache is cleared again, so the shared folder is right
    // for later tests whether or not an expectation below fails.
    fs::rename(Racine() / "Donnees" / "Documents.bak", Racine() / "Donnees" / "Documents.ini");
    ClsFicINI::ViderCache();
    EXPECT_FALSE(vide.EnregistrerStastistiques);
    EXPECT_FALSE(vide.AfficherStastistiquesEnQuittant);
    // -1 stands for no choice, since 0 is a valid browser index, as the setter test below shows.
    EXPECT_EQ(vide.NavigateurChoisi, -1);
    EXPECT_EQ(vide.PageDebut, "");
    EXPECT_EQ(vide.FichierDocumentExtension, "");
    // The static path was emptied by this load too. The next test's SetUp loads the settings again
    // and restores it.
    EXPECT_EQ(ModMain::CheminNotePad, "");
}

// Each of these names is a pair of overloads: with an argument it stores the value and writes the
// key, without one it returns the current value.
TEST_F(Documents, SettersWriteTheirKeysAtOnce) {
    // Kept so that the shared settings file can be restored at the end of the test.
    const std::string avant = regles_->dossier.Lire("Donnees/Documents.ini");
    D().Definir_EnregistrerStastistiques(false);
    D().Definir_AfficherStastistiquesEnQuittant(true);
    D().Definir_NavigateurChoisi(0);
    // A second object has nothing in memory from the setters, so what it returns has gone through
    // the INI reader.
    ModDocuments relu(*regles_->ini, *regles_->param, *regles_->langue);
    relu.Charger_Parametres();
    EXPECT_FALSE(relu.Definir_EnregistrerStastistiques());
    EXPECT_TRUE(relu.Definir_AfficherStastistiquesEnQuittant());
    EXPECT_EQ(relu.Definir_NavigateurChoisi(), 0);
    const std::string apres = regles_->dossier.Lire("Donnees/Documents.ini");
    EXPECT_NE(apres.find("EnregistrerStastistiques=0\n"), std::string::npos);
    EXPECT_NE(apres.find("AfficherStastistiquesEnQuittant=1\n"), std::string::npos);
    // The file holds the browser's index plus one: index 0 is written as 1. A missing key reads as
    // 0 and so becomes -1, which is how the previous test gets no browser.
    EXPECT_NE(apres.find("NavigateurChoisi=1\n"), std::string::npos);
    regles_->dossier.Ecrire("Donnees/Documents.ini", avant);
    ClsFicINI::ViderCache();
}

// With two columns, a and b fill the first row, c opens the second and d closes it. The caller
// writes no row tags: the writer follows the column and adds them. The second argument of
// Ecrire_Cellule makes the cell bold, the third centres it.
TEST_F(Documents, TheCellWriterOpensTablesAndClosesRows) {
    D().Commencer_Tableau(2);
    for (const char* c : {"a", "b", "c"}) D().Ecrire_Cellule(c, false, false);
    D().Ecrire_Cellule("d", true, true);
    // Starting a table with another width restarts the column count, so e alone fills a row of one
    // column.
    D().Commencer_Tableau(1);
    D().Ecrire_Cellule("e", false, true);
    // A line escapes its text before adding its own tags, which is why the bold tag stays markup
    // while <acier> becomes text.
    D().Ecrire_Ligne("Fer & <acier>", true);
    // An empty text still gives its line break and serves as a blank line.
    D().Ecrire_Ligne("", false);
    EXPECT_EQ(D().Document(),
              "<table width=100% border=1 cellspacing=0;>\r\n<tr>\r\n<td>a</td>\r\n<td>b</td>\r\n</tr>\r\n"
              "<tr>\r\n<td>c</td>\r\n<td align=center><b>d</b></td>\r\n</tr>\r\n"
              "<table width=100% border=1 cellspacing=0;>\r\n<tr>\r\n<td align=center>e</td>\r\n</tr>\r\n"
              "<b>Fer &amp; &lt;acier&gt;<br></b>\r\n<br>\r\n");
    EXPECT_EQ(D().LignesTableau, 2);
    // The last cell closed its row, so the next one would start a new row.
    EXPECT_EQ(D().ColonneTableau, 0);
}

TEST_F(Documents, TextHelpers) {
    // The ampersand must be replaced before the other characters; done after them, "<" would end
    // up as "&amp;lt;". The apostrophe is left as it is.
    EXPECT_EQ(ModDocuments::Echapper("<Loup> & \"Ours\" 'x'"), "&lt;Loup&gt; &amp; &quot;Ours&quot; 'x'");
    // The empty text has no first character to read and must come back empty.
    EXPECT_EQ(ModDocuments::Majuscule_Initiale(""), "");
    EXPECT_EQ(ModDocuments::Majuscule_Initiale("a"), "A");
    // In UTF-8 the é takes two bytes, so the helper has to change a whole character and not the
    // first byte. The rest of the text keeps its case.
    EXPECT_EQ(ModDocuments::Majuscule_Initiale("élan vital"), "Élan vital");
    // œ and ÿ do not follow the fixed distance between small and capital letters that é, à and ç
    // share: ÿ is U+00FF and its capital U+0178. They need their own handling.
    EXPECT_EQ(ModDocuments::Majuscules("Épée d'œil, ÿ à ç"), "ÉPÉE D'ŒIL, Ÿ À Ç");
    EXPECT_EQ(ModDocuments::Minuscules("ÉNERGIE Œ"), "énergie œ");
}

TEST_F(Documents, ThePathRuleStaysInsideTheProgramFolder) {
    EXPECT_EQ(D().Chemin_Document("Batiments"), Racine() / "Documents" / "Batiments.html");
    // These names hold a separator of either kind or a line break. Chemin_Document answers with an
    // empty optional instead of a repaired name.
    for (const char* nom : {"../Batiments", "../", "a/b", "a\\b", "x\ny"}) {
        SCOPED_TRACE(nom);
        EXPECT_FALSE(D().Chemin_Document(nom).has_value());
    }
    // The folder setting goes through the same rule. Backslashes count as separators, so this
    // value climbs one level above the program folder and no path is returned.
    D().FichierDocumentChemin = "\\..\\";
    EXPECT_FALSE(D().Chemin_Document("Batiments").has_value());
    // The refusal reaches the caller: the document is not created and the method returns false.
    EXPECT_FALSE(D().Creer_Document_Peuples());
    // A leading slash does not make the setting absolute: "/tmp/" becomes the tmp folder inside
    // the program folder.
    D().FichierDocumentChemin = "/tmp/";
    EXPECT_EQ(D().Chemin_Document("Batiments"), Racine() / "tmp" / "Batiments.html");
    // A document that is not an HTML page is written but not opened.
    D().FichierDocumentChemin = "\\Documents\\";
    D().FichierDocumentExtension = ".sh";
    ASSERT_TRUE(D().Creer_Document_Peuples());
    EXPECT_TRUE(fs::exists(Racine() / "Documents" / "Peuples.sh"));
    // The test for an HTML page ignores case and accepts the three-letter form, so .HTM is opened
    // where .sh was not.
    D().FichierDocumentExtension = ".HTM";
    ASSERT_TRUE(D().Creer_Document_Peuples());
    EXPECT_EQ(ouvreur_->Arguments(), (Racine() / "Documents" / "Peuples.HTM").string() + "\n");
}

// SetUp has removed the Documents folder, so the first call finds no file. Called without an
// argument, the opener behaves as if the player had asked, and the small settings have the
// recording on, hence the missing file text.
TEST_F(Documents, TheStatisticsOpenerShowsTheMissingFileBox) {
    D().Ouvrir_Document_Stastistiques();
    ASSERT_EQ(dialogues_->appels.size(), 1u);
    EXPECT_EQ(dialogues_->appels[0].texte, "Pas de statistiques.");
    EXPECT_EQ(dialogues_->appels[0].titre, "Statistiques");
    EXPECT_EQ(dialogues_->appels[0].icone, ostra::Icone::Critique);
    EXPECT_FALSE(fs::exists(fs::path(ouvreur_->Chemin() + ".out")));

    regles_->dossier.Ecrire("Documents/Statistiques.html", "<html></html>");
    D().Ouvrir_Document_Stastistiques();
    EXPECT_EQ(ouvreur_->Arguments(), (Racine() / "Documents" / "Statistiques.html").string() + "\n");
    // Still the box of the first call: opening an existing document adds none.
    EXPECT_EQ(dialogues_->appels.size(), 1u);
}

// The box says what is true: nothing recorded because the recording is off, or no game recorded yet.
// Shown after a game by the setting (not asked for), nothing waits for the player: a missing document
// and an opener that fails (no browser) are only logged.
TEST_F(Documents, TheStatisticsOpenerTellsWhatIsTrueAndWaitsOnlyWhenAsked) {
    // The shipped language file's text while the recording is off.
    ASSERT_FALSE(D().MessageStastistiquesNonEnregistreesTexte.empty());
    // The shipped text has to quote the option, so that the player knows what to switch on.
    EXPECT_NE(D().MessageStastistiquesNonEnregistreesTexte.find("Enregistrer les statistiques"), std::string::npos);
    struct Cas {
        bool enregistrer, demande;
        const char* boite;  // nullptr: no box
        ostra::Icone icone;  // the recording switched off is information, a missing file an error
    } cas[] = {
        {false, true, "Non enregistrées.", ostra::Icone::Information},
        {true, true, "Pas de statistiques.", ostra::Icone::Critique},
        {false, false, nullptr, ostra::Icone::Information},
        {true, false, nullptr, ostra::Icone::Information},
    };
    // The Documents folder is still empty during this loop, so the two flags alone decide between
    // the boxes and silence.
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.enregistrer) + std::to_string(c.demande));
        // The recorder keeps its calls from one case to the next; without this the count of one
        // would fail at the second box.
        dialogues_->appels.clear();
        // The field is set directly and not through its setter, so the shared settings file is not
        // written.
        D().EnregistrerStastistiques = c.enregistrer;
        D().MessageStastistiquesNonEnregistreesTexte = "Non enregistrées.";
        D().Ouvrir_Document_Stastistiques(c.demande);
        // Leaving here also keeps the null text of the silent cases out of the string comparison
        // below.
        if (!c.boite) {
            EXPECT_TRUE(dialogues_->appels.empty());
            continue;
        }
        ASSERT_EQ(dialogues_->appels.size(), 1u);
        EXPECT_EQ(dialogues_->appels[0].texte, c.boite);
        EXPECT_EQ(dialogues_->appels[0].titre, "Statistiques");
        EXPECT_EQ(dialogues_->appels[0].icone, c.icone);
    }

    // A document there, and an opener that fails: the box (with where the file lies) only when asked.
    LanceurFaux lanceur;
    regles_->dossier.Ecrire("Documents/Statistiques.html", "<html></html>");
    const std::string chemin = (Racine() / "Documents" / "Statistiques.html").string();
    for (const bool demande : {false, true}) {
        SCOPED_TRACE(demande);
        dialogues_->appels.clear();
        // The launches made so far, which is also the index of the launch the next line is
        // expected to add.
        const size_t n = lanceur.Lancements().size();
        D().Ouvrir_Document_Stastistiques(demande);
        // The opener is started whether or not the player asked; the difference appears only when
        // it fails.
        ASSERT_EQ(lanceur.Lancements().size(), n + 1);
        EXPECT_EQ(lanceur.Lancements()[n].arguments.back(), chemin);
        // Ends the launch with exit code 1. The failure is known only now, so the boxes are
        // counted after this call.
        lanceur.Terminer(n, 1);
        ASSERT_EQ(dialogues_->appels.size(), demande ? 1u : 0u);
        if (demande) {
            // With no browser to show the page, the path in the box is how the player can find it.
            EXPECT_NE(dialogues_->appels[0].texte.find(chemin), std::string::npos);
        }
    }
}

// Works on a copy of the game's own data instead of the small rules, and so checks the general
// form of the pages and not their exact text.
TEST_F(Documents, EveryDocumentOfTheDefaultDataIsWritten) {
    DossierTest d(DossierTest::Contenu::CopieDuJeu);
    // The cache holds the small rules read by the suite and would answer for the game's files.
    ClsFicINI::ViderCache();
    ClsFicINI ini;
    ClsLangues langue(ini);
    ClsJeuParam param(ini, langue);
    PreparerPourLesTests(param);
    // The stages run in increasing order, and the documents are created after the last one.
    for (int16_t e = 0; e <= 8; ++e) param.Init(e);
    ModDocuments docs(ini, param, langue);
    docs.Charger_Parametres();
    EXPECT_EQ(ModMain::CheminNotePad, "xdg-open");
    ASSERT_TRUE(docs.Creer_Document_Batiments());
    ASSERT_TRUE(docs.Creer_Document_Bestiaire());
    ASSERT_TRUE(docs.Creer_Document_Ressources());
    ASSERT_TRUE(docs.Creer_Document_Peuples());
    ASSERT_TRUE(docs.Creer_Document_Objets());
    // The shipped settings name the pages Liste_... and place them at the root of the folder,
    // unlike the small rules with their Documents folder.
    for (const char* nom : {"Liste_Batiments", "Liste_Bestiaire", "Liste_Ressources", "Liste_Peuples", "Liste_Objets"}) {
        SCOPED_TRACE(nom);
        const std::string page = d.Lire(std::string(nom) + ".html");
        // rfind with position 0 tries the match at the start alone, so this is a test that the
        // page starts with this text.
        EXPECT_EQ(page.rfind("<!DOCTYPE html><html lang=\"fr\"><head><meta charset=\"utf-8\">", 0), 0u);
        EXPECT_NE(page.find("<h1>"), std::string::npos);
        // 16 is the length of the ending: 7 characters for each of the two tags and 2 for the line
        // break.
        EXPECT_EQ(page.substr(page.size() - 16), "</body></html>\r\n");
        // Every row is closed, and no tag is left open inside a cell.
        size_t lignes = 0, fins = 0;
        for (size_t i = page.find("<tr>"); i != std::string::npos; i = page.find("<tr>", i + 1)) ++lignes;
        for (size_t i = page.find("</tr>"); i != std::string::npos; i = page.find("</tr>", i + 1)) ++fins;
        // Equal counts would also hold for a page without a single row, hence the lower bound.
        EXPECT_GT(lignes, 1u);
        EXPECT_EQ(lignes, fins);
    }
    ClsFicINI::ViderCache();
    // Points the program folder back to the shared rules copy, where the tests of this suite that
    // run later read and write.
    ostra::DefinirDossierProgramme(Racine());
}

namespace {

// The objects' document written on the rules copy, the documents' opener a stand-in that opens
// nothing; its page, empty when it was not written.
std::string PageObjets(ReglesSurCopie& regles) {
    FauxProgramme ouvreur(regles.dossier, ModMain::kOuvreurDocuments);
    const std::string ancien = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (fs::path(ouvreur.Chemin()).parent_path().string() + ":" + ancien).c_str(), 1);
    ModDocuments docs(*regles.ini, *regles.param, *regles.langue);
    docs.Charger_Parametres();
    // The result is kept in a variable so that PATH is restored before the function returns,
    // whether the document was written or refused.
    const bool cree = docs.Creer_Document_Objets();
    ::setenv("PATH", ancien.c_str(), 1);
    return cree ? regles.dossier.Lire("Documents/Objets.html") : std::string();
}

// The availability column names an object's epoch up to the last one; beyond it, a dash.
TEST(DocumentObjets, TheLastEpochIsNamedAndBeyondItADash) {
    // These tests change the rules, so each loads its own copy instead of the one the Documents
    // suite shares.
    ReglesSurCopie regles([](DossierTest& d) {
        for (const char* f : kFichiersRegles) {
            std::string texte = LireSource(Sources() / "regles" / f);
            // The header "[Objet_1]" and its line break are 10 characters. Replacing them with
            // themselves plus a key inserts the key at the top of that section. If the section
            // were missing, replace would throw and the test could not pass on unchanged rules.
            if (std::string(f) == "Parametres_Objets.ini") {
                // Epochs 3 (the last of the game's three) and 4 (none).
                texte.replace(texte.find("[Objet_1]\n"), 10, "[Objet_1]\nEpoque=3\n");
                texte.replace(texte.find("[Objet_2]\n"), 10, "[Objet_2]\nEpoque=4\n");
            }
            d.Ecrire(std::string("Donnees/") + f, texte);
        }
    });
    regles.Etapes(8);
    // The test's numbers rest on this count: epoch 3 is the last that has a name, and 4 is one
    // beyond.
    ASSERT_EQ(regles.param->NombreEpoques, 3);
    const std::string page = PageObjets(regles);
    ASSERT_FALSE(page.empty());
    // Returns the text of the first centred cell after the one holding the given name. The search
    // restarts at n + 1 to get past the name's own cell, and 17 is the length of the opening tag
    // it skips.
    auto cellule = [&](const std::string& nom) {
        const size_t n = page.find("<td align=center>" + nom + "</td>\r\n");
        EXPECT_NE(n, std::string::npos) << nom;
        if (n == std::string::npos) return std::string();
        const size_t debut = page.find("<td align=center>", n + 1) + 17;
        return page.substr(debut, page.find("</td>", debut) - debut);
    };
    // The name is searched in the page, so it is given in its escaped form.
    EXPECT_EQ(cellule("Épée &lt;courte&gt; &amp; fine"), "Âge du fer");
    EXPECT_EQ(cellule("Potion de soin"), "-");
}

// Each regeneration speed is shown per thousand of its value: 0.005 of life reads 5, 0.0125 of morale
// 12.5 (the locale's separator), and a speed of 0 takes no line.
TEST(DocumentObjets, EachRegenerationSpeedIsShownAtItsValue) {
    ReglesSurCopie regles([](DossierTest& d) {
        for (const char* f : kFichiersRegles) {
            std::string texte = LireSource(Sources() / "regles" / f);
            if (std::string(f) == "Parametres_Objets.ini")
                texte.replace(texte.find("[Objet_1]\n"), 10,
                              "[Objet_1]\nBonusVitesseRegenerationVie=0.005\nBonusVitesseRegenerationMoral=0.0125\n");
            d.Ecrire(std::string("Donnees/") + f, texte);
        }
    });
    regles.Etapes(8);
    const std::string page = PageObjets(regles);
    ASSERT_FALSE(page.empty());
    const ClsJeuParam& p = *regles.param;
    // With an empty label, the absence check at the end would look for a shorter text and mean
    // less.
    ASSERT_FALSE(p.EtiquetteRegenere.empty());
    // Builds the expected text as label, number, percent sign, then the name of what regenerates.
    // Labels come from the loaded language and are escaped as in the page.
    const auto ligne = [&](const std::string& nombre, const std::string& etiquette) {
        return ModDocuments::Echapper(p.EtiquetteRegenere) + " " + nombre + ModDocuments::Echapper(p.EtiquettePourcent) + " " +
               ModDocuments::Echapper(etiquette);
    };
    // The second character of 0.5 written with one decimal is the locale's separator, a comma or a
    // point, so the test does not depend on the machine's language.
    const std::string sep(1, ostra::AfficherReel(0.5, 1)[1]);
    EXPECT_NE(page.find(ligne("5", p.EtiquetteVie)), std::string::npos) << page;
    EXPECT_NE(page.find(ligne("12" + sep + "5", p.EtiquetteMoral)), std::string::npos);
    // Objet_1 was given no energy speed, so a line reading 0 would come from a value that ought to
    // be skipped.
    EXPECT_EQ(page.find(ligne("0", p.EtiquetteEnergie)), std::string::npos);
}

}  // namespace
