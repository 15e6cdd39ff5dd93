// A world saved by the save key of a running game, with the picture of the game's screen, then loaded
// as the world of the next game, which plays on from it.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HeureMondeFixe.h"
#include "PartieMoteur.h"
#include "base/Fichiers.h"
#include "base/Horloge.h"
#include "engine/JournalMessages.h"
#include "config/ModMain.h"
#include "engine/state/ClsJeu.h"
#include "platform/display/Surface.h"
#include "saves/ModSAVMonde.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "saves/ModSavPerso.h"

namespace {

TEST(SauvegardeEnJeu, UnePartieSauveeEnJeuSeChargeEtSeJoueEnsuite) {
    PartieMoteur partie;
    auto& e = partie.e;
    ModSAVMonde::Definir_Liens(std::make_unique<HeureMondeFixe>(8, 15));
    ModSAVMonde::Charger_Parametres();  // the shipped settings: a preview with every save
    ostra::Horloge::InjecterJour([] { return 46369; });  // 13 December 2026; the fake clock says 10:00
    std::vector<std::string> annonces;
    e.AnnonceSauvegardeMonde = [&](bool reussi, const std::string& t) { annonces.push_back((reussi ? "+" : "-") + t); };
    const int f = partie.monde.Fief();
    const int a = partie.monde.Perso(0, 100, 100, f);
    partie.monde.Perso(0, 300, 200, f);
    e.Persos(a).Nom = "Marcheur";

    // Game 1: the character walks east; at tick 20 the player presses the save key.
    partie.services.ordres.emplace(1, [&] { e.Persos(a).Aller_A(900, 100); });
    std::string sauve;
    int32_t xSauve = 0;
    partie.services.ordres.emplace(20, [&] {
        EXPECT_TRUE(ModSAVMonde::Sauvegarder_Partie_En_Cours());
        sauve = ModSAVMonde::Ecrire_Donnees_Monde();
        xSauve = e.Persos(a).PositionX;
    });
    partie.FinApresTicks(30);
    partie.Jouer();
    ASSERT_EQ(annonces, std::vector<std::string>{"+13_12_2026__10_00"});
    EXPECT_GT(xSauve, 100);
    EXPECT_EQ(partie.monde.Dossier().Lire("Sauvegardes/Mondes/13_12_2026__10_00.sav"), sauve);
    const auto apercu =
        ostra::Surface::ChargerBMP(partie.monde.Dossier().Racine() / "Sauvegardes/Mondes/13_12_2026__10_00.bmp");
    ASSERT_TRUE(apercu.has_value());
    EXPECT_EQ(apercu->Largeur(), partie.ecran->Width());
    EXPECT_EQ(apercu->Hauteur(), partie.ecran->Height());
    EXPECT_TRUE(partie.monde.Dossier().Existe("Sauvegardes/Mondes/13_12_2026__10_00.txt"));

    // Game 2, in the saved-game mode: the engine builds it from the file.
    e.Persos.Effacer();
    e.Jeu->Chrono = 0;
    e.ParametresPartie.ModePartie = "ChargerMonde";
    e.ParametresPartie.FichierMonde = "13_12_2026__10_00.sav";
    partie.services.ordres.clear();
    partie.services.preparer = [] { ModMain::Preparer_Partie(); };
    int32_t xDebut = -1;
    std::string charge;
    partie.ApresImage = [&](int64_t n) {
        if (n == 1) {
            xDebut = e.Persos.Contient(a) ? e.Persos(a).PositionX : -1;
            charge = e.Persos.Contient(a) ? e.Persos(a).Nom : std::string();
        }
    };
    // It plays on: the walker is sent further east.
    partie.services.ordres.emplace(2, [&] { e.Persos(a).Aller_A(900, 100); });
    partie.FinApresTicks(30);
    partie.Jouer();
    EXPECT_FALSE(e.ChargementMondeEchoue);
    ASSERT_EQ(e.Persos.Nombre(), 2);
    EXPECT_EQ(e.Persos(a).Nom, "Marcheur");
    EXPECT_EQ(xDebut, xSauve);
    EXPECT_EQ(charge, "Marcheur");
    EXPECT_GT(e.Persos(a).PositionX, xSauve);
    EXPECT_GE(partie.moteur->DureePartie(), 30);
    ostra::Horloge::InjecterJour({});
}

// A saved world started again and again by the engine, from the saved-games list with the roster
// character that played it: neither the player's character (its race's club, wood and food) nor a
// computer character (the objects its race lists) is given its race's starting goods at each start.
TEST(SauvegardeEnJeu, UnMondeRechargeParLeMoteurNeRedonneAucunBienDeDepart) {
    // The elves' list of race objects holds a healing potion beside their talent, as a data folder may
    // give them.
    PartieMoteur partie(40, 30, [](DossierTest& d) {
        const std::string races = d.Lire("Donnees/Parametres_Races.ini");
        const std::string liste = "NombreObjets=1\nObjet(1)=37\n";
        ASSERT_NE(races.find(liste), std::string::npos);
        std::string avec = races;
        avec.replace(races.find(liste), liste.size(), "NombreObjets=2\nObjet(1)=37\nObjet(2)=19\n");
        d.Ecrire("Donnees/Parametres_Races.ini", avec);
    });
    auto& e = partie.e;
    auto& P = partie.monde.Parametres();
    ModSAVMonde::Definir_Liens(std::make_unique<HeureMondeFixe>(8, 15));
    ModSAVMonde::Charger_Parametres();
    ModSavPerso::Charger_Parametres();
    constexpr int16_t kGourdin = 0, kPotion = 18, kElfe = 1;
    constexpr int32_t kBois = 0, kNourriture = 2;
    bool listee = false;
    for (int16_t k = 0; k < P.Race_NombreObjets(kElfe); ++k) listee = listee || P.Race_Objet(kElfe, k) == kPotion;
    ASSERT_TRUE(listee);
    const int f = partie.monde.Fief();
    const int a = partie.monde.PersoCree(0, 100, 100, f);
    const int elfe = partie.monde.PersoCree(kElfe, 300, 200, f);
    e.Persos(a).Joueur = 1;
    ASSERT_TRUE(ModSavPerso::Charger_Perso("Aldric", e.Persos(a)));
    e.Persos(a).Definir_ressources(kBois, 0);
    e.Persos(a).Definir_ressources(kNourriture, 0);
    e.Persos(elfe).Objet_Ajouter_Inventaire(kPotion, P, false);
    const int16_t gourdins = e.Persos(a).Objet_NombreType(kGourdin);
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Foret"));

    auto& c = e.ParametresPartie;
    c.ModePartie = "ChargerMonde";
    c.FichierMonde = "Foret.sav";
    c.ListePersonnages = {"Aldric"};
    c.PersonnagesChoisis = {true};
    c.NomPersoCourant = "Aldric";
    partie.services.preparer = [] { ModMain::Preparer_Partie(); };
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE("start " + std::to_string(k));
        std::vector<double> vu;
        partie.ApresImage = [&](int64_t n) {
            if (n != 1 || !e.Persos.Contient(elfe)) return;
            vu = {static_cast<double>(e.Persos(a).Objet_NombreType(kGourdin)), e.Persos(a).Definir_ressources(kBois),
                  e.Persos(a).Definir_ressources(kNourriture), static_cast<double>(e.Persos(elfe).Objet_NombreType(kPotion))};
        };
        // The player saves the world over the one it started from, as the save key does.
        partie.services.ordres.clear();
        partie.services.ordres.emplace(1, [] { EXPECT_TRUE(ModSAVMonde::Sauvegarder_Monde("Foret")); });
        partie.FinApresTicks(2);
        partie.Jouer();
        EXPECT_EQ(vu, (std::vector<double>{static_cast<double>(gourdins), 0, 0, 1}));
    }
}

// A message log that keeps its lines, as the game's does until they expire.
struct JournalNote : ostra::JournalMessages {
    std::vector<std::string> lignes;
    void Ajouter_Message(const std::string& m) override { lignes.push_back(m); }
    void Ajouter_Message_SauvegardeMonde(const std::string& nom) override { lignes.push_back("monde " + nom); }
    void Ajouter_Message_FinPartie(bool) override { lignes.push_back("fin"); }
    void Effacer() override { lignes.clear(); }
};

// A game at 10 ticks a second whose periodic save of the characters is due at once and whose saves
// write the files.
void SauverPourDeVrai(PartieMoteur& partie) {
    partie.e.Jeu->Definir_Vitesse(10);
    ModSavPerso::Charger_Parametres();
    ASSERT_TRUE(ModSavPerso::Definir_SauvegardePeriodique());
    ModSavPerso::Parametres_SavPerso().DerniereSauvegardePeriodique.clear();
    partie.services.sauvegardesReelles = true;
}

// The player's character cannot be written (the disk full): the periodic save of the running game and
// the save at its end fail, the file stays as it was, and each failure is said in the player's message
// log (in red) and in the program's log. The end's is said after the end empties the logs, so that it
// is what the log holds when the game closes. With room on the disk, the same game says nothing.
TEST(SauvegardeEnJeu, UnPersonnageQuiNePeutEtreSauveLeDitDansLeJournalDuJoueur) {
    const std::string echec = "&La sauvegarde du personnage « Aldric » a échoué : le fichier Aldric.ini n'a pas pu être écrit.";
    for (const bool plein : {true, false}) {
        SCOPED_TRACE(plein ? "disk full" : "room on the disk");
        PartieMoteur partie;
        auto& e = partie.e;
        ASSERT_NO_FATAL_FAILURE(SauverPourDeVrai(partie));
        auto journal = std::make_unique<JournalNote>();
        JournalNote& j = *journal;
        e.MessagesJoueurs.clear();
        e.MessagesJoueurs.push_back(std::move(journal));
        const int f = partie.monde.Fief();
        const int a = partie.monde.Perso(0, 64, 64, f);
        e.Persos(a).Joueur = 1;
        e.Persos(a).Nom = "Aldric";
        const std::string fichier = "Sauvegardes/Personnages/Aldric.ini";
        const std::string avant = partie.monde.Dossier().Lire(fichier);
        ASSERT_FALSE(avant.empty());
        if (plein) {
            ostra::InjecterPanneEcriture([](ostra::EtapeEcriture etape, const std::filesystem::path& chemin) {
                return etape == ostra::EtapeEcriture::Temporaire && chemin.filename() == "Aldric.ini" ? ENOSPC : 0;
            });
        }
        std::vector<std::string> enJeu;
        std::string ecritEnJeu;
        partie.ApresImage = [&](int64_t n) {
            if (n != 3) return;
            enJeu = j.lignes;
            ecritEnJeu = partie.monde.Dossier().Lire(fichier);
        };
        testing::internal::CaptureStderr();
        partie.FinApresTicks(101);
        partie.Jouer();
        const std::string journalProgramme = testing::internal::GetCapturedStderr();
        ostra::InjecterPanneEcriture({});
        ASSERT_TRUE(partie.services.A("sauver_perso" + std::to_string(a)));
        ASSERT_TRUE(partie.services.A("effacer_messages0"));
        size_t n = 0;
        for (size_t pos = journalProgramme.find(echec.substr(1)); pos != std::string::npos;
             pos = journalProgramme.find(echec.substr(1), pos + 1))
            ++n;
        if (plein) {
            // While the game runs: the periodic save's failure, once (the period is a minute).
            EXPECT_EQ(enJeu, std::vector<std::string>{echec});
            // At the end: the log emptied, then the end's failure.
            EXPECT_EQ(j.lignes, std::vector<std::string>{echec});
            // The program's log has both; the file is as it was.
            EXPECT_EQ(n, 2u) << journalProgramme;
            EXPECT_EQ(partie.monde.Dossier().Lire(fichier), avant);
        } else {
            EXPECT_TRUE(enJeu.empty());
            EXPECT_NE(ecritEnJeu, avant) << "the periodic save wrote the file";
            EXPECT_TRUE(j.lignes.empty());
            EXPECT_EQ(n, 0u) << journalProgramme;
        }
    }
}

// Two players on one screen: only the second player's character (Elwen) cannot be written. Its
// periodic save's failure and its end's failure are said in the second player's log, the first
// player's stays as it was; the first player's character is saved.
TEST(SauvegardeEnJeu, ADeuxLEchecEstDitDansLeJournalDuJoueurDontCEstLePersonnage) {
    const std::string echec = "&La sauvegarde du personnage « Elwen » a échoué : le fichier Elwen.ini n'a pas pu être écrit.";
    PartieMoteur partie;
    auto& e = partie.e;
    ASSERT_NO_FATAL_FAILURE(SauverPourDeVrai(partie));
    partie.services.deuxJoueurs = true;
    JournalNote* journaux[2] = {};
    e.MessagesJoueurs.clear();
    for (JournalNote*& j : journaux) {
        auto journal = std::make_unique<JournalNote>();
        j = journal.get();
        e.MessagesJoueurs.push_back(std::move(journal));
    }
    const int f = partie.monde.Fief();
    // The engine gives player p the character p.
    const int a = partie.monde.Perso(0, 64, 64, f), b = partie.monde.Perso(0, 128, 64, f);
    ASSERT_EQ(a, 0);
    ASSERT_EQ(b, 1);
    e.Persos(a).Joueur = e.Persos(b).Joueur = 1;
    e.Persos(a).Nom = "Aldric";
    e.Persos(b).Nom = "Elwen";
    const std::string fichierA = "Sauvegardes/Personnages/Aldric.ini", fichierB = "Sauvegardes/Personnages/Elwen.ini";
    const std::string avantA = partie.monde.Dossier().Lire(fichierA), avantB = partie.monde.Dossier().Lire(fichierB);
    ASSERT_FALSE(avantB.empty());
    ostra::InjecterPanneEcriture([](ostra::EtapeEcriture etape, const std::filesystem::path& chemin) {
        return etape == ostra::EtapeEcriture::Temporaire && chemin.filename() == "Elwen.ini" ? ENOSPC : 0;
    });
    std::vector<std::string> enJeu[2];
    partie.ApresImage = [&](int64_t n) {
        if (n != 3) return;
        for (int k = 0; k < 2; ++k) enJeu[k] = journaux[k]->lignes;
    };
    testing::internal::CaptureStderr();
    partie.FinApresTicks(101);
    partie.Jouer();
    testing::internal::GetCapturedStderr();
    ostra::InjecterPanneEcriture({});
    ASSERT_EQ(partie.moteur->NombreJoueursMO(), 2);
    ASSERT_TRUE(partie.services.A("sauver_perso" + std::to_string(b)));
    // While the game runs: the periodic save's failure in the second player's log only.
    EXPECT_EQ(enJeu[1], std::vector<std::string>{echec});
    EXPECT_TRUE(enJeu[0].empty());
    // At the end: each log emptied, then the end's failure in the second player's.
    EXPECT_EQ(journaux[1]->lignes, std::vector<std::string>{echec});
    EXPECT_TRUE(journaux[0]->lignes.empty());
    EXPECT_EQ(partie.monde.Dossier().Lire(fichierB), avantB);
    EXPECT_NE(partie.monde.Dossier().Lire(fichierA), avantA);
}

}  // namespace
