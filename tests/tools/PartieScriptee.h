#pragma once
// A whole game played by a script through the program's own engine window, counted in ticks on a fake
// clock. One side (the player's team, or every other team, or the player's character alone) is given
// orders every few ticks, as a player's clicks give them, through the command queue: attack the
// nearest enemy castle still standing, else the nearest enemy character (the character alone attacks
// an enemy character near it before the castle). The AI plays everybody else. Once the game is won or lost, the
// banner is left up a few frames and written to a PNG; then the player quits as a player does:
// Escape, the quit box, Enter.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class FrmMoteur2D;

class PartieScriptee {
public:
    // Joueur: the player's team; Adversaire: every other team; Personnage: the player's character alone,
    // as a fighter plays it: an enemy character near it first (one that comes at it), else the castle.
    enum class Camp { Joueur, Adversaire, Personnage };
    struct Options {
        Camp camp = Camp::Joueur;
        // The game is ended (and reported without result) past this many ticks.
        int32_t ticksMax = 0;
        // The frame with the victory or defeat banner.
        std::filesystem::path banniere;
        // A frame of the game in progress, taken at tick `tickEnCours` (none when empty).
        std::filesystem::path enCours;
        int32_t tickEnCours = 0;
    };

    // `avancer` moves the program's fake clock by some seconds.
    PartieScriptee(Options options, std::function<void(float)> avancer);

    // Hooks the next game started (the program's engine runs it).
    void Armer();
    // "partie_scriptee: issue=victoire tick=… musique=5 banniere=1 quitter=1 fiche=modifiee
    //  encours=0" once the game is over.
    const std::string& Resume() const { return resume_; }
    bool Jouee() const { return jouee_; }

private:
    struct Suivi;
    void Image(FrmMoteur2D& moteur, int64_t image);
    void Donner_Ordres();
    void Ecrire_Resume();

    Options options_;
    std::function<void(float)> avancer_;
    std::shared_ptr<Suivi> suivi_;
    std::string resume_;
    bool jouee_ = false;
};
