// What a record's type gives and no message holds is the same on a client as on its server: each
// computer character's resistances, the kind and effect of its blows and its traits (its race's),
// each castle's size and entrance (its people's), each decor's size and frames (its type's); from a
// world as built and from a world the server loaded from its save.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MondeReseauRecharge.h"
#include "PartieBoucle.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "saves/ModSAVMonde.h"
#include "world/ClsJeuDecors.h"
#include "world/ModDecors.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

namespace type_donne_reseau {

// The shipped races of the monster peoples (counted from 0): giant spider, skeleton, spectre, goblin,
// troll, and the fireball a spell throws.
constexpr int16_t kRaces[] = {6, 7, 9, 10, 12, 14};

class TypeDonneReseau : public testing::TestWithParam<bool> {
public:
    PartieBoucle partie{32, 24};
    EtatJeu& S = partie.monde.Etat();

    void SetUp() override {
        MondeTest& m = partie.monde;
        const ClsJeuParam& P = m.Parametres();
        // A fief of each of the first three peoples, its castle laid as a new world lays it.
        for (int16_t peuple = 0; peuple < 3 && peuple < P.NombrePeuples; ++peuple) {
            const int32_t f = m.Fief(peuple);
            ClsJeuBatiment& c = S.Chateaux(f);
            c.PositionX = 64 + 250 * f;
            c.PositionY = 400;
            c.Largeur = P.Peuples_ChateauLargeur(peuple);
            c.Hauteur = P.Peuples_ChateauHauteur(peuple);
            c.EntreePositionX = P.Peuples_ChateauEntreePositionX(peuple);
            c.EntreePositionY = P.Peuples_ChateauEntreePositionY(peuple);
            c.MaxVie = 800;
            c.Definir_Vie(800);
        }
        m.PersoCree(0, 300, 200, 0);
        S.NumeroPersoJoueur = 0;
        S.Persos(0).Joueur = S.Reseau->PlayerID;
        int32_t x = 100;
        for (const int16_t race : kRaces) m.PersoCree(race, x += 40, 300, 1);
        for (int16_t d = 0; d < P.NombreDecors; ++d) ModDecors::Ajouter_Decor(d, 100 + 40 * d, 600, "");
    }
};

TEST_P(TypeDonneReseau, AClientsCopyHoldsWhatEachRecordsTypeGives) {
    if (GetParam()) {
        ModSAVMonde::Definir_Liens(std::make_unique<ModSAVMonde::LiensMonde>());
        ModSAVMonde::Charger_Parametres();
        ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Reseau"));
        ASSERT_NO_FATAL_FAILURE(essai::Charger_Monde_Reseau(S));
    }
    PartieBoucle::Pair& anne = partie.NouveauClient("Anne");
    ASSERT_TRUE(partie.Rejoindre(anne));
    partie.Tick();
    EtatJeu& C = anne.Etat();
    const ClsJeuParam& P = partie.monde.Parametres();

    ASSERT_GE(C.Persos.Nombre(), 1 + static_cast<int32_t>(std::size(kRaces)));
    for (int32_t i = 1; i <= static_cast<int32_t>(std::size(kRaces)); ++i) {
        const ClsJeuPerso& s = S.Persos(i);
        const ClsJeuPerso& c = C.Persos(i);
        SCOPED_TRACE("character " + std::to_string(i) + " of race " + std::to_string(s.Race));
        ASSERT_EQ(c.Race, s.Race);
        ASSERT_EQ(s.Race, kRaces[i - 1]);
        for (int16_t r = 0; r < P.NombreResistances; ++r) {
            EXPECT_EQ(c.Definir_ResistanceDepart(r), s.Definir_ResistanceDepart(r)) << "resistance " << r;
        }
        EXPECT_EQ(c.AttaqueResistance, s.AttaqueResistance);
        EXPECT_EQ(c.AttaqueCauseEffet, s.AttaqueCauseEffet);
        EXPECT_EQ(c.IA_Protecteur, s.IA_Protecteur);
        EXPECT_EQ(c.IA_Egoiste, s.IA_Egoiste);
        EXPECT_EQ(c.RestaurationComplete(), s.RestaurationComplete());
    }
    // The spider's blows poison on the server, loaded or not.
    EXPECT_GE(S.Persos(1).AttaqueCauseEffet, 0);

    ASSERT_EQ(C.Chateaux.Nombre(), S.Chateaux.Nombre());
    for (int32_t f = 0; f < S.Chateaux.Nombre(); ++f) {
        SCOPED_TRACE("castle " + std::to_string(f));
        EXPECT_EQ(C.Chateaux(f).Largeur, S.Chateaux(f).Largeur);
        EXPECT_EQ(C.Chateaux(f).Hauteur, S.Chateaux(f).Hauteur);
        EXPECT_EQ(C.Chateaux(f).EntreePositionX, S.Chateaux(f).EntreePositionX);
        EXPECT_EQ(C.Chateaux(f).EntreePositionY, S.Chateaux(f).EntreePositionY);
    }
    ASSERT_EQ(C.Decors.Count(), S.Decors.Count());
    for (int32_t d = 1; d <= S.Decors.Count(); ++d) {
        SCOPED_TRACE("decor " + std::to_string(d));
        EXPECT_EQ(C.Decors(d).Largeur, S.Decors(d).Largeur);
        EXPECT_EQ(C.Decors(d).Hauteur, S.Decors(d).Hauteur);
        EXPECT_EQ(C.Decors(d).NombreEtapeAnimation, S.Decors(d).NombreEtapeAnimation);
    }
}

INSTANTIATE_TEST_SUITE_P(Mondes, TypeDonneReseau, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "Charge" : "TelQueConstruit"; });

}  // namespace type_donne_reseau
