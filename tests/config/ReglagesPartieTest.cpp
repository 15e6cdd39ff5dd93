// The set-up settings file: its read rules, its tables and their display names, the table getters'
// refusal of a choice outside the table, and the writer of the player's choices.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

#include "DossierTest.h"
#include "base/Encodage.h"
#include "base/Erreurs.h"
#include "config/ClsFicINI.h"
#include "config/ReglagesPartie.h"

namespace {

// Placed at the root, this file names the data folder. ini.Chemin + "Partie" then leads to
// Donnees/Partie.ini, so it must exist before a ClsFicINI is used.
const char* kDonnees = "[Donnees]\nChemin=\\Donnees\\\nJournalErreurActif=0\n";

// Writes the settings file and its French names in a new folder. The ClsFicINI cache is shared by
// all its objects, so it is emptied before the files are written and again at the end; otherwise a
// test could read the text of the one before. The destructor body runs before d is destroyed, so
// the cache is emptied while the folder still exists.
struct Dossier {
    DossierTest d;
    explicit Dossier(const std::string& partie, const std::string& langue = "") {
        ClsFicINI::ViderCache();
        d.Ecrire("Donnees.ini", kDonnees);
        d.Ecrire("Donnees/Partie.ini", partie);
        d.Ecrire("Donnees/Francais/Partie.ini", langue);
    }
    ~Dossier() { ClsFicINI::ViderCache(); }
};

// The text of the fatal error `f` raises, or "" when it raises none.
std::string Erreur(const std::function<void()>& f) {
    // Only ErreurFatale is turned into text. Any other exception passes through and fails the test
    // that called.
    try {
        f();
    } catch (const ostra::ErreurFatale& e) {
        return e.Texte();
    }
    return "";
}

TEST(ReglagesPartie, ReadRules) {
    Dossier d("[Monde]\nA=12abc\nB= 2.5 \nC=3.5\nD=-1.5\nE=0\nF=texte\nG=7\n");
    ClsFicINI ini;
    ReglagesPartie::Lecteur l(ini);
    l.Pointer(ini.Chemin + "Partie", "Monde");
    struct Cas {
        const char* cle;
        // The lenient reading takes the number at the start of the text, so "12abc" gives 12.
        // Plain text and a missing key both give 0.
        double nombre;
        // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -1.5 gives -2.
        int32_t arrondi;
        bool strict;      // the whole text is a number
        // Rounded first, then lowered by one: 3.5 becomes 4, then 3. Subtracting first would give
        // 2.5, then 2. A stored 0 becomes -1, which means nothing chosen.
        int32_t position; // as a 1-based position, when strict
    };
    const Cas cas[] = {
        {"A", 12, 12, false, 0},  {"B", 2.5, 2, true, 1},    {"C", 3.5, 4, true, 3},   {"D", -1.5, -2, true, -3},
        {"E", 0, 0, true, -1},    {"F", 0, 0, false, 0},     {"G", 7, 7, true, 6},     {"Absente", 0, 0, false, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cle);
        EXPECT_DOUBLE_EQ(l.Nombre(c.cle), c.nombre);
        EXPECT_EQ(l.NombreArrondi(c.cle), c.arrondi);
        const std::string erreur = Erreur([&] { l.Strict(c.cle); });
        // Strict must raise an error exactly when the text is not wholly a number. Blanks around
        // it are allowed, as key B shows, but a missing key is refused.
        EXPECT_EQ(erreur.empty(), c.strict) << erreur;
        // A refused text has no strict value to compare.
        if (c.strict) {
            EXPECT_EQ(l.StrictArrondi(c.cle), c.arrondi);
            EXPECT_EQ(l.Position1(c.cle), c.position);
        }
    }
}

TEST(ReglagesPartie, AMissingStrictKeyNamesFileSectionAndKey) {
    // Every key of the first size is present and readable except Taille1Fiefs, so the error can
    // only concern that one.
    Dossier d("[Monde]\nNombreTailles=1\nTaille1Dimensions=64*48\nTaille1Ressources=40\n");
    ClsFicINI ini;
    ClsFicINI langue(ClsFicINI::Journal::Garder);
    // l reads the values and n the display names, each from its own file but under the same
    // section name.
    ReglagesPartie::Lecteur l(ini), n(langue);
    l.Pointer(ini.Chemin + "Partie", "Monde");
    n.Pointer(langue.Chemin + "Francais\\Partie", "Monde");
    ReglagesPartie r;
    const std::string erreur = Erreur([&] { r.LireTailles(l, n); });
    EXPECT_NE(erreur.find("\\Donnees\\Partie.ini"), std::string::npos) << erreur;
    EXPECT_NE(erreur.find("[Monde]"), std::string::npos) << erreur;
    EXPECT_NE(erreur.find("Taille1Fiefs"), std::string::npos) << erreur;
    EXPECT_NE(erreur.find("absente"), std::string::npos) << erreur;
}

TEST(ReglagesPartie, Dimensions) {
    struct Cas {
        const char* texte;
        // The expected result. Exactly one "*" between two numbers is accepted, with blanks
        // allowed around each.
        bool lu;
        int32_t largeur, hauteur;
    };
    const Cas cas[] = {{"64*48", true, 64, 48},  {"100*80", true, 100, 80}, {" 96 * 72 ", true, 96, 72},
                       {"64x48", false, 0, 0},   {"64*", false, 0, 0},      {"*48", false, 0, 0},
                       {"64*48*2", false, 0, 0}, {"", false, 0, 0}};
    for (const auto& c : cas) {
        int32_t l = 0, h = 0;
        EXPECT_EQ(ReglagesPartie::LireDimensions(c.texte, l, h), c.lu) << c.texte;
        // The outputs are compared only after a success, so the test says nothing of their content
        // after a refusal.
        if (c.lu) {
            EXPECT_EQ(l, c.largeur) << c.texte;
            EXPECT_EQ(h, c.hauteur) << c.texte;
        }
    }
}

TEST(ReglagesPartie, TablesAndTheirNames) {
    // The first text holds the values and the second the display names. Some names are left out on
    // purpose, to show that the lists stay as long as the tables.
    Dossier d(
        "[Monde]\nNombreTailles=2\nTaille1Dimensions=64*48\nTaille1Ressources=125\nTaille1Fiefs=2\n"
        "Taille2Dimensions=100*80\nTaille2Ressources=75\nTaille2Fiefs=6\n"
        "NombreRessources=2\nRessources1Multiplicateur=1.5\nRessources2Multiplicateur=abc\n"
        "NombreDifficultes=2\nDifficulte1BonusXP=0\nDifficulte1CoefVieChateaux=0.5\n"
        "Difficulte2BonusXP=2000\nDifficulte2CoefVieChateaux=2.5\n"
        "[Resurrections_Nombre]\nNombreResurrections=2\nResurrection1Valeur=-1\nResurrection2Valeur=3\n"
        "[Resurrections_Vitesse]\nNombreResurrections=1\nResurrection1Valeur=0.5\n",
        "[Monde]\nTaille1Nom=Petite\nTaille2Nom=Grande\nRessources1Nom=Abondantes\nDifficulte2Nom=Dure\n"
        "[Resurrections_Nombre]\nResurrection1Nom=Illimitées\n");
    ClsFicINI ini;
    ClsFicINI langue(ClsFicINI::Journal::Garder);
    ReglagesPartie::Lecteur l(ini), n(langue);
    l.Pointer(ini.Chemin + "Partie", "Monde");
    n.Pointer(langue.Chemin + "Francais\\Partie", "Monde");
    ReglagesPartie r;
    // These three readings share the [Monde] section, so they must come before the calls to
    // Section below.
    r.LireTailles(l, n);
    r.LireRessources(l, n);
    r.LireDifficultes(l, n);
    // Both resurrection sections use the same key names, and only the current section tells them
    // apart. The two readers must move together, or the names would come from another table than
    // the values.
    l.Section("Resurrections_Nombre");
    n.Section("Resurrections_Nombre");
    r.LireResurrectionsNombre(l, n);
    l.Section("Resurrections_Vitesse");
    n.Section("Resurrections_Vitesse");
    r.LireResurrectionsVitesse(l, n);

    EXPECT_EQ(r.TaillesLargeur, (std::vector<int32_t>{64, 100}));
    EXPECT_EQ(r.TaillesHauteur, (std::vector<int32_t>{48, 80}));
    EXPECT_EQ(r.TaillesRessources, (std::vector<int32_t>{125, 75}));
    EXPECT_EQ(r.TaillesFiefs, (std::vector<int32_t>{2, 6}));
    EXPECT_EQ(r.NomsTailles, (std::vector<std::string>{"Petite", "Grande"}));
    // A factor is read as a number: text that is not one counts as 0.
    EXPECT_EQ(r.RessourcesMultiplicateurs, (std::vector<double>{1.5, 0}));
    // A missing display name is an empty entry.
    EXPECT_EQ(r.NomsRessources, (std::vector<std::string>{"Abondantes", ""}));
    EXPECT_EQ(r.NomsDifficultes, (std::vector<std::string>{"", "Dure"}));
    // Indexes count from 0 while the keys count from 1, so index 1 is Difficulte2BonusXP.
    EXPECT_EQ(r.BonusXP(1), 2000);
    EXPECT_FLOAT_EQ(r.CoefVieChateaux(0), 0.5f);
    // A negative value is legitimate here: -1 is the first entry of the table, the one named
    // "Illimitées", and not a sign of failure.
    EXPECT_EQ(r.ResurrectionsNombre(0), -1);
    EXPECT_EQ(r.ResurrectionsNombre(1), 3);
    EXPECT_FLOAT_EQ(r.ResurrectionsVitesse(0), 0.5f);
    EXPECT_EQ(r.NomsResurrectionsNombre, (std::vector<std::string>{"Illimitées", ""}));

    // Nothing chosen, or a choice past the table, never indexes it: the message names file and key.
    struct Refus {
        std::function<void()> lire;
        // The key that records the player's choice, not the key of the table entry that was asked
        // for.
        const char* cle;
        const char* section;
    };
    // The getters are tried with -1, the index of "nothing chosen", and with 2, the first index
    // past a table of two. The lambdas hold r by reference and run only inside Erreur, which
    // catches what they raise.
    const Refus refus[] = {{[&] { r.BonusXP(-1); }, "DifficulteChoisie", "[Monde]"},
                           {[&] { r.CoefVieChateaux(2); }, "DifficulteChoisie", "[Monde]"},
                           {[&] { r.ResurrectionsNombre(2); }, "ResurrectionChoisie", "[Resurrections_Nombre]"},
                           {[&] { r.ResurrectionsVitesse(-1); }, "ResurrectionChoisie", "[Resurrections_Vitesse]"}};
    for (const auto& c : refus) {
        const std::string erreur = Erreur(c.lire);
        EXPECT_NE(erreur.find("Partie.ini"), std::string::npos) << erreur;
        EXPECT_NE(erreur.find(c.cle), std::string::npos) << erreur;
        EXPECT_NE(erreur.find(c.section), std::string::npos) << erreur;
    }
}

TEST(ReglagesPartie, ATableCountBelowOneIsRefused) {
    Dossier d("[Monde]\nNombreDifficultes=0\n");
    ClsFicINI ini;
    // n is never pointed at a section: the count is refused before any display name is needed.
    ReglagesPartie::Lecteur l(ini), n(ini);
    l.Pointer(ini.Chemin + "Partie", "Monde");
    ReglagesPartie r;
    const std::string erreur = Erreur([&] { r.LireDifficultes(l, n); });
    EXPECT_NE(erreur.find("NombreDifficultes"), std::string::npos) << erreur;
}

TEST(ChoixPartie, WritesPositionsKeyByKeyAndLeavesOtherKeys) {
    // Starts with keys that the writer must change, such as TailleChoisie, and keys it must leave
    // alone: NombreTailles, Personnage5, DernierPersonnage and the objects of the second army.
    Dossier d(
        "[Monde]\nNombreTailles=5\nTailleChoisie=4\n[Personnages]\nDernierPersonnage=2\nPersonnage5=1\n"
        "[Armée_2]\nObjet0=1\nObjet1=1\n");
    ChoixPartie c;
    c.Taille = 1;
    // Nothing chosen is written as 0, since the file stores the position plus one.
    c.Difficulte = -1;
    c.DerniereCarte = 0;
    c.CarteChargee = true;
    // The keys of characters and objects count from 0, unlike those of fiefs and armies: the first
    // entry is Personnage0. Two entries are written, so Personnage5 in the file is out of reach.
    c.Personnages = {true, false};
    c.DernierPersonnage = -1;
    // Each entry gives the villagers, the people and the team. Villagers are written as they are,
    // while people and team gain one: 3 becomes 4, -1 becomes 0 and team 1 becomes 2.
    c.Fiefs = {{40, 3, 0}, {12, -1, 1}};
    c.Armees[0].Equipement = true;
    c.Armees[0].Objets = {false, true};
    c.Armees[0].Peuple = 4;
    // Both objects are false here but "1" in the file, so the last check below can tell skipped
    // keys from cleared ones.
    c.Armees[1].Equipement = false;
    c.Armees[1].Objets = {false, false};
    ClsFicINI ini;
    ini.Fichier = ini.Chemin + "Partie";
    // The checks below read the file back, so they would mean nothing if the writing had failed.
    ASSERT_TRUE(c.Ecrire(ini));

    ClsFicINI lu;
    // Sets file and section on each call, so the checks can come in any order.
    auto cle = [&](const char* section, const char* nom) {
        lu.Fichier = lu.Chemin + "Partie";
        lu.Section = section;
        return lu.Parametre(nom);
    };
    // 1-based keys get position + 1: 0 means nothing chosen.
    EXPECT_EQ(cle("Monde", "TailleChoisie"), "2");
    EXPECT_EQ(cle("Monde", "DifficulteChoisie"), "0");
    EXPECT_EQ(cle("Monde", "DerniereCarte"), "1");
    EXPECT_EQ(cle("Monde", "TypeCarte"), "2");
    // Keys the screen never writes keep their values.
    EXPECT_EQ(cle("Monde", "NombreTailles"), "5");
    EXPECT_EQ(cle("Personnages", "NombrePersonnages"), "2");
    EXPECT_EQ(cle("Personnages", "Personnage0"), "1");
    EXPECT_EQ(cle("Personnages", "Personnage1"), "0");
    EXPECT_EQ(cle("Personnages", "Personnage5"), "1");
    // No focused character: the last focus stays.
    EXPECT_EQ(cle("Personnages", "DernierPersonnage"), "2");
    EXPECT_EQ(cle("Fiefs", "ValVillageoisFief1"), "40");
    EXPECT_EQ(cle("Fiefs", "PeupleFief1"), "4");
    EXPECT_EQ(cle("Fiefs", "PeupleFief2"), "0");
    EXPECT_EQ(cle("Fiefs", "EquipeFief2"), "2");
    EXPECT_EQ(cle("Armée_1", "Peuple"), "5");
    EXPECT_EQ(cle("Armée_1", "Objet1"), "1");
    EXPECT_EQ(cle("Armée_1", "Objet0"), "0");
    // Without equipment the objects are neither written nor cleared.
    EXPECT_EQ(cle("Armée_2", "Equipement"), "0");
    EXPECT_EQ(cle("Armée_2", "Objet0"), "1");
}

// The set-up file an editor of the player's saved whole in Windows-1252, with the player's armies (one
// section's name in capitals), then updated by the script scripts/play runs (with the base copy it
// keeps, and in a folder an earlier copy of the script kept, without one): the game reads the player's
// armies, strictly as the set-up screen does at start-up, and the key the update adds.
TEST(ReglagesPartie, ASettingsFileInWindows1252KeepsThePlayersArmiesAcrossAnUpdate) {
    namespace fs = std::filesystem;
    // Read in binary mode so that the bytes, line ends included, stay as they are.
    const auto lire = [](const fs::path& chemin) {
        std::ifstream f(chemin, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    const std::string livre = lire(DossierTest::DossierDuJeu() / "Donnees" / "Partie.ini");
    // Replaces the first occurrence of de found after apres; an empty apres matches at the start,
    // so the whole text is searched. It throws when either is absent, so a change in the shipped
    // file cannot quietly turn an edit into nothing.
    const auto remplacer = [](std::string texte, const std::string& apres, const std::string& de, const std::string& par) {
        const size_t i = texte.find(de, texte.find(apres));
        if (texte.find(apres) == std::string::npos || i == std::string::npos) throw std::runtime_error("no " + de);
        return texte.replace(i, de.size(), par);
    };
    for (const bool ancien : {false, true}) {
        SCOPED_TRACE(ancien ? "a folder an earlier script kept" : "with its base copy");
        ClsFicINI::ViderCache();
        DossierTest d;
        d.Ecrire("Donnees.ini", kDonnees);
        // This folder lies beside the test folder, not inside it, so destroying d does not remove
        // it and the loop does so itself.
        const fs::path construit = d.Racine().string() + "-construit";
        fs::create_directories(construit / "Donnees");
        // Plays one delivery: writes a built copy of the settings file, then runs the script that
        // brings it into the program folder. The single quotes keep each path whole in the shell.
        const auto livrer_et_synchroniser = [&](const std::string& texte) {
            std::ofstream(construit / "Donnees" / "Partie.ini", std::ios::binary) << texte;
            const std::string commande = "'" + (DossierTest::DossierSources() / "scripts" / "sync-program-folder").string() +
                                         "' '" + construit.string() + "' '" + d.Racine().string() + "' >/dev/null";
            ASSERT_EQ(std::system(commande.c_str()), 0);
        };
        // The first delivery installs the shipped file, from which the player's edits and the
        // update both start.
        livrer_et_synchroniser(livre);
        // The line breaks around the key match the whole line, so a value such as 10 could not be
        // taken for 1.
        std::string mien = remplacer(livre, "[Armée_1]", "\nPeuple=1\n", "\nPeuple=3\n");
        mien = remplacer(mien, "[Armée_2]", "\nValSoldats=40\n", "\nValSoldats=50\n");
        mien = remplacer(mien, "", "[Armée_2]", "[ARMÉE_2]");  // names case aside, as the game reads them
        // In this encoding the accented letters of the section names take one byte each, so those
        // names differ in bytes from the UTF-8 ones the update brings.
        d.Ecrire("Donnees/Partie.ini", ostra::Utf8VersCp1252(mien));
        // Without the base copy, the script can no longer compare the player's file with what was
        // delivered before.
        if (ancien) fs::remove_all(d.Racine() / ".copie-du-jeu.d");
        // The update is built from the shipped text and not from the player's, so it still holds
        // the old values. Only the new Renforts key may come from it.
        livrer_et_synchroniser(remplacer(livre, "[Armée_2]", "\nEquipement=0\n", "\nEquipement=0\nRenforts=2\n"));
        fs::remove_all(construit);

        // The script changed the file outside ClsFicINI, so a cached text would be out of date.
        ClsFicINI::ViderCache();
        ClsFicINI ini;
        ReglagesPartie::Lecteur l(ini);
        // 3 and 50 are the player's edits; 30 and 2 are the shipped values they left alone. Seeing
        // both shows that the sections were merged, not replaced.
        const struct {
            int32_t peuple, soldats;
        } armees[2] = {{3, 30}, {2, 50}};
        for (int a = 0; a < 2; ++a) {
            SCOPED_TRACE(kSectionsArmees[a]);
            l.Pointer(ini.Chemin + "Partie", kSectionsArmees[a]);
            // Starting at -1 keeps a refused reading from matching an expected value by chance.
            int32_t peuple = -1, soldats = -1;
            EXPECT_EQ(Erreur([&] { peuple = l.StrictArrondi("Peuple"), soldats = l.StrictArrondi("ValSoldats"); }), "");
            EXPECT_EQ(peuple, armees[a].peuple);
            EXPECT_EQ(soldats, armees[a].soldats);
        }
        // After the loop the reader still points at the second army, the section that received the
        // new key.
        EXPECT_EQ(l.Texte("Renforts"), "2");
        ClsFicINI::ViderCache();
    }
}

}  // namespace
