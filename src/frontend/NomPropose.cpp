#include "frontend/NomPropose.h"

namespace {

// The byte where the caret stands, Caret counted in the toolkit's units (UTF-16: a character beyond
// the first 65,536 counts two).
size_t Octet_Du_Caret(const std::string& Texte, int Caret) {
    size_t o = 0;
    for (int unites = 0; o < Texte.size() && unites < Caret;) {
        const auto c = static_cast<unsigned char>(Texte[o]);
        const size_t longueur = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        unites += longueur == 4 ? 2 : 1;
        o += longueur;
    }
    return o > Texte.size() ? Texte.size() : o;
}

}  // namespace

std::string NomPropose::Apres_Changement(const std::string& Texte, int Caret) {
    if (propose_.empty() || Texte == propose_) return Texte;
    const std::string avant = std::move(propose_);
    propose_.clear();
    if (Texte.size() <= avant.size()) return Texte;
    // The letters typed end at the caret; what is left around them must be the drawn name.
    const size_t fin = Octet_Du_Caret(Texte, Caret);
    const size_t longueur = Texte.size() - avant.size();
    if (fin < longueur) return Texte;
    const size_t debut = fin - longueur;
    if (Texte.compare(0, debut, avant, 0, debut) != 0 || Texte.compare(fin, std::string::npos, avant, debut, std::string::npos) != 0)
        return Texte;
    return Texte.substr(debut, longueur);
}
