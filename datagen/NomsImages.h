#pragma once
// The pictures the generator draws, with their sizes. The rules data files and the interface
// settings files name them (docs/assets.md lists both); the data checker (tests/datagen) reads those
// files and checks every named picture, so a change here needs the same change there.
#include <array>

namespace datagen {

struct Feuille {
    const char* nom;
    int largeur, hauteur;  // cell
    int colonnes, lignes;
};

// Buildings: rows = the three building stages + the working house; columns = animation steps.
inline constexpr std::array<Feuille, 15> Batiments = {{
    {"Bucheron", 64, 64, 1, 4},   {"Carriere", 64, 64, 1, 4},    {"Cueilleur", 64, 64, 1, 4},
    {"Herboriste", 64, 64, 1, 4}, {"Menuiserie", 96, 96, 1, 4},  {"Temple", 96, 96, 1, 4},
    {"Mine", 64, 64, 1, 4},       {"Scierie", 96, 64, 1, 4},     {"Auberge", 96, 96, 1, 4},
    {"Forge", 96, 96, 4, 4},      {"Marche", 128, 96, 1, 4},     {"Chasseurs", 96, 96, 1, 4},
    {"Fonderie", 96, 96, 4, 4},   {"Alchimiste", 96, 96, 1, 4},  {"Palais", 160, 128, 1, 4},
}};

// Castles: one column, three rows (the epochs of the kingdom; the others repeat their look).
inline constexpr std::array<Feuille, 4> Chateaux = {{
    {"Royaume", 160, 160, 1, 3},
    {"Tanniere", 128, 96, 1, 3},
    {"Necropole", 160, 128, 1, 3},
    {"Campement", 160, 128, 1, 3},
}};

inline constexpr std::array<Feuille, 4> Decors = {{
    {"Tombe", 32, 32, 1, 1}, {"Ossements", 32, 32, 1, 1}, {"Poussiere", 32, 32, 1, 1}, {"Eboulis", 48, 32, 1, 1},
}};

inline constexpr std::array<Feuille, 16> Effets = {{
    {"Coup", 32, 32, 4, 1},          {"Clic", 32, 32, 6, 1},         {"Feu", 64, 64, 8, 1},
    {"Destruction", 96, 96, 8, 1},   {"Effondrement", 160, 160, 10, 1}, {"NouvelObjectif", 48, 48, 8, 1},
    {"DureeRestante", 32, 32, 8, 1}, {"DureeRestante2", 32, 32, 8, 1}, {"Magie", 48, 48, 6, 1},
    {"Soin", 48, 48, 6, 1},          {"Invocation", 64, 64, 8, 1},   {"Explosion", 64, 64, 6, 1},
    {"Mort", 32, 32, 6, 1},          {"Poison", 32, 32, 6, 1},       {"Pieces", 48, 48, 6, 1},
    {"Resurrection", 64, 64, 8, 1},
}};

// Object icons: row 0 the object, row 1 its effect (the temporary-effect bar draws row 1).
inline constexpr std::array<const char*, 37> IconesObjets = {
    "Gourdin",      "Arc",          "BouclierBois", "HacheBucheron",  "Pioche",       "Marteau",
    "Ration",       "Ragout",       "EpeeCourte",   "Lance",          "Casque",       "CotteMailles",
    "Bottes",       "Dague",        "EpeeLongue",   "HacheGuerre",    "ArmurePlates", "Arbalete",
    "PotionSoin",   "PotionEnergie", "PotionMagie", "Elixir",         "ParcheminSoins", "ParcheminFeu",
    "Statuette",    "BatonFeu",     "Anneau",       "Sceau",          "Couronne",     "Sceptre",
    "Empoisonnement", "Brulure",    "Robustesse",   "Commerce",       "OeilArcher",   "EnduranceNaine",
    "ChanceHalfelin",
};
inline constexpr std::array<const char*, 7> IconesRessources = {
    "Bois", "Pierre", "Nourriture", "Minerai", "Herbes", "Planches", "Fer",
};
// Number of treasure types of the settings file Tresors.
inline constexpr int NombreTresors = 4;

// Worn-object layers (Images\Apparences\Objets\).
inline constexpr std::array<const char*, 13> ObjetsPortes = {
    "Gourdin", "Arc", "BouclierBois", "EpeeCourte", "Lance", "Casque", "CotteMailles",
    "EpeeLongue", "HacheGuerre", "ArmurePlates", "Arbalete", "BatonFeu", "Couronne",
};

// Building buttons: Images\Boutons\Construire\<building>.bmp and the demolish button; one column,
// rows 0 unavailable, 1 available, 2 too early for the fief's epoch.
inline constexpr const char* DossierBoutonsConstruire = "Construire";
inline constexpr const char* BoutonDemolir = "Demolir";
inline constexpr int LargeurBoutonConstruire = 40, HauteurBoutonConstruire = 40;

// Screen sizes with a background and a loading picture; keep in step with Donnees/Ecran.ini.
struct Resolution {
    int largeur, hauteur;
};
inline constexpr std::array<Resolution, 3> Resolutions = {{{800, 600}, {1024, 768}, {1280, 1024}}};

// Terrain tiles: Images\terrains\Plaine.bmp, 16 autotile columns, one row per terrain type
// (0 earth, 1 grass, 2 forest, 3 water, 4 rock, 5 road).
inline constexpr const char* ZoneTerrain = "Plaine";
inline constexpr int CaseTerrain = 32;
inline constexpr int TypesTerrain = 6;

}  // namespace datagen
