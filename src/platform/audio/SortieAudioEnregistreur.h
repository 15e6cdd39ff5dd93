#pragma once
// A sound device without sound: it records what it is asked to do. A file loads when it can be read
// and is not empty. An effect plays until the test ends it; a piece of music lasts `dureeMusique`
// seconds of the game clock (ostra::Horloge) from its start.
#include <set>
#include <string>
#include <vector>

#include "platform/audio/SortieAudio.h"

namespace ostra {

class SortieAudioEnregistreur : public SortieAudio {
public:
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

    // Ends the playing of effect slot i.
    void TerminerEffet(int i);

    // Everything asked, one line per call: "PreparerEffets 3", "ChargerEffet 0 <path>",
    // "JouerEffet 0", "OuvrirMusique", "ChargerMusique <path>", "JouerMusique <path>",
    // "ArreterMusique", "FermerMusique". A refused load ends with " (refuse)"; a play that does
    // nothing (empty slot, slot still playing, no piece) is not written.
    std::vector<std::string> journal;
    // Names of the pieces started, in order (file name only).
    std::vector<std::string> morceauxJoues;

    // Behaviour the test chooses.
    bool refuserPeripherique = false;     // PreparerEffets and OuvrirMusique fail
    bool sansBanqueMidi = false;          // .mid files are Ignore
    float dureeMusique = 60.0f;           // seconds

private:
    struct Emplacement {
        bool charge = false;
        bool enCours = false;
    };
    std::vector<Emplacement> effets_;
    std::filesystem::path morceau_;
    bool morceauCharge_ = false;
    bool morceauDemarre_ = false;
    float debutMorceau_ = 0.0f;
};

}  // namespace ostra
