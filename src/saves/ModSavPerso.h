#pragma once
// Character files. A player's character lives between games in one settings file named after it in the
// character folder, with three sections (the character, its starting treasures, its player's interface
// layout) and its portrait beside it. The file keeps experience, not levels: reading derives levels,
// maxima and bonuses again, and starts the character from its race's goods (except in a saved world,
// whose slot keeps its own belongings).
//
// A character's name is its file's name, so every name goes through one check here, whoever asks
// (the set-up screen, the network, the engine): a name that could leave the folder, that the file
// system cannot hold, or that differs only by case from another character's is refused.
//
// A file that cannot be read (a number out of its field's range or no number at all, a race outside
// the table; or the file unreadable, empty, cut short, without its race) is reported with the game's
// invalid-file message naming the file and the key at fault; the reading then gives up and leaves
// the character and the file as they were, and no write of the game goes over such a file. The game's
// own files begin and end with a line of their own, so that one cut anywhere is told from a whole one,
// and every write of the game seals them: the first line carries a check of the lines after it. A
// sealed file whose lines match is the game's own and reads whole, a key a grown table added since
// reading 0; one whose lines no longer match is damaged and refused, the message naming what changed
// where it can (a NUL byte, the section or a key gone, a key twice, a value no longer a number, a sex
// the game does not write, a byte that is not UTF-8). A file without a seal (written by an earlier
// version, which put the two lines around any file it wrote into, or by hand) reads by the older
// rules: a missing key reads 0, and without the game's lines it must name its race; its next save
// seals it. The team, the treasures and the interface keep the file's form (a sealed file is sealed
// again, an unsealed one stays so) and make no file of their own.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class ClsFicINI;
class ClsInterface;
class ClsJeuPerso;

namespace ModSavPerso {

// The settings of the character files (settings file SavPerso of the data folder) and the state of
// the periodic save.
struct Reglages {
    std::string CheminSavPerso;          // "\Sauvegardes\Personnages\": leading and trailing separator
    std::string ExtensionFichiersPerso;  // with its dot
    std::string SectionPerso;
    std::string SectionInterface;
    std::string SectionTalents;
    bool SauvegardePeriodique = false;
    int16_t PeriodeSauvegarde = 0;
    // Clock value of the last periodic save of each local player (0 when the program starts, kept
    // from one game to the next).
    std::vector<double> DerniereSauvegardePeriodique;
    // The damaged files already named this run, each by its path and a digest of its bytes: the set-up
    // screen is built again after every game, and a file is named once until it changes.
    std::set<std::string> FichiersSignales;
};

// Reads the settings; creates the character-file reader when start-up has not.
void Charger_Parametres();
// The settings read; a loud fault when Charger_Parametres has not run.
Reglages& Parametres_SavPerso();

// ---- Names.
enum class RefusNom {
    Aucun,
    Vide,
    TropLong,           // more than LongueurMaxNom bytes
    CaractereInterdit,  // \ / : * ? " < > | . or a control character, or bytes that are not UTF-8
    DejaPris,           // another character's name, case aside
};
inline constexpr size_t LongueurMaxNom = 200;
// Whether the name can be a character's file name at all.
RefusNom Verifier_Nom(std::string_view Nom);
// The same, and no character of the folder has it, case aside: the check of a new character.
RefusNom Verifier_Nouveau_Nom(std::string_view Nom);
// The characters of the folder: each file with the extension, cut before its first ".", in the
// folder's sorted order. A name is text: one whose bytes are not UTF-8 (a file named in Windows-1252,
// copied from another system) is read as the lines of a file are (Windows-1252 but for its UTF-8
// sequences), and the character bears that name in the game and in the worlds it is saved in.
std::vector<std::string> Lister_Persos();
// The name of the character Nom's files in the folder (its settings file, its portrait): Nom, or the
// name in another encoding of a file that Lister_Persos lists as Nom.
std::string Nom_Fichier(std::string_view Nom);

// ---- The character section.
// Reads the file of the character named Nom into Perso, which the caller has reset. A missing file
// is no error: it gives a masculine character of race 0 with no experience. False when the name is
// refused or the file is invalid (reported), Perso then unchanged. The race comes with its starting
// resources and equipment unless BiensDeDepart is false: a character entering a saved world's slot
// keeps the objects, resources and money the world file gave the slot, and is given nothing.
bool Charger_Perso(std::string_view Nom, ClsJeuPerso& Perso, bool BiensDeDepart = true);

// What a character file holds of the character besides its race, name and team: its player's choices
// and what it learnt. A character's file is its own learning's source, but a character may be further
// on elsewhere (the world holding it, another game of the same file): wherever two of them meet, each
// count keeps whichever is further on.
struct ChoixEtAcquis {
    bool Feminin = false;
    bool ChoisirApparence = false;
    std::string FichierApparence;
    std::vector<std::string> FichiersApparenceBase;
    bool ChoisirIA = false;
    std::string FichierIA;
    bool ChoisirIAScript = false;
    std::string FichierIAScript;
    int16_t Attitude = 0;
    int16_t Formation = 0;
    double Exp[6] = {};  // life, energy, magic, morale, attack, defence
    std::vector<double> Speciales, Ressources, Services, Objets;
    std::vector<int32_t> Bestiaire;

    // Those a character holds now.
    static ChoixEtAcquis De(const ClsJeuPerso& Perso);
    // Each count of what was learnt that Autre holds too becomes whichever of the two is further on.
    void Avancer(const ChoixEtAcquis& Autre);
    // Each count of what Perso learnt that these hold too becomes whichever is further on; nothing else
    // of Perso changes.
    void Garder_Plus_Avance(ClsJeuPerso& Perso) const;
    // Gives them back to Perso, of the same race: the choices as they are, of what it learnt whichever is
    // further on; its levels and bonuses follow.
    void Rendre(ClsJeuPerso& Perso) const;
};
// Whether the file of Nom reads without fault (the roster leaves out those that do not); Signaler
// shows the invalid-file message for one that does not.
bool Perso_Valide(std::string_view Nom, bool Signaler = false);
// Writes the character section in one write of the file. Nothing for an empty name; false when the
// name is refused or the file could not be written.
bool Sauvegarder_Perso(const ClsJeuPerso& Perso);
// The save of a game (the periodic save, the end of a game): the same, and a save that fails (the disk
// full, the folder read-only, the file damaged) gives the line that says so, "La sauvegarde du
// personnage « Nom » a échoué : why.", already written to the program's log; "" when the save
// succeeded or the character has no name.
std::string Sauvegarder_Perso_En_Partie(const ClsJeuPerso& Perso);
// That line in red in local player JoueurLocal's message log (nothing for "" or a player without log).
void Annoncer_Echec(int16_t JoueurLocal, const std::string& Texte);
// Deletes the file, then the portrait; stops at the first deletion that fails.
bool Supprimer_Perso(std::string_view Nom);
// The team stored for the character, counted from 0; 0 when the file is invalid (reported).
int32_t Lire_Equipe(std::string_view Nom);
void Ecrire_Equipe(std::string_view Nom, int16_t Equipe);

// ---- Starting treasures (the talents section), one switch per talent object of the race.
// The talent objects a start hands the character: each its file chose (key exactly 1; the creation
// screen ticks the race's free ones). Nothing when the name cannot be a file's.
std::vector<int16_t> Talents_Depart(const ClsJeuPerso& Perso);
// Hands out every one of them the character does not own yet, and uses those used of themselves.
void Appliquer_Talents(ClsJeuPerso& Perso);
// Switches 0 to N - 1 from the file (chosen: not 0), plus one element N left false.
void Lire_Talents(const ClsJeuPerso& Perso, std::vector<bool>& Talents);
// Writes switches 0 to N - 1, then reads them back into Talents.
void Ecrire_Talents(const ClsJeuPerso& Perso, std::vector<bool>& Talents);

// ---- The interface section. Its keys belong to the head-up display, which plugs its reader in; until
// ---- then the three operations are a loud fault of this build.
class LecteurInterface {
public:
    virtual ~LecteurInterface() = default;
    // Each receives the reader pointed at the character's file, interface section.
    virtual void Charger(ClsFicINI& Fichier, ClsJeuPerso& Perso, ClsInterface& Interface) = 0;
    virtual void Sauvegarder(ClsFicINI& Fichier, const ClsJeuPerso& Perso, const ClsInterface& Interface) = 0;
    virtual void Initialiser(ClsFicINI& Fichier, const ClsJeuPerso& Perso) = 0;
};
void Installer_LecteurInterface(std::unique_ptr<LecteurInterface> Lecteur);
void Charger_Interface(ClsJeuPerso& Perso, ClsInterface& Interface);
void Sauvegarder_Interface(const ClsJeuPerso& Perso, const ClsInterface& Interface);
void Initialiser_Interface(const ClsJeuPerso& Perso);

// ---- Preparation and periodic save.
// Settles how character i of Persos is drawn (its fixed sprite, or new random looks for a computer
// character), maps its pictures to the display catalogues and binds its AI plan.
void Preparer_Perso(int32_t i);
// Saves the character of local player JoueurLocal when the period has passed since that player's last
// periodic save (t: seconds since midnight; the period elapses across midnight too). A save that fails
// is said in the program's log and the player's message log, at each period it fails.
void Sauvegarder_Periodiquement(ClsJeuPerso& Perso, double t, int32_t JoueurLocal = 0);
bool Definir_SauvegardePeriodique();
void Definir_SauvegardePeriodique(bool Valeur);

}  // namespace ModSavPerso
