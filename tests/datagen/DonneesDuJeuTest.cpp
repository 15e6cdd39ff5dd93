// The default settings of the program folder find what the generator wrote there.
#include <gtest/gtest.h>

#include <filesystem>

#include "DossierTest.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "config/ClsFicINI.h"
#include "datagen/Noms.h"
#include "platform/audio/SortieAudioEnregistreur.h"
#include "render/audio/ClsPerMusique.h"
#include "render/audio/ClsPerSon.h"

TEST(DonneesDuJeu, TheSoundSettingsFindEveryGeneratedEffect) {
    DossierTest dossier(DossierTest::Contenu::CopieDuJeu);
    // Cleared here and again at the end, so settings cached for one test's folder do not serve
    // another.
    ClsFicINI::ViderCache();
    ostra::SortieAudioEnregistreur sortie;
    ClsPerSon son(sortie);
    EXPECT_TRUE(son.Definir_Jouer());
    // Init gets the number of effects and a function giving the name for each index; at() throws
    // on an index out of range.
    son.Init(static_cast<int32_t>(datagen::NomsSons.size()),
             [](int32_t i) { return std::string(datagen::NomsSons.at(static_cast<size_t>(i))); });
    for (int32_t i = 0; i < son.NombreSons(); ++i) EXPECT_TRUE(son.SonCharge(i)) << datagen::NomsSons[static_cast<size_t>(i)];
    ClsFicINI::ViderCache();
}

TEST(DonneesDuJeu, TheMusicSettingsFindEveryGeneratedPiece) {
    DossierTest dossier(DossierTest::Contenu::CopieDuJeu);
    ClsFicINI::ViderCache();
    ostra::SortieAudioEnregistreur sortie;
    {
        // The block ends the player's life before the random source and the settings cache are
        // reset, while sortie, which it was built on, still exists.
        ClsPerMusique musique(sortie);
        EXPECT_TRUE(musique.Definir_JouerMusique());
        for (int32_t c = 0; c < ClsPerMusique::NombreCategories; ++c) {
            EXPECT_EQ(musique.Fichiers(c).size(), static_cast<size_t>(datagen::MorceauxParCategorie)) << c;
        }
        musique.DM_Init();
        // Fixes the random draw at 0, for which Menu1.mid is the expected piece.
        ostra::Hasard::Scripter({0.0f});
        musique.Jouer_Musique(ClsPerMusique::MusiqueMenu, false);
        EXPECT_EQ(sortie.morceauxJoues, (std::vector<std::string>{"Menu1.mid"}));
    }
    // The script is global state and would otherwise carry over into later tests.
    ostra::Hasard::Reinitialiser();
    ClsFicINI::ViderCache();
}
