#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "DossierTest.h"
#include "base/Fichiers.h"

using namespace ostra;
namespace fs = std::filesystem;

TEST(Chemins, ResolvedCaseInsensitivelyWithEitherSeparator) {
    DossierTest d;
    d.Ecrire("Donnees/Francais/Chargement.ini", "x");
    struct Cas { const char* chemin; const char* attendu; } cas[] = {
        {"\\Donnees\\Francais\\Chargement.ini", "Donnees/Francais/Chargement.ini"},
        {"donnees/FRANCAIS/chargement.INI", "Donnees/Francais/Chargement.ini"},
        {"\\\\Donnees\\\\Francais\\Chargement.ini", "Donnees/Francais/Chargement.ini"},
        {"Donnees\\.\\Francais\\Nouveau.ini", "Donnees/Francais/Nouveau.ini"},
        {"donnees\\NouveauDossier\\a.ini", "Donnees/NouveauDossier/a.ini"},
    };
    for (auto c : cas) {
        auto r = ResoudreChemin(c.chemin);
        ASSERT_TRUE(r) << c.chemin;
        EXPECT_EQ(*r, d.Racine() / c.attendu) << c.chemin;
    }
}

TEST(Chemins, NothingLeavesTheProgramFolder) {
    DossierTest d;
    d.Ecrire("Donnees/a.ini", "x");
    fs::create_directory_symlink("/tmp", d.Racine() / "Dehors");
    for (const char* chemin : {"..\\x", "Donnees\\..\\..\\etc\\passwd", "C:\\Windows\\win.ini", "Dehors\\x",
                               "Donnees/../Donnees/../../x"}) {
        EXPECT_FALSE(ResoudreChemin(chemin)) << chemin;
    }
    EXPECT_FALSE(ResoudreChemin(std::string("a\0b", 3)));
}

// Links inside the program folder: one that stays inside is followed, one that leads out is refused,
// and a link made or moved after a path resolved is seen at the next resolution.
TEST(Chemins, LinksAreCheckedAtEveryResolution) {
    DossierTest d;
    d.Ecrire("Donnees/a.ini", "x");
    d.Ecrire("Autre/b.ini", "y");
    fs::create_directory_symlink(d.Racine() / "Autre", d.Racine() / "Donnees" / "Vers");
    fs::create_symlink("/etc/hostname", d.Racine() / "Donnees" / "Hote.ini");
    struct Cas {
        const char* chemin;
        const char* attendu;  // nullptr: refused
    } cas[] = {
        {"Donnees\\Vers\\b.ini", "Donnees/Vers/b.ini"},
        {"donnees\\VERS\\nouveau.ini", "Donnees/Vers/nouveau.ini"},
        {"Donnees\\Hote.ini", nullptr},
        {"Donnees\\a.ini", "Donnees/a.ini"},
    };
    for (int tour = 0; tour < 2; ++tour) {  // the second time from the kept listings
        for (auto c : cas) {
            auto r = ResoudreChemin(c.chemin);
            if (!c.attendu) {
                EXPECT_FALSE(r) << c.chemin;
            } else {
                ASSERT_TRUE(r) << c.chemin;
                EXPECT_EQ(*r, d.Racine() / c.attendu) << c.chemin;
            }
        }
    }
    // The link now leads out, and a folder that resolved becomes a link that leads out.
    fs::remove(d.Racine() / "Donnees" / "Vers");
    fs::create_directory_symlink("/tmp", d.Racine() / "Donnees" / "Vers");
    EXPECT_FALSE(ResoudreChemin("Donnees\\Vers\\b.ini"));
    ASSERT_TRUE(ResoudreChemin("Autre\\b.ini"));
    fs::rename(d.Racine() / "Autre", d.Racine() / "Ailleurs");
    fs::create_directory_symlink("/tmp", d.Racine() / "Autre");
    EXPECT_FALSE(ResoudreChemin("Autre\\b.ini"));
    EXPECT_FALSE(ResoudreChemin("autre"));
    // A file that resolved replaced by a link that leads out.
    fs::remove(d.Racine() / "Donnees" / "a.ini");
    fs::create_symlink("/etc/hostname", d.Racine() / "Donnees" / "a.ini");
    EXPECT_FALSE(ResoudreChemin("Donnees\\a.ini"));
}

// A program folder given through a link: when the link is moved to another folder, nothing of the
// new one is given (it is not the folder the game was started in).
TEST(Chemins, AProgramFolderLinkMovedElsewhereGivesNothing) {
    DossierTest d;
    d.Ecrire("Jeu/Donnees/a.ini", "x");
    d.Ecrire("Autre/Donnees/a.ini", "y");
    const fs::path lien = d.Racine() / "Lien";
    fs::create_directory_symlink(d.Racine() / "Jeu", lien);
    DefinirDossierProgramme(lien);
    for (int tour = 0; tour < 2; ++tour) {
        auto r = ResoudreChemin("donnees\\A.ini");
        ASSERT_TRUE(r);
        EXPECT_EQ(*r, lien / "Donnees/a.ini");
    }
    fs::remove(lien);
    fs::create_directory_symlink(d.Racine() / "Autre", lien);
    EXPECT_FALSE(ResoudreChemin("donnees\\A.ini"));
    EXPECT_FALSE(ResoudreChemin("Donnees"));
    DefinirDossierProgramme(d.Racine());
}

// The program folder's canonical form is kept only while its path names the folder it named when set.
TEST(Chemins, TheCanonicalProgramFolderIsKeptWhileItIsTheSameFolder) {
    DossierTest d;
    d.Ecrire("Jeu/Donnees/a.ini", "x");
    d.Ecrire("Autre/Donnees/a.ini", "y");
    const fs::path lien = d.Racine() / "Lien";
    fs::create_directory_symlink(d.Racine() / "Jeu", lien);
    DefinirDossierProgramme(lien);
    const fs::path jeu = fs::canonical(d.Racine() / "Jeu");
    for (int tour = 0; tour < 2; ++tour) {
        ASSERT_NE(DossierProgrammeCanonique(), nullptr);
        EXPECT_EQ(*DossierProgrammeCanonique(), jeu);
    }
    // The link moved to another folder, then removed, then put back.
    fs::remove(lien);
    fs::create_directory_symlink(d.Racine() / "Autre", lien);
    EXPECT_EQ(DossierProgrammeCanonique(), nullptr);
    fs::remove(lien);
    EXPECT_EQ(DossierProgrammeCanonique(), nullptr);
    fs::create_directory_symlink(d.Racine() / "Jeu", lien);
    ASSERT_NE(DossierProgrammeCanonique(), nullptr);
    EXPECT_EQ(*DossierProgrammeCanonique(), jeu);
    // A folder that could not be made canonical gives nothing.
    DefinirDossierProgramme(d.Racine() / "Absent");
    EXPECT_EQ(DossierProgrammeCanonique(), nullptr);
    DefinirDossierProgramme(d.Racine());
}

TEST(Chemins, NewFilesAreFoundAfterTheFolderChanges) {
    DossierTest d;
    d.Ecrire("Donnees/a.ini", "x");
    ASSERT_TRUE(ResoudreChemin("donnees\\A.ini"));
    d.Ecrire("Donnees/Nouveau.ini", "y");
    EXPECT_EQ(*ResoudreChemin("DONNEES\\nouveau.ini"), d.Racine() / "Donnees/Nouveau.ini");
}

// A folder listed again (its date moved) gives the names it holds now: renamed to another case,
// removed, and many names added at once.
TEST(Chemins, AFolderListedAgainForgetsWhatItHeld) {
    DossierTest d;
    d.Ecrire("Donnees/Alpha.ini", "x");
    d.Ecrire("Donnees/Beta.ini", "x");
    const auto resolu = [](const char* chemin) { return ResoudreChemin(chemin).value_or(fs::path()); };
    EXPECT_EQ(resolu("donnees\\ALPHA.ini"), d.Racine() / "Donnees/Alpha.ini");
    fs::rename(d.Racine() / "Donnees/Alpha.ini", d.Racine() / "Donnees/alpha.INI");
    EXPECT_EQ(resolu("donnees\\ALPHA.ini"), d.Racine() / "Donnees/alpha.INI");
    fs::remove(d.Racine() / "Donnees/alpha.INI");
    // More names than one read of the folder gives.
    const auto nom = [](int i) { return "Fichier_" + std::to_string(i) + "_au_nom_assez_long_pour_remplir.ini"; };
    for (int i = 0; i < 1000; ++i) d.Ecrire("Donnees/" + nom(i), "");
    EXPECT_EQ(resolu("donnees\\ALPHA.ini"), d.Racine() / "Donnees/ALPHA.ini");
    EXPECT_EQ(resolu("DONNEES\\beta.INI"), d.Racine() / "Donnees/Beta.ini");
    int trouves = 0;
    for (int i = 0; i < 1000; ++i) {
        std::string majuscules = nom(i);
        for (char& c : majuscules) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        trouves += resolu(("donnees\\" + majuscules).c_str()) == d.Racine() / "Donnees" / nom(i);
    }
    EXPECT_EQ(trouves, 1000);
}

TEST(Chemins, NamesFromOutsideAreChecked) {
    for (const char* bon : {"Arthur", "Sauvegarde 1", "été"}) EXPECT_TRUE(NomFichierSur(bon)) << bon;
    for (const char* mauvais : {"", ".", "..", "a/b", "a\\b", "C:x", "a\nb"}) EXPECT_FALSE(NomFichierSur(mauvais)) << mauvais;
}

TEST(Fichiers, AtomicWriteReplacesAndLeavesNoTemporary) {
    DossierTest d;
    auto p = d.Racine() / "f.txt";
    ASSERT_TRUE(EcrireFichierAtomique(p, "un"));
    ASSERT_TRUE(EcrireFichierAtomique(p, "deux"));
    std::string s;
    ASSERT_TRUE(LireFichier(p, s));
    EXPECT_EQ(s, "deux");
    EXPECT_EQ(ListerDossier(d.Racine()), std::vector<std::string>{"f.txt"});
    EXPECT_FALSE(EcrireFichierAtomique(d.Racine() / "absent" / "f.txt", "x"));
}

TEST(Fichiers, AFileIsReadWholeWhateverItsSize) {
    DossierTest d;
    std::string grand(200000, '\0');
    for (size_t i = 0; i < grand.size(); ++i) grand[i] = static_cast<char>(i * 7 % 251);
    for (const std::string& octets : {std::string(), std::string("abc"), std::string("a\0b\r\n", 5), grand}) {
        const auto p = d.Racine() / "f.bin";
        ASSERT_TRUE(EcrireFichierAtomique(p, octets));
        std::string lu = "reste";
        ASSERT_TRUE(LireFichier(p, lu)) << octets.size();
        EXPECT_EQ(lu, octets) << octets.size();
    }
    std::string lu;
    EXPECT_FALSE(LireFichier(d.Racine() / "absent.txt", lu));
    EXPECT_FALSE(LireFichier(d.Racine(), lu));
    // A file that tells no size is read to its end.
    ASSERT_TRUE(LireFichier("/proc/self/status", lu));
    EXPECT_EQ(lu.substr(0, 5), "Name:");
    EXPECT_NE(lu.find("\nPid:"), std::string::npos);
}

TEST(Fichiers, ListingIsSortedByFoldedName) {
    DossierTest d;
    for (const char* n : {"b.txt", "A.txt", "c.txt", "a2.txt"}) d.Ecrire(n, "");
    EXPECT_EQ(ListerDossier(d.Racine()), (std::vector<std::string>{"A.txt", "a2.txt", "b.txt", "c.txt"}));
}

// The steps of a durable write, each made to fail in turn: nothing is left of a failed step and the
// target stays as it was; only the disk's own failures count for a folder's flush.
TEST(Fichiers, EachStepOfAWriteTellsItsFailureAndLeavesTheTargetAsItWas) {
    DossierTest d;
    const fs::path p = d.Racine() / "f.txt";
    ASSERT_TRUE(EcrireFichierAtomique(p, "ancien"));
    const auto contenu = [&] {
        std::string s;
        return LireFichier(p, s) ? s : std::string("(absent)");
    };
    struct PanneEcriture {
        explicit PanneEcriture(std::function<int(EtapeEcriture, const fs::path&)> f) { InjecterPanneEcriture(std::move(f)); }
        ~PanneEcriture() { InjecterPanneEcriture({}); }
    };
    {
        PanneEcriture panne([](EtapeEcriture e, const fs::path&) { return e == EtapeEcriture::Temporaire ? ENOSPC : 0; });
        EXPECT_FALSE(EcrireTemporaire(p, "neuf"));
        EXPECT_FALSE(EcrireFichierAtomique(p, "neuf"));
    }
    EXPECT_EQ(contenu(), "ancien");
    EXPECT_EQ(ListerDossier(d.Racine()), std::vector<std::string>{"f.txt"});

    const auto temporaire = EcrireTemporaire(p, "neuf");
    ASSERT_TRUE(temporaire);
    EXPECT_EQ(contenu(), "ancien");
    {
        PanneEcriture panne([](EtapeEcriture e, const fs::path&) { return e == EtapeEcriture::Renommage ? EIO : 0; });
        EXPECT_FALSE(RemplacerPar(*temporaire, p));
    }
    EXPECT_EQ(contenu(), "ancien");
    EXPECT_EQ(ListerDossier(d.Racine()), std::vector<std::string>{"f.txt"});

    // A folder's flush: the disk's failures are told; a file system that cannot flush a folder is not
    // one. The plain atomic write answers for its file, which is in place.
    const struct {
        int erreur;
        bool reussi;
    } flushes[] = {{0, true}, {EIO, false}, {ENOSPC, false}, {EDQUOT, false}, {EINVAL, true}, {ENOTSUP, true}};
    for (const auto& f : flushes) {
        fs::path vu;
        PanneEcriture panne([&](EtapeEcriture e, const fs::path& c) {
            if (e != EtapeEcriture::Dossier) return 0;
            vu = c;
            return f.erreur;
        });
        EXPECT_EQ(SynchroniserDossier(d.Racine()), f.reussi) << f.erreur;
        EXPECT_EQ(vu, d.Racine()) << f.erreur;
        EXPECT_TRUE(EcrireFichierAtomique(p, "flush " + std::to_string(f.erreur))) << f.erreur;
        EXPECT_EQ(contenu(), "flush " + std::to_string(f.erreur));
    }

    // A removal: a missing file is removed already; a folder is never removed.
    EXPECT_TRUE(EffacerFichier(p));
    EXPECT_EQ(contenu(), "(absent)");
    EXPECT_TRUE(EffacerFichier(p));
    fs::create_directory(d.Racine() / "dossier");
    EXPECT_FALSE(EffacerFichier(d.Racine() / "dossier"));
    EXPECT_TRUE(fs::is_directory(d.Racine() / "dossier"));
    {
        ASSERT_TRUE(EcrireFichierAtomique(p, "reste"));
        PanneEcriture panne([](EtapeEcriture e, const fs::path&) { return e == EtapeEcriture::Effacement ? EIO : 0; });
        EXPECT_FALSE(EffacerFichier(p));
    }
    EXPECT_EQ(contenu(), "reste");
}
