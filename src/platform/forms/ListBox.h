#pragma once
// A list box: single choice, or multiple choice (1 simple, 2 extended) where Selected(i) says which
// entries are chosen apart from ListIndex (the entry with the focus); optionally sorted; style 1 shows
// a check box on each entry, and Selected(i) is then its check mark.
// Setting ListIndex or Selected(i) from code fires Click once when the value changes, as does the
// player's choice; a player's click that changes several entries at once fires one Click.
#include <cstdint>
#include <vector>

#include "platform/forms/Controle.h"

namespace ostra::forms {

class ListBox : public Controle {
public:
    ListBox(Form& form, std::string nom, int index, Controle* conteneur);
    const char* Genre() const override { return "ListBox"; }
    int MultiSelect() const { return multi_; }
    void SetMultiSelect(int m);
    // 0 standard, 1 check boxes.
    int Style() const { return style_; }
    void SetStyle(int s);
    bool Sorted() const { return trie_; }
    void SetSorted(bool v) { trie_ = v; }

    int AddItem(const std::string& texte, int position = -1);
    void RemoveItem(int i);
    void Clear();
    int ListCount() const { return static_cast<int>(entrees_.size()); }
    std::string List(int i) const;
    // Rewrites the text of entry i in place (its place, data and choice kept; a sorted list is not
    // sorted again).
    void SetList(int i, const std::string& texte);
    int32_t ItemData(int i) const;
    void SetItemData(int i, int32_t v);
    int NewIndex() const { return nouvelIndex_; }
    int ListIndex() const { return index_; }
    void SetListIndex(int i);
    bool Selected(int i) const;
    void SetSelected(int i, bool v);
    int SelCount() const;
    std::string Text() const { return List(index_); }
    int TopIndex() const;
    void SetTopIndex(int i);

    // The player clicks entry i (a plain click: it alone chosen, with the focus; in style 1, its
    // check mark toggles), through the widget. The Click comes from the event loop (DoEvents).
    void Choisir(int i);
    // The player adds entry i to the choice (ctrl-click), in multiple-choice lists.
    void Ajouter(int i);
    void CopierDe(const Controle& modele) override;

protected:
    struct Entree {
        std::string texte;
        int32_t donnee = 0;
        bool choisi = false;
    };
    void Montrer();
    std::vector<Entree> entrees_;
    int index_ = -1;

private:
    void LireWidget();
    void VerifierIndex(int i, const char* quoi) const;
    int multi_ = 0;
    int style_ = 0;
    bool trie_ = false;
    int nouvelIndex_ = -1;
    bool lecturePrevue_ = false;
};

}  // namespace ostra::forms
