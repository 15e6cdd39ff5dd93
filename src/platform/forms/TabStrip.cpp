#include "platform/forms/TabStrip.h"

#include <QFontMetrics>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <stdexcept>

#include "base/Valeurs.h"
#include "platform/forms/QtOutils.h"

namespace ostra::forms {

namespace {
// The narrowest letters a caption is given (a share of their width) before the strip shortens it.
constexpr int kEtirementMin = 65;
}  // namespace

TabStrip::TabStrip(Form& form, std::string nom, int index, Controle* conteneur)
    : Controle(form, std::move(nom), index, conteneur) {
    auto* w = new QTabWidget;
    // Tabs that do not fit share the strip, their captions shortened: a strip that scrolled would move
    // the tabs under the pointer when one is clicked.
    w->setUsesScrollButtons(false);
    w->setElideMode(::Qt::ElideRight);
    QObject::connect(w, &QTabWidget::currentChanged, w, [this](int i) {
        if (i >= 0 && i < Count()) SetSelectedItem(i + 1);
    });
    Installer(w);
}

void TabStrip::Montrer() {
    auto* w = static_cast<QTabWidget*>(Widget());
    if (w == nullptr) return;
    QSignalBlocker b(w);
    while (w->count() > Count()) {
        QWidget* page = w->widget(w->count() - 1);
        w->removeTab(w->count() - 1);
        delete page;
    }
    while (w->count() < Count()) w->addTab(new QWidget, QString());
    for (int i = 0; i < Count(); ++i) w->setTabText(i, QString::fromStdString(onglets_[static_cast<size_t>(i)].titre));
    if (choisi_ > 0) w->setCurrentIndex(choisi_ - 1);
    AjusterLargeur();
}

void TabStrip::AjusterLargeur() {
    auto* w = static_cast<QTabWidget*>(Widget());
    if (w == nullptr) return;
    QTabBar* barre = w->tabBar();
    // The strip's own font, letters at their full width; the bar takes a narrower copy of it while
    // the tabs (as the style sizes them, captions whole) are wider than the strip.
    QFont police = w->font();
    police.setStretch(QFont::Unstretched);
    QStyle* style = barre->style();
    const int marge = style->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, barre);
    auto tient = [&] {
        const QFontMetrics fm(police);
        int total = 0;
        for (int i = 0; i < barre->count(); ++i) {
            QStyleOptionTab opt;
            opt.initFrom(barre);
            opt.shape = barre->shape();
            opt.text = barre->tabText(i);
            const QSize texte = fm.size(::Qt::TextShowMnemonic, opt.text);
            total += style->sizeFromContents(QStyle::CT_TabBarTab, &opt,
                                             QSize(texte.width() + marge, texte.height()), barre)
                         .width();
        }
        return total <= w->width();
    };
    for (int etirement = 100; !tient() && etirement > kEtirementMin;) {
        etirement -= 5;
        police.setStretch(etirement);
    }
    barre->setFont(police);
}

void TabStrip::Move(double left, double top, double width, double height) {
    Controle::Move(left, top, width, height);
    AjusterLargeur();
}

void TabStrip::SetFont(const PoliceForm& p) {
    Controle::SetFont(p);
    AjusterLargeur();
}

int TabStrip::AjouterOnglet(const std::string& cle, const std::string& titre) {
    onglets_.push_back({cle, titre});
    // The first tab added is chosen, as the strip always has one chosen (no Click: nothing was chosen).
    if (choisi_ == 0) choisi_ = 1;
    Montrer();
    return Count();
}

void TabStrip::Clear() {
    onglets_.clear();
    choisi_ = 0;
    Montrer();
}

int TabStrip::IndexDe(const std::string& cle) const {
    for (int i = 0; i < Count(); ++i) {
        if (EgalSansCasse(onglets_[static_cast<size_t>(i)].cle, cle)) return i + 1;
    }
    return 0;
}

std::string TabStrip::Key(int numero) const {
    if (numero < 1 || numero > Count()) throw std::out_of_range("Onglet inexistant : " + NomComplet());
    return onglets_[static_cast<size_t>(numero - 1)].cle;
}

std::string TabStrip::Caption(int numero) const {
    if (numero < 1 || numero > Count()) throw std::out_of_range("Onglet inexistant : " + NomComplet());
    return onglets_[static_cast<size_t>(numero - 1)].titre;
}

void TabStrip::SetCaption(int numero, const std::string& t) {
    if (numero < 1 || numero > Count()) throw std::out_of_range("Onglet inexistant : " + NomComplet());
    onglets_[static_cast<size_t>(numero - 1)].titre = t;
    Montrer();
}

void TabStrip::SetSelectedItem(int numero) {
    if (numero < 1 || numero > Count()) throw std::out_of_range("Onglet inexistant : " + NomComplet());
    if (numero == choisi_) {
        Montrer();
        return;
    }
    choisi_ = numero;
    Montrer();
    Declencher("Click", Click);
}

void TabStrip::Choisir(int numero) {
    auto* w = static_cast<QTabWidget*>(Widget());
    if (w != nullptr && w->isEnabled() && numero >= 1 && numero <= Count()) w->tabBar()->setCurrentIndex(numero - 1);
}

void TabStrip::CopierDe(const Controle& modele) {
    const auto& m = static_cast<const TabStrip&>(modele);
    Controle::CopierDe(modele);
    onglets_ = m.onglets_;
    choisi_ = onglets_.empty() ? 0 : 1;
    Montrer();
}

}  // namespace ostra::forms
