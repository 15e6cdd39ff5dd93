/*
 * Turns the settings files into the values the rest of the HUD works from. Init1 drives it: it
 * points the shared INI reader of the game state at a file and a section, and a LecteurDisposition
 * pulls typed values from wherever that reader points. Window skins come first, because their
 * count sizes the position tables; the player's layout comes next, because its button counts size
 * the tooltip tables; the language texts that fill those tables come last. The accessors at the
 * end check their index, so a number outside a table changes nothing.
 */
#include "hud/ClsInterface.h"

#include <fstream>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "config/ClsFicINI.h"
#include "config/ClsLangues.h"
#include "engine/state/EtatJeu.h"
#include "hud/widgets/NombreReglage.h"
#include "render/devices/ClsPerEcran.h"

namespace {

// Reads the keys of one section of the layout files. Numbers take the leading number of the text,
// decimal or "&H" hexadecimal, 0 when there is none; truth values must be a number or True/False;
// counts must reach their minimum. A refused key ends the program naming the file and the key.
class LecteurDisposition {
public:
    // The reader is kept by reference, not copied: a change of ini.Fichier or ini.Section takes
    // effect on the next key, without building a new LecteurDisposition. Init1 relies on this when
    // it walks from section to section.
    explicit LecteurDisposition(ClsFicINI& ini) : ini_(ini) {}

    // An empty text is returned as it is; unlike Booleen and Compte, this reading never refuses a
    // key.
    std::string Texte(const std::string& cle) { return ini_.Parametre(cle); }
    // The common path of the numeric readings: Entier, Long and Reel call it and only narrow the
    // result. A key without a number therefore gives 0 silently, and a value that must not be 0
    // has to be read with Compte.
    double Nombre(const std::string& cle) { return ostra::NombreReglage(ini_.Parametre(cle)); }
    int16_t Entier(const std::string& cle) { return ostra::VersEntier16(Nombre(cle)); }
    int32_t Long(const std::string& cle) { return ostra::VersEntier32(Nombre(cle)); }
    float Reel(const std::string& cle) { return ostra::VersReel32(Nombre(cle)); }

    // Has no default value: an absent flag stops the game instead of passing for False, which is
    // stricter than the numbers.
    bool Booleen(const std::string& cle) {
        const std::string valeur = ini_.Parametre(cle);
        // BooleenStrict gives an empty result for a text it does not recognise, and only then does
        // control reach the refusal. Testing the optional itself matters: a valid False is present
        // and must be returned, not refused.
        if (auto b = ostra::BooleenStrict(valeur)) return *b;
        const std::string lu = valeur.empty() ? "elle est absente ou vide" : "elle vaut \"" + valeur + "\"";
        // No return follows because Refuser is declared noreturn; if it could return, this
        // function would end without a value.
        Refuser(cle, "valoir 1 (oui), 0 (non), True ou False, or " + lu);
    }

    // Counts go on to size vectors after a cast to size_t, where a negative value would become
    // enormous; a minimum of 0 or more rules that out. An absent key reads as 0, so it is refused
    // with the default minimum of 1 and accepted with a minimum of 0.
    int16_t Compte(const std::string& cle, int16_t minimum = 1) {
        const int16_t n = Entier(cle);
        if (n < minimum) Refuser(cle, "valoir au moins " + std::to_string(minimum) + ", or elle vaut " + std::to_string(n));
        return n;
    }

    [[noreturn]] void Refuser(const std::string& cle, const std::string& raison) {
        // Fichier holds the path without its extension, so the extension is added here for the
        // message to name the real file.
        std::string fichier = ini_.Fichier + ini_.ExtensionFichierINI;
        ostra::Fatale("Le fichier d'interface \"" + fichier + "\" ne convient pas : dans la section [" + ini_.Section +
                          "], la clé " + cle + " doit " + raison + ".\nLe jeu ne peut pas afficher l'interface.",
                      ostra::TitreJeu);
    }

private:
    // Not owned: the INI reader must outlive this object, which is why the methods below create
    // one as a local for the length of a reading.
    ClsFicINI& ini_;
};

// Takes 64 bits so that screen widths, 16-bit indexes and converted size_t positions share one
// helper. Inside LecteurDisposition the same name means the member that reads a key, so that class
// calls std::to_string directly.
std::string Nombre(int64_t n) { return std::to_string(n); }

}  // namespace

ClsInterface::ClsInterface() = default;
ClsInterface::~ClsInterface() = default;

// Only looks for the file, without reading its keys or moving the shared reader, so it can be
// asked before Init1. A true answer does not promise that Init1 will accept the contents.
bool ClsInterface::ModeDuoPossible(const ClsPerEcran& Ecran) {
    try {
        const ClsFicINI& ini = *ostra::Etat().FichierIni;
        // The name must stay in step with the one Init1 builds for player 0 of two: a width of
        // 1024 gives "Interface1024_J1.ini" here and "Interface1024_J1", without extension, there.
        const auto chemin = ostra::ResoudreChemin(ini.Chemin + "Interface" + Nombre(Ecran.Width()) + "_J1.ini");
        if (!chemin) return false;
        std::ifstream f(*chemin, std::ios::binary);
        // Opening alone is not enough, since on some platforms a stream opens on a directory; the
        // second test requires a regular file.
        return f.is_open() && std::filesystem::is_regular_file(*chemin);
    } catch (...) {
        // Any exception, from the path resolution or from the file system, counts as "not
        // possible" instead of reaching the caller.
        return false;
    }
}

// The order of the steps is binding. Each one leaves the shared reader on its own file and
// section, and later steps use counts read earlier. Tables are reassigned rather than appended to,
// so a second call starts from fresh ones.
void ClsInterface::Init1(int16_t NumeroJoueur, int16_t NombreJoueurs, const ClsPerEcran& Ecran) {
    ClsFicINI& ini = *ostra::Etat().FichierIni;
    LecteurDisposition lire(ini);
    NombreJoueursLocaux = NombreJoueurs;
    NumeroJoueurLocal = NumeroJoueur;

    // 1. The window skins.
    ini.Fichier = ini.Chemin + "Fenetres";
    ini.Section = "Fenetres";
    // At least one skin is required. This count, taken from the skin file, also decides how many
    // window positions are looked up in the layout file.
    NombreFenetres = lire.Compte("NombreFenetres");
    AffFenetres.assign(static_cast<size_t>(NombreFenetres), ClsAffFenetre());
    for (int16_t i = 0; i < NombreFenetres; ++i) {
        // Sections and image keys are numbered from 1 while the vectors start at 0: skin 0 comes
        // from [Fenetre_1] and its image 0 from key Image1.
        ini.Section = "Fenetre_" + Nombre(i + 1);
        ClsAffFenetre& skin = AffFenetres[static_cast<size_t>(i)];
        skin.Largeur = lire.Long("Largeur");
        skin.Hauteur = lire.Long("Hauteur");
        skin.Definir_Nombre_Sprites(lire.Entier("NombreImages"));
        // The bound is the number the skin reports after being given NombreImages, not the raw
        // value of the key, so the loop follows what the skin holds.
        for (int16_t j = 0; j < skin.Definir_Nombre_Sprites(); ++j) skin.Definir_Image(j, lire.Texte("Image" + Nombre(j + 1)));
    }

    // 2. The player's layout file.
    FichierInterface = "Interface" + Nombre(Ecran.Width());
    // Players are numbered from 0 in the code and from 1 in file names: with two players, player 1
    // reads "_J2". A single player gets no suffix.
    if (NombreJoueurs != 1) FichierInterface += "_J" + Nombre(int32_t{NumeroJoueur} + 1);
    SectionFichierInterface = "Interface";
    ini.Fichier = ini.Chemin + FichierInterface;
    // Needed because the loop above left the reader on the last skin's section. LireLangue does
    // not set a section, so this one serves the language file as well.
    ini.Section = SectionFichierInterface;

    // 3. Its keys.
    LireDisposition(NombreFenetres);

    // 4.
    BoutonsRadiauxAngle.assign(2, 0.0f);
    // Together with the ring angles reset just above, this clears play state that does not come
    // from a file.
    FileFabricationObjets.clear();

    // 5. The display flags as the player last chose them.
    AfficherCadreSauve = AfficherCadre;
    // These copies have to follow LireDisposition, which sets the flags; taken earlier, they would
    // hold the values from before the reading.
    AfficherEpoquesSauve = AfficherEpoques;
    AfficherFPSSauve = AfficherFPS;
    AfficherActionSauve = AfficherAction;
    AfficherBarresStatutSauve = AfficherBarresStatut;
    AfficherBoutonsConstruireSauve = AfficherBoutonsConstruire;
    AfficherBoutonsInfosSauve = AfficherBoutonsInfos;
    AfficherBoutonsDeplacementSauve = AfficherBoutonsDeplacement;
    AfficherStastistiquesSauve = AfficherStastistiques;
    AfficherRaccourciObjetsSauve = AfficherRaccourciObjets;
    AfficherEffetsTemporairesSauve = AfficherEffetsTemporaires;

    // 6. The language file; the reader is left pointing at it.
    LireLangue(ostra::Etat().Langue ? ostra::Etat().Langue->Dossier() : std::string());
}

// Expects the reader to be on the player's layout file and section already. Besides filling the
// fields, it gives the tooltip and shortcut tables their sizes, so LireLangue must run after it. A
// bad flag or count ends the program partway through; a missing position is simply 0.
void ClsInterface::LireDisposition(int16_t NombreFenetresLues) {
    LecteurDisposition lire(*ostra::Etat().FichierIni);
    RectangleSelectionMinX = lire.Entier("RectangleSelectionMinX");
    RectangleSelectionMinY = lire.Entier("RectangleSelectionMinY");
    AfficherCadre = lire.Booleen("AfficherCadre");
    BordureGauche = lire.Entier("BordureGauche");
    BordureDroite = lire.Entier("BordureDroite");
    BordureHaut = lire.Entier("BordureHaut");
    BordureBas = lire.Entier("BordureBas");
    // The count was checked in Init1, so the cast cannot turn a negative number into a huge size.
    const size_t nf = static_cast<size_t>(NombreFenetresLues);
    FenetresPositionX.assign(nf, 0);
    FenetresPositionY.assign(nf, 0);
    for (size_t n = 0; n < nf; ++n) {
        // Entry 0 is read from Fenetre1PositionX. A skin added without its two position keys here
        // is placed at 0, 0, with no message.
        FenetresPositionX[n] = lire.Entier("Fenetre" + Nombre(static_cast<int64_t>(n) + 1) + "PositionX");
        FenetresPositionY[n] = lire.Entier("Fenetre" + Nombre(static_cast<int64_t>(n) + 1) + "PositionY");
    }
    // The second pair keeps the layout file's positions even if the first pair is changed
    // afterwards.
    FenetresPositionXDefaut = FenetresPositionX;
    FenetresPositionYDefaut = FenetresPositionY;

    AfficherEpoques = lire.Booleen("AfficherEpoques");
    // Colours are read with Long because they do not fit in 16 bits: &HFFFFFF is 16777215, while
    // an int16_t stops at 32767.
    EpoqueCouleur = lire.Long("EpoqueCouleur");
    EpoquePositionX = lire.Entier("EpoquePositionX");
    EpoquePositionY = lire.Entier("EpoquePositionY");
    AfficherFPS = lire.Booleen("AfficherFPS");
    FPSCouleur = lire.Long("FPSCouleur");
    FPSPositionX = lire.Entier("FPSPositionX");
    FPSPositionY = lire.Entier("FPSPositionY");
    AfficherAction = lire.Booleen("AfficherAction");
    MessageActionPositionX = lire.Entier("MessageActionPositionX");
    MessageActionPositionY = lire.Entier("MessageActionPositionY");
    MessageActionCouleur = lire.Long("MessageActionCouleur");

    ViePositionX = lire.Entier("ViePositionX");
    ViePositionY = lire.Entier("ViePositionY");
    EnergiePositionX = lire.Entier("EnergiePositionX");
    EnergiePositionY = lire.Entier("EnergiePositionY");
    MagiePositionX = lire.Entier("MagiePositionX");
    MagiePositionY = lire.Entier("MagiePositionY");
    MoralPositionX = lire.Entier("MoralPositionX");
    MoralPositionY = lire.Entier("MoralPositionY");
    AfficherBarresStatut = lire.Booleen("AfficherBarresStatut");
    AfficherBarresStatutScore = lire.Booleen("AfficherBarresStatutScore");
    BarresStatutScoreCouleur = lire.Long("BarresStatutScoreCouleur");
    BarresStatutScoreDecalageX = lire.Entier("BarresStatutScoreDecalageX");
    BarresStatutScoreDecalageY = lire.Entier("BarresStatutScoreDecalageY");
    // Read with Reel, unlike the offsets around it, so a fractional width is kept.
    BarresStatutScoreLargeurTexte = lire.Reel("BarresStatutScoreLargeurTexte");
    NombreBoutonsBarresStatut = lire.Compte("NombreBoutonsBarresStatut");
    BarresStatutDecalageX = lire.Entier("BarresStatutDecalageX");
    BarresStatutDecalageY = lire.Entier("BarresStatutDecalageY");
    BarresStatutLargeur = lire.Entier("BarresStatutLargeur");
    BarresStatutHauteur = lire.Entier("BarresStatutHauteur");
    BarresStatutContourEpaisseur = lire.Entier("BarresStatutContourEpaisseur");
    BarresStatutContourCouleur1 = lire.Long("BarresStatutContourCouleur1");
    BarresStatutContourCouleur2 = lire.Long("BarresStatutContourCouleur2");
    BarresStatutFormatCarac = lire.Texte("BarresStatutFormatCarac");

    AfficherBoutonsConstruire = lire.Booleen("AfficherBoutonsConstruire");
    BoutonConstruirePositionX = lire.Entier("BoutonConstruirePositionX");
    BoutonConstruirePositionY = lire.Entier("BoutonConstruirePositionY");
    BoutonConstruireIntervalX = lire.Entier("BoutonConstruireIntervalX");
    BoutonConstruireIntervalY = lire.Entier("BoutonConstruireIntervalY");
    // The grid is laid out by rows of this many buttons: there is always at least one build slot.
    BoutonConstruireNombreColonnes = lire.Compte("BoutonConstruireNombreColonnes");
    BoutonConstruireColonneIntervalX = lire.Entier("BoutonConstruireColonneIntervalX");
    BoutonConstruireColonneIntervalY = lire.Entier("BoutonConstruireColonneIntervalY");
    MasquerAutoBoutonsConstruire = lire.Booleen("MasquerAutoBoutonsConstruire");
    MasquerAutoBoutonsConstruireDecalageX = lire.Entier("MasquerAutoBoutonsConstruireDecalageX");
    MasquerAutoBoutonsConstruireDecalageY = lire.Entier("MasquerAutoBoutonsConstruireDecalageY");
    MasquerAutoBoutonsConstruireDuree = lire.Entier("MasquerAutoBoutonsConstruireDuree");

    AfficherBoutonsInfos = lire.Booleen("AfficherBoutonsInfos");
    NombreBoutonsInfos = lire.Compte("NombreBoutonsInfos");
    // Only the size is settled here; the texts stay empty until LireLangue, which takes its number
    // of keys from this vector.
    BoutonsInfosInfoBulle.assign(static_cast<size_t>(NombreBoutonsInfos), std::string());
    BoutonInfosTransparents = lire.Booleen("BoutonInfosTransparents");
    BoutonInfosPositionX = lire.Entier("BoutonInfosPositionX");
    BoutonInfosPositionY = lire.Entier("BoutonInfosPositionY");
    BoutonInfosIntervalX = lire.Entier("BoutonInfosIntervalX");
    BoutonInfosIntervalY = lire.Entier("BoutonInfosIntervalY");
    AfficherBoutonsMenu = lire.Booleen("AfficherBoutonsMenu");
    NombreBoutonsMenu = lire.Compte("NombreBoutonsMenu");
    BoutonsMenuInfoBulle.assign(static_cast<size_t>(NombreBoutonsMenu), std::string());
    BoutonMenuTransparents = lire.Booleen("BoutonMenuTransparents");
    BoutonMenuPositionX = lire.Entier("BoutonMenuPositionX");
    BoutonMenuPositionY = lire.Entier("BoutonMenuPositionY");
    BoutonMenuIntervalX = lire.Entier("BoutonMenuIntervalX");
    BoutonMenuIntervalY = lire.Entier("BoutonMenuIntervalY");

    AfficherBoutonsDeplacement = lire.Booleen("AfficherBoutonsDeplacement");
    // A layout may have no movement buttons, hence the minimum of 0. This value then sets the
    // minimum of the two counts below, so it must be read before them.
    NombreBoutonsDeplacement = lire.Compte("NombreBoutonsDeplacement", 0);
    BoutonDeplacementPositionX = lire.Entier("BoutonDeplacementPositionX");
    BoutonDeplacementPositionY = lire.Entier("BoutonDeplacementPositionY");
    BoutonDeplacementIntervalX = lire.Entier("BoutonDeplacementIntervalX");
    BoutonDeplacementIntervalY = lire.Entier("BoutonDeplacementIntervalY");
    // Zero columns are accepted only when there are no movement buttons to arrange; with one or
    // more, the key must be at least 1.
    BoutonDeplacementNombreColonnes = lire.Compte("BoutonDeplacementNombreColonnes", NombreBoutonsDeplacement > 0 ? 1 : 0);
    BoutonDeplacementColonneIntervalX = lire.Entier("BoutonDeplacementColonneIntervalX");
    BoutonDeplacementColonneIntervalY = lire.Entier("BoutonDeplacementColonneIntervalY");
    MasquerAutoBoutonsDeplacement = lire.Booleen("MasquerAutoBoutonsDeplacement");
    MasquerAutoBoutonsDeplacementDecalageX = lire.Entier("MasquerAutoBoutonsDeplacementDecalageX");
    MasquerAutoBoutonsDeplacementDecalageY = lire.Entier("MasquerAutoBoutonsDeplacementDecalageY");
    MasquerAutoBoutonsDeplacementDuree = lire.Entier("MasquerAutoBoutonsDeplacementDuree");
    // The movement and order buttons share one bar and one tooltip numbering: it needs one button.
    NombreBoutonsOrdre = lire.Compte("NombreBoutonsOrdre", NombreBoutonsDeplacement > 0 ? 0 : 1);
    // One table covers both groups: 8 movement and 10 order buttons give 18 entries. The minimums
    // above ensure at least one. The sum is computed as int, so two large 16-bit counts do not
    // overflow it.
    BoutonsDeplacementInfoBulle.assign(static_cast<size_t>(NombreBoutonsDeplacement + NombreBoutonsOrdre), std::string());
    BoutonOrdrePositionX = lire.Entier("BoutonOrdrePositionX");
    BoutonOrdrePositionY = lire.Entier("BoutonOrdrePositionY");
    BoutonOrdreIntervalX = lire.Entier("BoutonOrdreIntervalX");
    BoutonOrdreIntervalY = lire.Entier("BoutonOrdreIntervalY");

    AfficherRaccourciObjets = lire.Booleen("AfficherRaccourciObjets");
    NombreRaccourciObjets = lire.Compte("NombreRaccourciObjets");
    const size_t nr = static_cast<size_t>(NombreRaccourciObjets);
    // The three shortcut tables share the size nr and are indexed together. The buttons get a
    // default tooltip look for now, and each shortcut starts with no label and an empty list of
    // object types.
    BoutonsRaccourciObjets.assign(nr, ClsIntBouton(ApparenceInfoBulle{}));
    RaccourciObjetsEtiquettes.assign(nr, std::string());
    RaccourciObjetsTypes.assign(nr, std::vector<int16_t>());
    RaccourciObjetsTransparent = lire.Booleen("RaccourciObjetsTransparent");
    AfficherEffetsTemporaires = lire.Booleen("AfficherEffetsTemporaires");
    EffetTemporatireTransparent = lire.Booleen("EffetTemporatireTransparent");
    EffetTemporatireDureeEffacement = lire.Entier("EffetTemporatireDureeEffacement");
    EffetTemporatirePositionX = lire.Entier("EffetTemporatirePositionX");
    EffetTemporatirePositionY = lire.Entier("EffetTemporatirePositionY");
    EffetTemporatireIntervalX = lire.Entier("EffetTemporatireIntervalX");
    EffetTemporatireIntervalY = lire.Entier("EffetTemporatireIntervalY");
    AfficherMessageModeAuto = lire.Booleen("AfficherMessageModeAuto");
    MessageModeAutoCouleur = lire.Long("MessageModeAutoCouleur");
    MessageModeAutoPositionX = lire.Entier("MessageModeAutoPositionX");
    MessageModeAutoPositionY = lire.Entier("MessageModeAutoPositionY");
    AfficherInfoBulleTerrain = lire.Booleen("AfficherInfoBulleTerrain");
    AfficherStastistiques = lire.Booleen("AfficherStastistiques");
    CouleurStastistiques = lire.Long("CouleurStastistiques");
    StastistiquesPositionX = lire.Entier("StastistiquesPositionX");
    StastistiquesPositionY = lire.Entier("StastistiquesPositionY");
}

// The folder is joined to the file name with nothing between them, so a non-empty one must end
// with its own separator. When the game has no language object, Init1 passes an empty folder and
// the file is looked for directly under ini.Chemin.
void ClsInterface::LireLangue(const std::string& dossierLangue) {
    ClsFicINI& ini = *ostra::Etat().FichierIni;
    // Only the file changes: the section is still the one Init1 chose for the layout. After this
    // method the shared reader stays on the language file, so code that wants the layout again
    // must set Fichier back.
    ini.Fichier = ini.Chemin + dossierLangue + "Interface";
    LecteurDisposition lire(ini);
    TitreFenetreInventaire = lire.Texte("TitreFenetreInventaire");
    TitreFenetreAchat = lire.Texte("TitreFenetreAchat");
    TitreFenetreVente = lire.Texte("TitreFenetreVente");
    TitreFenetreRessources = lire.Texte("TitreFenetreRessources");
    TitreFenetreCaracteristiques = lire.Texte("TitreFenetreCaracteristiques");
    TitreFenetreCompetences = lire.Texte("TitreFenetreCompetences");
    TitreFenetreBestiaire = lire.Texte("TitreFenetreBestiaire");
    TitreFenetreCarte = lire.Texte("TitreFenetreCarte");
    TitreFenetreObjectifs = lire.Texte("TitreFenetreObjectifs");
    FPSMessage = lire.Texte("FPSMessage");
    BarresStatutSeuilMessage1 = lire.Texte("BarresStatutSeuilMessage1");
    BarresStatutSeuilMessage2 = lire.Texte("BarresStatutSeuilMessage2");
    BoutonDemolirEtiquette = lire.Texte("BoutonDemolirEtiquette");
    // The three loops follow the sizes fixed by the layout, not a count in the language file. A
    // text missing there gives an empty tooltip without stopping the game, and surplus texts are
    // never read.
    for (size_t n = 0; n < BoutonsInfosInfoBulle.size(); ++n)
        BoutonsInfosInfoBulle[n] = lire.Texte("BoutonInfosInfoBulle" + Nombre(static_cast<int64_t>(n) + 1));
    for (size_t n = 0; n < BoutonsMenuInfoBulle.size(); ++n)
        BoutonsMenuInfoBulle[n] = lire.Texte("BoutonMenuInfoBulle" + Nombre(static_cast<int64_t>(n) + 1));
    // Runs through movement and order buttons in one numbering: with 8 and 10 of them, the keys go
    // from BoutonDeplacementInfoBulle1 to BoutonDeplacementInfoBulle18.
    for (size_t n = 0; n < BoutonsDeplacementInfoBulle.size(); ++n)
        BoutonsDeplacementInfoBulle[n] = lire.Texte("BoutonDeplacementInfoBulle" + Nombre(static_cast<int64_t>(n) + 1));
    BoutonRaccourciObjetEtiquette = lire.Texte("BoutonRaccourciObjetEtiquette");
    MessageModeAutoMessage = lire.Texte("MessageModeAutoMessage");
    // The one count the language file supplies itself. It must be at least 1, so a language file
    // without it ends the program as a faulty layout would.
    const int16_t nombreMessages = lire.Compte("NombreMessagesActions");
    MessagesActions.assign(static_cast<size_t>(nombreMessages), std::string());
    for (int16_t n = 0; n < nombreMessages; ++n) MessagesActions[static_cast<size_t>(n)] = lire.Texte("MessageAction" + Nombre(n + 1));
    MessageConfirmationQuitter = lire.Texte("MessageConfirmationQuitter");
    MessageConfirmationAttaquer = lire.Texte("MessageConfirmationAttaquer");
    MessageConfirmationOui = lire.Texte("MessageConfirmationOui");
    MessageConfirmationNon = lire.Texte("MessageConfirmationNon");
}

// --- Settings kept in the character file ---

namespace {

template <class T>
bool Dans(const std::vector<T>& v, int16_t i) {
    // The sign is tested before the conversion to an unsigned type. While a table is still empty
    // no index passes, so the accessors below can be called before it is filled: reads give the
    // default and writes are dropped.
    return i >= 0 && static_cast<size_t>(i) < v.size();
}

}  // namespace

// The accessors below come in pairs under one name: the const form with the index alone reads, the
// form with a value writes. The default outside the table equals a possible real value, so a
// caller cannot tell the two cases apart.
bool ClsInterface::AutoRecuperation_Carac(int16_t Index) const {
    return Dans(AutoRecuperationCarac, Index) && AutoRecuperationCarac[static_cast<size_t>(Index)];
}
void ClsInterface::AutoRecuperation_Carac(int16_t Index, bool Valeur) {
    if (Dans(AutoRecuperationCarac, Index)) AutoRecuperationCarac[static_cast<size_t>(Index)] = Valeur;
}
float ClsInterface::AutoRecuperation_CaracPcent(int16_t Index) const {
    return Dans(AutoRecuperationCaracPcent, Index) ? AutoRecuperationCaracPcent[static_cast<size_t>(Index)] : 0.0f;
}
// The threshold is stored before the slider is moved, because Positionner_Curseur_Recuperation
// reads it back from the table. The value is not clamped: a fraction above 1 would put the slider
// beyond the end of its bar.
void ClsInterface::AutoRecuperation_CaracPcent(int16_t Index, float Valeur) {
    if (!Dans(AutoRecuperationCaracPcent, Index)) return;
    AutoRecuperationCaracPcent[static_cast<size_t>(Index)] = Valeur;
    Positionner_Curseur_Recuperation(Index);
}
void ClsInterface::Positionner_Curseur_Recuperation(int16_t I) {
    // If the bar or its slider has not been built, the threshold just stored is kept and only the
    // move is skipped.
    if (!Dans(BoutonsSeuilsBarresStatut, I) || !Dans(BoutonsBarresStatut, I)) return;
    const ClsIntBouton& barre = BoutonsBarresStatut[static_cast<size_t>(I)];
    // The threshold is a fraction of the bar's width counted from its left edge: a bar at 100, 80
    // wide, with a threshold of 0.25 puts the slider at 100 + 80 × 0.25 = 120. The sum is done in
    // double and converted once at the end.
    BoutonsSeuilsBarresStatut[static_cast<size_t>(I)].PositionX = ostra::VersEntier32(
        barre.PositionX + static_cast<double>(barre.Largeur) * static_cast<double>(AutoRecuperationCaracPcent[static_cast<size_t>(I)]));
}
int16_t ClsInterface::Touches_Raccourci_Objets(int16_t Index) const {
    return Dans(TouchesRaccourciObjets, Index) ? TouchesRaccourciObjets[static_cast<size_t>(Index)] : 0;
}
void ClsInterface::Touches_Raccourci_Objets(int16_t Index, int16_t Valeur) {
    if (Dans(TouchesRaccourciObjets, Index)) TouchesRaccourciObjets[static_cast<size_t>(Index)] = Valeur;
}
bool ClsInterface::Fenetre_Deplace(int16_t Index) const {
    return Dans(Fenetres, Index) && Fenetres[static_cast<size_t>(Index)].Deplace;
}
void ClsInterface::Fenetre_Deplace(int16_t Index, bool Valeur) {
    if (Dans(Fenetres, Index)) Fenetres[static_cast<size_t>(Index)].Deplace = Valeur;
}
// The window's own coordinate passes through Borner16 to become the 16-bit result. This is the
// live position held by the window, not the FenetresPositionX value read from the layout.
int16_t ClsInterface::Fenetre_PositionX(int16_t Index) const {
    return Dans(Fenetres, Index) ? ostra::Borner16(Fenetres[static_cast<size_t>(Index)].PositionX) : 0;
}
// Writes the coordinate as given, without testing it against the screen, and does not touch the
// Deplace mark, which has its own setter.
void ClsInterface::Fenetre_PositionX(int16_t Index, int16_t Valeur) {
    if (Dans(Fenetres, Index)) Fenetres[static_cast<size_t>(Index)].PositionX = Valeur;
}
int16_t ClsInterface::Fenetre_PositionY(int16_t Index) const {
    return Dans(Fenetres, Index) ? ostra::Borner16(Fenetres[static_cast<size_t>(Index)].PositionY) : 0;
}
void ClsInterface::Fenetre_PositionY(int16_t Index, int16_t Valeur) {
    if (Dans(Fenetres, Index)) Fenetres[static_cast<size_t>(Index)].PositionY = Valeur;
}
