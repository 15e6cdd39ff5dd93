#pragma once
// The catalogue of appearance layers: every image file of the appearance folders is one layer sheet,
// known by its catalogue index, its file name and its folder. Init1 (at creation) reads the appearance
// root and scans its folders; the rules data add the folders they name while they load; Init2 (at the
// end of start-up) lists the pictures and builds the catalogue; the sheets are loaded at each game start.
// A character of a race with appearance categories is drawn as a stack of layers: one base layer per
// category, then its worn objects' layers, and its mount.
#include <cstdint>
#include <string>
#include <vector>

#include "config/DossiersImages.h"
#include "platform/display/Surface.h"
#include "render/ClsAffSprite.h"

class ClsFicINI;
class ClsJeuParam;
class ClsJeuPerso;

class ClsAffApparence : public ostra::DossiersImages {
public:
    // Reads the appearance root (settings file Chemin & "Apparences", section [Apparences], key Chemin)
    // and scans its folders: every entry without a "." of "\Images\" + root, then every entry without a
    // "." of each of those, stored relative to the root ("Humain", "Humain\CorpsM").
    void Init1(ClsFicINI& fichierIni);
    // Adds a folder unless the same text is listed already; a folder beginning with "." is relative to
    // the program folder once the dot is dropped, any other is below the appearance root.
    void Ajouter_Dossier(const std::string& Dossier) override;
    // Counts the pictures of every folder and lists them in catalogue order. A file that gives no
    // picture is left out (and said once in the log).
    void Init2();

    // Loads one sheet per catalogue picture.
    void Charger();
    // A random picture of each category folder of the character's race and sex; a category whose folder
    // is not in the catalogue or holds no picture keeps its file name.
    void Tirer_Apparence_Au_Hasard(ClsJeuPerso& Perso, const ClsJeuParam& Parametres);
    // Maps the base layers' file names to catalogue indices (the first picture of that name). A name
    // found nowhere gives the character a new random appearance, mapped again once; a name still
    // missing then keeps its layer's index.
    void Definir_Indices(ClsJeuPerso& Perso, const ClsJeuParam& Parametres);
    // Maps every object type's appearance files (per sex) to catalogue indices: the last picture of
    // that name wins; a name found nowhere leaves the index as it was.
    void Definir_Indices_Generaux(ClsJeuParam& Parametres) const;
    // The whole stack of a character at (X, Y) of the current view.
    void Afficher(int32_t X, int32_t Y, int16_t NumeroPas, int16_t Direction, int16_t LargeurImage,
                  int16_t HauteurImage, const ClsJeuPerso& Perso, ostra::Surface& SurfBack, bool Translucide,
                  int16_t DecalageX, int16_t DecalageY);
    // One frame of one catalogue picture; an index outside the catalogue draws nothing.
    void Afficher_Element(int16_t Apparence, int32_t X, int32_t Y, int16_t NumeroPas, int16_t Direction,
                          int16_t LargeurImage, int16_t HauteurImage, ostra::Surface& SurfBack, bool Translucide,
                          int16_t DecalageX, int16_t DecalageY);
    // The game folder of one category of a race for one sex, without a closing separator.
    std::string Definir_Chemin(int16_t Categorie, int16_t Race, bool Feminin, const ClsJeuParam& Parametres) const;

    // The game folder of a catalogue entry, without a closing separator.
    std::string Dossier_Jeu(const std::string& entree) const;

    const std::string& Chemin() const { return chemin_; }
    const std::vector<std::string>& Dossiers() const { return dossiers_; }
    int16_t NombreDossiers() const { return nombreDossiers_; }
    const std::vector<int16_t>& NombreFichiers() const { return nombreFichiers_; }
    const std::vector<std::string>& Fichiers() const { return fichiers_; }
    const std::vector<std::string>& DossiersFichiers() const { return dossiersFichiers_; }
    int32_t NombreSprites() const { return nombreSprites_; }

private:
    std::string chemin_;
    std::vector<std::string> dossiers_;
    int16_t nombreDossiers_ = 0;
    std::vector<int16_t> nombreFichiers_;
    std::vector<std::string> fichiers_;
    std::vector<std::string> dossiersFichiers_;
    int32_t nombreSprites_ = 0;
    std::vector<ClsAffSprite> sprites_;
};
