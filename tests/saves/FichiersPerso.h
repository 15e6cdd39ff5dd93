#pragma once
// A test world with the character-file settings read and a recorder of message boxes.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "MondeTest.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsFicINI.h"
#include "saves/ModSavPerso.h"

// The first line of a character file the game sealed: the game's first line, a space and the 16
// lowercase hexadecimal digits of the check of the lines after it.
inline bool PremiereLigneScellee(std::string_view texte) {
    constexpr std::string_view debut = "; Ostravane - personnage ";
    const size_t fin = texte.find('\n');
    if (texte.substr(0, debut.size()) != debut || fin != debut.size() + 16) return false;
    for (size_t i = debut.size(); i < fin; ++i)
        if (!((texte[i] >= '0' && texte[i] <= '9') || (texte[i] >= 'a' && texte[i] <= 'f'))) return false;
    return true;
}
// The text after its first line.
inline std::string_view ApresPremiereLigne(std::string_view texte) {
    const size_t fin = texte.find('\n');
    return fin == std::string_view::npos ? std::string_view() : texte.substr(fin + 1);
}

struct FichiersPerso {
    MondeTest m;
    ostra::DialogueEnregistreur* dialogues = nullptr;

    explicit FichiersPerso(const std::function<void(DossierTest&)>& preparer = {}) : m(10, 10, preparer) {
        ostra::Hasard::Reinitialiser();
        auto d = std::make_unique<ostra::DialogueEnregistreur>();
        dialogues = d.get();
        ostra::InstallerDialogue(std::move(d));
        ModSavPerso::Charger_Parametres();
    }
    ~FichiersPerso() { ostra::InstallerDialogue(std::make_unique<ostra::DialogueEnregistreur>()); }

    ClsJeuParam& P() { return m.Parametres(); }
    // The character file of Nom, as a path below the program folder.
    static std::string Fichier(const std::string& nom) { return "Sauvegardes/Personnages/" + nom + ".ini"; }
    std::string Lire(const std::string& nom) { return m.Dossier().Lire(Fichier(nom)); }
    void Ecrire(const std::string& nom, const std::string& texte) {
        m.Dossier().Ecrire(Fichier(nom), texte);
        ClsFicINI::ViderCache();
    }
    // A fresh character, reset as every caller resets one before reading.
    std::unique_ptr<ClsJeuPerso> Neuf(int32_t indice = 0) {
        auto p = std::make_unique<ClsJeuPerso>();
        p->Joueur = 1;
        p->Init(indice, P());
        return p;
    }
};
