/*
 * Fatal errors leave by exception, while message boxes go to one shared Dialogue that can be
 * replaced. Until then a recorder stands in, noting each call before it takes the front reply of a
 * queue. Log lines go to stderr unless an atomic flag mutes them.
 */
#include "base/Erreurs.h"
#include "base/JournalMuet.h"

#include <atomic>
#include <cstdio>
#include <set>

namespace ostra {

// The base class is initialised before the members, so what() is built from both strings before
// they are moved from.
ErreurFatale::ErreurFatale(std::string texte, std::string titre)
    : std::runtime_error(titre + " : " + texte), texte_(std::move(texte)), titre_(std::move(titre)) {}

void Fatale(const std::string& texte, const std::string& titre) { throw ErreurFatale(texte, titre); }

void DialogueEnregistreur::Message(const std::string& texte, const std::string& titre, Icone icone) {
    appels.push_back({"Message", texte, titre, icone});
}

bool DialogueEnregistreur::OuiNon(const std::string& texte, const std::string& titre, Icone icone) {
    appels.push_back({"OuiNon", texte, titre, icone});
    if (reponsesOuiNon.empty()) return false;
    bool r = reponsesOuiNon.front();
    reponsesOuiNon.erase(reponsesOuiNon.begin());
    return r;
}

std::string DialogueEnregistreur::Saisie(const std::string& invite, const std::string& titre, const std::string&) {
    appels.push_back({"Saisie", invite, titre});
    if (reponsesSaisie.empty()) return "";
    std::string r = reponsesSaisie.front();
    reponsesSaisie.erase(reponsesSaisie.begin());
    return r;
}

namespace {
std::unique_ptr<Dialogue>& Courant() {
    static std::unique_ptr<Dialogue> d = std::make_unique<DialogueEnregistreur>();
    return d;
}
}  // namespace

Dialogue& Dialogues() { return *Courant(); }
void InstallerDialogue(std::unique_ptr<Dialogue> d) {
    // Null keeps the current object, so Dialogues() can dereference it; a replacement destroys the
    // old one, ending references to it.
    if (d) Courant() = std::move(d);
}

namespace {
std::atomic<bool> journalMuet{false};
}  // namespace

void RendreJournalMuet(bool Muet) { journalMuet = Muet; }

void Journaliser(const std::string& ligne) {
    if (journalMuet) return;
    std::fprintf(stderr, "ostravane: %s\n", ligne.c_str());
}

void JournaliserUneFois(const std::string& ligne) {
    // A muted line is not remembered, so it can still be logged after unmuting.
    if (journalMuet) return;
    static std::set<std::string> dejaVus;
    if (dejaVus.insert(ligne).second) Journaliser(ligne);
}

}  // namespace ostra
