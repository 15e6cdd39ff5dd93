// The screen report that scripts read to find controls by name: each control shown with its rectangle
// in screen pixels, the entries of a list and the tabs of a strip, and nothing of what is hidden.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QTabBar>
#include <QWidget>
#include <sstream>
#include <string>

#include "FormDemo.h"
#include "platform/forms/Formulaires.h"
#include "platform/forms/RapportEcran.h"

using namespace ostra::forms;

namespace {

struct Rapport : ::testing::Test {
    void SetUp() override { AssurerApplication(); }
    void TearDown() override { Formulaires::ToutDetruire(); }
};

// "X Y W H" of a rectangle of `w`, in screen pixels, worked out here from Qt.
std::string Ecran(const QWidget& w, const QRect& r) {
    const QPoint p = w.mapToGlobal(r.topLeft());
    std::ostringstream o;
    o << p.x() << ' ' << p.y() << ' ' << r.width() << ' ' << r.height();
    return o.str();
}

bool Contient(const std::string& texte, const std::string& ligne) {
    return ("\n" + texte).find("\n" + ligne + "\n") != std::string::npos;
}

TEST_F(Rapport, ShownControlsCarryTheirScreenRectangleAndValue) {
    auto& f = Formulaires::Load<FrmDemo>();
    f.Move(1500, 1500);  // the form away from the screen's corner: the rectangles are the screen's
    f.Show();
    f.ChkSon.SetValue(1);
    f.TxtNom.SetText("Ysolde");
    const std::string r = RapportEcran::Formes();
    EXPECT_TRUE(Contient(r, "controle FrmDemo.CmdOk " + Ecran(*f.CmdOk.Widget(), f.CmdOk.Widget()->rect()) +
                                " actif=1 genre=CommandButton valeur=- texte=&Commencer"))
        << r;
    EXPECT_TRUE(Contient(r, "controle FrmDemo.ChkSon " + Ecran(*f.ChkSon.Widget(), f.ChkSon.Widget()->rect()) +
                                " actif=1 genre=CheckBox valeur=1 texte=Son"))
        << r;
    EXPECT_TRUE(Contient(r, "controle FrmDemo.TxtNom " + Ecran(*f.TxtNom.Widget(), f.TxtNom.Widget()->rect()) +
                                " actif=1 genre=TextBox valeur=- texte=Ysolde"))
        << r;
    // A control of an index names it; a disabled one says so.
    f.OptMode(2).SetEnabled(false);
    EXPECT_TRUE(Contient(RapportEcran::Formes(), "controle FrmDemo.OptMode(2) " +
                                                     Ecran(*f.OptMode(2).Widget(), f.OptMode(2).Widget()->rect()) +
                                                     " actif=0 genre=OptionButton valeur=0 texte=Mode 2"));
}

TEST_F(Rapport, ListEntriesAndTabsAreWhereAClickChoosesThem) {
    auto& f = Formulaires::Load<FrmDemo>();
    f.Show();
    const std::string r = RapportEcran::Formes();
    auto* vue = qobject_cast<QAbstractItemView*>(f.LstPersos.Widget());
    if (vue == nullptr) vue = f.LstPersos.Widget()->findChild<QAbstractItemView*>();
    ASSERT_NE(vue, nullptr);
    const QRect deuxieme = vue->visualRect(vue->model()->index(1, 0));
    EXPECT_TRUE(Contient(r, "element FrmDemo.LstPersos 1 " + Ecran(*vue->viewport(), deuxieme) + " texte=Brunehilde")) << r;
    auto* onglets = f.TabModes.Widget()->findChild<QTabBar*>();
    if (onglets == nullptr) onglets = qobject_cast<QTabBar*>(f.TabModes.Widget());
    ASSERT_NE(onglets, nullptr);
    EXPECT_TRUE(Contient(r, "onglet FrmDemo.TabModes 2 " + Ecran(*onglets, onglets->tabRect(2)) + " visible=1 texte=Bataille")) << r;
}

TEST_F(Rapport, NothingHiddenIsReportedAndTextsStayOnOneLine) {
    auto& f = Formulaires::Load<FrmDemo>();
    EXPECT_EQ(RapportEcran::Formes().find("FrmDemo"), std::string::npos);  // loaded, not shown
    f.Show();
    f.CmdCouleur.SetVisible(false);
    f.LblTitre.SetCaption("deux\nlignes");
    const std::string r = RapportEcran::Formes();
    EXPECT_NE(("\n" + r).find("\nforme FrmDemo "), std::string::npos) << r;
    EXPECT_EQ(r.find("FrmDemo.CmdCouleur"), std::string::npos) << r;
    EXPECT_NE(r.find(" texte=deux lignes\n"), std::string::npos) << r;
}

}  // namespace
