#pragma once
// One control of a form, as the Basic forms had them: a name and an index within its control array
// (-1 outside an array), a place and size in twips (15 per pixel), visibility, enablement, colours, a
// font and its event handlers. Handlers receive the control's index (-1 outside an array), so that
// one handler serves every element of an array.
// The game keeps its state in the control (the model); the toolkit widget only shows it. A value set
// from code and a value changed by the player go through the same setter, so an event fires once.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace ostra::forms {

class Form;

using Evenement = std::function<void(int index)>;

// Twips to pixels: 15 twips a pixel, rounded to the nearest pixel, halves to even.
int32_t TwipsEnPixels(double twips);
double PixelsEnTwips(int32_t pixels);

// A font of a form. "MS Sans Serif" and "Arial" are drawn with Liberation Sans at the stated points.
struct PoliceForm {
    std::string Name = "MS Sans Serif";
    double Size = 8.25;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    friend bool operator==(const PoliceForm&, const PoliceForm&) = default;
};

// Mouse pointers the forms use.
enum PointeurSouris : int { PointeurDefaut = 0, PointeurFleche = 1, PointeurSablier = 11 };

class Controle {
public:
    virtual ~Controle();
    Controle(const Controle&) = delete;
    Controle& operator=(const Controle&) = delete;

    const std::string& Name() const { return nom_; }
    int Index() const { return index_; }
    Form& Parent() const { return form_; }
    Controle* Container() const { return conteneur_; }
    // "FrmParam.CmdCommencer" or "FrmParam.OptMode(2)".
    std::string NomComplet() const;
    // The kind, as the Basic control type name ("CommandButton", "ListBox"...).
    virtual const char* Genre() const = 0;

    double Left() const { return gauche_; }
    double Top() const { return haut_; }
    double Width() const { return largeur_; }
    double Height() const { return hauteur_; }
    void SetLeft(double v) { Move(v, haut_, largeur_, hauteur_); }
    void SetTop(double v) { Move(gauche_, v, largeur_, hauteur_); }
    void SetWidth(double v) { Move(gauche_, haut_, v, hauteur_); }
    void SetHeight(double v) { Move(gauche_, haut_, largeur_, v); }
    virtual void Move(double left, double top, double width, double height);
    void Move(double left, double top) { Move(left, top, largeur_, hauteur_); }

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool v);
    bool Enabled() const { return actif_; }
    virtual void SetEnabled(bool v);
    const std::string& ToolTipText() const { return infobulle_; }
    void SetToolTipText(const std::string& t);
    const std::string& Tag() const { return tag_; }
    void SetTag(const std::string& t) { tag_ = t; }
    const PoliceForm& Font() const { return police_; }
    virtual void SetFont(const PoliceForm& p);
    uint32_t BackColor() const { return couleurFond_; }
    virtual void SetBackColor(uint32_t c);
    uint32_t ForeColor() const { return couleurTexte_; }
    virtual void SetForeColor(uint32_t c);
    void ZOrder(int position = 0);
    void SetFocus();
    // Places and sizes the widget again, and sets its font again, at the form's present scale.
    void AppliquerEchelle();

    // Handlers (set by the form that owns the control).
    Evenement Click;
    Evenement DblClick;
    // The right mouse button pressed on the control (Basic's MouseDown with button 2). With a handler
    // set, the press goes to it alone: a list keeps its selection and its focused row.
    Evenement ClicDroit;

    // The widget showing the control; null for controls without one (timer, menu).
    QWidget* Widget() const { return widget_; }
    // The widget that holds the controls placed inside this one (frames, picture boxes).
    virtual QWidget* Interieur() const { return nullptr; }
    // What a player's click does to this control (a button pressed, an option chosen...), through the
    // widget as the toolkit would deliver it. Controls a click means nothing to do nothing.
    virtual void ClicUtilisateur();
    // The right mouse button pressed on the control, as the toolkit delivers it.
    void BoutonDroitUtilisateur();

    // Forgets the widget (its form destroyed it). Controls owning other toolkit objects forget them too.
    virtual void Detacher() { widget_ = nullptr; }

    // Copies the properties and handlers of element 0 to a new element of a control array.
    virtual void CopierDe(const Controle& modele);

protected:
    Controle(Form& form, std::string nom, int index, Controle* conteneur);
    // Takes the widget (parented to the container's inside, or the form's client area).
    void Installer(QWidget* widget);
    // Runs a handler through the form layer: recorded, counted as running (a form unloaded meanwhile is
    // destroyed only when no handler runs), the handler called with this control's index.
    void Declencher(const char* evenement, const Evenement& gestionnaire);
    QWidget* ParentWidget() const;
    void AppliquerPolice();
    void AppliquerCouleurs();
    virtual void AppliquerGeometrie();
    // Whether the background is painted (labels and shapes may be transparent).
    virtual bool FondOpaque() const { return true; }
    // Whether the control draws a box of its own (an option, a check box) kept white with a black mark.
    virtual bool CaseBlanche() const { return false; }

private:
    Form& form_;
    std::string nom_;
    int index_;
    Controle* conteneur_;
    QWidget* widget_ = nullptr;
    double gauche_ = 0, haut_ = 0, largeur_ = 1200, hauteur_ = 495;
    bool visible_ = true;
    bool actif_ = true;
    std::string infobulle_;
    std::string tag_;
    PoliceForm police_;
    uint32_t couleurFond_ = 0xC0C0C0;
    uint32_t couleurTexte_ = 0;
};

// A Basic caption with "&" accelerators, for display without them ("&&" is one "&").
std::string SansAccelerateur(const std::string& texte);

}  // namespace ostra::forms
