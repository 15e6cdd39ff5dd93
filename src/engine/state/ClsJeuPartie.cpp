/*
 * Builds the lobby's description of a game from its mode, save name and state, using texts loaded
 * once by the constructor.
 */
#include "engine/state/ClsJeuPartie.h"

#include "config/ClsFicINI.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"

namespace {

const std::string& Texte(const std::vector<std::string>& textes, int32_t i) {
    // A mode or state the language file does not name shows nothing.
    static const std::string vide;
    if (i < 0 || static_cast<size_t>(i) >= textes.size()) return vide;
    return textes[static_cast<size_t>(i)];
}

}  // namespace

ClsJeuPartie::ClsJeuPartie(ClsFicINI& fichierIni, const std::string& cheminFichier) {
    // Neither value is put back afterwards, so the caller's reader stays on this file and section.
    fichierIni.Fichier = cheminFichier;
    fichierIni.Section = "Partie";
    for (int i = 1;; ++i) {
        std::string texte = fichierIni.Parametre("Mode" + std::to_string(i));
        // An empty Mode3 ends the list at two modes, even if Mode4 has a text.
        if (texte.empty()) break;
        textesModes_.push_back(std::move(texte));
    }
    // Empty texts are kept too, so EnCours indexes directly: 0 (Arretee) reads EnCours1, 2 (EnJeu)
    // reads EnCours3.
    for (int s = 1; s <= 3; ++s) textesEnCours_.push_back(fichierIni.Parametre("EnCours" + std::to_string(s)));
}

std::string ClsJeuPartie::Definir_Info_Partie(bool confrontation) const {
    const std::string crlf = "\r\n";
    if (confrontation) return Texte(textesModes_, 5) + crlf + crlf + Texte(textesEnCours_, EnCours);
    std::string texte = Texte(textesModes_, IndiceMode) + crlf;
    if (!FichierSauvegarde.empty()) texte += " - " + FichierSauvegarde + crlf;
    return texte + crlf + Texte(textesEnCours_, EnCours);
}

std::string ClsJeuPartie::Definir_Info_Partie() const {
    const auto& jeu = ostra::Etat().Jeu;
    // Without game settings, the ordinary text is built.
    return Definir_Info_Partie(jeu != nullptr && jeu->Regle_ModeConfrontation());
}
