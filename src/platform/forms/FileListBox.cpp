/*
 * Fills a list box with the names of one folder's regular files that match a pattern list.
 * Changing the folder or the pattern rebuilds the list at once and drops the choice. The filtering
 * sits in static functions, which give the same names without a control.
 */
#include "platform/forms/FileListBox.h"

#include "base/Fichiers.h"
#include "base/Valeurs.h"

#include <utility>

namespace ostra::forms {

namespace {
// Case counts here, so Correspond folds both sides first. For "aab" against "*ab", the star first
// takes nothing and "b" fails on the second "a"; the star then takes one "a" and the rest matches.
bool Joker(std::string_view nom, std::string_view motif) {
    // Iterative "*" and "?" matching with one back-tracking point.
    size_t n = 0, m = 0, etoile = std::string_view::npos, reprise = 0;
    while (n < nom.size()) {
        if (m < motif.size() && (motif[m] == '?' || motif[m] == nom[n])) {
            ++n;
            ++m;
        } else if (m < motif.size() && motif[m] == '*') {
            etoile = m++;
            reprise = n;
        } else if (etoile != std::string_view::npos) {
            m = etoile + 1;
            n = ++reprise;
        } else {
            return false;
        }
    }
    while (m < motif.size() && motif[m] == '*') ++m;
    return m == motif.size();
}
}  // namespace

bool FileListBox::Correspond(const std::string& nom, const std::string& motifs) {
    std::string n = Replier(nom);
    std::string tout = Replier(motifs);
    size_t debut = 0;
    // The "<=" lets an empty list or a trailing ";" give one last empty pattern, which matches
    // nothing.
    while (debut <= tout.size()) {
        size_t fin = tout.find(';', debut);
        if (fin == std::string::npos) fin = tout.size();
        std::string motif(Rogner(std::string_view(tout).substr(debut, fin - debut)));
        // "*.*" matches every name, with or without an extension, as it always did.
        if (motif == "*.*" || (!motif.empty() && Joker(n, motif))) return true;
        debut = fin + 1;
    }
    return false;
}

FileListBox::FileListBox(Form& form, std::string nom, int index, Controle* conteneur)
    : ListBox(form, std::move(nom), index, conteneur) {}

void FileListBox::SetPath(const std::filesystem::path& p) {
    chemin_ = p;
    Refresh();
}

void FileListBox::SetPattern(const std::string& m) {
    motif_ = m;
    Refresh();
}

std::vector<std::string> FileListBox::Fichiers(const std::filesystem::path& dossier, const std::string& motifs) {
    std::vector<std::string> noms;
    if (dossier.empty()) return noms;
    for (const std::string& nom : ListerDossier(dossier)) {
        // With an error code, a file that vanishes after the listing is skipped instead of
        // throwing.
        std::error_code ec;
        if (nom.empty() || nom[0] == '.' || !std::filesystem::is_regular_file(dossier / nom, ec)) continue;
        if (Correspond(nom, motifs)) noms.push_back(nom);
    }
    return noms;
}

void FileListBox::Refresh() {
    entrees_.clear();
    // The old row number would point at another file in the new list.
    index_ = -1;
    for (std::string& nom : Fichiers(chemin_, motif_)) entrees_.push_back(Entree{std::move(nom), 0, false});
    Montrer();
}

void FileListBox::CopierDe(const Controle& modele) {
    ListBox::CopierDe(modele);
    const auto& m = static_cast<const FileListBox&>(modele);
    // The pattern is set directly so that SetPath reloads only once, with both values in place.
    motif_ = m.motif_;
    SetPath(m.chemin_);
}

}  // namespace ostra::forms
