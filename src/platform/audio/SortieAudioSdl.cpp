/*
 * Plays effects and music through SDL_mixer, opening the device on the first request that needs
 * it. Effect slot i always uses mixer channel i, so asking whether a slot is playing means asking
 * about that channel. The raw chunk and music pointers are owned here: playback is halted before
 * they are freed, and they are freed before the mixer closes. The end of a piece is judged from
 * its length and the game clock, with the mixer's own state used when the length is unknown.
 */
#include "platform/audio/SortieAudioSdl.h"

#include "platform/audio/DureeMidi.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fstream>
#include <system_error>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Horloge.h"
#include "base/Valeurs.h"

namespace fs = std::filesystem;

namespace ostra {

namespace {

// The extension decides first; failing that, the first four bytes catch a MIDI file under another
// name. A file that is unreadable or shorter than four bytes counts as not MIDI.
bool EstMidi(const fs::path& fichier) {
    auto ext = Replier(fichier.extension().string());
    if (ext == ".mid" || ext == ".midi" || ext == ".rmi" || ext == ".kar") return true;
    std::ifstream f(fichier, std::ios::binary);
    char entete[4] = {};
    return f.read(entete, 4) && std::string_view(entete, 4) == "MThd";
}

}  // namespace

SortieAudioSdl::SortieAudioSdl() = default;

SortieAudioSdl::~SortieAudioSdl() {
    // If the device never opened, nothing was loaded and there is nothing to undo.
    if (!ouvert_) return;
    Mix_HaltMusic();
    if (morceau_) Mix_FreeMusic(morceau_);
    Mix_HaltChannel(-1);
    ViderEffets();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<fs::path> SortieAudioSdl::EmplacementsBanqueMidi() {
    return {"/usr/share/sounds/sf2/FluidR3_GM.sf2"};
}

bool SortieAudioSdl::Ouvrir(std::string& erreur) {
    // Makes repeated calls harmless: PreparerEffets, OuvrirMusique and ChargerMusique all come
    // through here.
    if (ouvert_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        erreur = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
        erreur = Mix_GetError();
        // Undoes the SDL_InitSubSystem above, so that a later attempt starts from the same state.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    for (const auto& p : EmplacementsBanqueMidi()) {
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) {
            banqueMidi_ = p.string();
            break;
        }
    }
    if (!banqueMidi_.empty()) Mix_SetSoundFonts(banqueMidi_.c_str());
    Mix_Init(MIX_INIT_MID | MIX_INIT_OGG | MIX_INIT_MP3);
    ouvert_ = true;
    return true;
}

void SortieAudioSdl::ViderEffets() {
    for (auto* c : effets_) {
        if (c) Mix_FreeChunk(c);
    }
    effets_.clear();
}

bool SortieAudioSdl::PreparerEffets(int nombre, std::string& erreur) {
    if (!Ouvrir(erreur)) return false;
    // Channels are silenced before ViderEffets frees the chunks they may be reading.
    Mix_HaltChannel(-1);
    ViderEffets();
    if (nombre < 0) nombre = 0;
    effets_.assign(static_cast<size_t>(nombre), nullptr);
    Mix_AllocateChannels(nombre);
    return true;
}

bool SortieAudioSdl::ChargerEffet(int i, const fs::path& fichier) {
    if (!ouvert_ || i < 0 || static_cast<size_t>(i) >= effets_.size()) return false;
    // Loaded before the old chunk is touched, so a failed load keeps the slot's former sound.
    Mix_Chunk* c = Mix_LoadWAV(fichier.c_str());
    if (!c) return false;
    auto& place = effets_[static_cast<size_t>(i)];
    if (place) {
        Mix_HaltChannel(i);
        Mix_FreeChunk(place);
    }
    place = c;
    return true;
}

bool SortieAudioSdl::EffetEnCours(int i) const {
    // The range test also keeps -1 away from Mix_Playing, which would take it to mean all
    // channels.
    return ouvert_ && i >= 0 && static_cast<size_t>(i) < effets_.size() && Mix_Playing(i) != 0;
}

void SortieAudioSdl::JouerEffet(int i) {
    if (!ouvert_ || i < 0 || static_cast<size_t>(i) >= effets_.size()) return;
    Mix_Chunk* c = effets_[static_cast<size_t>(i)];
    if (!c || Mix_Playing(i)) return;
    Mix_PlayChannel(i, c, 0);
}

bool SortieAudioSdl::OuvrirMusique(std::string& erreur) { return Ouvrir(erreur); }

ChargementMusique SortieAudioSdl::ChargerMusique(const fs::path& fichier) {
    std::string erreur;
    if (!Ouvrir(erreur)) return ChargementMusique::SansSortie;
    // banqueMidi_ is filled by Ouvrir, so this test has to come after it.
    if (banqueMidi_.empty() && EstMidi(fichier)) {
        JournaliserUneFois("musique MIDI ignorée : aucune banque de sons General MIDI (paquet fluid-soundfont-gm)");
        return ChargementMusique::Ignore;
    }
    Mix_Music* m = Mix_LoadMUS(fichier.c_str());
    if (!m) return ChargementMusique::Echec;
    // The MIDI decoder cannot tell a piece's length: it is read from the file.
    dureeFichier_ = -1.0;
    std::string octets;
    // Reads the file only when the mixer gives no length and the piece is MIDI; otherwise
    // dureeFichier_ stays at -1, meaning unknown.
    if (Mix_MusicDuration(m) <= 0 && EstMidi(fichier) && LireFichier(fichier, octets)) {
        dureeFichier_ = DureeMidi(octets).value_or(-1.0);
    }
    // The old piece is released only now that the new one has loaded, which is how Echec leaves it
    // in place.
    if (morceau_) {
        Mix_HaltMusic();
        Mix_FreeMusic(morceau_);
    }
    morceau_ = m;
    return ChargementMusique::Charge;
}

bool SortieAudioSdl::MusiqueChargee() const { return morceau_ != nullptr; }

void SortieAudioSdl::JouerMusique() {
    if (!morceau_) return;
    // A piece that fails to start leaves the previous start time and length unchanged.
    if (Mix_PlayMusic(morceau_, 0) != 0) return;
    morceauDemarre_ = true;
    // The game's clock, not SDL's: the end of a piece is then read on the clock a test sets.
    debutMorceau_ = Horloge::Timer();
    dureeMorceau_ = Mix_MusicDuration(morceau_);
    if (dureeMorceau_ <= 0) dureeMorceau_ = dureeFichier_;
}

void SortieAudioSdl::ArreterMusique() {
    if (ouvert_) Mix_HaltMusic();
}

// The start time and length are kept, so MusiqueTerminee still answers for the piece just closed.
void SortieAudioSdl::FermerMusique() {
    if (!morceau_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(morceau_);
    morceau_ = nullptr;
}

bool SortieAudioSdl::MusiqueTerminee() const {
    if (!morceauDemarre_) return true;
    // With an unknown length the mixer decides: playing means not ended, silent means ended. With
    // a known length the clock alone decides, so a 90-second piece stopped after 10 seconds counts
    // as ended only at 90.
    if (ouvert_ && Mix_PlayingMusic()) {
        if (dureeMorceau_ <= 0) return false;
    } else if (dureeMorceau_ <= 0) {
        // Stopped, and the decoder cannot tell its length: take it as ended.
        return true;
    }
    float ecoule = Horloge::Timer() - debutMorceau_;
    if (ecoule < 0) ecoule += 86400.0f;  // the clock went past midnight
    return ecoule >= dureeMorceau_;
}

}  // namespace ostra
