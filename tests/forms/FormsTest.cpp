// The forms layer: places in twips, lists, file lists, loading and unloading, message boxes,
// DoEvents, modal forms and the main window's child forms.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "DossierTest.h"
#include "FauxProgramme.h"
#include "FormDemo.h"
#include "base/Erreurs.h"
#include "platform/forms/Formulaires.h"
#include "platform/forms/Pilote.h"

using namespace ostra::forms;

namespace {

struct FormsPropres : ::testing::Test {
    void SetUp() override { AssurerApplication(); }
    void TearDown() override { Formulaires::ToutDetruire(); }
};

using Twips = FormsPropres;
using Lists = FormsPropres;
using LoadUnload = FormsPropres;
using Boxes = FormsPropres;

TEST(TwipsToPixels, FifteenTwipsAPixelHalvesToEven) {
    struct Cas {
        double twips;
        int pixels;
    };
    for (auto c : {Cas{0, 0}, Cas{15, 1}, Cas{1500, 100}, Cas{22, 1}, Cas{23, 2}, Cas{112.5, 8}, Cas{97.5, 6},
                   Cas{-112.5, -8}, Cas{7.5, 0}}) {
        EXPECT_EQ(TwipsEnPixels(c.twips), c.pixels) << c.twips;
    }
}

TEST_F(Twips, ControlsSitWhereTheirTwipsPlaceThem) {
    auto& f = Formulaires::Load<FrmDemo>();
    EXPECT_EQ(f.LblTitre.Widget()->geometry(), QRect(100, 50, 81, 23));
    EXPECT_EQ(f.ImgPortrait.Widget()->geometry(), QRect(360, 120, 64, 64));
    // Inside a frame a place counts from the frame's corner.
    EXPECT_EQ(f.OptMode(2).Widget()->parentWidget(), f.FraMode.Widget());
    EXPECT_EQ(f.OptMode(2).Widget()->geometry(), QRect(10, 68, 133, 20));
    f.CmdOk.Move(112.5, 97.5, 1207.5, 450);
    EXPECT_EQ(f.CmdOk.Widget()->geometry(), QRect(8, 6, 80, 30));
    EXPECT_DOUBLE_EQ(f.CmdOk.Left(), 112.5);  // the twips are kept as set
}

TEST_F(Lists, SelectedIsApartFromListIndexInAnExtendedList) {
    auto& f = Formulaires::Load<FrmDemo>();
    auto& l = f.LstPersos;
    l.SetMultiSelect(2);
    l.SetSelected(0, true);
    l.SetSelected(2, true);
    EXPECT_EQ(l.ListIndex(), -1);
    EXPECT_EQ(l.SelCount(), 2);
    l.SetListIndex(1);
    EXPECT_FALSE(l.Selected(1));
    EXPECT_TRUE(l.Selected(0));
    EXPECT_TRUE(l.Selected(2));
    // In a single-choice list the chosen entry is the one with ListIndex.
    auto& s = f.Ajouter<ListBox>("LstSimple");
    s.AddItem("a");
    s.AddItem("b");
    s.SetSelected(1, true);
    EXPECT_EQ(s.ListIndex(), 1);
    s.SetSelected(1, false);
    EXPECT_EQ(s.ListIndex(), -1);
    EXPECT_THROW(s.SetListIndex(2), std::out_of_range);
    EXPECT_THROW((void)s.Selected(-1), std::out_of_range);
}

TEST_F(Lists, APlayerClickInAnExtendedListChoosesOneEntryAndCtrlClickAdds) {
    auto& f = Formulaires::Load<FrmDemo>();
    f.Show();
    auto& l = f.LstPersos;
    l.SetMultiSelect(2);
    l.SetSelected(0, true);
    Choisir("FrmDemo.LstPersos", 2);
    EXPECT_EQ(l.ListIndex(), 2);
    EXPECT_FALSE(l.Selected(0));
    EXPECT_TRUE(l.Selected(2));
    l.Ajouter(1);
    DoEvents();
    EXPECT_TRUE(l.Selected(1));
    EXPECT_TRUE(l.Selected(2));
}

TEST_F(Lists, SortedListsAndCombosInsertByFoldedName) {
    auto& f = Formulaires::Load<FrmDemo>();
    auto& l = f.Ajouter<ListBox>("LstTriee");
    l.SetSorted(true);
    for (const char* n : {"delta", "Alpha", "charlie", "Bravo"}) l.AddItem(n);
    EXPECT_EQ(l.List(0) + "," + l.List(1) + "," + l.List(2) + "," + l.List(3), "Alpha,Bravo,charlie,delta");
    EXPECT_EQ(l.NewIndex(), 1);
    auto& c = f.Ajouter<ComboBox>("CboTriee");
    c.SetSorted(true);
    c.AddItem("zèbre");
    c.AddItem("Âne");
    EXPECT_EQ(c.List(0), "Âne");
    EXPECT_EQ(c.ListIndex(), -1);
    EXPECT_EQ(c.Text(), "");
    c.SetListIndex(1);
    c.RemoveItem(1);
    EXPECT_EQ(c.ListIndex(), -1);
}

TEST_F(Lists, FileListSortsByFoldedNameAndMatchesPatternsWhateverTheCase) {
    DossierTest d;
    for (const char* n : {"b.ini", "A.INI", "c.txt", "Carte.Ini", ".cachee.ini", "notes"}) d.Ecrire(n, "x");
    d.Ecrire("dossier.ini/x", "x");  // a folder is not listed
    auto& f = Formulaires::Load<FrmDemo>();
    auto& l = f.FilCartes;
    l.SetPattern("*.ini");
    l.SetPath(d.Racine());
    std::vector<std::string> vus;
    for (int i = 0; i < l.ListCount(); ++i) vus.push_back(l.List(i));
    EXPECT_EQ(vus, (std::vector<std::string>{"A.INI", "b.ini", "Carte.Ini"}));
    l.SetPattern("*.TXT;c*");
    vus.clear();
    for (int i = 0; i < l.ListCount(); ++i) vus.push_back(l.List(i));
    EXPECT_EQ(vus, (std::vector<std::string>{"c.txt", "Carte.Ini"}));
    l.SetListIndex(1);
    EXPECT_EQ(l.FileName(), "Carte.Ini");
    EXPECT_TRUE(FileListBox::Correspond("notes", "*.*"));
    EXPECT_TRUE(FileListBox::Correspond("Carte1.bmp", "carte?.BMP"));
    EXPECT_FALSE(FileListBox::Correspond("Carte10.bmp", "carte?.bmp"));
}

class FrmCompte : public Form {
public:
    FrmCompte() : Form("FrmCompte"), Cmd(*this, "Cmd"), Chk(Ajouter<CheckBox>("Chk")) {
        Cmd.Ajouter(0).SetCaption("zéro");
        Cmd(0).Move(150, 150, 1200, 450);
        Cmd(0).Click = [this](int i) { derniers.push_back(i); };
        Chk.SetCaption("Coche");
    }
    void Form_QueryUnload(int& cancel, int mode) override {
        modes.push_back(mode);
        if (refuser) cancel = 1;
    }
    Tableau<CommandButton> Cmd;
    CheckBox& Chk;
    bool refuser = false;
    std::vector<int> modes;
    std::vector<int> derniers;
};

TEST_F(LoadUnload, LoadingAgainGivesTheDesignStateBackWithoutRunTimeElements) {
    auto& f = Formulaires::Load<FrmCompte>();
    f.Chk.SetValue(1);
    auto& nouveau = f.Cmd.Load(3);
    EXPECT_EQ(nouveau.Caption(), "zéro");      // element 0's properties
    EXPECT_EQ(nouveau.Width(), 1200);
    EXPECT_FALSE(nouveau.Visible());           // hidden until shown, as a loaded element was
    nouveau.SetVisible(true);
    Clic("FrmCompte.Cmd(3)");
    EXPECT_EQ(f.derniers, std::vector<int>{3});  // element 0's handler, with the new index
    EXPECT_TRUE(Formulaires::Unload(f));
    EXPECT_EQ(Formulaires::SiCharge<FrmCompte>(), nullptr);
    auto& g = Formulaires::Load<FrmCompte>();
    EXPECT_EQ(g.Chk.Value(), 0);
    EXPECT_FALSE(g.Cmd.Existe(3));
    EXPECT_EQ(g.Cmd.UBound(), 0);
    EXPECT_THROW(g.Cmd(3), std::out_of_range);
    EXPECT_THROW(ControleNomme("FrmCompte.Cmd(3)"), std::invalid_argument);
    DoEvents();  // the old form is destroyed from the event loop
}

// A control's tooltip goes with its window: a window hidden, shown or unloaded by the program (a
// timer, a game's end, the network's start), with no move of the mouse and no key, leaves no tooltip
// of the window before it on the screen.
TEST_F(LoadUnload, ATooltipGoesWhenItsWindowChanges) {
    struct Cas {
        const char* nom;
        std::function<void(FrmDemo&)> changer;
    };
    const std::vector<Cas> cas = {
        {"hidden", [](FrmDemo& f) { f.Hide(); }},
        {"shown again", [](FrmDemo& f) { f.Show(); }},
        {"unloaded", [](FrmDemo& f) { Formulaires::Unload(f); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto& f = Formulaires::Load<FrmDemo>();
        f.Show();
        f.CmdOk.SetToolTipText("Valider");
        QWidget* w = f.CmdOk.Widget();
        QToolTip::showText(w->mapToGlobal(QPoint(2, 2)), "Valider", w);
        ASSERT_TRUE(QToolTip::isVisible());
        c.changer(f);
        EXPECT_FALSE(QToolTip::isVisible());
        QToolTip::hideText();
        Formulaires::ToutDetruire();
    }
}

TEST_F(LoadUnload, QueryUnloadMayRefuseAndClosingTheWindowAsksIt) {
    auto& f = Formulaires::Load<FrmCompte>();
    f.Show();
    f.refuser = true;
    EnregistreurEvenements e;
    EXPECT_FALSE(Formulaires::Unload(f));
    f.Widget()->close();
    EXPECT_EQ(Formulaires::SiCharge<FrmCompte>(), &f);
    EXPECT_EQ(f.modes, (std::vector<int>{DechargementCode, DechargementMenuSysteme}));
    EXPECT_EQ(e.Lignes(), (std::vector<std::string>{"FrmCompte.Form_QueryUnload", "FrmCompte.Form_QueryUnload"}));
    f.refuser = false;
    f.Widget()->close();
    EXPECT_EQ(Formulaires::SiCharge<FrmCompte>(), nullptr);
    DoEvents();
}

TEST_F(LoadUnload, AFormMayUnloadItselfFromItsOwnHandler) {
    auto& f = Formulaires::Load<FrmCompte>();
    f.Cmd(0).Click = [&f](int) {
        Formulaires::Unload(f);
        f.Chk.SetValue(1);  // still there until the handler returns
    };
    Clic("FrmCompte.Cmd(0)");
    EXPECT_EQ(Formulaires::SiCharge<FrmCompte>(), nullptr);
}

TEST_F(LoadUnload, AModalFormBlocksItsCallerUntilHidden) {
    auto& f = Formulaires::Load<FrmCompte>();
    std::vector<std::string> trace;
    f.Cmd(0).Click = [&](int) {
        trace.push_back("clic");
        f.Hide();
    };
    QTimer::singleShot(0, [&] {
        trace.push_back("boucle");
        Clic("FrmCompte.Cmd(0)");
    });
    f.Show(1);
    trace.push_back("après Show");
    EXPECT_EQ(trace, (std::vector<std::string>{"boucle", "clic", "après Show"}));
    EXPECT_FALSE(f.Visible());
}

class FrmPrincipale : public Form {
public:
    FrmPrincipale() : Form("FrmPrincipale", GenreForm::MDI) { Move(0, 0, 12000, 9000); }
};

class FrmEnfant : public Form {
public:
    FrmEnfant() : Form("FrmEnfant") {
        SetMDIChild(true);
        SetBorderStyle(BordureAucune);
        Move(1500, 750, 3000, 1500);
    }
};

TEST_F(LoadUnload, ChildFormsSitFramelessInTheMainWindowAndGoWithIt) {
    auto& m = Formulaires::Load<FrmPrincipale>();
    m.Show();
    auto& e = Formulaires::Load<FrmEnfant>();
    e.Show();
    QWidget* cadre = e.Widget()->parentWidget();
    ASSERT_NE(cadre, nullptr);
    EXPECT_TRUE(cadre->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(cadre->geometry(), QRect(100, 50, 200, 100));
    EXPECT_TRUE(m.Client()->isAncestorOf(e.Widget()));
    EnregistreurEvenements enr;
    EXPECT_TRUE(Formulaires::Unload(m));
    EXPECT_EQ(enr.Lignes(), (std::vector<std::string>{"FrmEnfant.Form_QueryUnload", "FrmEnfant.Form_Unload",
                                                      "FrmPrincipale.Form_QueryUnload", "FrmPrincipale.Form_Unload"}));
    DoEvents();
    EXPECT_TRUE(Formulaires::Liste().empty());
}

class FrmQuestion : public Form {
public:
    FrmQuestion() : Form("FrmQuestion"), CmdQuitter(Ajouter<CommandButton>("CmdQuitter")) {
        CmdQuitter.Click = [this](int) {
            if (ostra::Dialogues().OuiNon("Quitter ?", "Ostravane")) {
                Formulaires::Unload(*this);
            } else {
                nom = ostra::Dialogues().Saisie("Votre nom ?", "Ostravane", "");
            }
        };
    }
    CommandButton& CmdQuitter;
    std::string nom;
};

TEST_F(Boxes, ScriptedAnswersReachTheHandlers) {
    auto& d = NouveauxDialogues();
    d.reponsesOuiNon = {false, true};
    d.reponsesSaisie = {"Aldric"};
    auto& f = Formulaires::Load<FrmQuestion>();
    Clic("FrmQuestion.CmdQuitter");
    EXPECT_EQ(f.nom, "Aldric");
    EXPECT_NE(Formulaires::SiCharge<FrmQuestion>(), nullptr);
    Clic("FrmQuestion.CmdQuitter");
    EXPECT_EQ(Formulaires::SiCharge<FrmQuestion>(), nullptr);
    ASSERT_EQ(d.appels.size(), 3u);
    EXPECT_EQ(d.appels[1].genre, "Saisie");
    EXPECT_EQ(d.appels[1].texte, "Votre nom ?");
}

TEST_F(Boxes, DoEventsRunsAPostedEventOnce) {
    int fois = 0;
    QTimer::singleShot(0, [&] { ++fois; });
    EXPECT_EQ(fois, 0);
    DoEvents();
    EXPECT_EQ(fois, 1);
    DoEvents();
    EXPECT_EQ(fois, 1);
}

TEST_F(Boxes, ATimerFiresItsEventWhileEnabled) {
    auto& f = Formulaires::Load<FrmDemo>();
    int tics = 0;
    f.TmrAnim.TimerEvent = [&](int) { ++tics; };
    f.TmrAnim.Tic();
    EXPECT_EQ(tics, 1);
    f.TmrAnim.SetInterval(1);
    f.TmrAnim.SetEnabled(true);
    for (int i = 0; i < 1000 && tics < 2; ++i) {
        QThread::msleep(2);
        DoEvents();
    }
    EXPECT_GE(tics, 2);
}

TEST_F(Boxes, PictureBoxPixelsReadBackAndOutsideIsMinusOne) {
    auto& f = Formulaires::Load<FrmDemo>();
    auto& p = f.PicApercu;
    p.PSet(0, 0, 0x0000FF);
    EXPECT_EQ(p.Point(0, 0), 0x0000FF);
    EXPECT_EQ(p.Point(99, 99), 0x400000);  // the back colour
    EXPECT_EQ(p.Point(100, 0), -1);
    p.PSet(100, 0, 0xFFFFFF);  // outside: nothing
    p.Cls();
    EXPECT_EQ(p.Point(0, 0), 0x400000);
}

// White on black, as the creation wizard shows its sex options: an unchosen option still shows its
// white circle, the chosen one its black dot in it, and the caption keeps the control's own colour.
TEST_F(Boxes, OptionsOnABlackBackgroundShowTheirCircles) {
    auto& f = Formulaires::Load<FrmDemo>();
    f.Show();
    for (int i = 0; i < 3; ++i) {
        f.OptMode(i).SetBackColor(0);
        f.OptMode(i).SetForeColor(0xFFFFFF);
    }
    auto cercle = [&](int i) {
        const QImage image = f.OptMode(i).Widget()->grab().toImage();
        // The indicator lies at the left, within the control's height.
        int blancs = 0, noirs = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < std::min(image.width(), image.height()); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.lightness() > 230) ++blancs;
            }
        // Pixels of the dot: dark ones inside the white circle's rows.
        for (int y = 0; y < image.height(); ++y) {
            bool blancAvant = false;
            for (int x = 0; x < std::min(image.width(), image.height()); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.lightness() > 230) blancAvant = true;
                else if (blancAvant && c.lightness() < 60) ++noirs;
            }
        }
        return std::pair{blancs, noirs};
    };
    const auto choisi = cercle(0), autre = cercle(1);
    EXPECT_GT(autre.first, 20) << "unchosen option without its circle";
    EXPECT_GT(choisi.first, 10);
    EXPECT_GT(choisi.second, autre.second) << "the chosen option's dot";
    EXPECT_EQ(f.OptMode(1).Widget()->palette().color(QPalette::WindowText), QColor(255, 255, 255));
}

TEST_F(Boxes, AFormGrabbedToPngHasItsSize) {
    DossierTest d;
    auto& f = Formulaires::Load<FrmDemo>();
    f.Show();
    ASSERT_TRUE(Capturer("FrmDemo", d.Racine() / "demo.png"));
    QImage image(QString::fromStdString((d.Racine() / "demo.png").string()));
    EXPECT_EQ(image.width(), 640);
    // The title label (1500, 750 twips: 100, 50 pixels in the client area, below the menu bar) in its
    // yellow back colour, and the form's grey just left of it.
    QPoint client = f.Client()->mapTo(f.Widget(), QPoint(0, 0));
    EXPECT_GT(client.y(), 0);
    EXPECT_EQ(image.pixelColor(client + QPoint(100, 60)), QColor(255, 255, 128));
    EXPECT_EQ(image.pixelColor(client + QPoint(99, 60)), QColor(192, 192, 192));
    EXPECT_FALSE(Capturer("FrmAbsente", d.Racine() / "x.png"));
}

}  // namespace

namespace {

// Removing an entry above the chosen one keeps the same entry chosen (its index moves up); removing
// the chosen one leaves nothing chosen.
TEST_F(Lists, RemovingAnEntryAboveTheChosenOneKeepsItChosen) {
    auto& f = ostra::forms::Formulaires::Load<FrmDemo>();
    auto& l = f.LstPersos;
    l.Clear();
    for (const char* n : {"Aldric", "Brune", "Cyrille", "Dorian"}) l.AddItem(n);
    l.SetListIndex(2);
    l.RemoveItem(0);
    EXPECT_EQ(l.ListIndex(), 1);
    EXPECT_EQ(l.List(l.ListIndex()), "Cyrille");
    l.RemoveItem(2);  // below: unchanged
    EXPECT_EQ(l.List(l.ListIndex()), "Cyrille");
    l.RemoveItem(1);
    EXPECT_EQ(l.ListIndex(), -1);
}

// A drop-down list (style 2) takes only a text of its list; a drop-down with an edit field takes any.
TEST_F(Lists, ADropDownListRefusesATextNotInItsList) {
    auto& f = ostra::forms::Formulaires::Load<FrmDemo>();
    auto& c = f.CboLangue;
    c.Clear();
    c.AddItem("Français");
    c.AddItem("English");
    c.SetStyle(2);
    c.SetText("English");
    EXPECT_EQ(c.ListIndex(), 1);
    EXPECT_THROW(c.SetText("Deutsch"), std::invalid_argument);
    EXPECT_EQ(c.ListIndex(), 1);
    c.SetStyle(0);
    c.SetText("Deutsch");
    EXPECT_EQ(c.ListIndex(), -1);
    EXPECT_EQ(c.Text(), "Deutsch");
}

// The caption a tab bar draws for tab i (shortened with "…" when it does not hold in its tab).
QString CaptionDessinee(const QTabBar& barre, int i) {
    struct Acces : QTabBar {
        using QTabBar::initStyleOption;
    };
    QStyleOptionTab opt;
    (barre.*(&Acces::initStyleOption))(&opt, i);
    return opt.text;
}

// The set-up screen's strips: eight game modes over the left half, and the roster's three tabs in
// 2535 twips. Their captions are drawn whole (the letters narrowed as needed); a strip with room
// keeps its letters at their full width.
TEST_F(Twips, TabCaptionsTooWideForTheirStripAreNarrowedNotCut) {
    struct Cas {
        std::vector<std::string> captions;
        double largeur;
        bool etroit;
    };
    const std::vector<Cas> cas = {
        {{"&Campagne", "&Monde personnalisé", "Champ de &bataille", "Charger &scénario", "Char&ger partie",
          "Mode 2 &joueurs", "Créer un serveur", "Rejoindre une partie"},
         10200,
         true},
        {{"Compétences", "Bestiaire", "Trésors"}, 2535, true},
        {{"Campagne", "Bataille"}, 5000, false},
    };
    for (const auto& c : cas) {
        auto& f = Formulaires::Load<FrmDemo>();
        f.TabModes.Clear();
        for (const auto& t : c.captions) f.TabModes.AjouterOnglet(t, t);
        f.TabModes.Move(150, 3450, c.largeur, 1500);
        f.Show();
        QCoreApplication::processEvents();
        auto* barre = f.TabModes.Widget()->findChild<QTabBar*>();
        ASSERT_NE(barre, nullptr);
        for (int i = 0; i < barre->count(); ++i) {
            EXPECT_EQ(CaptionDessinee(*barre, i).toStdString(), barre->tabText(i).toStdString()) << c.largeur;
            EXPECT_LE(barre->tabRect(i).right(), f.TabModes.Widget()->width()) << c.largeur;
        }
        EXPECT_EQ(barre->font().stretch() < 100, c.etroit) << c.largeur;
        Formulaires::ToutDetruire();
    }
}

}  // namespace
