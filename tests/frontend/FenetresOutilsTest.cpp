// The windows and documents the main window's menus open: a table over every entry of its menus, the
// race reference, the about box and its links, the character sheet.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "Demarrage.h"
#include "FauxProgramme.h"
#include "LanceurFaux.h"
#include "config/ClsJeuParam.h"
#include "config/ModMain.h"
#include "engine/state/EtatJeu.h"
#include "frontend/FenetresForms.h"
#include "tools/FrmAPropos2.h"
#include "frontend/FrmChargement.h"
#include "tools/FrmInfoRaces.h"
#include "frontend/FrmParam.h"
#include "frontend/MDIFrmMain.h"
#include "frontend/ModMainDemarrage.h"
#include "tools/frmOptions.h"
#include "frontend/OutilsMenus.h"
#include "platform/forms/Pilote.h"

using ostra::forms::Clic;
using ostra::forms::Formulaires;
using ostra::forms::Menu;

namespace fs = std::filesystem;

namespace {

// The desktop's opener replaced by a fake for the life of a test.
class OuvreurFaux {
public:
    explicit OuvreurFaux(const DossierTest& d) : ouvreur_(d, ModMain::kOuvreurDocuments) {
        ancien_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", (fs::path(ouvreur_.Chemin()).parent_path().string() + ":" + ancien_).c_str(), 1);
    }
    ~OuvreurFaux() { ::setenv("PATH", ancien_.c_str(), 1); }
    void Vider() { fs::remove(ouvreur_.Chemin() + ".out"); }
    bool RienOuvert() const { return !fs::exists(ouvreur_.Chemin() + ".out"); }
    std::string Arguments() const { return ouvreur_.Arguments(); }

private:
    FauxProgramme ouvreur_;
    std::string ancien_;
};

std::string Cle(const Menu& m) { return m.Index() >= 0 ? m.Name() + "(" + std::to_string(m.Index()) + ")" : m.Name(); }

}  // namespace

TEST(MenusPrincipaux, EveryEntryOpensItsWindowOrDocument) {
    Demarrage d;
    OuvreurFaux ouvreur(d.Dossier());
    FenetresForms f;
    ModMain::Main(f);
    auto& mdi = *Formulaires::SiCharge<MDIFrmMain>();

    enum class Effet { Fenetre, Document, Message, Coche, Rien, Onglet };
    struct Cas {
        const char* entree;
        Effet effet;
        const char* detail;  // the form, the document file or a part of the message
    };
    const Cas cas[] = {
        {"MenuPartieMonde(0)", Effet::Fenetre, "FrmParam"},
        {"MenuPartieMonde(1)", Effet::Fenetre, "FrmParam"},
        {"MenuPartieMonde(2)", Effet::Fenetre, "FrmParam"},
        {"MenuPartieMonde(3)", Effet::Fenetre, "FrmParam"},
        {"MenuPartieMonde(4)", Effet::Fenetre, "FrmParam"},
        {"MenuPartieMonde(5)", Effet::Fenetre, "FrmParam"},
        // The world menu acts on the saved-world list of the set-up screen's tab, none on the
        // two-player tab chosen last; its folder opens in the file manager.
        {"MenuMondeRenommer", Effet::Rien, ""},
        {"MenuMondeCommentaires", Effet::Rien, ""},
        {"MenuMondeEditer", Effet::Rien, ""},
        {"MenuMondeSupprimer", Effet::Rien, ""},
        {"MenuMondeDossier", Effet::Document, "Sauvegardes"},
        {"MenuPersonnageNouveau", Effet::Onglet, "1"},
        {"MenuPersonnageCharger", Effet::Onglet, "2"},
        {"MenuPersonnageExporter", Effet::Document, "Personnage_"},
        // Selections in the roster: no message, nothing opened.
        {"MenuPersonnageSelectionnerTous", Effet::Rien, ""},
        {"MenuPersonnageSelectionMeilleur(0)", Effet::Rien, ""},
        {"MenuPersonnageSelectionMeilleur(1)", Effet::Rien, ""},
        {"MenuPersonnageSelectionMeilleur(2)", Effet::Rien, ""},
        {"MenuPersonnageSelectionMeilleur(3)", Effet::Rien, ""},
        {"MenuPersonnageSelectionMeilleur(4)", Effet::Rien, ""},
        {"MenuPersonnageSelectionMeilleur(5)", Effet::Rien, ""},
        {"MenuPersonnageSelectionMeilleur(6)", Effet::Rien, ""},
        {"MenuPersonnageCompetencesAfficherToutes", Effet::Coche, ""},
        {"MenuPersonnageCompetencesTri(0)", Effet::Coche, ""},
        {"MenuPersonnageCompetencesTri(1)", Effet::Coche, ""},
        {"MenuPersonnageCompetencesTri(2)", Effet::Coche, ""},
        {"MenuPersonnageCompetencesAffichage(0)", Effet::Coche, ""},
        {"MenuPersonnageCompetencesAffichage(1)", Effet::Coche, ""},
        {"MenuPersonnageCompetencesAffichage(2)", Effet::Coche, ""},
        // Deleting asks first about the character the best searches above left selected (the recorded
        // answer is no: nothing is deleted).
        {"MenuPersonnageSupprimer", Effet::Message, "Etes-vous sûr de vouloir effacer "},
        {"MenuAideBatiments", Effet::Document, "Liste_Batiments"},
        {"MenuAideBestiaire", Effet::Document, "Liste_Bestiaire"},
        {"MenuAideObjets", Effet::Document, "Liste_Objets"},
        {"MenuAideRessources", Effet::Document, "Liste_Ressources"},
        {"MenuAideRaces", Effet::Fenetre, "FrmInfoRaces"},
        {"MenuAidePeuples", Effet::Document, "Liste_Peuples"},
        // No game recorded yet: the message that the statistics are missing.
        {"MenuAideStastistiques", Effet::Message, "statistiques"},
        {"MenuOptionParametres", Effet::Fenetre, "frmOptions"},
        {"MenuOptionMusique", Effet::Coche, ""},
        {"MenuOptionEditeurIA", Effet::Fenetre, "FrmEditeurIA"},
        // (The map editor's entry is hidden, so it is not among the entries shown.)
        {"MenuAideResume", Effet::Document, "Resume"},
        {"MenuAideManuel", Effet::Document, "Aide.txt"},
        {"MenuAideAPropos", Effet::Fenetre, "FrmAPropos2"},
    };

    // Every visible entry without sub-entries is in the table, but starting a game and quitting.
    std::set<std::string> entrees;
    for (const auto& c : mdi.Controles()) {
        auto* m = dynamic_cast<Menu*>(c.get());
        if (m == nullptr || m->Caption() == "-" || !m->Visible() || m->Container() == nullptr) continue;
        bool parent = false;
        for (const auto& e : mdi.Controles()) parent = parent || e->Container() == m;
        if (!parent) entrees.insert(Cle(*m));
    }
    entrees.erase("MenuPartieCommencer");
    entrees.erase("MenuPartieQuitter");
    std::set<std::string> table;
    for (const auto& c : cas) table.insert(c.entree);
    EXPECT_EQ(entrees, table);

    // The set-up screen shows a character from the first game mode on: the sheet names it.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.entree);
        ouvreur.Vider();
        const size_t messages = d.Dialogues().appels.size();
        auto& m = dynamic_cast<Menu&>(ostra::forms::ControleNomme(std::string("MDIFrmMain.") + c.entree));
        const bool coche = m.Checked();
        Clic(std::string("MDIFrmMain.") + c.entree);
        switch (c.effet) {
            case Effet::Fenetre: {
                auto* fenetre = Formulaires::Trouver(c.detail);
                ASSERT_NE(fenetre, nullptr);
                if (auto* param = dynamic_cast<FrmParam*>(fenetre)) {
                    // The game modes choose the set-up screen's tab (the screen shows itself from the
                    // start menu).
                    EXPECT_EQ(param->TabStripMonde.SelectedItem(), m.Index() + 1);
                } else {
                    EXPECT_TRUE(fenetre->Visible());
                    Formulaires::Unload(*fenetre);
                }
                break;
            }
            case Effet::Document:
                EXPECT_NE(ouvreur.Arguments().find(c.detail), std::string::npos);
                break;
            case Effet::Message:
                ASSERT_EQ(d.Dialogues().appels.size(), messages + 1);
                EXPECT_NE(d.Dialogues().appels.back().texte.find(c.detail), std::string::npos)
                    << d.Dialogues().appels.back().texte;
                break;
            case Effet::Coche:
                // A toggle changes its mark; a choice among several marks itself.
                EXPECT_TRUE(m.Checked() != coche || m.Checked());
                break;
            case Effet::Rien:
                EXPECT_EQ(d.Dialogues().appels.size(), messages);
                EXPECT_TRUE(ouvreur.RienOuvert());
                break;
            case Effet::Onglet:
                // The roster's tab is chosen on the set-up screen.
                EXPECT_EQ(d.Dialogues().appels.size(), messages);
                EXPECT_EQ(Formulaires::SiCharge<FrmParam>()->TabStripPersonnage.SelectedItem(), std::stoi(c.detail));
                break;
        }
    }
}

TEST(MenusPrincipaux, TheCharacterSheetIsTheCharacterTheSetUpScreenShows) {
    Demarrage d;
    OuvreurFaux ouvreur(d.Dossier());
    FenetresForms f;
    ModMain::Main(f);
    Clic("FrmChargement.CmdChoix(1)");
    auto& param = *Formulaires::SiCharge<FrmParam>();
    ASSERT_GT(param.LstPerso.ListCount(), 0);
    const std::string nom = param.LblNom.Caption();
    ASSERT_FALSE(nom.empty());
    Clic("MDIFrmMain.MenuPersonnageExporter");
    const fs::path chemin = d.Dossier().Racine() / ("Personnage_" + nom + ".html");
    EXPECT_EQ(ouvreur.Arguments(), chemin.string() + "\n");
    const std::string page = d.Dossier().Lire("Personnage_" + nom + ".html");
    EXPECT_NE(page.find(param.LblNiveau.Caption()), std::string::npos);
    EXPECT_NE(page.find("CARACTÉRISTIQUES"), std::string::npos);
}

TEST(RaceReference, ShowsTheRaceOfThePositionAndFollowsTheSetUpScreen) {
    Demarrage d;
    FenetresForms f;
    ModMain::Main(f);
    Clic("MDIFrmMain.MenuAideRaces");
    auto& races = *Formulaires::SiCharge<FrmInfoRaces>();
    const auto& p = *ostra::Etat().Parametres;
    ASSERT_GT(races.LstRaces.ListCount(), 1);
    EXPECT_EQ(races.LstRaces.ListIndex(), 0);
    EXPECT_EQ(races.Caption(), "Races");
    EXPECT_EQ(races.LstRaces.List(0), p.Race_Nom(races.Race_De(0)));
    ostra::forms::Choisir("FrmInfoRaces.LstRaces", 1);
    EXPECT_EQ(races.TxtDescription.Text(), p.Race_Description(races.Race_De(1)));
    EXPECT_EQ(races.LblCarac(0).Caption().find(ModInfoRaces::Texte(p.Race_CoefVie(races.Race_De(1)) * 100.0f)), 0u);
    // The portrait of a playable race is read; a race without one shows the red notice.
    EXPECT_TRUE(races.ImgPortrait.Visible());
    EXPECT_FALSE(races.LblApercuIndisponible.Visible());
    races.Afficher_Portrait(-1);
    EXPECT_FALSE(races.ImgPortrait.Visible());
    EXPECT_TRUE(races.LblApercuIndisponible.Visible());
    // The options dialog hides it.
    Clic("MDIFrmMain.MenuOptionParametres");
    EXPECT_FALSE(races.Visible());
}

TEST(RaceReference, TheSetUpScreensRaceListAndTheWindowKeepEachOtherInStep) {
    Demarrage d;
    FenetresForms f;
    ModMain::Main(f);
    Clic("FrmChargement.CmdChoix(1)");
    auto& param = *Formulaires::SiCharge<FrmParam>();
    ASSERT_GT(param.LstRaces.ListCount(), 2);
    // The set-up screen's choice shows the window on the same position.
    OutilsMenus::Montrer_Race_Preparation(2);
    auto& races = *Formulaires::SiCharge<FrmInfoRaces>();
    EXPECT_TRUE(races.Visible());
    EXPECT_EQ(races.LstRaces.ListIndex(), 2);
    EXPECT_EQ(races.TxtDescription.Text(), ostra::Etat().Parametres->Race_Description(races.Race_De(2)));
    // The window's choice is copied into the set-up screen's list.
    ostra::forms::Choisir("FrmInfoRaces.LstRaces", 1);
    EXPECT_EQ(param.LstRaces.ListIndex(), 1);
    // A new opening takes the set-up screen's position while its new-character tab is chosen, else
    // the first race.
    Formulaires::Unload(races);
    param.TabStripPersonnage.SetSelectedItem(2);
    Clic("MDIFrmMain.MenuAideRaces");
    EXPECT_EQ(Formulaires::SiCharge<FrmInfoRaces>()->LstRaces.ListIndex(), 0);
    Formulaires::Unload(*Formulaires::SiCharge<FrmInfoRaces>());
    param.TabStripPersonnage.SetSelectedItem(1);
    param.LstRaces.SetListIndex(1);
    Clic("MDIFrmMain.MenuAideRaces");
    EXPECT_EQ(Formulaires::SiCharge<FrmInfoRaces>()->LstRaces.ListIndex(), 1);
}

// The race the player picks in the new-character tab is shown in the open race window, the first race
// as well as another one.
TEST(RaceReference, TheWindowFollowsTheSetUpScreenToTheFirstRace) {
    Demarrage d;
    FenetresForms f;
    ModMain::Main(f);
    Clic("FrmChargement.CmdChoix(1)");
    auto& param = *Formulaires::SiCharge<FrmParam>();
    ASSERT_TRUE(param.Visible());
    ASSERT_GT(param.LstRaces.ListCount(), 2);
    for (const int race : {2, 0, 1, 0}) {
        ostra::forms::Choisir("FrmParam.LstRaces", race);
        auto* races = Formulaires::SiCharge<FrmInfoRaces>();
        ASSERT_NE(races, nullptr);
        EXPECT_EQ(races->LstRaces.ListIndex(), race);
        EXPECT_EQ(races->TxtDescription.Text(), ostra::Etat().Parametres->Race_Description(races->Race_De(race)));
    }
}

TEST(RaceReference, TwoRacesOfOneNameAreFoundByTheirPlace) {
    Demarrage d;
    std::string races = d.Dossier().Lire("Donnees/Parametres_Races.ini");
    // The second race takes the first one's name.
    const auto premier = races.find("\nNom=");
    const std::string nom = races.substr(premier + 5, races.find('\n', premier + 1) - premier - 5);
    const auto second = races.find("\nNom=", races.find("[Race_2]"));
    races.replace(second + 5, races.find('\n', second + 1) - second - 5, nom);
    d.Dossier().Ecrire("Donnees/Parametres_Races.ini", races);
    FenetresForms f;
    ModMain::Main(f);
    Clic("MDIFrmMain.MenuAideRaces");
    auto& fenetre = *Formulaires::SiCharge<FrmInfoRaces>();
    const auto& p = *ostra::Etat().Parametres;
    ASSERT_EQ(fenetre.LstRaces.List(0), fenetre.LstRaces.List(1));
    ostra::forms::Choisir("FrmInfoRaces.LstRaces", 1);
    EXPECT_EQ(fenetre.Race_De(1), 1);
    EXPECT_EQ(fenetre.TxtDescription.Text(), p.Race_Description(1));
    EXPECT_NE(p.Race_Description(1), p.Race_Description(0));
}

TEST(AboutBox, TextsVersionAndCredits) {
    Demarrage d;
    FenetresForms f;
    ModMain::Main(f);
    Clic("MDIFrmMain.MenuAideAPropos");
    Clic("MDIFrmMain.MenuAideAPropos");
    int ouvertes = 0;
    for (auto* fenetre : Formulaires::Liste()) ouvertes += fenetre->Name() == "FrmAPropos2";
    EXPECT_EQ(ouvertes, 1);
    auto& a = *Formulaires::SiCharge<FrmAPropos2>();
    EXPECT_EQ(a.Caption(), "À propos de Ostravane");
    EXPECT_EQ(a.lblVersion.Caption(), "Version 1.0");
    EXPECT_TRUE(a.LblSiteWeb.Font().Underline);
    EXPECT_TRUE(a.LblMail(1).Font().Underline);
    EXPECT_EQ(a.LstEquipe.List(0), "Conception");
    EXPECT_EQ(a.LstEquipe.List(1).rfind("- ", 0), 0u);
    // Every credit line fits its list beside a vertical scroll bar.
    for (const auto* l : {&a.LstEquipe, &a.LstArtistes}) {
        const QFontMetrics mesure(l->Widget()->font());
        const int place = ostra::forms::TwipsEnPixels(l->Width()) - 24;
        for (int i = 0; i < l->ListCount(); ++i) {
            EXPECT_LE(mesure.horizontalAdvance(QString::fromStdString(l->List(i))), place) << l->List(i);
        }
    }
    EXPECT_EQ(a.LienEmail, "mailto:");
    Clic("FrmAPropos2.CmdOK");
    EXPECT_EQ(Formulaires::SiCharge<FrmAPropos2>(), nullptr);
}

TEST(AboutBox, NotUnderlinedSiteWhenTheSettingIsZero) {
    Demarrage d;
    std::string t = d.Dossier().Lire("Donnees/Francais/Fenetre_APropos.ini");
    t.replace(t.find("LienInternetSouligne=1"), 22, "LienInternetSouligne=0");
    d.Dossier().Ecrire("Donnees/Francais/Fenetre_APropos.ini", t);
    FenetresForms f;
    ModMain::Main(f);
    Clic("MDIFrmMain.MenuAideAPropos");
    auto& a = *Formulaires::SiCharge<FrmAPropos2>();
    EXPECT_FALSE(a.LblSiteWeb.Font().Underline);
    EXPECT_TRUE(a.LblMail(0).Font().Underline);
}

TEST(AboutBox, OnlyMailAndWebLinksAreOpened) {
    struct Cas {
        const char* lien;
        bool ouvert;
    };
    const Cas cas[] = {{"mailto:auteur@example.org", true},
                       {"https://ostravane.example.org", true},
                       {"HTTP://ostravane.example.org", true},
                       {"file:///etc/passwd", false},
                       {"/usr/bin/xterm", false},
                       {"javascript:alert(1)", false},
                       {"mailto:", false},
                       {"https://a b", false},
                       {"https://a\nb", false},
                       {"--help", false},
                       {"", false}};
    for (const auto& c : cas) EXPECT_EQ(FrmAPropos2::Lien_Autorise(c.lien), c.ouvert) << c.lien;
}

TEST(AboutBox, ALinkIsHandedToTheOpenerAsOneArgument) {
    Demarrage d;
    OuvreurFaux ouvreur(d.Dossier());
    std::string t = d.Dossier().Lire("Donnees/Francais/Fenetre_APropos.ini");
    FenetresForms f;
    ModMain::Main(f);
    Clic("MDIFrmMain.MenuAideAPropos");
    Clic("FrmAPropos2.LblMail(0)");
    EXPECT_EQ(ouvreur.Arguments(), std::string("mailto:") + FrmAPropos2::kMailAuteur + "\n");
    // A mail prefix that is not a mail link opens nothing.
    ouvreur.Vider();
    Formulaires::SiCharge<FrmAPropos2>()->LienEmail = "file:///";
    Clic("FrmAPropos2.LblMail(1)");
    EXPECT_TRUE(ouvreur.RienOuvert());
}

// On a desktop without an opener or a text editor, the lists and the game help tell where the file is.
TEST(MenusPrincipaux, WithoutAnOpenerTheDocumentsAreNamed) {
    Demarrage d;
    const std::string ancien = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", d.Dossier().Racine().string().c_str(), 1);
    FenetresForms f;
    ModMain::Main(f);
    Clic("MDIFrmMain.MenuAideBatiments");
    Clic("MDIFrmMain.MenuAideManuel");
    ::setenv("PATH", ancien.c_str(), 1);
    ASSERT_EQ(d.Dialogues().appels.size(), 2u);
    const auto chemin = d.Dossier().Racine() / "Liste_Batiments.html";
    EXPECT_TRUE(fs::exists(chemin));
    EXPECT_EQ(d.Dialogues().appels[0].texte, "Le navigateur web n'a pas pu être lancé.\n" + chemin.string());
    EXPECT_EQ(d.Dialogues().appels[1].texte.rfind("L'éditeur de texte n'a pas pu être lancé.\n", 0), 0u);
    EXPECT_NE(d.Dialogues().appels[1].texte.find("Aide.txt"), std::string::npos);
}

// The opener may start and fail later (a desktop without a browser): its end is reported afterwards,
// and only a failed end names the file for the player; an opened document shows nothing more.
TEST(MenusPrincipaux, AnOpenerThatEndsInFailureNamesTheDocument) {
    Demarrage d;
    LanceurFaux lanceur;
    FenetresForms f;
    ModMain::Main(f);
    const std::string navigateur = "Le navigateur web n'a pas pu être lancé.\n";
    const std::string editeur = "L'éditeur de texte n'a pas pu être lancé.\n";
    struct Cas {
        const char* entree;
        const char* fichier;  // the end of the document's path
        const std::string& message;
    };
    const Cas cas[] = {
        {"MenuAideBatiments", "/Liste_Batiments.html", navigateur},
        {"MenuAideBestiaire", "/Liste_Bestiaire.html", navigateur},
        {"MenuAidePeuples", "/Liste_Peuples.html", navigateur},
        {"MenuAideResume", "/Resume.html", navigateur},
        {"MenuAideManuel", "/Aide.txt", editeur},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.entree);
        for (const int resultat : {3, 0}) {
            SCOPED_TRACE(resultat);
            const size_t messages = d.Dialogues().appels.size();
            const size_t n = lanceur.Lancements().size();
            Clic(std::string("MDIFrmMain.") + c.entree);
            ASSERT_EQ(lanceur.Lancements().size(), n + 1);
            const auto& args = lanceur.Lancements()[n].arguments;
            ASSERT_EQ(args.size(), 2u);
            const std::string& chemin = args[1];
            // The full path of a file that was written.
            EXPECT_TRUE(fs::path(chemin).is_absolute()) << chemin;
            EXPECT_TRUE(fs::exists(chemin)) << chemin;
            EXPECT_EQ(chemin.rfind(d.Dossier().Racine().string(), 0), 0u) << chemin;
            EXPECT_EQ(chemin.substr(chemin.size() - std::string(c.fichier).size()), c.fichier);
            // Nothing is shown while the opener runs.
            EXPECT_EQ(d.Dialogues().appels.size(), messages);
            lanceur.Terminer(n, resultat);
            if (resultat == 0) {
                EXPECT_EQ(d.Dialogues().appels.size(), messages);
            } else {
                ASSERT_EQ(d.Dialogues().appels.size(), messages + 1);
                EXPECT_EQ(d.Dialogues().appels.back().texte, c.message + chemin);
            }
        }
    }
    EXPECT_EQ(lanceur.Lancements()[0].arguments[0], ModMain::kOuvreurDocuments);
}

// The game help the "?" menu opens describes the game modes as playable.
TEST(MenusPrincipaux, TheGameHelpNamesEveryModeAsPlayable) {
    Demarrage d;
    const std::string aide = d.Dossier().Lire("Donnees/Francais/Aide.txt");
    for (const char* mode : {"Initiation", "Monde personnalisé", "Champs de bataille", "Charger un scénario",
                             "Charger partie", "deux sur un même écran", "réseau"}) {
        EXPECT_NE(aide.find(mode), std::string::npos) << mode;
    }
    for (const char* refus : {"disponible", "pas encore"}) EXPECT_EQ(aide.find(refus), std::string::npos) << refus;
}
