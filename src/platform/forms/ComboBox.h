#pragma once
// A combo box: style 0 (drop-down with an edit field) or 2 (drop-down list), entries with their
// ItemData, optionally sorted; ListIndex is -1 when nothing is chosen. A change of ListIndex, from
// code or from the player's choice, fires Click once; the player's pick of the entry already chosen
// fires it too.
#include <cstdint>
#include <vector>

#include "platform/forms/Controle.h"

namespace ostra::forms {

class ComboBox : public Controle {
public:
    ComboBox(Form& form, std::string nom, int index, Controle* conteneur);
    const char* Genre() const override { return "ComboBox"; }
    int Style() const { return style_; }
    void SetStyle(int s);
    bool Sorted() const { return trie_; }
    void SetSorted(bool v) { trie_ = v; }

    // Adds an entry (at the sorted place, at the end, or before `position`); returns its index.
    int AddItem(const std::string& texte, int position = -1);
    void RemoveItem(int i);
    void Clear();
    int ListCount() const { return static_cast<int>(entrees_.size()); }
    // Entry text; "" outside the list.
    std::string List(int i) const;
    int32_t ItemData(int i) const;
    void SetItemData(int i, int32_t v);
    int NewIndex() const { return nouvelIndex_; }
    int ListIndex() const { return index_; }
    // -1 .. ListCount()-1; anything else throws std::out_of_range.
    void SetListIndex(int i);
    // The chosen entry's text (or what is typed, in style 0).
    std::string Text() const;
    void SetText(const std::string& t);

    // The player picks entry i.
    void Choisir(int i);
    void CopierDe(const Controle& modele) override;

private:
    struct Entree {
        std::string texte;
        int32_t donnee = 0;
    };
    void Montrer();
    int style_ = 0;
    bool trie_ = false;
    std::vector<Entree> entrees_;
    int index_ = -1;
    int nouvelIndex_ = -1;
    std::string texteLibre_;
};

}  // namespace ostra::forms
