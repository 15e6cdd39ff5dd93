// The set-up screen: what its load restores from the settings file Partie and in which order its
// handlers run, what its unload writes back, and how the start menu brings it up on a game mode.
#include <gtest/gtest.h>

#include <QWidget>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Demarrage.h"
#include "LanceurFaux.h"
#include "base/Fichiers.h"
#include "base/Horloge.h"
#include "config/ClsFicINI.h"
#include "config/ReglagesPartie.h"
#include "frontend/FenetresForms.h"
#include "frontend/FrmChargement.h"
#include "frontend/FrmParam.h"
#include "frontend/ObjetsDemarrage.h"
#include "hud/ClsInterface.h"
#include "hud/ClsJeuMessages.h"
#include "hud/ServicesInterface.h"
#include "frontend/LancementMoteur.h"
#include "frontend/LancementPartie.h"
#include "engine/window/FrmMoteur2D.h"
#include "tools/ModDocuments.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/ParametresPartie.h"
#include "frontend/MDIFrmMain.h"
#include "frontend/ModMainDemarrage.h"
#include "net/ClsComMessages.h"
#include "net/ClsComReseau.h"
#include "platform/network/ModGetIP.h"
#include "platform/network/TransportBoucle.h"
#include "platform/forms/SignauxFin.h"
#include "platform/forms/Formulaires.h"
#include "platform/forms/Pilote.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuEffet.h"

using ostra::forms::EnregistreurEvenements;
using ostra::forms::Formulaires;

namespace {

// Start-up on a copy of the program folder whose character folder holds character files of the
// names given (empty: the roster only lists them).
class Preparation {
public:
    explicit Preparation(std::vector<std::string> persos = {"Aldric", "Brunehaut", "Corentin"},
                         const std::function<void(Demarrage&)>& modifier = {}) {
        const auto dossier = d_.Dossier().Racine() / "Sauvegardes" / "Personnages";
        for (const auto& f : std::filesystem::directory_iterator(dossier)) {
            if (f.path().extension() == ".ini") std::filesystem::remove(f.path());
        }
        for (const auto& p : persos) d_.Dossier().Ecrire("Sauvegardes/Personnages/" + p + ".ini", "[Personnage]\nRace=0\n");
        if (modifier) modifier(d_);
    }
    void Demarrer() { ModMain::Main(fenetres_); }
    Demarrage& D() { return d_; }
    FrmParam& Param() { return *Formulaires::SiCharge<FrmParam>(); }
    FrmParam& Recharger() {
        Formulaires::Unload(Param());
        return Formulaires::Load<FrmParam>();
    }
    // Replaces a key's line of Donnees/Partie.ini (the key must be there once).
    void Remplacer(const std::string& section, const std::string& cle, const std::string& valeur) {
        std::string texte = d_.Dossier().Lire("Donnees/Partie.ini");
        const size_t debutSection = texte.find("[" + section + "]");
        ASSERT_NE(debutSection, std::string::npos) << section;
        const size_t debut = texte.find("\n" + cle + "=", debutSection);
        ASSERT_NE(debut, std::string::npos) << cle;
        const size_t fin = texte.find('\n', debut + 1);
        texte.replace(debut + 1, fin - debut - 1, valeur.empty() ? "; " + cle : cle + "=" + valeur);
        d_.Dossier().Ecrire("Donnees/Partie.ini", texte);
    }

private:
    Demarrage d_;
    FenetresForms fenetres_;
};

// The fatal error's text raised by `f`, or "".
std::string Fatale(const std::function<void()>& f) {
    try {
        f();
    } catch (const ostra::ErreurFatale& e) {
        return e.Texte();
    }
    return "";
}

TEST(SetupScreen, StartUpLoadsItHiddenWithTheLastChoices) {
    Preparation p({"Aldric", "Brunehaut", "Corentin"}, [](Demarrage& d) {
        std::string t = d.Dossier().Lire("Donnees/Reseau.ini");
        t.replace(t.find("Actif=1"), 7, "Actif=0");
        d.Dossier().Ecrire("Donnees/Reseau.ini", t);
    });
    p.Demarrer();
    auto& f = p.Param();
    EXPECT_FALSE(f.Visible());
    // Without the network engine the six-tab mirror is shown; "TypePartie=1" is the custom world.
    EXPECT_FALSE(f.TabStripMonde.Visible());
    EXPECT_TRUE(f.TabStripMonde2.Visible());
    EXPECT_EQ(f.TabStripMonde.SelectedItem(), 2);
    EXPECT_EQ(f.TabStripMonde2.SelectedItem(), 2);
    EXPECT_EQ(f.TabStripMonde.Caption(2), "&Monde personnalisé");
    EXPECT_TRUE(f.FrameMonde.Visible());
    EXPECT_TRUE(f.FrameFiefs.Visible());
    EXPECT_FALSE(f.FrameCampagnes.Visible());
    // Size 3 of the data, "Normales" (x1): then the saved width, height and deposits.
    EXPECT_EQ(f.ComboTaille.Text(), "Moyenne");
    EXPECT_EQ(f.LblLargeurCarte.Caption(), "128");
    EXPECT_EQ(f.LblHauteurCarte.Caption(), "96");
    EXPECT_EQ(f.LblNombreArbres.Caption(), "125");
    // ValFiefs (4, the size's count too); balanced rows all show row 1's villagers.
    EXPECT_EQ(f.LblFiefs.Caption(), "4");
    EXPECT_EQ(f.LblNumeroFief.Count(), 8);
    EXPECT_TRUE(f.SliderVillageois(3).Visible());
    EXPECT_FALSE(f.SliderVillageois(4).Visible());
    EXPECT_EQ(f.LblTotalVillageois.Caption(), "48");
    EXPECT_EQ(f.SliderVillageois(5).Top(), f.SliderVillageois(0).Top() + 5 * 380);
    // The people combos end with the random people.
    EXPECT_EQ(f.ComboPeuple(0).List(f.ComboPeuple(0).ListCount() - 1), "(au hasard)");
    EXPECT_EQ(f.Label35(1).Caption(), "Équipe n°2");
    EXPECT_EQ(f.BonusXP(), 0);
    EXPECT_FLOAT_EQ(f.CoefVieChateaux(), 1.0f);
    EXPECT_EQ(f.Definir_Resurrections_Nombre(), -1);
    EXPECT_FLOAT_EQ(f.Definir_Resurrections_Vitesse(), 1.0f);
    // The roster's one-character world and its list; the focused entry is selected.
    EXPECT_EQ(ostra::Etat().Persos.Nombre(), 1);
    EXPECT_EQ(ostra::Etat().Maisons.Nombre(), 1);
    EXPECT_EQ(ostra::Etat().EffetsPersos.Nombre(), 1);
    EXPECT_EQ(ostra::Etat().NumeroPersoJoueur, 0);
    EXPECT_EQ(f.LstPerso.ListCount(), 3);
    EXPECT_EQ(f.TabStripPersonnage.SelectedItem(), 2);
    EXPECT_TRUE(f.LstPerso.Selected(0));
    EXPECT_TRUE(f.ChargerPerso);
    EXPECT_TRUE(f.CmdCommencer.Enabled());
    // The predefined maps are listed, the first one chosen.
    ASSERT_GE(f.LstCartes.ListCount(), 2);
    EXPECT_EQ(f.LstCartes.Text(), "Carrefour");
}

TEST(SetupScreen, LoadUnloadLoadKeepsEveryChoice) {
    Preparation p;
    p.Demarrer();
    auto& f = p.Param();
    f.TabStripMonde2.SetSelectedItem(3);
    f.ComboTaille.SetListIndex(4);
    f.ComboRessources.SetListIndex(0);
    f.ComboTerrain.SetListIndex(f.ComboTerrain.ListCount() - 1);
    f.ComboEpoque.SetListIndex(1);
    f.ComboVitesseEpoque.SetListIndex(f.ComboVitesseEpoque.ListCount() - 1);
    f.ComboRessourcesDepart.SetListIndex(f.ComboRessourcesDepart.ListCount() - 1);
    f.ComboDifficulte.SetListIndex(3);
    f.ComboResurrections(0).SetListIndex(4);
    f.ComboResurrections(1).SetListIndex(0);
    f.SliderLargeurCarte.SetValue(200);
    f.SliderHauteurCarte.SetValue(150);
    f.SliderNombreArbres.SetValue(333);
    f.CheckEquilibreFiefs.SetValue(0);
    f.SliderVillageois(2).SetValue(30);
    f.ComboPeuple(1).SetListIndex(f.ComboPeuple(1).ListCount() - 1);
    f.ComboEquipe(3).SetListIndex(0);
    f.SliderNombreSoldats(1).SetValue(77);
    f.ComboArmee(0).SetListIndex(f.ComboArmee(0).ListCount() - 1);
    f.CheckEquipementArmee(1).SetValue(1);
    ASSERT_GE(f.LstObjets(1).ListCount(), 3);
    f.LstObjets(1).SetSelected(2, true);
    f.LstPerso.SetSelected(2, true);
    f.LstPerso.SetListIndex(2);
    f.ComboNomJoueur(0).SetListIndex(2);
    f.ComboNomJoueur(1).SetListIndex(0);
    f.TabStripCompBest.SetSelectedItem(3);
    auto& mdi = *Formulaires::SiCharge<MDIFrmMain>();
    ostra::forms::Clic("MDIFrmMain.MenuPersonnageCompetencesTri(2)");
    ostra::forms::Clic("MDIFrmMain.MenuPersonnageCompetencesAffichage(1)");
    ostra::forms::Clic("MDIFrmMain.MenuPersonnageCompetencesAfficherToutes");
    const ChoixPartie avant = f.Choix();
    ASSERT_EQ(avant.TypePartie, 2);
    ASSERT_EQ(avant.DernierePartie, 2);
    ASSERT_EQ(avant.Taille, 4);
    ASSERT_EQ(avant.Personnages, (std::vector<bool>{true, false, true}));

    Formulaires::Unload(f);
    // The main window's skill view is the screen's to restore too.
    mdi.TriCompetences = 0;
    mdi.AffichageCompetences = 0;
    mdi.Entree("MenuPersonnageCompetencesAfficherToutes").SetChecked(false);
    auto& g = Formulaires::Load<FrmParam>();
    EXPECT_EQ(g.Choix(), avant);
    EXPECT_EQ(mdi.TriCompetences, 2);
    EXPECT_TRUE(mdi.Entree("MenuPersonnageCompetencesAffichage", 1).Checked());
    EXPECT_TRUE(g.FrameArmees.Visible());
    EXPECT_TRUE(g.LstObjets(1).Visible());
    EXPECT_FALSE(g.LstObjets(0).Visible());
    EXPECT_EQ(g.LblNombreSoldats(1).Caption(), "77");
    // The written file holds the 1-based positions.
    const std::string ecrit = p.D().Dossier().Lire("Donnees/Partie.ini");
    EXPECT_NE(ecrit.find("TailleChoisie=5\n"), std::string::npos);
    EXPECT_NE(ecrit.find("DifficulteChoisie=4\n"), std::string::npos);
    EXPECT_NE(ecrit.find("NombreTailles=5\n"), std::string::npos);
}

TEST(SetupScreen, HandlersRunInTheOrderOfTheLoadSteps) {
    Preparation p(std::vector<std::string>{}, [](Demarrage& d) {
        std::string t = d.Dossier().Lire("Donnees/Partie.ini");
        t.replace(t.find("MaxFiefs=8"), 10, "MaxFiefs=2");
        t.replace(t.find("ValFiefs=4"), 10, "ValFiefs=2");
        d.Dossier().Ecrire("Donnees/Partie.ini", t);
    });
    p.Demarrer();
    Formulaires::Unload(p.Param());
    EnregistreurEvenements e;
    Formulaires::Load<FrmParam>();
    // From the load on (the design's own values come before it).
    auto lignes = e.Lignes();
    const auto debut = std::find(lignes.begin(), lignes.end(), "FrmParam.Form_Load");
    ASSERT_NE(debut, lignes.end());
    lignes.erase(lignes.begin(), debut + 1);
    const std::vector<std::string> attendu = {
        // 4: the first campaign, which chooses its first scenario to play.
        "FrmParam.LstCampagnes_Click", "FrmParam.LstCampagnesScenarios_Click",
        // 6, 7: people and team positions of rows 1 and 2, then the new character's team.
        "FrmParam.ComboPeuple_Click(0)", "FrmParam.ComboPeuple_Click(1)", "FrmParam.ComboEquipe_Click(0)",
        "FrmParam.ComboEquipe_Click(1)", "FrmParam.ComboEquipePerso_Click",
        // 8: balanced fiefs: the box runs row 0's villagers.
        "FrmParam.CheckEquilibreFiefs_Click", "FrmParam.SliderVillageois_Change(0)",
        // 9a: the custom-world tab on both strips (the mirror selects it on the main one, already chosen).
        "FrmParam.TabStripMonde_Click", "FrmParam.TabStripMonde2_Click",
        // 9b: the load-map option is enabled: the map list's position is restored (its handler runs),
        // then its handler runs again, each setting the fief count to the map's castles; then the
        // option's handler.
        "FrmParam.LstCartes_Click", "FrmParam.SliderFiefs_Change", "FrmParam.SliderVillageois_Change(0)",
        "FrmParam.SliderVillageois_Change(1)", "FrmParam.LstCartes_Click", "FrmParam.SliderFiefs_Change",
        "FrmParam.SliderVillageois_Change(0)", "FrmParam.SliderVillageois_Change(1)", "FrmParam.OptionCarte_Click(0)",
        // 9d: the tab's handler again, with the remembered indices.
        "FrmParam.TabStripMonde_Click",
        // 10 to 14: size (nothing yet), terrain, quantity (runs the size presets), epochs, difficulty.
        "FrmParam.ComboTaille_Click", "FrmParam.ComboTerrain_Click", "FrmParam.ComboRessources_Click",
        "FrmParam.SliderHauteurCarte_Change", "FrmParam.SliderLargeurCarte_Change",
        "FrmParam.SliderNombreArbres_Change", "FrmParam.SliderFiefs_Change", "FrmParam.SliderVillageois_Change(0)",
        "FrmParam.SliderVillageois_Change(1)", "FrmParam.ComboEpoque_Click", "FrmParam.ComboRessourcesDepart_Click",
        "FrmParam.ComboVitesseEpoque_Click", "FrmParam.ComboDifficulte_Click",
        // 16: resurrections.
        "FrmParam.ComboResurrections_Click(0)", "FrmParam.ComboResurrections_Click(1)",
        // 17: each army's people and equipment box.
        "FrmParam.ComboArmee_Click(0)", "FrmParam.CheckEquipementArmee_Click(0)", "FrmParam.ComboArmee_Click(1)",
        "FrmParam.CheckEquipementArmee_Click(1)",
        // 18: slider events in their order.
        "FrmParam.SliderHauteurCarte_Change", "FrmParam.SliderLargeurCarte_Change",
        "FrmParam.SliderNombreArbres_Change", "FrmParam.SliderFiefs_Change", "FrmParam.SliderVillageois_Change(0)",
        "FrmParam.SliderVillageois_Change(1)", "FrmParam.SliderVillageois_Change(0)",
        "FrmParam.SliderVillageois_Change(1)", "FrmParam.SliderNombreSoldats_Change(0)",
        "FrmParam.SliderNombreSoldats_Change(1)",
        // 20: the name check, then the empty roster shows the new-character tab.
        "FrmParam.TxtNomPerso_Change", "FrmParam.TabStripPersonnage_Click",
        // 21: the skill view of the main window.
        "MDIFrmMain.MenuPersonnageCompetencesTri_Click(0)", "MDIFrmMain.MenuPersonnageCompetencesAffichage_Click(0)",
        // 24: player 1's combo check.
        "FrmParam.ComboNomJoueur_Click(0)",
        // 25: the first race, which shows its description.
        "FrmParam.LstRaces_Click", "FrmParam.TxtRaceDecription_Change",
        // 27: the lobby's fields from the network session, each field's handler running.
        "FrmParam.TxtNomJoueur_Change", "FrmParam.TxtNomSession_Change", "FrmParam.SliderNombreJoueurs_Change",
        "FrmParam.TxtNumeroPort_Change", "FrmParam.LstServices_Click"};
    EXPECT_EQ(lignes, attendu);
}

TEST(SetupScreen, AStartMenuGameModeShowsTheScreenOnThatTab) {
    Preparation p;
    p.Demarrer();
    auto& menu = *Formulaires::SiCharge<FrmChargement>();
    EXPECT_TRUE(menu.CmdChoix(2).Enabled());
    EXPECT_EQ(menu.CmdChoix(3).Caption(), "Champ de &bataille");
    ostra::forms::Clic("FrmChargement.CmdChoix(3)");
    auto& f = p.Param();
    EXPECT_TRUE(f.Visible());
    EXPECT_FALSE(menu.Visible());
    EXPECT_FALSE(menu.Afficher);
    EXPECT_EQ(f.TabStripMonde.Key(f.TabStripMonde.SelectedItem()), "NouvelleBataille");
    EXPECT_EQ(f.TabStripMonde2.SelectedItem(), 3);
    EXPECT_TRUE(f.FrameArmees.Visible());
    EXPECT_FALSE(f.FrameFiefs.Visible());
    // A battlefield is always generated.
    EXPECT_TRUE(f.OptionCarte(0).Value());
    EXPECT_FALSE(f.OptionCarte(1).Enabled());
    EXPECT_EQ(f.IndiceDernierePartie, 2);
    ostra::forms::Clic("FrmParam.CmdRetour");
    EXPECT_FALSE(f.Visible());
    EXPECT_TRUE(menu.Visible());
    EXPECT_TRUE(menu.Afficher);
}

// On a 800 x 600 screen (the main window maximised) every control shown on every game-mode tab lies
// within the main window's client area; on a larger screen the screen keeps its designed size.
TEST(SetupScreen, EveryControlShownFitsTheMainWindowAt800By600) {
    Preparation p;
    p.Demarrer();
    ASSERT_EQ(ostra::forms::LargeurEcran(), 800 * 15.0) << "the offscreen screen is 800 x 600";
    auto* principale = Formulaires::MDI();
    ASSERT_NE(principale, nullptr);
    ostra::forms::Clic("FrmChargement.CmdChoix(3)");
    auto& f = p.Param();
    // The main window as the 800 x 600 screen leaves it (the offscreen platform does not shrink a
    // maximised window to its screen).
    principale->SetWindowState(0);
    principale->Move(0, 0, 800 * 15.0, 600 * 15.0);
    f.Ajuster_Echelle();
    QWidget* zone = principale->Client();
    ASSERT_NE(zone, nullptr);
    const QRect client(QPoint(0, 0), zone->size());
    ASSERT_GE(client.width(), 700);
    for (int onglet = 1; onglet <= 6; ++onglet) {
        SCOPED_TRACE(onglet);
        f.TabStripMonde2.SetSelectedItem(onglet);
        int vus = 0;
        for (const auto& c : f.Controles()) {
            QWidget* w = c->Widget();
            if (w == nullptr || !w->isVisible() || w->width() <= 0 || w->height() <= 0) continue;
            ++vus;
            const QRect r(w->mapTo(zone, QPoint(0, 0)), w->size());
            EXPECT_TRUE(client.contains(r)) << c->NomComplet() << " at " << r.x() << "," << r.y() << " size "
                                            << r.width() << "x" << r.height();
        }
        EXPECT_GT(vus, 10);
        const std::filesystem::path sortie = OSTRA_SORTIE_ESSAIS;
        std::filesystem::create_directories(sortie);
        EXPECT_TRUE(ostra::forms::Capturer("MDIFrmMain", sortie / ("ecran_preparation_800_" + std::to_string(onglet) + ".png")));
    }
    EXPECT_TRUE(f.CmdCommencer.Widget()->isVisible());
    // On a screen as large as the design the scale is 1.
    EXPECT_LT(f.Echelle(), 1.0);
    f.SetEchelle(1.0);
    EXPECT_EQ(f.CmdCommencer.Widget()->geometry().right() + 1, ostra::forms::TwipsEnPixels(13320 + 1695));
}

TEST(SetupScreen, WithoutCharactersGameModesStayDisabled) {
    Preparation p(std::vector<std::string>{});
    p.Demarrer();
    auto& menu = *Formulaires::SiCharge<FrmChargement>();
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(menu.CmdChoix(i).Enabled()) << i;
    auto& f = p.Param();
    EXPECT_EQ(f.TabStripPersonnage.SelectedItem(), 1);
    EXPECT_FALSE(f.FrameChargerPersonnage.Visible());
    EXPECT_FALSE(f.CmdCommencer.Enabled());
    EXPECT_FALSE(Formulaires::SiCharge<MDIFrmMain>()->Entree("MenuPartieCommencer").Enabled());
}

TEST(SetupScreen, StoredValuesAtTheEdgesOfTheirLists) {
    Preparation p;
    // People: one past the peoples is the random entry, any larger value too; 0 chooses nothing.
    p.Remplacer("Fiefs", "PeupleFief1", "5");
    p.Remplacer("Fiefs", "PeupleFief2", "40");
    p.Remplacer("Fiefs", "PeupleFief3", "0");
    p.Remplacer("Armée_2", "Peuple", "9");
    // A network tab restores the first tab; a focus past the list focuses its first entry.
    p.Remplacer("Monde", "TypePartie", "6");
    p.Remplacer("Personnages", "PersonnageJoueur1", "3");
    p.Demarrer();
    auto& f = p.Param();
    const int aleatoire = f.ComboPeuple(0).ListCount() - 1;
    EXPECT_EQ(aleatoire, 4);
    EXPECT_EQ(f.ComboPeuple(0).ListIndex(), aleatoire);
    EXPECT_EQ(f.ComboPeuple(1).ListIndex(), aleatoire);
    EXPECT_EQ(f.ComboPeuple(2).ListIndex(), -1);
    EXPECT_EQ(f.ComboArmee(1).ListIndex(), aleatoire);
    EXPECT_EQ(f.TabStripMonde.SelectedItem(), 1);
    EXPECT_TRUE(f.FrameCampagnes.Visible());
    EXPECT_EQ(f.ComboNomJoueur(0).ListIndex(), 0);
    // The random entry is written back as the number of peoples + 1.
    Formulaires::Unload(f);
    const std::string ecrit = p.D().Dossier().Lire("Donnees/Partie.ini");
    EXPECT_NE(ecrit.find("PeupleFief2=5\n"), std::string::npos);
    EXPECT_NE(ecrit.find("PeupleFief3=0\n"), std::string::npos);
    EXPECT_NE(ecrit.find("TypePartie=0\n"), std::string::npos);
}

TEST(SetupScreen, NothingChosenNeverIndexesATable) {
    {
        Preparation p;
        p.Remplacer("Monde", "DifficulteChoisie", "0");
        p.Demarrer();
        const std::string erreur = Fatale([&] { p.Param().BonusXP(); });
        EXPECT_NE(erreur.find("Partie.ini"), std::string::npos) << erreur;
        EXPECT_NE(erreur.find("DifficulteChoisie"), std::string::npos) << erreur;
    }
    // A size past the table leaves none chosen; the size presets then stop with the file and key.
    for (const char* taille : {"0", "9"}) {
        Preparation p;
        p.Remplacer("Monde", "TailleChoisie", taille);
        const std::string erreur = Fatale([&] { p.Demarrer(); });
        EXPECT_NE(erreur.find("Partie.ini"), std::string::npos) << erreur;
        EXPECT_NE(erreur.find("TailleChoisie"), std::string::npos) << erreur;
    }
}

TEST(SetupScreen, AMissingStrictKeyStopsWithFileAndKey) {
    for (const auto& [section, cle] : std::vector<std::pair<std::string, std::string>>{
             {"Monde", "TailleChoisie"}, {"Fiefs", "MaxFiefs"}, {"Personnages", "CompetencesTri"}}) {
        SCOPED_TRACE(cle);
        Preparation p;
        p.Remplacer(section, cle, "");
        const std::string erreur = Fatale([&] { p.Demarrer(); });
        EXPECT_NE(erreur.find("Partie.ini"), std::string::npos) << erreur;
        EXPECT_NE(erreur.find("[" + section + "]"), std::string::npos) << erreur;
        EXPECT_NE(erreur.find(cle), std::string::npos) << erreur;
    }
}

// The roster's focused character comes back when the screen is loaded again, the first one as well
// as any other (the first one's focus must overwrite the one written before).
TEST(SetupScreen, TheFocusedCharacterComesBackTheFirstOneToo) {
    Preparation p;
    p.Demarrer();
    for (const int focus : {2, 0, 1, 0}) {
        ostra::forms::Choisir("FrmParam.LstPerso", focus);
        ASSERT_EQ(p.Param().LstPerso.ListIndex(), focus);
        auto& g = p.Recharger();
        EXPECT_EQ(g.LstPerso.ListIndex(), focus);
    }
}

TEST(SetupScreen, QuittingWritesTheChoices) {
    Preparation p;
    p.Demarrer();
    p.Param().ComboDifficulte.SetListIndex(2);
    ostra::forms::Clic("MDIFrmMain.MenuPartieQuitter");
    EXPECT_TRUE(ostra::forms::ProgrammeTermine());
    EXPECT_EQ(Formulaires::SiCharge<FrmParam>(), nullptr);
    EXPECT_NE(p.D().Dossier().Lire("Donnees/Partie.ini").find("DifficulteChoisie=3\n"), std::string::npos);
}

}  // namespace

namespace {

TEST(SetupScreen, SizePresetsRoundDepositsHalfToEven) {
    Preparation p;
    p.Demarrer();
    auto& f = p.Param();
    // "Moyenne" has 125 deposits and 4 fiefs; "Minuscule" 40 and 2. Factors 0.5, 1, 1.5, 2.
    struct Cas {
        int taille, ressource;
        const char* depots;
        const char* fiefs;
    };
    const Cas cas[] = {{2, 2, "188", "4"}, {2, 0, "62", "4"}, {0, 2, "60", "2"}, {1, 0, "38", "3"}};
    for (const auto& c : cas) {
        f.ComboTaille.SetListIndex(c.taille);
        f.ComboRessources.SetListIndex(c.ressource);
        SCOPED_TRACE(std::to_string(c.taille) + "/" + std::to_string(c.ressource));
        EXPECT_EQ(f.LblNombreArbres.Caption(), c.depots);
        EXPECT_EQ(f.LblFiefs.Caption(), c.fiefs);
    }
    EXPECT_EQ(f.LblLargeurCarte.Caption(), "96");
    EXPECT_EQ(f.LblHauteurCarte.Caption(), "72");
}

TEST(SetupScreen, BalancedFiefsTakeTheFirstRowsVillagers) {
    for (const char* equilibre : {"1", "0"}) {
        Preparation p;
        p.Remplacer("Fiefs", "EquilibreFiefs", equilibre);
        p.Remplacer("Fiefs", "ValVillageoisFief2", "30");
        p.Remplacer("Fiefs", "ValVillageoisFief6", "7");
        p.Demarrer();
        auto& f = p.Param();
        const bool equilibres = std::string(equilibre) == "1";
        SCOPED_TRACE(equilibre);
        EXPECT_EQ(f.LblVillageois(1).Caption(), equilibres ? "12" : "30");
        // Hidden rows follow too; the total counts the shown ones (4 fiefs).
        EXPECT_EQ(f.SliderVillageois(5).Value(), equilibres ? 12 : 7);
        EXPECT_EQ(f.LblTotalVillageois.Caption(), equilibres ? "48" : "66");
        // Fewer fiefs hide the rows above and lower the total.
        f.SliderFiefs.SetValue(3);
        ostra::forms::Deplacer("FrmParam.SliderFiefs", 2);
        EXPECT_FALSE(f.ComboPeuple(2).Visible());
        EXPECT_EQ(f.LblTotalVillageois.Caption(), equilibres ? "24" : "42");
    }
}

TEST(SetupScreen, TwoPlayersAreRefusedWithoutTheTwoPlayerLayoutsOfTheScreen) {
    Preparation p({"Aldric", "Brunehaut"}, [](Demarrage& d) {
        for (const auto& f : std::filesystem::directory_iterator(d.Dossier().Racine() / "Donnees")) {
            if (f.path().filename().string().find("_J1.ini") != std::string::npos) std::filesystem::remove(f.path());
        }
    });
    p.Demarrer();
    auto& f = p.Param();
    auto& appels = p.D().Dialogues().appels;
    appels.clear();
    f.CheckJouera2.SetValue(1);
    ASSERT_EQ(appels.size(), 1u);
    EXPECT_EQ(appels[0].texte, f.TexteMessageMode2J);
    EXPECT_EQ(appels[0].titre, f.TexteTitreMode2J);
    EXPECT_EQ(appels[0].icone, ostra::Icone::Exclamation);
    EXPECT_EQ(f.CheckJouera2.Value(), 0);
    EXPECT_FALSE(f.LblMode2J.Visible());
    EXPECT_FALSE(ostra::Etat().Jeu->Definir_Mode2Joueurs());
    EXPECT_FALSE(f.Remplir_ParametresPartie().DeuxJoueurs);
}

TEST(SetupScreen, TwoPlayersNeedTwoDifferentCharacters) {
    Preparation p;
    p.Demarrer();
    auto& f = p.Param();
    ASSERT_EQ(f.ComboNomJoueur(0).ListCount(), 3);
    // A roster change that leaves both on the last character moves player 2 to the one before.
    f.ComboNomJoueur(0).SetListIndex(2);
    f.ComboNomJoueur(1).SetListIndex(2);
    f.LstPerso_Click();
    EXPECT_EQ(f.ComboNomJoueur(0).ListIndex(), 2);
    EXPECT_EQ(f.ComboNomJoueur(1).ListIndex(), 1);
    f.CheckJouera2.SetValue(1);
    EXPECT_TRUE(f.CheckJouera2.Enabled());
    EXPECT_EQ(f.LblMode2J.Caption(), "Mode 2 joueurs activé");
    ostra::forms::Choisir("FrmParam.ComboNomJoueur(1)", 2);
    EXPECT_FALSE(f.CheckJouera2.Enabled());
    EXPECT_EQ(f.CheckJouera2.Value(), 1);
    EXPECT_EQ(f.LblSelectionner2Personnages.Caption(), "Choisissez deux personnages différents !");
    EXPECT_EQ(f.LblMode2J.Caption(), "Mode 2 joueurs désactivé");
    // The box still ticked but switched off: the game starts for one player.
    EXPECT_FALSE(f.Remplir_ParametresPartie().DeuxJoueurs);
    ostra::forms::Choisir("FrmParam.ComboNomJoueur(1)", 0);
    EXPECT_TRUE(f.CheckJouera2.Enabled());
    EXPECT_EQ(f.LblSelectionner2Personnages.Caption(), "");
    EXPECT_TRUE(f.Remplir_ParametresPartie().DeuxJoueurs);
}

// A roster click that finds both players on one character moves player 2 to the next one, or to the
// one before when the first player's is the last.
TEST(SetupScreen, TwoPlayersOnOneCharacterPlayerTwoTakesTheNextOne) {
    Preparation p;
    p.Demarrer();
    auto& f = p.Param();
    ASSERT_EQ(f.ComboNomJoueur(0).ListCount(), 3);
    for (auto [j, attendu] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 1}}) {
        f.ComboNomJoueur(0).SetListIndex(j);
        f.ComboNomJoueur(1).SetListIndex(j);
        // A click on another character of the roster.
        ostra::forms::Choisir("FrmParam.LstPerso", (f.LstPerso.ListIndex() + 1) % 3);
        EXPECT_EQ(f.ComboNomJoueur(0).ListIndex(), j);
        EXPECT_EQ(f.ComboNomJoueur(1).ListIndex(), attendu) << j;
    }
}

// The create button blinks green while a good name enables it; disabled, it keeps the button face.
TEST(SetupScreen, TheCreateButtonBlinksGreenOnlyWhileEnabled) {
    Preparation p;
    p.Demarrer();
    auto& f = p.Param();
    constexpr uint32_t face = 0xC0C0C0, vert = 0x00C000;
    auto couleurs = [&] {
        std::vector<uint32_t> vues;
        for (int i = 0; i < 8; ++i) {
            f.TimerApparence.TimerEvent(0);
            vues.push_back(f.CmdCreerPerso.BackColor());
        }
        return vues;
    };
    ostra::forms::Taper("FrmParam.TxtNomPerso", "Gauvain");
    ASSERT_TRUE(f.CmdCreerPerso.Enabled());
    const auto allume = couleurs();
    EXPECT_NE(std::find(allume.begin(), allume.end(), vert), allume.end());
    EXPECT_NE(std::find(allume.begin(), allume.end(), face), allume.end());
    f.TxtNomPerso.SetText("");  // the name cleared
    ASSERT_FALSE(f.CmdCreerPerso.Enabled());
    f.TimerApparence.TimerEvent(0);  // a green left from before goes back to the face within four ticks
    for (int i = 0; i < 3; ++i) f.TimerApparence.TimerEvent(0);
    for (uint32_t c : couleurs()) EXPECT_EQ(c, face);
}

// The two-player tab tells each player the device the game gives it: the first player (left half)
// the numeric keypad and the keyboard's shortcuts, the second (right half) the mouse.
TEST(SetupScreen, TheTwoPlayerTabNamesEachPlayersDevice) {
    Preparation p;
    p.Demarrer();
    auto& f = p.Param();
    const auto texte = [](const ostra::forms::ListBox& l) {
        std::string t;
        for (int i = 0; i < l.ListCount(); ++i) t += l.List(i) + "\n";
        return t;
    };
    const std::string un = texte(f.List1), deux = texte(f.List2);
    EXPECT_NE(un.find("pavé numérique"), std::string::npos) << un;
    EXPECT_NE(un.find("gauche"), std::string::npos) << un;
    EXPECT_EQ(un.find("souris"), std::string::npos) << un;
    EXPECT_NE(deux.find("souris"), std::string::npos) << deux;
    EXPECT_NE(deux.find("droite"), std::string::npos) << deux;
    EXPECT_EQ(deux.find("pavé"), std::string::npos) << deux;
}

}  // namespace

namespace {

TEST(SetupScreen, TheLobbyFieldsComeFromTheSessionObject) {
    Preparation p;
    p.Demarrer();
    auto& e = ostra::Etat();
    ostra::ReseauBoucle boucle;
    ClsComReseau::Liens liens;
    // This machine's addresses: the loopback only, so the labels keep their design captions.
    ModGetIP::Injecter([] { return std::vector<ModGetIP::AdresseIP>{{"127.0.0.1", "255.0.0.0", "1"}}; });
    e.ComMessages.reset();  // it knew the session replaced here
    e.Reseau = std::make_unique<ClsComReseau>(
        *e.FichierIni, *e.Langue,
        [&](ostra::ErreurTransport&) { return std::make_unique<ostra::TransportBoucle>(boucle); }, liens, 0);
    struct Fin {
        ~Fin() {
            ostra::Etat().Reseau.reset();
            ModGetIP::Injecter({});
        }
    } fin;
    ASSERT_TRUE(e.Reseau->Definir_Actif());
    auto* f = &p.Recharger();
    // The network engine is on: the eight-tab strip is shown.
    EXPECT_TRUE(f->TabStripMonde.Visible());
    EXPECT_FALSE(f->TabStripMonde2.Visible());
    EXPECT_EQ(f->TxtNomJoueur.Text(), e.Reseau->NomJoueur);
    EXPECT_EQ(f->TxtNomSession.Text(), e.Reseau->NomSession);
    // A name typed with a blank at its end is the name as typed: the session's, and its file's as a
    // session reads it at its start.
    ASSERT_TRUE(f->TxtNomJoueur.Enabled());
    f->TxtNomJoueur.SetText("");
    ostra::forms::Taper("FrmParam.TxtNomJoueur", "Zoé ");
    EXPECT_EQ(e.Reseau->NomJoueur, "Zoé ");
    ClsFicINI::ViderCache();
    {
        ClsFicINI ini;
        ini.Fichier = ini.Chemin + "Reseau";
        ini.Section = "Reseau";
        EXPECT_EQ(ini.Parametre("NomJoueur"), "Zoé ");
    }
    EXPECT_EQ(f->SliderNombreJoueurs.Min(), e.Reseau->NombreJoueursMin);
    EXPECT_EQ(f->SliderNombreJoueurs.Max(), e.Reseau->NombreJoueursMax);
    EXPECT_EQ(f->LblNombreJoueurs.Caption(), std::to_string(e.Reseau->NombreJoueurs - 1));
    EXPECT_TRUE(f->TxtNumeroPort.Visible());
    EXPECT_EQ(f->TxtNumeroPort.Text(), std::to_string(e.Reseau->Definir_NumeroPort()));
    EXPECT_EQ(f->LstServices.ListCount(), e.Reseau->lngNumConnexions);
    EXPECT_EQ(f->LblAdresseINet.Caption(), "-");
    // A network tab is written back but restores the first tab; an open session selects its own.
    f->TabStripMonde.SetSelectedItem(7);
    EXPECT_TRUE(f->FrameServeur.Visible());
    EXPECT_TRUE(f->FrameInfoReseau.Visible());
    EXPECT_FALSE(f->CmdCommencer.Enabled());
    f = &p.Recharger();
    EXPECT_EQ(f->TabStripMonde.SelectedItem(), 1);
    e.Reseau->Client = true;
    f = &p.Recharger();
    EXPECT_EQ(f->TabStripMonde.Key(f->TabStripMonde.SelectedItem()), "RejoindrePartie");
    EXPECT_TRUE(f->FrameClient.Visible());
    // The network engine switched off falls back to the campaign tab.
    e.Reseau->Definir_Actif(false);
    f->TabStripMonde.SetSelectedItem(7);
    EXPECT_EQ(f->TabStripMonde.SelectedItem(), 1);
}

}  // namespace

namespace {

using ostra::forms::Deplacer;

// Ticks exactly the named objects of an army's equipment list.
void Equiper(FrmParam& f, int armee, const std::vector<std::string>& noms) {
    auto& l = f.LstObjets(armee);
    for (int j = 0; j < l.ListCount(); ++j) {
        l.SetSelected(j, std::find(noms.begin(), noms.end(), l.List(j)) != noms.end());
    }
}

// One set-up, scripted control by control, on the given tab of the six-tab strip.
void Preparer(FrmParam& f, int onglet) {
    f.TabStripMonde2.SetSelectedItem(onglet);
    Deplacer("FrmParam.SliderLargeurCarte", 160);
    Deplacer("FrmParam.SliderHauteurCarte", 100);
    Deplacer("FrmParam.SliderNombreArbres", 300);
    f.ComboTerrain.SetListIndex(2);
    f.ComboEpoque.SetListIndex(1);
    f.ComboVitesseEpoque.SetListIndex(0);
    f.ComboRessourcesDepart.SetListIndex(0);
    f.CheckEquilibreFiefs.SetValue(0);
    Deplacer("FrmParam.SliderFiefs", 3);
    Deplacer("FrmParam.SliderVillageois(0)", 5);
    Deplacer("FrmParam.SliderVillageois(1)", 7);
    Deplacer("FrmParam.SliderVillageois(2)", 9);
    for (int i = 0; i < 8; ++i) {
        f.ComboEquipe(i).SetListIndex(i % 2);
        f.ComboPeuple(i).SetListIndex(i % 3);
    }
    // The last people entry is the people drawn at random.
    f.ComboPeuple(0).SetListIndex(4);
    Deplacer("FrmParam.SliderNombreSoldats(0)", 150);
    Deplacer("FrmParam.SliderNombreSoldats(1)", 200);
    f.ComboArmee(0).SetListIndex(1);
    f.ComboArmee(1).SetListIndex(4);
    f.CheckEquipementArmee(0).SetValue(1);
    f.CheckEquipementArmee(1).SetValue(0);
    Equiper(f, 0, {"Arc", "Lance"});
    Equiper(f, 1, {});
    f.ComboDifficulte.SetListIndex(2);
    f.ComboResurrections(0).SetListIndex(3);
    f.ComboResurrections(1).SetListIndex(0);
    f.LstPerso.SetSelected(2, true);
}

ParametresPartie Attendu(const std::string& mode) {
    ParametresPartie p;
    p.ModePartie = mode;
    p.DeuxJoueurs = false;
    p.NomsJoueurs = {"Aldric", "Brunehaut"};
    p.ListePersonnages = {"Aldric", "Brunehaut", "Corentin"};
    p.PersonnagesChoisis = {true, false, true};
    p.NomPersoCourant = "Aldric";
    p.LargeurMonde = 160;
    p.HauteurMonde = 100;
    p.NombreRessourcesCarte = 300;
    p.CarteChargee = false;
    p.NomCarte = "Carrefour";  // the map list's first entry stays chosen
    // The shipped campaign is chosen on the campaign tab whatever the mode.
    p.NomCampagne = "La Marche du Nord";
    p.ScenarioCampagne = "1 - Le village";
    p.TypeMonde = 2;
    p.EpoqueDepart = 1;
    p.ChangementEpoque = 0;
    p.IndiceRessourcesDepart = 0;
    p.NombreFiefs = 3;
    p.EquipesFiefs = {1, 2, 1, 2, 1, 2, 1, 2};
    p.PeuplesFiefs = {4, 1, 2, 0, 1, 2, 0, 1};
    p.VillageoisFiefs = {5, 7, 9, 12, 12, 12, 12, 12};
    p.TotalVillageois = 21;
    p.SoldatsArmees = {150, 200};
    p.PeuplesArmees = {1, 4};
    p.EquipementArmees = {true, false};
    p.ObjetsArmees = {std::vector<std::string>{"Arc", "Lance"}, std::vector<std::string>{}};
    p.FichiersIA = {"Batisseur.ia", "Marchand.ia", "Villageois.ia"};
    p.BonusXP = 500;
    p.CoefVieChateaux = 1.5f;
    p.NombreResurrectionsPerso = 3;
    p.CoefVitesseResurrection = 0.5f;
    return p;
}

void Comparer(const ParametresPartie& a, const ParametresPartie& b) {
#define OSTRA_CHAMP(c) EXPECT_EQ(a.c, b.c) << #c
    OSTRA_CHAMP(ModePartie); OSTRA_CHAMP(DeuxJoueurs); OSTRA_CHAMP(NomsJoueurs);
    OSTRA_CHAMP(ListePersonnages); OSTRA_CHAMP(PersonnagesChoisis); OSTRA_CHAMP(NomPersoCourant);
    OSTRA_CHAMP(LargeurMonde); OSTRA_CHAMP(HauteurMonde); OSTRA_CHAMP(NombreRessourcesCarte);
    OSTRA_CHAMP(CarteChargee); OSTRA_CHAMP(NomCarte); OSTRA_CHAMP(TypeMonde); OSTRA_CHAMP(EpoqueDepart);
    OSTRA_CHAMP(ChangementEpoque); OSTRA_CHAMP(IndiceRessourcesDepart); OSTRA_CHAMP(NombreFiefs);
    OSTRA_CHAMP(EquipesFiefs); OSTRA_CHAMP(PeuplesFiefs); OSTRA_CHAMP(VillageoisFiefs);
    OSTRA_CHAMP(TotalVillageois); OSTRA_CHAMP(SoldatsArmees); OSTRA_CHAMP(PeuplesArmees);
    OSTRA_CHAMP(EquipementArmees); OSTRA_CHAMP(ObjetsArmees); OSTRA_CHAMP(NomCampagne);
    OSTRA_CHAMP(ScenarioCampagne); OSTRA_CHAMP(NomScenario); OSTRA_CHAMP(FichierMonde);
    OSTRA_CHAMP(FichiersIA); OSTRA_CHAMP(BonusXP); OSTRA_CHAMP(CoefVieChateaux);
    OSTRA_CHAMP(NombreResurrectionsPerso); OSTRA_CHAMP(CoefVitesseResurrection);
#undef OSTRA_CHAMP
}

// Puts a fake engine in place for one test.
class MoteurFactice {
public:
    explicit MoteurFactice(std::function<void()> f) { LancementMoteur::Definir_MoteurJeu(std::move(f)); }
    ~MoteurFactice() { LancementMoteur::Definir_MoteurJeu({}); }
};

TEST(GameStart, TheRecordHoldsTheScriptedSetUpInEachMode) {
    for (const auto& [onglet, mode] : std::vector<std::pair<int, std::string>>{{2, "NouveauMonde"},
                                                                                {3, "NouvelleBataille"}}) {
        SCOPED_TRACE(mode);
        Preparation p;
        p.Demarrer();
        auto& f = p.Param();
        Preparer(f, onglet);
        Comparer(f.Remplir_ParametresPartie(), Attendu(mode));
        // Pressing play hands the same record to the engine.
        ParametresPartie vu;
        MoteurFactice moteur([&] { vu = ostra::Etat().ParametresPartie; });
        ostra::forms::Clic("FrmParam.CmdCommencer");
        Comparer(vu, Attendu(mode));
    }
}

TEST(GameStart, WindowsHideDuringTheGameAndComeBackWithTheSavedChoices) {
    Preparation p;
    p.Demarrer();
    auto& e = ostra::Etat();
    auto* mdi = Formulaires::SiCharge<MDIFrmMain>();
    mdi->Show();
    {
        auto& f = p.Param();
        f.Show();
        Preparer(f, 3);
        // The two-player tab starts the last game tab chosen: the battle.
        f.TabStripMonde2.SetSelectedItem(6);
        ASSERT_EQ(f.TabStripMonde.Key(f.TabStripMonde.SelectedItem()), "Mode2Joueurs");
    }
    int appels = 0;
    MoteurFactice moteur([&] {
        ++appels;
        auto* pendant = Formulaires::SiCharge<FrmParam>();
        EXPECT_FALSE(pendant->Visible());
        EXPECT_FALSE(mdi->Visible());
        EXPECT_FALSE(pendant->TimerApparence.Enabled());
        EXPECT_EQ(e.Partie->EnCours, ClsJeuPartie::EnDemarrage);
        EXPECT_EQ(e.ParametresPartie.ModePartie, "NouvelleBataille");
        EXPECT_FALSE(e.Jeu->Campagne);
        // A second start while the game runs is refused.
        pendant->CmdCommencer_Click();
    });
    p.Param().CmdCommencer_Click();
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(e.Partie->EnCours, ClsJeuPartie::Arretee);
    auto& apres = p.Param();
    EXPECT_TRUE(apres.Visible());
    EXPECT_TRUE(mdi->Visible());
    EXPECT_EQ(mdi->Caption(), ModMain::TitreBase());
    // Started from the two-player tab, the screen comes back on it.
    EXPECT_EQ(apres.TabStripMonde.Key(apres.TabStripMonde.SelectedItem()), "Mode2Joueurs");
    EXPECT_EQ(apres.LblLargeurCarte.Caption(), "160");
    EXPECT_EQ(apres.LblNombreSoldats(1).Caption(), "200");
    EXPECT_EQ(apres.ComboDifficulte.ListIndex(), 2);
    // The screen can start the next game.
    apres.CmdCommencer_Click();
    EXPECT_EQ(appels, 2);
}

TEST(GameStart, QuittingDuringAGameEndsTheGameFirstThenTheProgram) {
    Preparation p;
    p.Demarrer();
    auto& e = ostra::Etat();
    auto* mdi = Formulaires::SiCharge<MDIFrmMain>();
    mdi->Show();
    p.Param().Show();
    int finsVues = 0;
    MoteurFactice moteur([&] {
        // The engine clears the end flag as it prepares the game: a quit asked before is asked again.
        e.FinPartie = 0;
        mdi->Quitter();
        EXPECT_EQ(e.FinPartie, 1);
        e.FinPartie = 0;
        mdi->TimerQuitter.Tic();
        EXPECT_EQ(e.FinPartie, 1);
        // Nothing ends under the running game.
        EXPECT_FALSE(ostra::forms::ProgrammeTermine());
        EXPECT_NE(Formulaires::SiCharge<FrmParam>(), nullptr);
        ++finsVues;
    });
    p.Param().CmdCommencer_Click();
    ASSERT_EQ(finsVues, 1);
    EXPECT_FALSE(ostra::forms::ProgrammeTermine());
    // Once the game has gone through its end and the set-up screen is back, the program ends.
    mdi->TimerQuitter.Tic();
    EXPECT_TRUE(ostra::forms::ProgrammeTermine());
    EXPECT_EQ(Formulaires::SiCharge<FrmParam>(), nullptr);
}

TEST(GameStart, AnEndSignalIsAQuitRequestOfTheEventLoop) {
    int demandes = 0;
    ostra::forms::IntercepterSignauxFin([&] { ++demandes; });
    EXPECT_FALSE(ostra::forms::TraiterSignauxFin());
    std::raise(SIGTERM);
    EXPECT_EQ(demandes, 0);
    EXPECT_TRUE(ostra::forms::TraiterSignauxFin());
    EXPECT_EQ(demandes, 1);
    // Handed over once; intercepted again for the next time.
    EXPECT_FALSE(ostra::forms::TraiterSignauxFin());
    std::raise(SIGINT);
    EXPECT_TRUE(ostra::forms::TraiterSignauxFin());
    EXPECT_EQ(demandes, 2);
    ostra::forms::IntercepterSignauxFin({});
    for (int numero : {SIGINT, SIGTERM, SIGHUP}) std::signal(numero, SIG_DFL);
}

// Back from a game, the statistics document is opened only when its setting asks for it; the player
// did not ask for it at that moment, so nothing waits for an answer: a document missing (the
// recording off) or an opener that fails (no browser) shows no box over the set-up screen.
TEST(GameStart, TheStatisticsDocumentOpensAfterAGameOnlyWhenItsSettingSaysSoAndNeverBlocks) {
    struct Cas {
        bool afficher, document;
    } cas[] = {{false, true}, {true, true}, {true, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.afficher) + std::to_string(c.document));
        Preparation p;
        p.Demarrer();
        auto& e = ostra::Etat();
        ASSERT_NE(e.Documents, nullptr);
        auto& docs = *ModDocuments::Du_Jeu();
        docs.Definir_AfficherStastistiquesEnQuittant(c.afficher);
        const auto chemin = docs.Chemin_Document(docs.FichierDocumentStastistiques);
        ASSERT_TRUE(chemin);
        std::filesystem::create_directories(chemin->parent_path());
        if (c.document) {
            ASSERT_TRUE(ostra::EcrireFichierAtomique(*chemin, "<html></html>"));
        }
        p.D().Dialogues().appels.clear();
        LanceurFaux lanceur;
        MoteurFactice moteur([] {});
        p.Param().CmdCommencer_Click();
        const bool ouvert = c.afficher && c.document;
        ASSERT_EQ(lanceur.Lancements().size(), ouvert ? 1u : 0u);
        if (ouvert) {
            EXPECT_EQ(lanceur.Lancements()[0].arguments.back(), chemin->string());
            lanceur.Terminer(0, 1);
        }
        for (const auto& a : p.D().Dialogues().appels) ADD_FAILURE() << "a box after the game: " << a.texte;
    }
}

// Without an engine of a test's own, the play button runs the program's game in the engine window; the
// screen comes back when it ends.
TEST(GameStart, ThePlayButtonRunsTheProgramsGameAndTheScreenComesBack) {
    Preparation p;
    p.Demarrer();
    auto* mdi = Formulaires::SiCharge<MDIFrmMain>();
    mdi->Show();
    p.Param().Show();
    ASSERT_TRUE(p.Param().CmdCommencer.Enabled());
    int images = 0;
    int16_t enCours = -1;
    FrmMoteur2D* moteur = nullptr;
    AvantPartie() = [&](FrmMoteur2D& m) {
        moteur = &m;
        m.Attendre = [](double) {};
        m.ApresImage = [&](int64_t) {
            enCours = ostra::Etat().Partie->EnCours;
            if (++images >= 3) ostra::Etat().FinPartie = 1;
        };
    };
    p.Param().CmdCommencer_Click();
    AvantPartie() = {};
    if (moteur) moteur->ApresImage = nullptr;
    EXPECT_EQ(images, 3);
    EXPECT_EQ(enCours, ClsJeuPartie::EnJeu);
    EXPECT_EQ(ostra::Etat().Partie->EnCours, ClsJeuPartie::Arretee);
    EXPECT_TRUE(p.Param().Visible());
    EXPECT_TRUE(mdi->Visible());
    EXPECT_EQ(mdi->Caption(), ModMain::TitreBase());
}

// When the banner comes up, the player's message log says the game is won or lost and how to leave it,
// once; a scenario's last objective the player has not read yet (its button blinks) comes first, and
// the character's death in that tick before both. Lost by the standard defeat (the castle fallen and
// every citizen of the fief dead), the log says so before the defeat line; a defeat a script declares
// says its own words. Those lines stay while the banner is up, whatever
// lines come after them and however long the player waits.
TEST(GameStart, TheBannerTellsTheMessageLogTheOutcomeAndHowToLeave) {
    struct Cas {
        bool victoire;
        const char* objectif;  // added at the end, its window closed (nullptr: none)
        bool standard;         // the end comes from the standard test, not from a script
        std::vector<std::string> lignes;
    } cas[] = {
        {true, "La meute est vaincue.", false,
         {"La meute est vaincue.", "> Victoire ! Appuyez sur Échap puis sur Entrée pour quitter la partie."}},
        {false, nullptr, false, {"> Défaite... Appuyez sur Échap puis sur Entrée pour quitter la partie."}},
        {false, nullptr, true,
         {"> Votre château est tombé et votre fief aussi : tous ses citoyens sont morts.",
          "> Défaite... Appuyez sur Échap puis sur Entrée pour quitter la partie."}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.lignes.front());
        Preparation p;
        p.Demarrer();
        auto& e = ostra::Etat();
        std::vector<std::string> vu, premier;
        int images = 0;
        double horloge = 36000;
        ostra::Horloge::Injecter([&] { return static_cast<float>(horloge); });
        FrmMoteur2D* moteur = nullptr;
        AvantPartie() = [&](FrmMoteur2D& m) {
            moteur = &m;
            m.Attendre = [](double) {};
            m.ApresImage = [&](int64_t) {
                auto* journal = ClsJeuMessages::Joueur(0);
                // One tick a frame.
                horloge += 0.11;
                ++images;
                // The end after more than a second of play: the log knows the character by then.
                if (images == 15) {
                    e.Jeu->VictoireStandard = false;
                    e.Jeu->DefaiteStandard = c.standard;
                    if (!c.victoire) e.Persos(e.NumerosPersosJoueurs[0]).Vie = 0;
                    auto* services = dynamic_cast<ServicesInterface*>(Objets().ServicesJeu.get());
                    if (c.objectif && services && services->Interface(0)) services->Interface(0)->Objectifs_Ajouter(c.objectif);
                    if (c.standard) {
                        // The castle falls and its fief counts every citizen dead: the next tick's test.
                        const int32_t fief = e.Persos(e.NumerosPersosJoueurs[0]).NumeroFief;
                        ASSERT_TRUE(e.Chateaux.Contient(fief) && e.Fiefs.Contient(fief));
                        e.Chateaux(fief).Vie = 0;
                        e.Fiefs(fief).NombreMorts = e.Fiefs(fief).NombreCitoyens;
                    } else if (c.victoire) {
                        e.Jeu->Definir_Victoire(true);
                    } else {
                        e.Jeu->Definir_Defaite(true);
                    }
                }
                // The log as the banner's tick left it.
                const std::string fin = c.lignes.back();
                if (premier.empty() && journal && std::count(journal->Messages.begin(), journal->Messages.end(), fin))
                    premier.assign(journal->Messages.begin(), journal->Messages.end());
                // Lines after the banner, each some seconds after the last: more than the log holds.
                if (images > 15 && images < 24) {
                    ostra::Ajouter_Message_Joueur(0, "> Perdu : " + std::to_string(images) + " soldats.");
                    horloge += 5;
                }
                // Several ticks of the banner: the lines come once.
                if (images == 24) {
                    if (journal) vu.assign(journal->Messages.begin(), journal->Messages.end());
                    e.FinPartie = 1;
                }
            };
        };
        p.Param().CmdCommencer_Click();
        AvantPartie() = {};
        ostra::Horloge::Injecter({});
        if (moteur) moteur->ApresImage = nullptr;
        ASSERT_EQ(images, 24);
        // The end's lines, together and in order, each once, at the head of the log once the lines
        // before them have gone.
        vu.erase(std::remove(vu.begin(), vu.end(), std::string()), vu.end());
        ASSERT_GE(vu.size(), c.lignes.size());
        EXPECT_EQ(std::vector<std::string>(vu.begin(), vu.begin() + static_cast<std::ptrdiff_t>(c.lignes.size())), c.lignes);
        for (const auto& l : c.lignes) EXPECT_EQ(std::count(vu.begin(), vu.end(), l), 1) << l;
        EXPECT_EQ(std::count(vu.begin(), vu.end(), "> Vous êtes mort."), 0) << "told before the end's words, and gone";
        if (!c.victoire) {
            const auto mort = std::find(premier.begin(), premier.end(), "> Vous êtes mort.");
            EXPECT_LT(mort, std::find(premier.begin(), premier.end(), c.lignes.back())) << "the death comes first";
        }
    }
}

// The two-player tab says which game "Jouer" starts there (the last game tab's, named when it is a
// campaign, a scenario or a saved world), and "Jouer" starts that one.
TEST(GameStart, TheTwoPlayerTabNamesTheGameThatPlayStarts) {
    struct Cas {
        const char* nom;
        int onglet;   // the game tab chosen last (1-based; 0: none since the settings)
        int entree;   // the row chosen in the world list on that tab (-1: none)
        bool recharger;  // the screen closed and opened again on the two-player tab
        const char* ligne;
        const char* mode;
        const char* monde;  // the record's scenario or saved-world name (campaign: the campaign's)
    };
    const std::vector<Cas> cas{
        {"no game tab", 0, -1, false, "« Jouer » lance la campagne « La Marche du Nord », pour un seul joueur.", "Campagnes",
         "La Marche du Nord"},
        {"new world", 2, -1, false, "« Jouer » lance un monde personnalisé, réglé dans son onglet.", "NouveauMonde", ""},
        {"battle", 3, -1, false, "« Jouer » lance un champ de bataille, réglé dans son onglet.", "NouvelleBataille", ""},
        {"second scenario", 4, 1, false, "« Jouer » lance le scénario « Siege de la necropole ».", "ChargerScenario",
         "Siege de la necropole"},
        {"first scenario, reopened", 4, 0, true, "« Jouer » lance le scénario « Ile aux tresors ».", "ChargerScenario",
         "Ile aux tresors"},
        {"second saved world, reopened", 5, 1, true, "« Jouer » reprend la partie sauvegardée « Beta ».", "ChargerMonde",
         "Beta"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Preparation p({"Aldric", "Brunehaut", "Corentin"}, [](Demarrage& d) {
            d.Dossier().Ecrire("Sauvegardes/Mondes/Alpha.sav", "");
            d.Dossier().Ecrire("Sauvegardes/Mondes/Beta.sav", "");
        });
        if (c.onglet == 0) {
            p.Remplacer("Monde", "DernierePartie", "0");
            p.Remplacer("Monde", "TypePartie", "5");
        }
        p.Demarrer();
        if (c.onglet > 0) {
            ostra::forms::Choisir("FrmParam.TabStripMonde2", c.onglet);
            if (c.entree >= 0) ostra::forms::Choisir("FrmParam.LstMonde", c.entree);
            ostra::forms::Choisir("FrmParam.TabStripMonde2", 6);
        }
        FrmParam* f = &p.Param();
        if (c.recharger) f = &p.Recharger();
        ASSERT_EQ(f->TabStripMonde.Key(f->TabStripMonde.SelectedItem()), "Mode2Joueurs");
        EXPECT_TRUE(f->LblPartieMode2J.Visible());
        EXPECT_EQ(f->LblPartieMode2J.Caption(), c.ligne);
        ParametresPartie vu;
        MoteurFactice moteur([&] { vu = ostra::Etat().ParametresPartie; });
        ostra::forms::Clic("FrmParam.CmdCommencer");
        EXPECT_EQ(vu.ModePartie, c.mode);
        const std::string monde = vu.ModePartie == "Campagnes" ? vu.NomCampagne
                                  : vu.ModePartie == "ChargerScenario" || vu.ModePartie == "ChargerMonde" ? vu.NomScenario
                                                                                                     : std::string();
        EXPECT_EQ(monde, c.monde);
        // The screen comes back on the two-player tab the game was started from.
        FrmParam& retour = p.Param();
        EXPECT_EQ(retour.TabStripMonde.Key(retour.TabStripMonde.SelectedItem()), "Mode2Joueurs");
    }
    // A saved-world tab whose list is empty: the line asks for a choice.
    Preparation p;
    p.Demarrer();
    ostra::forms::Choisir("FrmParam.TabStripMonde2", 5);
    ostra::forms::Choisir("FrmParam.TabStripMonde2", 6);
    EXPECT_EQ(p.Param().LblPartieMode2J.Caption(), "Choisissez d'abord la partie à jouer dans son onglet.");
}

}  // namespace

namespace {

TEST(GameStart, ThePlayButtonRuleByTabRosterAndLists) {
    struct Cas {
        int onglet;
        bool persos;
        bool listes;
        bool jouable;
    };
    // Tabs of the six-tab strip: 1 campaigns, 2 new world, 3 battle, 4 scenario, 5 saved world, 6 two
    // players. The lists are the campaign and its scenario, or the world files.
    const std::vector<Cas> cas = {
        {1, true, false, false}, {1, true, true, true},   {1, false, true, false},
        {2, true, false, true},  {2, false, false, false}, {3, true, false, true},
        {3, false, true, false}, {4, true, false, false}, {4, true, true, true},
        {4, false, true, false}, {5, true, false, false}, {5, true, true, true},
        {6, true, false, true},  {6, false, false, false},
    };
    // The lists are filled by hand: the program folder holds no campaign and no world.
    Preparation p({"Aldric", "Brunehaut", "Corentin"}, [](Demarrage& d) {
        std::filesystem::remove_all(d.Dossier().Racine() / "Sauvegardes" / "Campagnes");
        std::filesystem::remove_all(d.Dossier().Racine() / "Sauvegardes" / "Scenarios");
    });
    p.Demarrer();
    for (const auto& c : cas) {
        SCOPED_TRACE("onglet " + std::to_string(c.onglet) + (c.persos ? " persos" : "") + (c.listes ? " listes" : ""));
        auto& f = p.Recharger();
        f.TabStripMonde2.SetSelectedItem(c.onglet);
        if (c.listes) {
            f.LstCampagnes.AddItem("Conquete");
            f.LstCampagnes.SetListIndex(0);
            f.LstCampagnesScenarios.AddItem("Debut");
            f.LstCampagnesScenarios.SetListIndex(0);
            f.FileMonde.AddItem("Vallee.mon");
        }
        if (!c.persos) f.FilePerso.Clear();
        f.Actualiser_Bouton_Commencer();
        EXPECT_EQ(f.CmdCommencer.Enabled(), c.jouable);
        EXPECT_EQ(Formulaires::SiCharge<MDIFrmMain>()->Entree("MenuPartieCommencer").Enabled(), c.jouable);
    }
}

TEST(GameStart, ThePlayButtonRuleOnTheNetworkTabsFollowsTheConnection) {
    struct Cas {
        int onglet;  // 7 server, 8 client, of the eight-tab strip
        bool session;
        bool connecte;
        bool persos;
        bool jouable;
    };
    const std::vector<Cas> cas = {
        {7, true, false, true, false}, {7, true, true, true, true},
        {7, true, true, false, false},  {8, true, false, true, false}, {8, true, true, true, true},
        {8, true, true, false, false},
    };
    Preparation p;
    p.Demarrer();
    auto& e = ostra::Etat();
    ostra::ReseauBoucle boucle;
    ClsComReseau::Liens liens;
    struct Fin {
        ~Fin() { ostra::Etat().Reseau.reset(); }
    } fin;
    e.ComMessages.reset();  // it knew the session replaced here
    for (const auto& c : cas) {
        SCOPED_TRACE("onglet " + std::to_string(c.onglet) + (c.session ? " session" : "") +
                     (c.connecte ? " connecte" : "") + (c.persos ? " persos" : ""));
        e.Reseau.reset();
        if (c.session) {
            e.Reseau = std::make_unique<ClsComReseau>(
                *e.FichierIni, *e.Langue,
                [&](ostra::ErreurTransport&) { return std::make_unique<ostra::TransportBoucle>(boucle); }, liens, 0);
        }
        auto& f = p.Recharger();
        f.TabStripMonde.SetSelectedItem(c.onglet);
        ASSERT_EQ(f.TabStripMonde.Key(f.TabStripMonde.SelectedItem()), c.onglet == 7 ? "CreerServeur" : "RejoindrePartie");
        if (e.Reseau) e.Reseau->Connecte = c.connecte;
        if (!c.persos) f.FilePerso.Clear();
        f.Actualiser_Bouton_Commencer();
        EXPECT_EQ(f.CmdCommencer.Enabled(), c.jouable);
        EXPECT_EQ(Formulaires::SiCharge<MDIFrmMain>()->Entree("MenuPartieCommencer").Enabled(), c.jouable);
    }
}

}  // namespace

namespace {

TEST(SetupScreen, ChoosingAMapShowsItAndSetsTheFiefsToItsCastles) {
    Preparation p;
    p.Demarrer();
    auto& f = p.Param();
    ASSERT_TRUE(f.OptionCarte(1).Enabled());
    f.OptionCarte(1).SetValue(true);
    ostra::forms::Clic("FrmParam.OptionCarte(1)");
    EXPECT_TRUE(f.FrameCarteCharger.Visible());
    int vallee = -1;
    for (int i = 0; i < f.LstCartes.ListCount(); ++i)
        if (f.LstCartes.List(i) == "Vallee") vallee = i;
    ASSERT_GE(vallee, 0);
    f.LstCartes.SetListIndex(vallee);
    EXPECT_EQ(f.LblFiefs.Caption(), "2");
    EXPECT_FALSE(f.SliderFiefs.Enabled());
    EXPECT_EQ(f.LblCarteDescription.Caption().rfind("La vallée de la rivière\n\r", 0), 0u);
    ASSERT_NE(f.ImgCarte.Picture(), nullptr);
    // 64 × 40 cells: the preview keeps the map's proportions.
    EXPECT_NEAR(f.ImgCarte.Width() / f.ImgCarte.Height(), 64.0 / 40.0, 0.01);
    EXPECT_EQ(f.Choix().DerniereCarte, vallee);
    // Back to a generated map: the fief count is free again.
    f.OptionCarte(0).SetValue(true);
    ostra::forms::Clic("FrmParam.OptionCarte(0)");
    EXPECT_TRUE(f.SliderFiefs.Enabled());
}

// The fief count the file holds comes back whatever the size's own count is ("Moyenne": 4), as long as
// the slider is the player's; a predefined map gives its castles ("Vallee": 2).
TEST(SetupScreen, TheLoadKeepsTheFiefCountOfTheFile) {
    struct Cas {
        const char* typePartie;
        const char* typeCarte;
        const char* derniereCarte;
        const char* valFiefs;
        const char* fiefs;
        bool libre;
    };
    const Cas cas[] = {
        {"1", "1", "1", "3", "3", true},  // custom world, generated map
        {"1", "1", "2", "6", "6", true},  // the map chosen in the list does not count while generating
        {"1", "1", "1", "2", "2", true},  // the slider's minimum
        {"2", "2", "2", "3", "3", true},  // battle: no predefined map
        {"1", "2", "2", "3", "2", false}, // predefined map "Vallee"
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.typePartie) + "/" + c.typeCarte + "/" + c.valFiefs);
        Preparation p;
        p.Remplacer("Monde", "TypePartie", c.typePartie);
        p.Remplacer("Monde", "TypeCarte", c.typeCarte);
        p.Remplacer("Monde", "DerniereCarte", c.derniereCarte);
        p.Remplacer("Fiefs", "ValFiefs", c.valFiefs);
        p.Demarrer();
        auto& f = p.Param();
        EXPECT_EQ(f.LblFiefs.Caption(), c.fiefs);
        EXPECT_EQ(f.SliderFiefs.Enabled(), c.libre);
        EXPECT_EQ(f.Remplir_ParametresPartie().NombreFiefs, std::stoi(c.fiefs));
        // The rows shown follow the count.
        const int n = std::stoi(c.fiefs);
        EXPECT_TRUE(f.SliderVillageois(n - 1).Visible());
        EXPECT_FALSE(f.SliderVillageois(n).Visible());
        // Written back and read again, it stays.
        auto& g = p.Recharger();
        EXPECT_EQ(g.LblFiefs.Caption(), c.fiefs);
        EXPECT_NE(p.D().Dossier().Lire("Donnees/Partie.ini").find(std::string("\nValFiefs=") + c.fiefs + "\n"),
                  std::string::npos);
    }
}

TEST(SetupScreen, AFiefCountThePlayerSetStaysUntilTheyChooseASize) {
    Preparation p;
    p.Demarrer();
    ostra::forms::Deplacer("FrmParam.SliderFiefs", 3);
    ASSERT_EQ(p.Param().LblFiefs.Caption(), "3");
    auto& g = p.Recharger();
    EXPECT_EQ(g.LblFiefs.Caption(), "3");
    EXPECT_EQ(g.Remplir_ParametresPartie().NombreFiefs, 3);
    EXPECT_EQ(g.ComboTaille.Text(), "Moyenne");
    // Choosing a size gives its own count: "Grande" has 6 fiefs, "Moyenne" 4.
    g.ComboTaille.SetListIndex(3);
    EXPECT_EQ(g.LblFiefs.Caption(), "6");
    g.ComboTaille.SetListIndex(2);
    EXPECT_EQ(g.LblFiefs.Caption(), "4");
}

}  // namespace

namespace {

// Each map gives its own castle count, whichever map was picked before: "Carrefour" has four castles,
// "Vallee" two (as the map files are made). Picking them in turn, and coming back from a generated
// map, always shows the count of the map picked, as picking it first would.
TEST(SetupScreen, TheFiefCountFollowsTheMapPicked) {
    int carrefour = -1;
    {
        Preparation p;
        p.Demarrer();
        auto& f = p.Param();
        f.OptionCarte(1).SetValue(true);
        ostra::forms::Clic("FrmParam.OptionCarte(1)");
        const auto indice = [&f](const std::string& nom) {
            for (int i = 0; i < f.LstCartes.ListCount(); ++i)
                if (f.LstCartes.List(i) == nom) return i;
            return -1;
        };
        carrefour = indice("Carrefour");
        const int vallee = indice("Vallee");
        ASSERT_GE(carrefour, 0);
        ASSERT_GE(vallee, 0);
        const struct {
            int carte;
            const char* fiefs;
        } choix[] = {{vallee, "2"}, {carrefour, "4"}, {vallee, "2"}, {carrefour, "4"}};
        for (const auto& c : choix) {
            ostra::forms::Choisir("FrmParam.LstCartes", c.carte);
            EXPECT_EQ(f.LblFiefs.Caption(), c.fiefs) << f.LstCartes.List(c.carte);
            EXPECT_EQ(f.Remplir_ParametresPartie().NombreFiefs, std::stoi(c.fiefs));
            EXPECT_TRUE(f.SliderVillageois(std::stoi(c.fiefs) - 1).Visible());
            EXPECT_FALSE(f.SliderVillageois(std::stoi(c.fiefs)).Visible());
        }
        // Through a generated map with its own count, back to the list.
        f.OptionCarte(0).SetValue(true);
        ostra::forms::Clic("FrmParam.OptionCarte(0)");
        ostra::forms::Deplacer("FrmParam.SliderFiefs", 7);
        EXPECT_EQ(f.LblFiefs.Caption(), "7");
        f.OptionCarte(1).SetValue(true);
        ostra::forms::Clic("FrmParam.OptionCarte(1)");
        EXPECT_EQ(f.LblFiefs.Caption(), "4") << "the map still picked";
        ostra::forms::Choisir("FrmParam.LstCartes", vallee);
        EXPECT_EQ(f.LblFiefs.Caption(), "2");
        // Back to a generated map, the count stays the map's until a size is chosen (the slider free
        // again), and the size then gives its own: the fourth size, 6 fiefs.
        f.OptionCarte(0).SetValue(true);
        ostra::forms::Clic("FrmParam.OptionCarte(0)");
        EXPECT_EQ(f.LblFiefs.Caption(), "2");
        EXPECT_TRUE(f.SliderFiefs.Enabled());
        EXPECT_EQ(f.Remplir_ParametresPartie().NombreFiefs, 2);
        // The size already shown picked again sets its count too: the third size (the shipped choice),
        // 4 fiefs.
        ASSERT_EQ(f.ComboTaille.ListIndex(), 2);
        ostra::forms::Choisir("FrmParam.ComboTaille", 2);
        EXPECT_EQ(f.LblFiefs.Caption(), "4");
        EXPECT_EQ(f.Remplir_ParametresPartie().NombreFiefs, 4);
        EXPECT_TRUE(f.SliderVillageois(3).Visible());
        EXPECT_FALSE(f.SliderVillageois(4).Visible());
        f.ComboTaille.SetListIndex(3);
        EXPECT_EQ(f.LblFiefs.Caption(), "6");
        EXPECT_TRUE(f.SliderVillageois(5).Visible());
        EXPECT_FALSE(f.SliderVillageois(6).Visible());
    }

    // The screen opened on the map of the last game ("Vallee", from its file), then another picked.
    Preparation q;
    q.Remplacer("Monde", "TypePartie", "1");
    q.Remplacer("Monde", "TypeCarte", "2");
    q.Remplacer("Monde", "DerniereCarte", "2");
    q.Demarrer();
    auto& g = q.Param();
    ASSERT_EQ(g.LblFiefs.Caption(), "2");
    ostra::forms::Choisir("FrmParam.LstCartes", carrefour);
    EXPECT_EQ(g.LblFiefs.Caption(), "4");
    EXPECT_EQ(g.Remplir_ParametresPartie().NombreFiefs, 4);
}

// Fiefs all of one team leave no enemy: the screen says so under the fiefs before "Jouer", and the
// words go as soon as one fief shown is in another team. A fief hidden by the count does not count.
TEST(SetupScreen, FiefsAllOfOneTeamAreToldToLeaveNoEnemy) {
    Preparation p;
    p.Demarrer();
    auto& f = p.Param();
    f.OptionCarte(0).SetValue(true);
    ostra::forms::Clic("FrmParam.OptionCarte(0)");
    ostra::forms::Deplacer("FrmParam.SliderFiefs", 3);
    const auto equipes = [&f](std::vector<int> t) {
        for (size_t r = 0; r < t.size(); ++r) ostra::forms::Choisir("FrmParam.ComboEquipe(" + std::to_string(r) + ")", t[r]);
    };
    const std::string texte = "Tous les fiefs sont dans la même équipe : ce monde n'aura aucun ennemi, et la partie sera "
                              "gagnée dès son ouverture.";
    const struct {
        std::vector<int> equipes;  // list indices: team 1 is 0
        int fiefs;
        bool averti;
    } cas[] = {
        {{0, 1, 2, 3}, 3, false},
        {{0, 0, 0, 3}, 3, true},   // the fourth fief is not shown
        {{1, 1, 1, 1}, 3, true},   // one team, whichever it is
        {{1, 1, 0, 1}, 3, false},
        {{1, 1, 0, 1}, 2, true},   // the count lowered hides the one fief of another team
        {{2, 1, 1, 1}, 4, false},
        {{0, 0, 0, 0}, 4, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(::testing::PrintToString(c.equipes) + " " + std::to_string(c.fiefs));
        ostra::forms::Deplacer("FrmParam.SliderFiefs", 4);
        equipes(c.equipes);
        ostra::forms::Deplacer("FrmParam.SliderFiefs", c.fiefs);
        EXPECT_EQ(f.LblAucunEnnemi.Visible(), c.averti);
        EXPECT_EQ(f.LblAucunEnnemi.Caption(), texte);
        // "Jouer" stays: a world with no enemy may be walked.
        EXPECT_TRUE(f.CmdCommencer.Enabled());
    }
}

}  // namespace
