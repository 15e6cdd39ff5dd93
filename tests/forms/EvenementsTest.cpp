// The event rule of the forms: a value set from code fires Click once, at once and nested, only when
// it changes; the player's action goes through the same setter; a slider set from code fires nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QAction>

#include "FormDemo.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/Formulaires.h"
#include "platform/forms/Pilote.h"

using namespace ostra::forms;

namespace {

// Destroying the forms after each test keeps values and handlers set in one test from reaching the
// next.
struct FormsPropresEvenements : ::testing::Test {
    void SetUp() override { AssurerApplication(); }
    void TearDown() override { Formulaires::ToutDetruire(); }
};

using EventRule = FormsPropresEvenements;

// One control kind: how to put it in its starting state, set the same value, set another value, and
// act as the player choosing another value; the event line expected.
struct CasEvenement {
    // Shown by SCOPED_TRACE when a check fails, as the loop's expectation is the same line for
    // every case.
    const char* nom;
    // Brings the control to a known value before recording starts, so whatever this fires is not
    // counted.
    std::function<void(FrmDemo&)> preparer;
    std::function<void(FrmDemo&)> memeValeur;
    std::function<void(FrmDemo&)> autreValeur;
    // Takes no form because the player helpers find the control by its path, such as
    // "FrmDemo.ChkSon".
    std::function<void()> actionJoueur;
    // Expected both for another value set from code and for the player's action; setting the same
    // value expects no line. An element of a control array carries its index, as in
    // OptMode_Click(2).
    std::string ligne;
};

std::vector<std::string> Lignes(const EnregistreurEvenements& e) { return e.Lignes(); }

TEST_F(EventRule, CodeSameOtherAndPlayerFireClicksAsTheRuleSays) {
    const std::vector<CasEvenement> cas = {
        {"check box", [](FrmDemo& f) { f.ChkSon.SetValue(1); }, [](FrmDemo& f) { f.ChkSon.SetValue(1); },
         [](FrmDemo& f) { f.ChkSon.SetValue(0); }, [] { Clic("FrmDemo.ChkSon"); }, "FrmDemo.ChkSon_Click"},
        {"option", [](FrmDemo& f) { f.OptMode(0).SetValue(true); }, [](FrmDemo& f) { f.OptMode(0).SetValue(true); },
         [](FrmDemo& f) { f.OptMode(2).SetValue(true); }, [] { Clic("FrmDemo.OptMode(2)"); },
         "FrmDemo.OptMode_Click(2)"},
        {"combo", [](FrmDemo& f) { f.CboLangue.SetListIndex(0); }, [](FrmDemo& f) { f.CboLangue.SetListIndex(0); },
         [](FrmDemo& f) { f.CboLangue.SetListIndex(1); }, [] { Choisir("FrmDemo.CboLangue", 1); },
         "FrmDemo.CboLangue_Click"},
        {"list index", [](FrmDemo& f) { f.LstPersos.SetListIndex(0); },
         [](FrmDemo& f) { f.LstPersos.SetListIndex(0); }, [](FrmDemo& f) { f.LstPersos.SetListIndex(2); },
         [] { Choisir("FrmDemo.LstPersos", 2); }, "FrmDemo.LstPersos_Click"},
        {"list selected",
         [](FrmDemo& f) {
             // This mode lets several items be selected at once, so selecting item 1 later adds to
             // item 0 rather than replacing it.
             f.LstPersos.SetMultiSelect(2);
             f.LstPersos.SetSelected(0, true);
         },
         [](FrmDemo& f) { f.LstPersos.SetSelected(0, true); }, [](FrmDemo& f) { f.LstPersos.SetSelected(1, true); },
         [] { Choisir("FrmDemo.LstPersos", 1); }, "FrmDemo.LstPersos_Click"},
        {"check-box list",
         [](FrmDemo& f) {
             // In this style the other value is the same item cleared: both SetSelected(0, false)
             // and the player choosing item 0 again must fire Click. An option button differs, as
             // clearing one fires nothing.
             f.LstPersos.SetStyle(1);
             f.LstPersos.SetSelected(0, true);
         },
         [](FrmDemo& f) { f.LstPersos.SetSelected(0, true); }, [](FrmDemo& f) { f.LstPersos.SetSelected(0, false); },
         [] { Choisir("FrmDemo.LstPersos", 0); }, "FrmDemo.LstPersos_Click"},
        {"tab strip", [](FrmDemo& f) { f.TabModes.SetSelectedItem(1); },
         [](FrmDemo& f) { f.TabModes.SetSelectedItem(1); }, [](FrmDemo& f) { f.TabModes.SetSelectedItem(3); },
         [] { Choisir("FrmDemo.TabModes", 2); }, "FrmDemo.TabModes_Click"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Mode 0 sets the same value, mode 1 sets another from code, mode 2 acts as the player.
        // Each mode loads its own form, so a value changed in one cannot hide or cause an event in
        // the next.
        for (int mode = 0; mode < 3; ++mode) {
            SCOPED_TRACE(mode);
            auto& f = Formulaires::Load<FrmDemo>();
            f.Show();
            c.preparer(f);
            DoEvents();
            // Created only after the preparation and its pending events are done, so it records
            // the tested action alone.
            EnregistreurEvenements e;
            if (mode == 0) c.memeValeur(f);
            if (mode == 1) c.autreValeur(f);
            if (mode == 2) c.actionJoueur();
            // Lets late events arrive before the lines are compared, so a second, delayed Click
            // would show up as an extra line.
            DoEvents();
            std::vector<std::string> attendu;
            if (mode != 0) attendu.push_back(c.ligne);
            EXPECT_EQ(Lignes(e), attendu);
            // The loop needs this because TearDown runs only once, after the last case; f must not
            // be used beyond this point.
            Formulaires::ToutDetruire();
        }
    }
}

TEST_F(EventRule, ClicksAreNestedInTheHandlerThatCausedThem) {
    auto& f = Formulaires::Load<FrmDemo>();
    std::vector<std::string> trace;
    f.TabModes.Click = [&](int) {
        trace.push_back("onglet début");
        // Tabs count from 1 and list items from 0: tab 2 selects list index 1.
        f.LstPersos.SetListIndex(f.TabModes.SelectedItem() - 1);
        trace.push_back("onglet fin");
    };
    f.LstPersos.Click = [&](int) {
        trace.push_back("liste");
        f.ChkSon.SetValue(1);
    };
    f.ChkSon.Click = [&](int) { trace.push_back("case"); };
    EnregistreurEvenements e;
    f.TabModes.SetSelectedItem(2);
    // Each event is recorded before its handler's own effects, so the outer Click comes first
    // although its handler finishes last. There is no DoEvents here: the clicks must have fired
    // during SetSelectedItem itself.
    EXPECT_EQ(e.Lignes(), (std::vector<std::string>{"FrmDemo.TabModes_Click", "FrmDemo.LstPersos_Click",
                                                    "FrmDemo.ChkSon_Click"}));
    // "onglet fin" comes last, which shows that the list and check box handlers ran inside the tab
    // handler. Queued events would have put it second.
    EXPECT_EQ(trace, (std::vector<std::string>{"onglet début", "liste", "case", "onglet fin"}));
}

TEST_F(EventRule, SliderFromCodeFiresNothingAndAPlayerMoveFiresChange) {
    auto& f = Formulaires::Load<FrmDemo>();
    int changes = 0;
    f.SldVitesse.Change = [&](int) { ++changes; };
    f.SldVitesse.SetValue(12);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(f.SldVitesse.Value(), 12);
    f.SldVitesse.SetValue(99);  // kept within Min .. Max
    EXPECT_EQ(f.SldVitesse.Value(), 20);
    Deplacer("FrmDemo.SldVitesse", 7);
    // The counter was never reset, so a total of 1 also shows that the clamped SetValue(99) fired
    // nothing.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(f.SldVitesse.Value(), 7);
}

TEST_F(EventRule, ScrollBarFromCodeFiresNothingAndAPlayerMoveFiresChange) {
    auto& f = Formulaires::Load<FrmDemo>();
    auto& barre = f.Ajouter<ostra::forms::ScrollBar>("VScroll");
    barre.SetVertical(true);
    // The reported kind follows the orientation. Genre returns a C string, hence the comparison by
    // content.
    EXPECT_STREQ(barre.Genre(), "VScrollBar");
    barre.SetMin(2);
    barre.SetMax(40);
    int changes = 0;
    barre.Change = [&](int) { ++changes; };
    barre.SetValue(0);  // kept within Min .. Max
    EXPECT_EQ(barre.Value(), 2);
    barre.SetValue(50);
    EXPECT_EQ(barre.Value(), 40);
    // Covers both calls to SetValue above, including their clamping to 2 and 40.
    EXPECT_EQ(changes, 0);
    Deplacer("FrmDemo.VScroll", 9);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(barre.Value(), 9);
    // The bar keeps Min <= Value <= Max whichever of them is set. Here the value drops from 9 to
    // 5.
    barre.SetMax(5);  // a smaller range takes the value with it
    EXPECT_EQ(barre.Value(), 5);
    // The limit set last wins and pushes the other: Min goes from 2 to 1, and the value from 5 to
    // 1, the only one left in the range.
    barre.SetMax(1);  // below Min: Min comes down with it
    EXPECT_EQ(barre.Min(), 1);
    EXPECT_EQ(barre.Value(), 1);
    // The same rule upwards: with Max at 1, Min 8 raises Max to 8, and the value follows to 8.
    barre.SetMin(8);  // above Max: Max goes up with it, the value stays within
    EXPECT_EQ(barre.Max(), 8);
    EXPECT_EQ(barre.Value(), 8);
}

TEST_F(EventRule, ChoosingAnOptionClearsTheOthersOfItsContainerOnly) {
    auto& f = Formulaires::Load<FrmDemo>();
    auto& ailleurs = f.Ajouter<OptionButton>("OptAilleurs");
    // Set before the recorder exists, so its own Click does not appear in the lines checked at the
    // end.
    ailleurs.SetValue(true);
    EnregistreurEvenements e;
    f.OptMode(1).SetValue(true);
    EXPECT_FALSE(f.OptMode(0).Value());
    EXPECT_TRUE(f.OptMode(1).Value());
    EXPECT_TRUE(ailleurs.Value());  // another container, another group
    f.OptMode(1).SetValue(false);   // clearing fires nothing
    // A single line: options cleared because another was chosen stay silent too, not only the one
    // cleared from code.
    EXPECT_EQ(e.Lignes(), (std::vector<std::string>{"FrmDemo.OptMode_Click(1)"}));
}

TEST_F(EventRule, TextChangeFiresOnCodeAndTypingOnlyWhenTheTextChanges) {
    auto& f = Formulaires::Load<FrmDemo>();
    EnregistreurEvenements e;
    // The form starts with this text, so the call changes nothing and adds no line. The two lines
    // expected below come from "Bertrand" and from the typed letter.
    f.TxtNom.SetText("Aldric");
    f.TxtNom.SetText("Bertrand");
    // Positions count characters from 0, so 8 puts the caret after the last letter of "Bertrand"
    // and the typed "e" lands at the end.
    f.TxtNom.SetSelStart(8);
    Taper("FrmDemo.TxtNom", "e");
    EXPECT_EQ(f.TxtNom.Text(), "Bertrande");
    EXPECT_EQ(e.Lignes(), (std::vector<std::string>{"FrmDemo.TxtNom_Change", "FrmDemo.TxtNom_Change"}));
    // Start 1 and length 3 cover characters 1 to 3 of "Bertrande", which are "ert".
    f.TxtNom.SetSelStart(1);
    f.TxtNom.SetSelLength(3);
    EXPECT_EQ(f.TxtNom.SelText(), "ert");
}

TEST_F(EventRule, AButtonAndAMenuEntryFireClickThroughTheirWidgets) {
    auto& f = Formulaires::Load<FrmDemo>();
    EnregistreurEvenements e;
    Clic("FrmDemo.CmdOk");
    Clic("FrmDemo.MnuQuitter");
    // A label reports clicks as well, through the same path lookup.
    Clic("FrmDemo.LblTitre");
    f.CmdOk.SetEnabled(false);
    Clic("FrmDemo.CmdOk");  // a disabled button does nothing
    // Three lines for four clicks, in the order they were made; the one on the disabled button is
    // missing.
    EXPECT_EQ(e.Lignes(), (std::vector<std::string>{"FrmDemo.CmdOk_Click", "FrmDemo.MnuQuitter_Click",
                                                    "FrmDemo.LblTitre_Click"}));
}

}  // namespace

namespace {

// A shortcut belongs to the form, so Qt fires its action whatever the menus above: an entry under a
// disabled or hidden top menu must do nothing (Ctrl+Q during loading ended the program).
TEST_F(EventRule, AShortcutUnderADisabledOrHiddenMenuDoesNothing) {
    auto& f = Formulaires::Load<FrmDemo>();
    EnregistreurEvenements e;
    // trigger() checks only the action's own enabled state, not the menus above it, so the entry
    // itself has to look at its parents before firing.
    f.MnuOuvrir.Action()->trigger();  // what Qt does on Ctrl+O
    f.MnuFichier.SetEnabled(false);
    f.MnuOuvrir.Action()->trigger();
    Clic("FrmDemo.MnuOuvrir");
    // Enabled again before hiding, so that in the next step only the hidden state can be what
    // stops the click.
    f.MnuFichier.SetEnabled(true);
    f.MnuFichier.SetVisible(false);
    f.MnuOuvrir.Action()->trigger();
    f.MnuFichier.SetVisible(true);
    f.MnuOuvrir.Action()->trigger();
    // Of the five attempts only the first and the last count. The last one also shows that the
    // entry works again once its menu is back.
    EXPECT_EQ(e.Lignes(), (std::vector<std::string>{"FrmDemo.MnuOuvrir_Click", "FrmDemo.MnuOuvrir_Click"}));
}

TEST_F(EventRule, ASeparatorIsALineWithoutText) {
    auto& f = Formulaires::Load<FrmDemo>();
    // The caption still reads "-" from code, while the Qt action behind it is a true separator
    // with no text.
    EXPECT_EQ(f.MnuSep.Caption(), "-");
    EXPECT_TRUE(f.MnuSep.Action()->isSeparator());
    EXPECT_TRUE(f.MnuSep.Action()->text().isEmpty());
}

}  // namespace
