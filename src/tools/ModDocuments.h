#pragma once
// The HTML documents of the game's lists: the document settings (settings file "Documents" of the data
// folder), the writer of page, line and table-cell fragments, the path rule, the frame every document
// follows, and the rules documents (buildings, bestiary, resources, peoples, objects).
//
// The fragments of the settings file (PageDebut, LigneDebut, RetourLigne...) are HTML written as they
// stand; every text that comes from data files, mods or players is escaped before it reaches a
// document (Echapper). A document is built in memory and written atomically, then opened with the
// desktop's opener when its file ends in ".html" or ".htm".
//
// The text editor and the file manager named in the settings file are kept in ModMain::CheminNotePad
// and ModMain::CheminExplorer, where the programs are started; Charger_Parametres fills them.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DocumentsPartie.h"
#include "frontend/OutilsProgramme.h"

class ClsFicINI;
class ClsJeuParam;
class ClsLangues;

class ModDocuments : public ostra::DocumentsPartie {
public:
    // The settings reader, the rules database and the language table must outlive the module.
    ModDocuments(ClsFicINI& FichierIni, const ClsJeuParam& Parametres, const ClsLangues& Langue);
    // The game state's document writer as such (none when the state has none).
    static ModDocuments* Du_Jeu();

    // ---- Settings, read by Charger_Parametres. A missing key reads as an empty text, false, or -1.
    bool EnregistrerStastistiques = false;
    bool AfficherStastistiquesEnQuittant = false;
    std::string MessageFichierManquantTexte;
    std::string MessageFichierManquantTitre;
    // The text of that box while the statistics are not recorded (the switch is off).
    std::string MessageStastistiquesNonEnregistreesTexte;
    std::string FichierDocumentChemin;
    std::string FichierDocumentExtension;
    std::string FichierDocumentBatiments;
    std::string FichierDocumentBestiaire;
    std::string FichierDocumentObjets;
    std::string FichierDocumentRessources;
    std::string FichierDocumentPeuples;
    std::string FichierDocumentStastistiques;
    std::string FichierDocumentPerso;
    std::string FichierDocumentResume;
    std::string PageDebut;
    std::string PageFin;
    std::string LigneDebut;
    std::string LigneFin;
    std::string TexteGrasDebut;
    std::string TexteGrasFin;
    std::string RetourLigne;
    std::string Separateur;
    int16_t NavigateurChoisi = -1;  // 0-based; -1 none
    std::string LogicielIExplorer;
    std::string LogicielFireFox;
    std::string CheminIExplorer;  // kept for the options dialog; nothing starts it
    std::string CheminFireFox;    // kept for the options dialog; nothing starts it

    // The title of each document (language file "Documents", section [Documents]), written as a
    // heading above its table; an empty title writes no heading.
    std::string TitreBatiments;
    std::string TitreBestiaire;
    std::string TitreObjets;
    std::string TitreRessources;
    std::string TitrePeuples;

    // ---- Table state.
    int16_t ColonnesTableau = 0;
    int16_t LignesTableau = 0;
    int16_t ColonneTableau = 0;

    // Reads every setting, the document titles, and the two external programs of ModMain.
    void Charger_Parametres();

    // The three settings the options dialog changes: each setter writes its key at once.
    bool Definir_EnregistrerStastistiques() const override { return EnregistrerStastistiques; }
    void Definir_EnregistrerStastistiques(bool Valeur);
    bool Definir_AfficherStastistiquesEnQuittant() const { return AfficherStastistiquesEnQuittant; }
    void Definir_AfficherStastistiquesEnQuittant(bool Valeur);
    int16_t Definir_NavigateurChoisi() const { return NavigateurChoisi; }
    void Definir_NavigateurChoisi(int16_t Valeur);

    // ---- Writer of the current document.
    void Commencer_Tableau(int16_t Colonnes);
    void Ecrire_Debut_Page();
    void Ecrire_Fin_Page();
    // One line of running text (escaped), then RetourLigne; bold between the bold fragments.
    void Ecrire_Ligne(std::string_view Texte, bool Gras);
    // One table cell. Html is written as it stands: build it from Echapper'd texts and fragments.
    void Ecrire_Cellule(std::string_view Html, bool Gras, bool Centre);
    // The text of the current document so far.
    const std::string& Document() const { return document_; }

    // The text with its first character (a whole UTF-8 character) in upper case.
    static std::string Majuscule_Initiale(std::string_view Texte);
    // The whole text in upper case, accented letters included.
    static std::string Majuscules(std::string_view Texte);
    static std::string Minuscules(std::string_view Texte);
    // The text made safe for HTML: & < > " become entities.
    static std::string Echapper(std::string_view Texte);

    // Path rule: program folder + FichierDocumentChemin + Nom + FichierDocumentExtension. Nothing when
    // the name and extension are not one plain file name, or when the path would leave the program
    // folder.
    std::optional<std::filesystem::path> Chemin_Document(std::string_view Nom) const;

    // Shows the statistics document of the last recorded game; the missing-file box when there is none
    // (saying that nothing is recorded while the switch is off). Demande: the player asked for it now
    // (a menu, a button); otherwise (the setting that shows it after a game) nothing waits for the
    // player: a missing document or an opener that fails is only logged.
    void Ouvrir_Document_Stastistiques(bool Demande = true);

    // The rules documents: each writes its whole file, then opens it. False when the file could not be
    // written (logged; nothing is opened).
    bool Creer_Document_Batiments();
    bool Creer_Document_Bestiaire();
    bool Creer_Document_Ressources();
    bool Creer_Document_Peuples();
    bool Creer_Document_Objets();

    // The document frame: path, table start, PageDebut, the title, the body, PageFin, atomic write,
    // then the opener when AOuvrir is set. Used by every document.
    bool Ecrire_Document(std::string_view Nom, int16_t Colonnes, std::string_view Titre,
                         const std::function<void()>& Corps, bool AOuvrir);


    // ---- Documents of play (ModDocumentsParties.cpp): the end-of-game statistics, a character sheet
    // and the summary of the rules. Their inputs are plain records, filled by the game.

    // One recorded character's results over a game (see DocumentsPartie.h).
    using ResultatsPerso = ostra::ResultatsPerso;
    // One character as the set-up screen shows it: the caption of its level label and the lines of
    // its skills list, as displayed (the front end fills it).
    using FichePerso = ostra::OutilsProgramme::FichePerso;

    // Words of these documents from the language file "Documents" (read by Charger_Parametres): a
    // missing key keeps the label of the rules followed by "s".
    std::string MotCaracteristiques;
    std::string MotEpoques;
    std::string MotPeuples;
    std::string MotMonstres;
    std::vector<std::string> NomsJours;  // Sunday first
    std::vector<std::string> NomsMois;   // January first

    // Writes the statistics of the game just ended, only when EnregistrerStastistiques is on; never
    // opens it. False when nothing was written.
    bool Creer_Document_Stastistiques(const std::vector<ResultatsPerso>& Resultats) override;
    // The character sheet, named FichierDocumentPerso + the character's name made a plain file name;
    // opened once written.
    bool Creer_Document_Perso(const FichePerso& Perso);
    // The summary of the loaded rules; opened once written.
    bool Creer_Document_Resume();
    // The name made a plain file name: separators, control characters and dots that would make ".."
    // become "_".
    static std::string Nom_Fichier_Sur(std::string_view Nom);
    // Today's date as the statistics show it: weekday, day in two digits, month, year.
    std::string Date_Du_Jour() const;

private:
    void Ecrire(std::string_view Ligne);
    void Ouvrir(const std::filesystem::path& Chemin, bool Signaler = true) const;
    // Numbers as documents show them: shortest form, the locale's decimal separator.
    static std::string Reel(double Valeur);
    static std::string Reel(float Valeur);
    // The format "0.00": rounded to two decimals, halves away from zero.
    static std::string Deux_Decimales(double Valeur);
    // The cells of an object's row in the objects document that take more than a line to write.
    struct CellulesObjet;

    ClsFicINI& ini_;
    const ClsJeuParam& p_;
    const ClsLangues& langue_;
    std::string document_;
};
