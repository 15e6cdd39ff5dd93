// The options dialog on a copy of the program folder: each setting written to its owner's file,
// section and key; the language-folder settings follow a new language; cancelling writes nothing;
// the page rules; the interface and map pages write their owners' files.
#include <gtest/gtest.h>

#include <filesystem>
#include <locale>
#include <map>
#include <optional>
#include <string>

#include "Demarrage.h"
#include "FauxProgramme.h"
#include "base/Valeurs.h"
#include "config/ClsFicINI.h"
#include "config/ModMain.h"
#include "frontend/FenetresForms.h"
#include "frontend/FrmChargement.h"
#include "frontend/MDIFrmMain.h"
#include "frontend/ModMainDemarrage.h"
#include "tools/frmOptions.h"
#include "hud/ClsJeuMessages.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/Pilote.h"
#include "platform/forms/Slider.h"

#include <QFontMetrics>
#include <QWidget>

using ostra::forms::Clic;
using ostra::forms::Formulaires;

namespace fs = std::filesystem;

namespace {

// The value of a key as the file holds it (the first of the section), or "?" when absent.
std::string Cle(const DossierTest& d, const std::string& fichier, const std::string& section, const std::string& cle) {
    const std::string texte = d.Lire(fichier);
    const size_t s = texte.find("[" + section + "]");
    if (s == std::string::npos) return "?";
    size_t pos = texte.find('\n', s);
    while (pos != std::string::npos && pos + 1 < texte.size()) {
        const size_t debut = pos + 1;
        if (texte[debut] == '[') break;
        size_t fin = texte.find('\n', debut);
        std::string ligne = texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (ligne.rfind(cle + "=", 0) == 0) return ligne.substr(cle.size() + 1);
        pos = fin;
    }
    return "?";
}

// Every file of the data folder, by relative path, with its bytes.
std::map<std::string, std::string> Fichiers(const DossierTest& d) {
    std::map<std::string, std::string> f;
    for (const auto& e : fs::recursive_directory_iterator(d.Racine() / "Donnees")) {
        if (!e.is_regular_file()) continue;
        const std::string rel = fs::relative(e.path(), d.Racine()).string();
        f[rel] = d.Lire(rel);
    }
    return f;
}

class Options : public ::testing::Test {
protected:
    void Demarrer() {
        ModMain::Main(fenetres_);
        Clic("FrmChargement.CmdChoix(6)");
        ASSERT_NE(Formulaires::SiCharge<frmOptions>(), nullptr);
    }
    frmOptions& F() { return *Formulaires::SiCharge<frmOptions>(); }
    template <class T>
    T& C(const std::string& nom) {
        return dynamic_cast<T&>(ostra::forms::ControleNomme("frmOptions." + nom));
    }
    int Valeur(const std::string& nom) { return C<ostra::forms::CheckBox>(nom).Value(); }
    // Clicks the box until it holds v.
    void Mettre(const std::string& nom, int v) {
        if (Valeur(nom) != v) Clic("frmOptions." + nom);
        ASSERT_EQ(Valeur(nom), v) << nom;
    }
    std::string Lire(const std::string& f, const std::string& s, const std::string& k) { return Cle(d_.Dossier(), f, s, k); }

    Demarrage d_;
    FenetresForms fenetres_;
};

}  // namespace

TEST_F(Options, EachSettingIsWrittenToItsOwnersKey) {
    Demarrer();
    struct Cas {
        const char* controle;
        const char* fichier;
        const char* section;
        const char* cle;
        bool nie;  // the box shows the opposite of the setting
    };
    // Each box is set to the opposite of what it showed; the file must then hold the new value.
    const Cas cas[] = {
        {"CheckAffichageRapide", "Donnees/Jeu.ini", "Jeu", "AffichageRapide", false},
        {"CheckRegles(0)", "Donnees/Jeu.ini", "Jeu", "Regle1", false},
        {"CheckRegles(1)", "Donnees/Jeu.ini", "Jeu", "Regle2", false},
        {"CheckAfficherProjectiles", "Donnees/Jeu.ini", "Jeu", "AfficherProjectiles", false},
        {"CheckModeFenetre", "Donnees/Ecran.ini", "Ecran", "ModeFenetre", true},
        {"CheckOptimiserAffichage", "Donnees/Francais/Terrain.ini", "Terrains", "TerrainOptimise", false},
        {"CheckAfficherInfosBulles", "Donnees/Boutons.ini", "Boutons", "AfficherInfoBulle", false},
        {"CheckAfficherDegats", "Donnees/Combat.ini", "Degats", "AfficherDegats", false},
        {"CheckAfficherFantomes(1)", "Donnees/Jeu.ini", "Jeu", "AfficherFantomesPNJ", false},
        {"CheckAfficherCommentaires", "Donnees/Francais/Commentaires.ini", "Commentaires", "Afficher", false},
        {"CheckTerrainAnime", "Donnees/Francais/Terrain.ini", "Terrains", "TerrainAnime", false},
        {"CheckAfficherTemps", "Donnees/Temps.ini", "Temps", "Afficher", false},
        {"CheckJouerBruitages", "Donnees/Sons.ini", "Sons", "Jouer", false},
        {"CheckJouerMusiques", "Donnees/Musiques.ini", "Musiques", "Jouer", false},
        {"CheckSAVPersoPeriodique", "Donnees/SavPerso.ini", "SavPerso", "SauvegardePeriodique", false},
        {"CheckSavMondeEnQuittant", "Donnees/Francais/SavMonde.ini", "SavMonde", "SavMondeEnQuittant", false},
        {"CheckSavImageEnQuittant", "Donnees/Francais/SavMonde.ini", "SavMonde", "SavImageEnQuittant", false},
        {"CheckAfficherStastistiquesEnQuittant", "Donnees/Documents.ini", "Documents", "AfficherStastistiquesEnQuittant", false},
    };
    // The non-player ghosts box can be used while the player's ghosts box is ticked, and the box of the
    // statistics at the end while recording is on: those are set first.
    Mettre("CheckAfficherFantomes(0)", 1);
    Mettre("CheckEnregistrerStastistiques", 1);
    std::map<std::string, int> voulu;
    for (const auto& c : cas) {
        const int v = 1 - Valeur(c.controle);
        Mettre(c.controle, v);
        voulu[c.controle] = v;
    }
    const bool directMusic = C<ostra::forms::OptionButton>("OptionLecteurMusique(1)").Value();
    Clic(std::string("frmOptions.OptionLecteurMusique(") + (directMusic ? "0" : "1") + ")");
    ostra::forms::Choisir("frmOptions.ComboResolution", 0);
    ostra::forms::Choisir("frmOptions.ComboPathfinding", 0);
    ostra::forms::Choisir("frmOptions.ComboNavigateurWeb", 1);
    ostra::forms::Deplacer("frmOptions.SliderVitesse", 20);
    ostra::forms::Deplacer("frmOptions.SliderFPS", 60);
    // Steps of 0.01: 12 steps are 0.12, written multiplied by 100.
    ostra::forms::Deplacer("frmOptions.SliderDureeCommentaires", 12);
    EXPECT_EQ(C<ostra::forms::Label>("LblDureeCommentaires").Caption(), "0.12");
    Clic("frmOptions.cmdOK");
    EXPECT_EQ(Formulaires::SiCharge<frmOptions>(), nullptr);

    for (const auto& c : cas) {
        const int v = voulu[c.controle];
        EXPECT_EQ(Lire(c.fichier, c.section, c.cle), (c.nie ? 1 - v : v) ? "1" : "0") << c.controle;
    }
    EXPECT_EQ(Lire("Donnees/Jeu.ini", "Jeu", "AfficherFantomes"), "1");
    EXPECT_EQ(Lire("Donnees/Documents.ini", "Documents", "EnregistrerStastistiques"), "1");
    EXPECT_EQ(Lire("Donnees/Musiques.ini", "Musiques", "UtiliserDirectMusic"), directMusic ? "0" : "1");
    EXPECT_EQ(Lire("Donnees/Ecran.ini", "Ecran", "Resolution"), "1");
    EXPECT_EQ(Lire("Donnees/Jeu.ini", "Jeu", "Regle3"), "0");
    EXPECT_EQ(Lire("Donnees/Jeu.ini", "Jeu", "Regle4"), "0") << "never touched";
    EXPECT_EQ(Lire("Donnees/Documents.ini", "Documents", "NavigateurChoisi"), "2");
    EXPECT_EQ(Lire("Donnees/Jeu.ini", "Jeu", "Vitesse"), "20");
    EXPECT_EQ(Lire("Donnees/Jeu.ini", "Jeu", "FPS"), "60");
    EXPECT_EQ(Lire("Donnees/Francais/Commentaires.ini", "Commentaires", "Duree"), "12");
    EXPECT_EQ(Lire("Donnees/Langues.ini", "Langues", "LangueChoisie"), "1");
    // The main window's music entry follows the music switch.
    auto& mdi = *Formulaires::SiCharge<MDIFrmMain>();
    EXPECT_EQ(mdi.Entree("MenuOptionMusique").Checked(), voulu["CheckJouerMusiques"] == 1);
    // Closing brings the start menu back.
    EXPECT_TRUE(Formulaires::SiCharge<FrmChargement>()->Visible());
}

TEST_F(Options, LanguageFolderSettingsGoToTheNewLanguage) {
    auto& d = d_.Dossier();
    std::string langues = d.Lire("Donnees/Langues.ini");
    langues.replace(langues.find("NombreLangues=1"), 15, "NombreLangues=2");
    langues += "\n[Langue_2]\nNom=English\nDossier=Anglais\\\nSuffixe=_EN\n";
    d.Ecrire("Donnees/Langues.ini", langues);
    for (const char* f : {"Terrain.ini", "Commentaires.ini", "SavMonde.ini"}) {
        d.Ecrire(std::string("Donnees/Anglais/") + f, d.Lire(std::string("Donnees/Francais/") + f));
    }
    const std::string terrainFr = d.Lire("Donnees/Francais/Terrain.ini");
    const std::string commentairesFr = d.Lire("Donnees/Francais/Commentaires.ini");
    const std::string savMondeFr = d.Lire("Donnees/Francais/SavMonde.ini");
    Demarrer();
    ostra::forms::Choisir("frmOptions.ComboLangues", 1);
    const int anime = 1 - Valeur("CheckTerrainAnime");
    const int optimise = 1 - Valeur("CheckOptimiserAffichage");
    const int commentaires = 1 - Valeur("CheckAfficherCommentaires");
    const int savMonde = 1 - Valeur("CheckSavMondeEnQuittant");
    Mettre("CheckTerrainAnime", anime);
    Mettre("CheckOptimiserAffichage", optimise);
    Mettre("CheckAfficherCommentaires", commentaires);
    Mettre("CheckSavMondeEnQuittant", savMonde);
    Clic("frmOptions.cmdOK");
    EXPECT_EQ(Lire("Donnees/Langues.ini", "Langues", "LangueChoisie"), "2");
    const auto texte = [](int v) { return v ? "1" : "0"; };
    EXPECT_EQ(Lire("Donnees/Anglais/Terrain.ini", "Terrains", "TerrainAnime"), texte(anime));
    EXPECT_EQ(Lire("Donnees/Anglais/Terrain.ini", "Terrains", "TerrainOptimise"), texte(optimise));
    EXPECT_EQ(Lire("Donnees/Anglais/Commentaires.ini", "Commentaires", "Afficher"), texte(commentaires));
    EXPECT_EQ(Lire("Donnees/Anglais/SavMonde.ini", "SavMonde", "SavMondeEnQuittant"), texte(savMonde));
    // The old language's files are left as they were.
    EXPECT_EQ(d.Lire("Donnees/Francais/Terrain.ini"), terrainFr);
    EXPECT_EQ(d.Lire("Donnees/Francais/Commentaires.ini"), commentairesFr);
    EXPECT_EQ(d.Lire("Donnees/Francais/SavMonde.ini"), savMondeFr);
}

TEST_F(Options, CancellingWritesNothing) {
    Demarrer();
    const auto avant = Fichiers(d_.Dossier());
    Clic("frmOptions.CheckTerrainAnime");
    Clic("frmOptions.CheckRegles(0)");
    ostra::forms::Deplacer("frmOptions.SliderVitesse", 7);
    Clic("frmOptions.cmdCancel");
    EXPECT_EQ(Formulaires::SiCharge<frmOptions>(), nullptr);
    EXPECT_EQ(Fichiers(d_.Dossier()), avant);
    EXPECT_TRUE(Formulaires::SiCharge<FrmChargement>()->Visible());
}

TEST_F(Options, OpensOnTheGamePageAndShowsTheRestartNoticeOnlyForRestartOptions) {
    Demarrer();
    EXPECT_FALSE(Formulaires::SiCharge<FrmChargement>()->Visible()) << "the start menu hides itself";
    auto& f = F();
    // A fixed dialog: a close box, no minimise or maximise button.
    EXPECT_FALSE(f.MinButton());
    EXPECT_FALSE(f.MaxButton());
    EXPECT_TRUE(f.ControlBox());
    EXPECT_EQ(f.TreeViewOptions.Key(f.TreeViewOptions.SelectedItem()), "Jeu");
    EXPECT_TRUE(f.FrameOptions(0).Visible());
    EXPECT_TRUE(f.Label6.Visible());
    EXPECT_FALSE(f.Label7.Visible());
    EXPECT_FALSE(f.LblRedemarrer.Visible()) << "loading changes no option";
    // The tree as shown: Jeu, Sauvegardes, Stastistiques; under Jeu, Reseau, Cartes, Sons, Affichage, Regles.
    auto cles = [&](int parent) {
        std::string s;
        for (int n : f.TreeViewOptions.Enfants(parent)) s += f.TreeViewOptions.Key(n) + " ";
        return s;
    };
    EXPECT_EQ(cles(0), "Jeu Sauvegardes Stastistiques ");
    EXPECT_EQ(cles(1), "Reseau Cartes Sons Affichage Regles ");
    EXPECT_EQ(cles(3), "Terrain Personnages Informations Interface ");
    struct Page {
        int noeud;
        bool note1, note2, note3;
    };
    // Note 1 (the option takes effect after a restart) under the pages of restart options: the rules, the
    // display, the sounds and the network.
    for (const Page p : {Page{2, true, false, false}, Page{3, true, false, false}, Page{4, false, false, false},
                         Page{5, false, false, false}, Page{6, false, true, false}, Page{7, true, false, true},
                         Page{8, true, false, false}, Page{9, false, false, false}, Page{10, true, false, false},
                         Page{11, false, false, false}, Page{12, false, false, false}}) {
        ostra::forms::Choisir("frmOptions.TreeViewOptions", p.noeud);
        EXPECT_TRUE(f.FrameOptions(p.noeud - 1).Visible()) << p.noeud;
        EXPECT_FALSE(f.FrameOptions(0).Visible()) << p.noeud;
        EXPECT_EQ(f.Label6.Visible(), p.note1) << p.noeud;
        EXPECT_EQ(f.Label7.Visible(), p.note2) << p.noeud;
        EXPECT_EQ(f.Label8.Visible(), p.note3) << p.noeud;
    }
    Clic("frmOptions.CheckRegles(0)");
    EXPECT_FALSE(f.LblRedemarrer.Visible());
    Clic("frmOptions.CheckRegles(1)");
    EXPECT_TRUE(f.LblRedemarrer.Visible());
    Clic("frmOptions.CheckRegles(1)");
    EXPECT_TRUE(f.LblRedemarrer.Visible()) << "stays until the window closes";
}

// Every caption of a check box, an option button or a button of the pages is read whole: its text,
// in the control's font, fits beside the box's mark or inside the button's edges.
TEST_F(Options, EveryCaptionOfThePagesFitsItsControl) {
    Demarrer();
    int vus = 0;
    for (const auto& c : F().Controles()) {
        std::string texte;
        bool marque = true;
        if (auto* b = dynamic_cast<ostra::forms::CommandButton*>(c.get())) {
            texte = b->Caption();
            marque = false;
        } else if (auto* k = dynamic_cast<ostra::forms::CheckBox*>(c.get())) {
            texte = k->Caption();
        } else if (auto* o = dynamic_cast<ostra::forms::OptionButton*>(c.get())) {
            texte = o->Caption();
        } else {
            continue;
        }
        if (c->Widget() == nullptr) continue;
        std::erase(texte, '&');
        const QFontMetrics mesure(c->Widget()->font());
        // A check mark takes about 20 pixels with its gap; a button keeps 4 pixels on each side.
        const int place = ostra::forms::TwipsEnPixels(c->Width()) - (marque ? 20 : 8);
        EXPECT_LE(mesure.horizontalAdvance(QString::fromStdString(texte)), place) << c->Name() << ": " << texte;
        ++vus;
    }
    EXPECT_GT(vus, 40);
}

TEST_F(Options, TheRulesOfTheBoxes) {
    // Statistics recording is shipped off: the box of the statistics at the end opens disabled and
    // unticked, and confirming stores it off.
    std::string documents = d_.Dossier().Lire("Donnees/Documents.ini");
    documents.replace(documents.find("AfficherStastistiquesEnQuittant=0"), 33, "AfficherStastistiquesEnQuittant=1");
    d_.Dossier().Ecrire("Donnees/Documents.ini", documents);
    std::string jeu = d_.Dossier().Lire("Donnees/Jeu.ini");
    d_.Dossier().Ecrire("Donnees/Jeu.ini", jeu + "\n");
    Demarrer();
    auto& fin = C<ostra::forms::CheckBox>("CheckAfficherStastistiquesEnQuittant");
    EXPECT_EQ(Valeur("CheckEnregistrerStastistiques"), 0);
    EXPECT_FALSE(fin.Enabled());
    EXPECT_EQ(fin.Value(), 0);
    // The player's ghosts off: the other box is disabled but keeps its value.
    Mettre("CheckAfficherFantomes(0)", 1);
    Mettre("CheckAfficherFantomes(1)", 1);
    Mettre("CheckAfficherFantomes(0)", 0);
    EXPECT_FALSE(C<ostra::forms::CheckBox>("CheckAfficherFantomes(1)").Enabled());
    EXPECT_EQ(Valeur("CheckAfficherFantomes(1)"), 1);
    // Fast display hides the frame-rate slider; its value is written back unchanged.
    const std::string fps = Lire("Donnees/Jeu.ini", "Jeu", "FPS");
    Mettre("CheckAffichageRapide", 1);
    EXPECT_FALSE(C<ostra::forms::Slider>("SliderFPS").Visible());
    EXPECT_FALSE(C<ostra::forms::Label>("LblFPS").Visible());
    Clic("frmOptions.cmdOK");
    EXPECT_EQ(Lire("Donnees/Documents.ini", "Documents", "AfficherStastistiquesEnQuittant"), "0");
    EXPECT_EQ(Lire("Donnees/Jeu.ini", "Jeu", "AfficherFantomesPNJ"), "1");
    EXPECT_EQ(Lire("Donnees/Jeu.ini", "Jeu", "FPS"), fps);
}

// The interface page reads the layout file of local player 0 (Interface + the screen width) and writes
// each switch back to it; the map page writes the map library's switch and opens the maps folder.
TEST_F(Options, InterfaceAndMapSettingsGoToTheirOwnersFiles) {
    FauxProgramme explorateur(d_.Dossier(), "explorateur");
    Demarrer();
    ModMain::CheminExplorer = explorateur.Chemin();
    struct Cas {
        const char* controle;
        const char* cle;
        int montre;  // as the shipped layout file for 1024 pixels holds it
    };
    const Cas cas[] = {
        {"CheckAfficherMessageModeAuto", "AfficherMessageModeAuto", 1},
        {"CheckAfficherInfoBulleTerrain", "AfficherInfoBulleTerrain", 1},
        {"CheckAfficherFPS", "AfficherFPS", 0},
        {"CheckAfficherAction", "AfficherAction", 1},
        {"CheckAfficherBarresStatut", "AfficherBarresStatut", 1},
        {"CheckAfficherBoutonsInfos", "AfficherBoutonsInfos", 1},
        {"CheckAfficherBoutonsDeplacement", "AfficherBoutonsDeplacement", 1},
        {"CheckMasquerAutoBoutonsDeplacement", "MasquerAutoBoutonsDeplacement", 0},
        {"CheckAfficherBoutonsConstruire", "AfficherBoutonsConstruire", 1},
        {"CheckMasquerAutoBoutonsConstruire", "MasquerAutoBoutonsConstruire", 0},
        {"CheckAfficherEpoques", "AfficherEpoques", 1},
        {"CheckAfficherStastistiques", "AfficherStastistiques", 0},
        {"CheckAfficherEffetsTemporaires", "AfficherEffetsTemporaires", 1},
        {"CheckAfficherRaccourciObjets", "AfficherRaccourciObjets", 1},
    };
    for (const auto& c : cas) {
        EXPECT_TRUE(C<ostra::forms::CheckBox>(c.controle).Enabled()) << c.controle;
        EXPECT_EQ(Valeur(c.controle), c.montre) << c.controle;
        Mettre(c.controle, 1 - c.montre);
    }
    EXPECT_TRUE(C<ostra::forms::CheckBox>("CheckCreerFichierInformations").Enabled());
    EXPECT_EQ(Valeur("CheckCreerFichierInformations"), 0);
    Mettre("CheckCreerFichierInformations", 1);
    Clic("frmOptions.CmdCartes");
    EXPECT_EQ(explorateur.Arguments(), (d_.Dossier().Racine() / "Cartes").string() + "\n");
    Clic("frmOptions.cmdOK");
    for (const auto& c : cas) {
        EXPECT_EQ(Lire("Donnees/Interface1024.ini", "Interface", c.cle), c.montre ? "0" : "1") << c.controle;
    }
    EXPECT_EQ(Lire("Donnees/Cartes.ini", "Cartes", "CreerFichierInformations"), "1");
    // The next opening shows what was written.
    Clic("FrmChargement.CmdChoix(6)");
    EXPECT_EQ(Valeur("CheckAfficherFPS"), 1);
    EXPECT_EQ(Valeur("CheckCreerFichierInformations"), 1);
}

// The switches of player 0's message log show the language file's values and are written back to it.
TEST_F(Options, MessageLogSwitchesAreReadAndWrittenBack) {
    Demarrer();
    const char* cles[] = {"Afficher", "AfficherConseil", "AfficherVie", "AfficherBestiaire", "AfficherArgent",
                          "AfficherRessources", "AfficherObjets", "AfficherSoldats", "AfficherExperience", "AfficherEmpereur"};
    for (const char* cle : cles) {
        const std::string nom = std::string("CheckMessages") + cle;
        EXPECT_TRUE(C<ostra::forms::CheckBox>(nom).Enabled()) << nom;
        EXPECT_EQ(Valeur(nom), 1) << nom;
    }
    EXPECT_TRUE(C<ostra::forms::CommandButton>("CmdConseils").Enabled());
    Mettre("CheckMessagesAfficherVie", 0);
    Mettre("CheckMessagesAfficherEmpereur", 0);
    Mettre("CheckMessagesAfficher", 0);
    EXPECT_FALSE(C<ostra::forms::Frame>("FrameDetailsMessages").Enabled());
    Clic("frmOptions.cmdOK");
    for (const char* cle : cles) {
        const bool coupe = std::string(cle) == "AfficherVie" || std::string(cle) == "AfficherEmpereur" ||
                           std::string(cle) == "Afficher";
        EXPECT_EQ(Lire("Donnees/Francais/Messages.ini", "Messages", cle), coupe ? "0" : "1") << cle;
    }
    auto* m = ClsJeuMessages::Joueur(0);
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->Definir_AfficherVie());
    EXPECT_TRUE(m->Definir_AfficherArgent());
}

TEST_F(Options, ConfirmingWithoutChangeKeepsEveryStoredValue) {
    Demarrer();
    const std::string jeu = Lire("Donnees/Jeu.ini", "Jeu", "Regle1") + Lire("Donnees/Jeu.ini", "Jeu", "Regle3") +
                            Lire("Donnees/Jeu.ini", "Jeu", "Vitesse") + Lire("Donnees/Jeu.ini", "Jeu", "FPS");
    const std::string ecran = Lire("Donnees/Ecran.ini", "Ecran", "Resolution") + Lire("Donnees/Ecran.ini", "Ecran", "ModeFenetre");
    Clic("frmOptions.cmdOK");
    EXPECT_EQ(Lire("Donnees/Jeu.ini", "Jeu", "Regle1") + Lire("Donnees/Jeu.ini", "Jeu", "Regle3") +
                  Lire("Donnees/Jeu.ini", "Jeu", "Vitesse") + Lire("Donnees/Jeu.ini", "Jeu", "FPS"),
              jeu);
    EXPECT_EQ(Lire("Donnees/Ecran.ini", "Ecran", "Resolution") + Lire("Donnees/Ecran.ini", "Ecran", "ModeFenetre"), ecran);
    EXPECT_EQ(Lire("Donnees/Langues.ini", "Langues", "LangueChoisie"), "1");
}

// The comment duration's slider counts steps of the comment step: its bounds and value are the file's
// values divided by the step, each taken to the nearest whole number with halves to the even one.
TEST(OptionsDuree, TheCommentDurationSliderRoundsHalvesToEven) {
    struct Cas {
        const char *duree, *min, *max, *pas;  // Duree is stored × 100
        int sMin, sMax, sValeur;
        const char* echo;
        bool virgule = false;  // shown on a system whose decimal separator is a comma
    };
    const Cas cas[] = {
        // Step 0.5 from 1 to 5, 2 stored: a slider from 2 to 10 at 4.
        {"200", "1", "5", "0.5", 2, 10, 4, "2.00"},
        // Halves above an odd number go up (1.5, 9.5, 3.5), not down as a truncation would.
        {"350", "1.5", "9.5", "1", 2, 10, 4, "4.00"},
        // Halves above an even number go down (0.5, 10.5, 2.5), not up.
        {"250", "0.5", "10.5", "1", 0, 10, 2, "2.00"},
        // The echo is a number on screen: the system's separator.
        {"250", "0.25", "5", "0.25", 1, 20, 10, "2,50", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.duree) + " " + c.min + " " + c.max + " " + c.pas);
        Demarrage d;
        std::string t = d.Dossier().Lire("Donnees/Francais/Commentaires.ini");
        const auto mettre = [&t](const std::string& cle, const std::string& v) {
            const size_t k = t.find("\n" + cle + "=");
            ASSERT_NE(k, std::string::npos) << cle;
            t.replace(k + cle.size() + 2, t.find('\n', k + 1) - k - cle.size() - 2, v);
        };
        mettre("Duree", c.duree);
        mettre("DureeMin", c.min);
        mettre("DureeMax", c.max);
        mettre("DureeIntervale", c.pas);
        d.Dossier().Ecrire("Donnees/Francais/Commentaires.ini", t);
        FenetresForms fenetres;
        ModMain::Main(fenetres);
        struct Virgule : std::numpunct<char> {
            char do_decimal_point() const override { return ','; }
        };
        if (c.virgule) ostra::InjecterLocaleAffichage(std::locale(std::locale::classic(), new Virgule));
        Clic("FrmChargement.CmdChoix(6)");
        ostra::InjecterLocaleAffichage(std::nullopt);
        ASSERT_NE(Formulaires::SiCharge<frmOptions>(), nullptr);
        const auto& s = dynamic_cast<ostra::forms::Slider&>(ostra::forms::ControleNomme("frmOptions.SliderDureeCommentaires"));
        EXPECT_EQ(s.Min(), c.sMin);
        EXPECT_EQ(s.Max(), c.sMax);
        EXPECT_EQ(s.Value(), c.sValeur);
        EXPECT_EQ(dynamic_cast<ostra::forms::Label&>(ostra::forms::ControleNomme("frmOptions.LblDureeCommentaires")).Caption(), c.echo);
        Clic("frmOptions.cmdCancel");
    }
}
