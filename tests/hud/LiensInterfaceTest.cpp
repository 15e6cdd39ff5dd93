// What the HUD's click and hover handlers read of the running game, each through the HUD's own links
// or through what its dispatcher is handed: the castle page's emperor and the epoch banner's (the
// characters of the game), the menu bar and the save key of a campaign, the character the resources window's
// whole-list choice changes, the epoch the build bar's tooltip waits for (the fief handed in). Every
// HUD reads its own links: a HUD whose link finds nothing does without, whatever the game holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "HudMonde.h"
#include "MondeTest.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/ModCommandes.h"
#include "engine/state/ClsJeu.h"
#include "hud/ClsIntTouches.h"
#include "hud/ClsInterface.h"
#include "hud/ServicesInterface.h"
#include "hud/widgets/IconesObjets.h"
#include "platform/display/JournalDessin.h"
#include "platform/enginewindow/EntreesMoteur.h"
#include "render/AffichageMonde.h"
#include "render/devices/ClsPerEcran.h"
#include "windows/ClsIntFenetre.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

using namespace ostra;

namespace {

using essai::IconesVides;

struct HudLiens : testing::Test, essai::MondeHud {
    HudLiens() {
        A.Nom = "Arnaud";
        A.Feminin = false;
    }

    // The texts drawn since the journal was last emptied, joined by "|".
    std::string Textes() const {
        std::string t;
        for (const Trace& x : surface.Journal.Textes()) t += (t.empty() ? "" : "|") + x.Texte;
        return t;
    }
    // The orders queued: category, resource, quantity.
    std::vector<std::tuple<int, int, double>> Commandes() const {
        std::vector<std::tuple<int, int, double>> v;
        for (const ClsCommande& c : e.Commandes) v.emplace_back(c.Categorie, std::stoi(c.Var1), std::stod(c.Var2));
        return v;
    }
};

// The castle page's emperor button, hovered in the character's own castle: without an emperor, the
// price of the title of the fief's epoch ("Seigneur" or "Dame" at the first epoch, 2000 pieces), red
// while the character cannot pay; with one, the title of the epoch for the emperor's sex and its
// name. The emperor is the character the HUD's link finds: a HUD whose link finds none shows the
// price, whoever reigns.
TEST_F(HudLiens, TheEmperorButtonNamesTheEmperorTheHudsLinkFinds) {
    ClsIntFenetre& w = hud->Fenetres[0];
    hud->Actionner_Boutons_Infos(0, 0);
    ASSERT_TRUE(hud->Fenetres_Visible(0));
    A.DansSonChateau = true;
    e.Fiefs(f).Epoque = 0;
    const std::string prix = w.BoutonEmpereur_InfoBulle(0) + "seigneur" + w.BoutonEmpereur_InfoBulle(1);
    struct Cas {
        const char* nom;
        int32_t empereur;  // -1 none, else 0 for A, 1 for B
        bool lienVide;
        std::string attendu;
    };
    const std::string argent = " " + m.Parametres().EtiquetteArgent;
    const Cas cas[] = {
        {"no emperor", -1, false, prix + "|2000" + argent},
        {"a lady", 1, false, "Dame Berthe"},
        {"a lord", 0, false, "Seigneur Arnaud"},
        {"a link that finds no one", 1, true, prix + "|2000" + argent},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        e.Fiefs(f).Empereur = c.empereur < 0 ? -1 : c.empereur == 0 ? a : b;
        const auto lien = hud->Liens.Personnage;
        if (c.lienVide) hud->Liens.Personnage = [](int32_t) -> ClsJeuPerso* { return nullptr; };
        surface.Journal.Effacer();
        EXPECT_TRUE(Appeler(w.BoutonEmpereur_PositionX() + 2, w.BoutonEmpereur_PositionY() + 2));
        EXPECT_EQ(Textes(), c.attendu);
        hud->Liens.Personnage = lien;
        EXPECT_TRUE(e.Commandes.empty()) << "a hover orders nothing";
    }
}

// The epoch banner names the emperor the HUD's link finds, with its title; none when the link finds
// no one.
TEST_F(HudLiens, TheEpochBannerNamesTheEmperorTheHudsLinkFinds) {
    hud->AfficherEpoques = true;
    e.Fiefs(f).Epoque = 1;
    e.Fiefs(f).Empereur = b;
    const auto dessiner = [&] {
        surface.Journal.Effacer();
        hud->Afficher(0, 0, A, dehors, dehors, dehors, e.Fiefs(f), false, m.Parametres(), surface, 0, 0, 1024, 768);
        const auto t = surface.Journal.Textes();
        return std::any_of(t.begin(), t.end(), [](const Trace& x) { return x.Texte == "Reine Berthe"; });
    };
    EXPECT_TRUE(dessiner());
    hud->Liens.Personnage = [](int32_t) -> ClsJeuPerso* { return nullptr; };
    EXPECT_FALSE(dessiner());
}

// The menu bar of a campaign, as the HUD's link says: no save button, the quit button drawn and
// answering in its place; out of a campaign both buttons, the first one saving.
TEST_F(HudLiens, TheMenuBarOfACampaignIsTheHudsLinks) {
    hud->Actionner_Boutons_Infos(7, 0);
    ASSERT_TRUE(hud->Definir_BoutonInfoEnabled(7));
    ASSERT_EQ(hud->BoutonsMenu.size(), 2u);
    const ClsIntBouton &sauver = hud->BoutonsMenu[0], &quitter = hud->BoutonsMenu[1];
    const int32_t L = hud->AffBoutonsMenu.Largeur, H = hud->AffBoutonsMenu.Hauteur;
    ASSERT_EQ(quitter.PositionX - hud->BoutonMenuIntervalX, sauver.PositionX);
    ASSERT_EQ(quitter.PositionY - hud->BoutonMenuIntervalY, sauver.PositionY);
    int sauvegardes = 0;
    hud->Liens.SauvegarderMonde = [&] { ++sauvegardes; };
    // The menu's blits: the place and source cell of each, in the order drawn.
    const auto menu = [&] {
        surface.Journal.Effacer();
        hud->Afficher(0, 0, A, dehors, dehors, dehors, e.Fiefs(f), false, m.Parametres(), surface, 0, 0, 1024, 768);
        std::vector<std::pair<std::pair<int32_t, int32_t>, int32_t>> v;
        for (const Trace& t : surface.Journal.Traces)
            if (t.Genre == GenreTrace::BltFast && t.LargeurSource() == L && t.HauteurSource() == H &&
                ((t.X == sauver.PositionX && t.Y == sauver.PositionY) || (t.X == quitter.PositionX && t.Y == quitter.PositionY)))
                v.push_back({{t.X, t.Y}, t.Source.Left});
        return v;
    };
    const auto horsCampagne = menu();
    ASSERT_EQ(horsCampagne.size(), 2u);
    EXPECT_EQ(horsCampagne[0].first, std::make_pair(sauver.PositionX, sauver.PositionY));
    EXPECT_EQ(horsCampagne[1].first, std::make_pair(quitter.PositionX, quitter.PositionY));
    const int32_t celluleQuitter = horsCampagne[1].second;
    EXPECT_NE(horsCampagne[0].second, celluleQuitter);

    // The game's record says the opposite of the HUD's link throughout: the link alone counts.
    ASSERT_TRUE(e.Jeu);
    e.Jeu->Campagne = false;
    hud->Liens.Campagne = [] { return true; };
    const auto campagne = menu();
    ASSERT_EQ(campagne.size(), 1u);
    EXPECT_EQ(campagne[0].first, std::make_pair(sauver.PositionX, sauver.PositionY));
    EXPECT_EQ(campagne[0].second, celluleQuitter);
    struct Cas {
        bool campagne;
        const ClsIntBouton* place;
        int sauvegardes;
        bool quitter, dessus;
    };
    const Cas cas[] = {{true, &sauver, 0, true, true}, {true, &quitter, 0, false, false},
                       {false, &sauver, 1, false, true}, {false, &quitter, 0, true, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.campagne) + (c.place == &sauver ? " first place" : " second place"));
        hud->Liens.Campagne = [&c] { return c.campagne; };
        e.Jeu->Campagne = !c.campagne;
        hud->FenetreConfirmation->Affiche = false;
        sauvegardes = 0;
        EXPECT_EQ(Appeler(c.place->PositionX + L / 2, c.place->PositionY + H / 2, true), c.dessus);
        EXPECT_EQ(sauvegardes, c.sauvegardes);
        EXPECT_EQ(hud->FenetreConfirmation->Affiche, c.quitter);
    }
    e.Jeu->Campagne = false;
}

// The save key saves the running world out of a campaign only, as the HUD's link says.
TEST_F(HudLiens, TheSaveKeySavesOutOfACampaignAsTheHudsLinkSays) {
    ClsIntTouches touches;
    int sauvegardes = 0;
    touches.Branchements.Sauvegarder_Monde = [&] { ++sauvegardes; };
    ASSERT_TRUE(e.Jeu);
    int32_t numero = a;
    for (const bool campagne : {false, true}) {
        SCOPED_TRACE(campagne);
        hud->Liens.Campagne = [campagne] { return campagne; };
        e.Jeu->Campagne = !campagne;
        sauvegardes = 0;
        touches.Presser_Touche(touches.ToucheSauvegarderMonde, false, false, false, false, A, e.Maisons(a), *hud, numero,
                               e.Persos.Nombre(), false, false, false, armee, selection, 0, 0, 0, 1024, 768);
        EXPECT_EQ(sauvegardes, campagne ? 0 : 1);
    }
    e.Jeu->Campagne = false;
}

// "All but 20" of the resources window, with a selection larger than what is carried beyond 20,
// writes no character: whatever record the HUD's link finds for the character handed to the
// dispatcher (the game's, another, none), the surplus goes back by an order (56) and the selection
// stays as it is until the queue runs it (on a network client the record is the client's copy).
TEST_F(HudLiens, TheWholeListChoicePutsTheSurplusBackByAnOrderWhateverRecordTheLinkFinds) {
    ClsIntFenetre& w = hud->Fenetres[1];
    hud->Actionner_Boutons_Infos(1, 0);
    ASSERT_TRUE(hud->Fenetres_Visible(1));
    const int32_t R = m.Parametres().NombreRessources;
    ASSERT_GE(R, 3);
    // The row of the whole list follows the resources' rows; its first button is "all but 20".
    hud->Afficher(0, 0, A, dehors, dehors, dehors, e.Fiefs(f), false, m.Parametres(), surface, 0, 0, 1024, 768);
    const int32_t x = w.BoutonCommercePositionX(3 * R) + 3, y = w.BoutonCommercePositionY(3 * R) + 3;
    ClsJeuPerso autre = A;
    struct Cas {
        const char* nom;
        int lien;  // 0 the game's record, 1 another record, 2 none
    } cas[] = {{"the game's record", 0}, {"another record", 1}, {"none", 2}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        for (int16_t r = 0; r < R; ++r) {
            A.Definir_MaxRessources(r, 100);
            A.Definir_ressources(r, 0);
            A.Definir_RessourcesSelectionnes(r, 0);
        }
        // Food: 30 carried, 15 selected, more than the 10 beyond 20.
        A.Definir_ressources(2, 30);
        A.Definir_RessourcesSelectionnes(2, 15);
        autre = A;
        hud->Liens.Personnage = [&, lien = c.lien](int32_t n) -> ClsJeuPerso* {
            if (lien == 1) return &autre;
            if (lien == 2) return nullptr;
            return e.Persos.Contient(n) ? &e.Persos(n) : nullptr;
        };
        e.Commandes.clear();
        EXPECT_TRUE(Appeler(x, y, true));
        EXPECT_EQ(Commandes(), (std::vector<std::tuple<int, int, double>>{{56, 2, 5}}));
        EXPECT_DOUBLE_EQ(A.Definir_RessourcesSelectionnes(2), 15);
        EXPECT_DOUBLE_EQ(autre.Definir_RessourcesSelectionnes(2), 15);
        ModCommandes::Executer_Commandes();
        EXPECT_DOUBLE_EQ(A.Definir_RessourcesSelectionnes(2), 10);
    }
}

// A build slot's tooltip names, in red, the epoch its building waits for while the character's fief
// has not reached it (the bronze age, for a building of the second epoch), exactly when the slot is
// shown waiting for its epoch. Both read the fief handed to the dispatcher: here the game's record of
// the fief says the opposite.
TEST_F(HudLiens, TheBuildTooltipNamesTheEpochTheHandedFiefWaitsFor) {
    const ClsJeuParam& p = m.Parametres();
    size_t slot = 0;
    for (size_t s = 1; s < hud->TypesBoutonsConstruire.size(); ++s)
        if (p.Batiment_NoEpoque(hud->TypesBoutonsConstruire[s]) == 2) {
            slot = s;
            break;
        }
    ASSERT_GT(slot, 0u) << "the default rules have a building of the second epoch on the bar";
    const ClsIntBouton& bouton = hud->BoutonsConstruire[slot];
    const ClsAffBouton& aff = hud->AffBoutonsConstruire[slot];
    struct Cas {
        int16_t epoque;
        bool rouge;
    } cas[] = {{0, true}, {1, false}, {2, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.epoque);
        ClsJeuFief fief;
        fief.Epoque = c.epoque;
        e.Fiefs(f).Epoque = c.rouge ? 2 : 0;
        Appeler(bouton.PositionX + aff.Largeur / 2, bouton.PositionY + aff.Hauteur / 2, false, false, &fief);
        const bool ligne = bouton.InfoBulle.find("\r&(Âge du bronze)") != std::string::npos;
        EXPECT_EQ(ligne, c.rouge) << bouton.InfoBulle;
        EXPECT_EQ(hud->EtatsBoutonsConstruire[slot] == 2, c.rouge);
    }
}

// The inventory's room, through a right click at home on a house object (the house's side shown):
// with every slot taken, travel rations (stacks of 10) come in onto a stack of rations that is not
// full, never onto a full one; the house keeps what the inventory does not take.
TEST_F(HudLiens, AHouseRationComesInOnlyOntoAStackWithRoom) {
    const int16_t ration = 6, bouclier = 2;
    const ClsJeuParam& p = m.Parametres();
    ASSERT_EQ(p.Objet_Superposable(ration), 10);
    ClsJeuBatiment& maison = m.Maison(a, 0, 96, 96);
    ASSERT_GE(maison.Definir_Nombre_Objet_Inventaire(), 1);
    A.DansSaMaison = true;
    A.IndiceMaison = maison.Numero;
    ClsIntFenetre& w = hud->Fenetres[4];
    hud->Actionner_Boutons_Infos(4, 0);
    ASSERT_TRUE(hud->Fenetres_Visible(4));
    w.Bascule = 1;
    hud->Afficher(0, 0, A, maison, maison, dehors, e.Fiefs(f), false, p, surface, 0, 0, 1024, 768);
    struct Cas {
        int16_t pile;
        bool entre;
    } cas[] = {{1, true}, {9, true}, {10, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.pile);
        for (int16_t i = 0; i < A.Nombre_Objets_Inventaire(); ++i) A.Objet_Inventaire_Charger(i, bouclier, p);
        A.Objet_Inventaire_Charger(3, ration, p);
        A.Objet_Inventaire_Nombre(3, c.pile);
        maison.Definir_ObjetsInventaire(0, ration);
        e.Commandes.clear();
        EXPECT_TRUE(Appeler(w.BoutonsObjetsPositionX(0) + 3, w.BoutonsObjetsPositionY(0) + 3, false, true, nullptr, &maison));
        ModCommandes::Executer_Commandes();
        EXPECT_EQ(A.Objet_Inventaire_Type(3), ration);
        EXPECT_EQ(A.Objet_Inventaire_Nombre(3), c.entre ? c.pile + 1 : c.pile);
        EXPECT_EQ(maison.Definir_ObjetsInventaire(0), c.entre ? -1 : ration);
        EXPECT_EQ(A.Objet_NombreType(ration), c.entre ? c.pile + 1 : c.pile);
    }
}

// The build bar's demolish slot, clicked while the character stands in a house that is not its own:
// a house of one of its soldiers (a character it leads, as the HUD's link finds it) is demolished; a
// stranger's is not, nor a soldier's when the HUD's link finds no one.
TEST_F(HudLiens, TheDemolishSlotActsInTheHouseOfASoldierTheLinkFinds) {
    ASSERT_FALSE(hud->BoutonsConstruire.empty());
    const ClsIntBouton& demolir = hud->BoutonsConstruire[0];
    const ClsAffBouton& aff = hud->AffBoutonsConstruire[0];
    ClsJeuBatiment& maison = m.Maison(b, 0, 160, 160);
    ASSERT_FALSE(e.Maisons(a).Visible()) << "the character has no house of its own";
    A.DansUneMaison = true;
    A.IndiceMaison = maison.Numero;
    ASSERT_EQ(A.IndiceMaison, b);
    struct Cas {
        const char* nom;
        int32_t chef;
        bool lienVide;
        bool demolie;
    };
    const Cas cas[] = {{"a soldier's", a, false, true}, {"a stranger's", -1, false, false}, {"a soldier's, no link", a, true, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        B.NumeroChef = c.chef;
        const auto lien = hud->Liens.Personnage;
        if (c.lienVide) hud->Liens.Personnage = [](int32_t) -> ClsJeuPerso* { return nullptr; };
        e.Commandes.clear();
        EXPECT_TRUE(Appeler(demolir.PositionX + aff.Largeur / 2, demolir.PositionY + aff.Hauteur / 2, true));
        hud->Liens.Personnage = lien;
        std::vector<int> categories;
        for (const ClsCommande& k : e.Commandes) categories.push_back(k.Categorie);
        EXPECT_EQ(categories, c.demolie ? std::vector<int>{32} : std::vector<int>{});
    }
}

// The build bar's demolish slot is drawn lit (the second row of its picture) while the character stands
// in one of its soldiers' houses, and dark again once it has walked out (it has no house of its own):
// hovered through the dispatcher, drawn on the recording surface, and a click then orders nothing.
TEST_F(HudLiens, TheDemolishSlotGoesDarkOnceTheCharacterLeavesItsSoldiersHouse) {
    ASSERT_FALSE(hud->BoutonsConstruire.empty());
    const ClsIntBouton& demolir = hud->BoutonsConstruire[0];
    const ClsAffBouton& aff = hud->AffBoutonsConstruire[0];
    ClsJeuBatiment& maison = m.Maison(b, 0, 160, 160);
    ASSERT_FALSE(e.Maisons(a).Visible()) << "the character has no house of its own";
    B.NumeroChef = a;
    A.DansUneMaison = true;
    A.IndiceMaison = maison.Numero;
    hud->AfficherBarresStatut = hud->AfficherEpoques = hud->AfficherBoutonsInfos = hud->AfficherBoutonsDeplacement = false;
    hud->AfficherRaccourciObjets = hud->AfficherAction = hud->AfficherStastistiques = hud->AfficherCadre = false;
    hud->AfficherBoutonsConstruire = true;
    const int32_t x = demolir.PositionX + aff.Largeur / 2, y = demolir.PositionY + aff.Hauteur / 2;
    // The row the demolish slot is drawn in, after a hover of it.
    const auto rangee = [&] {
        Appeler(x, y);
        SurfaceEnregistreuse s(1024, 768, false);
        hud->Afficher(0, 0, A, dehors, dehors, e.Maisons(a), e.Fiefs(f), false, m.Parametres(), s, 0, 0, 1024, 768);
        for (const auto& t : s.Journal.Blits())
            if (t.X == demolir.PositionX && t.Y == demolir.PositionY) return t.Source.Top / aff.Hauteur;
        ADD_FAILURE() << "the demolish slot is not drawn";
        return -1;
    };
    EXPECT_EQ(rangee(), 1) << "in the soldier's house";

    // The player walks the character out.
    e.Commandes.clear();
    ModCommandes::Commande_Aller_A(a, 400, 400);
    ModCommandes::Executer_Commandes();
    ASSERT_FALSE(A.DansUneMaison);
    EXPECT_EQ(rangee(), 0) << "out of it";
    e.Commandes.clear();
    Appeler(x, y, true);
    EXPECT_TRUE(e.Commandes.empty()) << "a click on the dark slot demolishes nothing";
}

// The game's services plug every HUD they make into the running game: hovering the castle page's
// emperor button names the fief's emperor, and in a campaign the menu bar's first place quits instead
// of saving.
TEST(HudLiensServices, TheServicesPlugTheGamesCharactersAndCampaign) {
    MondeTest m{20, 15};
    EtatJeu& e = m.Etat();
    const int32_t f = m.Fief();
    const int32_t a = m.Perso(0, 64, 64, f), b = m.Perso(0, 96, 64, f);
    ClsJeuPerso& A = e.Persos(a);
    e.Persos(b).Nom = "Berthe";
    e.Persos(b).Feminin = true;
    ApplicationGraphique();
    ClsPerEcran ecran;
    ecran.Width(1024);
    ecran.Height(768);
    AffichageMonde affichage;
    EntreesMoteur clavier;
    ServicesInterface s(affichage, ecran);
    s.Icones = [] { return std::make_unique<IconesVides>(); };
    s.Moteur.Clavier = &clavier;
    int sauvegardes = 0;
    s.Moteur.Sauvegarder_Monde = [&] { ++sauvegardes; };
    ModCommandes::Initialiser_Commandes();
    e.FinPartie = 0;
    e.NumerosPersosJoueurs = {a};
    s.Creer_Joueur(0, 1, 0);
    ClsInterface& hud = *s.Interface(0);
    SurfaceEnregistreuse surface{1024, 768, false};
    ClsJeuBatiment dehors;
    bool armee = false;
    std::vector<int32_t> selection;
    const auto appeler = [&](int32_t x, int32_t y, bool gauche) {
        float X = static_cast<float>(x), Y = static_cast<float>(y), Z = 0;
        int32_t no = 0;
        int16_t bat = -1, touche = 0;
        bool g = gauche, d = false, eg = gauche, ed = false;
        return hud.Interieur_Boutons(0, X, Y, Z, no, bat, A, dehors, e.Maisons(a), e.Fiefs(f), m.Parametres(), surface, g, d, eg,
                                     false, ed, touche, false, false, false, armee, selection, true, 0, 0, 1024, 768);
    };

    hud.Actionner_Boutons_Infos(0, 0);
    ASSERT_TRUE(hud.Fenetres_Visible(0));
    A.DansSonChateau = true;
    e.Fiefs(f).Epoque = 0;
    e.Fiefs(f).Empereur = b;
    const ClsIntFenetre& w = hud.Fenetres[0];
    EXPECT_TRUE(appeler(w.BoutonEmpereur_PositionX() + 2, w.BoutonEmpereur_PositionY() + 2, false));
    const auto textes = surface.Journal.Textes();
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0].Texte, "Dame Berthe");
    hud.Fermer_Toutes_les_fenetres();
    A.DansSonChateau = false;

    hud.Actionner_Boutons_Infos(7, 0);
    ASSERT_FALSE(hud.BoutonsMenu.empty());
    const ClsIntBouton& premier = hud.BoutonsMenu[0];
    ASSERT_TRUE(e.Jeu);
    for (const bool campagne : {false, true}) {
        SCOPED_TRACE(campagne);
        e.Jeu->Campagne = campagne;
        sauvegardes = 0;
        hud.FenetreConfirmation->Affiche = false;
        EXPECT_TRUE(appeler(premier.PositionX + 2, premier.PositionY + 2, true));
        EXPECT_EQ(sauvegardes, campagne ? 0 : 1);
        EXPECT_EQ(hud.FenetreConfirmation->Affiche, campagne);
    }
    e.Jeu->Campagne = false;
}

}  // namespace
