// The test folder itself: a copy of the program folder that no test can write back into.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
