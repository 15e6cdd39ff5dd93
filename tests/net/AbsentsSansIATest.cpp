// A character its player left in automatic mode, under the server's own AI tick: kept for its player, it
// waits as it was left (coins, goods, place and life), whichever way its player went (the menu's leave,
// or a program that stopped and whose silent connection the server dropped), through a save and a load
// of the world meanwhile, and whatever orders its player sent just before leaving; back, its player
// finds it so, its automatic mode off. A computer character in the same plight beside it shows that the
// AI does spend meanwhile.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "FiefsBoucle.h"
#include "MondeReseauRecharge.h"
#include "PartieBoucle.h"
#include "ReleveBiens.h"
#include "ai/ModIA.h"
#include "characters/ClsJeuPerso.h"
#include "engine/ModCommandes.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "net/ClsComMessages.h"
#include "net/ClsComReseau.h"
#include "net/ModPartieReseau.h"
#include "saves/ModSAVMonde.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

namespace {

enum class Depart { Menu, Silence };

class AbsentsSansIA : public testing::Test {
public:
    PartieBoucle partie{32, 24};
    EtatJeu& S = partie.monde.Etat();
    int32_t f0 = 0, f1 = 0;
    int32_t villageois = -1;

    void SetUp() override {
        MondeTest& m = partie.monde;
        std::tie(f0, f1) = DeuxFiefsEloignes(m);
        // Each castle at 500 of its 1,000 of life: a visit of the AI pays for repairs.
        for (int32_t f : {f0, f1}) {
            S.Chateaux(f).MaxVie = 1000;
            S.Chateaux(f).Definir_Vie(500);
        }
        // The server player's character, out in the field, steered by its player.
        m.Perso(0, 400, 200, f1);
        S.NumeroPersoJoueur = 0;
        S.Persos(0).Joueur = S.Reseau->PlayerID;
        S.Persos(0).IA = false;
        // A computer character in its damaged castle with 555 coins: the AI spends for it.
        villageois = m.Perso(0, 650, 520, f1);
        ClsJeuPerso& v = S.Persos(villageois);
        v.IA = true;
        v.DansSonChateau = true;
        v.Definir_Argent(555);
        PartieModeste(S);
    }

    PartieBoucle::Pair& Joindre(const std::string& nom) {
        PartieBoucle::Pair& c = partie.NouveauClient(nom);
        partie.Avec(c, [&] { c.Etat().Persos(c.Etat().NumeroPersoJoueur).NumeroFief = f0; });
        EXPECT_TRUE(partie.Rejoindre(c));
        partie.Tick();
        return c;
    }
    // The server reads what its clients sent, then one tick of the game runs.
    void Lire_Et_Jouer() {
        partie.Avec(partie.Serveur(), [this] { S.Reseau->Message_Lire(false); });
        partie.Tick();
    }
    void Partir(PartieBoucle::Pair& c, Depart d) {
        if (d == Depart::Menu) {
            partie.Avec(c, [] { ModPartieReseau::Quitter_Partie(); });
            c.enJeu = false;
            Lire_Et_Jouer();
            return;
        }
        // Its program stops: no word, no more ends of tick. The server drops the silent connection.
        c.enJeu = false;
        Lire_Et_Jouer();
        partie.Serveur().liensMessages.horloge += ClsComMessages::kSilenceDeconnexion + 1;
        for (int tour = 0; tour < 5 && S.ComMessages->JoueursConnus().count(c.Id()) != 0; ++tour) partie.Tick();
        ASSERT_EQ(S.ComMessages->JoueursConnus().count(c.Id()), 0u) << "the silent connection was not dropped";
    }
    // The AI tick on, n ticks of the game.
    void Jouer_Avec_IA(int n) {
        partie.Avec(partie.Serveur(), [] { ModIA::Initialiser_IA(); });
        partie.Serveur().services.ia = true;
        for (int t = 0; t < n; ++t) partie.Tick();
    }
    // What a character of index k holds and where it is, with its house, and its fief's purse and
    // castle: the lines of the world's reading that start so.
    essai::ReleveBiens Biens(int32_t k, int32_t fief) {
        const essai::ReleveBiens tout = essai::Relever_Biens(S);
        const std::vector<std::string> debuts = {"Persos(" + std::to_string(k) + ").",
                                                 "Maisons(" + std::to_string(k) + ").",
                                                 "Fiefs(" + std::to_string(fief) + ").",
                                                 "Chateaux(" + std::to_string(fief) + ")."};
        essai::ReleveBiens r;
        for (size_t i = 0; i < tout.noms.size(); ++i)
            for (const std::string& d : debuts)
                if (tout.noms[i].rfind(d, 0) == 0) r.Ajouter(tout.noms[i], tout.valeurs[i]);
        return r;
    }
    void Absence(Depart d, bool ordresEnAttente);
};

// Anne joins into her castle at 500 of 1,000, holds 555 coins and goods of her own, presses U, and
// leaves; the AI ticks 300 times, the world is saved and loaded again, 300 more; she comes back.
void AbsentsSansIA::Absence(Depart d, bool ordresEnAttente) {
    PartieBoucle::Pair* anne = &Joindre("Anne");
    const int32_t k = anne->Etat().NumerosPersosJoueurs.at(0);
    ASSERT_EQ(S.Persos(k).Nom, "Anne");
    ASSERT_TRUE(S.Persos(k).DansSonChateau);
    ASSERT_EQ(S.Persos(k).NumeroFief, f0);
    ClsJeuPerso& a = S.Persos(k);
    a.Definir_Argent(555);
    a.Definir_ressources(0, 4);
    a.Definir_ressources(1, 7);
    const int32_t x = a.PositionX, y = a.PositionY;
    // Automatic mode, from her keyboard (U) through the server's receiver.
    partie.Avec(*anne, [&] { ModCommandes::Commande_IA(k, true); });
    if (ordresEnAttente) {
        // Pressed just before she leaves, with 100 coins for her castle's repairs: both wait in the
        // server's queue when her leave comes in.
        partie.Avec(*anne, [&] { ModCommandes::Commande_Restaurer_Chateau(k, 100); });
    } else {
        Lire_Et_Jouer();
        ASSERT_TRUE(S.Persos(k).IA);
    }
    const essai::ReleveBiens laisse = Biens(k, f0);
    const double villageoisAvant = S.Persos(villageois).Definir_Argent();
    ASSERT_NO_FATAL_FAILURE(Partir(*anne, d));
    ASSERT_EQ(S.Persos(k).Joueur, 0);
    ASSERT_EQ(S.ComMessages->PersosGardes().count(k), 1u);

    Jouer_Avec_IA(300);
    // The AI paid the villager's repairs meanwhile; nothing of Anne's moved.
    EXPECT_LT(S.Persos(villageois).Definir_Argent(), villageoisAvant);
    EXPECT_FALSE(S.Persos(k).IA);
    EXPECT_TRUE(Biens(k, f0) == laisse) << laisse.Difference(Biens(k, f0));

    // Saved and loaded again while she is away.
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Reseau"));
    partie.Serveur().services.ia = false;
    ASSERT_NO_FATAL_FAILURE(essai::Charger_Monde_Reseau(S));
    ASSERT_EQ(S.ComMessages->PersosGardes().count(k), 1u);
    Jouer_Avec_IA(300);
    EXPECT_TRUE(Biens(k, f0) == laisse) << laisse.Difference(Biens(k, f0));

    // Back: as she was left, where she was, in no automatic mode.
    anne = &Joindre("Anne");
    ASSERT_EQ(anne->Etat().NumerosPersosJoueurs.at(0), k);
    EXPECT_EQ(S.Persos(k).Joueur, anne->Id());
    EXPECT_FALSE(S.Persos(k).IA);
    EXPECT_EQ(S.Persos(k).PositionX, x);
    EXPECT_EQ(S.Persos(k).PositionY, y);
    EXPECT_DOUBLE_EQ(S.Persos(k).Definir_Argent(), 555);
    EXPECT_DOUBLE_EQ(S.Persos(k).Definir_ressources(0), 4);
    EXPECT_DOUBLE_EQ(S.Persos(k).Definir_ressources(1), 7);
    EXPECT_TRUE(Biens(k, f0) == laisse) << laisse.Difference(Biens(k, f0));
}

// Whatever turns a kept character's switch on, the AI passes it by.
TEST_F(AbsentsSansIA, TheAIPassesAKeptCharacterByWhateverItsSwitch) {
    PartieBoucle::Pair& anne = Joindre("Anne");
    const int32_t k = anne.Etat().NumerosPersosJoueurs.at(0);
    ASSERT_TRUE(S.Persos(k).DansSonChateau);
    S.Persos(k).Definir_Argent(555);
    ASSERT_NO_FATAL_FAILURE(Partir(anne, Depart::Menu));
    ASSERT_EQ(S.ComMessages->PersosGardes().count(k), 1u);
    S.Persos(k).IA = true;
    const essai::ReleveBiens laisse = Biens(k, f0);
    const double villageoisAvant = S.Persos(villageois).Definir_Argent();
    Jouer_Avec_IA(300);
    EXPECT_LT(S.Persos(villageois).Definir_Argent(), villageoisAvant);
    EXPECT_TRUE(Biens(k, f0) == laisse) << laisse.Difference(Biens(k, f0));
}

// A character walking when its player leaves stops where it is; one a world file holds walking stops
// where the file puts it when the server loads that world while its player is away.
TEST_F(AbsentsSansIA, AKeptCharacterStandsWhereItWasLeftOrLoaded) {
    for (const bool charge : {false, true}) {
        SCOPED_TRACE(charge ? "a world saved while she walked, loaded while she is away" : "left while walking");
        PartieBoucle::Pair& anne = Joindre(charge ? "Berthe" : "Anne");
        const int32_t k = anne.Etat().NumerosPersosJoueurs.at(0);
        const int32_t x0 = S.Persos(k).PositionX, y0 = S.Persos(k).PositionY;
        // A walk of 300 and 200 pixels, ordered from her mouse through the server's receiver.
        partie.Avec(anne, [&] { ModCommandes::Commande_Aller_A(k, x0 + 300, y0 + 200); });
        for (int t = 0; t < 4; ++t) Lire_Et_Jouer();
        ASSERT_NE(S.Persos(k).PositionX, x0) << "she did not set off";
        if (charge) {
            ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Reseau"));
        }
        const int32_t x = S.Persos(k).PositionX, y = S.Persos(k).PositionY;
        for (int t = 0; t < 4 && charge; ++t) Lire_Et_Jouer();
        ASSERT_NO_FATAL_FAILURE(Partir(anne, Depart::Menu));
        if (charge) {
            ASSERT_NO_FATAL_FAILURE(essai::Charger_Monde_Reseau(S));
        }
        ASSERT_EQ(S.ComMessages->PersosGardes().count(k), 1u);
        for (int t = 0; t < 50; ++t) partie.Tick();
        EXPECT_EQ(S.Persos(k).PositionX, x);
        EXPECT_EQ(S.Persos(k).PositionY, y);
    }
}

TEST_F(AbsentsSansIA, ACharacterLeftFromTheMenuInAutomaticModeWaitsAsItWasLeft) { Absence(Depart::Menu, false); }
TEST_F(AbsentsSansIA, ACharacterWhoseProgramStoppedInAutomaticModeWaitsAsItWasLeft) { Absence(Depart::Silence, false); }
TEST_F(AbsentsSansIA, OrdersQueuedAtTheLeaveAreNotCarriedOutForTheKeptCharacter) { Absence(Depart::Menu, true); }

}  // namespace
