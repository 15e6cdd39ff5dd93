// The start-up sequence: its captions, its order, the points where events run, and the one fatal path.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "world/ClsJeuCartes.h"
#include "Demarrage.h"
#include "hud/ClsIntTouches.h"
#include "hud/ClsInterface.h"
#include "base/Erreurs.h"
#include "characters/ClsJeuNoms.h"
#include "config/ClsJeuParam.h"
#include "frontend/ModMainDemarrage.h"
#include "hud/ClsJeuMessages.h"
#include "net/ClsComReseau.h"
#include "platform/audio/SortieAudioEnregistreur.h"
#include "render/audio/ClsPerSon.h"
#include "render/AffichageMonde.h"
#include "render/ClsAffDegats.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSavPerso.h"
#include "characters/ClsJeuStastistiques.h"
#include "engine/JournalMessages.h"
#include "engine/state/NombresFlottants.h"
#include "world/state/ClsJeuMonde.h"

namespace {

const std::string kBase = " Corvanel III - Ostravane";

std::string Legende(int k) {
    // The shipped captions of the 21 steps, as the language file gives them.
    static const char* const kLegendes[21] = {
        " - Création de la partie et du monde", " - Réglages du jeu", " - Commentaires et statistiques",
        " - Préparation de l'affichage", " - Écran, souris et clavier", " - Interface des joueurs",
        " - Réglages des documents", " - Règles des personnages et noms", " - Époques des fiefs", " - Ressources",
        " - Bâtiments", " - Trésors, services, objets et décors", " - Peuples", " - Effets visuels", " - Races",
        " - Mods et règles dérivées", " - Règles des combats", " - Réglages des sauvegardes",
        " - Plans de l'intelligence artificielle", " - Apparences, commandes et réseau",
        " - Écran de préparation"};
    return kLegendes[k];
}

TEST(StartUp, CaptionRunsThroughTheTwentyOneStepsThenBackToTheBase) {
    Demarrage d;
    FenetresEnregistrees f;
    ModMain::Main(f);
    std::vector<std::string> attendu;
    for (int k = 0; k <= 20; ++k) attendu.push_back(kBase + Legende(k));
    attendu.push_back(kBase);
    EXPECT_EQ(f.titres, attendu);
}

TEST(StartUp, AMissingCaptionLeavesTheBaseDuringItsStep) {
    Demarrage d;
    std::string chargement = d.Dossier().Lire("Donnees/Francais/Chargement.ini");
    auto debut = chargement.find("EtiquetteChargement5=");
    chargement.erase(debut, chargement.find('\n', debut) - debut + 1);
    d.Dossier().Ecrire("Donnees/Francais/Chargement.ini", chargement);
    FenetresEnregistrees f;
    ModMain::Main(f);
    ASSERT_EQ(f.titres.size(), 22u);
    EXPECT_EQ(f.titres[4], kBase);
    EXPECT_EQ(f.titres[5], kBase + Legende(5));
}

TEST(StartUp, WindowsAreAskedInTheirOrderAndEventsRunAtFourPoints) {
    Demarrage d;
    FenetresEnregistrees f;
    ModMain::Main(f);
    EXPECT_EQ(f.appels, (std::vector<std::string>{"événements", "fenêtres", "événements", "sablier", "préparation",
                                                  "événements", "menus", "événements", "menu de départ", "flèche"}));
}

TEST(StartUp, EveryObjectExistsAfterwards) {
    Demarrage d;
    FenetresEnregistrees f;
    ModMain::Main(f);
    auto& e = ostra::Etat();
    EXPECT_TRUE(e.FichierIni && e.FichierIniPerso && e.Langue && e.Parametres && e.Partie && e.Monde && e.Jeu);
    EXPECT_GT(e.Parametres->NombreRaces, 0);
    auto& o = Objets();
    EXPECT_TRUE(o.Son && o.Musique && o.AffPerso && o.AffApparence && o.IntMessage && o.AffSouris);
    EXPECT_TRUE(o.FenetreMoteur && o.Ecran && o.Souris && o.Clavier);
    EXPECT_TRUE(e.Documents && e.PlansIA && e.Noms && e.Commentaires);
    EXPECT_FALSE(e.Noms->ListeNomsM().empty());
    EXPECT_TRUE(e.Statistiques && e.SavPerso && e.SavMonde);
    // The world's display and the floating numbers are built.
    EXPECT_TRUE(o.AffMonde && o.AffMonde->AffTemps);
    EXPECT_NE(dynamic_cast<ClsAffDegats*>(e.AffDegats.get()), nullptr);
    // The map library, with the shipped maps.
    ASSERT_TRUE(e.Cartes);
    EXPECT_GE(e.Cartes->Noms().size(), 2u);
    // Player 0's message log is made, with the switches of the language file.
    ASSERT_EQ(e.MessagesJoueurs.size(), 1u);
    EXPECT_NE(dynamic_cast<ClsJeuMessages*>(e.MessagesJoueurs[0].get()), nullptr);
    // The head-up display of local player 0 reads the layout file of the screen's width; the key
    // bindings are read.
    ASSERT_TRUE(o.InterfaceJoueur0 && o.Touches);
    EXPECT_EQ(o.InterfaceJoueur0->FichierInterface, "Interface1024");
    EXPECT_TRUE(o.InterfaceJoueur0->AfficherEpoques);
    EXPECT_FALSE(o.InterfaceJoueur0->AfficherFPS);
    EXPECT_EQ(o.Touches->ToucheQuitter, 1);
    // The network session and its message catalogue are made, not connected.
    ASSERT_TRUE(e.Reseau && e.ComMessages);
    EXPECT_FALSE(e.Reseau->Connecte);
    // The command queue is made, empty.
    EXPECT_TRUE(e.Commandes.empty());
}

// The windows' sound device: opened before the sound and music objects are made, which play through it.
struct FenetresAvecSon : FenetresEnregistrees {
    void OuvrirSortieAudio() override {
        auto sortie = std::make_unique<ostra::SortieAudioEnregistreur>();
        ouverte = sortie.get();
        appels.push_back("son");
        // Left installed after the test: the start-up objects keep it until they go.
        ostra::InstallerSortieAudio(std::move(sortie));
    }
    ostra::SortieAudioEnregistreur* ouverte = nullptr;
};

TEST(StartUp, TheSoundAndMusicPlayThroughTheDeviceTheWindowsOpen) {
    Demarrage d;
    FenetresAvecSon f;
    ModMain::Main(f);
    ASSERT_NE(f.ouverte, nullptr);
    EXPECT_EQ(&ostra::Audio(), f.ouverte);
    // The music was initialised on it, before the main window was shown.
    EXPECT_EQ(f.ouverte->journal, std::vector<std::string>{"OuvrirMusique"});
    ASSERT_GE(f.appels.size(), 2u);
    EXPECT_EQ(f.appels[0], "son");
    EXPECT_EQ(f.appels[1], "événements");
    // Sound effects go to the same device.
    Objets().Son->Init(2, [](int32_t) { return std::string("Clic.wav"); });
    ASSERT_GE(f.ouverte->journal.size(), 2u);
    EXPECT_EQ(f.ouverte->journal[1], "PreparerEffets 2");
}

TEST(StartUpOrder, EveryItemFindsWhatItNeedsAndTheKnownRulesAreStated) {
    const auto& table = ModMain::TableDemarrage();
    EXPECT_EQ(ModMain::PremiereFauteOrdre(table), "");
    // Preparation first, then the steps 1 to 21 in order, each present.
    std::vector<int> etapes;
    for (const auto& e : table) {
        if (e.etape > 0 && (etapes.empty() || etapes.back() != e.etape)) etapes.push_back(e.etape);
    }
    std::vector<int> attendu(21);
    for (int k = 0; k < 21; ++k) attendu[static_cast<size_t>(k)] = k + 1;
    EXPECT_EQ(etapes, attendu);
    auto besoin = [&](const std::string& cree, const std::string& requis) {
        for (const auto& e : table) {
            if (std::find(e.cree.begin(), e.cree.end(), cree) != e.cree.end()) {
                return std::find(e.besoins.begin(), e.besoins.end(), requis) != e.besoins.end();
            }
        }
        return false;
    };
    EXPECT_TRUE(besoin("Langue", "FichierIni"));
    EXPECT_TRUE(besoin("Parametres", "Langue"));
    EXPECT_TRUE(besoin("Son", "SortieAudio"));
    EXPECT_TRUE(besoin("Musique", "SortieAudio"));
    EXPECT_TRUE(besoin("Ecran", "FenetreMoteur"));
    EXPECT_TRUE(besoin("AffDegats", "FrmChargement"));
    EXPECT_TRUE(besoin("Regles(0)", "Jeu"));
    for (int k = 2; k <= 8; ++k) {
        EXPECT_TRUE(besoin("Regles(" + std::to_string(k) + ")", "AffPerso"));
        EXPECT_TRUE(besoin("Regles(" + std::to_string(k) + ")", "AffApparence"));
    }
    EXPECT_TRUE(besoin("PlansIA", "Regles(8)"));
    EXPECT_EQ(table.back().cree, std::vector<std::string>{"FrmParam"});
}

TEST(StartUpOrder, AReorderingThatBreaksARuleIsCaught) {
    auto table = ModMain::TableDemarrage();
    auto position = [&](int etape) {
        return std::find_if(table.begin(), table.end(), [etape](const auto& e) { return e.etape == etape; });
    };
    // The rules loaded before the game settings exist.
    std::iter_swap(position(2), position(8));
    EXPECT_EQ(ModMain::PremiereFauteOrdre(table), "règles, étape 0, et noms: Jeu");
}

// An item that needs what it creates itself is a fault: what it needs must exist before it starts.
TEST(StartUpOrder, AnItemNeedingWhatItCreatesItselfIsCaught) {
    std::vector<ModMain::ElementDemarrage> table = {
        {0, "préparation", {"FichierIni"}, {}, nullptr},
        {1, "étape un", {"Monde"}, {"FichierIni", "Monde"}, nullptr},
    };
    EXPECT_EQ(ModMain::PremiereFauteOrdre(table), "étape un: Monde");
}

// Names, sizes and dates of every file of the folder.
std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>> Instantane(
    const std::filesystem::path& racine) {
    std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>> r;
    for (const auto& e : std::filesystem::recursive_directory_iterator(racine)) {
        if (e.is_regular_file()) r[e.path().string()] = {e.file_size(), e.last_write_time()};
    }
    return r;
}

struct FenetresEnPanne : FenetresEnregistrees {
    void AfficherFenetres() override { throw std::runtime_error("fenêtre introuvable"); }
};

TEST(StartUpFailure, AnErrorEscapingAStepEndsThroughTheFatalPathAndTouchesNothing) {
    Demarrage d;
    auto avant = Instantane(d.Dossier().Racine());
    FenetresEnPanne f;
    try {
        ModMain::Main(f);
        FAIL() << "no fatal error";
    } catch (const ostra::ErreurFatale& e) {
        EXPECT_EQ(e.Texte(), "fenêtre introuvable");
        EXPECT_EQ(e.Titre(), "Ostravane");
    }
    EXPECT_EQ(Instantane(d.Dossier().Racine()), avant);
}

TEST(StartUpFailure, AFatalErrorOfAStageKeepsItsOwnMessage) {
    Demarrage d;
    d.Dossier().Ecrire("Donnees/Francais/Terrain.ini", "[Terrain]\nLargeurCase=0\n");
    FenetresEnregistrees f;
    try {
        ModMain::Main(f);
        ADD_FAILURE() << "start-up went on";
    } catch (const ostra::ErreurFatale& e) {
        // The terrain file's own message, not a message of the start-up sequence wrapped round it.
        EXPECT_NE(e.Texte().find("Le fichier de terrain"), std::string::npos) << e.Texte();
        EXPECT_NE(e.Texte().find("LargeurCase"), std::string::npos) << e.Texte();
    }
    EXPECT_EQ(f.titres.size(), 1u);  // it stopped in step 1
}

// The screen object is the real one: unreadable screen settings stop start-up in its step 5 with the
// screen's own message.
TEST(StartUpFailure, UnreadableScreenSettingsStopStartUp) {
    Demarrage d;
    d.Dossier().Ecrire("Donnees/Ecran.ini", "[Ecran]\nModeFenetre=1\nNombreResolution=2\nResolution=3\n");
    FenetresEnregistrees f;
    try {
        ModMain::Main(f);
        ADD_FAILURE() << "start-up went on";
    } catch (const ostra::ErreurFatale& e) {
        EXPECT_EQ(e.Texte(), "Erreur l'hors du chargement de Ecran.ini");
        EXPECT_EQ(e.Titre(), "Erreur");
    }
    EXPECT_EQ(f.titres.size(), 5u);  // it stopped in step 5
}

}  // namespace
