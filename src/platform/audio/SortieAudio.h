#pragma once
// The game's one door to the sound device. Sound effects sit in numbered slots, one per effect type,
// each on a mixer channel of its own: a slot still playing is not started again. Music is one piece
// at a time, loaded from a file and played once per request. The program installs the SDL device;
// tests and tools keep the recording one, which needs no sound card.
#include <filesystem>
#include <memory>
#include <string>

namespace ostra {

enum class ChargementMusique {
    Charge,  // the piece is loaded and replaces the one before
    Echec,   // the file cannot be played; the piece loaded before stays
    Ignore,  // a kind of file this machine cannot play (MIDI without a General MIDI sound bank)
    SansSortie,  // no sound device could be opened (none on this machine, or busy): silence for now
};

class SortieAudio {
public:
    virtual ~SortieAudio() = default;

    // Opens the device if needed and prepares `nombre` empty effect slots, dropping the sounds
    // loaded before. False, with the reason in `erreur`, when the device cannot be opened.
    virtual bool PreparerEffets(int nombre, std::string& erreur) = 0;
    // Loads a wave file into slot i; false when the slot does not exist or the file cannot be read.
    virtual bool ChargerEffet(int i, const std::filesystem::path& fichier) = 0;
    virtual bool EffetEnCours(int i) const = 0;
    // Plays slot i once, unless it is empty or still playing.
    virtual void JouerEffet(int i) = 0;

    // Opens the device for music. False, with the reason in `erreur`, when it cannot.
    virtual bool OuvrirMusique(std::string& erreur) = 0;
    virtual ChargementMusique ChargerMusique(const std::filesystem::path& fichier) = 0;
    virtual bool MusiqueChargee() const = 0;
    // Plays the loaded piece once from its start.
    virtual void JouerMusique() = 0;
    virtual void ArreterMusique() = 0;
    // Stops and unloads the piece.
    virtual void FermerMusique() = 0;
    // The piece started last has had the time to play to its end, counted from its start even if
    // it was stopped since. True when no piece was ever started.
    virtual bool MusiqueTerminee() const = 0;
};

// The device in use: a SortieAudioEnregistreur until the program installs its own. Objects given
// the device keep a reference to it: install it before creating them.
SortieAudio& Audio();
void InstallerSortieAudio(std::unique_ptr<SortieAudio> sortie);

}  // namespace ostra
