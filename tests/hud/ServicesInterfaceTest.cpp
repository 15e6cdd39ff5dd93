// The program's services of the interface in a game: one interface per local player with its own
// layout, the keys of player 0 with the modifiers of the engine window's key state, the automatic
// orders of each tick.
#include <gtest/gtest.h>

#include "ApplicationGraphique.h"
#include "MondeTest.h"
#include "characters/ClsJeuPerso.h"
#include "engine/ClsJeu.h"
#include "engine/ModCommandes.h"
#include "hud/IconesObjets.h"
#include "hud/ServicesInterface.h"
#include "platform/enginewindow/EntreesMoteur.h"
#include "render/AffichageMonde.h"
#include "render/devices/ClsPerClavier.h"
#include "render/devices/ClsPerEcran.h"

using namespace ostra;

namespace {

struct IconesVides : IconesObjets {
    void Charger(const ClsJeuParam&, bool) override {}
};

struct Services : testing::Test {
    MondeTest m{20, 15};
    EtatJeu& e = m.Etat();
    int32_t f = m.Fief();
    int32_t a = m.Perso(0, 64, 64, f);
    int32_t b = m.Perso(0, 96, 64, f);
    FabriqueIcones ancienne = FabriqueIconesObjets();
    ClsPerEcran ecran;
    std::unique_ptr<AffichageMonde> affichage;
    std::unique_ptr<ServicesInterface> s;
    EntreesMoteur clavier;

    Services() {
        ApplicationGraphique();
        FabriqueIconesObjets() = [] { return std::make_unique<IconesVides>(); };
        ecran.Width(1024);
        ecran.Height(768);
        affichage = std::make_unique<AffichageMonde>();
        s = std::make_unique<ServicesInterface>(*affichage, ecran);
        s->Moteur.Clavier = &clavier;
        ModCommandes::Initialiser_Commandes();
        e.FinPartie = 0;
    }
    ~Services() override {
        s.reset();
        FabriqueIconesObjets() = ancienne;
    }
    void Joueurs(int16_t n) {
        e.NumerosPersosJoueurs.assign(static_cast<size_t>(n), 0);
        for (int16_t p = 0; p < n; ++p) {
            e.NumerosPersosJoueurs[static_cast<size_t>(p)] = p == 0 ? a : b;
            s->Creer_Joueur(p, n, p * 512);
        }
    }
};

TEST_F(Services, OneInterfacePerLocalPlayerWithItsLayout) {
    EXPECT_EQ(s->Interface(0), nullptr) << "none before the game makes them";
    Joueurs(2);
    ASSERT_NE(s->Interface(0), nullptr);
    ASSERT_NE(s->Interface(1), nullptr);
    EXPECT_EQ(s->Interface(2), nullptr);
    EXPECT_EQ(s->Interface(-1), nullptr);
    EXPECT_EQ(s->Interface(0)->FichierInterface, "Interface1024_J1");
    EXPECT_EQ(s->Interface(1)->FichierInterface, "Interface1024_J2");
    ASSERT_NE(s->Touches(), nullptr);
    EXPECT_EQ(ClsInterface::SourceNombreTouchesObjets()(), s->Touches()->NombreTouchesObjets)
        << "the shortcuts number their keys from the bindings";

    // A new game makes them again; the bindings stay those read the first time.
    const ClsIntTouches* touches = s->Touches();
    Joueurs(1);
    EXPECT_EQ(s->Interface(0)->FichierInterface, "Interface1024");
    EXPECT_EQ(s->Interface(1), nullptr);
    EXPECT_EQ(s->Touches(), touches);
}

TEST_F(Services, EscapeOpensPlayerZerosBoxOnItsHalfOfASharedScreen) {
    Joueurs(2);
    s->Presser_Touche(ClsPerClavier::Echap, false, false, false, false);
    const ClsIntConfirmation& boite = *s->Interface(0)->FenetreConfirmation;
    ASSERT_TRUE(boite.Affiche);
    EXPECT_EQ(boite.PositionX, 96) << "(512 − 320) / 2";
    EXPECT_FALSE(s->Interface(1)->FenetreConfirmation->Affiche) << "the second player has no keys";
}

TEST_F(Services, AltF4ReadsAltFromTheEngineWindowsKeyState) {
    Joueurs(1);
    s->Presser_Touche(62, false, false, false, false);
    EXPECT_EQ(e.FinPartie, 0) << "F4 alone";
    clavier.Touche(ClsPerClavier::AltGauche, true);
    s->Presser_Touche(62, false, false, false, false);
    EXPECT_NE(e.FinPartie, 0);
}

TEST_F(Services, AutomaticRecoveryIsOrderedEachTick) {
    Joueurs(1);
    ClsInterface& hud = *s->Interface(0);
    ClsJeuPerso& A = e.Persos(a);
    hud.AutoRecuperation_Carac(0, true);
    hud.AutoRecuperation_CaracPcent(0, 0.5f);
    A.Vie = A.Definir_MaxVie() / 2;
    s->Actions_Automatiques(0, A, &e.Maisons(a));
    EXPECT_TRUE(e.Commandes.empty()) << "at the threshold: nothing";
    A.Vie = A.Definir_MaxVie() / 2 - 0.1;
    s->Actions_Automatiques(0, A, nullptr);
    ASSERT_EQ(e.Commandes.size(), 1u);
    EXPECT_EQ(e.Commandes[0].Categorie, 29);
}

TEST_F(Services, SaveKeyAndMenuButtonSaveTheRunningWorldOutsideACampaign) {
    int sauvegardes = 0;
    s->Moteur.Sauvegarder_Monde = [&] { ++sauvegardes; };
    Joueurs(1);
    const int16_t touche = s->Touches()->ToucheSauvegarderMonde;
    s->Presser_Touche(touche, false, false, false, false);
    EXPECT_EQ(sauvegardes, 1);
    ClsInterface::SauvegarderMondeMaintenant()();  // the menu's save button
    EXPECT_EQ(sauvegardes, 2);
    e.Jeu->Campagne = true;
    s->Presser_Touche(touche, false, false, false, false);
    EXPECT_EQ(sauvegardes, 2) << "no save in a campaign";
    e.Jeu->Campagne = false;
}

}  // namespace
