#pragma once
// The library of predefined maps. A map is a folder below the maps folder holding pictures of one size,
// one pixel per terrain cell: the terrain picture (its colours are terrain types), the deposits picture
// (non-black pixels are deposits), the castles picture (white pixels are castles) and the small
// picture of the whole map for the map window; beside them a preview, description texts and an
// information file caching what was counted in the pictures. One library exists (EtatJeu::Cartes),
// made at start-up from the settings file Cartes of the data folder.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Tableaux.h"
#include "world/BitmapCarte.h"

class ClsJeuMonde;
class ClsJeuBatiment;
class ClsJeuRessources;

class ClsJeuCartes {
public:
    // Reads the settings (data folder DossierDonnees + "Cartes") and lists the map folders.
    explicit ClsJeuCartes(const std::string& DossierDonnees);

    std::string Chemin;
    std::string NomImageCarte;
    // The selected map: set by Charger_Apercu (or the set-up's choice), read by every import.
    std::string DerniereCarte;
    // The running world comes from a predefined map.
    bool Chargee = false;

    // The map names in listing order.
    const std::vector<std::string>& Noms() const { return noms_; }
    // The set-up screen's list: emptied, then the map names in listing order.
    template <class Liste>
    void Charger_Dans_Liste(Liste& liste) const {
        liste.Clear();
        for (const auto& n : noms_) liste.AddItem(n);
    }
    // Makes the map the selected one and answers the path of its preview (its terrain picture when it
    // has none), empty when neither exists.
    std::string Charger_Apercu(const std::string& NomCarte);
    // The preview's place in a square box (by default the set-up screen's 1815 × 1815 units at
    // (2040, 280)), keeping the proportions of the terrain picture: left, top, width, height.
    std::array<int32_t, 4> Ajuster_Apercu(int32_t Gauche = 2040, int32_t Haut = 280, int32_t Cote = 1815);
    // The map's description: every line preceded by a line feed and a carriage return, the translated
    // text first, the plain one when that cannot be read; empty when neither can.
    std::string Charger_Description(const std::string& NomCarte, const std::string& SuffixeLangue) const;

    // Imports the selected map's terrain into the grid. False when the picture could not be read (the
    // player was told, nothing changed).
    bool Charger_Monde(ClsJeuMonde& Monde);
    // The deposits: from the deposits picture, or at random when the map has none.
    bool Charger_Ressources(ClsJeuMonde& Monde, ostra::TableauObjets<ClsJeuRessources>& Ressources);
    // Replaces the castles with the map's, positions only, in a random order.
    bool Charger_Chateaux(ClsJeuMonde& Monde, ostra::TableauObjets<ClsJeuBatiment>& Chateaux);

    int32_t Definir_Largeur();
    int32_t Definir_Hauteur();
    int16_t Definir_Nombre_Chateaux();
    std::string Definir_ImageCarte_Chemin() const;
    bool Definir_ImageCarte_Existe() const;
    bool Definir_ImageRessources_Existe() const;
    bool Definir_ImageChateaux_Existe() const;
    bool Definir_FichierInformations_Existe() const;
    bool Definir_CreerFichierInformations() const { return creerInformations_; }
    void Definir_CreerFichierInformations(bool Valeur);

private:
    struct Rvb {
        uint8_t R = 0, V = 0, B = 0;
    };
    void Lister_Cartes();
    std::string Dossier() const;  // the selected map's folder below the program folder, with "\"
    std::string Informations() const;  // the information file, without extension
    bool Existe(const std::string& Chemin) const;
    // Reads a picture of the selected map; on failure tells the player (the game's messages) and answers
    // false. The dimension and compression faults end the program, as they always have.
    bool Lire_Image(const std::string& Nom, ostra::BitmapCarte& Image, bool Signaler = true);
    void Melanger_Chateaux(ostra::TableauObjets<ClsJeuBatiment>& Chateaux);
    int16_t Couleur_Terrain(const ostra::BitmapCarte::Couleur& c) const;
    int16_t Couleur_Ressource(const ostra::BitmapCarte::Couleur& c) const;

    std::string dossierDonnees_;
    std::string extensionImage_, extensionTexte_;
    std::string nomApercu_, nomTerrain_, nomRessources_, nomChateaux_, nomDescription_, nomInformations_;
    bool creerInformations_ = false;
    std::vector<Rvb> couleursTerrains_, couleursRessources_;
    std::vector<std::string> noms_;
};
