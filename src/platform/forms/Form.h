#pragma once
// A form, as the Basic forms had it: a class whose construction builds the design state (controls
// placed in twips, design properties, handlers bound to member functions), loaded and unloaded through
// Formulaires. Loading constructs the form and runs Form_Load; unloading runs Form_QueryUnload, then
// Form_Unload, then destroys it, so a form loaded again is back in its design state.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/Controle.h"

class QWidget;
class QEventLoop;
class QMdiSubWindow;

namespace ostra::forms {

class Menu;

// A main window with menus and a client area that holds child forms, or an ordinary form.
enum class GenreForm { Normal, MDI };

// Why a form is being unloaded, as QueryUnload receives it.
enum ModeDechargement : int { DechargementMenuSysteme = 0, DechargementCode = 1 };

// Border styles: 0 none (a frameless child), 1 fixed single, 2 sizable, 3 fixed dialog.
enum StyleBordure : int { BordureAucune = 0, BordureFixe = 1, BordureRedimensionnable = 2, BordureDialogue = 3 };

class Form {
public:
    explicit Form(std::string nom, GenreForm genre = GenreForm::Normal);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const { return nom_; }
    GenreForm Genre() const { return genre_; }
    // True while the form is being destroyed: its widgets' last signals fire no handler.
    bool EnDestruction() const { return enDestruction_; }

    const std::string& Caption() const { return titre_; }
    void SetCaption(const std::string& t);
    // Outer place and size in twips (the client area when the window has no frame of its own).
    double Left() const { return gauche_; }
    double Top() const { return haut_; }
    // While the form is shown, its window's actual size (a maximised window is as large as the screen).
    double Width() const;
    double Height() const;
    void Move(double left, double top, double width, double height);
    void Move(double left, double top) { Move(left, top, largeur_, hauteur_); }
    void SetWidth(double w) { Move(gauche_, haut_, w, hauteur_); }
    void SetHeight(double h) { Move(gauche_, haut_, largeur_, h); }
    // The scale the form is shown at: every control's place, size and font, and the window's own
    // size, are multiplied by it (1 by design; a form larger than the screen may be shrunk to fit).
    // Places and sizes read and written through the controls stay those of the design.
    double Echelle() const { return echelle_; }
    void SetEchelle(double e);
    // The client area in twips (below the menu bar).
    double ScaleWidth() const;
    double ScaleHeight() const;

    int BorderStyle() const { return bordure_; }
    void SetBorderStyle(int b);
    // Without a control box and without a caption, a window has no title bar (a child form then sits
    // frameless in the main window).
    bool ControlBox() const { return boiteControle_; }
    void SetControlBox(bool v) { boiteControle_ = v; }
    // Minimise and maximise buttons of the title bar (both there by default).
    bool MinButton() const { return boutonMin_; }
    void SetMinButton(bool v) { boutonMin_ = v; }
    bool MaxButton() const { return boutonMax_; }
    void SetMaxButton(bool v) { boutonMax_ = v; }
    bool MDIChild() const { return enfantMDI_; }
    void SetMDIChild(bool v) { enfantMDI_ = v; }
    // A child window shown as the main window's active child.
    bool SousFenetreActive() const;
    // 0 normal, 1 minimised, 2 maximised.
    int WindowState() const { return etatFenetre_; }
    void SetWindowState(int e);
    uint32_t BackColor() const { return couleurFond_; }
    void SetBackColor(uint32_t c);
    bool Enabled() const { return actif_; }
    void SetEnabled(bool v);
    int MousePointer() const { return pointeur_; }
    void SetMousePointer(int p);

    bool Visible() const { return visible_; }
    // Shows the form; modal 1 blocks the caller until the form is hidden or unloaded.
    void Show(int modal = 0);
    void Hide();
    void SetVisible(bool v) { v ? Show() : Hide(); }
    void Refresh();

    // Controls by name (and index for arrays); null when there is none.
    Controle* Trouver(const std::string& nom, int index = -1) const;
    const std::vector<std::unique_ptr<Controle>>& Controles() const { return controles_; }

    // Adds a control at design time (or a control array element at run time).
    template <class T>
    T& Ajouter(std::string nom, Controle* conteneur = nullptr, int index = -1) {
        if (Trouver(nom, index) != nullptr) throw std::logic_error("Contrôle en double : " + nom_ + "." + nom);
        auto c = std::unique_ptr<T>(new T(*this, std::move(nom), index, conteneur));
        T& r = *c;
        controles_.push_back(std::move(c));
        return r;
    }
    // Removes a run-time control array element (its widget goes with it).
    void Retirer(Controle& c);

    // Shows a menu's entries as a popup at the pointer.
    void PopupMenu(Menu& menu);
    // Writes the form as it is drawn now to a PNG file.
    bool Capturer(const std::filesystem::path& png) const;

    // The top-level widget and the one controls sit in.
    QWidget* Widget() const;
    QWidget* Client() const;
    // The menu bar, created on first use.
    QWidget* BarreMenus();

    // Form events. Cancel set to non-zero in QueryUnload or Unload keeps the form loaded.
    virtual void Form_Load() {}
    virtual void Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {}
    virtual void Form_Unload(int& /*Cancel*/) {}
    virtual void Form_Resize() {}

private:
    friend class Formulaires;
    struct Fenetres;
    void PlacerFenetre();
    void AttacherMDI();
    void FinModal();

    std::string nom_;
    GenreForm genre_;
    std::unique_ptr<Fenetres> qt_;
    std::vector<std::unique_ptr<Controle>> controles_;
    std::string titre_;
    double gauche_ = 0, haut_ = 0, largeur_ = 4800, hauteur_ = 3600;
    double echelle_ = 1;
    int bordure_ = BordureRedimensionnable;
    bool enfantMDI_ = false;
    bool boiteControle_ = true;
    bool boutonMin_ = true, boutonMax_ = true;
    int etatFenetre_ = 0;
    uint32_t couleurFond_ = 0xC0C0C0;
    bool actif_ = true;
    int pointeur_ = PointeurDefaut;
    bool visible_ = false;
    QEventLoop* boucleModale_ = nullptr;
    bool enDestruction_ = false;
};

// A control array: elements by index, created at design time with Ajouter, at run time with Load
// (copying element 0's properties and handlers, hidden as Basic made them). Access to an index that is
// not loaded throws.
template <class T>
class Tableau {
public:
    Tableau(Form& form, std::string nom) : form_(form), nom_(std::move(nom)) {}
    T& Ajouter(int index, Controle* conteneur = nullptr) {
        T& c = form_.template Ajouter<T>(nom_, conteneur, index);
        elements_[index] = &c;
        return c;
    }
    T& operator()(int index) const {
        auto it = elements_.find(index);
        if (it == elements_.end()) {
            throw std::out_of_range("Élément de tableau de contrôles non chargé : " + form_.Name() + "." + nom_ + "(" +
                                    std::to_string(index) + ")");
        }
        return *it->second;
    }
    bool Existe(int index) const { return elements_.count(index) != 0; }
    int LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
    int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
    int Count() const { return static_cast<int>(elements_.size()); }
    T& Load(int index) {
        if (elements_.empty()) throw std::logic_error("Tableau de contrôles vide : " + nom_);
        if (Existe(index)) throw std::logic_error("Élément déjà chargé : " + nom_ + "(" + std::to_string(index) + ")");
        const T& modele = *elements_.begin()->second;
        T& c = Ajouter(index, modele.Container());
        c.CopierDe(modele);
        c.SetVisible(false);
        return c;
    }
    void Unload(int index) {
        T& c = (*this)(index);
        elements_.erase(index);
        form_.Retirer(c);
    }

private:
    Form& form_;
    std::string nom_;
    std::map<int, T*> elements_;
};

}  // namespace ostra::forms
