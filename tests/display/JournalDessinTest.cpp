// The drawing journal: what each call notes, and that a journal can leave the pixels alone.
#include <gtest/gtest.h>

#include "Outils.h"
#include "platform/display/JournalDessin.h"

using namespace ostra;

// Blits called on the journal picks the copies made from the surface of that name, so the sheet
// gets its name before the first copy. Refused copies are listed too.
TEST(JournalDessin, NoteLesBlitsAvecFeuilleCelluleEtPlace) {
    Surface feuille = Remplie(64, 32, 0x1234);
    feuille.DefinirNom("Decors\\Ressources");
    SurfaceEnregistreuse ecran(100, 50);
    ecran.BltFast(10, 5, feuille, Rect{32, 0, 64, 32}, true);
    ecran.BltFast(90, 5, feuille, Rect{32, 0, 64, 32}, true);  // reaches past the right edge: refused
    ecran.Blt(Rect{0, 0, 16, 16}, feuille, Rect{0, 0, 32, 32}, false);

    const auto blits = ecran.Journal.Blits("Decors\\Ressources");
    ASSERT_EQ(blits.size(), 3u);
    EXPECT_EQ(blits[0].Genre, GenreTrace::BltFast);
    EXPECT_EQ(blits[0].Source, (Rect{32, 0, 64, 32}));
    EXPECT_EQ(blits[0].X, 10);
    EXPECT_EQ(blits[0].Y, 5);
    // The 32 by 32 cell placed at (10, 5) ends at 10 + 32 = 42 and 5 + 32 = 37, with the right and
    // bottom edges excluded.
    EXPECT_EQ(blits[0].Destination, (Rect{10, 5, 42, 37}));
    EXPECT_TRUE(blits[0].CleSource);
    EXPECT_EQ(blits[0].Resultat, ResultatBlit::Ok);
    EXPECT_EQ(blits[1].Resultat, ResultatBlit::RectangleInvalide);
    EXPECT_EQ(blits[2].Genre, GenreTrace::Blt);
    EXPECT_EQ(blits[2].Destination, (Rect{0, 0, 16, 16}));
    // Leaves out the refused copy, so it counts 2 where the list by name counts 3.
    EXPECT_EQ(ecran.Journal.BlitsFaits().size(), 2u);
    // (20, 10) lies inside the first copy and outside the 16 by 16 stretched one, so only the
    // first can have set it.
    EXPECT_EQ(ecran.GetLockedPixel(20, 10), 0x1234);  // drawn as well
    EXPECT_TRUE(ecran.Journal.Blits("Autre").empty());
}

TEST(JournalDessin, NoteLesPrimitivesAvecLEtatDeDessin) {
    SurfaceEnregistreuse ecran(40, 40);
    ecran.SetFillColor(0x00C000);
    ecran.SetFillStyle(RemplissagePlein);
    ecran.SetDrawStyle(TraitAucun);
    ecran.DrawBox(1, 2, 30, 7);
    ecran.SetForeColor(255);
    ecran.DrawLine(0, 0, 5, 5);
    ecran.DrawCircle(20, 20, 4);
    ASSERT_EQ(ecran.Journal.Traces.size(), 3u);
    // A trace keeps the drawing state of its own call: the box has the fill set before it, and the
    // line has the colour 255 set between the two.
    const Trace& boite = ecran.Journal.Traces[0];
    EXPECT_EQ(boite.Genre, GenreTrace::Boite);
    EXPECT_EQ(boite.Destination, (Rect{1, 2, 30, 7}));
    EXPECT_EQ(boite.Etat.CouleurRemplissage, 0x00C000u);
    EXPECT_EQ(boite.Etat.StyleTrait, TraitAucun);
    EXPECT_EQ(ecran.Journal.Traces[1].Etat.CouleurTrait, 255u);
    EXPECT_EQ(ecran.Journal.Traces[2].Rayon, 4);
    // (10, 4) is inside the box and away from the line and the circle, which reaches no further
    // left than 20 - 4 = 16.
    EXPECT_EQ(ecran.GetLockedPixel(10, 4), Surface::VersPixel(0x00C000));
}

TEST(JournalDessin, SansDessinLesPixelsRestentEtLesTextesSontNotes) {
    SurfaceEnregistreuse ecran(40, 40, false);
    ecran.SetForeColor(16711680);
    ecran.SetFont(Police{"Arial", 14, true});
    ecran.DrawText(3, 4, "125");  // no GUI application: noted, not drawn
    ecran.BltColorFill({}, 0xFFFF);
    const auto textes = ecran.Journal.Textes();
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0].Texte, "125");
    EXPECT_EQ(textes[0].X, 3);
    EXPECT_EQ(textes[0].Y, 4);
    EXPECT_EQ(textes[0].Etat.CouleurTrait, 16711680u);
    EXPECT_EQ(textes[0].Etat.Fonte.Taille, 14);
    // The white fill would have changed this pixel if it had been carried out.
    EXPECT_EQ(ecran.GetLockedPixel(0, 0), 0);
}

TEST(JournalDessin, UneCopieNEmportePasLeJournal) {
    SurfaceEnregistreuse ecran(8, 8);
    // Copying into a plain Surface keeps the base part only. Journal is a field on the recording
    // surface but a method on the plain one.
    Surface copie = ecran;
    copie.BltColorFill({}, 1);
    EXPECT_TRUE(ecran.Journal.Traces.empty());
    EXPECT_EQ(copie.Journal(), nullptr);
}
