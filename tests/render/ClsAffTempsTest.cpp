// The day clock: minutes and hours, the period of an hour with its boundary, and the tiling of the
// period's overlay over a view.
#include <gtest/gtest.h>

#include "OutilsDessin.h"
#include "config/ClsFicINI.h"
#include "platform/display/JournalDessin.h"
#include "render/ClsAffTemps.h"

using namespace ostra;

namespace {

class Horloge : public ::testing::Test {
protected:
    void Ecrire(const std::string& vitesse, const std::string& afficher = "1") {
        d.Ecrire("Donnees/Temps.ini", "[Temps]\nChemin=Temps\\\nAfficher=" + afficher +
                                          "\nLargeur=64\nHauteur=64\nNombreTemps=4\nJourneeDebut=6\nJourneeVitesse=" +
                                          vitesse +
                                          "\n[Temp_1]\nDebut=0\nAfficher=1\nImage=Aube\n[Temp_2]\nDebut=6\nAfficher=0\n"
                                          "[Temp_3]\nDebut=12\nAfficher=1\nImage=Soir\n[Temp_4]\nDebut=20\nAfficher=1\n"
                                          "Image=Nuit\n");
        ClsFicINI::ViderCache();
        for (const char* nom : {"Aube", "Soir", "Nuit"}) EcrireFeuille(d, std::string("Images/Temps/") + nom + ".bmp", 64, 64);
    }
    void TearDown() override { Vue(0, 0); }
    DossierTest d{DossierTest::Contenu::CopieDuJeu};
};

}  // namespace

TEST_F(Horloge, LesMinutesPassent60AvantQueLHeureAvance) {
    Ecrire("1");
    ClsAffTemps t;
    t.Init();
    EXPECT_EQ(t.Heures, 6);
    EXPECT_EQ(t.TempEnCours, 0);  // hour 6 still belongs to the period before
    for (int i = 0; i < 60; ++i) t.Actualiser();
    EXPECT_EQ(t.Minutes, 60);
    EXPECT_EQ(t.Heures, 6);
    t.Actualiser();
    EXPECT_EQ(t.Heures, 7);
    EXPECT_EQ(t.Minutes, 1);
    EXPECT_EQ(t.TempEnCours, 1);  // the period follows at the same tick
}

TEST_F(Horloge, UneFractionDeMinuteSePerdAuChangementDHeureEt23DevientZero) {
    Ecrire("0.5");
    ClsAffTemps t;
    t.Heures = 23;
    t.Minutes = 59.7f;
    t.Actualiser();
    EXPECT_EQ(t.Heures, 0);
    EXPECT_EQ(t.Minutes, 0);
    EXPECT_EQ(t.TempEnCours, 0);
}

TEST_F(Horloge, UneVitesseDemesureeGardeLHeureDansLaJournee) {
    // 60 × 2^32 minutes a tick is 2^32 hours, more than an int holds: 6 + 2^32 ≡ 6 + 16 = 22 (mod 24),
    // and the minutes, a multiple of 60, come back to 0. A speed of 1e30 only has to keep the day.
    Ecrire("257698037760");
    ClsAffTemps t;
    t.Init();
    t.Actualiser();
    EXPECT_EQ(t.Heures, 22);
    EXPECT_EQ(t.Minutes, 0);
    EXPECT_EQ(t.TempEnCours, 3);

    Ecrire("1e30");
    ClsAffTemps u;
    u.Init();
    for (int i = 0; i < 3; ++i) {
        u.Actualiser();
        EXPECT_GE(u.Heures, 0);
        EXPECT_LT(u.Heures, 24);
    }
}

TEST_F(Horloge, PeriodeDeChaqueHeure) {
    Ecrire("1");
    ClsAffTemps t;
    const std::pair<int16_t, int16_t> cas[] = {{0, 0}, {5, 0}, {6, 0}, {7, 1}, {12, 1}, {13, 2}, {20, 2}, {21, 3}, {23, 3}};
    for (auto [heure, periode] : cas) {
        t.Heures = heure;
        t.Actualiser_Temps();
        EXPECT_EQ(t.TempEnCours, periode) << heure;
    }
}

TEST_F(Horloge, LeVoileSuitLeDefilementEtCouvreLaVue) {
    Ecrire("1");
    ClsAffTemps t;
    t.Charger();
    t.Heures = 22;
    t.Actualiser_Temps();
    Vue(200, 100);
    SurfaceEnregistreuse ecran(200, 100);
    t.Afficher(50, 0, 200, 100, 0, 0, ecran, false);
    auto blits = ecran.Journal.Blits("Temps\\Nuit");
    ASSERT_FALSE(blits.empty());
    EXPECT_EQ(blits[0].X, 0);                          // the first column starts at −50, cut by the view
    EXPECT_EQ(blits[0].Source, (Rect{50, 0, 64, 64}));
    EXPECT_EQ(blits.size(), 4u * 2u);                  // x −50, 14, 78, 142; y 0, 64
    // Far from the map's origin the tiles still land in the view.
    ecran.Journal.Effacer();
    t.Afficher(2000000000, 2000000000, 200, 100, 0, 0, ecran, false);
    EXPECT_EQ(ecran.Journal.BlitsFaits("Temps\\Nuit").size(), 8u);
}

TEST_F(Horloge, OptionForcageEtPeriodeSansVoile) {
    Ecrire("1", "0");
    ClsAffTemps t;
    t.Charger();
    Vue(200, 100);
    SurfaceEnregistreuse ecran(200, 100);
    t.Heures = 22;
    t.Actualiser_Temps();
    t.Afficher(0, 0, 200, 100, 0, 0, ecran, false);
    EXPECT_TRUE(ecran.Journal.Traces.empty());         // option off
    t.Afficher(0, 0, 200, 100, 0, 0, ecran, true);     // forced, as behind the yes/no box
    EXPECT_FALSE(ecran.Journal.Blits("Temps\\Nuit").empty());
    ecran.Journal.Effacer();
    t.Heures = 9;
    t.Actualiser_Temps();
    t.Afficher(0, 0, 200, 100, 0, 0, ecran, true);     // the day has no overlay, even forced
    EXPECT_TRUE(ecran.Journal.Traces.empty());

    t.Definir_Afficher(true);
    ClsFicINI::ViderCache();
    EXPECT_TRUE(ClsAffTemps().Definir_Afficher());
}
