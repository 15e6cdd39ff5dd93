/*
 * Loads the terrain and world types from a settings file, then answers questions about a grid of
 * cells. Two parallel arrays hold each cell's category and appearance; world coordinates are
 * turned into a cell index, the cell's category into a terrain type, and that type gives speed,
 * buildability, effects and picture offsets. The constructor leaves a grid of a single cell, so
 * position queries find no terrain until the grid has been enlarged. Verifier_Effets needs the
 * rules and therefore runs as a separate step, before characters walk on terrains with effects.
 */
#include "world/state/ClsJeuMonde.h"

#include <cmath>

#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"

using ostra::Val;
using ostra::VersEntier16;

namespace {

// Answers for type numbers out of range. They live as long as the program, so the references
// handed out stay valid.
const ClsJeuMonde::ParametresTerrain kTerrainVide{};
const ClsJeuMonde::ParametresMonde kMondeVide{};

}  // namespace

// Keeps the address of fichierIni, which must outlive this object. Each read uses the reader's
// current Section, so the section is set before its keys are read; refuser also quotes it in its
// message.
ClsJeuMonde::ClsJeuMonde(ClsFicINI& fichierIni, std::string cheminFichier)
    : ini_(&fichierIni), fichier_(std::move(cheminFichier)) {
    ini_->Fichier = fichier_;
    const auto nomFichier = [this] { return fichier_ + ini_->ExtensionFichierINI; };
    const auto refuser = [&](const std::string& cle, const std::string& raison) {
        ostra::Fatale("Le fichier de terrain \"" + nomFichier() + "\" ne convient pas : dans la section [" +
                          ini_->Section + "], la clé " + cle + " " + raison +
                          ".\nLe jeu ne peut pas démarrer avec ce terrain.",
                      ostra::TitreJeu);
    };
    const auto entier = [this](const char* cle) { return VersEntier16(Val(ini_->Parametre(cle))); };
    const auto reel = [this](const std::string& cle) { return ostra::VersReel32(Val(ini_->Parametre(cle))); };
    const auto booleen = [this](const char* cle) { return Val(ini_->Parametre(cle)) != 0.0; };

    ini_->Section = "Terrains";
    TerrainOptimise = TerrainOptimiseDepart = booleen("TerrainOptimise");
    LargeurCase = entier("LargeurCase");
    // The cell sizes are divisors in TerrainIndice and loop steps in Constructible: with 0, that
    // loop would never advance.
    if (LargeurCase < 1) refuser("LargeurCase", "doit valoir au moins 1");
    HauteurCase = entier("HauteurCase");
    if (HauteurCase < 1) refuser("HauteurCase", "doit valoir au moins 1");
    TerrainAnime = booleen("TerrainAnime");
    NombreEtapesAnimation = entier("NombreEtapesAnimation");
    const int16_t nombreTypes = entier("NombreTypesTerrains");
    if (nombreTypes < 0) refuser("NombreTypesTerrains", "ne peut pas être négative");

    // NombreTypesTerrains is the highest type number, not a count: 3 means types 0 to 3, four
    // entries. Type 0 therefore exists, and TerrainSous relies on it as its fallback.
    typesTerrains_.resize(static_cast<size_t>(nombreTypes) + 1);
    for (int16_t t = 0; t <= nombreTypes; ++t) {
        ini_->Section = "Terrain_" + std::to_string(t);
        auto& type = typesTerrains_[static_cast<size_t>(t)];
        type.Nom = ini_->Parametre("Nom");
        if (type.Nom.empty()) refuser("Nom", "manque : chaque type de terrain de 0 à NombreTypesTerrains doit être décrit");
        // The file numbers objects from 1 and uses 0 for no effect; stored, 1 becomes object 0 and
        // 0 becomes -1.
        type.Effet = static_cast<int16_t>(entier("Effet") - 1);
        type.CoefVitesse = reel("CoefVitesse");
        type.Animation = booleen("Animation");
        type.Inconstructible = booleen("Inconstructible");
        type.ImgPersoDecalageX = entier("ImgPersoDecalageX");
        type.ImgPersoDecalageY = entier("ImgPersoDecalageY");
    }

    ini_->Section = "Mondes";
    NombreTypesMondes = entier("NombreTypesMondes");
    if (NombreTypesMondes < 0) refuser("NombreTypesMondes", "ne peut pas être négative");
    typesMondes_.resize(static_cast<size_t>(NombreTypesMondes));
    for (int16_t k = 0; k < NombreTypesMondes; ++k) {
        // Unlike the terrains, NombreTypesMondes is a true count and the sections start at 1:
        // Monde_1 fills slot 0.
        ini_->Section = "Monde_" + std::to_string(k + 1);
        auto& monde = typesMondes_[static_cast<size_t>(k)];
        monde.Nom = ini_->Parametre("Nom");
        monde.Relief = reel("Relief");
        monde.SurfaceTerrain.resize(static_cast<size_t>(nombreTypes) + 1);
        // One surface value per terrain type, under the keys SurfaceTerrain(0), SurfaceTerrain(1)
        // and so on.
        for (int16_t t = 0; t <= nombreTypes; ++t)
            monde.SurfaceTerrain[static_cast<size_t>(t)] = entier(("SurfaceTerrain(" + std::to_string(t) + ")").c_str());
        monde.Route = entier("Route");
    }

    apparences_.assign(1, 0);
    categories_.assign(1, 0);
}

// CoefVitesse uses Effet as an object index without an upper check, so the range is verified here.
// With 40 objects the file may say 0 to 40, stored as -1 to 39.
void ClsJeuMonde::Verifier_Effets(const ClsJeuParam& Parametres) const {
    for (size_t t = 0; t < typesTerrains_.size(); ++t) {
        const int16_t effet = typesTerrains_[t].Effet;
        if (effet < -1 || effet >= Parametres.NombreObjets)
            ostra::Fatale("Le fichier de terrain \"" + fichier_ + ini_->ExtensionFichierINI +
                              "\" ne convient pas : dans la section [Terrain_" + std::to_string(t) +
                              "], la clé Effet doit valoir 0 (aucun effet) ou le numéro d'un objet, de 1 à " +
                              std::to_string(Parametres.NombreObjets) + ".\nLe jeu ne peut pas démarrer avec ce terrain.",
                          ostra::TitreJeu);
    }
}

// Coordinates are rounded to the nearest cell, not cut down. With cells of 100 by 50 and 20 cells
// a row, the point (260, 90) gives column 3, row 2, hence index 43.
int32_t ClsJeuMonde::TerrainIndice(int32_t X, int32_t Y) const {
    const double ligne = ostra::Arrondir(static_cast<double>(Y) / HauteurCase);
    const double colonne = ostra::Arrondir(static_cast<double>(X) / LargeurCase);
    return ostra::VersEntier32(ligne * Largeur + colonne);
}

const ClsJeuMonde::ParametresTerrain* ClsJeuMonde::TerrainSous(int32_t X, int32_t Y) const {
    const int32_t indice = TerrainIndice(X, Y);
    const int32_t dernier = static_cast<int32_t>(categories_.size()) - 1;
    // The first and last cells count as outside too: with indices 0 to 400, only 1 to 399 have a
    // terrain. Callers must handle the null pointer.
    if (indice <= 0 || indice >= dernier) return nullptr;
    const int32_t type = categories_[static_cast<size_t>(indice)];
    // A cell painted with a type the settings do not describe reads as the base terrain.
    if (type < 0 || static_cast<size_t>(type) >= typesTerrains_.size()) return &typesTerrains_[0];
    return &typesTerrains_[static_cast<size_t>(type)];
}

// One unbuildable sample, or one outside the grid, refuses the whole area. With cells 100 wide, a
// width of 250 is sampled at 0, 100 and 200, and a width of 200 at the same three places.
bool ClsJeuMonde::Constructible(int32_t X, int32_t Y, int16_t l, int16_t H) const {
    if (l == 0 && H == 0) {
        const auto* terrain = TerrainSous(X, Y);
        return terrain != nullptr && !terrain->Inconstructible;
    }
    // Sample points one cell apart from the top-left corner; the far edges only when the size is a
    // multiple of the cell size.
    for (int32_t i = 0; i <= l; i += LargeurCase) {
        for (int32_t j = 0; j <= H; j += HauteurCase) {
            const auto* terrain = TerrainSous(X + i, Y + j);
            if (terrain == nullptr || terrain->Inconstructible) return false;
        }
    }
    return true;
}

// Not a plain query: walking on a terrain with an effect may also put that effect on the
// character. CoefVitesseSimple gives the same factor without touching anyone. Outside the grid the
// speed is unchanged, 1.
float ClsJeuMonde::CoefVitesse(ClsJeuPerso& Perso, int32_t X, int32_t Y) const {
    const auto* terrain = TerrainSous(X, Y);
    if (terrain == nullptr) return 1.0f;
    if (terrain->Effet >= 0) {
        const ClsJeuParam& parametres = *ostra::Etat().Parametres;
        const int16_t effet = terrain->Effet;
        // The effect is added only when the character's value for this kind of attack is strictly
        // above ResistanceMinimum.
        if (Perso.Definir_Resistance(parametres.Objet_AttaqueResistance(effet)) > parametres.ResistanceMinimum) {
            const int32_t duree = parametres.Objet_Duree(effet);
            int32_t proprietaire = -1;
            Perso.EffetTemp_Ajouter(effet, duree, duree, proprietaire);
        }
    }
    return terrain->CoefVitesse;
}

// Only a hint to bring the cell into the cache before it is needed. The index is checked because
// an address is formed from it.
void ClsJeuMonde::Precharger_Case(int32_t X, int32_t Y) const {
    const int32_t indice = TerrainIndice(X, Y);
    if (indice > 0 && static_cast<size_t>(indice) < categories_.size()) ostra::Precharger(&categories_[static_cast<size_t>(indice)]);
}

float ClsJeuMonde::CoefVitesseSimple(int32_t X, int32_t Y) const {
    const auto* terrain = TerrainSous(X, Y);
    return terrain == nullptr ? 1.0f : terrain->CoefVitesse;
}

// Outside the grid the picture is not shifted.
int16_t ClsJeuMonde::ImgDecalageX(int32_t X, int32_t Y) const {
    const auto* terrain = TerrainSous(X, Y);
    return terrain == nullptr ? 0 : terrain->ImgPersoDecalageX;
}

int16_t ClsJeuMonde::ImgDecalageY(int32_t X, int32_t Y) const {
    const auto* terrain = TerrainSous(X, Y);
    return terrain == nullptr ? 0 : terrain->ImgPersoDecalageY;
}

namespace {

// Shared by both arrays: an index outside reads as 0, so the getters need no check by their
// callers.
template <class V>
int16_t LireCase(const V& cases, int32_t Index) {
    if (Index < 0 || static_cast<size_t>(Index) >= cases.size()) return 0;
    return cases[static_cast<size_t>(Index)];
}

}  // namespace

int16_t ClsJeuMonde::Param_TerrainCategorie(int32_t Index) const { return LireCase(categories_, Index); }
int16_t ClsJeuMonde::Param_TerrainApparence(int32_t Index) const { return LireCase(apparences_, Index); }

// Writing past the end enlarges the grid: index 500 in arrays of 401 cells brings both to 501, the
// new cells in between being 0. Indices from kMaxCases on are ignored, which bounds the memory
// used.
void ClsJeuMonde::Param_TerrainCategorie(int32_t Index, int16_t Valeur) {
    if (Index < 0 || Index >= kMaxCases) return;
    if (static_cast<size_t>(Index) >= categories_.size()) NombreCases(std::max(Index, NombreCases() - 1));
    categories_[static_cast<size_t>(Index)] = Valeur;
}

// Grows through NombreCases as well, so that categories_ follows and one index stays valid in both
// arrays.
void ClsJeuMonde::Param_TerrainApparence(int32_t Index, int16_t Valeur) {
    if (Index < 0 || Index >= kMaxCases) return;
    if (static_cast<size_t>(Index) >= apparences_.size()) NombreCases(std::max(Index, NombreCases() - 1));
    apparences_[static_cast<size_t>(Index)] = Valeur;
}

// A category the settings do not describe counts as not animated, whereas TerrainSous treats it as
// type 0.
bool ClsJeuMonde::Param_TerrainAnimation(int32_t Index) const {
    const int16_t type = Param_TerrainCategorie(Index);
    if (type < 0 || static_cast<size_t>(type) >= typesTerrains_.size()) return false;
    return typesTerrains_[static_cast<size_t>(type)].Animation;
}

// Valeur is the highest index, not the number of cells: 399 gives 400 cells. The clamp keeps at
// least one cell. Existing cells keep their values, and those beyond a smaller bound are lost.
void ClsJeuMonde::NombreCases(int32_t Valeur) {
    // Both arrays keep the same bounds, 0..Valeur.
    const size_t n = static_cast<size_t>(std::clamp(Valeur, 0, kMaxCases - 1)) + 1;
    apparences_.resize(n, 0);
    categories_.resize(n, 0);
}

std::string ClsJeuMonde::Param_MondeNom(int16_t Index) const { return TypeMondeParam(Index).Nom; }

// In world units, computed in doubles so that the squares do not overflow: 30 cells of 100 by 80
// cells of 50 give sides of 3000 and 4000, a diagonal of 5000.
int32_t ClsJeuMonde::Longueur_Diagonale() const {
    const double l = static_cast<double>(LargeurCase) * Largeur;
    const double h = static_cast<double>(HauteurCase) * Hauteur;
    return ostra::VersEntier32(std::sqrt(l * l + h * h));
}

void ClsJeuMonde::EcrireOption(const char* cle, bool valeur) {
    // The reader is shared and may have been pointed at another file or section since the
    // constructor, so both are set again before writing.
    ini_->Fichier = fichier_;
    ini_->Section = "Terrains";
    ini_->Parametre(cle, valeur ? "1" : "0");
}

// Changes the current value and the starting one together, then saves the choice to the terrain
// file.
void ClsJeuMonde::Definir_TerrainOptimise(bool Valeur) {
    TerrainOptimise = TerrainOptimiseDepart = Valeur;
    EcrireOption("TerrainOptimise", Valeur);
}

void ClsJeuMonde::Definir_TerrainAnime(bool Valeur) {
    TerrainAnime = Valeur;
    EcrireOption("TerrainAnime", Valeur);
}

// Out of range gives an empty description, not type 0 as in TerrainSous.
const ClsJeuMonde::ParametresTerrain& ClsJeuMonde::TypeTerrainParam(int16_t t) const {
    if (t < 0 || static_cast<size_t>(t) >= typesTerrains_.size()) return kTerrainVide;
    return typesTerrains_[static_cast<size_t>(t)];
}

// k counts from 0, so the section Monde_1 is read with k = 0.
const ClsJeuMonde::ParametresMonde& ClsJeuMonde::TypeMondeParam(int16_t k) const {
    if (k < 0 || static_cast<size_t>(k) >= typesMondes_.size()) return kMondeVide;
    return typesMondes_[static_cast<size_t>(k)];
}
