#pragma once
// A tree view: nodes with a key and a text, numbered from 1 in the order they were added; a node may
// be moved under another (after that parent's children). SelectedItem is the chosen node's number.
// Choosing another node, from code or by a click, fires NodeClick once.
#include <string>
#include <vector>

#include "platform/forms/Controle.h"

namespace ostra::forms {

class TreeView : public Controle {
public:
    TreeView(Form& form, std::string nom, int index, Controle* conteneur);
    const char* Genre() const override { return "TreeView"; }
    // Adds a node at the top level; returns its number.
    int Ajouter(const std::string& cle, const std::string& texte);
    // Moves node `numero` under node `parent` (0: the top level), after its children.
    void Deplacer(int numero, int parent);
    int Count() const { return static_cast<int>(noeuds_.size()); }
    // Number of the node with that key; 0 when there is none.
    int IndexDe(const std::string& cle) const;
    std::string Key(int numero) const;
    std::string Text(int numero) const;
    int ParentDe(int numero) const;
    // The children of a node (0: the top level) in the order shown.
    std::vector<int> Enfants(int parent) const;
    bool Expanded(int numero) const;
    void SetExpanded(int numero, bool v);
    int SelectedItem() const { return choisi_; }
    // 1 .. Count(); anything else throws std::out_of_range.
    void SetSelectedItem(int numero);
    // The player clicks node `numero`.
    void Choisir(int numero);

    Evenement NodeClick;

private:
    struct Noeud {
        std::string cle, texte;
        int parent = 0;
        bool ouvert = false;
    };
    void Verifier(int numero) const;
    void Montrer();
    std::vector<Noeud> noeuds_;
    std::vector<int> ordre_;  // numbers in the order they were placed (children keep this order)
    int choisi_ = 0;
};

}  // namespace ostra::forms
