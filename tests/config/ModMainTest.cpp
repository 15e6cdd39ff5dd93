/*
 * Checks the collection helpers of ModMain, then the functions that open a text, a folder or a
 * document in another program. A fake program in a test folder takes the place of the real one,
 * through a static path field or PATH, and its recorded arguments are compared. When a start
 * fails, the message is read from the recorded dialogues. The path fields are static and outlive a
 * test, so each test sets those it uses. The last test calls the process functions directly and
 * checks their errno codes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <list>
#include <thread>
#include <vector>

#include "DossierTest.h"
#include "FauxProgramme.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "config/ModMain.h"
#include "platform/process/Processus.h"

namespace fs = std::filesystem;

TEST(ModMainCollections, EmptyAndCount) {
    std::vector<int16_t> vide;
    ModMain::Vider_Collection(vide);
    EXPECT_TRUE(vide.empty());
    // Text that is not a number counts as absent from a numeric collection instead of raising an
    // error.
    EXPECT_EQ(ModMain::Compter_Occurrences("pas un nombre", vide), 0);

    std::deque<int16_t> file{3, 12, 3, 7};
    EXPECT_EQ(ModMain::Compter_Occurrences("3", file), 2);
    // Values are compared whole, so "12" matches one entry and its digits match nothing else.
    EXPECT_EQ(ModMain::Compter_Occurrences("12", file), 1);
    EXPECT_EQ(ModMain::Compter_Occurrences("4", file), 0);
    EXPECT_EQ(ModMain::Compter_Occurrences("abc", file), 0);
    ModMain::Vider_Collection(file);
    EXPECT_TRUE(file.empty());

    std::list<std::string> textes{"a", "b", "a"};
    EXPECT_EQ(ModMain::Compter_Occurrences("a", textes), 2);
}

namespace {


}  // namespace

TEST(ModMainLanceurs, EditorGetsTheFileAsOneArgument) {
    DossierTest d;
    FauxProgramme editeur(d, "editeur");
    auto& dialogues = NouveauxDialogues();
    ModMain::CheminNotePad = editeur.Chemin();
    // The blanks, the semicolon and $HOME must reach the program unchanged as one argument, which
    // shows that no shell splits or expands the name.
    ModMain::Ouvrir_Editeur_Texte("/tmp/Mon manuel; rm -rf $HOME.txt");
    EXPECT_EQ(editeur.Arguments(), "/tmp/Mon manuel; rm -rf $HOME.txt\n");
    EXPECT_TRUE(dialogues.appels.empty());
}

TEST(ModMainLanceurs, ExplorerAndAnOptionLikeName) {
    DossierTest d;
    FauxProgramme explorateur(d, "explorateur");
    ModMain::CheminExplorer = explorateur.Chemin();
    ModMain::Ouvrir_Explorateur("-Cartes");
    // A leading "./" keeps the program from taking a name that starts with a dash for an option.
    EXPECT_EQ(explorateur.Arguments(), "./-Cartes\n");
}

TEST(ModMainLanceurs, AProgramThatCannotStartIsReported) {
    DossierTest d;
    auto& dialogues = NouveauxDialogues();
    ModMain::CheminNotePad = (d.Racine() / "absent").string();
    ModMain::CheminNotePadIntrouvable = "L'éditeur de texte est introuvable.";
    ModMain::Ouvrir_Editeur_Texte("a.txt");
    // An empty path must be reported in the same way as a path that leads nowhere.
    ModMain::CheminExplorer = "";
    ModMain::CheminExplorerIntrouvable = "L'explorateur est introuvable.";
    ModMain::Ouvrir_Explorateur("Cartes");
    ASSERT_EQ(dialogues.appels.size(), 2u);
    // The message names the file or folder, so that the player can open it by hand.
    EXPECT_EQ(dialogues.appels[0].texte, "L'éditeur de texte est introuvable.\na.txt");
    EXPECT_EQ(dialogues.appels[0].titre, "Ostravane");
    EXPECT_EQ(dialogues.appels[1].texte, "L'explorateur est introuvable.\nCartes");
}

// Without the desktop's opener, a document written for the player is named in a message.
TEST(ModMainLanceurs, ADocumentNoProgramOpensIsNamed) {
    DossierTest d;
    // Copied into a string because setenv may invalidate the pointer getenv returned. PATH belongs
    // to the whole process, so it is put back before the ASSERT, which could leave the test early.
    const std::string ancien = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", d.Racine().string().c_str(), 1);
    auto& dialogues = NouveauxDialogues();
    ModMain::CheminNavigateurIntrouvable = "Le navigateur web n'a pas pu être lancé.";
    ModMain::Ouvrir_Document("/jeu/Liste_Batiments.html");
    ::setenv("PATH", ancien.c_str(), 1);
    ASSERT_EQ(dialogues.appels.size(), 1u);
    EXPECT_EQ(dialogues.appels[0].texte, "Le navigateur web n'a pas pu être lancé.\n/jeu/Liste_Batiments.html");
}

TEST(ModMainLanceurs, DocumentsOpenWithTheDesktopOpener) {
    DossierTest d;
    FauxProgramme ouvreur(d, ModMain::kOuvreurDocuments);
    // The fake's folder goes in front of the old PATH so that it is found before a real opener of
    // the same name.
    const std::string ancien = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (fs::path(ouvreur.Chemin()).parent_path().string() + ":" + ancien).c_str(), 1);
    auto& dialogues = NouveauxDialogues();
    ModMain::Ouvrir_Document("https://exemple.org/?a=1&b=2");
    ::setenv("PATH", ancien.c_str(), 1);
    EXPECT_EQ(ouvreur.Arguments(), "https://exemple.org/?a=1&b=2\n");
    EXPECT_TRUE(dialogues.appels.empty());
}

TEST(Processus, ProgramsAreFoundInPathOrRefused) {
    EXPECT_FALSE(ostra::TrouverProgramme("sh").empty());
    EXPECT_EQ(ostra::TrouverProgramme("programme-qui-n-existe-pas"), "");
    EXPECT_EQ(ostra::LancerProgramme({}), EINVAL);
    EXPECT_EQ(ostra::LancerProgramme({"programme-qui-n-existe-pas"}), ENOENT);
    // The file exists but is not executable, and the result is the same code as for a missing
    // program.
    EXPECT_EQ(ostra::LancerProgramme({"/etc/passwd"}), ENOENT);
    // A file that can be executed but holds no program: the failed exec is reported.
    DossierTest d;
    d.Ecrire("casse", "\x01\x02 pas un programme");
    // Without the execute permission the file would be refused before exec, and ENOEXEC would
    // never be reached.
    fs::permissions(d.Racine() / "casse", fs::perms::owner_all);
    EXPECT_EQ(ostra::LancerProgramme({(d.Racine() / "casse").string()}), ENOEXEC);
}
