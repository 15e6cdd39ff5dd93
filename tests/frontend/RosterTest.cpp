// The character roster of the set-up screen: the characters of the character folder listed, the
// focused one read from its file and shown, an unreadable file left out, and the back button.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>
#include <string>

#include "Demarrage.h"
#include "base/Encodage.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "frontend/FenetresForms.h"
#include "frontend/FrmChargement.h"
#include "frontend/FrmParam.h"
#include "frontend/LancementMoteur.h"
#include "frontend/MDIFrmMain.h"
#include "frontend/ModMainDemarrage.h"
#include "platform/forms/Formulaires.h"
#include "platform/forms/Pilote.h"
#include "saves/ModSavPerso.h"

using ostra::forms::Formulaires;

namespace {

// Start-up on a copy of the program folder (changed by `modifier` first), the set-up screen loaded.
struct Roster {
    Demarrage d;
    FenetresForms fenetres;
    explicit Roster(const std::function<void(Demarrage&)>& modifier = {}) {
        if (modifier) modifier(d);
        ModMain::Main(fenetres);
    }
    FrmParam& F() { return *Formulaires::SiCharge<FrmParam>(); }
    ClsJeuParam& P() { return *ostra::Etat().Parametres; }
};

TEST(Roster, TheFocusedCharacterIsReadFromItsFileAndShown) {
    Roster r;
    auto& f = r.F();
    ASSERT_EQ(f.LstPerso.ListCount(), 2);
    EXPECT_EQ(f.LstPerso.List(0), "Aldric");
    EXPECT_EQ(f.LstPerso.List(1), "Elwen");

    ostra::forms::Choisir("FrmParam.LstPerso", 1);
    const auto& perso = ostra::Etat().Persos(ostra::Etat().NumeroPersoJoueur);
    EXPECT_EQ(perso.Nom, "Elwen");
    EXPECT_EQ(f.LblNom.Caption(), "Elwen");
    EXPECT_EQ(f.LblRace.Caption(), "Elfe");
    EXPECT_EQ(f.LblSexe.Caption(), r.P().EtiquetteFeminin);
    EXPECT_FALSE(f.LblNiveau.Caption().empty());
    EXPECT_EQ(f.LblNivPlus.Caption().substr(f.LblNivPlus.Caption().size() - 2), " %");
    EXPECT_EQ(f.ComboEquipePerso.ListIndex(), 0);
    EXPECT_FALSE(f.LblNombrePersos.Visible());
    // The stored files selected again: the sprite in the race's folder for her sex, the first AI plan
    // for none stored; her portrait shown.
    EXPECT_EQ(f.FileApparence.Path().filename(), "Femme");
    EXPECT_EQ(f.FileApparence.FileName(), "ElfeFemme1.bmp");
    EXPECT_EQ(f.FileIA.ListIndex(), 0);
    EXPECT_TRUE(f.ImgApparence.AUneImage());

    ostra::forms::Choisir("FrmParam.LstPerso", 0);
    EXPECT_EQ(f.LblNom.Caption(), "Aldric");
    EXPECT_EQ(f.LblRace.Caption(), "Humain");
    EXPECT_EQ(f.LblSexe.Caption(), r.P().EtiquetteMasculin);
    EXPECT_EQ(f.FileApparence.Path().filename(), "Homme");
    EXPECT_EQ(f.FileApparence.FileName(), "HumainHomme1.bmp");
}

// The roster keeps its selection by character: a character file added to the folder during a game
// (Bran, between Aldric and Elwen) moves Elwen to the third row, and the screen built again after the
// game still has Aldric and Elwen chosen, Elwen focused and shown, Bran not chosen.
TEST(Roster, AFileAddedDuringAGameMovesTheSelectionToNoOtherCharacter) {
    Roster r;
    auto& f = r.F();
    ASSERT_EQ(f.LstPerso.ListCount(), 2);
    ostra::forms::Choisir("FrmParam.LstPerso", 1);
    f.LstPerso.SetSelected(0, true);
    ASSERT_EQ(f.LstPerso.ListIndex(), 1);
    ASSERT_TRUE(f.CmdCommencer.Enabled());
    LancementMoteur::Definir_MoteurJeu([&r] { r.d.Dossier().Ecrire("Sauvegardes/Personnages/Bran.ini", "[Personnage]\nRace=0\n"); });
    struct Remettre {
        ~Remettre() { LancementMoteur::Definir_MoteurJeu({}); }
    } remettre;
    ostra::forms::Clic("FrmParam.CmdCommencer");

    auto& apres = r.F();
    ASSERT_EQ(apres.LstPerso.ListCount(), 3);
    ASSERT_EQ(apres.LstPerso.List(1), "Bran");
    ASSERT_EQ(apres.LstPerso.List(2), "Elwen");
    EXPECT_EQ(apres.LstPerso.ListIndex(), 2);
    EXPECT_TRUE(apres.LstPerso.Selected(0));
    EXPECT_FALSE(apres.LstPerso.Selected(1));
    EXPECT_TRUE(apres.LstPerso.Selected(2));
    EXPECT_EQ(apres.LblNom.Caption(), "Elwen");
}

TEST(Roster, TheCharacteristicsFollowTheChosenView) {
    Roster r;
    auto& f = r.F();
    auto& mdi = *Formulaires::SiCharge<MDIFrmMain>();
    // Aldric's file: life 120, attack 300 and defence 150 of experience.
    mdi.AffichageCompetences = 2;
    ostra::forms::Choisir("FrmParam.LstPerso", 1);
    ostra::forms::Choisir("FrmParam.LstPerso", 0);
    EXPECT_EQ(f.LblVie.Caption(), "120");
    EXPECT_EQ(f.LblAttaque.Caption(), "15");
    EXPECT_EQ(f.LblDefense.Caption(), "7");  // 150 ÷ 20, rounded down
    mdi.AffichageCompetences = 1;
    ostra::forms::Choisir("FrmParam.LstPerso", 1);
    ostra::forms::Choisir("FrmParam.LstPerso", 0);
    const auto& perso = ostra::Etat().Persos(0);
    EXPECT_EQ(f.LblAttaque.Caption(), std::to_string(perso.NivAttaque + 1));
    EXPECT_EQ(f.LblVie.Caption(), std::to_string(perso.NivVie + 1));
    // Another view leaves the labels as they were.
    mdi.AffichageCompetences = 7;
    ostra::forms::Choisir("FrmParam.LstPerso", 1);
    EXPECT_EQ(f.LblNom.Caption(), "Elwen");
    EXPECT_EQ(f.LblAttaque.Caption(), std::to_string(perso.NivAttaque + 1));
}

TEST(Roster, TakingTheFocusedEntryOutOfTheSelectionKeepsTheDetails) {
    Roster r;
    auto& f = r.F();
    ostra::forms::Choisir("FrmParam.LstPerso", 1);
    auto& perso = ostra::Etat().Persos(0);
    perso.ExpVie = -1;  // would be read again from the file on a new display
    f.LstPerso.SetSelected(1, false);
    EXPECT_EQ(perso.ExpVie, -1);
    EXPECT_EQ(f.LblNom.Caption(), "Elwen");
}

TEST(Roster, AnUnreadableFileIsNamedAndLeftOut) {
    const std::string casse = "[Personnage]\nRace=99\n";
    Roster r([&](Demarrage& d) { d.Dossier().Ecrire("Sauvegardes/Personnages/Casse.ini", casse); });
    auto& f = r.F();
    ASSERT_EQ(f.LstPerso.ListCount(), 2);
    EXPECT_EQ(f.LstPerso.List(0), "Aldric");
    bool nomme = false;
    for (const auto& a : r.d.Dialogues().appels)
        nomme = nomme || a.texte.rfind("Le fichier de personnage Casse est invalide", 0) == 0;
    EXPECT_TRUE(nomme);
    EXPECT_EQ(r.d.Dossier().Lire("Sauvegardes/Personnages/Casse.ini"), casse);
}

// Whether the text begins with the first line of a file the game sealed: its first line, a space and
// the 16 lowercase hexadecimal digits of the check of the lines after it.
bool Scelle(const std::string& t) {
    const std::string debut = "; Ostravane - personnage ";
    if (t.rfind(debut, 0) != 0 || t.find('\n') != debut.size() + 16) return false;
    return t.find_first_not_of("0123456789abcdef", debut.size()) == debut.size() + 16;
}

// Elwen's file as the game writes it: chosen on the roster, then saved.
std::string ElwenEcritParLeJeu() {
    Roster r;
    ostra::forms::Choisir("FrmParam.LstPerso", 1);
    EXPECT_TRUE(ModSavPerso::Sauvegarder_Perso(ostra::Etat().Persos(ostra::Etat().NumeroPersoJoueur)));
    return r.d.Dossier().Lire("Sauvegardes/Personnages/Elwen.ini");
}

// A damaged character file: named by the game's message (with the key at fault, where one is) each
// time the roster is filled, left out of it, and never written over, neither by the periodic save
// nor by any other write of the game. A file re-encoded in Windows-1252, whole or an accented letter of
// one line (typed in an editor in Windows-1252), is no damage: it reads as the same character.
TEST(Roster, ADamagedFileIsNamedLeftOutAndNeverWrittenOver) {
    const std::string entier = ElwenEcritParLeJeu();
    ASSERT_TRUE(Scelle(entier)) << entier;
    ASSERT_EQ(entier.find("\n[Personnage]\n"), entier.find('\n')) << entier;
    const size_t apresRace = entier.find("\nRace=1\n") + 8;
    const size_t interface = entier.find("[Interface]");
    ASSERT_NE(interface, std::string::npos);
    std::string hasard;
    for (uint32_t x = 12345, k = 0; k < 600; ++k) hasard += static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    std::string utf16 = "\xFF\xFE";
    for (const char c : entier) utf16 += std::string{c, '\0'};
    std::string sansNombre = entier;
    sansNombre.replace(sansNombre.find("\nVie=60\n"), 9, "\nVie=soixante\n");
    const auto remplacer = [&entier](const std::string& avant, const std::string& apres) {
        std::string t = entier;
        const size_t pos = t.find(avant);
        EXPECT_NE(pos, std::string::npos) << avant;
        if (pos != std::string::npos) t.replace(pos, avant.size(), apres);
        return t;
    };
    // A line added after the last line the game writes: the file is whole, then written to.
    const std::string apresFin = "abîmé : la ligne " + std::to_string(std::count(entier.begin(), entier.end(), '\n') + 1) +
                                 " suit sa dernière ligne";
    struct Cas {
        const char* nom;
        std::string texte;  // the file's bytes; a folder when `dossier`
        bool dossier;
        const char* defaut;  // the message's second line, "" for a sound file
    };
    const Cas cas[] = {
        {"coupé après sa race", entier.substr(0, apresRace), false, "incomplet : sa dernière ligne manque"},
        {"coupé dans son interface", entier.substr(0, interface + 14), false, "incomplet : sa dernière ligne manque"},
        {"coupé dans sa dernière ligne", entier.substr(0, entier.size() - 5), false, "incomplet : sa dernière ligne manque"},
        {"une ligne après sa dernière", entier + "Vie=99\n", false, apresFin.c_str()},
        {"coupé dans sa première ligne", entier.substr(0, 10), false, "[Personnage] Race="},
        {"vide", "", false, "vide"},
        {"octets au hasard", hasard, false, "[Personnage] Race="},
        {"en UTF-16", utf16, false, "[Personnage] Race="},
        {"une valeur qui n'est pas un nombre", sansNombre, false, "[Personnage] Vie=soixante"},
        {"un dossier à sa place", "", true, "illisible"},
        {"fait main, coupé avant sa race", "[Personnage]\nSexe=Féminin\n", false, "[Personnage] Race="},
        {"entier", entier, false, ""},
        {"en Windows-1252", ostra::Encoder(entier, ostra::Encodage::Windows1252), false, ""},
        {"une lettre d'une clé en Windows-1252", remplacer("\nDéfense=", "\nD\xE9" "fense="), false, ""},
        {"une lettre d'une valeur en Windows-1252", remplacer("\nSexe=Féminin\n", "\nSexe=F\xE9minin\n"), false, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string fichier = "Sauvegardes/Personnages/Elwen.ini";
        Roster r([&c, &fichier](Demarrage& d) {
            if (!c.dossier) return d.Dossier().Ecrire(fichier, c.texte);
            std::filesystem::remove(d.Dossier().Racine() / fichier);
            d.Dossier().Ecrire(fichier + "/notes.txt", "x");
        });
        auto& liste = r.F().LstPerso;
        std::vector<std::string> messages;
        for (const auto& a : r.d.Dialogues().appels)
            if (a.texte.rfind("Le fichier de personnage", 0) == 0) messages.push_back(a.texte);
        if (*c.defaut == '\0') {
            ASSERT_EQ(liste.ListCount(), 2);
            EXPECT_EQ(liste.List(1), "Elwen");
            EXPECT_TRUE(messages.empty());
            ostra::forms::Choisir("FrmParam.LstPerso", 1);
            const auto& elwen = ostra::Etat().Persos(ostra::Etat().NumeroPersoJoueur);
            EXPECT_TRUE(elwen.Feminin);
            EXPECT_EQ(elwen.ExpDefense, 60);
            EXPECT_EQ(elwen.ExpAttaque, 90);
            continue;
        }
        ASSERT_EQ(liste.ListCount(), 1);
        EXPECT_EQ(liste.List(0), "Aldric");
        EXPECT_EQ(messages, std::vector<std::string>{std::string("Le fichier de personnage Elwen est invalide\n") + c.defaut});
        // The game's writes of that character leave it as it is: the periodic save of a game begun
        // with it, the team and the interface.
        auto& perso = ostra::Etat().Persos(ostra::Etat().NumeroPersoJoueur);
        perso.Nom = "Elwen";
        ModSavPerso::Sauvegarder_Periodiquement(perso, 80000.0, 0);
        ModSavPerso::Ecrire_Equipe("Elwen", 1);
        ModSavPerso::Initialiser_Interface(perso);
        if (c.dossier) {
            EXPECT_TRUE(std::filesystem::is_directory(r.d.Dossier().Racine() / fichier));
        } else {
            EXPECT_EQ(r.d.Dossier().Lire(fichier), c.texte);
        }
    }
}

// A damaged file is named once in a run, when the roster first meets it: the set-up screen built again
// after a game and the roster filled again after a creation say nothing more of it. Changed (damaged
// still), it is named once again.
TEST(Roster, ADamagedFileIsNamedOnceARunUntilItChanges) {
    const std::string fichier = "Sauvegardes/Personnages/Elwen.ini";
    const std::string casse = "[Personnage]\nRace=99\n";
    Roster r([&](Demarrage& d) { d.Dossier().Ecrire(fichier, casse); });
    const auto messages = [&r] {
        int n = 0;
        for (const auto& a : r.d.Dialogues().appels) n += a.texte.rfind("Le fichier de personnage Elwen est invalide", 0) == 0;
        return n;
    };
    ASSERT_EQ(messages(), 1);
    ASSERT_EQ(r.F().LstPerso.ListCount(), 1);

    // Three games, each ending on the set-up screen built again.
    int parties = 0;
    LancementMoteur::Definir_MoteurJeu([&parties] { ++parties; });
    struct Remettre {
        ~Remettre() { LancementMoteur::Definir_MoteurJeu({}); }
    } remettre;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        ostra::forms::Choisir("FrmParam.LstPerso", 0);
        ASSERT_TRUE(r.F().CmdCommencer.Enabled());
        ostra::forms::Clic("FrmParam.CmdCommencer");
        EXPECT_EQ(parties, k + 1);
        EXPECT_EQ(messages(), 1);
        EXPECT_EQ(r.F().LstPerso.ListCount(), 1);
    }

    // A new character: the roster is filled again.
    ostra::forms::Taper("FrmParam.TxtNomPerso", "Bran");
    ostra::forms::Choisir("FrmParam.LstRaces", 0);
    ostra::forms::Clic("FrmParam.CmdCreerPerso");
    ASSERT_EQ(r.F().LstPerso.ListCount(), 2);
    EXPECT_EQ(messages(), 1);

    // The file changed, still damaged: named again, once.
    r.d.Dossier().Ecrire(fichier, casse + "Sexe=Féminin\n");
    ostra::forms::Clic("FrmParam.CmdCommencer");
    EXPECT_EQ(messages(), 2);
    ostra::forms::Clic("FrmParam.CmdCommencer");
    EXPECT_EQ(messages(), 2);
    EXPECT_EQ(parties, 5);
    EXPECT_EQ(r.d.Dossier().Lire(fichier), casse + "Sexe=Féminin\n");
}

// The line (from 1) of `texte` that holds byte `pos`.
long LigneDe(const std::string& texte, size_t pos) {
    return 1 + static_cast<long>(std::count(texte.begin(), texte.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
}

// The key of the line of `texte` that holds byte `pos`.
std::string CleDe(const std::string& texte, size_t pos) {
    const size_t debut = texte.rfind('\n', pos - 1) + 1;
    return texte.substr(debut, texte.find('=', debut) - debut);
}

// Damage inside a file the game wrote (its two lines whole): a line that is not UTF-8 added among its
// lines, the header of its character section changed, any key of the character's save missing, a
// stretch taken out or zeroed. Each would read as a lesser character (0 where a key is lost, a masculine
// character for a sex misread, a new character of race 0 for a header changed) that the next save
// writes over the file. Each is named by the game's message and left out of the roster, and no write
// of the game touches it. A file written by hand, without the two lines, reads whole in UTF-8 and in
// Windows-1252 alike.
TEST(Roster, DamageInsideAFileTheGameWroteIsRefusedAndAHandWrittenFileReadsWhole) {
    const std::string entier = ElwenEcritParLeJeu();
    ASSERT_TRUE(Scelle(entier)) << entier;
    const std::string debut = entier.substr(0, entier.find('\n') + 1) + "[Personnage]\n";
    ASSERT_EQ(entier.rfind(debut, 0), 0u) << entier;
    const size_t finSection = entier.find("\n[", debut.size()) + 1;
    ASSERT_NE(finSection, 0u);
    const auto remplacer = [&entier](const std::string& avant, const std::string& apres) {
        std::string t = entier;
        const size_t pos = t.find(avant);
        EXPECT_NE(pos, std::string::npos) << avant;
        if (pos != std::string::npos) t.replace(pos, avant.size(), apres);
        return t;
    };
    const auto nonUtf8 = [&entier](const std::string& devant) {
        return "abîmé : sa ligne " + std::to_string(LigneDe(entier, entier.find(devant) + 1)) + " n'est pas en UTF-8";
    };
    struct Cas {
        std::string nom;
        std::string texte;
        std::string defaut;  // the message's second line
    };
    std::vector<Cas> cas = {
        // A comment typed in a Windows-1252 editor (an accented letter of a key or a value so typed
        // reads as it was: see the test above).
        {"un octet non UTF-8 dans un commentaire", remplacer("\n[Interface]\n", "\n; not\xE9\n[Interface]\n"),
         nonUtf8("\n[Interface]\n")},
        {"un octet non UTF-8 dans sa première ligne", remplacer("- personnage ", "\xAD personnage "), "abîmé : sa ligne 1 n'est pas en UTF-8"},
        {"sa première ligne changée", remplacer("- personnage ", "- persomnage "), "abîmé : sa première ligne a changé"},
        {"l'en-tête de la section changé", remplacer("[Personnage]", "[Personnagf]"), "sa section [Personnage] manque"},
        {"un octet de l'en-tête non UTF-8", remplacer("[Personnage]", "[Personnag\xE9]"), "sa section [Personnage] manque"},
        {"son sexe changé", remplacer("\nSexe=Féminin\n", "\nSexe=Fémjnin\n"), "[Personnage] Sexe=Fémjnin"},
        // A digit turned into another byte: the leading number would read (6 for 6O, 9 for 9x0).
        {"un chiffre devenu une lettre", remplacer("\nVie=60\n", "\nVie=6O\n"), "[Personnage] Vie=6O"},
        {"un chiffre devenu un signe", remplacer("\nAttaque=90\n", "\nAttaque=9x0\n"), "[Personnage] Attaque=9x0"},
        {"une lettre après un nombre", remplacer("\nCompétenceObjet2=0\n", "\nCompétenceObjet2=0C\n"),
         "[Personnage] CompétenceObjet2=0C"},
        // A digit turned into another digit, a digit of the seal changed: only the seal tells.
        {"un chiffre devenu un autre", remplacer("\nVie=60\n", "\nVie=61\n"), "abîmé : ses lignes ne répondent plus à sa première"},
        {"un chiffre de son sceau changé",
         entier.substr(0, entier.find('\n') - 1) + (entier[entier.find('\n') - 1] == '0' ? "1" : "0") +
             entier.substr(entier.find('\n')),
         "abîmé : ses lignes ne répondent plus à sa première"},
        // A key inserted before its own line: the first would read.
        {"une clé donnée deux fois", remplacer("\n[Personnage]\n", "\n[Personnage]\nAttaque=5\n"),
         "abîmé : la ligne " + std::to_string(LigneDe(entier, entier.find("\nAttaque=") + 1) + 1) + " donne encore la clé Attaque"},
    };
    // Each key of the character's save taken out in turn (the team is written on its own, when chosen).
    std::string cles;
    for (size_t ligne = debut.size(); ligne < finSection; ligne = entier.find('\n', ligne) + 1) {
        const std::string cle = CleDe(entier, ligne + 1);
        if (cle == "Equipe") continue;
        cles += cle + "\n";
        std::string t = entier;
        t.erase(ligne, entier.find('\n', ligne) + 1 - ligne);
        cas.push_back({"sans la clé " + cle, t, "[Personnage] " + cle + " manque"});
    }
    // Among them the appearance, the six characteristics, the four families of skills, the bestiary.
    for (const char* cle : {"\nSexe\n", "\nFichierApparenceBase2\n", "\nFichierIAScript\n", "\nDéfense\n",
                            "\nCompétenceSpéciale1\n", "\nCompétenceRessource1\n", "\nCompétenceService1\n",
                            "\nCompétenceObjet", "\nBestiaireMonstre"})
        EXPECT_NE(("\n" + cles).find(cle), std::string::npos) << cle << " parmi\n" << cles;
    // A stretch of the middle taken out, then zeroed, from inside a key to inside another: the first
    // key it reaches is lost.
    const size_t a = entier.find('\n', debut.size() + (finSection - debut.size()) / 3) + 4;
    const size_t b = entier.find('\n', debut.size() + (finSection - debut.size()) * 2 / 3) + 6;
    ASSERT_LT(entier.find('=', a - 3), entier.find('\n', a - 3));
    ASSERT_LT(a + 10, entier.find('=', a - 3));
    std::string sansMilieu = entier;
    sansMilieu.erase(a, b - a);
    cas.push_back({"une partie du milieu ôtée", sansMilieu, "[Personnage] " + CleDe(entier, a) + " manque"});
    std::string milieuZero = entier;
    std::fill(milieuZero.begin() + static_cast<std::ptrdiff_t>(a), milieuZero.begin() + static_cast<std::ptrdiff_t>(b), '\0');
    cas.push_back({"une partie du milieu mise à zéro", milieuZero,
                   "abîmé : un octet nul à la ligne " + std::to_string(LigneDe(entier, a))});

    const std::string fichier = "Sauvegardes/Personnages/Elwen.ini";
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Roster r([&c, &fichier](Demarrage& d) { d.Dossier().Ecrire(fichier, c.texte); });
        auto& liste = r.F().LstPerso;
        std::vector<std::string> messages;
        for (const auto& a : r.d.Dialogues().appels)
            if (a.texte.rfind("Le fichier de personnage", 0) == 0) messages.push_back(a.texte);
        EXPECT_EQ(liste.ListCount(), 1);
        EXPECT_EQ(liste.List(0), "Aldric");
        EXPECT_EQ(messages, std::vector<std::string>{"Le fichier de personnage Elwen est invalide\n" + c.defaut});
        // A game begun with her anyway: the periodic save, the end of game's save, the team and the
        // interface leave the file as it is.
        auto& perso = ostra::Etat().Persos(ostra::Etat().NumeroPersoJoueur);
        perso.Nom = "Elwen";
        ModSavPerso::Definir_SauvegardePeriodique(true);
        ModSavPerso::Parametres_SavPerso().DerniereSauvegardePeriodique.clear();
        ModSavPerso::Sauvegarder_Periodiquement(perso, 80000.0, 0);
        EXPECT_FALSE(ModSavPerso::Sauvegarder_Perso(perso));
        ModSavPerso::Ecrire_Equipe("Elwen", 1);
        ModSavPerso::Initialiser_Interface(perso);
        EXPECT_EQ(r.d.Dossier().Lire(fichier), c.texte);
    }

    // Written by hand, without the game's lines: every accented key is found, in UTF-8, in
    // Windows-1252, and in UTF-8 with one line in Windows-1252. The first save gives the file every key
    // and the game's lines.
    const std::string main =
        "; écrit à la main\n[Personnage]\nSexe=Féminin\nRace=1\nDéfense=150\nCompétenceSpéciale1=77\n"
        "CompétenceRessource2=33\nCompétenceService1=44\nEquipe=0\n";
    const std::string melange = main + "FichierIA=Strat\xE9gie\n";
    for (const std::string& texte : {main, ostra::Encoder(main, ostra::Encodage::Windows1252), melange}) {
        SCOPED_TRACE(testing::PrintToString(texte));
        Roster r([&texte, &fichier](Demarrage& d) { d.Dossier().Ecrire(fichier, texte); });
        auto& liste = r.F().LstPerso;
        ASSERT_EQ(liste.ListCount(), 2);
        EXPECT_EQ(liste.List(1), "Elwen");
        EXPECT_TRUE(r.d.Dialogues().appels.empty());
        ostra::forms::Choisir("FrmParam.LstPerso", 1);
        auto& perso = ostra::Etat().Persos(ostra::Etat().NumeroPersoJoueur);
        const auto verifier = [](const ClsJeuPerso& lu) {
            EXPECT_EQ(lu.Nom, "Elwen");
            EXPECT_EQ(lu.Race, 1);
            EXPECT_TRUE(lu.Feminin);
            EXPECT_EQ(lu.ExpDefense, 150);
            EXPECT_EQ(lu.Definir_ExpSpeciales(0), 77);
            EXPECT_EQ(lu.Definir_ExpRessources(1), 33);
            EXPECT_EQ(lu.Definir_ExpServices(0), 44);
        };
        verifier(perso);
        EXPECT_EQ(r.F().LblSexe.Caption(), r.P().EtiquetteFeminin);
        ModSavPerso::Definir_SauvegardePeriodique(true);
        ModSavPerso::Parametres_SavPerso().DerniereSauvegardePeriodique.clear();
        ModSavPerso::Sauvegarder_Periodiquement(perso, 80000.0, 0);
        const std::string sauve = r.d.Dossier().Lire(fichier);
        EXPECT_TRUE(Scelle(sauve)) << sauve;
        ostra::forms::Choisir("FrmParam.LstPerso", 0);
        ostra::forms::Choisir("FrmParam.LstPerso", 1);
        verifier(ostra::Etat().Persos(ostra::Etat().NumeroPersoJoueur));
    }
}

// After an update: the files the previous version wrote when the player changed Aldric's team, ticked
// Elwen's treasures and made a character with the wizard, byte for byte (with the game's two lines
// around the shipped files' keys). The roster lists all three without a message, and shows each.
TEST(Roster, TheFilesThePreviousVersionWroteAreListedAfterAnUpdate) {
    const auto ancien = [](const std::string& nom) {
        std::ifstream f(std::filesystem::path(OSTRA_PERSOS_ANCIENS) / nom, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    };
    Roster r([&](Demarrage& d) {
        d.Dossier().Ecrire("Sauvegardes/Personnages/Aldric.ini", ancien("AldricEquipe.ini"));
        d.Dossier().Ecrire("Sauvegardes/Personnages/Elwen.ini", ancien("ElwenTresors.ini"));
        d.Dossier().Ecrire("Sauvegardes/Personnages/Bertrand.ini", ancien("AssistantBertrand.ini"));
    });
    auto& f = r.F();
    for (const auto& a : r.d.Dialogues().appels) EXPECT_EQ(a.texte.find("invalide"), std::string::npos) << a.texte;
    ASSERT_EQ(f.LstPerso.ListCount(), 3);
    EXPECT_EQ(f.LstPerso.List(0), "Aldric");
    EXPECT_EQ(f.LstPerso.List(1), "Bertrand");
    EXPECT_EQ(f.LstPerso.List(2), "Elwen");
    ostra::forms::Choisir("FrmParam.LstPerso", 0);
    EXPECT_EQ(f.LblRace.Caption(), "Humain");
    EXPECT_EQ(f.ComboEquipePerso.ListIndex(), 2);
    ostra::forms::Choisir("FrmParam.LstPerso", 1);
    EXPECT_EQ(f.LblNom.Caption(), "Bertrand");
    EXPECT_EQ(f.LblRace.Caption(), "Elfe");
    ostra::forms::Choisir("FrmParam.LstPerso", 2);
    EXPECT_EQ(f.LblSexe.Caption(), r.P().EtiquetteFeminin);
}

// The number of a process that has ended (and been waited for).
pid_t ProcessusTermine() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    int statut = 0;
    ::waitpid(pid, &statut, 0);
    return pid;
}

// A write killed in the middle leaves its temporary file beside a character file or a settings file:
// reading them at start-up, when the roster is filled, takes away those of writers that are gone.
TEST(Roster, TheRosterClearsWhatWritersThatAreGoneLeftBehind) {
    const std::string mort = std::to_string(ProcessusTermine());
    const std::string vivant = std::to_string(::getpid());
    const std::vector<std::string> effaces = {"Sauvegardes/Personnages/Elwen.ini.tmp" + mort,
                                              "Sauvegardes/Personnages/Bran.ini.tmp" + mort,
                                              "Donnees/SavPerso.ini.tmp" + mort};
    const std::vector<std::string> gardes = {"Sauvegardes/Personnages/Elwen.ini.tmp" + vivant,
                                             "Sauvegardes/Personnages/Elwen.ini.tmp" + mort + ".txt",
                                             "Sauvegardes/Personnages/Elwen.ini.bak"};
    Roster r([&](Demarrage& d) {
        for (const auto& f : effaces) d.Dossier().Ecrire(f, "[Personnage]\nRace=0\n");
        for (const auto& f : gardes) d.Dossier().Ecrire(f, "[Personnage]\nRace=0\n");
    });
    ASSERT_EQ(r.F().LstPerso.ListCount(), 2);
    // Bran never had a file: the one the roster asks about is read anyway when a character is named.
    ClsJeuPerso& bran = ostra::Etat().Persos(0);
    EXPECT_TRUE(ModSavPerso::Charger_Perso("Bran", bran));
    for (const auto& f : effaces) EXPECT_FALSE(r.d.Dossier().Existe(f)) << f;
    for (const auto& f : gardes) EXPECT_TRUE(r.d.Dossier().Existe(f)) << f;
}

TEST(Roster, BackShowsTheStartMenuWithTheGameChoicesOfACharacter) {
    Roster r;
    ostra::forms::Clic("FrmParam.CmdRetour");
    auto& menu = *Formulaires::SiCharge<FrmChargement>();
    EXPECT_FALSE(r.F().Visible());
    EXPECT_TRUE(menu.Visible());
    EXPECT_TRUE(menu.Afficher);
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(menu.CmdChoix(i).Enabled()) << i;
}

TEST(Roster, WithoutCharactersOnlyCreationCanStart) {
    Roster r([](Demarrage& d) {
        std::filesystem::remove(d.Dossier().Racine() / "Sauvegardes" / "Personnages" / "Aldric.ini");
        std::filesystem::remove(d.Dossier().Racine() / "Sauvegardes" / "Personnages" / "Elwen.ini");
    });
    auto& f = r.F();
    EXPECT_EQ(f.LstPerso.ListCount(), 0);
    EXPECT_EQ(f.TabStripPersonnage.SelectedItem(), 1);
    EXPECT_FALSE(f.FrameChargerPersonnage.Visible());
    EXPECT_FALSE(f.CmdCommencer.Enabled());
    EXPECT_FALSE(f.OptionApparence(0).Enabled());
    ostra::forms::Clic("FrmParam.CmdRetour");
    auto& menu = *Formulaires::SiCharge<FrmChargement>();
    EXPECT_TRUE(menu.CmdChoix(0).Enabled());
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(menu.CmdChoix(i).Enabled()) << i;
}

}  // namespace

// The character menu's selections: every row; the best character of a measure, read from each file.
TEST(Roster, TheCharacterMenuSelectsEveryRowOrTheBest) {
    struct Cas {
        int aldric, elwen;  // kills in each file's bestiary
        int choisi;         // the row "Meilleur Tueur" selects, -1 for none
    };
    // More kills win; a tie keeps the earlier row; no kill selects nobody.
    for (const Cas c : {Cas{0, 3, 1}, Cas{4, 3, 0}, Cas{3, 3, 0}, Cas{0, 0, -1}}) {
        SCOPED_TRACE(std::to_string(c.aldric) + " / " + std::to_string(c.elwen));
        Roster r([&c](Demarrage& d) {
            for (auto [nom, tues] : {std::pair{"Aldric", c.aldric}, std::pair{"Elwen", c.elwen}}) {
                const std::string f = std::string("Sauvegardes/Personnages/") + nom + ".ini";
                std::string texte = d.Dossier().Lire(f);
                texte.insert(texte.find("Equipe=0") , "BestiaireMonstre1=" + std::to_string(tues) + "\n");
                d.Dossier().Ecrire(f, texte);
            }
        });
        auto& liste = r.F().LstPerso;
        ASSERT_EQ(liste.ListCount(), 2);
        ostra::forms::Choisir("FrmParam.LstPerso", 1);
        ostra::forms::Clic("MDIFrmMain.MenuPersonnageSelectionnerTous");
        EXPECT_TRUE(liste.Selected(0));
        EXPECT_TRUE(liste.Selected(1));
        EXPECT_EQ(liste.ListIndex(), 1);
        // Every row, the first one still current.
        ostra::forms::Choisir("FrmParam.LstPerso", 0);
        ostra::forms::Clic("MDIFrmMain.MenuPersonnageSelectionnerTous");
        EXPECT_TRUE(liste.Selected(0));
        EXPECT_TRUE(liste.Selected(1));
        EXPECT_EQ(liste.ListIndex(), 0);
        EXPECT_EQ(r.F().LblNom.Caption(), "Aldric");
        ostra::forms::Clic("MDIFrmMain.MenuPersonnageSelectionMeilleur(2)");
        for (int i = 0; i < 2; ++i) EXPECT_EQ(liste.Selected(i), i == c.choisi) << i;
        if (c.choisi >= 0) {
            EXPECT_EQ(r.F().LblNom.Caption(), liste.List(c.choisi));
            EXPECT_EQ(ostra::Etat().Persos(ostra::Etat().NumeroPersoJoueur).Nom, liste.List(c.choisi));
        }
    }
}

// A right button on the world list, the roster, its skill list or its AI files pops up the main
// window's menu for it, and leaves the list's selection as it was.
TEST(Roster, TheRightButtonPopsUpTheMenuOfEachList) {
    Roster r;
    auto& mdi = *Formulaires::SiCharge<MDIFrmMain>();
    r.F().Show();
    ostra::forms::Choisir("FrmParam.LstPerso", 1);
    struct Cas {
        const char* liste;
        const char* menu;
    };
    for (const Cas c : {Cas{"FrmParam.LstMonde", "MenuMonde"}, Cas{"FrmParam.LstPerso", "MenuPersonnage"},
                        Cas{"FrmParam.LstCompetences", "MenuPersonnageCompetences"},
                        Cas{"FrmParam.FileIA", "MenuOptions"}}) {
        SCOPED_TRACE(c.liste);
        auto& menu = mdi.Entree(c.menu);
        EXPECT_FALSE(menu.Surgi());
        ostra::forms::ClicDroit(c.liste);
        EXPECT_TRUE(menu.Surgi());
        menu.FermerSurgi();
    }
    auto& liste = r.F().LstPerso;
    EXPECT_EQ(liste.ListIndex(), 1);
    EXPECT_FALSE(liste.Selected(0));
    EXPECT_TRUE(liste.Selected(1));
}

// Each of the seven "Meilleur" entries picks the row whose file is best by its own measure. Both files
// are of one race; the later row (Elwen) is ahead on the entry's measure only, the earlier one (Aldric)
// on every other, so an entry that read another measure would pick Aldric. Identical files tie: the
// earlier row keeps the choice.
TEST(Roster, EachBestCharacterEntryPicksTheBestRowByItsOwnMeasure) {
    // What puts a file ahead on each measure: experience of the characteristics (levels of 20, 60,
    // 120 ... for life to morale; 400, 1,200 ... for attack; 250, 750 ... for defence), special skills,
    // kills. Elwen takes the large values, Aldric the small ones of every other measure.
    struct Mesure {
        const char* entree;
        std::vector<std::pair<const char*, const char*>> grand, petit;
    };
    const std::vector<Mesure> mesures = {
        {"Niveau", {{"Attaque", "84000"}, {"Défense", "52500"}}, {{"Attaque", "1200"}, {"Défense", "750"}}},
        {"Artisan", {{"CompétenceSpéciale1", "1100"}, {"CompétenceSpéciale2", "1100"}},
         {{"CompétenceSpéciale1", "200"}, {"CompétenceSpéciale2", "200"}}},
        {"Tueur", {{"BestiaireMonstre1", "5"}}, {{"BestiaireMonstre1", "2"}}},
        {"Vie", {{"Vie", "1100"}}, {{"Vie", "200"}}},
        {"Energie", {{"Energie", "1100"}}, {{"Energie", "200"}}},
        {"Magie", {{"Magie", "1100"}}, {{"Magie", "200"}}},
        {"Moral", {{"Moral", "1100"}}, {{"Moral", "200"}}},
    };
    // A file of race 0 with every characteristic's experience at 0, then the keys given.
    const auto fichier = [](const std::string& modele, const std::vector<std::pair<const char*, const char*>>& cles) {
        std::string texte = modele;
        for (const char* c : {"Vie", "Energie", "Magie", "Moral", "Attaque", "Défense"}) {
            const std::string debut = std::string("\n") + c + "=";
            const size_t k = texte.find(debut);
            texte.replace(k + debut.size(), texte.find('\n', k + 1) - k - debut.size(), "0");
        }
        for (const auto& [cle, valeur] : cles) {
            const std::string debut = std::string("\n") + cle + "=";
            const size_t k = texte.find(debut);
            if (k != std::string::npos) texte.replace(k + debut.size(), texte.find('\n', k + 1) - k - debut.size(), valeur);
            else texte.insert(texte.find("Equipe=0"), std::string(cle) + "=" + valeur + "\n");
        }
        return texte;
    };
    for (size_t i = 0; i < mesures.size(); ++i) {
        for (const bool egalite : {false, true}) {
            SCOPED_TRACE(std::string(mesures[i].entree) + (egalite ? " (tie)" : ""));
            std::vector<std::pair<const char*, const char*>> aldric, elwen = mesures[i].grand;
            for (size_t j = 0; j < mesures.size(); ++j)
                if (j != i) aldric.insert(aldric.end(), mesures[j].petit.begin(), mesures[j].petit.end());
            if (egalite) aldric = elwen;
            Roster r([&](Demarrage& d) {
                const std::string modele = d.Dossier().Lire("Sauvegardes/Personnages/Aldric.ini");
                d.Dossier().Ecrire("Sauvegardes/Personnages/Aldric.ini", fichier(modele, aldric));
                d.Dossier().Ecrire("Sauvegardes/Personnages/Elwen.ini", fichier(modele, elwen));
            });
            auto& liste = r.F().LstPerso;
            ASSERT_EQ(liste.ListCount(), 2);
            ASSERT_EQ(liste.List(1), "Elwen");
            ostra::forms::Choisir("FrmParam.LstPerso", 0);
            ostra::forms::Clic("MDIFrmMain.MenuPersonnageSelectionMeilleur(" + std::to_string(i) + ")");
            const int choisi = egalite ? 0 : 1;
            for (int k = 0; k < 2; ++k) EXPECT_EQ(liste.Selected(k), k == choisi) << k;
            EXPECT_EQ(r.F().LblNom.Caption(), liste.List(choisi));
        }
    }
}
