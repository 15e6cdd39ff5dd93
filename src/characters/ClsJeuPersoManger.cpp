// Eating: a unit of a carried resource fills the recovery pools, which the slow pass releases.
#include "base/Erreurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"

namespace {

// Turns carried resources into recovery for life, energy, magic and morale, numbered 0 to 3 in
// that order. The automatic checks decide whether a characteristic is low enough, Recuperer picks
// the resource and how many units to eat, and Manger_Ressources takes each unit and credits all
// four pools. Each gain is scaled by Manger_Ressources_Coef, so food keeps its worth for a
// character whose maxima are raised by bonuses.
const ClsJeuParam& ReglesJeuPersoManger() { return *ostra::Etat().Parametres; }

}  // namespace

// A base maximum of 0 is a fault of the data: it is logged once and the food counts at its face value
// rather than dividing by 0.
double ClsJeuPerso::Manger_Ressources_Coef(int16_t NoCarac) const {
    const auto ratio = [](int32_t effectif, int32_t base) {
        if (base == 0) {
            ostra::JournaliserUneFois("Erreur dans la fonction Manger_Ressources_Coef de la Class JeuPerso");
            return 1.0;
        }
        // The cast avoids an integer division: an effective maximum of 150 over a base of 100
        // gives 1.5, so a gain of 10 counts 15, where integers would give 1.
        return static_cast<double>(effectif) / base;
    };
    switch (NoCarac) {
        case 0: return ratio(BonusMaxVie, MaxVie);
        case 1: return ratio(BonusMaxEnergie, MaxEnergie);
        case 2: return ratio(BonusMaxMagie, MaxMagie);
        case 3: return ratio(BonusMaxMoral, MaxMoral);
        // An unknown characteristic gives 0, which cancels the gain.
        default: return 0;
    }
}

void ClsJeuPerso::Manger_Ressources(int32_t Index) {
    // With no unit left nothing is credited, and the stock cannot go below 0.
    if (Definir_ressources(Index) < 1) return;
    const ClsJeuParam& p = ReglesJeuPersoManger();
    Definir_ressources(Index, Definir_ressources(Index) - 1);
    RecuperationVie += p.Ressources_GainVie(Index) * Manger_Ressources_Coef(0);
    RecuperationEnergie += p.Ressources_GainEnergie(Index) * Manger_Ressources_Coef(1);
    RecuperationMagie += p.Ressources_GainMagie(Index) * Manger_Ressources_Coef(2);
    RecuperationMoral += p.Ressources_GainMoral(Index) * Manger_Ressources_Coef(3);
}

void ClsJeuPerso::Recuperer(int16_t NoCarac) {
    const ClsJeuParam& p = ReglesJeuPersoManger();
    const auto gain = [&](int32_t r) {
        switch (NoCarac) {
            case 0: return p.Ressources_GainVie(r);
            case 1: return p.Ressources_GainEnergie(r);
            case 2: return p.Ressources_GainMagie(r);
            default: return p.Ressources_GainMoral(r);
        }
    };
    const auto valeur = [&] {
        switch (NoCarac) {
            case 0: return Definir_Vie();
            case 1: return Definir_Energie();
            case 2: return Definir_Magie();
            default: return Definir_Moral();
        }
    };
    const double maximum = NoCarac == 0 ? Definir_MaxVie() : NoCarac == 1 ? Definir_MaxEnergie()
                           : NoCarac == 2 ? Definir_MaxMagie() : Definir_MaxMoral();
    for (int32_t r = 0; r < p.NombreRessources; ++r) {
        // A resource with no positive gain for this characteristic is passed over, as eating it
        // would not help.
        if (!p.Ressources_Mangeable(r) || gain(r) <= 0 || Definir_ressources(r) < 1) continue;
        // The first unit is eaten even if it overshoots. With a maximum of 100 and units worth 30,
        // a value of 90 still eats one, but further units need a value under 70.
        Manger_Ressources(r);
        // Only this first resource is eaten from, while one more unit fits without overflowing.
        const double unite = Manger_Ressources_Coef(NoCarac) * gain(r);
        while (valeur() < maximum - unite && Definir_ressources(r) >= 1) Manger_Ressources(r);
        return;
    }
}

void ClsJeuPerso::Recuperer_AutoVie() {
    // Life is restored as soon as anything is missing, unlike the other three, which wait for
    // half.
    if (Definir_Vie() < Definir_MaxVie()) Recuperer_Vie();
}
void ClsJeuPerso::Recuperer_AutoEnergie() {
    // With a maximum of 80, an energy of 39 triggers eating and 40 does not.
    if (Definir_Energie() < 0.5 * Definir_MaxEnergie()) Recuperer_Energie();
}
void ClsJeuPerso::Recuperer_AutoMagie() {
    if (Definir_Magie() < 0.5 * Definir_MaxMagie()) Recuperer_Magie();
}
void ClsJeuPerso::Recuperer_AutoMoral() {
    if (Definir_Moral() < 0.5 * Definir_MaxMoral()) Recuperer_Moral();
}
