// The numbers of a world data file: a position the tick cannot work with (off the map by more than the
// reader's margin) is refused by line and field, a duration at the lowest 32-bit value plays and ends
// at its pass, and every line of every record set to the extremes of its type is refused or plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FauxProgramme.h"
#include "LiensMondeMemoire.h"
#include "LignesCRLF.h"
#include "MondeTest.h"
#include "SimulationTest.h"
#include "ai/ModIA.h"
#include "characters/ClsJeuPerso.h"
#include "characters/ModCapacitesSpe.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ApparencesPersos.h"
#include "saves/ModSAVMonde.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuTresors.h"

// A named namespace: the folder's tests are built as one unit.
namespace nombres_monde {

constexpr int16_t kLoup = 4;
constexpr int16_t kFleche = 13;
// Values written for the effect and the recharge delay of the first character, found again by them.
constexpr int32_t kDureeEffet = 4321;
constexpr int32_t kDureeRecharge = 8765;

struct ApparencesNombres : ostra::ApparencesPersos {
    std::string Tirer_Apparence_Au_Hasard(const std::string&, const ClsJeuParam&, bool) override { return "a.bmp"; }
    int16_t Charger_Hero(const std::string&, bool) override { return 0; }
    void Tirer_Apparence_Au_Hasard(ClsJeuPerso&, const ClsJeuParam&) override {}
    void Definir_Indices(ClsJeuPerso&) override {}
};

std::string Entier(int64_t v) { return v < 0 ? std::to_string(v) + " " : " " + std::to_string(v) + " "; }

// A world of 12 × 8 cells of 32 pixels with something in every record: two fiefs and their castles, a
// fighter under an effect and a recharge delay with an arrow in flight, its target with a wolf it
// summoned, a house, a deposit and a pile. Characters are named A, B, F (the arrow) and L (the wolf).
class MondeNombres : public ::testing::Test {
protected:
    MondeTest m{12, 8};
    EtatJeu& e = m.Etat();
    int a = -1, b = -1;
    int32_t fleche = -1, loup = -1;
    std::string sain;
    std::vector<std::string> l;

    void SetUp() override {
        ModSAVMonde::Definir_Liens(std::make_unique<LiensMondeMemoire>(int16_t{14}));
        e.AffApparences = std::make_unique<ApparencesNombres>();
        const int f = m.Fief(), g = m.Fief();
        a = m.PersoCree(0, 64, 64, f);
        b = m.PersoCree(0, 320, 64, g);
        m.Maison(a, 1, 96, 160);
        m.Gisement(0, 200, 200);
        auto t = std::make_unique<ClsJeuTresors>();
        t->Init(m.Parametres());
        t->X = 40;
        t->Y = 50;
        t->Ajouter_Objet(0, m.Parametres());
        e.Tresors.Add(std::move(t));
        int32_t proprietaire = -1;
        e.Persos(a).EffetTemp_Ajouter(0, kDureeEffet, kDureeEffet, proprietaire);
        e.Persos(a).EffetRecharge_Ajouter(0, kDureeRecharge);
        e.Persos(a).Attaquer_Perso(b);
        fleche = ModCapacitesSpe::Creer_Invocations(kFleche, 1, a, -1, true, 0, "");
        loup = ModCapacitesSpe::Creer_Invocations(kLoup, 1, b, -1, false, 0, "");
        ASSERT_EQ(e.Persos.Nombre(), 4);
        for (const auto& [i, nom] : {std::pair{a, "A"}, {b, "B"}, {fleche, "F"}, {loup, "L"}}) e.Persos(i).Nom = nom;
        sain = ModSAVMonde::Ecrire_Donnees_Monde();
        l = LignesCRLF(sain);
    }

    // The first line (from 0) of the record of the character named `nom` (its name is line 13).
    size_t Perso(const std::string& nom) const {
        for (size_t i = 12; i < l.size(); ++i)
            if (l[i] == nom) return i - 12;
        return 0;
    }
    // The first line at or after `debut` that holds v.
    size_t Ligne(size_t debut, int64_t v) const {
        for (size_t i = debut; i < l.size(); ++i)
            if (l[i] == Entier(v)) return i;
        return 0;
    }
    // The world's lines after the terrain grid: the records of the fiefs, castles, deposit, pile,
    // characters and houses.
    size_t DebutEnregistrements() const { return 11 + 2 * 13 * 9 + 4; }

    // Reads the file; a world taken plays `ticks` ticks with the AI and the fief upkeep, as a game on it
    // starts.
    bool LireEtJouer(const std::string& fichier, int ticks) {
        if (!ModSAVMonde::Lire_Donnees_Monde(fichier, "Nombres")) return false;
        for (ClsJeuPerso& p : e.Persos) p.IA = !p.Projectile;
        ClsJeuPerso::Compter_Soldats();
        ModIA::Initialiser_IA();
        SimulationTest sim(e);
        sim.IA = true;
        sim.EntretienFiefs = true;
        EXPECT_NO_THROW(sim.Executer(ticks));
        return true;
    }
};

// A position far off the map (the fuzz target's: the tick's sums overflowed, and the path search
// walked for minutes toward it) is refused with the game's message naming its line and field, for a
// character, a building, a deposit and a pile alike; the world in play stays as it was. A position
// within the margin off the map's edge plays.
TEST_F(MondeNombres, UnePositionHorsDeLaCarteEstRefuseeParLigneEtChamp) {
    const size_t pa = Perso("A"), pl = Perso("L");
    ASSERT_GT(pa, 0u);
    ASSERT_GT(pl, 0u);
    const size_t chateaux = DebutEnregistrements() + 2 * (10 + static_cast<size_t>(m.Parametres().NombreRessources));
    const size_t gisement = chateaux + 24;
    const size_t tresor = gisement + 7;
    // The houses' records end the file but for its version line: 15 lines, one per object the type
    // makes, the stock, one per inventory place, 4 lines.
    size_t maisons = 0;
    for (const ClsJeuBatiment& h : e.Maisons)
        maisons += 15 + static_cast<size_t>(std::max<int16_t>(m.Parametres().Batiment_NombreObjetsFabriques(h.TypeBatiment), 0)) +
                   1 + static_cast<size_t>(h.Definir_Nombre_Objet_Inventaire()) + 4;
    const size_t maison = l.size() - 1 - maisons;
    ASSERT_EQ(loup, 3);
    ASSERT_EQ(l[pa], Entier(64));
    ASSERT_EQ(l[gisement], Entier(200));
    ASSERT_EQ(l[tresor], Entier(40));
    ASSERT_EQ(l.back(), "; Ostravane - monde 2");
    ASSERT_GT(maison, pl);
    constexpr int64_t kMax = 2147483647;
    // The map is 13 × 9 cells as the file counts them, 416 × 288 pixels; the margin is 65,536 pixels.
    struct Cas {
        size_t ligne;
        int64_t valeur;
        const char* champ;  // "" when the world plays
    };
    const std::vector<Cas> cas = {
        {pa + 1, kMax, "Persos(0).PositionY"},
        {pa, kMax, "Persos(0).PositionX"},
        {pa, -65537, "Persos(0).PositionX"},
        {pa, 416 + 65537, "Persos(0).PositionX"},
        {pa, -65536, ""},
        {pa + 1, 288 + 65536, ""},
        {pa + 2, -2147483648LL, "Persos(0).CibleX"},
        {pa + 9, kMax, "Persos(0).DirectionX"},
        {pa + 10, 288 + 65537, "Persos(0).DirectionY"},
        {pl + 19, kMax, "Persos(3).ChefDecalageX"},
        {pl + 21, kMax, "Persos(3).ChefPositionX"},
        {chateaux + 1, kMax, "Chateaux(0).PositionX"},
        {gisement + 1, -2147483648LL, "Ressources(0).PositionY"},
        {tresor, kMax, "Tresors(1).X"},
        {maison + 3, kMax, "Maisons(0).PositionY"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE("ligne " + std::to_string(k.ligne + 1) + " = " + std::to_string(k.valeur));
        ASSERT_TRUE(ModSAVMonde::Lire_Donnees_Monde(sain, "Sain"));
        auto x = l;
        x[k.ligne] = Entier(k.valeur);
        auto& dialogues = NouveauxDialogues();
        const auto debut = std::chrono::steady_clock::now();
        const bool lu = LireEtJouer(JoindreCRLF(x), 12);
        EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(20));
        if (*k.champ == '\0') {
            EXPECT_TRUE(lu);
            continue;
        }
        EXPECT_FALSE(lu);
        ASSERT_EQ(dialogues.appels.size(), 1u);
        const std::string& texte = dialogues.appels[0].texte;
        EXPECT_EQ(texte, "Le fichier de monde Nombres est invalide\nligne " + std::to_string(k.ligne + 1) + " : " + k.champ);
        EXPECT_EQ(ModSAVMonde::Ecrire_Donnees_Monde(), sain);
    }
}

// An effect's or a recharge delay's duration at the lowest 32-bit value (the fuzz target's: the
// countdown overflowed) plays: it ends at the slow pass as any duration below -1 does, where the
// overflow made it last a million passes.
TEST_F(MondeNombres, UneDureeAuPlusBasFinitASonPassage) {
    const size_t pa = Perso("A");
    ASSERT_GT(pa, 0u);
    const size_t effet = Ligne(pa + 124, kDureeEffet), recharge = Ligne(pa + 124, kDureeRecharge);
    ASSERT_GT(effet, 0u);
    ASSERT_GT(recharge, 0u);
    ASSERT_EQ(l[effet + 1], Entier(kDureeEffet));  // its maximum
    for (const size_t ligne : {effet, recharge}) {
        SCOPED_TRACE("ligne " + std::to_string(ligne + 1));
        auto x = l;
        x[ligne] = Entier(-2147483648LL);
        ASSERT_TRUE(LireEtJouer(JoindreCRLF(x), 0));
        const ClsJeuPerso& p = e.Persos(a);
        ASSERT_EQ(p.Nombre_EffetsTemp(), 1);
        ASSERT_EQ(p.Nombre_EffetsRecharge(), 1);
        // The tenth tick runs the slow pass.
        SimulationTest sim(e);
        sim.Executer(10);
        EXPECT_EQ(p.Nombre_EffetsTemp(), ligne == effet ? 0 : 1);
        EXPECT_EQ(p.Nombre_EffetsRecharge(), ligne == recharge ? 0 : 1);
    }
}

// A fief's counts of citizens and dead are counts of the world's characters: a file giving one below 0
// or above the characters it holds plays with it brought back to that range (a dead count of 2147483647
// overflowed at the first death, and the fief stood for ever; an earlier version's world with -1 dead
// loaded and still does), and a death counts on from it.
TEST_F(MondeNombres, LesComptesDUnFiefSontCeuxDeSesPersonnages) {
    // The fief's record: team, people, name, epoch, change, countdown, citizens, dead.
    const size_t citoyens = DebutEnregistrements() + 6, morts = citoyens + 1;
    ASSERT_EQ(e.Persos.Nombre(), 4);
    ASSERT_EQ(l[DebutEnregistrements() + 2], e.Fiefs(0).Nom);
    struct Cas {
        size_t ligne;
        int64_t valeur;
        int32_t lu;  // the count the world plays with
    };
    const std::vector<Cas> cas = {
        {morts, 2147483647, 4}, {morts, 5, 4}, {morts, -1, 0},       {morts, 4, 4},
        {citoyens, 5, 4},       {citoyens, -2147483648LL, 0},         {citoyens, 4, 4}, {citoyens, 0, 0},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE("ligne " + std::to_string(k.ligne + 1) + " = " + std::to_string(k.valeur));
        ASSERT_TRUE(ModSAVMonde::Lire_Donnees_Monde(sain, "Sain"));
        auto x = l;
        x[k.ligne] = Entier(k.valeur);
        auto& dialogues = NouveauxDialogues();
        ASSERT_TRUE(ModSAVMonde::Lire_Donnees_Monde(JoindreCRLF(x), "Nombres"));
        EXPECT_TRUE(dialogues.appels.empty());
        EXPECT_EQ(k.ligne == morts ? e.Fiefs(0).NombreMorts : e.Fiefs(0).NombreCitoyens, k.lu);
        const int32_t avant = e.Fiefs(0).NombreMorts;
        e.Persos(a).Vivant(false);
        EXPECT_EQ(e.Fiefs(0).NombreMorts, avant + 1);
    }
}

// Every line of every record (fiefs, castles, deposit, pile, characters with their effects, houses)
// set in turn to the extremes of a 32-bit integer and to reals far beyond any amount: each world is
// refused or plays a dozen ticks, the AI and the fief upkeep on, within a few seconds (a sanitizer
// build also sees that no sum overflows).
TEST_F(MondeNombres, ChaqueNombreExtremeEstRefuseOuJoue) {
    int lus = 0, refuses = 0;
    for (size_t i = DebutEnregistrements(); i < l.size(); ++i) {
        for (const char* v : {" 2147483647 ", "-2147483648 ", " 1e300 ", "-1e300 "}) {
            if (l[i] == v) continue;
            SCOPED_TRACE("ligne " + std::to_string(i + 1) + " = [" + v + "], était [" + l[i] + "]");
            auto x = l;
            x[i] = v;
            NouveauxDialogues();
            const auto debut = std::chrono::steady_clock::now();
            if (LireEtJouer(JoindreCRLF(x), 12)) ++lus;
            else ++refuses;
            ASSERT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(5));
        }
    }
    EXPECT_GT(lus, 0);
    EXPECT_GT(refuses, 0);
}

}  // namespace nombres_monde
