#pragma once
// Files of the program folder. Game paths are written with '\' (or '/') relative to the program
// folder; they are resolved case-insensitively, one component at a time, and may never leave it.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostra {

void DefinirDossierProgramme(const std::filesystem::path& dossier);
const std::filesystem::path& DossierProgramme();
// The program folder in canonical form as it was made when the folder was set, while the folder's
// path still names that same folder (one stat); nothing when it does not, or could not be made
// canonical (the caller then makes it canonical itself).
const std::filesystem::path* DossierProgrammeCanonique();

// Resolves a game path inside the program folder. Doubled separators count as one, a leading
// separator is allowed (paths are joined by concatenation). Each existing component is matched
// case-insensitively; missing components are kept as written (a file about to be created).
// Returns nothing for "..", a drive or absolute path, a NUL, or a link that leads outside.
std::optional<std::filesystem::path> ResoudreChemin(std::string_view chemin);

// A single file or folder name coming from a player, a file or a peer: no separator, no "..",
// no control character, not empty.
bool NomFichierSur(std::string_view nom);

// Whole file as bytes; false when it cannot be read.
bool LireFichier(const std::filesystem::path& chemin, std::string& octets);
// How far a write goes before it counts. Durable: the temporary file's data is flushed to the disk
// before the rename and the folder after it, so that a power cut leaves the old file or the new one,
// whole (world saves, character files, everything a player cannot make again). Rapide: no flush, for
// files rewritten on every change (settings, the state report), where the wait would be felt.
enum class Ecriture { Durable, Rapide };
// Writes to a temporary file in the same folder (the target's name + ".tmp" + the writer's process
// number), then renames it over the target. The leftovers of the target's earlier writers whose
// process is gone are removed first. The answer is the file's: a folder flush that fails after the
// rename is not told here (the file is in place); a writer that must tell it uses the steps below.
bool EcrireFichierAtomique(const std::filesystem::path& chemin, std::string_view octets,
                           Ecriture ecriture = Ecriture::Durable);

// The steps of a durable atomic write, one at a time, for a writer that replaces several files of one
// folder together (a saved world's data file and its information text) and must tell each failure.
// EcrireTemporaire removes the target's abandoned temporaries, writes the temporary file of `chemin`
// and flushes it; it answers its path, or nothing (and leaves nothing) when it could not.
std::optional<std::filesystem::path> EcrireTemporaire(const std::filesystem::path& chemin, std::string_view octets);
// Renames a temporary over its target; when that fails the temporary is removed and the target is as
// it was.
bool RemplacerPar(const std::filesystem::path& temporaire, const std::filesystem::path& chemin);
// Removes a file; a file that is not there counts as removed. Never a folder.
bool EffacerFichier(const std::filesystem::path& chemin);
// Flushes a folder's entries (the renames made in it) to the disk. False when the disk reports that
// it could not (an input/output error, no room); a folder that cannot be opened, or a file system that
// cannot flush a folder, leaves the renames as durable as it makes them and is no failure.
bool SynchroniserDossier(const std::filesystem::path& dossier);

// The steps where a write can be made to fail on purpose (tests): the temporary's write, the rename
// over the target, the removal of a file, the folder's flush.
enum class EtapeEcriture { Temporaire, Renommage, Effacement, Dossier };
// The function gets the step and the file (the folder for Dossier) and answers the error number that
// step fails with, or 0 to let the system do it. An empty function restores the system's answers.
void InjecterPanneEcriture(std::function<int(EtapeEcriture, const std::filesystem::path&)> panne);
// Removes the temporary files a write of `chemin` left behind when its process ended in the middle:
// regular files of ours named as EcrireFichierAtomique names them, with the number of a process that
// no longer exists. Nothing else is touched. The readers of the files the game writes call it.
void EffacerTemporairesAbandonnes(const std::filesystem::path& chemin);
// Names of the entries of a folder, sorted by folded name (byte order); empty when unreadable.
std::vector<std::string> ListerDossier(const std::filesystem::path& dossier);

}  // namespace ostra
