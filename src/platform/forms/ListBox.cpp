/*
 * Keeps a list's entries, their marks and the focused index in memory, and mirrors them in a
 * QListWidget. Calls from code that change what is displayed update entrees_ and index_ first,
 * then run Montrer, which rebuilds the widget with its signals blocked. The player's changes go
 * the other way: the widget's signals book one queued LireWidget, which copies the widget's state
 * back and raises Click if something differs. With multi_ at 0 and style_ other than 1, index_
 * alone is the choice; otherwise each entry's choisi holds it.
 */
#include "platform/forms/ListBox.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <stdexcept>

#include "base/Valeurs.h"
#include "platform/forms/QtOutils.h"

namespace ostra::forms {

ListBox::ListBox(Form& form, std::string nom, int index, Controle* conteneur)
    : Controle(form, std::move(nom), index, conteneur) {
    auto* w = new QListWidget;
    w->setUniformItemSizes(true);
    // One click moves the focus and the choice in a few steps; the list is read once they are done.
    auto prevoir = [this, w] {
        if (lecturePrevue_) return;
        lecturePrevue_ = true;
        // The queued call has w as its context, so Qt drops it if the widget is destroyed before
        // the event loop gets to it.
        QMetaObject::invokeMethod(w, [this] { LireWidget(); }, Qt::QueuedConnection);
    };
    QObject::connect(w, &QListWidget::currentRowChanged, w, prevoir);
    QObject::connect(w, &QListWidget::itemSelectionChanged, w, prevoir);
    QObject::connect(w, &QListWidget::itemChanged, w, prevoir);
    QObject::connect(w, &QListWidget::itemDoubleClicked, w, [this] { Declencher("DblClick", DblClick); });
    Installer(w);
    SetBackColor(0xFFFFFF);
}

// Accepts 0 to ListCount() - 1: with 3 entries, -1 and 3 both throw. An empty list rejects every
// index.
void ListBox::VerifierIndex(int i, const char* quoi) const {
    if (i < 0 || i >= ListCount()) {
        throw std::out_of_range(std::string(quoi) + " hors de la liste : " + NomComplet() + "(" + std::to_string(i) + ")");
    }
}

// A change of mode drops the marks but keeps index_, so a list put back to single choice shows the
// focused entry as chosen.
void ListBox::SetMultiSelect(int m) {
    multi_ = m;
    for (auto& e : entrees_) e.choisi = false;
    Montrer();
}

void ListBox::SetStyle(int s) {
    style_ = s;
    Montrer();
}

void ListBox::Montrer() {
    auto* w = static_cast<QListWidget*>(Widget());
    if (w == nullptr) return;
    // Without the blockers, the rebuild itself would look like a player's action and book a read.
    QSignalBlocker bloque(w);
    QSignalBlocker bloqueModele(w->selectionModel());
    w->setSelectionMode(multi_ == 0   ? QAbstractItemView::SingleSelection
                        : multi_ == 1 ? QAbstractItemView::MultiSelection
                                      : QAbstractItemView::ExtendedSelection);
    // With check boxes the marks carry the choice, so the mode set above is overridden and no row
    // is highlighted further down.
    if (style_ == 1) w->setSelectionMode(QAbstractItemView::SingleSelection);
    // The first row in view is noted now because clear() loses the scroll position; it is restored
    // at the end if that row still exists.
    int haut = w->count() > 0 ? w->row(w->itemAt(0, 0)) : 0;
    w->clear();
    for (size_t i = 0; i < entrees_.size(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(entrees_[i].texte), w);
        if (style_ == 1) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(entrees_[i].choisi ? Qt::Checked : Qt::Unchecked);
        }
    }
    // NoUpdate moves the focus without touching the selection, which the next loop sets row by
    // row.
    w->setCurrentRow(index_, QItemSelectionModel::NoUpdate);
    for (int i = 0; i < ListCount(); ++i) {
        bool choisi = style_ != 1 && Selected(i);
        w->item(i)->setSelected(choisi);
    }
    if (haut > 0 && haut < w->count()) w->scrollToItem(w->item(haut), QAbstractItemView::PositionAtTop);
}

void ListBox::LireWidget() {
    // Reset before the early return, so that later signals can always book a new read.
    lecturePrevue_ = false;
    auto* w = static_cast<QListWidget*>(Widget());
    // When the row counts differ, rows and entries can no longer be paired by index, so nothing is
    // read.
    if (w == nullptr || w->count() != ListCount()) return;
    bool change = false;
    for (int i = 0; i < ListCount(); ++i) {
        auto& e = entrees_[static_cast<size_t>(i)];
        bool choisi = style_ == 1 ? w->item(i)->checkState() == Qt::Checked : w->item(i)->isSelected();
        if (style_ == 1 || multi_ != 0) {
            if (choisi != e.choisi) {
                e.choisi = choisi;
                change = true;
            }
        }
    }
    int courant = w->currentRow();
    // In single choice the selected row counts, not the focused one: a row can have the focus
    // without being selected, and no selection gives -1. With index_ at 0 and row 3 selected,
    // courant becomes 3 and one Click follows.
    if (multi_ == 0 && style_ != 1) {
        courant = -1;
        for (int i = 0; i < ListCount(); ++i) {
            if (w->item(i)->isSelected()) courant = i;
        }
    }
    if (courant != index_) {
        index_ = courant;
        change = true;
    }
    // Raised last, once every mark and index_ are up to date, so whoever handles Click reads the
    // new state.
    if (change) Declencher("Click", Click);
}

// A position from 0 to ListCount() is used as given, even in a sorted list; a larger one throws. A
// negative one means the end of the list, or the sorted place when trie_ is set.
int ListBox::AddItem(const std::string& texte, int position) {
    int i = ListCount();
    if (position >= 0 && position <= ListCount()) {
        i = position;
    } else if (position >= 0) {
        throw std::out_of_range("AddItem hors de la liste : " + NomComplet());
    } else if (trie_) {
        // The search stops at the first greater key, so an equal entry goes after those already
        // there: adding b to a, b, c gives i = 2. It relies on the entries already being in order.
        std::string cle = CleTri(texte);
        i = 0;
        while (i < ListCount() && CleTri(entrees_[static_cast<size_t>(i)].texte) <= cle) ++i;
    }
    entrees_.insert(entrees_.begin() + i, Entree{texte, 0, false});
    // Keeps the focus on the same entry: with index_ 2, an insertion at 1 makes it 3. An index_ of
    // -1 is never shifted.
    if (index_ >= i) ++index_;
    nouvelIndex_ = i;
    Montrer();
    return i;
}

// Removing the focused entry leaves no focus (-1); removing one before it moves index_ down by
// one, so the same entry keeps it. No Click is raised.
void ListBox::RemoveItem(int i) {
    VerifierIndex(i, "RemoveItem");
    entrees_.erase(entrees_.begin() + i);
    if (index_ == i) {
        index_ = -1;
    } else if (index_ > i) {
        --index_;
    }
    Montrer();
}

void ListBox::Clear() {
    entrees_.clear();
    index_ = -1;
    Montrer();
}

void ListBox::SetList(int i, const std::string& texte) {
    VerifierIndex(i, "List");
    entrees_[static_cast<size_t>(i)].texte = texte;
    Montrer();
}

// Out of range gives an empty string instead of throwing; Text() relies on this when index_ is -1.
std::string ListBox::List(int i) const {
    return i >= 0 && i < ListCount() ? entrees_[static_cast<size_t>(i)].texte : std::string();
}

int32_t ListBox::ItemData(int i) const {
    VerifierIndex(i, "ItemData");
    return entrees_[static_cast<size_t>(i)].donnee;
}

void ListBox::SetItemData(int i, int32_t v) {
    VerifierIndex(i, "ItemData");
    entrees_[static_cast<size_t>(i)].donnee = v;
}

// Accepts -1 for no entry. In multiple choice or with check boxes, only the focus moves and the
// marks stay as they are.
void ListBox::SetListIndex(int i) {
    if (i != -1) VerifierIndex(i, "ListIndex");
    if (i == index_) return;
    index_ = i;
    Montrer();
    Declencher("Click", Click);
}

bool ListBox::Selected(int i) const {
    VerifierIndex(i, "Selected");
    if (multi_ == 0 && style_ != 1) return i == index_;
    return entrees_[static_cast<size_t>(i)].choisi;
}

// In single choice this goes through SetListIndex: false on the chosen entry clears the choice,
// and false on another does nothing. Otherwise only the mark changes, and index_ stays.
void ListBox::SetSelected(int i, bool v) {
    VerifierIndex(i, "Selected");
    if (multi_ == 0 && style_ != 1) {
        if (v) {
            SetListIndex(i);
        } else if (index_ == i) {
            SetListIndex(-1);
        }
        return;
    }
    auto& e = entrees_[static_cast<size_t>(i)];
    if (e.choisi == v) return;
    e.choisi = v;
    Montrer();
    Declencher("Click", Click);
}

int ListBox::SelCount() const {
    int n = 0;
    for (int i = 0; i < ListCount(); ++i) n += Selected(i) ? 1 : 0;
    return n;
}

int ListBox::TopIndex() const {
    auto* w = static_cast<QListWidget*>(Widget());
    if (w == nullptr || w->count() == 0) return 0;
    QListWidgetItem* item = w->itemAt(0, 0);
    return item != nullptr ? w->row(item) : 0;
}

void ListBox::SetTopIndex(int i) {
    VerifierIndex(i, "TopIndex");
    auto* w = static_cast<QListWidget*>(Widget());
    w->scrollToItem(w->item(i), QAbstractItemView::PositionAtTop);
}

// Acts on the widget with its signals live, so entrees_ and index_ change only when the queued
// LireWidget runs. A disabled list ignores the click.
void ListBox::Choisir(int i) {
    VerifierIndex(i, "Choisir");
    auto* w = static_cast<QListWidget*>(Widget());
    if (w == nullptr || !w->isEnabled()) return;
    if (style_ == 1) {
        auto* item = w->item(i);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        w->setCurrentRow(i, QItemSelectionModel::NoUpdate);
        return;
    }
    w->setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
}

void ListBox::Ajouter(int i) {
    VerifierIndex(i, "Ajouter");
    auto* w = static_cast<QListWidget*>(Widget());
    if (w == nullptr || !w->isEnabled()) return;
    // Toggle means that an entry already chosen is taken out of the choice.
    w->setCurrentRow(i, multi_ == 0 ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Toggle);
}

// Copies the settings but not the entries: the new list starts empty, with nothing chosen.
void ListBox::CopierDe(const Controle& modele) {
    const auto& m = static_cast<const ListBox&>(modele);
    Controle::CopierDe(modele);
    multi_ = m.multi_;
    style_ = m.style_;
    trie_ = m.trie_;
    entrees_.clear();
    index_ = -1;
    Montrer();
}

}  // namespace ostra::forms
