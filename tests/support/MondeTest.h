#pragma once
// A tiny world for one test, on the default rules: a copy of the program folder, a fresh game state
// holding the settings reader, the language table, the rules database (every loading stage run), the
// game settings, the combat settings, the game in progress and a terrain grid of the size asked for,
// all in the base terrain. The builder's methods add terrain, fiefs, characters, houses and deposits in a few lines:
//
//     MondeTest m(20, 15);
//     m.Terrain(3, 5, 0, 6, 14);                // a river of water, columns 5..6
//     const int f = m.Fief();
//     const int a = m.Perso(0, 64, 64, f);      // race 0 at (64, 64)
//
// The previous game state comes back when the builder goes.
#include <cstdint>
#include <functional>
#include <memory>

#include "DossierTest.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuMonde.h"

class MondeTest {
public:
    // A grid of largeur × hauteur cells. `preparer` may change the program folder's copy before the
    // settings are read.
    explicit MondeTest(int32_t largeur = 20, int32_t hauteur = 15,
                       const std::function<void(DossierTest&)>& preparer = {});
    ~MondeTest();
    MondeTest(const MondeTest&) = delete;
    MondeTest& operator=(const MondeTest&) = delete;

    // A preparer: no race leaves a death effect (for tests of deaths while visual effects are not built).
    static void SansEffetDeMort(DossierTest& d);

    EtatJeu& Etat() { return *etat_; }
    // A second world in one test (the other peer of a network game): hands over the state this builder
    // made and puts back the one that was current before it. The test then owns the state and swaps
    // the two with ostra::InstallerEtat; the builder's end puts nothing back.
    std::unique_ptr<EtatJeu> Detacher();
    ClsJeuParam& Parametres() { return *etat_->Parametres; }
    ClsJeuMonde& Monde() { return *etat_->Monde; }
    const DossierTest& Dossier() const { return *dossier_; }

    // Paints terrain type `type` on the cells of columns c0..c1 and rows l0..l1 (inclusive).
    MondeTest& Terrain(int16_t type, int32_t c0, int32_t l0, int32_t c1, int32_t l1);
    // Appends a fief of the people (team = its index + 1) at epoch 0; returns its index.
    int32_t Fief(int16_t peuple = 0);
    // Appends a living, idle character of the race at (x, y) in the fief, with its race's size and the
    // initial maximum life; returns its index. Characters are set up field by field until they can be
    // initialised through their own creation rules.
    int32_t Perso(int16_t race, int32_t x, int32_t y, int32_t fief = 0);
    // The same through the character's own creation: Init, then the race change (starting goods
    // included) and a bonus refresh.
    int32_t PersoCree(int16_t race, int32_t x, int32_t y, int32_t fief = 0);
    // Stands up character `perso`'s house as a finished building of the type at (x, y), with the type's
    // roles (shop, workshop, service, market), its stock room and the gift of a finished house.
    ClsJeuBatiment& Maison(int32_t perso, int16_t type, int32_t x, int32_t y);
    // Stands up fief `fief`'s castle at (x, y): built, 96 by 96, its entrance at the middle of its foot,
    // with `vie` life of `vie`.
    ClsJeuBatiment& Chateau(int32_t fief, int32_t x, int32_t y, int32_t vie);
    // Appends a full deposit of the terrain-resource type at (x, y); returns its index.
    int32_t Gisement(int16_t type, int32_t x, int32_t y);

private:
    void Charger();

    std::unique_ptr<DossierTest> dossier_;
    EtatJeu* etat_ = nullptr;
    std::unique_ptr<EtatJeu> precedent_;
    bool detache_ = false;
};
