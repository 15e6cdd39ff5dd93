// A player's character file through every local way into a game: the engine runs the game the set-up
// screen chose (ModMain::Preparer_Partie) with the full-choice file of PersoToutChoisi.h, the character
// earns some experience and one line of its bestiary, the periodic save writes the file while the game
// runs and the end's save when it closes. Compared key by key with what it was, the file holds every
// choice as it was, and what the game taught on top.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HeureMondeFixe.h"
#include "PartieMoteur.h"
#include "FauxProgramme.h"
#include "PersoToutChoisi.h"
#include "ai/ModIA.h"
#include "ai/ModIA2.h"
#include "base/Horloge.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "config/ModMain.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/LiensPartie.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSavPerso.h"

namespace fichier_perso_parties {

// The building of a game without a display.
struct SansAffichage : ostra::LiensPartie {
    void Reinitialiser_Affichage() override {}
};

// The saved worlds' day, for the whole test.
struct JourFixe {
    JourFixe() { ostra::Horloge::InjecterJour([] { return 46369; }); }
    ~JourFixe() { ostra::Horloge::InjecterJour({}); }
    JourFixe(const JourFixe&) = delete;
    JourFixe& operator=(const JourFixe&) = delete;
};

// What the game teaches Isaure at tick 5: attack experience and one more monster of the bestiary.
constexpr double kExperienceGagnee = 40;

// One way into a game: what the set-up screen chose.
struct Entree {
    const char* nom;
    std::function<void(PartieMoteur&)> choisir;
    // Another roster character whose file comes back too (the shipped one).
    const char* autre = nullptr;
    // Isaure is a local player's character, saved periodically; else a second roster character under
    // the AI, saved at the end only.
    bool tenue = true;
};

void Roster(ParametresPartie& c, const std::vector<std::string>& noms) {
    c.ListePersonnages = noms;
    c.PersonnagesChoisis.assign(noms.size(), true);
    c.NomPersoCourant = noms.front();
}

// A new world of two fiefs of villagers (teams 1 and 2), the first resource preset.
void NouveauMonde(PartieMoteur& partie, const std::vector<std::string>& roster) {
    auto& c = partie.e.ParametresPartie;
    c.ModePartie = "NouveauMonde";
    partie.e.Partie->IndiceMode = 1;
    c.LargeurMonde = c.HauteurMonde = 64;
    c.NombreRessourcesCarte = 10;
    c.IndiceRessourcesDepart = 0;
    c.NombreFiefs = 2;
    c.EquipesFiefs = {1, 2};
    c.PeuplesFiefs = {0, 0};
    c.VillageoisFiefs = {4, 4};
    c.TotalVillageois = 8;
    Roster(c, roster);
}

// The new world of that roster played and saved; then loaded from the saved-games list, the same
// roster chosen.
void MondeSauve(PartieMoteur& partie, const std::vector<std::string>& roster) {
    NouveauMonde(partie, roster);
    ModMain::Preparer_Partie();
    ASSERT_EQ(partie.e.FinPartie, 0);
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Isaure"));
    auto& c = partie.e.ParametresPartie;
    c = ParametresPartie{};
    c.ModePartie = "ChargerMonde";
    c.FichierMonde = "Isaure.sav";
    Roster(c, roster);
}

const std::vector<Entree>& Entrees() {
    static const std::vector<Entree> entrees = {
        {"a new world", [](PartieMoteur& p) { NouveauMonde(p, {essai::kToutChoisi}); }},
        {"a scenario",
         [](PartieMoteur& p) {
             auto& c = p.e.ParametresPartie;
             c.ModePartie = "ChargerScenario";
             c.NomScenario = "Ile aux tresors";
             Roster(c, {essai::kToutChoisi});
         }},
        {"a campaign step",
         [](PartieMoteur& p) {
             auto& c = p.e.ParametresPartie;
             c.ModePartie = "Campagnes";
             p.e.Jeu->Campagne = true;
             c.NomCampagne = "La Marche du Nord";
             c.ScenarioCampagne = "1 - Le village";
             c.NomPersoCourant = essai::kToutChoisi;
         }},
        {"a battlefield",
         [](PartieMoteur& p) {
             auto& c = p.e.ParametresPartie;
             c.ModePartie = "NouvelleBataille";
             p.e.Partie->IndiceMode = 2;
             c.LargeurMonde = c.HauteurMonde = 64;
             c.SoldatsArmees = {4, 4};
             c.PeuplesArmees = {0, 0};
             Roster(c, {essai::kToutChoisi});
         }},
        {"a saved world", [](PartieMoteur& p) { MondeSauve(p, {essai::kToutChoisi}); }},
        {"a new world, Isaure a second character under the AI",
         [](PartieMoteur& p) { NouveauMonde(p, {"Aldric", essai::kToutChoisi}); }, "Aldric", false},
        {"a saved world, Isaure a second character under the AI",
         [](PartieMoteur& p) { MondeSauve(p, {"Aldric", essai::kToutChoisi}); }, "Aldric", false},
        {"two players on one screen (Isaure the second)",
         [](PartieMoteur& p) {
             NouveauMonde(p, {"Aldric", essai::kToutChoisi});
             p.e.ParametresPartie.DeuxJoueurs = true;
             p.e.ParametresPartie.NomsJoueurs = {"Aldric", essai::kToutChoisi};
             p.services.deuxJoueurs = true;
         },
         "Aldric"},
    };
    return entrees;
}

class FichierPersoParties : public ::testing::TestWithParam<size_t> {};

TEST_P(FichierPersoParties, LeFichierRevientAvecSesChoixEtCeQueLaPartieAAppris) {
    const Entree& entree = Entrees()[GetParam()];
    PartieMoteur partie(64, 64);
    auto& e = partie.e;
    e.LiensPartie = std::make_unique<SansAffichage>();
    ostra::InstallerDialogue(std::make_unique<ostra::DialogueEnregistreur>());
    ModSAVMonde::Definir_Liens(std::make_unique<HeureMondeFixe>(8, 15));
    ModSAVMonde::Charger_Parametres();
    const JourFixe jour;
    ModSavPerso::Charger_Parametres();
    // The plans the game loads at its start, for the characters that choose one.
    e.PlansIA = std::make_unique<ModIA2>(*e.Parametres);
    e.PlansIA->Charger_IAs();
    // 10 ticks a second; the periodic save every second, due at the first frame.
    e.Jeu->Definir_Vitesse(10);
    ASSERT_TRUE(ModSavPerso::Definir_SauvegardePeriodique());
    ModSavPerso::Parametres_SavPerso().PeriodeSauvegarde = 1;
    ModSavPerso::Parametres_SavPerso().DerniereSauvegardePeriodique.clear();
    partie.services.sauvegardesReelles = true;

    const std::string avant = essai::Texte_ToutChoisi(*e.Parametres);
    partie.monde.Dossier().Ecrire(essai::kFichierToutChoisi, avant);
    const std::string fichierAutre = entree.autre ? std::string("Sauvegardes/Personnages/") + entree.autre + ".ini" : "";
    const std::string avantAutre = entree.autre ? partie.monde.Dossier().Lire(fichierAutre) : "";
    ASSERT_NO_FATAL_FAILURE(entree.choisir(partie));
    partie.services.preparer = [&e] {
        ModMain::Preparer_Partie();
        // The engine's preparation of each character and of the AI, as the game's services make them.
        for (int32_t i = 0; i < e.Persos.Nombre(); ++i) ModSavPerso::Preparer_Perso(i);
        ModIA::Initialiser_IA();
    };

    int32_t isaure = -1;
    int16_t monstre = -1;
    int32_t vus = 0;
    partie.services.ordres.emplace(5, [&] {
        for (int32_t i = 0; i < e.Persos.Nombre(); ++i)
            if (e.Persos(i).Nom == essai::kToutChoisi && e.Persos(i).Joueur == 1) isaure = i;
        ASSERT_GE(isaure, 0);
        ClsJeuPerso& c = e.Persos(isaure);
        c.ExpAttaque += kExperienceGagnee;
        c.Gestion_Tous_Niveaux();
        monstre = 3;
        vus = c.Definir_Bestiaire(monstre);
        c.Definir_Bestiaire(monstre, vus + 1);
    });
    // Past the end's ten seconds of game time, with a periodic save after the lesson.
    std::string pendant;
    partie.ApresImage = [&](int64_t) {
        if (partie.moteur->DureePartie() == 60) pendant = partie.monde.Dossier().Lire(essai::kFichierToutChoisi);
    };
    partie.FinApresTicks(121);
    partie.Jouer();
    ASSERT_GE(isaure, 0) << entree.nom;
    ASSERT_TRUE(partie.services.A("sauver_perso" + std::to_string(isaure))) << "the end's save";

    const essai::ClesFichier cAvant = essai::Lire_Cles_Fichier(avant);
    std::vector<std::pair<const char*, std::string>> sauvegardes;
    if (entree.tenue) sauvegardes.emplace_back("the periodic save", pendant);
    sauvegardes.emplace_back("the end's save", partie.monde.Dossier().Lire(essai::kFichierToutChoisi));
    for (const auto& [moment, texte] : sauvegardes) {
        SCOPED_TRACE(moment);
        ASSERT_FALSE(texte.empty());
        const essai::ClesFichier cApres = essai::Lire_Cles_Fichier(texte);
        EXPECT_EQ(essai::Choix_Perdus(cAvant, cApres), std::vector<std::string>{}) << texte;
        // What the game taught is in the file.
        EXPECT_GE(std::stod(cApres.at("Personnage").at("Attaque")), 95 + kExperienceGagnee);
        EXPECT_EQ(cApres.at("Personnage").at("BestiaireMonstre" + std::to_string(e.Parametres->Race_IndiceBestiaire(monstre))),
                  std::to_string(vus + 1));
    }
    if (entree.autre) {
        SCOPED_TRACE(entree.autre);
        const std::string texte = partie.monde.Dossier().Lire(fichierAutre);
        EXPECT_EQ(essai::Choix_Perdus(essai::Lire_Cles_Fichier(avantAutre), essai::Lire_Cles_Fichier(texte)),
                  std::vector<std::string>{})
            << texte;
    }
}

INSTANTIATE_TEST_SUITE_P(ChaqueEntree, FichierPersoParties, ::testing::Range<size_t>(0, Entrees().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                             std::string n;
                             for (const char ch : std::string(Entrees()[i.param].nom))
                                 if (std::isalnum(static_cast<unsigned char>(ch))) n += ch;
                             return n;
                         });

}  // namespace fichier_perso_parties
