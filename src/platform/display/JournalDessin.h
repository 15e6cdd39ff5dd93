#pragma once
// The drawing journal of a surface: with one attached, every blit, colour fill, primitive and text drawn
// on the surface is noted in order, with what a test needs to check it by value rather than by pixel:
// the source sheet (its name) and cell, the place, the colour key, what DirectDraw answered, and the
// drawing state at the call (colours, styles, width, font). A journal may also keep the pixels
// untouched (Dessiner false): texts are then noted without a running GUI application.
//
//     ostra::SurfaceEnregistreuse ecran(1024, 768);
//     sprite.Afficher(10, 20, ecran, true, false, 0, 0, 0.5f);
//     EXPECT_EQ(ecran.Journal.Blits("Decors\\Ressources").size(), 1u);
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/Surface.h"

namespace ostra {

// Melange: a sprite blended pixel by pixel over the surface (ghosts), noted by the sprite that draws it.
enum class GenreTrace { BltFast, Blt, RemplissageCouleur, Boite, BoiteArrondie, Ellipse, Cercle, Ligne, Texte, Melange };

// The drawing state of a surface at one call.
struct EtatTrace {
    uint32_t CouleurTrait = 0;
    uint32_t CouleurRemplissage = 0;
    int32_t StyleRemplissage = 0;
    int32_t StyleTrait = 0;
    int32_t LargeurTrait = 1;
    Police Fonte;
    friend bool operator==(const EtatTrace&, const EtatTrace&) = default;
};

struct Trace {
    GenreTrace Genre = GenreTrace::BltFast;
    // Blits: the name of the source surface (a sheet's image name), and the source rectangle as given.
    std::string Feuille;
    Rect Source;
    // The source surface itself, to replay the blit; valid only while that surface lives.
    const Surface* Origine = nullptr;
    // BltFast: the place (X, Y), and as Destination the rectangle covered. Blt and colour fill: the
    // destination rectangle. Boxes, ellipses, lines: (x1, y1, x2, y2) as given. Circle: centre in X, Y and
    // the radius in Rayon. Text: its place in X, Y.
    int32_t X = 0;
    int32_t Y = 0;
    Rect Destination;
    int32_t Rayon = 0;
    bool CleSource = false;
    uint16_t Valeur = 0;  // colour fill: the pixel value
    float Opacite = 0;    // blend: the sprite's share of each pixel
    ResultatBlit Resultat = ResultatBlit::Ok;
    std::string Texte;
    EtatTrace Etat;

    // The source cell's size.
    int32_t LargeurSource() const { return Source.Right - Source.Left; }
    int32_t HauteurSource() const { return Source.Bottom - Source.Top; }
};

class JournalDessin {
public:
    // False: the calls are noted, the pixels are left as they are.
    bool Dessiner = true;
    std::vector<Trace> Traces;

    void Effacer() { Traces.clear(); }
    // The blits (BltFast and Blt) from the sheet of that name, or from every sheet for an empty name.
    std::vector<Trace> Blits(const std::string& feuille = {}) const;
    // The blits that DirectDraw took (not refused).
    std::vector<Trace> BlitsFaits(const std::string& feuille = {}) const;
    std::vector<Trace> DeGenre(GenreTrace genre) const;
    std::vector<Trace> Textes() const { return DeGenre(GenreTrace::Texte); }
};

// A surface with its own journal attached (not copyable: the journal belongs to it).
class SurfaceEnregistreuse : public Surface {
public:
    SurfaceEnregistreuse(int32_t largeur, int32_t hauteur, bool dessiner = true) : Surface(largeur, hauteur) {
        Journal.Dessiner = dessiner;
        Enregistrer(&Journal);
    }
    SurfaceEnregistreuse(const SurfaceEnregistreuse&) = delete;
    SurfaceEnregistreuse& operator=(const SurfaceEnregistreuse&) = delete;

    JournalDessin Journal;
};

}  // namespace ostra
