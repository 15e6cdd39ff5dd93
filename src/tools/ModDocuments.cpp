/*
 * Produces the game's HTML documents: it loads their settings, assembles a page in memory, saves
 * it and hands it to the desktop's opener. Charger_Parametres must run first, because the paths
 * and the HTML fragments are empty until then. Ecrire_Document drives the rest: it resolves the
 * path, resets document_, lets the caller's body add lines and cells, then writes the file. The
 * writer methods share document_ and the table counters, so one object builds one document at a
 * time. The settings reader is shared too, so file and section are selected again before each
 * group of reads or writes.
 */
#include "tools/ModDocuments.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <locale>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "config/ModMain.h"
#include "engine/state/EtatJeu.h"
#include "tools/DocumentsOutils.h"

namespace fs = std::filesystem;
using ostra::documents::Entier;

namespace {

constexpr const char* kSection = "Documents";
constexpr const char* kOuvertureTableau = "<table width=100% border=1 cellspacing=0;>";

// Adds one to a 16-bit count without passing its largest value.
void Incrementer(int16_t& n) {
    if (n < ostra::NombreMaxElements) ++n;
}

// Length in bytes of the UTF-8 character at the start of the text.
size_t LongueurPremier(std::string_view t) {
    // The text must start on a character boundary, since only the first byte is examined.
    if (t.empty()) return 0;
    const auto c = static_cast<unsigned char>(t[0]);
    // The lead byte gives the length: 0xC3 starts a 2-byte character, 0xE2 a 3-byte one, 0xF0 a
    // 4-byte one.
    const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // A character cut off at the end of the text counts only the bytes present, so callers never
    // step past the end.
    return std::min(n, t.size());
}

// Pairs of letters beyond Latin-1 that French texts use: capital, small.
constexpr std::pair<uint32_t, uint32_t> kPaires[] = {{0x152, 0x153}, {0x160, 0x161}, {0x17D, 0x17E}, {0x178, 0xFF}};

// Small Latin-1 letters lie 0x20 above their capitals: 0xE9 (é) becomes 0xC9 (É). 0xF7 is the
// division sign and is left out. 0xFF (ÿ) has its capital outside Latin-1, so it goes through
// kPaires.
uint32_t Majuscule(uint32_t cp) {
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 0x20;
    for (const auto& [grande, petite] : kPaires) {
        if (cp == petite) return grande;
    }
    return cp;
}

// The reverse of Majuscule; here 0xD7, the multiplication sign, is the one code in the range that
// is not a letter.
uint32_t Minuscule(uint32_t cp) {
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 0x20;
    for (const auto& [grande, petite] : kPaires) {
        if (cp == grande) return petite;
    }
    return cp;
}

// Upper (or lower) case of ASCII, Latin-1 letters and the few other Latin letters French uses.
std::string ChangerCasse(std::string_view t, bool majuscule) {
    std::string s;
    s.reserve(t.size());
    size_t i = 0;
    while (i < t.size()) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (c < 0x80) {
            s += static_cast<char>(majuscule ? (c >= 'a' && c <= 'z' ? c - 32 : c) : (c >= 'A' && c <= 'Z' ? c + 32 : c));
            ++i;
            continue;
        }
        const size_t n = LongueurPremier(t.substr(i));
        // Every letter Majuscule and Minuscule can change takes two bytes in UTF-8, so other
        // lengths are copied as they are. Since LongueurPremier stops at the end of the text, n ==
        // 2 also guarantees that t[i + 1] exists.
        if (n != 2) {
            s.append(t.substr(i, n));
            i += n;
            continue;
        }
        // For é, bytes C3 A9 give (0x03 << 6) | 0x29 = 0xE9; its capital 0xC9 is written back as
        // C3 89. The result always fits two bytes again, so the text keeps its length.
        uint32_t cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(t[i + 1]) & 0x3Fu);
        cp = majuscule ? Majuscule(cp) : Minuscule(cp);
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
        i += 2;
    }
    return s;
}

char SeparateurDecimal() {
    // Computed at the first call and kept, so a later change of locale has no effect on the
    // documents.
    static const char separateur = [] {
        try {
            // The empty name selects the user's own locale; the constructor throws when the system
            // does not know it, and the point is then used.
            return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
        } catch (const std::runtime_error&) {
            return '.';
        }
    }();
    return separateur;
}

// Case is ignored, so ".HTML" passes as well as ".html".
bool EstPageWeb(const fs::path& chemin) {
    const std::string ext = chemin.extension().string();
    return ostra::EgalSansCasse(ext, ".html") || ostra::EgalSansCasse(ext, ".htm");
}

}  // namespace

// The cast also gives null when the state holds another kind of DocumentsPartie, so callers must
// test the result.
ModDocuments* ModDocuments::Du_Jeu() { return dynamic_cast<ModDocuments*>(ostra::Etat().Documents.get()); }

ModDocuments::ModDocuments(ClsFicINI& FichierIni, const ClsJeuParam& Parametres, const ClsLangues& Langue)
    : ini_(FichierIni), p_(Parametres), langue_(Langue) {}

void ModDocuments::Charger_Parametres() {
    ini_.Fichier = ini_.Chemin + "Documents";
    ini_.Section = kSection;
    EnregistrerStastistiques = ostra::ValBooleen(ini_.Parametre("EnregistrerStastistiques"));
    AfficherStastistiquesEnQuittant = ostra::ValBooleen(ini_.Parametre("AfficherStastistiquesEnQuittant"));
    MessageFichierManquantTexte = ini_.Parametre("MessageFichierManquantTexte");
    MessageFichierManquantTitre = ini_.Parametre("MessageFichierManquantTitre");
    FichierDocumentChemin = ini_.Parametre("FichierDocumentChemin");
    FichierDocumentExtension = ini_.Parametre("FichierDocumentExtension");
    FichierDocumentBatiments = ini_.Parametre("FichierDocumentBatiments");
    FichierDocumentBestiaire = ini_.Parametre("FichierDocumentBestiaire");
    FichierDocumentObjets = ini_.Parametre("FichierDocumentObjets");
    FichierDocumentRessources = ini_.Parametre("FichierDocumentRessources");
    FichierDocumentPeuples = ini_.Parametre("FichierDocumentPeuples");
    FichierDocumentStastistiques = ini_.Parametre("FichierDocumentStastistiques");
    FichierDocumentPerso = ini_.Parametre("FichierDocumentPerso");
    FichierDocumentResume = ini_.Parametre("FichierDocumentResume");
    PageDebut = ini_.Parametre("PageDebut");
    PageFin = ini_.Parametre("PageFin");
    LigneDebut = ini_.Parametre("LigneDebut");
    LigneFin = ini_.Parametre("LigneFin");
    TexteGrasDebut = ini_.Parametre("TexteGrasDebut");
    TexteGrasFin = ini_.Parametre("TexteGrasFin");
    RetourLigne = ini_.Parametre("RetourLigne");
    Separateur = ini_.Parametre("Separateur");
    // The file counts browsers from 1 and the field from 0: "2" is kept as 1, and "0" or a missing
    // key becomes -1. The subtraction is done in 64 bits before the result is limited to 16.
    NavigateurChoisi = ostra::Borner16(static_cast<int64_t>(ostra::ValEntier(ini_.Parametre("NavigateurChoisi"))) - 1);
    LogicielIExplorer = ini_.Parametre("LogicielIExplorer");
    LogicielFireFox = ini_.Parametre("LogicielFireFox");
    CheminIExplorer = ini_.Parametre("CheminIExplorer");
    CheminFireFox = ini_.Parametre("CheminFireFox");
    ModMain::CheminNotePad = ini_.Parametre("CheminNotePad");
    ModMain::CheminExplorer = ini_.Parametre("CheminExplorer");

    // From here the reads go to the file of the same name in the language folder. The reader is
    // left pointing at it, which is why the setters below select the settings file again.
    ini_.Fichier = ini_.Chemin + langue_.Dossier() + "Documents";
    ini_.Section = kSection;
    TitreBatiments = ini_.Parametre("TitreBatiments");
    TitreBestiaire = ini_.Parametre("TitreBestiaire");
    TitreObjets = ini_.Parametre("TitreObjets");
    TitreRessources = ini_.Parametre("TitreRessources");
    TitrePeuples = ini_.Parametre("TitrePeuples");
    // Words of the documents of play.
    MotCaracteristiques = ini_.Parametre("MotCaracteristiques");
    MotEpoques = ini_.Parametre("MotEpoques");
    MotPeuples = ini_.Parametre("MotPeuples");
    MotMonstres = ini_.Parametre("MotMonstres");
    // One text with commas between the names becomes the list, so position 0 is the first name in
    // the file.
    NomsJours = ostra::documents::Decouper(ini_.Parametre("NomsJours"), ',');
    NomsMois = ostra::documents::Decouper(ini_.Parametre("NomsMois"), ',');
    MessageStastistiquesNonEnregistreesTexte = ini_.Parametre("MessageStastistiquesNonEnregistreesTexte");
}

void ModDocuments::Definir_EnregistrerStastistiques(bool Valeur) {
    EnregistrerStastistiques = Valeur;
    // Charger_Parametres and other users of the reader leave it on another file; without these two
    // lines the key would be written there.
    ini_.Fichier = ini_.Chemin + "Documents";
    ini_.Section = kSection;
    ini_.Parametre("EnregistrerStastistiques", Valeur ? "1" : "0");
}

void ModDocuments::Definir_AfficherStastistiquesEnQuittant(bool Valeur) {
    AfficherStastistiquesEnQuittant = Valeur;
    ini_.Fichier = ini_.Chemin + "Documents";
    ini_.Section = kSection;
    ini_.Parametre("AfficherStastistiquesEnQuittant", Valeur ? "1" : "0");
}

void ModDocuments::Definir_NavigateurChoisi(int16_t Valeur) {
    NavigateurChoisi = Valeur;
    ini_.Fichier = ini_.Chemin + "Documents";
    ini_.Section = kSection;
    // Undoes the shift made on reading: -1 is stored as "0" and 0 as "1".
    ini_.Parametre("NavigateurChoisi", Entier(static_cast<int64_t>(Valeur) + 1));
}

// ---- Writer

void ModDocuments::Ecrire(std::string_view Ligne) {
    // Text is added exactly as given, so whatever comes from data must have passed through
    // Echapper before it gets here. Lines end in CR LF on every platform.
    document_ += Ligne;
    document_ += "\r\n";
}

// Writes nothing: a LignesTableau of 0 tells Ecrire_Cellule that the table still has to be opened.
// It must be called with the column count before the first cell of each table.
void ModDocuments::Commencer_Tableau(int16_t Colonnes) {
    ColonnesTableau = Colonnes;
    LignesTableau = 0;
    ColonneTableau = 0;
}

void ModDocuments::Ecrire_Debut_Page() { Ecrire(PageDebut); }

void ModDocuments::Ecrire_Fin_Page() { Ecrire(PageFin); }

void ModDocuments::Ecrire_Ligne(std::string_view Texte, bool Gras) {
    std::string l;
    if (Gras) l += TexteGrasDebut;
    // Only the text is escaped; the fragments around it are HTML from the settings. RetourLigne
    // goes inside the bold part, before its closing fragment.
    l += Echapper(Texte);
    l += RetourLigne;
    if (Gras) l += TexteGrasFin;
    Ecrire(l);
}

void ModDocuments::Ecrire_Cellule(std::string_view Html, bool Gras, bool Centre) {
    // The table opens with its first cell, so a document without cells gets no empty table.
    // LignesTableau then counts from 1 and is the number of the row being filled.
    if (LignesTableau == 0) {
        Ecrire(kOuvertureTableau);
        Incrementer(LignesTableau);
    }
    if (ColonneTableau == 0) Ecrire(LigneDebut);
    std::string texte = Gras ? TexteGrasDebut + std::string(Html) + TexteGrasFin : std::string(Html);
    Ecrire(std::string(Centre ? "<td align=center>" : "<td>") + texte + "</td>");
    Incrementer(ColonneTableau);
    // With 3 columns, the third cell brings ColonneTableau to 3: the row is closed, the column
    // returns to 0 and the next cell writes LigneDebut again. A row left short gets no LigneFin
    // here, and the table's closing tag is not written here either.
    if (ColonneTableau == ColonnesTableau) {
        Incrementer(LignesTableau);
        ColonneTableau = 0;
        Ecrire(LigneFin);
    }
}

std::string ModDocuments::Majuscule_Initiale(std::string_view Texte) {
    // Cutting by whole character keeps "élan" valid: its first two bytes are converted together,
    // giving "Élan". An empty text gives 0 and comes back empty.
    const size_t n = LongueurPremier(Texte);
    return ChangerCasse(Texte.substr(0, n), true) + std::string(Texte.substr(n));
}

std::string ModDocuments::Majuscules(std::string_view Texte) { return ChangerCasse(Texte, true); }

std::string ModDocuments::Minuscules(std::string_view Texte) { return ChangerCasse(Texte, false); }

std::string ModDocuments::Echapper(std::string_view Texte) {
    std::string s;
    s.reserve(Texte.size());
    // A single pass over the source, so the "&" of an entity just added is not escaped again.
    // Applying the method twice would do so: "<" would end as "&amp;lt;".
    for (char c : Texte) {
        switch (c) {
            case '&': s += "&amp;"; break;
            case '<': s += "&lt;"; break;
            case '>': s += "&gt;"; break;
            case '"': s += "&quot;"; break;
            default: s += c;
        }
    }
    return s;
}

std::string ModDocuments::Reel(double Valeur) {
    char tampon[64];
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3. Trailing zeros are
    // dropped by the format.
    std::snprintf(tampon, sizeof tampon, "%.15g", Valeur);
    std::string s(tampon);
    for (char& c : s) {
        if (c == '.') c = SeparateurDecimal();
    }
    return s;
}

std::string ModDocuments::Reel(float Valeur) {
    char tampon[64];
    // A float carries about seven reliable digits. Printed with fifteen, 0.1f would show as
    // 0.100000001490116; with seven it shows as 0.1.
    std::snprintf(tampon, sizeof tampon, "%.7g", static_cast<double>(Valeur));
    std::string s(tampon);
    for (char& c : s) {
        if (c == '.') c = SeparateurDecimal();
    }
    return s;
}

std::string ModDocuments::Deux_Decimales(double Valeur) {
    // Rounding before printing settles the ties: 0.125 becomes 12.5, then 13, and prints as 0.13,
    // where "%.2f" alone may give 0.12.
    const double centiemes = std::round(Valeur * 100.0);  // halves away from zero
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.2f", centiemes / 100.0);
    std::string s(tampon);
    // A small negative such as -0.004 rounds to minus zero. The test must come before the
    // separator is replaced, or "-0,00" would not match it.
    if (s == "-0.00") s = "0.00";
    for (char& c : s) {
        if (c == '.') c = SeparateurDecimal();
    }
    return s;
}

// ---- Paths, frame and opening

std::optional<fs::path> ModDocuments::Chemin_Document(std::string_view Nom) const {
    // The extension is added before the check, so the name tested is the one that will be written.
    const std::string fichier = std::string(Nom) + FichierDocumentExtension;
    if (!ostra::NomFichierSur(fichier)) return std::nullopt;
    // The folder and the name are joined as they are, so FichierDocumentChemin must end with its
    // own separator.
    return ostra::ResoudreChemin(FichierDocumentChemin + fichier);
}

void ModDocuments::Ouvrir(const fs::path& Chemin, bool Signaler) const {
    // The extension comes from the settings file and the desktop chooses a program by file type,
    // so only web pages are passed on; other files are logged and left closed.
    if (!EstPageWeb(Chemin)) {
        ostra::Journaliser("document \"" + Chemin.string() + "\" is not an HTML page; not opened");
        return;
    }
    if (Signaler)
        ModMain::Ouvrir_Document(Chemin.string());
    else
        ModMain::Ouvrir_Document_Sans_Message(Chemin.string());
}

bool ModDocuments::Ecrire_Document(std::string_view Nom, int16_t Colonnes, std::string_view Titre,
                                   const std::function<void()>& Corps, bool AOuvrir) {
    // The path is settled first: when it is refused, the body does not run and the previous
    // document stays in memory.
    const auto chemin = Chemin_Document(Nom);
    if (!chemin) {
        ostra::Journaliser("document \"" + FichierDocumentChemin + std::string(Nom) + FichierDocumentExtension +
                           "\" is not a file of the program folder; not written");
        return false;
    }
    // A count of 0 or less is for documents that begin without a table; the counters are then left
    // as they were.
    if (Colonnes > 0) Commencer_Tableau(Colonnes);
    document_.clear();
    Ecrire_Debut_Page();
    if (!Titre.empty()) Ecrire("<h1>" + Echapper(Titre) + "</h1>");
    // The body adds to document_ through the writer methods. It must not start another
    // Ecrire_Document on this object, which would clear the text built so far.
    Corps();
    Ecrire_Fin_Page();
    std::error_code ec;
    // The error code is ignored on purpose: if the folder is missing, the write below fails and is
    // logged.
    fs::create_directories(chemin->parent_path(), ec);
    if (!ostra::EcrireFichierAtomique(*chemin, document_)) {
        ostra::Journaliser("document \"" + chemin->string() + "\" could not be written");
        return false;
    }
    // Opening comes after the complete write, and its outcome does not change the result: true
    // means the file was written, not that it was shown.
    if (AOuvrir) Ouvrir(*chemin);
    return true;
}

void ModDocuments::Ouvrir_Document_Stastistiques(bool Demande) {
    const auto chemin = Chemin_Document(FichierDocumentStastistiques);
    std::error_code ec;
    // The file must have a permitted path, be a regular file and be readable. The error_code form
    // makes a failed lookup count as a missing file instead of throwing, and the test stream is
    // closed before the opener is called.
    if (chemin && fs::is_regular_file(*chemin, ec) && std::ifstream(*chemin).is_open()) {
        Ouvrir(*chemin, Demande);
        return;
    }
    // Nothing recorded because the recording is off is not the player's history: the box says so.
    // A recording switched off is the player's own choice, not a fault: it is told as information.
    const bool nonEnregistrees = !EnregistrerStastistiques && !MessageStastistiquesNonEnregistreesTexte.empty();
    // When the language file has no text for the switched-off case, the ordinary missing-file text
    // is used, with the critical icon.
    const std::string& texte = nonEnregistrees ? MessageStastistiquesNonEnregistreesTexte : MessageFichierManquantTexte;
    // Without a request from the player the chosen text goes to the log, so no box has to be
    // closed.
    if (!Demande) {
        ostra::Journaliser("statistics document not shown: " + texte);
        return;
    }
    ostra::Dialogues().Message(texte, MessageFichierManquantTitre,
                               nonEnregistrees ? ostra::Icone::Information : ostra::Icone::Critique);
}
