// The AI plan editor, driven as a player would: every step kind edited, saved and read back, comments
// kept on one line, the questions before unsaved edits are dropped, names that would leave the plan
// folder, the file list after a refresh, the equipment preview; and a plan made in the editor followed
// by a villager of a new world.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <locale>
#include <string>
#include <vector>

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "VirguleDecimale.h"
#include "Demarrage.h"
#include "frontend/BoitesProgramme.h"
#include "MondeTest.h"
#include "NouveauMondeTest.h"
#include "SimulationTest.h"
#include "ai/ClsJeuIA2.h"
#include "ai/ModIA.h"
#include "ai/ModIA2.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "config/ModMain.h"
#include "frontend/ModMainDemarrage.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuFief.h"
#include "frontend/FenetresForms.h"
#include "tools/FrmEditeurIA.h"
#include "frontend/FrmParam.h"
#include "platform/forms/Pilote.h"

using ostra::forms::Choisir;
using ostra::forms::Clic;
using ostra::forms::Formulaires;
using ostra::forms::Taper;

namespace fs = std::filesystem;

namespace {

// The program started on a copy of the program folder, its editor open.
struct Editeur {
    Demarrage d;
    FenetresForms f;
    FrmEditeurIA* ed = nullptr;

    // `avant` changes the copy of the program folder before the program starts.
    explicit Editeur(const std::function<void(Demarrage&)>& avant = {}) {
        if (avant) avant(d);
        ModMain::Main(f);
        Ouvrir();
    }
    void Ouvrir() {
        Clic("MDIFrmMain.MenuOptionEditeurIA");
        ed = Formulaires::SiCharge<FrmEditeurIA>();
    }
    void Fermer() {
        Clic("FrmEditeurIA.MenuFichierQuitter");
        ed = nullptr;
    }
    ostra::DialogueEnregistreur& D() { return d.Dialogues(); }
    fs::path Fichier(const std::string& nom) const { return d.Dossier().Racine() / "IAs" / nom; }
    std::string Texte(const std::string& nom) const { return d.Dossier().Lire("IAs/" + nom); }
    ModIA2& Store() const { return *ostra::Etat().PlansIA; }
    const ClsJeuIA2* Plan(const std::string& nom) const {
        const int16_t i = Store().Chercher_IA(nom);
        return i < 0 ? nullptr : &Store().IAs[static_cast<size_t>(i)];
    }
    int Ligne(const std::string& nomFichier) const {
        for (int i = 0; i < ed->FileIAs.ListCount(); ++i)
            if (ed->FileIAs.List(i) == nomFichier) return i;
        return -1;
    }
    // The line of a value list that starts with a text.
    int Valeur(int liste, const std::string& debut) const {
        auto& l = ed->LstValeur(liste);
        for (int i = 0; i < l.ListCount(); ++i)
            if (l.List(i).rfind(debut, 0) == 0) return i;
        return -1;
    }
    // Creates a plan through New, answering its name.
    void Nouveau(const std::string& nom) {
        D().reponsesSaisie.push_back(nom);
        Clic("FrmEditeurIA.CmdNouveau");
    }
    std::vector<std::string> Questions() {
        std::vector<std::string> q;
        for (const auto& a : d.Dialogues().appels) q.push_back(a.genre + ":" + a.texte);
        return q;
    }
};

// The lines of the first epoch in a plan file's text, from "Age_1" to the blank line.
std::vector<std::string> Age1(const std::string& texte) {
    std::vector<std::string> lignes;
    size_t k = texte.find("Age_1\r\n");
    if (k == std::string::npos) return lignes;
    k += 7;
    while (k < texte.size()) {
        const size_t fin = texte.find("\r\n", k);
        const std::string l = texte.substr(k, fin - k);
        if (l.empty()) break;
        lignes.push_back(l);
        k = fin + 2;
    }
    return lignes;
}

}  // namespace

TEST(EditeurIA, OpensFromTheMenuInPlaceOfTheSetUpScreenListsOnlyTheEditablePlansAndClosesQuietly) {
    Editeur w;
    ASSERT_NE(w.ed, nullptr);
    auto* param = Formulaires::SiCharge<FrmParam>();
    ASSERT_NE(param, nullptr);
    EXPECT_FALSE(param->Visible());
    std::vector<std::string> fichiers;
    for (int i = 0; i < w.ed->FileIAs.ListCount(); ++i) fichiers.push_back(w.ed->FileIAs.List(i));
    EXPECT_EQ(fichiers, (std::vector<std::string>{"Batisseur.ia", "Marchand.ia", "Villageois.ia"}));
    // The first plan is shown, its first epoch's steps listed: food, a club, work.
    EXPECT_EQ(w.ed->FileIAs.ListIndex(), 0);
    EXPECT_FALSE(w.ed->Modifie);
    Choisir("FrmEditeurIA.FileIAs", 2);
    EXPECT_EQ(w.ed->LstActions.ListCount(), 3);
    EXPECT_EQ(w.ed->LstActions.List(0), "Collecter 5 Nourriture");
    EXPECT_EQ(w.ed->LstActions.List(1), "S'équiper de 1 Gourdin");
    EXPECT_EQ(w.ed->LstActions.List(2), "Travailler");
    // Epochs: F4 at the last and F3 at the first keep the epoch.
    const int derniere = w.ed->SliderEpoque.Max();
    for (int i = 0; i < derniere + 2; ++i) Clic("FrmEditeurIA.MenuActionEpoqueChanger(1)");
    EXPECT_EQ(w.ed->SliderEpoque.Value(), derniere);
    for (int i = 0; i < derniere + 2; ++i) Clic("FrmEditeurIA.MenuActionEpoqueChanger(0)");
    EXPECT_EQ(w.ed->SliderEpoque.Value(), 0);
    Choisir("FrmEditeurIA.LstActions", 1);
    // Looking around is no edit: closing asks nothing and brings the set-up screen back.
    EXPECT_FALSE(w.ed->Modifie);
    w.Fermer();
    EXPECT_EQ(Formulaires::SiCharge<FrmEditeurIA>(), nullptr);
    EXPECT_TRUE(w.Questions().empty());
    EXPECT_TRUE(param->Visible());
}

TEST(EditeurIA, EveryStepKindEditedSavedAndReadBack) {
    Editeur w;
    w.Nouveau("Essai.ia");
    ASSERT_TRUE(fs::exists(w.Fichier("Essai.ia")));
    ASSERT_EQ(w.ed->FileIAs.Text(), "Essai.ia");
    // A blank plan: one step, work.
    ASSERT_EQ(w.ed->LstActions.ListCount(), 1);
    EXPECT_EQ(w.ed->LstActions.List(0), "Travailler");
    EXPECT_FALSE(w.ed->CmdSupprimer.Enabled());
    // Eight more steps: a new one collects the first resource, none of it, and is chosen.
    for (int i = 0; i < 8; ++i) Clic("FrmEditeurIA.CmdInserer");
    ASSERT_EQ(w.ed->LstActions.ListCount(), 9);
    EXPECT_EQ(w.ed->LstActions.ListIndex(), 8);
    EXPECT_EQ(w.ed->LstActions.List(8), "Collecter 0 Bois");
    EXPECT_TRUE(w.ed->CmdSupprimer.Enabled());

    auto etape = [&](int n, int kind) {
        Choisir("FrmEditeurIA.LstActions", n);
        Clic("FrmEditeurIA.OptionAction(" + std::to_string(kind) + ")");
    };
    // 0: collect 10 stone.
    etape(0, 0);
    Choisir("FrmEditeurIA.LstValeur(0)", w.Valeur(0, "Pierre"));
    Clic("FrmEditeurIA.CmdQuantite(2)");
    EXPECT_EQ(w.ed->LstActions.List(0), "Collecter 10 Pierre");
    // 1: build a quarry; a building of the next epoch is not offered yet.
    etape(1, 1);
    EXPECT_EQ(w.Valeur(0, "Mine ("), -1);
    Choisir("FrmEditeurIA.LstValeur(0)", w.Valeur(0, "Carrière ("));
    EXPECT_EQ(w.ed->LstActions.List(1), "Construire Carrière");
    // 2: equip 5 wooden shields, from the sorted list; then "+" twice, "-" once.
    etape(2, 2);
    EXPECT_TRUE(w.ed->LstValeur(1).Visible());
    EXPECT_FALSE(w.ed->LstValeur(0).Visible());
    Choisir("FrmEditeurIA.LstValeur(1)", w.Valeur(1, "Bouclier en bois"));
    Clic("FrmEditeurIA.CmdQuantite(1)");
    Clic("FrmEditeurIA.CmdModifierQuantite(0)");
    Clic("FrmEditeurIA.CmdModifierQuantite(0)");
    Clic("FrmEditeurIA.CmdModifierQuantite(1)");
    EXPECT_EQ(w.ed->LstActions.List(2), "S'équiper de 6 Bouclier en bois");
    // 3 to 6: the kinds without value or quantity.
    for (int k = 3; k <= 6; ++k) etape(k, k);
    EXPECT_FALSE(w.ed->FrameDesignation.Visible());
    EXPECT_FALSE(w.ed->FrameQuantite.Visible());
    // 7: the tenth mode.
    etape(7, 7);
    EXPECT_FALSE(w.ed->FrameQuantite.Visible());
    Choisir("FrmEditeurIA.LstValeur(0)", 9);
    EXPECT_EQ(w.ed->LstActions.List(7), "Devenir égoïste");
    // 8: earn 1000 in the quarry's trade.
    etape(8, 8);
    EXPECT_TRUE(w.ed->SliderQuantite(1).Visible());
    EXPECT_FALSE(w.ed->SliderQuantite(0).Visible());
    Choisir("FrmEditeurIA.LstValeur(0)", w.Valeur(0, "Tailleur de pierre (Carrière)"));
    Clic("FrmEditeurIA.CmdQuantite(6)");
    EXPECT_EQ(w.ed->LstActions.List(8), "Gagner 1000 Argent (Tailleur de pierre)");
    EXPECT_TRUE(w.ed->Modifie);

    Clic("FrmEditeurIA.MenuFichierEnregistrer");
    EXPECT_FALSE(w.ed->Modifie);
    const std::vector<std::string> attendu = {"#",
                                              "Ressource_2=10",
                                              "Batiment_Carriere",
                                              "Objet_3=6",
                                              "Travailler",
                                              "Patrouiller",
                                              "Attaquer Ennemi",
                                              "Attaquer Donjon",
                                              "ChangerMode_10",
                                              "GagnerArgent_Carriere=1000"};
    EXPECT_EQ(Age1(w.Texte("Essai.ia")), attendu);
    // Closing reloads the store from the files: the plan reads back as edited.
    w.Fermer();
    for (const auto& q : w.Questions()) EXPECT_EQ(q.rfind("OuiNon", 0), std::string::npos) << q;
    const auto* ia = w.Plan("Essai.ia");
    ASSERT_NE(ia, nullptr);
    struct Etape {
        int16_t k, v, q;
    };
    const Etape etapes[9] = {{0, 1, 10}, {1, 1, 0}, {2, 2, 6}, {3, 0, 0}, {4, 0, 0},
                             {5, 0, 0},  {6, 0, 0}, {7, 9, 0}, {8, 1, 1000}};
    ASSERT_EQ(ia->Definir_NombreEtapes(0), 9);
    for (int16_t n = 0; n < 9; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(ia->Definir_Categorie(0, n), etapes[n].k);
        if (etapes[n].k <= 2 || etapes[n].k >= 7) {
            EXPECT_EQ(ia->Definir_Valeur(0, n), etapes[n].v);
        }
        if (etapes[n].k == 0 || etapes[n].k == 2 || etapes[n].k == 8) {
            EXPECT_EQ(ia->Definir_Quantite(0, n), etapes[n].q);
        }
    }
    // Reopened, the editor shows the same lines.
    w.Ouvrir();
    Choisir("FrmEditeurIA.FileIAs", w.Ligne("Essai.ia"));
    EXPECT_EQ(w.ed->LstActions.List(8), "Gagner 1000 Argent (Tailleur de pierre)");
}

// The building list of a build step names each building with its price: the money first, then each
// resource it costs; a building that costs no money shows its resources only.
TEST(EditeurIA, TheBuildingListShowsTheMoneyFirstAndNoMoneyForAFreeBuilding) {
    Editeur w([](Demarrage& d) {
        std::string t = d.Dossier().Lire("Donnees/Parametres_Batiments.ini");
        const size_t carriere = t.find("[Batiment_Carriere]");
        ASSERT_NE(carriere, std::string::npos);
        const size_t prix = t.find("PrixArgent=25", carriere);
        ASSERT_NE(prix, std::string::npos);
        t.replace(prix, 13, "PrixArgent=0");
        d.Dossier().Ecrire("Donnees/Parametres_Batiments.ini", t);
    });
    w.Nouveau("Prix.ia");
    Choisir("FrmEditeurIA.LstActions", 0);
    Clic("FrmEditeurIA.OptionAction(1)");
    auto& l = w.ed->LstValeur(0);
    const int bucheron = w.Valeur(0, "Cabane de bûcheron (");
    const int carriere = w.Valeur(0, "Carrière (");
    ASSERT_GE(bucheron, 0);
    ASSERT_GE(carriere, 0);
    EXPECT_EQ(l.List(bucheron), "Cabane de bûcheron (20 Argent, 10 Bois)");
    EXPECT_EQ(l.List(carriere), "Carrière (10 Bois)");
}

TEST(EditeurIA, QuantityControlsKeepTheirRangesAndKindChangesClampTheQuantity) {
    Editeur w;
    w.Nouveau("Essai.ia");
    Clic("FrmEditeurIA.OptionAction(8)");
    Clic("FrmEditeurIA.CmdQuantite(5)");  // 2000
    // Money → collect: 20 at most.
    Clic("FrmEditeurIA.OptionAction(0)");
    EXPECT_EQ(w.Plan("Essai.ia")->Definir_Quantite(0, 0), 20);
    Clic("FrmEditeurIA.CmdModifierQuantite(0)");
    EXPECT_EQ(w.Plan("Essai.ia")->Definir_Quantite(0, 0), 20);
    Clic("FrmEditeurIA.CmdQuantite(2)");  // 10
    // Collect → money keeps the quantity.
    Clic("FrmEditeurIA.OptionAction(8)");
    EXPECT_EQ(w.Plan("Essai.ia")->Definir_Quantite(0, 0), 10);
    // Deleting down to one step disables both delete commands; moving keeps the moved step chosen.
    Clic("FrmEditeurIA.MenuActionInserer");
    Clic("FrmEditeurIA.MenuActionsPrecedent");
    EXPECT_EQ(w.ed->LstActions.ListIndex(), 0);
    EXPECT_EQ(w.ed->LstActions.List(0), "Collecter 0 Bois");
    EXPECT_FALSE(w.ed->CmdDeplacer(0).Enabled());
    EXPECT_TRUE(w.ed->CmdDeplacer(1).Enabled());
    Clic("FrmEditeurIA.CmdSupprimer");
    EXPECT_EQ(w.ed->LstActions.ListCount(), 1);
    EXPECT_FALSE(w.ed->CmdSupprimer.Enabled());
    EXPECT_FALSE(w.ed->Entree("MenuActionsSupprimer").Enabled());
}

// The move buttons and their menu entries follow the chosen step: the first step cannot go up, the last
// one cannot go down, one in the middle goes both ways.
TEST(EditeurIA, TheMoveCommandsOfTheFirstMiddleAndLastSteps) {
    Editeur w;
    w.Nouveau("Ordre.ia");
    Clic("FrmEditeurIA.CmdInserer");
    Clic("FrmEditeurIA.CmdInserer");
    ASSERT_EQ(w.ed->LstActions.ListCount(), 3);
    const struct {
        int etape;
        bool haut, bas;
    } cas[] = {{2, true, false}, {1, true, true}, {0, false, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.etape);
        Choisir("FrmEditeurIA.LstActions", c.etape);
        EXPECT_EQ(w.ed->CmdDeplacer(0).Enabled(), c.haut);
        EXPECT_EQ(w.ed->Entree("MenuActionsPrecedent").Enabled(), c.haut);
        EXPECT_EQ(w.ed->CmdDeplacer(1).Enabled(), c.bas);
        EXPECT_EQ(w.ed->Entree("MenuActionsSuivant").Enabled(), c.bas);
    }
}

// A comment is one line of the plan file: line breaks typed become spaces, so a line that would start
// with a step word stays in the comment.
TEST(EditeurIA, CommentsAreStoredOnOneLine) {
    struct Cas {
        const char* tape;
        const char* garde;
    };
    const Cas cas[] = {
        {"Un plan\nTravailler", "Un plan Travailler"},
        {"Ligne\r\nAge_2\r\n#Fin", "Ligne Age_2 #Fin"},
        {"Fin\rObjet_1=3", "Fin Objet_1=3"},
        {"Sans retour", "Sans retour"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tape);
        Editeur w;
        w.Nouveau("Essai.ia");
        Taper("FrmEditeurIA.TxtDescription", c.tape);
        Taper("FrmEditeurIA.TxtCommentaire", c.tape);
        EXPECT_TRUE(w.ed->Modifie);
        Clic("FrmEditeurIA.MenuFichierEnregistrer");
        w.Fermer();
        const auto* ia = w.Plan("Essai.ia");
        ASSERT_NE(ia, nullptr);
        EXPECT_EQ(ia->Commentaire, c.garde);
        EXPECT_EQ(ia->Definir_Commentaire(0), c.garde);
        // The steps are those of a blank plan: one "work" per epoch.
        for (int16_t e = 0; e < ia->NombreEpoques(); ++e) {
            ASSERT_EQ(ia->Definir_NombreEtapes(e), 1);
            EXPECT_EQ(ia->Definir_Categorie(e, 0), ClsJeuIA2::CategorieTravailler);
        }
    }
}

// New and Delete reload the store: with unsaved edits they ask first (Yes saves, No drops them); closing
// asks too.
TEST(EditeurIA, UnsavedEditsAreAskedAboutBeforeTheyAreDropped) {
    struct Cas {
        const char* commande;
        bool enregistrer;
    };
    for (const Cas c : {Cas{"Nouveau", true}, Cas{"Nouveau", false}, Cas{"Supprimer", true}, Cas{"Supprimer", false},
                        Cas{"Quitter", true}, Cas{"Quitter", false}}) {
        SCOPED_TRACE(std::string(c.commande) + (c.enregistrer ? " oui" : " non"));
        Editeur w;
        w.Nouveau("Essai.ia");
        w.Nouveau("Zut.ia");
        Choisir("FrmEditeurIA.FileIAs", w.Ligne("Essai.ia"));
        Taper("FrmEditeurIA.TxtDescription", "Modifié");
        w.D().appels.clear();
        const std::string commande = c.commande;
        if (commande == "Nouveau") {
            w.D().reponsesOuiNon.push_back(c.enregistrer);
            w.Nouveau("Autre.ia");
            EXPECT_TRUE(fs::exists(w.Fichier("Autre.ia")));
        } else if (commande == "Supprimer") {
            Choisir("FrmEditeurIA.FileIAs", w.Ligne("Zut.ia"));
            w.D().reponsesOuiNon = {true, c.enregistrer};
            Clic("FrmEditeurIA.CmsSupprimerIA");
            EXPECT_FALSE(fs::exists(w.Fichier("Zut.ia")));
        } else {
            w.D().reponsesOuiNon.push_back(c.enregistrer);
            w.Fermer();
        }
        int questions = 0;
        for (const auto& a : w.D().appels) questions += a.genre == "OuiNon" && a.texte.find("enregistr") != std::string::npos;
        EXPECT_EQ(questions, 1);
        ASSERT_NE(w.Plan("Essai.ia"), nullptr);
        EXPECT_EQ(w.Plan("Essai.ia")->Commentaire, c.enregistrer ? "Modifié" : "");
        EXPECT_EQ(w.Texte("Essai.ia").rfind(c.enregistrer ? "#Modifié\r\n" : "#\r\n", 0), 0u);
        if (w.ed != nullptr) {
            EXPECT_FALSE(w.ed->Modifie);
        }
    }
}

namespace {

// Answers the toolkit's boxes as a player does, one after the other: types the text of the answer
// into an input box, then clicks the button that reads the answer's word. Notes the words of each
// box's buttons, sorted.
class Repondeur {
public:
    struct Reponse {
        std::string bouton;
        std::string texte;  // typed first into an input box
    };
    Repondeur(std::initializer_list<Reponse> reponses) : reponses_(reponses) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this] { Repondre(); });
        minuteur_.start(5);
    }
    std::vector<std::vector<std::string>> boutons;
    bool Fini() const { return suivante_ == reponses_.size(); }

private:
    void Repondre() {
        QWidget* boite = QApplication::activeModalWidget();
        if (boite == nullptr || !boite->isVisible() || Fini()) return;
        const Reponse& r = reponses_[suivante_++];
        if (auto* saisie = qobject_cast<QInputDialog*>(boite)) {
            if (auto* ligne = saisie->findChild<QLineEdit*>()) ligne->setText(QString::fromStdString(r.texte));
        }
        std::vector<std::string> mots;
        QPushButton* clic = nullptr;
        for (QPushButton* b : boite->findChildren<QPushButton*>()) {
            if (!b->isVisible()) continue;
            mots.push_back(b->text().toStdString());
            if (b->text().toStdString() == r.bouton) clic = b;
        }
        std::sort(mots.begin(), mots.end());
        boutons.push_back(mots);
        if (clic != nullptr) {
            clic->click();
        } else {
            ADD_FAILURE() << "no button reads " << r.bouton;
            boite->close();
        }
    }
    std::vector<Reponse> reponses_;
    size_t suivante_ = 0;
    QTimer minuteur_;
};

// The program's own boxes while it lives, the recorder back afterwards. A test before it in this
// program may have ended the program, and the toolkit then leaves every modal box's loop at once until
// its own loop has run and been left again: it is run once, empty.
struct BoitesDuProgramme {
    BoitesDuProgramme() {
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        BoitesProgramme::Installer();
    }
    ~BoitesDuProgramme() { NouveauxDialogues(); }
};

}  // namespace

// The boxes a player answers in the editor read in the game's language, and each answer is the button
// clicked: the name box's "OK" and "Annuler", the question before unsaved edits are dropped with "Oui"
// and "Non".
TEST(EditeurIA, TheBoxesButtonsReadInTheGamesLanguage) {
    Editeur w;
    w.Nouveau("Essai.ia");
    BoitesDuProgramme boites;
    const std::vector<std::string> ouiNon = {"Non", "Oui"}, okAnnuler = {"Annuler", "OK"};
    {
        // A new plan, the edits dropped.
        Choisir("FrmEditeurIA.FileIAs", w.Ligne("Essai.ia"));
        Taper("FrmEditeurIA.TxtDescription", "Modifié");
        Repondeur r{{"OK", "Autre.ia"}, {"Non", ""}};
        Clic("FrmEditeurIA.CmdNouveau");
        EXPECT_TRUE(r.Fini());
        EXPECT_EQ(r.boutons, (std::vector<std::vector<std::string>>{okAnnuler, ouiNon}));
        EXPECT_TRUE(fs::exists(w.Fichier("Autre.ia")));
        EXPECT_EQ(w.Texte("Essai.ia").rfind("#\r\n", 0), 0u);
    }
    {
        // A name box cancelled: no plan, no question.
        Repondeur r{{"Annuler", "Encore.ia"}};
        Clic("FrmEditeurIA.CmdNouveau");
        EXPECT_TRUE(r.Fini());
        EXPECT_EQ(r.boutons, (std::vector<std::vector<std::string>>{okAnnuler}));
        EXPECT_FALSE(fs::exists(w.Fichier("Encore.ia")));
    }
    {
        // Closing with edits, which are saved.
        Choisir("FrmEditeurIA.FileIAs", w.Ligne("Essai.ia"));
        Taper("FrmEditeurIA.TxtDescription", "Gardé");
        Repondeur r{{"Oui", ""}};
        w.Fermer();
        EXPECT_TRUE(r.Fini());
        EXPECT_EQ(r.boutons, (std::vector<std::vector<std::string>>{ouiNon}));
        EXPECT_EQ(w.Texte("Essai.ia").rfind("#Gardé\r\n", 0), 0u);
    }
}

// The refusal of a plain name without the plan extension says what is wanted.
const std::string kNomSansExtension = "Nom de fichier invalide.\nLe nom d'un fichier de plan se termine par « .ia »";

// Renaming a plan "Explorateur" is refused with the extension wanted and the name it would take; the
// plan keeps its file and its place in the list; "Explorateur.ia" then renames it. New says the same.
TEST(EditeurIA, ANameWithoutTheExtensionIsRefusedWithTheNameItWants) {
    Editeur w;
    Choisir("FrmEditeurIA.FileIAs", w.Ligne("Marchand.ia"));
    w.D().reponsesSaisie.push_back("Explorateur");
    Clic("FrmEditeurIA.CmdRenommer");
    EXPECT_EQ(w.Questions().back(), "Message:" + kNomSansExtension + " : Explorateur.ia, par exemple.");
    EXPECT_TRUE(fs::exists(w.Fichier("Marchand.ia")));
    EXPECT_FALSE(fs::exists(w.Fichier("Explorateur")));
    EXPECT_EQ(w.ed->FileIAs.Text(), "Marchand.ia");
    w.D().reponsesSaisie.push_back("Explorateur.ia");
    Clic("FrmEditeurIA.CmdRenommer");
    EXPECT_EQ(w.ed->FileIAs.Text(), "Explorateur.ia");
    EXPECT_FALSE(fs::exists(w.Fichier("Marchand.ia")));
    w.Nouveau("Batisseur");
    EXPECT_EQ(w.Questions().back(), "Message:" + kNomSansExtension + " : Batisseur.ia, par exemple.");
    EXPECT_FALSE(fs::exists(w.Fichier("Batisseur")));
}

// A price in the preview's tooltip is written as the system writes numbers: a potion of sale price 15
// bought at 1.5 times that costs 22.5, read "22,5" where the decimal separator is a comma.
TEST(EditeurIA, ThePreviewsPriceUsesTheLocalesSeparator) {
    const VirguleDecimale virgule;
    Editeur w;
    w.Nouveau("Essai.ia");
    const ClsJeuParam& p = *ostra::Etat().Parametres;
    ASSERT_EQ(p.CoefficientAchat, 1.5);
    // The potion comes at the last epoch.
    for (int i = 1; i < p.NombreEpoques; ++i) Clic("FrmEditeurIA.MenuActionEpoqueChanger(1)");
    Clic("FrmEditeurIA.OptionAction(2)");
    const int ligne = w.Valeur(1, "Potion de soin");
    ASSERT_GE(ligne, 0);
    Choisir("FrmEditeurIA.LstValeur(1)", ligne);
    Clic("FrmEditeurIA.CmdQuantite(0)");
    std::vector<std::string> bulles;
    for (int j = 0; j < w.ed->T.NombreMaxImagesApercu; ++j)
        if (w.ed->ImgApercu(j).Visible()) bulles.push_back(w.ed->ImgApercu(j).ToolTipText());
    EXPECT_EQ(bulles, std::vector<std::string>{"Potion de soin (" + p.EtiquettePrix + " : 22,5)"});
}

TEST(EditeurIA, NamesLeadingOutsideThePlanFolderAreRefused) {
    for (const char* nom : {"..\\Dehors.ia", "../Dehors.ia", "Speciales\\Dedans.ia", "/tmp/Dehors.ia", "Sans.txt"}) {
        SCOPED_TRACE(nom);
        Editeur w;
        const auto avant = ostra::ListerDossier(w.d.Dossier().Racine());
        w.Nouveau(nom);
        EXPECT_EQ(w.Questions().back(), std::string(nom) == "Sans.txt" ? "Message:" + kNomSansExtension + "." : "Message:Nom de fichier invalide.");
        EXPECT_EQ(ostra::ListerDossier(w.d.Dossier().Racine()), avant);
        EXPECT_FALSE(fs::exists(w.d.Dossier().Racine() / "Dehors.ia"));
        EXPECT_FALSE(fs::exists(w.d.Dossier().Racine() / "IAs" / "Speciales" / "Dedans.ia"));
        // Renaming the chosen plan there is refused: its file stays.
        Choisir("FrmEditeurIA.FileIAs", w.Ligne("Marchand.ia"));
        w.D().reponsesSaisie.push_back(nom);
        Clic("FrmEditeurIA.CmdRenommer");
        EXPECT_EQ(w.Questions().back(), std::string(nom) == "Sans.txt" ? "Message:" + kNomSansExtension + "." : "Message:Nom de fichier invalide.");
        EXPECT_TRUE(fs::exists(w.Fichier("Marchand.ia")));
        EXPECT_EQ(w.ed->FileIAs.Text(), "Marchand.ia");
    }
}

TEST(EditeurIA, FileCommandsAndTheListPositionAfterARefresh) {
    Editeur w;
    // The last entry stays chosen after a refresh.
    Choisir("FrmEditeurIA.FileIAs", 2);
    w.ed->Actualiser_Fichiers();
    EXPECT_EQ(w.ed->FileIAs.ListIndex(), 2);
    EXPECT_EQ(w.ed->LstActions.List(2), "Travailler");
    // Duplicate: the copy is chosen; the edit made before is written.
    w.ed->TxtDescription.SetText("Copie");
    Clic("FrmEditeurIA.CmdDuppliquer");
    EXPECT_EQ(w.ed->FileIAs.Text(), "Villageois.ia_copie.ia");
    EXPECT_EQ(w.Texte("Villageois.ia").rfind("#Copie\r\n", 0), 0u);
    // Rename to the same name does nothing; to another, the plan follows.
    w.D().reponsesSaisie.push_back("Copie.ia");
    Clic("FrmEditeurIA.CmdRenommer");
    EXPECT_EQ(w.ed->FileIAs.Text(), "Copie.ia");
    EXPECT_FALSE(fs::exists(w.Fichier("Villageois.ia_copie.ia")));
    // New with the name of an existing file is refused and chooses that file.
    w.Nouveau("Marchand.ia");
    EXPECT_EQ(w.Questions().back().rfind("Message:Le fichier Marchand.ia existe", 0), 0u);
    EXPECT_EQ(w.ed->FileIAs.Text(), "Marchand.ia");
    // Deleting the last entry chooses the first.
    Choisir("FrmEditeurIA.FileIAs", w.ed->FileIAs.ListCount() - 1);
    const std::string dernier = w.ed->FileIAs.Text();
    w.D().reponsesOuiNon.push_back(true);
    Clic("FrmEditeurIA.MenuFichierSupprimer");
    EXPECT_FALSE(fs::exists(w.Fichier(dernier)));
    EXPECT_EQ(w.ed->FileIAs.ListIndex(), 0);
    // Deleting an entry in the middle keeps the position.
    Choisir("FrmEditeurIA.FileIAs", 1);
    w.D().reponsesOuiNon.push_back(true);
    Clic("FrmEditeurIA.MenuFichierSupprimer");
    EXPECT_EQ(w.ed->FileIAs.ListIndex(), 1);
}

// A plan file the store cannot read is told about; the editor stays open and shows no plan for it.
TEST(EditeurIA, AnUnreadablePlanIsReportedAndTheEditorGoesOn) {
    Editeur w;
    w.d.Dossier().Ecrire("IAs/Casse.ia", "#x\r\n\r\nAge_1\r\n#\r\nRessource_99=1\r\n\r\n#Fin\r\n");
    w.Nouveau("Neuf.ia");
    EXPECT_NE(Formulaires::SiCharge<FrmEditeurIA>(), nullptr);
    EXPECT_EQ(w.ed->FileIAs.Text(), "Neuf.ia");
    Choisir("FrmEditeurIA.FileIAs", w.Ligne("Casse.ia"));
    EXPECT_EQ(w.ed->Plan(), nullptr);
    EXPECT_EQ(w.ed->LstActions.ListCount(), 0);
    EXPECT_FALSE(w.ed->FrameEditer.Enabled());
    // Typing lands in no plan.
    Taper("FrmEditeurIA.TxtDescription", "rien");
    EXPECT_FALSE(w.ed->Modifie);
    bool dit = false;
    for (const auto& a : w.D().appels) dit = dit || a.texte.find("Casse.ia") != std::string::npos;
    EXPECT_TRUE(dit);
}

TEST(EditeurIA, ThePreviewFillsEveryCellAndNamesTheMissingPicture) {
    Editeur w;
    w.Nouveau("Essai.ia");
    const int N = w.ed->T.NombreMaxImagesApercu;
    ASSERT_GE(N, 4);
    // One club at first: epoch 1's label, its picture, then a label per further epoch.
    Clic("FrmEditeurIA.OptionAction(2)");
    Choisir("FrmEditeurIA.LstValeur(1)", w.Valeur(1, "Gourdin"));
    Clic("FrmEditeurIA.CmdQuantite(0)");
    EXPECT_TRUE(w.ed->LblApercu(0).Visible());
    EXPECT_EQ(w.ed->LblApercu(0).Caption(), "1 :");
    EXPECT_TRUE(w.ed->ImgApercu(1).Visible());
    EXPECT_NE(w.ed->ImgApercu(1).ToolTipText().find("Gourdin ("), std::string::npos);
    EXPECT_EQ(w.ed->LblApercu(2).Caption(), "2 :");
    // Enough clubs to fill the preview: the last cell holds one too.
    const int16_t pieces = static_cast<int16_t>(N);
    w.ed->Plan()->Definir_Quantite(0, 0, pieces);
    w.ed->Afficher_Apercu();
    EXPECT_TRUE(w.ed->ImgApercu(N - 1).Visible());
    EXPECT_FALSE(w.ed->LblApercu(N - 1).Visible());

    // A missing picture: the message names the file tried; the cells before it stay.
    w.ed->Plan()->Definir_Quantite(0, 0, 1);
    fs::remove(w.d.Dossier().Racine() / "Images" / "Objets" / "BouclierBois.bmp");
    Clic("FrmEditeurIA.CmdInserer");
    Clic("FrmEditeurIA.OptionAction(2)");
    Choisir("FrmEditeurIA.LstValeur(1)", w.Valeur(1, "Bouclier en bois"));
    Clic("FrmEditeurIA.CmdQuantite(0)");
    bool nomme = false;
    for (const auto& a : w.D().appels) {
        if (a.titre == "Erreur" && a.texte == "Impossible de charger l'image : Images\\Objets\\BouclierBois.bmp") nomme = true;
    }
    EXPECT_TRUE(nomme);
    EXPECT_TRUE(w.ed->ImgApercu(1).Visible());
    EXPECT_EQ(w.ed->Chemin_Image_Objet(0), "Images\\Objets\\Gourdin.bmp");
}

// The plan made, edited and saved in the editor is followed by a villager of a new world.
TEST(EditeurIA, APlanMadeInTheEditorIsFollowedByAVillager) {
    std::string plan;
    {
        Editeur w;
        w.Nouveau("Carrier.ia");
        // Epoch 1: collect 8 stone, then work.
        Clic("FrmEditeurIA.CmdInserer");
        Clic("FrmEditeurIA.CmdDeplacer(0)");
        Choisir("FrmEditeurIA.LstValeur(0)", w.Valeur(0, "Pierre"));
        Clic("FrmEditeurIA.CmdQuantite(1)");
        Clic("FrmEditeurIA.CmdModifierQuantite(0)");
        Clic("FrmEditeurIA.CmdModifierQuantite(0)");
        Clic("FrmEditeurIA.CmdModifierQuantite(0)");
        ASSERT_EQ(w.ed->LstActions.List(0), "Collecter 8 Pierre");
        ASSERT_EQ(w.ed->LstActions.List(1), "Travailler");
        Clic("FrmEditeurIA.MenuFichierEnregistrer");
        w.Fermer();
        plan = w.Texte("Carrier.ia");
    }
    MondeTest m(48, 48, [&plan](DossierTest& d) { d.Ecrire("IAs/Carrier.ia", plan); });
    NouveauMondeTest::Options o;
    o.Fiefs = 1;
    o.Villageois = 4;
    ASSERT_TRUE(NouveauMondeTest::Construire(m, o));
    auto& e = m.Etat();
    const int16_t indice = e.PlansIA->Chercher_IA("Carrier.ia");
    ASSERT_GE(indice, 0);
    int32_t villageois = -1;
    for (const auto& c : e.Persos)
        if (villageois < 0 && c.ChoisirIA && !c.Definir_Empereur()) villageois = c.Numero;
    ASSERT_GE(villageois, 0);
    auto& p = e.Persos(villageois);
    p.Definir_ressources(1, 0);
    p.IA = true;
    p.FichierIA = "Carrier.ia";
    p.NumeroIA = indice;
    ModIA::Initialiser_IA();
    e.IA.TraceActive = true;
    e.IA.TracePerso = villageois;
    std::vector<std::string> regles;
    SimulationTest sim(e);
    sim.IA = true;
    sim.EntretienFiefs = true;
    double pierre = 0;
    bool etape = false;
    for (int t = 0; t < 100 && !(etape && pierre >= 8); ++t) {
        sim.Executer(100);
        pierre = std::max(pierre, p.Definir_ressources(1));
        for (const auto& tr : e.IA.Traces) regles.push_back(tr.Regle + " " + tr.Details);
        for (const auto& tr : e.IA.Traces) etape = etape || (tr.Regle == "plan.etape.ressource" &&
                                                             tr.Details.find("ressource=1 quantite=8") != std::string::npos);
        e.IA.Traces.clear();
    }
    EXPECT_TRUE(etape);
    EXPECT_GE(pierre, 8);
    if (!etape) ADD_FAILURE() << "IA=" << p.IA << " vie=" << p.Definir_Vie() << " traces=" << regles.size();
    if (!etape) for (size_t k = 0; k < std::min<size_t>(regles.size(), 30); ++k) ADD_FAILURE() << regles[k];
}

// The editor's shortcuts are pressed inside the main window, whose game menu holds the same ones
// (Ctrl+S is also the scenario tab): the open editor's entry wins.
TEST(EditeurIA, ItsShortcutsWinOverTheMainWindowsOnes) {
    Editeur w;
    Choisir("FrmEditeurIA.FileIAs", 2);
    Clic("FrmEditeurIA.CmdInserer");
    ASSERT_TRUE(w.ed->Modifie);
    const std::string avant = w.Texte("Villageois.ia");
    auto& onglets = Formulaires::SiCharge<FrmParam>()->TabStripMonde;
    const int onglet = onglets.SelectedItem();
    ASSERT_NE(onglet, 4);
    ostra::forms::Raccourci("FrmEditeurIA", "Ctrl+S");
    EXPECT_FALSE(w.ed->Modifie);
    EXPECT_NE(w.Texte("Villageois.ia"), avant);
    // The game menu's entry did not choose the scenario tab.
    EXPECT_EQ(onglets.SelectedItem(), onglet);
    // Ctrl+A adds a step in the editor, not a selection of the roster.
    const int etapes = w.ed->LstActions.ListCount();
    ostra::forms::Raccourci("FrmEditeurIA", "Ctrl+A");
    EXPECT_EQ(w.ed->LstActions.ListCount(), etapes + 1);
}

// A right button on the file list pops up the file menu, on the step list the actions menu; neither
// press changes what is chosen.
TEST(EditeurIA, TheRightButtonPopsUpTheFileAndActionMenus) {
    Editeur w;
    Choisir("FrmEditeurIA.FileIAs", 2);
    Choisir("FrmEditeurIA.LstActions", 1);
    ostra::forms::ClicDroit("FrmEditeurIA.FileIAs");
    EXPECT_TRUE(w.ed->Entree("MenuFichier").Surgi());
    w.ed->Entree("MenuFichier").FermerSurgi();
    ostra::forms::ClicDroit("FrmEditeurIA.LstActions");
    EXPECT_TRUE(w.ed->Entree("MenuActions").Surgi());
    w.ed->Entree("MenuActions").FermerSurgi();
    EXPECT_EQ(w.ed->FileIAs.ListIndex(), 2);
    EXPECT_EQ(w.ed->LstActions.ListIndex(), 1);
    EXPECT_FALSE(w.ed->Modifie);
}
