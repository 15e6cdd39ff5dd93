/*
 * Checks how a character's HUD settings pass between the HUD and the [Interface] section of a
 * character file. The tests write the file as text and load it into a HUD, or save a HUD and read
 * the text back, so both the exact keys and the restored values are covered. A single settings
 * reader is shared and has to be pointed at the right file and section before each load or save.
 * The last test goes through ModSavPerso instead, which works only once the HUD's functions are
 * installed.
 */
#include <gtest/gtest.h>

#include "JeuHud.h"
#include "base/Erreurs.h"
#include "characters/ClsJeuPerso.h"
#include "hud/InterfacePerso.h"

using namespace ostra;
namespace IP = ostra::InterfacePerso;

namespace {

// A character file of the copy and its interface section.
struct Emplacement {
    // The three values the settings reader needs: the path without its extension, the extension,
    // and the section.
    std::string Fichier, Extension, Section;
};
// Names the same file as Chemin below, once for the reader and once for the test folder; the two
// must change together.
const Emplacement Fiche{"\\Persos\\Aldric", ".per", "Interface"};
const char* const Chemin = "Persos/Aldric.per";

// The settings reader pointed at the section, as the character files point theirs.
ClsFicINI& Pointe(const Emplacement& ou) {
    // The reader belongs to the game state and stays pointed here after the call, so each load or
    // save goes through this function first.
    ClsFicINI& ini = *Etat().FichierIni;
    ini.ExtensionFichierINI = ou.Extension;
    ini.Fichier = ou.Fichier;
    ini.Section = ou.Section;
    return ini;
}

struct SectionInterface : ::testing::Test {
    void SetUp() override { hud = jeu.Hud(); }
    // Replaces the whole file, so no key survives from an earlier case. The [Perso] section ahead
    // of it shows that saving leaves the rest alone.
    void Ecrire(const std::string& section) { jeu.regles.dossier.Ecrire(Chemin, "[Perso]\nNom=Aldric\n\n[Interface]\n" + section); }
    // Loads into a new HUD, so what is read back comes from the file or from the defaults, never
    // from the HUD that was saved.
    std::unique_ptr<ClsInterface> Charge() {
        auto h = jeu.Hud();
        IP::Charger_Interface(Pointe(Fiche), *h, jeu.P().NombreObjets);
        return h;
    }

    // Declared before the HUD it creates, and so destroyed after it.
    JeuHud jeu;
    std::unique_ptr<ClsInterface> hud;
};

}  // namespace

TEST_F(SectionInterface, ThresholdsFallBackToTheirDefaultOutsideOnePercentToOneHundred) {
    // Percentages become fractions, and only those strictly between 0.01 and 1 are kept. "100" on
    // bar 2 shows it by giving 0.5; on bar 0 the default is also 1, so the result would be the
    // same either way.
    struct Cas { const char* valeur; int16_t barre; float attendu; } cas[] = {
        {nullptr, 0, 1.0f}, {nullptr, 1, 0.5f},
        {"1", 0, 1.0f},        // 0.01 is not above the single-precision 0.01
        {"1.5", 0, 0.015f},
        {"100", 0, 1.0f}, {"100", 2, 0.5f},
        {"99.5", 0, 0.995f}, {"50", 3, 0.5f}, {"25", 1, 0.25f},
        {"0", 1, 0.5f}, {"-20", 0, 1.0f}, {"abc", 2, 0.5f}, {"1.01", 3, 0.0101f},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.valeur ? c.valeur : "(absent)") + " bar " + std::to_string(c.barre));
        // Bars count from 0 in the code and from 1 in the keys.
        const std::string cle = "AutoRecuperationCaracPcent" + std::to_string(c.barre + 1);
        Ecrire(c.valeur ? cle + "=" + c.valeur + "\n" : std::string());
        auto h = Charge();
        EXPECT_FLOAT_EQ(h->AutoRecuperation_CaracPcent(c.barre), c.attendu);
        // The threshold alone must not switch the recovery on.
        EXPECT_FALSE(h->AutoRecuperation_Carac(c.barre));
    }
}

TEST_F(SectionInterface, RoundTripOfEveryKey) {
    Ecrire("");
    // Bars 1 and 3 are on, 0 and 2 off, so a shift by one between bars and keys would be seen.
    for (int16_t i = 0; i < 4; ++i) hud->AutoRecuperation_Carac(i, i % 2 == 1);
    hud->AutoRecuperation_CaracPcent(0, 0.25f);
    hud->AutoRecuperation_CaracPcent(1, 0.995f);
    hud->AutoRecuperation_CaracPcent(2, 0.015f);
    hud->AutoRecuperation_CaracPcent(3, 0.7f);
    hud->AutoBatimentService = true;
    // Shortcuts are written plus one, which leaves 0 in the file for "none": 3 becomes 4, 0
    // becomes 1 and −1 becomes 0.
    hud->Touches_Raccourci_Objets(0, 3);
    hud->Touches_Raccourci_Objets(2, 0);
    hud->Touches_Raccourci_Objets(4, -1);
    hud->Fenetre_Deplace(3, true);
    hud->Fenetre_PositionX(3, 140);
    hud->Fenetre_PositionY(3, -20);
    hud->Fenetre_PositionX(5, 999);  // not moved: its place is not kept
    hud->CompetencesTri = 2;
    hud->CompetencesAfficherToutes = true;
    IP::Sauvegarder_Interface(Pointe(Fiche), *hud, jeu.P().NombreObjets);

    const std::string fichier = jeu.regles.dossier.Lire(Chemin);
    EXPECT_NE(fichier.find("[Perso]\nNom=Aldric\n"), std::string::npos);  // the rest of the file stays
    for (const char* ligne : {"AutoRecuperationCaracPcent1=25\n", "AutoRecuperationCarac2=1\n", "AutoRecuperationCaracPcent2=99.5\n",
                              "AutoRecuperationCaracPcent3=1.5\n", "ToucheRaccourciObjet1=4\n", "ToucheRaccourciObjet3=1\n",
                              "ToucheRaccourciObjet5=0\n", "Fenetre(4)_Deplace=1\nFenetre(4)_X=140\nFenetre(4)_Y=-20\n",
                              "Fenetre(6)_Deplace=0\nFenetre(7)", "CompetencesTri=2\nCompetencesAfficherToutes=1"}) {
        EXPECT_NE(fichier.find(ligne), std::string::npos) << ligne << "\n" << fichier;
    }
    // For a window that was not moved only the switch is written, so the 999 set above leaves no
    // trace.
    EXPECT_EQ(fichier.find("Fenetre(6)_X"), std::string::npos);
    // Keys in the order they are written: each bar's pair together, then the service.
    EXPECT_LT(fichier.find("AutoRecuperationCaracPcent1="), fichier.find("AutoRecuperationCarac2="));
    EXPECT_LT(fichier.find("AutoRecuperationCaracPcent4="), fichier.find("AutoBatimentService="));

    auto h = Charge();
    for (int16_t i = 0; i < 4; ++i) EXPECT_EQ(h->AutoRecuperation_Carac(i), i % 2 == 1) << i;
    EXPECT_FLOAT_EQ(h->AutoRecuperation_CaracPcent(0), 0.25f);
    EXPECT_FLOAT_EQ(h->AutoRecuperation_CaracPcent(1), 0.995f);
    EXPECT_FLOAT_EQ(h->AutoRecuperation_CaracPcent(2), 0.015f);
    EXPECT_FLOAT_EQ(h->AutoRecuperation_CaracPcent(3), 0.7f);
    // Loading a threshold moves the bar's slider.
    EXPECT_EQ(h->BoutonsSeuilsBarresStatut[3].PositionX, h->BoutonsBarresStatut[3].PositionX + 98);
    EXPECT_TRUE(h->AutoBatimentService);
    EXPECT_EQ(h->Touches_Raccourci_Objets(0), 3);
    EXPECT_EQ(h->Touches_Raccourci_Objets(2), 0);
    EXPECT_EQ(h->Touches_Raccourci_Objets(4), -1);
    EXPECT_EQ(h->Touches_Raccourci_Objets(1), 0 - 0);  // saved as 1 (0 + 1), read back as 0
    EXPECT_TRUE(h->Fenetre_Deplace(3));
    EXPECT_EQ(h->Fenetre_PositionX(3), 140);
    EXPECT_EQ(h->Fenetre_PositionY(3), -20);
    EXPECT_FALSE(h->Fenetre_Deplace(5));
    // The place of a new HUD, not the 999 given before saving.
    EXPECT_EQ(h->Fenetre_PositionX(5), 352);
    EXPECT_EQ(h->CompetencesTri, 2);
    EXPECT_TRUE(h->CompetencesAfficherToutes);
}

TEST_F(SectionInterface, NewCharacterAndMissingKeys) {
    jeu.regles.dossier.Ecrire(Chemin, "[Perso]\nNom=Aldric\n");
    // Adds the section with just two keys; the other settings must come from the defaults of the
    // load.
    IP::Initialiser_Interface(Pointe(Fiche));
    EXPECT_NE(jeu.regles.dossier.Lire(Chemin).find("[Interface]\nAutoBatimentService=1\nCompetencesTri=2\n"), std::string::npos);
    auto h = Charge();
    // No automatic recovery, 100 % for life and 50 % for the others, service on, no shortcut, no
    // moved window, skills by value, skills at 0 hidden.
    for (int16_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(h->AutoRecuperation_Carac(i));
        EXPECT_FLOAT_EQ(h->AutoRecuperation_CaracPcent(i), i == 0 ? 1.0f : 0.5f);
    }
    EXPECT_TRUE(h->AutoBatimentService);
    for (int16_t t = 0; t < jeu.P().NombreObjets; ++t) EXPECT_EQ(h->Touches_Raccourci_Objets(t), -1);
    for (int16_t w = 0; w < 8; ++w) {
        EXPECT_FALSE(h->Fenetre_Deplace(w));
        EXPECT_EQ(h->Fenetre_PositionY(w), 112);
    }
    EXPECT_EQ(h->CompetencesTri, 2);
    EXPECT_FALSE(h->CompetencesAfficherToutes);

    // No file at all: the same, but the service off and the skills unsorted.
    jeu.regles.dossier.Ecrire(Chemin, "");
    std::filesystem::remove(jeu.regles.dossier.Racine() / Chemin);
    auto sans = Charge();
    // The service and the sorting differ from the case above because their values came from the
    // two keys written for a new character, not from the load's defaults.
    EXPECT_FALSE(sans->AutoBatimentService);
    EXPECT_EQ(sans->CompetencesTri, 0);
    EXPECT_FLOAT_EQ(sans->AutoRecuperation_CaracPcent(0), 1.0f);
}

TEST_F(SectionInterface, ShortcutsAndMovedWindows) {
    // Object type 2 holding 0 and type 3 missing both give -1; more types than keys get -1.
    Ecrire("ToucheRaccourciObjet1=2\nToucheRaccourciObjet3=0\nFenetre(4)_Deplace=1\nFenetre(2)_Deplace=2\n"
           "Fenetre(2)_X=5\nFenetre(5)_Deplace=1\nFenetre(5)_X=70000\nFenetre(5)_Y=12.5\n");
    auto h = Charge();
    // The file holds 2, one more than the shortcut.
    EXPECT_EQ(h->Touches_Raccourci_Objets(0), 1);
    EXPECT_EQ(h->Touches_Raccourci_Objets(2), -1);
    EXPECT_EQ(h->Touches_Raccourci_Objets(3), -1);
    EXPECT_EQ(h->Touches_Raccourci_Objets(static_cast<int16_t>(jeu.P().NombreObjets - 1)), -1);
    // Window 3 moved without its place lands at 0, 0; a switch other than 1 changes nothing.
    EXPECT_TRUE(h->Fenetre_Deplace(3));
    EXPECT_EQ(h->Fenetre_PositionX(3), 0);
    EXPECT_EQ(h->Fenetre_PositionY(3), 0);
    // Window 1 has _Deplace=2 and an X of 5. As only 1 counts as moved, the X is ignored and the
    // window keeps its first place.
    EXPECT_FALSE(h->Fenetre_Deplace(1));
    EXPECT_EQ(h->Fenetre_PositionX(1), 688);
    // A place beyond the 16-bit range is clamped; halves round to even.
    EXPECT_EQ(h->Fenetre_PositionX(4), 32767);
    EXPECT_EQ(h->Fenetre_PositionY(4), 12);

    // Taking control of a character whose file moves no window leaves the windows where they are.
    const Emplacement autre{"\\Persos\\Berthe", ".per", "Interface"};
    jeu.regles.dossier.Ecrire("Persos/Berthe.per", "[Interface]\nCompetencesTri=1\n");
    // Loads into the same HUD on purpose, unlike Charge(): keys absent from the second file must
    // leave the windows as the first load set them, while the sorting, which is present, is
    // replaced.
    IP::Charger_Interface(Pointe(autre), *h, jeu.P().NombreObjets);
    EXPECT_TRUE(h->Fenetre_Deplace(3));
    EXPECT_EQ(h->Fenetre_PositionX(4), 32767);
    EXPECT_EQ(h->CompetencesTri, 1);
}

TEST_F(SectionInterface, ThresholdsAreWrittenWithAPointInEveryLocale) {
    const char* ancienne = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because the text returned by setlocale may be overwritten by the next call.
    const std::string sauvee = ancienne ? ancienne : "C";
    // Both locales write decimals with a comma. If neither is installed, setlocale changes nothing
    // and the rest runs under the current one.
    if (!std::setlocale(LC_NUMERIC, "fr_FR.UTF-8")) std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    hud->AutoRecuperation_CaracPcent(1, 0.125f);
    IP::Sauvegarder_Interface(Pointe(Fiche), *hud, jeu.P().NombreObjets);
    // The locale applies to the whole process, so it is restored before the checks and the other
    // tests.
    std::setlocale(LC_NUMERIC, sauvee.c_str());
    EXPECT_NE(jeu.regles.dossier.Lire(Chemin).find("AutoRecuperationCaracPcent2=12.5\n"), std::string::npos);
    EXPECT_FLOAT_EQ(Charge()->AutoRecuperation_CaracPcent(1), 0.125f);
}

TEST_F(SectionInterface, TheCharacterFilesUseTheHudsReader) {
    // The character files have their own reader, which has to exist before their parameters are
    // loaded.
    Etat().FichierIniPerso = std::make_unique<ClsFicINI>(ClsFicINI::Journal::Garder);
    ModSavPerso::Charger_Parametres();
    ClsJeuPerso perso;
    perso.Nom = "Aldric";
    // Not plugged in: a loud fault.
    EXPECT_THROW(ModSavPerso::Charger_Interface(perso, *hud), std::logic_error);
    // Has to follow the check above, which expects a logic_error as long as nothing is plugged in.
    IP::Installer();
    ModSavPerso::Initialiser_Interface(perso);
    // The file name comes from the character's name set above.
    const std::string fichier = "Sauvegardes/Personnages/Aldric.ini";
    EXPECT_NE(jeu.regles.dossier.Lire(fichier).find("[Interface]\nAutoBatimentService=1\nCompetencesTri=2\n"), std::string::npos);
    hud->AutoRecuperation_CaracPcent(3, 0.3f);
    hud->Fenetre_Deplace(6, true);
    hud->Fenetre_PositionX(6, 40);
    ModSavPerso::Sauvegarder_Interface(perso, *hud);
    // A new HUD again, so that the values found can only have come through the file.
    auto h = jeu.Hud();
    ModSavPerso::Charger_Interface(perso, *h);
    EXPECT_FLOAT_EQ(h->AutoRecuperation_CaracPcent(3), 0.3f);
    EXPECT_TRUE(h->Fenetre_Deplace(6));
    EXPECT_EQ(h->Fenetre_PositionX(6), 40);
}
