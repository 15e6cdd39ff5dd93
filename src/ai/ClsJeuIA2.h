#pragma once
// One AI plan: what a computer-driven character is to achieve in each epoch of its fief, as an ordered
// list of steps per epoch. A plan is a text file ".ia" of the plan folder "IAs\" (or one of its
// sub-folders), read once into this object; the plan editor changes the object and writes it back.
//
// File layout, as the writers produce it (lines end with CR LF):
//   "#" general comment
//   ""
//   for each epoch e from 1: "Age_" e, "#" epoch comment, one line per step, ""
//   "#Fin"
// Step lines by kind: 0 "Ressource_" n "=" q, 1 "Batiment_" ID, 2 "Objet_" n "=" q, 3 "Travailler",
// 4 "Patrouiller", 5 "Attaquer Ennemi", 6 "Attaquer Donjon", 7 "ChangerMode_" m,
// 8 "GagnerArgent_" ID "=" q. Resources, objects and modes are numbered from 1 in the file and from 0
// in the plan; ID is the building type's identifier (exact, case included).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Encodage.h"

class ClsJeuParam;

class ClsJeuIA2 {
public:
    // Step kinds.
    enum Categories : int16_t {
        CategorieRessource = 0,
        CategorieBatiment = 1,
        CategorieObjet = 2,
        CategorieTravailler = 3,
        CategoriePatrouiller = 4,
        CategorieAttaquerEnnemi = 5,
        CategorieAttaquerDonjon = 6,
        CategorieChangerMode = 7,
        CategorieGagnerArgent = 8,
    };
    // Modes of a "ChangerMode_" step, 0 to NombreModes - 1.
    static constexpr int16_t NombreModes = 11;

    // File name of the plan, extension included: the key characters and the store find it by.
    std::string Nom;
    // True for a plan of the plan folder itself (editable, written back by the store).
    bool Joueur = false;
    std::string Commentaire;

    // Reads the file CheminFichier + NomFichier (a game path: CheminFichier ends with '\') into this
    // fresh object. Lines not recognised are skipped; the last line "#Fin" ends the plan, and a file
    // without it loses nothing. A line that cannot be read (a number that is not a 16-bit whole
    // number, a missing "=", an epoch outside the rules, a resource, object, mode or building that
    // does not exist) refuses the whole plan: the player is told, with the file and the line, and the
    // answer is false. An unknown building also opens the file in the text editor.
    bool Charger_IA(std::string_view CheminFichier, std::string_view NomFichier, const ClsJeuParam& Parametres,
                    bool EstJoueur);
    // Writes a blank plan file (each epoch: an empty comment and the single step "Travailler"),
    // replacing the file; the object is not changed. False when the file could not be written.
    bool Creer_IA_Vierge(std::string_view CheminFichier, std::string_view NomFichier,
                         const ClsJeuParam& Parametres) const;
    // Writes this plan, replacing the file atomically, in the encoding it was read in (UTF-8 for a
    // plan never read). Every epoch of the rules is written. A step the reader would refuse (unknown
    // kind, a resource, object, mode or building that does not exist) writes no line, and a line
    // break inside a comment is written as a space, so a saved plan always reads back.
    bool Sauvegarder_IA(std::string_view CheminFichier, std::string_view NomFichier,
                        const ClsJeuParam& Parametres) const;

    // The text Sauvegarder_IA writes (UTF-8, CR LF line ends).
    std::string Texte_IA(const ClsJeuParam& Parametres) const;

    // Step operations; epochs and steps count from 0. An epoch or a step outside the plan reads as 0
    // (or an empty text, or false) and is neither written nor changed.
    // Makes the epoch hold exactly NumeroEtape + 1 steps, keeping those up to NumeroEtape; new steps
    // are all zero. With the current count it appends one step.
    void Ajouter_Etape(int16_t NumeroEpoque, int16_t NumeroEtape);
    // Exchanges two steps; nothing when either index is outside the epoch's steps.
    void Intervertir_Etapes(int16_t NumeroEpoque, int16_t Indice1, int16_t Indice2);
    // Removes a step, the later ones moving down by one; nothing when Indice is outside the steps.
    // The only step of an epoch may be removed: an empty epoch is a valid one.
    void Supprimer_Etape(int16_t NumeroEpoque, int16_t Indice);
    int16_t Definir_NombreEtapes(int16_t NumeroEpoque) const;
    std::string Definir_Commentaire(int16_t NumeroEpoque) const;
    void Definir_Commentaire(int16_t NumeroEpoque, std::string Valeur);
    int16_t Definir_Categorie(int16_t NumeroEpoque, int16_t NumeroEtape) const;
    void Definir_Categorie(int16_t NumeroEpoque, int16_t NumeroEtape, int16_t Valeur);
    int16_t Definir_Valeur(int16_t NumeroEpoque, int16_t NumeroEtape) const;
    void Definir_Valeur(int16_t NumeroEpoque, int16_t NumeroEtape, int16_t Valeur);
    int16_t Definir_Quantite(int16_t NumeroEpoque, int16_t NumeroEtape) const;
    void Definir_Quantite(int16_t NumeroEpoque, int16_t NumeroEtape, int16_t Valeur);
    // Whether the file gave the epoch at least one building step (as read: later edits leave it).
    bool Definir_BatimentDefini(int16_t NumeroEpoque) const;
    // Number of epochs held: the rules' number once read, 0 for a plan never read.
    int16_t NombreEpoques() const { return static_cast<int16_t>(Epoques.size()); }

private:
    struct EtapeIA {
        int16_t Categorie = 0;
        int16_t Valeur = 0;
        int16_t Quantite = 0;
    };
    struct EpoqueIA {
        std::string Commentaire;
        std::vector<EtapeIA> Etapes;
        bool BatimentDefini = false;
    };

    const EtapeIA* Etape(int16_t NumeroEpoque, int16_t NumeroEtape) const;
    EtapeIA* Etape(int16_t NumeroEpoque, int16_t NumeroEtape);
    EpoqueIA* Epoque(int16_t NumeroEpoque);
    const EpoqueIA* Epoque(int16_t NumeroEpoque) const;

    std::vector<EpoqueIA> Epoques;
    ostra::Encodage encodage_ = ostra::Encodage::Utf8;
    bool bom_ = false;
};
