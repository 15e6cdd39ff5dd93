#pragma once
// The terrain grid: the cell size, the map size in cells, the terrain and world types of the terrain
// settings file, and per cell its terrain type (category) and autotile appearance. Every part asks it
// what lies under a map point: whether a house may stand there, how fast one walks there, whether the
// ground gives a temporary effect, how far a character sprite is shifted.
//
// A point belongs to the cell whose top-left corner is nearest (halves to even). The cell index is
// row × Largeur + column, so a column equal to Largeur is the first cell of the next row. For the
// queries, the first cell (index 0) and the last cell of the arrays count as outside the map.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Reserve.h"

class ClsFicINI;
class ClsJeuPerso;
class ClsJeuParam;

class ClsJeuMonde {
public:
    struct ParametresTerrain {
        std::string Nom;
        int16_t Effet = -1;  // object type of the ground's temporary effect, −1 none
        float CoefVitesse = 0;
        bool Animation = false;
        bool Inconstructible = false;
        int16_t ImgPersoDecalageX = 0;
        int16_t ImgPersoDecalageY = 0;
    };
    struct ParametresMonde {
        std::string Nom;
        float Relief = 0;
        std::vector<int16_t> SurfaceTerrain;  // one per terrain type
        int16_t Route = 0;
    };

    // Reads the terrain settings file (the language folder's "Terrain") through the main settings
    // reader, which it keeps for the option setters. A cell size below 1, a negative number of types
    // or a missing terrain type section ends the program with a message naming the file and the key.
    ClsJeuMonde(ClsFicINI& fichierIni, std::string cheminFichier);
    // Once the objects are known: a terrain whose effect names no object ends the program with the
    // terrain file's message naming its section and the key.
    void Verifier_Effets(const ClsJeuParam& Parametres) const;

    int16_t LargeurCase = 0;
    int16_t HauteurCase = 0;
    bool TerrainOptimise = false;
    bool TerrainOptimiseDepart = false;
    bool TerrainAnime = false;
    int16_t NombreEtapesAnimation = 0;
    int16_t NombreTypesMondes = 0;
    int16_t TypeTerrain = 0;
    int32_t Largeur = 0;
    int32_t Hauteur = 0;
    int32_t Diagonale = 0;

    int32_t TerrainIndice(int32_t X, int32_t Y) const;
    bool Constructible(int32_t X, int32_t Y, int16_t l, int16_t H) const;
    // Speed factor of the ground under the point (1 outside); ground with an effect gives it to the
    // character unless the character resists it.
    float CoefVitesse(ClsJeuPerso& Perso, int32_t X, int32_t Y) const;
    float CoefVitesseSimple(int32_t X, int32_t Y) const;
    // Asks the processor to fetch the cell under the point ahead of its use (no effect otherwise).
    void Precharger_Case(int32_t X, int32_t Y) const;
    int16_t ImgDecalageX(int32_t X, int32_t Y) const;
    int16_t ImgDecalageY(int32_t X, int32_t Y) const;

    // Cell values; an index outside the arrays reads 0. The setters grow both arrays to reach Index.
    int16_t Param_TerrainCategorie(int32_t Index) const;
    void Param_TerrainCategorie(int32_t Index, int16_t Valeur);
    int16_t Param_TerrainApparence(int32_t Index) const;
    void Param_TerrainApparence(int32_t Index, int16_t Valeur);
    bool Param_TerrainAnimation(int32_t Index) const;

    int32_t NombreCases() const { return static_cast<int32_t>(apparences_.size()); }
    // Resizes both cell arrays to 0..Valeur, keeping their content.
    void NombreCases(int32_t Valeur);

    std::string Param_MondeNom(int16_t Index) const;
    void Calculer_Diagonale() { Diagonale = Longueur_Diagonale(); }
    int32_t Longueur_Diagonale() const;

    // The saved pre-rendering option (not the state of the running game); the setter writes it back.
    bool Definir_TerrainOptimise() const { return TerrainOptimiseDepart; }
    void Definir_TerrainOptimise(bool Valeur);
    bool Definir_TerrainAnime() const { return TerrainAnime; }
    void Definir_TerrainAnime(bool Valeur);
    // Options: after a language change the terrain settings are written into the new language's file.
    void Changer_Fichier(std::string cheminFichier) { fichier_ = std::move(cheminFichier); }

    int16_t NombreTypesTerrains() const { return static_cast<int16_t>(typesTerrains_.size() - 1); }
    const ParametresTerrain& TypeTerrainParam(int16_t t) const;
    const ParametresMonde& TypeMondeParam(int16_t k) const;

    // ---- The ground of a new map.
    // Fills the grid (Largeur and Hauteur set) from world type TypeMonde (0-based): random seeds, then
    // the growth passes of each terrain type, then the autotiling. Growth only takes empty cells
    // (type 0); the progress goes to the game state's loading screen.
    void Generer_Monde(int16_t TypeMonde);
    // Gives every filled cell the autotile appearance of its four neighbours; a filled cell with no
    // filled neighbour becomes empty. Then the diagonal.
    void Reformer_Terrain();
    // Paints the road of the world type on a ring from castle to castle (0 → 1 → … → 0) walked by a
    // temporary character, and on each castle's ground; then autotiles.
    void Contruire_Routes2();

    // The largest cell array the setters grow to (a bad index never asks for gigabytes).
    static constexpr int32_t kMaxCases = 1 << 24;

private:
    // The terrain type of cell i, 0 outside the arrays.
    int32_t Lire_Categorie(int64_t i) const {
        return i < 0 || static_cast<size_t>(i) >= categories_.size() ? 0 : categories_[static_cast<size_t>(i)];
    }
    void Peindre_Route(int32_t X, int32_t Y, int16_t route);

    // The terrain type of the cell under the point, or null when the cell counts as outside.
    const ParametresTerrain* TerrainSous(int32_t X, int32_t Y) const;
    void EcrireOption(const char* cle, bool valeur);

    // Never null. A pointer rather than a reference, so that a world can be assigned another's settings
    // and cells (the assignment keeps the storage of its own cell arrays when it is big enough).
    ClsFicINI* ini_;
    std::string fichier_;
    std::vector<ParametresTerrain> typesTerrains_;
    std::vector<ParametresMonde> typesMondes_;
    // Per cell: whatever the setters take fits in 16 bits, and half the bytes keep more of the cells
    // under the characters in the processor's cache while they walk.
    std::vector<int16_t, ostra::AllocateurGrand<int16_t>> apparences_;
    std::vector<int16_t, ostra::AllocateurGrand<int16_t>> categories_;
};
