#pragma once
// Sound effects: one sound per visual-effect type, loaded at every game start from the sound file
// the rules give for that type, played once when an effect of that type starts. A sound still
// playing is not started again. Switched on or off in the settings file Sons.
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "config/ClsFicINI.h"
#include "platform/audio/SortieAudio.h"

class ClsPerSon {
public:
    // Reads Sons [Sons]: Jouer and Chemin. A Jouer value that is not a truth value ends the program.
    explicit ClsPerSon(ostra::SortieAudio& sortie = ostra::Audio());

    // Text placed between the program folder and an effect's sound name.
    std::string Chemin;

    // Sizes the sound table to `NombreEffets` entries and, when sounds are on, loads the sound of
    // every effect type i from `Effet_Son(i)`.
    void Init(int32_t NombreEffets, const std::function<std::string(int32_t)>& Effet_Son);
    // The same from the rules database (anything with NombreEffets and Effet_Son(i)).
    template <class P>
        requires requires(P& p, int32_t i) {
            { p.NombreEffets } -> std::convertible_to<int32_t>;
            { p.Effet_Son(i) } -> std::convertible_to<std::string>;
        }
    void Init(P& Parametres) {
        Init(static_cast<int32_t>(Parametres.NombreEffets),
             [&Parametres](int32_t i) { return std::string(Parametres.Effet_Son(i)); });
    }

    // Plays the sound of effect type i once, when it was loaded and is not playing already.
    void Lire(int32_t i);

    bool Definir_Jouer() const { return jouer_; }
    // Stores the value and writes Jouer ("1" or "0") to Sons.
    void Definir_Jouer(bool valeur);

    int32_t NombreSons() const { return static_cast<int32_t>(charges_.size()); }
    bool SonCharge(int32_t i) const;

private:
    bool Charger_Son(int32_t i, const std::string& chemin);
    void SelectionnerFichier();

    ostra::SortieAudio& sortie_;
    ClsFicINI ini_{ClsFicINI::Journal::Garder};
    bool jouer_ = false;
    std::vector<bool> charges_;
};
