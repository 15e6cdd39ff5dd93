#pragma once
// The state report for scripts that play the program from outside (scripts/play-shots): when the
// environment variable OSTRAVANE_RAPPORT names a file, the program rewrites that file about four
// times a second with what is on the screen and where (platform/forms/RapportEcran.h) and the state
// of the game in progress (players, characters, houses, castles, interface windows and buttons, the
// network). A script waits on a line to appear rather than on time. Without the variable nothing is
// made.
#include <filesystem>
#include <memory>
#include <string>

namespace ostra::forms {
class RapportEcran;
}

class RapportEtat {
public:
    // The report named by OSTRAVANE_RAPPORT, or none.
    static std::unique_ptr<RapportEtat> DepuisEnvironnement();

    explicit RapportEtat(const std::filesystem::path& fichier);
    ~RapportEtat();
    RapportEtat(const RapportEtat&) = delete;
    RapportEtat& operator=(const RapportEtat&) = delete;

    // The game's part of the report as it stands now (after the forms' part):
    //   reseau connecte=0|1 serveur=0|1 client=0|1
    //   partie encours=E [fin=F joueurs=N images=I moteur=0|1 mode=M]   (moteur=1: the engine's picture is shown)
    //   moteur X Y L H surface=WxH           (the engine window's picture on the screen)
    //   persos total=N vivants=N / maisons debout=N construites=N / chateaux debout=N fiefs=N
    //   chateau F x=.. y=.. vie=.. / ressources visibles=N total=N
    //   joueur P perso=N x=.. y=.. ecran=X,Y vie=.. fief=.. ressources=.. argent=.. victoire=.. defaite=.. nom=..
    //   maison P vie=.. max=.. construit=.. enconstruction=.. type=.. x=.. y=.. ecran=X,Y
    //   gisement P type=R x=.. y=.. ecran=X,Y quantite=.. porte=.. nom=..
    //        (for each resource R, the deposit nearest to player P's character, and what it carries of R)
    //   recoltable P type=R x=.. y=.. ecran=X,Y vue=0|1 quantite=.. porte=.. max=.. nom=..
    //        (for each resource R the character carries less than its maximum of, the deposit to gather
    //        it from: the nearest in the middle of its view, vue=1, else the nearest anywhere, vue=0)
    //   emplacement P type=T x=.. y=.. largeur=.. hauteur=.. ecran=X,Y
    //        (for each building type T the character can pay for, up to three free places nearest to it
    //        in the middle of its view, by the build mode's rule; ecran: where to click in build mode)
    //   hud P fenetres=i,j|- objectifs=N confirmation=0|1 discussion=0|1
    //   bouton P construire|infos|menu|deplacement K X Y L H visible=.. actif=.. [type=.. abordable=..] texte=..
    // Positions "ecran" and rectangles are in screen pixels.
    static std::string Texte();

private:
    std::unique_ptr<ostra::forms::RapportEcran> ecran_;
};
