// The character file: every key written and read back, the forms of values, invalid files, starting
// treasures, the team and deletion.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "FichiersPerso.h"
#include "config/ClsJeuParam.h"
#include "characters/ClsJeuPerso.h"

namespace {

constexpr int16_t kHumain = 0;
constexpr int16_t kElfe = 1;

struct FichierPerso : testing::Test, FichiersPerso {};

// A character with a distinct value in every key of the character section.
std::unique_ptr<ClsJeuPerso> Garni(FichiersPerso& f) {
    auto p = f.Neuf();
    p->Changer_Race_Personnage(kElfe, f.P(), false);
    p->Nom = "Testeuse";
    p->Feminin = true;
    p->ChoisirApparence = true;
    p->FichierApparence = "ElfeFemme2.bmp";
    p->Definir_FichierApparenceBase(0, "ElfeCorpsF3.bmp");
    p->Definir_FichierApparenceBase(1, "ElfeTeteF2.bmp");
    p->ChoisirIA = true;
    p->FichierIA = "Marchand.ia";
    p->ChoisirIAScript = true;
    p->FichierIAScript = "Ruse.vbs";
    p->Attitude = 3;
    p->Formation = 4;
    p->ExpVie = 12.5;
    p->ExpEnergie = 250;
    p->ExpMagie = 0.1 + 0.2;
    p->ExpMoral = 7;
    p->ExpAttaque = 1234.75;
    p->ExpDefense = 3;
    for (int16_t k = 0; k < p->Nombre_CompetencesSpeciales(); ++k) p->Definir_ExpSpeciales(k, 10 + k);
    for (int16_t k = 0; k < p->Nombre_CompetencesRessources(); ++k) p->Definir_ExpRessources(k, 100.5 + k);
    for (int16_t k = 0; k < p->Nombre_CompetencesServices(); ++k) p->Definir_ExpServices(k, 200 + k);
    for (int16_t k = 0; k < p->Nombre_CompetencesObjets(); ++k) p->Definir_ExpObjets(k, 300 + k);
    for (int16_t k = 0; k < p->Nombre_de_lignes_du_bestiaire(); ++k) p->Definir_Bestiaire(k, 1000 + k);
    return p;
}

TEST_F(FichierPerso, EveryKeyComesBackAsItWasWritten) {
    auto ecrit = Garni(*this);
    ASSERT_GT(ecrit->Nombre_CompetencesSpeciales(), 0);
    ASSERT_GT(ecrit->Nombre_CompetencesObjets(), 0);
    ASSERT_TRUE(ModSavPerso::Sauvegarder_Perso(*ecrit));

    auto lu = Neuf();
    ASSERT_TRUE(ModSavPerso::Charger_Perso("Testeuse", *lu));
    EXPECT_EQ(lu->Nom, "Testeuse");
    EXPECT_EQ(lu->Race, kElfe);
    EXPECT_TRUE(lu->Feminin);
    EXPECT_TRUE(lu->ChoisirApparence);
    EXPECT_EQ(lu->FichierApparence, "ElfeFemme2.bmp");
    ASSERT_EQ(lu->Nombre_ApparenceBase(), 2);
    EXPECT_EQ(lu->Definir_FichierApparenceBase(0), "ElfeCorpsF3.bmp");
    EXPECT_EQ(lu->Definir_FichierApparenceBase(1), "ElfeTeteF2.bmp");
    EXPECT_TRUE(lu->ChoisirIA);
    EXPECT_EQ(lu->FichierIA, "Marchand.ia");
    EXPECT_TRUE(lu->ChoisirIAScript);
    EXPECT_EQ(lu->FichierIAScript, "Ruse.vbs");
    EXPECT_EQ(lu->Attitude, 3);
    EXPECT_EQ(lu->Formation, 4);
    EXPECT_EQ(lu->ExpVie, 12.5);
    EXPECT_EQ(lu->ExpEnergie, 250);
    EXPECT_NEAR(lu->ExpMagie, 0.3, 1e-15);
    EXPECT_EQ(lu->ExpMoral, 7);
    EXPECT_EQ(lu->ExpAttaque, 1234.75);
    EXPECT_EQ(lu->ExpDefense, 3);
    for (int16_t k = 0; k < ecrit->Nombre_CompetencesSpeciales(); ++k) EXPECT_EQ(lu->Definir_ExpSpeciales(k), 10 + k);
    for (int16_t k = 0; k < ecrit->Nombre_CompetencesRessources(); ++k) EXPECT_EQ(lu->Definir_ExpRessources(k), 100.5 + k);
    for (int16_t k = 0; k < ecrit->Nombre_CompetencesServices(); ++k) EXPECT_EQ(lu->Definir_ExpServices(k), 200 + k);
    for (int16_t k = 0; k < ecrit->Nombre_CompetencesObjets(); ++k) EXPECT_EQ(lu->Definir_ExpObjets(k), 300 + k);
    for (int16_t k = 0; k < ecrit->Nombre_de_lignes_du_bestiaire(); ++k) EXPECT_EQ(lu->Definir_Bestiaire(k), 1000 + k);
    // Levels are derived again from the experience.
    EXPECT_GT(lu->Niveau(), 1.0);
    EXPECT_EQ(lu->NumeroFief, 0);  // no team written by the save
}

TEST_F(FichierPerso, TheSectionIsWrittenInOrderWithPointsAndWithoutTheTeam) {
    ASSERT_TRUE(ModSavPerso::Sauvegarder_Perso(*Garni(*this)));
    const std::string t = Lire("Testeuse");
    // Its first line is sealed with the check of the lines after it.
    EXPECT_TRUE(PremiereLigneScellee(t)) << t;
    EXPECT_EQ(ApresPremiereLigne(t).rfind("[Personnage]\nSexe=Féminin\nRace=1\nApparence=1\nFichierApparence=ElfeFemme2.bmp\n"
                      "FichierApparenceBase1=ElfeCorpsF3.bmp\nFichierApparenceBase2=ElfeTeteF2.bmp\nIA=1\n"
                      "FichierIA=Marchand.ia\nChoisirIAScript=1\nFichierIAScript=Ruse.vbs\nAttitude=3\nFormation=4\n"
                      "Vie=12.5\nEnergie=250\nMagie=0.3\nMoral=7\nAttaque=1234.75\nDéfense=3\nCompétenceSpéciale1=10\n",
                      0),
              0u)
        << t;
    EXPECT_EQ(t.find("Equipe"), std::string::npos);
    // The file ends with the game's last line: what tells a whole file from one cut short.
    EXPECT_EQ(t.substr(t.size() - 33), "\n; Ostravane - fin du personnage\n") << t;
    // Object skills and the bestiary are keyed by their numbers in the rules.
    EXPECT_NE(t.find("\nCompétenceObjet" + std::to_string(P().CompetenceObjet_Numero(0)) + "=300\n"), std::string::npos);
    EXPECT_NE(t.find("\nBestiaireMonstre" + std::to_string(P().Race_IndiceBestiaire(1)) + "=1001\n"), std::string::npos);
}

// Saves one after the other, of characters with more keys and fewer (an elf drawn in two layers, then
// a wolf, with other names): each file holds its own character's keys only, and a save made again
// writes the same bytes.
TEST_F(FichierPerso, EachSaveWritesItsOwnKeysWhateverTheSaveBefore) {
    constexpr int16_t kLoup = 4;
    auto elfe = Garni(*this);
    ASSERT_TRUE(ModSavPerso::Sauvegarder_Perso(*elfe));
    const std::string premier = Lire("Testeuse");
    auto autre = Neuf();
    autre->Changer_Race_Personnage(kLoup, P(), false);
    autre->Nom = "Loup";
    autre->Feminin = false;
    autre->ChoisirApparence = false;
    autre->FichierApparence = "L.bmp";
    ASSERT_EQ(autre->Nombre_ApparenceBase(), 1);
    ASSERT_TRUE(ModSavPerso::Sauvegarder_Perso(*autre));
    const std::string t = Lire("Loup");
    EXPECT_TRUE(PremiereLigneScellee(t)) << t;
    EXPECT_EQ(ApresPremiereLigne(t).rfind("[Personnage]\nSexe=Masculin\nRace=4\nApparence=0\nFichierApparence=L.bmp\n"
                      "FichierApparenceBase1=\nIA=0\nFichierIA=\n",
                      0),
              0u)
        << t;
    EXPECT_EQ(t.find("FichierApparenceBase2"), std::string::npos) << t;
    EXPECT_EQ(t.find("Elfe"), std::string::npos) << t;
    // The first line, the header, ten keys, six characteristics, one layer, then the skills and the
    // bestiary, and the last line.
    const auto lignes = static_cast<int>(std::count(t.begin(), t.end(), '\n'));
    EXPECT_EQ(lignes, 1 + 1 + 10 + 6 + 1 + 1 + autre->Nombre_CompetencesSpeciales() + autre->Nombre_CompetencesRessources() +
                          autre->Nombre_CompetencesServices() + autre->Nombre_CompetencesObjets() +
                          autre->Nombre_de_lignes_du_bestiaire());
    auto lu = Neuf();
    ASSERT_TRUE(ModSavPerso::Charger_Perso("Loup", *lu));
    for (int16_t k = 0; k < autre->Nombre_de_lignes_du_bestiaire(); ++k) EXPECT_EQ(lu->Definir_Bestiaire(k), 0) << k;
    for (int16_t k = 0; k < autre->Nombre_CompetencesObjets(); ++k) EXPECT_EQ(lu->Definir_ExpObjets(k), 0) << k;
    std::filesystem::remove(m.Dossier().Racine() / "Sauvegardes" / "Personnages" / "Testeuse.ini");
    ASSERT_TRUE(ModSavPerso::Sauvegarder_Perso(*elfe));
    EXPECT_EQ(Lire("Testeuse"), premier);
}

TEST_F(FichierPerso, ASaveKeepsTheOtherSectionsAndLeavesNoTemporaryFile) {
    Ecrire("Testeuse", "[Personnage]\nRace=0\nEquipe=4\n[Interface]\nCompetencesTri=2\n[Talents]\nTresor1=1\n");
    ASSERT_TRUE(ModSavPerso::Sauvegarder_Perso(*Garni(*this)));
    const std::string t = Lire("Testeuse");
    EXPECT_NE(t.find("Equipe=4\n"), std::string::npos);
    EXPECT_NE(t.find("[Interface]\nCompetencesTri=2\n[Talents]\nTresor1=1\n"), std::string::npos);
    EXPECT_EQ(ModSavPerso::Lire_Equipe("Testeuse"), 4);
    for (const auto& e : std::filesystem::directory_iterator(m.Dossier().Racine() / "Sauvegardes" / "Personnages"))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST_F(FichierPerso, ValuesAreReadTheWayTheFileWritesThem) {
    struct Cas {
        const char* ligne;
        bool ClsJeuPerso::*champ;
        bool attendu;
    };
    const Cas cas[] = {
        {"Sexe=Féminin", &ClsJeuPerso::Feminin, true},
        {"Sexe=féminin", &ClsJeuPerso::Feminin, false},  // the word must match, case included
        {"Sexe=Masculin", &ClsJeuPerso::Feminin, false},
        {"Apparence=1", &ClsJeuPerso::ChoisirApparence, true},
        {"Apparence=2", &ClsJeuPerso::ChoisirApparence, false},
        {"IA=1", &ClsJeuPerso::ChoisirIA, true},
        {"IA=2", &ClsJeuPerso::ChoisirIA, false},
        {"ChoisirIAScript=2", &ClsJeuPerso::ChoisirIAScript, true},
        {"ChoisirIAScript=0", &ClsJeuPerso::ChoisirIAScript, false},
    };
    for (const auto& c : cas) {
        Ecrire("Lu", std::string("[Personnage]\nRace=0\n") + c.ligne + "\n");
        auto p = Neuf();
        ASSERT_TRUE(ModSavPerso::Charger_Perso("Lu", *p)) << c.ligne;
        EXPECT_EQ((*p).*c.champ, c.attendu) << c.ligne;
    }
    // Only the point is a decimal separator.
    Ecrire("Lu", "[Personnage]\nRace=0\nVie=12,5\nEnergie=12.5\n");
    auto p = Neuf();
    ASSERT_TRUE(ModSavPerso::Charger_Perso("Lu", *p));
    EXPECT_EQ(p->ExpVie, 12);
    EXPECT_EQ(p->ExpEnergie, 12.5);
}

TEST_F(FichierPerso, AMissingFileGivesAPlainCharacterOfTheFirstRace) {
    auto p = Neuf();
    p->Feminin = true;
    ASSERT_TRUE(ModSavPerso::Charger_Perso("Personne", *p));
    EXPECT_EQ(p->Nom, "Personne");
    EXPECT_EQ(p->Race, kHumain);
    EXPECT_FALSE(p->Feminin);
    EXPECT_EQ(p->NumeroFief, 0);
    EXPECT_FALSE(p->ChoisirApparence);
    EXPECT_FALSE(p->ChoisirIA);
    EXPECT_EQ(p->ExpVie, 0);
    EXPECT_EQ(p->Definir_Bestiaire(0), 0);
    EXPECT_FALSE(m.Dossier().Existe(Fichier("Personne")));
    EXPECT_TRUE(dialogues->appels.empty());
}

TEST_F(FichierPerso, OnlyTheLayersOfTheRaceAreRead) {
    Ecrire("Lu", "[Personnage]\nRace=0\nFichierApparenceBase1=a.bmp\nFichierApparenceBase2=b.bmp\nFichierApparenceBase3=c.bmp\n");
    auto p = Neuf();
    ASSERT_TRUE(ModSavPerso::Charger_Perso("Lu", *p));
    ASSERT_EQ(p->Nombre_ApparenceBase(), 2);
    EXPECT_EQ(p->Definir_FichierApparenceBase(1), "b.bmp");
}

TEST_F(FichierPerso, AGaugeKeepsItsShareOfTheMaximum) {
    Ecrire("Lu", "[Personnage]\nRace=0\nVie=5000\n");
    auto p = Neuf();
    const double avant = p->Definir_MaxVie();
    p->Vie = avant / 4;
    ASSERT_TRUE(ModSavPerso::Charger_Perso("Lu", *p));
    EXPECT_GT(p->Definir_MaxVie(), avant);
    EXPECT_NEAR(p->Vie / p->Definir_MaxVie(), 0.25, 1e-6);
}

TEST_F(FichierPerso, AnInvalidFileIsReportedByKeyAndChangesNothing) {
    struct Cas {
        const char* ligne;
        const char* cle;
    };
    const Cas cas[] = {
        {"Attitude=40000", "Attitude"},
        {"Formation=-32769", "Formation"},
        {"Race=99", "Race"},
        {"Race=-1", "Race"},
        {"Race=70000", "Race"},
        {"Equipe=3000000000", "Equipe"},
        {"BestiaireMonstre1=2147483648", "BestiaireMonstre1"},
        {"Vie=1e400", "Vie"},
        {"CompétenceSpéciale1=-1e999", "CompétenceSpéciale1"},
        // A number key that is there holds a number.
        {"Vie=soixante", "Vie"},
        {"Race=", "Race"},
        {"Equipe=x3", "Equipe"},
        {"Apparence=oui", "Apparence"},
        {"BestiaireMonstre1=-", "BestiaireMonstre1"},
        {"Magie=.", "Magie"},
    };
    for (const auto& c : cas) {
        // The first occurrence of a key counts: the faulty line comes first.
        const std::string texte = std::string("[Personnage]\n") + c.ligne + "\nRace=1\nVie=10\n";
        Ecrire("Abime", texte);
        dialogues->appels.clear();
        auto p = Neuf();
        p->Nom = "Avant";
        p->ExpVie = 3;
        EXPECT_FALSE(ModSavPerso::Charger_Perso("Abime", *p)) << c.ligne;
        EXPECT_EQ(p->Nom, "Avant") << c.ligne;
        EXPECT_EQ(p->ExpVie, 3) << c.ligne;
        ASSERT_EQ(dialogues->appels.size(), 1u) << c.ligne;
        const std::string& message = dialogues->appels[0].texte;
        EXPECT_EQ(message.rfind("Le fichier de personnage Abime est invalide", 0), 0u) << message;
        EXPECT_NE(message.find(std::string(c.cle) + "="), std::string::npos) << message;
        EXPECT_EQ(Lire("Abime"), texte) << c.ligne;
        EXPECT_FALSE(ModSavPerso::Perso_Valide("Abime")) << c.ligne;
        EXPECT_EQ(dialogues->appels.size(), 1u) << c.ligne;
        // Named once a run: the same bytes again say nothing more, the file changed is named again.
        EXPECT_FALSE(ModSavPerso::Perso_Valide("Abime", true)) << c.ligne;
        EXPECT_EQ(dialogues->appels.size(), 1u) << c.ligne;
        Ecrire("Abime", texte + "; changé\n");
        EXPECT_FALSE(ModSavPerso::Perso_Valide("Abime", true)) << c.ligne;
        EXPECT_EQ(dialogues->appels.size(), 2u) << c.ligne;
    }
    // The edges of the fields still read.
    Ecrire("Juste", "[Personnage]\nRace=1\nAttitude=32767\nFormation=-32768\nEquipe=-2147483648\n");
    auto p = Neuf();
    EXPECT_TRUE(ModSavPerso::Charger_Perso("Juste", *p));
    EXPECT_EQ(p->NumeroFief, INT32_MIN);
    EXPECT_TRUE(ModSavPerso::Perso_Valide("Juste"));
}

// A file the game wrote (its three sections), cut after any byte: every cut is refused by name, and
// no save of the game writes over it. Only the last line break may go.
TEST_F(FichierPerso, EveryCutOfAFileTheGameWroteIsRefusedAndKept) {
    auto ecrit = Garni(*this);
    ASSERT_TRUE(ModSavPerso::Sauvegarder_Perso(*ecrit));
    ModSavPerso::Ecrire_Equipe("Testeuse", 2);
    std::vector<bool> talents(static_cast<size_t>(P().Race_NombreObjets(kElfe)), true);
    ASSERT_FALSE(talents.empty());
    ModSavPerso::Ecrire_Talents(*ecrit, talents);
    const std::string entier = Lire("Testeuse");
    ASSERT_NE(entier.find("\n[Talents]\n"), std::string::npos) << entier;
    const size_t race = entier.find("Race=1\n") + 7;
    for (size_t n = 0; n + 1 < entier.size(); ++n) {
        const std::string coupe = entier.substr(0, n);
        Ecrire("Testeuse", coupe);
        dialogues->appels.clear();
        auto p = Neuf();
        ASSERT_FALSE(ModSavPerso::Charger_Perso("Testeuse", *p)) << n << " octets, la race en " << race;
        ASSERT_EQ(dialogues->appels.size(), 1u) << n;
        EXPECT_EQ(dialogues->appels[0].texte.rfind("Le fichier de personnage Testeuse est invalide\n", 0), 0u) << n;
        EXPECT_FALSE(ModSavPerso::Perso_Valide("Testeuse")) << n;
        // The periodic save, the team, the starting treasures and the interface leave it as it is.
        EXPECT_FALSE(ModSavPerso::Sauvegarder_Perso(*ecrit)) << n;
        ModSavPerso::Ecrire_Equipe("Testeuse", 3);
        ModSavPerso::Ecrire_Talents(*ecrit, talents);
        ASSERT_EQ(Lire("Testeuse"), coupe) << n;
    }
    // Whole, with or without its last line break, or with blank lines after it, it reads.
    for (const std::string& texte : {entier, entier.substr(0, entier.size() - 1), entier + "\n  \n"}) {
        Ecrire("Testeuse", texte);
        auto p = Neuf();
        EXPECT_TRUE(ModSavPerso::Charger_Perso("Testeuse", *p));
        EXPECT_EQ(p->ExpAttaque, 1234.75);
        EXPECT_EQ(p->NumeroFief, 2);
    }
    Ecrire("Testeuse", entier.substr(0, entier.size() - 1));
    EXPECT_TRUE(ModSavPerso::Sauvegarder_Perso(*ecrit));
    EXPECT_EQ(Lire("Testeuse"), entier);
}

// The save writes every key its reading asks for, so that the game never writes a file it then takes
// for damaged: a character with fewer appearance layers than its race (as a network message may give
// it) is written with the race's layers, the missing ones empty.
TEST_F(FichierPerso, ACharacterWithFewerLayersThanItsRaceReadsBack) {
    auto p = Garni(*this);
    ASSERT_EQ(P().Race_DefinirNombreCategoriesApparences(kElfe), 2);
    p->Nombre_ApparenceBase(1);
    ASSERT_TRUE(ModSavPerso::Sauvegarder_Perso(*p));
    const std::string t = Lire("Testeuse");
    EXPECT_NE(t.find("\nFichierApparenceBase1=ElfeCorpsF3.bmp\nFichierApparenceBase2=\n"), std::string::npos) << t;
    auto lu = Neuf();
    ASSERT_TRUE(ModSavPerso::Charger_Perso("Testeuse", *lu));
    EXPECT_EQ(lu->Definir_FichierApparenceBase(0), "ElfeCorpsF3.bmp");
    EXPECT_EQ(lu->ExpAttaque, 1234.75);
    EXPECT_TRUE(dialogues->appels.empty());
}

// A file without the game's first line (written before it, or by hand) reads as it always did where
// it names its race, whatever follows; without its race, or unreadable as a whole, it is refused. The
// first save of a sound one gives it the game's lines.
TEST_F(FichierPerso, AFileWithoutTheGamesLinesMustNameItsRace) {
    struct Cas {
        std::string texte;
        bool valide;
        const char* message;  // the second line of the message of a refused file
    };
    const Cas cas[] = {
        {"[Personnage]\nSexe=Féminin\nRace=1\n", true, ""},
        {"[Personnage]\nRace=1\nVie=12", true, ""},
        {"; notes\n[Interface]\nCompetencesTri=2\n[Personnage]\nRace=1\n", true, ""},
        {"[Personnage]\nSexe=Féminin\n", false, "[Personnage] Race="},
        {"[Personnage]\nSexe=Féminin\nRac", false, "[Personnage] Race="},
        {"[Interface]\nRace=1\n", false, "[Personnage] Race="},
        {"Race=1\n", false, "[Personnage] Race="},
        {"", false, "vide"},
        {" \n\t\n\n", false, "vide"},
        {"; Ostravane - personnage\n[Personnage]\nRace=1\n", false, "incomplet : sa dernière ligne manque"},
        // The game's lines without a seal: the previous version put them around any file it wrote
        // into, its team, treasures and interface included. It reads as it always did.
        {"; Ostravane - personnage\n[Personnage]\nRace=1\n; Ostravane - fin du personnage\n", true, ""},
        {"; Ostravane - personnage\n[Personnage]\nRace=1\nVie=12x\n; Ostravane - fin du personnage\n", true, ""},
        // Its lines in UTF-16: nothing of it reads.
        {std::string("\xFF\xFE[\0P\0e\0r\0s\0o\0n\0n\0a\0g\0e\0]\0\n\0R\0a\0c\0e\0=\0" "1\0\n\0", 42), false,
         "[Personnage] Race="},
        // In Windows-1252, it reads.
        {"[Personnage]\nSexe=F\xE9minin\nRace=1\n", true, ""},
        // A NUL byte on a line the save keeps (a comment, an unknown key): it reads, and the file the
        // save then writes reads too.
        {std::string("; note\0 gardée\n[Personnage]\nRace=1\nCle=a\0b\n", 44), true, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::PrintToString(c.texte));
        Ecrire("Main", c.texte);
        dialogues->appels.clear();
        auto p = Neuf();
        EXPECT_EQ(ModSavPerso::Charger_Perso("Main", *p), c.valide);
        if (c.valide) {
            EXPECT_EQ(p->Race, kElfe);
            EXPECT_TRUE(dialogues->appels.empty());
            ASSERT_TRUE(ModSavPerso::Sauvegarder_Perso(*p));
            const std::string t = Lire("Main");
            EXPECT_TRUE(PremiereLigneScellee(t)) << t;
            // What the game wrote reads, as the same character.
            auto relu = Neuf();
            EXPECT_TRUE(ModSavPerso::Charger_Perso("Main", *relu));
            EXPECT_EQ(relu->Race, kElfe);
            EXPECT_EQ(relu->Feminin, p->Feminin);
            EXPECT_TRUE(dialogues->appels.empty());
            EXPECT_EQ(t.substr(t.size() - 33), "\n; Ostravane - fin du personnage\n") << t;
        } else {
            ASSERT_EQ(dialogues->appels.size(), 1u);
            EXPECT_EQ(dialogues->appels[0].texte, std::string("Le fichier de personnage Main est invalide\n") + c.message);
            p->Nom = "Main";
            EXPECT_FALSE(ModSavPerso::Sauvegarder_Perso(*p));
            EXPECT_EQ(Lire("Main"), c.texte);
        }
    }
}

// Texts the reading would change if they were written bare (blanks at an end, quotes around them) are
// written so that they read back as they were; the file reads back whole.
TEST_F(FichierPerso, TextsReadBackAsTheyWereWritten) {
    const std::string textes[] = {" deux blancs ", "\"entre guillemets\"", "'apostrophes'", "\"", "a\"b\"", "\tx"};
    for (const std::string& texte : textes) {
        SCOPED_TRACE(texte);
        auto p = Garni(*this);
        p->FichierApparence = texte;
        p->FichierIAScript = texte;
        ASSERT_TRUE(ModSavPerso::Sauvegarder_Perso(*p));
        auto lu = Neuf();
        ASSERT_TRUE(ModSavPerso::Charger_Perso("Testeuse", *lu));
        EXPECT_EQ(lu->FichierApparence, texte);
        EXPECT_EQ(lu->FichierIAScript, texte);
        EXPECT_EQ(lu->ExpAttaque, 1234.75);
    }
    EXPECT_TRUE(dialogues->appels.empty());
}

// A folder where the file should be is refused by name, and nothing is written into its place.
TEST_F(FichierPerso, AFolderInPlaceOfTheFileIsRefused) {
    m.Dossier().Ecrire(Fichier("Dossier") + "/dedans.txt", "x");
    ClsFicINI::ViderCache();
    auto p = Neuf();
    EXPECT_FALSE(ModSavPerso::Charger_Perso("Dossier", *p));
    ASSERT_EQ(dialogues->appels.size(), 1u);
    EXPECT_EQ(dialogues->appels[0].texte, "Le fichier de personnage Dossier est invalide\nillisible");
    p->Nom = "Dossier";
    EXPECT_FALSE(ModSavPerso::Sauvegarder_Perso(*p));
    EXPECT_TRUE(std::filesystem::is_directory(m.Dossier().Racine() / Fichier("Dossier")));
}

TEST_F(FichierPerso, ACharacterWithoutANameIsNotWritten) {
    auto p = Neuf();
    p->Nom.clear();
    EXPECT_FALSE(ModSavPerso::Sauvegarder_Perso(*p));
    EXPECT_FALSE(m.Dossier().Existe(Fichier("")));
}

// The team is written into the character's file, framed as the file was; it makes no file of its own
// (a file of the team alone would be a character without its race).
TEST_F(FichierPerso, TheTeamIsReadAndWrittenOnItsOwn) {
    ModSavPerso::Ecrire_Equipe("Equipier", 3);
    EXPECT_FALSE(m.Dossier().Existe(Fichier("Equipier")));
    auto equipier = Neuf();
    equipier->Nom = "Equipier";
    ASSERT_TRUE(ModSavPerso::Sauvegarder_Perso(*equipier));
    const std::string sans = Lire("Equipier");
    ModSavPerso::Ecrire_Equipe("Equipier", 3);
    const std::string avec = Lire("Equipier");
    // Sealed anew over the lines it now holds.
    EXPECT_TRUE(PremiereLigneScellee(avec)) << avec;
    EXPECT_NE(avec.substr(0, avec.find('\n')), sans.substr(0, sans.find('\n')));
    const std::string_view reste = ApresPremiereLigne(sans);
    EXPECT_EQ(ApresPremiereLigne(avec), std::string(reste.substr(0, reste.size() - 32)) + "Equipe=3\n; Ostravane - fin du personnage\n");
    EXPECT_EQ(ModSavPerso::Lire_Equipe("Equipier"), 3);
    auto p = Neuf();
    ASSERT_TRUE(ModSavPerso::Charger_Perso("Equipier", *p));
    EXPECT_EQ(p->NumeroFief, 3);
    // A file written by hand keeps its form: no game's lines come around its few keys.
    Ecrire("Equipier", "[Personnage]\nRace=1\n");
    ModSavPerso::Ecrire_Equipe("Equipier", 2);
    EXPECT_EQ(Lire("Equipier"), "[Personnage]\nRace=1\nEquipe=2\n");
    ASSERT_TRUE(ModSavPerso::Charger_Perso("Equipier", *p));
    EXPECT_EQ(p->NumeroFief, 2);
    Ecrire("Equipier", "[Personnage]\nEquipe=1e10\n");
    EXPECT_EQ(ModSavPerso::Lire_Equipe("Equipier"), 0);
    EXPECT_EQ(dialogues->appels.size(), 1u);
}

// Talents are used up as soon as they are received in the default data; here they are kept.
void TalentsGardes(DossierTest& d) {
    std::string objets = d.Lire("Donnees/Parametres_Objets.ini");
    for (auto pos = objets.find("\nUtilisationAutomatique=1"); pos != std::string::npos;
         pos = objets.find("\nUtilisationAutomatique=1", pos))
        objets.replace(pos, 25, "\nUtilisationAutomatique=0");
    d.Ecrire("Donnees/Parametres_Objets.ini", objets);
}

struct Talents : testing::Test, FichiersPerso {
    Talents() : FichiersPerso(TalentsGardes) {}
};

TEST_F(Talents, AreHandedOutOnlyWhenChosenAndNotOwned) {
    auto p = Neuf();
    p->Changer_Race_Personnage(kElfe, P(), true);
    p->Nom = "Tresoriere";
    const int16_t n = P().Race_NombreObjets(kElfe);
    const int16_t k = n - 1;
    const int16_t talent = P().Race_Objet(kElfe, k);
    ASSERT_EQ(p->Objet_NombreType(talent), 0);

    std::vector<bool> choix(static_cast<size_t>(n), false);
    choix[static_cast<size_t>(k)] = true;
    // Chosen for a character that has no file: nothing is written.
    ModSavPerso::Ecrire_Talents(*p, choix);
    EXPECT_FALSE(m.Dossier().Existe(Fichier("Tresoriere")));
    EXPECT_FALSE(choix[static_cast<size_t>(k)]);
    ASSERT_TRUE(ModSavPerso::Sauvegarder_Perso(*p));
    choix.assign(static_cast<size_t>(n), false);
    choix[static_cast<size_t>(k)] = true;
    ModSavPerso::Ecrire_Talents(*p, choix);
    ASSERT_EQ(choix.size(), static_cast<size_t>(n) + 1);
    EXPECT_TRUE(choix[static_cast<size_t>(k)]);
    EXPECT_FALSE(choix[static_cast<size_t>(n)]);
    const std::string cle = "Tresor" + std::to_string(k + 1);
    EXPECT_NE(Lire("Tresoriere").find("\n" + cle + "=1\n"), std::string::npos);

    ModSavPerso::Appliquer_Talents(*p);
    EXPECT_EQ(p->Objet_NombreType(talent), 1);
    ModSavPerso::Appliquer_Talents(*p);  // owned already: not a second time
    EXPECT_EQ(p->Objet_NombreType(talent), 1);

    // "2" shows as chosen on the roster but is not handed out.
    Ecrire("Tresoriere", "[Talents]\n" + cle + "=2\n");
    std::vector<bool> lus;
    ModSavPerso::Lire_Talents(*p, lus);
    EXPECT_TRUE(lus[static_cast<size_t>(k)]);
    auto q = Neuf();
    q->Changer_Race_Personnage(kElfe, P(), true);
    q->Nom = "Tresoriere";
    ModSavPerso::Appliquer_Talents(*q);
    EXPECT_EQ(q->Objet_NombreType(talent), 0);
}

TEST_F(FichierPerso, DeletingRemovesTheFileThenThePortrait) {
    Ecrire("Parti", "[Personnage]\nRace=0\n");
    m.Dossier().Ecrire("Sauvegardes/Personnages/Parti.bmp", "BM");
    EXPECT_TRUE(ModSavPerso::Supprimer_Perso("Parti"));
    EXPECT_FALSE(m.Dossier().Existe(Fichier("Parti")));
    EXPECT_FALSE(m.Dossier().Existe("Sauvegardes/Personnages/Parti.bmp"));
    // Without its file, the portrait stays.
    m.Dossier().Ecrire("Sauvegardes/Personnages/Reste.bmp", "BM");
    EXPECT_FALSE(ModSavPerso::Supprimer_Perso("Reste"));
    EXPECT_TRUE(m.Dossier().Existe("Sauvegardes/Personnages/Reste.bmp"));
}

TEST_F(FichierPerso, TheShippedCharactersReadWithoutFault) {
    EXPECT_EQ(ModSavPerso::Lister_Persos(), (std::vector<std::string>{"Aldric", "Elwen"}));
    auto aldric = Neuf();
    ASSERT_TRUE(ModSavPerso::Charger_Perso("Aldric", *aldric));
    EXPECT_EQ(aldric->Race, kHumain);
    EXPECT_FALSE(aldric->Feminin);
    auto elwen = Neuf();
    ASSERT_TRUE(ModSavPerso::Charger_Perso("Elwen", *elwen));
    EXPECT_EQ(elwen->Race, kElfe);
    EXPECT_TRUE(elwen->Feminin);
    EXPECT_TRUE(m.Dossier().Existe("Sauvegardes/Personnages/Aldric.bmp"));
    EXPECT_TRUE(m.Dossier().Existe("Sauvegardes/Personnages/Elwen.bmp"));
    EXPECT_TRUE(dialogues->appels.empty());
}

}  // namespace
