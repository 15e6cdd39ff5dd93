/*
 * Reads the two name lists at construction and then draws from them in memory. LireListe lets no
 * empty list through, and the draw relies on that when it computes n - 1.
 */
#include "characters/ClsJeuNoms.h"

#include <algorithm>

#include "base/Encodage.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Hasard.h"

namespace {

std::vector<std::string> LireListe(const std::string& chemin) {
    std::string octets;
    const auto fichier = ostra::ResoudreChemin(chemin);
    std::vector<std::string> noms;
    if (fichier && ostra::LireFichier(*fichier, octets)) noms = ostra::DecouperLignes(ostra::Decoder(octets).texte);
    // One test covers an unresolved path, a failed read and a file without lines, since each
    // leaves the list empty.
    if (noms.empty()) ostra::Fatale("Erreur l'hors du chargement des noms\n" + chemin, "Erreur");
    return noms;
}

}  // namespace

ClsJeuNoms::ClsJeuNoms(const std::string& dossierDonnees)
    : listeNomsM_(LireListe(dossierDonnees + "NomsM.ini")), listeNomsF_(LireListe(dossierDonnees + "NomsF.ini")) {}

std::string ClsJeuNoms::Tirer_Nom_Aleatoire(bool Feminin) const {
    // floor(r × count) gives every name the same share of [0, 1).
    const auto& liste = Feminin ? listeNomsF_ : listeNomsM_;
    const auto n = liste.size();
    const auto i = std::min(static_cast<size_t>(static_cast<double>(ostra::Hasard::Rnd()) * static_cast<double>(n)), n - 1);
    return liste[i];
}
