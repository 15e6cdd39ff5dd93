// The interface's mouse dispatcher, section by section: where the cursor is, which button is
// pressed and which modifiers are held give the code left for the engine, the order queued and
// whether the interface holds the cursor.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "VirguleDecimale.h"
#include "ApplicationGraphique.h"
#include "MondeTest.h"
#include "base/Encodage.h"
#include "base/Horloge.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/ModCommandes.h"
#include "hud/ClsInterface.h"
#include "hud/widgets/IconesObjets.h"
#include "IconesVides.h"
#include "platform/display/JournalDessin.h"
#include "render/devices/ClsPerEcran.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

using namespace ostra;

namespace {

using essai::IconesVides;

// Survol means no button is down; Appeler turns the other two into the pressed flags it hands to
// the dispatcher.
enum Clic { Survol, Gauche, Droit };

// The input of one call. Only x and y have to be given, so {VideX, VideY} is a hover with the
// wheel still and no key or modifier held. Appeler takes it by value, so what the dispatcher
// writes back to the position or the wheel is lost to the caller; a test that needs it calls
// Interieur_Boutons itself.
struct Souris {
    float x, y, z = 0;
    Clic clic = Survol;
    bool ctrl = false, shift = false, alt = false;
    int16_t touche = 0;
};

// What one call gives back: its return value, then the code and the building type it wrote through
// its arguments.
struct Reponse {
    bool dessus;
    int32_t bouton;
    int16_t batiment;
};

// The fields are initialised in the order they are declared, so the world has to come before its
// state, the fief before the character that belongs to it, and the character before the reference
// A.
struct HudSouris : testing::Test {
    MondeTest m{20, 15};
    EtatJeu& e = m.Etat();
    int32_t f = m.Fief();
    int32_t a = m.Perso(0, 64, 64, f);
    ClsJeuPerso& A = e.Persos(a);
    std::unique_ptr<ClsInterface> hud;
    ClsJeuBatiment dehors;
    SurfaceEnregistreuse surface{1024, 768, false};
    bool armee = false;
    std::vector<int32_t> selection;

    // Builds a one-player interface on a 1024 x 768 screen. The links are set before Init1 and
    // Init2, so anything those two ask of them is already there. Each test starts with an empty
    // order queue and a game that is not over.
    HudSouris() {
        ApplicationGraphique();
        e.LargeurVue = 1024, e.HauteurVue = 768;
        ClsPerEcran ecran;
        ecran.Width(1024);
        ecran.Height(768);
        hud = std::make_unique<ClsInterface>();
        hud->Liens.Icones = [] { return std::make_unique<IconesVides>(); };
        // The test world's game, as the game's services plug it.
        hud->Liens.Campagne = [this] { return e.Jeu && e.Jeu->Campagne; };
        // The first argument is the player's index and the second the number of players, as in the
        // test over the shipped layouts.
        hud->Init1(0, 1, ecran);
        hud->Init2(ecran, m.Parametres());
        ModCommandes::Initialiser_Commandes();
        e.FinPartie = 0;
    }

    // Plays one frame of the mouse. The selection and the armed flag are fields of the fixture, so
    // what one call does to the selection is still visible after it and carries over to the next
    // call.
    Reponse Appeler(Souris s) {
        // Both outputs start at -7, which no expected code uses. Where the interface has no code
        // to give, the tests expect 0 here, so the dispatcher has to clear it itself; the building
        // type is expected to stay at -7 unless a build slot is chosen.
        int32_t no = -7;
        int16_t bat = -7;
        // A pressed button sets both of its flags, g with eg or d with ed, so each call with a
        // click counts as a fresh one.
        bool g = s.clic == Gauche, d = s.clic == Droit, eg = g, ed = d;
        const bool dessus = hud->Interieur_Boutons(0, s.x, s.y, s.z, no, bat, A, dehors, e.Maisons(a), e.Fiefs(f),
                                                   m.Parametres(), surface, g, d, eg, false, ed, s.touche, s.ctrl,
                                                   s.shift, s.alt, armee, selection, true, 0, 0, 1024, 768);
        return {dessus, no, bat};
    }
    // The centre of a button, and of the first movement/order button k.
    static Souris Sur(const ClsIntBouton& b, int32_t l, int32_t h, Clic c = Survol) {
        // For a button at 416 that is 32 wide, x is 416 + 16 = 432. The halves are whole numbers,
        // so an odd size loses half a pixel and the point stays inside.
        return {static_cast<float>(b.PositionX + l / 2), static_cast<float>(b.PositionY + h / 2), 0, c};
    }
    // The buttons of this bar share one size, unlike the build slots; at() throws if the layout
    // has no button k.
    Souris Deplacement(size_t k, Clic c = Survol) {
        return Sur(hud->BoutonsDeplacement.at(k), hud->AffBoutonsDeplacement.Largeur, hud->AffBoutonsDeplacement.Hauteur, c);
    }
    // Only the categories are kept, in the order they were queued, so a comparison also catches an
    // extra order or a wrong sequence.
    std::vector<int16_t> Commandes() const {
        std::vector<int16_t> v;
        for (const ClsCommande& c : e.Commandes) v.push_back(c.Categorie);
        return v;
    }
    // A build slot of a type the character can afford now, other than the demolish slot.
    size_t SlotDisponible() {
        // Money and each resource go to a million, with the resource limits raised to match, so
        // that price is not what disables a slot.
        A.Definir_Argent(1e6);
        for (int16_t r = 0; r < m.Parametres().NombreRessources; ++r) A.Definir_MaxRessources(r, 1e6), A.Definir_ressources(r, 1e6);
        // The loop below reads the slot states, so they are recomputed once the character has
        // become rich.
        hud->Actualiser_BoutonsConstruire(A, e.Maisons(a), e.Fiefs(f), m.Parametres());
        // Slot 0 demolishes, so the search starts at 1 and 0 is left to mean that no slot was
        // found.
        for (size_t s = 1; s < hud->EtatsBoutonsConstruire.size(); ++s)
            if (hud->EtatsBoutonsConstruire[s] == 1) return s;
        return 0;
    }
    // Each build slot has a size of its own, so the centre is worked out from that slot's entry.
    Souris Construire(size_t s, Clic c = Survol) {
        return Sur(hud->BoutonsConstruire.at(s), hud->AffBoutonsConstruire.at(s).Largeur,
                   hud->AffBoutonsConstruire.at(s).Hauteur, c);
    }
};

// A point of the screen inside the frame that no part of the default layout covers.
constexpr float VideX = 500, VideY = 300;

// ---- Build bar: the code left for the engine, which places the building itself.

TEST_F(HudSouris, BuildSlotLeftClickLeavesTheTypeForTheEngineAndQueuesNothing) {
    const size_t s = SlotDisponible();
    ASSERT_GT(s, 0u) << "a rich character can build some type of the first epoch";
    const int16_t t = hud->TypesBoutonsConstruire[s];
    struct Cas {
        const char* nom;
        Clic clic;
        Reponse attendu;
    };
    // The code is the type plus one: type 4 leaves 5 in both outputs, and type 0 leaves 1, which
    // still differs from the 0 of a hover. The hover holds the cursor but leaves the building type
    // at -7.
    for (const Cas& c : {Cas{"hover", Survol, {true, 0, -7}}, Cas{"left click", Gauche, {true, t + 1, int16_t(t + 1)}}}) {
        const Reponse r = Appeler(Construire(s, c.clic));
        EXPECT_EQ(r.dessus, c.attendu.dessus) << c.nom;
        EXPECT_EQ(r.bouton, c.attendu.bouton) << c.nom;
        EXPECT_EQ(r.batiment, c.attendu.batiment) << c.nom;
        EXPECT_TRUE(hud->CurseurSurBoutonsConstruire) << c.nom;
    }
    EXPECT_TRUE(Commandes().empty()) << "the engine lays the site; the bar only chooses the type";

    // Too poor: the slot is disabled and only holds the cursor.
    A.Definir_Argent(0);
    // The slot states are not refreshed by hand here, so the 999 expected below also requires the
    // dispatcher to notice the empty purse and stock during the call.
    for (int16_t r = 0; r < m.Parametres().NombreRessources; ++r) A.Definir_ressources(r, 0);
    // A type that costs no money could stay available to a poor character, so the disabled case is
    // checked only for one with a price.
    const bool gratuit = m.Parametres().Batiment_PrixArgent(t) <= 0;
    if (!gratuit) {
        const Reponse r = Appeler(Construire(s, Gauche));
        EXPECT_EQ(r.bouton, 999);
        EXPECT_EQ(r.batiment, -7) << "untouched";
    }
}

// The demolish slot is the exception on the build bar: it queues order 32 itself and leaves no
// type for the engine, so the building output stays at -7.
TEST_F(HudSouris, DemolishSlotQueuesTheDemolitionAndLeavesThePlainPointer) {
    m.Maison(a, 0, 300, 300);
    // The house has to stand before the states are recomputed, since slot 0 is enabled only when
    // there is something to demolish.
    hud->Actualiser_BoutonsConstruire(A, e.Maisons(a), e.Fiefs(f), m.Parametres());
    ASSERT_EQ(hud->EtatsBoutonsConstruire[0], 1) << "a standing house of its own can be demolished";
    const Reponse r = Appeler(Construire(0, Gauche));
    EXPECT_EQ(r.bouton, 999);
    EXPECT_EQ(r.batiment, -7);
    EXPECT_EQ(Commandes(), std::vector<int16_t>{32});
}

TEST_F(HudSouris, BuildTooltipHoverTimeRestartsOnAnotherSlotOnly) {
    double horloge = 1000;
    // The lambda refers to the local variable, so assigning to it moves the interface's clock; no
    // test has to wait.
    Horloge::Injecter([&] { return static_cast<float>(horloge); });
    const size_t s = SlotDisponible();
    Appeler(Construire(s));
    EXPECT_EQ(hud->BoutonConstruireSurvole, static_cast<int16_t>(s));
    EXPECT_DOUBLE_EQ(hud->TempsSurvolConstruire, 1000);
    horloge = 1003;
    Appeler({VideX, VideY});  // off the bar and back: the time goes on
    Appeler(Construire(s));
    // Three seconds have passed, but the start is still 1000: leaving the bar does not forget the
    // slot last hovered.
    EXPECT_DOUBLE_EQ(hud->TempsSurvolConstruire, 1000);
    // Picks a slot that differs from s whatever s is. The clock still reads 1003, which becomes
    // the new start.
    Appeler(Construire(s == 1 ? 2 : 1));
    EXPECT_DOUBLE_EQ(hud->TempsSurvolConstruire, 1003) << "another slot starts again";
    // An empty function takes the injected clock out again; the lambda refers to a local variable
    // that ends with this test.
    Horloge::Injecter({});
}

TEST_F(HudSouris, BuildTooltipShowsPricesInRedWhenUnaffordableAndObjectsWithTime) {
    double horloge = 1000;
    Horloge::Injecter([&] { return static_cast<float>(horloge); });
    const ClsJeuParam& p = m.Parametres();
    // A slot of a type with a money price, and one of a workshop.
    size_t paye = 0, atelier = 0;
    // The first match of each sort is kept, and 0 means none was found, which is why slot 0 is
    // left out. The workshop needs at least three objects so that two lines, at the end of the
    // test, are still an unfinished list.
    for (size_t s = 1; s < hud->TypesBoutonsConstruire.size(); ++s) {
        const int16_t t = hud->TypesBoutonsConstruire[s];
        if (!paye && p.Batiment_PrixArgent(t) > 0) paye = s;
        if (!atelier && p.Batiment_Fabrique(t) && p.Batiment_NombreObjetsFabriques(t) >= 3) atelier = s;
    }
    ASSERT_TRUE(paye && atelier) << "the default rules have both";
    const int16_t t = hud->TypesBoutonsConstruire[paye];
    // The end shared by both forms of the price. For a price of 250, a character with no money
    // sees "(0 / 250 ...)" and one who can pay sees "(250 ...)".
    const std::string piece = std::to_string(static_cast<int64_t>(p.Batiment_PrixArgent(t))) + " " + p.EtiquettePieces + ")";

    A.Definir_Argent(0);
    Appeler(Construire(paye));
    const std::string pauvre = hud->BoutonsConstruire[paye].InfoBulle;
    // Searching backwards from position 0 can only match at the start, so this checks that the
    // tooltip begins with the building's name.
    EXPECT_EQ(pauvre.rfind(p.Batiment_Nom(t), 0), 0u) << pauvre;
    // The & after the line break marks the line as red; the amount owned is shown before the price
    // only when it falls short.
    EXPECT_NE(pauvre.find("\r&(0 / " + piece), std::string::npos) << pauvre;
    A.Definir_Argent(1e6);
    Appeler(Construire(paye));
    EXPECT_NE(hud->BoutonsConstruire[paye].InfoBulle.find("\r(" + piece), std::string::npos);

    // The objects a workshop makes come one by one: none at first, then one more every 0.3 s after 2 s.
    const auto lignes = [&] {
        // Each object's line holds one "- ", so counting these counts the objects shown so far.
        const std::string& x = hud->BoutonsConstruire[atelier].InfoBulle;
        size_t n = 0;
        for (size_t i = x.find("- "); i != std::string::npos; i = x.find("- ", i + 1)) ++n;
        return n;
    };
    Appeler(Construire(atelier));
    EXPECT_EQ(lignes(), 0u);
    // 0.1 s past the two-second wait is only a third of a step of 0.3 s, yet one object is already
    // due.
    horloge = 1002.1;
    Appeler(Construire(atelier));
    EXPECT_EQ(lignes(), 1u) << "at least one once the time is positive";
    // 0.7 / 0.3 = 2.33, so two objects are due. The time sits between two steps, which keeps float
    // rounding from changing the count.
    horloge = 1002.7;
    Appeler(Construire(atelier));
    EXPECT_EQ(lignes(), 2u);
    Horloge::Injecter({});
}

// Every line of a build tooltip (name, prices, description) is drawn inside the tooltip's box, and the
// box inside the screen, for every slot of the bar.
TEST_F(HudSouris, BuildTooltipLinesAllLieInsideTheBox) {
    // Without money the price line has its longer form, with the amount owned in front, which
    // makes it harder to fit in the box.
    A.Definir_Argent(0);
    ASSERT_GE(hud->BoutonsConstruire.size(), 2u);
    for (size_t s = 1; s < hud->BoutonsConstruire.size(); ++s) {
        // The journal is emptied for each slot, so the single box and the texts found below belong
        // to this slot's tooltip.
        surface.Journal.Effacer();
        Appeler(Construire(s));
        const auto boites = surface.Journal.DeGenre(GenreTrace::Boite);
        ASSERT_EQ(boites.size(), 1u) << s;
        const Rect b = boites[0].Destination;
        EXPECT_GE(b.Left, 0);
        EXPECT_GE(b.Top, 0);
        EXPECT_LE(b.Right, 1024);
        EXPECT_LE(b.Bottom, 768);
        const auto textes = surface.Journal.Textes();
        // The name, at least one price, the description.
        EXPECT_GE(textes.size(), 3u) << hud->BoutonsConstruire[s].InfoBulle;
        for (const Trace& t : textes) {
            // The width is reckoned at 7 pixels a character and the height at 16: a line of 20
            // characters drawn at x = 100 has to end by 240.
            const int32_t largeur = 7 * static_cast<int32_t>(NombreCaracteres(t.Texte));
            EXPECT_TRUE(t.X >= b.Left && t.Y >= b.Top && t.X + largeur <= b.Right && t.Y + 16 <= b.Bottom)
                << "slot " << s << ": \"" << t.Texte << "\" at " << t.X << "," << t.Y << " outside " << b.Left << "," << b.Top << "-"
                << b.Right << "," << b.Bottom;
        }
    }
}

// Neither hover is preceded by a refresh, so the call has to look for a house and rewrite the text
// each time. The leading & is the mark for red.
TEST_F(HudSouris, DemolishTooltipIsRedWhileThereIsNothingToDemolish) {
    Appeler(Construire(0));
    EXPECT_EQ(hud->BoutonsConstruire[0].InfoBulle, "&" + hud->BoutonDemolirEtiquette);
    m.Maison(a, 0, 300, 300);
    Appeler(Construire(0));
    EXPECT_EQ(hud->BoutonsConstruire[0].InfoBulle, hud->BoutonDemolirEtiquette);
}

// ---- Movement and order bar.

TEST_F(HudSouris, MovementAndOrderButtons) {
    // The cases are about what a button does once shown, so none may be missing because the layout
    // hides it.
    for (auto& b : hud->BoutonsDeplacement) b.Visible = true;
    // a's soldier, its AI on.
    const int32_t soldat = m.Perso(0, 100, 100, f);
    // The soldier is attached by hand, so the chief's soldier count has to be set by hand as well.
    e.Persos(soldat).NumeroChef = a;
    e.Persos(soldat).IA = true;
    A.NombreSoldats = 1;
    // One click or hover on button k, the character alive or dead, with the code and the exact
    // list of orders expected from it.
    struct Cas {
        size_t k;
        Clic clic;
        bool vivant;
        int32_t bouton;
        std::vector<int16_t> commandes;
    };
    const Cas cas[] = {
        {0, Gauche, true, 200, {}},         // the engine sends it to the castle
        {1, Survol, true, 101, {}},         // the engine sends it home
        {1, Survol, false, 999, {}},        // dead, the own house offers no revival
        {2, Gauche, true, 999, {37}},       // nearest deposit of the first kind
        {2, Gauche, false, 999, {}},        // dead: nothing
        {2, Droit, true, 999, {}},          // a right click does not send it
        {13, Droit, true, 999, {44}},       // nearest treasure
        {14, Gauche, false, 999, {6}},      // automatic mode, alive or not
        {16, Gauche, true, 999, {50}},      // stop
        {17, Gauche, true, 999, {51}},      // formation
        {18, Gauche, true, 0, {78}},        // attitude 0 for the selected soldier; the code is left alone
    };
    for (const Cas& c : cas) {
        // A layout with fewer buttons skips the cases it cannot play.
        if (c.k >= hud->BoutonsDeplacement.size()) continue;
        // Emptying the queue for each case makes the comparison below cover this click alone.
        ModCommandes::Initialiser_Commandes();
        A.Vie = c.vivant ? A.Definir_MaxVie() : 0;
        // The selection is filled again for each case, because an order may empty it.
        selection = {soldat};
        armee = false;
        const Reponse r = Appeler(Deplacement(c.k, c.clic));
        EXPECT_TRUE(r.dessus) << "button " << c.k;
        EXPECT_EQ(r.bouton, c.bouton) << "button " << c.k;
        EXPECT_EQ(Commandes(), c.commandes) << "button " << c.k;
        EXPECT_TRUE(hud->CurseurSurBoutonsDeplacement);
    }
    // This looks at what the last row left behind: the attitude order has to stay last in the
    // table, since any later row would fill the selection again.
    EXPECT_TRUE(selection.empty()) << "the attitude order drops the selection";
}

// The button itself queues nothing: the single order 84 found at the end comes from the yes. The
// box's category tells what a yes does, here 1 for the attack, where 0 would end the game.
TEST_F(HudSouris, AttackAlliesButtonOpensTheQuestionThatYesAnswers) {
    for (auto& b : hud->BoutonsDeplacement) b.Visible = true;
    ASSERT_GT(hud->BoutonsDeplacement.size(), 15u);
    Appeler(Deplacement(15, Gauche));
    ASSERT_TRUE(hud->FenetreConfirmation->Affiche);
    EXPECT_EQ(hud->FenetreConfirmation->Categorie, 1);
    const ClsIntBouton& oui = hud->FenetreConfirmation->Bouton(0);
    // The buttons of the box are 32 pixels wide, so 16 is their middle.
    Appeler({static_cast<float>(oui.PositionX + 16), static_cast<float>(oui.PositionY + 16), 0, Gauche});
    EXPECT_EQ(Commandes(), std::vector<int16_t>{84});
    EXPECT_FALSE(hud->FenetreConfirmation->Affiche);
    EXPECT_EQ(e.FinPartie, 0) << "the game goes on";
}

// ---- The yes/no box takes the mouse alone.

TEST_F(HudSouris, QuitBoxYesEndsTheGameNoCloses) {
    ClsIntConfirmation& boite = *hud->FenetreConfirmation;
    const size_t s = SlotDisponible();
    boite.Afficher_Fenetre(0, hud->MessageConfirmationQuitter, 0, 0, 1024, 768);
    // The two buttons lie evenly about the middle of the screen, 512: the first starts 96 pixels
    // before it, and the second ends 96 after it, at 576 + 32 = 608.
    EXPECT_EQ(boite.Bouton(0).PositionX, 416);
    EXPECT_EQ(boite.Bouton(1).PositionX, 576);

    // Elsewhere, even over the build bar: the map's, not the interface's.
    Reponse r = Appeler(Construire(s, Gauche));
    EXPECT_FALSE(r.dessus);
    EXPECT_EQ(r.bouton, 0);
    EXPECT_EQ(r.batiment, -7);
    // On a button's far corner: held.
    r = Appeler({416 + 32, 404 + 32});
    EXPECT_TRUE(r.dessus);
    EXPECT_EQ(r.bouton, 999);
    // The corner 32 pixels from the button's origin still counts, so the far edges are included.
    EXPECT_TRUE(boite.Bouton(0).MouseOver);

    // Four pixels into the second button and six below its top.
    r = Appeler({580, 410, 0, Gauche});  // no
    EXPECT_FALSE(boite.Affiche);
    EXPECT_EQ(e.FinPartie, 0);

    // The no has closed the box, so it is opened again before the yes is tried.
    boite.Afficher_Fenetre(0, hud->MessageConfirmationQuitter, 0, 0, 1024, 768);
    r = Appeler({420, 410, 0, Gauche});  // yes
    EXPECT_FALSE(boite.Affiche);
    EXPECT_NE(e.FinPartie, 0) << "the frame loop ends and the game's end steps run";
    // Ending the game goes through FinPartie and not through the order queue.
    EXPECT_TRUE(Commandes().empty());
}

TEST_F(HudSouris, NoOnTheQuitBoxResumesAGamePausedByTheMenu) {
    e.Jeu->EnPause = false;
    hud->Actionner_Boutons_Infos(7, 0);  // the menu: paused
    ASSERT_TRUE(e.Jeu->EnPause);
    ClsIntConfirmation& boite = *hud->FenetreConfirmation;
    boite.Afficher_Fenetre(0, hud->MessageConfirmationQuitter, 0, 0, 1024, 768);
    // Cancelling also switches off the menu, button 7 of the info bar, and with it the pause that
    // came with it.
    boite.Annuler(*hud, 0);
    EXPECT_FALSE(e.Jeu->EnPause);
    EXPECT_FALSE(hud->Definir_BoutonInfoEnabled(7));
    // The same cancel with the menu already off. Had Annuler simply flipped button 7, this second
    // call would bring the menu back and pause the game again.
    boite.Afficher_Fenetre(0, hud->MessageConfirmationQuitter, 0, 0, 1024, 768);
    boite.Annuler(*hud, 0);
    EXPECT_FALSE(e.Jeu->EnPause) << "menu off: nothing else changes";
}

TEST_F(HudSouris, MenuQuitButtonOpensTheQuitQuestion) {
    // The menu bar answers only while button 7 of the info bar is on.
    hud->Actionner_Boutons_Infos(7, 0);
    ASSERT_GT(hud->BoutonsMenu.size(), 1u);
    const Reponse r = Appeler(Sur(hud->BoutonsMenu[1], hud->AffBoutonsMenu.Largeur, hud->AffBoutonsMenu.Hauteur, Gauche));
    EXPECT_TRUE(r.dessus);
    EXPECT_EQ(r.bouton, 999);
    EXPECT_TRUE(hud->FenetreConfirmation->Affiche);
    EXPECT_EQ(hud->FenetreConfirmation->Categorie, 0);
}

// A campaign has no save button: each button of the menu bar answers one place to the left, so the
// first place quits and the second is empty. Out of a campaign the first place saves.
TEST_F(HudSouris, InACampaignTheMenuBarMovesOnePlaceLeft) {
    ASSERT_GT(hud->BoutonsMenu.size(), 1u);
    // The cases tell the two places apart by position alone, so they would prove nothing if the
    // buttons overlapped.
    ASSERT_NE(hud->BoutonsMenu[1].PositionX, hud->BoutonsMenu[0].PositionX);
    struct Cas {
        bool campagne;
        size_t place;
        int sauvegardes;
        bool quitter;
    } cas[] = {{false, 0, 1, false}, {false, 1, 0, true}, {true, 0, 0, true}, {true, 1, 0, false}};
    // A reference to the link itself: assigning to it below changes what the interface calls to
    // save.
    auto& sauver = hud->Liens.SauvegarderMonde;
    const auto avant = sauver;
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.campagne) + " " + std::to_string(c.place));
        e.Jeu->Campagne = c.campagne;
        // A box left open by the case before would take the mouse alone, and the menu would never
        // see this click.
        hud->FenetreConfirmation->Affiche = false;
        // The action is a toggle, so it runs only when the menu is off; running it each time would
        // close the menu on every other case.
        if (!hud->Definir_BoutonInfoEnabled(7)) hud->Actionner_Boutons_Infos(7, 0);
        int sauvegardes = 0;
        // The saving is replaced by a counter, so nothing is written and a click can be told from
        // a save that did not happen.
        sauver = [&] { ++sauvegardes; };
        Appeler(Sur(hud->BoutonsMenu[c.place], hud->AffBoutonsMenu.Largeur, hud->AffBoutonsMenu.Hauteur, Gauche));
        EXPECT_EQ(sauvegardes, c.sauvegardes);
        EXPECT_EQ(hud->FenetreConfirmation->Affiche, c.quitter);
    }
    // The counter lives inside the loop, so the link has to go back to its earlier function once
    // the loop is over.
    sauver = avant;
    e.Jeu->Campagne = false;
}

// ---- Info bar, windows, radial ring, borders.

TEST_F(HudSouris, InfoButtonTogglesItsWindowAndAShownWindowHoldsTheCursor) {
    ASSERT_GT(hud->BoutonsInfos.size(), 2u);
    Reponse r = Appeler(Sur(hud->BoutonsInfos[2], hud->AffBoutonsInfos.Largeur, hud->AffBoutonsInfos.Hauteur, Gauche));
    EXPECT_EQ(r.bouton, 999);
    EXPECT_TRUE(hud->Fenetres_Visible(2));
    const ClsIntFenetre& w = hud->Fenetres[2];
    // Five pixels inside the window's corner: the click is held with code 999 and gives no order
    // to the map below.
    r = Appeler({static_cast<float>(w.PositionX + 5), static_cast<float>(w.PositionY + 5), 0, Gauche});
    EXPECT_TRUE(r.dessus);
    EXPECT_EQ(r.bouton, 999);
    EXPECT_TRUE(Commandes().empty());
}

TEST_F(HudSouris, RadialRingHoldsTheCursorEverywhereAndALeftClickClosesIt) {
    // The ring is switched on without being placed around a point, because the rule tested does
    // not depend on where its buttons are.
    hud->ActiverBoutonsRadiaux = true;
    Reponse r = Appeler({VideX, VideY});
    EXPECT_TRUE(r.dessus);
    EXPECT_EQ(r.bouton, 999);
    EXPECT_TRUE(hud->ActiverBoutonsRadiaux);
    r = Appeler({VideX, VideY, 0, Gauche});
    EXPECT_FALSE(hud->ActiverBoutonsRadiaux);
}

TEST_F(HudSouris, FrameBordersBelongToTheInterfaceEdgesIncluded) {
    struct Cas {
        float x, y;
        bool dessus;
    };
    // The first and last coordinates that belong to the frame. With a right border of 10 pixels, d
    // is 1014: the interface holds 1014, and 1013 is already the map's.
    const float g = hud->BordureGauche, d = 1024.0f - hud->BordureDroite, h = hud->BordureHaut, b = 768.0f - hud->BordureBas;
    for (const Cas& c : {Cas{g, VideY, true}, Cas{g + 1, VideY, false}, Cas{d, VideY, true}, Cas{d - 1, VideY, false},
                         Cas{VideX, h, true}, Cas{VideX, b, true}, Cas{VideX, b - 1, false}}) {
        const Reponse r = Appeler({c.x, c.y});
        EXPECT_EQ(r.dessus, c.dessus) << c.x << "," << c.y;
        EXPECT_EQ(r.bouton, 0) << "a border leaves no code";
    }
}

// ---- Status bars: clicks and the wheel on the recovery threshold.

// The HUD's tooltips write their numbers as the screen does, with the separator of the locale numbers
// are shown in (a comma here), never the point of the files: a status bar's value in a layout format
// with decimals (the castle's epoch change, in the cursor's tooltip, in InfoBulleCurseurTest).
TEST_F(HudSouris, TooltipNumbersTakeTheLocalesSeparator) {
    // Nothing uses this object by name; it has to be alive during the hover for the comma to
    // apply.
    const VirguleDecimale virgule;
    // The life bar in tenths.
    hud->BarresStatutFormatCarac = "0.0";
    A.Vie = 50.3;
    const ClsIntBouton& vie = hud->BoutonsBarresStatut.at(0);
    Appeler({static_cast<float>(vie.PositionX + 2), static_cast<float>(vie.PositionY + 1)});
    // The layout's format applies to the current value only. With a maximum of 100 the text is
    // "50,3 / 100", not "50,3 / 100,0".
    EXPECT_EQ(vie.InfoBulle, "50,3 / " + std::to_string(static_cast<int64_t>(A.Definir_MaxVie())));
}

// A right click flips the automatic recovery of the bar. A left click queues order 29, but only
// for a character who is alive and below the maximum.
TEST_F(HudSouris, StatusBarClicks) {
    ASSERT_GE(hud->BoutonsBarresStatut.size(), 1u);
    const ClsIntBouton& vie = hud->BoutonsBarresStatut[0];
    // A point just inside the bar's corner, so that the test does not depend on how long or how
    // thin the bar is.
    const Souris sur{static_cast<float>(vie.PositionX + 2), static_cast<float>(vie.PositionY + 1)};
    const bool avant = hud->AutoRecuperation_Carac(0);
    Souris s = sur;
    s.clic = Droit;
    Appeler(s);
    EXPECT_NE(hud->AutoRecuperation_Carac(0), avant);
    EXPECT_TRUE(hud->CurseurSurBarreStatut);

    s.clic = Gauche;
    A.Vie = A.Definir_MaxVie() / 2;
    Appeler(s);
    EXPECT_EQ(Commandes(), std::vector<int16_t>{29});
    // The first order has to go, or the two checks for an empty queue would fail on it.
    ModCommandes::Initialiser_Commandes();
    A.Vie = A.Definir_MaxVie();
    Appeler(s);
    EXPECT_TRUE(Commandes().empty()) << "full";
    A.Vie = 0;
    Appeler(s);
    EXPECT_TRUE(Commandes().empty()) << "dead";
}

TEST_F(HudSouris, WheelOverALifeBarMovesItsThresholdByNotches) {
    const ClsIntBouton& vie = hud->BoutonsBarresStatut.at(0);
    struct Cas {
        float depart, z, attendu;
    };
    // A notch is 120 units of the wheel and moves the threshold by 0.025. For -60, -60 / 120 =
    // -0.5 rounds down to -1, and 0.5 - 0.025 = 0.475 is shown as 0.48; for +60, 0.5 rounds down
    // to 0 and nothing moves.
    const Cas cas[] = {
        {0.5f, 120, 0.53f},   // 0.525 rounded to two decimals as the number format does, half up
        {0.5f, 1, 0.53f},     // a fine wheel's step is one notch
        {0.5f, 60, 0.5f},     // half a notch adds nothing
        {0.5f, -60, 0.48f},   // ... but takes one off (Int rounds down)
        {0.5f, -2, 0.48f},    // one notch down
        {0.5f, 360, 0.58f},   // three notches: 0.575
        {0.99f, 120, 1.0f},   // never past 1
        {0.01f, -120, 0.0f},  // nor below 0
    };
    for (const Cas& c : cas) {
        // Recovery is switched off and the threshold reset for each case, so the checks below see
        // only what this turn of the wheel did.
        hud->AutoRecuperation_Carac(0, false);
        hud->AutoRecuperation_CaracPcent(0, c.depart);
        Souris s{static_cast<float>(vie.PositionX + 2), static_cast<float>(vie.PositionY + 1), c.z};
        // Copies the dispatcher can write to: the test reads x and z back after the call, which
        // Appeler would not allow.
        float x = s.x, y = s.y, z = s.z;
        int32_t no = 0;
        int16_t bat = 0;
        bool g = false, d = false, eg = false, ed = false;
        int16_t touche = 0;
        hud->Interieur_Boutons(0, x, y, z, no, bat, A, dehors, e.Maisons(a), e.Fiefs(f), m.Parametres(), surface, g, d,
                               eg, false, ed, touche, false, false, false, armee, selection, true, 0, 0, 1024, 768);
        EXPECT_NEAR(hud->AutoRecuperation_CaracPcent(0), c.attendu, 1e-6) << c.depart << " + " << c.z;
        EXPECT_TRUE(hud->AutoRecuperation_Carac(0)) << "the wheel switches the recovery on";
        EXPECT_EQ(x, static_cast<float>(hud->BoutonsSeuilsBarresStatut[0].PositionX)) << "the cursor follows the slider";
        // Applies to the cases with 1 and -2, whose small steps become a full notch of 120 in the
        // same direction.
        if (c.z > -3 && c.z < 3) {
            EXPECT_EQ(std::fabs(z), 120.0f) << "the caller's wheel is rewritten";
        }
    }
}

// ---- Shortcuts: the page, and Ctrl with a digit key binding the equipment.

TEST_F(HudSouris, ModifiersChooseTheShortcutPage) {
    hud->Liens.NombreTouchesObjets = [] { return int16_t{10}; };
    struct Cas {
        bool alt, shift;
        int16_t page;
    };
    // Alt wins over Shift when both are held. The order of the cases matters: from page 0 they go
    // to 1, 2, 1 and back to 0, so each one is a real change and asks for a rebuild.
    for (const Cas& c : {Cas{true, false, 1}, Cas{false, true, 2}, Cas{true, true, 1}, Cas{false, false, 0}}) {
        hud->ActualiserRaccourciObjets = false;
        Souris s{VideX, VideY};
        s.alt = c.alt, s.shift = c.shift;
        Appeler(s);
        EXPECT_EQ(hud->RaccourciObjetsPage, c.page);
        EXPECT_TRUE(hud->ActualiserRaccourciObjets) << "a new page rebuilds the bar";
    }
    // The page is already 0 after the last case, so the same call must now leave the flag alone.
    hud->ActualiserRaccourciObjets = false;
    Appeler({VideX, VideY});
    EXPECT_FALSE(hud->ActualiserRaccourciObjets) << "the same page: nothing to rebuild";
}

TEST_F(HudSouris, CtrlAndADigitKeyBindTheEquipment) {
    hud->Liens.NombreTouchesObjets = [] { return int16_t{10}; };
    ASSERT_GE(A.Nombre_Objets_Equipes(), 1);
    const int16_t type = 1;
    // Puts an object of type 1 in the first equipment slot, which is what the key will be bound
    // to.
    A.Objet_Equipes_Type(0, type);
    Souris s{VideX, VideY};
    s.ctrl = true;
    s.touche = 4;  // the key 3 of the digit row
    Appeler(s);
    EXPECT_EQ(hud->Touches_Raccourci_Objets(type), 3);
    s.ctrl = false;
    // With Ctrl held this key would bind 4, so a binding still at 3 shows that it was ignored.
    s.touche = 5;
    Appeler(s);
    EXPECT_EQ(hud->Touches_Raccourci_Objets(type), 3) << "without Ctrl the key binds nothing";
}

TEST_F(HudSouris, ShortcutButtonTooltipAndRightClickOnTheCurrentPageOnly) {
    hud->Liens.NombreTouchesObjets = [] { return int16_t{10}; };
    ASSERT_TRUE(hud->AfficherRaccourciObjets);
    ASSERT_GT(hud->BoutonsRaccourciObjets.size(), 2u);
    ASSERT_GT(hud->TouchesRaccourciObjets.size(), 2u);
    const ClsIntBouton& b2 = hud->BoutonsRaccourciObjets[2];
    Souris s = Sur(b2, hud->AffBoutonsRaccourci.Largeur, hud->AffBoutonsRaccourci.Hauteur);
    // A binding counts ten keys to a page and starts at 1: page * 10 + button + 1. Button 2 is
    // therefore 3 on page 0 and 13 on page 1.
    hud->Touches_Raccourci_Objets(1, 3);   // page 0, button 2
    hud->Touches_Raccourci_Objets(2, 13);  // page 1, button 2

    s.alt = true;
    Reponse r = Appeler(s);
    EXPECT_EQ(r.bouton, 999);
    const std::string& texte = hud->BoutonsRaccourciObjets[2].InfoBulle;
    // The label already follows the Alt key held in this frame, while the object listed under it
    // still comes from the page shown before.
    EXPECT_EQ(texte.rfind(hud->BoutonRaccourciObjetEtiquette + "(Alt+3)", 0), 0u) << texte;
    EXPECT_NE(texte.find("#&- "), std::string::npos) << "page 0 still, this frame: type 1, not carried, in red";
    EXPECT_EQ(hud->RaccourciObjetsPage, 1) << "the page changes after the bar";

    s.alt = false;
    s.clic = Droit;
    // The call with Alt has moved the bar to page 1, so it is put back by hand for the right click
    // to act on page 0.
    hud->RaccourciObjetsPage = 0;
    Appeler(s);
    // 0 means that the type has no key.
    EXPECT_EQ(hud->Touches_Raccourci_Objets(1), 0) << "cleared";
    EXPECT_EQ(hud->Touches_Raccourci_Objets(2), 13) << "another page's binding stays";
}

// Every shipped layout (each screen width, alone or either half of a shared screen) has the info bar's
// ninth button, the objectives': a click on it opens the objectives window only once the game has
// objectives; before, the button is not there and the click passes through.
TEST_F(HudSouris, InfoBarLeavesObjectivesButtonAloneUntilThereAreObjectives) {
    struct Disposition {
        int32_t largeur, hauteur;
        int16_t joueur, joueurs;
    };
    const Disposition dispositions[] = {{800, 600, 0, 1},  {1024, 768, 0, 1}, {1280, 1024, 0, 1}, {800, 600, 0, 2},  {800, 600, 1, 2},
                                        {1024, 768, 0, 2}, {1024, 768, 1, 2}, {1280, 1024, 0, 2}, {1280, 1024, 1, 2}};
    for (const Disposition& d : dispositions) {
        // Each layout is tried without objectives and then with them, each time on a new
        // interface, so a window opened by one click cannot pass for the result of another.
        for (const bool objectifs : {false, true}) {
            SCOPED_TRACE(testing::Message() << d.largeur << " player " << d.joueur + 1 << " of " << d.joueurs << ", objectives "
                                            << objectifs);
            ClsPerEcran ecran;
            ecran.Width(d.largeur);
            ecran.Height(d.hauteur);
            hud = std::make_unique<ClsInterface>();
            // The links belong to the interface object, so the new one needs its icons set again
            // before it is initialised.
            hud->Liens.Icones = [] { return std::make_unique<IconesVides>(); };
            hud->Init1(d.joueur, d.joueurs, ecran);
            hud->Init2(ecran, m.Parametres());
            // Checked first so that a layout without the button fails with its file's name instead
            // of reading past the end of the list.
            ASSERT_GT(hud->NombreBoutonsInfos, 8) << hud->FichierInterface << " has no objectives button";
            ASSERT_GT(hud->BoutonsInfos.size(), 8u) << hud->FichierInterface;
            hud->AfficherObjectifs = objectifs;
            const ClsIntBouton& b = hud->BoutonsInfos[8];
            // The position is already that on the whole screen, so the same sum works for either
            // half of a shared one.
            float x = static_cast<float>(b.PositionX + hud->AffBoutonsInfos.Largeur / 2);
            float y = static_cast<float>(b.PositionY + hud->AffBoutonsInfos.Hauteur / 2), z = 0;
            int32_t no = -7;
            int16_t bat = -7, touche = 0;
            bool g = true, dr = false, eg = true, ed = false;
            const bool dessus = hud->Interieur_Boutons(d.joueur, x, y, z, no, bat, A, dehors, e.Maisons(a), e.Fiefs(f), m.Parametres(),
                                                       surface, g, dr, eg, false, ed, touche, false, false, false, armee, selection,
                                                       true, 0, 0, d.largeur, d.hauteur);
            // The ninth button has index 8 but opens window 7: button and window numbers differ
            // here, whereas button 2 opens window 2.
            EXPECT_EQ(hud->Fenetres_Visible(7), objectifs);
            EXPECT_EQ(dessus, objectifs);
        }
    }
}

TEST_F(HudSouris, TemporaryEffectButtonsCancelAndReequip) {
    ASSERT_TRUE(hud->AfficherEffetsTemporaires);
    int32_t proprietaire = a;
    A.EffetTemp_Ajouter(0, 100, 100, proprietaire);  // an effect of the first object type for a while
    ASSERT_EQ(A.Nombre_EffetsTemp(), 1);
    // The buttons are placed from the character's current effects, so this has to follow the
    // adding of the effect.
    hud->Positionner_EffetsTemporaires(A);
    const ClsIntBouton& b = hud->BoutonsEffetsTemporaires.at(0);
    // The icon is 32 pixels wide and its far edge still counts; 33 pixels, tried at the end, does
    // not.
    const Souris coin{static_cast<float>(b.PositionX + 32), static_cast<float>(b.PositionY + 32), 0, Droit};
    Reponse r = Appeler(coin);
    EXPECT_EQ(r.bouton, 999) << "the icon's far corner is on the button";
    // The character's effects are numbered from 1 and their buttons from 0, so effect 1 is the one
    // under button 0. Whether it may be cancelled depends on the rules loaded, and the expected
    // list follows them.
    const bool annulable = !m.Parametres().Objet_EffetAnnulationImpossible(A.Definir_EffetTemp_Numero(1));
    EXPECT_EQ(Commandes(), annulable ? std::vector<int16_t>{79} : std::vector<int16_t>{});
    r = Appeler({coin.x + 1, coin.y, 0, Droit});
    EXPECT_NE(r.bouton, 999) << "one pixel further is not";
}

TEST_F(HudSouris, TemporaryEffectButtonShowsItsObjectsDescriptionOnHover) {
    int32_t proprietaire = a;
    A.EffetTemp_Ajouter(0, 100, 100, proprietaire);
    hud->Positionner_EffetsTemporaires(A);
    const ClsIntBouton& b = hud->BoutonsEffetsTemporaires.at(0);
    // A surface used for this one call, so the texts in its journal come from this hover.
    SurfaceEnregistreuse s(1024, 768, false);
    float x = static_cast<float>(b.PositionX + 5), y = static_cast<float>(b.PositionY + 5), z = 0;
    int32_t no = 0;
    int16_t bat = 0, touche = 0;
    bool g = false, d = false, eg = false, ed = false;
    hud->Interieur_Boutons(0, x, y, z, no, bat, A, dehors, e.Maisons(a), e.Fiefs(f), m.Parametres(), s, g, d, eg, false,
                           ed, touche, false, false, false, armee, selection, true, 0, 0, 1024, 768);
    EXPECT_EQ(no, 999);
    EXPECT_TRUE(Commandes().empty()) << "a hover gives no order";
    // The description of the effect, with its time left.
    const ClsJeuParam& p = m.Parametres();
    // No game time passes between the adding and the hover, so the full 100 is still left.
    const std::string reste = p.EtiquetteDureeRestant + " : 100 " + p.EtiquetteUniteDuree;
    const auto textes = s.Journal.Textes();
    // The tooltip has other lines too, so it is enough that one of them matches exactly.
    EXPECT_TRUE(std::any_of(textes.begin(), textes.end(), [&](const Trace& t) { return t.Texte == reste; }))
        << "the tooltip gives the time left";
}

TEST_F(HudSouris, QuitBoxHoverShowsYesAndNoAsTooltipsEvenWithTooltipsOff) {
    SurfaceEnregistreuse s(1024, 768, false);
    // With tooltips switched off, any text recorded below comes from the box, which ignores the
    // setting.
    hud->ApparenceBoutons.AfficherInfoBulle = false;
    hud->FenetreConfirmation->Afficher_Fenetre(0, hud->MessageConfirmationQuitter, 0, 0, 1024, 768);
    float x = 420, y = 410, z = 0;
    int32_t no = 0;
    int16_t bat = 0, touche = 0;
    bool g = false, d = false, eg = false, ed = false;
    hud->Interieur_Boutons(0, x, y, z, no, bat, A, dehors, e.Maisons(a), e.Fiefs(f), m.Parametres(), s, g, d, eg, false,
                           ed, touche, false, false, false, armee, selection, true, 0, 0, 1024, 768);
    // The second hover moves onto the no and draws on the same surface, so the journal holds both
    // texts in order.
    x = 580;
    hud->Interieur_Boutons(0, x, y, z, no, bat, A, dehors, e.Maisons(a), e.Fiefs(f), m.Parametres(), s, g, d, eg, false,
                           ed, touche, false, false, false, armee, selection, true, 0, 0, 1024, 768);
    std::vector<std::string> textes;
    for (const Trace& t : s.Journal.Textes()) textes.push_back(t.Texte);
    // Comparing the whole list also shows that these calls write nothing else, not even the
    // question itself.
    EXPECT_EQ(textes, (std::vector<std::string>{hud->MessageConfirmationOui, hud->MessageConfirmationNon}));
}

// ---- The interface's visual effects.

TEST_F(HudSouris, ClicksStackClickEffectsUnlessTheRulesHaveNone) {
    ClsJeuParam& p = m.Parametres();
    hud->Actionner_Boutons_Infos(7, 0);  // the menu bar: its buttons add the effect on a click
    const Souris clic = Sur(hud->BoutonsMenu.at(0), hud->AffBoutonsMenu.Largeur, hud->AffBoutonsMenu.Hauteur, Gauche);
    // -1 in the rules means that a click has no effect, so the list stays empty.
    p.EffetClique = -1;
    Appeler(clic);
    EXPECT_TRUE(hud->EffetsVisuels.empty());
    p.EffetClique = 1;
    Appeler(clic);
    Appeler(clic);
    // Both clicks fall on the same point with the same effect and still give two entries;
    // Activer_Effet_Visuel would have kept one.
    ASSERT_EQ(hud->EffetsVisuels.size(), 2u) << "never merged";
    EXPECT_EQ(hud->EffetsVisuels[0].Indice, 1);
}

TEST_F(HudSouris, AnEffectStartedTwiceAtOnePointRunsOnce) {
    hud->Activer_Effet_Visuel(1, 100, 100);
    hud->Activer_Effet_Visuel(1, 100, 100);
    EXPECT_EQ(hud->EffetsVisuels.size(), 1u);
    // A different point, then a different effect at the first point: both the effect and its
    // position have to match for a start to be ignored.
    hud->Activer_Effet_Visuel(1, 140, 100);
    hud->Activer_Effet_Visuel(2, 100, 100);
    EXPECT_EQ(hud->EffetsVisuels.size(), 3u);
}

TEST_F(HudSouris, OneFinishedEffectIsRemovedPerTick) {
    hud->Activer_Effet_Visuel(1, 100, 100);
    hud->Activer_Effet_Visuel(1, 200, 100);
    ASSERT_EQ(hud->EffetsVisuels.size(), 2u);
    // Puts each effect at its last step, so that both are due for removal at the same tick.
    for (auto& e : hud->EffetsVisuels) e.Temps = e.NombreEtapes;  // both at their end
    hud->Actualiser_Effets_Visuels();
    EXPECT_EQ(hud->EffetsVisuels.size(), 1u);
    hud->Actualiser_Effets_Visuels();
    EXPECT_TRUE(hud->EffetsVisuels.empty());
}

// ---- The radial ring.

TEST_F(HudSouris, RingOpensAroundThePointAndASecondOpeningSwitchesToTheBuildFace) {
    // Variables, not constants, because opening the ring moves the caller's cursor.
    float x = 300, y = 200;
    hud->Activer_BoutonsRadiaux(x, y, 0);
    ASSERT_TRUE(hud->ActiverBoutonsRadiaux);
    EXPECT_EQ(hud->BoutonsRadiauxMode, 0);
    const ClsIntBouton& b0 = hud->BoutonsRadiauxInfos[0];
    const double l = hud->AffBoutonsInfos.Largeur, h = hud->AffBoutonsInfos.Hauteur;
    EXPECT_NEAR(b0.PositionX + l / 2, 300, 1) << "straight above the centre";
    // The first ring has a radius of 40, so the button straight above the centre lies at 200 - 40
    // = 160.
    EXPECT_NEAR(b0.PositionY + h / 2, 160, 1);
    EXPECT_NEAR(x, b0.PositionX + l / 2, 0.01) << "the cursor goes onto button 0";
    EXPECT_NEAR(y, b0.PositionY + h / 2, 0.01);

    // Fresh variables, since the first opening has moved x and y onto button 0.
    float cx = 300, cy = 200;
    hud->Activer_BoutonsRadiaux(cx, cy, 0);
    EXPECT_EQ(hud->BoutonsRadiauxMode, 1);
    EXPECT_EQ(cx, 300) << "the build face leaves the cursor where it was";
    // Slots fill rings of 7, 14, 21… at 40, 80, 120 pixels.
    for (size_t j = 0; j < hud->BoutonsRadiauxConstruire.size(); ++j) {
        const ClsIntBouton& b = hud->BoutonsRadiauxConstruire[j];
        const double dx = b.PositionX + hud->AffBoutonsConstruire[j].Largeur / 2.0 - 300;
        const double dy = b.PositionY + hud->AffBoutonsConstruire[j].Hauteur / 2.0 - 200;
        // Slots 0 to 6 are on the first ring, 7 to 20 on the second and the rest on the third:
        // slot 7 is the first at 80.
        const double attendu = j < 7 ? 40 : j < 21 ? 80 : 120;
        // Rounding to whole pixels can shift a slot by nearly one pixel on each axis, about 1.41
        // together, hence the margin of 1.5.
        EXPECT_NEAR(std::hypot(dx, dy), attendu, 1.5) << "slot " << j;
    }

    // A right click on the ring switches back, the cursor kept; a left click closes it.
    Reponse r = Appeler({700, 500, 0, Droit});
    EXPECT_EQ(hud->BoutonsRadiauxMode, 0);
    EXPECT_TRUE(r.dessus);
    r = Appeler({700, 500, 0, Gauche});
    EXPECT_FALSE(hud->ActiverBoutonsRadiaux);
}

TEST_F(HudSouris, TheWheelTurnsTheFaceShownWithOneCorrectionPerTurn) {
    struct Cas {
        float depart, z, attendu;
    };
    // One call turns the face by a quarter turn, 1.57, whatever the size of the wheel's step. 0.5
    // - 1.57 = -1.07 is below zero and gains 6.28, giving 5.21, while 6 + 1.57 = 7.57 is left as
    // it is.
    for (const Cas& c : {Cas{0.5f, 1, 2.07f}, Cas{0.5f, -1, 5.21f}, Cas{6.0f, 5, 7.57f}}) {
        hud->BoutonsRadiauxMode = 1;
        hud->BoutonsRadiauxAngle[1] = c.depart;
        hud->Pivoter_BoutonsRadiaux(c.z);
        EXPECT_NEAR(hud->BoutonsRadiauxAngle[1], c.attendu, 1e-4) << c.depart << " + " << c.z;
    }
    // -1.57 is the angle a face starts with, which puts its first button straight above the
    // centre.
    EXPECT_FLOAT_EQ(hud->BoutonsRadiauxAngle[0], -1.57f) << "the other face keeps its angle";
}

TEST_F(HudSouris, RingIsDrawnWithALineToTheCursor) {
    SurfaceEnregistreuse s(1024, 768, false);
    float x = 300, y = 200;
    hud->Activer_BoutonsRadiaux(x, y, 0);
    hud->Afficher(420, 330, A, dehors, dehors, dehors, e.Fiefs(f), false, m.Parametres(), s, 0, 0, 1024, 768);
    const auto lignes = s.Journal.DeGenre(GenreTrace::Ligne);
    ASSERT_FALSE(lignes.empty());
    // The line to the cursor is the last one drawn, so any lines before it do not matter.
    const Trace& l = lignes.back();
    // The line starts at the point where the ring was opened, 300, 200, which the interface has
    // kept although x and y were moved onto button 0.
    EXPECT_EQ(l.Destination.Left, 300);
    EXPECT_EQ(l.Destination.Top, 200);
    EXPECT_EQ(l.Destination.Right, 420);
    EXPECT_EQ(l.Destination.Bottom, 330);
    EXPECT_EQ(l.Etat.LargeurTrait, 3);
    EXPECT_EQ(l.Etat.CouleurTrait, 0xFFFFFFu);
}

}  // namespace
