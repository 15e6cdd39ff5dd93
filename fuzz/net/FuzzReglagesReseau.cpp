// The network settings over any text: the input is the data folder's Reseau.ini, then a NUL, then the
// language folder's Reseau.ini (the session's messages). Two programs on a loop network read them, one
// opens a session with the players' count, port and names the files give, the other lists the sessions,
// joins the first and takes its installation's key (a valid one, whatever the file holds); both list the players, say a word and close. Whatever the files hold, the
// session must refuse what it cannot do with the game's message and go on; nothing may escape.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "CacheFuzz.h"
#include "DossierFuzz.h"
#include "base/Erreurs.h"
#include "base/JournalMuet.h"
#include "config/ClsFicINI.h"
#include "config/ClsLangues.h"
#include "engine/state/JoueurReseau.h"
#include "net/ClsComReseau.h"
#include "net/LiensReseauEnregistreur.h"
#include "platform/network/TransportBoucle.h"

namespace fs = std::filesystem;

namespace {

struct Jeu {
    Jeu() {
        racine = CreerDossierFuzz("reseau", "");
        reglages = racine / "Donnees" / "Reseau.ini";
        textes = racine / "Donnees" / "Francais" / "Reseau.ini";
        ostra::InstallerDialogue(std::make_unique<ostra::DialogueEnregistreur>());
        ostra::RendreJournalMuet(true);
    }
    fs::path racine, reglages, textes;
};

struct Pair {
    ClsFicINI ini;
    ClsLangues langues{ini};
    LiensReseauEnregistreur liens;
    std::unique_ptr<ClsComReseau> reseau;
    explicit Pair(ostra::ReseauBoucle& r) {
        reseau = std::make_unique<ClsComReseau>(
            ini, langues,
            [&r](ostra::ErreurTransport&) { return std::unique_ptr<ostra::Transport>(std::make_unique<ostra::TransportBoucle>(r)); },
            liens, 7);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    static Jeu jeu;
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    const size_t nul = texte.find('\0');
    EcrireFichierFuzz(jeu.reglages, texte.substr(0, nul));
    EcrireFichierFuzz(jeu.textes, nul == std::string_view::npos ? "" : texte.substr(nul + 1));
    {
        ostra::ReseauBoucle reseau;
        Pair serveur(reseau), client(reseau);
        serveur.reseau->Session_Creer();
        client.reseau->Rafraichir_Parties();
        for (int16_t i = 0; i <= client.reseau->lngNumSession + 1; ++i) {
            (void)client.reseau->Partie_Nom(i);
            (void)client.reseau->Partie_NombreJoueursMax(i);
        }
        client.reseau->Session_Rejoindre(0);
        // The installation's key the join sends: read from the file, or made and written there.
        if (ostra::LireCleJoueur(client.reseau->Cle_Installation()).empty()) __builtin_trap();
        for (Pair* p : {&serveur, &client}) {
            p->reseau->Rafraichir_Joueurs();
            for (int16_t i = 0; i <= p->reseau->lngNumJoueurs + 1; ++i) (void)p->reseau->Joueur_Nom(i);
            p->reseau->Message_Envoyer(1, 0, 0, 0, p->reseau->NomJoueur, "bonjour", -1, true);
        }
        for (Pair* p : {&serveur, &client}) p->reseau->Message_Lire(true);
        client.reseau->Session_Fermer(true);
        serveur.reseau->Session_Fermer(true);
    }
    RelireVide(jeu.reglages, "\\Donnees\\Reseau");
    RelireVide(jeu.textes, "\\Donnees\\Francais\\Reseau");
    return 0;
}
