// The controls of the tool windows: the tree view (nodes moved under parents, a click that chooses a
// node), the progress bar, and the Escape key pressing a form's cancel button.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <string>

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Formulaires.h"
#include "platform/forms/Pilote.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/TreeView.h"

using namespace ostra::forms;

namespace {

class FormOutils : public Form {
public:
    FormOutils()
        : Form("FormOutils"),
          Arbre(Ajouter<TreeView>("Arbre")),
          Barre(Ajouter<ProgressBar>("Barre")),
          Annuler(Ajouter<CommandButton>("Annuler")),
          Autre(Ajouter<CommandButton>("Autre")) {
        Arbre.NodeClick = [this](int) { clics += Arbre.Key(Arbre.SelectedItem()) + " "; };
        Annuler.SetCancel(true);
        Annuler.Click = [this](int) { annule = true; };
        Autre.Click = [this](int) { autre = true; };
    }
    TreeView& Arbre;
    ProgressBar& Barre;
    CommandButton& Annuler;
    CommandButton& Autre;
    std::string clics;
    bool annule = false;
    bool autre = false;
};

struct ControlesOutils : ::testing::Test {
    void SetUp() override { AssurerApplication(); }
    void TearDown() override { Formulaires::ToutDetruire(); }
};

}  // namespace

TEST_F(ControlesOutils, TreeNodesMovedUnderTheirParentsInOrder) {
    auto& f = Formulaires::Load<FormOutils>();
    f.Show();
    auto& a = f.Arbre;
    for (const char* cle : {"A", "B", "C", "D"}) a.Ajouter(cle, std::string("Nœud ") + cle);
    a.Deplacer(3, 1);  // C under A
    a.Deplacer(2, 1);  // B under A, after C
    a.Deplacer(4, 3);  // D under C
    EXPECT_EQ(a.Enfants(0), (std::vector<int>{1}));
    EXPECT_EQ(a.Enfants(1), (std::vector<int>{3, 2}));
    EXPECT_EQ(a.Enfants(3), (std::vector<int>{4}));
    EXPECT_EQ(a.ParentDe(4), 3);
    EXPECT_EQ(a.IndexDe("d"), 4);
    EXPECT_EQ(a.IndexDe("Z"), 0);
    EXPECT_THROW(a.Key(5), std::out_of_range);
    // Choosing fires one click; choosing the node already chosen fires none.
    a.SetSelectedItem(1);
    a.SetExpanded(1, true);
    a.SetExpanded(3, true);
    Choisir("FormOutils.Arbre", 4);
    Choisir("FormOutils.Arbre", 4);
    EXPECT_EQ(f.clics, "A D ");
    EXPECT_EQ(a.SelectedItem(), 4);
}

TEST_F(ControlesOutils, ProgressBarKeepsItsValueWithinItsBounds) {
    auto& f = Formulaires::Load<FormOutils>();
    f.Barre.SetMax(200);
    f.Barre.SetValue(250);
    EXPECT_EQ(f.Barre.Value(), 200);
    f.Barre.SetValue(-3);
    EXPECT_EQ(f.Barre.Value(), 0);
    f.Barre.SetValue(50);
    EXPECT_EQ(f.Barre.Value(), 50);
}

TEST_F(ControlesOutils, EscapePressesTheCancelButton) {
    auto& f = Formulaires::Load<FormOutils>();
    f.Show();
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(f.Widget(), &echap);
    DoEvents();
    EXPECT_TRUE(f.annule);
    EXPECT_FALSE(f.autre);
    // A disabled cancel button is not pressed.
    f.annule = false;
    f.Annuler.SetEnabled(false);
    QKeyEvent echap2(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(f.Widget(), &echap2);
    DoEvents();
    EXPECT_FALSE(f.annule);
}
