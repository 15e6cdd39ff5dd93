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

#include "FinsDePartieEssai.h"
#include "HeureMondeFixe.h"
#include "MondeTest.h"
#include "SimulationTest.h"
#include "ai/ModIA.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "base/Horloge.h"
#include "base/Valeurs.h"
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
#include "world/ClsJeuEffet.h"
#include "world/ModScenario.h"
#include "world/state/ClsJeuFief.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/ParametresPartie.h"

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

    ClsJeuBatiment& Chateau(int32_t f, int32_t x, int32_t y, int32_t vie) { return m.Chateau(f, x, y, vie); }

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
    // With IA, the AI tick and the fiefs' upkeep run too, as in the game. A scenario's script that
    // stops on an error fails the test: the game would go on without it.
    void Jouer(int64_t de, int64_t a, const std::function<void(int64_t)>& apres = {}) {
        auto& e = m.Etat();
        SimulationTest sim(e);
        sim.IA = sim.EntretienFiefs = IA;
        for (const auto& [t, ordre] : ordres)
            if (t > de && t <= a) sim.AuTick(t - de, ordre);
        for (int64_t t = de + 1; t <= a; ++t) {
            sim.Tick();
            ASSERT_FALSE(e.ScriptScenarioArrete) << "tick " << t << ": " << e.ErreurScriptScenario;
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
    bool IA = false;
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

// Every digit of a number; fewer where a comparison leaves the last ones out (Chiffres).
int Chiffres = 17;
std::string Nombre(double v) {
    char texte[40];
    std::snprintf(texte, sizeof texte, "%.*g", Chiffres, v);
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
// Without detail, the lines of every field and of the world file are left out (a fingerprint hashes
// those as they are).
std::vector<std::string> Releve(const EtatJeu& e, bool detail = true) {
    std::vector<std::string> l;
    l.reserve(static_cast<size_t>(e.Persos.Nombre()) * (std::size(ostra::champs_perso::kChamps) + 40) + 4096);
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
        const ClsJeuPerso& p = e.Persos(i);
        const std::string q = "perso " + std::to_string(i) + " ";
        for (const auto& c : ostra::champs_perso::kChamps) {
            if (Statistique(c.nom) || !detail) continue;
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
        // What the character's race gave it and no table field holds.
        std::string race = q + "BerserkPropre=" + std::to_string(p.IA_BerserkPropre()) + " VitesseEquipement=" +
                           std::to_string(p.BonusVitesseEquipement()) +
                           " GenerationArgent=" + Nombre(p.Definir_GenerationArgent()) + " Resistances=";
        for (int16_t r = 0; r < e.Parametres->NombreResistances; ++r)
            race += Nombre(p.Definir_ResistanceDepart(r)) + "/" + Nombre(p.Definir_Resistance(r)) + " ";
        race += "Generation=";
        for (int32_t r = 0; r < e.Parametres->NombreRessources; ++r) race += Nombre(p.Definir_GenerationRessource(r)) + " ";
        race += "CauseEffet=";
        for (int16_t k = 0; k < p.Definir_NombreAttaqueCauseEffet(); ++k) race += std::to_string(p.Definir_AttaqueCauseEffet(k)) + " ";
        l.push_back(race);
    }
    // The buildings and the effect slots beyond the world file's text.
    const auto batiment = [&l, &e](const char* quoi, int32_t i, const ClsJeuBatiment& b) {
        l.push_back(std::string(quoi) + " " + std::to_string(i) + " Tir=" + std::to_string(b.Tir) +
                    " Animation=" + std::to_string(b.Definir_NumeroAnimation(*e.Parametres)));
    };
    for (int32_t i = 0; i < e.Maisons.Nombre(); ++i) batiment("maison", i, e.Maisons(i));
    for (int32_t i = 0; i < e.Chateaux.Nombre(); ++i) batiment("chateau", i, e.Chateaux(i));
    const auto effet = [&l](const std::string& quoi, const ClsJeuEffet& x) {
        l.push_back(quoi + " Actif=" + std::to_string(x.Actif) + " Indice=" + std::to_string(x.Indice) + " Temps=" +
                    Nombre(x.Temps) + " Duree=" + Nombre(x.Duree) + " Etapes=" + std::to_string(x.NombreEtapes) +
                    " Position=" + std::to_string(x.PositionX) + "," + std::to_string(x.PositionY));
    };
    for (int32_t i = 0; i < e.EffetsPersos.Nombre(); ++i) effet("effet perso " + std::to_string(i), e.EffetsPersos(i));
    for (int32_t i = 0; i < e.EffetsMaisons.Nombre(); ++i) effet("effet maison " + std::to_string(i), e.EffetsMaisons(i));
    for (int32_t i = 1; i <= e.Effets.Count(); ++i) effet("effet " + std::to_string(i), e.Effets(i));
    for (int32_t f = 0; f < e.Fiefs.Nombre(); ++f) {
        const ClsJeuFief& fief = e.Fiefs(f);
        std::string marches;
        for (int32_t k = 1; k <= fief.Marches.Count(); ++k) marches += " " + std::to_string(fief.Marches(k));
        l.push_back("fief " + std::to_string(f) + " Indice=" + std::to_string(fief.IndiceFief()) + " Marches=" + marches + " Citoyens=" +
                    std::to_string(fief.NombreCitoyens) + " Morts=" + std::to_string(fief.NombreMorts));
    }
    for (size_t j = 0; j < e.VictoiresJoueurs.size(); ++j) l.push_back("victoire " + std::to_string(e.VictoiresJoueurs[j]));
    for (size_t j = 0; j < e.DefaitesJoueurs.size(); ++j) l.push_back("defaite " + std::to_string(e.DefaitesJoueurs[j]));
    l.push_back("hasard " + std::to_string(ostra::Hasard::Etat()));
    if (!detail) return l;
    const std::string texte = ModSAVMonde::Ecrire_Donnees_Monde();
    size_t debut = 0;
    for (int n = 1; debut < texte.size(); ++n) {
        const size_t fin = texte.find('\n', debut);
        std::string ligne = texte.substr(debut, fin - debut);
        if (Chiffres < 17 && ligne.find('.') != std::string::npos) {
            std::string sans = ligne;
            std::erase(sans, '\r');
            if (const auto v = ostra::ReelStrict(sans)) ligne = Nombre(*v);
        }
        l.push_back("fichier " + std::to_string(n) + ": " + ligne);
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

// ---- Worlds as the game builds them, never saved before: the straight game starts from the world built.

// A world the set-up screen's start builds, its orders of the first ticks, the ticks played, and the
// ticks it is saved at, on the way through the fights.
struct MondeConstruit {
    const char* nom;
    std::function<void(EtatJeu&, ParametresPartie&)> choisir;
    // What the world is given once built, before its first tick (the races of the battlefield).
    std::function<void(EtatJeu&)> apres;
    // The orders of some ticks, given through the command queue.
    std::vector<std::pair<int64_t, std::function<void(EtatJeu&)>>> ordres;
    int64_t ticks;
    std::vector<int64_t> sauvegardes;
    // The races at least that lose life in the fights of those ticks.
    size_t races;
};

void PrintTo(const MondeConstruit& c, std::ostream* os) { *os << c.nom; }

// Every character but the player's walks out of its castle toward the middle of the map.
void Sortir(EtatJeu& e) {
    const int32_t x = e.Monde->Largeur * e.Monde->LargeurCase / 2, y = e.Monde->Hauteur * e.Monde->HauteurCase / 2;
    for (const ClsJeuPerso& p : e.Persos)
        if (p.Vivant() && !p.Invocation() && p.Numero != e.NumeroPersoJoueur)
            ModCommandes::Commande_Aller_A(p.Numero, x + 8 * (p.Numero % 5), y + 8 * (p.Numero % 3));
}

// Every character of one team attacks the nearest character of another, as a player's click on it.
void Attaquer_Les_Plus_Proches(EtatJeu& e) {
    for (const ClsJeuPerso& p : e.Persos) {
        if (!p.Vivant() || p.Invocation() || p.Numero == e.NumeroPersoJoueur) continue;
        int32_t cible = -1;
        int64_t meilleure = INT64_MAX;
        for (const ClsJeuPerso& q : e.Persos) {
            if (!q.Vivant() || q.NumeroEquipe == p.NumeroEquipe) continue;
            const int64_t dx = q.PositionX - p.PositionX, dy = q.PositionY - p.PositionY;
            if (dx * dx + dy * dy < meilleure) {
                meilleure = dx * dx + dy * dy;
                cible = q.Numero;
            }
        }
        if (cible >= 0) ModCommandes::Commande_Attaquer_Perso(p.Numero, cible);
    }
}

class RejeuConstruit : public Rejeu, public ::testing::WithParamInterface<MondeConstruit> {
protected:
    RejeuConstruit() : Rejeu(AllureImmediate) {}

    // The set-up screen's Play, then what the engine does before the first tick: the AI made ready,
    // the end flags cleared, the scenario's script begun. Path search on.
    void Construire() { Construire(GetParam()); }
    void Construire(const MondeConstruit& monde) {
        auto& e = m.Etat();
        auto& c = e.ParametresPartie;
        c = ParametresPartie{};
        c.LargeurMonde = 64;
        c.HauteurMonde = 48;
        c.NombreRessourcesCarte = 8;
        monde.choisir(e, c);
        e.Jeu->Definir_Regle(2, 1);
        // The start mixes the clock into the generator: the same state before it, the same world.
        ostra::Hasard::DefinirEtat(2024);
        ModMain::Preparer_Partie();
        ASSERT_EQ(e.FinPartie, 0);
        ASSERT_NE(e.Jeu->Regle_Pathfinding(), 0) << "path search on";
        if (monde.apres) monde.apres(e);
        Demarrer();
        ModScenario::Executer_Script("Commencer");
        ASSERT_FALSE(e.ScriptScenarioArrete) << e.ErreurScriptScenario;
        ordres.clear();
        for (const auto& [t, ordre] : monde.ordres) ordres.emplace(t, ordre);
    }
    void Demarrer() {
        auto& e = m.Etat();
        ModIA::Initialiser_IA();
        e.VictoiresJoueurs.assign(1, false);
        e.DefaitesJoueurs.assign(1, false);
    }
    ~RejeuConstruit() override { ModScenario::Effacer_Script(); }

    // The engine's side of the end flags, which the game's rules and the scenario's script set.
    essai::FinsDePartie fins{m.Etat()};
};

// What a load starts anew, left out of the comparison of the world saved with the world loaded:
// - by rule, every character is steered by the AI but the local player's (the game's start);
// - the visual effects running in the world (a blow's spark, a death's smoke): drawn, not kept;
// - a character's step and its pace while it accelerates, which the file does not hold (a walker or
//   fighter is loaded at its full step, one at rest at none);
// - whether a character's target is still the one it aimed at: a target whose slot a new creature
//   or arrow took is no target in the game saved, and the file's index names the slot's new holder;
// - the last digit of a gauge (life, attack...), which the file holds as a share of its maximum;
// - a character's vitality, its life's share the tick works out at its own time: a load works it out
//   at once.
std::vector<std::string> SansCeQueLeChargementRefait(std::vector<std::string> l) {
    std::erase_if(l, [](const std::string& x) {
        if (x.find(" IA=") != std::string::npos || x.find(" CibleTenue=") != std::string::npos) return true;
        if (x.find(" Vitalite=") != std::string::npos) return true;
        if (x.find(" Longueur_Pas=") != std::string::npos || x.find(" Longueur_PasTemp=") != std::string::npos) return true;
        return x.starts_with("effet ") && !x.starts_with("effet perso ") && !x.starts_with("effet maison ");
    });
    return l;
}

// Saved at each of its ticks, through fights of every race, and loaded through the saved-games list,
// the world is the one saved, field by field. (Played on from the load with the same draws, the fights
// part from the straight game's within a few blows: the gauges' last digit, the pace of a fighter
// stopped to strike and the target a creature's slot holds, left out above, change who strikes first.)
TEST_P(RejeuConstruit, SavedAndLoadedItIsTheWorldSaved) {
    const MondeConstruit& cas = GetParam();
    auto& e = m.Etat();
    ASSERT_NO_FATAL_FAILURE(Construire());
    const uint32_t hasard = ostra::Hasard::Etat();
    // Which races fought: a character of the race lost life.
    std::map<int16_t, bool> combats;
    std::vector<double> vies;
    for (const ClsJeuPerso& p : e.Persos) vies.push_back(p.Vie);
    Jouer(0, cas.ticks, [&](int64_t) {
        for (const ClsJeuPerso& p : e.Persos) {
            const auto k = static_cast<size_t>(p.Numero);
            if (k < vies.size() && p.Vie < vies[k]) combats[p.Race] = true;
            if (k < vies.size()) vies[k] = p.Vie;
        }
    });
    std::string races;
    for (const auto& [r, oui] : combats) races += std::to_string(r) + " ";
    EXPECT_GE(combats.size(), cas.races) << "races hurt: " << races;

    for (const int64_t t : cas.sauvegardes) {
        SCOPED_TRACE("saved at tick " + std::to_string(t));
        ASSERT_NO_FATAL_FAILURE(Construire());
        ASSERT_EQ(ostra::Hasard::Etat(), hasard);
        Jouer(0, t);
        // The countdown of a scenario's script is not played after a load (no script runs there).
        const int16_t chrono = e.Jeu->Chrono;
        const std::string intitule = e.Jeu->IntituleChrono;
        e.Jeu->Chrono = 0;
        e.Jeu->IntituleChrono.clear();
        Chiffres = 15;
        const std::vector<std::string> sauve = Releve(e);
        e.Jeu->Chrono = chrono;
        e.Jeu->IntituleChrono = intitule;
        const uint32_t h = ostra::Hasard::Etat();
        ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Milieu"));
        Charger("Milieu");
        Demarrer();
        ostra::Hasard::DefinirEtat(h);
        const std::vector<std::string> charge = Releve(e);
        Chiffres = 17;
        const auto a = SansCeQueLeChargementRefait(sauve), b = SansCeQueLeChargementRefait(charge);
        EXPECT_TRUE(a == b) << "saved | loaded:\n" << Differences(a, b);
        EXPECT_EQ(e.Jeu->Chrono, 0);
        EXPECT_TRUE(e.Jeu->IntituleChrono.empty());
    }
    EXPECT_TRUE(dialogues->appels.empty());
}

const MondeConstruit kMondesConstruits[] = {
    {"generated world of the three monster peoples",
     [](EtatJeu& e, ParametresPartie& c) {
         c.ModePartie = "NouveauMonde";
         e.Partie->IndiceMode = 1;
         c.LargeurMonde = 36;
         c.HauteurMonde = 30;
         c.NombreFiefs = 3;
         c.EquipesFiefs = {1, 2, 3};
         c.PeuplesFiefs = {1, 2, 3};
         c.VillageoisFiefs = {4, 4, 4};
         c.TotalVillageois = 12;
     },
     {}, {{1, Sortir}, {40, Attaquer_Les_Plus_Proches}}, 500, {100, 200, 300}, 5},
    {"the necropolis scenario with its script",
     [](EtatJeu&, ParametresPartie& c) {
         c.ModePartie = "ChargerScenario";
         c.NomScenario = "Siege de la necropole";
     },
     {}, {{1, Attaquer_Les_Plus_Proches}}, 400, {100, 200, 300}, 4},
    {"battlefield of every race",
     [](EtatJeu& e, ParametresPartie& c) {
         c.ModePartie = "NouvelleBataille";
         e.Partie->IndiceMode = 2;
         c.SoldatsArmees = {8, 8};
         c.PeuplesArmees = {1, 3};
     },
     [](EtatJeu& e) {
         // Every race that walks, both armies mixed: humans, elves, dwarves, halflings, wolves, bears,
         // giant spiders, skeletons, zombies, spectres, goblins, orcs, trolls and a clay golem; the
         // bows and the spells throw the arrows and fireballs.
         const int16_t races[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 1, 6};
         ClsJeuParam& P = *e.Parametres;
         for (ClsJeuPerso& p : e.Persos) {
             if (p.Numero == e.NumeroPersoJoueur || p.Numero >= 16) continue;
             p.Changer_Race_Personnage(races[p.Numero], P);
             p.Gestion_Tous_Niveaux();
             p.Ajuster_Bonus();
             p.Actualiser_Bonus();
             p.Vie = p.Definir_MaxVie();
             p.Definir_Attaque(p.Definir_MaxAttaque());
             p.Definir_Defense(p.Definir_MaxDefense());
         }
     },
     {}, 400, {100, 200, 300}, 8},
};

INSTANTIATE_TEST_SUITE_P(Mondes, RejeuConstruit, ::testing::ValuesIn(kMondesConstruits));

// The world at one tick, by owner ("perso 3", "maison 0", "effet perso 2", "fief 1", "fichier"...): a
// fingerprint of what the Releve shows of the owner, in its order (every field of a character hashed
// as it is, the other lines as written), so that 300 ticks of two games can be kept and compared and
// the owners that parted named.
using Empreinte = std::vector<std::pair<std::string, size_t>>;
Empreinte Empreinte_Monde(const EtatJeu& e) {
    Empreinte h;
    const auto melanger = [](size_t& v, size_t x) { v = v * 1000003u ^ x; };
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
        const ClsJeuPerso& p = e.Persos(i);
        size_t v = 0;
        for (const auto& c : ostra::champs_perso::kChamps) {
            if (Statistique(c.nom)) continue;
            std::visit([&](auto ptr) { melanger(v, std::hash<std::decay_t<decltype(p.*ptr)>>{}(p.*ptr)); }, c.pointeur);
        }
        h.emplace_back("champs perso " + std::to_string(i), v);
    }
    for (const std::string& ligne : Releve(e, false)) {
        // A Releve gives each owner's lines together: a line of the owner before adds to its print.
        const bool meme = !h.empty() && ligne.size() > h.back().first.size() && ligne.starts_with(h.back().first) &&
                          ligne[h.back().first.size()] == ' ';
        if (!meme) {
            std::string proprietaire = ligne.substr(0, ligne.find('='));
            if (proprietaire.size() < ligne.size()) proprietaire.erase(proprietaire.rfind(' '));
            h.emplace_back(std::move(proprietaire), 0);
        }
        melanger(h.back().second, std::hash<std::string>{}(ligne));
    }
    h.emplace_back("fichier", std::hash<std::string>{}(ModSAVMonde::Ecrire_Donnees_Monde()));
    return h;
}

std::string Parties(const Empreinte& a, const Empreinte& b) {
    std::string d;
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i < a.size() && i < b.size() && a[i] == b[i]) continue;
        d += " " + (i < a.size() ? a[i].first : b[i].first);
    }
    return d;
}

// A world saved at tick 200 and loaded twice in one run of the program, first after the game that
// saved it, then after a game of another world, plays the same game from each load with the same
// draws, tick for tick for 300 ticks: what the AI and the rest of the game keep from one game to the
// next starts at each load as in a program just started.
TEST_P(RejeuConstruit, LoadedTwiceAfterOtherGamesItPlaysTheSameGame) {
    constexpr int64_t kSauvegarde = 200, kFin = 500;
    const MondeConstruit& cas = GetParam();
    const auto n = std::size(kMondesConstruits);
    const MondeConstruit* autre = &kMondesConstruits[0];
    for (size_t k = 0; k < n; ++k)
        if (std::string_view(kMondesConstruits[k].nom) == cas.nom) autre = &kMondesConstruits[(k + 1) % n];
    auto& e = m.Etat();
    IA = true;
    ASSERT_NO_FATAL_FAILURE(Construire());
    Jouer(0, kSauvegarde);
    const uint32_t hasard = ostra::Hasard::Etat();
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("DeuxFois"));

    std::vector<Empreinte> premier;
    for (int fois = 1; fois <= 2; ++fois) {
        SCOPED_TRACE("load " + std::to_string(fois));
        if (fois == 2) {
            ASSERT_NO_FATAL_FAILURE(Construire(*autre));
            Jouer(0, 150);
        }
        ordres.clear();
        // The same draws from before the load: the load draws too (each character's circling angle,
        // the AI's inventory slot), as every game's start does.
        ostra::Hasard::DefinirEtat(hasard);
        Charger("DeuxFois");
        e.VictoiresJoueurs.assign(1, false);
        e.DefaitesJoueurs.assign(1, false);
        int64_t parti = 0;
        std::string parties;
        Jouer(kSauvegarde, kFin, [&](int64_t t) {
            if (fois == 1) {
                premier.push_back(Empreinte_Monde(e));
            } else if (parti == 0) {
                const Empreinte& a = premier.at(static_cast<size_t>(t - kSauvegarde - 1));
                const Empreinte b = Empreinte_Monde(e);
                if (a != b) {
                    parti = t;
                    parties = Parties(a, b);
                }
            }
        });
        if (fois == 2) {
            EXPECT_EQ(parti, 0) << "the two loads part at tick " << parti << " in:" << parties;
        }
    }
    EXPECT_EQ(premier.size(), static_cast<size_t>(kFin - kSauvegarde));
    EXPECT_TRUE(dialogues->appels.empty());
}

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
