#pragma once
// What start-up asks of the windows: the main window and the start menu (and, once it exists, the
// set-up screen). The program gives the forms; tests give a recorder.
#include <memory>
#include <string>

#include "platform/audio/SortieAudio.h"
#include "platform/display/Surface.h"
#include "platform/enginewindow/FenetreMoteurSansEcran.h"

// The three fonts of the floating numbers, as the start menu's hidden labels describe them.
struct PolicesNombres {
    ostra::Police Degats;
    ostra::Police Critique;
    ostra::Police Normale;
};

class FenetresDemarrage {
public:
    virtual ~FenetresDemarrage() = default;
    // Loads and shows the main window, then the start menu (title picture only, choices hidden).
    virtual void AfficherFenetres() = 0;
    virtual void DefinirTitre(const std::string& titre) = 0;
    virtual void DefinirSablier(bool sablier) = 0;
    // Lets pending window events run once.
    virtual void TraiterEvenements() = 0;
    virtual PolicesNombres Polices() const = 0;
    // Loads the set-up screen without showing it.
    virtual void ChargerEcranPreparation() = 0;
    // Enables the main window's six top menus.
    virtual void ActiverMenus() = 0;
    // Turns the start menu into the menu of eight choices.
    virtual void RafraichirMenuDepart() = 0;
    // The sound device every sound and music object plays through: the program's is the machine's
    // (installed here, before the first of them is made); by default (tests' recorders, tools) the
    // recording device in use stays.
    virtual void OuvrirSortieAudio() {}
    // The engine window games are played in, the display's root (its screen surface, its mouse and
    // keyboard): the program's shows on the screen; by default (tests' recorders) a headless one.
    virtual std::unique_ptr<ostra::FenetreMoteur> CreerFenetreMoteur() {
        return std::make_unique<ostra::FenetreMoteurSansEcran>();
    }
};
