// What the HUD draws of the character's objects, on the recording surface with the game's own icon
// sheets: the shortcut bar's icons, gauges and labels, the temporary effects bar, the recharge of an
// object of several charges, the marks over the inventory, the icon held at the cursor; the night
// behind the yes/no box; the automatic use of a building's service; where the windows' buttons stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ApplicationGraphique.h"
#include "MondeTest.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "world/ClsJeuEffet.h"
#include "engine/ModCommandes.h"
#include "hud/ClsInterface.h"
#include "platform/display/JournalDessin.h"
#include "render/ClsAffEffet.h"
#include "render/ClsAffTemps.h"
#include "render/devices/ClsPerEcran.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

using namespace ostra;

namespace {

// The first object (a club, one hand) recharges in 10 passes and holds 3 charges.
void ObjetACharges(DossierTest& d) {
    // Rewrites the object settings by text insertion instead of replacing the file, so every other
    // object and key keeps the game's own values.
    std::string t = d.Lire("Donnees/Parametres_Objets.ini");
    // The section header has to be present and end with a newline: the insertion point is the
    // character just after that newline, which makes the two keys the first ones of the section.
    const size_t i = t.find("[Objet_1]");
    t.insert(t.find('\n', i) + 1, "DureeRecharge=10\nRechargesMultiples=3\n");
    d.Ecrire("Donnees/Parametres_Objets.ini", t);
}

// Shared scene of the tests below: a small world with one character, a HUD whose optional parts
// are switched off, and drawing helpers that sort the recorded traces. A test switches on the part
// it studies, draws on a fresh surface, then reads the journal.
struct HudObjets : testing::Test {
    // Declared first because the references and numbers that follow are initialised from it, in
    // declaration order.
    MondeTest m{20, 15, ObjetACharges};
    EtatJeu& e = m.Etat();
    ClsJeuParam& p = m.Parametres();
    int32_t f = m.Fief();
    int32_t a = m.Perso(0, 64, 64, f);
    ClsJeuPerso& A = e.Persos(a);
    // Left empty until the constructor body, which calls ApplicationGraphique() before it builds
    // the HUD.
    std::unique_ptr<ClsInterface> hud;
    // One default building stands in for the three building arguments of each drawing.
    ClsJeuBatiment dehors;
    // The fixture owns these animations; the HUD only receives their address through its links.
    ClsAffEffet effets;

    // Order matters here: application, view size, screen, then the two HUD initialisations, then
    // the links. The screen is a local, used only while Init1 and Init2 run.
    HudObjets() {
        ApplicationGraphique();
        // The view, the screen and the recording surfaces share the same 1024 × 768 size, so the
        // expected positions are plain pixels of one frame.
        e.LargeurVue = 1024, e.HauteurVue = 768;
        ClsPerEcran ecran;
        ecran.Width(1024);
        ecran.Height(768);
        hud = std::make_unique<ClsInterface>();
        hud->Init1(0, 1, ecran);
        hud->Init2(ecran, p);  // the game's own icon sheets
        effets.Charger(p);
        hud->Liens.Effets = &effets;
        // Ten keys a page is what turns shortcut 13 into key 3 of the second page in the inventory
        // test.
        hud->Liens.NombreTouchesObjets = [] { return int16_t{10}; };
        ModCommandes::Initialiser_Commandes();
        // Only what a test switches on is drawn.
        hud->AfficherCadre = hud->AfficherBarresStatut = hud->AfficherStastistiques = hud->AfficherEpoques = false;
        hud->AfficherRaccourciObjets = hud->AfficherEffetsTemporaires = hud->AfficherBoutonsDeplacement = false;
        hud->AfficherBoutonsConstruire = hud->AfficherMessageModeAuto = hud->AfficherAction = false;
        hud->AfficherBoutonsInfos = hud->AfficherBoutonsMenu = false;
    }

    // Draws one whole frame for the character. Nothing is cleared beforehand: the journal goes on
    // recording, so a test comparing two states uses one surface for each.
    void Dessiner(SurfaceEnregistreuse& s) {
        hud->Afficher(0, 0, A, dehors, dehors, dehors, e.Fiefs(f), false, p, s, 0, 0, 1024, 768);
    }
    // Builds the sheet name under which the journal records an object's picture, so that traces
    // can be matched by object type.
    std::string Icone(int16_t t) const { return "Objets\\" + p.Objet_Image(t); }
    // The comparison is on the whole string: "(3)" does not match "(13)", and an empty result
    // proves that the label was not drawn at all.
    static std::vector<Trace> Textes(const SurfaceEnregistreuse& s, const std::string& texte) {
        std::vector<Trace> v;
        for (const Trace& t : s.Journal.Textes())
            if (t.Texte == texte) v.push_back(t);
        return v;
    }
    // The gauges' boxes drawn at that top-left corner.
    static std::vector<Trace> Boites(const SurfaceEnregistreuse& s, int32_t x, int32_t y) {
        // Only the corner is compared. Width and colour stay with the caller, which lets a gauge's
        // background and its value be told apart by their one-pixel offset.
        std::vector<Trace> v;
        for (const Trace& t : s.Journal.DeGenre(GenreTrace::Boite))
            if (t.Destination.Left == x && t.Destination.Top == y) v.push_back(t);
        return v;
    }
};

// ---- Temporary effects.

TEST_F(HudObjets, EffectsBarShowsEachEffectsPictureItsDurationAndFadesTheExpiring) {
    hud->AfficherEffetsTemporaires = true;
    hud->EffetTemporatireTransparent = true;
    // The mark lies between the two timed effects: 4 is under 10 and fades, 80 is not. The
    // permanent effect's −1 is also under 10 as a number, yet it must be drawn plainly.
    hud->EffetTemporatireDureeEffacement = 10;
    hud->EffetTemporatirePositionX = 100, hud->EffetTemporatirePositionY = 600;
    hud->EffetTemporatireIntervalX = 40, hud->EffetTemporatireIntervalY = 0;
    hud->TempsActualisation = 0.5f;
    // A permanent effect, one of 80 passes out of 100, one of 4 out of 100 (below the fading mark).
    A.Nombre_EffetsTemp(3);
    const int32_t durees[3] = {-1, 80, 4};
    for (int16_t i = 1; i <= 3; ++i) {
        // Effects are numbered from 1 but given types 0 to 2, so button k, effect type k and the
        // picture Icone(k) share one index in the loop below.
        A.Definir_EffetTemp_Numero(i, static_cast<int16_t>(i - 1));
        // The permanent effect gets a maximum too, so its missing gauge can only come from the
        // duration of −1.
        A.Definir_EffetTemp_DureeMax(i, 100);
        A.Definir_EffetTemp_Duree(i, durees[i - 1]);
    }
    SurfaceEnregistreuse s(1024, 768, false);
    Dessiner(s);
    ASSERT_EQ(hud->BoutonsEffetsTemporaires.size(), 3u);
    // The gauge is placed from the button's size, so its expected corners follow the sheet loaded
    // by the HUD rather than fixed numbers.
    const int32_t W = hud->AffBoutonsRaccourci.Largeur, H = hud->AffBoutonsRaccourci.Hauteur;
    for (int16_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const int32_t x = 100 + 40 * k;  // the shortcut bar is hidden: the effects start the row
        EXPECT_EQ(hud->BoutonsEffetsTemporaires[static_cast<size_t>(k)].PositionX, x);
        const auto icone = s.Journal.Blits(Icone(k));
        // A faded picture is recorded as a blend and a plain one as a blit. Counting the blends of
        // the effect's own sheet tells which path was taken.
        const auto fondu = std::count_if(s.Journal.Traces.begin(), s.Journal.Traces.end(), [&](const Trace& t) {
            return t.Genre == GenreTrace::Melange && t.Feuille == Icone(k);
        });
        if (k == 2) {
            // (cos((10 − (10 × 0.5 + 4) + 0.1) / 1.5) + 1) / 2
            const float alpha = static_cast<float>((std::cos(1.1 / 1.5) + 1) / 2);
            // The formula gives 10 − 9 + 0.1 = 1.1, then cos(0.733) ≈ 0.743, so an opacity of
            // about 0.871.
            ASSERT_EQ(fondu, 1);
            const auto t = std::find_if(s.Journal.Traces.begin(), s.Journal.Traces.end(),
                                        [&](const Trace& t) { return t.Genre == GenreTrace::Melange; });
            EXPECT_NEAR(t->Opacite, alpha, 1e-4);
            EXPECT_EQ(t->Source.Top, 32) << "row 1: the effect's picture";
        } else {
            ASSERT_EQ(icone.size(), 1u);
            EXPECT_EQ(fondu, 0);
            EXPECT_EQ(icone[0].Source.Top, 32) << "row 1: the effect's picture";
            EXPECT_EQ(icone[0].X, x);
            EXPECT_TRUE(icone[0].CleSource);
        }
        // The duration gauge, white, under the picture; none for the permanent effect.
        const auto boites = Boites(s, x + 2, 600 + H - 7);
        // A duration of −1 has no share of the maximum to show, hence not even the background box.
        if (k == 0) {
            EXPECT_TRUE(boites.empty());
        } else {
            // The background starts 2 pixels inside the button and is W − 4 wide, which leaves 2
            // pixels on the right as well.
            ASSERT_EQ(boites.size(), 1u) << "the gauge's background";
            EXPECT_EQ(boites[0].Destination.Right, x + 2 + W - 4);
            // The value lies one pixel right of and below the background's corner. Several boxes
            // may start there, so the last one drawn, the one left on top, is examined.
            const auto valeur = Boites(s, x + 3, 600 + H - 6);
            ASSERT_FALSE(valeur.empty());
            EXPECT_EQ(valeur.back().Etat.CouleurRemplissage, 0xFFFFFFu);
            // The right edge is proportional to the time left: 80 of 100 fills four fifths of W −
            // 4, and 4 of 100 only a twenty-fifth.
            EXPECT_EQ(valeur.back().Destination.Right, VersEntier32(x + 2 + (W - 4) * durees[k] / 100.0));
        }
    }

    // A dead character's expiring effect no longer pulses.
    A.Vie = 0;
    // A second surface keeps the blend of the first frame out of the count.
    SurfaceEnregistreuse mort(1024, 768, false);
    Dessiner(mort);
    EXPECT_TRUE(mort.Journal.DeGenre(GenreTrace::Melange).empty());
    // The picture itself does not vanish with the fading: it moves from the blends to the plain
    // blits.
    EXPECT_EQ(mort.Journal.Blits(Icone(2)).size(), 1u);
}

// ---- Recharges.

TEST_F(HudObjets, RechargeOfAnObjectOfThreeChargesHalfWayThroughItsSecond) {
    A.CaracObjetsDepart = 0;  // the skill adds nothing: 3 charges
    // 15 passes left at 10 a charge means one and a half charges missing out of three: 1.5 remain,
    // cut to 1 in the label.
    A.EffetRecharge_Ajouter(0, 15);
    SurfaceEnregistreuse s(1024, 768, false);
    hud->Afficher_Duree_Recharge(200, 300, 0, A, s);
    const auto textes = s.Journal.Textes();
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0].Texte, "1/3") << "Int(3 − 15 / 10) charges ready";
    EXPECT_EQ(textes[0].X, 200 + 15 - 2 * 3);
    EXPECT_EQ(textes[0].Y, 300 + 9);
    const auto anim = s.Journal.Blits();
    ASSERT_EQ(anim.size(), 1u);
    // The parameters name two animations: this one while at least one charge is ready,
    // EffetDureeRestante when none is.
    const int16_t type = p.EffetDureeRestante2;  // some charges ready, not all
    // 15 mod 10 leaves 5 passes of 10, half a charge, so the frame is the one halfway through the
    // strip. The floor keeps an odd number of frames on a whole index.
    const int32_t etape = static_cast<int32_t>(std::floor(0.5 * p.Effet_NombreEtapes(type)));
    EXPECT_EQ(anim[0].Source.Left, etape * effets.Definir_Largeur(type));
    EXPECT_EQ(anim[0].X, 200);

    // No charge ready: the other animation; no delay: the count alone.
    A.EffetRecharge_Effacer_Tout();
    // 30 passes are three whole charges: 3 − 30 / 10 = 0 ready.
    A.EffetRecharge_Ajouter(0, 30);
    SurfaceEnregistreuse vide(1024, 768, false);
    hud->Afficher_Duree_Recharge(200, 300, 0, A, vide);
    ASSERT_EQ(vide.Journal.Blits().size(), 1u);
    EXPECT_EQ(vide.Journal.Textes()[0].Texte, "0/3");
    EXPECT_EQ(vide.Journal.Blits()[0].Source.Top, 0);
    EXPECT_EQ(vide.Journal.Blits()[0].Source.Left, 0) << "30 mod 10 = 0: the first frame";
    // Both animations start at the sheet's left edge on their first frame, so the source width is
    // compared to recognise which one was drawn.
    const auto largeur2 = effets.Definir_Largeur(p.EffetDureeRestante);
    EXPECT_EQ(vide.Journal.Blits()[0].LargeurSource(), largeur2);
    // With no delay left the object is fully charged: the animation goes, the count stays.
    A.EffetRecharge_Effacer_Tout();
    SurfaceEnregistreuse pret(1024, 768, false);
    hud->Afficher_Duree_Recharge(200, 300, 0, A, pret);
    EXPECT_TRUE(pret.Journal.Blits().empty());
    EXPECT_EQ(pret.Journal.Textes()[0].Texte, "3/3");

    // An object without a recharge time draws nothing.
    SurfaceEnregistreuse rien(1024, 768, false);
    // Type 1 did not receive the recharge keys that ObjetACharges gives the first object, and −1
    // is no type at all. Both must leave the journal empty, label included.
    hud->Afficher_Duree_Recharge(200, 300, 1, A, rien);
    hud->Afficher_Duree_Recharge(200, 300, -1, A, rien);
    EXPECT_TRUE(rien.Journal.Traces.empty());
}

// ---- The shortcut bar.

TEST_F(HudObjets, ShortcutBarShowsTheBoundObjectWithItsWeaponGaugesAndLabel) {
    hud->AfficherRaccourciObjets = true;
    A.Objet_Equipe_Charger(0, 0, p);  // the club in hand, bound to shortcut 1
    // Binding and equipping come before the refresh, which is what enables the button checked
    // below.
    hud->Touches_Raccourci_Objets(0, 1);
    A.CaracObjetsDepart = 0;
    hud->Actualiser_RaccourciObjets(A);
    // Set after the refresh, so that this exact text is the one drawn. Textes() can then find it
    // without confusion with the charge count.
    hud->RaccourciObjetsEtiquettes[0] = "(07)";
    ASSERT_TRUE(hud->BoutonsRaccourciObjets[0].Enabled);
    const int32_t X = hud->BoutonsRaccourciObjets[0].PositionX, Y = hud->BoutonsRaccourciObjets[0].PositionY;
    const int32_t H = hud->AffBoutonsRaccourci.Hauteur;

    // Start from full values and no reload, the one state here in which the weapon gauges are
    // absent. Each later step changes what is needed to bring a gauge back.
    A.Attaque = A.Definir_MaxAttaque();
    A.Defense = A.Definir_MaxDefense();
    A.DureeRechargeAttaque = 0;
    SurfaceEnregistreuse plein(1024, 768, false);
    Dessiner(plein);
    const auto icone = plein.Journal.Blits(Icone(0));
    ASSERT_EQ(icone.size(), 1u);
    EXPECT_EQ(icone[0].X, X);
    EXPECT_EQ(icone[0].Source.Top, 0);
    EXPECT_TRUE(Boites(plein, X, Y + H - 10).empty()) << "full attack and defence, no reload: no gauge";
    const auto etiquette = Textes(plein, "(07)");
    ASSERT_EQ(etiquette.size(), 1u);
    EXPECT_EQ(etiquette[0].X, X + 3);
    EXPECT_EQ(etiquette[0].Y, Y + 18);
    EXPECT_EQ(etiquette[0].Etat.CouleurTrait, 0xFFFFFFu);
    EXPECT_EQ(Textes(plein, "3/3").size(), 1u) << "the club's charges";

    // After a strike: the reload over the defence.
    A.DureeRechargeAttaqueMax = 20;
    // A quarter of the reload remains, 5 of 20. Defence is still at its maximum, yet both gauges
    // are expected: once the upper one is needed, the lower one comes with it.
    A.DureeRechargeAttaque = 5;
    SurfaceEnregistreuse frappe(1024, 768, false);
    Dessiner(frappe);
    // The two gauges are stacked 5 pixels apart: the upper one starts 10 above the button's
    // bottom, the lower one 5 above. Their fills begin one pixel further down, at H − 9 and H − 4.
    ASSERT_EQ(Boites(frappe, X, Y + H - 10).size(), 1u);
    ASSERT_EQ(Boites(frappe, X, Y + H - 5).size(), 1u);
    const auto remplis = frappe.Journal.DeGenre(GenreTrace::Boite);
    EXPECT_TRUE(std::any_of(remplis.begin(), remplis.end(), [&](const Trace& t) {
        // Colours are stored with red in the lowest byte, so 0xFF0000 is blue and 0x0000FF, used
        // for the attack below, is red.
        return t.Destination.Top == Y + H - 4 && t.Etat.CouleurRemplissage == 0xFF0000u;
    })) << "the defence in blue";
    // Attack spent, no reload: the attack in red.
    A.DureeRechargeAttaque = 0;
    // With the reload back at 0, the upper gauge goes to the attack, here at half.
    A.Attaque = A.Definir_MaxAttaque() / 2;
    SurfaceEnregistreuse attaque(1024, 768, false);
    Dessiner(attaque);
    const auto b = attaque.Journal.DeGenre(GenreTrace::Boite);
    EXPECT_TRUE(std::any_of(b.begin(), b.end(), [&](const Trace& t) {
        return t.Destination.Top == Y + H - 9 && t.Etat.CouleurRemplissage == 0x0000FFu;
    }));
}

// ---- Marks over the inventory window.

TEST_F(HudObjets, InventoryMarksShowTheShortcutOfThePageShownAndTheStacks) {
    // Three carried objects, shortcuts 13, 4 and none; the page of Alt (10 keys a page).
    for (int16_t t : {0, 1, 2}) ASSERT_TRUE(A.Objet_Ajouter_Inventaire(t, p, false));
    // With ten keys a page, 13 is key 3 of the second page: 13 − 10 = 3. Shortcut 4 belongs to the
    // first page.
    hud->Touches_Raccourci_Objets(0, 13);
    hud->Touches_Raccourci_Objets(1, 4);
    // Pages count from 0, so 1 is the second.
    hud->RaccourciObjetsPage = 1;
    // Cells are looked up by object type rather than assumed from the order of adding. Starting at
    // −1 lets the assertions below stop the test if an object is not there.
    int16_t i0 = -1, i2 = -1;
    for (int16_t i = 0; i < A.Nombre_Objets_Inventaire(); ++i) {
        if (A.Objet_Inventaire_Type(i) == 0) i0 = i;
        if (A.Objet_Inventaire_Type(i) == 2) i2 = i;
    }
    ASSERT_GE(i0, 0);
    ASSERT_GE(i2, 0);
    // Only this object is stacked, so "x2" must appear once and the single ones must show no "x1".
    A.Objet_Inventaire_Nombre(i2, 2);
    hud->Fenetres[4].Visible = true;
    SurfaceEnregistreuse s(1024, 768, false);
    Dessiner(s);
    const ClsIntFenetre& w = hud->Fenetres[4];
    const auto trois = Textes(s, "(3)");
    ASSERT_EQ(trois.size(), 1u);
    EXPECT_EQ(trois[0].X, w.BoutonsObjetsPositionX(i0));
    EXPECT_EQ(trois[0].Y, w.BoutonsObjetsPositionY(i0));
    // A shortcut lying on another page than the one shown gives "(+)" instead of a key. Object 2,
    // which has none, adds no second mark.
    EXPECT_EQ(Textes(s, "(+)").size(), 1u) << "shortcut 4 lies on the first page";
    const auto pile = Textes(s, "x2");
    ASSERT_EQ(pile.size(), 1u);
    EXPECT_EQ(pile[0].X, w.BoutonsObjetsPositionX(i2) + 4);
    EXPECT_EQ(pile[0].Y, w.BoutonsObjetsPositionY(i2) + 19);
    EXPECT_TRUE(Textes(s, "x1").empty());

    // A worn object is marked on its place; on the first page the last key is (10), no shortcut no mark.
    hud->RaccourciObjetsPage = 0;
    // The same type is now worn in place 3 while one is still carried, so "(3)" may be drawn more
    // than once. The check below therefore looks for one trace at the right cell.
    A.Objet_Equipe_Charger(3, 0, p);
    hud->Touches_Raccourci_Objets(0, 3);
    hud->Touches_Raccourci_Objets(1, 10);
    SurfaceEnregistreuse porte(1024, 768, false);
    Dessiner(porte);
    EXPECT_EQ(Textes(porte, "(10)").size(), 1u);
    // Key 10 is a multiple of the page size, and a bare remainder would label it "(0)".
    EXPECT_TRUE(Textes(porte, "(0)").empty());
    EXPECT_TRUE(Textes(porte, "(+)").empty());
    const auto marques = Textes(porte, "(3)");
    EXPECT_TRUE(std::any_of(marques.begin(), marques.end(), [&](const Trace& t) {
        // Worn places are numbered after the carried objects: place 3 is the cell
        // Nombre_Objets_Inventaire() + 3.
        return t.X == w.BoutonsObjetsPositionX(A.Nombre_Objets_Inventaire() + 3);
    }));
}

// ---- What the cursor holds.

TEST_F(HudObjets, TheHeldObjectsIconAndTheMoneyAtTheCursor) {
    A.ObjetSelectionne = 2;
    // Money is held along with the object, but less than one coin, so the picture must come
    // without any text.
    A.ArgentSelectionne = 0.5;
    SurfaceEnregistreuse s(1024, 768, false);
    hud->Afficher_Objet_Curseur(A, 300, 200, s);
    const auto icone = s.Journal.Blits(Icone(2));
    ASSERT_EQ(icone.size(), 1u);
    EXPECT_EQ(icone[0].X, 300);
    EXPECT_EQ(icone[0].Y, 200);
    EXPECT_TRUE(icone[0].CleSource);
    EXPECT_TRUE(s.Journal.Textes().empty()) << "half a coin shows no tooltip";
    // −1 means no object held. The half coin is still there and must not bring a picture either.
    A.ObjetSelectionne = -1;
    SurfaceEnregistreuse rien(1024, 768, false);
    hud->Afficher_Objet_Curseur(A, 300, 200, rien);
    EXPECT_TRUE(rien.Journal.Blits().empty());
}

// ---- The yes/no box.

TEST_F(HudObjets, TheYesNoBoxDarkensTheViewWithTheLastPeriodForOnePlayerOnly) {
    // Local to the test and lent to the HUD by address, so it has to be loaded and initialised
    // before the link is set.
    ClsAffTemps horloge;
    horloge.Charger();
    horloge.Init();
    const int16_t avant = horloge.TempEnCours;
    // The night is the last period. If the clock already stood on it, finding the same period
    // after drawing would not prove that it had been put back.
    ASSERT_NE(avant, horloge.NombreTemps - 1) << "a new game starts in the day";
    hud->Liens.Horloge = &horloge;
    hud->FenetreConfirmation->Affiche = true;
    SurfaceEnregistreuse s(1024, 768, false);
    Dessiner(s);
    const auto nuit = s.Journal.Blits("Temps\\Nuit");
    EXPECT_FALSE(nuit.empty());
    EXPECT_EQ(horloge.TempEnCours, avant) << "the clock's own period comes back";
    // The overlay comes first, then the box over it.
    ASSERT_FALSE(s.Journal.Traces.empty());
    EXPECT_EQ(s.Journal.Traces.front().Feuille, "Temps\\Nuit");

    // The box stays displayed: only the number of local players changes, so the missing overlay
    // comes from that alone.
    hud->NombreJoueursLocaux = 2;
    SurfaceEnregistreuse deux(1024, 768, false);
    Dessiner(deux);
    EXPECT_TRUE(deux.Journal.Blits("Temps\\Nuit").empty());
}

// ---- Automatic service.

TEST_F(HudObjets, TheServiceIsUsedEveryTickWhileItCanBe) {
    // Hands over the queued commands and empties the queue, so each check sees only what was added
    // since the previous one.
    const auto commandes = [&] {
        std::vector<std::pair<int16_t, std::string>> v;
        for (const ClsCommande& c : e.Commandes) v.emplace_back(c.Categorie, c.Var1);
        e.Commandes.clear();
        return v;
    };
    // Services 1 and 2 are both used below, so the settings must define more than two.
    ASSERT_GT(p.NombreServices, 2);
    // The house belongs to the character; its type is taken from the HUD's own list of buildable
    // ones.
    ClsJeuBatiment& maison = m.Maison(a, hud->TypesBoutonsConstruire[1], 200, 200);
    maison.Service = 2;  // the bounty
    maison.Definir_Stock(3);
    A.DansSaMaison = true;
    hud->AutoBatimentService = true;
    hud->Actions_Automatiques(A, maison, p);
    hud->Actions_Automatiques(A, maison, p);
    // Two calls must give two identical commands, without merging: category 31 with the
    // character's number written as text.
    const std::pair<int16_t, std::string> service{31, std::to_string(a)};
    EXPECT_EQ(commandes(), (std::vector<std::pair<int16_t, std::string>>{service, service}));

    // Empty stock, switched off, or outside any house: nothing.
    maison.Definir_Stock(0.5);
    // Each refusal changes one condition and restores the previous one, so that an empty queue has
    // a single cause. Here 0.5 is below the one unit needed.
    hud->Actions_Automatiques(A, maison, p);
    EXPECT_TRUE(commandes().empty()) << "less than one unit in stock";
    maison.Definir_Stock(3);
    hud->AutoBatimentService = false;
    hud->Actions_Automatiques(A, maison, p);
    EXPECT_TRUE(commandes().empty()) << "switched off";
    hud->AutoBatimentService = true;
    A.DansSaMaison = false;
    hud->Actions_Automatiques(A, maison, p);
    EXPECT_TRUE(commandes().empty()) << "outside";
    // The revival service is not for the living.
    A.DansSaMaison = true;
    // Stock, switch and house are all back in order, which leaves the living character as the only
    // reason to refuse.
    maison.Service = 1;
    hud->Actions_Automatiques(A, maison, p);
    EXPECT_TRUE(commandes().empty()) << "alive";
}

// ---- Where the windows' buttons stand.

TEST_F(HudObjets, ScriptsFindTheWindowsButtons) {
    ClsIntFenetre& inventaire = hud->Fenetres[4];
    // Cell 10 is 8 + 2 on rows of eight: column 2 and row 1, counted from 0. With 32-pixel cells
    // that gives x = 300 + 32 + 64 = 396 and y = 100 + 209 + 32 = 341.
    inventaire.PositionX = 300, inventaire.PositionY = 100;
    // Inventory cell 10: third column, second row of the grid.
    EXPECT_EQ(hud->Definir_InventaireBoutonsObjetsPositionX(10), 300 + 32 + 32 * 2);
    EXPECT_EQ(hud->Definir_InventaireBoutonsObjetsPositionY(10), 100 + 209 + 32 * 1);
    // A cell number below 0 answers 0 without adding the window's position, which would have given
    // at least 300.
    EXPECT_EQ(hud->Definir_InventaireBoutonsObjetsPositionX(-1), 0);
    ClsIntFenetre& batiment = hud->Fenetres[0];
    // 2.5 and 3.5 are taken together because rounding halves upwards would give 3 and 4, and
    // truncation 2 and 3; only halves to even gives 2 and 4.
    batiment.DefilementObjetDecalageX = 2.5f;
    EXPECT_EQ(hud->Definir_DefilementObjetDecalageX(), 2) << "halves to even";
    batiment.DefilementObjetDecalageX = 3.5f;
    EXPECT_EQ(hud->Definir_DefilementObjetDecalageX(), 4);
    ClsIntFenetre& competences = hud->Fenetres[3];
    EXPECT_EQ(hud->Definir_BoutonsDefilementPositionX(3, 0), competences.BoutonsDefilementPositionX(0));
    EXPECT_EQ(hud->Definir_BoutonsDefilementPositionY(3, 1), competences.BoutonsDefilementPositionY(1));
    EXPECT_EQ(hud->Definir_BoutonsDefilementPositionX(8, 0), 0) << "no window 8";
    // A number beyond the existing buttons answers 0 or false, so a script may ask without knowing
    // how many there are.
    EXPECT_EQ(hud->Definir_BoutonMangerPositionX(1000), 0);
    EXPECT_FALSE(hud->Definir_BoutonMangerVisible(1000));
}

}  // namespace
