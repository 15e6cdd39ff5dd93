// One frame of a player's HUD on the recording surface, its timed refresh and its automatic orders,
// on a tiny world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "ApplicationGraphique.h"
#include "MondeTest.h"
#include "base/Erreurs.h"
#include "config/ClsLangues.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/ModCommandes.h"
#include "hud/ClsInterface.h"
#include "hud/ClsJeuMessages.h"
#include "hud/widgets/IconesObjets.h"
#include "IconesVides.h"
#include "platform/display/JournalDessin.h"
#include "render/devices/ClsPerEcran.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/ClsJeuEffet.h"
#include "world/state/ClsJeuRessources.h"

using namespace ostra;

namespace {

using essai::IconesVides;

// The first object type of the first category (a weapon held in one hand), -1 for none.
int16_t PremiereArme(const ClsJeuParam& p) {
    // Types are tried in ascending number, so the answer is stable for a given set of rules. The
    // tests that call it check the result with ASSERT_GE first, since -1 is no valid object type.
    for (int16_t t = 0; t < p.NombreObjets; ++t)
        if (p.Objet_Categorie(t) == 0) return t;
    return -1;
}

// Shared fixture: a 20 by 15 world with one fief, one character of it and a HUD for that
// character. The member order matters: m is built first because e, f, a and A are initialised from
// it in declaration order, and a reference declared before m would read an unbuilt world.
struct HudMondeBase : testing::Test {
    MondeTest m;
    EtatJeu& e = m.Etat();
    int32_t f = m.Fief();
    int32_t a = m.Perso(0, 64, 64, f);
    ClsJeuPerso& A = e.Persos(a);
    std::unique_ptr<ClsInterface> hud;
    ClsJeuBatiment dehors;  // the house where a character outside stands: none standing

    // The callback goes straight to the world's constructor, so a derived fixture can edit the
    // rule files while the world is being built; the empty default leaves them as they are. The
    // icon link is set before Init1, as in the tests that build a HUD of their own, and Init1
    // comes before Init2.
    explicit HudMondeBase(const std::function<void(DossierTest&)>& preparer = {}) : m(20, 15, preparer) {
        ApplicationGraphique();
        e.LargeurVue = 1024, e.HauteurVue = 768;
        ClsPerEcran ecran;
        ecran.Width(1024);
        ecran.Height(768);
        hud = std::make_unique<ClsInterface>();
        hud->Liens.Icones = [] { return std::make_unique<IconesVides>(); };
        hud->Init1(0, 1, ecran);
        hud->Init2(ecran, m.Parametres());
        ModCommandes::Initialiser_Commandes();
    }

    // Reduces the queue to its category numbers, in queue order, so that a test can compare a
    // whole sequence of orders with a plain list such as {53, 52, 53}.
    std::vector<int16_t> Commandes() const {
        std::vector<int16_t> v;
        for (const ClsCommande& c : e.Commandes) v.push_back(c.Categorie);
        return v;
    }
    // The texts the surface received, in order.
    static std::vector<std::string> Textes(const SurfaceEnregistreuse& s) {
        std::vector<std::string> v;
        for (const Trace& t : s.Journal.Textes()) v.push_back(t.Texte);
        return v;
    }
    // Draws one frame over the full 1024 by 768 surface. The same standing-nowhere house serves
    // for the three building arguments, so nothing drawn depends on a real building.
    void Dessiner(SurfaceEnregistreuse& s) {
        hud->Afficher(0, 0, A, dehors, dehors, dehors, e.Fiefs(f), false, m.Parametres(), s, 0, 0, 1024, 768);
    }
};

// Adds nothing: it only gives the tests the fixture with unedited rule files.
struct HudMonde : HudMondeBase {};

// The first object (a club) also spends one unit of the first resource per use, as a bow its arrows.
struct HudMondeArc : HudMondeBase {
    // The edit has to travel through the constructor argument: once the base is built, the world
    // and the HUD have already been set up from the rules.
    HudMondeArc()
        : HudMondeBase([](DossierTest& d) {
              std::string t = d.Lire("Donnees/Parametres_Objets.ini");
              const size_t i = t.find("[Objet_1]");
              // The new keys go to the start of the line after the section header, so they belong
              // to that section and come before its existing keys. With the header's line break at
              // offset 40, the text is inserted at 41.
              t.insert(t.find('\n', i) + 1, "PerteRessourceIndice=1\nPerteRessourceQuantite=1\n");
              d.Ecrire("Donnees/Parametres_Objets.ini", t);
          }) {}
};

// ---- Build bar.

TEST_F(HudMonde, BuildBarStatesFollowEpochMoneyAndLife) {
    ClsJeuParam& p = m.Parametres();
    // One slot of a first-epoch type and one of a later epoch.
    size_t premiere = 0, tardive = 0;
    // Slot 0 is the demolish button and not a build type, so the search starts at 1. That also
    // frees 0 to mean "not found" in the assertion below.
    for (size_t i = 1; i < hud->TypesBoutonsConstruire.size(); ++i) {
        const int16_t no = p.Batiment_NoEpoque(hud->TypesBoutonsConstruire[i]);
        if (no <= 1 && !premiere) premiere = i;
        if (no >= 2 && !tardive) tardive = i;
    }
    ASSERT_TRUE(premiere && tardive) << "the default rules have build types of the first and of a later epoch";
    const int16_t t = hud->TypesBoutonsConstruire[premiere];
    ASSERT_FALSE(p.Batiment_Empereur(t));

    using Paire = std::pair<int16_t, int16_t>;
    // Recomputes the bar and returns the two watched states together, so that one comparison
    // covers both slots. In these states 0 is refused, 1 is available and 2 belongs to an epoch
    // not yet reached.
    const auto etats = [&] {
        hud->Actualiser_BoutonsConstruire(A, dehors, e.Fiefs(f), p);
        return std::make_pair(hud->EtatsBoutonsConstruire[premiere], hud->EtatsBoutonsConstruire[tardive]);
    };
    A.Definir_Argent(0);
    for (int16_t r = 0; r < p.NombreRessources; ++r) A.Definir_ressources(r, 0);
    // A type whose price is zero or less is expected to be available even to a penniless
    // character, so the expectation follows the rules instead of assuming a price.
    const bool gratuit = p.Batiment_PrixArgent(t) <= 0;
    EXPECT_EQ(etats(), Paire(gratuit ? 1 : 0, 2)) << "poor: the later epoch stays 2";

    A.Definir_Argent(1e6);
    // The maximum is raised before the amount, so that the million is within the limit at the
    // moment it is set.
    for (int16_t r = 0; r < p.NombreRessources; ++r) A.Definir_MaxRessources(r, 1e6), A.Definir_ressources(r, 1e6);
    EXPECT_EQ(etats(), Paire(1, 2)) << "rich";

    // The later type's epoch reached: it is available too.
    e.Fiefs(f).Epoque = static_cast<int16_t>(p.Batiment_NoEpoque(hud->TypesBoutonsConstruire[tardive]) - 1);
    // The fief counts its epochs from 0 and the building types from 1, hence the minus one: a type
    // of epoch number 2 is available from Epoque 1 and is back to state 2 at Epoque 0.
    EXPECT_EQ(etats().second, 1);
    e.Fiefs(f).Epoque = static_cast<int16_t>(e.Fiefs(f).Epoque - 1);
    EXPECT_EQ(etats().second, 2) << "one epoch short";

    // The character is still rich here, so the 0 can come only from its death: life is required on
    // top of money and epoch.
    A.Vie = 0;
    EXPECT_EQ(etats().first, 0) << "dead";
    EXPECT_EQ(hud->EtatsBoutonsConstruire[0], 0) << "no house of its own to demolish";
}

TEST_F(HudMonde, BuildBarIsDrawnOneCellPerSlotInTheRowOfItsState) {
    // The states are written by hand and Actualiser_BoutonsConstruire is not called: drawing is
    // expected to use the stored states as they are, without recomputing them.
    hud->EtatsBoutonsConstruire.assign(hud->EtatsBoutonsConstruire.size(), 1);
    hud->EtatsBoutonsConstruire[2] = 2;
    hud->EtatsBoutonsConstruire[3] = 0;
    SurfaceEnregistreuse s(1024, 768, false);
    // The other parts of the HUD are hidden so that the journal holds the build bar's blits alone,
    // and blit number i is slot number i.
    hud->AfficherBarresStatut = hud->AfficherEpoques = hud->AfficherBoutonsInfos = hud->AfficherBoutonsDeplacement = false;
    hud->AfficherRaccourciObjets = hud->AfficherAction = hud->AfficherStastistiques = hud->AfficherCadre = false;
    hud->AfficherBoutonsConstruire = true;
    Dessiner(s);
    const auto blits = s.Journal.Blits();
    ASSERT_EQ(blits.size(), hud->BoutonsConstruire.size());
    // The sheet stacks one row of cells per state, so the source's top is the state times the cell
    // height: 2h for slot 2, 0 for slot 3 and h for slot 1, which kept the state 1.
    const int32_t h = hud->AffBoutonsConstruire[2].Hauteur;
    EXPECT_EQ(blits[2].Source.Top, 2 * h);
    EXPECT_EQ(blits[3].Source.Top, 0);
    EXPECT_EQ(blits[1].Source.Top, h);
    EXPECT_TRUE(blits[1].CleSource);
}

// The movement bar's last button (17, the formation) is shown only to a character that leads soldiers;
// the army buttons after it only with an army selected.
TEST_F(HudMonde, TheFormationButtonIsShownOnlyToALeaderOfSoldiers) {
    // Index 18 is read below, so the list must hold at least 19 buttons, while the count of 18
    // covers the indices 0 to 17.
    ASSERT_GT(hud->BoutonsDeplacement.size(), 18u);
    ASSERT_EQ(hud->NombreBoutonsDeplacement, 18);
    hud->AfficherBarresStatut = hud->AfficherEpoques = hud->AfficherBoutonsInfos = hud->AfficherBoutonsConstruire = false;
    hud->AfficherRaccourciObjets = hud->AfficherAction = hud->AfficherStastistiques = hud->AfficherCadre = false;
    hud->AfficherBoutonsDeplacement = true;
    for (const int32_t soldats : {0, 2}) {
        SCOPED_TRACE(soldats);
        // Only the number of soldiers changes between the two passes, and nothing but the drawing
        // runs before the checks: the frame itself brings the button's visibility up to date.
        A.NombreSoldats = soldats;
        SurfaceEnregistreuse s(1024, 768, false);
        Dessiner(s);
        EXPECT_TRUE(hud->BoutonsDeplacement[16].Visible);
        EXPECT_EQ(hud->BoutonsDeplacement[17].Visible, soldats > 0);
        EXPECT_FALSE(hud->BoutonsDeplacement[18].Visible);
        // The flag alone would not prove that the button was painted, so a blit is also looked for
        // at its exact position.
        bool cellule17 = false;
        for (const auto& b : s.Journal.Blits())
            if (b.X == hud->BoutonsDeplacement[17].PositionX && b.Y == hud->BoutonsDeplacement[17].PositionY) cellule17 = true;
        EXPECT_EQ(cellule17, soldats > 0);
    }
}

// The epoch's name is centred on the banner's middle (x 501 in this layout) at 6.5 pixels a character of
// its text, rounded to the nearest pixel, halves to even.
TEST_F(HudMonde, TheEpochNameIsCentredAtSixAndAHalfPixelsACharacter) {
    hud->AfficherBarresStatut = hud->AfficherBoutonsInfos = hud->AfficherBoutonsConstruire = hud->AfficherBoutonsDeplacement = false;
    hud->AfficherRaccourciObjets = hud->AfficherAction = hud->AfficherStastistiques = hud->AfficherCadre = false;
    hud->AfficherEpoques = true;
    // The expected positions in the table are worked out from this centre; a layout with another
    // one must stop the test here instead of failing on three unrelated numbers.
    ASSERT_EQ(hud->EpoquePositionX, 501);
    struct Cas {
        int16_t epoque;
        const char* nom;
        int32_t x;
    } cas[] = {
        {0, "Âge du bois", 465},    // 11 characters: 501 − 35.75 = 465.25 → 465
        {1, "Âge du bronze", 459},  // 13 characters: 501 − 42.25 = 458.75 → 459
        {2, "Âge du fer", 468},     // 10 characters: 501 − 32.5 = 468.5 → 468 (half to even)
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        e.Fiefs(f).Epoque = c.epoque;
        SurfaceEnregistreuse s(1024, 768, false);
        Dessiner(s);
        // The position checks run only for a matching text. Without this flag a name that was not
        // drawn at all would pass unnoticed.
        bool trouve = false;
        for (const Trace& t : s.Journal.Textes())
            if (t.Texte == c.nom) {
                trouve = true;
                EXPECT_EQ(t.X, c.x);
                EXPECT_EQ(t.Y, hud->EpoquePositionY);
            }
        EXPECT_TRUE(trouve);
    }
}

// ---- Status bars.

TEST_F(HudMonde, StatusBarsShowValueRecoveryAndScore) {
    A.BonusMaxVie = 120;
    // The fraction is there on purpose: the text drops it and shows 57, while the length of the
    // bar is computed from the full 57.8.
    A.Vie = 57.8;
    A.RecuperationVie = 0;
    hud->AfficherBarresStatutScore = true;
    // Characteristic 0 is life. Its automatic recovery is switched on with a threshold of 0.4,
    // which makes the bar carry a marker at 40 % of its width.
    hud->AutoRecuperation_Carac(0, true);
    hud->AutoRecuperation_CaracPcent(0, 0.4f);
    SurfaceEnregistreuse s(1024, 768, false);
    hud->AfficherBarresStatut = true;
    hud->AfficherEpoques = hud->AfficherAction = false;
    Dessiner(s);
    const auto textes = Textes(s);
    EXPECT_NE(std::find(textes.begin(), textes.end(), "57 / 120"), textes.end());
    EXPECT_NE(std::find(textes.begin(), textes.end(), m.Parametres().EtiquetteVie + " :"), textes.end());

    // The life bar is the last gauge drawn before the outlines: background, white part, value part.
    const int32_t x = hud->ViePositionX + hud->BarresStatutDecalageX, y = hud->ViePositionY + hud->BarresStatutDecalageY;
    const int32_t L = hud->BarresStatutLargeur;
    const auto boites = s.Journal.DeGenre(GenreTrace::Boite);
    // The value part starts one pixel inside the bar on both axes, which tells it from the boxes
    // that start at the bar's own corner; the fill colour then separates it from the white part.
    auto valeur = std::find_if(boites.begin(), boites.end(), [&](const Trace& t) {
        return t.Destination.Left == x + 1 && t.Destination.Top == y + 1 && t.Etat.CouleurRemplissage == 0x0080FF;
    });
    ASSERT_NE(valeur, boites.end()) << "orange: 57.8 of 120 is below one half";
    // The right end is measured from the bar's outer left edge x, not from x + 1. It lies at 57.8
    // / 120, about 48 % of the width, rounded to a whole pixel.
    EXPECT_EQ(valeur->Destination.Right, ostra::VersEntier32(x + L * 57.8 / 120));
    // The threshold marker of life's recovery, 40 % into the bar, in the "on" outline colour.
    const int32_t m40 = ostra::VersEntier32(x + L * 0.4);
    // The marker is recognised by its left edge, its top and its outline colour together; a box of
    // the bar that only shares its top does not match.
    EXPECT_TRUE(std::any_of(boites.begin(), boites.end(), [&](const Trace& t) {
        return t.Destination.Left == m40 && t.Destination.Top == y && t.Etat.CouleurTrait == static_cast<uint32_t>(hud->BarresStatutContourCouleur2);
    }));
}

// The epoch's name is centred on the banner by its characters: "Âge du bois" is 11 characters of
// 6.5 pixels, so it starts 35.75 (36) pixels left of the banner's centre, whatever its bytes.
TEST_F(HudMonde, EpochNameCentredByCharacters) {
    SurfaceEnregistreuse s(1024, 768, false);
    hud->AfficherEpoques = true;
    e.Fiefs(f).Epoque = 0;
    const std::string nom = m.Parametres().Epoque_Nom(0);
    // The expected offset below was worked out for this very name. Its first letter takes two
    // bytes in UTF-8, so a count of bytes would give 12 × 6.5 / 2 = 39 pixels instead of 36.
    ASSERT_EQ(nom, "Âge du bois");
    Dessiner(s);
    const auto textes = s.Journal.Textes();
    const auto t = std::find_if(textes.begin(), textes.end(), [&](const Trace& x) { return x.Texte == nom; });
    ASSERT_NE(t, textes.end());
    EXPECT_EQ(t->X, hud->EpoquePositionX - 36);
    EXPECT_EQ(t->Y, hud->EpoquePositionY);
    // During an epoch change the name lies over the white gauge: it is not written in white.
    e.Fiefs(f).ChangerEpoque = true;
    e.Fiefs(f).TempsChangementEpoque = 1;
    SurfaceEnregistreuse changement(1024, 768, false);
    Dessiner(changement);
    const auto textes2 = changement.Journal.Textes();
    const auto t2 = std::find_if(textes2.begin(), textes2.end(), [&](const Trace& x) { return x.Texte == nom; });
    ASSERT_NE(t2, textes2.end());
    // The mask keeps the three colour bytes and drops the top one, so white is recognised whatever
    // that byte holds.
    EXPECT_NE(t2->Etat.CouleurTrait & 0xFFFFFFu, 0xFFFFFFu);
}

// The colour depends on value / maximum, and each limit belongs to the band above it: 0.1 is
// already past the darkest colour, 0.25 is orange and 0.5 is green. Red is in the low byte, which
// is why orange reads 0x0080FF.
TEST_F(HudMonde, GaugeColoursByRatioAndClipsToTheView) {
    struct Cas {
        double r;
        uint32_t couleur;
    } cas[] = {{0.09, 0x000080}, {0.1, 0x0000FF}, {0.249, 0x0000FF}, {0.25, 0x0080FF}, {0.5, 0x00C000}};
    for (const Cas& c : cas) {
        SurfaceEnregistreuse s(1024, 768, false);
        hud->Afficher_Barre_Statut(c.r * 1000, 0, 1000, 10, 10, s, 100, 5, 0, false);
        const auto b = s.Journal.DeGenre(GenreTrace::Boite);
        // With a recovery of 0 there is no white part: the first box is the background and the
        // second the value, whose colour is checked.
        ASSERT_EQ(b.size(), 2u);
        EXPECT_EQ(b[1].Etat.CouleurRemplissage, c.couleur) << c.r;
    }
    SurfaceEnregistreuse s(1024, 768, false);
    // A bar 100 pixels wide placed at -10 covers -10 to 90, so its background must be cut to 0 on
    // the left and keep its right end at 90.
    hud->Afficher_Barre_Statut(50, 0, 100, -10, 0, s, 100, 5, 0, false);
    ASSERT_FALSE(s.Journal.DeGenre(GenreTrace::Boite).empty());
    EXPECT_EQ(s.Journal.DeGenre(GenreTrace::Boite)[0].Destination.Left, 0);
    EXPECT_EQ(s.Journal.DeGenre(GenreTrace::Boite)[0].Destination.Right, 90);
    SurfaceEnregistreuse rien(1024, 768, false);
    // At -200 the bar would end at -100, wholly outside the view, so not even an empty box may be
    // recorded. The call after it must return before the ratio is taken, since its maximum is 0.
    hud->Afficher_Barre_Statut(50, 0, 100, -200, 0, rien, 100, 5, 0, false);
    hud->Afficher_Barre_Statut(50, 0, 0, 10, 10, rien, 100, 5, 0, false);  // a maximum of 0
    EXPECT_TRUE(rien.Journal.Traces.empty());
}

// ---- Action line.

TEST_F(HudMonde, ActionLinePerActionCode) {
    ClsJeuParam& p = m.Parametres();
    auto& msg = hud->MessagesActions;
    // The table reads messages up to index 21, so a shorter list must stop the test before it is
    // built.
    ASSERT_GE(msg.size(), 22u);
    const int32_t b = m.Perso(1, 200, 200, f);
    ClsJeuPerso& B = e.Persos(b);
    // Without a name the target is described by its race. Its life is shown as a percentage with
    // the fraction dropped: 57.9 of 100 gives 57.
    B.Nom.clear();
    B.BonusMaxVie = 100;
    B.Vie = 57.9;
    B.RecuperationVie = 0;
    const int32_t g = m.Gisement(0, 300, 300);
    // A building that exists only in this test: 120 of 300 life gives the 40% expected for action
    // 6.
    ClsJeuBatiment chantier;
    chantier.MaxVie = 300;
    chantier.Vie = 120;

    struct Cas {
        int16_t action;
        std::string attendu;
    } cas[] = {
        {0, msg[0]},
        {1, msg[1]},
        {2, msg[2]},  // no current resource
        {3, msg[3] + " : " + e.Ressources(g).Nom},
        {6, msg[4] + " : 40%"},
        {7, msg[5]},
        {100, msg[6]},
        {206, msg[14]},
        {207, msg[14]},
        {300, msg[15] + " : " + p.Race_Nom(B.Race, B.Feminin, false) + " (" + p.EtiquetteVie + ":57%)"},
        {302, msg[17]},
        {4, msg[21]},
        {303, msg[21]},
    };
    // The targets stay the same for the whole table and only the action code changes, so a line
    // that mentions the wrong target points at the choice made from the code. The -1 means that no
    // resource is being carried, which leaves action 2 with its bare text.
    A.IndiceRessource = g;
    A.IndicePerso = b;
    A.RessourceCourante = -1;
    for (const Cas& c : cas) {
        A.Action = c.action;
        EXPECT_EQ(hud->Texte_Message_Action(A, chantier, p), c.attendu) << c.action;
    }
    chantier.Vie = 300;
    A.Action = 6;
    EXPECT_EQ(hud->Texte_Message_Action(A, chantier, p), msg[4]) << "a finished house: the base text alone";
    A.Action = 400;
    // The percentage grows as the remaining time shrinks: 100 − 37.5 = 62.5, written as 62.
    A.DureeRessurection = 37.5;
    EXPECT_EQ(hud->Texte_Message_Action(A, chantier, p), msg[18] + " : 62%");
}

// ---- Timed refresh.

TEST_F(HudMonde, SlowRefreshCadence) {
    // The speed is the number of ticks in a game second. At 12 the refresh falls on tick 13 and
    // then on tick 26, so a new period starts from nothing after each refresh. A plain modulo
    // count would give 12 and 24 and break this rhythm.
    struct Cas {
        int16_t vitesse;
        std::vector<int> ticks;  // the ticks (from 1) that refresh, within the first 30
    } cas[] = {{10, {10, 20, 30}}, {4, {4, 8, 12, 16, 20, 24, 28}}, {12, {13, 26}}};
    for (const Cas& c : cas) {
        e.Jeu->Definir_Vitesse(c.vitesse);
        // The timer is cleared between the cases; otherwise the ticks left over from one speed
        // would shift the first refresh of the next.
        hud->TempsActualisation = 0;
        std::vector<int> vus;
        for (int t = 1; t <= 30; ++t) {
            // The blinking text cursor serves as witness: it flips once per slow refresh, so a
            // change of its state marks a tick that refreshed.
            const bool avant = hud->DialogueCurseurVisible;
            hud->ActualiserLent(A, dehors, e.Fiefs(f), m.Parametres());
            if (hud->DialogueCurseurVisible != avant) vus.push_back(t);
        }
        EXPECT_EQ(vus, c.ticks) << "speed " << c.vitesse;
    }
}

// The slow refresh runs the message log's comparison once a game second.
TEST_F(HudMonde, SlowRefreshComparesTheMessageLog) {
    ClsJeuMessages log(e.FichierIni->Chemin, e.Langue->Dossier());
    log.Init(m.Parametres(), 0, 0);
    // The comparison is expected to report a change in the number of soldiers, so that kind of
    // message is switched on explicitly.
    log.Definir_AfficherSoldats(true);
    // Two ticks make a game second. The first two calls complete one second and take the snapshot,
    // the third is half way through the next, and the fourth completes it and writes the message.
    e.Jeu->Definir_Vitesse(2);
    hud->TempsActualisation = 0;
    for (int t = 0; t < 2; ++t) hud->ActualiserLent(A, dehors, e.Fiefs(f), m.Parametres(), &log);  // the snapshot
    A.NombreSoldats += 2;
    hud->ActualiserLent(A, dehors, e.Fiefs(f), m.Parametres(), &log);
    EXPECT_TRUE(log.Messages.empty()) << "half a second: no comparison yet";
    hud->ActualiserLent(A, dehors, e.Fiefs(f), m.Parametres(), &log);
    ASSERT_EQ(log.Messages.size(), 1u);
    // The spaces around the figure make sure that the difference of 2 is written as a number of
    // its own, not as a digit inside a larger one.
    EXPECT_NE(log.Messages.front().find(" 2 "), std::string::npos) << log.Messages.front();
}

// Objectives: no duplicates (letter case counts), the button shown, blinking only while the window is
// hidden, the new-objective effect centred on the button for each new one.
TEST_F(HudMonde, ObjectivesShowTheButtonBlinkAndPlayTheirEffect) {
    ASSERT_GT(hud->BoutonsInfos.size(), 8u);
    // Button 8 is the one for the objectives, but its window is number 7, as used further down:
    // the two numberings are not the same.
    const ClsIntBouton& bouton = hud->BoutonsInfos[8];
    const int16_t effet = m.Parametres().EffetNouvelObjectif;
    ASSERT_GE(effet, 0);
    EXPECT_FALSE(hud->AfficherObjectifs);
    hud->Objectifs_Ajouter("Trouver le roi");
    EXPECT_TRUE(hud->AfficherObjectifs);
    EXPECT_TRUE(hud->ObjectifsClignotement);
    ASSERT_EQ(hud->EffetsVisuels.size(), 1u);
    // This refers to an element inside the list of effects, so it must not be read after the list
    // is cleared below.
    const ClsJeuEffet& e0 = hud->EffetsVisuels[0];
    EXPECT_EQ(e0.Indice, effet);
    // The info buttons are 32 pixels square: the effect's centre is the button's.
    EXPECT_EQ(e0.PositionX + m.Parametres().Effet_Largeur(effet) / 2, bouton.PositionX + 16);
    EXPECT_EQ(e0.PositionY + m.Parametres().Effet_Hauteur(effet) / 2, bouton.PositionY + 16);

    // Both traces of the first objective are wiped, so that whatever shows up afterwards can come
    // only from the second call.
    hud->ObjectifsClignotement = false;
    hud->EffetsVisuels.clear();
    hud->Objectifs_Ajouter("Trouver le roi");
    EXPECT_EQ(hud->Objectifs.size(), 1u);
    EXPECT_FALSE(hud->ObjectifsClignotement) << "the same text again: nothing";
    EXPECT_TRUE(hud->EffetsVisuels.empty());

    hud->Fenetres_Visible(7, true);
    // Only the first letter's case differs, which is enough to make it a new objective: the texts
    // are compared exactly.
    hud->Objectifs_Ajouter("trouver le roi");
    EXPECT_EQ(hud->Objectifs, (std::vector<std::string>{"Trouver le roi", "trouver le roi"}));
    EXPECT_FALSE(hud->ObjectifsClignotement) << "the window is open: no blinking";
    EXPECT_EQ(hud->EffetsVisuels.size(), 1u) << "but the effect plays";

    // Starting afresh empties the list and hides the button again, as before the first objective.
    hud->Objectifs_Initialiser();
    EXPECT_TRUE(hud->Objectifs.empty());
    EXPECT_FALSE(hud->AfficherObjectifs);
}

TEST_F(HudMonde, StatisticsLinePerFief) {
    // A second fief gives the line a second entry. The castle at position 0 goes with the first
    // fief and the one at position 1 with the second.
    const int32_t f2 = m.Fief();
    e.Fiefs(f).Nom = "Aube";
    e.Fiefs(f).NombreCitoyens = 4, e.Fiefs(f).NombreMorts = 1;
    e.Fiefs(f2).Nom = "Brume";
    e.Fiefs(f2).NombreCitoyens = 3, e.Fiefs(f2).NombreMorts = 3;
    // The list is filled through a factory, so both castles exist before their life is set.
    e.Chateaux.Redimensionner(2, [](int32_t) { return std::make_unique<ClsJeuBatiment>(); });
    e.Chateaux(0).MaxVie = 40, e.Chateaux(0).Vie = 2;
    e.Chateaux(1).MaxVie = 0, e.Chateaux(1).Vie = 5;  // a castle of maximum 0: no percentage, no fault
    // At one tick per second a single call of ActualiserLent is enough to rebuild the text.
    e.Jeu->Definir_Vitesse(1);
    hud->StastistiquesPositionY = 500;
    hud->ActualiserLent(A, dehors, e.Fiefs(f), m.Parametres());
    // Living citizens are the total less the dead: 4 − 1 gives 3/4 and 3 − 3 gives 0/3. The first
    // castle has 2 of 40 life, 5 %, padded to two digits. Each entry opens with #, and the fief
    // with nobody left alive gets an & as well.
    EXPECT_EQ(hud->StastistiquesTexte, "#(1) Aube 3/4 - 05%#&(2) Brume 0/3");
    EXPECT_EQ(hud->StastistiquesHaut, 500 - 32);
    e.Chateaux(1).Vie = 0;  // neither castle nor citizen: left out
    e.Chateaux(0).Vie = 40;
    hud->ActualiserLent(A, dehors, e.Fiefs(f), m.Parametres());
    EXPECT_EQ(hud->StastistiquesTexte, "#(1) Aube 3/4 - 100%");
}

TEST_F(HudMonde, AutoHiddenBarSlidesAndStopsOnItsPlace) {
    // Only the horizontal offset is used, so the buttons slide along X and the expected places
    // need no Y.
    hud->MasquerAutoBoutonsConstruire = true;
    hud->MasquerAutoBoutonsConstruireDecalageY = 0;
    // The step is the offset divided by the duration, rounded: 120 / 30 = 4 and 100 / 30 = 3.33,
    // so 3. A duration of 0 must not divide and covers the whole offset in a single step.
    struct Cas {
        int16_t decalage, duree;
        int32_t pas;
    } cas[] = {{120, 30, 4}, {100, 30, 3}, {50, 0, 50}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.decalage);
        hud->MasquerAutoBoutonsConstruireDecalageX = c.decalage;
        hud->MasquerAutoBoutonsConstruireDuree = c.duree;
        auto& b0 = hud->BoutonsConstruire[0];
        const int32_t place = hud->BoutonConstruirePositionX;
        b0.PositionX = place;
        hud->CurseurSurBoutonsConstruire = false;
        hud->ActualiserRapide(A, false);
        EXPECT_EQ(b0.PositionX, place + c.pas);
        // Two hundred steps are far more than needed, so this also proves that the bar stops. With
        // steps of 3, 33 of them reach 99 and the next would reach 102: the last one has to be cut
        // to land on 100.
        for (int i = 0; i < 200; ++i) hud->ActualiserRapide(A, false);
        EXPECT_EQ(b0.PositionX, place + c.decalage) << "rests on its hidden place";
        // The cursor over the bar reverses the movement, with the same exact stop at the other
        // end.
        hud->CurseurSurBoutonsConstruire = true;
        for (int i = 0; i < 200; ++i) hud->ActualiserRapide(A, false);
        EXPECT_EQ(b0.PositionX, place) << "back on its shown place";
    }
}

// ---- Automatic orders.

TEST_F(HudMonde, AutomaticRecoveryBelowItsThresholdOnly) {
    A.BonusMaxVie = 100;
    A.RecuperationVie = 0;
    hud->AutoRecuperation_Carac(0, true);
    hud->AutoRecuperation_CaracPcent(0, 0.5f);
    // 50 of 100 is exactly the threshold of 0.5: the comparison is strict, so equality gives no
    // order.
    A.Vie = 50;
    hud->Actions_Automatiques(A, dehors, m.Parametres());
    EXPECT_TRUE(Commandes().empty()) << "at the threshold";
    A.Vie = 49.9;
    hud->Actions_Automatiques(A, dehors, m.Parametres());
    // The second call repeats the order although nothing has changed: no memory is kept of an
    // order already given.
    hud->Actions_Automatiques(A, dehors, m.Parametres());
    EXPECT_EQ(Commandes(), (std::vector<int16_t>{29, 29})) << "every tick below it";
    e.Commandes.clear();
    hud->AutoRecuperation_Carac(0, false);
    hud->Actions_Automatiques(A, dehors, m.Parametres());
    EXPECT_TRUE(Commandes().empty()) << "switched off";
    hud->AutoRecuperation_Carac(0, true);
    // Zero life is below the threshold too, so death has to be tested separately from the ratio.
    A.Vie = 0;
    hud->Actions_Automatiques(A, dehors, m.Parametres());
    EXPECT_TRUE(Commandes().empty()) << "dead";
}

TEST_F(HudMonde, ManufactureQueueAndService) {
    hud->FileFabricationObjets = {0, 1};
    A.DansSaMaison = false;
    // Being outside is enough to lose the queue, whatever the entries are.
    hud->Actions_Automatiques(A, dehors, m.Parametres());
    EXPECT_TRUE(hud->FileFabricationObjets.empty()) << "leaving the house empties the queue";

    // In its own house with no stock: the first entry cannot be made, it is dropped without an order.
    hud->FileFabricationObjets = {0, 1};
    A.DansSaMaison = true;
    A.Action = 0;
    hud->Actions_Automatiques(A, dehors, m.Parametres());
    // One call handles one entry: only the first is dropped, and the second waits for the next
    // call.
    EXPECT_EQ(hud->FileFabricationObjets, (std::vector<int16_t>{1}));
    EXPECT_TRUE(Commandes().empty());
    // A busy character waits.
    A.Action = 2;
    hud->Actions_Automatiques(A, dehors, m.Parametres());
    EXPECT_EQ(hud->FileFabricationObjets.size(), 1u);

    // The service: off, then on but with nothing to serve.
    ClsJeuBatiment maison;
    // The character is still busy at this point, so the entry left in the queue gives no order
    // either and the list of commands stays empty.
    maison.Service = 0;
    hud->AutoBatimentService = true;
    hud->Actions_Automatiques(A, maison, m.Parametres());
    EXPECT_TRUE(Commandes().empty()) << "a house without a service";
}

// ---- Window drags.

TEST_F(HudMonde, DraggedWindowStaysOnTheScreen) {
    // This holds the number of the window being dragged; -1 means that none is, and
    // Positionner_Fenetre returns to it at the end.
    hud->DeplacerFenetre = 1;
    const int32_t w = hud->AffFenetres[1].Largeur, h = hud->AffFenetres[1].Hauteur;
    float x = 2000, y = 2000;
    // The two coordinates are corrected in place. The limit is the screen less the window's size,
    // so the whole window stays visible and not just its corner.
    hud->Position_Contour_Fenetre(x, y, 1024, 768);
    EXPECT_EQ(x, static_cast<float>(1024 - w));
    EXPECT_EQ(y, static_cast<float>(768 - h));
    x = -40, y = -3;
    hud->Position_Contour_Fenetre(x, y, 1024, 768);
    EXPECT_EQ(x, 0.0f) << "past the left edge the move button would be out of reach";
    EXPECT_EQ(y, 0.0f);
    // Halves go to the even pixel: 12.5 gives 12 and 13.5 gives 14.
    hud->Positionner_Fenetre(12.5f, 13.5f);
    EXPECT_EQ(hud->Fenetres[1].PositionX, 12);
    EXPECT_EQ(hud->Fenetres[1].PositionY, 14);
    EXPECT_EQ(hud->DeplacerFenetre, -1);
}

TEST_F(HudMonde, AnOpenWindowShowsItsSkinTitleAndItsPage) {
    // Every page is built: the inventory window shows its title and no marker.
    hud->Fenetres[4].Visible = true;
    SurfaceEnregistreuse s(1024, 768, false);
    Dessiner(s);
    const auto textes = Textes(s);
    EXPECT_NE(std::find(textes.begin(), textes.end(), hud->TitreFenetreInventaire), textes.end());
    EXPECT_FALSE(std::any_of(textes.begin(), textes.end(), [](const std::string& t) { return t.find("pas encore construite") != std::string::npos; }));
}

}  // namespace

namespace {

// ---- Full view, info buttons, options, shortcuts.

TEST_F(HudMonde, FullViewHidesTheBarsAndGivesBackThePlayersChoice) {
    hud->Definir_AfficherEpoques(true);
    // One option is on and the other off before the full view, so that giving back the choices
    // cannot be mistaken for switching everything on.
    hud->Definir_AfficherAction(false);
    const bool fps = hud->AfficherFPS;
    hud->Affichage_PleinEcran(true);
    EXPECT_FALSE(hud->AfficherEpoques);
    // While the full view lasts this changes the choice to be given back, not just what is on the
    // screen; that is why the action line is shown at the end.
    hud->Definir_AfficherAction(true);  // changed during the full view
    // Asking twice for the full view must not save the hidden bars over the player's choice, or
    // the last call would give back a HUD with nothing on it.
    hud->Affichage_PleinEcran(true);
    hud->Affichage_PleinEcran(false);
    EXPECT_TRUE(hud->AfficherEpoques);
    EXPECT_TRUE(hud->AfficherAction);
    EXPECT_EQ(hud->AfficherFPS, fps);
    // The option was written back to the player's layout file.
    EXPECT_NE(m.Dossier().Lire("Donnees/Interface1024.ini").find("AfficherAction=1"), std::string::npos);
}

TEST_F(HudMonde, InfoButtonsOpenWindowsAndPause) {
    int16_t rendu = -1;
    // The link writes to a local variable of this test, so it may only be called while the test
    // body is running.
    hud->Liens.RetablirScrollingAuto = [&rendu](int16_t j) { rendu = j; };
    hud->Actionner_Boutons_Infos(6, 1);
    EXPECT_TRUE(hud->Fenetres_Visible(6));
    EXPECT_EQ(rendu, -1) << "opening the map leaves the scrolling alone";
    hud->Actionner_Boutons_Infos(6, 1);
    EXPECT_FALSE(hud->Fenetres_Visible(6));
    // Closing the map hands the scrolling back and passes on the second argument of the press,
    // here 1.
    EXPECT_EQ(rendu, 1);
    const bool pause = e.Jeu->EnPause;
    hud->Actionner_Boutons_Infos(7, 0);
    // Two presses cancel out. The third one below leaves the button enabled, so Enabled acts as
    // the pressed state of the pause and does not say whether the button can be used.
    hud->Actionner_Boutons_Infos(7, 0);
    EXPECT_EQ(e.Jeu->EnPause, pause);
    EXPECT_FALSE(hud->BoutonsInfos[7].Enabled);
    hud->Actionner_Boutons_Infos(7, 0);
    hud->Fermer_Toutes_les_fenetres();
    EXPECT_TRUE(hud->BoutonsInfos[7].Enabled) << "the pause button keeps its state";
    // Button 8 opens window 7: button 7 is the pause and has no window, so the numbers shift by
    // one from there.
    hud->Actionner_Boutons_Infos(8, 0);
    EXPECT_TRUE(hud->Fenetres_Visible(7)) << "objectives open at the first press";
}

TEST_F(HudMonde, ShortcutEquipsEveryObjectOfThePageChosen) {
    // The number of keys is also the size of a shortcut page: with 10 of them, key 3 on the Alt
    // page is shortcut 10 + 3 = 13.
    hud->Liens.NombreTouchesObjets = [] { return int16_t{10}; };
    ClsJeuParam& p = m.Parametres();
    // Two objects of the first category, both bound to shortcut 13 (Alt page, key 3).
    const int16_t arme = PremiereArme(p);
    ASSERT_GE(arme, 0);
    ASSERT_TRUE(A.Objet_Ajouter_Inventaire(arme, p, false));
    ASSERT_TRUE(A.Objet_Ajouter_Inventaire(arme, p, false));
    hud->Touches_Raccourci_Objets(arme, 13);
    A.Objet_Equipe_Charger(1, arme, p);  // equipment slot 1 in use
    hud->Raccourcis_Objets_Equiper(3, A, false, true, true);  // Shift and Alt: the Alt page
    // The sequence counts as well as the numbers: the 52 must stand between the two 53.
    EXPECT_EQ(Commandes(), (std::vector<int16_t>{53, 52, 53}));
    e.Commandes.clear();
    // The same key without Alt means shortcut 3, although the object is bound to 13: the pages do
    // not spill over into each other.
    hud->Raccourcis_Objets_Equiper(3, A, false, false, false);
    EXPECT_TRUE(Commandes().empty()) << "shortcut 3 binds nothing";
}

// Each HUD reaches the key bindings and the view through links of its own: while the first
// player's HUD is plugged in, a second HUD, not plugged in, equips nothing by shortcut and leaves the
// view's scrolling alone.
TEST_F(HudMonde, TwoHudsDoNotShareTheirLinks) {
    ClsPerEcran ecran;
    ecran.Width(1024);
    ecran.Height(768);
    ClsInterface second;
    second.Liens.Icones = [] { return std::make_unique<IconesVides>(); };
    second.Init1(0, 1, ecran);
    second.Init2(ecran, m.Parametres());
    // Only the first HUD receives the two links. The second has its icons and nothing else, so
    // whatever it does below relies on its own links alone.
    hud->Liens.NombreTouchesObjets = [] { return int16_t{10}; };
    int16_t rendu = -1;
    hud->Liens.RetablirScrollingAuto = [&rendu](int16_t j) { rendu = j; };
    ClsJeuParam& p = m.Parametres();
    const int16_t arme = PremiereArme(p);
    ASSERT_GE(arme, 0);
    ASSERT_TRUE(A.Objet_Ajouter_Inventaire(arme, p, false));
    // Both HUDs bind the same object to the same key, so the missing link is the only difference
    // between the two presses.
    hud->Touches_Raccourci_Objets(arme, 3);
    second.Touches_Raccourci_Objets(arme, 3);
    second.Raccourcis_Objets_Equiper(3, A, false, false, false);
    EXPECT_TRUE(Commandes().empty()) << "the second HUD has no key bindings";
    second.Actionner_Boutons_Infos(6, 1);
    // The first press opens the map and this one closes it; closing is the moment when the
    // scrolling would be handed back.
    second.Actionner_Boutons_Infos(6, 1);
    EXPECT_EQ(rendu, -1) << "closing the second HUD's map reaches no view";
    // The same press on the first HUD does give orders, which shows that the empty queue above was
    // not due to the object or the character.
    hud->Raccourcis_Objets_Equiper(3, A, false, false, false);
    EXPECT_FALSE(Commandes().empty());
    hud->Actionner_Boutons_Infos(6, 1);
    hud->Actionner_Boutons_Infos(6, 1);
    EXPECT_EQ(rendu, 1);
}

}  // namespace

namespace {

TEST_F(HudMonde, GoingToAHouseOfATypeTakesTheNextOneOfTheTeam) {
    ClsJeuParam& p = m.Parametres();
    // Slot 0 is the demolish button, so slot 1 is the first one with a real building type.
    const int16_t type = hud->TypesBoutonsConstruire[1];
    const int32_t voisin = m.Perso(0, 100, 100, f);
    const int32_t f2 = m.Fief();
    const int32_t etranger = m.Perso(0, 300, 300, f2);
    // This house is the only one of the type so far, and it belongs to a character of the other
    // fief, so the search must pass it over.
    m.Maison(etranger, type, 400, 400);
    hud->Aller_Maison_Type(A, type, false);
    EXPECT_TRUE(Commandes().empty()) << "only another team's house of that type";
    m.Maison(a, type, 200, 200);
    A.IndiceMaison = a;
    hud->Aller_Maison_Type(A, type, true);
    ASSERT_EQ(e.Commandes.size(), 1u);
    EXPECT_EQ(e.Commandes[0].Categorie, 18);
    // The order names the house by the index of the character that owns it, written as text.
    EXPECT_EQ(e.Commandes[0].Var1, std::to_string(a)) << "its own house, examined last";
    e.Commandes.clear();
    m.Maison(voisin, type, 250, 250);
    // The character's own house still stands, yet the neighbour's is chosen: its own is taken only
    // when the team has no other of that type.
    hud->Aller_Maison_Type(A, type, false);
    ASSERT_EQ(e.Commandes.size(), 1u);
    EXPECT_EQ(e.Commandes[0].Var1, std::to_string(voisin));
    (void)p;
}

TEST_F(HudMonde, EffectButtonsContinueTheShortcutRow) {
    hud->NombreRaccourciObjets = 8;
    hud->EffetTemporatirePositionX = 10, hud->EffetTemporatirePositionY = 700;
    hud->EffetTemporatireIntervalX = 40, hud->EffetTemporatireIntervalY = 0;
    A.Nombre_EffetsTemp(3);
    hud->AfficherRaccourciObjets = true;
    // The button list follows the character's number of effects. The first one takes the place
    // after the 8 shortcuts, 10 + 8 × 40 = 330, and the third is at 410.
    hud->Positionner_EffetsTemporaires(A);
    ASSERT_EQ(hud->BoutonsEffetsTemporaires.size(), 3u);
    EXPECT_EQ(hud->BoutonsEffetsTemporaires[0].PositionX, 10 + 8 * 40);
    EXPECT_EQ(hud->BoutonsEffetsTemporaires[2].PositionX, 10 + 10 * 40);
    // With the shortcut bar hidden its places are free, so the effects start at the row's own
    // origin.
    hud->AfficherRaccourciObjets = false;
    hud->Positionner_EffetsTemporaires(A);
    EXPECT_EQ(hud->BoutonsEffetsTemporaires[0].PositionX, 10);
}

TEST_F(HudMondeArc, ShortcutBarShowsAmmunitionLeft) {
    hud->Liens.NombreTouchesObjets = [] { return int16_t{10}; };
    ClsJeuParam& p = m.Parametres();
    // The rules edited by the fixture guarantee a match. The search still goes by the property, so
    // the test does not depend on the object's number.
    int16_t arc = -1;
    for (int16_t t = 0; t < p.NombreObjets && arc < 0; ++t)
        if (p.Objet_PerteRessourceQuantite(t) > 0) arc = t;
    ASSERT_GE(arc, 0) << "the default rules have an object that spends a resource per use";
    const int16_t fleche = p.Objet_PerteRessourceIndice(arc);
    const double parTir = p.Objet_PerteRessourceQuantite(arc);
    A.Objet_Equipe_Charger(0, arc, p);
    hud->Touches_Raccourci_Objets(arc, 2);
    A.Definir_MaxRessources(fleche, 1000);
    // The amount is given in uses: seven times what one use spends must read (07), whatever one
    // use costs.
    A.Definir_ressources(fleche, 7 * parTir);
    hud->Actualiser_RaccourciObjets(A);
    // Shortcut 2 is shown by button 1: a button's shortcut is page × 10 + its index + 1. Button 0,
    // which has nothing bound, stays disabled.
    EXPECT_TRUE(hud->BoutonsRaccourciObjets[1].Enabled);
    EXPECT_FALSE(hud->BoutonsRaccourciObjets[0].Enabled);
    EXPECT_EQ(hud->RaccourciObjetsEtiquettes[1], "(07)");
    EXPECT_EQ(hud->RaccourciObjetsTypes[1], (std::vector<int16_t>{arc}));
    // With no ammunition left the count is still written, preceded by an &, instead of leaving the
    // label empty.
    A.Definir_ressources(fleche, 0);
    hud->Actualiser_RaccourciObjets(A);
    EXPECT_EQ(hud->RaccourciObjetsEtiquettes[1], "&(00)");
    // Page 1 (Alt): button 1 is shortcut 12, which binds nothing.
    hud->RaccourciObjetsPage = 1;
    hud->Actualiser_RaccourciObjets(A);
    EXPECT_FALSE(hud->BoutonsRaccourciObjets[1].Enabled);
    EXPECT_EQ(hud->RaccourciObjetsEtiquettes[1], "");
}

}  // namespace

namespace {

// Icons that draw a box over the cell they would cover, so the journal shows where each icon went.
struct IconesBoites : IconesObjets {
    void Charger(const ClsJeuParam&, bool) override {}
    void Afficher_Ligne(int32_t X, int32_t Y, int32_t, Surface& SurfBack, bool, float, int16_t) override {
        // The box has the icon's full size. The split-screen test counts boxes 32 pixels wide to
        // make sure that icons were really drawn.
        SurfBack.DrawBox(X, Y, X + Largeur(), Y + Hauteur());
    }
};

// The screen columns [gauche, droite) that one trace of the journal touches; texts by the writer's
// 7-pixel character cell, on their longest line.
std::pair<int64_t, int64_t> ColonnesTrace(const Trace& t) {
    switch (t.Genre) {
        case GenreTrace::Texte: {
            size_t longest = 0, courant = 0;
            // A #, a carriage return or a line feed starts a new line, so the count goes back to
            // 0. UTF-8 continuation bytes, of the form 10xxxxxx, are not counted: an accented
            // letter of two bytes fills one cell.
            for (const char c : t.Texte) {
                if (c == '#' || c == '\r' || c == '\n') courant = 0;
                else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) longest = std::max(longest, ++courant);
            }
            return {t.X, t.X + 7 * static_cast<int64_t>(longest)};
        }
        // The centre is widened to 64 bits before the radius is applied, so a circle placed very
        // far away cannot overflow the sum.
        case GenreTrace::Cercle: return {int64_t{t.X} - t.Rayon, int64_t{t.X} + t.Rayon};
        default:
            // The two ends are put in order, since a trace may be recorded with its right end
            // before its left.
            return {std::min(t.Destination.Left, t.Destination.Right), std::max(t.Destination.Left, t.Destination.Right)};
    }
}

// At 800 x 600 with two local players each HUD keeps to its own half of the screen, its object
// shortcuts and a long row of temporary effects included.
TEST_F(HudMonde, EachPlayersHudKeepsToItsHalfOfA800By600Screen) {
    ClsJeuParam& p = m.Parametres();
    ClsPerEcran ecran;
    ecran.Width(800);
    ecran.Height(600);
    e.LargeurVue = 800, e.HauteurVue = 600;
    const int16_t arme = PremiereArme(p);
    ASSERT_GE(arme, 0);
    // Six effects that last, each with its duration gauge; two shortcuts hold an object.
    A.Nombre_EffetsTemp(6);
    // Effects are numbered from 1, unlike the object types. Half of the duration is left, so the
    // gauges have both a filled and an empty part.
    for (int16_t i = 1; i <= 6; ++i) {
        A.Definir_EffetTemp_Numero(i, arme);
        A.Definir_EffetTemp_DureeMax(i, 20);
        A.Definir_EffetTemp_Duree(i, 10);
    }
    for (int16_t joueur = 0; joueur < 2; ++joueur) {
        SCOPED_TRACE(joueur);
        // This replaces the fixture's HUD, since the half of the screen is chosen in Init1 from
        // the player's number and the number of players, here 2.
        hud = std::make_unique<ClsInterface>();
        hud->Liens.Icones = [] { return std::make_unique<IconesBoites>(); };
        hud->Init1(joueur, 2, ecran);
        hud->Init2(ecran, p);
        ASSERT_TRUE(hud->AfficherRaccourciObjets && hud->AfficherEffetsTemporaires);
        // Shortcuts 1 and 10 are filled directly, without going through the key bindings; the
        // second one also has a label, so text is checked against the limit as well.
        hud->RaccourciObjetsTypes[0] = {arme};
        hud->RaccourciObjetsTypes[9] = {arme};
        hud->RaccourciObjetsEtiquettes[9] = "x3";
        SurfaceEnregistreuse s(800, 600, false);
        // Both players get the same 400 by 600 view, so a HUD drawn in the wrong half can come
        // only from the places worked out when it was set up.
        hud->Afficher(0, 0, A, dehors, dehors, dehors, e.Fiefs(f), false, p, s, 0, 0, 400, 600);
        const int64_t gauche = joueur == 0 ? 0 : 400, droite = gauche + 400;
        size_t icones = 0;
        for (const Trace& t : s.Journal.Traces) {
            // A blit that did not succeed put nothing on the surface, so where it was aimed does
            // not matter.
            if ((t.Genre == GenreTrace::BltFast || t.Genre == GenreTrace::Blt) && t.Resultat != ResultatBlit::Ok) continue;
            const auto [a, b] = ColonnesTrace(t);
            // Wholly off the surface draws nothing (an outline's marker is put a hundred bar widths
            // to the right to hide it).
            if (b <= 0 || a >= 800) continue;
            EXPECT_TRUE(a >= gauche && b <= droite)
                << "trace " << static_cast<int>(t.Genre) << " " << t.Feuille << t.Texte << " over columns " << a << " to " << b;
            if (t.Genre == GenreTrace::Boite && t.Destination.Right - t.Destination.Left == 32) ++icones;
        }
        // A HUD that drew nothing would keep to its half without effort; requiring the icons keeps
        // the loop above from passing on an empty journal.
        EXPECT_GE(icones, 2u) << "the shortcut icons are drawn";
    }
}

}  // namespace
