/*
 * Loads one sound per effect type and plays it on request. Init must run before Lire: it sizes
 * charges_, the table that tells which indices may be played, and fills it from the names that
 * Effet_Son gives. A sound that fails to load just stays silent, without affecting the others.
 */
#include "render/audio/ClsPerSon.h"

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"

using namespace ostra;

ClsPerSon::ClsPerSon(SortieAudio& sortie) : sortie_(sortie) {
    SelectionnerFichier();
    std::string texte = ini_.Parametre("Jouer");
    auto jouer = BooleenStrict(texte);
    if (!jouer) {
        Fatale("La valeur \"" + texte + "\" de la clé Jouer du fichier " + ini_.Fichier + ini_.ExtensionFichierINI +
                   " n'est pas une valeur de vérité.",
               "Erreur");
    }
    jouer_ = *jouer;
    Chemin = ini_.Parametre("Chemin");
}

void ClsPerSon::SelectionnerFichier() {
    ini_.Fichier = ini_.Chemin + "Sons";
    ini_.Section = "Sons";
}

void ClsPerSon::Init(int32_t NombreEffets, const std::function<std::string(int32_t)>& Effet_Son) {
    // Sized even when sounds are off, with every entry false, so Lire finds nothing to play; a
    // negative count gives an empty table.
    charges_.assign(static_cast<size_t>(NombreEffets > 0 ? NombreEffets : 0), false);
    if (!jouer_) return;
    std::string erreur;
    if (!sortie_.PreparerEffets(NombreSons(), erreur)) {
        // No sound device (none on this machine, or busy): silent for this game, without a box, and the
        // setting stays on for when the device comes back.
        JournaliserUneFois("bruitages : impossible d'initialiser les bruitages, ils se taisent : " + erreur);
        jouer_ = false;
        return;
    }
    for (int32_t i = 0; i < NombreSons(); ++i) {
        std::string s = Effet_Son(i);
        // A leading dot means a path that does not go under Chemin: ".X\a.wav" becomes "X\a.wav",
        // while "a.wav" becomes Chemin followed by "a.wav".
        std::string chemin = (!s.empty() && s[0] == '.') ? s.substr(1) : Chemin + s;
        charges_[static_cast<size_t>(i)] = !s.empty() && Charger_Son(i, chemin);
    }
}

bool ClsPerSon::Charger_Son(int32_t i, const std::string& chemin) {
    auto fichier = ResoudreChemin(chemin);
    return fichier && sortie_.ChargerEffet(i, *fichier);
}

void ClsPerSon::Lire(int32_t i) {
    if (!SonCharge(i) || sortie_.EffetEnCours(i)) return;
    sortie_.JouerEffet(i);
}

bool ClsPerSon::SonCharge(int32_t i) const {
    // The bounds come first, so any index may be asked for, even before Init.
    return i >= 0 && i < NombreSons() && charges_[static_cast<size_t>(i)];
}

void ClsPerSon::Definir_Jouer(bool valeur) {
    // Loading depends on this value only in Init, so switching on loads nothing until the next
    // one.
    jouer_ = valeur;
    SelectionnerFichier();
    if (!ini_.Parametre("Jouer", EcrireBooleen(valeur))) {
        Journaliser("impossible d'écrire Jouer dans " + ini_.Fichier + ini_.ExtensionFichierINI);
    }
}
