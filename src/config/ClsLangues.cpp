/*
 * Loads the language table and the current choice from the Langues settings file at construction,
 * then answers from memory; only a new choice is written back. The chosen language is 0-based in
 * memory and 1-based in the file. The INI reader is shared by reference and steered through its
 * Fichier and Section members, which must be set before Parametre is called and stay changed
 * afterwards.
 */
#include "config/ClsLangues.h"

#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "config/ClsFicINI.h"

using namespace ostra;

ClsLangues::ClsLangues(ClsFicINI& fichierIni) : ini_(fichierIni) {
    ini_.Fichier = ini_.Chemin + "Langues";
    ini_.Section = "Langues";
    Nombre = VersEntier16(Val(ini_.Parametre("NombreLangues")));
    // LangueChoisie=2 gives 1 here, the row filled from section Langue_2.
    choisie_ = VersEntier16(Val(ini_.Parametre("LangueChoisie")) - 1.0);
    const std::string fichier = ini_.Fichier;
    if (Nombre < 1) {
        Fatale("Le fichier des langues \"" + fichier + ".ini\" ne déclare aucune langue (clé NombreLangues "
               "de la section [Langues]). Le jeu ne peut pas trouver ses textes.",
               TitreJeu);
    }
    // Nom, Dossier and Suffixe index the table without a test of their own; they rely on this
    // check and on the same one in Definir_Langue.
    if (choisie_ < 0 || choisie_ >= Nombre) {
        Fatale("La langue choisie (clé LangueChoisie de la section [Langues] du fichier \"" + fichier +
                   ".ini\") doit être comprise entre 1 et " + std::to_string(Nombre) + ".",
               TitreJeu);
    }
    table_.resize(static_cast<size_t>(Nombre));
    for (int16_t i = 0; i < Nombre; ++i) {
        ini_.Section = "Langue_" + std::to_string(i + 1);
        table_[i].Nom = ini_.Parametre("Nom");
        table_[i].Dossier = ini_.Parametre("Dossier");
        table_[i].Suffixe = ini_.Parametre("Suffixe");
    }
}

std::string ClsLangues::Definir_Nom(int16_t index) const {
    if (index < 0 || index >= Nombre) return "";
    return table_[static_cast<size_t>(index)].Nom;
}

std::string ClsLangues::Nom() const { return table_[static_cast<size_t>(choisie_)].Nom; }
std::string ClsLangues::Dossier() const { return table_[static_cast<size_t>(choisie_)].Dossier; }
std::string ClsLangues::Suffixe() const { return table_[static_cast<size_t>(choisie_)].Suffixe; }

bool ClsLangues::Definir_Langue(int16_t index) {
    ini_.Fichier = ini_.Chemin + "Langues";
    ini_.Section = "Langues";
    if (index < 0 || index >= Nombre) return false;
    // The choice changes before it is written, so after a failed write the new language still
    // applies until the game closes.
    choisie_ = index;
    if (!ini_.Parametre("LangueChoisie", EcrireEntier(index + 1))) {
        Dialogues().Message("Le choix de la langue n'a pas pu être enregistré dans \"" + ini_.Fichier +
                                ".ini\" : il sera perdu à la fermeture du jeu.",
                            TitreJeu);
        return false;
    }
    return true;
}
