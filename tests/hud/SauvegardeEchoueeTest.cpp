// World saves by the save key and by the menu's save button as a player makes them. A save that fails
// on the way: the failure is what player 0's message log says, never "saved", and the saved-games list
// then shows each saved world with its own information text or none, never a text beside another
// save's world. Saves of several games within one minute: each game keeps its own save.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HeureMondeFixe.h"
#include "ApplicationGraphique.h"
#include "IconesVides.h"
#include "MondeTest.h"
#include "base/Fichiers.h"
#include "base/Horloge.h"
#include "characters/ClsJeuPerso.h"
#include "config/ModMain.h"
#include "engine/ModCommandes.h"
#include "engine/state/ClsJeu.h"
#include "hud/ClsIntTouches.h"
#include "hud/ClsInterface.h"
#include "hud/ClsJeuMessages.h"
#include "hud/ServicesInterface.h"
#include "platform/display/JournalDessin.h"
#include "platform/enginewindow/EntreesMoteur.h"
#include "render/AffichageMonde.h"
#include "render/devices/ClsPerEcran.h"
#include "saves/ModSAVMonde.h"
#include "world/ModScenario.h"
#include "world/state/ClsJeuBatiment.h"

using namespace ostra;
namespace fs = std::filesystem;

namespace {

using essai::IconesVides;

// The save key's name for 13 December 2026 at 16:45, and the folder of the saved-games list.
const std::string kNom = "13_12_2026__16_45";

struct SauvegardeEchouee : testing::Test {
    MondeTest m{20, 15};
    EtatJeu& e = m.Etat();
    int32_t f = m.Fief();
    int32_t a = m.Perso(0, 64, 64, f);
    int32_t b = m.Perso(0, 96, 64, f);
    ClsPerEcran ecran;
    std::unique_ptr<AffichageMonde> affichage;
    std::unique_ptr<ServicesInterface> s;
    EntreesMoteur clavier;
    float horloge = 16 * 3600 + 45 * 60;
    const fs::path mondes = m.Dossier().Racine() / "Sauvegardes" / "Mondes";

    SauvegardeEchouee() {
        ApplicationGraphique();
        ModSAVMonde::Definir_Liens(std::make_unique<HeureMondeFixe>());
        ModSAVMonde::Charger_Parametres();
        Horloge::InjecterJour([] { return 46369; });  // 13 December 2026
        Horloge::Injecter([this] { return horloge; });
        ecran.Width(1024);
        ecran.Height(768);
        affichage = std::make_unique<AffichageMonde>();
        s = std::make_unique<ServicesInterface>(*affichage, ecran);
        s->Icones = [] { return std::make_unique<IconesVides>(); };
        s->Moteur.Clavier = &clavier;
        ModCommandes::Initialiser_Commandes();
        e.FinPartie = 0;
        e.NumeroPersoJoueur = a;
        e.NumerosPersosJoueurs = {a};
        s->Creer_Joueur(0, 1, 0);
    }
    ~SauvegardeEchouee() override {
        InjecterPanneEcriture({});
        s.reset();
        Horloge::Injecter({});
        Horloge::InjecterJour({});
    }

    std::vector<std::string> Journal() const {
        const ClsJeuMessages* l = ClsJeuMessages::Joueur(0);
        return l ? std::vector<std::string>(l->Messages.begin(), l->Messages.end()) : std::vector<std::string>{};
    }

    void Touche() { s->Presser_Touche(s->Touches()->ToucheSauvegarderMonde, false, false, false, false); }

    // A click on the first button of the HUD's menu bar, as a frame's dispatcher makes it.
    void Menu() {
        ClsInterface& hud = *s->Interface(0);
        // The menu bar's button shows it (a second press would hide it).
        if (!hud.Definir_BoutonInfoEnabled(7)) hud.Actionner_Boutons_Infos(7, 0);
        ASSERT_TRUE(hud.Definir_BoutonInfoEnabled(7));
        ASSERT_FALSE(hud.BoutonsMenu.empty());
        const ClsIntBouton& sauver = hud.BoutonsMenu[0];
        SurfaceEnregistreuse surface{1024, 768, false};
        ClsJeuBatiment dehors;
        bool armee = false;
        std::vector<int32_t> selection;
        float X = static_cast<float>(sauver.PositionX + 2), Y = static_cast<float>(sauver.PositionY + 2), Z = 0;
        int32_t no = 0;
        int16_t bat = -1, touche = 0;
        bool g = true, d = false, eg = true, ed = false;
        hud.Interieur_Boutons(0, X, Y, Z, no, bat, e.Persos(a), dehors, e.Maisons(a), e.Fiefs(f), m.Parametres(), surface,
                              g, d, eg, false, ed, touche, false, false, false, armee, selection, true, 0, 0, 1024, 768);
    }

    // What the saved-games list shows of the save: the player line of its description (the text
    // beside the data file, read as the set-up screen reads it), empty when it has none.
    std::string JoueurDuTexte() const {
        const std::string t = ModScenario::Lire_Description(mondes / (kNom + ".txt"));
        const size_t i = t.find("Joueur : ");
        if (i == std::string::npos) return {};
        const size_t debut = i + 9;
        return t.substr(debut, t.find('\n', debut) - debut);
    }
    // The player's character of the world that the list's entry starts.
    std::string JoueurDuMonde() {
        if (!ModSAVMonde::Charger_Monde(kNom + ".sav") || !e.Persos.Contient(a)) return "(illisible)";
        return e.Persos(a).Nom;
    }
};

// Each step of the save made to fail in turn, after a first save of the same name (the same minute):
// the failure is told, and the list's entry keeps its text and world paired.
TEST_F(SauvegardeEchouee, UneSauvegardeQuiEchoueLeDitEtLaListeNeMelePasDeuxSauvegardes) {
    const struct Cas {
        const char* quoi;
        EtapeEcriture etape;
        std::string fichier;  // what the step fails on
        const char* texte;    // the player named by the list's text afterwards ("": no text)
        const char* monde;    // the player of the list's world afterwards
    } cas[] = {
        {"the folder's flush", EtapeEcriture::Dossier, "Mondes", "Berthe", "Berthe"},
        {"the information text's write", EtapeEcriture::Temporaire, kNom + ".txt", "Aldric", "Aldric"},
        {"the information text's rename", EtapeEcriture::Renommage, kNom + ".txt", "", "Berthe"},
        {"the previous text's removal", EtapeEcriture::Effacement, kNom + ".txt", "Aldric", "Aldric"},
        {"the data file's write", EtapeEcriture::Temporaire, kNom + ".sav", "Aldric", "Aldric"},
        {"the data file's rename", EtapeEcriture::Renommage, kNom + ".sav", "", "Aldric"},
    };
    for (const bool parLeMenu : {false, true}) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.quoi) + (parLeMenu ? ", by the menu" : ", by the save key"));
            const auto sauver = [&] {
                if (parLeMenu)
                    Menu();
                else
                    Touche();
            };
            horloge = 16 * 3600 + 45 * 60;
            e.Persos(a).Nom = "Aldric";
            ClsJeuMessages::Joueur(0)->Messages.clear();
            sauver();
            ASSERT_EQ(Journal(), std::vector<std::string>{"Le monde a été sauvegardé : " + kNom});
            ASSERT_EQ(JoueurDuTexte(), "Aldric");

            // Twenty seconds later, the same name; the step fails.
            horloge += 20;
            e.Persos(a).Nom = "Berthe";
            ClsJeuMessages::Joueur(0)->Messages.clear();
            InjecterPanneEcriture([&c](EtapeEcriture etape, const fs::path& chemin) {
                return etape == c.etape && chemin.filename() == c.fichier ? EIO : 0;
            });
            sauver();
            InjecterPanneEcriture({});
            const auto journal = Journal();
            ASSERT_EQ(journal.size(), 1u);
            EXPECT_EQ(journal[0].rfind("&La sauvegarde du monde « " + kNom + " » a échoué : ", 0), 0u) << journal[0];

            const std::string texte = JoueurDuTexte(), monde = JoueurDuMonde();
            EXPECT_EQ(texte, c.texte);
            EXPECT_EQ(monde, c.monde);
            if (!texte.empty()) {
                EXPECT_EQ(texte, monde) << "a text beside another save's world";
            }
            // Nothing of the failed save is left beside.
            for (const auto& n : ListerDossier(mondes)) EXPECT_EQ(n.find(".tmp"), std::string::npos) << n;
        }
    }
}

// Three games in one minute, each saving with the save key: the first saves an 8-fief world, then saves
// again; the next game, started from the saved-games list on a 2-fief world 13 seconds later, saves
// too, and again; a third saves in the second the second game saved in. No game's save goes over
// another game's: each save keeps its world and its text, the list shows them in the order they were
// made, and the log names the save written. A game's second save of the minute goes over its own.
TEST_F(SauvegardeEchouee, DeuxPartiesDeLaMemeMinuteGardentChacuneSaSauvegarde) {
    // The world the later games start from, made beforehand: 2 fiefs, the player "Clovis".
    m.Fief();
    e.Persos(a).Nom = "Clovis";
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Deux"));
    for (int k = 0; k < 6; ++k) m.Fief();
    ASSERT_EQ(e.Fiefs.Nombre(), 8);

    const auto sauver = [&](double secondes, const std::string& joueur) {
        horloge = static_cast<float>(16 * 3600 + 45 * 60 + secondes);
        e.Persos(e.NumerosPersosJoueurs[0]).Nom = joueur;
        ClsJeuMessages::Joueur(0)->Messages.clear();
        Touche();
        return Journal();
    };
    const auto nouvellePartie = [&] {
        e.ParametresPartie.ModePartie = "ChargerMonde";
        e.ParametresPartie.FichierMonde = "Deux.sav";
        ModMain::Preparer_Partie();
        ASSERT_FALSE(e.ChargementMondeEchoue);
        ASSERT_EQ(e.Fiefs.Nombre(), 2);
    };
    const auto notice = [](const std::string& nom) { return std::vector<std::string>{"Le monde a été sauvegardé : " + nom}; };

    // Game 1, at 16:45:05 and again at 16:45:10: one save, the later state.
    EXPECT_EQ(sauver(5, "Aldric"), notice(kNom));
    EXPECT_EQ(sauver(10, "Berthe"), notice(kNom));
    // Game 2, 13 seconds later, and again within the same second.
    nouvellePartie();
    EXPECT_EQ(sauver(18, "Clotaire"), notice(kNom + "_18"));
    EXPECT_EQ(sauver(18.5, "Dagobert"), notice(kNom + "_18"));
    // Game 3, in that same second.
    nouvellePartie();
    EXPECT_EQ(sauver(18.9, "Ermengarde"), notice(kNom + "_18_2"));

    std::vector<std::string> listees;
    for (const auto& n : ListerDossier(mondes))
        if (n.size() > 4 && n.substr(n.size() - 4) == ".sav") listees.push_back(n);
    EXPECT_EQ(listees, (std::vector<std::string>{kNom + ".sav", kNom + "_18.sav", kNom + "_18_2.sav", "Deux.sav"}));
    const struct {
        std::string nom;
        int32_t fiefs;
        const char* joueur;
    } attendus[] = {{kNom, 8, "Berthe"}, {kNom + "_18", 2, "Dagobert"}, {kNom + "_18_2", 2, "Ermengarde"}};
    for (const auto& c : attendus) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(ModSAVMonde::Charger_Monde(c.nom + ".sav"));
        EXPECT_EQ(e.Fiefs.Nombre(), c.fiefs);
        ASSERT_TRUE(e.Persos.Contient(a));
        EXPECT_EQ(e.Persos(a).Nom, c.joueur);
        const std::string texte = ModScenario::Lire_Description(mondes / (c.nom + ".txt"));
        EXPECT_NE(texte.find(std::string("Joueur : ") + c.joueur), std::string::npos) << texte;
        EXPECT_NE(texte.find("Fiefs : " + std::to_string(c.fiefs)), std::string::npos) << texte;
    }
}

}  // namespace
