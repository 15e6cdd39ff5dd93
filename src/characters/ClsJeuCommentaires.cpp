/*
 * Loads a language's speech texts and their display settings once, then serves random draws from
 * memory. The constructor keeps the path, and each setter changes the value in memory first and
 * then writes that one key back through a short-lived settings reader. Both Message overloads end
 * in Tirer, which indexes the table by type. Types count from 0 here but from 1 in the file's
 * section names.
 */
#include "characters/ClsJeuCommentaires.h"

#include <algorithm>
#include <charconv>

#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsFicINI.h"

using ostra::Val;
using ostra::ValBooleen;
using ostra::VersEntier16;
using ostra::VersEntier32;

ClsJeuCommentaires::ClsJeuCommentaires(const std::string& dossierDonnees, const std::string& dossierLangue)
    : fichier_(dossierDonnees + dossierLangue + "Commentaires") {
    ClsFicINI ini(ClsFicINI::Journal::Garder);
    ini.Fichier = fichier_;
    ini.Section = "Commentaires";
    afficher_ = ValBooleen(ini.Parametre("Afficher"));
    // The file holds hundredths of a second: 15 becomes 0.15 here, and Definir_Duree multiplies by
    // 100 again when it writes.
    Duree = ostra::VersReel32(Val(ini.Parametre("Duree")) / 100.0);
    DureeMin = ostra::VersReel32(Val(ini.Parametre("DureeMin")));
    DureeMax = ostra::VersReel32(Val(ini.Parametre("DureeMax")));
    DureeIntervale = ostra::VersReel32(Val(ini.Parametre("DureeIntervale")));
    Couleur = VersEntier32(Val(ini.Parametre("Couleur")));
    DecalageX = VersEntier16(Val(ini.Parametre("DecalageX")));
    DecalageY = VersEntier16(Val(ini.Parametre("DecalageY")));
    // The floor of 0 matters because a negative count cast to size_t would ask resize for an
    // enormous table.
    const int16_t types = std::max<int16_t>(0, VersEntier16(Val(ini.Parametre("NombreTypeMessages"))));
    nombreMaxMessagesParType_ = std::max<int16_t>(0, VersEntier16(Val(ini.Parametre("NombreMaxMessagesParType"))));

    textes_.resize(static_cast<size_t>(types));
    for (int32_t t = 0; t < types; ++t) {
        ini.Section = "Commentaires_" + std::to_string(t + 1);
        const int32_t n = VersEntier32(Val(ini.Parametre("NombreMessages")));
        // Keeping n within a 16-bit maximum is also what lets NombreMessages return the list's
        // size as int16_t without loss.
        if (n > nombreMaxMessagesParType_ || n < 0)
            ostra::Fatale("Le fichier des commentaires \"" + fichier_ + ini.ExtensionFichierINI +
                              "\" ne convient pas : dans la section [" + ini.Section +
                              "], la clé NombreMessages dépasse NombreMaxMessagesParType.",
                          ostra::TitreJeu);
        auto& textes = textes_[static_cast<size_t>(t)];
        for (int32_t i = 1; i <= n; ++i) textes.push_back(ini.Parametre("Message(" + std::to_string(i) + ")"));
    }
}

int16_t ClsJeuCommentaires::NombreMessages(int32_t type) const {
    if (type < 0 || type >= NombreTypeMessages()) return 0;
    return static_cast<int16_t>(textes_[static_cast<size_t>(type)].size());
}

std::string ClsJeuCommentaires::Tirer(int32_t type) const {
    if (type < 0 || type >= NombreTypeMessages()) return {};
    const auto& textes = textes_[static_cast<size_t>(type)];
    // Drawn before the empty test, so a known type without texts still uses up one random number,
    // while a type outside the catalogue uses none. Moving this line changes the sequence of later
    // draws.
    const double u = ostra::Hasard::Rnd();
    if (textes.empty()) return {};
    // With 4 texts and u = 0.6, 2.4 is cut to index 2. The min keeps the index on the last text
    // should the product reach the size.
    const auto i = std::min(static_cast<size_t>(u * static_cast<double>(textes.size())), textes.size() - 1);
    return textes[i];
}

std::string ClsJeuCommentaires::Message(int32_t NoMessage, const ClsJeuPerso& Perso) const {
    // Tested before the substitution, so a negative type stays silent even for a character with
    // its own set.
    if (NoMessage < 0) return {};
    return Tirer(Perso.CommentairesSpecifique ? Perso.CommentairesSpecifiqueIndice : NoMessage);
}

std::string ClsJeuCommentaires::Message(int32_t NoMessage) const {
    if (NoMessage < 0) return {};
    return Tirer(NoMessage);
}

// Uses fichier_ as it stands at the call: after Changer_Fichier the settings go to the new file,
// while the texts in memory remain those read at construction.
void ClsJeuCommentaires::Ecrire(const char* cle, const std::string& valeur) {
    ClsFicINI ini(ClsFicINI::Journal::Garder);
    ini.Fichier = fichier_;
    ini.Section = "Commentaires";
    ini.Parametre(cle, valeur);
}

void ClsJeuCommentaires::Definir_Afficher(bool Valeur) {
    afficher_ = Valeur;
    Ecrire("Afficher", Valeur ? "1" : "0");
}

void ClsJeuCommentaires::Definir_Duree(float Valeur) {
    Duree = Valeur;
    // Written as a single-precision number is shown: seven significant digits (0.15 → "15").
    char texte[32];
    // 0.15 held as a float gives about 15.0000006 once multiplied; seven digits drop that tail.
    // to_chars writes a point whatever the locale and adds no final zero, hence the string built
    // up to fin.ptr.
    const auto fin = std::to_chars(texte, texte + sizeof texte, ostra::VersReel32(static_cast<double>(Valeur) * 100.0),
                                   std::chars_format::general, 7);
    Ecrire("Duree", std::string(texte, fin.ptr));
}
