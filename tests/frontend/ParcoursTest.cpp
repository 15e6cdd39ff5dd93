// A walk over the screens outside the game, as a curious player would make it: every entry of every
// menu of the main window, every button of the start menu and of its wizard, every tab and button of
// the set-up screen and its panels, every page and button of the options dialog, every button of the
// plan and map editors. Each answers with what it does; none says that it is not built or not
// available yet.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Demarrage.h"
#include "FauxProgramme.h"
#include "config/ModMain.h"
#include "frontend/FenetresForms.h"
#include "frontend/FrmChargement.h"
#include "frontend/FrmParam.h"
#include "frontend/LancementMoteur.h"
#include "frontend/MDIFrmMain.h"
#include "frontend/ModMainDemarrage.h"
#include "frontend/OutilsProgramme.h"
#include "tools/frmOptions.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/Pilote.h"
#include "platform/forms/TabStrip.h"

using ostra::forms::Clic;
using ostra::forms::Form;
using ostra::forms::Formulaires;

namespace fs = std::filesystem;

namespace {

// The words of a part that says it is missing.
bool Marque(const std::string& t) {
    for (const char* m : {"not built", "not yet available", "n'existe pas encore", "Non construit", "non construit",
                          "pas encore disponible", "Pas encore disponible"}) {
        if (t.find(m) != std::string::npos) return true;
    }
    return false;
}

std::string Nom(const ostra::forms::Controle& c) { return c.NomComplet(); }

// The buttons of a form a player can press now, by full name.
std::vector<std::string> Boutons(const std::string& form, const std::set<std::string>& sauf = {}) {
    std::vector<std::string> noms;
    Form* f = Formulaires::Trouver(form);
    if (f == nullptr) return noms;
    for (const auto& c : f->Controles()) {
        auto* b = dynamic_cast<ostra::forms::CommandButton*>(c.get());
        if (b == nullptr || !b->Visible() || !b->Enabled()) continue;
        bool cache = false;
        for (auto* p = b->Container(); p != nullptr; p = p->Container()) cache = cache || !p->Visible() || !p->Enabled();
        if (cache || sauf.count(b->Name()) != 0) continue;
        noms.push_back(Nom(*b));
    }
    return noms;
}

// The desktop's opener, the text editor and the file manager replaced by fakes.
struct Programmes {
    explicit Programmes(const DossierTest& d)
        : ouvreur(d, ModMain::kOuvreurDocuments), editeur(d, "editeur"), explorateur(d, "explorateur") {
        ancien = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", (fs::path(ouvreur.Chemin()).parent_path().string() + ":" + ancien).c_str(), 1);
    }
    ~Programmes() { ::setenv("PATH", ancien.c_str(), 1); }
    FauxProgramme ouvreur, editeur, explorateur;
    std::string ancien;
};

}  // namespace

TEST(Parcours, NoEntryOrButtonOfTheScreensSaysItIsNotBuilt) {
    Demarrage d;
    Programmes programmes(d.Dossier());
    FenetresForms f;
    ModMain::Main(f);
    ModMain::CheminNotePad = programmes.editeur.Chemin();
    ModMain::CheminExplorer = programmes.explorateur.Chemin();
    // A game started from the screens ends at once.
    LancementMoteur::Definir_MoteurJeu([] {});
    struct Remettre {
        ~Remettre() { LancementMoteur::Definir_MoteurJeu({}); }
    } remettre;

    size_t vus = 0;
    std::vector<std::string> faits;
    // After each action: no message box and no label of a loaded window names a missing part.
    auto verifier = [&](const std::string& action) {
        faits.push_back(action);
        const auto& appels = d.Dialogues().appels;
        for (; vus < appels.size(); ++vus) EXPECT_FALSE(Marque(appels[vus].texte)) << action << " : " << appels[vus].texte;
        for (Form* form : Formulaires::Liste()) {
            for (const auto& c : form->Controles()) {
                if (auto* l = dynamic_cast<ostra::forms::Label*>(c.get())) {
                    EXPECT_FALSE(Marque(l->Caption())) << action << " : " << Nom(*l) << " " << l->Caption();
                }
            }
        }
    };
    auto clic = [&](const std::string& nom) {
        Clic(nom);
        verifier(nom);
    };
    auto fermer = [](const char* form) {
        if (Form* w = Formulaires::Trouver(form)) Formulaires::Unload(*w);
    };

    // The start menu and its wizard: name, race, sex, finished; then the wizard cancelled.
    clic("FrmChargement.CmdChoix(0)");
    clic("FrmChargement.CmdEtape(1)");
    clic("FrmChargement.CmdEtape(1)");
    clic("FrmChargement.CmdEtape(0)");
    clic("FrmChargement.CmdEtape(1)");
    clic("FrmChargement.CmdEtape(2)");
    clic("FrmChargement.CmdChoix(0)");
    clic("FrmChargement.CmdChoix(7)");
    // The five game modes, each back to the menu.
    for (int i = 1; i <= 5; ++i) {
        clic("FrmChargement.CmdChoix(" + std::to_string(i) + ")");
        clic("FrmParam.CmdRetour");
    }

    // The options dialog: every page, every button, then confirmed.
    clic("FrmChargement.CmdChoix(6)");
    ASSERT_NE(Formulaires::SiCharge<frmOptions>(), nullptr);
    for (int noeud = 1; noeud <= 12; ++noeud) {
        ostra::forms::Choisir("frmOptions.TreeViewOptions", noeud);
        verifier("frmOptions page " + std::to_string(noeud));
        for (const auto& b : Boutons("frmOptions", {"cmdOK", "cmdCancel"})) clic(b);
    }
    clic("frmOptions.cmdOK");

    // The set-up screen: every mode tab, every button of its panels and of the roster. The network
    // lobby's buttons open real sessions: their own tests drive them.
    clic("FrmChargement.CmdChoix(1)");
    auto& param = *Formulaires::SiCharge<FrmParam>();
    const std::set<std::string> sauf = {"CmdRetour",           "CmdCommencer",  "CmdCreerServeur",   "CmdFermerServeur",
                                        "CmdRafraichirParties", "CmdConnecter",  "CmdDeconnecter",    "CmdEnvoyerMessage",
                                        "CmdRafraichirJoueurs"};
    // The roster's buttons (creation, generation, appearance) are pressed once, on its own tabs.
    const std::set<std::string> roster = {"CmdGenererPersos", "CmdCreerPerso", "CmdApparence", "CmdSupprimerPerso",
                                          "CmdInfoRace"};
    std::set<std::string> saufModes = sauf;
    saufModes.insert(roster.begin(), roster.end());
    for (int t = 1; t <= param.TabStripMonde.Count(); ++t) {
        ostra::forms::Choisir("FrmParam.TabStripMonde", t);
        verifier("FrmParam.TabStripMonde " + std::to_string(t));
        for (const auto& b : Boutons("FrmParam", saufModes)) clic(b);
    }
    ostra::forms::Choisir("FrmParam.TabStripMonde", 1);
    for (int t = 1; t <= param.TabStripPersonnage.Count(); ++t) {
        ostra::forms::Choisir("FrmParam.TabStripPersonnage", t);
        verifier("FrmParam.TabStripPersonnage " + std::to_string(t));
        for (const auto& b : Boutons("FrmParam", sauf)) {
            clic(b);
            fermer("FrmApparence");
            fermer("FrmInfoRaces");
        }
    }
    for (auto* onglets : {&param.TabStripCompBest, &param.TabStripFichiers}) {
        for (int t = 1; t <= onglets->Count(); ++t) {
            ostra::forms::Choisir(Nom(*onglets), t);
            verifier(Nom(*onglets) + " " + std::to_string(t));
        }
    }
    // Playing, with the engine that ends at once: the screen comes back.
    clic("FrmParam.CmdCommencer");

    // Every entry of the main window's menus but quitting.
    auto& mdi = *Formulaires::SiCharge<MDIFrmMain>();
    std::vector<std::string> entrees;
    for (const auto& c : mdi.Controles()) {
        auto* m = dynamic_cast<ostra::forms::Menu*>(c.get());
        if (m == nullptr || m->Caption() == "-" || m->Container() == nullptr) continue;
        bool parent = false;
        for (const auto& e : mdi.Controles()) parent = parent || e->Container() == m;
        if (!parent && m->Name() != "MenuPartieQuitter") entrees.push_back(Nom(*m));
    }
    EXPECT_GE(entrees.size(), 44u);
    for (const auto& e : entrees) {
        clic(e);
        for (const char* w : {"frmOptions", "FrmInfoRaces", "FrmAPropos2", "FrmEditeurIA", "FrmEditeurCarte", "FrmApparence"}) {
            fermer(w);
        }
    }

    // The plan editor's and the map editor's buttons.
    clic("MDIFrmMain.MenuOptionEditeurIA");
    for (const auto& b : Boutons("FrmEditeurIA")) clic(b);
    fermer("FrmEditeurIA");
    verifier("FrmEditeurIA fermé");
    // The map editor's entry is hidden: its window is opened as the entry would open it.
    ostra::Outils().Ouvrir_EditeurCarte();
    verifier("FrmEditeurCarte ouvert");
    ASSERT_NE(Formulaires::Trouver("FrmEditeurCarte"), nullptr);
    for (const auto& b : Boutons("FrmEditeurCarte")) clic(b);
    fermer("FrmEditeurCarte");
    verifier("FrmEditeurCarte fermé");
    EXPECT_GE(faits.size(), 120u);
}
