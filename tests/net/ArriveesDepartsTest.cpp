// A player leaving a running game and coming back, over the loopback through the server's receiver and
// the client's own join: its character waits in the world with what it holds and the same name takes
// it back, so that no round of leaving and joining makes goods; and what each join and leave sets of
// the character (its player, fief, team, leader, squad, castle) names what is true afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BiensMonde.h"
#include "MondeReseauRecharge.h"
#include "PartieBoucle.h"
#include "ReleveBiens.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "config/ModMain.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/ParametresPartie.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSavPerso.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "net/ClsComMessages.h"
#include "net/ClsComReseau.h"
#include "net/ModPartieReseau.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuTresors.h"

namespace {

class ArriveesDeparts : public testing::Test {
public:
    PartieBoucle partie{32, 24};
    EtatJeu& S = partie.monde.Etat();
    int32_t f0 = 0, f1 = 0;

    void SetUp() override {
        MondeTest& m = partie.monde;
        f0 = m.Fief(0);
        f1 = m.Fief(0);
        S.Chateaux(f0).PositionX = 64;
        S.Chateaux(f0).PositionY = 64;
        S.Chateaux(f1).PositionX = 640;
        S.Chateaux(f1).PositionY = 400;
        for (int32_t f : {f0, f1}) {
            S.Chateaux(f).MaxVie = 800;
            S.Chateaux(f).Definir_Vie(800);
        }
        // The server player's character and two villagers.
        m.Perso(0, 300, 200, f0);
        S.NumeroPersoJoueur = 0;
        S.Persos(0).Joueur = S.Reseau->PlayerID;
        m.Perso(0, 340, 220, f1);
        m.Perso(0, 380, 240, f1);
        // A new world of the first preset ("Modestes"): 300 coins and 10 of each building resource.
        S.Partie->IndiceMode = 1;
        S.Partie->RessourcesDeDepart = 0;
    }

    // A new peer joins as `nom`, its character told to be of fief `fief`; returns the server's index
    // of its character.
    PartieBoucle::Pair& Joindre(const std::string& nom, int32_t fief) {
        PartieBoucle::Pair& c = partie.NouveauClient(nom);
        partie.Avec(c, [&] { c.Etat().Persos(c.Etat().NumeroPersoJoueur).NumeroFief = fief; });
        EXPECT_TRUE(partie.Rejoindre(c));
        partie.Tick();
        return c;
    }
    // The peer leaves the game as its engine does when its game ends (1/14); the server reads it.
    void Partir(PartieBoucle::Pair& c) {
        partie.Avec(c, [] { ModPartieReseau::Quitter_Partie(); });
        c.enJeu = false;
        partie.Avec(partie.Serveur(), [this] { S.Reseau->Message_Lire(false); });
        partie.Tick();
    }
    int32_t Indice(PartieBoucle::Pair& c) { return c.Etat().NumerosPersosJoueurs.at(0); }
    // A confrontation, whose castles stand nowhere, as the server's start leaves them: their people's
    // size (160 × 160 here, the entrance 80 below the centre), no place, none standing.
    void Confrontation() {
        S.Jeu->Confrontation = true;
        for (int32_t f : {f0, f1}) {
            ClsJeuBatiment& k = S.Chateaux(f);
            k.PositionX = k.PositionY = 0;
            k.Largeur = k.Hauteur = 160;
            k.EntreePositionX = 0;
            k.EntreePositionY = 80;
            k.Definir_Vie(0);
        }
    }
    // The peers that joined, by name (the last of each).
    std::map<std::string, PartieBoucle::Pair*> clients_;
    // Each fief counts its citizens now (every character of it that is no summoned creature) and its
    // dead among them.
    void VerifierCitoyens() {
        for (int32_t f = 0; f < S.Fiefs.Nombre(); ++f) {
            int32_t citoyens = 0, morts = 0;
            for (const auto& p : S.Persos) {
                if (p.Invocation() || p.NumeroFief != f) continue;
                ++citoyens;
                morts += !p.Vivant();
            }
            EXPECT_EQ(S.Fiefs(f).NombreCitoyens, citoyens) << "fief " << f;
            EXPECT_EQ(S.Fiefs(f).NombreMorts, morts) << "fief " << f;
        }
    }
};

// Three leaves and joins of one player leave the world's goods as one join does: no second start
// (the preset's 300 coins and 10 wood and stone, the human's club, 5 wood and 10 food), and what the
// character held waits with it rather than in a pile anyone may take.
TEST_F(ArriveesDeparts, LeavingAndJoiningAgainMakesNoGoods) {
    PartieBoucle::Pair* anne = &Joindre("Anne", f0);
    const int32_t k = Indice(*anne);
    ASSERT_EQ(S.Persos(k).Nom, "Anne");
    ASSERT_DOUBLE_EQ(S.Persos(k).Definir_Argent(), 300);  // the preset's start, once
    // What she made of it meanwhile.
    S.Persos(k).Definir_Argent(275);
    S.Persos(k).Definir_ressources(0, 3);
    const essai::ReleveBiens une = essai::Relever_Biens(S);
    const BiensMonde biensUne = BiensMonde::Compter(S);
    const int32_t persos = S.Persos.Nombre();
    const int32_t tas = S.Tresors.Count();

    for (int tour = 0; tour < 3; ++tour) {
        SCOPED_TRACE("round " + std::to_string(tour + 1));
        Partir(*anne);
        // Waiting, nobody's, with all it holds.
        EXPECT_EQ(S.Persos(k).Joueur, 0);
        EXPECT_TRUE(S.Persos(k).Vivant());
        EXPECT_EQ(S.ComMessages->PersosGardes().count(k), 1u);
        EXPECT_TRUE(essai::Relever_Biens(S) == une) << une.Difference(essai::Relever_Biens(S));
        anne = &Joindre("Anne", f0);
        EXPECT_EQ(Indice(*anne), k);
        EXPECT_EQ(S.Persos(k).Joueur, anne->Id());
    }
    const essai::ReleveBiens quatre = essai::Relever_Biens(S);
    EXPECT_TRUE(quatre == une) << une.Difference(quatre);
    const BiensMonde biensQuatre = BiensMonde::Compter(S);
    EXPECT_DOUBLE_EQ(biensQuatre.argent, biensUne.argent);
    EXPECT_EQ(biensQuatre.ressources, biensUne.ressources);
    EXPECT_EQ(biensQuatre.objets, biensUne.objets);
    EXPECT_EQ(S.Persos.Nombre(), persos);
    EXPECT_EQ(S.Tresors.Count(), tas);

    // The client's side: its own character as the server holds it.
    partie.Tick();
    partie.Avec(*anne, [] { ModPartieReseau::Echanges_Tick(); });
    partie.Avec(partie.Serveur(), [] { ModPartieReseau::Echanges_Tick(); });
    partie.Avec(*anne, [] { ModPartieReseau::Echanges_Tick(); });
    const ClsJeuPerso& vue = anne->Etat().Persos(k);
    EXPECT_EQ(vue.Nom, "Anne");
    EXPECT_DOUBLE_EQ(vue.Definir_Argent(), 275);
    EXPECT_DOUBLE_EQ(vue.Definir_ressources(0), 3);

    // Another name is another character, with a start of its own.
    PartieBoucle::Pair& bruno = Joindre("Bruno", f0);
    EXPECT_EQ(Indice(bruno), persos);
    EXPECT_DOUBLE_EQ(S.Persos(persos).Definir_Argent(), 300);
}

// A network game saved with a client's character in it and loaded again on the server: the same name
// joining takes back the character it held, with what it held and where, as after a leave, and not a
// second start beside the goods it left (a loaded world gives a local player its own slot back too).
TEST_F(ArriveesDeparts, ASavedWorldGivesAJoiningPlayerBackTheCharacterItHeld) {
    ModSAVMonde::Definir_Liens(std::make_unique<ModSAVMonde::LiensMonde>());
    ModSAVMonde::Charger_Parametres();
    PartieBoucle::Pair* anne = &Joindre("Anne", f0);
    const int32_t k = Indice(*anne);
    ASSERT_EQ(S.Persos(k).Nom, "Anne");
    S.Persos(k).Definir_Argent(275);
    S.Persos(k).Definir_ressources(0, 3);
    const int32_t x = S.Persos(k).PositionX;
    const essai::ReleveBiens avant = essai::Relever_Biens(S);
    const int32_t persos = S.Persos.Nombre();
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Reseau"));
    // The game ends, its player with it; the server's player loads the saved world.
    Partir(*anne);
    ASSERT_NO_FATAL_FAILURE(essai::Charger_Monde_Reseau(S));
    ASSERT_EQ(S.Persos.Nombre(), persos);
    // Anne waits for her player: nobody's, steered by nobody, kept.
    EXPECT_EQ(S.Persos(k).Nom, "Anne");
    EXPECT_EQ(S.Persos(k).Joueur, 0);
    EXPECT_FALSE(S.Persos(k).IA);
    EXPECT_EQ(S.ComMessages->PersosGardes(), std::set<int32_t>{k});
    EXPECT_TRUE(essai::Relever_Biens(S) == avant) << avant.Difference(essai::Relever_Biens(S));

    anne = &Joindre("Anne", f0);
    EXPECT_EQ(Indice(*anne), k);
    EXPECT_EQ(S.Persos(k).Joueur, anne->Id());
    EXPECT_EQ(S.Persos(k).PositionX, x);
    EXPECT_EQ(S.Persos.Nombre(), persos);
    EXPECT_TRUE(essai::Relever_Biens(S) == avant) << avant.Difference(essai::Relever_Biens(S));
    EXPECT_DOUBLE_EQ(S.Persos(k).Definir_Argent(), 275);
    EXPECT_DOUBLE_EQ(S.Persos(k).Definir_ressources(0), 3);

    // Saved again while she plays and loaded once more: still hers to take back.
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Reseau"));
    Partir(*anne);
    ModMain::Preparer_Partie();
    ASSERT_EQ(S.FinPartie, 0);
    EXPECT_EQ(S.ComMessages->PersosGardes(), std::set<int32_t>{k});
}

// A confrontation's castles stand nowhere (the server's start gives them their people's size and no
// place: all in the map's corner, none standing). A client joining starts at the place the server drew
// for it on the map when it made the character, as the server's own player starts at a drawn place; not
// inside its castle in the corner, where its castle's entrance (its file's fief 0: a castle of 160 × 160
// at (0, 0), entrance 80 below its centre) put it at (64, 136).
TEST_F(ArriveesDeparts, AConfrontationsJoiningPlayerStartsWhereTheServerDrewIt) {
    Confrontation();
    const int32_t n = S.Persos.Nombre();
    // The place the server drew: read as soon as it made the character, before the client told it.
    std::optional<std::pair<int32_t, int32_t>> tiree;
    partie.pendantRejoindre = [&] {
        partie.Avec(partie.Serveur(), [&] {
            S.Reseau->Message_Lire(false);
            S.ComMessages->Poursuivre_Transferts();
            if (!tiree && S.Persos.Nombre() > n) tiree = std::pair{S.Persos(n).PositionX, S.Persos(n).PositionY};
        });
    };
    PartieBoucle::Pair& anne = Joindre("Anne", f0);
    partie.pendantRejoindre = nullptr;
    ASSERT_EQ(Indice(anne), n);
    ASSERT_TRUE(tiree.has_value());
    const ClsJeuPerso& p = S.Persos(n);
    EXPECT_EQ(p.PositionX, tiree->first);
    EXPECT_EQ(p.PositionY, tiree->second);
    EXPECT_FALSE(p.DansSonChateau);
    EXPECT_TRUE(p.Visible());
    // On the map of 32 × 24 cells of 32 pixels.
    EXPECT_GE(p.PositionX, 0);
    EXPECT_LE(p.PositionX, 32 * 32 - p.Largeur);
    EXPECT_GE(p.PositionY, 0);
    EXPECT_LE(p.PositionY, 24 * 32 - p.Hauteur);
    partie.Avec(anne, [&] {
        EXPECT_EQ(anne.Etat().Persos(n).PositionX, tiree->first);
        EXPECT_EQ(anne.Etat().Persos(n).PositionY, tiree->second);
    });
}

// In a confrontation each joining player plays the fief the server made for it (a fief of its own, at
// the last epoch, its castle standing nowhere), whatever fief its file names: the file's fief (the first,
// the server player's own) took its place, and the fief made for it was left with nobody. Two players
// join, their files naming the first and the second fief: fiefs 2 and 3 are made, one for each, each
// counting its player as its citizen, and each player is of its fief's team (a new fief's: 0, never set)
// on the server and on its client's copy. The first then leaves and joins again, its file naming the
// second fief: it takes its character back in its own fief, and no fief is made for a return.
TEST_F(ArriveesDeparts, EachConfrontationPlayerPlaysTheFiefMadeForIt) {
    Confrontation();
    ASSERT_EQ(S.Fiefs.Nombre(), 2);
    const int16_t derniereEpoque = static_cast<int16_t>(S.Parametres->NombreEpoques - 1);
    struct Attendu {
        const char* nom;
        int32_t fiefDit, fief;
    };
    const Attendu attendus[] = {{"Anne", f0, 2}, {"Bruno", f1, 3}, {"Anne", f1, 2}};
    std::map<std::string, int32_t> indices;
    for (size_t i = 0; i < std::size(attendus); ++i) {
        const Attendu& a = attendus[i];
        SCOPED_TRACE(std::string(a.nom) + " joining, join " + std::to_string(i + 1));
        if (i == 2) Partir(*clients_.at("Anne"));
        PartieBoucle::Pair& c = Joindre(a.nom, a.fiefDit);
        clients_[a.nom] = &c;
        const int32_t k = Indice(c);
        if (indices.count(a.nom) != 0) {
            EXPECT_EQ(k, indices.at(a.nom));
        }
        indices[a.nom] = k;
        EXPECT_EQ(S.Fiefs.Nombre(), 4 - (i == 0 ? 1 : 0));
        const ClsJeuPerso& p = S.Persos(k);
        EXPECT_EQ(p.Joueur, c.Id());
        EXPECT_EQ(p.NumeroFief, a.fief);
        EXPECT_EQ(p.NumeroEquipe, 0);
        EXPECT_EQ(p.IndiceChateau, a.fief);
        EXPECT_FALSE(p.DansSonChateau);
        EXPECT_EQ(S.Fiefs(a.fief).Epoque, derniereEpoque);
        EXPECT_EQ(S.Fiefs(a.fief).NombreCitoyens, 1);
        // The server player's fief holds it alone; the second fief its two villagers.
        EXPECT_EQ(S.Fiefs(f0).NombreCitoyens, 1);
        EXPECT_EQ(S.Fiefs(f1).NombreCitoyens, 2);
        VerifierCitoyens();
        partie.Tick();
        partie.Avec(c, [&] {
            const EtatJeu& e = c.Etat();
            ASSERT_TRUE(e.Persos.Contient(k));
            EXPECT_EQ(e.Persos(k).NumeroFief, a.fief);
            EXPECT_EQ(e.Persos(k).NumeroEquipe, 0);
            ASSERT_TRUE(e.Fiefs.Contient(a.fief));
            EXPECT_EQ(e.Fiefs(a.fief).NombreCitoyens, 1);
            EXPECT_EQ(e.Fiefs(a.fief).Epoque, derniereEpoque);
        });
    }
}

// A client whose file names a fief the world does not have (a team of a world of more fiefs, or -1 as a
// file edited by hand may hold): the server drops that record of the join and logs it, and the
// character plays the fief the server made it in, the first, at its castle's entrance (a castle of
// 160 × 160 at (64, 64), its entrance 80 below its centre: (64 + 80 − 16, 64 + 80 − 24 + 80) for a
// character of 32 × 48), of that fief's team, on the server and on its client's copy. Its join ends:
// the fief it told was the character's until the join's last record refused "aucun fief 2", the join
// never ended, and the client gave up after its wait.
TEST_F(ArriveesDeparts, AJoiningCharacterWhoseFileNamesNoFiefOfTheWorldPlaysTheFirst) {
    ClsJeuBatiment& k0 = S.Chateaux(f0);
    k0.Largeur = k0.Hauteur = 160;
    k0.EntreePositionX = 0;
    k0.EntreePositionY = 80;
    const struct {
        const char* nom;
        int32_t fiefDit;
    } cas[] = {{"Anne", 2}, {"Bruno", -1}, {"Chloe", 2147483647}};
    for (const auto& t : cas) {
        SCOPED_TRACE(t.nom);
        const int32_t refuses = S.ComMessages->Refuses();
        PartieBoucle::Pair& c = Joindre(t.nom, t.fiefDit);
        EXPECT_EQ(S.ComMessages->Refuses(), refuses + 1);
        const int32_t k = Indice(c);
        const ClsJeuPerso& p = S.Persos(k);
        EXPECT_EQ(p.Joueur, c.Id());
        EXPECT_EQ(p.NumeroFief, f0);
        EXPECT_EQ(p.NumeroEquipe, 1);
        EXPECT_TRUE(p.DansSonChateau);
        EXPECT_EQ(p.PositionX, 128);
        EXPECT_EQ(p.PositionY, 200);
        VerifierCitoyens();
        partie.Avec(c, [&] {
            const EtatJeu& e = c.Etat();
            EXPECT_EQ(e.FinPartie, 0);
            ASSERT_TRUE(e.Persos.Contient(k));
            EXPECT_EQ(e.Persos(k).NumeroFief, f0);
            EXPECT_EQ(e.Persos(k).NumeroEquipe, 1);
            EXPECT_EQ(e.Persos(k).PositionX, 128);
            EXPECT_EQ(e.Persos(k).PositionY, 200);
        });
    }
}

// A player whose program ended without saving its character (a crash) joins again with its file as it
// was before that session: what the character learnt in the world meanwhile stays, each count keeping
// whichever of the world's and the file's is further on (the file ahead in attack: a session elsewhere).
TEST_F(ArriveesDeparts, ACharacterTakenBackKeepsWhatItLearntInTheWorldBeyondItsFile) {
    PartieBoucle::Pair& premier = Joindre("Anne", f0);
    const int32_t k = Indice(premier);
    ClsJeuPerso& anne = S.Persos(k);
    ASSERT_GT(anne.Nombre_CompetencesSpeciales(), 0);
    ASSERT_GT(anne.Nombre_de_lignes_du_bestiaire(), 0);
    // What the session taught her in the world.
    anne.ExpVie = 40;
    anne.ExpAttaque = 5;
    anne.Definir_ExpSpeciales(0, 12);
    anne.Definir_Bestiaire(0, 3);
    Partir(premier);
    ASSERT_EQ(S.ComMessages->PersosGardes().count(k), 1u);

    // Her file never had that session: nothing learnt but 30 of attack from elsewhere.
    PartieBoucle::Pair& retour = partie.NouveauClient("Anne");
    partie.Avec(retour, [&] {
        ClsJeuPerso& fichier = retour.Etat().Persos(retour.Etat().NumeroPersoJoueur);
        fichier.NumeroFief = f0;
        fichier.ExpAttaque = 30;
    });
    ASSERT_TRUE(partie.Rejoindre(retour));
    partie.Tick();
    ASSERT_EQ(Indice(retour), k);
    const struct {
        const char* quoi;
        double lu, attendu;
    } lignes[] = {
        {"life experience (the world's)", S.Persos(k).ExpVie, 40},
        {"attack experience (the file's)", S.Persos(k).ExpAttaque, 30},
        {"first special skill (the world's)", S.Persos(k).Definir_ExpSpeciales(0), 12},
        {"first bestiary line (the world's)", static_cast<double>(S.Persos(k).Definir_Bestiaire(0)), 3},
    };
    for (const auto& l : lignes) EXPECT_EQ(l.lu, l.attendu) << l.quoi;
}

// A player that leaves while its character is still on its way (before its last message) never played
// it: the character goes as the server made it, and nothing it was given stays behind.
TEST_F(ArriveesDeparts, ACharacterLeftOnItsWayLeavesNothingBehind) {
    PartieBoucle::Pair& a = partie.NouveauClient("Anne");
    const BiensMonde avant = BiensMonde::Compter(S);
    const int32_t tas = S.Tresors.Count();
    for (int tour = 0; tour < 3; ++tour) {
        partie.Avec(a, [&] { a.Etat().ComMessages->Infos_Perso_IndiceNouveau("Anne", a.Id()); });
        partie.Avec(partie.Serveur(), [this] { S.Reseau->Message_Lire(false); });
        ASSERT_EQ(S.ComMessages->JoinsEnCours().count(a.Id()), 1u);
        const int32_t k = S.ComMessages->JoinsEnCours().at(a.Id());
        partie.Avec(a, [&] { a.Etat().ComMessages->Infos_Perso_IndiceSupprimer(a.Id()); });
        partie.Avec(partie.Serveur(), [this] { S.Reseau->Message_Lire(false); });
        EXPECT_EQ(S.Persos(k).Joueur, 0);
        EXPECT_FALSE(S.Persos(k).Vivant());
        EXPECT_TRUE(S.Persos(k).Invocation());
        EXPECT_EQ(S.ComMessages->PersosGardes().count(k), 0u);
        VerifierCitoyens();
    }
    const BiensMonde apres = BiensMonde::Compter(S);
    EXPECT_EQ(S.Tresors.Count(), tas);
    EXPECT_DOUBLE_EQ(apres.argent, avant.argent);
    EXPECT_EQ(apres.ressources, avant.ressources);
    EXPECT_EQ(apres.objets, avant.objets);
}

// A player that leaves while taking its character back leaves it waiting again, as it was.
TEST_F(ArriveesDeparts, ACharacterLeftWhileTakenBackWaitsAgainAsItWas) {
    PartieBoucle::Pair& premier = Joindre("Anne", f0);
    const int32_t k = Indice(premier);
    Partir(premier);
    const essai::ReleveBiens avant = essai::Relever_Biens(S);
    PartieBoucle::Pair& a = partie.NouveauClient("Anne");
    partie.Avec(a, [&] { a.Etat().ComMessages->Infos_Perso_IndiceNouveau("Anne", a.Id()); });
    partie.Avec(partie.Serveur(), [this] { S.Reseau->Message_Lire(false); });
    ASSERT_EQ(S.ComMessages->JoinsEnCours().at(a.Id()), k);
    EXPECT_EQ(S.Persos(k).Joueur, a.Id());
    partie.Avec(a, [&] { a.Etat().ComMessages->Infos_Perso_IndiceSupprimer(a.Id()); });
    partie.Avec(partie.Serveur(), [this] { S.Reseau->Message_Lire(false); });
    EXPECT_EQ(S.Persos(k).Joueur, 0);
    EXPECT_TRUE(S.Persos(k).Vivant());
    EXPECT_EQ(S.ComMessages->PersosGardes().count(k), 1u);
    const essai::ReleveBiens apres = essai::Relever_Biens(S);
    EXPECT_TRUE(apres == avant) << avant.Difference(apres);
    VerifierCitoyens();
}

// What each join and leave sets of the character, row by row, read afterwards against what is true:
// the slot's player, the character's fief and team, its leader and its squad's count, the castle it
// stands in, its soldiers' leader, and its fief's counts of citizens and dead.
TEST_F(ArriveesDeparts, AJoinAndALeaveSetEveryIndexAndCountTheyChange) {
    PartieBoucle::Pair* anne = nullptr;
    int32_t k = -1;
    struct Attendu {
        bool joueur;  // held by the peer now (else nobody's)
        int32_t fief;
        int16_t equipe;
        bool dansSonChateau;
    };
    struct Ligne {
        const char* quoi;
        std::function<void()> faire;
        Attendu attendu;
    };
    const std::vector<Ligne> lignes = {
        {"a new join, its file's fief the second one",
         [&] {
             anne = &Joindre("Anne", f1);
             k = Indice(*anne);
         },
         {true, f1, 2, true}},
        {"the character summons a soldier and walks out of its castle",
         [&] {
             const int32_t soldat = partie.monde.Perso(0, 520, 300, f1);
             S.Persos(soldat).NumeroChef = k;
             ClsJeuPerso& c = S.Persos(k);
             c.NombreSoldats = 1;
             c.DansSonChateau = false;
             c.PositionX = 500;
             c.PositionY = 300;
         },
         {true, f1, 2, false}},
        {"it takes a team of its own, as the action bar's attack on its allies gives it",
         [&] { S.Persos(k).NumeroEquipe = 9; },
         {true, f1, 9, false}},
        {"a leave", [&] { Partir(*anne); }, {false, f1, 9, false}},
        {"the same name joins again, its file telling the first fief",
         [&] { anne = &Joindre("Anne", f0); },
         {true, f1, 9, false}},
        {"a second leave", [&] { Partir(*anne); }, {false, f1, 9, false}},
        {"a third join", [&] { anne = &Joindre("Anne", f0); }, {true, f1, 9, false}},
    };
    for (const auto& l : lignes) {
        SCOPED_TRACE(l.quoi);
        l.faire();
        ASSERT_TRUE(S.Persos.Contient(k));
        const ClsJeuPerso& c = S.Persos(k);
        EXPECT_EQ(c.Joueur, l.attendu.joueur ? anne->Id() : 0);
        EXPECT_TRUE(c.Vivant());
        EXPECT_FALSE(c.Invocation());
        EXPECT_EQ(c.NumeroFief, l.attendu.fief);
        // Its team is its fief's when it first came, then what it made of it: a return is no new start.
        EXPECT_EQ(c.NumeroEquipe, l.attendu.equipe);
        EXPECT_EQ(c.NumeroChef, -1);
        EXPECT_EQ(c.DansSonChateau, l.attendu.dansSonChateau);
        if (c.DansSonChateau) {
            EXPECT_EQ(c.IndiceChateau, c.NumeroFief);
            EXPECT_EQ(c.DirectionX, c.PositionX);
            EXPECT_EQ(c.DirectionY, c.PositionY);
        }
        // The squad: its soldier still follows it, and its count is that soldier.
        int32_t suivants = 0;
        for (const auto& p : S.Persos)
            if (p.NumeroChef == k && p.Vivant()) ++suivants;
        EXPECT_EQ(c.NombreSoldats, suivants);
        // Its fief's counts.
        VerifierCitoyens();
        // The slot's player: the peer's character is the one the server holds for it.
        if (l.attendu.joueur) {
            EXPECT_EQ(Indice(*anne), k);
            int32_t siens = 0;
            for (const auto& p : S.Persos) siens += p.Joueur == anne->Id();
            EXPECT_EQ(siens, 1);
        }
    }
}

}  // namespace

namespace {

// What a character is made of, as the same file should give it whichever way it comes into a game.
struct Portrait {
    std::vector<std::string> lignes;
    template <class T>
    void operator()(const std::string& nom, const T& v) {
        std::ostringstream o;
        o << nom << " " << v;
        lignes.push_back(o.str());
    }
    static Portrait De(const ClsJeuPerso& c, const ClsJeuParam& p) {
        Portrait r;
        r("Nom", c.Nom);
        r("Race", c.Race);
        r("Feminin", c.Feminin);
        r("NumeroFief", c.NumeroFief);
        r("NumeroEquipe", c.NumeroEquipe);
        r("NumeroChef", c.NumeroChef);
        for (int16_t o = 0; o < p.NombreObjets; ++o)
            if (c.Objet_NombreType(o) > 0) r("Objet(" + std::to_string(o) + ")", c.Objet_NombreType(o));
        for (int32_t k = 0; k < p.NombreRessources; ++k) r("ressources(" + std::to_string(k) + ")", c.Definir_ressources(k));
        r("Argent", c.Definir_Argent());
        std::multiset<std::string> effets;
        for (int16_t k = 1; k <= c.Nombre_EffetsTemp(); ++k)
            effets.insert(std::to_string(c.Definir_EffetTemp_Numero(k)) + "/" + std::to_string(c.Definir_EffetTemp_DureeMax(k)));
        for (const auto& x : effets) r("Effet", x);
        r("MaxVie", c.Definir_MaxVie());
        r("MaxEnergie", c.Definir_MaxEnergie());
        r("MaxMagie", c.Definir_MaxMagie());
        r("MaxMoral", c.Definir_MaxMoral());
        r("MaxAttaque", c.Definir_MaxAttaque());
        r("MaxDefense", c.Definir_MaxDefense());
        r("Attitude", c.Attitude);
        r("Formation", c.Formation);
        r("Bestiaire", c.Definir_Bestiaire_Total());
        r("ExpVie", c.ExpVie);
        r("ExpAttaque", c.ExpAttaque);
        for (int16_t k = 0; k < c.Nombre_CompetencesSpeciales(); ++k)
            r("Speciale(" + std::to_string(k) + ")", c.Definir_Niveau_CompetenceSpeciales(k));
        for (int16_t k = 0; k < c.Nombre_CompetencesRessources(); ++k)
            r("CompRessource(" + std::to_string(k) + ")", c.Definir_Niveau_CompetenceRessources(k));
        for (int16_t k = 0; k < c.Nombre_CompetencesServices(); ++k)
            r("Service(" + std::to_string(k) + ")", c.Definir_Niveau_CompetenceServices(k));
        for (int16_t k = 0; k < c.Nombre_CompetencesObjets(); ++k)
            r("CompObjet(" + std::to_string(k) + ")", c.Definir_Niveau_CompetenceObjets(k));
        return r;
    }
};

class MemeFichier : public testing::Test {
public:
    PartieBoucle partie{32, 24};
    EtatJeu& S = partie.monde.Etat();

    // The server's game built with `nom` alone on its roster (the rest of its choices already set);
    // returns the index of the slot the roster gave it.
    int32_t PlacerEnLocal(const std::string& nom) {
        ParametresPartie& c = S.ParametresPartie;
        c.ListePersonnages = {nom};
        c.PersonnagesChoisis = {true};
        c.NomPersoCourant = nom;
        ModMain::Preparer_Partie();
        EXPECT_EQ(S.FinPartie, 0);
        EXPECT_EQ(S.Persos(S.NumeroPersoJoueur).Nom, nom);
        return S.NumeroPersoJoueur;
    }
    // A client whose set-up screen loaded the character file `nom` joins the server's game; returns
    // the server's index of its character.
    int32_t JoindreAvecFichier(const std::string& nom) {
        client_ = &partie.NouveauClient(nom);
        EXPECT_TRUE(partie.Charger_Fichier(*client_, nom));
        EXPECT_TRUE(partie.Rejoindre(*client_));
        return client_->Etat().NumerosPersosJoueurs.at(0);
    }
    // That client leaves, and the server reads it, before the next game.
    void Quitter() {
        partie.Avec(*client_, [] { ModPartieReseau::Quitter_Partie(); });
        client_->enJeu = false;
        partie.Avec(partie.Serveur(), [this] { S.Reseau->Message_Lire(false); });
    }

private:
    PartieBoucle::Pair* client_ = nullptr;
};

// The same character file placed locally (the roster of a new world built by ModMain::Preparer_Partie
// on the server) and joined from a client (the set-up screen's load, then the client's own join through
// the server's receiver) ends as the same character: the race's kit once, the effects of its race's free
// talent and of the treasure its file bought, its skills, the preset's goods. What legitimately differs
// is not compared: its index and place (the roster takes a villager's slot; the join appends one at
// its castle's door), its player, its looks and AI plan (a local player's character is given a plan
// to fall back on; the files' appearances are drawn for the display).
TEST_F(MemeFichier, ACharacterFileJoinedFromAClientIsTheCharacterPlacedLocally) {
    const DossierTest& d = partie.monde.Dossier();
    // Character files as the creation screen writes them: the race's free talent ticked (the elf's
    // archer's eye), and for the human the first treasure bought; and the game's own files, which tick
    // no talent: the join then gives none either (its client gave the race's free ones whatever the
    // file said, which a local start never does).
    std::string brune = d.Lire("Sauvegardes/Personnages/Aldric.ini");
    for (const auto& [de, vers] : {std::pair{"Attitude=0", "Attitude=2"}, std::pair{"Formation=0", "Formation=1"}}) {
        const auto pos = brune.find(de);
        ASSERT_NE(pos, std::string::npos);
        brune.replace(pos, std::string(de).size(), vers);
    }
    d.Ecrire("Sauvegardes/Personnages/Brune.ini", brune + "[Talents]\nTresor1=1\nTresor2=0\n");
    d.Ecrire("Sauvegardes/Personnages/Sylve.ini", d.Lire("Sauvegardes/Personnages/Elwen.ini") + "[Talents]\nTresor1=1\n");
    for (const std::string nom : {"Brune", "Sylve", "Aldric", "Elwen"}) {
        SCOPED_TRACE(nom);
        ModSavPerso::Charger_Parametres();
        auto& c = S.ParametresPartie;
        c = ParametresPartie{};
        c.LargeurMonde = 40;
        c.HauteurMonde = 40;
        c.NombreRessourcesCarte = 4;
        c.CoefVieChateaux = 1.0f;
        c.CoefVitesseResurrection = 1.0f;
        c.ModePartie = "NouveauMonde";
        S.Partie->IndiceMode = 1;
        c.IndiceRessourcesDepart = 0;
        c.NombreFiefs = 2;
        c.EquipesFiefs = {1, 2};
        c.PeuplesFiefs = {0, 0};
        c.VillageoisFiefs = {2, 2};
        c.TotalVillageois = 4;
        const int32_t local = PlacerEnLocal(nom);
        ASSERT_EQ(S.FinPartie, 0);

        const int32_t joint = JoindreAvecFichier(nom);
        ASSERT_NE(joint, local);
        const Portrait pj = Portrait::De(S.Persos(joint), *S.Parametres);
        EXPECT_EQ(std::count(pj.lignes.begin(), pj.lignes.end(), "Attitude 2"), nom == "Brune" ? 1 : 0);
        EXPECT_EQ(pj.lignes, Portrait::De(S.Persos(local), *S.Parametres).lignes);
        // By hand from the shipped objects (memory numbers): the elf's free talent (36) leaves its lasting
        // effect 37, the human's treasure Robustesse (32) its effect 33; Aldric bought nothing.
        const auto effet = [&](const std::string& e) { return std::count(pj.lignes.begin(), pj.lignes.end(), "Effet " + e); };
        EXPECT_EQ(effet("37/-1"), nom == "Sylve" ? 1 : 0);
        EXPECT_EQ(effet("33/-1"), nom == "Brune" ? 1 : 0);
        Quitter();
    }
}

}  // namespace

namespace {

// A client joining a battlefield's first army, whose soldiers the set-up screen equips with an iron
// helmet (memory number 10 in the shipped objects), arrives with the helmet as the same file placed in
// that army by the server's roster does: the army's equipment is every soldier's, however it came.
TEST_F(MemeFichier, AClientJoiningABattlefieldsArmyIsEquippedAsItsSoldiersAre) {
    constexpr int16_t kCasque = 10;
    ASSERT_EQ(S.Parametres->Objet_Nom(kCasque), "Casque de fer");
    for (const std::string nom : {"Aldric", "Elwen"}) {  // both of team 1: the first army
        SCOPED_TRACE(nom);
        ModSavPerso::Charger_Parametres();
        auto& c = S.ParametresPartie;
        c = ParametresPartie{};
        c.CoefVieChateaux = 1.0f;
        c.CoefVitesseResurrection = 1.0f;
        c.ModePartie = "NouvelleBataille";
        S.Partie->IndiceMode = 2;
        c.SoldatsArmees = {4, 4};
        c.PeuplesArmees = {0, 0};
        c.EquipementArmees = {true, false};
        c.ObjetsArmees[0] = {"Casque de fer"};
        c.ObjetsArmees[1] = {"Casque de fer"};
        const int32_t local = PlacerEnLocal(nom);
        ASSERT_EQ(S.FinPartie, 0);
        EXPECT_EQ(S.Persos(local).Objet_NombreType(kCasque), 1);

        const int32_t joint = JoindreAvecFichier(nom);
        ASSERT_NE(joint, local);
        EXPECT_EQ(S.Persos(joint).NumeroFief, 0);
        EXPECT_EQ(S.Persos(joint).Objet_NombreType(kCasque), 1);
        EXPECT_EQ(Portrait::De(S.Persos(joint), *S.Parametres).lignes, Portrait::De(S.Persos(local), *S.Parametres).lignes);
        Quitter();
    }
}

}  // namespace

namespace {

// A hosted battlefield on a generated map of 80 × 40 cells (2560 × 1280 pixels), its two armies of the
// first people (playable races, 32 × 48 like race 0, so each soldier fills one place of the lines) and
// the server's player "Elwen" placed by the roster; then clients join, each with its character file.
struct Bataille {
    PartieBoucle partie{32, 24};
    EtatJeu& S = partie.monde.Etat();

    explicit Bataille(int32_t s0, int32_t s1) {
        const DossierTest& d = partie.monde.Dossier();
        // Files of the first army (team 1, "Equipe=0") and of the second ("Equipe=1").
        const std::string aldric = d.Lire("Sauvegardes/Personnages/Aldric.ini");
        std::string brune = aldric;
        const auto pos = brune.find("Equipe=0");
        EXPECT_NE(pos, std::string::npos);
        if (pos != std::string::npos) brune.replace(pos, 8, "Equipe=1");
        d.Ecrire("Sauvegardes/Personnages/Brune.ini", brune);
        d.Ecrire("Sauvegardes/Personnages/Cyril.ini", aldric);
        ModSavPerso::Charger_Parametres();
        ParametresPartie& c = S.ParametresPartie;
        c = ParametresPartie{};
        c.LargeurMonde = 80;
        c.HauteurMonde = 40;
        c.CoefVieChateaux = 1.0f;
        c.CoefVitesseResurrection = 1.0f;
        c.ModePartie = "NouvelleBataille";
        S.Partie->IndiceMode = 2;
        c.SoldatsArmees = {s0, s1};
        c.PeuplesArmees = {0, 0};
        c.ListePersonnages = {"Elwen"};
        c.PersonnagesChoisis = {true};
        c.NomPersoCourant = "Elwen";
        ModMain::Preparer_Partie();
        EXPECT_EQ(S.FinPartie, 0);
        S.LargeurVue = 640;
        S.HauteurVue = 480;
    }
    // Writes the character file `nom`, the shipped Aldric's with the team `equipe` (counted from 0).
    void Fichier(const std::string& nom, int32_t equipe) {
        const DossierTest& d = partie.monde.Dossier();
        std::string texte = d.Lire("Sauvegardes/Personnages/Aldric.ini");
        const auto pos = texte.find("Equipe=0");
        ASSERT_NE(pos, std::string::npos);
        texte.replace(pos, 8, "Equipe=" + std::to_string(equipe));
        d.Ecrire("Sauvegardes/Personnages/" + nom + ".ini", texte);
    }
    // A client whose set-up screen loaded the file `nom` joins; returns it.
    PartieBoucle::Pair& Joindre(const std::string& nom) {
        PartieBoucle::Pair& client = partie.NouveauClient(nom);
        EXPECT_TRUE(partie.Charger_Fichier(client, nom));
        client.Etat().LargeurVue = 640;
        client.Etat().HauteurVue = 480;
        EXPECT_TRUE(partie.Rejoindre(client));
        return client;
    }
};

// A client joining a battlefield whose castles have no place (a generated battle) stands with its army
// as a local player's character does: in its army's lines on the map, at the next place after its
// army's last soldier (soldier k of the battle stands at row k mod 20, column k / 20 of its army's block
// from (640, 640), the second army's from (1640, 640), places of 32 × 48), a second joiner of the same
// army at the place after; not inside a castle; on the client's copy at the same place, with the view
// centred on it as the server's own player's view is on its own character. (Its castle's entrance, the
// join's place elsewhere, was (-16, -24) here: off the map, the view on its corner.)
TEST(ArriveeBataille, AClientJoiningABattlefieldStandsInItsArmysLinesOnTheMapWithItsViewOnIt) {
    struct Cas {
        int32_t s0, s1;
        // Expected places, by hand: Aldric (first army), Brune (second army), Cyril (first army).
        int32_t xa, ya, xb, yb, xc, yc;
    };
    const Cas cas[] = {
        // 4 + 3 soldiers: Aldric at k = 4, Brune at k = 7, Cyril at k = 5, all in column 0.
        {4, 3, 640, 640 + 4 * 48, 1640, 640 + 7 * 48, 640, 640 + 5 * 48},
        // 22 + 3: Aldric at k = 22 (row 2, column 1), Brune at k = 25 (row 5, column 1), Cyril at 23.
        {22, 3, 640 + 32, 640 + 2 * 48, 1640 + 32, 640 + 5 * 48, 640 + 32, 640 + 3 * 48},
    };
    for (const Cas& t : cas) {
        SCOPED_TRACE(std::to_string(t.s0) + " + " + std::to_string(t.s1));
        Bataille b(t.s0, t.s1);
        EtatJeu& S = b.S;
        ASSERT_EQ(S.FinPartie, 0);
        ASSERT_EQ(S.Chateaux(0).Largeur, 0);  // the battle's castles stand nowhere
        const int32_t local = S.NumeroPersoJoueur;
        const struct {
            const char* nom;
            int32_t fief, x, y;
        } joins[] = {{"Aldric", 0, t.xa, t.ya}, {"Brune", 1, t.xb, t.yb}, {"Cyril", 0, t.xc, t.yc}};
        std::vector<PartieBoucle::Pair*> clients;
        for (const auto& j : joins) {
            SCOPED_TRACE(j.nom);
            PartieBoucle::Pair& c = b.Joindre(j.nom);
            clients.push_back(&c);
            const int32_t k = c.Etat().NumerosPersosJoueurs.at(0);
            const ClsJeuPerso& p = S.Persos(k);
            EXPECT_EQ(p.NumeroFief, j.fief);
            EXPECT_EQ(p.NumeroEquipe, j.fief + 1);
            EXPECT_EQ(p.PositionX, j.x);
            EXPECT_EQ(p.PositionY, j.y);
            EXPECT_EQ(p.DirectionX, j.x);
            EXPECT_EQ(p.DirectionY, j.y);
            EXPECT_TRUE(p.Visible());
        }
        b.partie.Tick();
        for (size_t i = 0; i < clients.size(); ++i) {
            SCOPED_TRACE(joins[i].nom);
            PartieBoucle::Pair& c = *clients[i];
            const int32_t k = c.Etat().NumerosPersosJoueurs.at(0);
            b.partie.Avec(c, [&] {
                EtatJeu& e = c.Etat();
                ASSERT_TRUE(e.Persos.Contient(k));
                EXPECT_EQ(e.NumeroPersoJoueur, k);
                EXPECT_EQ(e.Persos(k).PositionX, joins[i].x);
                EXPECT_EQ(e.Persos(k).PositionY, joins[i].y);
                EXPECT_FALSE(e.Persos(k).DansSonChateau);
                EXPECT_EQ(c.tick->Definir_DecalageX(0), joins[i].x - 320);
                EXPECT_EQ(c.tick->Definir_DecalageY(0), joins[i].y - 240);
            });
        }
        // The server's own player's view, by the same rule on its character (the middle of the first
        // army), kept on the map: its bottom edge stops at 1280 − 480.
        const ClsJeuPerso& l = S.Persos(local);
        EXPECT_EQ(b.partie.Serveur().tick->Definir_DecalageX(0), std::clamp(l.PositionX - 320, 0, 2560 - 640));
        EXPECT_EQ(b.partie.Serveur().tick->Definir_DecalageY(0), std::clamp(l.PositionY - 240, 0, 1280 - 480));
    }
}

// A client whose character file names a team the battlefield has no army for (its third or its eighth,
// or -1 as a file edited by hand may hold) stands in the first army, where the battle keeps its player's
// own place, as a file of the first team does; a file of the second team still joins the second army.
// The server drops the fief its file names and logs it; the join ends (that fief stayed the character's
// until the join's last record refused "aucun fief 2", the join never ended and the client gave up after
// its wait). On the server and on the client's copy the character is of its army's fief and team, at the
// next place of its army's lines after its last soldier (4 + 3 soldiers: the first army's next places are
// k = 4, 5, 6 of its column from (640, 640), the second army's k = 7 of its column from (1640, 640); places
// of 32 × 48), and each army counts its joiners among its citizens (4 + 3 and 3 + 1).
TEST(ArriveeBataille, AClientWhoseFileNamesNoArmyStandsInTheFirstArmy) {
    Bataille b(4, 3);
    EtatJeu& S = b.S;
    ASSERT_EQ(S.Fiefs.Nombre(), 2);
    const struct {
        const char* nom;
        int32_t equipeFichier, fief, x, y;
        bool refuse;
    } joins[] = {
        {"Dora", 2, 0, 640, 640 + 4 * 48, true},
        {"Gael", 1, 1, 1640, 640 + 7 * 48, false},
        {"Emil", 7, 0, 640, 640 + 5 * 48, true},
        {"Fanny", -1, 0, 640, 640 + 6 * 48, true},
    };
    std::vector<std::pair<PartieBoucle::Pair*, int32_t>> clients;
    for (const auto& j : joins) {
        SCOPED_TRACE(j.nom);
        b.Fichier(j.nom, j.equipeFichier);
        const int32_t refuses = S.ComMessages->Refuses();
        PartieBoucle::Pair& c = b.Joindre(j.nom);
        EXPECT_EQ(S.ComMessages->Refuses(), refuses + (j.refuse ? 1 : 0));
        const int32_t k = c.Etat().NumerosPersosJoueurs.at(0);
        clients.emplace_back(&c, k);
        ASSERT_TRUE(S.Persos.Contient(k));
        const ClsJeuPerso& p = S.Persos(k);
        EXPECT_EQ(p.Nom, j.nom);
        EXPECT_EQ(p.Joueur, c.Id());
        EXPECT_EQ(p.NumeroFief, j.fief);
        EXPECT_EQ(p.NumeroEquipe, j.fief + 1);
        EXPECT_EQ(p.PositionX, j.x);
        EXPECT_EQ(p.PositionY, j.y);
        EXPECT_FALSE(p.DansSonChateau);
    }
    EXPECT_EQ(S.Fiefs(0).NombreCitoyens, 7);
    EXPECT_EQ(S.Fiefs(1).NombreCitoyens, 4);
    b.partie.Tick();
    for (size_t i = 0; i < clients.size(); ++i) {
        SCOPED_TRACE(joins[i].nom);
        PartieBoucle::Pair* c = clients[i].first;
        const int32_t k = clients[i].second;
        b.partie.Avec(*c, [&] {
            const EtatJeu& e = c->Etat();
            EXPECT_EQ(e.FinPartie, 0);
            ASSERT_TRUE(e.Persos.Contient(k));
            EXPECT_EQ(e.Persos(k).NumeroFief, joins[i].fief);
            EXPECT_EQ(e.Persos(k).NumeroEquipe, joins[i].fief + 1);
            EXPECT_EQ(e.Persos(k).PositionX, joins[i].x);
            EXPECT_EQ(e.Persos(k).PositionY, joins[i].y);
        });
    }
}

// The same battle saved and loaded again on the server ("Charger partie", whose mode is not the
// battlefield's): its castles still have no size, and a client joining stands in its army's lines at the
// place after the last soldier (k = 4 of 4 + 3 soldiers: row 4 of column 0), not at (-16, -24).
TEST(ArriveeBataille, AClientJoiningASavedBattlefieldStandsInItsArmysLinesToo) {
    Bataille b(4, 3);
    EtatJeu& S = b.S;
    ModSAVMonde::Definir_Liens(std::make_unique<ModSAVMonde::LiensMonde>());
    ModSAVMonde::Charger_Parametres();
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Reseau"));
    ASSERT_NO_FATAL_FAILURE(essai::Charger_Monde_Reseau(S));
    S.Partie->IndiceMode = 4;
    ASSERT_EQ(S.Chateaux(0).Largeur, 0);
    PartieBoucle::Pair& c = b.Joindre("Aldric");
    const int32_t k = c.Etat().NumerosPersosJoueurs.at(0);
    EXPECT_EQ(S.Persos(k).NumeroFief, 0);
    EXPECT_EQ(S.Persos(k).PositionX, 640);
    EXPECT_EQ(S.Persos(k).PositionY, 640 + 4 * 48);
    EXPECT_FALSE(S.Persos(k).DansSonChateau);
}

}  // namespace
