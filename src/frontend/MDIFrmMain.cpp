/*
 * Builds the main window's menus from one table, ties entries to their actions and brings the
 * program to its end. The constructor creates the controls with the top menus disabled; Form_Load
 * then puts in the language's captions and places the window. Many handlers act on the set-up
 * screen and do nothing while it isn't loaded. The skill menus keep their choices here, and the
 * roster's skill list reads them when it is redrawn. Quitting during a game only asks the game to
 * end; a timer then tries again until it has stopped.
 */
#include "frontend/MDIFrmMain.h"

#include <stdexcept>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsFicINI.h"
#include "config/ClsLangues.h"
#include "config/ModMain.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "frontend/FrmChargement.h"
#include "frontend/FrmParam.h"
#include "world/ModScenario.h"
#include "frontend/ModMainDemarrage.h"
#include "frontend/ObjetsDemarrage.h"
#include "frontend/OutilsMenus.h"
#include "frontend/OutilsProgramme.h"
#include "platform/forms/Formulaires.h"
#include "render/audio/ClsPerMusique.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSavPerso.h"

using ostra::forms::Formulaires;
using ostra::forms::Menu;

namespace {

// The menus in order: name, index, parent, design caption, shortcut. Separators have "-".
struct EntreeMenuMDIFrmMain {
    // Entries of one menu group share this name and differ by index.
    const char* nom;
    // -1 marks an entry that stands alone; 0 and up is its place in a group, handed to the group's
    // click action.
    int index;
    // Null for a top menu. Otherwise it names an entry placed earlier in the table, since the
    // constructor looks the parent up while creating the child.
    const char* parent;
    // Shown until Form_Load replaces it; a separator keeps its "-", by which Form_Load recognises
    // it.
    const char* titre;
    // Empty for none, but not null: the constructor reads its first character.
    const char* raccourci;
};

// The group indexes carry meaning elsewhere: a MenuPartieMonde index plus 1 is a tab of the set-up
// screen, the sort and view indexes are the values Afficher_Competences tests, and a
// MenuPersonnageSelectionMeilleur index is a case of Mesure_Meilleur. Renumbering a group means
// changing those places too.
constexpr EntreeMenuMDIFrmMain kMenusMDIFrmMain[] = {
    {"MenuPartie", -1, nullptr, "&Partie", ""},
    {"MenuPartieMonde", 0, "MenuPartie", "&Campagne", ""},
    {"MenuPartieMonde", 1, "MenuPartie", "&Monde personnalisé", "Ctrl+P"},
    {"MenuPartieMonde", 2, "MenuPartie", "Champ de &bataille", "Ctrl+B"},
    {"MenuPartieMonde", 3, "MenuPartie", "Charger &scénario", "Ctrl+S"},
    {"MenuPartieMonde", 4, "MenuPartie", "Char&ger partie", "Ctrl+G"},
    {"MenuPartieMonde", 5, "MenuPartie", "Mode 2 &joueurs", "Ctrl+J"},
    {"MenuPartieSeparateur1", -1, "MenuPartie", "-", ""},
    {"MenuPartieCommencer", -1, "MenuPartie", "&Commencer", "F5"},
    {"MenuPartieSeparateur2", -1, "MenuPartie", "-", ""},
    {"MenuPartieQuitter", -1, "MenuPartie", "&Quitter", "Ctrl+Q"},
    {"MenuMonde", -1, nullptr, "&Mondes", ""},
    {"MenuMondeRenommer", -1, "MenuMonde", "&Renommer", ""},
    {"MenuMondeCommentaires", -1, "MenuMonde", "&Commentaires", ""},
    {"MenuMondeEditer", -1, "MenuMonde", "&Editer", ""},
    {"MenuMondeSeparateur1", -1, "MenuMonde", "-", ""},
    {"MenuMondeSupprimer", -1, "MenuMonde", "&Supprimer", ""},
    {"MenuMondeDossier", -1, "MenuMonde", "Ouvrir le &dossier", ""},
    {"MenuPersonnage", -1, nullptr, "P&ersonnages", ""},
    {"MenuPersonnageNouveau", -1, "MenuPersonnage", "&Nouveau", "Ctrl+N"},
    {"MenuPersonnageCharger", -1, "MenuPersonnage", "&Charger", ""},
    {"MenuPersonnageExporter", -1, "MenuPersonnage", "&Exporter", ""},
    {"MenuPersonnageSeparateur1", -1, "MenuPersonnage", "-", ""},
    {"MenuPersonnageSelectionner", -1, "MenuPersonnage", "Sé&lectionner", ""},
    {"MenuPersonnageSelectionnerTous", -1, "MenuPersonnageSelectionner", "&Tous", "Ctrl+A"},
    {"MenuPersonnageSeparateur2", -1, "MenuPersonnageSelectionner", "-", ""},
    {"MenuPersonnageSelectionMeilleur", 0, "MenuPersonnageSelectionner", "Meilleur &Niveau", "Ctrl+I"},
    {"MenuPersonnageSelectionMeilleur", 1, "MenuPersonnageSelectionner", "Meilleur Arti&san", ""},
    {"MenuPersonnageSelectionMeilleur", 2, "MenuPersonnageSelectionner", "Meilleur T&ueur", ""},
    {"MenuPersonnageSelectionMeilleur", 3, "MenuPersonnageSelectionner", "Meilleur &Guerrier (Max Vie)", ""},
    {"MenuPersonnageSelectionMeilleur", 4, "MenuPersonnageSelectionner", "Meilleur &Archer (Max Energie)", ""},
    {"MenuPersonnageSelectionMeilleur", 5, "MenuPersonnageSelectionner", "Meilleur &Magicien (Max Magie)", ""},
    {"MenuPersonnageSelectionMeilleur", 6, "MenuPersonnageSelectionner", "Meilleur &Seigneur (Max Moral)", ""},
    {"MenuPersonnageSeparateur4", -1, "MenuPersonnage", "-", ""},
    {"MenuPersonnageCompetences", -1, "MenuPersonnage", "Compé&tences", ""},
    {"MenuPersonnageCompetencesAfficherToutes", -1, "MenuPersonnageCompetences", "A&fficher toutes", ""},
    {"MenuPersonnageCompetencesSeparateur1", -1, "MenuPersonnageCompetences", "-", ""},
    {"MenuPersonnageCompetencesTri", 0, "MenuPersonnageCompetences", "&Aucun Tri", ""},
    {"MenuPersonnageCompetencesTri", 1, "MenuPersonnageCompetences", "Tri par &Nom", ""},
    {"MenuPersonnageCompetencesTri", 2, "MenuPersonnageCompetences", "&Tri par Score", ""},
    {"MenuPersonnageCompetencesSeparateur2", -1, "MenuPersonnageCompetences", "-", ""},
    {"MenuPersonnageCompetencesAffichage", 0, "MenuPersonnageCompetences", "&Score", ""},
    {"MenuPersonnageCompetencesAffichage", 1, "MenuPersonnageCompetences", "N&iveau", ""},
    {"MenuPersonnageCompetencesAffichage", 2, "MenuPersonnageCompetences", "&Expérience", ""},
    {"MenuPersonnageSeparateur5", -1, "MenuPersonnage", "-", ""},
    {"MenuPersonnageSupprimer", -1, "MenuPersonnage", "&Supprimer", "Shift+Del"},
    {"MenuListes", -1, nullptr, "&Listes", ""},
    {"MenuAideBatiments", -1, "MenuListes", "&Batiments", "F1"},
    {"MenuAideBestiaire", -1, "MenuListes", "B&estiaire", "F2"},
    {"MenuAideObjets", -1, "MenuListes", "&Objets", "F3"},
    {"MenuAideRessources", -1, "MenuListes", "&Ressources", "F4"},
    {"MenuAideRaces", -1, "MenuListes", "R&aces", "F6"},
    {"MenuAidePeuples", -1, "MenuListes", "&Peuples", "F7"},
    {"MenuAideSeparateur1", -1, "MenuListes", "-", ""},
    {"MenuAideStastistiques", -1, "MenuListes", "&Stastistiques", "F8"},
    {"MenuOptions", -1, nullptr, "&Options", ""},
    {"MenuOptionParametres", -1, "MenuOptions", "&Paramètres", "Ctrl+O"},
    {"MenuOptionMusique", -1, "MenuOptions", "&Musique", "Ctrl+M"},
    {"MenuOptionsSeparateur", -1, "MenuOptions", "-", ""},
    {"MenuOptionEditeurCartes", -1, "MenuOptions", "Editer &Cartes", "Ctrl+E"},
    {"MenuOptionEditeurIA", -1, "MenuOptions", "Editer &IAs", "Ctrl+F"},
    {"MenuAide", -1, nullptr, "&?", ""},
    {"MenuAideResume", -1, "MenuAide", "&Resume", "F11"},
    {"MenuAideSeparateur2", -1, "MenuAide", "-", ""},
    {"MenuAideManuel", -1, "MenuAide", "Aide de &Jeu", "F12"},
    {"MenuAideSeparateur3", -1, "MenuAide", "-", ""},
    {"MenuAideAPropos", -1, "MenuAide", "A &propos", ""},
};

// Gives the key of an entry's caption in the language file: entry 2 of MenuPartieMonde gives
// "MenuPartieMonde(2)", an entry with index -1 its bare name.
std::string Cle(const Menu& m) {
    return m.Index() >= 0 ? m.Name() + "(" + std::to_string(m.Index()) + ")" : m.Name();
}

}  // namespace

// The table's six entries without a parent. The constructor disables them, so the menus can't be
// opened while start-up is still running.
const char* const MDIFrmMain::kMenusPrincipaux[6] = {"MenuPartie",  "MenuMonde",  "MenuPersonnage",
                                                      "MenuOptions", "MenuListes", "MenuAide"};

MDIFrmMain::MDIFrmMain()
    : Form("MDIFrmMain", ostra::forms::GenreForm::MDI), TimerQuitter(Ajouter<ostra::forms::Timer>("TimerQuitter")) {
    SetCaption(ModMain::TitreBase());
    TimerQuitter.SetInterval(100);
    // The timer runs only while a requested end waits for a game to stop; Quitter turns it on.
    TimerQuitter.SetEnabled(false);
    TimerQuitter.TimerEvent = [this](int) { TimerQuitter_Timer(); };
    for (const auto& e : kMenusMDIFrmMain) {
        // A parent name not created yet makes Entree throw, so a table in the wrong order fails as
        // soon as the window is built.
        Menu* parent = e.parent != nullptr ? &Entree(e.parent) : nullptr;
        auto& m = Ajouter<Menu>(e.nom, parent, e.index);
        m.SetCaption(e.titre);
        if (*e.raccourci != '\0') m.SetShortcut(e.raccourci);
    }
    // Index 0 means no sorting in one group and the score view in the other.
    Entree("MenuPersonnageCompetencesTri", 0).SetChecked(true);
    Entree("MenuPersonnageCompetencesAffichage", 0).SetChecked(true);
    Entree("MenuAideSeparateur2").SetVisible(false);
    // The map editor is only its layout and a palette: its entry stays hidden, and with it its
    // shortcut, so no player lands in a window where nothing works.
    Entree("MenuOptionEditeurCartes").SetVisible(false);
    // Start-up enables them at its very end.
    for (const char* nom : kMenusPrincipaux) Entree(nom).SetEnabled(false);
    Lier();
}

// Finds a menu by name and index, and throws when there is none or when the control found isn't a
// menu. Callers can therefore use the reference without a test, and a misspelt name shows at once.
Menu& MDIFrmMain::Entree(const std::string& nom, int index) const {
    auto* m = dynamic_cast<Menu*>(Trouver(nom, index));
    if (m == nullptr) throw std::out_of_range("Menu inexistant : " + nom);
    return *m;
}

// Small screens get the whole area, others a centred window. At 15 twips a pixel, a screen 600
// pixels high measures 9000 and is maximised, while one of 768 measures 11520 and is not.
bool MDIFrmMain::Maximiser(double hauteurEcranTwips) { return hauteurEcranTwips <= 11500; }

// Ties actions to entries by name alone, so all entries of a group share one action and tell
// themselves apart by the index it receives.
void MDIFrmMain::Lier() {
    auto lier = [this](const char* nom, std::function<void(int)> action) {
        // The loop doesn't stop at the first match, since a group has several controls of one
        // name. Unlike Entree, a name that matches nothing is passed over silently.
        for (const auto& c : Controles()) {
            if (c->Name() == nom) c->Click = action;
        }
    };
    lier("MenuPartieMonde", [this](int i) { MenuPartieMonde_Click(i); });
    lier("MenuPartieQuitter", [this](int) { Quitter(); });
    // Uses the set-up screen's own button handler, so the menu and the button start a game the
    // same way.
    lier("MenuPartieCommencer", [](int) {
        if (auto* param = Formulaires::SiCharge<FrmParam>()) param->CmdCommencer_Click();
    });
    lier("MenuPersonnageCompetencesTri", [this](int i) { MenuPersonnageCompetencesTri_Click(i); });
    lier("MenuPersonnageCompetencesAffichage", [this](int i) { MenuPersonnageCompetencesAffichage_Click(i); });
    lier("MenuPersonnageCompetencesAfficherToutes", [this](int) { MenuPersonnageCompetencesAfficherToutes_Click(); });
    lier("MenuOptionMusique", [this](int) { MenuOptionMusique_Click(); });
    lier("MenuAideManuel", [this](int) { MenuAideManuel_Click(); });
    // Scenarios: the world menu opens the scenario chosen in the set-up screen's list in the text editor.
    lier("MenuMondeEditer", [](int) {
        auto* param = Formulaires::SiCharge<FrmParam>();
        if (param && param->LstMonde.ListIndex() >= 0) ModScenario::Editer_Scenario(param->LstMonde.Text());
    });
    // The documents of the game's lists are written anew from the rules, then opened.
    lier("MenuAideBatiments", [](int) { ostra::Outils().Creer_Document_Liste(ostra::OutilsProgramme::DocumentListe::Batiments); });
    lier("MenuAideBestiaire", [](int) { ostra::Outils().Creer_Document_Liste(ostra::OutilsProgramme::DocumentListe::Bestiaire); });
    lier("MenuAideObjets", [](int) { ostra::Outils().Creer_Document_Liste(ostra::OutilsProgramme::DocumentListe::Objets); });
    lier("MenuAideRessources", [](int) { ostra::Outils().Creer_Document_Liste(ostra::OutilsProgramme::DocumentListe::Ressources); });
    lier("MenuAidePeuples", [](int) { ostra::Outils().Creer_Document_Liste(ostra::OutilsProgramme::DocumentListe::Peuples); });
    lier("MenuAideStastistiques", [](int) { ostra::Outils().Ouvrir_Document_Stastistiques(true); });
    // The options, the race reference, the about box, the character sheet and the summary.
    lier("MenuOptionParametres", [](int) { OutilsMenus::Ouvrir_Options(); });
    lier("MenuAideRaces", [](int) { OutilsMenus::Ouvrir_Races(); });
    lier("MenuAideAPropos", [](int) { OutilsMenus::Ouvrir_APropos(); });
    lier("MenuPersonnageExporter", [](int) { OutilsMenus::Exporter_Perso(); });
    lier("MenuAideResume", [](int) { OutilsMenus::Creer_Resume(); });
    // The AI plan editor.
    lier("MenuOptionEditeurIA", [](int) { ostra::Outils().Ouvrir_EditeurIA(); });
    // The map editor's palette.
    lier("MenuOptionEditeurCartes", [](int) { ostra::Outils().Ouvrir_EditeurCarte(); });
    // The world menu acts on the set-up screen's world list: nothing when it is empty.
    lier("MenuMondeRenommer", [this](int) { MenuMonde_Action("Renommer"); });
    lier("MenuMondeCommentaires", [this](int) { MenuMonde_Action("Commentaires"); });
    lier("MenuMondeSupprimer", [this](int) { MenuMonde_Action("Supprimer"); });
    lier("MenuMondeDossier", [this](int) { MenuMonde_Action("Dossier"); });
    // The character menu acts on the set-up screen's roster.
    lier("MenuPersonnageNouveau", [this](int) { MenuPersonnage_Onglet(1); });
    lier("MenuPersonnageCharger", [this](int) { MenuPersonnage_Onglet(2); });
    lier("MenuPersonnageSelectionnerTous", [this](int) { MenuPersonnageSelectionnerTous_Click(); });
    lier("MenuPersonnageSelectionMeilleur", [this](int i) { MenuPersonnageSelectionMeilleur_Click(i); });
    lier("MenuPersonnageSupprimer", [](int) {
        if (auto* param = Formulaires::SiCharge<FrmParam>()) param->CmdSupprimerPerso_Click();
    });
}

// Hides the window while captions and placement change, and shows it once both are done. The texts
// read here serve later handlers: the deletion question in MenuMonde_Action and the help file's
// name in MenuAideManuel_Click.
void MDIFrmMain::Form_Load() {
    Hide();
    ostra::forms::DoEvents();
    auto& e = ostra::Etat();
    auto& ini = *e.FichierIni;
    // The settings reader is shared by the whole program and reads from the file and section last
    // set, so both must be set before the first Parametre call.
    ini.Fichier = ini.Chemin + e.Langue->Dossier() + "Fenetre_MDIFrmMain";
    ini.Section = "Fenetre_MDIFrmMain";
    TitreEffacerMonde = ini.Parametre("TitreEffacerMonde");
    MessageEffacerMonde = ini.Parametre("MessageEffacerMonde");
    CheminFichierFAQ = ini.Parametre("CheminFichierFAQ");
    for (const auto& c : Controles()) {
        auto* m = dynamic_cast<Menu*>(c.get());
        // Separators have no text to translate, and other controls, such as the timer, are not
        // menus.
        if (m == nullptr || m->Caption() == "-") continue;
        m->SetCaption(ini.Parametre(Cle(*m)));
    }
    // Without a music player the tick stays as the constructor left it.
    if (Objets().Musique) Entree("MenuOptionMusique").SetChecked(Objets().Musique->Definir_JouerMusique());
    double hauteurEcran = ostra::forms::HauteurEcran();
    if (Maximiser(hauteurEcran)) {
        SetWindowState(2);
    } else {
        // Centred on the screen.
        Move((ostra::forms::LargeurEcran() - kLargeurNormale) / 2, (hauteurEcran - kHauteurNormale) / 2,
             kLargeurNormale, kHauteurNormale);
    }
    Show();
    ostra::forms::DoEvents();
}

void MDIFrmMain::Form_Unload(int& Cancel) {
    // Quitter sets quitte_ only when it goes through to the end, so the flag tells here whether
    // closing was accepted or has to wait.
    Quitter();
    // A game in progress ends first; the window goes when the program does.
    if (!quitte_) Cancel = 1;
}

namespace {
// A game that is still starting counts too: anything other than Arretee makes Quitter wait.
bool PartieEnCours() {
    const auto& e = ostra::Etat();
    return e.Partie && e.Partie->EnCours != ClsJeuPartie::Arretee;
}
}  // namespace

// Ends the program, or asks a game in progress to end first. It can be reached from the menu, the
// closing of the window and the timer, so it has to stand being called several times.
void MDIFrmMain::Quitter() {
    if (quitte_) return;
    if (PartieEnCours()) {
        ostra::Journaliser("Fin du programme demandée pendant une partie : la partie se termine d'abord");
        // This only asks: the method returns at once, the game stops in its own time, and the
        // timer then comes back here.
        ostra::Etat().FinPartie = 1;
        TimerQuitter.SetEnabled(true);
        return;
    }
    TimerQuitter.SetEnabled(false);
    // Set before the windows are unloaded, so that a call arriving during the steps below returns
    // at once instead of starting them again.
    quitte_ = true;
    if (auto* param = Formulaires::SiCharge<FrmParam>()) Formulaires::Unload(*param);
    if (auto* menu = Formulaires::SiCharge<FrmChargement>()) Formulaires::Unload(*menu);
    if (Objets().Musique) Objets().Musique->StopSon();
    Hide();
    ostra::forms::TerminerProgramme(0);
}

// Carries out the world menu's four actions on the set-up screen's list, which shows worlds or
// scenarios according to the tab chosen. That tab decides which kind ModSAVMonde works on.
void MDIFrmMain::MenuMonde_Action(const std::string& action) {
    auto* param = Formulaires::SiCharge<FrmParam>();
    if (param == nullptr) return;
    const int onglet = param->TabStripMonde.SelectedItem();
    // Tabs count from 1, so the key is asked for only when a tab is chosen; with none, the entry
    // is treated as a world.
    const bool scenario = onglet >= 1 && param->TabStripMonde.Key(onglet) == "ChargerScenario";
    // Handled before the row is tested, because opening the folder needs no world and must work
    // with an empty list.
    if (action == "Dossier") {
        ModSAVMonde::Ouvrir_Dossier(scenario);
        return;
    }
    const int ligne = param->LstMonde.ListIndex();
    if (param->LstMonde.ListCount() == 0 || ligne < 0) return;
    const std::string nom = param->LstMonde.List(ligne);
    // Editing comments returns early, as the list shows names and those don't change.
    if (action == "Commentaires") {
        ModSAVMonde::Editer_Informations(nom, scenario);
        return;
    }
    // Whatever isn't a rename goes to the deletion branch, so a new action has to be handled above
    // this point.
    if (action == "Renommer") {
        ModSAVMonde::Renommer_Monde(nom, scenario);
    } else if (ostra::Dialogues().OuiNon(MessageEffacerMonde + " " + nom + " ?", TitreEffacerMonde,
                                         ostra::Icone::Question)) {
        ModSAVMonde::Supprimer_Monde(nom, scenario);
    }
    // The list is read again after a rename or a deletion, and also when the question was answered
    // with no.
    param->Actualiser_Liste_Mondes();
}

// Repeats the request at each tick while the game runs, so it still holds if the flag was cleared
// in between. Once the game has stopped, Quitter finds nothing in its way and finishes.
void MDIFrmMain::TimerQuitter_Timer() {
    if (PartieEnCours()) {
        ostra::Etat().FinPartie = 1;
        return;
    }
    Quitter();
}

// Entry indexes count from 0 and tabs from 1: index 2, the battlefield, selects tab 3. Both tab
// strips are set so that they stay on the same choice.
void MDIFrmMain::MenuPartieMonde_Click(int Index) {
    auto& param = Formulaires::Load<FrmParam>();
    param.TabStripMonde.SetSelectedItem(Index + 1);
    param.TabStripMonde2.SetSelectedItem(Index + 1);
}

namespace {

// The roster shows the skills again with the new view.
void RafraichirListePersos() {
    // Callers must store the new choice or tick before this, since the redraw reads it from the
    // main window.
    if (auto* param = Formulaires::SiCharge<FrmParam>()) param->LstPerso_Click();
}

}  // namespace

// The three entries work as one choice: all are unticked, then the one clicked is ticked. Clicking
// the entry already ticked leaves it ticked.
void MDIFrmMain::MenuPersonnageCompetencesTri_Click(int Index) {
    for (int i = 0; i <= 2; ++i) Entree("MenuPersonnageCompetencesTri", i).SetChecked(false);
    Entree("MenuPersonnageCompetencesTri", Index).SetChecked(true);
    TriCompetences = static_cast<int16_t>(Index);
    RafraichirListePersos();
}

void MDIFrmMain::MenuPersonnageCompetencesAffichage_Click(int Index) {
    for (int i = 0; i <= 2; ++i) Entree("MenuPersonnageCompetencesAffichage", i).SetChecked(false);
    Entree("MenuPersonnageCompetencesAffichage", Index).SetChecked(true);
    // The number is used as it is by Afficher_Competences: 0 for scores, 1 for levels, 2 for
    // experience.
    AffichageCompetences = static_cast<int16_t>(Index);
    RafraichirListePersos();
}

// The tick itself is the setting: no field keeps it, and Afficher_Competences reads it from the
// menu entry.
void MDIFrmMain::MenuPersonnageCompetencesAfficherToutes_Click() {
    auto& m = Entree("MenuPersonnageCompetencesAfficherToutes");
    m.SetChecked(!m.Checked());
    RafraichirListePersos();
}

void MDIFrmMain::MenuOptionMusique_Click() {
    auto& musique = *Objets().Musique;
    musique.Definir_JouerMusique(!musique.Definir_JouerMusique());
    // The tick is read back from the player rather than assumed, so the menu shows the setting
    // really in force.
    Entree("MenuOptionMusique").SetChecked(musique.Definir_JouerMusique());
    if (musique.Definir_JouerMusique()) musique.Jouer_Musique(0, false);
}

void MDIFrmMain::MenuAideManuel_Click() {
    auto& e = ostra::Etat();
    // The help file's name comes from a data file: it is resolved inside the program folder only.
    auto chemin = ostra::ResoudreChemin(e.FichierIni->Chemin + e.Langue->Dossier() + CheminFichierFAQ);
    if (!chemin) {
        ostra::Journaliser("Fichier d'aide hors du dossier du programme : " + CheminFichierFAQ);
        return;
    }
    ModMain::Ouvrir_Editeur_Texte(chemin->string());
}

// Shows a tab of the roster; Lier passes 1 for the new character entry and 2 for the load entry.
void MDIFrmMain::MenuPersonnage_Onglet(int onglet) {
    auto* param = Formulaires::SiCharge<FrmParam>();
    if (param == nullptr) return;
    // Choosing the tab already chosen runs its handler all the same.
    if (param->TabStripPersonnage.SelectedItem() == onglet) {
        param->TabStripPersonnage_Click();
    } else {
        param->TabStripPersonnage.SetSelectedItem(onglet);
    }
}

// Ticks every row of the roster without treating each tick as a choice of character: ChargerPerso
// is off during the loop and must be on again at the end.
void MDIFrmMain::MenuPersonnageSelectionnerTous_Click() {
    auto* param = Formulaires::SiCharge<FrmParam>();
    if (param == nullptr || param->LstPerso.ListCount() == 0) return;
    auto& liste = param->LstPerso;
    const int courant = liste.ListIndex();
    param->ChargerPerso = false;
    for (int i = 0; i < liste.ListCount(); ++i) liste.SetSelected(i, true);
    // Ticking rows can move the current one, so the row noted before the loop is put back while
    // ChargerPerso is still off.
    if (courant >= 0) liste.SetListIndex(courant);
    param->ChargerPerso = true;
}

// Gives the figure by which characters are compared; critere is the index of the menu entry
// clicked. An unknown index gives 0, which never wins the search.
double MDIFrmMain::Mesure_Meilleur(const ClsJeuPerso& perso, int critere) {
    switch (critere) {
        case 0: return perso.Niveau();
        // The mean is taken in the score view, whatever view the menu has chosen for display.
        case 1: return perso.Definir_Moy_Competence(0);
        case 2: return perso.Definir_Bestiaire_Total();
        case 3: return perso.Definir_MaxVie();
        case 4: return perso.Definir_MaxEnergie();
        case 5: return perso.Definir_MaxMagie();
        case 6: return perso.Definir_MaxMoral();
        default: return 0;
    }
}

// Finds the roster's best character for one measure by loading each file in turn into the current
// player's character. That object is overwritten on the way, which is why the method must end by
// showing the chosen row again.
void MDIFrmMain::MenuPersonnageSelectionMeilleur_Click(int critere) {
    SetMousePointer(ostra::forms::PointeurSablier);
    auto* param = Formulaires::SiCharge<FrmParam>();
    auto& e = ostra::Etat();
    // The roster, the rules and the player's character must all be there before the search; the
    // pointer is set back to normal on this way out too.
    if (param == nullptr || param->LstPerso.ListCount() == 0 || !e.Parametres ||
        !e.Persos.Contient(e.NumeroPersoJoueur)) {
        SetMousePointer(ostra::forms::PointeurDefaut);
        return;
    }
    auto& liste = param->LstPerso;
    ClsJeuPerso& perso = e.Persos(e.NumeroPersoJoueur);
    // Ties keep the earlier row; a measure of 0 or less never wins.
    double meilleur = 0;
    int ligne = -1;
    for (int i = 0; i < liste.ListCount(); ++i) {
        // Starts each character afresh, so nothing of the one loaded before enters the measure. A
        // file that fails to load is skipped without being measured.
        perso.Init(e.NumeroPersoJoueur, *e.Parametres);
        if (!ModSavPerso::Charger_Perso(liste.List(i), perso)) continue;
        const double mesure = Mesure_Meilleur(perso, critere);
        // With measures 12, 15 and 15 the second row wins, as the third is not greater. If none is
        // above 0, ligne stays -1 and no row gets selected.
        if (mesure > meilleur) {
            meilleur = mesure;
            ligne = i;
        }
    }
    // The old selection is cleared and the winner chosen with ChargerPerso off, so these changes
    // aren't taken for the player's own clicks.
    param->ChargerPerso = false;
    for (int i = 0; i < liste.ListCount(); ++i) liste.SetSelected(i, false);
    if (ligne >= 0) {
        liste.SetListIndex(ligne);
        liste.SetSelected(ligne, true);
    }
    // Has to be on again before the click below, which is the one meant to load the character.
    param->ChargerPerso = true;
    // The details show the chosen character again (the search loaded every file in turn).
    param->LstPerso_Click();
    SetMousePointer(ostra::forms::PointeurDefaut);
}
