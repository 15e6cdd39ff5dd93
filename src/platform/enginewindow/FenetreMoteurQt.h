#pragma once
// The engine window on Qt Widgets: a top-level window FrmMoteur2D whose one child, Picture1, shows the
// back surface. Window mode: a fixed-size window whose drawing area is exactly the frame, shown 1:1,
// the pointer reported in its own pixels. Full screen: a borderless full-screen window, the frame
// scaled to fit with bars, the pointer reported as relative motion. The frame is converted once per
// present into a buffer kept from one frame to the next; nothing is allocated per frame.
// Needs a running QApplication; Ouvrir fails without one.
#include <memory>
#include <string>

#include "platform/enginewindow/FenetreMoteur.h"

class QWidget;

namespace ostra {

class FenetreMoteurQt : public FenetreMoteur {
public:
    FenetreMoteurQt();
    ~FenetreMoteurQt() override;
    FenetreMoteurQt(const FenetreMoteurQt&) = delete;
    FenetreMoteurQt& operator=(const FenetreMoteurQt&) = delete;

    bool Ouvrir(const ModeEcran& mode, std::string& erreur) override;
    void DefinirRecepteur(RecepteurFenetre* recepteur) override;
    void Presenter(const Surface& surface) override;
    void TraiterEvenements() override;
    void RestaurerAffichage() override;
    void Fermer() override;

    // For tests and tools: the top-level window and its drawing area (null before Ouvrir).
    QWidget* Fenetre() const;
    QWidget* Picture1() const;

    struct Interne;

private:
    std::unique_ptr<Interne> d_;
};

// The DirectInput scan code of a Qt key (Qt::Key value); `pave` when the key came from the numeric
// keypad. 0 when the key has none.
uint8_t CodeDepuisToucheQt(int toucheQt, bool pave);

}  // namespace ostra
