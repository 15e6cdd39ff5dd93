// The set-up screen's handlers: the game-mode tabs and the world, fief and army panels, the two-player
// panel, the roster's list and tabs, the play rule, the back button; and the seams of what comes later.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Encodage.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "config/ReglagesPartie.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "frontend/FichePerso.h"
#include "frontend/FrmChargement.h"
#include "frontend/FrmParam.h"
#include "frontend/LancementMoteur.h"
#include "frontend/ModMainDemarrage.h"
#include "frontend/ObjetsDemarrage.h"
#include "hud/ClsInterface.h"
#include "engine/state/ParametresPartie.h"
#include "frontend/MDIFrmMain.h"
#include "net/ClsComMessages.h"
#include "net/ClsComReseau.h"
#include "platform/forms/Formulaires.h"
#include "saves/ModSavPerso.h"
#include "frontend/OutilsProgramme.h"

using namespace ostra::forms;

namespace {

EtatJeu& EParamPanneaux() { return ostra::Etat(); }

constexpr uint32_t kFaceBouton = 0xC0C0C0;
constexpr uint32_t kVert = 0x00C000;

const ReglagesPartie& Tables() {
    if (!EParamPanneaux().FichierPartie) throw std::logic_error("FrmParam: the settings file Partie is not read yet");
    return *EParamPanneaux().FichierPartie;
}

}  // namespace

void FrmParam::Lancer(Controle& c, const char* evenement, const Evenement& h) {
    std::string ligne = c.Parent().Name() + "." + c.Name() + "_" + evenement;
    if (c.Index() >= 0) ligne += "(" + std::to_string(c.Index()) + ")";
    EnregistreurEvenements::Noter(ligne);
    Formulaires::EntrerGestionnaire();
    try {
        if (h) h(c.Index());
    } catch (...) {
        Formulaires::SortirGestionnaire();
        throw;
    }
    Formulaires::SortirGestionnaire();
}

void FrmParam::Lier() {
    TabStripMonde.Click = [this](int) { TabStripMonde_Click(); };
    TabStripMonde2.Click = [this](int) { TabStripMonde2_Click(); };
    for (int i = 0; i < 2; ++i) OptionCarte(i).Click = [this](int index) { OptionCarte_Click(index); };
    LstCartes.Click = [this](int) { LstCartes_Click(); };
    ComboTaille.Click = [this](int) { ComboTaille_Click(); };
    ComboRessources.Click = [this](int) { ComboTaille_Click(); };
    SliderLargeurCarte.Change = [this](int) { SliderLargeurCarte_Change(); };
    SliderHauteurCarte.Change = [this](int) { SliderHauteurCarte_Change(); };
    SliderNombreArbres.Change = [this](int) { SliderNombreArbres_Change(); };
    SliderFiefs.Change = [this](int) { SliderFiefs_Change(); };
    // Row 0's handlers are copied to the rows the load makes.
    SliderVillageois(0).Change = [this](int index) { SliderVillageois_Change(index); };
    ComboEquipe(0).Click = [this](int) { Actualiser_Ennemis(); };
    CheckEquilibreFiefs.Click = [this](int) { CheckEquilibreFiefs_Click(); };
    for (int a = 0; a < 2; ++a) {
        SliderNombreSoldats(a).Change = [this](int index) { SliderNombreSoldats_Change(index); };
        CheckEquipementArmee(a).Click = [this](int index) { CheckEquipementArmee_Click(index); };
        ComboNomJoueur(a).Click = [this](int index) { ComboNomJoueur_Click(index); };
    }
    CheckJouera2.Click = [this](int) { CheckJouera2_Click(); };
    CheckMaintenirEcransSepares.Click = [this](int) { CheckMaintenirEcransSepares_Click(); };
    TabStripPersonnage.Click = [this](int) { TabStripPersonnage_Click(); };
    LstPerso.Click = [this](int) { LstPerso_Click(); };
    CmdRetour.Click = [this](int) { CmdRetour_Click(); };
    CmdCommencer.Click = [this](int) { CmdCommencer_Click(); };
    TimerApparence.TimerEvent = [this](int) { TimerApparence_Timer(); };

    // The lists of campaigns, scenarios and saved worlds (FrmParamListes.cpp).
    Lier_Listes();
    // The roster's creation, details, appearance, AI and treasures.
    LierPersonnages();
    // A right button on the world list, the roster, its skill list or its AI files pops up the main
    // window's menu that acts on it.
    auto menu = [](Controle& c, const char* entree) {
        c.ClicDroit = [entree](int) {
            if (auto* mdi = Formulaires::SiCharge<MDIFrmMain>()) mdi->PopupMenu(mdi->Entree(entree));
        };
    };
    menu(LstMonde, "MenuMonde");
    menu(LstPerso, "MenuPersonnage");
    menu(LstCompetences, "MenuPersonnageCompetences");
    menu(FileIA, "MenuOptions");
    SliderNombreJoueurs.Change = [this](int) {
        LblNombreJoueurs.SetCaption(ostra::EcrireEntier(SliderNombreJoueurs.Value() - 1));
        if (EParamPanneaux().Reseau) EParamPanneaux().Reseau->Definir_NombreJoueurs(SliderNombreJoueurs.Value());
    };
    TxtNomJoueur.Change = [this](int) {
        if (EParamPanneaux().Reseau) EParamPanneaux().Reseau->Definir_NomJoueur(TxtNomJoueur.Text());
    };
    TxtNomSession.Change = [this](int) {
        if (EParamPanneaux().Reseau) EParamPanneaux().Reseau->Definir_NomSession(TxtNomSession.Text());
    };
    TxtNumeroPort.Change = [this](int) {
        if (EParamPanneaux().Reseau) EParamPanneaux().Reseau->Definir_NumeroPort(ostra::ValEntier(TxtNumeroPort.Text()));
    };
    TxtNumeroIPServeur.Change = [this](int) {
        if (EParamPanneaux().Reseau) EParamPanneaux().Reseau->Definir_NumeroIPServeur(TxtNumeroIPServeur.Text());
    };
    LierReseau();
}

// Getters of the difficulty and resurrection tables.
int32_t FrmParam::BonusXP() const { return Tables().BonusXP(ComboDifficulte.ListIndex()); }
float FrmParam::CoefVieChateaux() const { return Tables().CoefVieChateaux(ComboDifficulte.ListIndex()); }
int16_t FrmParam::Definir_Resurrections_Nombre() const {
    return Tables().ResurrectionsNombre(ComboResurrections(0).ListIndex());
}
float FrmParam::Definir_Resurrections_Vitesse() const {
    return Tables().ResurrectionsVitesse(ComboResurrections(1).ListIndex());
}

std::string FrmParam::CleOnglet() const {
    const int n = TabStripMonde.SelectedItem();
    return n >= 1 ? TabStripMonde.Key(n) : std::string();
}

void FrmParam::TabStripMonde_Click() {
    auto& e = EParamPanneaux();
    const std::string cle = CleOnglet();
    const bool reseauActif = e.Reseau != nullptr && e.Reseau->Definir_Actif();
    if (!reseauActif && (cle == "CreerServeur" || cle == "RejoindrePartie")) {
        TabStripMonde.SetSelectedItem(TabStripMonde.IndexDe("Campagnes"));
        return;
    }
    const int p = TabStripMonde.SelectedItem() - 1;
    FrameCampagnes.SetVisible(cle == "Campagnes");
    FrameMonde.SetVisible(cle == "NouveauMonde" || cle == "NouvelleBataille");
    FrameFiefs.SetVisible(cle == "NouveauMonde");
    FrameArmees.SetVisible(cle == "NouvelleBataille");
    if (cle == "NouveauMonde") {
        OptionCarte(1).SetEnabled(true);
    } else if (cle == "NouvelleBataille") {
        // A battlefield is always generated.
        if (OptionCarte(0).Value()) {
            Lancer(OptionCarte(0), "Click", OptionCarte(0).Click);
        } else {
            OptionCarte(0).SetValue(true);
        }
        OptionCarte(1).SetEnabled(false);
    }
    const bool listeMondes = cle == "ChargerScenario" || cle == "ChargerMonde";
    FrameChargerMonde.SetVisible(listeMondes);
    if (auto* mdi = Formulaires::SiCharge<MDIFrmMain>()) {
        for (const char* nom : {"MenuMondeRenommer", "MenuMondeCommentaires", "MenuMondeEditer", "MenuMondeSupprimer"}) {
            mdi->Entree(nom).SetEnabled(listeMondes);
        }
        if (listeMondes) mdi->Entree("MenuMondeEditer").SetVisible(cle == "ChargerScenario");
    }
    if (listeMondes) Actualiser_Liste_Mondes();
    FrameMode2Joueurs.SetVisible(cle == "Mode2Joueurs");
    FrameServeur.SetVisible(cle == "CreerServeur");
    FrameClient.SetVisible(cle == "RejoindrePartie");
    FrameReseau.SetVisible(cle == "CreerServeur" || cle == "RejoindrePartie");
    FrameInfoReseau.SetVisible(cle == "CreerServeur" || cle == "RejoindrePartie");
    if (cle == "Mode2Joueurs") Actualiser_Partie_Mode2J();
    if (p > 0 && p < 5) {
        IndiceDernierePartie = static_cast<int16_t>(p);
        if (e.Partie) {
            e.Partie->IndiceMode = static_cast<int16_t>(p);
            const bool choisi = cle == "ChargerScenario" || (cle == "ChargerMonde" && LstMonde.ListIndex() >= 0);
            e.Partie->FichierSauvegarde = choisi ? LstMonde.Text() : std::string();
        }
    }
    Actualiser_Bouton_Commencer();
}

int FrmParam::Onglet_Derniere_Partie() const {
    return IndiceDernierePartie >= 1 && IndiceDernierePartie <= 4 ? IndiceDernierePartie : 0;
}

void FrmParam::Actualiser_Partie_Mode2J() {
    const int mode = Onglet_Derniere_Partie();
    std::string nom;
    if (mode == 0 && LstCampagnes.ListIndex() >= 0) nom = LstCampagnes.List(LstCampagnes.ListIndex());
    else if (mode == 3 || mode == 4) nom = Monde_Memorise(mode == 3);
    std::string texte = static_cast<size_t>(mode) < TextesPartieMode2J.size() ? TextesPartieMode2J[static_cast<size_t>(mode)] : std::string();
    const size_t diese = texte.find('#');
    if (diese != std::string::npos) {
        if (nom.empty()) texte = TextePartieMode2JVide;
        else texte.replace(diese, 1, nom);
    }
    LblPartieMode2J.SetCaption(texte);
}

void FrmParam::TabStripMonde2_Click() {
    const int n = TabStripMonde2.SelectedItem();
    if (n >= 1 && n <= TabStripMonde.Count()) TabStripMonde.SetSelectedItem(n);
}

// The map source, the map list and the map loading are in FrmParamCartes.cpp.

void FrmParam::ComboTaille_Click() {
    const auto& t = Tables();
    // Nothing while the screen is still being built.
    if (t.TaillesFiefs.empty() || LblNumeroFief.Count() < t.TaillesFiefs[0]) return;
    const int ressource = ComboRessources.ListIndex();
    if (ressource < 0) return;
    const int taille = ComboTaille.ListIndex();
    if (taille < 0 || static_cast<size_t>(taille) >= t.TaillesLargeur.size()) {
        ostra::Fatale(ReglagesPartie::MessageHorsTable("Monde", "TailleChoisie", taille, t.TaillesLargeur.size()),
                      ostra::TitreJeu);
    }
    if (static_cast<size_t>(ressource) >= t.RessourcesMultiplicateurs.size()) {
        ostra::Fatale(ReglagesPartie::MessageHorsTable("Monde", "RessourceChoisie", ressource,
                                                       t.RessourcesMultiplicateurs.size()),
                      ostra::TitreJeu);
    }
    const auto i = static_cast<size_t>(taille);
    SliderLargeurCarte.SetValue(t.TaillesLargeur[i]);
    SliderHauteurCarte.SetValue(t.TaillesHauteur[i]);
    SliderNombreArbres.SetValue(ostra::VersEntier32(
        static_cast<double>(t.TaillesRessources[i]) * t.RessourcesMultiplicateurs[static_cast<size_t>(ressource)]));
    if (SliderFiefs.Enabled()) SliderFiefs.SetValue(t.TaillesFiefs[i]);
    LancerChange(SliderHauteurCarte);
    LancerChange(SliderLargeurCarte);
    LancerChange(SliderNombreArbres);
    if (CleOnglet() == "NouveauMonde") LancerChange(SliderFiefs);
}

void FrmParam::SliderLargeurCarte_Change() { LblLargeurCarte.SetCaption(ostra::EcrireEntier(SliderLargeurCarte.Value())); }
void FrmParam::SliderHauteurCarte_Change() { LblHauteurCarte.SetCaption(ostra::EcrireEntier(SliderHauteurCarte.Value())); }
void FrmParam::SliderNombreArbres_Change() { LblNombreArbres.SetCaption(ostra::EcrireEntier(SliderNombreArbres.Value())); }

void FrmParam::SliderFiefs_Change() {
    const int n = SliderFiefs.Value();
    LblFiefs.SetCaption(ostra::EcrireEntier(n));
    for (int r = 0; r <= SliderVillageois.UBound(); ++r) {
        const bool visible = r < n;
        LblNumeroFief(r).SetVisible(visible);
        SliderVillageois(r).SetVisible(visible);
        LblVillageois(r).SetVisible(visible);
        ComboPeuple(r).SetVisible(visible);
        ComboEquipe(r).SetVisible(visible);
        LancerChange(SliderVillageois(r));
    }
    Actualiser_Ennemis();
}

void FrmParam::Actualiser_Ennemis() {
    // Every team the fiefs are given is an enemy of the others; with one team for all, no fief is
    // anyone's enemy, and the standard victory is won at the first frame. "Jouer" stays: the player
    // may want to walk such a world.
    const int n = std::min(SliderFiefs.Value(), ComboEquipe.UBound() + 1);
    bool ennemi = false;
    for (int r = 1; r < n && !ennemi; ++r) ennemi = ComboEquipe(r).ListIndex() != ComboEquipe(0).ListIndex();
    LblAucunEnnemi.SetVisible(n > 0 && !ennemi && !TexteAucunEnnemi.empty());
}

void FrmParam::SliderVillageois_Change(int Index) {
    const int v = SliderVillageois(Index).Value();
    if (CheckEquilibreFiefs.Value() == 1) {
        for (int i = 0; i <= SliderVillageois.UBound(); ++i) {
            LblVillageois(i).SetCaption(ostra::EcrireEntier(v));
            SliderVillageois(i).SetValue(v);
        }
    } else {
        LblVillageois(Index).SetCaption(ostra::EcrireEntier(v));
    }
    const int n = std::min(SliderFiefs.Value(), LblVillageois.UBound() + 1);
    int64_t total = 0;
    for (int i = 0; i < n; ++i) total += ostra::ValEntier(LblVillageois(i).Caption());
    LblTotalVillageois.SetCaption(ostra::EcrireEntier(total));
}

void FrmParam::CheckEquilibreFiefs_Click() { LancerChange(SliderVillageois(0)); }

void FrmParam::SliderNombreSoldats_Change(int Index) {
    LblNombreSoldats(Index).SetCaption(ostra::EcrireEntier(SliderNombreSoldats(Index).Value()));
}

void FrmParam::CheckEquipementArmee_Click(int Index) {
    LstObjets(Index).SetVisible(CheckEquipementArmee(Index).Value() == 1);
}

void FrmParam::CheckJouera2_Click() {
    const bool coche = CheckJouera2.Value() == 1;
    if (coche) {
        // Two players need the two-player interface layouts of this screen width.
        const ClsPerEcran* ecran = Objets().Ecran.get();
        if (ecran == nullptr || !ClsInterface::ModeDuoPossible(*ecran)) {
            ostra::Dialogues().Message(TexteMessageMode2J, TexteTitreMode2J, ostra::Icone::Exclamation);
            CheckJouera2.SetValue(0);
            LblMode2J.SetVisible(false);
        } else {
            LblMode2J.SetVisible(true);
        }
        ComboNomJoueur_Click(0);
    } else {
        LblMode2J.SetVisible(false);
    }
    // A refusal unchecked the box: the stored setting is false then.
    if (EParamPanneaux().Jeu) EParamPanneaux().Jeu->Definir_Mode2Joueurs(CheckJouera2.Value() == 1);
}

void FrmParam::CheckMaintenirEcransSepares_Click() {
    if (EParamPanneaux().Jeu) EParamPanneaux().Jeu->Definir_Mode2JoueursEcranSepares(CheckMaintenirEcransSepares.Value() == 1);
}

void FrmParam::ComboNomJoueur_Click(int) {
    if (ComboNomJoueur(0).Text() != ComboNomJoueur(1).Text() || CheckJouera2.Value() != 1) {
        LblSelectionner2Personnages.SetCaption("");
        CheckJouera2.SetEnabled(true);
        LblMode2J.SetCaption(TexteMode2JActive);
    } else {
        LblSelectionner2Personnages.SetCaption(TexteMode2JImpossible);
        CheckJouera2.SetEnabled(false);
        LblMode2J.SetCaption(TexteMode2JDesActive);
    }
}

void FrmParam::Actualiser_Listes_Joueurs() {
    int indices[2];
    for (int i = 0; i < 2; ++i) {
        indices[i] = ComboNomJoueur(i).ListIndex();
        ComboNomJoueur(i).Clear();
    }
    for (int k = 0; k < LstPerso.ListCount(); ++k) {
        for (int i = 0; i < 2; ++i) ComboNomJoueur(i).AddItem(LstPerso.List(k));
    }
    const int n = ComboNomJoueur(0).ListCount();
    if (n == 0) return;
    for (int i = 0; i < 2; ++i) ComboNomJoueur(i).SetListIndex(indices[i] >= 0 && indices[i] < n ? indices[i] : 0);
    const int j = ComboNomJoueur(0).ListIndex();
    if (n >= 2 && ComboNomJoueur(1).ListIndex() == j) ComboNomJoueur(1).SetListIndex(j == n - 1 ? j - 1 : j + 1);
}

void FrmParam::Actualiser_Bouton_Commencer() {
    auto& e = EParamPanneaux();
    const std::string cle = CleOnglet();
    bool possible;
    if (cle == "CreerServeur" || cle == "RejoindrePartie") {
        // A client starts only into the server's running game, once the server answered its
        // installation's key (its join would otherwise be checked before the server's wait for a
        // silent connection of the same key is over).
        possible = e.Reseau != nullptr && e.Reseau->Connecte &&
                   (!e.Reseau->Client || (e.Partie && e.Partie->EnCours == ClsJeuPartie::EnJeu &&
                                          !(e.ComMessages && e.ComMessages->AttenteCleSalon)));
    } else if (cle == "Campagnes") {
        possible = LstCampagnes.ListIndex() >= 0 && LstCampagnesScenarios.ListIndex() >= 0;
    } else if (cle == "ChargerScenario" || cle == "ChargerMonde") {
        possible = FileMonde.ListCount() > 0;
    } else {
        possible = true;
    }
    if (FilePerso.ListCount() == 0) possible = false;
    CmdCommencer.SetEnabled(possible);
    if (auto* mdi = Formulaires::SiCharge<MDIFrmMain>()) mdi->Entree("MenuPartieCommencer").SetEnabled(possible);
}

namespace {

// The position chosen in a list, or the first entry when nothing is chosen (never -1 into a table).
int16_t Indice(const ComboBox& c) { return static_cast<int16_t>(std::max(0, c.ListIndex())); }
std::string ChoisiParamPanneaux(const ListBox& l) { return l.ListIndex() >= 0 ? l.List(l.ListIndex()) : std::string(); }
int32_t NombreParamPanneaux(const Label& l) { return ostra::ValEntier(l.Caption()); }

}  // namespace

ParametresPartie FrmParam::Remplir_ParametresPartie() const {
    ParametresPartie p;
    p.ModePartie = CleOnglet();
    p.DeuxJoueurs = CheckJouera2.Value() == 1 && CheckJouera2.Enabled();
    for (int i = 0; i < 2; ++i) p.NomsJoueurs[static_cast<size_t>(i)] = ComboNomJoueur(i).Text();
    for (int k = 0; k < LstPerso.ListCount(); ++k) {
        p.ListePersonnages.push_back(LstPerso.List(k));
        p.PersonnagesChoisis.push_back(LstPerso.Selected(k));
    }
    p.NomPersoCourant = LblNom.Caption();

    p.LargeurMonde = NombreParamPanneaux(LblLargeurCarte);
    p.HauteurMonde = NombreParamPanneaux(LblHauteurCarte);
    p.NombreRessourcesCarte = NombreParamPanneaux(LblNombreArbres);
    p.CarteChargee = OptionCarte(1).Value();
    p.PremiereCarte = LstCartes.ListCount() > 0 ? LstCartes.List(0) : std::string();
    p.NomCarte = ChoisiParamPanneaux(LstCartes);
    p.TypeMonde = Indice(ComboTerrain);
    p.EpoqueDepart = Indice(ComboEpoque);
    p.ChangementEpoque = Indice(ComboVitesseEpoque);
    p.IndiceRessourcesDepart = Indice(ComboRessourcesDepart);

    p.NombreFiefs = NombreParamPanneaux(LblFiefs);
    for (int i = 0; i <= LblVillageois.UBound(); ++i) {
        p.EquipesFiefs.push_back(static_cast<int16_t>(Indice(ComboEquipe(i)) + 1));
        p.PeuplesFiefs.push_back(Indice(ComboPeuple(i)));
        p.VillageoisFiefs.push_back(NombreParamPanneaux(LblVillageois(i)));
    }
    p.TotalVillageois = NombreParamPanneaux(LblTotalVillageois);

    for (int k = 0; k < 2; ++k) {
        const auto a = static_cast<size_t>(k);
        p.SoldatsArmees[a] = NombreParamPanneaux(LblNombreSoldats(k));
        p.PeuplesArmees[a] = Indice(ComboArmee(k));
        p.EquipementArmees[a] = CheckEquipementArmee(k).Value() == 1;
        for (int r = 0; r < LstObjets(k).ListCount(); ++r) {
            if (LstObjets(k).Selected(r)) p.ObjetsArmees[a].push_back(LstObjets(k).List(r));
        }
    }

    p.NomCampagne = ChoisiParamPanneaux(LstCampagnes);
    p.ScenarioCampagne = ChoisiParamPanneaux(LstCampagnesScenarios);
    p.NomScenario = ChoisiParamPanneaux(LstMonde);
    p.FichierMonde = ChoisiParamPanneaux(FileMonde);
    for (int i = 0; i < FileIA.ListCount(); ++i) p.FichiersIA.push_back(FileIA.List(i));

    p.BonusXP = BonusXP();
    p.CoefVieChateaux = CoefVieChateaux();
    p.NombreResurrectionsPerso = Definir_Resurrections_Nombre();
    p.CoefVitesseResurrection = Definir_Resurrections_Vitesse();
    return p;
}

void FrmParam::CmdCommencer_Click() {
    auto& e = EParamPanneaux();
    // One game at a time: a start while one runs (the menu entry, a second click) is refused.
    // (On a network client the state is the server's game, which a client joins.)
    if (e.Partie && e.Partie->EnCours != ClsJeuPartie::Arretee && !(e.Reseau && e.Reseau->Client && Visible())) return;
    // The screen is unloaded and loaded again below: nothing of this object is touched after that,
    // and its destruction waits for the end of this handler.
    Formulaires::EntrerGestionnaire();
    struct Sortie {
        ~Sortie() { Formulaires::SortirGestionnaire(); }
    } sortie;

    if (e.Partie) e.Partie->EnCours = ClsJeuPartie::EnDemarrage;
    // The two-player and server tabs start the last game mode chosen (the campaign when none).
    const std::string onglet = CleOnglet();
    if (onglet == "Mode2Joueurs" || onglet == "CreerServeur") {
        TabStripMonde.SetSelectedItem(Onglet_Derniere_Partie() + 1);
    }
    TimerApparence.SetEnabled(false);
    if (Form* infos = Formulaires::Trouver("FrmInfoRaces")) Formulaires::Unload(*infos);
    auto* mdi = Formulaires::SiCharge<MDIFrmMain>();
    Hide();
    if (mdi) mdi->Hide();
    if (e.Jeu) e.Jeu->Campagne = CleOnglet() == "Campagnes";
    e.ParametresPartie = Remplir_ParametresPartie();
    DoEvents();
    LancementMoteur::MoteurJeu();
    if (e.Partie) e.Partie->EnCours = ClsJeuPartie::Arretee;
    Noter_Fin_Partie_Campagne();
    // A two-player game comes back to the two-player tab it was started from (the start showed the
    // last game mode's tab to build its world): the screen saves that tab as it unloads below.
    if (onglet == "Mode2Joueurs") {
        for (int n = 1; n <= TabStripMonde.Count(); ++n) {
            if (TabStripMonde.Key(n) != onglet) continue;
            TabStripMonde.SetSelectedItem(n);
            break;
        }
    }

    // Back to the set-up screen, rebuilt from its settings file.
    if (mdi) {
        mdi->SetMousePointer(PointeurSablier);
        mdi->SetCaption(ModMain::TitreBase() + " - déchargement...");
    }
    Show();
    DoEvents();
    // The lobby's chat and notices (those of the game included) go on in the screen loaded again.
    std::vector<std::string> discussion, notices;
    for (int k = 0; k < LstMessages.ListCount(); ++k) discussion.push_back(LstMessages.List(k));
    for (int k = 0; k < LstMessagesInfos.ListCount(); ++k) notices.push_back(LstMessagesInfos.List(k));
    Formulaires::Unload(*this);
    FrmParam& ecran = Formulaires::Load<FrmParam>();
    for (const std::string& l : discussion) ecran.LstMessages.AddItem(l);
    for (const std::string& l : notices) ecran.LstMessagesInfos.AddItem(l);
    ecran.Show();
    if (mdi) {
        mdi->Show();
        mdi->SetCaption(ModMain::TitreBase());
        mdi->SetMousePointer(PointeurDefaut);
    }
    if (e.Documents && ostra::Outils().Stastistiques_En_Quittant()) {
        ostra::Outils().Ouvrir_Document_Stastistiques(false);
    }
}

void FrmParam::Actualiser_Liste_Persos() {
    FilePerso.Refresh();
    LstPerso.Clear();
    for (int i = 0; i < FilePerso.ListCount(); ++i) {
        const std::string nom = FilePerso.List(i);
        // The name as text (ModSavPerso::Lister_Persos).
        const std::string perso = ostra::LireLigne(std::string_view(nom).substr(0, nom.find('.')));
        // A file that cannot be read is named by the game's message and left out; nothing touches it.
        if (!ModSavPerso::Perso_Valide(perso, true)) continue;
        LstPerso.AddItem(perso);
    }
    // The file list shows files only: a character whose file became a folder (or anything else that
    // does not read) is named as damaged too.
    const std::string extension = ostra::Replier(ModSavPerso::Parametres_SavPerso().ExtensionFichiersPerso);
    for (const auto& nom : ostra::ListerDossier(FilePerso.Path())) {
        const std::string plie = ostra::Replier(nom);
        if (plie.size() <= extension.size() || plie.compare(plie.size() - extension.size(), extension.size(), extension) != 0)
            continue;
        std::error_code ec;
        if (std::filesystem::is_regular_file(FilePerso.Path() / nom, ec)) continue;
        ModSavPerso::Perso_Valide(ostra::LireLigne(std::string_view(nom).substr(0, nom.find('.'))), true);
    }
    const bool vide = LstPerso.ListCount() == 0;
    if (TabStripPersonnage.SelectedItem() == (vide ? 1 : 2)) {
        LancerClick(TabStripPersonnage);
    } else {
        TabStripPersonnage.SetSelectedItem(vide ? 1 : 2);
    }
    if (auto* mdi = Formulaires::SiCharge<MDIFrmMain>()) {
        for (const char* nom : {"MenuPersonnageExporter", "MenuPersonnageSelectionner", "MenuPersonnageSupprimer"}) {
            mdi->Entree(nom).SetEnabled(!vide);
        }
    }
    Actualiser_Bouton_Commencer();
}

void FrmParam::LstPerso_Click() {
    EnregistrerPerso = false;
    auto* mdi = Formulaires::SiCharge<MDIFrmMain>();
    if (mdi) mdi->SetMousePointer(PointeurSablier);
    Afficher_Perso();
    NombrePersonnages = static_cast<int16_t>(LstPerso.SelCount());
    if (NombrePersonnages < 2) {
        LblNombrePersos.SetVisible(false);
    } else {
        LblNombrePersos.SetVisible(true);
        LblNombrePersos.SetCaption(std::to_string(NombrePersonnages) + " " + EParamPanneaux().Parametres->EtiquettePersonnages);
    }
    Actualiser_Listes_Joueurs();
    Actualiser_Bouton_Commencer();
    if (mdi) mdi->SetMousePointer(PointeurDefaut);
    EnregistrerPerso = true;
}

void FrmParam::Afficher_Perso() {
    if (!ChargerPerso) return;
    if (LstPerso.ListCount() == 0) {
        OptionApparence(0).SetEnabled(false);
        OptionApparence(1).SetEnabled(false);
        return;
    }
    const int focus = LstPerso.ListIndex();
    // A control-click that took the focused entry out of the selection leaves the details as they were.
    if (focus < 0 || !LstPerso.Selected(focus)) return;
    auto& e = EParamPanneaux();
    auto& p = *e.Parametres;
    ClsJeuPerso& perso = e.Persos(e.NumeroPersoJoueur);
    perso.Init(e.NumeroPersoJoueur, p);
    // A file that became unreadable since the list was filled is reported by the reader.
    if (!ModSavPerso::Charger_Perso(LstPerso.List(focus), perso)) return;

    LblNom.SetCaption(perso.Nom);
    LblMetier.SetCaption(perso.Metier(p));
    const auto niveau = FichePerso::Texte_Niveau(perso.Niveau());
    LblNiveau.SetCaption(niveau.niveau);
    LblNivPlus.SetCaption(niveau.progression);
    // Selecting the team from code stores nothing; a team beyond the list selects nothing.
    ComboEquipePerso.SetListIndex(perso.NumeroFief >= 0 && perso.NumeroFief < ComboEquipePerso.ListCount()
                                      ? static_cast<int>(perso.NumeroFief)
                                      : -1);
    LblSexe.SetCaption(perso.Feminin ? p.EtiquetteFeminin : p.EtiquetteMasculin);
    LblRace.SetCaption(p.Race_Nom(perso.Race, perso.Feminin, false));
    const auto* mdi = Formulaires::SiCharge<MDIFrmMain>();
    std::array<std::string, 6> textes;
    if (FichePerso::Textes_Caracteristiques(perso, mdi != nullptr ? mdi->AffichageCompetences : 0, textes)) {
        Label* labels[6] = {&LblVie, &LblEnergie, &LblMagie, &LblMoral, &LblAttaque, &LblDefense};
        for (size_t i = 0; i < 6; ++i) labels[i]->SetCaption(textes[i]);
    }
    Noter_Valeurs_Fichier();
    LancerClick(TabStripCompBest);

    // The race's appearance folder, the appearance options, then the stored choices selected again in
    // the three file lists (each selection stores its file into the character).
    const std::string chemin = p.Race_CheminApparence(perso.Race, perso.Feminin);
    const auto dossier = ostra::ResoudreChemin(p.Race_CheminAbsolu(perso.Race) ? chemin : "\\Images\\Persos\\" + chemin);
    if (dossier) {
        FileApparence.SetPath(*dossier);
    } else {
        // No folder: an empty list rather than the last character's.
        FileApparence.SetPath({});
    }
    Actualiser_Options_Apparence();
    replis_.clear();
    affichageEnCours_ = true;
    try {
        Reselectionner(FileApparence, perso.FichierApparence, false);
        LancerClick(FileApparence);
        Reselectionner(FileIA, perso.FichierIA, true);
        Reselectionner(FileIAScript, perso.FichierIAScript, false);
    } catch (...) {
        affichageEnCours_ = false;
        throw;
    }
    affichageEnCours_ = false;
}

void FrmParam::Reselectionner(ostra::forms::FileListBox& liste, const std::string& fichier, bool effacer) {
    if (effacer) liste.SetListIndex(-1);
    bool trouve = false;
    if (!fichier.empty()) {
        for (int k = 0; k < liste.ListCount(); ++k) {
            if (liste.List(k) == fichier) {
                liste.SetListIndex(k);
                trouve = true;
                break;
            }
        }
    }
    if (!trouve) replis_.push_back(&liste);
    if ((liste.ListIndex() < 0 || liste.ListIndex() >= liste.ListCount()) && liste.ListCount() > 0) liste.SetListIndex(0);
    // A stored file that is gone is said, with the file shown in its place.
    if (!fichier.empty() && !trouve) Signaler_Fichier_Manquant(liste.Name(), fichier, liste.ListIndex() >= 0 ? liste.Text() : "");
}

void FrmParam::TabStripPersonnage_Click() {
    const int n = TabStripPersonnage.SelectedItem();
    FrameNouveauPersonnage.SetVisible(n == 1);
    FrameChargerPersonnage.SetVisible(n == 2 && FilePerso.ListCount() > 0);
    // The race reference the creation panel may have opened goes with it.
    if (n == 2) {
        if (Form* infos = Formulaires::Trouver("FrmInfoRaces")) Formulaires::Unload(*infos);
    }
}

void FrmParam::CmdRetour_Click() {
    Hide();
    auto& menu = Formulaires::Load<FrmChargement>();
    menu.Afficher = true;
    menu.Rafraichir_Boutons();
    menu.Show();
}

void FrmParam::TimerApparence_Timer() {
    // The portrait strip walks: left, left, right, right.
    static constexpr double kPas[4] = {-kLargeurPortrait, -kLargeurPortrait, kLargeurPortrait, kLargeurPortrait};
    ImgApparence.SetLeft(ImgApparence.Left() + kPas[EtapeAnimation]);
    if (EtapeAnimation == 0) {
        LblSelectionner2Personnages.SetVisible(!LblSelectionner2Personnages.Visible());
        LblErreurNom.SetVisible(!LblErreurNom.Visible());
        const bool vert = CmdCreerPerso.Enabled() && CmdCreerPerso.BackColor() != kVert;
        CmdCreerPerso.SetBackColor(vert ? kVert : kFaceBouton);
    }
    EtapeAnimation = static_cast<int16_t>((EtapeAnimation + 1) % 4);
    Travail_Salon();
}
