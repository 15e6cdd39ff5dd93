/*
 * Runs the clock of the game day and tiles the overlay of the period it is in. The constructor
 * fills the periods from the settings, Charger loads their pictures and Init sets the clock, all
 * before the first draw. From then on Actualiser moves Minutes and Heures, Actualiser_Temps turns
 * the hour into TempEnCours, and Afficher draws the period that index names.
 */
#include "render/ClsAffTemps.h"

#include <cmath>

#include "base/Valeurs.h"

using namespace ostra;

void ClsAffTemps::SelectionnerFichier() {
    ini_.Fichier = ini_.Chemin + "Temps";
    ini_.Section = "Temps";
}

ClsAffTemps::ClsAffTemps() {
    SelectionnerFichier();
    chemin_ = ini_.Parametre("Chemin");
    afficher_ = ValBooleen(ini_.Parametre("Afficher"));
    largeur_ = VersEntier16(Val(ini_.Parametre("Largeur")));
    hauteur_ = VersEntier16(Val(ini_.Parametre("Hauteur")));
    NombreTemps = VersEntier16(Val(ini_.Parametre("NombreTemps")));
    journeeDebut_ = VersEntier16(Val(ini_.Parametre("JourneeDebut")));
    journeeVitesse_ = VersReel32(Val(ini_.Parametre("JourneeVitesse")));
    // Cast to size_t, a negative count would ask resize for an enormous vector.
    if (NombreTemps < 0) NombreTemps = 0;
    periodes_.resize(static_cast<size_t>(NombreTemps));
    for (int16_t n = 0; n < NombreTemps; ++n) {
        ini_.Section = "Temp_" + std::to_string(n + 1);
        Periode& p = periodes_[static_cast<size_t>(n)];
        p.Debut = VersEntier32(Val(ini_.Parametre("Debut")));
        p.Afficher = ValBooleen(ini_.Parametre("Afficher"));
        p.Image = ini_.Parametre("Image");
    }
}

void ClsAffTemps::Init() {
    Heures = journeeDebut_;
    Minutes = 0;
    Actualiser_Temps();
}

void ClsAffTemps::Charger() {
    for (Periode& p : periodes_) {
        if (p.Afficher) p.Sprite.Charger(chemin_ + p.Image, false, true);
    }
}

void ClsAffTemps::Actualiser() {
    Minutes += journeeVitesse_;
    // From 59 minutes, a speed of 2 gives 61: one hour is added and 1 minute kept, and hour 23
    // becomes 0. Exactly 60 waits for the next tick.
    if (Minutes > 60) {
        // A day speed out of all measure brings more hours than an integer holds: the hours are
        // counted in a double and brought back within the day there (fmod keeps the dividend's sign,
        // as the integer remainder does).
        const double h = Heures + Int(static_cast<double>(Minutes) / 60);
        Minutes = static_cast<float>(std::fmod(Arrondir(static_cast<double>(Minutes)), 60.0));
        Heures = static_cast<int16_t>(std::fmod(h, 24.0));
        Actualiser_Temps();
    }
}

void ClsAffTemps::Actualiser_Temps() {
    TempEnCours = -1;
    for (int32_t i = 0; i + 1 < NombreTemps; ++i) {
        // Both ends count, so with starts at 6, 12 and 20, hour 12 still belongs to period 0. Hour
        // 3 fits no pair and falls to the last period, which thus runs over midnight.
        if (periodes_[static_cast<size_t>(i)].Debut <= Heures && Heures <= periodes_[static_cast<size_t>(i + 1)].Debut) {
            TempEnCours = static_cast<int16_t>(i);
            return;
        }
    }
    TempEnCours = static_cast<int16_t>(NombreTemps - 1);
}

int32_t ClsAffTemps::Debut(int16_t periode) const {
    if (periode < 0 || periode >= NombreTemps) return 0;
    return periodes_[static_cast<size_t>(periode)].Debut;
}

void ClsAffTemps::Afficher(int32_t DecalageX, int32_t DecalageY, int32_t LargeurEcran, int32_t HauteurEcran,
                           int32_t EcranDecalageX, int32_t EcranDecalageY, Surface& SurfBack, bool ForcerAffichage) {
    if (!afficher_ && !ForcerAffichage) return;
    if (TempEnCours < 0 || TempEnCours >= NombreTemps) return;
    Periode& p = periodes_[static_cast<size_t>(TempEnCours)];
    if (!p.Afficher) return;
    // A tile of no size would never reach the view's edge.
    if (largeur_ <= 0 || hauteur_ <= 0) return;
    // A scroll of 130 with tiles 64 wide starts 2 pixels left of the origin, so the tiling moves
    // with the scene.
    const int64_t x0 = int64_t{EcranDecalageX} - DecalageX % largeur_;
    const int64_t y0 = int64_t{EcranDecalageY} - DecalageY % hauteur_;
    for (int64_t x = x0; x <= LargeurEcran; x += largeur_) {
        for (int64_t y = y0; y <= HauteurEcran; y += hauteur_) {
            p.Sprite.Selection(0, hauteur_, 0, largeur_);
            p.Sprite.Afficher(static_cast<int32_t>(x), static_cast<int32_t>(y), SurfBack, true, false, 0, 0, 0.5f);
        }
    }
}

void ClsAffTemps::Definir_Afficher(bool Valeur) {
    afficher_ = Valeur;
    // The constructor's loop leaves ini_ on the last period's section; without selecting again,
    // the option would overwrite that period's own Afficher.
    SelectionnerFichier();
    ini_.Parametre("Afficher", Valeur ? "1" : "0");
}
