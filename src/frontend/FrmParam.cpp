// The set-up screen's design: every control at its place in twips with its design caption. The
// language file replaces most captions at load.
#include "frontend/FrmParam.h"

#include "base/Erreurs.h"
#include "platform/forms/Formulaires.h"

using namespace ostra::forms;

namespace {

// Red is in the low byte, so 0x0000C0 is a darkened red with no green or blue.
constexpr uint32_t kRouge = 0x0000C0;
// Height of one line of text in twips. Labels that wrap take a multiple of it, such as 3 * 255 =
// 765 for three lines.
constexpr double kHauteurLigne = 255;

// Sets the weight alone; font name and size keep the defaults of PoliceForm, unlike the start
// menu's helper, which imposes all three.
PoliceForm GrasParam() {
    PoliceForm p;
    p.Bold = true;
    return p;
}

// Returns the control under its own type rather than a base, so a call can place it and go on with
// a setter that only that kind of control has.
template <class T>
T& Placer(T& c, double x, double y, double l, double h) {
    c.Move(x, y, l, h);
    return c;
}

// Always one line high, whatever the text. A label that needs more lines has to be moved again
// with Placer after this call, since this one resets the height.
Label& EtiquetteParam(Label& l, double x, double y, double largeur, const std::string& texte) {
    l.Move(x, y, largeur, kHauteurLigne);
    l.SetCaption(texte);
    l.SetBackStyle(0);
    return l;
}

// A value label beside its slider: bold, centred.
Label& Valeur(Label& l, double x, double y, double largeur) {
    // The "0" does not come from the slider: Valeur and Curseur know nothing of each other, so the
    // label is only right once other code copies the slider's value into it.
    EtiquetteParam(l, x, y, largeur, "0");
    l.SetFont(GrasParam());
    l.SetAlignment(2);
    return l;
}

// The bounds go in before the value, so that a start such as 128 in 64 to 512 is never set against
// the slider's former range. With the height at 375, a label 60 twips lower is centred on it: (375
// - 255) / 2 = 60.
void Curseur(Slider& s, double x, double y, double largeur, int min, int max, int valeur) {
    s.Move(x, y, largeur, 375);
    s.SetMin(min);
    s.SetMax(max);
    s.SetValue(valeur);
    s.SetSmallChange(1);
    s.SetLargeChange(5);
}

// Fixes height and style for the drop-down lists of this screen; the entries are not added by this
// design code.
void Liste(ComboBox& c, double x, double y, double largeur) {
    c.Move(x, y, largeur, 315);
    c.SetStyle(2);
}

}  // namespace

// Controls created with a parent take the address of a frame bound earlier in the list. Since C++
// initialises members in the order of their declaration in the class, not in the order written
// here, a frame must stay declared ahead of its contents. Arrays built with *this start empty,
// except Frame8: the initialisers of List1 and List2 create its elements 1 and 0, because each
// list needs its frame as parent.
FrmParam::FrmParam()
    : Form("FrmParam"),
      TabStripMonde(Ajouter<TabStrip>("TabStripMonde")),
      TabStripMonde2(Ajouter<TabStrip>("TabStripMonde2")),
      FrameCampagnes(Ajouter<Frame>("FrameCampagnes")),
      LstCampagnes(Ajouter<ListBox>("LstCampagnes", &FrameCampagnes)),
      LblCampagneDescription(Ajouter<Label>("LblCampagneDescription", &FrameCampagnes)),
      FrameScenarioCampagnes(Ajouter<Frame>("FrameScenarioCampagnes", &FrameCampagnes)),
      LstCampagnesScenarios(Ajouter<ListBox>("LstCampagnesScenarios", &FrameScenarioCampagnes)),
      LblCampagnesScenariosDescription(Ajouter<Label>("LblCampagnesScenariosDescription", &FrameScenarioCampagnes)),
      FrameMonde(Ajouter<Frame>("FrameMonde")),
      OptionCarte(*this, "OptionCarte"),
      FrameCarteGeneree(Ajouter<Frame>("FrameCarteGeneree", &FrameMonde)),
      Label16(Ajouter<Label>("Label16", &FrameCarteGeneree)),
      ComboTaille(Ajouter<ComboBox>("ComboTaille", &FrameCarteGeneree)),
      Label1(Ajouter<Label>("Label1", &FrameCarteGeneree)),
      SliderLargeurCarte(Ajouter<Slider>("SliderLargeurCarte", &FrameCarteGeneree)),
      LblLargeurCarte(Ajouter<Label>("LblLargeurCarte", &FrameCarteGeneree)),
      Label2(Ajouter<Label>("Label2", &FrameCarteGeneree)),
      SliderHauteurCarte(Ajouter<Slider>("SliderHauteurCarte", &FrameCarteGeneree)),
      LblHauteurCarte(Ajouter<Label>("LblHauteurCarte", &FrameCarteGeneree)),
      Label4(Ajouter<Label>("Label4", &FrameCarteGeneree)),
      SliderNombreArbres(Ajouter<Slider>("SliderNombreArbres", &FrameCarteGeneree)),
      LblNombreArbres(Ajouter<Label>("LblNombreArbres", &FrameCarteGeneree)),
      Label8(Ajouter<Label>("Label8", &FrameCarteGeneree)),
      ComboTerrain(Ajouter<ComboBox>("ComboTerrain", &FrameCarteGeneree)),
      Label18(Ajouter<Label>("Label18", &FrameCarteGeneree)),
      ComboRessources(Ajouter<ComboBox>("ComboRessources", &FrameCarteGeneree)),
      FrameCarteCharger(Ajouter<Frame>("FrameCarteCharger", &FrameMonde)),
      LstCartes(Ajouter<ListBox>("LstCartes", &FrameCarteCharger)),
      ImgCarte(Ajouter<Image>("ImgCarte", &FrameCarteCharger)),
      LblCarteDescription(Ajouter<Label>("LblCarteDescription", &FrameCarteCharger)),
      CmdChargerCarte(Ajouter<CommandButton>("CmdChargerCarte", &FrameCarteCharger)),
      Label36(Ajouter<Label>("Label36", &FrameMonde)),
      ComboRessourcesDepart(Ajouter<ComboBox>("ComboRessourcesDepart", &FrameMonde)),
      Label24(Ajouter<Label>("Label24", &FrameMonde)),
      ComboEpoque(Ajouter<ComboBox>("ComboEpoque", &FrameMonde)),
      Label37(Ajouter<Label>("Label37", &FrameMonde)),
      ComboVitesseEpoque(Ajouter<ComboBox>("ComboVitesseEpoque", &FrameMonde)),
      Label33(Ajouter<Label>("Label33", &FrameMonde)),
      ComboDifficulte(Ajouter<ComboBox>("ComboDifficulte", &FrameMonde)),
      Label38(Ajouter<Label>("Label38", &FrameMonde)),
      Label39(Ajouter<Label>("Label39", &FrameMonde)),
      ComboResurrections(*this, "ComboResurrections"),
      FrameFiefs(Ajouter<Frame>("FrameFiefs")),
      Label5(Ajouter<Label>("Label5", &FrameFiefs)),
      SliderFiefs(Ajouter<Slider>("SliderFiefs", &FrameFiefs)),
      LblFiefs(Ajouter<Label>("LblFiefs", &FrameFiefs)),
      CheckEquilibreFiefs(Ajouter<CheckBox>("CheckEquilibreFiefs", &FrameFiefs)),
      Label6(Ajouter<Label>("Label6", &FrameFiefs)),
      Label7(Ajouter<Label>("Label7", &FrameFiefs)),
      Label21(Ajouter<Label>("Label21", &FrameFiefs)),
      Label26(Ajouter<Label>("Label26", &FrameFiefs)),
      LblNumeroFief(*this, "LblNumeroFief"),
      SliderVillageois(*this, "SliderVillageois"),
      LblVillageois(*this, "LblVillageois"),
      ComboPeuple(*this, "ComboPeuple"),
      ComboEquipe(*this, "ComboEquipe"),
      Label3(Ajouter<Label>("Label3", &FrameFiefs)),
      LblTotalVillageois(Ajouter<Label>("LblTotalVillageois", &FrameFiefs)),
      LblAucunEnnemi(Ajouter<Label>("LblAucunEnnemi", &FrameFiefs)),
      FrameArmees(Ajouter<Frame>("FrameArmees")),
      FrameArmee(*this, "FrameArmee"),
      Label35(*this, "Label35"),
      Label20(*this, "Label20"),
      SliderNombreSoldats(*this, "SliderNombreSoldats"),
      LblNombreSoldats(*this, "LblNombreSoldats"),
      Label23(*this, "Label23"),
      ComboArmee(*this, "ComboArmee"),
      CheckEquipementArmee(*this, "CheckEquipementArmee"),
      LstObjets(*this, "LstObjets"),
      FrameChargerMonde(Ajouter<Frame>("FrameChargerMonde")),
      LstMonde(Ajouter<ListBox>("LstMonde", &FrameChargerMonde)),
      FileMonde(Ajouter<FileListBox>("FileMonde", &FrameChargerMonde)),
      ImgApercu(Ajouter<Image>("ImgApercu", &FrameChargerMonde)),
      LblDescriptionMonde(Ajouter<Label>("LblDescriptionMonde", &FrameChargerMonde)),
      FrameMode2Joueurs(Ajouter<Frame>("FrameMode2Joueurs")),
      CheckJouera2(Ajouter<CheckBox>("CheckJouera2", &FrameMode2Joueurs)),
      CheckMaintenirEcransSepares(Ajouter<CheckBox>("CheckMaintenirEcransSepares", &FrameMode2Joueurs)),
      Frame8(*this, "Frame8"),
      ComboNomJoueur(*this, "ComboNomJoueur"),
      List1(Ajouter<ListBox>("List1", &Frame8.Ajouter(1, &FrameMode2Joueurs))),
      List2(Ajouter<ListBox>("List2", &Frame8.Ajouter(0, &FrameMode2Joueurs))),
      LblSelectionner2Personnages(Ajouter<Label>("LblSelectionner2Personnages", &FrameMode2Joueurs)),
      LblMode2J(Ajouter<Label>("LblMode2J")),
      LblPartieMode2J(Ajouter<Label>("LblPartieMode2J", &FrameMode2Joueurs)),
      FrameServeur(Ajouter<Frame>("FrameServeur")),
      Label43(Ajouter<Label>("Label43", &FrameServeur)),
      LblAdresseINet(Ajouter<Label>("LblAdresseINet", &FrameServeur)),
      Label30(Ajouter<Label>("Label30", &FrameServeur)),
      TxtNomSession(Ajouter<TextBox>("TxtNomSession", &FrameServeur)),
      Label29(Ajouter<Label>("Label29", &FrameServeur)),
      SliderNombreJoueurs(Ajouter<Slider>("SliderNombreJoueurs", &FrameServeur)),
      LblNombreJoueurs(Ajouter<Label>("LblNombreJoueurs", &FrameServeur)),
      CmdCreerServeur(Ajouter<CommandButton>("CmdCreerServeur", &FrameServeur)),
      CmdFermerServeur(Ajouter<CommandButton>("CmdFermerServeur", &FrameServeur)),
      FrameClient(Ajouter<Frame>("FrameClient")),
      Label42(Ajouter<Label>("Label42", &FrameClient)),
      TxtNumeroIPServeur(Ajouter<TextBox>("TxtNumeroIPServeur", &FrameClient)),
      LstParties(Ajouter<ListBox>("LstParties", &FrameClient)),
      CmdRafraichirParties(Ajouter<CommandButton>("CmdRafraichirParties", &FrameClient)),
      CmdConnecter(Ajouter<CommandButton>("CmdConnecter", &FrameClient)),
      CmdDeconnecter(Ajouter<CommandButton>("CmdDeconnecter", &FrameClient)),
      FrameReseau(Ajouter<Frame>("FrameReseau")),
      Label28(Ajouter<Label>("Label28", &FrameReseau)),
      TxtNomJoueur(Ajouter<TextBox>("TxtNomJoueur", &FrameReseau)),
      Label40(Ajouter<Label>("Label40", &FrameReseau)),
      LblAdresseIP(Ajouter<Label>("LblAdresseIP", &FrameReseau)),
      Label41(Ajouter<Label>("Label41", &FrameReseau)),
      TxtNumeroPort(Ajouter<TextBox>("TxtNumeroPort", &FrameReseau)),
      Label27(Ajouter<Label>("Label27", &FrameReseau)),
      LstServices(Ajouter<ListBox>("LstServices", &FrameReseau)),
      FrameInfoReseau(Ajouter<Frame>("FrameInfoReseau")),
      Label44(Ajouter<Label>("Label44", &FrameInfoReseau)),
      Label45(Ajouter<Label>("Label45", &FrameInfoReseau)),
      Frame3(Ajouter<Frame>("Frame3", &FrameInfoReseau)),
      LstJoueurs(Ajouter<ListBox>("LstJoueurs", &Frame3)),
      CmdRafraichirJoueurs(Ajouter<CommandButton>("CmdRafraichirJoueurs", &Frame3)),
      Frame2(Ajouter<Frame>("Frame2", &FrameInfoReseau)),
      LblDetailPartie(Ajouter<Label>("LblDetailPartie", &Frame2)),
      LstMessagesInfos(Ajouter<ListBox>("LstMessagesInfos", &FrameInfoReseau)),
      LstMessages(Ajouter<ListBox>("LstMessages", &FrameInfoReseau)),
      Label32(Ajouter<Label>("Label32", &FrameInfoReseau)),
      TxtMessage(Ajouter<TextBox>("TxtMessage", &FrameInfoReseau)),
      CmdEnvoyerMessage(Ajouter<CommandButton>("CmdEnvoyerMessage", &FrameInfoReseau)),
      LblReseau(Ajouter<Label>("LblReseau", &FrameInfoReseau)),
      TabStripPersonnage(Ajouter<TabStrip>("TabStripPersonnage")),
      FrameNouveauPersonnage(Ajouter<Frame>("FrameNouveauPersonnage")),
      FrameNomPersonnage(Ajouter<Frame>("FrameNomPersonnage", &FrameNouveauPersonnage)),
      LblErreurNom(Ajouter<Label>("LblErreurNom", &FrameNomPersonnage)),
      TxtNomPerso(Ajouter<TextBox>("TxtNomPerso", &FrameNomPersonnage)),
      FrameRacePersonnage(Ajouter<Frame>("FrameRacePersonnage", &FrameNouveauPersonnage)),
      LstRaces(Ajouter<ListBox>("LstRaces", &FrameRacePersonnage)),
      CmdInfoRace(Ajouter<CommandButton>("CmdInfoRace", &FrameRacePersonnage)),
      TxtRaceDecription(Ajouter<TextBox>("TxtRaceDecription", &FrameRacePersonnage)),
      FrameSexePersonnage(Ajouter<Frame>("FrameSexePersonnage", &FrameNouveauPersonnage)),
      OptionSexe(*this, "OptionSexe"),
      LblRestictionSexe(Ajouter<Label>("LblRestictionSexe", &FrameSexePersonnage)),
      FrameValidationPersonnage(Ajouter<Frame>("FrameValidationPersonnage", &FrameNouveauPersonnage)),
      CmdCreerPerso(Ajouter<CommandButton>("CmdCreerPerso", &FrameValidationPersonnage)),
      FrameGenerationPersonnage(Ajouter<Frame>("FrameGenerationPersonnage", &FrameNouveauPersonnage)),
      CmdGenererPersos(*this, "CmdGenererPersos"),
      FrameChargerPersonnage(Ajouter<Frame>("FrameChargerPersonnage")),
      LstPerso(Ajouter<ListBox>("LstPerso", &FrameChargerPersonnage)),
      FilePerso(Ajouter<FileListBox>("FilePerso", &FrameChargerPersonnage)),
      LblNombrePersos(Ajouter<Label>("LblNombrePersos", &FrameChargerPersonnage)),
      CmdSupprimerPerso(Ajouter<CommandButton>("CmdSupprimerPerso", &FrameChargerPersonnage)),
      FramePersonnage(Ajouter<Frame>("FramePersonnage", &FrameChargerPersonnage)),
      LblNom(Ajouter<Label>("LblNom", &FramePersonnage)),
      LblMetier(Ajouter<Label>("LblMetier", &FramePersonnage)),
      Label19(Ajouter<Label>("Label19", &FramePersonnage)),
      LblNiveau(Ajouter<Label>("LblNiveau", &FramePersonnage)),
      Label22(Ajouter<Label>("Label22", &FramePersonnage)),
      LblNivPlus(Ajouter<Label>("LblNivPlus", &FramePersonnage)),
      LblEquipePerso(Ajouter<Label>("LblEquipePerso", &FramePersonnage)),
      ComboEquipePerso(Ajouter<ComboBox>("ComboEquipePerso", &FramePersonnage)),
      Label34(Ajouter<Label>("Label34", &FramePersonnage)),
      LblPeuple(Ajouter<Label>("LblPeuple", &FramePersonnage)),
      Label31(Ajouter<Label>("Label31", &FramePersonnage)),
      LblRace(Ajouter<Label>("LblRace", &FramePersonnage)),
      Label17(Ajouter<Label>("Label17", &FramePersonnage)),
      LblSexe(Ajouter<Label>("LblSexe", &FramePersonnage)),
      Label10(Ajouter<Label>("Label10", &FramePersonnage)),
      LblVie(Ajouter<Label>("LblVie", &FramePersonnage)),
      Label11(Ajouter<Label>("Label11", &FramePersonnage)),
      LblEnergie(Ajouter<Label>("LblEnergie", &FramePersonnage)),
      Label13(Ajouter<Label>("Label13", &FramePersonnage)),
      LblMagie(Ajouter<Label>("LblMagie", &FramePersonnage)),
      Label12(Ajouter<Label>("Label12", &FramePersonnage)),
      LblMoral(Ajouter<Label>("LblMoral", &FramePersonnage)),
      Label14(Ajouter<Label>("Label14", &FramePersonnage)),
      LblAttaque(Ajouter<Label>("LblAttaque", &FramePersonnage)),
      Label15(Ajouter<Label>("Label15", &FramePersonnage)),
      LblDefense(Ajouter<Label>("LblDefense", &FramePersonnage)),
      PicCadreApparence(Ajouter<PictureBox>("PicCadreApparence", &FramePersonnage)),
      ImgApparence(Ajouter<Image>("ImgApparence", &PicCadreApparence)),
      TabStripFichiers(Ajouter<TabStrip>("TabStripFichiers", &FrameChargerPersonnage)),
      OptionApparence(*this, "OptionApparence"),
      CmdApparence(Ajouter<CommandButton>("CmdApparence", &FrameChargerPersonnage)),
      FileApparence(Ajouter<FileListBox>("FileApparence", &FrameChargerPersonnage)),
      OptionIAScript(*this, "OptionIAScript"),
      FileIA(Ajouter<FileListBox>("FileIA", &FrameChargerPersonnage)),
      FileIAScript(Ajouter<FileListBox>("FileIAScript", &FrameChargerPersonnage)),
      TabStripCompBest(Ajouter<TabStrip>("TabStripCompBest", &FrameChargerPersonnage)),
      LstCompetences(Ajouter<ListBox>("LstCompetences", &FrameChargerPersonnage)),
      LstBestiaire(Ajouter<ListBox>("LstBestiaire", &FrameChargerPersonnage)),
      LstPointsTalents(Ajouter<ListBox>("LstPointsTalents", &FrameChargerPersonnage)),
      LstTalents(Ajouter<ListBox>("LstTalents", &FrameChargerPersonnage)),
      CmdRetour(Ajouter<CommandButton>("CmdRetour")),
      CmdCommencer(Ajouter<CommandButton>("CmdCommencer")),
      TimerApparence(Ajouter<Timer>("TimerApparence")) {
    // Has to come first: arrays such as OptionCarte, SliderVillageois and LstObjets have no
    // elements until Construire adds them, so nothing may index them earlier.
    Construire();
    Lier();
}

FrmParam::~FrmParam() = default;

// Lays out the whole screen in three areas: game-mode panels on the left, the roster on the right
// and the buttons underneath. Panels for different modes are stacked on the same place and hidden,
// apart from the campaigns, so whatever changes the tab must hide one set and show another. A full
// panel runs from 240 to 10215; a half panel is 4935 wide and starts at 240 or 5280, and the right
// half also ends at 10215.
void FrmParam::Construire() {
    SetMDIChild(true);
    SetBorderStyle(BordureAucune);
    SetControlBox(false);
    SetCaption("");
    Move(0, 0, LargeurDessin, HauteurDessin);

    // Game-mode tabs: the panels stand over the strip's page.
    static const char* const kCles[8] = {"Campagnes",       "NouveauMonde", "NouvelleBataille", "ChargerScenario",
                                         "ChargerMonde",    "Mode2Joueurs", "CreerServeur",     "RejoindrePartie"};
    // Runs parallel to the keys above: entry i of both arrays makes one tab. The order matters
    // outside this class, because the start menu takes the captions of tabs 1 to 5 and selects
    // those tabs by number.
    static const char* const kTitres[8] = {"Campagne",        "Monde personnalisé", "Champ de bataille",
                                           "Charger scénario", "Charger partie",    "Mode 2 joueurs",
                                           "Créer serveur",    "Rejoindre partie"};
    Placer(TabStripMonde, 120, 120, 10215, 9495);
    // Same rectangle as the first strip, so only one of the two is meant to be on view at a time;
    // the first is hidden below.
    Placer(TabStripMonde2, 120, 120, 10215, 9495);
    for (int i = 0; i < 8; ++i) {
        TabStripMonde.AjouterOnglet(kCles[i], kTitres[i]);
        // The second strip stops after "Mode 2 joueurs" and lacks the server and client tabs. Its
        // tabs 1 to 6 keep the numbers they have in the full strip, but 7 and 8 exist only there.
        if (i < 6) TabStripMonde2.AjouterOnglet(kCles[i], kTitres[i]);
    }
    TabStripMonde.SetVisible(false);

    // Campaigns (the one panel shown by design).
    Placer(FrameCampagnes, 240, 540, 9975, 8955).SetCaption("Sélectionnez une campagne :");
    Placer(LstCampagnes, 240, 360, 4455, 2895);
    Placer(LblCampagneDescription, 4920, 360, 4815, 2895).SetWordWrap(true);
    // Placed relative to FrameCampagnes, its parent, not to the window: 240 + 9495 = 9735 stays
    // within the parent's width of 9975.
    Placer(FrameScenarioCampagnes, 240, 3480, 9495, 5235).SetCaption("Sélectionnez un scénario :");
    Placer(LstCampagnesScenarios, 240, 360, 4215, 4635);
    Placer(LblCampagnesScenariosDescription, 4680, 360, 4575, 4635).SetWordWrap(true);

    // Each of these fills panels of its own, and none reads what another has built. Inside each
    // one, though, array elements must be added before they are placed or styled.
    ConstruireMonde();
    ConstruireFiefsArmees();
    ConstruireListes();
    ConstruireReseau();
    ConstruireRoster();

    Placer(CmdRetour, 120, 9780, 1695, 495).SetCaption("&Retour");
    // Its right edge, 13320 + 1695 = 15015, lines up with that of the roster panels, 10440 + 4575.
    Placer(CmdCommencer, 13320, 9780, 1695, 495).SetCaption("&Jouer");
    CmdCommencer.SetFont(GrasParam());
    // Starts disabled, so a game cannot be launched until other code has found the choices
    // complete and enabled it.
    CmdCommencer.SetEnabled(false);
    // Sits on the form itself rather than in the two-player panel, so it can stay visible next to
    // "Jouer" while another tab is open. It ends at 13200, just short of the button.
    EtiquetteParam(LblMode2J, 10440, 9900, 2760, "").SetAlignment(1);
    LblMode2J.SetVisible(false);
    // Only the interval is set here; the timer gets no handler in this method.
    TimerApparence.SetInterval(250);
}

// Builds the left half used for a custom world: the choice between a generated and a loaded map,
// the panel for each, then six rows of game settings that apply to both.
void FrmParam::ConstruireMonde() {
    Placer(FrameMonde, 240, 540, 4935, 8955).SetCaption("Monde :");
    FrameMonde.SetVisible(false);
    auto& generer = OptionCarte.Ajouter(0, &FrameMonde);
    Placer(generer, 240, 300, 2055, 255).SetCaption("Générer");
    // Must agree with the panels below: "Générer" is chosen, so the generated-map frame stays
    // visible and the loading frame is hidden.
    generer.SetValue(true);
    Placer(OptionCarte.Ajouter(1, &FrameMonde), 2520, 300, 2055, 255).SetCaption("Charger");

    Placer(FrameCarteGeneree, 120, 660, 4695, 3375).SetCaption("Carte :");
    EtiquetteParam(Label16, 120, 360, 1695, "Taille :");
    Liste(ComboTaille, 1920, 300, 2655);
    EtiquetteParam(Label1, 120, 780, 1695, "Largeur :");
    // Width and height have separate lower bounds, 64 and 48, but the same upper bound of 512 and
    // the same start of 128.
    Curseur(SliderLargeurCarte, 1800, 720, 2175, 64, 512, 128);
    Valeur(LblLargeurCarte, 3960, 780, 615);
    EtiquetteParam(Label2, 120, 1200, 1695, "Hauteur :");
    Curseur(SliderHauteurCarte, 1800, 1140, 2175, 48, 512, 128);
    Valeur(LblHauteurCarte, 3960, 1200, 615);
    EtiquetteParam(Label4, 120, 1620, 1695, "Ressources :");
    // The caption beside this slider speaks of resources although the control is named after
    // trees; the range is 0 to 300, starting at 50.
    Curseur(SliderNombreArbres, 1800, 1560, 2175, 0, 300, 50);
    Valeur(LblNombreArbres, 3960, 1620, 615);
    EtiquetteParam(Label8, 120, 2100, 1695, "Terrain :");
    Liste(ComboTerrain, 1920, 2040, 2655);
    EtiquetteParam(Label18, 120, 2580, 1695, "Quantité :");
    Liste(ComboRessources, 1920, 2520, 2655);

    // Exactly over FrameCarteGeneree, so showing both would mix their controls; the two options
    // are exclusive for that reason.
    Placer(FrameCarteCharger, 120, 660, 4695, 3375).SetCaption("Carte :");
    FrameCarteCharger.SetVisible(false);
    Placer(LstCartes, 120, 300, 1935, 1575);
    Placer(ImgCarte, 2160, 300, 2415, 1575).SetStretch(true);
    Placer(LblCarteDescription, 120, 1980, 4455, 1275).SetWordWrap(true);
    Placer(CmdChargerCarte, 120, 2760, 1455, 375).SetCaption("Charger carte");
    // Hidden because it lies over the map's description, which covers 1980 to 3255 while the
    // button starts at 2760. Showing it would call for a shorter description.
    CmdChargerCarte.SetVisible(false);

    // Holds pointers because the controls already exist as members; the table only pairs each
    // label with its text and its list, so a row can be added without computing a position.
    struct LigneChoix {
        Label* etiquette;
        const char* texte;
        ComboBox* choix;
    };
    const LigneChoix lignes[4] = {{&Label36, "Ressources de départ :", &ComboRessourcesDepart},
                                  {&Label24, "Epoque de départ :", &ComboEpoque},
                                  {&Label37, "Changement d'époque :", &ComboVitesseEpoque},
                                  {&Label33, "Difficulté :", &ComboDifficulte}};
    // First row, below the map frame, which ends at 660 + 3375 = 4035. The loop leaves y one step
    // past its last row: 4260 + 4 * 480 = 6180, where the resurrection rows carry on.
    double y = 4260;
    for (const auto& l : lignes) {
        EtiquetteParam(*l.etiquette, 240, y + 60, 1935, l.texte);
        Liste(*l.choix, 2280, y, 2415);
        y += 480;
    }
    EtiquetteParam(Label38, 240, y + 60, 1935, "Résurrections :");
    // These two lists are elements of an array and are created by this very call, so they cannot
    // be listed in the table above with the ready-made controls.
    Liste(ComboResurrections.Ajouter(0, &FrameMonde), 2280, y, 2415);
    y += 480;
    EtiquetteParam(Label39, 240, y + 60, 1935, "Vitesse de résurrection :");
    Liste(ComboResurrections.Ajouter(1, &FrameMonde), 2280, y, 2415);
}

// Builds two panels for the same right half, fiefs and armies, both hidden. Each belongs to a
// different game mode and they are not meant to be seen together.
void FrmParam::ConstruireFiefsArmees() {
    Placer(FrameFiefs, 5280, 540, 4935, 8955).SetCaption("Fiefs :");
    FrameFiefs.SetVisible(false);
    EtiquetteParam(Label5, 120, 360, 1575, "Nombre de fiefs :");
    // Between 2 and 16 fiefs, starting at 2. The upper bound ties in with the room left for rows
    // above LblAucunEnnemi.
    Curseur(SliderFiefs, 1680, 300, 2535, 2, 16, 2);
    Valeur(LblFiefs, 4200, 360, 615);
    Placer(CheckEquilibreFiefs, 120, 720, 4575, 255).SetCaption("Equilibrer les fiefs");
    EtiquetteParam(Label6, 120, 1080, 375, "N°");
    // The people combo is wide enough for the longest people's name ("Bêtes sauvages").
    EtiquetteParam(Label7, 480, 1080, 1815, "Villageois");
    EtiquetteParam(Label21, 2340, 1080, 1755, "Peuple");
    EtiquetteParam(Label26, 4140, 1080, 735, "Equipe");
    // Only row 0 of the five arrays is created here, as the first line of the table; further rows
    // need their own Ajouter calls with the same parent. The zero rectangle has no lasting effect,
    // since Valeur moves the label at once to 120, 1380.
    Valeur(Placer(LblNumeroFief.Ajouter(0, &FrameFiefs), 0, 0, 0, 0), 120, 1380, 375);
    Curseur(SliderVillageois.Ajouter(0, &FrameFiefs), 480, 1320, 1335, 1, 128, 40);
    Valeur(LblVillageois.Ajouter(0, &FrameFiefs), 1800, 1380, 495);
    Liste(ComboPeuple.Ajouter(0, &FrameFiefs), 2340, 1320, 1755);
    Liste(ComboEquipe.Ajouter(0, &FrameFiefs), 4140, 1320, 735);
    EtiquetteParam(Label3, 120, 8520, 2055, "Total :");
    Valeur(LblTotalVillageois, 2040, 8520, 495);
    // The total and its caption are built but kept off the screen; both have to be shown together,
    // as either alone would make no sense.
    Label3.SetVisible(false);
    LblTotalVillageois.SetVisible(false);
    // Below the last of sixteen rows, on three lines.
    EtiquetteParam(LblAucunEnnemi, 120, 7560, 4695, "").SetFont(GrasParam());
    // Follows EtiquetteParam because that call sets a single line. The three lines end at 7560 +
    // 765 = 8325, above the total at 8520. For sixteen rows to fit over it, the step between rows
    // can be at most 391: 1320 + 15 * 391 + 375 = 7560.
    Placer(LblAucunEnnemi, 120, 7560, 4695, 3 * kHauteurLigne).SetWordWrap(true);
    LblAucunEnnemi.SetForeColor(kRouge);
    LblAucunEnnemi.SetVisible(false);

    Placer(FrameArmees, 5280, 540, 4935, 8955).SetCaption("Armées :");
    FrameArmees.SetVisible(false);
    static const char* const kArmees[2] = {"Armée alliée", "Armée adverse"};
    for (int a = 0; a < 2; ++a) {
        // The frame is added first because every control of the army takes it as parent, and their
        // positions are counted from its corner. Both armies can therefore use identical
        // coordinates.
        auto& cadre = FrameArmee.Ajouter(a, &FrameArmees);
        // The first frame covers 300 to 4515 and the second 4620 to 8835, which leaves both inside
        // the 8955 high panel.
        Placer(cadre, 120, 300 + 4320 * a, 4695, 4215).SetCaption(kArmees[a]);
        // The arrays count from 0 while the player sees teams from 1, so army 0 is shown as
        // "Equipe 1".
        EtiquetteParam(Label35.Ajouter(a, &cadre), 120, 300, 4455, "Equipe " + std::to_string(a + 1));
        Label35(a).SetFont(GrasParam());
        EtiquetteParam(Label20.Ajouter(a, &cadre), 120, 720, 1335, "Soldats :");
        // Both armies start at the minimum of 100 soldiers; the slider does not go below that, so
        // neither side can be empty.
        Curseur(SliderNombreSoldats.Ajouter(a, &cadre), 1440, 660, 2535, 100, 300, 100);
        Valeur(LblNombreSoldats.Ajouter(a, &cadre), 3960, 720, 615);
        EtiquetteParam(Label23.Ajouter(a, &cadre), 120, 1140, 1335, "Peuple :");
        Liste(ComboArmee.Ajouter(a, &cadre), 1440, 1080, 3135);
        Placer(CheckEquipementArmee.Ajouter(a, &cadre), 120, 1560, 4455, 255).SetCaption("Equipement :");
        auto& objets = LstObjets.Ajouter(a, &cadre);
        Placer(objets, 120, 1920, 4455, 2175);
        objets.SetStyle(1);
        // Entries are ordered by their text, so an item's position says nothing about when it was
        // added; code that fills this list cannot use a running counter as an index.
        objets.SetSorted(true);
        // Hidden to match the equipment box above it, which is not ticked here.
        objets.SetVisible(false);
    }
}

// Builds two full-width panels: the saved games with preview and description, and the two-player
// mode.
void FrmParam::ConstruireListes() {
    Placer(FrameChargerMonde, 240, 540, 9975, 8955).SetCaption("Sélectionnez une partie :");
    FrameChargerMonde.SetVisible(false);
    Placer(LstMonde, 240, 360, 3255, 8415);
    // Same place as LstMonde but never on view at the start: the player sees LstMonde, and this
    // file list stays behind it.
    Placer(FileMonde, 240, 360, 3255, 8415).SetVisible(false);
    Placer(ImgApercu, 3720, 360, 6015, 4515).SetAjustement(Ajustement::Centrer);
    Placer(LblDescriptionMonde, 3720, 5040, 6015, 3735).SetWordWrap(true);

    Placer(FrameMode2Joueurs, 240, 540, 9975, 8955).SetCaption("Mode 2 joueurs :");
    FrameMode2Joueurs.SetVisible(false);
    Placer(CheckJouera2, 240, 360, 9495, 255).SetCaption("Activer le mode 2 joueurs sur cet ordinateur.");
    Placer(CheckMaintenirEcransSepares, 240, 720, 9495, 255).SetCaption("Toujours maintenir les 2 écrans séparés.");
    static const char* const kJoueurs[2] = {"Joueur 1", "Joueur 2"};
    for (int i = 0; i < 2; ++i) {
        // Frame8(1) is player 1's, on the left.
        auto& cadre = Frame8(1 - i);
        // The two frames were already created with the lists inside them, so they are only placed
        // here: i = 0 puts Frame8(1) at 240, i = 1 puts Frame8(0) at 5040.
        Placer(cadre, 240 + 4800 * i, 1200, 4695, 5655).SetCaption(kJoueurs[i]);
        // Numbered by player and not by frame, so ComboNomJoueur(0) lives in Frame8(1). Code going
        // from one to the other must apply the same 1 - i.
        Liste(ComboNomJoueur.Ajouter(i, &cadre), 240, 360, 4215);
        // Has to match the parents given in the constructor, List1 in Frame8(1) and List2 in
        // Frame8(0); choosing the other list would leave each player's controls split between two
        // frames.
        Placer(i == 0 ? List1 : List2, 240, 840, 4215, 4575);
    }
    EtiquetteParam(LblSelectionner2Personnages, 240, 7080, 9495, "").SetFont(GrasParam());
    LblSelectionner2Personnages.SetForeColor(kRouge);
    LblSelectionner2Personnages.SetAlignment(2);
    // What "Jouer" starts from this tab, on two lines at most.
    EtiquetteParam(LblPartieMode2J, 240, 7560, 9495, "").SetFont(GrasParam());
    // Widens the label to two lines after EtiquetteParam has set one; both calls use the same
    // corner so the text does not shift.
    Placer(LblPartieMode2J, 240, 7560, 9495, 2 * kHauteurLigne).SetWordWrap(true);
    LblPartieMode2J.SetAlignment(2);
}

// Builds the network tabs. Server and client panels take turns at the upper left, while the
// settings on the right and the information panel below are common to both modes.
void FrmParam::ConstruireReseau() {
    // Both frames get one rectangle, ending at 540 + 3015 = 3555, just above the information panel
    // at 3660. They start hidden, and the tab decides which one appears.
    for (Frame* f : {&FrameServeur, &FrameClient}) {
        Placer(*f, 240, 540, 4935, 3015);
        f->SetVisible(false);
    }
    FrameServeur.SetCaption("Serveur :");
    EtiquetteParam(Label43, 120, 360, 1935, "Adresse Internet :");
    EtiquetteParam(LblAdresseINet, 2160, 360, 2655, "-");
    EtiquetteParam(Label30, 120, 780, 1935, "Nom de la partie :");
    Placer(TxtNomSession, 2160, 720, 2655, 285);
    EtiquetteParam(Label29, 120, 1200, 1935, "Joueurs :");
    // From 0 to 10, starting at 0, the same "0" that its value label begins with.
    Curseur(SliderNombreJoueurs, 2040, 1140, 2175, 0, 10, 0);
    Valeur(LblNombreJoueurs, 4200, 1200, 615);
    // Neither this button nor "Fermer" is disabled here, so their state has to be set according to
    // whether a session is running.
    Placer(CmdCreerServeur, 120, 2400, 2295, 495).SetCaption("Créer");
    Placer(CmdFermerServeur, 2520, 2400, 2295, 495).SetCaption("Fermer");
    FrameClient.SetCaption("Client :");
    EtiquetteParam(Label42, 120, 360, 1935, "Adresse du serveur :");
    Placer(TxtNumeroIPServeur, 2160, 300, 2655, 285);
    Placer(LstParties, 120, 720, 4695, 1575);
    // Three buttons in steps of 1560 twips, 105 more than their width: 120, 1680 and 3240. The
    // last ends at 4695, within the 4935 wide frame.
    Placer(CmdRafraichirParties, 120, 2400, 1455, 495).SetCaption("Rafraichir");
    Placer(CmdConnecter, 1680, 2400, 1455, 495).SetCaption("Connecter");
    Placer(CmdDeconnecter, 3240, 2400, 1455, 495).SetCaption("Déconnecter");

    Placer(FrameReseau, 5280, 540, 4935, 3015).SetCaption("Paramètres réseau :");
    FrameReseau.SetVisible(false);
    EtiquetteParam(Label28, 120, 360, 1815, "Pseudo :");
    Placer(TxtNomJoueur, 2040, 300, 2775, 285);
    EtiquetteParam(Label40, 120, 780, 1815, "Adresse IP :");
    // A placeholder text for an address that is not known while the screen is being designed.
    EtiquetteParam(LblAdresseIP, 2040, 780, 2775, "---");
    EtiquetteParam(Label41, 120, 1200, 1815, "Port :");
    Placer(TxtNumeroPort, 2040, 1140, 1215, 285);
    EtiquetteParam(Label27, 120, 1620, 1815, "Connexion :");
    Placer(LstServices, 2040, 1560, 2775, 1335);

    // Spans both halves and ends at 3660 + 5835 = 9495, the same bottom edge as the full-height
    // panels, 540 + 8955.
    Placer(FrameInfoReseau, 240, 3660, 9975, 5835).SetCaption("Informations :");
    FrameInfoReseau.SetVisible(false);
    EtiquetteParam(Label44, 120, 300, 9735, "");
    EtiquetteParam(Label45, 120, 600, 9735, "");
    Placer(Frame3, 120, 960, 4815, 2415).SetCaption("Joueurs :");
    Placer(LstJoueurs, 120, 300, 4575, 1935);
    Placer(CmdRafraichirJoueurs, 3240, 1920, 1455, 375).SetCaption("Rafraichir");
    // Kept hidden because it would cover the lower right corner of the player list, from 3240
    // across and 1920 down.
    CmdRafraichirJoueurs.SetVisible(false);
    Placer(Frame2, 5040, 960, 4815, 2415).SetCaption("Partie :");
    Placer(LblDetailPartie, 120, 300, 4575, 1935).SetWordWrap(true);
    // The two message lists follow the columns of the frames above them, 120 and 5040, and end at
    // 4935, leaving room for the entry line.
    Placer(LstMessagesInfos, 120, 3480, 4815, 1455);
    Placer(LstMessages, 5040, 3480, 4815, 1455);
    EtiquetteParam(Label32, 120, 5100, 1335, "Message :");
    Placer(TxtMessage, 1560, 5040, 6615, 285);
    Placer(CmdEnvoyerMessage, 8280, 5010, 1575, 345).SetCaption("Envoyer");
    EtiquetteParam(LblReseau, 120, 5460, 9735, "").SetFont(GrasParam());
    LblReseau.SetVisible(false);
}

// Builds the right-hand side: a creation panel and a roster panel at one spot under two tabs. The
// creation panel works by itself but is also driven by the start menu's wizard, which reads and
// sets its name, race and sex controls, its two warning labels and its create button. Changing
// what these mean here changes the wizard as well.
void FrmParam::ConstruireRoster() {
    // Common corner of both panels. The strip begins 60 twips further left and is 120 wider, so it
    // shows by 60 on either side: 10380 to 15075 around 10440 to 15015.
    const double x = 10440, y = 480;
    Placer(TabStripPersonnage, x - 60, 120, 4695, 9495);
    // Must remain the first tab: the start menu uses caption 1 of this strip for its button that
    // creates a character.
    TabStripPersonnage.AjouterOnglet("NouveauPersonnage", "Nouveau personnage");
    TabStripPersonnage.AjouterOnglet("ChargerPersonnages", "Charger personnages");

    // Creation panel.
    Placer(FrameNouveauPersonnage, x, y, 4575, 9135);
    Placer(FrameNomPersonnage, 240, 240, 3855, 1095).SetCaption("Nom :");
    // The wizard copies this caption into its own error label, so the text must make sense outside
    // the panel too.
    EtiquetteParam(LblErreurNom, 120, 240, 3735, "").SetForeColor(kRouge);
    Placer(TxtNomPerso, 240, 600, 3255, 285);
    Placer(FrameRacePersonnage, 240, 1440, 3855, 3015).SetCaption("Race :");
    // The wizard copies these entries in order and then selects by position, so both lists have to
    // keep the same order once it has done so.
    Placer(LstRaces, 240, 240, 3375, 1035);
    Placer(CmdInfoRace, 3360, 1920, 375, 375).SetCaption("?");
    CmdInfoRace.SetVisible(false);
    TxtRaceDecription.SetMultiLine(true);
    Placer(TxtRaceDecription, 240, 1440, 3375, 1455);
    // The text is filled in by the program; locking keeps the player from editing a race's
    // description.
    TxtRaceDecription.SetLocked(true);
    Placer(FrameSexePersonnage, 240, 4560, 3855, 855).SetCaption("Sexe :");
    auto& masculin = OptionSexe.Ajouter(0, &FrameSexePersonnage);
    Placer(masculin, 480, 480, 1455, 255).SetCaption("&Masculin");
    // Index 0 is masculine and 1 feminine. The wizard copies values between its options and these
    // by index, so the order has to be the same in both.
    masculin.SetValue(true);
    Placer(OptionSexe.Ajouter(1, &FrameSexePersonnage), 2160, 480, 1455, 255).SetCaption("&Féminin");
    EtiquetteParam(LblRestictionSexe, 120, 240, 3255, "Ce choix est imposé par votre race.").SetForeColor(kRouge);
    // Shown only when the race leaves no choice of sex. The wizard reads its visibility, not its
    // text, to decide whether to show its own notice.
    LblRestictionSexe.SetVisible(false);
    Placer(FrameValidationPersonnage, 240, 5520, 3855, 855).SetCaption("Validation :");
    Placer(CmdCreerPerso, 600, 240, 2580, 495).SetCaption("Créer le personnage");
    CmdCreerPerso.SetStyle(1);
    // Disabled until the name has been accepted. The wizard takes this state as the verdict on the
    // name, so enabling the button for another reason would also open its next step.
    CmdCreerPerso.SetEnabled(false);
    Placer(FrameGenerationPersonnage, 240, 6960, 3855, 2175).SetCaption("Génération automatiquement de personnages :");
    static const char* const kGenerer[3] = {"&Générer 1 personnage", "Générer &10 personnages",
                                            "Générer &50 personnages"};
    // The index is not the number of characters: 0, 1 and 2 stand for 1, 10 and 50, as the
    // captions say. The rows start at 360, 960 and 1560.
    for (int i = 0; i < 3; ++i) {
        Placer(CmdGenererPersos.Ajouter(i, &FrameGenerationPersonnage), 720, 360 + 600 * i, 2295, 375)
            .SetCaption(kGenerer[i]);
    }

    // Load panel.
    Placer(FrameChargerPersonnage, x, y, 4575, 9135);
    // Hidden to match the strip, whose first tab is the creation panel at the same place.
    FrameChargerPersonnage.SetVisible(false);
    // The start menu counts the entries of this list to decide whether its game choices are
    // enabled, so it should hold characters and nothing else, such as headings or blank lines.
    Placer(LstPerso, 120, 360, 1575, 3180).SetMultiSelect(2);
    Placer(FilePerso, 120, 360, 1575, 3180).SetVisible(false);
    EtiquetteParam(LblNombrePersos, 120, 3600, 1575, "").SetFont(GrasParam());
    LblNombrePersos.SetAlignment(2);
    LblNombrePersos.SetVisible(false);
    Placer(CmdSupprimerPerso, 120, 3000, 1575, 495).SetCaption("&Supprimer personnage");
    // Stands on the foot of the list, 3000 to 3495 against a list that ends at 3540, so the last
    // names would be covered if it were shown without shortening the list.
    CmdSupprimerPerso.SetVisible(false);
    Placer(FramePersonnage, 1920, 240, 2175, 3495);
    EtiquetteParam(LblNom, 120, 195, 1935, "").SetAlignment(2);
    LblNom.SetFont(GrasParam());
    EtiquetteParam(LblMetier, 120, 435, 1935, "").SetAlignment(2);
    EtiquetteParam(Label19, 120, 720, 855, "Niveau :");
    EtiquetteParam(LblNiveau, 960, 720, 615, "");
    // "Niv+" heads its value, clear of the trade's line.
    EtiquetteParam(Label22, 1620, 500, 495, "Niv+");
    EtiquetteParam(LblNivPlus, 1620, 720, 495, "");
    EtiquetteParam(LblEquipePerso, 120, 960, 1155, "Equipe :");
    Liste(ComboEquipePerso, 1320, 920, 495);
    EtiquetteParam(Label34, 120, 1200, 615, "Peuple :");
    // People and race share the line at 1200. The race pair is shown first; switching to the
    // people means hiding one pair and revealing the other, or the texts overlap.
    Label34.SetVisible(false);
    EtiquetteParam(LblPeuple, 720, 1200, 1335, "");
    LblPeuple.SetVisible(false);
    EtiquetteParam(Label31, 120, 1200, 615, "Race :");
    EtiquetteParam(LblRace, 720, 1200, 1335, "");
    EtiquetteParam(Label17, 120, 1440, 735, "Sexe :");
    EtiquetteParam(LblSexe, 840, 1440, 855, "");
    // Each row carries its own y since the spacing is uneven, so a position cannot be computed
    // from the row's index.
    struct Carac {
        Label* etiquette;
        const char* texte;
        Label* valeur;
        double y;
    };
    // The first four rows are 240 apart; attack and defence follow after a gap of 360, from 2520
    // to 2880, which sets them off as a second group.
    const Carac caracs[6] = {{&Label10, "Vie :", &LblVie, 1800},         {&Label11, "Energie :", &LblEnergie, 2040},
                             {&Label13, "Magie:", &LblMagie, 2280},      {&Label12, "Moral :", &LblMoral, 2520},
                             {&Label14, "Attaque :", &LblAttaque, 2880}, {&Label15, "Défense :", &LblDefense, 3120}};
    for (const auto& c : caracs) {
        EtiquetteParam(*c.etiquette, 120, c.y, 855, c.texte);
        EtiquetteParam(*c.valeur, 960, c.y, 615, "");
    }
    // The portrait strip walks inside a one-step-wide window (sized to the sheet when it is shown),
    // below the team's list, four directions tall.
    Placer(PicCadreApparence, 1680, 1290, kLargeurPortrait, kHauteurMaxPortrait).SetBorderStyle(false);
    // The strip is kColonnesPortrait steps wide inside a frame one step wide, so one column shows
    // at a time. At 0 it is the first; moving the image left by 2 * kLargeurPortrait brings up the
    // third.
    Placer(ImgApparence, 0, 0, kColonnesPortrait * kLargeurPortrait, kHauteurMaxPortrait);

    Placer(TabStripFichiers, 120, 3840, 1695, 5175);
    TabStripFichiers.AjouterOnglet("Apparence", "Apparence");
    TabStripFichiers.AjouterOnglet("IA", "IA");
    // The appearance options and the AI options below use the same two rows, 4200 and 4440, and
    // belong to different tabs of TabStripFichiers.
    Placer(OptionApparence.Ajouter(0, &FrameChargerPersonnage), 240, 4200, 1455, 255).SetCaption("Personnalisée");
    Placer(OptionApparence.Ajouter(1, &FrameChargerPersonnage), 240, 4440, 1455, 255).SetCaption("Fixe");
    Placer(CmdApparence, 480, 4200, 1215, 255).SetCaption("Personnaliser");
    Placer(FileApparence, 120, 4680, 1695, 4380);
    Placer(OptionIAScript.Ajouter(0, &FrameChargerPersonnage), 240, 4200, 1455, 255).SetCaption("Standard");
    Placer(OptionIAScript.Ajouter(1, &FrameChargerPersonnage), 240, 4440, 1455, 255).SetCaption("Scriptée");
    Placer(FileIA, 120, 4680, 1695, 4185);
    Placer(FileIAScript, 120, 4680, 1695, 4380);
    // Leaves the screen in the state of the first tab, "Apparence": its controls stay visible and
    // those of the AI tab go. The list is typed as base pointers because options and file lists
    // are different classes.
    for (auto* c : std::initializer_list<Controle*>{&OptionIAScript(0), &OptionIAScript(1), &FileIA, &FileIAScript}) {
        c->SetVisible(false);
    }
    Placer(TabStripCompBest, 1800, 3840, 2535, 5175);
    TabStripCompBest.AjouterOnglet("Competences", "Compétences");
    TabStripCompBest.AjouterOnglet("Bestiaire", "Bestiaire");
    // Three tabs share the area under the strip. Only the skills list is visible at first, in line
    // with the first tab.
    TabStripCompBest.AjouterOnglet("Tresors", "Trésors");
    Placer(LstCompetences, 1800, 4440, 2535, 4545);
    Placer(LstBestiaire, 1800, 4440, 2535, 4545).SetVisible(false);
    // Forms a pair with LstTalents: this short list ends at 4440 + 450 = 4890 and the talents
    // begin at 4920, so the two together fill the place of one full list and should be shown and
    // hidden together.
    Placer(LstPointsTalents, 1800, 4440, 2535, 450).SetVisible(false);
    Placer(LstTalents, 1800, 4920, 2535, 4110).SetStyle(1);
    LstTalents.SetVisible(false);
}
