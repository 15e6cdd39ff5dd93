// One network player is one character, and its character file comes back from a network game as it
// went, plus what the game taught it. Over the loopback, through the server's receiver and the client's
// own join: a kept character goes back only to the player who left it (its lobby name and its
// character name together), also from a saved network world; taking it back takes what its file learnt
// meanwhile; the client's copy of its own character keeps its file's choices, and its saves write
// nothing older or emptier over the file.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FichierPersoComplet.h"
#include "MondeReseauRecharge.h"
#include "FiefsBoucle.h"
#include "PartieBoucle.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsFicINI.h"
#include "config/ModMain.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/ParametresPartie.h"
#include "net/ClsComMessages.h"
#include "net/ClsComReseau.h"
#include "net/ModPartieReseau.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSavPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

namespace {

class PersoDuJoueur : public testing::Test {
public:
    PartieBoucle partie{32, 24};
    EtatJeu& S = partie.monde.Etat();
    const DossierTest& dossier = partie.monde.Dossier();

    void SetUp() override {
        MondeTest& m = partie.monde;
        // Two fiefs: a file's team names its fief (the second for the full-choice file).
        DeuxFiefsFortifies(m);
        m.Perso(0, 300, 200, 0);
        S.NumeroPersoJoueur = 0;
        S.Persos(0).Joueur = S.Reseau->PlayerID;
        m.Perso(0, 340, 220, 1);
        PartieModeste(S);
    }

    // A player of lobby name `joueur` whose set-up screen loaded the character file `fichier` joins the
    // server's game (its client's own join, read by the server's receiver).
    PartieBoucle::Pair& Joindre(const std::string& joueur, const std::string& fichier) {
        PartieBoucle::Pair& c = partie.NouveauClient(joueur);
        partie.Avec(c, [&] {
            EtatJeu& e = c.Etat();
            ModSavPerso::Charger_Parametres();
            ClsJeuPerso& perso = e.Persos(e.NumeroPersoJoueur);
            perso.Init(e.NumeroPersoJoueur, *e.Parametres);
            perso.Init_Carac(*e.Parametres);
            EXPECT_TRUE(ModSavPerso::Charger_Perso(fichier, perso));
        });
        EXPECT_TRUE(partie.Rejoindre(c));
        Echanger();
        return c;
    }
    // A second of the game: ten ticks of every peer (no window open on the clients).
    void Echanger() {
        for (int t = 0; t < 10; ++t) partie.Tick();
    }
    // The client's saves of its characters: the periodic one, then the one of a game's end
    // (FrmMoteur2D::Terminer: every character its player holds).
    void Sauver(PartieBoucle::Pair& c) {
        partie.Avec(c, [&] {
            EtatJeu& e = c.Etat();
            auto& r = ModSavPerso::Parametres_SavPerso();
            r.SauvegardePeriodique = true;
            r.PeriodeSauvegarde = 0;
            r.DerniereSauvegardePeriodique.assign(1, -1000.0);
            const int32_t k = e.NumerosPersosJoueurs.at(0);
            ModSavPerso::Sauvegarder_Periodiquement(e.Persos(k), 0.0, 0);
            for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
                if (e.Persos(i).Joueur == e.Reseau->PlayerID) {
                    EXPECT_EQ(ModSavPerso::Sauvegarder_Perso_En_Partie(e.Persos(i)), "");
                }
            }
        });
    }
    // The player's game ends: its saves, then its leave (1/14), which the server reads; or, with
    // `coupure`, its connection drops without a word, which the server finds in its next ticks.
    void Partir(PartieBoucle::Pair& c, bool coupure = false) {
        Sauver(c);
        if (coupure) {
            partie.Avec(c, [&] { c.Etat().Reseau->Session_Fermer(); });
        } else {
            partie.Avec(c, [] { ModPartieReseau::Quitter_Partie(); });
        }
        c.enJeu = false;
        partie.Avec(partie.Serveur(), [this] { S.Reseau->Message_Lire(false); });
        partie.Tick();
        partie.Tick();
    }
    // The server saves its network world, and later loads it again for a new game.
    void SauverMonde() { ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Reseau")); }
    void ChargerMonde() {
        ASSERT_NO_FATAL_FAILURE(essai::Charger_Monde_Reseau(S));
        S.Partie->EnCours = ClsJeuPartie::EnJeu;
    }
    // The file learns elsewhere: another game of it taught its attack up to `attaque`.
    void ApprendreAilleurs(const std::string& nom, double attaque) {
        ClsJeuPerso perso;
        perso.Init(0, *S.Parametres);
        perso.Init_Carac(*S.Parametres);
        perso.Joueur = S.Reseau->PlayerID;
        ASSERT_TRUE(ModSavPerso::Charger_Perso(nom, perso, false));
        perso.ExpAttaque = attaque;
        ASSERT_EQ(ModSavPerso::Sauvegarder_Perso_En_Partie(perso), "");
    }
    int32_t Indice(PartieBoucle::Pair& c) { return c.Etat().NumerosPersosJoueurs.at(0); }
    essai::ClesFichier Cles() { return essai::Lire_Cles_Fichier(dossier.Lire(essai::kCheminComplet)); }
};

// Two players both play the shipped Aldric, the first with 111 coins and the second with 222; both
// leave and come back in the other order, after a plain leave and after the server saved the network
// world and loaded it again: each takes back its own character and coins. A third player joining as
// Aldric is a new character, with a start of its own, and the two kept ones wait on.
TEST_F(PersoDuJoueur, AKeptCharacterGoesBackOnlyToThePlayerWhoLeftIt) {
    for (const bool monde : {false, true}) {
        SCOPED_TRACE(monde ? "a saved network world loaded again" : "a leave");
        // Other players in each round: the first round's characters wait on in the world.
        const std::string A = monde ? "Denise" : "Anne", B = monde ? "Emile" : "Bruno", C = monde ? "Fanny" : "Claire";
        PartieBoucle::Pair* anne = &Joindre(A, "Aldric");
        PartieBoucle::Pair* bruno = &Joindre(B, "Aldric");
        const int32_t ka = Indice(*anne), kb = Indice(*bruno);
        ASSERT_NE(ka, kb);
        ASSERT_EQ(S.Persos(ka).Nom, "Aldric");
        ASSERT_EQ(S.Persos(kb).Nom, "Aldric");
        S.Persos(ka).Definir_Argent(111);
        S.Persos(kb).Definir_Argent(222);
        if (monde) SauverMonde();
        Partir(*anne);
        Partir(*bruno, true);  // a dropped connection is a leave
        if (monde) ChargerMonde();
        EXPECT_EQ(S.Persos(kb).Joueur, 0);
        EXPECT_EQ(S.ComMessages->PersosGardes().count(ka), 1u);
        EXPECT_EQ(S.ComMessages->PersosGardes().count(kb), 1u);

        bruno = &Joindre(B, "Aldric");
        EXPECT_EQ(Indice(*bruno), kb);
        EXPECT_EQ(S.Persos(kb).Joueur, bruno->Id());
        EXPECT_DOUBLE_EQ(S.Persos(kb).Definir_Argent(), 222);
        EXPECT_DOUBLE_EQ(S.Persos(ka).Definir_Argent(), 111);
        EXPECT_EQ(S.Persos(ka).Joueur, 0);
        partie.Avec(*bruno, [&] { EXPECT_DOUBLE_EQ(bruno->Etat().Persos(kb).Definir_Argent(), 222); });

        const int32_t persos = S.Persos.Nombre();
        PartieBoucle::Pair& claire = Joindre(C, "Aldric");
        EXPECT_EQ(Indice(claire), persos);
        EXPECT_DOUBLE_EQ(S.Persos(persos).Definir_Argent(), 300);
        EXPECT_EQ(S.Persos(ka).Joueur, 0);
        EXPECT_EQ(S.ComMessages->PersosGardes().count(ka), 1u);

        anne = &Joindre(A, "Aldric");
        EXPECT_EQ(Indice(*anne), ka);
        EXPECT_EQ(S.Persos(ka).Joueur, anne->Id());
        EXPECT_DOUBLE_EQ(S.Persos(ka).Definir_Argent(), 111);
        partie.Avec(*anne, [&] { EXPECT_DOUBLE_EQ(anne->Etat().Persos(ka).Definir_Argent(), 111); });
        EXPECT_DOUBLE_EQ(S.Persos(kb).Definir_Argent(), 222);
        Partir(*anne);
        Partir(*bruno);
        Partir(claire);
    }
}

// The full-choice file joins with 300 attack experience and leaves; another game of the same file
// teaches it up to 5,000; the same player joins again: the character it takes back has 5,000, as a
// character entering a saved world does, and its client's saves write nothing below what the file
// holds. The same after the server saved the network world and loaded it again.
TEST_F(PersoDuJoueur, TakingAKeptCharacterBackTakesWhatItsFileLearntMeanwhile) {
    for (const bool monde : {false, true}) {
        SCOPED_TRACE(monde ? "a saved network world loaded again" : "a leave");
        essai::Ecrire_Fichier_Complet(dossier);
        const std::string joueur = monde ? "Berthe" : "Anne";
        PartieBoucle::Pair* anne = &Joindre(joueur, essai::kNomComplet);
        const int32_t k = Indice(*anne);
        ASSERT_DOUBLE_EQ(S.Persos(k).ExpAttaque, 300);
        const auto niveau = S.Persos(k).NivAttaque;
        const double attaqueMax = S.Persos(k).Definir_MaxAttaque();
        if (monde) SauverMonde();
        Partir(*anne);
        ApprendreAilleurs(essai::kNomComplet, 5000);
        if (monde) ChargerMonde();

        anne = &Joindre(joueur, essai::kNomComplet);
        ASSERT_EQ(Indice(*anne), k);
        EXPECT_DOUBLE_EQ(S.Persos(k).ExpAttaque, 5000);
        EXPECT_GT(S.Persos(k).NivAttaque, niveau);
        EXPECT_GT(S.Persos(k).Definir_MaxAttaque(), attaqueMax);
        partie.Avec(*anne, [&] { EXPECT_DOUBLE_EQ(anne->Etat().Persos(k).ExpAttaque, 5000); });
        Sauver(*anne);
        EXPECT_EQ(Cles().at("Personnage").at("Attaque"), "5000");
        // Another game of the file, played meanwhile, takes it to 9,000: the end of this one writes
        // nothing below.
        ApprendreAilleurs(essai::kNomComplet, 9000);
        Partir(*anne);
        EXPECT_EQ(Cles().at("Personnage").at("Attaque"), "9000");
    }
}

// The client's copy of its own character keeps its file's choices: after its join, after race records
// the server sends while it stands in its castle (whose looks no broadcast carries), and in what its
// saves write. The race record draws no sex on the client.
TEST_F(PersoDuJoueur, TheClientsCopyOfItsCharacterKeepsItsFilesChoices) {
    essai::Ecrire_Fichier_Complet(dossier);
    PartieBoucle::Pair& a = Joindre("Anne", essai::kNomComplet);
    const int32_t k = Indice(a);
    ASSERT_TRUE(S.Persos(k).DansSonChateau);
    const auto copie = [&] {
        partie.Avec(a, [&] {
            const ClsJeuPerso& c = a.Etat().Persos(k);
            EXPECT_TRUE(c.Feminin);
            EXPECT_EQ(c.Attitude, 2);
            EXPECT_EQ(c.Formation, 1);
            EXPECT_TRUE(c.ChoisirIA);
            EXPECT_EQ(c.FichierIA, "Batisseur.ia");
            EXPECT_TRUE(c.ChoisirIAScript);
            EXPECT_EQ(c.FichierIAScript, "Garde.vbs");
            EXPECT_TRUE(c.ChoisirApparence);
            EXPECT_EQ(c.FichierApparence, "HumainFemme2.bmp");
            ASSERT_GE(c.Nombre_ApparenceBase(), 2);
            EXPECT_EQ(c.Definir_FichierApparenceBase(0), "HumainCorpsF2.bmp");
            EXPECT_EQ(c.Definir_FichierApparenceBase(1), "HumainTeteF3.bmp");
        });
    };
    {
        SCOPED_TRACE("after the join");
        copie();
    }
    // The race told again, as the broadcast does: a draw of the sex would turn her into a man about
    // once in two; twenty records make a draw all but certain to show.
    for (int n = 0; n < 20; ++n) {
        partie.Avec(partie.Serveur(), [&] { S.ComMessages->Perso_Race(S.Persos(k), k, a.Id()); });
        partie.Avec(a, [&] { a.Etat().Reseau->Message_Lire(false); });
    }
    {
        SCOPED_TRACE("after the race records");
        copie();
    }
    const auto avant = Cles();
    Sauver(a);
    EXPECT_EQ(essai::Choix_Perdus(avant, Cles()), std::vector<std::string>{});
}

// The full-choice file through each network way into a game, a short game and its client's saves,
// compared key by key before and after: only what the game taught (experience, skills, bestiary) and
// the interface layout may differ, and nothing it had learnt goes down; what this game taught it (50
// more attack experience on the server) is in the file.
TEST_F(PersoDuJoueur, TheFileComesBackFromEveryNetworkWayInAsItWentPlusWhatTheGameTaught) {
    struct Ligne {
        const char* quoi;
        const char* joueur;
        bool garde;  // the character is kept between a first game and this one
        bool monde;  // the server saved the network world and loaded it again between them
    };
    const std::vector<Ligne> lignes = {
        {"a network join", "Anne", false, false},
        {"a kept character taken back", "Berthe", true, false},
        {"a saved network world joined again", "Colette", true, true},
    };
    for (const Ligne& l : lignes) {
        SCOPED_TRACE(l.quoi);
        essai::Ecrire_Fichier_Complet(dossier);
        const auto origine = Cles();
        PartieBoucle::Pair* a = &Joindre(l.joueur, essai::kNomComplet);
        const int32_t k = Indice(*a);
        if (l.garde) {
            if (l.monde) SauverMonde();
            Partir(*a);
            if (l.monde) ChargerMonde();
            a = &Joindre(l.joueur, essai::kNomComplet);
            ASSERT_EQ(Indice(*a), k);
        }
        const auto avant = Cles();
        EXPECT_EQ(essai::Choix_Perdus(origine, avant), std::vector<std::string>{});
        // The short game, its windows closed: the server's character learns (attack, a resource skill,
        // a bestiary line).
        S.Persos(k).ExpAttaque += 50;
        S.Persos(k).Definir_ExpRessources(0, S.Persos(k).Definir_ExpRessources(0) + 25);
        S.Persos(k).Definir_Bestiaire(0, S.Persos(k).Definir_Bestiaire(0) + 2);
        Echanger();
        Partir(*a);
        const auto apres = Cles();
        EXPECT_EQ(essai::Choix_Perdus(avant, apres), std::vector<std::string>{});
        const auto& p = avant.at("Personnage");
        const auto plus = [&](const std::string& cle, int n) {
            const auto it = p.find(cle);
            return std::to_string((it == p.end() ? 0 : std::stoi(it->second)) + n);
        };
        const auto& q = apres.at("Personnage");
        EXPECT_EQ(q.at("Attaque"), plus("Attaque", 50));
        EXPECT_EQ(q.at("CompétenceRessource1"), plus("CompétenceRessource1", 25));
        const std::string bete = "BestiaireMonstre" + std::to_string(S.Parametres->Race_IndiceBestiaire(0));
        EXPECT_EQ(q.at(bete), plus(bete, 2));
    }
}

}  // namespace
