// The world file keeps the display's day clock: a saved hour and minute come back with their period.
#include <gtest/gtest.h>

#include <memory>

#include "MondeTest.h"
#include "render/AffichageMonde.h"
#include "render/LiensMondeAffichage.h"
#include "saves/ModSAVMonde.h"

TEST(LiensMondeAffichage, LHeureDuJourSauveeRevientAvecSaPeriode) {
    MondeTest m(10, 8);
    m.Perso(0, 64, 64, m.Fief());
    AffichageMonde aff;
    ModSAVMonde::Definir_Liens(std::make_unique<LiensMondeAffichage>(aff));
    ClsAffTemps& t = *aff.AffTemps;
    // The shipped day: periods from 5, 8, 19 and 22 h; 20 h lies in the third (dusk).
    t.Heures = 20;
    t.Minutes = 30.5f;
    t.Actualiser_Temps();
    ASSERT_EQ(t.TempEnCours, 2);
    const std::string fichier = ModSAVMonde::Ecrire_Donnees_Monde();

    t.Init();  // a new game: 9 h, the day
    EXPECT_EQ(t.TempEnCours, 1);
    ASSERT_TRUE(ModSAVMonde::Lire_Donnees_Monde(fichier, "Soir.sav"));
    EXPECT_EQ(t.Heures, 20);
    EXPECT_FLOAT_EQ(t.Minutes, 30.5f);
    EXPECT_EQ(t.TempEnCours, 2);
    // A generated world has no map folder.
    EXPECT_EQ(ModSAVMonde::Liens().DossierCarte(), "");
}
