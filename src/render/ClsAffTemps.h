#pragma once
// The time of day of the game world and the look of its periods. Every logic tick adds a fixed number
// of minutes; the day is cut into periods, each beginning at an hour and each with an optional overlay
// tiled over the whole view, colour-keyed (its black pixels let the scene through). Settings come from
// the data folder's "Temps" file; the period list is read once, at creation.
#include <cstdint>
#include <string>
#include <vector>

#include "config/ClsFicINI.h"
#include "render/ClsAffSprite.h"

class ClsAffTemps {
public:
    // Reads the settings. A missing or unreadable value reads 0 (an Afficher that is empty or not a
    // number reads as false); fewer than one period leaves a clock without periods, which draws nothing.
    ClsAffTemps();

    int16_t NombreTemps = 0;
    int16_t TempEnCours = 0;
    int16_t Heures = 0;
    float Minutes = 0;

    // A new game: the starting hour, minute 0, and its period.
    void Init();
    // Loads the overlay of every period that has one ("Images\" + Chemin + Image); a missing picture
    // ends the program.
    void Charger();
    // One logic tick: the minutes run, and past 60 the hour moves on and the period follows it.
    void Actualiser();
    // The period of the hour: the first i whose Debut(i) ≤ hour ≤ Debut(i + 1), else the last.
    void Actualiser_Temps();
    // Tiles the current period's overlay over a view of LargeurEcran × HauteurEcran scrolled by
    // (DecalageX, DecalageY), starting at (EcranDecalageX, EcranDecalageY) of the view; nothing when
    // the option is off (unless forced) or the period has no overlay. Positions are computed in 32 bits.
    void Afficher(int32_t DecalageX, int32_t DecalageY, int32_t LargeurEcran, int32_t HauteurEcran,
                  int32_t EcranDecalageX, int32_t EcranDecalageY, ostra::Surface& SurfBack, bool ForcerAffichage);

    bool Definir_Afficher() const { return afficher_; }
    // Sets the option and writes it at once ("1" or "0") under [Temps] Afficher.
    void Definir_Afficher(bool Valeur);

    int16_t Largeur() const { return largeur_; }
    int16_t Hauteur() const { return hauteur_; }
    int32_t Debut(int16_t periode) const;

private:
    struct Periode {
        int32_t Debut = 0;
        bool Afficher = false;
        std::string Image;
        ClsAffSprite Sprite;
    };
    void SelectionnerFichier();

    ClsFicINI ini_{ClsFicINI::Journal::Garder};
    std::string chemin_;
    bool afficher_ = false;
    int16_t largeur_ = 0;
    int16_t hauteur_ = 0;
    int16_t journeeDebut_ = 0;
    float journeeVitesse_ = 0;
    std::vector<Periode> periodes_;
};
