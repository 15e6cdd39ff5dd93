#pragma once
// The program's main window: a frame whose client area holds the start menu, the set-up screen and
// the tool windows, with the six menus of the game. Its caption shows the progress of start-up.
#include <cstdint>
#include <string>

#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/forms/Timer.h"

class ClsJeuPerso;

class MDIFrmMain : public ostra::forms::Form {
public:
    MDIFrmMain();

    // Skill view of the roster: 0 score, 1 level, 2 experience; order 0 none, 1 by name, 2 by score.
    int16_t AffichageCompetences = 0;
    int16_t TriCompetences = 0;
    // Texts read at load.
    std::string TitreEffacerMonde;
    std::string MessageEffacerMonde;
    std::string CheminFichierFAQ;

    // A menu entry by name (and index for arrays); throws when there is none.
    ostra::forms::Menu& Entree(const std::string& nom, int index = -1) const;
    // The six top menus.
    static const char* const kMenusPrincipaux[6];

    // The size rule: maximised on a screen of 11500 twips or less in height.
    static bool Maximiser(double hauteurEcranTwips);
    static constexpr double kLargeurNormale = 15469;
    static constexpr double kHauteurNormale = 11336;

    // Unloads the start menu (and the set-up screen), stops the music, hides the window and ends
    // the program. While a game starts or runs it only asks the game to end: the game goes through
    // its end steps (characters saved, statistics...), the set-up screen comes back, and then the
    // program ends (TimerQuitter).
    void Quitter();
    // While a quit waits for a game to end: keeps asking the game to end (a game still starting
    // clears its end flag), then quits once the game has stopped.
    ostra::forms::Timer& TimerQuitter;
    void TimerQuitter_Timer();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // What "Meilleur ..." entry `critere` (0 to 6) measures of a character: level, mean effective
    // skill value, bestiary total, maximum life, energy, magic, morale.
    static double Mesure_Meilleur(const ClsJeuPerso& perso, int critere);

private:
    void Lier();
    void MenuPartieMonde_Click(int Index);
    // The world menu on the set-up screen's world list: "Renommer", "Commentaires", "Supprimer", "Dossier".
    void MenuMonde_Action(const std::string& action);
    void MenuPersonnageCompetencesTri_Click(int Index);
    void MenuPersonnageCompetencesAffichage_Click(int Index);
    void MenuPersonnageCompetencesAfficherToutes_Click();
    void MenuOptionMusique_Click();
    void MenuAideManuel_Click();
    // Roster tab 1 (new character) or 2 (load characters) of the set-up screen, its handler run.
    void MenuPersonnage_Onglet(int onglet);
    void MenuPersonnageSelectionnerTous_Click();
    // Selects the one roster row whose character file has the largest positive measure.
    void MenuPersonnageSelectionMeilleur_Click(int critere);
    bool quitte_ = false;
};
