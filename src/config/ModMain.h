#pragma once
// Procedures of the start-up module shared by the whole game: handing a file to another program, and
// two operations on ordered collections.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Valeurs.h"

namespace ModMain {

// The text editor and the file manager (settings file "Documents"), and the messages shown when
// they cannot be started (texts of the rules database). Empty until they are loaded.
extern std::string CheminNotePad;
extern std::string CheminExplorer;
extern std::string CheminNotePadIntrouvable;
extern std::string CheminExplorerIntrouvable;
// Shown when no program opens a document (the desktop has no opener or no browser).
extern std::string CheminNavigateurIntrouvable;

// The program's version (the summary document and the about box).
inline constexpr int kVersionMajeure = 1;
inline constexpr int kVersionMineure = 0;

// The program the desktop opens documents and links with.
inline constexpr const char* kOuvreurDocuments = "xdg-open";

// Starts the text editor on the file: the editor is CheminNotePad (one program, found in PATH when it
// has no '/'), the file its one argument, however many blanks it holds. Does not wait. When the editor
// cannot be started or ends with a failure (reported later by the launcher in use), tells the player
// with CheminNotePadIntrouvable and the file's path.
void Ouvrir_Editeur_Texte(std::string_view fichier);
// The same with the file manager CheminExplorer, a folder and CheminExplorerIntrouvable.
void Ouvrir_Explorateur(std::string_view dossier);
// Opens a file or a link with the desktop's opener; when it cannot be started or ends with a failure
// (no browser), tells the player with CheminNavigateurIntrouvable and where the file lies, so that it
// can be opened by hand.
void Ouvrir_Document(std::string_view fichier);
// The same for a document the player did not ask for at that moment (shown by a setting when a game
// ends): a failure is logged, never a box that waits for the player.
void Ouvrir_Document_Sans_Message(std::string_view fichier);

// Erases the houses, castles, fiefs and deposits of the world (the engine window does it when it
// closes); the characters and the effect slots stay until the next game replaces them. Defined with
// the game state, in the engine library.
void Effacer_Monde();

// Builds the world of a new game from the game state's set-up record: the mode's world, the roster
// characters bound to the local players, the computer characters' AI plans and, for a new world or a
// battle, the difficulty and resurrection options. Defined in the engine library.
void Preparer_Partie();

// Makes again, from the records a world holds, every count, list and link the tick reads that a world
// file does not hold: each leader's soldiers and projectiles in flight, the kept numbers of the
// characters that indices name, each fief's market houses and, for a saved world (whose walkers and
// fighters were under way), each character's vitality and step. Preparer_Partie runs it once the
// world of any mode is read or built, the roster has taken its slots and the bonuses are refreshed.
// Defined in the engine library.
void Reprendre_Monde(bool MondeSauvegarde);

// Removes every item.
template <class Collection>
void Vider_Collection(Collection& collection) {
    collection.clear();
}

// Number of items equal to the value. Items that are numbers are compared as numbers (the value is
// read by the strict parse; a value that is not a number matches none of them).
template <class Collection>
int16_t Compter_Occurrences(std::string_view valeur, const Collection& collection) {
    if (collection.empty()) return 0;
    int64_t n = 0;
    using Element = std::decay_t<decltype(*collection.begin())>;
    if constexpr (std::is_arithmetic_v<Element>) {
        const auto v = ostra::ReelStrict(valeur);
        if (!v) return 0;
        for (const auto& e : collection) {
            if (static_cast<double>(e) == *v) ++n;
        }
    } else {
        for (const auto& e : collection) {
            if (std::string_view(e) == valeur) ++n;
        }
    }
    return ostra::Borner16(n);
}

}  // namespace ModMain
