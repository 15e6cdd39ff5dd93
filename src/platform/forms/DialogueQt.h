#pragma once
// The program's message and input boxes, shown with the toolkit's standard boxes.
#include "base/Erreurs.h"

namespace ostra::forms {

class DialogueQt : public Dialogue {
public:
    void Message(const std::string& texte, const std::string& titre, Icone icone = Icone::Information) override;
    bool OuiNon(const std::string& texte, const std::string& titre, Icone icone = Icone::Question) override;
    std::string Saisie(const std::string& invite, const std::string& titre, const std::string& defaut) override;
};

}  // namespace ostra::forms
