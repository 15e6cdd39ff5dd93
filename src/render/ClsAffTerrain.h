#pragma once
// The ground of the world: one tile sheet whose column is a cell's appearance and whose row is its
// terrain type (an animated type takes one more row per animation step). A view is drawn cell by
// cell, or, when the terrain was pre-rendered at the start of the game, from chunks of the whole map
// of at most 512 × 512 pixels, one set per animation step. The pre-rendering notes the cells as they
// are then and lays out the chunks; each chunk is drawn from those cells the first time a view shows
// it (a whole 256 × 256 map of four steps is half a gigabyte that a game mostly never looks at, and
// filling it made most of a new world's start). The part of a view beyond the map is cleared to
// black, so that nothing of the previous frame stays there.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Surface.h"

class ClsJeuMonde;
class ClsJeuParam;

class ClsAffTerrain {
public:
    // Cell size in pixels; the engine sets them to the world's cell size after Charger.
    int32_t Largeur = 0;
    int32_t Hauteur = 0;

    // Loads program folder + "\Images\terrains\" + TerrainZone + ".bmp"; a missing sheet ends the program
    // with "Texture du terrain <zone> introuvable. Abandon.".
    void Charger(const std::string& TerrainZone);
    // One colour-keyed cell of the sheet at (X, Y), not clipped.
    void Afficher(int32_t X, int32_t Y, int32_t ApparenceTerrain, int32_t TypeTerrain, ostra::Surface& SurfBack);
    // One logic tick of the animation: the step moves every (game speed + 1) ticks, up to the last step
    // and back down to 0.
    void Animation_Suivante();

    // Told how far the pre-rendering is (chunk i of the last index); answers false to give it up.
    using Progression = std::function<bool(int32_t i, int32_t dernier)>;
    // Pre-renders the whole map into chunks (drawn when first shown, from the cells as they are now)
    // and sets the world's TerrainOptimise. Given up: no chunk is kept and TerrainOptimise is false,
    // so the game draws cell by cell.
    void Modeliser_Carte(ClsJeuMonde& Monde, const Progression& progression = {});
    // The loading screen's text while chunk i of the last index is made: loading label 7, the share
    // done in percent with at least two digits, a space, the percent label and loading label 8.
    static std::string TexteModelisation(int32_t i, int32_t dernier, const ClsJeuParam& Parametres);
    // Draws a view from the chunks. (PositionX, PositionY): the view's top-left corner on the back
    // surface; (DecalageX, DecalageY): its scroll in map pixels; EcranWidth × EcranHeight: its size.
    // The view globals LargeurVue and HauteurVue hold the right and bottom edges that may be drawn.
    // With fondAEffacer, the back surface has not been cleared for this frame yet: the pixels left are
    // those of a clear to 0 followed by the view, but the chunks' own rectangles are copied whole
    // instead of cleared and then drawn with the colour key (the same pixels: the key skips 0 only).
    void AfficheVeryFast(int32_t PositionX, int32_t PositionY, int32_t DecalageX, int32_t DecalageY,
                         int32_t EcranWidth, int32_t EcranHeight, ostra::Surface& SurfBack, bool fondAEffacer = false);
    // Draws a view cell by cell; same arguments.
    void AfficheFast(int32_t PositionX, int32_t PositionY, int32_t DecalageX, int32_t DecalageY, int32_t EcranWidth,
                     int32_t EcranHeight, ostra::Surface& SurfBack);

    int16_t EtapeAnimation() const { return etape_; }
    int32_t LargeurMorceau() const { return largeurMorceau_; }
    int32_t HauteurMorceau() const { return hauteurMorceau_; }
    // Number of chunk places (columns + 1) × (rows + 1) × steps; 0 before the pre-rendering.
    int32_t NombreMorceaux() const { return static_cast<int32_t>(morceaux_.size()); }
    // Number of chunks drawn so far (a chunk shared by the steps counts once per place).
    int32_t MorceauxDessines() const;
    const ostra::Surface* Feuille() const { return feuille_ ? feuille_.get() : nullptr; }

private:
    // Clears the whole surface but the given rectangles (disjoint, inside the surface).
    static void EffacerHorsZones(const std::vector<ostra::Rect>& zones, ostra::Surface& SurfBack);
    // Clears what lies beyond the map in the view (map of mapL × mapH pixels).
    void EffacerHorsCarte(int32_t PositionX, int32_t PositionY, int32_t DecalageX, int32_t DecalageY,
                          int64_t mapL, int64_t mapH, ostra::Surface& SurfBack) const;

    std::unique_ptr<ostra::Surface> feuille_;
    int16_t etape_ = 0;
    bool descend_ = false;
    int16_t compteur_ = 0;

    int32_t largeurMorceau_ = 0;
    int32_t hauteurMorceau_ = 0;
    int32_t colonnesMorceaux_ = 0;  // nc + 1
    int32_t lignesMorceaux_ = 0;    // nr + 1
    // The chunk of place `index`, drawn now if it was not yet; nullptr for a place wholly outside the map.
    const ostra::Surface* Morceau(int64_t index);

    // A chunk without a surface is not drawn yet, or lies wholly outside the map and draws nothing;
    // the steps after the first share the first step's chunks when no cell of the map is animated.
    std::vector<std::shared_ptr<ostra::Surface>> morceaux_;
    // The map's cells as the pre-rendering found them, which the chunks are drawn from.
    struct CaseModelee {
        int16_t categorie = 0;
        int16_t apparence = 0;
        bool anime = false;
    };
    std::vector<CaseModelee> cases_;
    int32_t colonnesCarte_ = 0, lignesCarte_ = 0;  // the map's size in cells
    bool carteAnimee_ = false;                      // some cell of the map is animated
};
