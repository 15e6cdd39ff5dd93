/*
 * Checks which mod files LecteurDonnees reads from disk, in what order, and what it refuses. The
 * fixture loads a base file first, then each test writes mod files into its own folder and loads
 * them into the same tables. Since later files change or extend earlier items, the final names and
 * the number of files read reveal the order. Paths are given with backslashes and lead to folders
 * under the test's root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "DossierTest.h"
#include "TablesFactices.h"
#include "base/Erreurs.h"
#include "config/LecteurDonnees.h"

using namespace ostra;
using TD = TableDonnees;
namespace fs = std::filesystem;

namespace {

const TextesErreurDonnees kTextesMods{"Erreur", "Fichier invalide :", "Fichier manquant :", "Ligne invalide : "};

class Mods : public testing::Test {
protected:
    DossierTest dossier;
    TablesFactices tables;
    // Members are built in the order of declaration, so the folder and the tables exist before the
    // reader that uses them.
    LecteurDonnees lecteur{tables, kTextesMods, "EN"};

    void SetUp() override {
        // Leaves two objects and one file read before each test. The first [Objet_+] of a mod is
        // therefore element 2, and the file counts below include this base file.
        dossier.Ecrire("Donnees/Parametres_Objets.ini", "[Objets]\n[Objet_1]\nNom=Epee\n[Objet_2]\nNom=Arc\n");
        lecteur.Charger_Fichier_Donnees("\\Donnees\\Parametres_Objets.ini");
    }
    std::string Nom(int32_t objet) const { return tables.Champ(TD::Objets, objet, "Nom"); }
};

}  // namespace

TEST_F(Mods, OfficialThenLanguageThenPlayerWithOneLevelOfSubFolders) {
    dossier.Ecrire("Mods/Officiels/a.ini", "[Objet_+]\nNom=Hache\n[Objet_1]\nNom=Epee officielle\n");
    dossier.Ecrire("Mods/Officiels/English/a.ini", "[Objet_1]\nNomEN=Sword\n");
    dossier.Ecrire("Mods/Joueur/b.ini", "[Objet_2]\nNom=Arc long\n");
    dossier.Ecrire("Mods/Joueur/Pack/c.ini", "[Objet_+]\nNom=Lance\n");
    // Two folders below Joueur, one more than is read. The next four files are skipped as well: a
    // folder with a point in its name, an extension in capitals, a hidden file and a text file.
    dossier.Ecrire("Mods/Joueur/Pack/Plus/d.ini", "[Objet_+]\nNom=Trop profond\n");
    dossier.Ecrire("Mods/Joueur/Pack.v2/e.ini", "[Objet_+]\nNom=Dossier avec un point\n");
    dossier.Ecrire("Mods/Joueur/f.INI", "[Objet_+]\nNom=Extension en capitales\n");
    dossier.Ecrire("Mods/Joueur/.cache.ini", "[Objet_+]\nNom=Cache\n");
    dossier.Ecrire("Mods/Joueur/notes.txt", "[Objet_+]\nNom=Notes\n");

    lecteur.Charger_Mods("\\Mods\\Officiels\\", "English\\", "\\Mods\\Joueur\\");

    ASSERT_EQ(tables.Nombre(TD::Objets), 4);
    EXPECT_EQ(Nom(0), "Sword");      // the language folder comes after the official folder
    EXPECT_EQ(Nom(1), "Arc long");   // a player's mod changes an item
    EXPECT_EQ(Nom(2), "Hache");
    EXPECT_EQ(Nom(3), "Lance");
    // The base file, the official file, the English one, b.ini and Pack/c.ini.
    EXPECT_EQ(lecteur.NombreFichiersLus(), 5);
}

TEST_F(Mods, FilesOfAFolderAreReadInNameOrder) {
    dossier.Ecrire("Mods/Joueur/b.ini", "[Objet_+]\nNom=B\n");
    dossier.Ecrire("Mods/Joueur/A.ini", "[Objet_+]\nNom=A\n");
    dossier.Ecrire("Mods/Joueur/c.ini", "[Objet_+]\nNom=C\n");
    lecteur.Charger_Dossier_Mods("\\Mods\\Joueur\\", true);
    // The files are written in another order, so the result cannot come from the order of
    // creation.
    EXPECT_EQ(Nom(2) + Nom(3) + Nom(4), "ABC");
}

TEST_F(Mods, EmptyLanguageFolderDoesNotReadTheOfficialFolderTwice) {
    dossier.Ecrire("Mods/Officiels/a.ini", "[Objet_+]\nNom=Hache\n");
    // Joined to the official path, an empty language name gives the official folder again. Reading
    // it twice would append Hache twice and give four objects.
    lecteur.Charger_Mods("\\Mods\\Officiels\\", "", "\\Mods\\Joueur\\");
    EXPECT_EQ(tables.Nombre(TD::Objets), 3);
    EXPECT_EQ(lecteur.NombreFichiersLus(), 2);
}

TEST_F(Mods, ABadLineInAModNamesTheModFileAndLine) {
    dossier.Ecrire("Mods/Joueur/Pack/mauvais.ini", "[Objets]\n[Objet_1]\nCategorie=beaucoup\n");
    try {
        lecteur.Charger_Mods("\\Mods\\Officiels\\", "", "\\Mods\\Joueur\\");
        FAIL() << "the bad line was accepted";
    } catch (const ErreurFatale& e) {
        EXPECT_EQ(e.Titre(), "Erreur");
        const std::string chemin = (dossier.Racine() / "Mods/Joueur/Pack/mauvais.ini").string();
        // The message shows the full path on disk, not the backslash form passed to the reader.
        EXPECT_EQ(e.Texte(), "Fichier invalide :\n" + chemin + ":3\nLigne invalide : Categorie=beaucoup");
    }
}

TEST_F(Mods, NothingOutsideTheProgramFolderIsRead) {
    // The process number keeps test runs going on at the same time from sharing this folder.
    const fs::path dehors = fs::temp_directory_path() / ("ostravane-dehors-" + std::to_string(::getpid()));
    fs::create_directories(dehors / "Pack");
    std::ofstream(dehors / "x.ini") << "[Objet_+]\nNom=Dehors\n";
    std::ofstream(dehors / "Pack" / "y.ini") << "[Objet_+]\nNom=Dehors\n";
    dossier.Ecrire("Mods/Joueur/z.ini", "[Objet_+]\nNom=Dedans\n");
    // Both links sit in a folder that is read but lead outside the root: one to a file, the other
    // to a folder. z.ini is written first so that their parent folder exists.
    fs::create_symlink(dehors / "x.ini", dossier.Racine() / "Mods/Joueur/lien.ini");
    fs::create_directory_symlink(dehors / "Pack", dossier.Racine() / "Mods/Joueur/Lien");

    // The official path itself climbs out of the root here, a second way to leave it besides the
    // links.
    lecteur.Charger_Mods("..\\..\\", "", "\\Mods\\Joueur\\");
    fs::remove_all(dehors);
    // Two base objects plus the one from z.ini; any outside file that was read would raise the
    // count.
    EXPECT_EQ(tables.Nombre(TD::Objets), 3);
    EXPECT_EQ(Nom(2), "Dedans");
}

TEST_F(Mods, MissingBaseFileNamesThePath) {
    try {
        lecteur.Charger_Fichier_Donnees("\\Donnees\\Parametres_Races.ini");
        FAIL();
    } catch (const ErreurFatale& e) {
        EXPECT_EQ(e.Texte(), "Fichier manquant :\n" + (dossier.Racine() / "Donnees/Parametres_Races.ini").string());
    }
    EXPECT_THROW(lecteur.Charger_Fichier_Donnees("..\\..\\etc\\passwd"), ErreurFatale);
}
