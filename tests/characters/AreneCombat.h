#pragma once
// A small battlefield for the combat tests: two fiefs, speaking characters of race 0 that walk (so
// that they do not strike back), test combat settings and a recorder of the floating numbers.
#include <functional>
#include <memory>
#include <string>

#include "MondeTest.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "characters/ModCombat.h"
#include "config/ClsJeuParam.h"
#include "engine/state/NombresFlottants.h"
#include "characters/ClsJeuPerso.h"

namespace arene {

inline constexpr int16_t kPoison = 30;
inline constexpr int16_t kRation = 6;
inline constexpr int16_t kRagout = 7;
inline constexpr int16_t kCouronne = 28;
inline constexpr int16_t kChasseurs = 11;

// Every race leaves no tomb and no death effect.
inline void SansTombe(DossierTest& d) {
    MondeTest::SansEffetDeMort(d);
    std::string races = d.Lire("Donnees/Parametres_Races.ini");
    for (auto pos = races.find("\nTombe="); pos != std::string::npos; pos = races.find("\nTombe=", pos + 1)) {
        const auto fin = races.find('\n', pos + 1);
        races.replace(pos, fin - pos, "\nTombe=0");
    }
    d.Ecrire("Donnees/Parametres_Races.ini", races);
}

inline ModCombat::ReglagesCombat ReglagesDeTest() {
    ModCombat::ReglagesCombat r;
    r.CoefDegatPerso = 2;
    r.CoefDegatBatiment = 1;
    r.DureeImmobilisation = 3;
    r.ChanceCoupCritique = 0.1f;
    r.CoefDegatCoupCritique = 1.5f;
    r.ChanceEchecCritique = 0.05f;
    r.PerteEchecCritique = 10;
    r.MaxDegatBatiment = 100;
    r.CoefPillageArgentPersoMort = 0.25f;
    r.CoefPillageRessourcesPersoMort = 0.5f;
    r.CoefPillageObjetsPersoMort = 1;
    r.CoefDestructionObjets = 0;
    r.CoefPillageArgentMaison = 0.5f;
    r.CoefPillageRessourcesMaison = 0.5f;
    r.CoefPillageObjetsMaison = 0.5f;
    return r;
}

struct Arene {
    explicit Arene(const std::function<void(DossierTest&)>& preparer = SansTombe) : m(40, 30, preparer) {
        auto enregistreur = std::make_unique<ostra::NombresFlottantsEnregistreur>();
        nombres = enregistreur.get();
        m.Etat().AffDegats = std::move(enregistreur);
        *m.Etat().ReglagesCombat = ReglagesDeTest();
        ostra::Hasard::Reinitialiser();
    }
    ~Arene() { ostra::Hasard::Reinitialiser(); }
    Arene(const Arene&) = delete;
    Arene& operator=(const Arene&) = delete;

    // A speaking character of race 0 walking somewhere (so that it does not strike back), with life,
    // attack and defence maxima of 1000, full life, 12 attack and 6 defence points, and room for 1000 of each resource.
    ClsJeuPerso& Nouveau(int32_t fief, int32_t x, int32_t y) {
        auto& p = m.Etat().Persos(m.Perso(0, x, y, fief));
        p.MaxVie = p.MaxAttaque = p.MaxDefense = 1000;
        p.Actualiser_Bonus();
        p.Vie = 1000;
        p.Attaque = 12;
        p.Defense = 6;
        p.Action = ActionsPerso::AllerA;
        p.Parole = true;
        // Blows of no kind of attack: the target's resistance coefficient is 1.
        p.BonusAttaqueResistance = -1;
        for (int32_t r = 0; r < m.Parametres().NombreRessources; ++r) p.Definir_MaxRessources(r, 1000);
        return p;
    }
    const ClsJeuParam& P() { return m.Parametres(); }
    int32_t CentreX(const ClsJeuPerso& p) { return ostra::VersEntier32(p.Largeur / 2.0 + p.PositionX); }

    MondeTest m;
    ostra::NombresFlottantsEnregistreur* nombres = nullptr;
    int32_t f = m.Fief();
    int32_t g = m.Fief();
};

}  // namespace arene
