#pragma once
// Fatal errors and message boxes. A fatal error ends the program after its message: it is thrown as
// ErreurFatale, shown by the program's top level and caught by tests. Non-fatal message boxes go
// through the one Dialogue interface, which has a headless recorder for tests and tools.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ostra {

// The title of the game's windows and message boxes.
inline constexpr const char* TitreJeu = "Ostravane";

class ErreurFatale : public std::runtime_error {
public:
    ErreurFatale(std::string texte, std::string titre);
    const std::string& Texte() const { return texte_; }
    const std::string& Titre() const { return titre_; }

private:
    std::string texte_;
    std::string titre_;
};

[[noreturn]] void Fatale(const std::string& texte, const std::string& titre);

// The icon of a message box: the game asks for the critical one for its errors.
enum class Icone { Information, Question, Exclamation, Critique };

class Dialogue {
public:
    virtual ~Dialogue() = default;
    virtual void Message(const std::string& texte, const std::string& titre, Icone icone = Icone::Information) = 0;
    virtual bool OuiNon(const std::string& texte, const std::string& titre, Icone icone = Icone::Question) = 0;
    // Returns the text typed, or "" when cancelled.
    virtual std::string Saisie(const std::string& invite, const std::string& titre, const std::string& defaut) = 0;
};

// Records every call; answers from queued replies (OuiNon: false, Saisie: "" when none are queued).
class DialogueEnregistreur : public Dialogue {
public:
    struct Appel {
        std::string genre;  // "Message", "OuiNon" or "Saisie"
        std::string texte;
        std::string titre;
        Icone icone = Icone::Information;
    };
    void Message(const std::string& texte, const std::string& titre, Icone icone = Icone::Information) override;
    bool OuiNon(const std::string& texte, const std::string& titre, Icone icone = Icone::Question) override;
    std::string Saisie(const std::string& invite, const std::string& titre, const std::string& defaut) override;

    std::vector<Appel> appels;
    std::vector<bool> reponsesOuiNon;
    std::vector<std::string> reponsesSaisie;
};

// The dialog interface in use; a DialogueEnregistreur until the program installs its own.
Dialogue& Dialogues();
void InstallerDialogue(std::unique_ptr<Dialogue> d);

// One line to the program's log (standard error).
void Journaliser(const std::string& ligne);
// Logs a message raised inside per-tick code once: the same text is not logged again.
void JournaliserUneFois(const std::string& ligne);

}  // namespace ostra
