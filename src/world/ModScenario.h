#pragma once
// Scenarios: the reader of scenario files (".snr"), which builds a whole world line by line, and the
// host of the scenario's script (".scr"), run where the world is authoritative with "Commencer" once at
// the start of the game and "Jouer" on every logic tick.
//
// Scenario files live in "\Sauvegardes\Scenarios\" + the language folder; the scenarios of a campaign
// in "\Sauvegardes\Campagnes\" + the language folder + the campaign's folder. Names come from lists a
// player fills by dropping files in: every name is one plain file name, never a path.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

class ClsInterface;

namespace ModScenario {

// A line of a scenario file that cannot be read: the reading stops, the world is left half built and
// the caller ends the game. The message names the file and the line (counted from 1).
class ErreurScenario : public std::runtime_error {
public:
    ErreurScenario(const std::string& fichier, int32_t ligne, const std::string& raison);
    const std::string& Fichier() const { return fichier_; }
    int32_t Ligne() const { return ligne_; }
    const std::string& Raison() const { return raison_; }

private:
    std::string fichier_;
    int32_t ligne_;
    std::string raison_;
};

// The file of a scenario: Nom is "scenario", or "campaign\scenario" with Campagne; Extension is ".snr",
// ".scr" or ".txt". Nothing when a name is not a plain file name or the path leaves the program folder.
std::optional<std::filesystem::path> Chemin_Scenario(const std::string& Nom, bool Campagne,
                                                     const std::string& Extension);
// The folder of single scenarios, of campaigns (each campaign a sub-folder).
std::string Dossier_Scenarios();
std::string Dossier_Campagnes();

// The description text of a campaign, a scenario or a saved world, as the set-up screen shows it: its
// first line, then, when that line is not empty, every further line on a line of its own (LF between
// them). Nothing when the file cannot be read or its first line is empty.
std::string Lire_Description(const std::filesystem::path& Chemin);

// Reads the named scenario and builds the world from it, then loads its script. Throws ErreurScenario
// for a file that cannot be opened or a line that cannot be read.
void Charger_Scenario(const std::string& Nom, bool Campagne);
// The same on a text already read (FichierAffiche names it in the messages); no script is loaded.
void Lire_Scenario(std::string_view Texte, const std::string& FichierAffiche);

// The most a scenario may ask for: cells each way of its world, entries of each table (fiefs,
// characters, deposits), objects given by one line. A line asking for more is refused as out of
// bounds. The game reads with the defaults; a fuzzing run lowers them, so that its inputs try the
// reader's lines rather than spend their time building worlds of a million cells.
struct Limites {
    int32_t Monde = 1024;
    int32_t Elements = 32767;
    int32_t Objets = 1000;
};
void Definir_Limites(const Limites& Nouvelles);
const Limites& Limites_Lecture();

// Reading the plain way: every statement on the deposits done again, in order, after each placement of
// the deposits, and each site drawn checked against every obstacle in turn. The world built is the
// same as the game's reading builds, in a time that grows with the product of those lines and of the
// deposits; for the checks that compare the two.
void Definir_Relecture_Complete(bool Complete);

// Recounts every fief's citizens and dead from the characters (soldiers and summons are not citizens).
void Compter_Citoyens();
// With probability Pourcentage / 100 gives character i one random object type that is not secret.
void Donner_Objet_Aleatoire(int32_t i, double Pourcentage);
// Opens the scenario file in the text editor (the scenario folder, never a campaign's).
void Editer_Scenario(const std::string& Nom);

// ---- The script.
// Reads the scenario's ".scr" beside the scenario file; no file, no script (nothing shown).
void Charger_Script(const std::string& Nom, bool Campagne);
// Sets the script's text directly (tests, tools).
void Definir_Script(std::string Texte);
// Forgets the script: a game that is not a scenario runs none.
void Effacer_Script();
// Runs the named procedure ("Commencer", "Jouer") of the loaded script. Nothing on a network client,
// when the game has no script, or once the script has failed in this game: its first error (run-time
// error, missing procedure, runaway loop, too much memory) is reported once and the script stops; the
// game goes on.
void Executer_Script(const std::string& Procedure);
// The same with local player 0's interface, which the script sees as "Interface" (none: a stand-in
// that notes what the script asked).
void Executer_Script(const std::string& Procedure, ClsInterface* Interface);

// Whether the current game's script stopped on an error, and that error's text.
bool Script_Arrete();
const std::string& Erreur_Script();

// Limits of one run of the script ("Commencer" or one "Jouer"): statements and loop turns, and bytes.
inline constexpr uint64_t BudgetScript = 2'000'000;
inline constexpr int64_t MemoireScript = int64_t{32} << 20;

// Where the script's first error goes besides the program's log: the message log of local player 0
// once it exists (the interface plugs it in). Empty: the log only.
std::function<void(const std::string&)>& Signaler_Erreur_Script();

}  // namespace ModScenario
