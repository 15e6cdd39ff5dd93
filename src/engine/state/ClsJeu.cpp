/*
 * Loads the game's settings from the "Jeu" section once, at construction, then serves them from
 * memory. The setters here change the value in memory first and then write the same key back to
 * the file. Tick count, victory and defeat flags, music and character effects are reached through
 * liens_, which starts on a fallback object whose methods throw. Times in seconds are tick counts
 * divided by vitesse_, so the code keeps that divisor at 1 or more, both when loading and in its
 * setter.
 */
#include "engine/state/ClsJeu.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "config/ClsFicINI.h"

using namespace ostra;

namespace {

// A speed or frame rate below 1 would divide by zero in the tick gate and in Duree: such a value
// from the file is replaced by these, and a setter refuses it.
constexpr int16_t kFPSDefaut = 50;
constexpr int16_t kVitesseDefaut = 10;

// Being noreturn lets the non-void fallback methods below call it without a return statement of
// their own.
[[noreturn]] void Absent(const char* membre, const char* manque) {
    throw std::logic_error(std::string("ClsJeu::") + membre + " needs " + manque +
                           ", which only a game run by the engine window gives");
}

// The static is built on the first call, so liens_ has a valid target from construction on and is
// used without a null test.
ClsJeu::Liens& LiensAbsents() {
    static ClsJeu::Liens liens;
    return liens;
}

int16_t LireEntier(ClsFicINI& ini, std::string_view cle) { return VersEntier16(Val(ini.Parametre(cle))); }
// A nonzero number reads as true, so -1 and 1 both count.
bool LireBooleen(ClsFicINI& ini, std::string_view cle) { return Val(ini.Parametre(cle)) != 0.0; }

}  // namespace

int32_t ClsJeu::Liens::DureePartie() const { Absent("Duree", "the engine window's DureePartie"); }
bool ClsJeu::Liens::Victoire(int16_t) const { Absent("Definir_Victoire", "the engine's VictoiresJoueurs"); }
void ClsJeu::Liens::Victoire(int16_t, bool) { Absent("Definir_Victoire", "the engine's VictoiresJoueurs"); }
bool ClsJeu::Liens::Defaite(int16_t) const { Absent("Definir_Defaite", "the engine's DefaitesJoueurs"); }
void ClsJeu::Liens::Defaite(int16_t, bool) { Absent("Definir_Defaite", "the engine's DefaitesJoueurs"); }
void ClsJeu::Liens::JouerMusique(int16_t) { Absent("Definir_Victoire/Definir_Defaite", "the music object"); }
void ClsJeu::Liens::ActiverEffetPerso(int16_t, int32_t) {
    Absent("Activer_Effet_Perso", "the effect list and the characters");
}

// One selection covers the whole run of reads, so nothing in between may point the shared reader
// at another file or section.
ClsJeu::ClsJeu(ClsFicINI& fichierIni) : ini_(fichierIni), liens_(&LiensAbsents()) {
    Selectionner();
    affichageRapide_ = LireBooleen(ini_, "AffichageRapide");
    fps_ = LireEntier(ini_, "FPS");
    FPSMin = LireEntier(ini_, "FPSMin");
    FPSMax = LireEntier(ini_, "FPSMax");
    vitesse_ = LireEntier(ini_, "Vitesse");
    VitesseMin = LireEntier(ini_, "VitesseMin");
    VitesseMax = LireEntier(ini_, "VitesseMax");
    afficherFantomes_ = LireBooleen(ini_, "AfficherFantomes");
    afficherFantomesPNJ_ = LireBooleen(ini_, "AfficherFantomesPNJ");
    AfficherProjectiles = LireBooleen(ini_, "AfficherProjectiles");
    mode2Joueurs_ = LireBooleen(ini_, "Mode2Joueurs");
    mode2JoueursEcranSepares_ = LireBooleen(ini_, "Mode2JoueursEcranSepares");
    // Keys are numbered from 1 and the array from 0: Regle1 fills regles_[0].
    for (size_t i = 0; i < regles_.size(); ++i) regles_[i] = LireEntier(ini_, "Regle" + std::to_string(i + 1));
    // The replacement is made in memory only; the file keeps its value until a setter writes the
    // key.
    if (fps_ < 1) {
        Journaliser("Jeu.ini: FPS " + std::to_string(fps_) + " is below 1; " + std::to_string(kFPSDefaut) + " is used");
        fps_ = kFPSDefaut;
    }
    if (vitesse_ < 1) {
        Journaliser("Jeu.ini: Vitesse " + std::to_string(vitesse_) + " is below 1; " + std::to_string(kVitesseDefaut) +
                    " is used");
        vitesse_ = kVitesseDefaut;
    }
}

// Resets the state of one game and leaves the loaded settings alone. It does not go through
// liens_, so it also works on the throwing fallback.
void ClsJeu::Init() {
    Chrono = 0;
    IntituleChrono.clear();
    EnPause = false;
    VictoireStandard = true;
    DefaiteStandard = true;
}

void ClsJeu::Selectionner() {
    // The settings reader is shared by the whole program: select the file again before each use.
    ini_.Fichier = ini_.Chemin + "Jeu";
    ini_.Section = "Jeu";
}

// A failed write is only logged: the new value stays in force in memory, but the file does not
// receive it.
void ClsJeu::Ecrire(std::string_view cle, std::string_view valeur) {
    Selectionner();
    if (!ini_.Parametre(cle, valeur)) {
        JournaliserUneFois("Jeu.ini: the setting " + std::string(cle) + " could not be written");
    }
}

// The qualifier is needed because this member hides the free function of the same name that turns
// the flag into text.
void ClsJeu::EcrireBooleen(std::string_view cle, bool valeur) { Ecrire(cle, ostra::EcrireBooleen(valeur)); }

void ClsJeu::Definir_FPS(int16_t valeur) {
    if (valeur < 1) {
        JournaliserUneFois("ClsJeu: a frame rate below 1 is refused");
        return;
    }
    fps_ = valeur;
    Ecrire("FPS", EcrireEntier(valeur));
}

// A refused value changes neither memory nor file. An accepted one also rescales Duree and
// Definir_Chrono for ticks already counted, since both divide by the current speed.
void ClsJeu::Definir_Vitesse(int16_t valeur) {
    if (valeur < 1) {
        JournaliserUneFois("ClsJeu: a game speed below 1 is refused");
        return;
    }
    vitesse_ = valeur;
    Ecrire("Vitesse", EcrireEntier(valeur));
}

void ClsJeu::Definir_AffichageRapide(bool valeur) {
    affichageRapide_ = valeur;
    EcrireBooleen("AffichageRapide", valeur);
}

void ClsJeu::Definir_AfficherFantomes(bool valeur) {
    afficherFantomes_ = valeur;
    EcrireBooleen("AfficherFantomes", valeur);
}

void ClsJeu::Definir_AfficherFantomesPNJ(bool valeur) {
    afficherFantomesPNJ_ = valeur;
    EcrireBooleen("AfficherFantomesPNJ", valeur);
}

void ClsJeu::Definir_AfficherProjectiles(bool valeur) {
    AfficherProjectiles = valeur;
    EcrireBooleen("AfficherProjectiles", valeur);
}

void ClsJeu::Definir_Mode2Joueurs(bool valeur) {
    mode2Joueurs_ = valeur;
    EcrireBooleen("Mode2Joueurs", valeur);
}

void ClsJeu::Definir_Mode2JoueursEcranSepares(bool valeur) {
    mode2JoueursEcranSepares_ = valeur;
    EcrireBooleen("Mode2JoueursEcranSepares", valeur);
}

// An index out of range gives 0, which a caller cannot tell from a rule set to 0. Negatives are
// rejected before the cast to size_t, which would make them huge.
int16_t ClsJeu::Definir_Regle(int16_t i) const {
    if (i < 0 || i >= static_cast<int16_t>(regles_.size())) return 0;
    return regles_[static_cast<size_t>(i)];
}

void ClsJeu::Definir_Regle(int16_t i, int16_t valeur) {
    if (i < 0 || i >= static_cast<int16_t>(regles_.size())) {
        JournaliserUneFois("ClsJeu: there is no rule " + std::to_string(i) + " (rules are 0 to 3)");
        return;
    }
    regles_[static_cast<size_t>(i)] = valeur;
    Ecrire("Regle" + std::to_string(i + 1), EcrireEntier(valeur));
}

bool ClsJeu::Definir_Victoire() const { return liens_->Victoire(0); }

void ClsJeu::Definir_Victoire(bool valeur) {
    // The old flag is read before it is overwritten, so the music starts only on the change from
    // false to true; setting true again or clearing the flag is silent.
    if (!liens_->Victoire(0) && valeur) liens_->JouerMusique(5);
    liens_->Victoire(0, valeur);
}

bool ClsJeu::Definir_Defaite() const { return liens_->Defaite(0); }

void ClsJeu::Definir_Defaite(bool valeur) {
    if (!liens_->Defaite(0) && valeur) liens_->JouerMusique(6);
    liens_->Defaite(0, valeur);
}

// The cast keeps the fraction: 25 ticks at speed 10 give 2.5, where integer division would give 2.
double ClsJeu::Duree() const { return static_cast<double>(liens_->DureePartie()) / vitesse_; }

void ClsJeu::Activer_Effet_Perso(int16_t type, int32_t perso) {
    // A negative type means no effect and returns before liens_ is used, so it does not throw even
    // on the fallback.
    if (type < 0) return;
    liens_->ActiverEffetPerso(type, perso);
}

// Whole seconds, rounded down: at speed 10, a Chrono of 95 gives "09s" and 754 gives 75 seconds,
// shown as "1:15s". Minutes are not folded into hours.
std::string ClsJeu::Definir_Chrono() const {
    const auto s = static_cast<int64_t>(std::floor(static_cast<double>(Chrono) / vitesse_));
    char tampon[32];
    if (s < 60) {
        std::snprintf(tampon, sizeof tampon, "%02lds", static_cast<long>(s));
    } else {
        std::snprintf(tampon, sizeof tampon, "%ld:%02lds", static_cast<long>(s / 60), static_cast<long>(s % 60));
    }
    return tampon;
}
