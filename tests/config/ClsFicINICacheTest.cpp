// The settings cache trusts its parsed copy until the folder watcher reports a change, and falls back
// to checking the file's date and size when a folder cannot be watched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "DossierTest.h"
#include "base/Fichiers.h"
#include "config/ClsFicINI.h"
#include "platform/surveillance/SurveillanceInotify.h"
#include "platform/surveillance/SurveillanceManuelle.h"

namespace fs = std::filesystem;
using ostra::SurveillanceDossiers;

namespace {
// A program folder with Donnees\Jeu.ini, read through a fresh cache and the given watcher; the
// system's watcher is put back afterwards.
struct Cache {
    DossierTest d;
    ostra::SurveillanceManuelle* manuelle = nullptr;
    explicit Cache(std::unique_ptr<SurveillanceDossiers> surveillance) {
        if (auto* m = dynamic_cast<ostra::SurveillanceManuelle*>(surveillance.get())) manuelle = m;
        ostra::InstallerSurveillance(std::move(surveillance));
        ClsFicINI::ViderCache();
        d.Ecrire("Donnees.ini", "[Donnees]\nChemin=\\Donnees\\\nJournalErreurActif=0\n");
        d.Ecrire("Donnees/Jeu.ini", "[Jeu]\nFPS=60\n");
    }
    ~Cache() {
        ClsFicINI::ViderCache();
        ostra::InstallerSurveillance(std::make_unique<ostra::SurveillanceInotify>());
    }
    // Rewrites a file with other contents of the same size and gives it back its date, so that only
    // a reported change can reveal the edit.
    void RemplacerEnSecret(const std::string& relatif, const std::string& octets) {
        auto date = fs::last_write_time(d.Racine() / relatif);
        d.Ecrire(relatif, octets);
        fs::last_write_time(d.Racine() / relatif, date);
    }
    static ClsFicINI Lecteur(const std::string& fichier, const std::string& section) {
        ClsFicINI ini;
        ini.Fichier = ini.Chemin + fichier;
        ini.Section = section;
        return ini;
    }
};
}  // namespace

TEST(CacheReglages, AnEditOnDiskIsSeenByTheNextRead) {
    Cache c(std::make_unique<ostra::SurveillanceInotify>());
    if (!ostra::Surveillance().Surveiller(c.d.Racine())) GTEST_SKIP() << "this system cannot watch folders";
    auto ini = Cache::Lecteur("Jeu", "Jeu");
    ASSERT_EQ(ini.Parametre("FPS"), "60");
    auto analyses = ClsFicINI::NombreAnalyses();
    for (int i = 0; i < 100; ++i) ini.Parametre("FPS");
    EXPECT_EQ(ClsFicINI::NombreAnalyses(), analyses);

    // Same size and same date: a date-and-size check would miss these edits.
    c.RemplacerEnSecret("Donnees/Jeu.ini", "[Jeu]\nFPS=61\n");
    EXPECT_EQ(ini.Parametre("FPS"), "61");
    ASSERT_TRUE(ostra::EcrireFichierAtomique(c.d.Racine() / "Donnees/Jeu.ini", "[Jeu]\nFPS=62\n"));
    EXPECT_EQ(ini.Parametre("FPS"), "62");
    fs::remove(c.d.Racine() / "Donnees/Jeu.ini");
    EXPECT_EQ(ini.Parametre("FPS"), "");
    // A file appearing under another case is found; so is a folder renamed on the way.
    c.d.Ecrire("Donnees/JEU.INI", "[Jeu]\nFPS=63\n");
    EXPECT_EQ(ini.Parametre("FPS"), "63");
    c.d.Ecrire("Autres/Jeu.ini", "[Jeu]\nFPS=64\n");
    fs::rename(c.d.Racine() / "Donnees", c.d.Racine() / "Anciennes");
    fs::rename(c.d.Racine() / "Autres", c.d.Racine() / "Donnees");
    EXPECT_EQ(ini.Parametre("FPS"), "64");
}

TEST(CacheReglages, WatchedFilesAreNotCheckedUntilAChangeIsReported) {
    Cache c(std::make_unique<ostra::SurveillanceManuelle>());
    auto ini = Cache::Lecteur("Jeu", "Jeu");
    ASSERT_EQ(ini.Parametre("FPS"), "60");
    // Every folder from the program folder down is watched, each once.
    ini.Parametre("Autre");
    EXPECT_EQ(c.manuelle->dossiers, (std::vector<fs::path>{c.d.Racine(), c.d.Racine() / "Donnees"}));

    c.d.Ecrire("Donnees/Jeu.ini", "[Jeu]\nFPS=120\n");
    EXPECT_EQ(ini.Parametre("FPS"), "60");  // nothing reported: the copy is trusted
    c.manuelle->Signaler({c.d.Racine() / "Donnees", "Autre.ini", true});
    EXPECT_EQ(ini.Parametre("FPS"), "60");  // another file changed
    c.manuelle->Signaler({c.d.Racine() / "Donnees", "Jeu.ini", true});
    EXPECT_EQ(ini.Parametre("FPS"), "120");

    // Entries that appear, go or are renamed drop every copy they may concern.
    struct Cas {
        const char* quoi;
        SurveillanceDossiers::Changement changement;  // no folder: changes were lost
        const char* valeur;
    } cas[] = {
        {"an entry of another case", {c.d.Racine() / "Donnees", "JEU.ini", false}, "121"},
        {"a folder on the way", {c.d.Racine(), "donnees", false}, "122"},
        {"the folder itself", {c.d.Racine() / "Donnees", "", false}, "123"},
        {"a folder written with its separator", {c.d.Racine() / "", "DONNEES", false}, "124"},
        {"lost changes", {{}, "", false}, "125"},
    };
    std::string avant = "120";
    for (const auto& k : cas) {
        c.RemplacerEnSecret("Donnees/Jeu.ini", std::string("[Jeu]\nFPS=") + k.valeur + "\n");
        ASSERT_EQ(ini.Parametre("FPS"), avant) << k.quoi;
        if (k.changement.dossier.empty()) {
            c.manuelle->SignalerPerte();
        } else {
            c.manuelle->Signaler(k.changement);
        }
        EXPECT_EQ(ini.Parametre("FPS"), k.valeur) << k.quoi;
        avant = k.valeur;
    }
}

TEST(CacheReglages, UnwatchableFoldersAreCheckedOnEveryRead) {
    Cache c(std::make_unique<ostra::SurveillanceManuelle>());
    c.manuelle->refuser = true;
    auto ini = Cache::Lecteur("Jeu", "Jeu");
    ASSERT_EQ(ini.Parametre("FPS"), "60");
    c.d.Ecrire("Donnees/Jeu.ini", "[Jeu]\nFPS=120\n");
    EXPECT_EQ(ini.Parametre("FPS"), "120");
    fs::remove(c.d.Racine() / "Donnees/Jeu.ini");
    c.d.Ecrire("Donnees/JEU.ini", "[Jeu]\nFPS=130\n");
    EXPECT_EQ(ini.Parametre("FPS"), "130");
}

TEST(CacheReglages, OwnWritesAreSeenWithoutWaitingForTheWatcher) {
    Cache c(std::make_unique<ostra::SurveillanceManuelle>());
    auto ini = Cache::Lecteur("Jeu", "Jeu");
    ASSERT_EQ(ini.Parametre("FPS"), "60");
    ASSERT_TRUE(ini.Parametre("FPS", "75"));
    EXPECT_EQ(ini.Parametre("FPS"), "75");
    // A file written in a folder that did not exist is found by the next read.
    auto nouveau = Cache::Lecteur("Neuf\\Options", "Son");
    EXPECT_EQ(nouveau.Parametre("Jouer"), "");
    ASSERT_TRUE(nouveau.Parametre("Jouer", "1"));
    EXPECT_EQ(nouveau.Parametre("Jouer"), "1");
}

TEST(CacheReglages, AFolderThatWentIsWatchedAgainWhenItComesBack) {
    Cache c(std::make_unique<ostra::SurveillanceInotify>());
    if (!ostra::Surveillance().Surveiller(c.d.Racine())) GTEST_SKIP() << "this system cannot watch folders";
    auto ini = Cache::Lecteur("Jeu", "Jeu");
    ASSERT_EQ(ini.Parametre("FPS"), "60");
    // A file of the same folder read and written: its folders are known to be watched already.
    auto autre = Cache::Lecteur("Autre", "Jeu");
    ASSERT_TRUE(autre.Parametre("FPS", "30"));
    EXPECT_EQ(autre.Parametre("FPS"), "30");
    for (const char* comment : {"removed", "renamed"}) {
        SCOPED_TRACE(comment);
        if (std::string(comment) == "removed") {
            fs::remove_all(c.d.Racine() / "Donnees");
        } else {
            fs::rename(c.d.Racine() / "Donnees", c.d.Racine() / "Anciennes");
        }
        c.d.Ecrire("Donnees/Jeu.ini", "[Jeu]\nFPS=70\n");
        EXPECT_EQ(ini.Parametre("FPS"), "70");
        // Same size and same date: only a watch on the new folder reveals the edit.
        c.RemplacerEnSecret("Donnees/Jeu.ini", "[Jeu]\nFPS=71\n");
        EXPECT_EQ(ini.Parametre("FPS"), "71");
        c.d.Ecrire("Donnees/Jeu.ini", "[Jeu]\nFPS=60\n");
        EXPECT_EQ(ini.Parametre("FPS"), "60");
        fs::remove_all(c.d.Racine() / "Anciennes");
    }
}

namespace {
using Noms = std::vector<std::string>;
// The settings files of the folder Sauvegardes, as the character list asks for its folder.
Noms FichiersIni() { return ClsFicINI::ListerFichiers("\\Sauvegardes\\", ".ini"); }
}  // namespace

TEST(CacheReglages, AListingSeesEveryChangeOfItsFolderAtOnce) {
    Cache c(std::make_unique<ostra::SurveillanceInotify>());
    if (!ostra::Surveillance().Surveiller(c.d.Racine())) GTEST_SKIP() << "this system cannot watch folders";
    const fs::path s = c.d.Racine() / "Sauvegardes";
    c.d.Ecrire("Sauvegardes/Aldric.ini", "");
    ASSERT_EQ(FichiersIni(), Noms{"Aldric.ini"});
    const auto listes = ClsFicINI::NombreListes();
    // Each change comes right after a listing, within the same tick of the clock, and is seen by the next.
    struct Etape {
        const char* quoi;
        std::function<void()> faire;
        Noms attendu;
    } etapes[] = {
        {"a file made", [&] { c.d.Ecrire("Sauvegardes/bran.INI", "x"); }, {"Aldric.ini", "bran.INI"}},
        {"a name taken again case aside", [&] { c.d.Ecrire("Sauvegardes/ALDRIC.ini", ""); },
         {"ALDRIC.ini", "Aldric.ini", "bran.INI"}},
        {"a file removed", [&] { fs::remove(s / "Aldric.ini"); }, {"ALDRIC.ini", "bran.INI"}},
        {"a file renamed", [&] { fs::rename(s / "bran.INI", s / "Carl.ini"); }, {"ALDRIC.ini", "Carl.ini"}},
        {"a file rewritten by rename", [&] { ASSERT_TRUE(ostra::EcrireFichierAtomique(s / "Carl.ini", "y")); },
         {"ALDRIC.ini", "Carl.ini"}},
        {"a folder and a file of another extension",
         [&] {
             fs::create_directory(s / "Dossier.ini");
             c.d.Ecrire("Sauvegardes/Notes.txt", "");
         },
         {"ALDRIC.ini", "Carl.ini"}},
        {"a link to a file",
         [&] {
             c.d.Ecrire("Ailleurs/Elwen.ini", "");
             fs::create_symlink(c.d.Racine() / "Ailleurs/Elwen.ini", s / "Elwen.ini");
         },
         {"ALDRIC.ini", "Carl.ini", "Elwen.ini"}},
        // Nothing changes in the folder itself: a link is followed on every listing.
        {"the link's target removed", [&] { fs::remove(c.d.Racine() / "Ailleurs/Elwen.ini"); }, {"ALDRIC.ini", "Carl.ini"}},
        {"a file replaced by a folder",
         [&] {
             fs::remove(s / "Carl.ini");
             fs::create_directory(s / "Carl.ini");
         },
         {"ALDRIC.ini"}},
    };
    for (const auto& e : etapes) {
        e.faire();
        EXPECT_EQ(FichiersIni(), e.attendu) << e.quoi;
    }
    // Brought up to date from the reports, never read whole again.
    EXPECT_EQ(ClsFicINI::NombreListes(), listes);
    ClsFicINI::ViderCache();
    EXPECT_EQ(FichiersIni(), Noms{"ALDRIC.ini"});
}

TEST(CacheReglages, AListingIsTrustedUntilAChangeIsReported) {
    Cache c(std::make_unique<ostra::SurveillanceManuelle>());
    const fs::path s = c.d.Racine() / "Sauvegardes";
    c.d.Ecrire("Sauvegardes/Aldric.ini", "");
    ASSERT_EQ(FichiersIni(), Noms{"Aldric.ini"});
    EXPECT_EQ(c.manuelle->dossiers, (std::vector<fs::path>{c.d.Racine(), s}));
    auto listes = ClsFicINI::NombreListes();
    c.d.Ecrire("Sauvegardes/Bran.ini", "");
    EXPECT_EQ(FichiersIni(), Noms{"Aldric.ini"});  // nothing reported: the listing is trusted
    c.manuelle->Signaler({s, "Notes.txt", false});
    c.manuelle->Signaler({s, "Bran.ini", true});
    EXPECT_EQ(FichiersIni(), Noms{"Aldric.ini"});  // another entry; contents only
    c.manuelle->Signaler({s, "Bran.ini", false});
    EXPECT_EQ(FichiersIni(), (Noms{"Aldric.ini", "Bran.ini"}));
    EXPECT_EQ(ClsFicINI::NombreListes(), listes);  // the entry reported was asked for alone

    // Changes that drop the listing: the folder is read again.
    struct Cas {
        const char* quoi;
        SurveillanceDossiers::Changement changement;  // no folder: changes were lost
    } cas[] = {
        {"a folder on the way", {c.d.Racine(), "SAUVEGARDES", false}},
        {"the folder itself", {s, "", false}},
        {"the folder's own attributes", {s, "", true}},
        {"lost changes", {{}, "", false}},
    };
    Noms attendu{"Aldric.ini", "Bran.ini"};
    for (const auto& k : cas) {
        const std::string nouveau = std::string("N") + std::to_string(attendu.size()) + ".ini";
        c.d.Ecrire("Sauvegardes/" + nouveau, "");
        ASSERT_EQ(FichiersIni(), attendu) << k.quoi;
        if (k.changement.dossier.empty()) {
            c.manuelle->SignalerPerte();
        } else {
            c.manuelle->Signaler(k.changement);
        }
        attendu.push_back(nouveau);
        EXPECT_EQ(FichiersIni(), attendu) << k.quoi;
        EXPECT_EQ(ClsFicINI::NombreListes(), ++listes) << k.quoi;
    }
    // Another watcher does not report what the first one was told.
    c.d.Ecrire("Sauvegardes/Z.ini", "");
    auto autre = std::make_unique<ostra::SurveillanceManuelle>();
    c.manuelle = autre.get();
    ostra::InstallerSurveillance(std::move(autre));
    attendu.push_back("Z.ini");
    EXPECT_EQ(FichiersIni(), attendu);
}

TEST(CacheReglages, AnUnwatchableFolderIsListedOnEveryCall) {
    Cache c(std::make_unique<ostra::SurveillanceManuelle>());
    c.manuelle->refuser = true;
    c.d.Ecrire("Sauvegardes/Aldric.ini", "");
    ASSERT_EQ(FichiersIni(), Noms{"Aldric.ini"});
    c.d.Ecrire("Sauvegardes/aldric.INI", "");
    EXPECT_EQ(FichiersIni(), (Noms{"Aldric.ini", "aldric.INI"}));
    // A folder missing or outside the program folder lists nothing.
    EXPECT_EQ(ClsFicINI::ListerFichiers("\\Manquant\\", ".ini"), Noms{});
    EXPECT_EQ(ClsFicINI::ListerFichiers("\\..\\", ".ini"), Noms{});
}

TEST(CacheReglages, AFileRewrittenByRenameIsNotResolvedAgain) {
    Cache c(std::make_unique<ostra::SurveillanceManuelle>());
    const fs::path d = c.d.Racine() / "Donnees";
    auto ini = Cache::Lecteur("Jeu", "Jeu");
    ASSERT_EQ(ini.Parametre("FPS"), "60");
    ClsFicINI::ListerFichiers("\\Donnees\\", ".ini");  // the folder's listing is kept
    auto resolutions = ClsFicINI::NombreResolutions();
    // Rewritten as the game writes a file: a new one renamed over it, an entry that appeared.
    ASSERT_TRUE(ostra::EcrireFichierAtomique(d / "Jeu.ini", "[Jeu]\nFPS=61\n"));
    c.manuelle->Signaler({d, "Jeu.ini", false});
    EXPECT_EQ(ini.Parametre("FPS"), "61");
    EXPECT_EQ(ClsFicINI::NombreResolutions(), resolutions);

    // Whenever the name may now lead elsewhere, the path is resolved again and reads what a cache
    // made anew reads.
    const fs::path dehors = c.d.Racine().string() + "-dehors.ini";  // outside the program folder
    { std::ofstream(dehors) << "[Jeu]\nFPS=99\n"; }
    struct Cas {
        const char* quoi;
        std::function<void()> faire;
        std::vector<std::string> noms;  // the entries reported
    } cas[] = {
        {"another entry of the same name, case aside", [&] { c.d.Ecrire("Donnees/jeu.ini", "[Jeu]\nFPS=62\n"); },
         {"jeu.ini"}},
        {"the file rewritten by rename beside it",
         [&] { ASSERT_TRUE(ostra::EcrireFichierAtomique(d / "Jeu.ini", "[Jeu]\nFPS=63\n")); }, {"Jeu.ini"}},
        {"the file under another case",
         [&] {
             fs::remove(d / "Jeu.ini");
             fs::remove(d / "jeu.ini");
             c.d.Ecrire("Donnees/JEU.INI", "[Jeu]\nFPS=64\n");
         },
         {"Jeu.ini", "jeu.ini", "JEU.INI"}},
        {"a link leading outside the program folder",
         [&] {
             fs::remove(d / "JEU.INI");
             fs::create_symlink(dehors, d / "JEU.INI");
         },
         {"JEU.INI"}},
    };
    for (const auto& k : cas) {
        k.faire();
        for (const auto& nom : k.noms) c.manuelle->Signaler({d, nom, false});
        const std::string lu = ini.Parametre("FPS");
        EXPECT_GT(ClsFicINI::NombreResolutions(), resolutions) << k.quoi;
        ClsFicINI::ViderCache();
        EXPECT_EQ(lu, ini.Parametre("FPS")) << k.quoi;
        ClsFicINI::ListerFichiers("\\Donnees\\", ".ini");
        resolutions = ClsFicINI::NombreResolutions();
    }
    EXPECT_EQ(ini.Parametre("FPS"), "");
    fs::remove(dehors);
}

// A version names what a read of the file would find: it holds while nothing changed, and a change
// of any kind gives a number never given before.
TEST(CacheReglages, AVersionHoldsUntilTheFileChanges) {
    for (bool surveille : {true, false}) {
        SCOPED_TRACE(surveille ? "watched" : "unwatchable");
        Cache c(std::make_unique<ostra::SurveillanceManuelle>());
        c.manuelle->refuser = !surveille;
        auto ini = Cache::Lecteur("Jeu", "Jeu");
        std::vector<uint64_t> vues{ini.Version()};
        ASSERT_NE(vues.back(), 0u);
        ini.Parametre("FPS");
        EXPECT_EQ(ini.Version(), vues.back());
        const auto changer = [&](const char* quoi, const std::function<void()>& changement, const char* fps) {
            SCOPED_TRACE(quoi);
            changement();
            if (surveille) c.manuelle->Signaler({c.d.Racine() / "Donnees", "Jeu.ini", true});
            const uint64_t v = ini.Version();
            EXPECT_EQ(std::count(vues.begin(), vues.end(), v), 0) << v;
            EXPECT_EQ(ini.Version(), v);  // and it holds again
            EXPECT_EQ(ini.Parametre("FPS"), fps);
            vues.push_back(v);
        };
        changer("rewritten", [&] { c.d.Ecrire("Donnees/Jeu.ini", "[Jeu]\nFPS=120\n"); }, "120");
        changer("written by the reader", [&] { ASSERT_TRUE(ini.Parametre("FPS", "75")); }, "75");
        changer("removed", [&] { fs::remove(c.d.Racine() / "Donnees/Jeu.ini"); }, "");
        changer("back with its first contents", [&] { c.d.Ecrire("Donnees/Jeu.ini", "[Jeu]\nFPS=60\n"); }, "60");
        // Another file has a version of its own; a file that is not there has one too.
        auto autre = Cache::Lecteur("Autre", "Jeu");
        EXPECT_NE(autre.Version(), 0u);
        EXPECT_EQ(std::count(vues.begin(), vues.end(), autre.Version()), 0);
        // The cache emptied: the same contents read again under a new number.
        const uint64_t avant = ini.Version();
        ClsFicINI::ViderCache();
        EXPECT_NE(ini.Version(), avant);
        // Nothing may be kept from a file outside the program folder.
        ini.Fichier = "..\\Jeu";
        EXPECT_EQ(ini.Version(), 0u);
    }
}

TEST(CacheReglages, NoVersionWhenReadsAreJournaled) {
    Cache c(std::make_unique<ostra::SurveillanceManuelle>());
    c.d.Ecrire("Donnees.ini", "[Donnees]\nChemin=\\Donnees\\\nJournalErreurActif=1\nJournalErreurFichier=Journal.txt\n");
    ClsFicINI ini;
    ini.Fichier = ini.Chemin + "Jeu";
    ini.Section = "Jeu";
    EXPECT_EQ(ini.Version(), 0u);
    EXPECT_EQ(ini.Parametre("FPS"), "60");
}
