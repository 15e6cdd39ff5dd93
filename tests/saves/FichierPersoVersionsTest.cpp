// Character files of other versions of the game: the exact bytes the previous version wrote (its team,
// treasures and interface writes put the game's two lines around a file written by hand) read whole,
// and a file the game sealed before a table of the rules grew reads, the new key taking its default.
// A file in UTF-8 but for one byte (typed in an editor in Windows-1252) loses no key, even on that
// byte's own line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "FichiersPerso.h"
#include "base/Encodage.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "characters/ClsJeuPerso.h"

namespace {

std::string Ancien(const std::string& nom) {
    std::ifstream f(std::filesystem::path(OSTRA_PERSOS_ANCIENS) / nom, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

struct Attendu {
    const char* fichier;  // in persos_anciens
    const char* nom;      // the character, named by its file
    // What the file holds, copied by hand from it.
    int16_t race;
    bool feminin;
    int32_t equipe;
    const char* apparence;
    const char* couches[2];
    bool ia;
    const char* fichierIA;
    double exp[6];  // Vie, Energie, Magie, Moral, Attaque, Défense
    std::vector<bool> tresors;  // the talents section, one switch per talent object, then the one left false
};

struct AncienneVersion : testing::Test, FichiersPerso {};

// Aldric after a team change on the roster, Elwen after her treasures tab, a character the wizard made:
// each file as the previous version wrote it, byte for byte. Each reads, whole, without a message;
// each is then saved, sealed, and reads back the same.
TEST_F(AncienneVersion, TheFilesItWroteReadWhole) {
    const Attendu cas[] = {
        {"AldricEquipe.ini", "Aldric", 0, false, 2, "HumainHomme1.bmp", {"HumainCorpsM1.bmp", "HumainTeteM1.bmp"}, false, "",
         {120, 60, 0, 40, 300, 150}, {false, false, false}},
        {"ElwenTresors.ini", "Elwen", 1, true, 0, "ElfeFemme1.bmp", {"ElfeCorpsF1.bmp", "ElfeTeteF1.bmp"}, false, "",
         {60, 120, 250, 80, 90, 60}, {true, false, false, false}},
        {"AssistantBertrand.ini", "Bertrand", 1, true, 0, "", {"ElfeCorpsF1.bmp", "ElfeTeteF3.bmp"}, true, "_Defaut",
         {0, 0, 0, 0, 0, 0}, {true, false, false, false}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier);
        const std::string octets = Ancien(c.fichier);
        ASSERT_FALSE(octets.empty());
        ASSERT_EQ(octets.rfind("; Ostravane - personnage\n", 0), 0u);
        Ecrire(c.nom, octets);
        dialogues->appels.clear();
        const auto verifier = [&c](const ClsJeuPerso& p) {
            EXPECT_EQ(p.Nom, c.nom);
            EXPECT_EQ(p.Race, c.race);
            EXPECT_EQ(p.Feminin, c.feminin);
            EXPECT_EQ(p.NumeroFief, c.equipe);
            EXPECT_EQ(p.FichierApparence, c.apparence);
            ASSERT_EQ(p.Nombre_ApparenceBase(), 2);
            EXPECT_EQ(p.Definir_FichierApparenceBase(0), c.couches[0]);
            EXPECT_EQ(p.Definir_FichierApparenceBase(1), c.couches[1]);
            EXPECT_EQ(p.ChoisirIA, c.ia);
            EXPECT_EQ(p.FichierIA, c.fichierIA);
            const double exp[6] = {p.ExpVie, p.ExpEnergie, p.ExpMagie, p.ExpMoral, p.ExpAttaque, p.ExpDefense};
            for (int i = 0; i < 6; ++i) EXPECT_EQ(exp[i], c.exp[i]) << i;
            for (int16_t k = 0; k < p.Nombre_CompetencesSpeciales(); ++k) EXPECT_EQ(p.Definir_ExpSpeciales(k), 0) << k;
            for (int16_t k = 0; k < p.Nombre_de_lignes_du_bestiaire(); ++k) EXPECT_EQ(p.Definir_Bestiaire(k), 0) << k;
            std::vector<bool> tresors;
            ModSavPerso::Lire_Talents(p, tresors);
            EXPECT_EQ(tresors, c.tresors);
        };
        EXPECT_TRUE(ModSavPerso::Perso_Valide(c.nom, true));
        auto p = Neuf();
        ASSERT_TRUE(ModSavPerso::Charger_Perso(c.nom, *p));
        verifier(*p);
        EXPECT_EQ(ModSavPerso::Lire_Equipe(c.nom), c.equipe);
        EXPECT_TRUE(dialogues->appels.empty());
        // Read without a fault, it may be written: the team on its own keeps its form, then the save
        // seals it; it reads back the same either way, its other sections kept.
        ModSavPerso::Ecrire_Equipe(c.nom, 3);
        const std::string equipe = Lire(c.nom);
        EXPECT_EQ(equipe.rfind("; Ostravane - personnage\n[Personnage]\n", 0), 0u) << equipe;
        EXPECT_NE(equipe.find("\nEquipe=3\n"), std::string::npos) << equipe;
        auto autreEquipe = Neuf();
        ASSERT_TRUE(ModSavPerso::Charger_Perso(c.nom, *autreEquipe));
        EXPECT_EQ(autreEquipe->NumeroFief, 3);
        ModSavPerso::Ecrire_Equipe(c.nom, static_cast<int16_t>(c.equipe));
        ASSERT_TRUE(ModSavPerso::Sauvegarder_Perso(*p));
        const std::string sauve = Lire(c.nom);
        EXPECT_TRUE(PremiereLigneScellee(sauve)) << sauve;
        EXPECT_NE(sauve.find("\n[Interface]\nAutoBatimentService=1\nCompetencesTri=2\n"), std::string::npos) << sauve;
        auto relu = Neuf();
        ASSERT_TRUE(ModSavPerso::Charger_Perso(c.nom, *relu));
        verifier(*relu);
        EXPECT_TRUE(dialogues->appels.empty());
        std::filesystem::remove(m.Dossier().Racine() / Fichier(c.nom));
    }
}

// The interface section as the head-up display's reader writes it for a new character (two keys), so
// that the interface write runs through the character files' own path.
struct InterfaceEssai : ModSavPerso::LecteurInterface {
    void Charger(ClsFicINI&, ClsJeuPerso&, ClsInterface&) override {}
    void Sauvegarder(ClsFicINI&, const ClsJeuPerso&, const ClsInterface&) override {}
    void Initialiser(ClsFicINI& f, const ClsJeuPerso&) override {
        f.Parametres({{"AutoBatimentService", "1"}, {"CompetencesTri", "1"}});
    }
};

// What is asked of a mixed file: the fields its keys give, as written in it by hand.
struct Melange {
    std::string nom;
    std::string octets;
    bool feminin;
    const char* fichierIA;
    double exp[6];  // Vie, Energie, Magie, Moral, Attaque, Défense
    double speciale1, ressource2, service1, objet1;
    int32_t equipe;
    std::string garde;  // bytes of a line no write touches, kept as they are
};

// Each line holding an "é" of a file, that letter alone turned into the Windows-1252 byte: one file per
// line.
std::vector<std::string> UnOctetTourne(const std::string& octets) {
    std::vector<std::string> fichiers;
    for (size_t debut = 0; debut < octets.size();) {
        const size_t fin = std::min(octets.find('\n', debut), octets.size());
        const size_t e = octets.find("é", debut);
        if (e < fin) fichiers.push_back(octets.substr(0, e) + "\xE9" + octets.substr(e + 2));
        debut = fin + 1;
    }
    return fichiers;
}

// A file in UTF-8 but for one byte that is not (an "é" typed in an editor in Windows-1252): the whole
// file read as Windows-1252 lost every accented key (Défense, the skills) and misread the sex, and the
// next save sealed those zeros. Written by hand with the byte in a value, or a previous version's file
// with any one of its "é" turned: every key reads, the team, treasure and interface writes leave what
// the file reads as it was and the lines they do not write as they were, and the save seals the same
// character.
TEST_F(AncienneVersion, AFileInUtf8ButForOneByteLosesNoKey) {
    ModSavPerso::Installer_LecteurInterface(std::make_unique<InterfaceEssai>());
    std::vector<Melange> cas = {
        {"Main",
         "; écrit à la main\n[Personnage]\nSexe=Féminin\nRace=1\nFichierIA=Strat\xE9gie\nDéfense=150\n"
         "CompétenceSpéciale1=77\nCompétenceRessource2=33\nCompétenceService1=44\nCompétenceObjet1=12\n",
         true, "Stratégie", {0, 0, 0, 0, 0, 150}, 77, 33, 44, 12, 0, "\nFichierIA=Strat\xE9gie\n"},
        // The byte on the line the team write rewrites.
        {"Equipier",
         "[Personnage]\nSexe=Féminin\nRace=1\nDéfense=15\nCompétenceObjet1=3\nEquipe=2 ; \xE9quipe bleue\n",
         true, "", {0, 0, 0, 0, 0, 15}, 0, 0, 0, 3, 2, "\nSexe=Féminin\n"},
    };
    const std::vector<std::string> elwen = UnOctetTourne(Ancien("ElwenTresors.ini"));
    ASSERT_EQ(elwen.size(), 2u);  // Sexe, Défense
    for (const std::string& octets : elwen) {
        // The line turned: no write touches it.
        const size_t tourne = octets.find('\xE9');
        const size_t debut = octets.rfind('\n', tourne);
        const std::string ligne = octets.substr(debut, octets.find('\n', tourne) + 1 - debut);
        cas.push_back({"Elwen", octets, true, "", {60, 120, 250, 80, 90, 60}, 0, 0, 0, 0, 0, ligne});
    }
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::PrintToString(c.octets));
        Ecrire(c.nom, c.octets);
        dialogues->appels.clear();
        const auto verifier = [&c](const ClsJeuPerso& p) {
            EXPECT_EQ(p.Race, 1);
            EXPECT_EQ(p.Feminin, c.feminin);
            EXPECT_EQ(p.FichierIA, c.fichierIA);
            const double exp[6] = {p.ExpVie, p.ExpEnergie, p.ExpMagie, p.ExpMoral, p.ExpAttaque, p.ExpDefense};
            for (int i = 0; i < 6; ++i) EXPECT_EQ(exp[i], c.exp[i]) << i;
            EXPECT_EQ(p.Definir_ExpSpeciales(0), c.speciale1);
            EXPECT_EQ(p.Definir_ExpRessources(1), c.ressource2);
            EXPECT_EQ(p.Definir_ExpServices(0), c.service1);
            EXPECT_EQ(p.Definir_ExpObjets(0), c.objet1);
        };
        auto p = Neuf();
        ASSERT_TRUE(ModSavPerso::Charger_Perso(c.nom, *p));
        EXPECT_TRUE(dialogues->appels.empty());
        verifier(*p);
        EXPECT_EQ(p->NumeroFief, c.equipe);
        p->Nom = c.nom;
        std::vector<bool> tresors;
        ModSavPerso::Lire_Talents(*p, tresors);
        ASSERT_GE(tresors.size(), 2u);
        const std::vector<bool> choisis = {!tresors[0], true};
        struct Ecriture {
            const char* nom;
            std::function<void()> faire;
        };
        const Ecriture ecritures[] = {
            {"l'équipe", [&c] { ModSavPerso::Ecrire_Equipe(c.nom, 3); }},
            {"les trésors", [&p, &choisis] {
                 std::vector<bool> t = choisis;
                 ModSavPerso::Ecrire_Talents(*p, t);
             }},
            {"l'interface", [&p] { ModSavPerso::Initialiser_Interface(*p); }},
        };
        for (const auto& e : ecritures) {
            SCOPED_TRACE(e.nom);
            e.faire();
            const std::string ecrit = Lire(c.nom);
            EXPECT_NE(ecrit.find(c.garde), std::string::npos) << ecrit;
            auto lu = Neuf();
            ASSERT_TRUE(ModSavPerso::Charger_Perso(c.nom, *lu));
            verifier(*lu);
            EXPECT_EQ(lu->NumeroFief, 3);
        }
        std::vector<bool> lus;
        ModSavPerso::Lire_Talents(*p, lus);
        EXPECT_EQ(lus[0], choisis[0]);
        EXPECT_TRUE(lus[1]);
        EXPECT_NE(Lire(c.nom).find("\nAutoBatimentService=1\nCompetencesTri=1"), std::string::npos) << Lire(c.nom);
        // The save seals the same character, which reads back.
        ASSERT_TRUE(ModSavPerso::Sauvegarder_Perso(*p));
        const std::string sauve = Lire(c.nom);
        EXPECT_TRUE(PremiereLigneScellee(sauve)) << sauve;
        auto relu = Neuf();
        ASSERT_TRUE(ModSavPerso::Charger_Perso(c.nom, *relu));
        verifier(*relu);
        EXPECT_TRUE(dialogues->appels.empty());
        std::filesystem::remove(m.Dossier().Racine() / Fichier(c.nom));
    }
}

// A line of a file in UTF-8 that also holds a byte that is not UTF-8 (an editor in Windows-1252 typed
// on it): its accented key, in UTF-8, still matches and its value reads. The whole line read as
// Windows-1252 made "é" of "Défense" or "Compétence" read "Ã©" (the key read 0) and "Féminin" followed
// by that byte read a man; the next save sealed the loss. The team write leaves the line's bytes as
// they were; the save writes the key anew and the character reads back the same.
TEST_F(AncienneVersion, AStrayByteOnTheLineOfAnAccentedKeyLosesNotThatKey) {
    // A file in UTF-8 written by hand, its accented keys in UTF-8.
    const std::string debut = "; écrit à la main\n[Personnage]\n";
    const std::string fin = "Race=1\nCompétenceSpéciale1=5\n";
    struct Cas {
        const char* nom;
        std::string ligne;  // its key in UTF-8, the stray bytes in Windows-1252
        double defense;     // what it reads: the defence experience, the second object skill, the sex
        double objet2;
        bool feminin;
    };
    const Cas cas[] = {
        {"Défense suivie d'une espace insécable", "Défense=77\xA0", 77, 0, false},
        {"CompétenceObjet2 et un commentaire en Windows-1252", "CompétenceObjet2=301 ; r\xE9vis\xE9", 0, 301, false},
        {"Féminin suivi d'une espace insécable", "Sexe=Féminin\xA0", 0, 0, true},
        {"Féminin suivi d'une apostrophe", "Sexe=Féminin\x92", 0, 0, true},
        {"Féminin et un commentaire en Windows-1252", "Sexe=Féminin ; modifi\xE9", 0, 0, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string octets = debut + c.ligne + "\n" + fin;
        ASSERT_FALSE(ostra::EstUtf8Valide(octets));
        Ecrire("Melee", octets);
        dialogues->appels.clear();
        const auto verifier = [&c](const ClsJeuPerso& p) {
            EXPECT_EQ(p.Race, 1);
            EXPECT_EQ(p.ExpDefense, c.defense);
            EXPECT_EQ(p.Definir_ExpObjets(1), c.objet2);
            EXPECT_EQ(p.Feminin, c.feminin);
            EXPECT_EQ(p.Definir_ExpSpeciales(0), 5);
        };
        auto p = Neuf();
        ASSERT_TRUE(ModSavPerso::Charger_Perso("Melee", *p));
        verifier(*p);
        // The team written: the line keeps its bytes, the character what it reads.
        ModSavPerso::Ecrire_Equipe("Melee", 2);
        EXPECT_NE(Lire("Melee").find("\n" + c.ligne + "\n"), std::string::npos) << Lire("Melee");
        auto equipe = Neuf();
        ASSERT_TRUE(ModSavPerso::Charger_Perso("Melee", *equipe));
        verifier(*equipe);
        // The save seals what was read; it reads back the same.
        p->Nom = "Melee";
        ASSERT_TRUE(ModSavPerso::Sauvegarder_Perso(*p));
        EXPECT_TRUE(PremiereLigneScellee(Lire("Melee"))) << Lire("Melee");
        auto relu = Neuf();
        ASSERT_TRUE(ModSavPerso::Charger_Perso("Melee", *relu));
        verifier(*relu);
        EXPECT_TRUE(dialogues->appels.empty());
        std::filesystem::remove(m.Dossier().Racine() / Fichier("Melee"));
    }
}

// Builds before the reading line by line read a file that was not wholly UTF-8 wholly as Windows-1252
// and sealed it over that reading; a line of it may be UTF-8 by chance ("Ã©" in Windows-1252 is the
// UTF-8 of "é"). Such a file (here a sealed file re-encoded whole, which is what those builds kept and
// sealed) reads as it was sealed: not refused, and the text as written. Its writes seal it again.
TEST_F(AncienneVersion, AFileSealedWholeInWindows1252ReadsAsItWasSealed) {
    auto p = Neuf();
    p->Changer_Race_Personnage(1, P(), false);
    p->Nom = "Ines";
    p->Feminin = true;
    p->FichierIA = "Ã©tude";
    p->ExpDefense = 75;
    ASSERT_TRUE(ModSavPerso::Sauvegarder_Perso(*p));
    const std::string octets = ostra::Encoder(Lire("Ines"), ostra::Encodage::Windows1252);
    ASSERT_NE(octets.find("\nFichierIA=\xC3\xA9tude\n"), std::string::npos) << octets;
    ASSERT_NE(octets.find("\nD\xE9" "fense=75\n"), std::string::npos) << octets;
    Ecrire("Ines", octets);
    dialogues->appels.clear();
    for (const char* etape : {"lu", "après l'équipe", "après la sauvegarde"}) {
        SCOPED_TRACE(etape);
        auto lu = Neuf();
        ASSERT_TRUE(ModSavPerso::Charger_Perso("Ines", *lu));
        EXPECT_TRUE(dialogues->appels.empty());
        EXPECT_EQ(lu->FichierIA, "Ã©tude");
        EXPECT_TRUE(lu->Feminin);
        EXPECT_EQ(lu->ExpDefense, 75);
        if (std::string_view(etape) == "lu") {
            ModSavPerso::Ecrire_Equipe("Ines", 2);
        } else if (std::string_view(etape) == "après l'équipe") {
            ASSERT_TRUE(ModSavPerso::Sauvegarder_Perso(*lu));
        }
    }
    EXPECT_TRUE(PremiereLigneScellee(Lire("Ines")));
}

// The FNV-1a check over 64 bits of lines `debut` up to the one before `fin`, each followed by a line
// feed, in 16 lowercase hexadecimal digits: how the game seals a character file.
std::string Controle(const std::vector<std::string>& lignes, size_t debut, size_t fin) {
    uint64_t h = 0xcbf29ce484222325ULL;
    for (size_t i = debut; i < fin; ++i) {
        for (const char c : lignes[i] + "\n") {
            h ^= static_cast<unsigned char>(c);
            h *= 0x100000001b3ULL;
        }
    }
    char t[17];
    std::snprintf(t, sizeof t, "%016llx", static_cast<unsigned long long>(h));
    return t;
}
// The check a seal over `texte` would carry: its lines after the first, up to the one before its last.
std::string ControleDe(const std::string& texte) {
    std::vector<std::string> lignes;
    for (size_t debut = 0; debut < texte.size();) {
        const size_t fin = std::min(texte.find('\n', debut), texte.size());
        lignes.push_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return Controle(lignes, 1, lignes.empty() ? 0 : lignes.size() - 1);
}

// Only the game's own seal has a file read wholly as Windows-1252 where its check says it was sealed
// so. A file written by hand whose first line merely ends with a space and 16 hexadecimal digits reads
// line by line whatever they are: before, a treasure write whose new lines made those digits match the
// whole file read as Windows-1252 turned its UTF-8 lines into "Ã©" (a woman read as a man, "Défense"
// lost), and the next save sealed it. Each file here is built so: its digits are the check of the file
// the write leaves, read wholly as Windows-1252.
TEST_F(AncienneVersion, AFirstLineThatOnlyLooksLikeASealChangesNoReading) {
    const std::string corps = "[Personnage]\nSexe=Féminin\nRace=1\nDéfense=40\nFichierIA=Strat\xE9gie\nEquipe=1\n"
                              "[Talents]\nTresor1=1\nTresor2=0\nTresor3=1\n";
    const auto verifier = [](const ClsJeuPerso& p) {
        EXPECT_EQ(p.Race, 1);
        EXPECT_TRUE(p.Feminin);
        EXPECT_EQ(p.ExpDefense, 40);
        EXPECT_EQ(p.FichierIA, "Stratégie");
    };
    for (const std::string debut : {"; écrit à la main", "; Ostravane - personnage v2", "Ostravane - personnage",
                                    "; Ostravane - personnage "}) {
        SCOPED_TRACE(debut);
        const std::string zeros(16, '0');
        // The file the write leaves, with the digits still to be found.
        Ecrire("Main", debut + " " + zeros + "\n" + corps);
        auto p = Neuf();
        ASSERT_TRUE(ModSavPerso::Charger_Perso("Main", *p));
        verifier(*p);
        p->Nom = "Main";
        std::vector<bool> tresors;
        ModSavPerso::Lire_Talents(*p, tresors);
        std::vector<bool> inverses(tresors.size());
        for (size_t k = 0; k < tresors.size(); ++k) inverses[k] = !tresors[k];
        std::vector<bool> t = inverses;
        ModSavPerso::Ecrire_Talents(*p, t);
        const std::string apres = Lire("Main");
        ASSERT_EQ(apres.rfind(debut + " " + zeros + "\n", 0), 0u) << apres;
        const std::string chiffres = ControleDe(ostra::Cp1252VersUtf8(apres));
        ASSERT_NE(chiffres, ControleDe(apres));
        // The file before the write, its first line carrying those digits.
        const std::string avant = debut + " " + chiffres + "\n" + corps;
        ASSERT_NE(ControleDe(ostra::Cp1252VersUtf8(avant)), chiffres);
        Ecrire("Main", avant);
        dialogues->appels.clear();
        auto lu = Neuf();
        ASSERT_TRUE(ModSavPerso::Charger_Perso("Main", *lu));
        verifier(*lu);
        lu->Nom = "Main";
        t = inverses;
        ModSavPerso::Ecrire_Talents(*lu, t);
        ASSERT_EQ(Lire("Main"), debut + " " + chiffres + "\n" + apres.substr(apres.find('\n') + 1));
        auto relu = Neuf();
        ASSERT_TRUE(ModSavPerso::Charger_Perso("Main", *relu));
        verifier(*relu);
        // The save seals what was read.
        relu->Nom = "Main";
        ASSERT_TRUE(ModSavPerso::Sauvegarder_Perso(*relu));
        auto sauve = Neuf();
        ASSERT_TRUE(ModSavPerso::Charger_Perso("Main", *sauve));
        verifier(*sauve);
        EXPECT_TRUE(dialogues->appels.empty());
        std::filesystem::remove(m.Dossier().Racine() / Fichier("Main"));
    }
}

// The rules' special skills grown from four to five.
void CinqCompetencesSpeciales(DossierTest& d) {
    const std::string chemin = "Donnees/Francais/Competences_Speciales.ini";
    std::string t = d.Lire(chemin);
    const std::string avant = "NombreCompetencesSpeciales=4\n";
    t.replace(t.find(avant), avant.size(), "NombreCompetencesSpeciales=5\n");
    t += "CompetencesSpeciales5=Pistage\n";
    d.Ecrire(chemin, t);
}

// A file the game wrote and sealed before a table of the rules grew by one key (a fifth special skill):
// it reads, every key it holds as written and the new one at 0; the next save adds the key.
TEST(TableAgrandie, AFileWrittenBeforeATableGrewReadsWithTheNewKeyAtItsDefault) {
    std::string octets;
    {
        FichiersPerso avant;
        ASSERT_EQ(avant.P().NombreCompetencesSpeciales, 4);
        auto p = avant.Neuf();
        p->Changer_Race_Personnage(1, avant.P(), false);
        p->Nom = "Ancienne";
        p->Feminin = true;
        p->ExpAttaque = 1234.75;
        for (int16_t k = 0; k < 4; ++k) p->Definir_ExpSpeciales(k, 10 + k);
        for (int16_t k = 0; k < p->Nombre_CompetencesObjets(); ++k) p->Definir_ExpObjets(k, 300 + k);
        for (int16_t k = 0; k < p->Nombre_de_lignes_du_bestiaire(); ++k) p->Definir_Bestiaire(k, 1000 + k);
        ASSERT_TRUE(ModSavPerso::Sauvegarder_Perso(*p));
        octets = avant.Lire("Ancienne");
    }
    ASSERT_TRUE(PremiereLigneScellee(octets)) << octets;
    ASSERT_EQ(octets.find("CompétenceSpéciale5"), std::string::npos);

    FichiersPerso apres(CinqCompetencesSpeciales);
    ASSERT_EQ(apres.P().NombreCompetencesSpeciales, 5);
    apres.Ecrire("Ancienne", octets);
    EXPECT_TRUE(ModSavPerso::Perso_Valide("Ancienne", true));
    auto lu = apres.Neuf();
    ASSERT_TRUE(ModSavPerso::Charger_Perso("Ancienne", *lu));
    EXPECT_TRUE(apres.dialogues->appels.empty());
    EXPECT_EQ(lu->Race, 1);
    EXPECT_TRUE(lu->Feminin);
    EXPECT_EQ(lu->ExpAttaque, 1234.75);
    ASSERT_EQ(lu->Nombre_CompetencesSpeciales(), 5);
    for (int16_t k = 0; k < 4; ++k) EXPECT_EQ(lu->Definir_ExpSpeciales(k), 10 + k) << k;
    EXPECT_EQ(lu->Definir_ExpSpeciales(4), 0);
    for (int16_t k = 0; k < lu->Nombre_CompetencesObjets(); ++k) EXPECT_EQ(lu->Definir_ExpObjets(k), 300 + k) << k;
    for (int16_t k = 0; k < lu->Nombre_de_lignes_du_bestiaire(); ++k) EXPECT_EQ(lu->Definir_Bestiaire(k), 1000 + k) << k;
    // Its file unchanged by the reading; the next save writes the new key.
    EXPECT_EQ(apres.Lire("Ancienne"), octets);
    lu->Definir_ExpSpeciales(4, 55);
    ASSERT_TRUE(ModSavPerso::Sauvegarder_Perso(*lu));
    EXPECT_NE(apres.Lire("Ancienne").find("\nCompétenceSpéciale5=55\n"), std::string::npos);
    auto relu = apres.Neuf();
    ASSERT_TRUE(ModSavPerso::Charger_Perso("Ancienne", *relu));
    EXPECT_EQ(relu->Definir_ExpSpeciales(4), 55);
    EXPECT_EQ(relu->Definir_ExpSpeciales(3), 13);
}

}  // namespace
