/*
 * Plays the part of a sound device by writing requests to a journal and keeping just enough state
 * to answer questions about them. Effect slots hold two flags, loaded and playing, and a playing
 * slot stays so until it is ended, reloaded or prepared anew. Music has no playback state: its end
 * is worked out from the start time and the game clock. The file also holds the device shared by
 * the whole program, which starts out as a recorder.
 */
#include "platform/audio/SortieAudioEnregistreur.h"

#include <system_error>

#include "base/Horloge.h"
#include "base/Valeurs.h"

namespace fs = std::filesystem;

namespace ostra {

namespace {
bool Lisible(const fs::path& fichier) {
    std::error_code ec;
    // file_size returns a huge value on error, which would pass the > 0 test; the final !ec is
    // what refuses it.
    return fs::is_regular_file(fichier, ec) && fs::file_size(fichier, ec) > 0 && !ec;
}
}  // namespace

bool SortieAudioEnregistreur::PreparerEffets(int nombre, std::string& erreur) {
    journal.push_back("PreparerEffets " + std::to_string(nombre));
    if (refuserPeripherique) {
        erreur = "aucun périphérique audio";
        return false;
    }
    // Reached only when the device is accepted, so a refusal leaves the former slots as they were.
    effets_.assign(static_cast<size_t>(nombre > 0 ? nombre : 0), Emplacement{});
    return true;
}

bool SortieAudioEnregistreur::ChargerEffet(int i, const fs::path& fichier) {
    bool ok = i >= 0 && static_cast<size_t>(i) < effets_.size() && Lisible(fichier);
    journal.push_back("ChargerEffet " + std::to_string(i) + " " + fichier.string() + (ok ? "" : " (refuse)"));
    // Reloading a slot also clears its playing flag; a refused load leaves the slot untouched.
    if (ok) effets_[static_cast<size_t>(i)] = Emplacement{true, false};
    return ok;
}

bool SortieAudioEnregistreur::EffetEnCours(int i) const {
    return i >= 0 && static_cast<size_t>(i) < effets_.size() && effets_[static_cast<size_t>(i)].enCours;
}

void SortieAudioEnregistreur::JouerEffet(int i) {
    if (i < 0 || static_cast<size_t>(i) >= effets_.size()) return;
    auto& e = effets_[static_cast<size_t>(i)];
    if (!e.charge || e.enCours) return;
    e.enCours = true;
    journal.push_back("JouerEffet " + std::to_string(i));
}

void SortieAudioEnregistreur::TerminerEffet(int i) {
    if (i >= 0 && static_cast<size_t>(i) < effets_.size()) effets_[static_cast<size_t>(i)].enCours = false;
}

bool SortieAudioEnregistreur::OuvrirMusique(std::string& erreur) {
    journal.push_back("OuvrirMusique");
    if (refuserPeripherique) {
        erreur = "aucun périphérique audio";
        return false;
    }
    return true;
}

ChargementMusique SortieAudioEnregistreur::ChargerMusique(const fs::path& fichier) {
    ChargementMusique r = ChargementMusique::Charge;
    // Tested first, so without a bank a .mid file gives Ignore even if the device is refused or
    // the file is missing.
    if (sansBanqueMidi && Replier(fichier.extension().string()) == ".mid") {
        r = ChargementMusique::Ignore;
    } else if (refuserPeripherique) {
        r = ChargementMusique::SansSortie;
    } else if (!Lisible(fichier)) {
        r = ChargementMusique::Echec;
    }
    journal.push_back("ChargerMusique " + fichier.string() + (r == ChargementMusique::Charge ? "" : " (refuse)"));
    if (r == ChargementMusique::Charge) {
        morceau_ = fichier;
        morceauCharge_ = true;
    }
    return r;
}

bool SortieAudioEnregistreur::MusiqueChargee() const { return morceauCharge_; }

void SortieAudioEnregistreur::JouerMusique() {
    if (!morceauCharge_) return;
    journal.push_back("JouerMusique " + morceau_.string());
    morceauxJoues.push_back(morceau_.filename().string());
    // Neither ArreterMusique nor FermerMusique clears this, so MusiqueTerminee goes on counting
    // from the last start.
    morceauDemarre_ = true;
    debutMorceau_ = Horloge::Timer();
}

void SortieAudioEnregistreur::ArreterMusique() { journal.push_back("ArreterMusique"); }

void SortieAudioEnregistreur::FermerMusique() {
    journal.push_back("FermerMusique");
    morceauCharge_ = false;
    morceau_.clear();
}

bool SortieAudioEnregistreur::MusiqueTerminee() const {
    if (!morceauDemarre_) return true;
    float ecoule = Horloge::Timer() - debutMorceau_;
    // Started at 86390 and read at 5, the difference is -86385, and adding 86400 gives 15 seconds.
    if (ecoule < 0) ecoule += 86400.0f;  // the clock went past midnight
    return ecoule >= dureeMusique;
}

namespace {
std::unique_ptr<SortieAudio>& Courante() {
    static std::unique_ptr<SortieAudio> s = std::make_unique<SortieAudioEnregistreur>();
    return s;
}
}  // namespace

SortieAudio& Audio() { return *Courante(); }
void InstallerSortieAudio(std::unique_ptr<SortieAudio> sortie) {
    // A null pointer leaves the current device in place; otherwise the former device is destroyed
    // here, and references to it end with it.
    if (sortie) Courante() = std::move(sortie);
}

}  // namespace ostra
