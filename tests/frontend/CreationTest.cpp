// Character creation: the name check of the creation panel, the start menu's wizard writing a new
// character file, the generation at random, the deletion after confirmation, the team, and the file of
// a character left as it is while the roster only shows it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "Demarrage.h"
#include "base/Fichiers.h"
#include "base/Hasard.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "frontend/FenetresForms.h"
#include "frontend/FrmChargement.h"
#include "frontend/FrmParam.h"
#include "frontend/MDIFrmMain.h"
#include "frontend/ModMainDemarrage.h"
#include "platform/forms/Formulaires.h"
#include "platform/display/Surface.h"
#include "platform/forms/Pilote.h"

namespace fs = std::filesystem;
using ostra::forms::Formulaires;

namespace {

const char* const kPersos = "Sauvegardes/Personnages/";

struct Programme {
    Demarrage d;
    FenetresForms fenetres;
    explicit Programme(const std::function<void(Demarrage&)>& modifier = {}) {
        ostra::Hasard::Reinitialiser();
        if (modifier) modifier(d);
        ModMain::Main(fenetres);
    }
    FrmParam& F() { return *Formulaires::SiCharge<FrmParam>(); }
    FrmChargement& Menu() { return *Formulaires::SiCharge<FrmChargement>(); }
    ClsJeuParam& P() { return *ostra::Etat().Parametres; }
    std::string Fichier(const std::string& nom) { return d.Dossier().Lire(std::string(kPersos) + nom + ".ini"); }
    bool Existe(const std::string& nom, const char* ext = ".ini") {
        return d.Dossier().Existe(std::string(kPersos) + nom + ext);
    }
    // A key of a character file, read afresh.
    std::string Cle(const std::string& nom, const std::string& section, const std::string& cle) {
        ClsFicINI::ViderCache();
        ClsFicINI ini;
        ini.ExtensionFichierINI = ".ini";
        ini.Fichier = "\\Sauvegardes\\Personnages\\" + nom;
        ini.Section = section;
        return ini.Parametre(cle);
    }
    int Messages(const std::string& debut) {
        int n = 0;
        for (const auto& a : d.Dialogues().appels) n += a.texte.rfind(debut, 0) == 0 ? 1 : 0;
        return n;
    }
};

void ViderPersos(Demarrage& d) {
    for (const auto& f : fs::directory_iterator(d.Dossier().Racine() / "Sauvegardes" / "Personnages")) fs::remove(f.path());
}

// ---- The name check of the creation panel.

TEST(Creation, TheNameCheckShowsWhyANameIsRefused) {
    Programme r;
    auto& f = r.F();
    struct Cas {
        const char* nom;
        int erreur;  // 0 none, else ErreurNomPersonnage<n>
    } cas[] = {
        {"", 1},          {"Bertrand", 0}, {"a/b", 2},     {"Jean.Paul", 2}, {"dit \"le\"", 2},
        {"a:b", 2},       {"a|b", 2},      {"aldric", 3},  {"ELWEN", 3},     {"Aldrica", 0},
        {"Élise", 0},
    };
    for (const auto& c : cas) {
        ostra::forms::Taper("FrmParam.TxtNomPerso", "");
        f.TxtNomPerso.SetText(c.nom);
        const std::string attendu = c.erreur == 0 ? "" : f.TextesErreurNom.at(static_cast<size_t>(c.erreur - 1));
        EXPECT_EQ(f.LblErreurNom.Caption(), attendu) << c.nom;
        EXPECT_EQ(f.CmdCreerPerso.Enabled(), c.erreur == 0) << c.nom;
    }
    EXPECT_EQ(f.TextesErreurNom.at(2), "Ce nom est déjà pris.");
}

TEST(Creation, ARaceThatImposesItsSexGreysTheChoice) {
    // The dwarves of this copy have no women.
    Programme r([](Demarrage& d) {
        std::string races = d.Dossier().Lire("Donnees/Parametres_Races.ini");
        races.replace(races.find("Nom=Nain\n"), 9, "Nom=Nain\nRestrictionFeminin=1\n");
        d.Dossier().Ecrire("Donnees/Parametres_Races.ini", races);
    });
    auto& f = r.F();
    ASSERT_GE(f.LstRaces.ListCount(), 3);
    f.OptionSexe(1).SetValue(true);
    f.LstRaces.SetListIndex(2);
    EXPECT_EQ(f.LstRaces.Text(), "Nain");
    EXPECT_TRUE(f.OptionSexe(0).Value());
    EXPECT_FALSE(f.OptionSexe(0).Enabled());
    EXPECT_FALSE(f.OptionSexe(1).Enabled());
    EXPECT_TRUE(f.LblRestictionSexe.Visible());
    f.LstRaces.SetListIndex(0);
    EXPECT_TRUE(f.OptionSexe(0).Value());
    EXPECT_TRUE(f.OptionSexe(1).Enabled());
    EXPECT_FALSE(f.LblRestictionSexe.Visible());
}

// ---- The wizard of the start menu.

struct Voulu {
    int race;  // position in the race list
    bool feminin;
    const char* tape;
    const char* nom;       // as stored
    const char* raceNom;   // Race key
    const char* tresors;   // Tresor1..n of the talents section
};

void PrintTo(const Voulu& v, std::ostream* os) { *os << v.nom; }

class Assistant : public ::testing::TestWithParam<Voulu> {};

TEST_P(Assistant, CreatesTheCharacterFileWithItsKeys) {
    const auto v = GetParam();
    Programme r(ViderPersos);
    auto& menu = r.Menu();
    ostra::forms::Clic("FrmChargement.CmdChoix(0)");
    EXPECT_EQ(menu.EtapeAssistant(), 1);
    EXPECT_TRUE(menu.TxtNom.Visible());
    // The first visit draws a name.
    EXPECT_FALSE(menu.TxtNom.Text().empty());
    ostra::forms::Taper("FrmChargement.TxtNom", "");
    menu.TxtNom.SetText(v.tape);
    EXPECT_TRUE(menu.CmdEtape(1).Enabled());
    ostra::forms::Clic("FrmChargement.CmdEtape(1)");
    EXPECT_EQ(menu.EtapeAssistant(), 2);
    EXPECT_EQ(menu.LblNom.Caption(), v.tape);
    ostra::forms::Choisir("FrmChargement.LstRaces", v.race);
    EXPECT_TRUE(menu.ImgPortrait.AUneImage());
    ostra::forms::Clic("FrmChargement.CmdEtape(1)");
    EXPECT_EQ(menu.EtapeAssistant(), 3);
    EXPECT_TRUE(menu.CmdEtape(2).Visible());
    // No playable race imposes a sex: both choices open, no notice.
    EXPECT_TRUE(menu.OptionSexe(0).Enabled());
    EXPECT_TRUE(menu.OptionSexe(1).Enabled());
    EXPECT_FALSE(menu.LblSexeDescription.Visible());
    ostra::forms::Clic(v.feminin ? "FrmChargement.OptionSexe(1)" : "FrmChargement.OptionSexe(0)");
    ostra::forms::Clic("FrmChargement.CmdEtape(2)");

    // Back on the menu, with the game modes now open.
    EXPECT_EQ(menu.EtapeAssistant(), 0);
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(menu.CmdChoix(i).Enabled()) << i;
    ASSERT_TRUE(r.Existe(v.nom)) << r.d.Dossier().Lire(std::string(kPersos));
    EXPECT_EQ(r.Cle(v.nom, "Personnage", "Race"), v.raceNom);
    EXPECT_EQ(r.Cle(v.nom, "Personnage", "Sexe"), v.feminin ? "Féminin" : "Masculin");
    EXPECT_EQ(r.Cle(v.nom, "Personnage", "IA"), "1");
    EXPECT_EQ(r.Cle(v.nom, "Personnage", "FichierIA"), "_Defaut");
    EXPECT_EQ(r.Cle(v.nom, "Personnage", "Apparence"), "0");
    EXPECT_EQ(r.Cle(v.nom, "Personnage", "Vie"), "0");
    // A random picture of each appearance category of the race for that sex.
    const std::string corps = r.Cle(v.nom, "Personnage", "FichierApparenceBase1");
    const std::string tete = r.Cle(v.nom, "Personnage", "FichierApparenceBase2");
    const std::string race = r.P().Race_Nom(static_cast<int16_t>(std::stoi(v.raceNom)));
    EXPECT_EQ(corps.rfind(race + "Corps" + (v.feminin ? "F" : "M"), 0), 0u) << corps;
    EXPECT_EQ(tete.rfind(race + "Tete" + (v.feminin ? "F" : "M"), 0), 0u) << tete;
    // The interface section and the treasures that cost nothing.
    EXPECT_NE(r.Fichier(v.nom).find("[Interface]"), std::string::npos);
    std::string tresors;
    for (int k = 1; k <= r.P().Race_NombreObjets(static_cast<int16_t>(std::stoi(v.raceNom))); ++k)
        tresors += r.Cle(v.nom, "Talents", "Tresor" + std::to_string(k));
    EXPECT_EQ(tresors, v.tresors);
    // The roster shows it, with the portrait its layers give.
    auto& f = r.F();
    EXPECT_EQ(f.LblNom.Caption(), v.nom);
    EXPECT_TRUE(r.Existe(v.nom, ".bmp"));
    EXPECT_TRUE(f.OptionApparence(0).Value());
    EXPECT_TRUE(f.ImgApparence.AUneImage());
    EXPECT_EQ(f.TabStripPersonnage.SelectedItem(), 2);
    EXPECT_TRUE(f.TxtNomPerso.Text().empty());
    EXPECT_EQ(r.d.Dialogues().appels.size(), 0u);
}

// Humans have only the talents every race may buy (4 and 3): nothing is owned, nothing written; each
// other playable race owns its own free talent, listed first.
INSTANTIATE_TEST_SUITE_P(ParRaceEtSexe, Assistant,
                         ::testing::Values(Voulu{0, false, "bertrand", "Bertrand", "0", ""},
                                           Voulu{0, true, "Adèle", "Adèle", "0", ""},
                                           Voulu{1, true, "éloïse", "Éloïse", "1", "100"},
                                           Voulu{2, false, "Gimli", "Gimli", "2", "100"},
                                           Voulu{3, true, "rosie", "Rosie", "3", "100"}));

// The name step comes with a random name, selected, in the box that has the keyboard: the player's
// first letters replace it. Typed as keys reach the program, to whatever widget has the focus.
TEST(Assistant, TypingReplacesTheSuggestedName) {
    Programme r(ViderPersos);
    auto& menu = r.Menu();
    ostra::forms::Clic("FrmChargement.CmdChoix(0)");
    ASSERT_FALSE(menu.TxtNom.Text().empty());
    EXPECT_EQ(menu.TxtNom.SelStart(), 0);
    EXPECT_EQ(menu.TxtNom.SelLength(), static_cast<int>(QString::fromStdString(menu.TxtNom.Text()).size()));
    QWidget* cible = QApplication::focusWidget();
    ASSERT_EQ(cible, menu.TxtNom.Widget());
    for (const QChar lettre : QString("Ondine")) {
        QKeyEvent presse(QEvent::KeyPress, 0, Qt::NoModifier, QString(lettre));
        QCoreApplication::sendEvent(cible, &presse);
        QKeyEvent relache(QEvent::KeyRelease, 0, Qt::NoModifier, QString(lettre));
        QCoreApplication::sendEvent(cible, &relache);
    }
    ostra::forms::DoEvents();
    EXPECT_EQ(menu.TxtNom.Text(), "Ondine");
    EXPECT_EQ(r.F().TxtNomPerso.Text(), "Ondine");
}

// A click into the box leaves the caret in the drawn name and no selection: the letters typed there
// still replace the name, wherever the caret stands; then the player's name is the player's, and the
// next letters go where the caret is. A drawn name the player shortens stays the player's edit.
TEST(Assistant, LettersTypedIntoTheDrawnNameReplaceIt) {
    struct Cas {
        const char* quoi;
        int caret;  // where the click leaves the caret, in characters from the start; -1 the end
        const char* tape;
        bool effacer;  // a letter taken out before the typing
    } cas[] = {{"at its end", -1, "Ondine", false}, {"at its start", 0, "Ondine", false}, {"inside", 2, "Éloïse", false},
               {"shortened first", -1, "", true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Programme r(ViderPersos);
        auto& menu = r.Menu();
        ostra::forms::Clic("FrmChargement.CmdChoix(0)");
        const std::string tire = menu.TxtNom.Text();
        ASSERT_GE(tire.size(), 3u);
        const int n = static_cast<int>(QString::fromStdString(tire).size());
        menu.TxtNom.SetSelStart(c.caret < 0 ? n : c.caret);
        ASSERT_EQ(menu.TxtNom.SelLength(), 0);
        if (c.effacer) {
            QKeyEvent efface(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QCoreApplication::sendEvent(menu.TxtNom.Widget(), &efface);
            ostra::forms::DoEvents();
            const std::string court = QString::fromStdString(tire).left(n - 1).toStdString();
            EXPECT_EQ(menu.TxtNom.Text(), court);
            ostra::forms::Taper("FrmChargement.TxtNom", "x");
            EXPECT_EQ(menu.TxtNom.Text(), court + "x");
            continue;
        }
        ostra::forms::Taper("FrmChargement.TxtNom", c.tape);
        EXPECT_EQ(menu.TxtNom.Text(), c.tape);
        ostra::forms::Taper("FrmChargement.TxtNom", "a");
        EXPECT_EQ(menu.TxtNom.Text(), std::string(c.tape) + "a");
        EXPECT_EQ(r.F().TxtNomPerso.Text(), std::string(c.tape) + "a");
    }
}

TEST(Assistant, ASecondRunKeepsTheNameAndSaysItIsTaken) {
    Programme r(ViderPersos);
    auto& menu = r.Menu();
    ostra::forms::Clic("FrmChargement.CmdChoix(0)");
    menu.TxtNom.SetText("Mathilde");
    for (int i = 0; i < 2; ++i) ostra::forms::Clic("FrmChargement.CmdEtape(1)");
    ostra::forms::Clic("FrmChargement.CmdEtape(2)");
    ASSERT_TRUE(r.Existe("Mathilde"));

    ostra::forms::Clic("FrmChargement.CmdChoix(0)");
    EXPECT_EQ(menu.TxtNom.Text(), "Mathilde");
    EXPECT_EQ(menu.LblErreurNom.Caption(), "Ce nom est déjà pris.");
    EXPECT_FALSE(menu.CmdEtape(1).Enabled());
    // Quitting during the wizard goes back to the menu and ends nothing.
    ostra::forms::Clic("FrmChargement.CmdChoix(7)");
    EXPECT_EQ(menu.EtapeAssistant(), 0);
    EXPECT_FALSE(ostra::forms::ProgrammeTermine());
    EXPECT_TRUE(menu.CmdChoix(1).Visible());
    EXPECT_FALSE(menu.TxtNom.Visible());
}

TEST(Assistant, ARaceThatImposesItsSexShowsItAtTheSexStep) {
    Programme r([](Demarrage& d) {
        std::string races = d.Dossier().Lire("Donnees/Parametres_Races.ini");
        races.replace(races.find("Nom=Nain\n"), 9, "Nom=Nain\nRestrictionMaculin=1\n");
        d.Dossier().Ecrire("Donnees/Parametres_Races.ini", races);
    });
    auto& menu = r.Menu();
    ostra::forms::Clic("FrmChargement.CmdChoix(0)");
    menu.TxtNom.SetText("Hilda");
    ostra::forms::Clic("FrmChargement.CmdEtape(1)");
    ostra::forms::Choisir("FrmChargement.LstRaces", 2);
    ostra::forms::Clic("FrmChargement.CmdEtape(1)");
    EXPECT_TRUE(menu.OptionSexe(1).Value());
    EXPECT_FALSE(menu.OptionSexe(0).Enabled());
    EXPECT_FALSE(menu.OptionSexe(1).Enabled());
    EXPECT_TRUE(menu.LblSexeDescription.Visible());
    ostra::forms::Clic("FrmChargement.CmdEtape(2)");
    EXPECT_EQ(r.Cle("Hilda", "Personnage", "Sexe"), "Féminin");
    EXPECT_EQ(r.Cle("Hilda", "Personnage", "Race"), "2");
}

TEST(Assistant, BackFromTheRaceStepKeepsTheName) {
    Programme r;
    auto& menu = r.Menu();
    ostra::forms::Clic("FrmChargement.CmdChoix(0)");
    menu.TxtNom.SetText("Gauvain");
    ostra::forms::Clic("FrmChargement.CmdEtape(1)");
    EXPECT_FALSE(menu.CmdChoix(3).Visible());
    EXPECT_FALSE(menu.CmdChoix(0).Enabled());
    ostra::forms::Clic("FrmChargement.CmdEtape(0)");
    EXPECT_EQ(menu.EtapeAssistant(), 1);
    EXPECT_EQ(menu.TxtNom.Text(), "Gauvain");
    EXPECT_TRUE(menu.CmdEtape(1).Enabled());
    // A click on the portrait shows the description instead.
    ostra::forms::Clic("FrmChargement.CmdEtape(1)");
    EXPECT_TRUE(menu.ImgPortrait.Visible());
    ostra::forms::Clic("FrmChargement.ImgPortrait");
    EXPECT_TRUE(menu.LblDescription.Visible());
    EXPECT_FALSE(menu.ImgPortrait.Visible());
    EXPECT_FALSE(menu.LblDescription.Caption().empty());
    // And a click on the description shows the portrait again.
    ostra::forms::Clic("FrmChargement.LblDescription");
    EXPECT_TRUE(menu.ImgPortrait.Visible());
    EXPECT_FALSE(menu.LblDescription.Visible());
}

// The race step centres each race's portrait in its frame (3360, 4080, 2175 x 3135 twips).
TEST(Assistant, TheRacePortraitIsCentredInItsFrame) {
    Programme r;
    auto& menu = r.Menu();
    ostra::forms::Clic("FrmChargement.CmdChoix(0)");
    menu.TxtNom.SetText("Gauvain");
    ostra::forms::Clic("FrmChargement.CmdEtape(1)");
    ASSERT_GE(menu.LstRaces.ListCount(), 2);
    for (int k : {1, 0}) {
        ostra::forms::Choisir("FrmChargement.LstRaces", k);
        const int16_t race = r.P().Race_Indice(menu.LstRaces.List(k));
        const auto chemin = ostra::ResoudreChemin("\\" + r.P().Race_Portrait(race));
        ASSERT_TRUE(chemin);
        const auto image = ostra::Surface::ChargerBMP(*chemin);
        ASSERT_TRUE(image);
        const double l = image->Largeur() * 15.0, h = image->Hauteur() * 15.0;
        EXPECT_DOUBLE_EQ(menu.ImgPortrait.Width(), l) << k;
        EXPECT_DOUBLE_EQ(menu.ImgPortrait.Left(), 3360 + (2175 - l) / 2) << k;
        EXPECT_DOUBLE_EQ(menu.ImgPortrait.Top(), 4080 + (3135 - h) / 2) << k;
    }
}

// ---- Generation.

TEST(Generation, ScriptedDrawsGiveTheRaceSexAndName) {
    Programme r(ViderPersos);
    auto& f = r.F();
    ASSERT_EQ(f.LstRaces.ListCount(), 4);
    // Race 0.3 × 4 → the second (Elfe); 0.7 → feminine; the first feminine name.
    ostra::Hasard::Scripter({0.3f, 0.7f, 0.0f});
    ostra::forms::Clic("FrmParam.CmdGenererPersos(0)");
    ASSERT_EQ(f.LstPerso.ListCount(), 1);
    const std::string nom = f.LstPerso.List(0);
    EXPECT_EQ(r.Cle(nom, "Personnage", "Race"), "1");
    EXPECT_EQ(r.Cle(nom, "Personnage", "Sexe"), "Féminin");
    // The files drawn for the appearance and the AI plan are stored.
    EXPECT_EQ(r.Cle(nom, "Personnage", "FichierApparence"), f.FileApparence.Text());
    EXPECT_EQ(r.Cle(nom, "Personnage", "FichierIA"), f.FileIA.Text());

    ostra::forms::Clic("FrmParam.CmdGenererPersos(1)");
    EXPECT_EQ(f.LstPerso.ListCount(), 11);
}

TEST(Generation, StopsWhenEveryNameIsTaken) {
    Programme r([](Demarrage& d) {
        d.Dossier().Ecrire("Donnees/NomsM.ini", "Aldric\n");
        d.Dossier().Ecrire("Donnees/NomsF.ini", "Elwen\n");
    });
    ostra::forms::Clic("FrmParam.CmdGenererPersos(2)");
    EXPECT_EQ(r.F().LstPerso.ListCount(), 2);
    EXPECT_EQ(r.F().MousePointer(), ostra::forms::PointeurDefaut);
}

// ---- Deletion.

TEST(Suppression, AsksAndRemovesOnlyTheFocusedCharacter) {
    Programme r;
    auto& f = r.F();
    r.d.Dossier().Ecrire(std::string(kPersos) + "Aldric.bmp", "BM");
    ostra::forms::Choisir("FrmParam.LstPerso", 0);
    // Cancel keeps everything.
    r.d.Dialogues().reponsesOuiNon = {false};
    f.CmdSupprimerPerso_Click();
    EXPECT_TRUE(r.Existe("Aldric"));
    ASSERT_FALSE(r.d.Dialogues().appels.empty());
    EXPECT_EQ(r.d.Dialogues().appels.back().texte, "Etes-vous sûr de vouloir effacer Aldric ?");
    EXPECT_EQ(r.d.Dialogues().appels.back().titre, "Confirmation de la suppression du personnage");
    // OK removes its file and its portrait, nothing else; the first remaining one is shown.
    r.d.Dialogues().reponsesOuiNon = {true};
    ostra::forms::Clic("MDIFrmMain.MenuPersonnageSupprimer");
    EXPECT_FALSE(r.Existe("Aldric"));
    EXPECT_FALSE(r.Existe("Aldric", ".bmp"));
    EXPECT_TRUE(r.Existe("Elwen"));
    ASSERT_EQ(f.LstPerso.ListCount(), 1);
    EXPECT_EQ(f.LblNom.Caption(), "Elwen");
}

TEST(Suppression, SeveralSelectedAreDeletedAfterOneQuestion) {
    Programme r;
    auto& f = r.F();
    f.LstPerso.SetSelected(0, true);
    f.LstPerso.SetSelected(1, true);
    ASSERT_TRUE(f.LblNombrePersos.Visible());
    r.d.Dialogues().reponsesOuiNon = {true};
    f.CmdSupprimerPerso_Click();
    EXPECT_EQ(r.d.Dialogues().appels.back().texte, "Etes-vous sûr de vouloir effacer les personnages sélectionés  ?");
    EXPECT_FALSE(r.Existe("Aldric"));
    EXPECT_FALSE(r.Existe("Elwen"));
    EXPECT_EQ(f.LstPerso.ListCount(), 0);
    EXPECT_EQ(f.TabStripPersonnage.SelectedItem(), 1);
    EXPECT_FALSE(f.CmdSupprimerPerso.Enabled());
    EXPECT_FALSE(Formulaires::SiCharge<MDIFrmMain>()->Entree("MenuPersonnageSupprimer").Enabled());
}

// ---- Team and unchanged files.

TEST(Roster, TheTeamIsWrittenToTheFocusedCharacterOnly) {
    Programme r;
    auto& f = r.F();
    ostra::forms::Choisir("FrmParam.LstPerso", 1);
    f.LstPerso.SetSelected(0, true);
    ostra::forms::Choisir("FrmParam.ComboEquipePerso", 2);
    EXPECT_EQ(r.Cle("Elwen", "Personnage", "Equipe"), "2");
    EXPECT_EQ(r.Cle("Aldric", "Personnage", "Equipe"), "0");
}

TEST(Roster, ShowingCharactersRewritesNoFile) {
    const auto ancien = fs::file_time_type::clock::now() - std::chrono::hours(24);
    Demarrage* dossier = nullptr;
    Programme r([&](Demarrage& d) {
        dossier = &d;
        for (const char* nom : {"Aldric.ini", "Elwen.ini"})
            fs::last_write_time(d.Dossier().Racine() / "Sauvegardes" / "Personnages" / nom, ancien);
    });
    ostra::forms::Choisir("FrmParam.LstPerso", 1);
    ostra::forms::Choisir("FrmParam.LstPerso", 0);
    ostra::forms::Choisir("FrmParam.TabStripFichiers", 2);
    ostra::forms::Choisir("FrmParam.TabStripFichiers", 1);
    ostra::forms::Choisir("FrmParam.TabStripCompBest", 3);
    for (const char* nom : {"Aldric.ini", "Elwen.ini"})
        EXPECT_EQ(fs::last_write_time(r.d.Dossier().Racine() / "Sauvegardes" / "Personnages" / nom), ancien) << nom;
}

TEST(Roster, AMissingAppearanceFileIsReportedNotSilentlyReplaced) {
    Programme r([](Demarrage& d) {
        std::string elwen = d.Dossier().Lire(std::string(kPersos) + "Elwen.ini");
        elwen.replace(elwen.find("Apparence=0"), 11, "Apparence=1");
        elwen.replace(elwen.find("ElfeFemme1.bmp"), 14, "Disparue.bmp");
        d.Dossier().Ecrire(std::string(kPersos) + "Elwen.ini", elwen);
    });
    ostra::forms::Choisir("FrmParam.LstPerso", 1);
    EXPECT_EQ(r.Messages("Le fichier d'apparence « Disparue.bmp » du personnage Elwen est introuvable"), 1);
    // Said once per character; the first picture of the folder is shown in its place, and the file
    // keeps its own choice until the player makes another.
    ostra::forms::Choisir("FrmParam.LstPerso", 0);
    ostra::forms::Choisir("FrmParam.LstPerso", 1);
    EXPECT_EQ(r.Messages("Le fichier d'apparence"), 1);
    EXPECT_TRUE(r.F().ImgApparence.AUneImage());
    EXPECT_EQ(r.Cle("Elwen", "Personnage", "FichierApparence"), "Disparue.bmp");
    ostra::forms::Choisir("FrmParam.FileApparence", 1);
    EXPECT_EQ(r.Cle("Elwen", "Personnage", "FichierApparence"), r.F().FileApparence.List(1));
}

}  // namespace
