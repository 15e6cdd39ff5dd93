#pragma once
// The short-lived numbers and words that rise from the map where something happened: damage dealt,
// life healed, money earned by a sale, effect names announced by combat. Every logic tick moves each by
// a fixed step and removes it after a fixed number of ticks; every view draws those inside it, with a
// font and colour per kind. Settings come from the data folder's "Combat" file, section [Degats].
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "config/ClsFicINI.h"
#include "engine/state/NombresFlottants.h"
#include "platform/display/Surface.h"
#include "render/ClsJeuDegat.h"

class ClsAffDegats : public ostra::NombresFlottants {
public:
    // Reads the settings and takes the three fonts, sized TailleNormale, TailleCritique and 10 points.
    ClsAffDegats(ostra::Police degats = {}, ostra::Police critique = {}, ostra::Police normale = {});

    // The records, oldest first.
    std::list<ClsJeuDegat> Degats;
    ostra::Police FontDegats;
    ostra::Police FontCritique;
    ostra::Police FontNormale;

    void Degats_Init() { Degats.clear(); }
    // A number (Score rounded to a whole number, halves to even; nothing when it is 0), centred on X.
    // TypeDegat 0 damage, 1 healing, 2 sale; any other kind is black.
    void Ajouter_Degat(int32_t X, int32_t Y, const std::string& Score, bool Critique, int16_t TypeDegat) override;
    // A word, added whatever it says.
    void Ajouter_Texte(int32_t X, int32_t Y, const std::string& Texte) override;
    // Network play: the records read by position (from 1), the last one corrected.
    int32_t Nombre_Degats() const override { return static_cast<int32_t>(Degats.size()); }
    bool Lire_Degat(int32_t Indice, DegatLu& Degat) const override;
    void Corriger_Dernier_Position(int32_t X, int32_t Y) override;
    void Corriger_Dernier_Visuel(int32_t Couleur, bool Critique) override;
    // Draws the records inside the view. DecalageX, DecalageY: the view's scroll minus its origin on
    // the back surface, so that a record's place less them is a back-surface place. Places are
    // computed in 32 bits: a record far from the view never wraps into it.
    void Afficher_Degats(int32_t DecalageX, int32_t DecalageY, int32_t EcranWidth, int32_t EcranHeight,
                         ostra::Surface& SurfBack);
    // One logic tick: moves every record, removes those past DureeMax.
    void Actualiser_Degats();

    bool Definir_AfficherDegats() const { return afficherDegats_; }
    // Sets the option and writes it at once ("1" or "0") under [Degats] AfficherDegats.
    void Definir_AfficherDegats(bool Valeur);

    int16_t TailleNormale() const { return tailleNormale_; }
    int16_t TailleCritique() const { return tailleCritique_; }
    int16_t DureeMax() const { return dureeMax_; }

    // Network play: the records added since the last call (kept only once it was first called).
    std::vector<DegatLu> Prendre_Apparus() override;

private:
    void SelectionnerFichier();
    void Apparition(const ClsJeuDegat& d);

    // Network play: the records added since the server last took them.
    bool suivreApparus_ = false;
    std::vector<DegatLu> apparus_;

    ClsFicINI ini_{ClsFicINI::Journal::Garder};
    bool afficherDegats_ = false;
    int16_t tailleNormale_ = 0;
    int16_t tailleCritique_ = 0;
    int32_t couleurDegat_ = 0;
    int32_t couleurGueri_ = 0;
    int32_t couleurVente_ = 0;
    int16_t dureeMax_ = 0;
    int16_t decalageX_ = 0;
    int16_t decalageY_ = 0;
    int16_t deplacementX_ = 0;
    int16_t deplacementY_ = 0;
};
