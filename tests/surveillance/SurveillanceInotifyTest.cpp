/*
 * Checks the inotify folder watcher against real file changes in a scratch folder. Each test
 * starts a watch, changes the folder, then drains the reports at once with no waiting, so a report
 * that came late would fail it. Where watching cannot start, the tests are skipped.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "DossierTest.h"
#include "platform/surveillance/SurveillanceInotify.h"

namespace fs = std::filesystem;
using Changements = std::vector<ostra::SurveillanceDossiers::Changement>;

namespace {
// Drains the pending reports into a fresh list; a failed reading is recorded but does not stop the
// test.
Changements Relever(ostra::SurveillanceInotify& s) {
    Changements c;
    EXPECT_TRUE(s.Relever(c));
    return c;
}
}  // namespace

TEST(SurveillanceInotify, ChangesAreKnownAsSoonAsTheCallThatMadeThemReturns) {
    DossierTest d;
    d.Ecrire("Donnees/Jeu.ini", "a");
    ostra::SurveillanceInotify s;
    if (!s.Surveiller(d.Racine() / "Donnees")) GTEST_SKIP() << "this system cannot watch folders";
    EXPECT_TRUE(s.Surveiller(d.Racine() / "Donnees"));  // once is enough
    EXPECT_FALSE(s.ChangementsEnAttente());
    EXPECT_TRUE(Relever(s).empty());

    d.Ecrire("Donnees/Jeu.ini", "b");
    ASSERT_TRUE(s.ChangementsEnAttente());
    auto c = Relever(s);
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(c[0].dossier, d.Racine() / "Donnees");
    EXPECT_EQ(c[0].nom, "Jeu.ini");
    EXPECT_TRUE(c[0].contenu);
    EXPECT_FALSE(s.ChangementsEnAttente());

    fs::rename(d.Racine() / "Donnees/Jeu.ini", d.Racine() / "Donnees/Autre.ini");
    // A rename inside the folder gives two reports in order: the old name, without content, then
    // the new one.
    c = Relever(s);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].nom, "Jeu.ini");
    EXPECT_FALSE(c[0].contenu);
    EXPECT_EQ(c[1].nom, "Autre.ini");
}

TEST(SurveillanceInotify, AFolderThatGoesIsReportedAndCanBeWatchedAgain) {
    DossierTest d;
    d.Ecrire("Donnees/Jeu.ini", "a");
    ostra::SurveillanceInotify s;
    if (!s.Surveiller(d.Racine() / "Donnees")) GTEST_SKIP() << "this system cannot watch folders";
    EXPECT_FALSE(s.Surveiller(d.Racine() / "Manquant"));
    fs::rename(d.Racine() / "Donnees", d.Racine() / "Ailleurs");
    auto c = Relever(s);
    // An empty name stands for the watched folder itself, reported under the path it was watched
    // by.
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].dossier, d.Racine() / "Donnees");
    EXPECT_EQ(c[0].nom, "");
    // Changes in the moved folder are no longer reported under the old path.
    d.Ecrire("Ailleurs/Jeu.ini", "b");
    EXPECT_TRUE(Relever(s).empty());
    // Written before the watch is set again, so it goes unreported; only the "d" below counts
    // towards the single change expected.
    d.Ecrire("Donnees/Jeu.ini", "c");
    ASSERT_TRUE(s.Surveiller(d.Racine() / "Donnees"));
    d.Ecrire("Donnees/Jeu.ini", "d");
    EXPECT_EQ(Relever(s).size(), 1u);
}

TEST(SurveillanceInotify, ManyChangesAtOnceAreAllReported) {
    DossierTest d;
    d.Ecrire("Donnees/Jeu.ini", "a");
    ostra::SurveillanceInotify s;
    if (!s.Surveiller(d.Racine() / "Donnees")) GTEST_SKIP() << "this system cannot watch folders";
    // Some forty kilobytes of reports: several reads of the system's queue.
    const int n = 600;
    // Each name is 43 to 45 characters, padded to 48 behind a 16-byte header: 64 bytes a report,
    // 38,400 for the 600.
    for (int i = 0; i < n; ++i) {
        fs::create_directory(d.Racine() / "Donnees" / ("un dossier au nom assez long pour la file " + std::to_string(i)));
    }
    auto c = Relever(s);
    ASSERT_EQ(c.size(), static_cast<size_t>(n));
    EXPECT_EQ(c.back().nom, "un dossier au nom assez long pour la file " + std::to_string(n - 1));
    EXPECT_FALSE(s.ChangementsEnAttente());
    EXPECT_TRUE(Relever(s).empty());
}
