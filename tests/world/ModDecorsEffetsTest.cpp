// Decors (placing, animation, expiry in order, one per tick, announcements, a client following the
// server) and visual effects (centring, frames, restarting, the list of running effects).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MondeTest.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/AnnoncesPairs.h"
#include "net/ClsComReseau.h"
#include "net/LiensReseauEnregistreur.h"
#include "platform/network/TransportBoucle.h"
#include "world/ModDecors.h"
#include "world/ModEffets.h"
#include "world/ClsJeuDecors.h"
#include "world/ClsJeuEffet.h"

namespace {

// Our own decor table: 0 lasts 3 seconds (1 frame), 1 is permanent with 3 frames, 2 lasts 3 seconds,
// 3 lasts 5000 seconds.
void Decors(DossierTest& d) {
    // Sections count from 1 but types from 0, so [Decor_1] is type 0. Duree is in seconds, and 0
    // makes a decor permanent. The 5000 seconds of the last one are there to overrun the 16-bit
    // tick count.
    d.Ecrire("Donnees/Parametres_Decors.ini",
             "[Decors]\n"
             "[Decor_1]\nNom=Tombe\nImage=Tombe\nLargeur=32\nHauteur=24\nNombreEtapeAnimation=1\nDuree=3\n"
             "[Decor_2]\nNom=Feu\nImage=Feu\nLargeur=16\nHauteur=16\nNombreEtapeAnimation=3\nDuree=0\n"
             "[Decor_3]\nNom=Os\nImage=Os\nLargeur=32\nHauteur=32\nNombreEtapeAnimation=1\nDuree=3\n"
             "[Decor_4]\nNom=Ruine\nImage=Ruine\nLargeur=48\nHauteur=32\nNombreEtapeAnimation=1\nDuree=5000\n");
}

// A 10 × 10 world using the decor table above, with a recorder in place of the announcer so that a
// test can read what would be sent. The ModDecors functions take no world argument: they act on
// the state that m sets up, which is why m has to exist before any of them is called.
struct MondeDecors {
    MondeTest m{10, 10, Decors};
    // Borrowed pointer: the state owns the recorder, so this is valid only while m keeps that
    // announcer.
    ostra::AnnoncesEnregistreur* annonces = nullptr;
    MondeDecors() {
        auto a = std::make_unique<ostra::AnnoncesEnregistreur>();
        // Taken before the move, since a is null afterwards.
        annonces = a.get();
        m.Etat().Annonces = std::move(a);
        // Ten ticks a second, so a Duree of 3 seconds becomes 30 ticks; the loops of the tests
        // below count on it.
        m.Etat().Jeu->Definir_Vitesse(10);
        ModDecors::Initialiser_Decors();
    }
    ostra::CollectionObjets<ClsJeuDecors>& Liste() { return m.Etat().Decors; }
};

// Ajouter_Decor returns the new decor's position in the list, counted from 1, which leaves 0 free
// to mean refused. Types run from 0 to NombreDecors - 1, so 4 is the first one too high.
TEST(ModDecors, PlacingTakesTheTypesSizeAndTicksAndIsAnnounced) {
    MondeDecors w;
    ASSERT_EQ(w.m.Parametres().NombreDecors, 4);
    EXPECT_EQ(ModDecors::Ajouter_Decor(0, 10, 20, "Tombe de Ana"), 1);
    EXPECT_EQ(ModDecors::Ajouter_Decor(1, 30, 40, ""), 2);
    EXPECT_EQ(ModDecors::Ajouter_Decor(3, 0, 0, ""), 3);
    EXPECT_EQ(ModDecors::Ajouter_Decor(4, 0, 0, ""), 0);  // no such type
    EXPECT_EQ(ModDecors::Ajouter_Decor(-1, 0, 0, ""), 0);
    ASSERT_EQ(ModDecors::Nombre_Decors(), 3);
    const auto& d = w.Liste()(1);
    EXPECT_EQ(d.Nom, "Tombe de Ana");
    EXPECT_EQ(d.X, 10);
    EXPECT_EQ(d.Y, 20);
    EXPECT_EQ(d.Largeur, 32);
    EXPECT_EQ(d.Hauteur, 24);
    EXPECT_TRUE(d.Temporaire);
    EXPECT_EQ(d.Duree, 30);
    EXPECT_FALSE(w.Liste()(2).Temporaire);
    EXPECT_EQ(w.Liste()(3).Duree, 32767);  // 50,000 ticks held at the longest count
    // The whole list is compared, so the two refused types must have announced nothing. An empty
    // name still leaves the space before it.
    EXPECT_EQ(w.annonces->annonces,
              (std::vector<std::string>{"Decor_Ajouter 0 10 20 Tombe de Ana", "Decor_Ajouter 1 30 40 ",
                                        "Decor_Ajouter 3 0 0 "}));
}

TEST(ModDecors, ATemporaryDecorGoesAtItsLastTick) {
    MondeDecors w;
    ModDecors::Ajouter_Decor(1, 0, 0, "permanent");
    ModDecors::Ajouter_Decor(0, 0, 0, "3 s");
    // 29 ticks take the count from 30 to 1; the next one brings it to 0 and removes the decor.
    for (int i = 1; i < 30; ++i) ModDecors::Actualiser_Decors();
    EXPECT_EQ(ModDecors::Nombre_Decors(), 2);
    EXPECT_EQ(w.Liste()(2).Duree, 1);
    ModDecors::Actualiser_Decors();
    ASSERT_EQ(ModDecors::Nombre_Decors(), 1);
    EXPECT_EQ(w.Liste()(1).Nom, "permanent");
    // The number announced is the position the decor held when it was removed, not its type.
    EXPECT_EQ(w.annonces->annonces.back(), "Decor_Supprimer 2");
    for (int i = 0; i < 100; ++i) ModDecors::Actualiser_Decors();
    EXPECT_EQ(ModDecors::Nombre_Decors(), 1);
}

// A removal ends the tick's pass over the list. All three decors start at 30 ticks, so they leave
// on ticks 30, 31 and 32, in list order.
TEST(ModDecors, AtMostOneDecorExpiresATickAndTheOnesAfterItWait) {
    MondeDecors w;
    ModDecors::Ajouter_Decor(0, 0, 0, "a");
    ModDecors::Ajouter_Decor(2, 0, 0, "b");
    ModDecors::Ajouter_Decor(0, 0, 0, "c");
    for (int i = 1; i < 30; ++i) ModDecors::Actualiser_Decors();
    EXPECT_EQ(ModDecors::Nombre_Decors(), 3);
    ModDecors::Actualiser_Decors();  // a goes; b and c are not counted down this tick
    ASSERT_EQ(ModDecors::Nombre_Decors(), 2);
    EXPECT_EQ(w.Liste()(1).Nom, "b");
    EXPECT_EQ(w.Liste()(1).Duree, 1);
    EXPECT_EQ(w.Liste()(2).Duree, 1);
    ModDecors::Actualiser_Decors();  // b goes one tick late, c waits again
    ASSERT_EQ(ModDecors::Nombre_Decors(), 1);
    EXPECT_EQ(w.Liste()(1).Nom, "c");
    ModDecors::Actualiser_Decors();
    EXPECT_EQ(ModDecors::Nombre_Decors(), 0);
    EXPECT_EQ(w.annonces->annonces.size(), 6u);
    // Entries 0 to 2 are the three placings. Each removal names position 1 because the decors
    // behind move down, so the announcements only make sense when applied in order.
    EXPECT_EQ(w.annonces->annonces[3], "Decor_Supprimer 1");
    EXPECT_EQ(w.annonces->annonces[4], "Decor_Supprimer 1");
    EXPECT_EQ(w.annonces->annonces[5], "Decor_Supprimer 1");
}

// The frame advances before it is read, so three frames give 1, 2, 0 and a single frame stays at
// 0. Five ticks are well short of the 30 after which the second decor would go.
TEST(ModDecors, FramesCycleAndASingleFrameStays) {
    MondeDecors w;
    ModDecors::Ajouter_Decor(1, 0, 0, "");
    ModDecors::Ajouter_Decor(0, 0, 0, "");
    std::vector<int16_t> etapes, unique;
    for (int i = 0; i < 5; ++i) {
        ModDecors::Actualiser_Decors();
        etapes.push_back(w.Liste()(1).EtapeAnimation);
        unique.push_back(w.Liste()(2).EtapeAnimation);
    }
    EXPECT_EQ(etapes, (std::vector<int16_t>{1, 2, 0, 1, 2}));
    EXPECT_EQ(unique, (std::vector<int16_t>{0, 0, 0, 0, 0}));
}

TEST(ModDecors, AClientAnimatesButLeavesRemovalsToTheServer) {
    MondeDecors w;
    auto& e = w.m.Etat();
    ostra::ReseauBoucle boucle;
    LiensReseauEnregistreur liens;
    // No connection is opened: the two flags set below are enough to make the decor code take its
    // client path.
    e.Reseau = std::make_unique<ClsComReseau>(
        *e.FichierIni, *e.Langue, [&](ostra::ErreurTransport&) { return std::make_unique<ostra::TransportBoucle>(boucle); },
        liens, 1);
    e.Reseau->Connecte = true;
    e.Reseau->Client = true;
    ModDecors::Ajouter_Decor(0, 0, 0, "");
    ModDecors::Ajouter_Decor(1, 0, 0, "");
    // Ten ticks more than the first decor's 30, which would have removed it outside a client.
    for (int i = 0; i < 40; ++i) ModDecors::Actualiser_Decors();
    EXPECT_EQ(ModDecors::Nombre_Decors(), 2);
    EXPECT_EQ(w.Liste()(2).EtapeAnimation, 40 % 3);
    // boucle and liens are declared after w, so they are destroyed before it. The network object
    // is dropped here while both still exist.
    e.Reseau.reset();
}

TEST(ModDecors, ResizingDropsTheFirstOrAppendsBlankDecors) {
    MondeDecors w;
    for (const char* nom : {"a", "b", "c"}) ModDecors::Ajouter_Decor(1, 0, 0, nom);
    // Shrinking from three to one takes decors off the front, so a and b go and c remains.
    ModDecors::Redimensionner_Decors(1);
    ASSERT_EQ(ModDecors::Nombre_Decors(), 1);
    EXPECT_EQ(w.Liste()(1).Nom, "c");
    ModDecors::Redimensionner_Decors(3);
    ASSERT_EQ(ModDecors::Nombre_Decors(), 3);
    // Each added place gets an object of its own, not one blank shared between them.
    EXPECT_NE(&w.Liste()(2), &w.Liste()(3));
    EXPECT_EQ(w.Liste()(3).Nom, "");
    // With a count of 0 there is no frame to wrap round, a case the tick has to handle.
    EXPECT_EQ(w.Liste()(3).NombreEtapeAnimation, 0);
    ModDecors::Actualiser_Decors();  // blank decors neither divide nor expire
    EXPECT_EQ(ModDecors::Nombre_Decors(), 3);
    // A negative size empties the list just as 0 would.
    ModDecors::Redimensionner_Decors(-2);
    EXPECT_EQ(ModDecors::Nombre_Decors(), 0);
}

// Effects of the default rules: 2 (fire) is 64 × 64, 8 frames of 2 ticks; 0 (blow) 32 × 32, 4 of 1.
TEST(ClsJeuEffet, FramesOfARunRoundHalvesToEven) {
    MondeTest m(10, 10);
    ClsJeuEffet effet;
    effet.Activer_Effet(2, 0, 0, 64, 64, m.Parametres(), false);
    // Each call adds half a frame, as a frame lasts 2 ticks. Call 3 reaches 1.5 and gives 2, call
    // 5 reaches 2.5 and gives 2 again. Call 15 reaches 7.5 and gives 8, equal to the frame count,
    // while the effect is still active.
    const std::vector<int16_t> attendues{0, 1, 2, 2, 2, 3, 4, 4, 4, 5, 6, 6, 6, 7, 8};
    for (size_t i = 0; i < attendues.size(); ++i) {
        effet.Etape_Suivante();
        EXPECT_EQ(effet.Etape_Effet(), attendues[i]) << "call " << i + 1;
        EXPECT_TRUE(effet.Actif) << "call " << i + 1;
    }
    // Call 16 brings the time to 8, the number of frames, and that ends the run.
    effet.Etape_Suivante();
    EXPECT_FALSE(effet.Actif);
    const double temps = effet.Temps;
    effet.Etape_Suivante();  // a finished effect stays where it stopped
    EXPECT_DOUBLE_EQ(effet.Temps, temps);
}

TEST(ClsJeuEffet, StartingCentresOnTheTargetWithHalvesToEven) {
    MondeTest m(10, 10);
    struct Cas {
        int32_t x, y, l, h;
        int32_t px, py;
    };
    // Position is target + target size / 2 - 32, half of the 64-pixel effect. For a width of 33,
    // 100 + 16.5 - 32 = 84.5 gives 84; for a height of 35, 200 + 17.5 - 32 = 185.5 gives 186.
    for (const Cas c : {Cas{100, 200, 32, 32, 84, 184}, Cas{100, 200, 33, 35, 84, 186},
                        Cas{100, 200, 31, 29, 84, 182}, Cas{0, 0, 64, 64, 0, 0}}) {
        ClsJeuEffet effet;
        effet.Activer_Effet(2, c.x, c.y, c.l, c.h, m.Parametres(), false);
        EXPECT_EQ(effet.PositionX, c.px) << c.l;
        EXPECT_EQ(effet.PositionY, c.py) << c.h;
        EXPECT_EQ(effet.Indice, 2);
        EXPECT_DOUBLE_EQ(effet.Duree, 2);
        EXPECT_EQ(effet.NombreEtapes, 8);
        EXPECT_TRUE(effet.Actif);
    }
}

// Without the last argument, a call on a running effect changes nothing, neither its type nor its
// time. With it, type, position and time are all set anew.
TEST(ClsJeuEffet, ARunningEffectRestartsOnlyWhenForced) {
    MondeTest m(10, 10);
    ClsJeuEffet effet;
    effet.Activer_Effet(2, 0, 0, 64, 64, m.Parametres(), false);
    effet.Etape_Suivante();
    effet.Activer_Effet(0, 500, 500, 32, 32, m.Parametres(), false);
    EXPECT_EQ(effet.Indice, 2);
    EXPECT_DOUBLE_EQ(effet.Temps, 0.5);
    effet.Activer_Effet(0, 500, 500, 32, 32, m.Parametres(), true);
    EXPECT_EQ(effet.Indice, 0);
    EXPECT_EQ(effet.PositionX, 500);
    EXPECT_DOUBLE_EQ(effet.Temps, 0);
    EXPECT_EQ(effet.Etape_Effet(), 0);
    // Effect 0 has 4 frames of 1 tick, so four calls finish it.
    for (int i = 0; i < 4; ++i) effet.Etape_Suivante();
    EXPECT_FALSE(effet.Actif);
    effet.Activer_Effet(2, 0, 0, 64, 64, m.Parametres(), false);  // finished: starts again
    EXPECT_EQ(effet.Indice, 2);
    EXPECT_TRUE(effet.Actif);
}

// Valid effects run from 0 to NombreEffets - 1. Outside that range the caller gets a null pointer
// and the list does not grow.
TEST(ModEffets, OnlyEffectsTheRulesHaveAreAdded) {
    MondeTest m(10, 10);
    ModEffets::Initialiser_Effets();
    EXPECT_EQ(ModEffets::Ajouter_Effet(-1, 0, 0, 10, 10, m.Parametres(), false), nullptr);
    EXPECT_EQ(ModEffets::Ajouter_Effet(m.Parametres().NombreEffets, 0, 0, 10, 10, m.Parametres(), false), nullptr);
    EXPECT_EQ(m.Etat().Effets.Count(), 0);
    ClsJeuEffet* dernier = ModEffets::Ajouter_Effet(0, 10, 10, 32, 32, m.Parametres(), false);
    ASSERT_NE(dernier, nullptr);
    ASSERT_EQ(m.Etat().Effets.Count(), 1);
    // The pointer returned is the listed object itself, not a copy, so changes made through it
    // reach the running effect.
    EXPECT_EQ(&m.Etat().Effets(1), dernier);
    EXPECT_TRUE(dernier->Actif);
    ModEffets::Initialiser_Effets();
    EXPECT_EQ(m.Etat().Effets.Count(), 0);
}

}  // namespace
