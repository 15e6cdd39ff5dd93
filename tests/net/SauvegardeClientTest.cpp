// What a save asked for on a network client keeps: the world is the server's and is saved only there;
// the save key and the menu's save button of a connected client write its player's character file and
// say so in its message log, or say the failure when the file cannot be written. Played over the
// loopback with the program's own interface services.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ApplicationGraphique.h"
#include "FiefsBoucle.h"
#include "IconesVides.h"
#include "PartieBoucle.h"
#include "base/Fichiers.h"
#include "characters/ClsJeuPerso.h"
#include "engine/ModCommandes.h"
#include "engine/state/EtatJeu.h"
#include "hud/ClsIntTouches.h"
#include "hud/ClsInterface.h"
#include "hud/ClsJeuMessages.h"
#include "hud/ServicesInterface.h"
#include "platform/display/JournalDessin.h"
#include "platform/enginewindow/EntreesMoteur.h"
#include "render/AffichageMonde.h"
#include "render/devices/ClsPerEcran.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSavPerso.h"
#include "world/state/ClsJeuBatiment.h"

namespace fs = std::filesystem;

namespace {

// The message log's line of a client's save, as the language file gives it.
const std::string kDit = "Le monde est celui du serveur : seul le serveur le sauvegarde. Votre personnage a été sauvegardé dans son fichier.";

class SauvegardeClient : public testing::Test {
public:
    PartieBoucle partie{32, 24};
    PartieBoucle::Pair* anne = nullptr;
    int32_t k = -1;

    void SetUp() override {
        ApplicationGraphique();
        DeuxFiefsEloignesPeuples(partie.monde);
        partie.Tick();
        anne = &partie.NouveauClient("Anne");
        ASSERT_TRUE(partie.Rejoindre(*anne));
        k = anne->Etat().NumerosPersosJoueurs.at(0);
        for (int t = 0; t < 3; ++t) partie.Tick();
    }
    fs::path Dossier() const { return partie.monde.Dossier().Racine() / "Sauvegardes"; }
    // The saved worlds' files, none when the folder is not there.
    std::vector<std::string> Mondes() const {
        std::vector<std::string> n;
        std::error_code ec;
        for (const auto& f : fs::directory_iterator(Dossier() / "Mondes", ec)) n.push_back(f.path().filename().string());
        return n;
    }
};

// The save key, then the menu's save button, on Anne's client: her character file is written (its
// experience of life, raised in play, read back), no world is saved on her machine, and her log says
// what was kept. When her file cannot be written (its temporary copy, or the copy's rename over it,
// fails) her log says the failure in red instead, never that it was kept, and no file is there.
TEST_F(SauvegardeClient, AClientsSaveKeepsItsCharacterFileAndSaysSo) {
    const fs::path fichier = Dossier() / "Personnages" / "Anne.ini";
    const struct Cas {
        bool parLeMenu;
        const char* panne;  // the write's step that fails, "" for none
        ostra::EtapeEcriture etape;
        double exp;  // her experience of life when she saves
    } cas[] = {
        {false, "", ostra::EtapeEcriture::Temporaire, 37},
        {true, "", ostra::EtapeEcriture::Temporaire, 41},
        {false, "the temporary copy", ostra::EtapeEcriture::Temporaire, 43},
        {true, "the temporary copy", ostra::EtapeEcriture::Temporaire, 47},
        {false, "the rename", ostra::EtapeEcriture::Renommage, 53},
        {true, "the rename", ostra::EtapeEcriture::Renommage, 59},
    };
    const std::string echec = "&La sauvegarde du personnage « Anne » a échoué : ";
    for (const Cas& c : cas) {
        const bool ecrit = std::string(c.panne).empty();
        SCOPED_TRACE(std::string(c.parLeMenu ? "the menu's save button" : "the save key") +
                     (ecrit ? "" : std::string(", failing at ") + c.panne));
        std::error_code ec;
        fs::remove(fichier, ec);
        partie.Avec(*anne, [&] {
            EtatJeu& e = anne->Etat();
            ASSERT_TRUE(e.ReseauClient());
            ModSAVMonde::Charger_Parametres();
            ModSavPerso::Charger_Parametres();
            e.Persos(k).ExpVie = c.exp;
            AffichageMonde affichage;
            ClsPerEcran ecran;
            ecran.Width(1024);
            ecran.Height(768);
            ostra::EntreesMoteur clavier;
            ServicesInterface s(affichage, ecran);
            s.Icones = [] { return std::make_unique<ostra::essai::IconesVides>(); };
            s.Moteur.Clavier = &clavier;
            s.Creer_Joueur(0, 1, 0);
            ClsJeuMessages* journal = ClsJeuMessages::Joueur(0);
            ASSERT_NE(journal, nullptr);
            journal->Messages.clear();
            if (!ecrit) {
                ostra::InjecterPanneEcriture([&c](ostra::EtapeEcriture etape, const fs::path& chemin) {
                    return etape == c.etape && chemin.filename() == "Anne.ini" ? EIO : 0;
                });
            }
            if (c.parLeMenu) {
                ClsInterface& hud = *s.Interface(0);
                if (!hud.Definir_BoutonInfoEnabled(7)) hud.Actionner_Boutons_Infos(7, 0);
                ASSERT_FALSE(hud.BoutonsMenu.empty());
                const ClsIntBouton& sauver = hud.BoutonsMenu[0];
                ostra::SurfaceEnregistreuse surface{1024, 768, false};
                ClsJeuBatiment dehors;
                bool armee = false;
                std::vector<int32_t> selection;
                float X = static_cast<float>(sauver.PositionX + 2), Y = static_cast<float>(sauver.PositionY + 2), Z = 0;
                int32_t no = 0;
                int16_t bat = -1, touche = 0;
                bool g = true, d = false, eg = true, ed = false;
                hud.Interieur_Boutons(0, X, Y, Z, no, bat, e.Persos(k), dehors, dehors, e.Fiefs(e.Persos(k).NumeroFief),
                                      *e.Parametres, surface, g, d, eg, false, ed, touche, false, false, false, armee, selection,
                                      true, 0, 0, 1024, 768);
            } else {
                s.Presser_Touche(s.Touches()->ToucheSauvegarderMonde, false, false, false, false);
            }
            ostra::InjecterPanneEcriture({});
            const std::vector<std::string> dit(journal->Messages.begin(), journal->Messages.end());
            if (ecrit) {
                EXPECT_EQ(dit, std::vector<std::string>{kDit});
            } else {
                ASSERT_EQ(dit.size(), 1u) << testing::PrintToString(dit);
                EXPECT_EQ(dit[0].rfind(echec, 0), 0u) << dit[0];
            }
        });
        EXPECT_TRUE(Mondes().empty());
        if (!ecrit) {
            EXPECT_FALSE(fs::exists(fichier));
            for (const auto& n : ostra::ListerDossier(fichier.parent_path())) EXPECT_EQ(n.find(".tmp"), std::string::npos) << n;
            continue;
        }
        ASSERT_TRUE(fs::exists(fichier));
        partie.Avec(*anne, [&] {
            EtatJeu& e = anne->Etat();
            ClsJeuPerso lu;
            lu.Init(0, *e.Parametres);
            lu.Init_Carac(*e.Parametres);
            ASSERT_TRUE(ModSavPerso::Charger_Perso("Anne", lu, false));
            EXPECT_EQ(lu.ExpVie, c.exp);
        });
    }
}

}  // namespace
