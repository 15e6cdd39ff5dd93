#pragma once
// A HUD of player 0 over a test world, on a screen of 1024 × 768, plugged into the world's characters
// as the game's services plug it (and not in a campaign): what a test that clicks or hovers through
// the interface's dispatcher needs.
#include <cstdint>
#include <memory>
#include <vector>

#include "ApplicationGraphique.h"
#include "IconesVides.h"
#include "MondeTest.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/ModCommandes.h"
#include "engine/state/EtatJeu.h"
#include "hud/ClsInterface.h"
#include "platform/display/JournalDessin.h"
#include "render/devices/ClsPerEcran.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

namespace ostra::essai {

inline std::unique_ptr<ClsInterface> HudMonde(EtatJeu& e, const ClsJeuParam& p) {
    ApplicationGraphique();
    e.LargeurVue = 1024, e.HauteurVue = 768;
    ClsPerEcran ecran;
    ecran.Width(1024);
    ecran.Height(768);
    auto hud = std::make_unique<ClsInterface>();
    hud->Liens.Icones = [] { return std::make_unique<IconesVides>(); };
    hud->Liens.Personnage = [&e](int32_t n) { return e.Persos.Contient(n) ? &e.Persos(n) : nullptr; };
    hud->Liens.Campagne = [] { return false; };
    hud->Init1(0, 1, ecran);
    hud->Init2(ecran, p);
    return hud;
}

// A small world of one fief with two of its characters, A and B (Berthe, a woman), player 0's HUD over
// it, an empty queue and a recording surface: the fixture of tests that click or hover through the
// HUD's dispatcher.
struct MondeHud {
    MondeTest m{20, 15};
    EtatJeu& e = m.Etat();
    int32_t f = m.Fief();
    int32_t a = m.Perso(0, 64, 64, f);
    int32_t b = m.Perso(0, 96, 64, f);
    ClsJeuPerso& A = e.Persos(a);
    ClsJeuPerso& B = e.Persos(b);
    std::unique_ptr<ClsInterface> hud = HudMonde(e, m.Parametres());
    ClsJeuBatiment dehors;
    SurfaceEnregistreuse surface{1024, 768, false};
    bool armee = false;
    std::vector<int32_t> selection;

    MondeHud() {
        ModCommandes::Initialiser_Commandes();
        e.FinPartie = 0;
        B.Nom = "Berthe";
        B.Feminin = true;
    }

    // One call of the dispatcher at (x, y) as a frame makes it, A handed its fief (or the one given),
    // standing outside (or in the house given).
    bool Appeler(int32_t x, int32_t y, bool gauche = false, bool droit = false, const ClsJeuFief* fief = nullptr,
                 const ClsJeuBatiment* maison = nullptr) {
        float X = static_cast<float>(x), Y = static_cast<float>(y), Z = 0;
        int32_t no = 0;
        int16_t bat = -1, touche = 0;
        bool g = gauche, d = droit, eg = gauche, ed = droit;
        return hud->Interieur_Boutons(0, X, Y, Z, no, bat, A, maison ? *maison : dehors, e.Maisons(a), fief ? *fief : e.Fiefs(f),
                                      m.Parametres(), surface, g, d, eg, false, ed, touche, false, false, false, armee, selection,
                                      true, 0, 0, 1024, 768);
    }
};

}  // namespace ostra::essai
