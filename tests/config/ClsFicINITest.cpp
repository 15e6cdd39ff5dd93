#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <utility>
#include <vector>

#include "DossierTest.h"
#include "base/Encodage.h"
#include "config/ClsFicINI.h"

namespace fs = std::filesystem;

namespace {
const char* kDonnees =
    "[Donnees]\r\nChemin=\\Donnees\\\r\nCheminModsOfficiels=\\Mods\\Officiels\\\r\n"
    "CheminMods=\\Mods\\Joueur\\\r\nJournalErreurActif=0\r\nJournalErreurFichier=Journal.txt\r\n";

// A program folder holding the bootstrap file and one settings file.
struct Fixture {
    DossierTest d;
    explicit Fixture(const std::string& donnees = kDonnees) {
        ClsFicINI::ViderCache();
        d.Ecrire("Donnees.ini", donnees);
    }
};
}  // namespace

TEST(ClsFicINI, ConstructionReadsTheBootstrapFile) {
    Fixture f;
    ClsFicINI ini;
    EXPECT_EQ(ini.Chemin, "\\Donnees\\");
    EXPECT_EQ(ini.CheminModsOfficiels, "\\Mods\\Officiels\\");
    EXPECT_EQ(ini.CheminMods, "\\Mods\\Joueur\\");
    EXPECT_EQ(ini.Fichier, "Donnees");
    EXPECT_EQ(ini.Section, "Donnees");
    EXPECT_EQ(ini.ExtensionFichierINI, ".ini");
    EXPECT_EQ(ini.DernierChargement, "");
}

TEST(ClsFicINI, LookupRules) {
    Fixture f;
    f.d.Ecrire("Donnees/Jeu.ini",
               "; commentaire\n[Jeu]\nFPS = 60 \n  Vitesse=10\n;Cache=1\nNom=\"Le Jeu\"\nfps=99\n"
               "Long=" + std::string(300, 'x') + "\nVide=\nTitre='L'Aube'\nAube=l'aube\nMixte=\"a'\nGuillemet=\"\n"
               "[jeu]\nAutre=1\n[Autre]\nFPS=5\n");
    ClsFicINI ini;
    ini.Fichier = ini.Chemin + "Jeu";
    ini.Section = "JEU";
    struct Cas { const char* cle; std::string attendu; } cas[] = {
        {"FPS", "60"},          // trimmed, first occurrence wins
        {"fps", "60"},          // keys fold case
        {"Vitesse", "10"},
        {"Cache", ""},          // commented out
        {"Nom", "Le Jeu"},      // one pair of quotes removed
        {"Long", std::string(300, 'x')},
        {"Vide", ""},
        {"Titre", "L'Aube"},    // single quotes are a pair of quotes too
        {"Aube", "l'aube"},     // a quote at one end only stays
        {"Mixte", "\"a'"},      // two different quotes are no pair
        {"Guillemet", "\""},    // nor is a lone quote
        {"Autre", ""},          // a repeated section is not read
        {"Absente", ""},
    };
    for (const auto& c : cas) EXPECT_EQ(ini.Parametre(c.cle), c.attendu) << c.cle;
    EXPECT_EQ(ini.DernierChargement, "Absente=");
    ini.Section = "Manquante";
    EXPECT_EQ(ini.Parametre("FPS"), "");
    ini.Fichier = ini.Chemin + "Inexistant";
    EXPECT_EQ(ini.Parametre("FPS"), "");
}

// Many sections and keys, names repeated across sections, within a section and under another case:
// each read finds its own section's first occurrence, and a write its own section's line.
TEST(ClsFicINI, ManySectionsAndKeysEachFindTheirFirstOccurrence) {
    Fixture f;
    std::string texte;
    for (int s = 0; s < 300; ++s) {
        texte += "[S" + std::to_string(s) + "]\n";
        for (int k = 0; k < 20; ++k) texte += "Cle" + std::to_string(k) + "=" + std::to_string(s * 100 + k) + "\n";
        texte += "CLE3=doublon\n";
    }
    texte += "[s7]\nCle1=ignoree\nNeuve=ignoree\n";
    f.d.Ecrire("Donnees/Gros.ini", texte);
    ClsFicINI ini;
    ini.Fichier = ini.Chemin + "Gros";
    struct Cas { const char* section; const char* cle; std::string attendu; } cas[] = {
        {"S0", "Cle0", "0"},        {"s0", "cle19", "19"},      {"S7", "Cle1", "701"},
        {"S7", "cle3", "703"},      {"S7", "Neuve", ""},        {"S299", "CLE19", "29919"},
        {"S150", "Cle20", ""},      {"S300", "Cle0", ""},       {"S42", "Cle12", "4212"},
    };
    for (const auto& c : cas) {
        ini.Section = c.section;
        EXPECT_EQ(ini.Parametre(c.cle), c.attendu) << c.section << " " << c.cle;
    }
    ini.Section = "S42";
    ASSERT_TRUE(ini.Parametres({{"Cle12", "x"}, {"Cle3", "y"}, {"Neuve", "z"}}));
    const std::string apres = f.d.Lire("Donnees/Gros.ini");
    std::string attendu = texte;
    const auto debut = attendu.find("[S42]\n");
    attendu.replace(attendu.find("Cle12=4212\n", debut), 11, "Cle12=x\n");
    attendu.replace(attendu.find("Cle3=4203\n", debut), 10, "Cle3=y\n");
    attendu.insert(attendu.find("[S43]\n"), "Neuve=z\n");
    EXPECT_EQ(apres, attendu);
    EXPECT_EQ(ini.Parametre("Neuve"), "z");
    ini.Section = "S43";
    EXPECT_EQ(ini.Parametre("Cle12"), "4312");
}

TEST(ClsFicINI, OtherExtensionAndCaseInsensitivePath) {
    Fixture f;
    f.d.Ecrire("Donnees/Persos/Arthur.per", "[Perso]\nNom=Arthur\n");
    f.d.Ecrire("Donnees/Persos/Arthur.ini", "[Perso]\nNom=Faux\n");
    ClsFicINI ini;
    ini.ExtensionFichierINI = ".per";
    ini.Fichier = "DONNEES\\persos\\arthur";
    ini.Section = "Perso";
    EXPECT_EQ(ini.Parametre("Nom"), "Arthur");
}

TEST(ClsFicINI, WritesKeepTheRestOfTheFile) {
    Fixture f;
    const std::string avant = "; réglages\r\n[Jeu]\r\nFPS=60\r\n; note\r\nVitesse=10\r\n\r\n[Ecran]\r\nLargeur=800\r\n";
    f.d.Ecrire("Donnees/Jeu.ini", avant);
    ClsFicINI ini;
    ini.Fichier = ini.Chemin + "Jeu";
    ini.Section = "jeu";
    ASSERT_TRUE(ini.Parametre("fps", "30"));
    ASSERT_TRUE(ini.Parametre("Pause", "1"));
    ini.Section = "Son";
    ASSERT_TRUE(ini.Parametre("Jouer", "0"));
    EXPECT_EQ(f.d.Lire("Donnees/Jeu.ini"),
              "; réglages\r\n[Jeu]\r\nFPS=30\r\n; note\r\nVitesse=10\r\nPause=1\r\n\r\n[Ecran]\r\nLargeur=800\r\n"
              "[Son]\r\nJouer=0\r\n");
    ini.Section = "Jeu";
    EXPECT_EQ(ini.Parametre("FPS"), "30");
    EXPECT_EQ(ini.Parametre("Pause"), "1");
}

TEST(ClsFicINI, SeveralKeysGoInOneWriteAsOneByOne) {
    Fixture f;
    const std::string avant = "[Jeu]\r\nFPS=60\r\n; note\r\nVitesse=10\r\n\r\n[Ecran]\r\nLargeur=800";
    f.d.Ecrire("Donnees/Jeu.ini", avant);
    ClsFicINI ini;
    ini.Fichier = ini.Chemin + "Jeu";
    ini.Section = "Jeu";
    ASSERT_TRUE(ini.Parametres({{"Pause", "1"}, {"fps", "30"}, {"Chrono", "0"}}));
    EXPECT_EQ(f.d.Lire("Donnees/Jeu.ini"),
              "[Jeu]\r\nFPS=30\r\n; note\r\nVitesse=10\r\nPause=1\r\nChrono=0\r\n\r\n[Ecran]\r\nLargeur=800\r\n");
    // A new file and section: the keys in order.
    ini.Fichier = ini.Chemin + "Nouveau";
    ini.Section = "Perso";
    ASSERT_TRUE(ini.Parametres({{"B", "2"}, {"A", "1"}, {"B", "3"}}));
    EXPECT_EQ(f.d.Lire("Donnees/Nouveau.ini"), "[Perso]\nB=3\nA=1\n");
    EXPECT_EQ(ini.Parametre("B"), "3");
}

// A value the reading would change if it stood bare after its key (a blank at one end only, at both,
// a pair of quotes around it, a quote at one end only) reads back as it was written, by each way a
// write places it: over the key's own line, as a new key of the section, in a new section, and several
// keys in one write.
TEST(ClsFicINI, AValueWithBlanksOrQuotesAtItsEndsReadsBackAsWritten) {
    Fixture f;
    const std::string valeurs[] = {"Zoé ",   "Zoé\t", " Zoé",  "\tZoé",   "  Zoé  ", "'Zoé'",
                                   "\"Zoé\"", "Zoé\"",  "\"Zoé", "Z oé",    " ",       "\" \""};
    for (const std::string& v : valeurs) {
        SCOPED_TRACE("[" + v + "]");
        ClsFicINI::ViderCache();
        f.d.Ecrire("Donnees/Jeu.ini", "[Jeu]\nNom=Avant\n");
        ClsFicINI ini;
        ini.Fichier = ini.Chemin + "Jeu";
        ini.Section = "Jeu";
        ASSERT_TRUE(ini.Parametre("Nom", v));    // over its line
        ASSERT_TRUE(ini.Parametre("Autre", v));  // a new key of the section
        ini.Section = "Neuve";
        ASSERT_TRUE(ini.Parametre("Cle", v));    // a new section
        ini.Section = "Plusieurs";
        ASSERT_TRUE(ini.Parametres({{"Un", v}, {"Deux", "x"}}));
        ASSERT_TRUE(ini.Parametres({{"Deux", v}, {"Trois", v}}));
        ClsFicINI::ViderCache();
        ClsFicINI relu;
        relu.Fichier = relu.Chemin + "Jeu";
        const std::pair<const char*, const char*> cles[] = {
            {"Jeu", "Nom"}, {"Jeu", "Autre"}, {"Neuve", "Cle"}, {"Plusieurs", "Un"}, {"Plusieurs", "Deux"}, {"Plusieurs", "Trois"}};
        for (const auto& [section, cle] : cles) {
            relu.Section = section;
            EXPECT_EQ(relu.Parametre(cle), v) << section << " " << cle << "\n" << f.d.Lire("Donnees/Jeu.ini");
        }
    }
}

TEST(ClsFicINI, WriteCreatesFileAndKeepsWindows1252) {
    Fixture f;
    ClsFicINI ini;
    ini.Fichier = ini.Chemin + "Nouveau";
    ini.Section = "S";
    ASSERT_TRUE(ini.Parametre("Clé", "été"));
    EXPECT_EQ(f.d.Lire("Donnees/Nouveau.ini"), "[S]\nClé=été\n");

    f.d.Ecrire("Donnees/Ancien.ini", "[S]\rNom=\xE9t\xE9\rAutre=1");  // Windows-1252, CR line ends, no final end
    ini.Fichier = ini.Chemin + "Ancien";
    EXPECT_EQ(ini.Parametre("Nom"), "été");
    ASSERT_TRUE(ini.Parametre("Nom", "hiver à \xE2\x82\xAC"));
    EXPECT_EQ(f.d.Lire("Donnees/Ancien.ini"), "[S]\rNom=hiver \xE0 \x80\rAutre=1");
}

// A line typed over in an editor in Windows-1252 holds both: the euro sign and the typographic quotes
// written in UTF-8 beside a byte of Windows-1252 (an é, a no-break space) read as those characters, not
// as the Windows-1252 letters their bytes would be ("â‚¬", "â€™"); the stray byte reads as its own letter.
TEST(ClsFicINI, TheEuroSignAndTheQuotesInUtf8ReadAsThemselvesBesideAStrayByte) {
    struct Cas {
        const char* nom;
        std::string valeur;  // the bytes after "Nom="
        const char* lu;
    } cas[] = {
        {"l'euro", "5 \xE2\x82\xAC l'\xE9t\xE9", "5 € l'été"},
        {"l'apostrophe", "l\xE2\x80\x99\xE9t\xE9", "l’été"},
        {"le guillemet ouvrant", "\xE2\x80\x9Coui\xA0!", "“oui\xC2\xA0!"},
        {"le guillemet fermant", "\xE9t\xE9\xE2\x80\x9D", "été”"},
        {"les quatre à la fois", "\xE2\x80\x9C\xE2\x82\xAC\xE2\x80\x99\xE2\x80\x9D \x80", "“€’” €"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Fixture f;
        const std::string octets = "[S]\nAvant=\xE9\nNom=" + c.valeur + "\nApres=été\n";
        ASSERT_FALSE(ostra::EstUtf8Valide(octets));
        f.d.Ecrire("Donnees/Melee.ini", octets);
        ClsFicINI ini;
        ini.Fichier = ini.Chemin + "Melee";
        ini.Section = "S";
        EXPECT_EQ(ini.Parametre("Nom"), c.lu);
        EXPECT_EQ(ini.Parametre("Avant"), "é");
        EXPECT_EQ(ini.Parametre("Apres"), "été");
    }
}

// Each line is read by itself: UTF-8 where it is, else Windows-1252, so that a byte that is not UTF-8
// costs no other line its accented keys. A write keeps the bytes of every line it does not write and
// puts the lines it writes in their line's encoding (new lines: Windows-1252 only in a file whose
// lines beyond ASCII all are), unless the reading would then take them otherwise: those go in UTF-8.
// After each write, every key reads as before but the one written, which reads as written.
TEST(ClsFicINI, EachLineReadsInItsOwnEncodingAndAWriteKeepsWhatEveryLineReads) {
    struct Cas {
        const char* nom;
        std::string avant;
        const char* cle;
        const char* valeur;
        std::string apres;
    };
    const Cas cas[] = {
        {"une ligne en UTF-8 d'un fichier mêlé", "[S]\nClé=été\nNom=\xE9t\xE9\n", "Clé", "ôté", "[S]\nClé=ôté\nNom=\xE9t\xE9\n"},
        {"une ligne en Windows-1252 d'un fichier mêlé", "[S]\nClé=été\nNom=\xE9t\xE9\n", "Nom", "à €",
         "[S]\nClé=été\nNom=\xE0 \x80\n"},
        {"une clé nouvelle dans un fichier mêlé", "[S]\nClé=été\nNom=\xE9t\xE9\n", "Ajoutée", "ü",
         "[S]\nClé=été\nNom=\xE9t\xE9\nAjoutée=ü\n"},
        {"une clé nouvelle dans un fichier en Windows-1252", "[S]\nNom=\xE9t\xE9\n", "Clé", "ü", "[S]\nNom=\xE9t\xE9\nCl\xE9=\xFC\n"},
        // Windows-1252 cannot hold it: "?" would read otherwise.
        {"une lettre hors de Windows-1252", "[S]\nNom=\xE9t\xE9\nAutre=\xE0\n", "Nom", "ŝ", "[S]\nNom=ŝ\nAutre=\xE0\n"},
        // In Windows-1252, "Ã©" is the UTF-8 of "é".
        {"des octets qui seraient de l'UTF-8", "[S]\nNom=\xE9t\xE9\n", "Nom", "Ã©", "[S]\nNom=Ã©\n"},
        {"une marque d'ordre des octets", "\xEF\xBB\xBF[S]\nA=\xE9\nB=é\n", "C", "1", "\xEF\xBB\xBF[S]\nA=\xE9\nB=é\nC=1\n"},
        {"des fins de ligne CR LF", "[S]\r\nA=\xE9\r\nB=é\r\n", "A", "è", "[S]\r\nA=\xE8\r\nB=é\r\n"},
        // A line in UTF-8 on which an editor in Windows-1252 left a byte: its UTF-8 reads as UTF-8.
        {"une ligne en UTF-8 et un octet d'un autre éditeur", "[S]\nClé=été\xA0\nNom=\xE9t\xE9\n", "Nom", "ô",
         "[S]\nClé=été\xA0\nNom=\xF4\n"},
        // Written, it goes in UTF-8, the encoding of the file it was typed into.
        {"cette ligne écrite", "[S]\nClé=été\xA0\nNom=\xE9t\xE9\n", "Clé", "à €", "[S]\nClé=à €\nNom=\xE9t\xE9\n"},
        // Such a line is UTF-8 enough for a new line to go in UTF-8.
        {"une clé nouvelle près d'elle", "[S]\nA=é\xA0\n", "Ajoutée", "ü", "[S]\nA=é\xA0\nAjoutée=ü\n"},
        // In a line in Windows-1252, "à", a no-break space and "»" would be one character of another
        // script in UTF-8: they stay three letters.
        {"des lettres en Windows-1252 qui seraient une autre écriture", "[S]\nNom=d\xE9j\xE0\xA0\xBB\n", "C", "1",
         "[S]\nNom=d\xE9j\xE0\xA0\xBB\nC=1\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Fixture f;
        f.d.Ecrire("Donnees/Mele.ini", c.avant);
        ClsFicINI ini;
        ini.Fichier = ini.Chemin + "Mele";
        ini.Section = "S";
        // What every key reads before the write, each line decoded by itself.
        const std::vector<std::pair<std::string, std::string>> lues = {
            {"Clé", ini.Parametre("Clé")}, {"Nom", ini.Parametre("Nom")}, {"A", ini.Parametre("A")},
            {"B", ini.Parametre("B")}, {"Autre", ini.Parametre("Autre")}, {"Ajoutée", ini.Parametre("Ajoutée")},
            {"C", ini.Parametre("C")}};
        const std::pair<const char*, const char*> ecrites[] = {
            {"Clé=été\n", "été"}, {"Nom=\xE9t\xE9", "été"}, {"A=\xE9", "é"}, {"B=é", "é"},
            {"Clé=été\xA0", "été\u00A0"}, {"A=é\xA0", "é\u00A0"}, {"Nom=d\xE9j\xE0\xA0\xBB", "déjà\u00A0»"}};
        for (const auto& [ligne, valeur] : ecrites) {
            const std::string cle = std::string(ligne).substr(0, std::string(ligne).find('='));
            if (c.avant.find(ligne) == std::string::npos) continue;
            EXPECT_EQ(ini.Parametre(cle), valeur) << cle;
        }
        ASSERT_TRUE(ini.Parametre(c.cle, c.valeur));
        EXPECT_EQ(f.d.Lire("Donnees/Mele.ini"), c.apres);
        ClsFicINI::ViderCache();
        for (const auto& [cle, valeur] : lues) EXPECT_EQ(ini.Parametre(cle), cle == c.cle ? c.valeur : valeur) << cle;
    }
}

// The update of the player's program folder (scripts/sync-program-folder, as scripts/play runs it)
// reads a settings file's lines as this reader does. The player's editor saved the file whole in
// Windows-1252 and the player changed one value: every other value is still the shipped one as the game
// reads it, each with its own kind of letter beyond ASCII (a letter of the code page's upper half, one of
// its 0x80 to 0x9F row, a byte it leaves empty, a UTF-8 sequence left among its bytes, and bytes that
// would be UTF-8 of a letter it does not hold), so the update's new default of each reaches the game.
TEST(ClsFicINI, TheUpdateScriptReadsAWindows1252LineAsTheGameDoes) {
    struct Cas {
        const char* cle;
        const char* livre;   // the shipped value, in UTF-8
        std::string octets;  // its line's value in the player's file
        const char* nouveau; // the update's default
    } const cas[] = {
        {"Ville", "Orléans", "Orl\xE9" "ans", "Blois"},
        {"Monnaie", "5 € le sac", "5 \x80 le sac", "6 florins"},
        {"Vide", "a\u0081b", "a\x81" "b", "ab"},
        {"Devise", "l’œuvre", "l\xE2\x80\x99\x9C" "uvre", "l'ouvrage"},
        {"Sceau", "Ä‡ é", "\xC4\x87 \xE9", "sceau"},
        {"Seuil", "déjà\u00A0»", "d\xE9j\xE0\xA0\xBB", "jamais"},
    };
    Fixture f;
    const fs::path construit = f.d.Racine().string() + "-construit";
    const auto livrer_et_synchroniser = [&](const std::string& texte) {
        fs::create_directories(construit / "Donnees");
        std::ofstream(construit / "Donnees" / "Noms.ini", std::ios::binary) << texte;
        const std::string commande = "'" + (DossierTest::DossierSources() / "scripts" / "sync-program-folder").string() + "' '" +
                                     construit.string() + "' '" + f.d.Racine().string() + "' >/dev/null";
        ASSERT_EQ(std::system(commande.c_str()), 0);
    };
    std::string v1 = "; Ostravane\n[Noms]\nChoix=1\n", v2 = "; Ostravane\n[Noms]\nChoix=1\n", mien = "[Noms]\nChoix=2\n";
    for (const Cas& c : cas) {
        v1 += std::string(c.cle) + "=" + c.livre + "\n";
        v2 += std::string(c.cle) + "=" + c.nouveau + "\n";
        mien += std::string(c.cle) + "=" + c.octets + "\n";
    }
    livrer_et_synchroniser(v1);
    ASSERT_EQ(f.d.Lire("Donnees/Noms.ini"), v1);
    f.d.Ecrire("Donnees/Noms.ini", mien);
    ClsFicINI::ViderCache();
    ClsFicINI ini;
    ini.Fichier = ini.Chemin + "Noms";
    ini.Section = "Noms";
    for (const Cas& c : cas) {
        ASSERT_FALSE(ostra::EstUtf8Valide(std::string(c.cle) + "=" + c.octets)) << c.cle;
        EXPECT_EQ(ini.Parametre(c.cle), c.livre) << c.cle << ": the game reads the player's file otherwise";
    }
    livrer_et_synchroniser(v2);
    fs::remove_all(construit);
    ClsFicINI::ViderCache();
    EXPECT_EQ(ini.Parametre("Choix"), "2") << "the player's value is lost\n" << f.d.Lire("Donnees/Noms.ini");
    for (const Cas& c : cas) EXPECT_EQ(ini.Parametre(c.cle), c.nouveau) << c.cle << "\n" << f.d.Lire("Donnees/Noms.ini");
}

TEST(ClsFicINI, ReadsSeeEditsMadeWhileRunningWithoutReparsingEachTime) {
    Fixture f;
    f.d.Ecrire("Donnees/Jeu.ini", "[Jeu]\nFPS=60\n");
    ClsFicINI ini;
    ini.Fichier = ini.Chemin + "Jeu";
    ini.Section = "Jeu";
    ASSERT_EQ(ini.Parametre("FPS"), "60");
    auto analyses = ClsFicINI::NombreAnalyses();
    for (int i = 0; i < 100; ++i) ini.Parametre("FPS");
    EXPECT_EQ(ClsFicINI::NombreAnalyses(), analyses);
    f.d.Ecrire("Donnees/Jeu.ini", "[Jeu]\nFPS=120\n");  // another size
    EXPECT_EQ(ini.Parametre("FPS"), "120");
    // Same size, later date.
    fs::last_write_time(f.d.Racine() / "Donnees/Jeu.ini", fs::file_time_type::clock::now() - std::chrono::hours(1));
    ini.Parametre("FPS");
    f.d.Ecrire("Donnees/Jeu.ini", "[Jeu]\nFPS=125\n");
    EXPECT_EQ(ini.Parametre("FPS"), "125");
    // A second reader sees what the first wrote.
    ClsFicINI autre;
    autre.Fichier = autre.Chemin + "Jeu";
    autre.Section = "Jeu";
    ASSERT_TRUE(ini.Parametre("FPS", "50"));
    EXPECT_EQ(autre.Parametre("FPS"), "50");
}

TEST(ClsFicINI, FailedWriteIsReported) {
    Fixture f;
    ClsFicINI ini;
    ini.Fichier = "..\\dehors";
    ini.Section = "S";
    EXPECT_FALSE(ini.Parametre("K", "V"));
    f.d.Ecrire("Donnees/Bloque.ini/x", "");  // a folder where the file should be
    ini.Fichier = ini.Chemin + "Bloque";
    EXPECT_FALSE(ini.Parametre("K", "V"));
}

TEST(ClsFicINI, JournalHoldsTheReadsSinceTheLastReader) {
    Fixture f(std::string(kDonnees).replace(std::string(kDonnees).find("JournalErreurActif=0"), 20,
                                            "JournalErreurActif=1"));
    f.d.Ecrire("Donnees/Jeu.ini", "[Jeu]\nFPS=60\n");
    f.d.Ecrire("Journal.txt", "ancienne ligne\r\n");
    ClsFicINI ini;
    EXPECT_FALSE(f.d.Existe("Journal.txt"));  // emptied by the reader's creation
    ini.Fichier = ini.Chemin + "Jeu";
    ini.Section = "Jeu";
    ini.Parametre("FPS");
    ini.Parametre("Absente");
    EXPECT_EQ(f.d.Lire("Journal.txt"),
              "[\\Donnees\\Jeu] [Jeu] : FPS=60\r\n[\\Donnees\\Jeu] [Jeu] : Absente=\r\n");
    ini.Parametre("FPS", "30");  // writes are not journaled
    EXPECT_EQ(f.d.Lire("Journal.txt").size(), 64u);
    ClsFicINI second;
    EXPECT_FALSE(f.d.Existe("Journal.txt"));
}

TEST(ClsFicINI, JournalNeverTouchesAnythingOutsideOrNotAFile) {
    std::string donnees = kDonnees;
    donnees.replace(donnees.find("JournalErreurActif=0"), 20, "JournalErreurActif=1");
    donnees.replace(donnees.find("Journal.txt"), 11, "Donnees");
    Fixture f(donnees);
    f.d.Ecrire("Donnees/Jeu.ini", "[Jeu]\nFPS=60\n");
    ClsFicINI ini;
    ini.Fichier = ini.Chemin + "Jeu";
    ini.Section = "Jeu";
    EXPECT_EQ(ini.Parametre("FPS"), "60");
    EXPECT_TRUE(f.d.Existe("Donnees/Jeu.ini"));
}

TEST(ClsFicINI, BadJournalSwitchTurnsTheJournalOff) {
    std::string donnees = kDonnees;
    donnees.replace(donnees.find("JournalErreurActif=0"), 20, "JournalErreurActif=oui");
    Fixture f(donnees);
    ClsFicINI ini;
    ini.Fichier = ini.Chemin + "Jeu";
    ini.Parametre("X");
    EXPECT_FALSE(f.d.Existe("Journal.txt"));
}
