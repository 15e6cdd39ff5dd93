#pragma once
// The tools (src/tools, the layer above the front end) as the front end reaches them: the windows its
// menus open (the options, the race reference, the about box, the two editors) and the documents.
// The front end owns this door; the tools fill it (tools/OutilsJeu.h) and the program's main installs
// them before start-up, as the test programs do. With none installed the menus open nothing, start-up
// makes no document writer and no document is written (each logged once).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ClsFicINI;
class ClsJeuParam;
class ClsLangues;

namespace ostra {

class DocumentsPartie;

class OutilsProgramme {
public:
    // The character the set-up screen shows, as its sheet takes it.
    struct FichePerso {
        std::string Nom;
        int16_t Race = 0;
        bool Feminin = false;
        std::string Metier;
        std::string Niveau;
        double Maxima[6] = {0, 0, 0, 0, 0, 0};  // life, energy, magic, morale, attack, defence
        std::vector<int32_t> Bestiaire;         // kills by race
        int32_t BestiaireTotal = 0;
        std::vector<std::string> Competences;
    };
    // The help menu's documents of the game's lists.
    enum class DocumentListe { Batiments, Bestiaire, Objets, Ressources, Peuples };

    virtual ~OutilsProgramme() = default;

    // --- Windows: each is loaded when it is not open, then shown ---
    virtual void Ouvrir_Options() = 0;
    virtual void Ouvrir_Races() = 0;
    // The race reference shown on the set-up screen's race position p (not chosen again when it is
    // already the reference's, nor outside its list).
    virtual void Montrer_Race_Preparation(int Position) = 0;
    virtual void Ouvrir_APropos() = 0;
    virtual void Ouvrir_EditeurIA() = 0;
    virtual void Ouvrir_EditeurCarte() = 0;

    // --- Documents ---
    // The game's document settings and writer, made by start-up; the three must outlive it.
    virtual std::unique_ptr<DocumentsPartie> Nouveaux_Documents(ClsFicINI& FichierIni, const ClsJeuParam& Parametres,
                                                                const ClsLangues& Langue) = 0;
    // The writer start-up made (the game state's) reads its settings.
    virtual void Charger_Parametres_Documents() = 0;
    // Writes a list's document anew from the rules and opens it.
    virtual bool Creer_Document_Liste(DocumentListe Document) = 0;
    // Demande: the player asked for it now; after a game (the setting), nothing waits for the player.
    virtual void Ouvrir_Document_Stastistiques(bool Demande) = 0;
    // The settings ask for the statistics document when a game is left.
    virtual bool Stastistiques_En_Quittant() const = 0;
    virtual bool Creer_Document_Perso(const FichePerso& Perso) = 0;
    virtual bool Creer_Document_Resume() = 0;
};

// The tools the program installed; before any, a door that opens nothing.
OutilsProgramme& Outils();
// Installs the program's tools (nullptr: none again).
void InstallerOutils(std::unique_ptr<OutilsProgramme> Outils);

}  // namespace ostra
