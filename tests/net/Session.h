#pragma once
// A program folder with network settings and texts of the tests' own, and one peer of a session: its
// settings reader, its stand-in for the rest of the game and its session object.
#include <functional>
#include <memory>
#include <string>

#include "DossierTest.h"
#include "FauxProgramme.h"
#include "config/ClsFicINI.h"
#include "config/ClsLangues.h"
#include "net/ClsComReseau.h"
#include "net/LiensReseauEnregistreur.h"

namespace essai {

inline const char* const kTextes =
    "[Reseau]\nNomReseau=Titre\nMessageErreurInitialisation=Init\nMessageErreurAdresses=Adresse\n"
    "MessageErreurRafraichirParties=Lister\nMessageErreurSessionCreer=Creer\nMessageErreurSessionRejoindre=Rejoindre\n"
    "MessageJoueurConnecter=\" arrive\"\nMessageJoueurDeconnecter=\" part\"\nMessageServeurDebutPartie=Debut\n"
    "MessageServeurDeconnecte=Perdu\nMessageRefusVersion=Version\nMessageRefusRegles=Regles\nMessageRefusComplet=Complet\n";

inline void PreparerDossier(const DossierTest& d, const std::string& reglages) {
    ClsFicINI::ViderCache();
    d.Ecrire("Donnees.ini", "[Donnees]\nChemin=\\Donnees\\\nCheminModsOfficiels=\\Mods\\Officiels\\\n"
                            "CheminMods=\\Mods\\Joueur\\\nJournalErreurActif=0\n");
    d.Ecrire("Donnees/Langues.ini",
             "[Langues]\nNombreLangues=1\nLangueChoisie=1\n[Langue_1]\nNom=Français\nDossier=Francais\\\nSuffixe=FR\n");
    d.Ecrire("Donnees/Francais/Reseau.ini", kTextes);
    d.Ecrire("Donnees/Reseau.ini", "[Reseau]\n" + reglages);
}

// One peer. The transport is made by the factory; the peer keeps a pointer to it for the tests.
template <class T>
struct Pair {
    ClsFicINI ini;
    ClsLangues langues{ini};
    LiensReseauEnregistreur liens;
    T* transport = nullptr;
    std::unique_ptr<ClsComReseau> reseau;

    Pair(std::function<std::unique_ptr<T>()> fabrique, uint64_t empreinte, const std::string& nom) {
        reseau = std::make_unique<ClsComReseau>(
            ini, langues,
            [&, fabrique](ostra::ErreurTransport&) {
                auto t = fabrique();
                transport = t.get();
                return std::unique_ptr<ostra::Transport>(std::move(t));
            },
            liens, empreinte);
        reseau->NomJoueur = nom;
    }
    ClsComReseau* operator->() { return reseau.get(); }
};

}  // namespace essai
