#pragma once
// The catalogue of appearance layers: every image file of the appearance folders is one layer sheet,
// known by its catalogue index, its file name and its folder. Init1 (at creation) reads the appearance
// root and scans its folders; the rules data add the folders they name while they load; Init2 (at the
// end of start-up) lists the files and builds the catalogue. Loading the sheets, drawing random
// appearances and drawing come with the game view.
#include <cstdint>
#include <string>
#include <vector>

#include "config/DossiersImages.h"

class ClsFicINI;

class ClsAffApparence : public ostra::DossiersImages {
public:
    // Reads the appearance root (settings file Chemin & "Apparences", section [Apparences], key Chemin)
    // and scans its folders: every entry without a "." of "\Images\" + root, then every entry without a
    // "." of each of those, stored relative to the root ("Humain", "Humain\CorpsM").
    void Init1(ClsFicINI& fichierIni);
    // Adds a folder unless the same text is listed already; a folder beginning with "." is relative to
    // the program folder once the dot is dropped, any other is below the appearance root.
    void Ajouter_Dossier(const std::string& Dossier) override;
    // Counts the plain files of every folder and lists them in catalogue order.
    void Init2();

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
};
