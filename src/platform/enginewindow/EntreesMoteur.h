#pragma once
// The input state the game's keyboard and mouse devices read, fed by the engine window's events: a
// 256-entry key state in DirectInput scan codes, the three mouse buttons, the pointer position in
// window mode, and the relative motion and wheel gathered since the mouse was last read. The game
// reads it when it chooses (once per frame), as it polled its input devices.
#include <array>
#include <cstdint>

#include "platform/enginewindow/FenetreMoteur.h"

namespace ostra {

struct EtatSouris {
    int32_t DX = 0;
    int32_t DY = 0;
    int32_t DZ = 0;
    std::array<uint8_t, 4> Boutons{};  // 0 left, 1 right, 2 middle; 0x80 when down
};

class EntreesMoteur : public RecepteurFenetre {
public:
    static constexpr uint8_t Enfoncee = 0x80;

    void Touche(uint8_t code, bool enfoncee) override;
    void ToutesTouchesRelachees() override;
    void BoutonSouris(int bouton, bool enfonce) override;
    void PositionSouris(int32_t x, int32_t y) override;
    void MouvementSouris(int32_t dx, int32_t dy) override;
    void Roulette(int32_t dz) override;
    void DemandeFermeture() override;

    // Keys: byte not 0 while down.
    const std::array<uint8_t, 256>& EtatClavier() const { return clavier_; }
    // The motion and wheel since the last read (then forgotten) and the buttons as they are.
    EtatSouris LireSouris();
    bool BoutonEnfonce(int bouton) const;
    int32_t PositionX() const { return x_; }
    int32_t PositionY() const { return y_; }

    // A close request waiting; reading it forgets it.
    bool PrendreDemandeFermeture();

    // Everything up, no motion, no request (a new game).
    void Reinitialiser();

private:
    std::array<uint8_t, 256> clavier_{};
    std::array<uint8_t, 4> boutons_{};
    int64_t dx_ = 0, dy_ = 0, dz_ = 0;
    int32_t x_ = 0, y_ = 0;
    bool fermeture_ = false;
};

}  // namespace ostra
