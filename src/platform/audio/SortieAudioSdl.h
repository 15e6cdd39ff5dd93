#pragma once
// The sound device over SDL2_mixer: one mixer channel per effect slot, music through Mix_Music
// played once, MIDI through FluidSynth with the system's General MIDI sound bank (Debian's
// fluid-soundfont-gm), looked for when the device opens. Without the bank, MIDI pieces are skipped.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/SortieAudio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace ostra {

class SortieAudioSdl : public SortieAudio {
public:
    SortieAudioSdl();
    ~SortieAudioSdl() override;
    SortieAudioSdl(const SortieAudioSdl&) = delete;
    SortieAudioSdl& operator=(const SortieAudioSdl&) = delete;

    bool PreparerEffets(int nombre, std::string& erreur) override;
    bool ChargerEffet(int i, const std::filesystem::path& fichier) override;
    bool EffetEnCours(int i) const override;
    void JouerEffet(int i) override;

    bool OuvrirMusique(std::string& erreur) override;
    ChargementMusique ChargerMusique(const std::filesystem::path& fichier) override;
    bool MusiqueChargee() const override;
    void JouerMusique() override;
    void ArreterMusique() override;
    void FermerMusique() override;
    bool MusiqueTerminee() const override;

    // The General MIDI bank in use, empty when none was found.
    const std::string& BanqueMidi() const { return banqueMidi_; }
    // Where the bank is looked for.
    static std::vector<std::filesystem::path> EmplacementsBanqueMidi();

private:
    bool Ouvrir(std::string& erreur);
    void ViderEffets();

    bool ouvert_ = false;
    std::string banqueMidi_;
    std::vector<Mix_Chunk*> effets_;
    Mix_Music* morceau_ = nullptr;
    double dureeFichier_ = -1.0;   // length of the loaded piece read from its file, below 0 if unknown
    bool morceauDemarre_ = false;
    float debutMorceau_ = 0;       // seconds since midnight of the game's clock
    double dureeMorceau_ = -1.0;   // seconds; below 0 when the decoder cannot tell
};

}  // namespace ostra
