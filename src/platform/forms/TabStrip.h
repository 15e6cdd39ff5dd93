#pragma once
// A tab strip: tabs with a key and a caption, numbered from 1; SelectedItem is the chosen tab's
// number. Choosing another tab, from code or by a click, fires Click once.
#include <vector>

#include "platform/forms/Controle.h"

namespace ostra::forms {

class TabStrip : public Controle {
public:
    TabStrip(Form& form, std::string nom, int index, Controle* conteneur);
    const char* Genre() const override { return "TabStrip"; }
    // Adds a tab at the end; returns its number.
    int AjouterOnglet(const std::string& cle, const std::string& titre);
    void Clear();
    int Count() const { return static_cast<int>(onglets_.size()); }
    // Number of the tab with that key (letter case ignored); 0 when there is none.
    int IndexDe(const std::string& cle) const;
    std::string Key(int numero) const;
    std::string Caption(int numero) const;
    void SetCaption(int numero, const std::string& t);
    // 0 when there is no tab.
    int SelectedItem() const { return choisi_; }
    // 1 .. Count(); anything else throws std::out_of_range.
    void SetSelectedItem(int numero);
    // The player clicks tab `numero`.
    void Choisir(int numero);
    void CopierDe(const Controle& modele) override;
    void Move(double left, double top, double width, double height) override;
    using Controle::Move;
    void SetFont(const PoliceForm& p) override;

private:
    struct Onglet {
        std::string cle, titre;
    };
    void Montrer();
    // Narrows the captions' letters (down to 70 % of their width) when the tabs would not hold them
    // whole in the strip's width.
    void AjusterLargeur();
    std::vector<Onglet> onglets_;
    int choisi_ = 0;
};

}  // namespace ostra::forms
