// The set-up screen's Load and Unload: captions, lists and last choices from the settings file
// "Partie", the rows of the fiefs panel, the roster's one-character world; the choices written back.
#include <algorithm>
#include <filesystem>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "config/ReglagesPartie.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuEffet.h"
#include "world/state/ClsJeuFief.h"
#include "frontend/FrmParam.h"
#include "frontend/MDIFrmMain.h"
#include "frontend/ModMainDemarrage.h"
#include "net/ClsComReseau.h"
#include "platform/forms/Formulaires.h"
#include "saves/ModSavPerso.h"
#include "world/state/ClsJeuMonde.h"

using namespace ostra::forms;
using Lecteur = ReglagesPartie::Lecteur;

namespace {

// Loading goes through one settings reader, the shared FichierIni, pointed first at the window's
// texts and then at the saved choices, while a second reader supplies the names in the player's
// language. The steps of Form_Load depend on each other: texts and map rows come first, then the
// fief rows, then the world settings that may move the fief slider, and the roster last, once its
// one-character world exists. Setting a control can run its handler, so values are often put back
// or handlers run again after a list is filled. On unload, Choix gathers the controls' state and
// Ecrire stores it.
EtatJeu& EParamChargement() { return ostra::Etat(); }

// The caption of a control that has one.
void Titrer(Controle& c, const std::string& texte) {
    if (auto* l = dynamic_cast<Label*>(&c)) {
        l->SetCaption(texte);
    } else if (auto* f = dynamic_cast<Frame*>(&c)) {
        f->SetCaption(texte);
    } else if (auto* b = dynamic_cast<CommandButton*>(&c)) {
        b->SetCaption(texte);
    } else if (auto* k = dynamic_cast<CheckBox*>(&c)) {
        k->SetCaption(texte);
    } else if (auto* o = dynamic_cast<OptionButton*>(&c)) {
        o->SetCaption(texte);
    } else {
        // The branches above name the control types that take a caption here. Any other type
        // throws with the control's full name, so a wrong control passed by ChargerTextes shows up
        // when the screen loads instead of staying silently untitled.
        throw std::logic_error("Contrôle sans titre : " + c.NomComplet());
    }
}

// Positions in the tables of the people combos: the peoples, then the random entry.
int32_t PositionPeuple(int32_t valeur1, int nombreEntrees) {
    // The file counts peoples from 1 and anything past the table means the random entry, which is
    // the last row. With 4 peoples and the random entry, nombreEntrees is 5: 2 gives row 1, 5
    // gives row 4, and 9 gives row 4 too. A value of 0 gives -1, nothing chosen; a lower one gives
    // less than -1, which Positionner logs and turns into -1.
    return valeur1 > nombreEntrees ? nombreEntrees - 1 : valeur1 - 1;
}

}  // namespace

// Gives a combo its saved row without letting a stale settings file break the load. The list must
// already be filled, since its count is the limit: with 5 entries, -1 to 4 pass as they are. Any
// other position is logged with its section and key, and the combo is left with no choice. The row
// is set even when it is -1, so a former choice does not survive.
void FrmParam::Positionner(ComboBox& c, int32_t position, const std::string& section, const std::string& cle) {
    if (position < -1 || position >= c.ListCount()) {
        ostra::Journaliser(ReglagesPartie::MessageHorsTable(section, cle, position, static_cast<size_t>(c.ListCount())) +
                           " Rien n'est choisi.");
        position = -1;
    }
    c.SetListIndex(position);
}

void FrmParam::Form_Load() {
    auto& e = EParamChargement();
    // 1. A reader of the screen's own: its creation starts the read journal anew.
    EtapeAnimation = 0;
    IAScriptsDisponibles = true;
    ClsFicINI langue(ClsFicINI::Journal::Vider);
    auto& ini = *e.FichierIni;
    // The file and the section are both set before ChargerTextes, which only asks for keys and
    // relies on this reader standing on the window's texts.
    ini.Fichier = ini.Chemin + e.Langue->Dossier() + "Fenetre_Partie";
    ini.Section = "Fenetre_Partie";
    // 2.
    ChargerTextes(ini);
    // 3.
    ini.Fichier = ini.Chemin + ReglagesPartie::kFichier;
    // Same file name as the settings, but in the language's folder: ini gives the saved numbers
    // and langue goes along with it to the table readers in ChargerMonde.
    langue.Fichier = langue.Chemin + e.Langue->Dossier() + ReglagesPartie::kFichier;
    // Created before ChargerMonde, which dereferences it to fill the tables of sizes, resources,
    // difficulties and resurrections.
    e.FichierPartie = std::make_unique<ReglagesPartie>();
    // 4. Campaigns.
    Actualiser_Liste_Campagnes();
    {
        Lecteur l(ini);
        l.Section("Campagnes");
        const int32_t campagne = l.NombreArrondi("DerniereCampagne");
        // A campaign that is no longer in the list is passed over without a message. The scenario
        // is checked afterwards, against the scenario list as it stands once the campaign has been
        // chosen.
        if (campagne >= 0 && campagne < LstCampagnes.ListCount()) LstCampagnes.SetListIndex(campagne);
        const int32_t scenario = l.NombreArrondi("DernierScenario");
        if (scenario >= 0 && scenario < LstCampagnesScenarios.ListCount()) LstCampagnesScenarios.SetListIndex(scenario);
    }
    // 5 to 8.
    const int32_t valFiefs = ChargerFiefs(ini);
    // 9 to 16.
    ChargerMonde(ini, langue, valFiefs);
    // 17.
    ChargerArmees(ini);
    // 18. The sliders' labels show the values the start reads.
    LancerChange(SliderHauteurCarte);
    LancerChange(SliderLargeurCarte);
    LancerChange(SliderNombreArbres);
    LancerChange(SliderFiefs);
    // UBound follows the rows that ChargerFiefs loaded, so this must come after it; the number of
    // rows is MaxFiefs, not the number of fiefs chosen.
    for (int r = 0; r <= SliderVillageois.UBound(); ++r) LancerChange(SliderVillageois(r));
    LancerChange(SliderNombreSoldats(0));
    LancerChange(SliderNombreSoldats(1));
    // 19.
    ChargerMondeRoster();
    // 20 to 24.
    ChargerPersonnages(ini);
    // 25. The races a new character may take.
    const auto& p = *e.Parametres;
    LstRaces.Clear();
    for (int16_t i = 0; i < p.NombreRaces; ++i) {
        // Races that cannot be played are left out unless the rules open them all, so a row is not
        // a race number. With races 0, 1 and 2 where 1 is not playable, row 1 holds race 2. Code
        // that needs the race must go by its name or repeat this filter.
        if (p.JouerToutesLesRaces || p.Race_Jouable(i)) LstRaces.AddItem(p.Race_Nom(i));
    }
    if (LstRaces.ListCount() > 0) LstRaces.SetListIndex(0);
    // 26.
    if (e.Jeu) {
        // Without a game in progress both boxes keep the state they have.
        CheckJouera2.SetValue(e.Jeu->Definir_Mode2Joueurs() ? 1 : 0);
        CheckMaintenirEcransSepares.SetValue(e.Jeu->Definir_Mode2JoueursEcranSepares() ? 1 : 0);
    }
    // 27.
    ChargerReseau();
    // 28. The focused character is loaded once, now.
    ChargerPerso = true;
    // Set only once the lists and selections are in place. FileApparence_Click, FileIA_Click and
    // OptionApparence_Click save the character when this flag is true, and the changes made while
    // filling the screen are not the player's.
    EnregistrerPerso = true;
    Afficher_Perso();
    Ajuster_Echelle();
}

void FrmParam::Ajuster_Echelle() {
    const Form* principale = Formulaires::MDI();
    if (principale == nullptr || principale == this) return;
    // Shrunk to the main window's client area, never enlarged past the design.
    const double e = std::min({1.0, principale->ScaleWidth() / LargeurDessin, principale->ScaleHeight() / HauteurDessin});
    // The smaller ratio wins so that both dimensions fit. A design of 15000 by 10000 in a client
    // area of 12000 by 9000 gives 0.8 and 0.9, hence a scale of 0.8. A client area with no width
    // or height gives 0, and the scale is then left alone.
    if (e > 0) SetEchelle(e);
}

// Besides the captions, this prepares what later steps use: texteAleatoire_ ends the people combos
// of the fiefs and the armies, and the rows of LstCartes are the limit for the saved map. It
// therefore has to run before ChargerFiefs, ChargerMonde and ChargerArmees.
void FrmParam::ChargerTextes(ClsFicINI& ini) {
    auto& e = EParamChargement();
    auto titre = [&](Controle& c, const char* cle) { Titrer(c, ini.Parametre(cle)); };
    // The order is that of the tabs. The first six serve both strips and the last two, for the
    // network, exist in TabStripMonde alone, so a new tab without network must go before them and
    // both loops must follow.
    static const char* const kBandes[8] = {"BandeCampagne",   "BandePersonnaliser", "BandeBataille",
                                           "BandeScenario",   "BandeSauvegarde",    "BandeMode2Joueurs",
                                           "BandeServeur",    "BandeClient"};
    // Tabs count from 1 and the table from 0: entry 0 titles tab 1.
    for (int i = 0; i < 8; ++i) TabStripMonde.SetCaption(i + 1, ini.Parametre(kBandes[i]));
    for (int i = 0; i < 6; ++i) TabStripMonde2.SetCaption(i + 1, ini.Parametre(kBandes[i]));
    // The two strips replace each other: the one with the network tabs shows only when the network
    // object exists and is active. Both receive captions, and ChargerMonde selects the same tab in
    // both.
    const bool reseauActif = e.Reseau != nullptr && e.Reseau->Definir_Actif();
    TabStripMonde.SetVisible(reseauActif);
    TabStripMonde2.SetVisible(!reseauActif);

    titre(FrameCampagnes, "CadreSelectionnerCampagne");
    titre(FrameScenarioCampagnes, "CadreSelectionnerScenarioCampagne");

    titre(FrameMonde, "CadreMonde");
    titre(FrameCarteGeneree, "CadreCarte");
    titre(FrameCarteCharger, "CadreCarte");
    titre(OptionCarte(0), "EtiquetteMondeGenerer");
    titre(OptionCarte(1), "EtiquetteMondeChoisir");
    titre(Label16, "EtiquetteMondeTaille");
    titre(Label8, "EtiquetteMondeTerrain");
    titre(Label18, "EtiquetteMondeRessources");
    titre(Label36, "EtiquetteMondeRessourcesDepart");
    titre(Label24, "EtiquetteMondeEpoqueDepart");
    titre(Label1, "EtiquetteMondeLargeur");
    titre(Label2, "EtiquetteMondeHauteur");
    titre(Label4, "EtiquetteMondeRessourcesNombre");
    // The predefined maps' folders come from the map library.
    Charger_Liste_Cartes();
    titre(Label37, "EtiquetteMondeChangementEpoque");
    titre(Label33, "EtiquetteMondeDifficulte");
    titre(Label38, "EtiquetteMondeResurrectionsNombre");
    titre(Label39, "EtiquetteMondeResurrectionsVitesse");

    titre(FrameFiefs, "CadreFiefs");
    titre(Label5, "EtiquetteFiefsNombre");
    titre(Label6, "EtiquetteFiefsNumero");
    titre(Label7, "EtiquetteFiefsNombreVillageois");
    titre(CheckEquilibreFiefs, "BoutonFiefsEquilibrer");
    titre(Label21, "EtiquetteFiefsPeuples");
    titre(Label26, "EtiquetteFiefsEquipes");
    titre(Label3, "EtiquetteFiefsTotal");
    texteAleatoire_ = ini.Parametre("EtiquetteAleatoire");

    titre(FrameArmees, "CadreArmees");
    // The texts number the armies from 1 and the control arrays from 0, so army 1 is index 0 in
    // each array below.
    for (int a = 1; a <= 2; ++a) {
        titre(FrameArmee(a - 1), a == 1 ? "CadreArmee1" : "CadreArmee2");
        Label35(a - 1).SetCaption(ini.Parametre("EtiquetteArmeeEquipe") + std::to_string(a));
        titre(Label20(a - 1), "EtiquetteArmeeNombre");
        titre(Label23(a - 1), "EtiquetteArmeePeuple");
        titre(CheckEquipementArmee(a - 1), "EtiquetteArmeeEquipement");
    }

    titre(FrameChargerMonde, "CadreSelectionnerScenario");

    titre(FrameServeur, "CadreServeur");
    titre(Label43, "EtiquetteAdresseEnLigne");
    titre(Label30, "EtiquetteNomSession");
    titre(Label29, "EtiquetteNombreJoueursMax");
    titre(CmdCreerServeur, "BoutonCreerServeur");
    titre(CmdFermerServeur, "BoutonFermerServeur");
    titre(FrameClient, "CadreClient");
    titre(Label42, "EtiquetteAdresseServeur");
    titre(CmdRafraichirParties, "BoutonRafraichirParties");
    titre(CmdConnecter, "BoutonConnecterParties");
    titre(CmdDeconnecter, "BoutonDeconnecterParties");
    titre(FrameReseau, "CadreParametresReseaux");
    titre(Label28, "EtiquettePseudoReseau");
    titre(Label40, "EtiquetteAdresseIP");
    titre(Label41, "EtiquetteNumeroPort");
    // The port number is of use only when the network object says a port is opened; otherwise its
    // label and its box are hidden together.
    const bool port = e.Reseau != nullptr && e.Reseau->Definir_OuverturePort();
    Label41.SetVisible(port);
    TxtNumeroPort.SetVisible(port);
    titre(Label27, "EtiquetteServiceProvider");
    titre(FrameInfoReseau, "CadreInformationsReseaux");
    titre(Label44, "EtiquetteInformationsReseaux1");
    titre(Label45, "EtiquetteInformationsReseaux2");
    titre(Frame3, "CadreDetailPersonnageReseau");
    titre(Frame2, "CadreDetailPartieReseau");
    titre(Label32, "EtiquetteMessageReseau");
    titre(CmdEnvoyerMessage, "BoutonEnvoyerMessageReseau");

    titre(FrameMode2Joueurs, "CadreMode2J");
    titre(CheckJouera2, "BoutonMode2JActiver");
    titre(CheckMaintenirEcransSepares, "BoutonMode2JSeparer");
    titre(Frame8(1), "CadreMode2JJoueur1");
    titre(Frame8(0), "CadreMode2JJoueur2");
    List1.Clear();
    for (int i = 1; i <= 6; ++i) List1.AddItem(ini.Parametre("ListeMode2JJoueur1(" + std::to_string(i) + ")"));
    List2.Clear();
    for (int i = 1; i <= 6; ++i) List2.AddItem(ini.Parametre("ListeMode2JJoueur2(" + std::to_string(i) + ")"));

    TexteMode2JImpossible = ini.Parametre("EtiquetteMode2JImpossible");
    TexteAucunEnnemi = ini.Parametre("EtiquetteFiefsAucunEnnemi");
    LblAucunEnnemi.SetCaption(TexteAucunEnnemi);
    TexteMode2JActive = ini.Parametre("EtiquetteMode2JActive");
    TexteMode2JDesActive = ini.Parametre("EtiquetteMode2JDesActive");
    TexteTitreMode2J = ini.Parametre("TitreMode2JIMpossible");
    TexteMessageMode2J = ini.Parametre("MessageMode2JImpossible");
    TextesPartieMode2J.clear();
    for (int i = 0; i <= 4; ++i) TextesPartieMode2J.push_back(ini.Parametre("EtiquetteMode2JPartie(" + std::to_string(i) + ")"));
    TextePartieMode2JVide = ini.Parametre("EtiquetteMode2JPartieVide");
    TexteReseauClient = ini.Parametre("EtiquetteReseauClient");
    TexteReseauServeur = ini.Parametre("EtiquetteReseauServeur");
    TextesErreurNom.assign(3, {});
    // Keys end in 1 to 3 and the table runs from 0 to 2, so ErreurNomPersonnage1 is found at index
    // 0.
    for (int i = 0; i < 3; ++i) TextesErreurNom[static_cast<size_t>(i)] = ini.Parametre("ErreurNomPersonnage" + std::to_string(i + 1));

    TabStripPersonnage.SetCaption(1, ini.Parametre("BandeNouveauPersonnage"));
    TabStripPersonnage.SetCaption(2, ini.Parametre("BandeChargerPersonnage"));
    titre(FrameNouveauPersonnage, "CadreCreerPersonnage");
    titre(FrameNomPersonnage, "CadreNomPersonnage");
    titre(FrameRacePersonnage, "CadreRacePersonnage");
    titre(FrameSexePersonnage, "CadreSexePersonnage");
    titre(OptionSexe(0), "BoutonSexePersonnage1");
    titre(OptionSexe(1), "BoutonSexePersonnage2");
    titre(LblRestictionSexe, "ErreurSexePersonnage");
    titre(FrameValidationPersonnage, "CadreValidationPersonnage");
    titre(FrameGenerationPersonnage, "CadreGenerationPersonnage");
    // The key is built in a temporary string that lives until the end of the whole call, which is
    // long enough for the pointer titre receives. Keeping that pointer in a variable for a later
    // statement would leave it dangling.
    for (int i = 0; i < 3; ++i) titre(CmdGenererPersos(i), ("BoutonGenerationPersonnage" + std::to_string(i + 1)).c_str());
    titre(FrameChargerPersonnage, "CadreSelectionnerPersonnage");
    TabStripFichiers.SetCaption(1, ini.Parametre("BandeApparencePersonnage"));
    TabStripFichiers.SetCaption(2, ini.Parametre("BandeAIPersonnage"));
    titre(CmdApparence, "BoutonPersonnaliserApparencePersonnage");
    titre(OptionApparence(0), "ChoixPersonnaliserApparencePersonnage");
    titre(OptionApparence(1), "ChoixFixerApparencePersonnage");
    TabStripCompBest.SetCaption(1, ini.Parametre("BandeCompetencesPersonnage"));
    TabStripCompBest.SetCaption(2, ini.Parametre("BandeBestiairePersonnage"));
    TabStripCompBest.SetCaption(3, ini.Parametre("BandeTresorsPersonnage"));

    titre(CmdRetour, "BoutonRetour");
    titre(CmdCommencer, "BoutonJouer");

    // The details take the rules' interface texts.
    const auto& p = *e.Parametres;
    Label22.SetCaption(p.EtiquetteNivPlus);
    Label19.SetCaption(p.EtiquetteNiveau + " :");
    Label34.SetCaption(p.EtiquettePeuple + " :");
    Label31.SetCaption(p.EtiquetteRace + " :");
    Label17.SetCaption(p.EtiquetteSexe + " :");
    Label10.SetCaption(p.EtiquetteVie + " :");
    Label11.SetCaption(p.EtiquetteEnergie + " :");
    Label13.SetCaption(p.EtiquetteMagie + " :");
    Label12.SetCaption(p.EtiquetteMoral + " :");
    Label14.SetCaption(p.EtiquetteAttaque + " :");
    Label15.SetCaption(p.EtiquetteDefense + " :");
}

// Fills the fiefs panel and returns the saved fief count. The caller hands that count to
// ChargerMonde, because choosing a size or a map there may change SliderFiefs, and the slider
// alone could no longer tell what the player had saved.
int32_t FrmParam::ChargerFiefs(ClsFicINI& donnees) {
    const auto& p = *EParamChargement().Parametres;
    Lecteur l(donnees);
    l.Section("Fiefs");
    // 5.
    SliderFiefs.SetMin(l.StrictArrondi("MinFiefs"));
    const int32_t valFiefs = l.StrictArrondi("ValFiefs");
    SliderFiefs.SetValue(valFiefs);
    const int32_t maxFiefs = l.StrictArrondi("MaxFiefs");
    // This number decides how many rows of controls are loaded and how many teams each combo
    // lists, so it is checked before the first row is made. A value out of range is reported as
    // fatal rather than corrected.
    if (maxFiefs < 1 || maxFiefs > ostra::NombreMaxElements) {
        ostra::Fatale("Le fichier de réglages \"" + donnees.Fichier + donnees.ExtensionFichierINI +
                          "\" ne convient pas : dans la section [Fiefs], la clé MaxFiefs vaut " +
                          std::to_string(maxFiefs) + ", alors qu'il faut au moins 1 fief.",
                      ostra::TitreJeu);
    }
    SliderFiefs.SetMax(maxFiefs);
    // The limits are set on row 0 alone, before the loop loads the further rows; the loop itself
    // gives them a value but no limits.
    SliderVillageois(0).SetMin(l.StrictArrondi("MinVillageoisFief"));
    SliderVillageois(0).SetMax(l.StrictArrondi("MaxVillageoisFief"));
    Move(0, 0);
    // 6. One row per possible fief, each 380 twips below the one before.
    const int nombrePeuples = p.NombrePeuples;
    for (int r = 0; r < maxFiefs; ++r) {
        // Row 0 belongs to the form's design and is only filled. The others are loaded, and each
        // takes its place from the one before, so rows must be made in rising order: with a first
        // row at 0, row 3 stands at 1140.
        if (r > 0) {
            auto ligne = [r](auto& tableau) {
                auto& c = tableau.Load(r);
                c.SetTop(tableau(r - 1).Top() + 380);
                c.SetVisible(true);
            };
            ligne(LblNumeroFief);
            ligne(SliderVillageois);
            ligne(LblVillageois);
            ligne(ComboPeuple);
            ligne(ComboEquipe);
        }
        // The row's number as the player and the file see it: row 0 shows 1 and reads
        // ValVillageoisFief1, PeupleFief1 and, in the next loop, EquipeFief1.
        const std::string n = std::to_string(r + 1);
        LblNumeroFief(r).SetCaption(n);
        auto& peuple = ComboPeuple(r);
        peuple.Clear();
        for (int16_t i = 0; i < nombrePeuples; ++i) peuple.AddItem(p.Peuples_Nom(i));
        peuple.AddItem(texteAleatoire_);
        SliderVillageois(r).SetValue(l.StrictArrondi("ValVillageoisFief" + n));
        Positionner(peuple, PositionPeuple(l.StrictArrondi("PeupleFief" + n), peuple.ListCount()), "Fiefs",
                    "PeupleFief" + n);
    }
    // 7.
    for (int r = 0; r < maxFiefs; ++r) {
        auto& equipe = ComboEquipe(r);
        equipe.Clear();
        // There are as many teams as possible fiefs, so each fief can stand alone against the
        // rest. Row k - 1 is team k.
        for (int k = 1; k <= maxFiefs; ++k) equipe.AddItem(std::to_string(k));
        const std::string n = std::to_string(r + 1);
        Positionner(equipe, l.Position1("EquipeFief" + n), "Fiefs", "EquipeFief" + n);
    }
    ComboEquipePerso.Clear();
    for (int k = 1; k <= maxFiefs; ++k) ComboEquipePerso.AddItem(std::to_string(k));
    // Row 0 exists because MaxFiefs is at least 1.
    ComboEquipePerso.SetListIndex(0);
    // 8.
    const int32_t equilibre = l.StrictArrondi("EquilibreFiefs");
    // A check box takes 0, 1 or 2. Any other number, such as a -1 written for true, counts as
    // checked.
    CheckEquilibreFiefs.SetValue(equilibre >= 0 && equilibre <= 2 ? equilibre : 1);
    return valFiefs;
}

// Restores the world panel in an order that matters: the tab first, since it decides whether a
// predefined map can be chosen, then the map, then the combos whose presets move the sliders, and
// the saved slider values after them. Moving the sliders earlier would let the presets overwrite
// them.
void FrmParam::ChargerMonde(ClsFicINI& donnees, ClsFicINI& langueIni, int32_t valFiefs) {
    auto& e = EParamChargement();
    const auto& p = *e.Parametres;
    auto& tables = *e.FichierPartie;
    Lecteur l(donnees);
    Lecteur langue(langueIni);
    l.Section("Monde");
    langue.Section("Monde");
    // 9a. The six tabs without network only.
    int32_t onglet = l.NombreArrondi("TypePartie") + 1;
    // The file counts tabs from 0 and the strips from 1. A saved 2 opens tab 3; a saved 6 would be
    // the server tab, 7 here, and falls back to tab 1. ChargerReseau selects a network tab later
    // if a session calls for one.
    if (onglet < 1 || onglet > 6) onglet = 1;
    TabStripMonde.SetSelectedItem(onglet);
    TabStripMonde2.SetSelectedItem(onglet);
    // 9b.
    const int32_t typeCarte = l.NombreArrondi("TypeCarte");
    // Only 2 stands for a predefined map; any other value gives the generated one.
    const int option = typeCarte == 2 ? 1 : 0;
    OptionCarte(option).SetValue(true);
    if (OptionCarte(1).Enabled()) {
        const int32_t carte = l.NombreArrondi("DerniereCarte");
        const int cartes = LstCartes.ListCount();
        // Maps are counted from 1 in the file: 3 selects row 2. A number past the end, as when
        // maps have been removed, selects the first row. Zero or less selects nothing here, and
        // LstCartes_Click then takes the first row itself if none is current.
        if (carte >= 1 && carte <= cartes) {
            LstCartes.SetListIndex(carte - 1);
        } else if (carte > cartes && cartes > 0) {
            LstCartes.SetListIndex(0);
        }
        LancerClick(LstCartes);
        // Must follow the list's click. LstCartes_Click sets SliderFiefs to the map's castles and
        // disables it; with option 0, this handler gives the slider back to the player and shows
        // the generated map's panel. In the other order, a generated map would be left with a
        // locked fief count.
        Lancer(OptionCarte(option), "Click", OptionCarte(option).Click);
    } else {
        // The battle tab: the map is not shown, but the list keeps its position (without running its
        // handler) so that the player's map is still chosen when the screen is saved.
        const int32_t carte = l.NombreArrondi("DerniereCarte");
        if (carte >= 1 && carte <= LstCartes.ListCount()) {
            const auto clic = std::move(LstCartes.Click);
            // Cleared explicitly because moving the handler out does not promise to leave it
            // empty. If it ran here, LstCartes_Click would load the preview, change the fief count
            // and lock its slider although no map is shown.
            LstCartes.Click = nullptr;
            LstCartes.SetListIndex(carte - 1);
            LstCartes.Click = clic;
        }
        OptionCarte(0).SetValue(true);
        Lancer(OptionCarte(0), "Click", OptionCarte(0).Click);
    }
    // 9c.
    IndiceDernierScenario = ostra::Borner16(l.NombreArrondi("DernierScenario"));
    // These three positions are kept in fields rather than in lists, and Choix writes them back
    // from there.
    IndiceDernierMonde = ostra::Borner16(l.NombreArrondi("DernierMonde"));
    IndiceDernierePartie = ostra::Borner16(l.NombreArrondi("DernierePartie"));
    // 9d.
    LancerClick(TabStripMonde);
    // 10. Sizes.
    tables.LireTailles(l, langue);
    ComboTaille.Clear();
    for (const auto& nom : tables.NomsTailles) ComboTaille.AddItem(nom);
    Positionner(ComboTaille, l.Position1("TailleChoisie"), "Monde", "TailleChoisie");
    // 11.
    ComboTerrain.Clear();
    if (e.Monde) {
        // Without a world object the terrain list stays empty, and Positionner then logs any saved
        // terrain and chooses nothing.
        for (int16_t i = 0; i < e.Monde->NombreTypesMondes; ++i) ComboTerrain.AddItem(e.Monde->Param_MondeNom(i));
    }
    Positionner(ComboTerrain, l.Position1("TerrainChoisi"), "Monde", "TerrainChoisi");
    // 12. Choosing the quantity runs the size presets.
    tables.LireRessources(l, langue);
    ComboRessources.Clear();
    for (const auto& nom : tables.NomsRessources) ComboRessources.AddItem(nom);
    Positionner(ComboRessources, l.Position1("RessourceChoisie"), "Monde", "RessourceChoisie");
    // 13.
    ComboEpoque.Clear();
    for (int16_t i = 0; i < p.NombreEpoques; ++i) ComboEpoque.AddItem(p.Epoque_Nom(i));
    Positionner(ComboEpoque, l.Position1("EpoqueChoisie"), "Monde", "EpoqueChoisie");
    ComboRessourcesDepart.Clear();
    for (int16_t i = 0; i < p.NombreRessourcesDepart; ++i) ComboRessourcesDepart.AddItem(p.RessourcesDeparts_Nom(i));
    Positionner(ComboRessourcesDepart, l.Position1("RessourcesDepartsChoisie"), "Monde", "RessourcesDepartsChoisie");
    ComboVitesseEpoque.Clear();
    for (int16_t i = 0; i < p.NombreVitesseEpoques; ++i) ComboVitesseEpoque.AddItem(p.VitesseEpoque_Nom(i));
    Positionner(ComboVitesseEpoque, l.Position1("VitesseEpoqueChoisie"), "Monde", "VitesseEpoqueChoisie");
    // 14.
    tables.LireDifficultes(l, langue);
    ComboDifficulte.Clear();
    for (const auto& nom : tables.NomsDifficultes) ComboDifficulte.AddItem(nom);
    Positionner(ComboDifficulte, l.Position1("DifficulteChoisie"), "Monde", "DifficulteChoisie");
    // 15. The saved map values replace what the size presets gave.
    SliderLargeurCarte.SetMin(l.StrictArrondi("MinLargeur"));
    SliderHauteurCarte.SetMin(l.StrictArrondi("MinHauteur"));
    SliderNombreArbres.SetMin(l.StrictArrondi("MinQuantitéRessources"));
    SliderLargeurCarte.SetMax(l.StrictArrondi("MaxLargeur"));
    SliderHauteurCarte.SetMax(l.StrictArrondi("MaxHauteur"));
    SliderNombreArbres.SetMax(l.StrictArrondi("MaxQuantitéRessources"));
    SliderLargeurCarte.SetValue(l.StrictArrondi("ValLargeur"));
    SliderHauteurCarte.SetValue(l.StrictArrondi("ValHauteur"));
    SliderNombreArbres.SetValue(l.StrictArrondi("ValQuantitéRessources"));
    // So does the player's fief count while the slider is theirs (no predefined map chosen): the count
    // they set stays until they change it, or choose a size or a map.
    if (SliderFiefs.Enabled()) SliderFiefs.SetValue(valFiefs);
    // 16.
    l.Section("Resurrections_Nombre");
    // Both readers have to stand on the same section before a table is read. The two resurrection
    // sections also share the key ResurrectionChoisie, so the section is what tells the number's
    // choice from the speed's.
    langue.Section("Resurrections_Nombre");
    tables.LireResurrectionsNombre(l, langue);
    ComboResurrections(0).Clear();
    for (const auto& nom : tables.NomsResurrectionsNombre) ComboResurrections(0).AddItem(nom);
    Positionner(ComboResurrections(0), l.Position1("ResurrectionChoisie"), "Resurrections_Nombre",
                "ResurrectionChoisie");
    l.Section("Resurrections_Vitesse");
    langue.Section("Resurrections_Vitesse");
    tables.LireResurrectionsVitesse(l, langue);
    ComboResurrections(1).Clear();
    for (const auto& nom : tables.NomsResurrectionsVitesse) ComboResurrections(1).AddItem(nom);
    Positionner(ComboResurrections(1), l.Position1("ResurrectionChoisie"), "Resurrections_Vitesse",
                "ResurrectionChoisie");
}

void FrmParam::ChargerArmees(ClsFicINI& donnees) {
    const auto& p = *EParamChargement().Parametres;
    Lecteur l(donnees);
    for (int a = 0; a < 2; ++a) {
        l.Section(kSectionsArmees[a]);
        auto& soldats = SliderNombreSoldats(a);
        soldats.SetMin(l.NombreArrondi("MinSoldats"));
        soldats.SetValue(l.NombreArrondi("ValSoldats"));
        soldats.SetMax(l.NombreArrondi("MaxSoldats"));
        auto& peuple = ComboArmee(a);
        peuple.Clear();
        for (int16_t i = 0; i < p.NombrePeuples; ++i) peuple.AddItem(p.Peuples_Nom(i));
        peuple.AddItem(texteAleatoire_);
        Positionner(peuple, PositionPeuple(l.StrictArrondi("Peuple"), peuple.ListCount()), kSectionsArmees[a], "Peuple");
        auto& objets = LstObjets(a);
        objets.Clear();
        for (int16_t i = 0; i < p.NombreObjets; ++i) {
            // Unique objects and those with no selling price are not offered. The rows therefore
            // do not match the rules' object numbers, and the saved keys Objet0, Objet1 and so on
            // follow the rows: changing this filter shifts which objects a saved file marks.
            if (!p.Objet_Unique(i) && p.Objet_PrixVente(i) > 0) objets.AddItem(p.Objet_Nom(i));
        }
        const int32_t equipement = l.StrictArrondi("Equipement");
        CheckEquipementArmee(a).SetValue(equipement >= 0 && equipement <= 2 ? equipement : 1);
        // The saved marks are restored only when the box is plainly checked; at 0 or 2 the rows
        // stay as they were filled.
        if (CheckEquipementArmee(a).Value() == 1) {
            for (int j = 0; j < objets.ListCount(); ++j) {
                objets.SetSelected(j, l.Nombre("Objet" + std::to_string(j)) != 0);
            }
        }
        Lancer(CheckEquipementArmee(a), "Click", CheckEquipementArmee(a).Click);
    }
}

// Empties the four world arrays and leaves one character at index 0, so whatever they held before
// is lost. It has to run before ChargerPersonnages and Afficher_Perso, since the handlers of the
// roster write straight into the current character.
void FrmParam::ChargerMondeRoster() {
    auto& e = EParamChargement();
    // The roster shows one character at a time, in a world of that one character.
    // The character's house and effect slots go with it, as everywhere in the world arrays.
    e.Persos.Effacer();
    e.Maisons.Effacer();
    e.EffetsPersos.Effacer();
    e.EffetsMaisons.Effacer();
    e.AjouterEmplacementPerso();
    e.NumeroPersoJoueur = 0;
    auto& perso = e.Persos(0);
    // The character belongs to the network player when there is a network object, otherwise to
    // player 1.
    perso.Joueur = e.Reseau != nullptr ? e.Reseau->PlayerID : 1;
    perso.NumeroFief = 0;
    perso.Init(e.NumeroPersoJoueur, *e.Parametres);
}

// Fills the roster and puts back what was selected in it. The folder and the pattern are set
// before Actualiser_Liste_Persos, whose rows the selection below depends on.
void FrmParam::ChargerPersonnages(ClsFicINI& donnees) {
    // 20. File lists.
    const auto& reglages = ModSavPerso::Parametres_SavPerso();
    if (auto chemin = ostra::ResoudreChemin(reglages.CheminSavPerso)) {
        FilePerso.SetPath(*chemin);
    } else {
        ostra::Journaliser("Dossier des personnages hors du dossier du programme : " + reglages.CheminSavPerso);
    }
    FilePerso.SetPattern("*" + reglages.ExtensionFichiersPerso);
    Lancer(TxtNomPerso, "Change", TxtNomPerso.Change);
    Definir_Dossier_IAScripts();
    if (auto ias = ostra::ResoudreChemin("\\IAs\\")) FileIA.SetPath(*ias);
    Actualiser_Liste_Persos();

    // 21. The skill view of the main window.
    Lecteur l(donnees);
    l.Section("Personnages");
    const bool toutes = l.Strict("CompetencesAfficherToutes") != 0;
    const int32_t tri = l.StrictArrondi("CompetencesTri");
    const int32_t affichage = l.StrictArrondi("CompetencesAffichage");
    if (auto* mdi = Formulaires::SiCharge<MDIFrmMain>()) {
        mdi->Entree("MenuPersonnageCompetencesAfficherToutes").SetChecked(toutes);
        for (auto [nom, valeur] : {std::pair{"MenuPersonnageCompetencesTri", tri},
                                   std::pair{"MenuPersonnageCompetencesAffichage", affichage}}) {
            // A value outside the three entries is logged and that menu keeps its current choice;
            // the other one is still handled.
            if (valeur < 0 || valeur > 2) {
                ostra::Journaliser(ReglagesPartie::MessageHorsTable("Personnages", nom + 4, valeur, 3));
                continue;
            }
            auto& m = mdi->Entree(nom, valeur);
            Lancer(m, "Click", m.Click);
        }
    }

    // 22. The selection of the roster, with no character file loaded meanwhile.
    const int nombre = LstPerso.ListCount();
    if (nombre == 0) {
        TabStripPersonnage.SetSelectedItem(1);
    } else {
        // The characters chosen, by their names where the file gives them: a character file added
        // to the folder or taken from it since moves the rows. A file of an earlier version gives
        // the rows alone.
        const int32_t stockes = l.NombreArrondi("NombrePersonnages");
        const std::string nomFocus = l.Texte("NomDernierPersonnage");
        // Finds the first row with exactly this name, or -1 when the character has gone.
        const auto ligne = [this](const std::string& nom) {
            for (int k = 0; k < LstPerso.ListCount(); ++k)
                if (LstPerso.List(k) == nom) return k;
            return -1;
        };
        // One name is enough to switch to names, be it the focused character's or that of a single
        // row. Only when all of them are empty are the saved numbers taken as rows.
        bool parNom = !nomFocus.empty();
        std::vector<std::string> noms;
        // A count beyond what any folder of characters holds reads no further (each row is a key).
        constexpr int kLignesLues = 10000;
        for (int i = 0; i < stockes && i < kLignesLues; ++i) {
            noms.push_back(l.Texte("NomPersonnage" + std::to_string(i)));
            parNom = parNom || !noms.back().empty();
        }
        for (int i = 0; i < static_cast<int>(noms.size()); ++i) {
            // Suppose the file lists A, B and C with B ticked as entry 1, and a new character now
            // sorts before B. By name, the tick goes to B's present row 2; by row it would fall on
            // the newcomer. Characters no longer there give -1 and are skipped.
            const int k = parNom ? ligne(noms[static_cast<size_t>(i)]) : i;
            if (k >= 0 && k < nombre) LstPerso.SetSelected(k, l.Nombre("Personnage" + std::to_string(i)) != 0);
        }
        int32_t focus = parNom ? ligne(nomFocus) : l.NombreArrondi("DernierPersonnage");
        // A focused character that has disappeared, or a row past the end, gives way to the first
        // row, which exists because the list is not empty in this branch.
        if (focus >= nombre || focus < 0) focus = 0;
        LstPerso.SetListIndex(focus);
        // Unticked first so that the tick on the next line is a real change even when the saved
        // marks had already set it. The focused row thus ends up ticked whatever the file said.
        LstPerso.SetSelected(focus, false);
        LstPerso.SetSelected(focus, true);
        // The focus is read again, so if a handler moved it meanwhile, the row that is now current
        // is ticked.
        LstPerso.SetSelected(LstPerso.ListIndex(), true);
        TabStripPersonnage.SetSelectedItem(2);
    }

    // 23.
    auto onglet = [&](TabStrip& t, const char* cle) {
        // Tabs are saved from 0: a 2 under CompetencesSelection opens tab 3. Out of range, the
        // file's own value is logged and the strip keeps its tab.
        const int32_t v = l.StrictArrondi(cle) + 1;
        if (v < 1 || v > t.Count()) {
            ostra::Journaliser(ReglagesPartie::MessageHorsTable("Personnages", cle, v - 1, static_cast<size_t>(t.Count())));
            return;
        }
        t.SetSelectedItem(v);
    };
    onglet(TabStripFichiers, "FichiersSelection");
    onglet(TabStripCompBest, "CompetencesSelection");

    // 24.
    const int32_t joueur1 = l.NombreArrondi("PersonnageJoueur1");
    if (joueur1 >= -1 && joueur1 < ComboNomJoueur(0).ListCount()) ComboNomJoueur(0).SetListIndex(joueur1);
    Lancer(ComboNomJoueur(0), "Click", ComboNomJoueur(0).Click);
    // The lists are refreshed between the two choices, so the second player's saved row is checked
    // against the list as it stands after the first player's choice. -1 is accepted in both and
    // means nobody.
    Actualiser_Listes_Joueurs();
    const int32_t joueur2 = l.NombreArrondi("PersonnageJoueur2");
    if (joueur2 >= -1 && joueur2 < ComboNomJoueur(1).ListCount()) ComboNomJoueur(1).SetListIndex(joueur2);
}

void FrmParam::ChargerReseau() {
    auto& e = EParamChargement();
    if (e.Reseau == nullptr) return;
    auto& r = *e.Reseau;
    TxtNomJoueur.SetText(r.NomJoueur);
    TxtNomSession.SetText(r.NomSession);
    // Equal limits leave nothing to choose: the slider is hidden and the label takes its place.
    // The slider still receives its value below, since its change handler is run in both cases.
    if (r.NombreJoueursMax == r.NombreJoueursMin) {
        SliderNombreJoueurs.SetVisible(false);
        LblNombreJoueurs.SetLeft(SliderNombreJoueurs.Left());
    } else {
        SliderNombreJoueurs.SetMin(r.NombreJoueursMin);
        SliderNombreJoueurs.SetMax(r.NombreJoueursMax);
    }
    SliderNombreJoueurs.SetValue(r.NombreJoueurs);
    LancerChange(SliderNombreJoueurs);
    Afficher_Adresses_Locales();
    TxtNumeroPort.SetText(std::to_string(r.Definir_NumeroPort()));
    TxtNumeroIPServeur.SetText(r.Definir_NumeroIPServeur());
    LstServices.Clear();
    for (int16_t i = 1; i <= r.lngNumConnexions; ++i) LstServices.AddItem(r.ServiceProvider_Nom(i));
    // Service providers count from 1 and rows from 0. A number outside the list leaves no provider
    // chosen by this step.
    if (r.ServiceProvider >= 1 && r.ServiceProvider <= LstServices.ListCount()) {
        LstServices.SetListIndex(r.ServiceProvider - 1);
    }
    Actualiser_Boutons_Reseau();
    // A session already open overrides the tab restored by ChargerMonde, so the player comes back
    // to the server or client panel.
    if (r.Serveur) {
        TabStripMonde.SetSelectedItem(TabStripMonde.IndexDe("CreerServeur"));
    } else if (r.Client) {
        TabStripMonde.SetSelectedItem(TabStripMonde.IndexDe("RejoindrePartie"));
    }
}

// Reads the controls into a plain value and changes none of them. List positions are passed on as
// the lists give them, from 0 with -1 for no choice; tabs are brought down to 0 to undo the 1
// added on loading.
ChoixPartie FrmParam::Choix() const {
    ChoixPartie c;
    c.DerniereCampagne = LstCampagnes.ListIndex();
    c.DernierScenarioCampagne = LstCampagnesScenarios.ListIndex();
    c.FichiersSelection = TabStripFichiers.SelectedItem() - 1;
    c.CompetencesSelection = TabStripCompBest.SelectedItem() - 1;
    // When the main window is not loaded, the three skill settings keep the values ChoixPartie
    // starts with.
    if (auto* mdi = Formulaires::SiCharge<MDIFrmMain>()) {
        c.CompetencesAfficherToutes = mdi->Entree("MenuPersonnageCompetencesAfficherToutes").Checked();
        c.CompetencesTri = mdi->TriCompetences;
        c.CompetencesAffichage = mdi->AffichageCompetences;
    }
    // The two loops build parallel tables, mark and name of the same row, which ChargerPersonnages
    // pairs again through Personnage0 and NomPersonnage0, then 1 and so on.
    for (int i = 0; i < LstPerso.ListCount(); ++i) c.Personnages.push_back(LstPerso.Selected(i));
    for (int i = 0; i < LstPerso.ListCount(); ++i) c.NomsPersonnages.push_back(LstPerso.List(i));
    c.DernierPersonnage = LstPerso.ListIndex();
    if (c.DernierPersonnage >= 0 && c.DernierPersonnage < LstPerso.ListCount())
        c.NomDernierPersonnage = LstPerso.List(c.DernierPersonnage);
    c.PersonnageJoueur1 = ComboNomJoueur(0).ListIndex();
    c.PersonnageJoueur2 = ComboNomJoueur(1).ListIndex();

    c.TypePartie = TabStripMonde.SelectedItem() - 1;
    c.CarteChargee = !OptionCarte(0).Value();
    c.DerniereCarte = LstCartes.ListIndex();
    c.DernierScenario = IndiceDernierScenario;
    c.DernierMonde = IndiceDernierMonde;
    c.DernierePartie = IndiceDernierePartie;
    c.Taille = ComboTaille.ListIndex();
    c.Terrain = ComboTerrain.ListIndex();
    c.Ressource = ComboRessources.ListIndex();
    c.Epoque = ComboEpoque.ListIndex();
    c.RessourcesDepart = ComboRessourcesDepart.ListIndex();
    c.VitesseEpoque = ComboVitesseEpoque.ListIndex();
    c.Difficulte = ComboDifficulte.ListIndex();
    c.ValLargeur = SliderLargeurCarte.Value();
    c.ValHauteur = SliderHauteurCarte.Value();
    c.ValQuantiteRessources = SliderNombreArbres.Value();
    c.ResurrectionNombre = ComboResurrections(0).ListIndex();
    c.ResurrectionVitesse = ComboResurrections(1).ListIndex();

    c.ValFiefs = SliderFiefs.Value();
    c.EquilibreFiefs = CheckEquilibreFiefs.Value() != 0;
    // Takes each loaded row, not just the first ValFiefs ones, so the settings of fiefs not in use
    // at the moment are still there when the player raises the count.
    for (int r = 0; r <= SliderVillageois.UBound(); ++r) {
        c.Fiefs.push_back({SliderVillageois(r).Value(), ComboPeuple(r).ListIndex(), ComboEquipe(r).ListIndex()});
    }
    for (int a = 0; a < 2; ++a) {
        auto& armee = c.Armees[static_cast<size_t>(a)];
        armee.MinSoldats = SliderNombreSoldats(a).Min();
        armee.MaxSoldats = SliderNombreSoldats(a).Max();
        armee.ValSoldats = SliderNombreSoldats(a).Value();
        armee.Peuple = ComboArmee(a).ListIndex();
        // Only a plainly checked box counts as equipped, the same test ChargerArmees makes before
        // restoring the objects.
        armee.Equipement = CheckEquipementArmee(a).Value() == 1;
        for (int j = 0; j < LstObjets(a).ListCount(); ++j) armee.Objets.push_back(LstObjets(a).Selected(j));
    }
    return c;
}

// The choices are collected here while the controls can still be read. A failed write is only
// logged: the closing goes on, and the argument that could cancel it is left untouched.
void FrmParam::Form_Unload(int&) {
    auto& e = EParamChargement();
    if (auto* mdi = Formulaires::SiCharge<MDIFrmMain>()) mdi->SetCaption(std::string(ModMain::kTitreApplication) + " - déchargement...");
    auto& ini = *e.FichierIni;
    // The reader is shared with the rest of the program and may have been pointed elsewhere since
    // the screen was loaded, so the file is named again before writing.
    ini.Fichier = ini.Chemin + ReglagesPartie::kFichier;
    if (!Choix().Ecrire(ini)) {
        ostra::Journaliser("Les choix de l'écran de préparation n'ont pas pu être tous écrits dans " + ini.Fichier +
                           ini.ExtensionFichierINI);
    }
}
