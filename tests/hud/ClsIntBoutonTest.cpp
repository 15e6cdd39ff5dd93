#include <gtest/gtest.h>

#include <utility>

#include "JeuHud.h"
#include "config/ClsFicINI.h"
#include "hud/ClsAffFenetre.h"
#include "hud/ClsAffSouris.h"
#include "hud/widgets/ClsAffBouton.h"
#include "hud/widgets/ClsIntBouton.h"

using namespace ostra;

TEST(InterieurRectangle, BothEdgesBelongToTheRectangle) {
    struct Cas { int32_t x, y; bool dedans; } cas[] = {
        {0, 0, true}, {32, 32, true}, {32, 0, true}, {0, 32, true}, {16, 16, true},
        {33, 0, false}, {0, 33, false}, {-1, 10, false}, {10, -1, false}, {33, 33, false},
    };
    for (const Cas& c : cas) EXPECT_EQ(Interieur_Rectangle(c.x, c.y, 0, 0, 32, 32), c.dedans) << c.x << "," << c.y;
    // Away from the origin, and far values do not overflow.
    EXPECT_TRUE(Interieur_Rectangle(140, 60, 100, 50, 40, 10));
    EXPECT_FALSE(Interieur_Rectangle(141, 60, 100, 50, 40, 10));
    EXPECT_FALSE(Interieur_Rectangle(INT32_MIN, 0, INT32_MAX - 1, 0, 10, 10));
    EXPECT_TRUE(Interieur_Rectangle(INT32_MAX, 0, INT32_MAX - 1, 0, 10, 10));
}

TEST(InfoBulle, TextAreaByLongestLineAndLineCount) {
    struct Cas { std::string texte; int32_t largeur, hauteur; } cas[] = {
        {"abcdef#abcdefghij", 70, 32},   // the first line counts 7 with its "#"
        {"abcdefghij#abc", 77, 32},
        {"", 0, 16},                    // an empty text is one empty line
        // Carriage returns cut lines as the writer cuts them: first, so a "#" before one is a character.
        {"ab\rcdefgh", 42, 32},
        {"Nom\r(5 bois)\rUne longue description", 154, 48},
        {"a#b\rcd", 28, 32},
        {"&rouge#$bleu#x", 49, 48},     // colour marks count
        {"abc#", 28, 16},               // nothing after the last "#": no further line
        // Characters, not bytes: an accented letter is one character wide.
        {"Âge du fer", 70, 16},
        {"Épée#é", 35, 32},             // 4 characters and the "#"
        {"x#Défense à l'épée", 112, 32},
    };
    for (const Cas& c : cas) {
        const auto t = ClsIntBouton::Mesurer(c.texte);
        EXPECT_EQ(t.Largeur, c.largeur) << c.texte;
        EXPECT_EQ(t.Hauteur, c.hauteur) << c.texte;
    }
}

namespace {

constexpr uint16_t FondBouton = 0x0841;
const uint16_t Boite = Surface::VersPixel(0xC8ECF4);

// The box a tooltip drew: the smallest rectangle (right and bottom excluded) holding every pixel of
// the box colour, or an empty one.
Rect BoiteDessinee(const Surface& s) {
    Rect r{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int32_t y = 0; y < s.Hauteur(); ++y)
        for (int32_t x = 0; x < s.Largeur(); ++x)
            if (s.GetLockedPixel(x, y) == Boite) {
                r.Left = std::min(r.Left, x), r.Top = std::min(r.Top, y);
                r.Right = std::max(r.Right, x + 1), r.Bottom = std::max(r.Bottom, y + 1);
            }
    return r.Left == INT32_MAX ? Rect{} : r;
}

}  // namespace

TEST(InfoBulle, KeptInsideTheViewAtEachEdge) {
    JeuHud jeu({}, 400, 300);
    ClsIntBouton b;  // Boutons.ini: offset (18, 22), margin 4
    ASSERT_TRUE(b.Definir_AfficherInfoBulle());
    b.InfoBulle = "abcdef#abcdefghij";  // 70 × 32
    struct Cas { const char* bord; int32_t x, y; Rect attendu; } cas[] = {
        // The box spans the text area plus the margin; its outline is the box's outer pixel ring.
        {"free", 100, 100, {114, 118, 118 + 70 + 4, 122 + 32 + 4}},
        {"left", -50, 100, {-4, 118, 70 + 4, 122 + 32 + 4}},
        {"top", 100, -60, {114, -4, 188 + 4, 32 + 4}},
        {"right", 390, 100, {400 - 4 - 70 - 4, 118, 400, 158}},
        {"bottom", 100, 290, {114, 300 - 4 - 32 - 4, 192, 300}},
    };
    ClsIntMessage texte;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.bord);
        Surface s(400, 300);
        s.BltColorFill({}, FondBouton);
        s.SetFillStyle(RemplissageTransparent);
        b.Afficher_Info_Bulle(c.x, c.y, texte, s, false);
        // The filled inside of the box: one pixel in from its outline, clipped to the surface.
        const Rect r = BoiteDessinee(s);
        EXPECT_EQ(r.Left, std::max(c.attendu.Left + 1, 0));
        EXPECT_EQ(r.Top, std::max(c.attendu.Top + 1, 0));
        EXPECT_EQ(r.Right, std::min(c.attendu.Right - 1, 400));
        EXPECT_EQ(r.Bottom, std::min(c.attendu.Bottom - 1, 300));
        EXPECT_EQ(s.GetForeColor(), 0x202020u);
        EXPECT_EQ(s.GetFillColor(), 0xC8ECF4u);
        EXPECT_EQ(s.GetFillStyle(), RemplissageTransparent);
    }
}

// The margin counts: a text that fits but whose margin would cross the right edge is moved left too,
// so that the box ends on the edge.
TEST(InfoBulle, AMarginThatAloneCrossesTheRightEdgeMovesTheBoxLeft) {
    JeuHud jeu({}, 400, 300);
    ClsIntBouton b;
    b.InfoBulle = "abcdef#abcdefghij";  // 70 × 32, offset (18, 22), margin 4
    ClsIntMessage texte;
    struct Cas { const char* nom; int32_t x; int32_t gauche; } cas[] = {
        {"text and margin just fit", 308, 308 + 18 - 4},           // 326 + 70 + 4 = 400
        {"the margin alone crosses", 310, 400 - 4 - 70 - 4},       // 328 + 70 = 398, + 4 = 402
        {"one pixel of margin crosses", 309, 400 - 4 - 70 - 4},    // 327 + 74 = 401
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Surface s(400, 300);
        s.BltColorFill({}, FondBouton);
        b.Afficher_Info_Bulle(c.x, 100, texte, s, false);
        EXPECT_EQ(BoiteDessinee(s).Left, c.gauche + 1);
        EXPECT_EQ(BoiteDessinee(s).Right, std::min(c.gauche + 4 + 70 + 4, 400) - 1);
    }
}

TEST(InfoBulle, SecondViewOfASplitScreenKeepsItsTooltipsInItsHalf) {
    JeuHud jeu({}, 200, 300);
    Etat().OrigineVueX = 200;  // the right half of a 400-pixel surface
    ClsIntBouton b;
    b.InfoBulle = "abcdef#abcdefghij";  // 70 × 32, offset (18, 22), margin 4
    ClsIntMessage texte;
    struct Cas { const char* bord; int32_t x; int32_t gauche; } cas[] = {
        {"inside", 250, 250 + 18 - 4}, {"past the right edge", 390, 400 - 4 - 70 - 4}, {"in the left half", 100, 200 - 4}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.bord);
        Surface s(400, 300);
        s.BltColorFill({}, FondBouton);
        b.Afficher_Info_Bulle(c.x, 100, texte, s, false);
        EXPECT_EQ(BoiteDessinee(s).Left, c.gauche + 1);
    }
    Etat().OrigineVueX = 0;
}

TEST(InfoBulle, EmptyOrSwitchedOffDrawsOnlyWhenForced) {
    JeuHud jeu({}, 400, 300);
    ClsIntMessage texte;
    ClsIntBouton b;
    const auto dessine = [&](bool forcer) {
        Surface s(400, 300);
        s.BltColorFill({}, FondBouton);
        b.Afficher_Info_Bulle(100, 100, texte, s, forcer);
        return BoiteDessinee(s);
    };
    EXPECT_TRUE(dessine(false).Nul());
    // Forced and empty: a box of width 0 and height 16 plus the margins.
    const Rect vide = dessine(true);
    EXPECT_EQ(vide.Right - vide.Left, 0 + 2 * 4 - 2);
    EXPECT_EQ(vide.Bottom - vide.Top, 16 + 2 * 4 - 2);
    b.InfoBulle = "Texte";
    EXPECT_FALSE(dessine(false).Nul());
    // Switched off: written to Boutons, kept by this button, taken by the buttons made afterwards.
    b.Definir_AfficherInfoBulle(false);
    EXPECT_TRUE(dessine(false).Nul());
    EXPECT_FALSE(dessine(true).Nul());
    EXPECT_FALSE(ClsIntBouton().Definir_AfficherInfoBulle());
    EXPECT_NE(jeu.regles.dossier.Lire("Donnees/Boutons.ini").find("AfficherInfoBulle=0"), std::string::npos);
    b.Definir_AfficherInfoBulle(true);
    EXPECT_TRUE(ClsIntBouton().Definir_AfficherInfoBulle());
}

TEST(SpritesInterface, ButtonCellsAndSheets) {
    JeuHud jeu({}, 1024, 768);
    ClsAffBouton menu;
    menu.Charger(7);
    EXPECT_EQ(menu.NomCharge(), "Boutons\\Menu");
    EXPECT_EQ(menu.Largeur, 32);
    Surface s(1024, 768);
    menu.Afficher(10, 10, 3, 1, s, true, false, 0);
    EXPECT_EQ(menu.Feuille().RectangleSelection(), (Rect{96, 32, 128, 64}));

    // A building button from the program folder or from the building buttons' folder.
    ClsAffBouton construire;
    construire.Charger(0, "Forge", "Images\\Boutons\\Construire\\");
    EXPECT_EQ(construire.NomCharge(), "Images\\Boutons\\Construire\\Forge");
    EXPECT_TRUE(construire.ChargeDepuisProgramme());
    construire.Charger(0, "Forge");
    EXPECT_EQ(construire.NomCharge(), "Boutons\\Construire\\Forge");
    EXPECT_FALSE(construire.ChargeDepuisProgramme());
    EXPECT_EQ(construire.NomBoutonDemolir, "Demolir");
    EXPECT_EQ(construire.Largeur, 40);
}

TEST(SpritesInterface, ScrollArrowsAlwaysReadTheirFixedSheet) {
    JeuHud jeu([](DossierTest& d) {
        ChangerCle(d, "Donnees/Boutons.ini", "NomBoutonDefilement", "Menu");
        ChangerCle(d, "Donnees/Boutons.ini", "LargeurBoutonDefilement", "32");
        ChangerCle(d, "Donnees/Boutons.ini", "HauteurBoutonDefilement", "24");
    });
    ClsAffBouton fleches, barre;
    fleches.Charger(6);
    barre.Charger(8);
    EXPECT_EQ(fleches.NomCharge(), "Boutons\\Defilement");
    EXPECT_EQ(barre.NomCharge(), "Boutons\\Menu");
    // Button 3 of a 32 × 24 sheet in state 1.
    Surface s(1024, 768);
    fleches.Afficher(0, 0, 3, 1, s, false, false, 0);
    EXPECT_EQ(fleches.Feuille().RectangleSelection(), (Rect{96, 24, 128, 48}));
}

// Sheets and tooltip looks are made by the dozen from the same keys, which are read again only when
// the file changed: an edit on disk, a write by the game, or another program folder.
TEST(SpritesInterface, SheetsAndLooksFollowTheirFileOnDisk) {
    const auto menu = [] {
        ClsAffBouton b;
        b.Charger(7);
        return std::pair{b.Largeur, b.Hauteur};
    };
    {
        JeuHud jeu({}, 1024, 768);
        EXPECT_EQ(menu(), (std::pair{32, 32}));
        EXPECT_EQ(ApparenceInfoBulle::Lire().InfoBulleDecalageX, 18);
        EXPECT_EQ(ClsAffBouton().NomBoutonDemolir, "Demolir");
        ChangerCle(jeu.regles.dossier, "Donnees/Boutons.ini", "LargeurBoutonMenu", "48");
        ChangerCle(jeu.regles.dossier, "Donnees/Boutons.ini", "InfoBulleDecalageX", "7");
        ChangerCle(jeu.regles.dossier, "Donnees/Boutons.ini", "NomBoutonDemolir", "Raser");
        EXPECT_EQ(menu(), (std::pair{48, 32}));
        EXPECT_EQ(ApparenceInfoBulle::Lire().InfoBulleDecalageX, 7);
        EXPECT_EQ(ClsAffBouton().NomBoutonDemolir, "Raser");
        // The last read is what the reader tells, kept or not.
        ClsAffBouton();
        EXPECT_EQ(ostra::Etat().FichierIni->DernierChargement, "HauteurBoutonCompetences=20");
        ApparenceInfoBulle::Lire();
        EXPECT_EQ(ostra::Etat().FichierIni->DernierChargement, "BordureRectangleFond=4");
        // A write through the reader.
        ClsFicINI& ini = *ostra::Etat().FichierIni;
        ini.Fichier = ini.Chemin + "Boutons";
        ini.Section = "Boutons";
        ASSERT_TRUE(ini.Parametre("HauteurBoutonMenu", "20"));
        EXPECT_EQ(menu(), (std::pair{48, 20}));
    }
    // Another program folder, its own file.
    JeuHud autre([](DossierTest& d) { ChangerCle(d, "Donnees/Boutons.ini", "LargeurBoutonMenu", "40"); });
    EXPECT_EQ(menu(), (std::pair{40, 32}));
    EXPECT_EQ(ApparenceInfoBulle::Lire().InfoBulleDecalageX, 18);
}

TEST(SpritesInterface, TranslucentButtonsBlendByHalfUnlessGiven) {
    JeuHud jeu({}, 64, 64);
    ClsAffBouton menu;
    menu.Charger(7);
    const ClsAffSprite& f = menu.Feuille();
    ASSERT_NE(f.Image(), nullptr);
    const auto melange = [&](float valeur) {
        Surface s(64, 64);
        menu.Afficher(0, 0, 0, 0, s, true, true, valeur);
        // Over black, a blend of a keeps a of each channel of the picture's pixel.
        for (int32_t y = 0; y < 32; ++y)
            for (int32_t x = 0; x < 32; ++x)
                if (f.Image()->GetLockedPixel(x, y) >> 11 >= 20) return std::pair{f.Image()->GetLockedPixel(x, y) >> 11, s.GetLockedPixel(x, y) >> 11};
        return std::pair{0, 0};
    };
    const auto [source, demi] = melange(0);
    ASSERT_GT(source, 0);
    EXPECT_NEAR(demi, source * 0.5, 1);
    EXPECT_NEAR(melange(0.8f).second, source * 0.8, 1);
}

TEST(SpritesInterface, SkinSelectionIsFixedWhenItsCountIsSet) {
    JeuHud jeu;
    ClsAffFenetre entier;
    entier.Definir_Nombre_Sprites(0);
    EXPECT_EQ(entier.Definir_Nombre_Sprites(), 1);
    entier.Definir_Image(0, "Batiment");
    entier.Definir_Image(5, "ignoré");
    EXPECT_EQ(entier.Definir_Image(5), "");
    entier.Largeur = 300, entier.Hauteur = 200;  // after the count: the whole image is drawn
    entier.Charger();
    Surface s(1024, 768);
    entier.Afficher(0, 0, s, 0);
    EXPECT_EQ(entier.Sprite(0)->RectangleSelection(), (Rect{0, 0, 320, 352}));

    ClsAffFenetre coin;
    coin.Largeur = 300, coin.Hauteur = 200;
    coin.Definir_Nombre_Sprites(2);
    coin.Definir_Image(0, "Batiment");
    coin.Definir_Image(1, "Carte");
    coin.Charger();
    coin.Afficher(0, 0, s, 1);
    EXPECT_EQ(coin.Sprite(1)->RectangleSelection(), (Rect{0, 0, 300, 200}));
    coin.Afficher(0, 0, s, 2);  // no third image: nothing
}

TEST(SpritesInterface, CursorsPastTheLastDrawTheFirst) {
    JeuHud jeu([](DossierTest& d) { ChangerCle(d, "Donnees/Souris.ini", "NombreCurseurs", "5"); });
    ClsAffSouris souris;
    souris.Charger();
    EXPECT_EQ(souris.Largeur(), 32);
    Surface s(1024, 768);
    struct Cas { int32_t type; int32_t gauche; } cas[] = {{5, 160}, {6, 0}, {0, 0}, {-1, 0}, {3, 96}};
    for (const Cas& c : cas) {
        souris.Afficher(100, 100, c.type, s);
        EXPECT_EQ(souris.Feuille().RectangleSelection(), (Rect{c.gauche, 0, c.gauche + 32, 32})) << c.type;
    }
}
