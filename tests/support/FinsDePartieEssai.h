#pragma once
// The engine's side of the victory and defeat flags that the rules and the scripts set, for a game
// without the engine window: plugged into the game while it lives.
#include <cstddef>
#include <cstdint>

#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"

namespace essai {

class FinsDePartie : public ClsJeu::Liens {
public:
    explicit FinsDePartie(EtatJeu& e) : e_(e) { e_.Jeu->Brancher(*this); }
    ~FinsDePartie() override {
        static ClsJeu::Liens aucun;
        e_.Jeu->Brancher(aucun);
    }
    FinsDePartie(const FinsDePartie&) = delete;
    FinsDePartie& operator=(const FinsDePartie&) = delete;
    bool Victoire(int16_t j) const override { return e_.VictoiresJoueurs.at(static_cast<size_t>(j)); }
    void Victoire(int16_t j, bool v) override { e_.VictoiresJoueurs.at(static_cast<size_t>(j)) = v; }
    bool Defaite(int16_t j) const override { return e_.DefaitesJoueurs.at(static_cast<size_t>(j)); }
    void Defaite(int16_t j, bool v) override { e_.DefaitesJoueurs.at(static_cast<size_t>(j)) = v; }
    void JouerMusique(int16_t) override {}
    void ActiverEffetPerso(int16_t, int32_t) override {}

private:
    EtatJeu& e_;
};

}  // namespace essai
