#pragma once
// Reader and writer of the game's INI settings files. A cursor: set Fichier (path below the program
// folder, without extension) and Section, then read or write keys with Parametre. Every read sees the
// file as it stands on disk: a parsed copy is kept and dropped when its folder reports a change (where
// folders cannot be watched, it is checked against the file's date and size on each read). Each line
// is read in its own encoding (UTF-8 where it is, else Windows-1252 but for its UTF-8 sequences: see
// DecoderLignes). Every write keeps the rest of the file as it was, and each line it writes in that
// line's encoding where it reads back the same (a line read partly in UTF-8 goes in UTF-8). The
// listings of the folders asked for are kept the same way.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ClsFicINI {
public:
    // What creating a reader does to the read journal: the game's first reader empties it; the
    // readers objects create for their own settings afterwards keep it.
    enum class Journal { Vider, Garder };

    // Reads the bootstrap file Donnees.ini of the program folder (data folder, mod folders, journal).
    explicit ClsFicINI(Journal journal = Journal::Vider);

    std::string ExtensionFichierINI = ".ini";
    std::string Fichier = "Donnees";
    std::string Section = "Donnees";
    std::string Chemin;
    std::string CheminModsOfficiels;
    std::string CheminMods;
    std::string DernierChargement;

    // The first line of the game's character files, before its seal. Builds that read a file not
    // wholly UTF-8 wholly as Windows-1252 sealed these files alone, over that reading: a file whose
    // first line is this line sealed is the one kind still read so where its seal says it was (see
    // Analyser in ClsFicINI.cpp).
    static constexpr std::string_view LigneDebutPersonnage = "; Ostravane - personnage";

    // Lines a write keeps first and last in the file (none when empty): the files that carry them can
    // be told whole from cut short (see Examiner).
    std::string LigneDebut;
    std::string LigneFin;
    // Writes flushed to the disk before they count; settings rewritten on every change skip it.
    bool EcritureDurable = false;
    // Writes seal the file: LigneDebut is followed by a check of every line after it, up to LigneFin,
    // as a reader will find them, so that a change of any of those lines after the write is told (see
    // Examiner). Needs both lines.
    bool Sceller = false;

    // Value of the key in Section of Fichier; "" when the file, the section or the key is missing.
    std::string Parametre(std::string_view cle);
    // The same, and whether the key is there at all.
    bool Lire(std::string_view cle, std::string& valeur);

    // What lies at Fichier, as a reader finds it.
    enum class EtatFichier {
        Absent,     // nothing
        Illisible,  // something that does not read as a file: a folder, a device, a read that failed
        Vide,       // no line but blank ones
        SansCadre,  // neither LigneDebut first nor LigneFin last: written without them, or by hand
        Coupe,      // LigneDebut first, but LigneFin not last: cut short
        Entame,     // LigneFin last, but LigneDebut not first: its first line changed
        Entier,     // LigneDebut first, LigneFin last (blank lines aside)
        Scelle,     // the same, LigneDebut sealed (see Sceller), and the lines match their check
        Altere,     // the same, LigneDebut sealed, but the lines no longer match their check
    };
    EtatFichier Examiner();
    // What the text of Fichier holds beyond its keys, for a reader that checks a file it wrote whole.
    // Lines are counted from 1; 0 where there is none.
    struct Texte {
        bool Section = false;   // Section is in it
        long LigneNonUtf8 = 0;  // the first line that is not UTF-8 (read as Windows-1252, wholly or partly)
        long LigneUtf8 = 0;     // the first line read as UTF-8, wholly or partly, that holds more than ASCII
        long LigneNul = 0;      // the first line with a NUL byte (no writer puts one in a text)
        long LigneApresFin = 0; // the first line, blank ones aside, after the first LigneFin
        long LigneDoublon = 0;  // the first line of Section whose key an earlier line of it already has
        std::string CleDoublon; // that key, as the line spells it
    };
    Texte Decrire();
    // What a read of Fichier would find, as a number: it changes whenever the file's parsed copy is
    // read again from the disk, emptied or made anew, and a number once given never names other contents.
    // A reader that keeps values read from a file can keep them while the number holds. 0 when nothing
    // may be kept: the file lies outside the program folder, or the reads are journaled (each read must
    // then be made).
    uint64_t Version();
    // Writes the key, creating file, section and key as needed; false when the file could not be written.
    bool Parametre(std::string_view cle, std::string_view valeur);
    // Writes several keys of Section in order, as Parametre would one by one, in one write of the file:
    // a crash leaves the file as it was before or with every key written.
    bool Parametres(const std::vector<std::pair<std::string, std::string>>& cles);

    // Names of the regular files (links followed) of a game folder whose name ends with `extension`,
    // case aside, and is longer than it, sorted by folded name (byte order) then by name; empty when
    // the folder is missing or outside the program folder. The listing of a watched folder is kept and
    // brought up to date from the changes its watcher reports (a file made in the same clock tick is
    // not missed); an unwatched folder is listed on every call.
    static std::vector<std::string> ListerFichiers(std::string_view dossier, std::string_view extension);

    // Number of times a file was parsed from disk, all readers together (benchmarks and tests).
    static uint64_t NombreAnalyses();
    // Number of times a folder was listed from disk by ListerFichiers, and a game path resolved by
    // a reader (benchmarks and tests).
    static uint64_t NombreListes();
    static uint64_t NombreResolutions();
    // Forgets every parsed copy (tests that swap the program folder).
    static void ViderCache();

private:
    std::string CheminFichier() const;
    void Journaliser(std::string_view cle, std::string_view valeur);

    bool journalActif_ = false;
    std::string journalFichier_;
};
