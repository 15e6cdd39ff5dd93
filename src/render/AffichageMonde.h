#pragma once
// The display of the world's static things and the order of a view's drawing passes. It holds the
// sprite sets made once at start-up and loaded at each game start (houses, castles, deposits,
// treasures, decors, effects), the day clock, and the terrain of the current game; the floating
// numbers live in the game state (Etat().AffDegats), where the game model adds to them.
//
// A view is drawn in this order: terrain; deposits, buildings, decors, treasures; the split-screen
// divider; each local player's marker, selection and progress bars; characters; visual effects; the
// day-clock overlay; floating numbers; speech texts; the message log and the interface. The passes
// owned elsewhere come in as hooks.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/display/Surface.h"
#include "render/ClsAffBatiment.h"
#include "render/ClsAffDecors.h"
#include "render/ClsAffEffet.h"
#include "render/ClsAffRessources.h"
#include "render/ClsAffTemps.h"
#include "render/ClsAffTerrain.h"
#include "render/ClsAffTresors.h"

class ClsAffApparence;
class ClsAffDegats;
class ClsAffPerso;
class ClsJeuParam;
class ClsJeuMonde;

class AffichageMonde {
public:
    // Made at start-up: reads the day clock's settings.
    AffichageMonde();

    ClsAffBatiment AffMaisons;
    ClsAffBatiment AffChateaux;
    ClsAffRessources AffRessources;
    ClsAffTresors AffTresors;
    ClsAffDecors AffDecors;
    ClsAffEffet AffEffets;
    std::unique_ptr<ClsAffTemps> AffTemps;
    // The terrain of the current game; none between games.
    std::unique_ptr<ClsAffTerrain> AffTerrain;
    // The character catalogues, owned by start-up (none: characters are not drawn).
    ClsAffPerso* AffPerso = nullptr;
    ClsAffApparence* AffApparence = nullptr;

    // The floating numbers of the game state, when the display's own are plugged in there.
    static ClsAffDegats* AffDegats();

    // A new game is built: the floating numbers are emptied and the day clock starts at its first hour
    // (a saved world may set the hour afterwards).
    void Nouvelle_Partie();
    // Game start, the loading screen's 60 % step: the character sheets and appearance layers, then the
    // object types' appearance indices.
    void Charger_Persos(ClsJeuParam& Parametres);
    // Game start, the loading screen's 75 % step: the terrain "Plaine" with the world's cell size,
    // pre-rendered when the world asks for it, then the castles.
    void Charger_Terrain(ClsJeuMonde& Monde, const ClsJeuParam& Parametres,
                         const ClsAffTerrain::Progression& progression = {});
    // Game start, the 85 % step: houses, deposits, effects, treasures, decors and the day clock.
    void Charger_Graphismes(const ClsJeuParam& Parametres);
    // Game end: the terrain and its chunks go.
    void Liberer_Terrain() { AffTerrain.reset(); }

    // The terrain of a view whose top-left corner is at (PositionX, 0) of the back surface, scrolled by
    // (DX, DY): from the chunks when the world's terrain is pre-rendered, else cell by cell. With
    // fondAEffacer, the whole back surface is cleared to 0 first (the chunks skip what they cover).
    void Afficher_Terrain(int32_t PositionX, int32_t DX, int32_t DY, int32_t Largeur, int32_t Hauteur,
                          ostra::Surface& SurfBack, bool fondAEffacer = false);
    // The four passes of the static things, for a view scrolled by (DX, DY) map pixels. No culling:
    // the sprite routine's clipping alone drops what lies outside the view.
    void Afficher_Ressources(int32_t DX, int32_t DY, ostra::Surface& SurfBack);
    void Afficher_Batiments(int32_t DX, int32_t DY, ostra::Surface& SurfBack);
    void Afficher_Decors(int32_t DX, int32_t DY, ostra::Surface& SurfBack);
    void Afficher_Tresors(int32_t DX, int32_t DY, ostra::Surface& SurfBack);

    // Every character, highest index first (so lower indexes, the players' among them, end on top):
    // not those inside a building, never dead soldiers, summons or projectiles; the dead only as
    // translucent ghosts when a ghost setting shows them (own characters of the view's players, or
    // those of the handled player's fief). A living character shows its life gauge when life, attack
    // or defence is short or its attack recharges, and then an attack (or recharge) and a defence gauge.
    // SecondJoueur −1 stands for NoJoueur.
    void Afficher_Persos(int32_t DX, int32_t DY, int16_t NoJoueur, int16_t SecondJoueur, ostra::Surface& SurfBack);

    // The running effects of every house, every character and the world's list, for a view scrolled by
    // (DX, DY). Starting an effect (a house on fire) is the tick's business, not the drawing's.
    void Afficher_Effets(int32_t DX, int32_t DY, ostra::Surface& SurfBack);

    // One logic tick of what this display keeps: the terrain animation, then the floating numbers, then
    // the day clock.
    void Actualiser();

    // The passes of a view that other parts of the game draw; an empty hook draws nothing.
    struct Passes {
        std::function<void()> Separation;           // second view of a split screen only
        std::function<void()> MarqueursSelection;   // per local player: marker, selection, progress bars
        std::function<void()> Persos;
        std::function<void()> Effets;
        std::function<void()> Commentaires;
        std::function<void()> MessagesInterface;    // message log, then the interface and its windows
    };
    // Draws one view scrolled by (DX, DY) with the view globals as the engine set them. LargeurTerrain,
    // when above 0, is the right edge the terrain may reach (the whole screen's width while the second
    // view of a split screen draws its terrain).
    void Afficher_Vue(int32_t DX, int32_t DY, ostra::Surface& SurfBack, const Passes& passes = {},
                      int32_t LargeurTerrain = 0);
};
