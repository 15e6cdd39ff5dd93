/*
 * Getters answer from the fields kept here, not from the widget, which is brought up to date after
 * each change.
 */
#pragma once
// A label: caption, alignment (0 left, 1 right, 2 centre), word wrap, auto size, transparent or
// opaque back, optional border.
#include "platform/forms/Controle.h"

namespace ostra::forms {

class Label : public Controle {
public:
    Label(Form& form, std::string nom, int index, Controle* conteneur);
    const char* Genre() const override { return "Label"; }
    // The caption as it was set; the text on screen has been through SansAccelerateur.
    const std::string& Caption() const { return titre_; }
    void SetCaption(const std::string& t);
    int Alignment() const { return alignement_; }
    void SetAlignment(int a);
    bool WordWrap() const { return retour_; }
    void SetWordWrap(bool v);
    bool AutoSize() const { return autoTaille_; }
    void SetAutoSize(bool v);
    // 0 transparent, 1 opaque.
    int BackStyle() const { return styleFond_; }
    void SetBackStyle(int s);
    int BorderStyle() const { return bordure_; }
    void SetBorderStyle(int b);
    void ClicUtilisateur() override;
    void CopierDe(const Controle& modele) override;

protected:
    // Any style other than 0 counts as opaque.
    bool FondOpaque() const override { return styleFond_ != 0; }

private:
    // Has to run after a change to the caption, alignment, wrap, auto size or border, or the
    // widget keeps showing the old state.
    void Ajuster();
    std::string titre_;
    int alignement_ = 0;
    bool retour_ = false;
    bool autoTaille_ = false;
    int styleFond_ = 1;
    int bordure_ = 0;
};

}  // namespace ostra::forms
