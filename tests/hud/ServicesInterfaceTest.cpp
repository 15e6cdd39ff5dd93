// The program's services of the interface in a game: one interface per local player with its own
// layout, the keys of player 0 with the modifiers of the engine window's key state, the automatic
// orders of each tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "ApplicationGraphique.h"
#include "base/Encodage.h"
#include "base/Hasard.h"
#include "base/Horloge.h"
#include "MondeTest.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/ClsJeu.h"
#include "engine/ModCommandes.h"
#include "hud/ClsJeuMessages.h"
#include "hud/widgets/IconesObjets.h"
#include "IconesVides.h"
#include "hud/ServicesInterface.h"
#include "config/ClsJeuParam.h"
#include "windows/ClsIntFenetre.h"
#include "world/state/ClsJeuBatiment.h"
#include "platform/enginewindow/EntreesMoteur.h"
#include "render/AffichageMonde.h"
#include "render/BarreStatut.h"
#include "render/devices/ClsPerClavier.h"
#include "render/devices/ClsPerEcran.h"
#include "platform/display/JournalDessin.h"
#include "world/ModScenario.h"
#include "engine/JournalMessages.h"
#include "base/Horloge.h"
#include "config/ModMain.h"
#include "saves/ModSAVMonde.h"
#include "engine/state/LiensPartie.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/ClsJeuPartie.h"
#include "world/state/ClsJeuFief.h"

using namespace ostra;

namespace {

using essai::IconesVides;

// The log's lines a drawing wrote, each line's black shadow left out.
std::vector<Trace> LignesDuJournal(const SurfaceEnregistreuse& surface) {
    std::vector<Trace> lignes;
    for (const Trace& t : surface.Journal.Textes())
        if (t.Etat.CouleurTrait != 0) lignes.push_back(t);
    return lignes;
}

// Icon sets that count their loads.
struct IconesNoteesServices : IconesObjets {
    void Charger(const ClsJeuParam&, bool Ressources) override { ressources = Ressources, ++charges; }
    bool ressources = false;
    int charges = 0;
};

struct Services : testing::Test {
    MondeTest m{20, 15};
    EtatJeu& e = m.Etat();
    int32_t f = m.Fief();
    int32_t a = m.Perso(0, 64, 64, f);
    int32_t b = m.Perso(0, 96, 64, f);
    ClsPerEcran ecran;
    std::unique_ptr<AffichageMonde> affichage;
    std::unique_ptr<ServicesInterface> s;
    EntreesMoteur clavier;

    Services() {
        ApplicationGraphique();
        ecran.Width(1024);
        ecran.Height(768);
        affichage = std::make_unique<AffichageMonde>();
        s = std::make_unique<ServicesInterface>(*affichage, ecran);
        s->Icones = [] { return std::make_unique<IconesVides>(); };
        s->Moteur.Clavier = &clavier;
        ModCommandes::Initialiser_Commandes();
        e.FinPartie = 0;
    }
    ~Services() override { s.reset(); }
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
    EXPECT_EQ(s->Interface(1)->Liens.NombreTouchesObjets(), s->Touches()->NombreTouchesObjets)
        << "the shortcuts number their keys from the bindings";

    // A new game makes them again; the bindings stay those read the first time.
    const ClsIntTouches* touches = s->Touches();
    Joueurs(1);
    EXPECT_EQ(s->Interface(0)->FichierInterface, "Interface1024");
    EXPECT_EQ(s->Interface(1), nullptr);
    EXPECT_EQ(s->Touches(), touches);
}

// The icon sets the services are given go to every HUD they make, two sets each (the objects' and the
// resources'), loaded as such; no two HUDs share one.
TEST_F(Services, EveryHudTheyMakeHasItsOwnIconSetsFromTheirFactory) {
    std::vector<IconesNoteesServices*> faites;
    s->Icones = [&faites] {
        auto i = std::make_unique<IconesNoteesServices>();
        faites.push_back(i.get());
        return i;
    };
    Joueurs(2);
    ASSERT_EQ(faites.size(), 4u);
    for (int16_t p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        const ClsInterface* h = s->Interface(p);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->AffObjets.get(), faites[2 * static_cast<size_t>(p)]);
        EXPECT_EQ(h->AffIconesRessources.get(), faites[2 * static_cast<size_t>(p) + 1]);
    }
    for (const IconesNoteesServices* i : faites) EXPECT_EQ(i->charges, 1);
    EXPECT_FALSE(faites[0]->ressources);
    EXPECT_TRUE(faites[1]->ressources);
}

// What the information windows' clicks ask of the engine reaches it through each HUD the services
// make: the click mark is the HUD's own, the minimap's view move and the shared-screen check are the
// engine's.
TEST_F(Services, EachHudsWindowsReachItsClickMarkAndTheEnginesView) {
    std::vector<std::string> vues;
    bool partage = false;
    s->Moteur.DeplacerVue = [&](int16_t p, int32_t x, int32_t y) {
        vues.push_back(std::to_string(p) + " " + std::to_string(x) + " " + std::to_string(y));
    };
    s->Moteur.EcranPartage = [&] { return partage; };
    Joueurs(2);
    for (int16_t p = 0; p < 2; ++p) {
        ClsInterface* hud = s->Interface(p);
        ASSERT_NE(hud, nullptr);
        const int32_t avant = hud->EffetsCliqueDemandes, autre = s->Interface(1 - p)->EffetsCliqueDemandes;
        ASSERT_TRUE(hud->Liens.EffetClique);
        hud->Liens.EffetClique(10, 20);
        EXPECT_EQ(hud->EffetsCliqueDemandes, avant + 1);
        EXPECT_EQ(s->Interface(1 - p)->EffetsCliqueDemandes, autre) << "the other player's HUD shows no mark";
        ASSERT_TRUE(hud->Liens.DeplacerVue);
        hud->Liens.DeplacerVue(p, 300 + p, 200);
        ASSERT_TRUE(hud->Liens.EcranPartage);
        partage = false;
        EXPECT_FALSE(hud->Liens.EcranPartage());
        partage = true;
        EXPECT_TRUE(hud->Liens.EcranPartage());
    }
    EXPECT_EQ(vues, (std::vector<std::string>{"0 300 200", "1 301 200"}));
    // Without an engine the minimap moves nothing and the screen is one player's.
    s->Moteur.DeplacerVue = nullptr;
    s->Moteur.EcranPartage = nullptr;
    s->Interface(0)->Liens.DeplacerVue(0, 1, 1);
    EXPECT_EQ(vues.size(), 2u);
    EXPECT_FALSE(s->Interface(0)->Liens.EcranPartage());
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
    s->Interface(0)->Liens.SauvegarderMonde();  // the menu's save button
    EXPECT_EQ(sauvegardes, 2);
    e.Jeu->Campagne = true;
    ClsJeuMessages* log = ClsJeuMessages::Joueur(0);
    ASSERT_NE(log, nullptr);
    log->Messages.clear();
    s->Presser_Touche(touche, false, false, false, false);
    EXPECT_EQ(sauvegardes, 2) << "no save in a campaign";
    // The player is told why nothing was saved.
    EXPECT_EQ(std::vector<std::string>(log->Messages.begin(), log->Messages.end()),
              std::vector<std::string>{"Pas de sauvegarde en campagne : chaque scénario se joue d'une traite, la "
                                       "campagne retient ceux que vous avez gagnés."});
    e.Jeu->Campagne = false;
    log->Messages.clear();
    s->Presser_Touche(touche, false, false, false, false);
    EXPECT_EQ(sauvegardes, 3);
    EXPECT_TRUE(log->Messages.empty()) << "outside a campaign the save's own notice is the world save's";
}

// The tip key draws one of the shipped tips, ten for each kind of game. A campaign saves nothing: the
// save key's tip is never told there, and the campaign's is told instead; outside a campaign, the
// other way round. Each of the ten is drawn once, by a draw in the middle of its tenth.
TEST_F(Services, TheTipKeyNeverTellsACampaignThatTheSaveKeySaves) {
    Joueurs(1);
    ClsJeuMessages* log = ClsJeuMessages::Joueur(0);
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(log->Definir_AfficherConseil());
    const std::string sauvegarde = "* La touche de sauvegarde garde le monde", campagne = "* Pas de sauvegarde en campagne";
    for (const bool enCampagne : {false, true}) {
        SCOPED_TRACE(enCampagne ? "in a campaign" : "outside a campaign");
        e.Jeu->Campagne = enCampagne;
        std::vector<std::string> tires;
        for (int k = 0; k < 10; ++k) {
            log->Messages.clear();
            Hasard::Scripter({(static_cast<float>(k) + 0.5f) / 10});
            s->Presser_Touche(s->Touches()->ToucheAfficherConseil, false, false, false, false);
            ASSERT_FALSE(log->Messages.empty());
            tires.push_back(log->Messages.front());
        }
        const auto compte = [&tires](const std::string& debut) {
            return std::count_if(tires.begin(), tires.end(),
                                 [&debut](const std::string& t) { return t.find(debut) != std::string::npos; });
        };
        EXPECT_EQ(compte(sauvegarde), enCampagne ? 0 : 1);
        EXPECT_EQ(compte(campagne), enCampagne ? 1 : 0);
        // No mark of the kind of game is shown, and each tip is a tip of its own.
        EXPECT_EQ(compte("campagne]"), 0);
        std::sort(tires.begin(), tires.end());
        EXPECT_EQ(std::unique(tires.begin(), tires.end()), tires.end());
    }
}

// Money and an object the character puts into its own house are neither lost nor gained: the log says
// they were put there, or taken back, counted on both sides; what truly leaves is still a loss.
TEST_F(Services, WhatGoesIntoTheOwnHouseIsToldAsPutThere) {
    const ClsJeuParam& P = m.Parametres();
    int16_t anneau = -1;
    for (int16_t o = 0; o < P.NombreObjets && anneau < 0; ++o)
        if (P.Objet_Nom(o) == "Anneau de protection") anneau = o;
    ASSERT_GE(anneau, 0);
    ClsJeuBatiment& maison = m.Maison(a, 0, 300, 300);
    ASSERT_GT(maison.Definir_Nombre_Objet_Inventaire(), 0);
    ClsJeuPerso& A = e.Persos(a);
    A.DansSaMaison = true;
    A.Definir_Argent(10273);
    maison.Argent = 500;
    ASSERT_TRUE(A.Objet_Ajouter_Inventaire(anneau, P, false));
    Joueurs(1);
    ClsJeuMessages* log = ClsJeuMessages::Joueur(0);
    ASSERT_NE(log, nullptr);
    // The once-a-second comparison: the first one remembers.
    const auto comparer = [&] {
        log->Messages.clear();
        log->Actualiser_Messages(A, e.Fiefs(f), P);
        return std::vector<std::string>(log->Messages.begin(), log->Messages.end());
    };
    comparer();
    const int16_t point = s->Touches()->ToucheArgentDeposer;
    s->Presser_Touche(point, false, false, false, false);
    ModCommandes::Executer_Commandes();
    EXPECT_DOUBLE_EQ(A.Definir_Argent(), 0);
    EXPECT_DOUBLE_EQ(maison.Argent, 10773);
    EXPECT_EQ(comparer(), std::vector<std::string>{"> Déposé dans votre maison : 10273 pièces d'or."});

    // The ring, from its inventory slot into the house.
    ModCommandes::Commande_Objet_Deposer_Maison(a, 0, true);
    ModCommandes::Executer_Commandes();
    EXPECT_EQ(A.Objet_NombreType(anneau), 0);
    int32_t dansMaison = 0;
    for (int16_t i = 0; i < maison.Definir_Nombre_Objet_Inventaire(); ++i) dansMaison += maison.Definir_ObjetsInventaire(i) == anneau;
    EXPECT_EQ(dansMaison, 1);
    EXPECT_EQ(comparer(), std::vector<std::string>{"> Déposé dans votre maison : 1 Anneau de protection."});

    // Taken back with the other key, then spent: the one is taken back, the other a loss.
    s->Presser_Touche(s->Touches()->ToucheArgentRecuperer, false, false, false, false);
    ModCommandes::Executer_Commandes();
    EXPECT_DOUBLE_EQ(A.Definir_Argent(), 10773);
    EXPECT_DOUBLE_EQ(maison.Argent, 0);
    EXPECT_EQ(comparer(), std::vector<std::string>{"> Repris dans votre maison : 10773 pièces d'or."});
    A.Definir_Argent(10000);
    EXPECT_EQ(comparer(), std::vector<std::string>{"> Perdu : 773 pièces d'or."});
}

// The wood a woodcutter puts into the stock of its own cabin is told as put there too.
TEST_F(Services, WoodPutIntoTheOwnCabinIsToldAsPutThere) {
    ClsJeuParam& P = m.Parametres();
    const int32_t cabane = P.Chercher_Batiment_ID("Bucheron");
    ASSERT_GE(cabane, 0);
    ClsJeuBatiment& maison = m.Maison(a, static_cast<int16_t>(cabane), 300, 300);
    ASSERT_GE(maison.MaxStock, 100);
    ClsJeuPerso& A = e.Persos(a);
    A.DansSaMaison = true;
    const int32_t bois = 0;  // "Bois", the first resource
    A.Definir_MaxRessources(bois, 100);
    A.Definir_ressources(bois, 30);
    Joueurs(1);
    ClsJeuMessages* log = ClsJeuMessages::Joueur(0);
    ASSERT_NE(log, nullptr);
    const auto comparer = [&] {
        log->Messages.clear();
        log->Actualiser_Messages(A, e.Fiefs(f), P);
        return std::vector<std::string>(log->Messages.begin(), log->Messages.end());
    };
    comparer();
    ModCommandes::Commande_Transfert_Stock_Deposer(a, 12, false);
    ModCommandes::Executer_Commandes();
    EXPECT_DOUBLE_EQ(A.Definir_ressources(bois), 18);
    EXPECT_DOUBLE_EQ(maison.Definir_Stock(), 12);
    EXPECT_EQ(comparer(), std::vector<std::string>{"> Déposé dans votre maison : 12 bois."});
    A.Definir_ressources(bois, 10);
    EXPECT_EQ(comparer(), std::vector<std::string>{"> Perdu : 8 bois."});
}

// A world with no fief of another team is won as it opens: the end's words say why before the banner's.
TEST_F(Services, AGameWonForWantOfAnEnemySaysSo) {
    Joueurs(1);
    ClsJeuMessages* log = ClsJeuMessages::Joueur(0);
    ASSERT_NE(log, nullptr);
    const std::vector<std::string> victoire = {
        "> Aucun fief ennemi dans ce monde : la victoire vous est acquise dès le début.",
        "> Victoire ! Appuyez sur Échap puis sur Entrée pour quitter la partie."};
    s->Effacer_Messages(0);
    s->Annoncer_Fin_Partie(0, true);
    EXPECT_EQ(std::vector<std::string>(log->Messages.begin(), log->Messages.end()), victoire) << "one fief only";
    // A fief of another team, fallen: the victory is the player's own.
    const int32_t autre = m.Fief();
    e.Fiefs(autre).NumeroEquipe = e.Persos(a).NumeroEquipe + 1;
    s->Effacer_Messages(0);
    s->Annoncer_Fin_Partie(0, true);
    EXPECT_EQ(std::vector<std::string>(log->Messages.begin(), log->Messages.end()),
              std::vector<std::string>(victoire.begin() + 1, victoire.end()));
}


// The day clock of the saved world, fixed.
struct HeureFixeServices : ModSAVMonde::LiensMonde {
    int16_t heures = 9;
    float minutes = 30;
    int16_t Heures() const override { return heures; }
    float Minutes() const override { return minutes; }
    void Definir_Temps(int16_t h, float mn) override {
        heures = h;
        minutes = mn;
    }
    std::string DossierCarte() const override { return {}; }
    void Definir_DossierCarte(const std::string&) override {}
};

// Stacks saved with the save key come back, counted, when the saved game is built from its file, and
// the save key pressed again writes the same bytes.
TEST_F(Services, TheSaveKeyKeepsStacksThroughTheSavedGame) {
    ModSAVMonde::Definir_Liens(std::make_unique<HeureFixeServices>());
    ModSAVMonde::Charger_Parametres();
    float horloge = 16 * 3600 + 45 * 60;
    Horloge::InjecterJour([] { return 46369; });  // 13 December 2026
    Horloge::Injecter([&] { return horloge; });
    const ClsJeuParam& P = m.Parametres();
    // Objects by how many a slot holds: a stack of three, of two, and one that never stacks.
    int16_t trois = -1, deux = -1, seul = -1;
    for (int16_t o = 0; o < P.NombreObjets; ++o) {
        if (P.Objet_Unique(o)) continue;
        if (P.Objet_Superposable(o) >= 3 && trois < 0) trois = o;
        else if (P.Objet_Superposable(o) >= 2 && deux < 0) deux = o;
        else if (P.Objet_Superposable(o) <= 1 && !P.Objet_Utilisable(o) && seul < 0) seul = o;
    }
    ASSERT_TRUE(trois >= 0 && deux >= 0 && seul >= 0);
    struct Tas {
        int32_t perso;
        int16_t objet;
        int nombre;
    };
    const Tas tas[] = {{a, trois, 3}, {a, deux, 2}, {a, seul, 1}, {b, deux, 2}, {b, trois, 1}};
    for (const Tas& t : tas)
        for (int k = 0; k < t.nombre; ++k) ASSERT_TRUE(e.Persos(t.perso).Objet_Ajouter_Inventaire(t.objet, P, false));
    // The slots as a list of (object, count), both characters.
    const auto inventaires = [&] {
        std::vector<std::tuple<int32_t, int16_t, int16_t, int16_t>> l;
        for (const int32_t i : {a, b}) {
            const ClsJeuPerso& p = e.Persos(i);
            for (int16_t s = 0; s < p.Nombre_Objets_Inventaire(); ++s)
                if (p.Objet_Inventaire_Actif(s)) l.emplace_back(i, s, p.Objet_Inventaire_Type(s), p.Objet_Inventaire_Nombre(s));
        }
        return l;
    };
    const decltype(inventaires()) attendu = {{a, 0, trois, 3}, {a, 1, deux, 2}, {a, 2, seul, 1}, {b, 0, deux, 2},
                                             {b, 1, trois, 1}};
    ASSERT_EQ(inventaires(), attendu);
    // The player's character as the building of a game leaves it.
    e.NumeroPersoJoueur = a;
    e.Persos(a).ChoisirIA = true;
    Joueurs(1);
    const int16_t touche = s->Touches()->ToucheSauvegarderMonde;
    s->Presser_Touche(touche, false, false, false, false);
    ASSERT_TRUE(m.Dossier().Existe("Sauvegardes/Mondes/13_12_2026__16_45.sav"));
    const std::string sauve = m.Dossier().Lire("Sauvegardes/Mondes/13_12_2026__16_45.sav");

    // Another world in its place, then the game is built from the saved one.
    e.Persos.Effacer();
    e.Fiefs.Effacer();
    e.Chateaux.Effacer();
    e.ParametresPartie.ModePartie = "ChargerMonde";
    e.ParametresPartie.FichierMonde = "13_12_2026__16_45.sav";
    ModMain::Preparer_Partie();
    ASSERT_FALSE(e.ChargementMondeEchoue);
    EXPECT_EQ(inventaires(), attendu);
    // Two minutes later, the save key again: another file, the same bytes.
    horloge += 120;
    s->Presser_Touche(touche, false, false, false, false);
    ASSERT_TRUE(m.Dossier().Existe("Sauvegardes/Mondes/13_12_2026__16_47.sav"));
    EXPECT_TRUE(m.Dossier().Lire("Sauvegardes/Mondes/13_12_2026__16_47.sav") == sauve);
    Horloge::Injecter({});
    Horloge::InjecterJour({});
}


// Each local player's message log is made with the player, shifted to its half of the screen, drawn by
// the services and emptied at the end; a world saved, a failed save and a scenario script's error reach
// player 0's log, and the keys clear it or ask for a tip.
TEST_F(Services, EachPlayerHasAMessageLogThatTheGamesNoticesReach) {
    Joueurs(2);
    ASSERT_EQ(e.MessagesJoueurs.size(), 2u);
    ClsJeuMessages* l0 = ClsJeuMessages::Joueur(0);
    ClsJeuMessages* l1 = ClsJeuMessages::Joueur(1);
    ASSERT_TRUE(l0 && l1);
    EXPECT_EQ(int32_t{l1->PositionX} - l0->PositionX, 512);

    l0->Messages.clear();
    ASSERT_TRUE(e.AnnonceSauvegardeMonde);
    e.AnnonceSauvegardeMonde(true, "Monde1");
    e.AnnonceSauvegardeMonde(false, "Le disque est plein");
    ModScenario::Signaler_Erreur_Script()("Le script du scénario s'est arrêté");
    const std::vector<std::string> attendu = {"Le monde a été sauvegardé : Monde1", "&Le disque est plein",
                                              "&Le script du scénario s'est arrêté"};
    EXPECT_EQ(std::vector<std::string>(l0->Messages.begin(), l0->Messages.end()), attendu);
    EXPECT_TRUE(l1->Messages.empty());

    SurfaceEnregistreuse surface(1024, 768, false);
    s->Dessiner_Messages(0, surface);
    EXPECT_EQ(LignesDuJournal(surface).size(), 3u);
    s->Presser_Touche(s->Touches()->ToucheFenetresFermer, false, false, false, false);
    EXPECT_TRUE(l0->Messages.empty()) << "the close-all key clears the log";
    s->Presser_Touche(s->Touches()->ToucheAfficherConseil, false, false, false, false);
    EXPECT_EQ(l0->Messages.size() >= 1, l0->Definir_AfficherConseil()) << "a tip";
    s->Effacer_Messages(0);
    EXPECT_TRUE(l0->Messages.empty());

    // What was plugged in before the services comes back after them.
    s.reset();
    EXPECT_FALSE(e.AnnonceSauvegardeMonde);
    EXPECT_FALSE(ModScenario::Signaler_Erreur_Script());
}

// At the banner the close-all key closes the windows and takes the other lines out of the log, but
// the end's lines (what ended the game, then how to leave it) stay drawn: the player still reads why
// the game ended and how to leave it. Lines that come afterwards come and go as before.
TEST_F(Services, AtTheBannerTheCloseAllKeyLeavesTheEndsLines) {
    Joueurs(1);
    ClsJeuMessages* log = ClsJeuMessages::Joueur(0);
    ClsInterface* hud = s->Interface(0);
    ASSERT_TRUE(log && hud);
    log->Messages.clear();
    log->Ajouter_Message("Bienvenue au camp.");
    hud->Objectifs.push_back("Le camp est tombé.");
    // The engine's first tick of the banner.
    s->Annoncer_Fin_Partie(0, false);
    log->Ajouter_Message("Partie terminée.");
    hud->Fenetres[2].Visible = true;
    hud->Fenetres[4].Visible = true;
    const auto dessin = [&] {
        SurfaceEnregistreuse surface(1024, 768, false);
        s->Dessiner_Messages(0, surface);
        std::vector<std::string> textes;
        for (const Trace& t : LignesDuJournal(surface)) textes.push_back(t.Texte);
        return textes;
    };
    const std::vector<std::string> fin = {"Le camp est tombé.",
                                          "> Défaite... Appuyez sur Échap puis sur Entrée pour quitter la partie."};
    std::vector<std::string> avant = fin;
    avant.insert(avant.begin(), "Bienvenue au camp.");
    avant.push_back("Partie terminée.");
    EXPECT_EQ(dessin(), avant);

    s->Presser_Touche(s->Touches()->ToucheFenetresFermer, false, false, false, false);
    EXPECT_FALSE(hud->Fenetres[2].Visible);
    EXPECT_FALSE(hud->Fenetres[4].Visible);
    EXPECT_EQ(dessin(), fin);
    // Pressed again, and long after: they stay.
    s->Presser_Touche(s->Touches()->ToucheFenetresFermer, false, false, false, false);
    Horloge::Injecter([] { return 1.0e6f; });
    EXPECT_EQ(dessin(), fin);
    Horloge::Injecter({});
    // A line that comes now is drawn under them.
    log->Ajouter_Message("Le monde a été sauvegardé.");
    std::vector<std::string> apres = fin;
    apres.push_back("Le monde a été sauvegardé.");
    EXPECT_EQ(dessin(), apres);
    // Leaving the game empties the log, the end's lines with it.
    s->Effacer_Messages(0);
    EXPECT_TRUE(dessin().empty());
}

// The frame draws the map (a castle's life bar among it) before the message log. A damaged castle's
// bar is white where the life it may win back lies, and the log's light letters vanish over white:
// each letter has its black shadow beside it, so that the end's words read over any bar.
TEST_F(Services, TheEndsWordsReadOverACastlesLifeBar) {
    Joueurs(1);
    ClsJeuMessages* log = ClsJeuMessages::Joueur(0);
    ClsInterface* hud = s->Interface(0);
    ASSERT_TRUE(log && hud);
    log->Messages.clear();
    hud->Objectifs.push_back("La meute est vaincue : Val-Clair est sauvé !");
    s->Annoncer_Fin_Partie(0, true);
    ASSERT_FALSE(log->Messages.empty());
    ASSERT_EQ(log->Messages.front(), "La meute est vaincue : Val-Clair est sauvé !");
    SurfaceEnregistreuse surface(1024, 768);
    e.LargeurVue = 1024;
    e.HauteurVue = 768;
    // The castle's bar as the map draws it: 10 of 100, up to 90 to win back, across the line.
    surface.SetForeColor(0);
    Afficher_Barre_Statut(10, 90, 100, log->PositionX - 8, log->PositionY + 2, surface, 400, 12, 0, false);
    s->Dessiner_Messages(0, surface);
    const uint16_t lettre = Surface::VersPixel(static_cast<uint32_t>(log->Couleur));
    const uint16_t blanc = Surface::VersPixel(0xFFFFFF);
    int lettres = 0, surBlanc = 0;
    for (int32_t y = log->PositionY; y < log->PositionY + 16; ++y) {
        for (int32_t x = log->PositionX; x < log->PositionX + 400; ++x) {
            if (surface.GetLockedPixel(x, y) != lettre) continue;
            ++lettres;
            if (surface.GetLockedPixel(x + 1, y + 1) == blanc) ++surBlanc;
        }
    }
    EXPECT_GT(lettres, 100) << "the line is drawn";
    EXPECT_EQ(surBlanc, 0) << "letters stand on the bar's white with nothing around them";
}

// The wheel of the engine's view: the ring turns a quarter turn a step while it is shown; otherwise
// the lists of the windows shown scroll, never while the cursor is on a status bar.
TEST_F(Services, WheelTurnsTheRingOrScrollsTheWindowsShown) {
    Joueurs(1);
    ClsInterface& hud = *s->Interface(0);
    ASSERT_GE(hud.Fenetres.size(), 6u);
    for (int16_t f : {0, 1, 3}) {
        hud.Fenetres[static_cast<size_t>(f)].DefilementNombreLigne = 5;
        hud.Fenetres[static_cast<size_t>(f)].DefilementDecalageX = 2;
    }
    hud.Fenetres[0].DefilementObjetDecalageX = 2;
    hud.Fenetres_Visible(0, true);
    hud.Fenetres_Visible(3, true);

    s->Molette_Interface(0, -1);
    EXPECT_FLOAT_EQ(hud.Fenetres[0].DefilementDecalageX, 3);
    EXPECT_FLOAT_EQ(hud.Fenetres[1].DefilementDecalageX, 3) << "windows 0 and 1 share their offset";
    EXPECT_FLOAT_EQ(hud.Fenetres[3].DefilementDecalageX, 3);
    EXPECT_FLOAT_EQ(hud.Fenetres[0].DefilementObjetDecalageX, 2) << "outside a workshop the manufacture list stays";
    s->Molette_Interface(0, 3);
    EXPECT_FLOAT_EQ(hud.Fenetres[0].DefilementDecalageX, 2) << "one line a step at most";
    EXPECT_FLOAT_EQ(hud.Fenetres[3].DefilementDecalageX, 2);

    e.Persos(a).DansSaMaison = true;
    s->Molette_Interface(0, 1);
    EXPECT_FLOAT_EQ(hud.Fenetres[0].DefilementObjetDecalageX, 1) << "in its own house the manufacture list scrolls too";
    e.Persos(a).DansSaMaison = false;

    hud.CurseurSurBarreStatut = true;
    s->Molette_Interface(0, 1);
    EXPECT_FLOAT_EQ(hud.Fenetres[0].DefilementDecalageX, 1) << "the status bars take the wheel";
    EXPECT_FLOAT_EQ(hud.Fenetres[3].DefilementDecalageX, 1);
    hud.CurseurSurBarreStatut = false;

    float x = 500, y = 400;
    s->Activer_BoutonsRadiaux(0, x, y, 4);
    ASSERT_TRUE(hud.ActiverBoutonsRadiaux);
    const float angle = hud.BoutonsRadiauxAngle.at(hud.BoutonsRadiauxMode == 1 ? 1 : 0);
    s->Molette_Interface(0, 1);
    EXPECT_NEAR(hud.BoutonsRadiauxAngle.at(hud.BoutonsRadiauxMode == 1 ? 1 : 0), angle + 3.14159265f / 2, 1e-3);
    EXPECT_FLOAT_EQ(hud.Fenetres[0].DefilementDecalageX, 1) << "the ring took the wheel, the lists stay";
}

TEST_F(Services, HeldMoneyAndResourcesAtTheCursor) {
    const ClsJeuParam& P = *e.Parametres;
    ASSERT_GE(P.NombreRessources, 2);
    ClsJeuPerso& A = e.Persos(a);
    struct Cas {
        double argent, r0, r1;
        std::string attendu;
    };
    const std::string n0 = P.Ressources_Nom(0), n1 = P.Ressources_Nom(1);
    const Cas cas[] = {
        {0, 0, 0, ""},
        {12.7, 0, 0, "Argent : 12"},
        {0, 0.9, 0, ""},  // less than one unit is not shown
        {0, 3.9, 1, n0 + " : 3#" + n1 + " : 1"},
        {5, 0, 2, "Argent : 5#" + n1 + " : 2"},
    };
    for (const Cas& c : cas) {
        A.ArgentSelectionne = c.argent;
        A.Definir_RessourcesSelectionnes(0, c.r0);
        A.Definir_RessourcesSelectionnes(1, c.r1);
        EXPECT_EQ(ClsInterface::Texte_Objet_Curseur(A, P), c.attendu) << c.argent << " " << c.r0 << " " << c.r1;
    }
}

// A message-log line longer than a player's share of the screen is cut into lines that all lie in the
// share (the log's margin kept on the right), none of its words lost, at the three widths, with one
// local player and with two.
TEST_F(Services, ALongLogLineIsCutIntoLinesInsideThePlayersShare) {
    Horloge::Injecter([] { return 500.0f; });
    std::string ligne = "> Gagné";
    for (int k = 0; k < 12; ++k) ligne += " " + std::to_string(k + 1) + " Bouclier en bois,";
    ligne += " 1 Hache.";
    struct Cas { int32_t largeur; int16_t joueurs; } cas[] = {{800, 1}, {1024, 1}, {1280, 1}, {800, 2}, {1024, 2}, {1280, 2}};
    for (const Cas& c : cas) {
        ecran.Width(c.largeur);
        // As the engine makes them: player p's offset is p × half the screen.
        e.NumerosPersosJoueurs.assign(static_cast<size_t>(c.joueurs), a);
        for (int16_t p = 0; p < c.joueurs; ++p) s->Creer_Joueur(p, c.joueurs, p * c.largeur / 2);
        for (int16_t p = 0; p < c.joueurs; ++p) {
            SCOPED_TRACE(std::to_string(c.largeur) + " × " + std::to_string(c.joueurs) + ", player " + std::to_string(p));
            // The share of the screen and the log's margin in it (Messages.ini: PositionX=20).
            const int32_t gauche = p == 0 ? 0 : c.largeur / 2, droite = c.joueurs == 1 || p == 1 ? c.largeur : c.largeur / 2;
            Ajouter_Message_Joueur(p, ligne);
            SurfaceEnregistreuse surface(c.largeur, 768, false);
            s->Dessiner_Messages(p, surface);
            const auto textes = LignesDuJournal(surface);
            ASSERT_GE(textes.size(), 2u) << "the line is cut";
            std::string relu;
            int32_t y = textes.front().Y;
            for (const Trace& t : textes) {
                EXPECT_EQ(t.X, gauche + 20);
                EXPECT_EQ(t.Y, y);
                y += 16;
                EXPECT_LE(t.X + 7 * static_cast<int32_t>(NombreCaracteres(t.Texte)), droite - 20) << t.Texte;
                relu += (relu.empty() ? "" : " ") + t.Texte;
            }
            EXPECT_EQ(relu, ligne);
        }
    }
    Horloge::Injecter({});
}


// Roster character files for a game's building: each one of team 1, loading gives it its name.
struct RosterEquipeUn : ostra::LiensPartie {
    int16_t Lire_Equipe(const std::string&) override { return 0; }
    void Charger_Perso(const std::string& Nom, ClsJeuPerso& Perso, bool) override {
        Perso.Nom = Nom;
        Perso.NumeroFief = 0;
    }
    void Appliquer_Talents(ClsJeuPerso&) override {}
    void Reinitialiser_Affichage() override {}
};

// A battlefield for two players on one screen, both of the allied army, in either order of the
// roster: before any input each half's action line shows its own character waiting ("Attend"), not
// attacking an opposite number of the enemy army.
TEST(DeuxJoueursBataille, BeforeAnyInputEachHalfsActionLineShowsItsCharacterWaiting) {
    for (const bool inverse : {false, true}) {
        SCOPED_TRACE(inverse ? "Bruno à gauche" : "Aline à gauche");
        MondeTest m(80, 48);
        EtatJeu& e = m.Etat();
        ApplicationGraphique();
        Horloge::Injecter([] { return 4321.0f; });
        e.LiensPartie = std::make_unique<RosterEquipeUn>();
        auto& c = e.ParametresPartie;
        c.LargeurMonde = 80;
        c.HauteurMonde = 48;
        c.NombreRessourcesCarte = 10;
        c.CoefVieChateaux = 1.0f;
        c.CoefVitesseResurrection = 1.0f;
        c.ModePartie = "NouvelleBataille";
        e.Partie->IndiceMode = 2;
        c.SoldatsArmees = {10, 10};
        c.PeuplesArmees = {0, 0};
        c.ListePersonnages = {"Aline", "Bruno"};
        c.PersonnagesChoisis = {true, true};
        c.DeuxJoueurs = true;
        c.NomsJoueurs[0] = inverse ? "Bruno" : "Aline";
        c.NomsJoueurs[1] = inverse ? "Aline" : "Bruno";
        ModMain::Preparer_Partie();
        Horloge::Injecter({});
        ASSERT_EQ(e.FinPartie, 0);
        ASSERT_EQ(e.NumerosPersosJoueurs.size(), 2u);

        ClsPerEcran ecran;
        ecran.Width(1024);
        ecran.Height(768);
        AffichageMonde affichage;
        ServicesInterface s(affichage, ecran);
        s.Icones = [] { return std::make_unique<IconesVides>(); };
        ModCommandes::Initialiser_Commandes();
        ClsJeuBatiment dehors;
        for (int16_t j = 0; j < 2; ++j) {
            SCOPED_TRACE(j);
            s.Creer_Joueur(j, 2, j * 512);
            ClsInterface* hud = s.Interface(j);
            ASSERT_NE(hud, nullptr);
            const int32_t n = e.NumerosPersosJoueurs[static_cast<size_t>(j)];
            const ClsJeuPerso& perso = e.Persos(n);
            EXPECT_EQ(perso.Nom, c.NomsJoueurs[static_cast<size_t>(j)]);
            SurfaceEnregistreuse surface(1024, 768, false);
            hud->Afficher(0, 0, perso, dehors, dehors, e.Chateaux(perso.NumeroFief), e.Fiefs(perso.NumeroFief), false,
                          m.Parametres(), surface, 0, 0, 512, 768);
            // The action line: the text drawn at its place, in this player's half.
            std::vector<std::string> ligne;
            for (const Trace& t : surface.Journal.Textes()) {
                if (t.X == hud->MessageActionPositionX && t.Y == hud->MessageActionPositionY) ligne.push_back(t.Texte);
            }
            EXPECT_EQ(ligne, std::vector<std::string>{"Attend"});
            EXPECT_GE(hud->MessageActionPositionX, j * 512);
            EXPECT_LT(hud->MessageActionPositionX, j * 512 + 512);
        }
    }
}

}  // namespace
