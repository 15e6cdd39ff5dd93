#pragma once
// The drawings shared between the picture generators: icons, buildings and characters, each drawn
// into a painter whose origin is the cell's top-left corner.
#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <string>
#include <vector>

#include "datagen/Peinture.h"

namespace datagen {

// Object or resource icon `nom` (the picture's name without extension) in a 32 x 32 cell.
void DessinerIcone(QPainter& p, const std::string& nom);
// The effect picture of an object (row 1 of the icon sheet), 32 x 32.
void DessinerIconeEffet(QPainter& p, const std::string& nom);

// A building `nom` (picture name) in a cell of w x h: stage 0 site, 1 scaffold, 2 finished and idle,
// 3 finished and working; `etape` is the animation step.
void DessinerBatiment(QPainter& p, const std::string& nom, int w, int h, int stade, int etape);

// What a character looks like: the kind of body, its colours and its features.
struct Silhouette {
    enum class Genre { Humanoide, Loup, Ours, Araignee, Spectre, Fleche, BouleFeu } genre = Genre::Humanoide;
    QColor peau{230, 190, 150};
    QColor cheveux{100, 60, 30};
    QColor haut{60, 90, 170};
    QColor bas{90, 70, 50};
    QColor chaussures{70, 46, 30};
    double taille = 1.0;    // share of the cell's height
    double carrure = 1.0;   // width factor
    bool feminin = false;
    bool oreilles = false;  // pointed ears
    bool barbe = false;
    bool crocs = false;
    bool squelette = false;
    bool zombie = false;
    bool golem = false;
    bool piedsNus = false;
    int coiffure = 0;       // 0 short, 1 long, 2 bald, 3 curly, 4 braids
};

// Character sheets. `facing`: 0 up, 1 right, 2 down, 3 left; `pas`: walking step 0 to 2. The
// playable races are drawn whole or as two layers: the body, then the head over it.
enum class Couche { Entier, Corps, Tete };
void DessinerHumanoide(QPainter& p, const Silhouette& s, int w, int h, int facing, int pas, Couche couche);
// The worn-object layer `nom` for a character of the shared 32 x 48 body.
void DessinerObjetPorte(QPainter& p, const std::string& nom, int facing, int pas);

// Every generator of pictures, by family.
void GenererIcones(std::vector<FichierGenere>& f);
void GenererMonde(std::vector<FichierGenere>& f);
void GenererPersos(std::vector<FichierGenere>& f);
void GenererInterface(std::vector<FichierGenere>& f);
void GenererTerrain(std::vector<FichierGenere>& f);

}  // namespace datagen
