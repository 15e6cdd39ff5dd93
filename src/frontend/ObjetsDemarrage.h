#pragma once
// The long-lived objects that start-up creates beside the game state: the sound and music objects,
// the display objects, the engine window with its devices, player 0's interface and the key bindings.
// Reached through Objets().
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frontend/FenetresDemarrage.h"

class ClsPerSon;
class ClsPerMusique;
class ClsAffPerso;
class ClsAffApparence;
class ClsIntMessage;
class ClsPerEcran;
class ClsPerSouris;
class ClsPerClavier;
class FrmMoteur2D;
class ServicesPartie;
namespace ostra {
class FenetreMoteur;
}
class AffichageMonde;
class ClsAffSouris;
class ClsInterface;
class ClsIntTouches;

struct ObjetsDemarrage {
    ObjetsDemarrage();
    ~ObjetsDemarrage();

    std::unique_ptr<ClsPerSon> Son;
    std::unique_ptr<ClsPerMusique> Musique;
    std::unique_ptr<ClsAffPerso> AffPerso;
    std::unique_ptr<ClsAffApparence> AffApparence;
    std::unique_ptr<ClsIntMessage> IntMessage;
    // The mouse cursors' sheet (its settings read here, the sheet loaded at each game start).
    std::unique_ptr<ClsAffSouris> AffSouris;
    // The fonts handed to the floating numbers (the damage texts' display object).
    PolicesNombres PolicesAffDegats;
    // The engine window (made at start-up, step 4) with its screen, mouse and keyboard (step 5); the
    // game run in it and what it asks of the rest of the game (made at the first game).
    std::unique_ptr<ostra::FenetreMoteur> FenetreMoteur;
    std::unique_ptr<ClsPerEcran> Ecran;
    std::unique_ptr<ClsPerSouris> Souris;
    std::unique_ptr<ClsPerClavier> Clavier;
    std::unique_ptr<ServicesPartie> ServicesJeu;
    std::unique_ptr<FrmMoteur2D> Moteur;
    // The world's display: houses, castles, deposits, effects, treasures, decors, the day clock and the
    // terrain of the current game (the floating numbers are the game state's AffDegats).
    std::unique_ptr<AffichageMonde> AffMonde;
    // The head-up display of local player 0 as start-up makes it (its layout file read, its buttons not
    // built): the options dialog reads and writes its display switches until a game makes its own.
    std::unique_ptr<ClsInterface> InterfaceJoueur0;
    std::unique_ptr<ClsIntTouches> Touches;
    // The 21 loading captions (0 to 20), kept for the duration of start-up.
    std::vector<std::string> LegendesChargement;
    std::string TitreBase;
};

// The program's start-up objects.
ObjetsDemarrage& Objets();
// Replaces them (tests start from fresh ones; the program empties them before it ends, while the
// devices they use still exist) and returns the previous ones.
std::unique_ptr<ObjetsDemarrage> InstallerObjets(std::unique_ptr<ObjetsDemarrage> objets);
