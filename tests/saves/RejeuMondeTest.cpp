// A saved world plays on as the unsaved one would: the same world played straight, and saved part way,
// loaded through the saved-games list's path and played on with the same draws, ends the same, down to
// the counts the world file does not hold and the tick reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "HeureMondeFixe.h"
#include "MondeTest.h"
#include "SimulationTest.h"
#include "ai/ModIA.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "base/Horloge.h"
#include "characters/ClsJeuPerso.h"
#include "characters/ClsJeuPersoTableChamps.h"
#include "config/ClsJeuParam.h"
#include "config/ModMain.h"
#include "engine/ModCommandes.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/LiensPartie.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSavPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

namespace {

struct RejeuSansAffichage : ostra::LiensPartie {
    void Reinitialiser_Affichage() override {}
};

// The shipped data's races and objects used here (objects counted from 0).
constexpr int16_t kRaceHumaine = 0, kRaceElfe = 1;
constexpr int16_t kElixirRejeu = 21;

// An order given at a tick of the game, counted from its start.
using Ordre = std::function<void(EtatJeu&)>;

class Rejeu : public ::testing::Test {
protected:
    explicit Rejeu(const std::function<void(DossierTest&)>& preparer = {}) : m(40, 30, preparer) {
        auto& e = m.Etat();
        e.LiensPartie = std::make_unique<RejeuSansAffichage>();
        ModSAVMonde::Definir_Liens(std::make_unique<HeureMondeFixe>());
        ModSAVMonde::Charger_Parametres();
        ModSavPerso::Charger_Parametres();
        ostra::Horloge::InjecterJour([] { return 46369; });
        ostra::Horloge::Injecter([] { return 36000.0f; });
        auto d = std::make_unique<ostra::DialogueEnregistreur>();
        dialogues = d.get();
        ostra::InstallerDialogue(std::move(d));
    }
    ~Rejeu() override {
        ostra::Horloge::InjecterJour({});
        ostra::Horloge::Injecter({});
    }

    ClsJeuBatiment& Chateau(int32_t f, int32_t x, int32_t y, int32_t vie) {
        ClsJeuBatiment& c = m.Etat().Chateaux(f);
        c.PositionX = x;
        c.PositionY = y;
        c.Largeur = c.Hauteur = 96;
        c.EntreePositionX = 48;
        c.EntreePositionY = 96;
        c.Construit = true;
        c.MaxVie = vie;
        c.Vie = vie;
        return c;
    }

    // The saved-games list's start on a saved world, with no roster character: the first slot is the
    // player's. Then what the game's start does before the first tick: the AI made ready.
    void Charger(const std::string& nom) {
        auto& e = m.Etat();
        auto& c = e.ParametresPartie;
        c.ModePartie = "ChargerMonde";
        c.FichierMonde = nom + ".sav";
        c.ListePersonnages.clear();
        c.PersonnagesChoisis.clear();
        ModMain::Preparer_Partie();
        ASSERT_EQ(e.FinPartie, 0);
        ModIA::Initialiser_IA();
    }

    // Ticks de + 1 to a of the game, run by a tick of its own as a game started on a world does; the
    // orders of those ticks given where the command queue runs. A new tick counts the ticks to its
    // first slow pass from 0, and a world file does not hold that count: the games here are saved at
    // tenth ticks, where the count is 0 in the unsaved game too.
    void Jouer(int64_t de, int64_t a, const std::function<void(int64_t)>& apres = {}) {
        SimulationTest sim(m.Etat());
        for (const auto& [t, ordre] : ordres)
            if (t > de && t <= a) sim.AuTick(t - de, ordre);
        for (int64_t t = de + 1; t <= a; ++t) {
            sim.Tick();
            if (apres) apres(t);
        }
    }

    // Saves under nom, loads it again, and puts the generator back where it was at the save: the
    // loaded world draws what the saved one would have.
    void Sauver_Recharger(const std::string& nom) {
        const uint32_t hasard = ostra::Hasard::Etat();
        ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde(nom));
        Charger(nom);
        ostra::Hasard::DefinirEtat(hasard);
    }

    MondeTest m;
    ostra::DialogueEnregistreur* dialogues = nullptr;
    std::multimap<int64_t, Ordre> ordres;
};

// ---- An archer shooting, saved with its arrow in the air.

// An elf's bow against a castle too sturdy to fall: a volley leaves when the last one has landed.
// Volleys are counted as the rises of the archer's count of projectiles in flight.
class RejeuArcher : public Rejeu {
protected:
    void SetUp() override {
        auto& e = m.Etat();
        const int32_t f0 = m.Fief(), f1 = m.Fief();
        archer = m.PersoCree(kRaceElfe, 300, 400, f0);
        Chateau(f0, 64, 400, 300);
        Chateau(f1, 600, 380, 100000);
        e.Fiefs(f0).NombreCitoyens = 1;
        ASSERT_GE(e.Persos(archer).LanceProjectile, 0) << "an elf starts with a bow";
        ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Depart"));
        Charger("Depart");
        ostra::Hasard::DefinirEtat(12345);
        ordres.emplace(1, [this, f1](EtatJeu&) { ModCommandes::Commande_Attaquer_Chateau(archer, f1); });
    }
    // Counts a rise of the archer's projectiles in flight since the last look.
    void Compter() {
        const int16_t n = m.Etat().Persos(archer).ProjectileEnCours;
        if (n > enVol) ++volees;
        enVol = n;
    }
    int32_t archer = -1;
    int32_t volees = 0;
    int16_t enVol = 0;
};

TEST_F(RejeuArcher, AnArcherSavedWithItsArrowInFlightShootsAsOftenAfterTheLoad) {
    constexpr int64_t N = 300;
    const uint32_t hasard = ostra::Hasard::Etat();
    Jouer(0, N, [&](int64_t) { Compter(); });
    const int32_t sansSauvegarde = volees;
    ASSERT_GE(sansSauvegarde, 5) << "the archer must shoot in the straight game";

    // The same game again, saved at the first tenth tick from 100 on with an arrow in the air.
    Charger("Depart");
    ostra::Hasard::DefinirEtat(hasard);
    volees = enVol = 0;
    int64_t t = 0;
    for (int64_t fin = 100; fin < N && t == 0; fin += 10) {
        Jouer(fin == 100 ? 0 : fin - 10, fin, [&](int64_t) { Compter(); });
        if (m.Etat().Persos(archer).ProjectileEnCours > 0) t = fin;
    }
    ASSERT_GT(t, 0) << "no arrow in the air at a tenth tick";
    Sauver_Recharger("EnVol");
    EXPECT_EQ(m.Etat().Persos(archer).ProjectileEnCours, 1) << "its arrow flies in the loaded world";
    enVol = m.Etat().Persos(archer).ProjectileEnCours;
    Jouer(t, N, [&](int64_t) { Compter(); });
    EXPECT_EQ(volees, sansSauvegarde);
    EXPECT_GE(m.Etat().Persos(archer).ProjectileEnCours, 0);
}

// ---- A battle with bows, revivals and a fief's fall, played straight and through a load.

// Every digit of a number.
std::string Nombre(double v) {
    char texte[32];
    std::snprintf(texte, sizeof texte, "%.17g", v);
    return texte;
}

// A character's count of the characters, houses and castles it destroyed and of its deaths: the
// game's statistics since the game began, which a world file does not hold (a load begins them again).
bool Statistique(std::string_view champ) {
    return champ == "FragsPersos" || champ == "FragsBatiments" || champ == "FragsChateaux" || champ == "Morts";
}

// What a player meets of the world, one value a line: every field of every character (its statistics
// aside) and what its accessors give of the rest, the world file's own text (places, life, goods,
// orders, the fiefs' citizens and dead), the fiefs' markets, the game's end flags and the generator's
// state (the same draws taken). The waypoints a walker planned are left out: a walker loaded plans
// again where it stands.
std::vector<std::string> Releve(const EtatJeu& e) {
    std::vector<std::string> l;
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
        const ClsJeuPerso& p = e.Persos(i);
        const std::string q = "perso " + std::to_string(i) + " ";
        for (const auto& c : ostra::champs_perso::kChamps) {
            if (Statistique(c.nom)) continue;
            std::visit(
                [&](auto ptr) {
                    const auto& v = p.*ptr;
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, std::string>) l.push_back(q + std::string(c.nom) + "=" + v);
                    else if constexpr (std::is_floating_point_v<T>) l.push_back(q + std::string(c.nom) + "=" + Nombre(v));
                    else l.push_back(q + std::string(c.nom) + "=" + std::to_string(v));
                },
                c.pointeur);
        }
        l.push_back(q + "Berserk=" + std::to_string(p.IA_Berserk()) +
                    " Portee=" + Nombre(p.Definir_PorteeAttaque()) + " Argent=" + Nombre(p.Definir_Argent()) +
                    " Effets=" + std::to_string(p.Nombre_EffetsTemp()) + " Recharges=" +
                    std::to_string(p.Nombre_EffetsRecharge()) + " Volant=" + std::to_string(p.Definir_Volant()) +
                    " Auto=" + std::to_string(p.AttaqueAutomatique()) + " Complete=" +
                    std::to_string(p.RestaurationComplete()) + " Commentaire=" + p.Definir_Commentaires());
        l.push_back(q + "NombreSoldats=" + std::to_string(p.NombreSoldats));
        l.push_back(q + "ProjectileEnCours=" + std::to_string(p.ProjectileEnCours));
        l.push_back(q + "NumeroProjectileLance=" + std::to_string(p.NumeroProjectileLance));
        l.push_back(q + "NumeroObjetUtilise=" + std::to_string(p.NumeroObjetUtilise));
        l.push_back(q + "CibleTenue=" + std::to_string(p.Cible_Perso_Tenue()) + "," + std::to_string(p.Cible_IA_Tenue()));
        l.push_back(q + "IA=" + std::to_string(p.IA));
        l.push_back(q + "Vie=" + Nombre(p.Vie) + " Position=" + std::to_string(p.PositionX) + "," +
                    std::to_string(p.PositionY));
    }
    for (int32_t f = 0; f < e.Fiefs.Nombre(); ++f) {
        const ClsJeuFief& fief = e.Fiefs(f);
        std::string marches;
        for (int32_t k = 1; k <= fief.Marches.Count(); ++k) marches += " " + std::to_string(fief.Marches(k));
        l.push_back("fief " + std::to_string(f) + " Marches=" + marches + " Citoyens=" +
                    std::to_string(fief.NombreCitoyens) + " Morts=" + std::to_string(fief.NombreMorts));
    }
    for (size_t j = 0; j < e.VictoiresJoueurs.size(); ++j) l.push_back("victoire " + std::to_string(e.VictoiresJoueurs[j]));
    for (size_t j = 0; j < e.DefaitesJoueurs.size(); ++j) l.push_back("defaite " + std::to_string(e.DefaitesJoueurs[j]));
    l.push_back("hasard " + std::to_string(ostra::Hasard::Etat()));
    const std::string texte = ModSAVMonde::Ecrire_Donnees_Monde();
    size_t debut = 0;
    for (int n = 1; debut < texte.size(); ++n) {
        const size_t fin = texte.find('\n', debut);
        l.push_back("fichier " + std::to_string(n) + ": " + texte.substr(debut, fin - debut));
        if (fin == std::string::npos) break;
        debut = fin + 1;
    }
    return l;
}

// The values that differ, the first twenty.
std::string Differences(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::string d;
    int n = 0;
    for (size_t i = 0; i < std::max(a.size(), b.size()) && n < 20; ++i) {
        const std::string x = i < a.size() ? a[i] : "(none)", y = i < b.size() ? b[i] : "(none)";
        if (x == y) continue;
        d += "  " + x + "  |  " + y + "\n";
        ++n;
    }
    return d;
}

// A world file holds neither the waypoints a walker planned nor its pace while it accelerates after a
// stop: a walker loaded plans again from where it stands and goes on at its full step. Here walks go
// straight (the pathfinding option off: no waypoints) and every walker, arrows included, is at its
// full step from its first one.
void AllureImmediate(DossierTest& d) {
    std::string persos = d.Lire("Donnees/Parametres_Persos.ini");
    const auto pos = persos.find("\nPersosAcceleration=");
    ASSERT_NE(pos, std::string::npos);
    persos.replace(pos, persos.find('\n', pos + 1) - pos, "\nPersosAcceleration=16");
    d.Ecrire("Donnees/Parametres_Persos.ini", persos);
}

// Fief 0: the player (slot 0, dead in its castle, its countdown running), a dead citizen given an
// elixir, three elves with bows and a human, fighting by themselves. Fief 1: three humans fighting by
// themselves and a weak castle, which falls with them.
class RejeuBataille : public Rejeu, public ::testing::WithParamInterface<int64_t> {
protected:
    static constexpr int64_t N = 600;
    RejeuBataille() : Rejeu(AllureImmediate) {}

    void SetUp() override {
        auto& e = m.Etat();
        auto& P = m.Parametres();
        e.Jeu->Definir_Regle(2, 0);  // no pathfinding
        const int32_t f0 = m.Fief(), f1 = m.Fief();
        Chateau(f0, 64, 400, 600);
        Chateau(f1, 1000, 400, 150);
        const int32_t joueur = m.PersoCree(kRaceHumaine, 100, 420, f0);
        const int32_t buveur = m.PersoCree(kRaceHumaine, 200, 420, f0);
        std::vector<int32_t> combattants;
        for (int32_t y : {300, 400, 500}) combattants.push_back(m.PersoCree(kRaceElfe, 300, y, f0));
        combattants.push_back(m.PersoCree(kRaceHumaine, 340, 440, f0));
        for (int32_t y : {350, 420, 490}) combattants.push_back(m.PersoCree(kRaceHumaine, 800, y, f1));
        e.Fiefs(f0).NombreCitoyens = 6;
        e.Fiefs(f1).NombreCitoyens = 3;
        for (int32_t c : combattants) {
            e.Persos(c).IA_Berserk(1);
            e.Persos(c).Actualiser_Bonus();
        }
        ClsJeuPerso& j = e.Persos(joueur);
        j.Vivant(false);
        j.DansSonChateau = true;
        j.VitesseResurrection = 10;
        ClsJeuPerso& b = e.Persos(buveur);
        b.Vivant(false);
        b.Objet_Inventaire_Charger(0, kElixirRejeu, P);
        ASSERT_EQ(e.Fiefs(f0).NombreMorts, 2);
        ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Depart"));
        Charger("Depart");
        ostra::Hasard::DefinirEtat(4242);
        ordres.emplace(55, [buveur](EtatJeu&) { ModCommandes::Commande_Objet_Equiper(buveur, 0, true); });
    }
};

TEST_P(RejeuBataille, SavedAndLoadedPartWayItEndsAsTheUnsavedGame) {
    const int64_t t = GetParam();
    auto& e = m.Etat();
    const uint32_t hasard = ostra::Hasard::Etat();
    // When the straight game meets each of its moments: the elixir, the castle's revival, the first
    // arrow, the fall of fief 1.
    std::map<std::string, int64_t> moments;
    const auto noter = [&](const std::string& quoi, bool vrai, int64_t k) {
        if (vrai && moments.count(quoi) == 0) moments[quoi] = k;
    };
    Jouer(0, N, [&](int64_t k) {
        noter("elixir", e.Persos(1).Vivant(), k);
        noter("chateau", e.Persos(0).Vivant(), k);
        bool fleche = false;
        for (const ClsJeuPerso& p : e.Persos) fleche = fleche || (p.Projectile && p.Vivant());
        noter("fleche", fleche, k);
        noter("chute", e.VictoiresJoueurs.at(0), k);
    });
    const std::vector<std::string> droit = Releve(e);
    EXPECT_EQ(moments["elixir"], 55);
    for (const char* quoi : {"chateau", "fleche", "chute"}) EXPECT_GT(moments[quoi], 0) << quoi;
    EXPECT_LT(moments["fleche"], 130);
    EXPECT_GT(moments["chateau"], 130);
    EXPECT_LT(moments["chateau"], 260);
    EXPECT_GT(moments["chute"], 260);
    EXPECT_LT(moments["chute"], 450);

    Charger("Depart");
    ostra::Hasard::DefinirEtat(hasard);
    Jouer(0, t);
    Sauver_Recharger("Milieu");
    Jouer(t, N);
    const std::vector<std::string> recharge = Releve(e);
    EXPECT_TRUE(droit == recharge) << "straight | loaded at " << t << ":\n" << Differences(droit, recharge);
    EXPECT_TRUE(dialogues->appels.empty());
}

// Arrows in the air: before the elixir; the player dead in its castle, its countdown running; revived,
// the enemy castle under attack; after the enemy fief's fall.
INSTANTIATE_TEST_SUITE_P(Moments, RejeuBataille, ::testing::Values(int64_t{50}, int64_t{130}, int64_t{260}, int64_t{450}));

}  // namespace

namespace {

// ---- A fighter saved while it strikes, standing where its walk brought it.

// An elf that walked up to a human of another fief strikes it standing (its walk over: no longer
// walking, its pace the full step its walk reached). A world file holds the step but not the pace:
// loaded, the fighter keeps its step, as a walker does, and does not start again from a standstill
// when it next moves (under the shipped acceleration, several ticks to get back to its step).
TEST_F(Rejeu, AFighterLoadedWhileItStrikesKeepsItsStep) {
    auto& e = m.Etat();
    const int32_t f0 = m.Fief(), f1 = m.Fief();
    Chateau(f0, 64, 400, 100000);
    Chateau(f1, 1000, 400, 100000);
    const int32_t a = m.PersoCree(kRaceElfe, 300, 420, f0);
    const int32_t b = m.PersoCree(kRaceHumaine, 300 + e.Persos(a).Largeur, 420, f1);
    e.Fiefs(f0).NombreCitoyens = e.Fiefs(f1).NombreCitoyens = 1;
    ClsJeuPerso& A = e.Persos(a);
    A.Attaquer_Perso(b);
    ASSERT_TRUE(A.EnCombat());
    A.EnDeplacement = false;
    // The pace its walk reached: the full step.
    A.Longueur_PasTemp = A.LongueurPasMax;
    A.Calculer_Longueur_Pas();
    const int32_t pas = A.Longueur_Pas, allure = A.Longueur_PasTemp;
    ASSERT_GT(allure, 0);
    ASSERT_EQ(allure, pas);
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Combat"));
    Charger("Combat");
    const ClsJeuPerso& L = e.Persos(a);
    ASSERT_TRUE(L.EnCombat());
    ASSERT_FALSE(L.EnDeplacement);
    EXPECT_EQ(L.Longueur_Pas, pas);
    EXPECT_EQ(L.Longueur_PasTemp, allure);
}

}  // namespace
