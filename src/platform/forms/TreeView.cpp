/*
 * Keeps the tree as a flat list of nodes, each holding its parent's number, beside a separate
 * order of placement; the Qt widget is only a picture rebuilt from both by Montrer. A change of
 * the widget's current item comes back into SetSelectedItem, which calls from code use too, so
 * both raise the event the same way. Node n sits at position n - 1, and 0 stands for no parent or
 * no selection.
 */
#include "platform/forms/TreeView.h"

#include <QSignalBlocker>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

#include "base/Valeurs.h"
#include "platform/forms/QtOutils.h"

namespace ostra::forms {

TreeView::TreeView(Form& form, std::string nom, int index, Controle* conteneur)
    : Controle(form, std::move(nom), index, conteneur) {
    auto* w = new QTreeWidget;
    w->setHeaderHidden(true);
    w->setColumnCount(1);
    QObject::connect(w, &QTreeWidget::currentItemChanged, w, [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
        if (item == nullptr) return;
        const int numero = item->data(0, Qt::UserRole).toInt();
        if (numero >= 1 && numero <= Count()) SetSelectedItem(numero);
    });
    Installer(w);
}

void TreeView::Verifier(int numero) const {
    if (numero < 1 || numero > Count()) throw std::out_of_range("Nœud inexistant : " + NomComplet());
}

int TreeView::Ajouter(const std::string& cle, const std::string& texte) {
    noeuds_.push_back({cle, texte, 0, false});
    // Count() already includes the new node, so it is that node's number: the first one gets 1.
    ordre_.push_back(Count());
    Montrer();
    return Count();
}

void TreeView::Deplacer(int numero, int parent) {
    Verifier(numero);
    if (parent != 0) Verifier(parent);
    noeuds_[static_cast<size_t>(numero - 1)].parent = parent;
    // Placed after the children the parent already has.
    ordre_.erase(std::find(ordre_.begin(), ordre_.end(), numero));
    // Moving 1 in the order 1, 2, 3 gives 2, 3, 1. Enfants filters this list, so the node comes
    // last among its new siblings.
    ordre_.push_back(numero);
    Montrer();
}

int TreeView::IndexDe(const std::string& cle) const {
    for (int i = 0; i < Count(); ++i) {
        if (EgalSansCasse(noeuds_[static_cast<size_t>(i)].cle, cle)) return i + 1;
    }
    return 0;
}

std::string TreeView::Key(int numero) const {
    Verifier(numero);
    return noeuds_[static_cast<size_t>(numero - 1)].cle;
}

std::string TreeView::Text(int numero) const {
    Verifier(numero);
    return noeuds_[static_cast<size_t>(numero - 1)].texte;
}

int TreeView::ParentDe(int numero) const {
    Verifier(numero);
    return noeuds_[static_cast<size_t>(numero - 1)].parent;
}

std::vector<int> TreeView::Enfants(int parent) const {
    std::vector<int> enfants;
    for (int n : ordre_) {
        if (noeuds_[static_cast<size_t>(n - 1)].parent == parent) enfants.push_back(n);
    }
    return enfants;
}

bool TreeView::Expanded(int numero) const {
    Verifier(numero);
    return noeuds_[static_cast<size_t>(numero - 1)].ouvert;
}

void TreeView::SetExpanded(int numero, bool v) {
    Verifier(numero);
    noeuds_[static_cast<size_t>(numero - 1)].ouvert = v;
    Montrer();
}

void TreeView::SetSelectedItem(int numero) {
    Verifier(numero);
    if (numero == choisi_) return;
    choisi_ = numero;
    // choisi_ is set before the redraw, which marks it as current, and the event comes last, so
    // its handler sees the new selection.
    Montrer();
    Declencher("NodeClick", NodeClick);
}

void TreeView::Choisir(int numero) {
    auto* w = static_cast<QTreeWidget*>(Widget());
    if (w == nullptr || !w->isEnabled() || numero < 1 || numero > Count()) return;
    QTreeWidgetItemIterator it(w);
    while (*it) {
        if ((*it)->data(0, Qt::UserRole).toInt() == numero) {
            // The signal raised here can run SetSelectedItem, whose redraw deletes the widget's
            // items; the iterator must not be used after it, hence the return.
            w->setCurrentItem(*it);
            return;
        }
        ++it;
    }
}

void TreeView::Montrer() {
    auto* w = static_cast<QTreeWidget*>(Widget());
    if (w == nullptr) return;
    // Clearing and refilling change the current item; with signals blocked, a redraw is not taken
    // for a choice.
    QSignalBlocker b(w);
    w->clear();
    std::map<int, QTreeWidgetItem*> items;
    // Parents before children: place by depth.
    std::function<void(int, QTreeWidgetItem*)> placer = [&](int parent, QTreeWidgetItem* itemParent) {
        // Goes depth first: with 1 and 2 at the top and 3 under 1, items are created in the order
        // 1, 3, 2.
        for (int n : Enfants(parent)) {
            auto* item = itemParent != nullptr ? new QTreeWidgetItem(itemParent) : new QTreeWidgetItem(w);
            item->setText(0, QString::fromStdString(noeuds_[static_cast<size_t>(n - 1)].texte));
            item->setData(0, Qt::UserRole, n);
            items[n] = item;
            placer(n, item);
        }
    };
    placer(0, nullptr);
    for (const auto& [n, item] : items) {
        item->setExpanded(noeuds_[static_cast<size_t>(n - 1)].ouvert);
        if (n == choisi_) w->setCurrentItem(item);
    }
}

}  // namespace ostra::forms
