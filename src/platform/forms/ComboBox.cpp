/*
 * Keeps the entries, the chosen index and the free text in its own fields, and rebuilds the Qt
 * list from them after each change. A choice made by code or by the player passes through
 * SetListIndex, except a repeated pick, which fires Click straight from the activated signal.
 */
#include "platform/forms/ComboBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <stdexcept>

#include "base/Valeurs.h"
#include "platform/forms/QtOutils.h"

namespace ostra::forms {

ComboBox::ComboBox(Form& form, std::string nom, int index, Controle* conteneur)
    : Controle(form, std::move(nom), index, conteneur) {
    auto* w = new QComboBox;
    w->setEditable(true);
    // Otherwise Enter in the edit field would add the typed text to Qt's list, and its indexes
    // would no longer match entrees_.
    w->setInsertPolicy(QComboBox::NoInsert);
    // The player's pick is a Click even of the entry already chosen (a size picked again sets its
    // sizes again); code that sets the same entry fires nothing.
    QObject::connect(w, &QComboBox::activated, w, [this](int i) {
        if (i < 0 || i != index_) {
            SetListIndex(i);
            return;
        }
        Montrer();
        Declencher("Click", Click);
    });
    Installer(w);
    SetBackColor(0xFFFFFF);
    Montrer();
}

void ComboBox::SetStyle(int s) {
    style_ = s;
    static_cast<QComboBox*>(Widget())->setEditable(s == 0);
    Montrer();
}

void ComboBox::Montrer() {
    auto* w = static_cast<QComboBox*>(Widget());
    if (w == nullptr) return;
    // Clearing and refilling moves Qt's current index about; blocking the signals keeps those
    // steps from being reported.
    QSignalBlocker bloque(w);
    w->clear();
    for (const auto& e : entrees_) w->addItem(QString::fromStdString(e.texte));
    w->setCurrentIndex(index_);
    if (w->isEditable() && index_ < 0) w->setEditText(QString::fromStdString(texteLibre_));
}

int ComboBox::AddItem(const std::string& texte, int position) {
    int i = ListCount();
    // An explicit position overrides sorting, and a position equal to ListCount() appends.
    if (position >= 0 && position <= ListCount()) {
        i = position;
    } else if (position >= 0) {
        throw std::out_of_range("AddItem hors de la liste : " + NomComplet());
    } else if (trie_) {
        std::string cle = CleTri(texte);
        i = 0;
        while (i < ListCount() && CleTri(entrees_[static_cast<size_t>(i)].texte) <= cle) ++i;
    }
    entrees_.insert(entrees_.begin() + i, Entree{texte, 0});
    // Keeps the same entry chosen: with index 2, an insertion at 1 makes it 3. An index of -1 is
    // never moved, since i is at least 0.
    if (index_ >= i) ++index_;
    nouvelIndex_ = i;
    Montrer();
    return i;
}

void ComboBox::RemoveItem(int i) {
    if (i < 0 || i >= ListCount()) throw std::out_of_range("RemoveItem hors de la liste : " + NomComplet());
    entrees_.erase(entrees_.begin() + i);
    // Removing the chosen entry leaves nothing chosen, without a Click. Removing an earlier one
    // shifts the index: 3 becomes 2 when entry 1 goes.
    if (index_ == i) {
        index_ = -1;
    } else if (index_ > i) {
        --index_;
    }
    Montrer();
}

void ComboBox::Clear() {
    entrees_.clear();
    index_ = -1;
    texteLibre_.clear();
    Montrer();
}

std::string ComboBox::List(int i) const {
    return i >= 0 && i < ListCount() ? entrees_[static_cast<size_t>(i)].texte : std::string();
}

int32_t ComboBox::ItemData(int i) const {
    if (i < 0 || i >= ListCount()) throw std::out_of_range("ItemData hors de la liste : " + NomComplet());
    return entrees_[static_cast<size_t>(i)].donnee;
}

void ComboBox::SetItemData(int i, int32_t v) {
    if (i < 0 || i >= ListCount()) throw std::out_of_range("ItemData hors de la liste : " + NomComplet());
    entrees_[static_cast<size_t>(i)].donnee = v;
}

void ComboBox::SetListIndex(int i) {
    if (i < -1 || i >= ListCount()) throw std::out_of_range("ListIndex hors de la liste : " + NomComplet());
    if (i == index_) {
        Montrer();
        return;
    }
    index_ = i;
    // Redrawn before Click fires, so the handler finds the widget and ListIndex already agreeing.
    Montrer();
    Declencher("Click", Click);
}

std::string ComboBox::Text() const {
    if (index_ >= 0) return entrees_[static_cast<size_t>(index_)].texte;
    if (style_ == 0 && Widget() != nullptr) return static_cast<QComboBox*>(Widget())->currentText().toStdString();
    return texteLibre_;
}

void ComboBox::SetText(const std::string& t) {
    // The first exact match is chosen, so with duplicate texts the later ones can't be reached
    // this way. Going through SetListIndex means a change fires Click.
    for (int i = 0; i < ListCount(); ++i) {
        if (entrees_[static_cast<size_t>(i)].texte == t) {
            SetListIndex(i);
            return;
        }
    }
    // Without an edit field there is nowhere to show a text that is not an entry.
    if (style_ != 0) throw std::invalid_argument("Texte absent de la liste : " + NomComplet());
    texteLibre_ = t;
    index_ = -1;
    Montrer();
}

void ComboBox::Choisir(int i) {
    auto* w = static_cast<QComboBox*>(Widget());
    if (w == nullptr || !w->isEnabled() || i < 0 || i >= ListCount()) return;
    w->setCurrentIndex(i);
    // Qt emits activated only for a user's pick, not for setCurrentIndex, so it is emitted here to
    // run the same path as a real choice.
    emit w->activated(i);
}

void ComboBox::CopierDe(const Controle& modele) {
    const auto& m = static_cast<const ComboBox&>(modele);
    Controle::CopierDe(modele);
    style_ = m.style_;
    trie_ = m.trie_;
    entrees_.clear();  // the entries are the game's data, not the design
    index_ = -1;
    // Also redraws, which empties the widget to match the cleared entries.
    SetStyle(style_);
}

}  // namespace ostra::forms
