// The data-file reader on arbitrary bytes: it must read them or refuse them with the game's message
// (ErreurFatale), never crash nor reach outside a table or a list.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "TablesFactices.h"
#include "base/Erreurs.h"
#include "config/LecteurDonnees.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    TablesFactices tables;
    // The first byte chooses the language suffix and whether projectiles are shown.
    const bool anglais = taille > 0 && (donnees[0] & 1);
    tables.projectiles = taille > 0 && (donnees[0] & 2);
    ostra::LecteurDonnees lecteur(tables, {"Erreur", "Fichier", "Manquant", "Ligne "}, anglais ? "EN" : "");
    try {
        lecteur.Lire_Octets(octets, "fuzz.ini");
    } catch (const ostra::ErreurFatale&) {
    }
    return 0;
}
