#pragma once
// The input the game's keyboard and mouse devices read, fed by the engine window's events.
//
// Two views of it. The window's state follows every event as it comes: a 256-entry key state in
// DirectInput scan codes, the three mouse buttons, the pointer position in window mode, and the
// relative motion and wheel gathered since the mouse was last read.
//
// The frame's state is what the devices read, once per frame: the events are kept in the order the
// window gave them and each frame takes the next ones (ImageSuivante), at most one press or release
// of a key or button per frame, so that a press and its release that came between two frames are
// seen on two frames (a click is a click, a tapped key a key), and two clicks make two. Ctrl, Shift
// and Alt may change once each before that press or release, in the same frame, so that a key or a
// click keeps the modifiers it was made with; the pointer moves up to the press or release and not
// beyond, so that a click lands where it was made. What follows waits for the next frame.
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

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
    // Events kept for the frames at most; beyond, the oldest is taken into the frame's state at once
    // (a game that stopped reading must not grow without end).
    static constexpr size_t MaxEnAttente = 4096;

    void Touche(uint8_t code, bool enfoncee) override;
    void Texte(uint8_t code, const std::string& texte) override;
    void ToutesTouchesRelachees() override;
    void BoutonSouris(int bouton, bool enfonce) override;
    void PositionSouris(int32_t x, int32_t y) override;
    void MouvementSouris(int32_t dx, int32_t dy) override;
    void Roulette(int32_t dz) override;
    void DemandeFermeture() override;

    // ---- The window's state.
    // Keys: byte not 0 while down.
    const std::array<uint8_t, 256>& EtatClavier() const { return clavier_; }
    // The motion and wheel since the last read (then forgotten) and the buttons as they are.
    EtatSouris LireSouris();
    bool BoutonEnfonce(int bouton) const;
    int32_t PositionX() const { return x_; }
    int32_t PositionY() const { return y_; }

    // ---- The frame's state.
    // Takes the next frame's events into the frame's state (see above).
    void ImageSuivante();
    // Events not yet taken by a frame.
    size_t EnAttente() const { return file_.size(); }
    // Counts the frames taken (a reader tells a new frame from the one it read last).
    uint64_t NumeroImage() const { return numeroImage_; }
    const std::array<uint8_t, 256>& ClavierImage() const { return image_.clavier; }
    bool BoutonImage(int bouton) const;
    int32_t XImage() const { return image_.x; }
    int32_t YImage() const { return image_.y; }
    // The frame's motion and wheel (then forgotten: a second read in the frame gets none) and its buttons.
    EtatSouris LireSourisImage();
    // The key (not Ctrl, Shift or Alt) pressed in the last frame taken, or 0.
    uint8_t ToucheEnfonceeImage() const { return image_.enfoncee; }
    // The text the last press of a key typed, as the window gave it; none when the window gave no
    // text with it (a window that knows only keys).
    const std::optional<std::string>& TexteTouche(uint8_t code) const { return image_.textes[code]; }

    // A close request waiting; reading it forgets it.
    bool PrendreDemandeFermeture();

    // Everything up, no motion, nothing waiting, no request (a new game).
    void Reinitialiser();

    // Ctrl, Shift and Alt, left and right.
    static bool Modificateur(uint8_t code);

private:
    struct Evenement {
        enum class Genre : uint8_t { Touche, Bouton, Position, Mouvement, Roulette } genre;
        bool enfonce = false;
        int32_t a = 0, b = 0;
        std::optional<std::string> texte;
    };
    struct Image {
        std::array<uint8_t, 256> clavier{};
        std::array<uint8_t, 4> boutons{};
        int32_t x = 0, y = 0;
        int64_t dx = 0, dy = 0, dz = 0;
        uint8_t enfoncee = 0;
        std::array<std::optional<std::string>, 256> textes{};
    };
    void Ajouter(Evenement e);
    void Appliquer(const Evenement& e);

    std::array<uint8_t, 256> clavier_{};
    std::array<uint8_t, 4> boutons_{};
    int64_t dx_ = 0, dy_ = 0, dz_ = 0;
    int32_t x_ = 0, y_ = 0;
    bool fermeture_ = false;

    std::deque<Evenement> file_;
    Image image_;
    uint64_t numeroImage_ = 0;
};

}  // namespace ostra
