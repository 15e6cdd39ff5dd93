#pragma once
// The program's message and input boxes, shown with the toolkit's standard boxes.
#include <functional>
#include <memory>
#include <string>

#include "base/Erreurs.h"

class QWidget;

namespace ostra::forms {

class DialogueQt : public Dialogue {
public:
    // The words the player reads on the boxes' buttons, in the game's language. An empty one leaves
    // the toolkit's own word.
    struct Libelles {
        std::string Oui, Non, OK, Annuler;
    };
    // `libelles` is asked each time a box opens (none: the toolkit's words everywhere).
    explicit DialogueQt(std::function<Libelles()> libelles = {});

    // The window a request made now comes from (a modal dialog, else the active window), or null.
    static QWidget* FenetreDemandeuse();
    // While it lives, the boxes shown belong to `fenetre` (when it is still shown): an answer that
    // comes later, from the event loop, is given on top of the window that asked.
    class AuNomDe {
    public:
        explicit AuNomDe(QWidget* fenetre);
        ~AuNomDe();
        AuNomDe(const AuNomDe&) = delete;
        AuNomDe& operator=(const AuNomDe&) = delete;

    private:
        struct Precedent;
        std::unique_ptr<Precedent> precedent_;
    };

    void Message(const std::string& texte, const std::string& titre, Icone icone = Icone::Information) override;
    bool OuiNon(const std::string& texte, const std::string& titre, Icone icone = Icone::Question) override;
    std::string Saisie(const std::string& invite, const std::string& titre, const std::string& defaut) override;

private:
    Libelles Mots() const;
    std::function<Libelles()> libelles_;
};

}  // namespace ostra::forms
