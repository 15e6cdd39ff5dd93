#pragma once
// Drawing helpers of the picture generator. Pictures are painted with Qt's painter into 32-bit images
// with an alpha channel, then turned into the game's bitmaps: a pixel that is less than half covered
// becomes pure black (transparent for the game), every other pixel keeps its colour and is lifted off
// black when the display's 16-bit form would make it 0. Everything here is deterministic.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <string>
#include <vector>

#include "datagen/Generateurs.h"

namespace datagen {

// A transparent 32-bit picture.
QImage Toile(int largeur, int hauteur);

// A painter with antialiasing, as every drawing here wants it.
class Pinceau : public QPainter {
public:
    explicit Pinceau(QImage& image);
};

// The game's bitmap of a picture (24 bits, through the project's writer).
std::string EnBitmap(const QImage& image);
// The 16-bit value a picture's pixel gets once loaded by the game: 0 for a transparent pixel.
uint16_t Pixel565(QRgb premultiplie);

// Appends a picture to the files of a kind; `chemin` is below the program folder, with '/'.
void Ajouter(std::vector<FichierGenere>& fichiers, const std::string& chemin, const QImage& image);

// Lighter (facteur > 1) or darker (< 1) shade of a colour, alpha kept.
QColor Nuance(const QColor& couleur, double facteur);
// Mix of two colours, t = 0 gives a, t = 1 gives b.
QColor Melange(const QColor& a, const QColor& b, double t);

// Fills a shape lit from the upper left: a gradient from a light to a dark shade of the colour, and a
// dark outline of the given width (0 for none).
void Modeler(QPainter& p, const QPainterPath& forme, const QColor& couleur, double contour = 1.0);
void ModelerEllipse(QPainter& p, const QRectF& r, const QColor& couleur, double contour = 1.0);
void ModelerRect(QPainter& p, const QRectF& r, const QColor& couleur, double contour = 1.0, double arrondi = 0);
void ModelerPolygone(QPainter& p, const std::vector<QPointF>& points, const QColor& couleur, double contour = 1.0);
// A plain line with round ends.
void Trait(QPainter& p, QPointF a, QPointF b, const QColor& couleur, double largeur);
// A soft shadow ellipse on the ground.
void Ombre(QPainter& p, const QRectF& r, int alpha = 90);

// Deterministic random numbers (xorshift), independent of the C library.
class Hasard {
public:
    explicit Hasard(uint32_t graine) : etat_(graine ? graine : 0x9E3779B9u) {}
    uint32_t Suivant();
    double Uniforme();                       // [0, 1)
    double Entre(double a, double b) { return a + (b - a) * Uniforme(); }

private:
    uint32_t etat_;
};

// Smooth value noise in [0, 1) that repeats every `periode` units on both axes, so that a texture
// made from it tiles without seams.
double BruitPeriodique(double x, double y, int periode, uint32_t graine);
// Hash of integer coordinates to [0, 1).
double Hache(int x, int y, uint32_t graine);

}  // namespace datagen
