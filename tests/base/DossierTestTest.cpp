// The test folder itself: a copy of the program folder that no test can write back into.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "CopieDuJeu.h"
#include "DossierTest.h"
#include "base/Fichiers.h"

namespace fs = std::filesystem;

namespace {

// The first generated picture of the built folder.
fs::path UneImage() {
    for (const auto& e : fs::recursive_directory_iterator(DossierTest::DossierDuJeu() / "Images")) {
        if (e.is_regular_file() && e.path().extension() == ".bmp") return e.path();
    }
    return {};
}

}  // namespace

TEST(CopieDuJeu, WritingAPictureOfTheCopyLeavesTheBuiltOneAlone) {
    const fs::path source = UneImage();
    ASSERT_FALSE(source.empty());
    std::string avant;
    ASSERT_TRUE(ostra::LireFichier(source, avant));
    const fs::path relatif = fs::relative(source, DossierTest::DossierDuJeu());

    DossierTest d(DossierTest::Contenu::CopieDuJeu);
    EXPECT_EQ(d.Lire(relatif.generic_string()), avant);
    d.Ecrire(relatif.generic_string(), "BM tout autre");
    EXPECT_EQ(d.Lire(relatif.generic_string()), "BM tout autre");
    std::string apres;
    ASSERT_TRUE(ostra::LireFichier(source, apres));
    EXPECT_EQ(apres, avant);
}

TEST(CopieDuJeu, TheProgramIsLeftOutAndTheDataAreThere) {
    DossierTest d(DossierTest::Contenu::CopieDuJeu);
    EXPECT_TRUE(d.Existe("Donnees.ini"));
    EXPECT_TRUE(d.Existe("Donnees"));
    for (const auto& e : fs::directory_iterator(d.Racine())) {
        if (!e.is_regular_file()) continue;
        EXPECT_EQ(e.status().permissions() & fs::perms::owner_exec, fs::perms::none) << e.path();
    }
}

namespace {

// Every entry below a folder, the program left out, with each file's rights and bytes (a picture's
// size and first bytes: they are most of the folder).
std::map<std::string, std::string> Contenu(const fs::path& racine) {
    std::map<std::string, std::string> contenu;
    for (const auto& e : fs::recursive_directory_iterator(racine)) {
        const std::string relatif = fs::relative(e.path(), racine).generic_string();
        if (e.is_directory()) {
            contenu[relatif] = "<dossier>";
        } else if (!ostra::essai::EstLeProgramme(e)) {
            std::string octets;
            if (e.path().extension() == ".bmp") {
                std::ifstream f(e.path(), std::ios::binary);
                octets.resize(64);
                f.read(octets.data(), static_cast<std::streamsize>(octets.size()));
                octets.resize(static_cast<size_t>(f.gcount()));
                octets += "/" + std::to_string(e.file_size());
            } else {
                ostra::LireFichier(e.path(), octets);
            }
            contenu[relatif] = std::to_string(static_cast<int>(e.status().permissions())) + ":" + octets;
        }
    }
    return contenu;
}

struct ChangementDeCopie {
    const char* nom;
    void (*changer)(const DossierTest&);
};

std::string MemeTaille(const std::string& octets) { return std::string(octets.size(), 'Z'); }

}  // namespace

// A copy is handed to the next test of the process once its test is over: whatever the test did to
// it, the next one finds the program folder as built.
TEST(CopieDuJeu, WhatATestChangedInItsCopyIsGoneFromTheNextOne) {
    static const std::string image = fs::relative(UneImage(), DossierTest::DossierDuJeu()).generic_string();
    const ChangementDeCopie cas[] = {
        // Made at once after the copy: within the same tick of the file system's clock.
        {"rewritten in place with as many bytes",
         [](const DossierTest& d) { d.Ecrire("Donnees.ini", MemeTaille(d.Lire("Donnees.ini"))); }},
        {"removed", [](const DossierTest& d) { fs::remove(d.Racine() / "Donnees.ini"); }},
        {"added in a new folder", [](const DossierTest& d) { d.Ecrire("Nouveau/Dossier/fichier.txt", "x"); }},
        {"picture rewritten", [](const DossierTest& d) { d.Ecrire(image, "BM tout autre"); }},
        {"rights taken away",
         [](const DossierTest& d) { fs::permissions(d.Racine() / "Donnees.ini", fs::perms::owner_read); }},
        {"a folder removed", [](const DossierTest& d) { fs::remove_all(d.Racine() / "Donnees"); }},
        {"a folder replaced by a file", [](const DossierTest& d) {
             fs::remove_all(d.Racine() / "Sons");
             d.Ecrire("Sons", "plus un dossier");
         }},
        {"replaced by a file renamed over it", [](const DossierTest& d) {
             d.Ecrire("Donnees.ini.tmp", "[Nouveau]\n");
             fs::rename(d.Racine() / "Donnees.ini.tmp", d.Racine() / "Donnees.ini");
         }},
    };
    const auto construit = Contenu(DossierTest::DossierDuJeu());
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        {
            DossierTest d(DossierTest::Contenu::CopieDuJeu);
            c.changer(d);
            ASSERT_NE(Contenu(d.Racine()), construit);
        }
        DossierTest suivant(DossierTest::Contenu::CopieDuJeu);
        EXPECT_EQ(Contenu(suivant.Racine()), construit);
        EXPECT_EQ(ostra::DossierProgramme(), suivant.Racine());
    }
    EXPECT_EQ(Contenu(DossierTest::DossierDuJeu()), construit);
}

// A file made again when its test ended is written at once by the next test, within the same tick of
// the file system's clock: the write still shows.
TEST(CopieDuJeu, AFileMadeAgainAndRewrittenAtOnceIsMadeAgainOnceMore) {
    const std::string construit = DossierTest(DossierTest::Contenu::CopieDuJeu).Lire("Donnees.ini");
    for (int fois = 0; fois < 20; ++fois) {
        { DossierTest(DossierTest::Contenu::CopieDuJeu).Ecrire("Donnees.ini", MemeTaille(construit)); }
        { DossierTest(DossierTest::Contenu::CopieDuJeu).Ecrire("Donnees.ini", MemeTaille(construit)); }
        ASSERT_EQ(DossierTest(DossierTest::Contenu::CopieDuJeu).Lire("Donnees.ini"), construit) << fois;
    }
}
