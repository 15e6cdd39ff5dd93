#pragma once
// The set-up screen's settings file "Partie" of the data folder: the tables of the choices the screen
// offers (map sizes, resource quantities, difficulties, resurrection choices) with their display names
// from the language folder's "Partie", the read rules of its keys, and the player's last choices as the
// screen writes them back.
//
// Read rules: a *number* is the leading number of the text (0 when missing); a *strict* key must be
// present and a number as a whole, else the game stops with a message naming the file, the section and
// the key; a *rounded* number goes to the nearest whole number, halves to even; a *1-based position*
// restores value - 1, 0 meaning nothing chosen.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ClsFicINI;

class ReglagesPartie {
public:
    // The file name below the data folder (and below the language folder for the display names).
    static constexpr const char* kFichier = "Partie";

    // A reader of one section of one settings file, with the read rules above.
    class Lecteur {
    public:
        explicit Lecteur(ClsFicINI& ini) : ini_(ini) {}
        // Points the reader at `Chemin` + `fichier` (without extension), section `section`.
        void Pointer(const std::string& fichier, const std::string& section);
        void Section(const std::string& section);
        const std::string& NomSection() const;
        std::string Texte(std::string_view cle);
        double Nombre(std::string_view cle);
        int32_t NombreArrondi(std::string_view cle);
        double Strict(std::string_view cle);
        int32_t StrictArrondi(std::string_view cle);
        // A 1-based position, read strictly and rounded, as a 0-based one (-1: nothing chosen).
        int32_t Position1(std::string_view cle) { return StrictArrondi(cle) - 1; }
        ClsFicINI& Ini() { return ini_; }

    private:
        [[noreturn]] void Refuser(std::string_view cle, const std::string& valeur) const;
        ClsFicINI& ini_;
    };

    // Tables of section Monde.
    std::vector<int32_t> TaillesLargeur;
    std::vector<int32_t> TaillesHauteur;
    std::vector<int32_t> TaillesRessources;
    std::vector<int32_t> TaillesFiefs;
    std::vector<std::string> NomsTailles;
    std::vector<double> RessourcesMultiplicateurs;
    std::vector<std::string> NomsRessources;
    std::vector<int32_t> DifficultesBonusXP;
    std::vector<float> DifficultesCoefVieChateaux;
    std::vector<std::string> NomsDifficultes;
    // Tables of sections Resurrections_Nombre and Resurrections_Vitesse.
    std::vector<int16_t> ResurrectionsNombres;
    std::vector<std::string> NomsResurrectionsNombre;
    std::vector<float> ResurrectionsVitesses;
    std::vector<std::string> NomsResurrectionsVitesse;

    // Each fills its tables and names from `donnees` (the data folder's file) and `langue` (the
    // language folder's file), both pointed at the section by the caller.
    void LireTailles(Lecteur& donnees, Lecteur& langue);
    void LireRessources(Lecteur& donnees, Lecteur& langue);
    void LireDifficultes(Lecteur& donnees, Lecteur& langue);
    void LireResurrectionsNombre(Lecteur& donnees, Lecteur& langue);
    void LireResurrectionsVitesse(Lecteur& donnees, Lecteur& langue);

    // The entry of a table at a chosen position; a position outside the table (nothing chosen, or a
    // choice the file's tables do not hold) stops the game with the message naming the file and the
    // key of that choice.
    int32_t BonusXP(int position) const;
    float CoefVieChateaux(int position) const;
    int16_t ResurrectionsNombre(int position) const;
    float ResurrectionsVitesse(int position) const;

    // "Width*Height": the whole numbers before and after the first "*", strictly; nothing when either
    // part is not a whole number.
    static bool LireDimensions(std::string_view texte, int32_t& largeur, int32_t& hauteur);

    // Message of a choice outside its table (also used by the screen for a stored position that lies
    // outside its list).
    static std::string MessageHorsTable(const std::string& section, const std::string& cle, int position,
                                        size_t nombre);
};

// The player's choices as the set-up screen writes them back, key by key (the file is never written
// whole: keys the screen does not write keep their values). Positions are 0-based here; the writer
// turns the 1-based keys into position + 1.
struct ChoixPartie {
    // Campagnes
    int32_t DerniereCampagne = -1;
    int32_t DernierScenarioCampagne = -1;
    // Personnages
    bool CompetencesAfficherToutes = false;
    int32_t CompetencesTri = 0;
    int32_t CompetencesAffichage = 0;
    std::vector<bool> Personnages;        // one per entry of the character list
    std::vector<std::string> NomsPersonnages;  // the characters of those entries
    int32_t DernierPersonnage = -1;       // -1: no entry focused (the key is then not written)
    std::string NomDernierPersonnage;     // the focused character
    int32_t FichiersSelection = 0;        // 0-based tab positions
    int32_t CompetencesSelection = 0;
    int32_t PersonnageJoueur1 = -1;
    int32_t PersonnageJoueur2 = -1;
    // Monde
    int32_t TypePartie = 0;
    bool CarteChargee = false;            // TypeCarte 2
    int32_t DerniereCarte = -1;
    int32_t DernierScenario = 0;
    int32_t DernierMonde = 0;
    int32_t DernierePartie = 0;
    int32_t Taille = -1;
    int32_t Terrain = -1;
    int32_t Ressource = -1;
    int32_t Epoque = -1;
    int32_t RessourcesDepart = -1;
    int32_t VitesseEpoque = -1;
    int32_t Difficulte = -1;
    int32_t ValLargeur = 0;
    int32_t ValHauteur = 0;
    int32_t ValQuantiteRessources = 0;
    // Resurrections_Nombre, Resurrections_Vitesse
    int32_t ResurrectionNombre = -1;
    int32_t ResurrectionVitesse = -1;
    // Fiefs
    struct Fief {
        int32_t Villageois = 0;
        int32_t Peuple = -1;
        int32_t Equipe = -1;
        friend bool operator==(const Fief&, const Fief&) = default;
    };
    int32_t ValFiefs = 0;
    bool EquilibreFiefs = false;
    std::vector<Fief> Fiefs;              // rows 0 to MaxFiefs - 1
    // Armée_1, Armée_2
    struct Armee {
        int32_t MinSoldats = 0;
        int32_t MaxSoldats = 0;
        int32_t ValSoldats = 0;
        int32_t Peuple = -1;
        bool Equipement = false;
        std::vector<bool> Objets;         // one per entry of the equipment list
        friend bool operator==(const Armee&, const Armee&) = default;
    };
    std::array<Armee, 2> Armees;

    // Writes every key in the file's order through `ini`, pointed at `Chemin` + "Partie", one write of
    // the file per section (each replaces the file whole or not at all). False when one failed.
    bool Ecrire(ClsFicINI& ini) const;
    friend bool operator==(const ChoixPartie&, const ChoixPartie&) = default;
};

// The army sections, 0 the allied army and 1 the opposing one.
inline constexpr const char* kSectionsArmees[2] = {"Armée_1", "Armée_2"};
