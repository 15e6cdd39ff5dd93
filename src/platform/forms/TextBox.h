#pragma once
// A text box, one line or several (MultiLine), with the selection (SelStart, SelLength, SelText),
// MaxLength and Locked. A change of Text, from code or from typing, fires Change.
#include "platform/forms/Controle.h"

namespace ostra::forms {

class TextBox : public Controle {
public:
    TextBox(Form& form, std::string nom, int index, Controle* conteneur);
    const char* Genre() const override { return "TextBox"; }
    const std::string& Text() const { return texte_; }
    void SetText(const std::string& t);
    bool MultiLine() const { return multiLigne_; }
    // A design property: call before anything else.
    void SetMultiLine(bool v);
    int MaxLength() const { return longueurMax_; }
    void SetMaxLength(int n);
    // 0 left, 1 right, 2 centre (a one-line box; a box of several lines stays left-aligned).
    int Alignment() const { return alignement_; }
    void SetAlignment(int a);
    bool Locked() const { return verrouille_; }
    void SetLocked(bool v);
    // Positions in characters (UTF-16 units, as the toolkit counts).
    int SelStart() const;
    void SetSelStart(int n);
    int SelLength() const;
    void SetSelLength(int n);
    std::string SelText() const;
    void SetSelText(const std::string& t);

    Evenement Change;
    // A key pressed in the box, with its character code; the toolkit reports the Enter key (13) of a
    // one-line box.
    std::function<void(int index, int KeyAscii)> KeyPress;
    // The player types t at the cursor.
    void Taper(const std::string& t);
    // The player presses Enter in the box, as a key press through the widget.
    void AppuyerEntree();
    void CopierDe(const Controle& modele) override;

private:
    void LireWidget();
    void Touche_Entree();
    std::string texte_;
    bool multiLigne_ = false;
    int longueurMax_ = 0;
    bool verrouille_ = false;
    int alignement_ = 0;
};

}  // namespace ostra::forms
