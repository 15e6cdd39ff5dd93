// One game in the engine window, headless on a fake clock: set-up and loading, the gates of the frame
// loop, the close request, the end steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "PartieMoteur.h"
#include "SimulationTest.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Hasard.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/ModCommandes.h"
#include "engine/PortesBoucle.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/EcranChargement.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

namespace {

// ---- The gates alone.

TEST(Portes, TheTickGateOpensStrictlyAfterOnePeriodAndNotInPause) {
    PortesBoucle g;
    g.Demarrer(100.0f);
    struct Cas {
        float maintenant;
        bool pause;
        bool ouverte;
    };
    // Speed 8: a period of 0.125 s, exact in binary.
    const Cas cas[] = {{100.0f, false, false}, {100.125f, false, false}, {100.1251f, false, true},
                       {100.5f, true, false},  {99.5f, false, true},      {99.875f, false, false}};
    for (const auto& c : cas) {
        g.Mesurer(c.maintenant);
        EXPECT_EQ(g.PorteTick(8, c.pause), c.ouverte) << c.maintenant << (c.pause ? " paused" : "");
    }
}

TEST(Portes, TheDisplayGateCountsFromTheLastDrawingNotTheLastTick) {
    PortesBoucle g;
    g.Demarrer(100.0f);
    g.Mesurer(100.15f);
    g.TickFait();  // a tick at 100.15
    g.Mesurer(100.26f);
    // FPS 5: 0.2 s since the last drawing (at 100) have passed, 0.11 s since the tick.
    EXPECT_TRUE(g.PorteAffichage(5, false));
    g.AffichageFait();
    g.Mesurer(100.3f);
    EXPECT_FALSE(g.PorteAffichage(5, false));
    EXPECT_TRUE(g.PorteAffichage(5, true));  // fast display: every frame
}

TEST(Portes, PastMidnightBothGatesOpenAtOnce) {
    PortesBoucle g;
    g.Demarrer(86399.9f);
    g.Mesurer(0.01f);
    EXPECT_TRUE(g.PorteTick(10, false));
    EXPECT_TRUE(g.PorteAffichage(10, false));
    EXPECT_GT(g.Attente(0.01f, 10, false, 10, false), 0);
}

TEST(Portes, TheLoopSleepsUntilTheNearerGate) {
    PortesBoucle g;
    g.Demarrer(100.0f);
    // Ticks every 0.125 s, drawings every 0.25 s: the tick comes first.
    EXPECT_NEAR(g.Attente(100.0f, 8, false, 4, false), PortesBoucle::AttenteMax, 1e-9);
    EXPECT_NEAR(g.Attente(100.1f, 8, false, 4, false), 0.025, 1e-5);
    // In pause only the drawing counts; fast display never sleeps.
    EXPECT_NEAR(g.Attente(100.2f, 8, true, 4, false), PortesBoucle::AttenteMax, 1e-9);
    EXPECT_NEAR(g.Attente(100.23f, 8, true, 4, false), 0.02, 1e-5);
    EXPECT_EQ(g.Attente(100.1f, 8, false, 4, true), 0);
    // A gate already due: the shortest sleep, never a spin at 0.
    EXPECT_EQ(g.Attente(100.2f, 8, false, 4, false), PortesBoucle::AttenteMin);
}

// ---- The loop's gates, on the fake clock: two seconds of play, each frame costing 5 ms.

struct CasBoucle {
    const char* nom;
    int16_t vitesse, fps;
    bool rapide, pause;
    double depart;
    int minTicks, maxTicks, minImages, maxImages;
};

TEST(Boucle, TicksAndDrawingsFollowTheirGates) {
    const CasBoucle cas[] = {
        {"speed 10, 10 images a second", 10, 10, false, false, 100, 18, 20, 18, 21},
        // Below the speed the drawing keeps its own rate.
        {"speed 10, 5 images a second", 10, 5, false, false, 100, 18, 20, 9, 11},
        {"speed 20, 50 images a second", 20, 50, false, false, 100, 37, 40, 90, 101},
        {"pause: no tick, drawings go on", 10, 10, false, true, 100, 0, 0, 18, 21},
        {"midnight", 10, 10, false, false, 86399.5, 18, 21, 18, 22},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        PartieMoteur partie;
        partie.horloge = c.depart;
        partie.e.Jeu->Definir_Vitesse(c.vitesse);
        partie.e.Jeu->Definir_FPS(c.fps);
        partie.e.Jeu->Definir_AffichageRapide(c.rapide);
        partie.services.preparer = [&] { partie.e.Jeu->EnPause = c.pause; };
        const double fin = c.depart + 2;
        partie.ApresImage = [&](int64_t) {
            partie.horloge += 0.005;
            if (partie.horloge >= fin) partie.e.FinPartie = 1;
        };
        partie.Jouer();
        const int ticks = partie.moteur->DureePartie();
        const auto images = partie.moteur->ImagesDessinees();
        EXPECT_GE(ticks, c.minTicks);
        EXPECT_LE(ticks, c.maxTicks);
        EXPECT_GE(images, c.minImages);
        EXPECT_LE(images, c.maxImages);
        // The loop sleeps between gates: a few frames per gate, not one every 5 ms.
        EXPECT_LT(partie.images, 3 * (ticks + images) + 10);
    }
}

TEST(Boucle, FastDisplayDrawsEveryFrameAtTheSameSpeed) {
    PartieMoteur partie;
    partie.horloge = 100;
    partie.e.Jeu->Definir_Vitesse(10);
    partie.e.Jeu->Definir_FPS(10);
    partie.e.Jeu->Definir_AffichageRapide(true);
    partie.ApresImage = [&](int64_t) {
        partie.horloge += 0.005;
        if (partie.horloge >= 102) partie.e.FinPartie = 1;
    };
    partie.Jouer();
    EXPECT_EQ(partie.moteur->ImagesDessinees(), partie.images);
    EXPECT_GE(partie.images, 399);
    EXPECT_GE(partie.moteur->DureePartie(), 18);
    EXPECT_LE(partie.moteur->DureePartie(), 20);
}

// ---- Set-up and loading.

TEST(Chargement, PercentagesAndLabelsComeInOrderWithTheBuildingsOwnSteps) {
    PartieMoteur partie;
    std::vector<std::pair<int16_t, std::string>> vus;
    partie.moteur->ApresChargement = [&](int16_t pct, const std::string& texte) { vus.emplace_back(pct, texte); };
    // The world building reaches the loading screen through the game state.
    partie.services.preparer = [&] {
        partie.e.Chargement->Afficher_Image_Chargement(30, "bâtir");
        partie.e.Chargement->Afficher_Image_Chargement(40, "peupler");
    };
    partie.FinApresImages(1);
    partie.Jouer();
    // The loading texts 0, 5, 6, 9 and 10 of the language's Chargement file.
    const std::vector<std::pair<int16_t, std::string>> attendu = {
        {0, ""},
        {15, "Préparation de la partie..."},
        {30, "bâtir"},
        {40, "peupler"},
        {60, "Chargement des images..."},
        {75, "Chargement des personnages..."},
        {85, "Chargement des sons..."},
        {95, "Lancement de la partie..."},
        {100, ""},
    };
    EXPECT_EQ(vus, attendu);
    // Once the game is prepared the state has its own loading screen back.
    EXPECT_NE(dynamic_cast<ostra::EcranChargementMemoire*>(partie.e.Chargement.get()), nullptr);
}

TEST(Chargement, ReportsWithinAStepAreDrawnAtMostEveryTwentyFifthOfASecond) {
    PartieMoteur partie;
    partie.horloge = 100;
    std::vector<std::pair<int16_t, std::string>> vus;
    partie.moteur->ApresChargement = [&](int16_t pct, const std::string& texte) {
        if (pct >= 30 && pct <= 40) vus.emplace_back(pct, texte);
    };
    partie.services.preparer = [&] {
        auto& ecran = *partie.e.Chargement;
        // Ten passes 15 ms apart: drawn at 0, 45, 90 and 135 ms.
        for (int k = 0; k < 10; ++k) {
            ecran.Afficher_Image_Chargement(30, "passe " + std::to_string(k));
            partie.horloge += 0.015;
        }
        // A new step is drawn at once; its next report within 1/25 s is not.
        ecran.Afficher_Image_Chargement(40, "peupler 0");
        ecran.Afficher_Image_Chargement(40, "peupler 1");
        partie.horloge += 0.03;
        ecran.Afficher_Image_Chargement(40, "peupler 2");
        partie.horloge += 0.015;
        ecran.Afficher_Image_Chargement(40, "peupler 3");
        // The clock past midnight (back to 0) draws at once.
        partie.horloge = 0.01;
        ecran.Afficher_Image_Chargement(40, "minuit");
    };
    partie.FinApresImages(1);
    partie.Jouer();
    const std::vector<std::pair<int16_t, std::string>> attendu = {
        {30, "passe 0"}, {30, "passe 3"}, {30, "passe 6"}, {30, "passe 9"},
        {40, "peupler 0"}, {40, "peupler 3"}, {40, "minuit"},
    };
    EXPECT_EQ(vus, attendu);
}

TEST(Chargement, TheSetUpStepsComeInOrder) {
    PartieMoteur partie;
    const int f = partie.monde.Fief();
    partie.monde.Perso(0, 64, 64, f);
    partie.monde.Perso(0, 128, 64, f);
    partie.FinApresImages(1);
    partie.Jouer();
    const std::vector<std::string> attendu = {
        "joueur0@0",       "preparer_partie",   "affichage60",    "preparer_perso0", "preparer_perso1",
        "affichage75",     "affichage85",       "charger_interface0", "initialiser_ia", "statistiques_init",
        "commencer",
    };
    std::vector<std::string> debut(partie.services.notes.begin(),
                                   partie.services.notes.begin() + static_cast<std::ptrdiff_t>(attendu.size()));
    EXPECT_EQ(debut, attendu);
    EXPECT_EQ(partie.moteur->NombreJoueursMO(), 1);
    // One player: the cursor at the centre of the 1024 × 768 screen.
    EXPECT_EQ(partie.moteur->SourisX(0), 512);
    EXPECT_EQ(partie.moteur->SourisY(0), 384);
}

TEST(Chargement, TwoPlayersGetShiftedLogsAndCursorsAtAQuarterAndThreeQuarters) {
    PartieMoteur partie;
    const int f = partie.monde.Fief();
    partie.monde.Perso(0, 64, 64, f);
    partie.monde.Perso(0, 128, 64, f);
    partie.services.deuxJoueurs = true;
    partie.FinApresImages(1);
    partie.Jouer();
    EXPECT_EQ(partie.moteur->NombreJoueursMO(), 2);
    EXPECT_TRUE(partie.services.A("roster"));
    EXPECT_TRUE(partie.services.A("joueur0@0"));
    EXPECT_TRUE(partie.services.A("joueur1@512"));
    EXPECT_EQ(partie.moteur->SourisX(0), 256);
    EXPECT_EQ(partie.moteur->SourisX(1), 768);
    EXPECT_EQ(partie.moteur->SourisY(1), 384);
}

TEST(Chargement, ACampaignHasOnePlayerWhateverTheOption) {
    PartieMoteur partie;
    partie.e.Jeu->Campagne = true;
    partie.services.deuxJoueurs = true;
    partie.FinApresImages(1);
    partie.Jouer();
    EXPECT_EQ(partie.moteur->NombreJoueursMO(), 1);
    EXPECT_FALSE(partie.services.A("roster"));
    EXPECT_FALSE(partie.services.A("sauver_monde"));  // nor is a campaign saved on quitting
}

TEST(Chargement, AClientPreparesNoCharacterAndAsksTheServerForItsPlayers) {
    PartieMoteur partie;
    const int f = partie.monde.Fief();
    partie.monde.Perso(0, 64, 64, f);
    partie.services.role = TickJeu::Role::Client;
    partie.FinApresImages(1);
    partie.Jouer();
    EXPECT_FALSE(partie.services.A("preparer_perso0"));
    EXPECT_TRUE(partie.services.A("demandes0"));
    EXPECT_FALSE(partie.services.A("commencer"));
    EXPECT_TRUE(partie.services.A("quitter_session"));
}

TEST(Chargement, AMissingLoadingPictureStillShowsTheBarOnBlack) {
    PartieMoteur partie(40, 30, [](DossierTest&) {
        std::filesystem::remove(ostra::DossierProgramme() / "Images" / "Fenetres" / "Chargement1024.bmp");
    });
    int presentes = 0;
    bool barre = false;
    partie.moteur->ApresChargement = [&](int16_t pct, const std::string&) {
        ++presentes;
        if (pct == 100) {
            const auto& image = partie.fenetre.Image();
            // The bar fills the 101 lines at the bottom, its outline in the pen colour (black).
            barre = image.GetLockedPixel(1000, 700) != 0 && image.GetLockedPixel(1000, 600) == 0;
        }
    };
    partie.FinApresImages(1);
    partie.Jouer();
    EXPECT_EQ(presentes, 7);
    EXPECT_TRUE(barre);
}

TEST(Chargement, AScreenThatCannotOpenLeavesTheGameStopped) {
    PartieMoteur partie;
    partie.fenetre.EchecOuverture = "pas d'écran";
    EXPECT_THROW(partie.Jouer(), ostra::ErreurFatale);
    EXPECT_EQ(partie.e.Partie->EnCours, ClsJeuPartie::Arretee);
}

// ---- Running and ending.

TEST(Partie, TheGameStateGoesFromStartingToRunningToStopped) {
    PartieMoteur partie;
    int16_t pendantPreparation = -1, pendantJeu = -1;
    partie.services.preparer = [&] { pendantPreparation = partie.e.Partie->EnCours; };
    partie.ApresImage = [&](int64_t) { pendantJeu = partie.e.Partie->EnCours; };
    partie.FinApresImages(3);
    partie.Jouer();
    EXPECT_EQ(pendantPreparation, ClsJeuPartie::EnDemarrage);
    EXPECT_EQ(pendantJeu, ClsJeuPartie::EnJeu);
    EXPECT_EQ(partie.e.Partie->EnCours, ClsJeuPartie::Arretee);
    EXPECT_FALSE(partie.fenetre.Visible());
}

TEST(Partie, AnEndSetByTheBuildingSkipsTheLoopButNotTheEndSteps) {
    PartieMoteur partie;
    int16_t auxStatistiques = -1;
    partie.services.preparer = [&] { partie.e.FinPartie = 1; };
    partie.Jouer();
    (void)auxStatistiques;
    auto& s = partie.services;
    EXPECT_EQ(partie.images, 0);
    EXPECT_EQ(partie.moteur->DureePartie(), 0);
    EXPECT_FALSE(s.A("statistiques_init"));
    EXPECT_TRUE(s.A("commencer"));
    EXPECT_TRUE(s.A("effacer_messages0"));
    EXPECT_TRUE(s.A("statistiques_fin"));
    EXPECT_TRUE(s.A("document_statistiques"));
    EXPECT_EQ(partie.e.Partie->EnCours, ClsJeuPartie::Arretee);
}

TEST(Partie, CharactersAreSavedOnlyAfterTenSecondsTheLayoutAlways) {
    for (const int32_t ticks : {100, 101}) {
        SCOPED_TRACE(ticks);
        PartieMoteur partie;
        partie.e.Jeu->Definir_Vitesse(10);
        const int f = partie.monde.Fief();
        const int joueur = partie.monde.Perso(0, 64, 64, f);
        const int ordinateur = partie.monde.Perso(0, 128, 64, f);
        partie.e.Persos(joueur).Joueur = 1;
        partie.e.Persos(ordinateur).Joueur = 0;
        partie.FinApresTicks(ticks);
        partie.Jouer();
        EXPECT_EQ(partie.moteur->DureePartie(), ticks);
        // 100 ticks at speed 10 are exactly 10 seconds, which do not count.
        EXPECT_EQ(partie.services.A("sauver_perso0"), ticks > 100);
        EXPECT_FALSE(partie.services.A("sauver_perso1"));
        EXPECT_TRUE(partie.services.A("sauver_interface0"));
    }
}

// Every way a network game's frame loop ends takes the last news before the character saves: the
// window's close (Alt+F4, its close box), the program quitting or the quit key (FinPartie 1), the quit
// box of the menu or the server's end read by the network exchanges (-1). A client asks only when it
// will save (after 10 s), and before it leaves the session; a server tells its clients whatever its
// game's length.
TEST(Partie, ANetworkGamesEndTakesTheLastNewsBeforeItsSaves) {
    enum class Fin { Fermeture, Un, MoinsUn };
    struct Cas {
        TickJeu::Role role;
        int32_t ticks;  // at speed 10: 101 ticks are past 10 s
        Fin fin;
        bool nouvelles;
    };
    using R = TickJeu::Role;
    const Cas cas[] = {
        {R::Client, 120, Fin::Fermeture, true}, {R::Client, 120, Fin::Un, true},   {R::Client, 120, Fin::MoinsUn, true},
        {R::Client, 50, Fin::Fermeture, false}, {R::Client, 50, Fin::MoinsUn, false}, {R::Serveur, 120, Fin::Fermeture, true},
        {R::Serveur, 50, Fin::Un, true},        {R::Serveur, 50, Fin::MoinsUn, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.role)) + " " + std::to_string(c.ticks) + " " +
                     std::to_string(static_cast<int>(c.fin)));
        PartieMoteur partie;
        partie.e.Jeu->Definir_Vitesse(10);
        const int f = partie.monde.Fief();
        const int joueur = partie.monde.Perso(0, 64, 64, f);
        partie.e.Persos(joueur).Joueur = 1;
        partie.services.role = c.role;
        partie.ApresImage = [&](int64_t) {
            partie.horloge += 0.01;
            if (partie.moteur->DureePartie() < c.ticks || partie.e.FinPartie != 0) return;
            if (c.fin == Fin::Fermeture) partie.fenetre.DemanderFermeture();
            else partie.e.FinPartie = c.fin == Fin::Un ? 1 : -1;
        };
        partie.Jouer();
        const auto& n = partie.services.notes;
        const auto ou = [&](const std::string& note) { return std::find(n.begin(), n.end(), note) - n.begin(); };
        const auto fin = static_cast<std::ptrdiff_t>(n.size());
        const bool sauve = c.ticks > 100;
        ASSERT_EQ(ou("sauver_perso" + std::to_string(joueur)) < fin, sauve);
        ASSERT_EQ(ou("nouvelles") < fin, c.nouvelles);
        EXPECT_EQ(partie.services.Compte("nouvelles"), c.nouvelles ? 1 : 0);
        if (!c.nouvelles) continue;
        EXPECT_LT(ou("nouvelles"), ou("statistiques_fin"));
        if (sauve) {
            EXPECT_LT(ou("nouvelles"), ou("sauver_perso" + std::to_string(joueur)));
        }
        if (c.role == R::Client) {
            EXPECT_LT(ou("nouvelles"), ou("quitter_session"));
        }
    }
}

TEST(Partie, AWonOrLostGameIsNotSavedOnQuittingAnotherIs) {
    for (int cas = 0; cas < 3; ++cas) {
        PartieMoteur partie;
        partie.ApresImage = [&](int64_t) {
            if (cas == 1) partie.e.VictoiresJoueurs[0] = true;
            if (cas == 2) partie.e.DefaitesJoueurs[0] = true;
        };
        partie.FinApresImages(2);
        partie.Jouer();
        EXPECT_EQ(partie.services.A("sauver_monde"), cas == 0) << cas;
    }
}

TEST(Partie, ACloseRequestEndsTheGameAtTheNextFrame) {
    PartieMoteur partie;
    int64_t demande = -1;
    partie.ApresImage = [&](int64_t n) {
        partie.horloge += 0.01;
        if (n == 5) {
            partie.fenetre.DemanderFermeture();
            demande = n;
        }
        if (n > 20) partie.e.FinPartie = 1;
    };
    partie.Jouer();
    EXPECT_EQ(demande, 5);
    // The request is read at the end of frame 6, which is the last.
    EXPECT_EQ(partie.images, 6);
    EXPECT_TRUE(partie.services.A("statistiques_fin"));
    // While the game runs the close is refused; once it has ended it goes through.
    partie.e.FinPartie = 0;
    EXPECT_TRUE(partie.moteur->QueryUnload());
    EXPECT_EQ(partie.e.FinPartie, 1);
    EXPECT_FALSE(partie.moteur->QueryUnload());
}

TEST(Partie, TheEngineWindowErasesTheBuildingsWhenItCloses) {
    PartieMoteur partie;
    const int f = partie.monde.Fief();
    partie.monde.Perso(0, 64, 64, f);
    partie.FinApresImages(1);
    partie.Jouer();
    EXPECT_EQ(partie.e.Fiefs.Nombre(), 0);
    EXPECT_EQ(partie.e.Maisons.Nombre(), 0);
    EXPECT_EQ(partie.e.Persos.Nombre(), 1);
}

TEST(Partie, AnOrderWrittenInAFrameIsCarriedOutAtTheNextTick) {
    PartieMoteur partie;
    const int f = partie.monde.Fief();
    const int a = partie.monde.Perso(0, 100, 100, f);
    int32_t dureeOrdre = -1;
    partie.ApresImage = [&](int64_t n) {
        partie.horloge += 0.01;
        if (n == 1) {
            ModCommandes::Commande_Aller_A(a, 400, 100);
            dureeOrdre = partie.moteur->DureePartie();
        }
        if (partie.moteur->DureePartie() >= dureeOrdre + 20 && dureeOrdre >= 0) partie.e.FinPartie = 1;
    };
    partie.Jouer();
    EXPECT_GT(partie.e.Persos(a).PositionX, 100);
    EXPECT_TRUE(partie.e.Commandes.empty());
}

TEST(Partie, TwoPlayersSplitTheScreenPast0Point7AndMergeBelow0Point5) {
    PartieMoteur partie;
    const int f = partie.monde.Fief();
    const int a = partie.monde.Perso(0, 100, 100, f);
    const int b = partie.monde.Perso(0, 100, 100, f);
    partie.services.deuxJoueurs = true;
    partie.services.preparer = [&] { partie.e.Jeu->Definir_Mode2JoueursEcranSepares(false); };
    // The second character's distance from the first, in screen widths (1024) or heights (768), per frame.
    struct Pas {
        double dx, dy;
        bool divise;
    };
    const Pas pas[] = {{0.6, 0, false}, {0.7, 0, false}, {0.71, 0, true}, {0.6, 0, true}, {0.5, 0.4, true},
                       {0.49, 0.71, true}, {0.49, 0.49, false}, {0, 0.72, true}, {0, 0.49, false}};
    size_t k = 0;
    std::vector<bool> vus;
    partie.ApresImage = [&](int64_t) {
        if (k > 0) vus.push_back(partie.moteur->EcranDivise());
        if (k == std::size(pas)) {
            partie.e.FinPartie = 1;
            return;
        }
        partie.e.Persos(b).PositionX = 100 + static_cast<int32_t>(pas[k].dx * 1024);
        partie.e.Persos(b).PositionY = 100 + static_cast<int32_t>(pas[k].dy * 768);
        ++k;
    };
    partie.Jouer();
    (void)a;
    std::vector<bool> attendu;
    for (const auto& p : pas) attendu.push_back(p.divise);
    EXPECT_EQ(vus, attendu);
}

TEST(Partie, EachFrameAsksTheMusicOfThePlayersCharacter) {
    PartieMoteur partie;
    const int f = partie.monde.Fief();
    const int a = partie.monde.Perso(0, 100, 100, f);
    auto& c = partie.e.Persos(a);
    // What the character does before a frame, and the music that frame must leave playing: fighting
    // and death are asked at once (not optional while the game is neither won nor lost).
    struct Pas {
        int16_t action;
        bool vivant;
        int32_t musique;
    };
    // After the castle attack's music the music object lets the combat music wait its turn.
    const Pas pas[] = {{300, true, 3}, {302, true, 7}, {301, true, 7}, {0, false, 4}};
    size_t k = 0;
    std::vector<int32_t> vus;
    int32_t auDebut = -1;
    partie.ApresImage = [&](int64_t) {
        if (k == 0) auDebut = partie.musique->CategorieCourante();
        if (k > 0) vus.push_back(partie.musique->CategorieCourante());
        if (k == std::size(pas)) {
            partie.e.FinPartie = 1;
            return;
        }
        c.Action = pas[k].action;
        if (!pas[k].vivant) c.Vie = 0;
        ++k;
    };
    partie.Jouer();
    EXPECT_EQ(auDebut, 1);  // the start music, then an optional normal music that waits its turn
    std::vector<int32_t> attendu;
    for (const auto& p : pas) attendu.push_back(p.musique);
    EXPECT_EQ(vus, attendu);
}

// The engine's tick, run by its frame loop, and the test driver move a world alike.
TEST(Partie, TheEngineAndTheTestDriverRunTheSameWorldAlike) {
    auto peupler = [](MondeTest& m) {
        const int f = m.Fief();
        std::vector<int> persos;
        for (int k = 0; k < 6; ++k) persos.push_back(m.Perso(0, 64 + 40 * k, 96 + 20 * k, f));
        return persos;
    };
    auto ordres = [](EtatJeu& e, const std::vector<int>& persos) {
        for (size_t k = 0; k < persos.size(); ++k)
            e.Persos(persos[k]).Aller_A(600 - 50 * static_cast<int32_t>(k), 500 - 30 * static_cast<int32_t>(k));
    };
    const int32_t ticks = 60;

    PartieMoteur partie;
    const auto persosMoteur = peupler(partie.monde);
    partie.moteur->Tick().EntretienFiefs = false;
    partie.services.ordres.emplace(1, [&] { ordres(partie.e, persosMoteur); });
    // Randomize keeps part of the state it finds: both runs start from the power-on state.
    partie.services.preparer = [] {
        ostra::Hasard::Reinitialiser();
        ostra::Hasard::Randomize(7.0);
    };
    std::vector<std::string> etatMoteur;
    auto photo = [](EtatJeu& e) {
        std::vector<std::string> v;
        for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
            const auto& p = e.Persos(i);
            v.push_back(std::to_string(p.PositionX) + "," + std::to_string(p.PositionY) + " a" +
                        std::to_string(p.Action) + " v" + std::to_string(p.Vie) + " e" + std::to_string(p.Energie) +
                        " " + p.Definir_Commentaires());
        }
        return v;
    };
    partie.ApresImage = [&](int64_t) {
        if (partie.moteur->DureePartie() == ticks && etatMoteur.empty()) {
            etatMoteur = photo(partie.e);
            partie.e.FinPartie = 1;
        }
    };
    partie.Jouer();

    MondeTest m(40, 30);
    const auto persosSim = peupler(m);
    SimulationTest sim(m.Etat());
    sim.AuTick(1, [&](EtatJeu& e) { ordres(e, persosSim); });
    ostra::Hasard::Reinitialiser();
    ostra::Hasard::Randomize(7.0);
    sim.Executer(ticks);
    ASSERT_FALSE(etatMoteur.empty());
    EXPECT_EQ(etatMoteur, photo(m.Etat()));
    EXPECT_NE(m.Etat().Persos(persosSim[0]).PositionX, 64);  // they walked
}

}  // namespace
