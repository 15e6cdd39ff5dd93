/*
 * Checks how the language table in Donnees/Langues.ini is read, changed and saved, then scans the
 * shipped texts for slips. The table tests prepare a folder, empty the reader's cache, build a
 * ClsFicINI and then a ClsLangues on it, in that order. LangueChoisie counts from 1 in the file,
 * while indexes in the code count from 0. The last two tests use no settings reader: they walk the
 * source tree line by line and gather the faults, so that one run lists them together.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DossierTest.h"
#include "base/Erreurs.h"
#include "config/ClsFicINI.h"
#include "config/ClsLangues.h"

namespace {
struct FixtureLangues {
    DossierTest d;
    explicit FixtureLangues(const std::string& langues) {
        // The reader's cache outlives a single ClsFicINI, so what was read from the previous
        // test's folder has to go before these files are used.
        ClsFicINI::ViderCache();
        d.Ecrire("Donnees.ini", "[Donnees]\nChemin=\\Donnees\\\nJournalErreurActif=0\n");
        d.Ecrire("Donnees/Langues.ini", langues);
    }
};
// The %s is filled in by Trois, not by printf. The third language has an empty folder and suffix,
// which are accepted values.
const char* kTrois =
    "[Langues]\nNombreLangues=3\nLangueChoisie=%s\n"
    "[Langue_1]\nNom=Français\nDossier=Francais\\\nSuffixe=\n"
    "[Langue_2]\nNom=English\nDossier=English\\\nSuffixe=_EN\n"
    "[Langue_3]\nNom=Deutsch\nDossier=\nSuffixe=\n";
std::string Trois(const std::string& choisie) {
    std::string s = kTrois;
    return s.replace(s.find("%s"), 2, choisie);
}
}  // namespace

TEST(ClsLangues, ChosenLanguageIsCountedFromOneAndRoundedHalfToEven) {
    // One is taken off before rounding: 2.5 - 1 = 1.5 gives index 2, and 1.5 - 1 = 0.5 gives 0.
    // Rounding first would turn both into 2 and so into index 1.
    struct Cas { const char* choisie; int16_t index; const char* nom; } cas[] = {
        {"1", 0, "Français"}, {"2", 1, "English"}, {"2.5", 2, "Deutsch"}, {"1.5", 0, "Français"}};
    for (auto c : cas) {
        FixtureLangues f(Trois(c.choisie));
        ClsFicINI ini;
        ClsLangues l(ini);
        EXPECT_EQ(l.Nombre, 3);
        EXPECT_EQ(l.Definir_Langue(), c.index) << c.choisie;
        EXPECT_EQ(l.Nom(), c.nom) << c.choisie;
    }
}

TEST(ClsLangues, FolderAndSuffixOfTheChosenLanguage) {
    FixtureLangues f(Trois("2"));
    ClsFicINI ini;
    ClsLangues l(ini);
    EXPECT_EQ(l.Dossier(), "English\\");
    EXPECT_EQ(l.Suffixe(), "_EN");
    EXPECT_EQ(l.Definir_Nom(0), "Français");
    EXPECT_EQ(l.Definir_Nom(3), "");
    EXPECT_EQ(l.Definir_Nom(-1), "");
    // The reader is shared, and its Section is left on the last language, not the chosen one, so
    // code that uses it next has to set its own.
    EXPECT_EQ(ini.Section, "Langue_3");
}

TEST(ClsLangues, ChangingTheLanguageWritesItBack) {
    FixtureLangues f(Trois("1"));
    ClsFicINI ini;
    ClsLangues l(ini);
    ASSERT_TRUE(l.Definir_Langue(2));
    EXPECT_EQ(ini.Section, "Langues");
    EXPECT_EQ(ini.Parametre("LangueChoisie"), "3");
    EXPECT_EQ(l.Nom(), "Deutsch");
    EXPECT_EQ(l.Dossier(), "");
    EXPECT_FALSE(l.Definir_Langue(3));
    EXPECT_EQ(l.Nom(), "Deutsch");
}

TEST(ClsLangues, AFailedSaveIsToldToThePlayer) {
    FixtureLangues f(Trois("1"));
    ClsFicINI ini;
    ClsLangues l(ini);
    auto enregistreur = std::make_unique<ostra::DialogueEnregistreur>();
    // The address is taken before ownership moves to InstallerDialogue; the list is a member of
    // the recorder on the heap, so moving the pointer does not move it. Once the recorder is
    // replaced at the end, appels must not be used.
    auto* appels = &enregistreur->appels;
    ostra::InstallerDialogue(std::move(enregistreur));
    std::filesystem::remove(f.d.Racine() / "Donnees/Langues.ini");
    // A directory under the file's own name makes the write fail; the table was already read when
    // l was built.
    std::filesystem::create_directory(f.d.Racine() / "Donnees/Langues.ini");
    EXPECT_FALSE(l.Definir_Langue(1));
    ASSERT_EQ(appels->size(), 1u);
    EXPECT_NE((*appels)[0].texte.find("Langues.ini"), std::string::npos);
    ostra::InstallerDialogue(std::make_unique<ostra::DialogueEnregistreur>());
}

TEST(ClsLangues, ATableWithoutLanguagesEndsTheProgramClearly) {
    // In order: no table at all, no languages, choice 3 out of 2, and choice 0, which would be
    // index -1.
    for (const char* contenu : {"", "[Langues]\nNombreLangues=0\nLangueChoisie=1\n",
                                "[Langues]\nNombreLangues=2\nLangueChoisie=3\n",
                                "[Langues]\nNombreLangues=2\nLangueChoisie=0\n"}) {
        FixtureLangues f(contenu);
        ClsFicINI ini;
        try {
            ClsLangues l(ini);
            ADD_FAILURE() << "accepted: " << contenu;
        } catch (const ostra::ErreurFatale& e) {
            EXPECT_NE(e.Texte().find("Langues"), std::string::npos) << e.Texte();
        }
    }
}

TEST(ClsLangues, TheShippedTableChoosesFrench) {
    DossierTest d(DossierTest::Contenu::CopieDuJeu);
    ClsFicINI::ViderCache();
    ClsFicINI ini;
    ClsLangues l(ini);
    EXPECT_EQ(l.Nom(), "Français");
    EXPECT_EQ(l.Dossier(), "Francais\\");
    EXPECT_EQ(l.Suffixe(), "");
}

// The settings reader drops the blanks at a value's edges unless the value is in double quotes, and
// many texts are joined to a number or another text with nothing between them ("Images par seconde :"
// and the frame count): a shipped text written with an edge blank and no quotes has lost it.
TEST(ClsLangues, AShippedTextWithAnEdgeBlankIsQuoted) {
    namespace fs = std::filesystem;
    const fs::path donnees = DossierTest::DossierSources() / "game" / "Donnees";
    std::vector<std::string> perdus;
    size_t lus = 0;
    for (const auto& f : fs::recursive_directory_iterator(donnees)) {
        if (!f.is_regular_file() || f.path().extension() != ".ini") continue;
        ++lus;
        std::ifstream in(f.path(), std::ios::binary);
        std::string ligne;
        for (int n = 1; std::getline(in, ligne); ++n) {
            // The file is opened in binary, so a Windows line end leaves '\r' in place; kept, it
            // would hide a blank just before it.
            if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
            if (ligne.empty() || ligne[0] == ';' || ligne[0] == '#' || ligne[0] == '[') continue;
            const size_t egal = ligne.find('=');
            if (egal == std::string::npos) continue;
            const std::string valeur = ligne.substr(egal + 1);
            if (valeur.empty() || valeur.find_first_not_of(" \t") == std::string::npos) continue;
            // A quoted value starts and ends with a quote, so blanks inside the quotes pass.
            const bool bord = valeur.front() == ' ' || valeur.front() == '\t' || valeur.back() == ' ' || valeur.back() == '\t';
            if (bord) perdus.push_back(fs::relative(f.path(), donnees).string() + ":" + std::to_string(n) + ": " + ligne);
        }
    }
    // An empty folder would give no faults either; this count keeps the test from passing without
    // having looked at anything.
    EXPECT_GT(lus, 10u);
    EXPECT_TRUE(perdus.empty()) << [&] {
        std::string s;
        for (const auto& p : perdus) s += p + "\n";
        return s;
    }();
}

// The texts of the French folder are shown as they are written: a capital or a letter that lost its
// accent, or a doubled consonant, shows on the player's screen. The words below are the slips our own
// texts once carried (menus, the AI plan editor, the saved worlds' information text); a mnemonic "&"
// inside a word does not hide it.
TEST(ClsLangues, AShippedFrenchTextKeepsItsAccents) {
    namespace fs = std::filesystem;
    const fs::path dossier = DossierTest::DossierSources() / "game" / "Donnees" / "Francais";
    const std::vector<std::string> fautes = {"Editer", "Editeur", "Epoque", "Energie", "Equiper", "batiment",
                                             "Duppliquer", "A propos", "Intelligence Artificielle"};
    // Bytes from 0x80 up belong to accented letters in UTF-8 and count as letters here. The
    // parameter is unsigned because isalpha is not defined for negative values other than EOF.
    const auto lettre = [](unsigned char c) { return std::isalpha(c) != 0 || c >= 0x80; };
    std::vector<std::string> trouvees;
    size_t lus = 0;
    for (const auto& f : fs::directory_iterator(dossier)) {
        const std::string ext = f.path().extension().string();
        if (!f.is_regular_file() || (ext != ".ini" && ext != ".txt")) continue;
        ++lus;
        std::ifstream in(f.path(), std::ios::binary);
        std::string ligne;
        for (int n = 1; std::getline(in, ligne); ++n) {
            if (ligne.empty() || ligne[0] == ';' || ligne[0] == '#' || ligne[0] == '[') continue;
            std::string texte = ligne;
            if (ext == ".ini") {
                const size_t egal = ligne.find('=');
                if (egal == std::string::npos) continue;
                texte = ligne.substr(egal + 1);
            }
            std::erase(texte, '&');
            for (const auto& mot : fautes) {
                for (size_t p = texte.find(mot); p != std::string::npos; p = texte.find(mot, p + 1)) {
                    const size_t fin = p + mot.size();
                    // A hit counts only as a whole word: "Epoque" followed by "s" is not reported.
                    // A '\r' left at the line end is no letter, so a word before it still counts.
                    const bool seul = (p == 0 || !lettre(static_cast<unsigned char>(texte[p - 1]))) &&
                                      (fin >= texte.size() || !lettre(static_cast<unsigned char>(texte[fin])));
                    if (seul) trouvees.push_back(f.path().filename().string() + ":" + std::to_string(n) + ": " + mot);
                }
            }
        }
    }
    EXPECT_GT(lus, 10u);
    EXPECT_TRUE(trouvees.empty()) << [&] {
        std::string s;
        for (const auto& t : trouvees) s += t + "\n";
        return s;
    }();
}
